/*
 * Connects the plane program's edit, tool and selection commands to the document's handlers. It
 * also installs the dialog callbacks the document's commands use to ask for input.
 * DeclareEditCommands binds each command id in a CommandMap to a handler on one document pointer,
 * then gives each command the document's rules govern its state from GetCommandState.
 * InstallCommandDialogs fills a CommandDialogs set with callbacks that open dialogs over the main
 * window and hands it to SetCommandDialogs. RemoveCommandDialogs puts an empty set in its place.
 * Some callbacks share memory objects through shared_ptr, so values confirmed last are offered
 * again for the rest of the run.
 */
#include "zuv2/ui/EditCommands.h"

#include "framework/ui/CmdTarget.h"
#include "framework/ui/WinApp.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/ToolDlgs.h"
#include "zuv2/ui/MembToolDlgs.h"
#include "zuv2/ui/SupportDlgs.h"
#include "zuv2/ui/UiIds.h"
// add commands
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv2/ui/LoadDlgs.h"
#include "zuv2/ui/NodeDlg.h"
#include "zuv2/ui/SupportDlgs.h"
#include "zuv_common/records/Mate.h"
#include "zuv_ui/MateDlg.h"
#include "zuv_ui/SectDlg.h"

#include <memory>
#include "zuv_ui/CommandRuleStates.h"
#include "zuv_ui/InputDlg.h"

#include <utility>

#include <memory>
#include "zuv2/ui/SelectionDlgs.h"
#include "zuv2/ui/UiIds.h"
#include "zuv_ui/FrameNameDlg.h"
#include "zuv_ui/RenumDlg.h"
#include "zuv_ui/SelfLoadDlg.h"
#include "zuv2/document/RecordKinds.h"
// loads of the selection, frame information
#include "zuv2/ui/InfoDlg.h"
// design conditions and lateral bracing
#include "zuv2/ui/DesignDataCommands.h"
// text model import
#include "zuv_ui/ImportFileDlg.h"

#include <utility>
// steel member check list
#include "zuv2/design/SteelCheckList.h"
#include "zuv2/ui/DesignDlg.h"
// data title, equal-displacement groups, frame numbers
#include "zuv2/model/Group.h"
#include "zuv2/ui/NodeEditDlg.h"
#include "zuv_ui/StructDlg.h"
// orthogonal stresses
#include "zuv2/model/DStrs.h"
#include "zuv2/ui/DStrsDlg.h"

