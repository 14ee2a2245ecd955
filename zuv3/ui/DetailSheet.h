// CDetailSheet: the display settings sheet ("表示の詳細設定") of one set of
// display settings (CViewPos): which labels, values and marks each drawing
// shows, the scales of loads and diagrams, the smallest values labelled, the
// decimals, and on the last page the name, origin, scale, angles, frame
// filter, render mode and the stress components shown.
//
// Seven pages; each check box stands for one bit of a display flag word.
// The pages never touch bit 0 (the active drawing), and OK clears the bits
// that no page shows. Values are taken from the settings when the sheet is
// built and written back only on OK (ToViewPos).
#pragma once

#include "framework/ui/PropertySheet.h"
#include "zuv3/model/ViewPos.h"
#include "zuv_ui/DetailSheetPages.h"

#include <vector>

class CComboBox;
class CZUV3Doc;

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
    // page 1: the dimension-line distances X, Y, Z and their spins
    IDC_DIM_X = 1428,
    IDC_DIM_Y = 1430,
    IDC_DIM_Z = 1433,
    IDC_SPIN_1 = 1601,
    IDC_SPIN_2 = 1602,
    IDC_SPIN_3 = 1603,
    // page 2: the load scales
    IDC_POINT_LOAD_SCALE = 1298,
    IDC_LINE_LOAD_SCALE = 1299,
    IDC_FORCED_DISP_SCALE = 1300,
    IDC_SLAB_LOAD_LENGTH = 1301,
    // page 3
    IDC_DISP_DECIMALS = 1575,
    IDC_DISP_LENGTH = 1306,
    IDC_ROTATION_FACTOR = 1189,
    // page 4
    IDC_STRESS_DECIMALS = 1576,
    IDC_STRESS_LENGTH = 1307,
    IDC_TYPE_A = 1544,
    IDC_TYPE_B = 1545,
    // page 5
    IDC_REACTION_DECIMALS = 1577,
    IDC_REACTION_OFFSET = 1430,
    // page 7
    IDC_VIEW_NAME = 1337,
    IDC_ORIGIN_X = 1428,
    IDC_ORIGIN_Y = 1430,
    IDC_SCALE = 1481,
    IDC_PLAN_ROTATION = 1474,
    IDC_TILT = 1466,
    IDC_FRAME_FILTER = 1214,
    IDC_RENDER = 1053,
    IDC_STRESS_COLUMN = 1150, // .. 1153 beams, braces, others
    IDC_STRESS_WALL = 1154,
};
// The smallest values labelled, in component order.
inline constexpr UINT kDispMinimumIds[6] = {1193, 1195, 1197, 1468, 1473, 1478};
inline constexpr UINT kStressMinimumIds[3] = {1347, 1445, 1318};
inline constexpr UINT kReactionMinimumIds[6] = {1429, 1432, 1434, 1328, 1330, 1332};

// Registers the templates of the seven pages.
void RegisterTemplates();
} // namespace detailsheet

class CDetailPage7 : public CPropertyPage {
public:
    CDetailPage7();
    CString m_strName;
    CString m_strFrame;
    int m_nOriginX = 0; // shown: the origin's X negated
    int m_nOriginY = 0;
    int m_nScale = 100;
    int m_nPlan = 0;
    int m_nTilt = 0;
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
// current display's frame filter is applied again (frameCombo may be null),
// the tree's items follow, the graphic views redraw and the document is
// marked modified; TRUE. On Cancel nothing changes; FALSE.
BOOL EditDisplaySettings(CZUV3Doc& doc, CViewPos& view, CWnd* parent, CComboBox* frameCombo);
