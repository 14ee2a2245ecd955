/*
 * Supplies the user-interface side of the document's editing commands. InstallCommandDialogs fills
 * a CommandDialogs table with callbacks that open this program's dialogs and hands the table to
 * SetCommandDialogs; RemoveCommandDialogs replaces it with an empty table. Each install creates
 * one ToolDialogMemory and shares it through shared_ptr copies, captured by the lambdas and also
 * passed to the design-data dialogs, so values accepted in one use of a tool dialog come back in
 * the next. Callbacks ask AfxGetMainWnd for their parent each time they run. DeclareEditCommands
 * binds menu command identifiers to CZUV3Doc handlers, most of them from one table of
 * member-function pointers.
 */
#include "zuv3/ui/EditCommands.h"

#include "zuv3/ui/DesignDataCommands.h"

#include "framework/ui/WinApp.h"
#include "zuv3/document/CommandDialogs.h"
#include "zuv3/document/CommandMemory.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/GroupDlg.h"
#include "zuv_ui/ImportFileDlg.h"
#include "zuv_ui/InputDlg.h"
#include "zuv3/ui/LoadDlgs.h"
#include "zuv3/ui/MateDlg.h"
#include "zuv3/ui/NodeDlg.h"
#include "framework/ui/CommonDialogs.h"
#include "zuv3/model/Node.h"
#include "zuv3/ui/MembToolDlgs.h"
#include "zuv3/ui/SectDlg.h"
#include "zuv_ui/SelListDlg.h"
#include "zuv3/ui/SupportDlgs.h"
#include "zuv3/ui/ToolDlgs.h"
#include "zuv_ui/StructDlg.h"
#include "zuv3/ui/UiIds.h"

#include <memory>
#include <utility>

using namespace zuv3ui;

