#include "zuv2/ui/EditCommands.h"

#include "framework/ui/CmdTarget.h"
#include "framework/ui/WinApp.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/UiIds.h"
#include "zuv_ui/InputDlg.h"

#include <utility>

namespace zuv2 {

using namespace zuv2ui;

void DeclareEditCommands(CommandMap& map, CZUV2Doc& doc)
{
    CZUV2Doc* d = &doc;
    (void)d;
    (void)map;
    // ---- add commands ----

    // ---- node and member geometry ----
    {
        using Handler = void (CZUV2Doc::*)();
        const std::pair<UINT, Handler> geometry[] = {
            {ID_CHANGE_NODE_X, &CZUV2Doc::OnChangeNodeX},
            {ID_CHANGE_NODE_Z, &CZUV2Doc::OnChangeNodeZ},
            {ID_MOVE_NODES_X, &CZUV2Doc::OnMoveNodesX},
            {ID_MOVE_NODES_Z, &CZUV2Doc::OnMoveNodesZ},
            {ID_MOVE_MEMBERS_X, &CZUV2Doc::OnMoveMembersX},
            {ID_MOVE_MEMBERS_Z, &CZUV2Doc::OnMoveMembersZ},
            {ID_CHANGE_FLOOR_HEIGHT, &CZUV2Doc::OnChangeFloorHeight},
            {ID_ADD_NODE, &CZUV2Doc::OnAddNode},
            {ID_TOOL_COPY_NODES, &CZUV2Doc::OnCopyNodes},
            {ID_TOOL_COPY_MEMBERS, &CZUV2Doc::OnCopyMembers},
            {ID_TOOL_MIRROR_MEMBERS, &CZUV2Doc::OnMirrorMembers},
            {ID_TOOL_ROTATE_MEMBERS, &CZUV2Doc::OnRotateMembers},
            {ID_TOOL_PIN_NODES, &CZUV2Doc::OnPinNodes},
        };
        for (const auto& [id, handler] : geometry)
            map.On(id, [d, handler] { (d->*handler)(); });
    }

    // ---- attribute changes ----

    // ---- pickers, rigid zones at nodes, standard section, unused nodes ----

    // ---- selection, ordering and naming ----

    // ---- command states ----
}

void InstallCommandDialogs()
{
    CommandDialogs dialogs;
    // ---- shared by many commands ----
    dialogs.askValue = &AskValueWithDialog;

    // ---- add commands ----

    // ---- node and member geometry ----

    // ---- attribute changes ----

    // ---- selection, ordering and naming ----

    // ---- generation and geometric editing dialogs ----

    SetCommandDialogs(std::move(dialogs));
}

void RemoveCommandDialogs() { SetCommandDialogs(CommandDialogs()); }

} // namespace zuv2
