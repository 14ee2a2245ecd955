// Commands on what belongs to the selection: member self weights with
// their summary, loads of the selection removed or changed one record after
// another (all in one undo level), rigid zones at the selected nodes, nodes
// that carry nothing deleted, member weights and section shapes.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "zuv3/document/CommandMemory.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/resources/strings/CheckIds.h"
#include "zuv3/resources/strings/EditCommandsIds.h"
#include "zuv_common/document/NodeCommandKit.h"
#include "zuv_common/document/SelfWeightList.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <set>

using namespace editcmd;

namespace {

constexpr unsigned kSelfWeightHelp = 0x180b4;
constexpr int kSelfWeightViewer[2] = {800, 600};
constexpr UINT kCmdRigidZonesAtNodes = 32788;
constexpr UINT kCmdMemberWeight = 34021;

// The loads that the shown output load case displays: those of a load
// number it holds with a factor other than 0; every load without one.
class ShownLoads {
public:
    explicit ShownLoads(CZUV3Doc& doc) : m_comb(doc.GetComb(doc.m_ViewPos.m_nOutputLoad)) {}
    bool Shows(int loadNo) const { return !m_comb || m_comb->FindLoad(loadNo); }

private:
    const CComb* m_comb;
};

// Deletes the records of the table that belong to a selected element and
// are shown, each table walked from its last record; one level, opened at
// the first deletion. The message when there was none.
template <class T, class Belongs>
void DeleteOfSelection(CZUV3Doc& doc, const std::vector<int>& selected, Belongs belongs, int gridKind,
                       unsigned noneMessage)
{
    LazyEdit edit(doc, EditResults::Discarded);
    for (int element : selected)
        for (int i = doc.GetRecordCount<T>() - 1; i >= 0; --i)
            if (belongs(*doc.PeekRecord<T>(i), element))
                edit->Remove<T>(i);
    if (edit.IsOpen())
        CommitShowingTable(doc, *edit, gridKind, kRefreshAllViews);
    else
        AfxMessageBox(noneMessage, MB_OK | MB_ICONINFORMATION);
}

// Opens the dialog of every record that belongs to a selected element (by
// the record and its index), one
// after another; the records confirmed change in one level. False when no
// record belonged to the selection.
template <class T, class Belongs, class AfterChange>
bool ChangeOfSelection(CZUV3Doc& doc, LazyEdit& edit, const std::vector<int>& selected, Belongs belongs,
                       AfterChange afterChange)
{
    bool found = false;
    for (int element : selected)
        for (int i = 0; i < doc.GetRecordCount<T>(); ++i) {
            if (!belongs(*doc.PeekRecord<T>(i), i, element))
                continue;
            found = true;
            T changed(*doc.PeekRecord<T>(i));
            if (!EditRecordValues(doc, changed, EditOpener(edit)))
                continue;
            T* record = edit->Modify<T>(i);
            afterChange(*record, changed);
        }
    return found;
}

// A load record takes the dialog's values; the basic-load count follows.
template <class T, auto LoadNo>
auto TakeLoad(CZUV3Doc& doc, LazyEdit& edit)
{
    return [&doc, &edit](T& record, const T& changed) {
        record = changed;
        doc.RaiseBasicLoadCount(*edit, record.*LoadNo);
    };
}

// The rigid zones of one end of the member set to r (hundredths of a cm),
// through the member's check; false after its refusal. The edit opens only
// for a change.
bool SetEndRigidZones(CZUV3Doc& doc, LazyEdit& edit, int m, bool endI, int32_t r)
{
    CMemb& memb = *doc.PeekRecord<CMemb>(m);
    CMemb trial(memb);
    const double zone = r / 100.0;
    const double iy = endI ? zone : memb.m_nRigidZone[1] / 100.0;
    const double iz = endI ? zone : memb.m_nRigidZone[2] / 100.0;
    const double jy = endI ? memb.m_nRigidZone[4] / 100.0 : zone;
    const double jz = endI ? memb.m_nRigidZone[5] / 100.0 : zone;
    if (r < 0 || !trial.SetRigidZones(doc, iy, iz, jy, jz))
        return false;
    RecordFields<&CMemb::m_nRigidZone>(*edit, kUndoMembRigidZones, memb, m);
    std::copy(std::begin(trial.m_nRigidZone), std::end(trial.m_nRigidZone), memb.m_nRigidZone);
    return true;
}

} // namespace

// ---- self weight ----

