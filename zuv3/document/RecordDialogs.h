// The dialogs of records that the document's grid services open but cannot
// reach (they belong to the window layer): the application installs them
// at start and takes them away at exit. A document without them opens no
// dialog: the row edit does nothing and "0:新規" changes nothing.
#pragma once

#include "zuv3/document/ZUV3Doc.h"

#include <functional>

struct RecordDialogs {
    // The dialog edit of a row of a grid table: 1 when the user confirmed,
    // 0 when not, -1 when the table has no dialog.
    std::function<int(CZUV3Doc& doc, int gridKind, int row)> editRow;
    // Whether a grid table's rows have a dialog.
    std::function<bool(int gridKind)> hasRowEditor;
    // A new material or section with its defaults filled in its dialog and
    // added through the edit: its index, -1 when the user cancelled.
    std::function<int(CZUV3Doc& doc, DocumentEdit& edit)> addMate;
    std::function<int(CZUV3Doc& doc, DocumentEdit& edit)> addSect;
};

void SetRecordDialogs(RecordDialogs dialogs);
const RecordDialogs& GetRecordDialogs();