namespace zuv2 {

using namespace zuv2ui;

namespace {

// ---- add commands ----

// A record's dialog on a record of the kind outside the document.
template <class T, class Edit>
bool EditPlaneRecordAs(CObject& record, Edit edit)
{
    // If the record is not a T, the cast gives null and the function returns false without opening
    // any dialog.
    T* typed = dynamic_cast<T*>(&record);
    return typed && edit(*typed);
}

// The record dialogs in template mode: the values go into the record, no
// undo step; a new material or section a dialog asks for goes through the
// edit editAfterOK gives.
bool EditPlaneRecordOutside(CZUV2Doc& doc, ModelTable kind, CObject& record,
                            const std::function<DocumentEdit&()>& editAfterOK)
{
    // Every dialog here is owned by the application's main window.
    CWnd* parent = AfxGetMainWnd();
    switch (kind) {
    case ModelTable::Node:
        // On Cancel the node is left untouched. Only on OK does ToNode write the dialog's values
        // into it, using the document.
        return EditPlaneRecordAs<CNode>(record, [&](CNode& r) {
            CNodeDlg dlg(parent);
            dlg.FromNode(r, r.number);
            if (dlg.DoModal() != IDOK)
                return false;
            dlg.ToNode(doc, r);
            return true;
        });
    case ModelTable::Sect:
        // Only the section and wall dialogs receive editAfterOK, since they are the ones that may
        // ask for a new material or section.
        return EditPlaneRecordAs<CSect>(record,
                                        [&](CSect& r) { return zuvui::EditSectValues(doc, r, editAfterOK, parent); });
    case ModelTable::Mate:
        return EditPlaneRecordAs<CMate>(record, [&](CMate& r) { return zuvui::EditMateValues(doc, r, parent); });
    case ModelTable::Wall:
        return EditPlaneRecordAs<CWall>(record, [&](CWall& r) { return EditWallValues(doc, r, editAfterOK, parent); });
    case ModelTable::Sprg:
        return EditPlaneRecordAs<CSprg>(record, [&](CSprg& r) { return EditSprgValues(doc, r, parent); });
    case ModelTable::NLoad:
        return EditPlaneRecordAs<CNLoad>(record, [&](CNLoad& r) { return EditNLoadValues(doc, r, parent); });
    case ModelTable::NDisp:
        return EditPlaneRecordAs<CNDisp>(record, [&](CNDisp& r) { return EditNDispValues(doc, r, parent); });
    case ModelTable::MLoad:
        return EditPlaneRecordAs<CMLoad>(record, [&](CMLoad& r) { return EditMLoadValues(doc, r, parent); });
    case ModelTable::TLoad:
        return EditPlaneRecordAs<CTLoad>(record, [&](CTLoad& r) { return EditTLoadValues(doc, r, parent); });
    // data title, equal-displacement groups, frame numbers
    case ModelTable::Group:
        // A group record is edited with the new-group path through CNodeEditDlg.
        return EditPlaneRecordAs<CGroup>(record,
                                         [&](CGroup& r) { return EditNewGroupRecord<CNodeEditDlg>(doc, r, parent); });
    // orthogonal stresses
    case ModelTable::DStrs:
        return EditPlaneRecordAs<CDStrs>(record, [&](CDStrs& r) { return EditDStrsValues(doc, r, parent); });
    // Any other table kind returns false, and no dialog opens.
    default: return false;
    }
}

} // namespace

void DeclareEditCommands(CommandMap& map, CZUV2Doc& doc)
{
    // Every handler keeps this raw pointer. The document must therefore outlive the map's
    // handlers.
    CZUV2Doc* d = &doc;
    // ---- add commands ----
    const struct {
        UINT id;
        void (CZUV2Doc::*handler)();
    } addCommands[] = {
        {ID_ADD_SECTION, &CZUV2Doc::OnAddSect},     {ID_ADD_MATERIAL, &CZUV2Doc::OnAddMate},
        {ID_ADD_OUTPUT_LOAD, &CZUV2Doc::OnAddComb}, {ID_ADD_FORCED_DISP, &CZUV2Doc::OnAddNDisp},
        {ID_ADD_NODAL_LOAD, &CZUV2Doc::OnAddNLoad}, {ID_ADD_MEMBER_LOAD, &CZUV2Doc::OnAddMLoad},
        {ID_ADD_TEMP_LOAD, &CZUV2Doc::OnAddTLoad},  {ID_ADD_SPRING, &CZUV2Doc::OnAddSprg},
        {ID_ADD_WALL, &CZUV2Doc::OnAddWall},        {ID_ADD_CANTILEVER, &CZUV2Doc::OnAddCantilever},
    };
    // This form of map.On takes the object and a member-function pointer instead of a lambda.
    for (const auto& c : addCommands)
        map.On(c.id, d, c.handler);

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
        // Each lambda copies both the document pointer and its own member-function pointer. It
        // therefore does not depend on the table, which is gone after this block.
        for (const auto& [id, handler] : geometry)
            map.On(id, [d, handler] { (d->*handler)(); });
    }

    // ---- attribute changes ----
    map.On(ID_CHANGE_RESTRAINT, [d] { d->OnChangeRestraints(); });
    map.On(ID_CHANGE_END_RESTRAINT, [d] { d->OnChangeMemberEnds(); });
    map.On(ID_CHANGE_RIGID_ZONE, [d] { d->OnChangeRigidZones(); });
    map.On(ID_CHANGE_FOCUS_POINTS, [d] { d->OnSetFocusPoints(); });
    map.On(ID_CHANGE_SECTION, [d] { d->OnChangeSection(); });

    // ---- pickers, rigid zones at nodes, standard section, unused nodes ----
    map.On(ID_ADD_RIGID_ZONES, [d] { d->OnAddRigidZones(); });
    map.On(ID_CHANGE_STANDARD_SECTION, [d] { d->OnStandardSection(); });
    map.On(ID_TOOL_DELETE_UNUSED_NODES, [d] { d->OnDeleteUnusedNodes(); });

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
    // The selection commands are bound the same way as the geometry commands, one lambda per table
    // entry.
    for (const auto& [id, handler] : selectionCommands)
        map.On(id, [d, handler] { (d->*handler)(); });
    map.On(ID_TOOL_SORT_DATA, [d] { d->OnSortData(); });