namespace {

// A record's dialog on a record outside the document, by its table.
template <class T, class Edit>
bool EditAs(CObject& record, Edit edit)
{
    // dynamic_cast gives null when the record is not of the table's type; the dialog is then never
    // opened and the call reports no edit.
    T* typed = dynamic_cast<T*>(&record);
    return typed && edit(*typed);
}

// The result is true only when a dialog was accepted and its values written into record. Tables
// without a case and records of the wrong type give false. Only the section and wall dialogs
// receive editAfterOK.
bool EditRecordOutside(CZUV3Doc& doc, ModelTable kind, CObject& record,
                       const std::function<DocumentEdit&()>& editAfterOK)
{
    CWnd* parent = AfxGetMainWnd();
    switch (kind) {
    case ModelTable::Node:
        return EditAs<CNode>(record, [&](CNode& r) {
            CNodeDlg dlg(parent);
            // The node's own number is shown in the dialog. Values go back into the record only
            // after OK, so Cancel leaves the record untouched.
            dlg.FromNode(r, r.m_nNumber);
            if (dlg.DoModal() != IDOK)
                return false;
            dlg.ToNode(doc, r);
            return true;
        });
    case ModelTable::Sect:
        return EditAs<CSect>(record, [&](CSect& r) { return EditSectValues(doc, r, editAfterOK, parent); });
    case ModelTable::Mate: return EditAs<CMate>(record, [&](CMate& r) { return EditNewMate(doc, r, parent); });
    case ModelTable::Group:
        return EditAs<CGroup>(record, [&](CGroup& r) { return EditNewGroup(doc, r, parent) != FALSE; });
    case ModelTable::Wall:
        return EditAs<CWall>(record, [&](CWall& r) { return EditWallValues(doc, r, editAfterOK, parent); });
    case ModelTable::Sprg: return EditAs<CSprg>(record, [&](CSprg& r) { return EditSprgValues(doc, r, parent); });
    case ModelTable::NLoad: return EditAs<CNLoad>(record, [&](CNLoad& r) { return EditNLoadValues(doc, r, parent); });
    case ModelTable::NDisp: return EditAs<CNDisp>(record, [&](CNDisp& r) { return EditNDispValues(doc, r, parent); });
    case ModelTable::GLoad: return EditAs<CGLoad>(record, [&](CGLoad& r) { return EditGLoadValues(doc, r, parent); });
    case ModelTable::MLoad: return EditAs<CMLoad>(record, [&](CMLoad& r) { return EditMLoadValues(doc, r, parent); });
    case ModelTable::TLoad: return EditAs<CTLoad>(record, [&](CTLoad& r) { return EditTLoadValues(doc, r, parent); });
    case ModelTable::SLoad: return EditAs<CSLoad>(record, [&](CSLoad& r) { return EditSLoadValues(doc, r, parent); });
    case ModelTable::Slab: return EditAs<CSlab>(record, [&](CSlab& r) { return EditSlabValues(doc, r, parent); });
    // Any other table has no dialog here.
    default: return false;
    }
}

int ChooseInList(const std::vector<CString>& names)
{
    CSelListDlg dlg(AfxGetMainWnd());
    dlg.m_names = names;
    // m_nIndex is read only after OK; Cancel gives -1.
    return dlg.DoModal() == IDOK ? dlg.m_nIndex : -1;
}

bool AskEndRestraints(EndRestraintInput& input)
{
    CMembPinDlg dlg(AfxGetMainWnd());
    dlg.m_members = input.members;
    if (dlg.DoModal() != IDOK)
        return false;
    // The loops cover two ends by three components, and any nonzero dialog flag counts as pinned.
    // input.pin is written only after OK.
    for (int e = 0; e < 2; ++e)
        for (int a = 0; a < 3; ++a)
            input.pin[e][a] = dlg.m_bPin[e][a] != 0;
    return true;
}

// N is taken from the input's own array length. keptUse and keptValue are read at indices 0 to
// N-1, so they need at least N entries. For example, with N = 3 and kept use {1,0,2}, use becomes
// {true,false,true}.
template <size_t N, class Use, class Value>
void CopyChoices(bool (&use)[N], double (&value)[N], const Use& keptUse, const Value& keptValue)
{
    for (size_t k = 0; k < N; ++k) {
        use[k] = keptUse[k] != 0;
        value[k] = keptValue[k];
    }
}

// The dialogs of the commands that generate, import, copy, mirror, rotate
// and sort, on what they keep while the program runs.
void InstallBuildDialogs(CommandDialogs& dialogs, const std::shared_ptr<ToolDialogMemory>& memory)
{
    // Each lambda holds its own copy of the shared_ptr, so the memory lives as long as any
    // installed callback that captured it.
    dialogs.askFrameGeneration = [memory](FrameGenerationInput& input) {
        return AskFrameGeneration(*memory, input, AfxGetMainWnd());
    };
    dialogs.askMaterialsAndSections = [memory](MaterialSectionInput& input) {
        return AskMaterialsAndSections(*memory, input, AfxGetMainWnd());
    };
    dialogs.askCopy = [memory](int kind, CopyInput& input) { return AskCopy(*memory, kind, input, AfxGetMainWnd()); };
    dialogs.askMirror = [memory](MirrorInput& input) { return AskMirror(*memory, input, AfxGetMainWnd()); };
    dialogs.askRotation = [memory](bool hasCentre, RotationInput& input) {
        // When there is no centre node the rotation is about the origin, given here as
        // RotationCentreWithoutNode::Origin.
        return AskRotation(*memory, hasCentre, input, RotationCentreWithoutNode::Origin, AfxGetMainWnd());
    };
    // The sort and import dialogs keep nothing between uses, so they capture no memory.
    dialogs.askSortData = [](SortDataInput& input) { return AskSortData(input, AfxGetMainWnd()); };
    dialogs.askImportFile = [](CString& path) { return zuvui::AskTextModelFile(path, AfxGetMainWnd()); };
}

} // namespace

