// The add commands: records filled in their dialog on a template that the
// command keeps from its last use, added to the selected nodes or members
// (or once) in one undo level.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "zuv3/document/CommandMemory.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/resources/strings/EditCommandsIds.h"
#include "zuv3/resources/strings/WallsIds.h"
#include "zuv_common/document/AddCommands.h"
#include "zuv_common/document/GroupFrameCommands.h"
#include "zuv_common/messages/SharedMessageIds.h"

#include <algorithm>
#include <climits>
#include <cstdint>

using namespace editcmd;

namespace {

// The material a command makes on its first use: of the document's
// structure kind with its force unit.
CMate MaterialTemplate(CZUV3Doc& doc, const wchar_t* name)
{
    return CMate(name, doc.m_byStructKind, doc.m_Unit[0], 0.0);
}

// A record on every selected node: the template edited, a question when all
// its values are 0, then a copy on each selected node.
template <class T, class Values, class Node>
void AddOnSelectedNodes(CZUV3Doc& doc, T& tmpl, Values values, Node node, int gridKind, const int32_t* loadNo)
{
    // Nodal records share this path; values and node are member pointers naming the checked field
    // and the field that receives each target node.
    LazyEdit edit(doc, EditResults::Discarded);
    if (!addcmd::AddForTargets(
            doc, edit, tmpl, [values](const T& r) { return addcmd::AllZero(r.*values); }, strid::kAskAllZero,
            SelectedNodes(doc), [node](T& r, int n) { r.*node = n; }))
        return;
    // loadNo points into the template, so it reads the load number as the dialog left it, after
    // AddForTargets.
    if (loadNo)
        doc.RaiseBasicLoadCount(*edit, *loadNo);
    CommitShowingTable(doc, *edit, gridKind, kRefreshRedraw);
}

// Adds one record made in its dialog, then makes its table current.
template <class T>
void AddOne(CZUV3Doc& doc, T& tmpl, int gridKind, const int32_t* loadNo)
{
    LazyEdit edit(doc, EditResults::Discarded);
    if (!addcmd::AddOneRecord(doc, edit, tmpl))
        return;
    if (loadNo)
        doc.RaiseBasicLoadCount(*edit, *loadNo);
    CommitShowingTable(doc, *edit, gridKind, kRefreshRedraw);
}

std::pair<int, int> MemberEnds(CZUV3Doc& doc, int m)
{
    // No null check is made: m must be a valid member index.
    const CMemb* memb = doc.PeekRecord<CMemb>(m);
    return {memb->m_nNodeI, memb->m_nNodeJ};
}

int64_t OffsetCoordinate(int32_t value, int64_t offset)
{
    // The sum is formed in 64 bits and clamped, so 2147483000 + 1000 gives 2147483647 instead of
    // wrapping.
    return std::clamp<int64_t>(value + offset, INT32_MIN, INT32_MAX);
}

} // namespace

void CZUV3Doc::OnAddSection()
{
    CommandMemory& memory = GetCommandMemory();
    // Templates live in CommandMemory, so the values typed last time are offered again. Each one
    // is created only on its command's first use.
    if (!memory.sect)
        memory.sect.emplace(*this, CString(), 0);
    if (!memory.sectMate)
        memory.sectMate.emplace(MaterialTemplate(*this, L"SS400"));
    LazyEdit edit(*this, EditResults::Discarded);
    if (!addcmd::AddSection(*this, edit, *memory.sect, *memory.sectMate, strid::kAskAddMaterialForSection))
        return;
    CommitShowingTable(*this, *edit, kGridSections, kRefreshRedraw);
}

void CZUV3Doc::OnAddMaterial()
{
    CommandMemory& memory = GetCommandMemory();
    if (!memory.mate)
        memory.mate.emplace(MaterialTemplate(*this, L"SS400"));
    const wchar_t* names[5] = {L"SS400", L"Fc21", L"Fc21", L"wood", L"etc"};
    // The name is reset on every use from m_byStructKind. Kinds 1 and 2 both give "Fc21", and any
    // kind of 5 or more uses the last entry, "etc".
    memory.mate->SetName(names[m_byStructKind < 5 ? m_byStructKind : 4]);
    AddOne(*this, *memory.mate, kGridMaterials, nullptr);
}

void CZUV3Doc::OnAddOutputLoad()
{
    DocumentEdit edit(*this, EditResults::Kept);
    // The new case is named after the count: with 3 cases the name is "LoadCase4".
    AddComb(CString::Formatted(L"LoadCase%i", GetRecordCount<CComb>() + 1), 0, 1.0);
    CommitShowingTable(*this, edit, kGridOutputLoads, 0);
}