    // ---- loads of the selection, self weight, section shapes, stiffness
    // ratios, frame names and information ----
    {
        using Handler = void (CZUV2Doc::*)();
        const std::pair<UINT, Handler> selectionLoads[] = {
            {ID_DELETE_SPRINGS, &CZUV2Doc::OnDeleteSprgs},
            {ID_DELETE_NODAL_LOADS, &CZUV2Doc::OnDeleteNLoads},
            {ID_DELETE_FORCED_DISP, &CZUV2Doc::OnDeleteNDisps},
            {ID_DELETE_MEMBER_LOADS, &CZUV2Doc::OnDeleteMLoads},
            {ID_CHANGE_SPRINGS, &CZUV2Doc::OnChangeSprgs},
            {ID_CHANGE_NODAL_LOADS, &CZUV2Doc::OnChangeNLoads},
            {ID_CHANGE_FORCED_DISPS, &CZUV2Doc::OnChangeNDisps},
            {ID_CHANGE_MEMBER_LOADS, &CZUV2Doc::OnChangeMLoads},
            {ID_CHANGE_MEMBER_WEIGHT, &CZUV2Doc::OnChangeSelfWeight},
            {ID_CHANGE_SECTION_SHAPES, &CZUV2Doc::OnChangeSectionShape},
            {ID_CHANGE_STIFFNESS_FACTOR, &CZUV2Doc::OnChangeStiffnessRatios},
            {ID_FRAME_NAMES, &CZUV2Doc::OnFrameNames},
        };
        for (const auto& [id, handler] : selectionLoads)
            map.On(id, [d, handler] { (d->*handler)(); });
        // Frame information is a plain dialog on the document, not a document handler.
        map.On(ID_FRAME_INFO, [d] { ShowFrameInfo(*d, AfxGetMainWnd()); });
    }
    // ---- steel member check list ----
    map.On(ID_CALC_STEEL_CHECK, [d] { OnSteelCheckList(*d); });
    // ---- data title, equal-displacement groups, frame numbers ----
    map.On(ID_CHANGE_TITLE, [d] { d->OnEditTitle(); });
    map.On(ID_ADD_GROUP, [d] { d->OnAddEqualDispGroup(); });
    map.On(ID_CHANGE_GROUP_NODES, [d] { d->OnEditEqualDispGroupNodes(); });
    map.On(ID_CHANGE_GROUP_DELETE, [d] { d->OnDeleteEqualDispGroup(); });
    map.On(ID_CHANGE_FRAME_NUMBER, [d] { d->OnSetFrameNumbers(); });
    map.On(ID_TOOL_AUTO_FRAME_NUMBERS, [d] { d->OnAutoFrameNumbers(); });
    // ---- member division and crossing join ----
    map.On(ID_TOOL_DIVIDE_MEMBERS, [d] { d->OnDivideMembers(); });
    map.On(ID_TOOL_JOIN_CROSSING, [d] { d->OnJoinCrossingMembers(); });
    // ---- member self weight, arcs, merging members and nodes ----
    map.On(ID_TOOL_MEMBER_WEIGHT, [d] { d->OnSetSelfWeight(); });
    map.On(ID_TOOL_ARC_MEMBERS, [d] { d->OnArcMembers(); });
    map.On(ID_TOOL_MERGE_MEMBERS, [d] { d->OnMergeMembers(); });
    map.On(ID_TOOL_JOIN_NODES, [d] { d->OnMergeNodes(); });
    // ---- design conditions and lateral bracing ----
    DeclareDesignDataCommands(map, doc);
    // ---- orthogonal stresses ----
    map.On(ID_DESIGN_ORTHO_STRESS, [d] { d->OnAddDStrs(); });

    // ---- command states ----
    // Every command the document's rules govern takes its state from them.
    DeclareCommandRuleStates(map, CZUV2Doc::GetStatedCommands(), [d](UINT id) { return d->GetCommandState(id); });
}

