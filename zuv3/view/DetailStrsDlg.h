// CDetailStrsDlg: the window of detailed member stresses ("詳細な部材応力図").
// It stacks the section-force diagrams of one member for the output load
// case chosen in its list (DetailStrsDrawer::DrawDiagrams), can switch each
// diagram and the maximum texts of the titles on and off, change its font
// and copy the picture to the clipboard. With no case to offer the drawing
// area stays empty and the copy puts nothing on the clipboard.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv3/loads/DetailStrs.h"
#include "zuv3/view/DetailStrsDrawer.h"

#include <vector>

class CComb;
class CZUV3Doc;
class CDetailStrsDlg;

namespace detailstrs {
enum : UINT {
    IDD_DETAIL_STRESS = 331,
    IDR_DETAIL_STRESS_MENU = 105,
    IDC_DRAWING_AREA = 1391,
    IDC_CASE_LIST = 1528,
    ID_DETAIL_COPY = 32919,
    ID_DETAIL_FONT = 32920,
    ID_DETAIL_SHOW_MAXIMUM = 32921,
    ID_DETAIL_SHOW_MY = 32922,
    ID_DETAIL_SHOW_MZ = 32923,
    ID_DETAIL_SHOW_N = 32924,
    ID_DETAIL_SHOW_QY = 32925,
    ID_DETAIL_SHOW_QZ = 32926,
    ID_DETAIL_SHOW_T = 32927,
    ID_DETAIL_SHOW_POSITION = 32928,
};
// The command of each switch, in the switches' order.
inline constexpr UINT kSwitchCommands[DetailStrsDrawer::kSwitchCount] = {
    ID_DETAIL_SHOW_N, ID_DETAIL_SHOW_QY, ID_DETAIL_SHOW_QZ,      ID_DETAIL_SHOW_T,
    ID_DETAIL_SHOW_MY, ID_DETAIL_SHOW_MZ, ID_DETAIL_SHOW_MAXIMUM, ID_DETAIL_SHOW_POSITION};

// Registers the window's template and menu.
void RegisterResources();
} // namespace detailstrs

// The white drawing area of the window.
class CDetailStrsArea : public CWnd {
public:
    explicit CDetailStrsArea(CDetailStrsDlg& owner) : m_owner(owner) {}
    void OnPaint(CDC* dc) override;

private:
    CDetailStrsDlg& m_owner;
};

class CDetailStrsDlg : public CDialog {
public:
    explicit CDetailStrsDlg(CZUV3Doc& doc, CWnd* parent = nullptr);

    // Filled by the opener: the offered cases (not owned), the member and
    // the row selected at the start.
    std::vector<const CComb*> m_cases;
    int m_nMember = -1;
    int m_nInitialRow = 0;
    BYTE m_bySwitch[DetailStrsDrawer::kSwitchCount] = {1, 1, 1, 1, 1, 1, 1, 1};

    const CDetailStrs& Detail() const { return m_detail; }
    CDetailStrsArea& Area() { return m_area; }
    // The case of the selected row; null when no row is selected.
    const CComb* SelectedCase() const;
    // Draws the diagrams of the selected row's case into the rectangle;
    // false (nothing drawn) when no row is selected.
    bool DrawPicture(CDC& dc, const CRect& rect);

    void OnCopy();
    void OnFont();

    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL DestroyWindow() override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void Layout(int cx, int cy);
    CZUV3Doc& m_doc;
    CDetailStrs m_detail;
    CDetailStrsArea m_area;
};