void CZUV3Doc::OnAddForcedDisp()
{
    std::optional<CNDisp>& tmpl = GetCommandMemory().ndisp;
    if (!tmpl)
        tmpl.emplace();
    // Forced displacements carry their load number in m_nLoadNo, and nodal loads carry it in
    // m_nLoadCase.
    AddOnSelectedNodes(*this, *tmpl, &CNDisp::m_dDisplacement, &CNDisp::m_nNode, kGridForcedDisplacements,
                       &tmpl->m_nLoadNo);
}

void CZUV3Doc::OnAddNodalLoad()
{
    std::optional<CNLoad>& tmpl = GetCommandMemory().nload;
    if (!tmpl)
        tmpl.emplace();
    AddOnSelectedNodes(*this, *tmpl, &CNLoad::m_dLoad, &CNLoad::m_nNode, kGridNodalLoads, &tmpl->m_nLoadCase);
}

void CZUV3Doc::OnAddSpring()
{
    std::optional<CSprg>& tmpl = GetCommandMemory().sprg;
    if (!tmpl)
        tmpl.emplace();
    // Springs have no load number, so no basic load count is raised.
    AddOnSelectedNodes(*this, *tmpl, &CSprg::m_dSpringConstant, &CSprg::m_nNode, kGridSprings, nullptr);
}

void CZUV3Doc::OnAddTempLoad()
{
    std::optional<CTLoad>& tmpl = GetCommandMemory().tload;
    if (!tmpl)
        tmpl.emplace();
    LazyEdit edit(*this, EditResults::Discarded);
    if (!addcmd::AddForTargets(
            *this, edit, *tmpl, [](const CTLoad&) { return false; }, 0, SelectedMembers(*this),
            [](CTLoad& r, int m) { r.m_nMember = m; }))
        return;
    RaiseBasicLoadCount(*edit, tmpl->m_nLoadCase);
    CommitShowingTable(*this, *edit, kGridTemperatureLoads, kRefreshRedraw);
}

void CZUV3Doc::OnAddRigidFloorLoad()
{
    std::optional<CGLoad>& tmpl = GetCommandMemory().gload;
    if (!tmpl)
        tmpl.emplace();
    AddOne(*this, *tmpl, kGridRigidFloorLoads, &tmpl->m_nLoadCase);
}

void CZUV3Doc::OnAddMemberLoad()
{
    std::optional<CMLoad>& tmpl = GetCommandMemory().mload;
    if (!tmpl)
        tmpl.emplace();
    // Any node may end a chain.
    LazyEdit edit(*this, EditResults::Discarded);
    // MemberEnds supplies each selected member's end nodes for chaining; the third callback lets
    // any node end a chain.
    if (!addcmd::AddMemberLoads(
            *this, edit, *tmpl, SelectedMembers(*this), [this](int m) { return MemberEnds(*this, m); },
            [](int) { return true; }, strid::kAskLoadOnEachMember))
        return;
    RaiseBasicLoadCount(*edit, tmpl->m_nLoadCase);
    CommitShowingTable(*this, *edit, kGridMemberLoads, kRefreshAllViews);
}

void CZUV3Doc::OnAddWall()
{
    LazyEdit edit(*this, EditResults::Discarded);
    // The wall template persists in CommandMemory. The four string ids cover too many nodes, four
    // nodes, an unknown shape and the material question.
    if (!addcmd::AddWallOnNodes(
            *this, edit, GetCommandMemory().wall, SelectedNodes(*this),
            [](const int(&corners)[4]) { return CWall(L"W20", 0, 0, corners, 20.0, 0.0); },
            MaterialTemplate(*this, L"SS400"),
            {strid::kWallFiveNodes, strid::kWallFourNodes, strid::kWallShapeUnknown, strid::kAskAddMaterialForWall}))
        return;
    CommitShowingTable(*this, *edit, kGridWalls, kRefreshRedraw);
}

