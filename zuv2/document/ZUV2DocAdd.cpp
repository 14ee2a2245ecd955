// The add commands of the plane document: records filled in their dialog on
// a template kept from the last use, added to the selected nodes or members
// (or once) in one undo level; and the section picker, which offers to make
// the first section.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv2/resources/strings/AddCommandsIds.h"
#include "zuv_common/document/AddCommands.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/records/Mate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>

namespace zuv2 {

using namespace editcmd;

namespace {

// The help of the section list.
constexpr unsigned kSectionListHelp = 0x184E6;

// The material a command makes: of the document's default material kind in
// its unit system, with the name.
CMate PlaneMaterialTemplate(CZUV2Doc& doc, const wchar_t* name)
{
    return CMate(name, doc.m_byStructKind, doc.m_Unit[0], 0.0);
}

// The template of the material command named by the default material kind;
// a kind the list does not know keeps the name it has.
void NameMaterialByKind(CMate& mate, int kind)
{
    static const wchar_t* const names[5] = {L"SS400", L"Fc21", L"Fc21", L"wood", L"etc"};
    if (kind >= 0 && kind < 5)
        mate.SetName(names[kind]);
}

// Commits the edit with the graphic views redrawn and the table shown.
void CommitShowing(CZUV2Doc& doc, DocumentEdit& edit, int gridKind, unsigned refresh = kRefreshRedraw)
{
    doc.ShowGridTable(edit, gridKind);
    edit.Refresh(refresh);
    edit.Commit();
}

// A record on every selected node: the template edited, a question when its
// three values are all 0, then a copy on each selected node. Nothing
// selected, Cancel or No: no change.
template <class T, class Values, class NodeField>
void AddOnSelectedNodes(CZUV2Doc& doc, T& tmpl, Values values, NodeField node, int gridKind, const int32_t* loadNo)
{
    LazyEdit edit(doc, EditResults::Discarded);
    if (!addcmd::AddForTargets(
            doc, edit, tmpl, [values](const T& r) { return values(r); }, strid::kAskAllZero, SelectedNodes(doc),
            [node](T& r, int n) { r.*node = n; }))
        return;
    if (loadNo)
        doc.RaiseBasicLoadCount(*loadNo);
    CommitShowing(doc, *edit, gridKind);
}

std::pair<int, int> PlaneMemberEnds(CZUV2Doc& doc, int m)
{
    const CMemb* memb = doc.PeekRecord<CMemb>(m);
    return {memb->nodeI, memb->nodeJ};
}

} // namespace

void CZUV2Doc::OnAddSect()
{
    CommandMemory& memory = GetCommandMemory();
    if (!memory.sect)
        memory.sect.emplace(*this, CString(), 0);
    if (!memory.sectMate)
        memory.sectMate.emplace(PlaneMaterialTemplate(*this, L""));
    LazyEdit edit(*this, EditResults::Discarded);
    if (!addcmd::AddSection(*this, edit, *memory.sect, *memory.sectMate, strid::kAskAddMaterialForSection))
        return;
    CommitShowing(*this, *edit, kGridSections);
}

void CZUV2Doc::OnAddMate()
{
    CommandMemory& memory = GetCommandMemory();
    if (!memory.mate)
        memory.mate.emplace(PlaneMaterialTemplate(*this, L""));
    NameMaterialByKind(*memory.mate, m_byStructKind);
    LazyEdit edit(*this, EditResults::Discarded);
    if (!addcmd::AddOneRecord(*this, edit, *memory.mate))
        return;
    CommitShowing(*this, *edit, kGridMaterials);
}

void CZUV2Doc::OnAddComb()
{
    // Output load cases are combined on demand: the results stay.
    DocumentEdit edit(*this, EditResults::Kept);
    AddComb(CString::Formatted(L"LoadCase%i", GetRecordCount<CComb>() + 1), 0, 1.0);
    CommitShowing(*this, edit, kGridOutputLoads, kRefreshNothing);
}

void CZUV2Doc::OnAddNDisp()
{
    std::optional<CNDisp>& tmpl = GetCommandMemory().ndisp;
    if (!tmpl)
        tmpl.emplace();
    AddOnSelectedNodes(
        *this, *tmpl, [](const CNDisp& r) { return addcmd::AllZero(r.d); }, &CNDisp::node, kGridForcedDisplacements,
        &tmpl->loadNo);
}

void CZUV2Doc::OnAddNLoad()
{
    std::optional<CNLoad>& tmpl = GetCommandMemory().nload;
    if (!tmpl)
        tmpl.emplace();
    // The three components are fields of their own.
    AddOnSelectedNodes(
        *this, *tmpl,
        [](const CNLoad& r) {
            return addcmd::AllZero(std::array{r.m_dPX, r.m_dPZ, r.m_dMY});
        },
        &CNLoad::m_nNode, kGridNodalLoads, &tmpl->m_nLoadNo);
}

void CZUV2Doc::OnAddSprg()
{
    std::optional<CSprg>& tmpl = GetCommandMemory().sprg;
    if (!tmpl)
        tmpl.emplace();
    AddOnSelectedNodes(
        *this, *tmpl, [](const CSprg& r) { return addcmd::AllZero(r.k); }, &CSprg::node, kGridSprings, nullptr);
}

void CZUV2Doc::OnAddTLoad()
{
    std::optional<CTLoad>& tmpl = GetCommandMemory().tload;
    if (!tmpl)
        tmpl.emplace();
    LazyEdit edit(*this, EditResults::Discarded);
    if (!addcmd::AddForTargets(
            *this, edit, *tmpl, [](const CTLoad&) { return false; }, 0, SelectedMembers(*this),
            [](CTLoad& r, int m) { r.m_nMember = m; }))
        return;
    RaiseBasicLoadCount(tmpl->m_nLoadNo);
    CommitShowing(*this, *edit, kGridTemperatureLoads);
}

void CZUV2Doc::OnAddMLoad()
{
    std::optional<CMLoad>& tmpl = GetCommandMemory().mload;
    if (!tmpl)
        tmpl.emplace();
    // A chain must end at two selected nodes.
    LazyEdit edit(*this, EditResults::Discarded);
    if (!addcmd::AddMemberLoads(
            *this, edit, *tmpl, SelectedMembers(*this), [this](int m) { return PlaneMemberEnds(*this, m); },
            [this](int node) {
                const CNode* n = PeekRecord<CNode>(node);
                return n && n->IsSelected();
            },
            strid::kAskLoadOnEachMember))
        return;
    RaiseBasicLoadCount(tmpl->m_nLoadNo);
    CommitShowing(*this, *edit, kGridMemberLoads);
}

void CZUV2Doc::OnAddWall()
{
    LazyEdit edit(*this, EditResults::Discarded);
    if (!addcmd::AddWallOnNodes(
            *this, edit, GetCommandMemory().wall, SelectedNodes(*this),
            [](const int(&corners)[4]) { return CWall(L"W20", CWall::kBrace, 0, 20.0, 0.0, corners); },
            PlaneMaterialTemplate(*this, L"SS400"),
            {strid::kWallFiveNodes, strid::kWallFourNodes, strid::kWallShapeUnknown, strid::kAskAddMaterialForWall}))
        return;
    CommitShowing(*this, *edit, kGridWalls);
}

void CZUV2Doc::OnAddCantilever()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    CantileverInput input;
    input.sections = editkit::NamesOf<CSect>(*this);
    input.section = m_nCurSect;
    input.length = 100;
    input.direction = 1; // +X
    if (!dialogs.askCantilever || !dialogs.askCantilever(input))
        return;
    if (input.length == 0) {
        AfxMessageBox(strid::kCantileverZeroLength, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // X (codes 0 and 1) or Z (4 and 5); the even codes point back.
    if (input.direction != 0 && input.direction != 1 && input.direction != 4 && input.direction != 5)
        return;
    const bool alongZ = input.direction >= 4;
    // The offset truncated toward zero; every end point first: one outside
    // the coordinates' range refuses the command before anything changes.
    const std::optional<int> step = CoordinateInRange(input.length);
    if (!step) {
        editkit::CoordinateOutOfRange();
        return;
    }
    const int64_t offset = input.direction % 2 == 0 ? -int64_t{*step} : int64_t{*step};
    struct Arm {
        int from;
        int32_t x, z;
    };
    std::vector<Arm> arms;
    for (int i : SelectedNodes(*this)) {
        const CNode& node = *PeekRecord<CNode>(i);
        int64_t x = node.x, z = node.z;
        (alongZ ? z : x) += offset;
        if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max() ||
            z < std::numeric_limits<int32_t>::min() || z > std::numeric_limits<int32_t>::max()) {
            editkit::CoordinateOutOfRange();
            return;
        }
        arms.push_back({i, static_cast<int32_t>(x), static_cast<int32_t>(z)});
    }
    const int section = input.section >= 0 ? input.section : m_nCurSect;
    DocumentEdit edit(*this, EditResults::Discarded);
    const size_t start = edit.Mark();
    for (const Arm& arm : arms) {
        CNode* end = FindOrAddNode(arm.x, arm.z);
        FindOrAddMemb(arm.from, end->number - 1, section, 0.0);
    }
    // Every arm there already: nothing changed, no undo level.
    if (edit.Mark() == start)
        return;
    CommitShowing(*this, edit, kGridMembers, kRefreshMemberGraph | kRefreshAllViews);
}

int CZUV2Doc::ChooseSect()
{
    return addcmd::ChooseSectOrMakeOne<CSect>(
        *this, strid::kAskMakeSection,
        [](const std::vector<CString>& names) {
            const CommandDialogs& dialogs = GetCommandDialogs();
            return dialogs.chooseFromList ? dialogs.chooseFromList(names, kSectionListHelp) : -1;
        },
        [this] { OnAddSect(); }, [this] { editkit::ShowTable(*this, kGridMembers); });
}

} // namespace zuv2
