// The material's dialog edits of the three-dimensional document, on the
// shared material dialog and picker (zuv_ui/MateDlg.h, CataloguePicker.h).
//
// EditMate is the material's dialog edit: OK stores the converted values
// through one DocumentEdit (results discarded); the material table becomes
// the current table.
#pragma once

#include "zuv3/document/ZUV3Doc.h"
#include "zuv_ui/CataloguePicker.h"
#include "zuv_ui/MateDlg.h"

#include <vector>

class CMate;

// Edits the material at the index in its dialog; TRUE when the user pressed OK.
BOOL EditMate(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
// Fills a material not yet in the document in its dialog (no undo step);
// true when the user pressed OK.
bool EditNewMate(CZUV3Doc& doc, CMate& mate, CWnd* parent = nullptr);
// A new material with the defaults of a new table row filled in its dialog
// and added through the edit; its index, or -1 when the user cancelled
// (nothing added).
int AddNewMate(CZUV3Doc& doc, DocumentEdit& edit, CWnd* parent = nullptr);

// The material list of a record's dialog: "n:name" per material of the
// document, then "新規材料".
std::vector<CString> MaterialChoices(CZUV3Doc& doc);
// The item of that list that shows the material; -1 (no item) for one the
// document does not have.
int MaterialChoiceOf(CZUV3Doc& doc, int material);
// The material the chosen item stands for once the record's dialog is
// confirmed: "新規材料" adds one through its dialog in the same edit. With no
// item chosen, or the new material cancelled, the record keeps the material
// it held.
int ChosenMaterial(CZUV3Doc& doc, DocumentEdit& edit, int choice, int held, CWnd* parent = nullptr);
