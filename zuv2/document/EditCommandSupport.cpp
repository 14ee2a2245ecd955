#include "zuv2/document/EditCommandSupport.h"

#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv_common/geometry/GeometryHelpers.h"

#include <utility>

namespace zuv2 {

namespace {
CommandDialogs g_planeCommandDialogs;
} // namespace

void SetCommandDialogs(CommandDialogs dialogs) { g_planeCommandDialogs = std::move(dialogs); }
const CommandDialogs& GetCommandDialogs() { return g_planeCommandDialogs; }

CommandMemory& GetCommandMemory()
{
    static CommandMemory memory;
    return memory;
}

void ResetCommandMemory() { GetCommandMemory() = CommandMemory(); }

namespace editcmd {

std::vector<int> SelectedNodes(CZUV2Doc& doc)
{
    std::vector<int> nodes;
    doc.ForEachRecord<CNode>([&nodes](const CNode& n, int i) {
        if (n.IsSelected())
            nodes.push_back(i);
    });
    return nodes;
}

std::vector<int> SelectedMembers(CZUV2Doc& doc)
{
    std::vector<int> members;
    doc.ForEachRecord<CMemb>([&members](const CMemb& m, int i) {
        if (m.IsSelected())
            members.push_back(i);
    });
    return members;
}

bool AskText(const ValueRequest& request, CString& typed)
{
    return editkit::AskText(GetCommandDialogs().askValue, request, typed);
}

bool AskNumber(ValueRequest request, double& value)
{
    return editkit::AskNumber(GetCommandDialogs().askValue, std::move(request), value);
}

// ---- node and member geometry ----

std::array<int, 3> PlaneModelForm::Point(const CNode& n) { return {n.x, 0, n.z}; }

std::array<int, 2> PlaneModelForm::Ends(const CMemb& m) { return {m.nodeI, m.nodeJ}; }

int PlaneModelForm::AddNode(CZUV2Doc& doc, const std::array<int, 3>& p)
{
    return doc.AddNode(CNode(p[0], p[2])) ? doc.GetRecordCount<CNode>() - 1 : -1;
}

int PlaneModelForm::AddMemb(CZUV2Doc& doc, int i, int j, int section, double weight)
{
    return doc.AddMemb(CMemb(i, j, section < 0 ? doc.m_nCurSect : section, weight)) ? doc.GetRecordCount<CMemb>() - 1
                                                                                     : -1;
}

std::optional<std::array<int, 2>> RotatePoint(int x, int z, double angle, int cx, int cz)
{
    const PointD turned = TurnPoint(x, z, cx, cz, angle);
    const std::optional<int> tx = editkit::TruncatedInRange(turned.x), tz = editkit::TruncatedInRange(turned.y);
    if (!tx || !tz)
        return std::nullopt;
    return std::array<int, 2>{*tx, *tz};
}

} // namespace editcmd
} // namespace zuv2
