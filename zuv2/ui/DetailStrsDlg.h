// CDetailStrsDlg: the plane program's window of detailed member stresses
// ("詳細な部材応力図"), on the shared window (zuv_ui/DetailStrsWindow.h): the
// axial force, shear force and bending moment diagrams of one member for the
// output load case chosen in its list, with the values at the positions, the
// largest values and where they lie. Menu 105 switches each diagram and the
// title texts, chooses the diagram font and copies the picture.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv2/loads/DetailStrs.h"
#include "zuv2/model/Comb.h"
#include "zuv_ui/DetailStrsWindow.h"

#include <memory>
#include <vector>

namespace zuv2 {

class CZUV2Doc;
class ModelContext;

namespace detailstrs {
enum : UINT {
    IDD_DETAIL_STRESS = 331,
    IDR_DETAIL_STRESS_MENU = 105,
    IDC_DRAWING_AREA = 1409,
    IDC_CASE_LIST = 1559,
    ID_DETAIL_COPY = 32919,
    ID_DETAIL_FONT = 32920,
    ID_DETAIL_SHOW_MAXIMUM = 32921,
    ID_DETAIL_SHOW_M = 32922,
    ID_DETAIL_SHOW_N = 32924,
    ID_DETAIL_SHOW_Q = 32926,
    ID_DETAIL_SHOW_POSITION = 32928,
};
// The switches in their order: the N, Q and M diagrams, then the largest
// value and its position in the titles.
enum Switch { kSwitchN, kSwitchQ, kSwitchM, kSwitchMaximum, kSwitchPosition, kSwitchCount };
inline constexpr UINT kSwitchCommands[kSwitchCount] = {ID_DETAIL_SHOW_N, ID_DETAIL_SHOW_Q, ID_DETAIL_SHOW_M,
                                                       ID_DETAIL_SHOW_MAXIMUM, ID_DETAIL_SHOW_POSITION};
// Divisions of the member between its characteristic points.
inline constexpr int kDivisions = 8;

// Registers the window's template and menu.
void RegisterResources();

// The picture: one band per diagram switched on, stacked N, Q, M in equal
// heights, each with its title, its axis and its curve through the detail's
// positions with the value labels; the end node numbers on the N band only.
// The detail's case gives the forces (none: only titles and axes). font:
// tenths of a point; amplitude: device units of the largest value.
void DrawDiagrams(CDC& dc, ModelContext& model, const CDetailStrs& detail, const BYTE* switches, const LOGFONT& font,
                  int amplitude, const CRect& rect);
} // namespace detailstrs

class CDetailStrsDlg : public CDetailStrsCaseWindow<CComb> {
public:
    explicit CDetailStrsDlg(CZUV2Doc& doc, CWnd* parent = nullptr);

    // The cases offered for the document's results (each whose used load
    // numbers all have results; every case without results), and the row
    // of the view's output load case among them, the first when it is not
    // offered.
    void OfferCases();

    const CDetailStrs& Detail() const { return *m_detail; }
    const LOGFONT& DiagramFont() const { return m_font; }

protected:
    void BuildDetail() override;
    void DrawCase(CDC& dc, int row, const CRect& rect) override;
    LOGFONT GetDiagramFont() const override { return m_font; }
    void SetDiagramFont(const LOGFONT& font) override { m_font = font; }

private:
    CZUV2Doc& m_doc;
    std::unique_ptr<CDetailStrs> m_detail;
    LOGFONT m_font;
    int m_nAmplitude = 30;
};

// The command "詳細応力図": the window for the first selected member over the
// cases OfferCases gives; nothing without a selected member.
void OpenDetailStress(CZUV2Doc& doc, CWnd* parent);

} // namespace zuv2