void CZUV3Doc::OnSetSelfWeight()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    SelfWeightFactors factors;
    if (!dialogs.askSelfWeightFactors || !dialogs.askSelfWeightFactors(factors))
        return;
    const selfweight::ListTexts texts{strid::kSelfWeightMissing, strid::kSelfWeightHeader, kSelfWeightViewer[0],
                                      kSelfWeightViewer[1], kSelfWeightHelp};
    selfweight::SetSelfWeights<&CMemb::m_nSection, &CMemb::m_dWeightPerLength, CMemb, CSect, CMate>(*this, factors,
                                                                                                    texts);
}

// ---- loads of the selection removed ----

void CZUV3Doc::OnDeleteSpringsOfSelection()
{
    DeleteOfSelection<CSprg>(
        *this, SelectedNodes(*this), [](const CSprg& r, int node) { return r.m_nNode == node; }, kGridSprings,
        strid::kNoSpringToDelete);
}

void CZUV3Doc::OnDeleteNodalLoadsOfSelection()
{
    const ShownLoads shown(*this);
    DeleteOfSelection<CNLoad>(
        *this, SelectedNodes(*this),
        [&shown](const CNLoad& r, int node) { return r.m_nNode == node && shown.Shows(r.m_nLoadCase); },
        kGridNodalLoads, strid::kNoNodalLoad);
}

void CZUV3Doc::OnDeleteForcedDispOfSelection()
{
    const ShownLoads shown(*this);
    DeleteOfSelection<CNDisp>(
        *this, SelectedNodes(*this),
        [&shown](const CNDisp& r, int node) { return r.m_nNode == node && shown.Shows(r.m_nLoadNo); },
        kGridForcedDisplacements, strid::kNoForcedDisp);
}

void CZUV3Doc::OnDeleteMemberLoadsOfSelection()
{
    const ShownLoads shown(*this);
    DeleteOfSelection<CMLoad>(
        *this, SelectedMembers(*this),
        [this, &shown](const CMLoad& r, int member) {
            return r.IsOnMember(*PeekRecord<CMemb>(member)) && shown.Shows(r.m_nLoadCase);
        },
        kGridMemberLoads, strid::kNoMemberLoad);
}

// ---- loads of the selection changed one after another ----

void CZUV3Doc::OnChangeNodalLoads()
{
    const ShownLoads shown(*this);
    LazyEdit edit(*this, EditResults::Discarded);
    const bool found = ChangeOfSelection<CNLoad>(
        *this, edit, SelectedNodes(*this),
        [&shown](const CNLoad& r, int, int node) { return r.m_nNode == node && shown.Shows(r.m_nLoadCase); },
        TakeLoad<CNLoad, &CNLoad::m_nLoadCase>(*this, edit));
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridNodalLoads, kRefreshRedraw);
    if (!found)
        AfxMessageBox(strid::kNoNodalLoad, MB_OK | MB_ICONINFORMATION);
}

void CZUV3Doc::OnChangeForcedDisps()
{
    const ShownLoads shown(*this);
    LazyEdit edit(*this, EditResults::Discarded);
    const bool found = ChangeOfSelection<CNDisp>(
        *this, edit, SelectedNodes(*this),
        [&shown](const CNDisp& r, int, int node) { return r.m_nNode == node && shown.Shows(r.m_nLoadNo); },
        TakeLoad<CNDisp, &CNDisp::m_nLoadNo>(*this, edit));
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridForcedDisplacements, kRefreshRedraw);
    if (!found)
        AfxMessageBox(strid::kNoForcedDisp, MB_OK | MB_ICONINFORMATION);
}

void CZUV3Doc::OnChangeSprings()
{
    LazyEdit edit(*this, EditResults::Discarded);
    const bool found = ChangeOfSelection<CSprg>(
        *this, edit, SelectedNodes(*this), [](const CSprg& r, int, int node) { return r.m_nNode == node; },
        [](CSprg& record, const CSprg& changed) { record = changed; });
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridSprings, kRefreshRedraw);
    if (!found)
        AfxMessageBox(strid::kNoSpringToChange, MB_OK | MB_ICONINFORMATION);
}