void InstallCommandDialogs()
{
    ResetCommandMemory();
    // What the dialogs keep from one use to the next in this program run.
    auto memory = std::make_shared<ToolDialogMemory>();
    CommandDialogs dialogs;
    // Callbacks that need no memory are plain functions; those below capture it.
    dialogs.editRecord = &EditRecordOutside;
    dialogs.askValue = &AskValueWithDialog;
    dialogs.chooseFromList = &ChooseInList;
    dialogs.askEndRestraints = &AskEndRestraints;
    // The rigid-zone dialog edits only the memory. After OK its use flags and lengths are copied
    // into input; after Cancel input stays as it was.
    dialogs.askRigidZones = [memory](RigidZoneInput& input) {
        if (!AskRigidZones(*memory, AfxGetMainWnd()))
            return false;
        CopyChoices(input.use, input.length, memory->rigid.use, memory->rigid.length);
        return true;
    };
    dialogs.askFocusPoints = [memory](FocusPointInput& input) {
        return AskFocusPoints(*memory, input, AfxGetMainWnd());
    };
    dialogs.askStiffnessFactors = [memory](int selectedMembers, StiffnessFactorInput& input) {
        // selectedMembers is passed to the dialog. As with rigid zones, the values come from the
        // memory after OK, and input.factor receives memory->ratios.ratio.
        if (!AskStiffnessRatios(memory->ratios, selectedMembers, AfxGetMainWnd()))
            return false;
        CopyChoices(input.use, input.factor, memory->ratios.use, memory->ratios.ratio);
        return true;
    };
    dialogs.askCantilever = [](CantileverInput& input) { return AskCantilever(input, AfxGetMainWnd()); };
    dialogs.askSelfWeightFactors = [memory](SelfWeightFactors& input) {
        if (!AskSelfWeightFactors(memory->selfLoad, AfxGetMainWnd()))
            return false;
        // After OK the whole remembered factor set is assigned, so input matches what the dialog
        // last accepted.
        input = memory->selfLoad;
        return true;
    };
    dialogs.askDataTitle = [](DataTitleInput& input) { return AskDataTitle(input, AfxGetMainWnd()); };
    dialogs.askDivision = [memory](DivisionInput& input) { return AskDivision(*memory, input, AfxGetMainWnd()); };
    dialogs.askArc = [memory](ArcInput& input) { return AskArc(*memory, input, AfxGetMainWnd()); };
    // The build dialogs go into the same table before it is handed over. The table is then moved
    // into SetCommandDialogs, so dialogs must not be used afterwards.
    InstallBuildDialogs(dialogs, memory);
    SetCommandDialogs(std::move(dialogs));
    // The design-data dialogs get the same memory as the edit dialogs.
    InstallDesignDataDialogs(memory);
}

void RemoveCommandDialogs()
{
    // An empty table replaces the callbacks, which drops this table's copies of the shared memory.
    SetCommandDialogs(CommandDialogs());
    RemoveDesignDataDialogs();
}

