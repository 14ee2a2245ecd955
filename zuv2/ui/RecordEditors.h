// The dialog edit of the rows of each grid table of the plane document: one
// case per table whose rows open a dialog. A table without one keeps its row
// edit grey. The application installs the lookup, with the dialogs of
// "0:新規", in the document layer.
#pragma once

#include "framework/ui/UiTypes.h"

class CWnd;

namespace zuv2 {

class CZUV2Doc;

// Edits the record at the index in its dialog: TRUE when OK stored the
// values (one undo level), FALSE on Cancel or when nothing changed.
using RecordEditFn = BOOL (*)(CZUV2Doc& doc, int index, CWnd* parent);

// The editor of a grid table's rows; null when the table has none.
RecordEditFn FindGridRowEditor(int gridKind);

// Installs in the document layer the dialogs its grid services open (the
// row edit, "0:新規"), and takes them away.
void InstallRecordDialogs();
void RemoveRecordDialogs();

} // namespace zuv2
