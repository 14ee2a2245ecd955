#include "zuv2/ui/EditCommands.h"

#include "framework/ui/CmdTarget.h"
#include "framework/ui/WinApp.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/MembToolDlgs.h"
#include "zuv2/ui/SupportDlgs.h"
#include "zuv2/ui/UiIds.h"

#include <memory>

namespace zuv2 {

using namespace zuv2ui;

void DeclareEditCommands(CommandMap& map, CZUV2Doc& doc)
{
    CZUV2Doc* d = &doc;
    (void)d;
    (void)map;
    // ---- add commands ----

    // ---- node and member geometry ----

    // ---- attribute changes ----
    map.On(ID_CHANGE_RESTRAINT, [d] { d->OnChangeRestraints(); });
    map.On(ID_CHANGE_END_RESTRAINT, [d] { d->OnChangeMemberEnds(); });
    map.On(ID_CHANGE_RIGID_ZONE, [d] { d->OnChangeRigidZones(); });
    map.On(ID_CHANGE_FOCUS_POINTS, [d] { d->OnSetFocusPoints(); });
    map.On(ID_CHANGE_SECTION, [d] { d->OnChangeSection(); });

    // ---- pickers, rigid zones at nodes, standard section, unused nodes ----

    // ---- selection, ordering and naming ----

    // ---- command states ----
}

void InstallCommandDialogs()
{
    CommandDialogs dialogs;
    // ---- shared by many commands ----

    // ---- add commands ----

    // ---- node and member geometry ----

    // ---- attribute changes ----
    dialogs.askNodeRestraints = [](NodeRestraintInput& input) {
        return AskNodeRestraints(input.nodes, input.restraint, AfxGetMainWnd()) != FALSE;
    };
    dialogs.askMemberEnds = [](MemberEndInput& input) {
        return AskMemberEnds(input.members, input.restraint, AfxGetMainWnd()) != FALSE;
    };
    // The rigid zones typed last are offered again while the program runs.
    auto memberTools = std::make_shared<MemberToolMemory>();
    dialogs.askRigidZones = [memberTools](RigidZoneInput& input) {
        if (!AskRigidZones(*memberTools, AfxGetMainWnd()))
            return false;
        const CJointDlg::Values& v = memberTools->rigidZones;
        input.use[0] = v.useStart != 0;
        input.use[1] = v.useEnd != 0;
        input.length[0] = v.start;
        input.length[1] = v.end;
        return true;
    };

    // ---- selection, ordering and naming ----

    // ---- generation and geometric editing dialogs ----

    SetCommandDialogs(std::move(dialogs));
}

void RemoveCommandDialogs() { SetCommandDialogs(CommandDialogs()); }

} // namespace zuv2
