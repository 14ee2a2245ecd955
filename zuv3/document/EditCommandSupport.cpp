#include "zuv3/document/EditCommandSupport.h"
#include "zuv_common/loads/BasicLoadCount.h"

#include "framework/base/InputRefusals.h"
#include "framework/base/Services.h"
#include "zuv3/document/CommandMemory.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/resources/strings/ToolsIds.h"

namespace {
CommandDialogs g_commandDialogs;
} // namespace

void SetCommandDialogs(CommandDialogs dialogs) { g_commandDialogs = std::move(dialogs); }
const CommandDialogs& GetCommandDialogs() { return g_commandDialogs; }

CommandMemory& GetCommandMemory()
{
    static CommandMemory memory;
    return memory;
}

void ResetCommandMemory() { GetCommandMemory() = CommandMemory(); }

namespace editcmd {

void NothingChanged() { AfxMessageBox(strid::kNoDataChanged, MB_OK | MB_ICONINFORMATION); }

std::vector<int> SelectedNodes(CZUV3Doc& doc)
{
    std::vector<int> nodes;
    doc.ForEachRecord<CNode>([&nodes](const CNode& n, int i) {
        if (n.IsSelected())
            nodes.push_back(i);
    });
    return nodes;
}

std::vector<int> SelectedMembers(CZUV3Doc& doc)
{
    std::vector<int> members;
    doc.ForEachRecord<CMemb>([&members](const CMemb& m, int i) {
        if ((m.m_nFlags & 1) != 0 && m.m_bSelected)
            members.push_back(i);
    });
    return members;
}

bool AskText(const ValueRequest& request, CString& typed)
{
    const ValueQuestion& ask = GetCommandDialogs().askValue;
    return ask && ask(request, typed);
}

bool AskNumber(ValueRequest request, double& value)
{
    for (;;) {
        CString typed;
        if (!AskText(request, typed))
            return false;
        if (ParseWholeDouble(typed, value))
            return true;
        AfxMessageBox(kNotANumberText, MB_OK | MB_ICONEXCLAMATION);
        request.value = typed;
    }
}

void ShowTable(CZUV3Doc& doc, int gridKind)
{
    doc.m_GridKind = gridKind;
    doc.SelectTableItem(gridKind);
    doc.RefreshGrids(0);
}

void CommitShowingTable(CZUV3Doc& doc, DocumentEdit& edit, int gridKind, unsigned refresh)
{
    doc.m_GridKind = gridKind;
    edit.Refresh(refresh);
    edit.Commit();
    doc.SelectTableItem(gridKind);
    doc.RefreshGrids(0);
}

} // namespace editcmd

void CZUV3Doc::RaiseBasicLoadCount(DocumentEdit& edit, int loadNo)
{
    const int32_t raised = RaisedBasicLoadCount(m_nBasicLoadCount, loadNo);
    if (raised == m_nBasicLoadCount)
        return;
    edit.Record(kUndoBasicLoadCount, m_nBasicLoadCount, 0);
    m_nBasicLoadCount = raised;
}