void CZUV3Doc::OnChangeMemberLoads()
{
    const ShownLoads shown(*this);
    LazyEdit edit(*this, EditResults::Discarded);
    // A load on several selected members is offered once per member.
    const bool found = ChangeOfSelection<CMLoad>(
        *this, edit, SelectedMembers(*this),
        [this, &shown](const CMLoad& r, int, int member) {
            return r.IsOnMember(*PeekRecord<CMemb>(member)) && shown.Shows(r.m_nLoadCase);
        },
        [this, &edit](CMLoad& record, const CMLoad& changed) {
            record.DeletePieces();
            record = changed;
            RaiseBasicLoadCount(*edit, record.m_nLoadCase);
        });
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridMemberLoads, kRefreshMemberGraph | kRefreshRedraw);
    else if (found)
        ResolveLoadPaths();
    if (!found)
        AfxMessageBox(strid::kNoMemberLoad, MB_OK | MB_ICONINFORMATION);
}

void CZUV3Doc::OnChangeSectionShapes()
{
    if (GetRecordCount<CSect>() == 0) {
        AfxMessageBox(strid::kNoSection, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The sections of the selected members, each once.
    std::vector<int> sections;
    for (int m : SelectedMembers(*this)) {
        const int s = PeekRecord<CMemb>(m)->m_nSection;
        if (PeekRecord<CSect>(s) && std::find(sections.begin(), sections.end(), s) == sections.end())
            sections.push_back(s);
    }
    if (sections.empty()) {
        AfxMessageBox(strid::kNoSectionOfSelection, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    LazyEdit edit(*this, EditResults::Discarded);
    ChangeOfSelection<CSect>(
        *this, edit, sections, [](const CSect&, int i, int section) { return i == section; },
        [this](CSect& record, const CSect& changed) {
            record = changed;
            record.RefreshDesignText(*this);
        });
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridSections, kRefreshRedraw);
}

// ---- member values ----

void CZUV3Doc::OnChangeMemberWeight()
{
    double& kept = GetCommandMemory().memberWeight;
    ValueRequest request;
    request.prompt = LoadResString(strid::kMemberWeightPrompt);
    request.unit = m_ZUV.GetUnitLabel(2);
    request.value = CString::Formatted(L"%g", kept);
    request.helpContext = kHelpOfCommand + kCmdMemberWeight;
    double v = 0;
    if (!AskNumber(request, v))
        return;
    kept = v;
    const std::vector<int> members = SelectedMembers(*this);
    if (members.empty())
        return;
    DocumentEdit edit(*this, EditResults::Discarded);
    for (int m : members) {
        CMemb& memb = *PeekRecord<CMemb>(m);
        RecordFields<&CMemb::m_dWeightPerLength>(edit, kUndoMembWeight, memb, m);
        memb.m_dWeightPerLength = v * UnitSystem::Factor(UnitSystem::ForcePerLength);
    }
    CommitShowingTable(*this, edit, kGridMembers, kRefreshRedraw);
}

void CZUV3Doc::OnSetRigidZones()
{
    ValueRequest request;
    request.prompt = LoadResString(strid::kRigidZonePrompt);
    request.unit = L"cm";
    request.value = L"0.00";
    request.helpContext = kHelpOfCommand + kCmdRigidZonesAtNodes;
    editkit::SetRigidZonesAtNodes(
        *this, GetCommandDialogs().askValue, request, SelectedNodes(*this), GetRecordCount<CMemb>(),
        [this](int m, bool endI) {
            const CMemb& memb = *PeekRecord<CMemb>(m);
            return endI ? memb.m_nNodeI : memb.m_nNodeJ;
        },
        [this](LazyEdit& edit, int m, bool endI, int32_t r) { return SetEndRigidZones(*this, edit, m, endI, r); },
        strid::kRigidZoneTooLong);
}

// ---- nodes that carry nothing ----

void CZUV3Doc::OnDeleteUnusedNodes()
{
    if (AfxMessageBox(strid::kAskDeleteUnusedNodes, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const std::vector<int> unused = editkit::UnusedNodesFromLast(GetRecordCount<CNode>(), [this](const auto& use) {
        ForEachRecord<CMemb>([&use](const CMemb& m, int) {
            use(m.m_nNodeI);
            use(m.m_nNodeJ);
        });
        ForEachRecord<CNLoad>([&use](const CNLoad& r, int) { use(r.m_nNode); });
        ForEachRecord<CNDisp>([&use](const CNDisp& r, int) { use(r.m_nNode); });
    });
    LazyEdit edit(*this, EditResults::Discarded);
    for (int n : unused)
        edit->Remove<CNode>(n);
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridNodes,
                           kRefreshExtents | kRefreshMemberGraph | kRefreshFrameCombo | kRefreshAllViews);
}