void DeclareEditCommands(CommandMap& map, CZUV3Doc& doc)
{
    // Handlers keep the document's address, so the document must outlive the map.
    CZUV3Doc* d = &doc;
    using Handler = void (CZUV3Doc::*)();
    // Every handler in this table takes no arguments; each pair gets one lambda that calls its
    // handler through the member pointer.
    const std::pair<UINT, Handler> commands[] = {
        {ID_ADD_SECTION, &CZUV3Doc::OnAddSection},
        {ID_ADD_MATERIAL, &CZUV3Doc::OnAddMaterial},
        {ID_ADD_OUTPUT_LOAD, &CZUV3Doc::OnAddOutputLoad},
        {ID_ADD_FORCED_DISP, &CZUV3Doc::OnAddForcedDisp},
        {ID_ADD_NODAL_LOAD, &CZUV3Doc::OnAddNodalLoad},
        {ID_ADD_MEMBER_LOAD, &CZUV3Doc::OnAddMemberLoad},
        {ID_ADD_TEMP_LOAD, &CZUV3Doc::OnAddTempLoad},
        {ID_ADD_RIGID_FLOOR_LOAD, &CZUV3Doc::OnAddRigidFloorLoad},
        {ID_ADD_SPRING, &CZUV3Doc::OnAddSpring},
        {ID_ADD_WALL, &CZUV3Doc::OnAddWall},
        {ID_ADD_FLOOR_LOAD, &CZUV3Doc::OnAddFloorLoad},
        {ID_ADD_FLOOR_FRAMING, &CZUV3Doc::OnAddFloorFraming},
        {ID_ADD_CANTILEVER, &CZUV3Doc::OnAddCantilever},
        {ID_ADD_GROUP, &CZUV3Doc::OnAddGroup},
        {ID_ADD_RIGID_ZONES, &CZUV3Doc::OnSetRigidZones},
        {ID_CHANGE_RIGID_ZONE, &CZUV3Doc::OnChangeRigidZone},
        {ID_CHANGE_FOCUS_POINTS, &CZUV3Doc::OnSetFocusPoints},
        {ID_CHANGE_STIFFNESS_FACTOR, &CZUV3Doc::OnChangeStiffnessFactor},
        {ID_CHANGE_END_RESTRAINT, &CZUV3Doc::OnChangeEndRestraint},
        {ID_CHANGE_SECTION, &CZUV3Doc::OnChangeSection},
        {ID_CHANGE_NODE_X, &CZUV3Doc::OnChangeNodeX},
        {ID_CHANGE_NODE_Y, &CZUV3Doc::OnChangeNodeY},
        {ID_CHANGE_NODE_Z, &CZUV3Doc::OnChangeNodeZ},
        {ID_CHANGE_FLOOR_HEIGHT, &CZUV3Doc::OnSetFloorHeight},
        {ID_CHANGE_FRAME_NUMBER, &CZUV3Doc::OnChangeFrameNumber},
        {ID_TOOL_AUTO_FRAME_NUMBERS, &CZUV3Doc::OnAutoFrameNumbers},
        {ID_CHANGE_TITLE, &CZUV3Doc::OnDataTitle},
        {ID_CHANGE_GROUP_NODES, &CZUV3Doc::OnEditGroupNodes},
        {ID_CHANGE_GROUP_DELETE, &CZUV3Doc::OnDeleteGroup},
        {ID_CHANGE_STANDARD_SECTION, &CZUV3Doc::OnStandardSection},
        {ID_SELECT_HORIZONTAL, &CZUV3Doc::OnSelectHorizontalMembers},
        {ID_SELECT_X_MEMBERS, &CZUV3Doc::OnSelectXMembers},
        {ID_SELECT_Y_MEMBERS, &CZUV3Doc::OnSelectYMembers},
        {ID_SELECT_VERTICAL, &CZUV3Doc::OnSelectVerticalMembers},
        {ID_SELECT_DIAGONAL, &CZUV3Doc::OnSelectDiagonalMembers},
        {ID_SELECT_BY_SECTION, &CZUV3Doc::OnSelectSectionMembers},
        {ID_SELECT_INVERT, &CZUV3Doc::OnInvertMemberSelection},
        {ID_SELECT_ALL_MEMBERS, &CZUV3Doc::OnSelectAllMembers},
        {ID_CLEAR_MEMBER_SELECTION, &CZUV3Doc::OnClearMemberSelection},
        {ID_CLEAR_NODE_SELECTION, &CZUV3Doc::OnClearNodeSelection},
        {ID_SELECT_WALLS, &CZUV3Doc::OnSelectAllWalls},
        {ID_SELECT_SECTION_MEMBERS, &CZUV3Doc::OnSelectComboSectionMembers},
        {ID_TOOL_MEMBER_WEIGHT, &CZUV3Doc::OnSetSelfWeight},
        {ID_DELETE_SPRINGS, &CZUV3Doc::OnDeleteSpringsOfSelection},
        {ID_DELETE_NODAL_LOADS, &CZUV3Doc::OnDeleteNodalLoadsOfSelection},
        {ID_DELETE_FORCED_DISP, &CZUV3Doc::OnDeleteForcedDispOfSelection},
        {ID_DELETE_MEMBER_LOADS, &CZUV3Doc::OnDeleteMemberLoadsOfSelection},
        {ID_TOOL_DELETE_UNUSED_NODES, &CZUV3Doc::OnDeleteUnusedNodes},
        {ID_CHANGE_NODAL_LOADS, &CZUV3Doc::OnChangeNodalLoads},
        {ID_CHANGE_SPRINGS, &CZUV3Doc::OnChangeSprings},
        {ID_CHANGE_FORCED_DISPS, &CZUV3Doc::OnChangeForcedDisps},
        {ID_CHANGE_MEMBER_LOADS, &CZUV3Doc::OnChangeMemberLoads},
        {ID_CHANGE_MEMBER_WEIGHT, &CZUV3Doc::OnChangeMemberWeight},
        {ID_CHANGE_SECTION_SHAPES, &CZUV3Doc::OnChangeSectionShapes},
        {ID_DELETE_SELECTED, &CZUV3Doc::OnDeleteSelected},
        {ID_TOOL_DIVIDE_MEMBERS, &CZUV3Doc::OnDivideMembers},
        {ID_TOOL_JOIN_CROSSING, &CZUV3Doc::OnJoinCrossingMembers},
        {ID_TOOL_MERGE_MEMBERS, &CZUV3Doc::OnMergeMembers},
        {ID_TOOL_JOIN_NODES, &CZUV3Doc::OnMergeNodes},
        {ID_TOOL_ARC_MEMBERS, &CZUV3Doc::OnArcMembers},
        {ID_CHANGE_AXIS_ANGLE, &CZUV3Doc::OnSetCodeAngle},
        {ID_ADD_NODE, &CZUV3Doc::OnAddNode},
        {ID_TOOL_GENERATE_SECTIONS, &CZUV3Doc::OnGenerateMaterialsAndSections},
        {ID_FILE_IMPORT_TEXT, &CZUV3Doc::ImportText},
        {ID_TOOL_COPY_NODES, &CZUV3Doc::OnCopyNodes},
        {ID_TOOL_COPY_MEMBERS, &CZUV3Doc::OnCopyMembers},
        {ID_TOOL_MIRROR_MEMBERS, &CZUV3Doc::OnMirrorMembers},
        {ID_TOOL_ROTATE_MEMBERS, &CZUV3Doc::OnRotateMembers},
        {ID_TOOL_PIN_NODES, &CZUV3Doc::OnPinNodes},
    };
    for (const auto& [id, handler] : commands)
        map.On(id, [d, handler] { (d->*handler)(); });
    map.On(ID_TOOL_SWAP_NODES, [d] { d->OnSwapNodeNumbers(); });
    map.On(ID_TOOL_SORT_DATA, [d] { d->OnSortData(); });
    // The X, Y and Z identifiers must be consecutive because axis 0 to 2 is added to the X
    // identifier; for example, ID_MOVE_MEMBERS_X + 2 calls OnMoveMembers(2).
    for (int axis = 0; axis < 3; ++axis) {
        map.On(ID_MOVE_NODES_X + static_cast<UINT>(axis), [d, axis] { d->OnMoveNodes(axis); });
        map.On(ID_MOVE_MEMBERS_X + static_cast<UINT>(axis), [d, axis] { d->OnMoveMembers(axis); });
    }
    // The kind numbers 0 to 3 are passed as given: columns, beams, braces and others, in that
    // order.
    const std::pair<UINT, int> kinds[] = {
        {ID_SELECT_COLUMNS, 0}, {ID_SELECT_BEAMS, 1}, {ID_SELECT_BRACES, 2}, {ID_SELECT_OTHERS, 3}};
    for (const auto& [id, kind] : kinds)
        map.On(id, [d, kind] { d->OnSelectMembersOfKind(kind); });

    // The design-data commands are declared last, on the same map and document.
    DeclareDesignDataCommands(map, doc);
}