void CZUV3Doc::OnAddFloorLoad()
{
    constexpr int kMostNodes = 10;
    int slots[CSLoad::kSlotCount];
    // Unused slots keep -1, which marks them empty.
    std::fill(std::begin(slots), std::end(slots), -1);
    const std::vector<int> nodes = SelectedNodes(*this);
    if (nodes.size() > static_cast<size_t>(kMostNodes)) {
        // The message is formatted with kMostNodes + 1, that is 11.
        AfxMessageBox(CString::Formatted(LoadResString(strid::kFloorTooManyNodes), kMostNodes + 1),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // At least three selected nodes are needed, and none can be selected in an empty model.
    if (m_ZUV.m_nNode == 0 || nodes.size() < 3) {
        AfxMessageBox(strid::kFloorTooFewNodes, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    std::copy(nodes.begin(), nodes.end(), slots);
    std::optional<CSLoad>& tmpl = GetCommandMemory().sload;
    // The name is set only when the template is created. With 2 floor loads the first use gives
    // "S3", and later uses keep the earlier name.
    if (!tmpl)
        tmpl.emplace(CString::Formatted(L"S%i", GetRecordCount<CSLoad>() + 1), CSLoad::kBothWays, CSLoad::kGlobalZ,
                     nullptr, 0.001, 0.0);
    // The whole slot array is copied, so the -1 fills clear any nodes left in the template from a
    // larger earlier selection.
    std::copy(std::begin(slots), std::end(slots), tmpl->m_nNode);
    // When the nodes cannot be ordered by angle, a message is shown and nothing is added.
    if (!tmpl->SortNodesByAngle(*this)) {
        AfxMessageBox(strid::kFaceUnknown, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    AddOne(*this, *tmpl, kGridFloorLoads, &tmpl->m_nLoadCase);
}

void CZUV3Doc::OnAddFloorFraming()
{
    const std::vector<int> nodes = SelectedNodes(*this);
    if (nodes.size() > 4) {
        AfxMessageBox(strid::kFramingFiveNodes, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Exactly four nodes are needed; more than four was already rejected above with its own
    // message.
    if (m_ZUV.m_nNode == 0 || nodes.size() != 4) {
        AfxMessageBox(strid::kFramingFourNodes, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    std::optional<CSlab>& tmpl = GetCommandMemory().slab;
    if (!tmpl)
        tmpl.emplace(CString::Formatted(L"F%i", GetRecordCount<CSlab>() + 1));
    // The corners take the selection order, and SortCornersByAngle then reorders them.
    std::copy(nodes.begin(), nodes.end(), tmpl->m_nCorner);
    if (!tmpl->SortCornersByAngle(*this)) {
        AfxMessageBox(strid::kFaceUnknown, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    AddOne(*this, *tmpl, kGridFloorFramings, &tmpl->m_nLoadCase);
}

void CZUV3Doc::OnAddCantilever()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    CantileverInput input;
    input.sections = editkit::NamesOf<CSect>(*this);
    input.section = m_nCurSect;
    // The command stops when no dialog is registered or the dialog returns false.
    if (!dialogs.askCantilever || !dialogs.askCantilever(input))
        return;
    if (input.length == 0) {
        AfxMessageBox(strid::kZeroLength, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The direction is clamped to 0 to 5, the axis is direction / 2, and even directions point
    // negative. For example, 3 gives positive Y and 4 gives negative Z.
    const int axis = std::clamp(input.direction, 0, 5) / 2;
    const bool negative = input.direction % 2 == 0;
    // The length is scaled by 100 and truncated toward zero, so 2.559 becomes 255.
    int64_t offset = static_cast<int64_t>(input.length * 100); // toward zero
    if (negative)
        offset = -offset;
    const int section = input.section >= 0 ? input.section : m_nCurSect;
    DocumentEdit edit(*this, EditResults::Discarded);
    // The count is taken before the loop, so any selected index at or past the start-of-command
    // table size is skipped.
    const int existing = GetRecordCount<CNode>();
    for (int i : SelectedNodes(*this)) {
        if (i >= existing)
            continue;
        const CNode& node = *PeekRecord<CNode>(i);
        int32_t xyz[3] = {node.m_nX, node.m_nY, node.m_nZ};
        xyz[axis] = static_cast<int32_t>(OffsetCoordinate(xyz[axis], offset));
        BYTE frames[3] = {node.m_byFrame[0], node.m_byFrame[1], node.m_byFrame[2]};
        // The free end leaves the frame of the offset axis, which is set to 0, and keeps the other
        // two.
        frames[axis] = 0;
        CNode* end = FindOrAddNode(xyz[0], xyz[1], xyz[2], frames);
        // Node numbers are one-based (AddNode gives count + 1), so m_nNumber - 1 is the new end's
        // index.
        FindOrAddMemb(i, end->m_nNumber - 1, section, 0.0);
    }
    CommitShowingTable(*this, edit, kGridMembers, kRefreshMemberGraph | kRefreshAllViews);
}

void CZUV3Doc::OnAddGroup()
{
    const std::vector<int> nodes = SelectedNodes(*this);
    // The group's storey is that of the last selected node; the whole flag
    // word counts as its directions (a rigid floor too).
    groupframe::AddGroupOnNodes<CGroup>(
        *this, GetCommandMemory().group, nodes, ~0, strid::kGroupNoDirection,
        [this, &nodes](CGroup& group) {
            // The storey is the Z frame byte of the last selected node. With no selection the
            // template's storey is kept.
            if (!nodes.empty())
                group.m_nStoreyNumber = PeekRecord<CNode>(nodes.back())->m_byFrame[2];
        },
        [this](CGroup& group, LazyEdit& edit) { return EditRecordValues(*this, group, EditOpener(edit)); },
        [this](DocumentEdit& edit) { CommitShowingTable(*this, edit, kGridGroups, kRefreshRedraw); });
}
