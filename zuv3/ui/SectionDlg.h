// The section's design-text edit of the three-dimensional document, on the
// shared design-section dialog (zuv_ui/SectionDlg.h): OK rewrites the text
// from the dialog's values through one DocumentEdit that keeps the results;
// the design-data section table becomes the current table.
#pragma once

#include "zuv_ui/SectionDlg.h"

class CZUV3Doc;

// Edits the design text of the section at the index; TRUE when the user
// pressed OK. Without a valid material the edit is refused with a message.
BOOL EditSectDesignText(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
