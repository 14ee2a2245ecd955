// The plane program's node-group dialog: the shared dialog
// (zuv_ui/GroupDlg.h) with this program's numbers and three tied directions,
// and the group's dialog edit.
#pragma once

#include "framework/ui/UiTypes.h"
#include "zuv_ui/GroupDlg.h"

class CWnd;

namespace zuv2 {

class CGroup;
class CZUV2Doc;

namespace groupdlg {
enum : UINT {
    IDD_NODEEDIT = 371, // "同一変位グループの変更"
    IDC_GROUP_NAME = 1352,
    IDC_GROUP_NODES = 1298,
    IDC_GROUP_TAKE_SELECTION = 1518, // "選択中の節点に変更"
    IDC_GROUP_RESTORE = 1371,        // "元に戻す"
};
// "δＸ方向", "δZ方向", "θY回転": flag bits 0, 1, 2.
inline constexpr UINT kGroupTieControls[3] = {1594, 1600, 1468};
} // namespace groupdlg

// Registers the template with the plane program's numbers.
void RegisterPlaneGroupDlg();

// The values of a group as the dialog shows them: the node list only when
// every index is a node of the model, ascending; the candidates of the
// selection button are the selected nodes.
void FillPlaneGroupDlg(CNodeEditDlg& dlg, CZUV2Doc& doc, const CGroup& group);

// The equal-displacement group at the index in its dialog: on OK one undo
// level that discards the results: every old node taken out of the list
// (last first), the group's fields, each chosen node appended; the name
// (10 characters) and the three tied directions stored; the group table
// current. TRUE on OK.
BOOL EditGroup(CZUV2Doc& doc, int index, CWnd* parent);

} // namespace zuv2
