// CDetailSheet: the plane program's display settings sheet ("表示の詳細設定")
// of one set of display settings (CViewPos): which values and marks each
// drawing shows, the load arrow lengths and diagram lengths, the smallest
// values labelled, the decimals, and on the last page the name, origin,
// scale, render mode and the stress values shown per member kind.
//
// Seven pages of the shared page kinds (zuv_ui/DetailSheetPages.h): each
// check box stands for one bit of a display flag word; bit 0 (the drawing
// shown) is never touched, and OK clears the bits that no page shows. Values
// are taken from the settings when the sheet is built and written back only
// on OK (ToViewPos).
#pragma once

#include "framework/ui/PropertySheet.h"
#include "zuv2/model/ViewPos.h"
#include "zuv_ui/DetailSheetPages.h"

class CWnd;

namespace zuv2 {

class CZUV2Doc;

namespace detailsheet {
enum : UINT {
    IDD_FRAME_PAGE = 319,
    IDD_LOAD_PAGE = 321,
    IDD_DISP_PAGE = 323,
    IDD_STRESS_PAGE = 325,
    IDD_REACTION_PAGE = 327,
    IDD_DESIGN_PAGE = 329,
    IDD_VIEW_PAGE = 330,

    IDC_SHOW_ALL = detailsheetkit::IDC_SHOW_ALL,
    IDC_INVERT = detailsheetkit::IDC_INVERT,
    // page 1: the dimension-line offsets X and Z and their spins
    IDC_DIM_X = 1447,
    IDC_DIM_Z = 1449,
    IDC_SPIN_X = 1531,
    IDC_SPIN_Z = 1533,
    // page 2: the load arrow lengths
    IDC_POINT_LOAD_SCALE = 1308,
    IDC_LINE_LOAD_SCALE = 1309,
    IDC_FORCED_DISP_SCALE = 1310,
    IDC_SLAB_LOAD_LENGTH = 1311,
    // page 3
    IDC_DISP_LENGTH = 1316,
    IDC_DISP_DECIMALS = 1606,
    IDC_ROTATION_FACTOR = 1193,
    // page 4
    IDC_STRESS_LENGTH = 1317,
    IDC_STRESS_DECIMALS = 1607,
    // pages 4 and 5: the display types
    IDC_TYPE_A = 1575,
    IDC_TYPE_B = 1576,
    // page 5
    IDC_REACTION_OFFSET = 1449,
    IDC_REACTION_SPIN = 1531,
    IDC_REACTION_DECIMALS = 1608,
    // page 7
    IDC_VIEW_NAME = 1352,
    IDC_ORIGIN_X = 1447,
    IDC_ORIGIN_Z = 1449,
    IDC_SCALE = 1505,
    IDC_RENDER = 1055,
    IDC_STRESS_COLUMN = 1154, // .. 1158: beams, braces, others, walls
};
// The smallest values labelled, in component order.
inline constexpr UINT kDispMinimumIds[3] = {1197, 1199, 1497};
inline constexpr UINT kStressMinimumIds[3] = {1362, 1464, 1329};
inline constexpr UINT kReactionMinimumIds[3] = {1448, 1451, 1345};

// Registers the templates of the seven pages.
void RegisterTemplates();
} // namespace detailsheet

class CDetailPage7 : public CPropertyPage {
public:
    CDetailPage7();
    CString m_strName;
    int m_nOriginX = 0; // shown: the origin's X negated
    int m_nOriginZ = 0;
    int m_nScale = 100;
    int m_bRender = 0;
    int m_nStress[5] = {}; // columns, beams, braces, others, walls
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDetailSheet : public CDetailSheetBase {
public:
    // The sheet starts on the page it was last closed on with OK in this run.
    explicit CDetailSheet(CWnd* parent = nullptr);

    // Fills every page from the settings.
    void FromViewPos(const CViewPos& view);
    // Writes the pages' values back (after OK).
    void ToViewPos(CViewPos& view) const;

    // After the shared pages (frame, loads, displacements, stresses,
    // reactions, design information), the view page.
    CDetailPage7 m_page7;
};

// Edits the settings (the document's current display or one of its
// registered views) in the sheet. On OK the values are written back, the
// tree's display items follow, the graphic views redraw and the document is
// marked modified; true. On Cancel nothing changes; false.
bool EditDisplaySettings(CViewPos& view, CZUV2Doc& doc, CWnd* parent);

} // namespace zuv2
