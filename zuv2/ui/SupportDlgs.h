// The plane program's dialogs of the nodal spring ("節点バネ": KX, KZ in
// the force unit per cm, KRY in the moment unit per rad), the wall
// ("壁の設定") and the support state of the selected nodes ("支点状態の変更":
// the boxes X, Z and rotation, no preset chosen at opening), on the shared
// dialogs with this program's numbers; the record edits and the restraint
// command that open them.
#pragma once

#include "zuv_ui/DialogPicture.h"
#include "zuv_ui/SprgDlg.h"
#include "zuv_ui/SprtDlg.h"
#include "zuv_ui/WallDlg.h"

#include "zuv2/document/ZUV2Doc.h"

#include <functional>
#include <vector>

namespace zuv2 {

class CSprg;
class CWall;

namespace supportdlg {
enum : UINT {
    IDD_SPRG = 421,
    IDD_SPRT = 423,
    IDD_WALL = 441,
    // spring: the constants, their units and the picture
    IDC_SPRG_KX = 1281,
    IDC_SPRG_KZ = 1282,
    IDC_SPRG_KRY = 1278,
    IDC_SPRG_UNIT_KX = 1578,
    IDC_SPRG_UNIT_KZ = 1579,
    IDC_SPRG_UNIT_KRY = 1580,
    IDC_SPRG_PICTURE = 1390,
    // support state: the prompt, the presets free, fixed, pinned, roller
    // (1543..1546) and the boxes
    IDC_SPRT_PROMPT = 1563,
    IDC_SPRT_FREE = 1543,
    IDC_SPRT_FIX_X = 1597,
    IDC_SPRT_FIX_Z = 1603,
    IDC_SPRT_FIX_THETA = 1494,
    IDC_SPRT_PICTURE = 1391, // the pictures of the four presets, 1391..1394
    // wall
    IDC_WALL_NAME = 1352,
    IDC_WALL_THICKNESS = 1561,
    IDC_WALL_MATERIAL = 1315,
    IDC_WALL_OPENING = 1035,
    IDC_WALL_METHOD = 1574,
    IDC_WALL_RULE = 1298,
    IDC_WALL_WEIGHT = 1519,
    IDC_WALL_WEIGHT_UNIT = 1577,
    IDC_WALL_HEAD = 1486,
    IDC_WALL_FOOT = 1485,
    IDC_WALL_A = 1011,
    IDC_WALL_AS = 1025,
    IDC_WALL_I = 1261,
};
} // namespace supportdlg

class CSprgDlg : public CSprgDlgBase {
public:
    explicit CSprgDlg(CWnd* parent = nullptr);
};

// Each preset shows the support symbol of the frame drawing beside it.
class CSprtDlg : public CSprtDlgBase {
public:
    explicit CSprtDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

private:
    CPictureArea m_presetPictures[zuvui::SprtDlgIds::kPresetCount];
};

// The support symbol of a preset (0 free, 1 fixed, 2 pinned, 3 roller) in
// the rectangle, as the frame drawing shows it at a node.
void DrawSupportPreset(CDC& dc, const CRect& rect, int preset);

class CWallDlg : public CWallDlgBase {
public:
    explicit CWallDlg(CWnd* parent = nullptr);
};

// Registers the templates of the spring, support and wall dialogs.
void RegisterSupportDlgTemplates();

// The record edits: TRUE when OK stored the values in one undo level that
// discards the results; the record's table is shown. The wall's weight loads
// are rebuilt; its material list ends with "新規材料", which adds a new
// material through its dialog in the same undo level.
BOOL EditSprg(CZUV2Doc& doc, int index, CWnd* parent = nullptr);
BOOL EditWall(CZUV2Doc& doc, int index, CWnd* parent = nullptr);
// The same dialogs on a record outside the document (an add command's
// template): true on OK with the values in the record; a new material the
// wall dialog asks for goes through the edit editAfterOK gives.
bool EditSprgValues(CZUV2Doc& doc, CSprg& spring, CWnd* parent = nullptr);
bool EditWallValues(CZUV2Doc& doc, CWall& wall, const std::function<DocumentEdit&()>& editAfterOK,
                    CWnd* parent = nullptr);

// The support dialog of the restraint command ("節点拘束の変更") for the
// nodes of the numbers (from 1), listed after "節点"; TRUE on OK with the
// boxes X, Z and rotation as bits 0, 1 and 2.
BOOL AskNodeRestraints(const std::vector<int>& nodeNumbers, int& restraint, CWnd* parent = nullptr);

} // namespace zuv2
