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
#include "zuv_common/document/SelectedChain.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/records/Mate.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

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

// After the question, the material template edited in its dialog and added
// until the table holds the index (identical copies when it lies further
// out).
void AddMaterialsUpTo(CZUV2Doc& doc, LazyEdit& edit, int index, unsigned question, CMate& tmpl)
{
    if (index < doc.GetRecordCount<CMate>() || AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!EditRecordValues(doc, tmpl, EditOpener(edit)))
        return;
    while (doc.GetRecordCount<CMate>() <= index)
        edit->Add<CMate>(tmpl);
}

bool AllValuesZero(const double* values)
{
    return std::all_of(values, values + 3, [](double v) { return v == 0.0; });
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
    if (!EditRecordValues(doc, tmpl, EditOpener(edit)))
        return;
    if (AllValuesZero(tmpl.*values) && AfxMessageBox(strid::kAskAllZero, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    for (int n : SelectedNodes(doc)) {
        tmpl.*node = n;
        edit->Add<T>(tmpl);
    }
    if (!edit.IsOpen())
        return;
    if (loadNo)
        doc.RaiseBasicLoadCount(*loadNo);
    CommitShowing(doc, *edit, gridKind);
}

// Makes a table current outside an edit: the grid kind, its tree item and
// the grids.
void ShowTableNow(CZUV2Doc& doc, int gridKind)
{
    doc.m_GridKind = gridKind;
    doc.SelectTableItem(gridKind);
    doc.RefreshGrids(0);
}

} // namespace

void CZUV2Doc::OnAddSect()
{
    CommandMemory& memory = GetCommandMemory();
    if (!memory.sect)
        memory.sect.emplace(*this, CString(), 0);
    if (!memory.sectMate)
        memory.sectMate.emplace(PlaneMaterialTemplate(*this, L""));
    CSect& sect = *memory.sect;
    sect.SetName(CString::Formatted(L"C%i", GetRecordCount<CSect>() + 1));
    memory.sectMate->SetName(L"SS400");
    LazyEdit edit(*this, EditResults::Discarded);
    if (!EditRecordValues(*this, sect, EditOpener(edit)))
        return;
    const int added = GetRecordCount<CSect>();
    edit->Add<CSect>(sect);
    FillSectionCombo(added);
    AddMaterialsUpTo(*this, edit, sect.m_nMaterial, strid::kAskAddMaterialForSection, *memory.sectMate);
    CommitShowing(*this, *edit, kGridSections);
}

void CZUV2Doc::OnAddMate()
{
    CommandMemory& memory = GetCommandMemory();
    if (!memory.mate)
        memory.mate.emplace(PlaneMaterialTemplate(*this, L""));
    NameMaterialByKind(*memory.mate, m_byStructKind);
    LazyEdit edit(*this, EditResults::Discarded);
    if (!EditRecordValues(*this, *memory.mate, EditOpener(edit)))
        return;
    edit->Add<CMate>(*memory.mate);
    CommitShowing(*this, *edit, kGridMaterials);
}

void CZUV2Doc::OnAddComb()
{
    // Output load cases are combined on demand: the results stay.
    DocumentEdit edit(*this, EditResults::Kept);
    AddComb(CString::Formatted(L"LoadCase%i", GetRecordCount<CComb>() + 1), 0, 1.0);
    CommitShowing(*this, edit, kGridOutputLoads, kRefreshOutputLoadTree);
}

void CZUV2Doc::OnAddNDisp()
{
    std::optional<CNDisp>& tmpl = GetCommandMemory().ndisp;
    if (!tmpl)
        tmpl.emplace();
    AddOnSelectedNodes(*this, *tmpl, &CNDisp::d, &CNDisp::node, kGridForcedDisplacements, &tmpl->loadNo);
}

void CZUV2Doc::OnAddNLoad()
{
    std::optional<CNLoad>& tmpl = GetCommandMemory().nload;
    if (!tmpl)
        tmpl.emplace();
    // The three components are fields of their own: looked at as one array.
    LazyEdit edit(*this, EditResults::Discarded);
    if (!EditRecordValues(*this, *tmpl, EditOpener(edit)))
        return;
    const double values[3] = {tmpl->m_dPX, tmpl->m_dPZ, tmpl->m_dMY};
    if (AllValuesZero(values) && AfxMessageBox(strid::kAskAllZero, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    for (int n : SelectedNodes(*this)) {
        tmpl->m_nNode = n;
        edit->Add<CNLoad>(*tmpl);
    }
    if (!edit.IsOpen())
        return;
    RaiseBasicLoadCount(tmpl->m_nLoadNo);
    CommitShowing(*this, *edit, kGridNodalLoads);
}

void CZUV2Doc::OnAddSprg()
{
    std::optional<CSprg>& tmpl = GetCommandMemory().sprg;
    if (!tmpl)
        tmpl.emplace();
    AddOnSelectedNodes(*this, *tmpl, &CSprg::k, &CSprg::node, kGridSprings, nullptr);
}

void CZUV2Doc::OnAddTLoad()
{
    std::optional<CTLoad>& tmpl = GetCommandMemory().tload;
    if (!tmpl)
        tmpl.emplace();
    LazyEdit edit(*this, EditResults::Discarded);
    if (!EditRecordValues(*this, *tmpl, EditOpener(edit)))
        return;
    for (int m : SelectedMembers(*this)) {
        tmpl->m_nMember = m;
        edit->Add<CTLoad>(*tmpl);
    }
    if (!edit.IsOpen())
        return;
    RaiseBasicLoadCount(tmpl->m_nLoadNo);
    CommitShowing(*this, *edit, kGridTemperatureLoads);
}

void CZUV2Doc::OnAddMLoad()
{
    std::optional<CMLoad>& tmpl = GetCommandMemory().mload;
    if (!tmpl)
        tmpl.emplace();
    const std::vector<int> members = SelectedMembers(*this);
    // A chain must end at two selected nodes.
    std::optional<std::pair<int, int>> chain = FindSelectedChain(
        *this, members,
        [this](int m) {
            const CMemb* memb = PeekRecord<CMemb>(m);
            return std::pair{memb->nodeI, memb->nodeJ};
        },
        [this](int node) {
            const CNode* n = PeekRecord<CNode>(node);
            return n && n->IsSelected();
        });
    if (chain && AfxMessageBox(strid::kAskLoadOnEachMember, MB_YESNO | MB_ICONQUESTION) == IDYES)
        chain.reset();
    LazyEdit edit(*this, EditResults::Discarded);
    if (!EditRecordValues(*this, *tmpl, EditOpener(edit)))
        return;
    if (chain) {
        tmpl->m_nNodeI = chain->first;
        tmpl->m_nNodeJ = chain->second;
        tmpl->m_nMember = -1;
        ResolveLoadPaths(edit->Add<CMLoad>(*tmpl));
    } else {
        for (int m : members) {
            const CMemb* memb = PeekRecord<CMemb>(m);
            tmpl->m_nMember = m;
            tmpl->m_nNodeI = memb->nodeI;
            tmpl->m_nNodeJ = memb->nodeJ;
            ResolveLoadPaths(edit->Add<CMLoad>(*tmpl));
        }
    }
    if (!edit.IsOpen())
        return;
    RaiseBasicLoadCount(tmpl->m_nLoadNo);
    CommitShowing(*this, *edit, kGridMemberLoads);
}

void CZUV2Doc::OnAddWall()
{
    const std::vector<int> nodes = SelectedNodes(*this);
    if (nodes.size() > 4) {
        AfxMessageBox(strid::kWallFiveNodes, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (nodes.size() < 4) {
        AfxMessageBox(strid::kWallFourNodes, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int corners[4] = {nodes[0], nodes[1], nodes[2], nodes[3]};
    std::optional<CWall>& tmpl = GetCommandMemory().wall;
    if (!tmpl)
        tmpl.emplace(L"W20", CWall::kBrace, 0, 20.0, 0.0, corners);
    std::copy(std::begin(corners), std::end(corners), tmpl->m_nCorner);
    CMate mate = PlaneMaterialTemplate(*this, L"SS400");
    LazyEdit edit(*this, EditResults::Discarded);
    if (!EditRecordValues(*this, *tmpl, EditOpener(edit)))
        return;
    if (!tmpl->SortCorners(*this)) {
        AfxMessageBox(strid::kWallShapeUnknown, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int material = tmpl->m_nMaterial;
    edit->Add<CWall>(*tmpl)->UpdateWeightLoads(*this);
    AddMaterialsUpTo(*this, edit, material, strid::kAskAddMaterialForWall, mate);
    CommitShowing(*this, *edit, kGridWalls);
}

void CZUV2Doc::OnAddCantilever()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    CantileverInput input;
    ForEachRecord<CSect>([&input](const CSect& s, int) { input.sections.push_back(s.GetName()); });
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
    int64_t offset = static_cast<int64_t>(input.length * 100); // toward zero
    if (input.direction % 2 == 0)
        offset = -offset;
    // Every end point first: one outside the coordinates' range refuses the
    // command before anything changes.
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
            AfxMessageBox(strid::kMsgCoordinateOutOfRange, MB_OK | MB_ICONEXCLAMATION);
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
    std::vector<CString> names;
    ForEachRecord<CSect>([&names](const CSect& s, int) { names.push_back(s.GetName()); });
    if (names.empty()) {
        if (AfxMessageBox(strid::kAskMakeSection, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return -1;
        OnAddSect();
        ShowTableNow(*this, kGridMembers);
        return GetRecordCount<CSect>() > 0 ? 0 : -1;
    }
    const CommandDialogs& dialogs = GetCommandDialogs();
    if (!dialogs.chooseFromList)
        return -1;
    const int chosen = dialogs.chooseFromList(names, kSectionListHelp);
    return chosen >= 0 && chosen < static_cast<int>(names.size()) ? chosen : -1;
}

} // namespace zuv2
