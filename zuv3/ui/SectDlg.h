// The section's dialog edits of the three-dimensional document, on the
// shared section dialog and steel-shape picker (zuv_ui/SectDlg.h,
// CataloguePicker.h).
//
// EditSect is the section's dialog edit: OK stores the values through one
// DocumentEdit (results discarded), recomputes the properties and refreshes
// the design text; the section table becomes the current table. Choosing
// "新規材料" adds a material through its dialog in the same step.
#pragma once

#include "zuv3/document/ZUV3Doc.h"
#include "zuv_ui/CataloguePicker.h"
#include "zuv_ui/SectDlg.h"

#include <functional>

class CSect;

// Runs the dialog on a section that is not in the document; on OK the
// values are in it with its properties recomputed, and a new material, when
// one was asked for, is added through the edit (cancelled, the material
// stays). The edit is asked for only after OK. False when cancelled.
bool EditSectValues(CZUV3Doc& doc, CSect& sect, const std::function<DocumentEdit&()>& editAfterOK,
                    CWnd* parent = nullptr);
// Edits the section at the index in its dialog; TRUE when the user pressed OK.
BOOL EditSect(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
// A new section with its defaults filled in its dialog and added through
// the edit (with a new material when one was asked for); its index, or -1
// when the user cancelled (nothing added).
int AddNewSect(CZUV3Doc& doc, DocumentEdit& edit, CWnd* parent = nullptr);
