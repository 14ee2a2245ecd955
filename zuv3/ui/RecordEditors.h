// The dialog edit of each record kind, by the kind's table: one line per kind
// that has an editor. The application installs the lookup in the graphic view
// (its command 34008); a kind without a line has no editor and its edit entry
// points stay grey.
#pragma once

#include "zuv3/view/ZUV3View.h"

enum class ModelTable;

// The editor of a record kind; null when the kind has none.
CZUV3View::RecordEditFn FindRecordEditor(ModelTable kind);

// The dialog edit of a row of a grid table (the record's editor, the design
// text for the design-data section table); null when the table has none.
CZUV3View::RecordEditFn FindGridRowEditor(int gridKind);

// Installs in the document layer the dialogs its grid services open (the
// row edit, "0:新規"), and takes them away.
void InstallRecordDialogs();
void RemoveRecordDialogs();
