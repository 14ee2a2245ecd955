// The display commands of the plane document: they change only what the
// graphic view shows (render mode, the value labels of selected nodes and
// members, the registered views and the current display settings) and open
// the detailed stress window; none changes the model or its results. The
// display settings sheet and the detailed stress window are other windows
// of the program: the commands reach them through the editor and opener the
// program installs, so that this layer builds without them.
#pragma once

#include "framework/ui/CmdTarget.h"

#include <functional>
#include <vector>

class CWnd;

namespace zuv2 {

class CComb;
class CViewPos;
class CZUV2Doc;

// Shows the display settings in the settings sheet; true when it was
// closed with OK.
using DisplaySettingsEditor = std::function<bool(CZUV2Doc& doc, CViewPos& view, CWnd* parent)>;
void SetDisplaySettingsEditor(DisplaySettingsEditor editor);

// What the detailed stress window is opened with: the member, the output
// load cases it offers and the row of the one to show first.
struct DetailStressRequest {
    int member = -1;
    std::vector<const CComb*> cases;
    int initialRow = 0;
};
using DetailStressOpener = std::function<void(CZUV2Doc& doc, const DetailStressRequest& request, CWnd* parent)>;
void SetDetailStressOpener(DetailStressOpener opener);

// Render mode on / off (32968); the graphic views redraw.
void TogglePlaneRenderMode(CZUV2Doc& doc);
// 32972 to 32975: bit 0x1 (displacement values) or 0x2 (reaction values) of
// every selected node set or cleared, each one undo step of one level (no
// level without a selected node); all views updated.
void ShowPlaneNodeValues(CZUV2Doc& doc, int mask, bool show);
// 32976 / 32977: every selected member's shown values word 7 or 0.
void ShowPlaneMemberValues(CZUV2Doc& doc, bool show);
// 32987: with at least two nodes the fit and a redraw; else nothing.
void PlaneFitAllCommand(CZUV2Doc& doc);
// 32971: the extents recomputed and every view updated.
void PlaneRedrawCommand(CZUV2Doc& doc);
// The three commands on the registered views list them anew in the main
// frame's viewpoint combo box (40001) when they changed them.
// 32956: a picked registered view edited in the settings sheet.
void EditPlaneViewPos(CZUV2Doc& doc, CWnd* parent);
// 32989: a picked registered view becomes the current display, keeping its
// name.
void ReplacePlaneViewPos(CZUV2Doc& doc);
// 34038: the registered views reordered in the sort dialog.
void SortPlaneViewPos(CZUV2Doc& doc, CWnd* parent);
// 34037: after message 3174 the current display gets its defaults, keeping
// the origin, the scale and the print range; the tree's items follow.
void ResetPlaneDisplay(CZUV2Doc& doc);
// 32969: the current display edited in the settings sheet; whatever its
// answer, the extents, the tree and the views follow and the document is
// marked modified.
void EditPlaneCurrentDisplay(CZUV2Doc& doc, CWnd* parent);
// 32960: the detailed stress window for the first selected member, on the
// row of the shown output load case among those it offers (the first row
// when it is not offered); nothing without a selected member.
DetailStressRequest MakeDetailStressRequest(CZUV2Doc& doc);
void OpenPlaneDetailStress(CZUV2Doc& doc, CWnd* parent);

// The display commands by their ids.
void DeclarePlaneDisplayCommands(CommandMap& map, CZUV2Doc& doc);

} // namespace zuv2
