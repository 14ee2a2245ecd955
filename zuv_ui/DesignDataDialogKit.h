// The dialogs of the lateral-bracing and design-condition commands as
// either program installs them into its document's DesignDataDialogs: the
// bracing record's dialog on a new record and on a record of the document
// (the program's edit, which records its undo level and shows its table),
// the list of the records and the condition records' dialogs.
#pragma once

#include "framework/ui/WinApp.h"
#include "zuv_common/document/DesignDataDialogs.h"
#include "zuv_ui/DLenbDlg.h"
#include "zuv_ui/DesignSetDlgs.h"
#include "zuv_ui/SelListDlg.h"

#include <vector>

template <class Doc>
void SetBracingAndConditionDialogs(BasicDesignDataDialogs<Doc>& d, BOOL (*editBracing)(Doc&, int, CWnd*))
{
    d.editNewBracing = [](CDLenb& record) { return EditNewDLenb(record, AfxGetMainWnd()); };
    d.editBracing = [editBracing](Doc& doc, int index) { return editBracing(doc, index, AfxGetMainWnd()) != FALSE; };
    d.chooseBracing = [](const std::vector<CString>& lines, int& chosen) {
        return ChooseListLine(lines, chosen, AfxGetMainWnd());
    };
    d.editSetting = [](CSetting& record) { return EditSetting(record, AfxGetMainWnd()); };
}
