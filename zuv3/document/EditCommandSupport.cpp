#include "zuv3/document/EditCommandSupport.h"
#include "zuv_common/loads/BasicLoadCount.h"

#include "framework/base/Services.h"
#include "zuv3/document/CommandMemory.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

void SetCommandDialogs(CommandDialogs dialogs) { editkit::ProgramRunValue<CommandDialogs>() = std::move(dialogs); }
const CommandDialogs& GetCommandDialogs() { return editkit::ProgramRunValue<CommandDialogs>(); }
CommandMemory& GetCommandMemory() { return editkit::ProgramRunValue<CommandMemory>(); }
void ResetCommandMemory() { GetCommandMemory() = CommandMemory(); }

namespace editcmd {

void NothingChanged() { editkit::NothingChanged(); }

std::vector<int> SelectedNodes(CZUV3Doc& doc)
{
    return editkit::RecordsWhere<CNode>(doc, [](const CNode& n) { return n.IsSelected(); });
}

std::vector<int> SelectedMembers(CZUV3Doc& doc)
{
    return editkit::RecordsWhere<CMemb>(doc, [](const CMemb& m) { return (m.m_nFlags & 1) != 0 && m.m_bSelected; });
}

bool AskText(const ValueRequest& request, CString& typed)
{
    return editkit::AskText(GetCommandDialogs().askValue, request, typed);
}

bool AskNumber(ValueRequest request, double& value)
{
    return editkit::AskNumber(GetCommandDialogs().askValue, std::move(request), value);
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

ModelFinder::ModelFinder(CZUV3Doc& doc) : m_doc(doc)
{
    doc.ForEachRecord<CNode>([this](const CNode& n, int i) { m_nodes.Add(i, n.m_nX, n.m_nY, n.m_nZ); });
    doc.ForEachRecord<CMemb>([this](const CMemb& m, int i) { m_members.Add(i, m.m_nNodeI, m.m_nNodeJ); });
}

int ModelFinder::FindOrAddNode(int x, int y, int z, const BYTE* frames)
{
    const int found = m_nodes.Find(x, y, z);
    if (found >= 0)
        return found;
    if (!m_doc.AddNodeAt(x, y, z, frames))
        return -1;
    const int index = m_doc.GetRecordCount<CNode>() - 1;
    m_nodes.Add(index, x, y, z);
    return index;
}

int ModelFinder::FindOrAddMemb(int i, int j, int section, double weight)
{
    if (i == j)
        return -1;
    const int found = m_members.Find(i, j);
    if (found >= 0)
        return found;
    CMemb* added = m_doc.AddMemb(CMemb(i, j, section < 0 ? m_doc.m_nCurSect : section, weight), -1);
    if (!added)
        return -1;
    const int index = m_doc.GetRecordCount<CMemb>() - 1;
    m_members.Add(index, added->m_nNodeI, added->m_nNodeJ);
    return index;
}

int TruncatedCoordinate(double cm) { return editkit::TruncatedCoordinate(cm); }

} // namespace editcmd

void CZUV3Doc::RaiseBasicLoadCount(DocumentEdit& edit, int loadNo)
{
    const int32_t raised = RaisedBasicLoadCount(m_nBasicLoadCount, loadNo);
    if (raised == m_nBasicLoadCount)
        return;
    edit.Record(kUndoBasicLoadCount, m_nBasicLoadCount, 0);
    m_nBasicLoadCount = raised;
}
