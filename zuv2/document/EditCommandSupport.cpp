#include "zuv2/document/EditCommandSupport.h"

#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"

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

} // namespace editcmd
} // namespace zuv2
