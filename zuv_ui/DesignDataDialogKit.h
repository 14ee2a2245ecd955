// The dialogs of the lateral-bracing and design-condition commands as
// either program installs them into its document's DesignDataDialogs: the
// bracing record's dialog on a new record and on a record of the document
// (the program's edit, which records its undo level and shows its table),
// the list of the records and the condition records' dialogs; and those of
// the member commands: the scope of the face and automatic buckling
// commands and the joint dialog of the splices and the typed buckling
// factors.
#pragma once

#include "framework/base/TextUtil.h"
#include "framework/ui/WinApp.h"
#include "zuv_common/document/DesignDataDialogs.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_ui/DLenbDlg.h"
#include "zuv_ui/DesignSetDlgs.h"
#include "zuv_ui/MembToolDlgs.h"
#include "zuv_ui/SelListDlg.h"
#include "zuv_ui/SelectDlg.h"

#include <memory>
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

namespace zuvui {

// The selection dialog from the choice, with other captions when given; the
// choice confirmed, -1 when cancelled.
inline int AskDesignScope(int start, const CString& first = CString(), const CString& second = CString())
{
    CSelectDlg dlg(AfxGetMainWnd());
    dlg.m_nChoice = start;
    dlg.m_strCaption1 = first;
    dlg.m_strCaption2 = second;
    return dlg.DoModal() == IDOK ? dlg.m_nChoice : -1;
}

inline void CopyJointValues(const CJointDlg::Values& from, OptionalValuePair& to)
{
    to.use[0] = from.useStart != 0;
    to.use[1] = from.useEnd != 0;
    to.value[0] = from.start;
    to.value[1] = from.end;
}

} // namespace zuvui

// The face command's scope (the selected members first each time), the
// automatic buckling command's scope (its two choices of string 2569,
// starting on "all" in each program run and kept from one use to the next)
// and the joint dialog of the splices and of the typed buckling factors,
// whose values the memory keeps.
template <class Doc>
void SetMemberDesignDialogs(BasicDesignDataDialogs<Doc>& d, const std::shared_ptr<JointMemory>& memory)
{
    auto bucklingScope = std::make_shared<int>(1);
    d.askFaceScope = [] { return zuvui::AskDesignScope(0); };
    d.askBucklingScope = [bucklingScope] {
        const CString choices = LoadResString(strid::kBucklingScopeChoices);
        int at = 0;
        const CString first = choices.Tokenize(L",", at);
        const CString second = choices.Tokenize(L",", at);
        const int chosen = zuvui::AskDesignScope(*bucklingScope, first, second);
        if (chosen >= 0)
            *bucklingScope = chosen;
        return chosen;
    };
    d.askSplicePositions = [memory](OptionalValuePair& input) {
        if (!AskSplicePositions(*memory, AfxGetMainWnd()))
            return false;
        zuvui::CopyJointValues(memory->splice, input);
        return true;
    };
    d.askBucklingFactors = [memory](OptionalValuePair& input) {
        if (!AskBucklingFactors(*memory, AfxGetMainWnd()))
            return false;
        zuvui::CopyJointValues(memory->buckling, input);
        return true;
    };
}
