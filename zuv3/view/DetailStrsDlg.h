// CDetailStrsDlg: the window of detailed member stresses ("詳細な部材応力図").
// It stacks the section-force diagrams of one member for the output load
// case chosen in its list (DetailStrsDrawer::DrawDiagrams), can switch each
// diagram and the maximum texts of the titles on and off, change its font
// and copy the picture to the clipboard. With no case to offer the drawing
// area stays empty and the copy puts nothing on the clipboard.
#pragma once

#include "zuv_ui/DetailStrsWindow.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/DetailStrs.h"
#include "zuv3/view/DetailStrsDrawer.h"

#include <vector>

class CZUV3Doc;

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

class CDetailStrsDlg : public CDetailStrsCaseWindow<CComb> {
public:
    explicit CDetailStrsDlg(CZUV3Doc& doc, CWnd* parent = nullptr);

    const CDetailStrs& Detail() const { return m_detail; }

protected:
    void BuildDetail() override;
    void DrawCase(CDC& dc, int row, const CRect& rect) override;
    LOGFONT GetDiagramFont() const override { return m_detail.GetWindowFont(); }
    void SetDiagramFont(const LOGFONT& font) override { m_detail.SetWindowFont(font); }

private:
    CZUV3Doc& m_doc;
    CDetailStrs m_detail;
};
