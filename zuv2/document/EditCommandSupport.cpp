#include "zuv2/document/EditCommandSupport.h"

#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"

#include <utility>

namespace zuv2 {

void SetCommandDialogs(CommandDialogs dialogs) { editkit::ProgramRunValue<CommandDialogs>() = std::move(dialogs); }
const CommandDialogs& GetCommandDialogs() { return editkit::ProgramRunValue<CommandDialogs>(); }
CommandMemory& GetCommandMemory() { return editkit::ProgramRunValue<CommandMemory>(); }
void ResetCommandMemory() { GetCommandMemory() = CommandMemory(); }

namespace editcmd {

std::vector<int> SelectedNodes(CZUV2Doc& doc)
{
    return editkit::RecordsWhere<CNode>(doc, [](const CNode& n) { return n.IsSelected(); });
}

std::vector<int> SelectedMembers(CZUV2Doc& doc)
{
    return editkit::RecordsWhere<CMemb>(doc, [](const CMemb& m) { return m.IsSelected(); });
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