void InstallCommandDialogs()
{
    // Members this function does not set keep whatever a default CommandDialogs holds.
    CommandDialogs dialogs;
    // ---- shared by many commands ----
    dialogs.askValue = &AskValueWithDialog;

    // ---- add commands ----
    dialogs.editRecord = &EditPlaneRecordOutside;

    // ---- node and member geometry ----

    // ---- attribute changes ----
    dialogs.askNodeRestraints = [](NodeRestraintInput& input) {
        // The BOOL result becomes a bool. Any nonzero value counts as confirmed.
        return AskNodeRestraints(input.nodes, input.restraint, AfxGetMainWnd()) != FALSE;
    };
    dialogs.askMemberEnds = [](MemberEndInput& input) {
        return AskMemberEnds(input.members, input.restraint, AfxGetMainWnd()) != FALSE;
    };
    // The rigid zones typed last are offered again while the program runs.
    auto memberTools = std::make_shared<MemberToolMemory>();
    // The same MemberToolMemory is captured by the stiffness-ratio callback below. Both dialogs
    // keep their last values in that one object for as long as the installed callbacks hold it.
    dialogs.askRigidZones = [memberTools](RigidZoneInput& input) {
        if (!AskRigidZones(*memberTools, AfxGetMainWnd()))
            return false;
        // Index 0 of use and length is the member's start and index 1 its end. The 0/non-0 fields
        // become bools.
        const CJointDlg::Values& v = memberTools->rigidZones;
        input.use[0] = v.useStart != 0;
        input.use[1] = v.useEnd != 0;
        input.length[0] = v.start;
        input.length[1] = v.end;
        return true;
    };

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
    // What these dialogs keep from one use to the next in this program run.
    auto tools = std::make_shared<GenerationDialogMemory>(NewPlaneToolMemory());
    // The cantilever dialog takes no shared memory, so nothing it was given is offered again.
    dialogs.askCantilever = [](CantileverInput& input) { return AskCantilever(input, AfxGetMainWnd()); };
    // One GenerationDialogMemory, built by NewPlaneToolMemory, is shared by the copy, mirror,
    // rotation, focus-point, division, arc, frame-generation and material/section dialogs.
    dialogs.askCopy = [tools](int kind, CopyInput& input) { return AskCopy(*tools, kind, input, AfxGetMainWnd()); };
    dialogs.askMirror = [tools](MirrorInput& input) { return AskMirror(*tools, input, AfxGetMainWnd()); };
    // Without a selected node the centre typed last is offered again.
    dialogs.askRotation = [tools](bool hasCentre, RotationInput& input) {
        // Kept is what makes the remembered centre come back when no node is selected.
        return AskRotation(*tools, hasCentre, input, RotationCentreWithoutNode::Kept, AfxGetMainWnd());
    };
    dialogs.askFocusPoints = [tools](FocusPointInput& input) { return AskFocusPoints(*tools, input, AfxGetMainWnd()); };
    dialogs.askDivision = [tools](DivisionInput& input) { return AskDivision(*tools, input, AfxGetMainWnd()); };
    dialogs.askArc = [tools](ArcInput& input) { return AskArc(*tools, input, AfxGetMainWnd()); };
    dialogs.askFrameGeneration = [tools](FrameGenerationInput& input) {
        return AskFrameGeneration(*tools, input, AfxGetMainWnd());
    };
    dialogs.askMaterialsAndSections = [tools](MaterialSectionInput& input) {
        return AskMaterialsAndSections(*tools, input, AfxGetMainWnd());
    };

    // ---- loads of the selection, stiffness ratios ----
    // The ratios and boxes confirmed last are offered again.
    dialogs.askStiffnessRatios = [memberTools](int selectedMembers, StiffnessRatioInput& input) {
        // When the dialog is cancelled, input is left as it was. Only a confirmed dialog copies
        // the three ratios and their boxes.
        if (!AskStiffnessRatios(memberTools->ratios, selectedMembers, AfxGetMainWnd()))
            return false;
        // All three ratios and their use flags are copied, with the flags turned from 0/non-0 into
        // bools.
        for (int k = 0; k < 3; ++k) {
            input.use[k] = memberTools->ratios.use[k] != 0;
            input.ratio[k] = memberTools->ratios.ratio[k];
        }
        return true;
    };

    // ---- steel member check list ----
    dialogs.askSteelCheckCases = [](SteelCheckCasesInput& input) {
        return AskSteelCheckCases(input, AfxGetMainWnd());
    };
    // ---- data title, equal-displacement groups, frame numbers ----
    dialogs.askDataTitle = [](DataTitleInput& input) { return AskDataTitle(input, AfxGetMainWnd()); };
    // ---- text model import ----
    dialogs.askImportFile = [](CString& path) { return zuvui::AskTextModelFile(path, AfxGetMainWnd()); };

    // The set is moved in, and it takes the place of any set installed before.
    SetCommandDialogs(std::move(dialogs));
}

// A default-constructed set takes the place of the callbacks InstallCommandDialogs installed.
void RemoveCommandDialogs() { SetCommandDialogs(CommandDialogs()); }

} // namespace zuv2
