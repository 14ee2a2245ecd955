// The plane program's numbering of the data sort, self-weight factor and
// frame-name dialogs (zuv_ui's CRenumDlg, CSelfLoadDlg, CFrameNameDlg), and
// the list dialog the document's pickers show.
#pragma once

#include "framework/ui/UiTypes.h"
#include "framework/base/String.h"

#include <vector>

namespace zuv2 {

namespace selectiondlg {
enum : UINT {
    IDD_SELFLOAD = 413,
    IDD_RENUM = 474,
    IDD_FRAMENAME = 483,
    // data sort: the first node radio, the first member radio, the sections
    IDC_RENUM_NODES = 1471,
    IDC_RENUM_MEMBERS = 1474,
    IDC_RENUM_SECTIONS = 1056,
    // frame names: the X and Z lists, their edits and "変更" buttons
    IDC_FRAME_LIST_X = 1299,
    IDC_FRAME_LIST_Z = 1300,
    IDC_FRAME_EDIT_X = 1352,
    IDC_FRAME_EDIT_Z = 1353,
    IDC_FRAME_CHANGE_X = 1043,
    IDC_FRAME_CHANGE_Z = 1044,
};
// The self-weight factors of columns, beams, braces, other members, walls.
inline constexpr UINT kSelfLoadControls[5] = {1152, 1034, 1042, 1211, 1592};
} // namespace selectiondlg

// Registers the three templates with the plane program's numbers.
void RegisterPlaneSelectionDialogs();

// The list dialog ("選択") on the names, the first line preselected: the
// chosen line, -1 on Cancel. The program has no help topics: the help
// context is taken and its button stays grey.
int ChooseInListDialog(const std::vector<CString>& names, unsigned helpContext);

} // namespace zuv2
