#include "zuv2/ui/EditCommands.h"

#include "framework/ui/CmdTarget.h"
#include "framework/ui/WinApp.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/SelectionDlgs.h"
#include "zuv2/ui/UiIds.h"
#include "zuv_ui/FrameNameDlg.h"
#include "zuv_ui/RenumDlg.h"
#include "zuv_ui/SelfLoadDlg.h"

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

    // ---- attribute changes ----

    // ---- pickers, rigid zones at nodes, standard section, unused nodes ----

    // ---- selection, ordering and naming ----
    using Handler = void (CZUV2Doc::*)();
    const std::pair<UINT, Handler> selectionCommands[] = {
        {ID_SELECT_ALL_MEMBERS, &CZUV2Doc::OnSelectAllMembers},
        {ID_CLEAR_MEMBER_SELECTION, &CZUV2Doc::OnClearMemberSelection},
        {ID_SELECT_INVERT, &CZUV2Doc::OnInvertMemberSelection},
        {ID_SELECT_HORIZONTAL, &CZUV2Doc::OnSelectHorizontalMembers},
        {ID_SELECT_VERTICAL, &CZUV2Doc::OnSelectVerticalMembers},
        {ID_SELECT_DIAGONAL, &CZUV2Doc::OnSelectDiagonalMembers},
        {ID_SELECT_BY_SECTION, &CZUV2Doc::OnSelectMembersOfSection},
        {ID_SELECT_SECTION_MEMBERS, &CZUV2Doc::OnSelectMembersOfComboSection},
        {ID_SELECT_COLUMNS, &CZUV2Doc::OnSelectColumns},
        {ID_SELECT_BEAMS, &CZUV2Doc::OnSelectBeams},
        {ID_SELECT_BRACES, &CZUV2Doc::OnSelectBraces},
        {ID_SELECT_OTHERS, &CZUV2Doc::OnSelectOtherMembers},
        {ID_SELECT_WALLS, &CZUV2Doc::OnSelectAllWalls},
        {ID_CLEAR_NODE_SELECTION, &CZUV2Doc::OnClearNodeSelection},
    };
    for (const auto& [id, handler] : selectionCommands)
        map.On(id, [d, handler] { (d->*handler)(); });
    map.On(ID_TOOL_SORT_DATA, [d] { d->OnSortData(); });

    // ---- command states ----
}

void InstallCommandDialogs()
{
    CommandDialogs dialogs;
    // ---- shared by many commands ----

    // ---- add commands ----

    // ---- node and member geometry ----

    // ---- attribute changes ----

    // ---- selection, ordering and naming ----
    dialogs.chooseFromList = &ChooseInListDialog;
    dialogs.askSortData = [](SortDataInput& input) { return AskSortData(input, AfxGetMainWnd()); };
    dialogs.askSelfWeightFactors = [](SelfWeightFactors& factors) {
        return AskSelfWeightFactors(factors, AfxGetMainWnd());
    };
    dialogs.askFrameNames = [](CString (&names)[2][CZUV2DocValues::kFrameCount]) {
        return AskFrameNames(names, AfxGetMainWnd());
    };

    // ---- generation and geometric editing dialogs ----

    SetCommandDialogs(std::move(dialogs));
}

void RemoveCommandDialogs() { SetCommandDialogs(CommandDialogs()); }

} // namespace zuv2
