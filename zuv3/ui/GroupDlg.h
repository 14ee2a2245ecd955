// The node group's dialog edit of ZUV3 on the shared dialog
// (zuv_ui/GroupDlg.h), which ties six directions here and shows the
// rigid-floor and invalid flags and the centre of gravity in cm.
//
// EditGroup: on OK the nodes, flags, name and centre are stored through one
// DocumentEdit that undo restores exactly.
#pragma once

#include "zuv_ui/GroupDlg.h"

class CGroup;
class CZUV3Doc;
class ModelContext;

// The values of a group as the dialog shows them: the node list only when
// every index is a node of the model, ascending; the candidates of the
// selection button are the nodes shown and selected in the view.
void FillGroupDlg(CNodeEditDlg& dlg, const ModelContext& model, const CGroup& group);
// Name, flag bits 0..7 and centre back into the group (the node list is the
// caller's).
void StoreGroupDlg(const CNodeEditDlg& dlg, CGroup& group);

// Edits the group at the index in its dialog; TRUE when the user pressed OK.
BOOL EditGroup(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
// Edits a group that is not in the document yet: on OK the dialog's values
// and nodes go into the record, with no undo step; TRUE on OK.
BOOL EditNewGroup(CZUV3Doc& doc, CGroup& group, CWnd* parent = nullptr);
