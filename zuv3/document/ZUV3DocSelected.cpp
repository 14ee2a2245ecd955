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
#include "zuv_common/document/SelectionRecordCommands.h"
#include "zuv_common/document/SelfWeightList.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <set>

using namespace editcmd;

namespace {

// The help context and the width and height of the window that lists the set self weights, passed
// to ListTexts in that order.
constexpr unsigned kSelfWeightHelp = 0x180b4;
constexpr int kSelfWeightViewer[2] = {800, 600};
// Command numbers that, added to kHelpOfCommand, give the help contexts of the rigid-zone and
// member-weight value prompts.
constexpr UINT kCmdRigidZonesAtNodes = 32788;
constexpr UINT kCmdMemberWeight = 34021;

// The loads that the shown output load case displays.
selrec::ShownLoads ShownLoadsOf(CZUV3Doc& doc) { return selrec::ShownLoads::Of<CComb>(doc); }

// Commits the edit with the table shown (CommitShowingTable).
auto CommitSelectionEdit(CZUV3Doc& doc, int gridKind, unsigned refresh)
{
    // The returned callable holds the document by reference and the grid kind and refresh bits by
    // value, so it must not outlive doc.
    return [&doc, gridKind, refresh](DocumentEdit& edit) { CommitShowingTable(doc, edit, gridKind, refresh); };
}

// A load record takes the dialog's values; the basic-load count follows.
template <class T, auto LoadNo>
auto TakeLoad(CZUV3Doc& doc, LazyEdit& edit)
{
    // The callable holds references to doc and edit, so both must outlive it. The count is raised
    // after the copy, from the load number named by LoadNo (m_nLoadCase for nodal loads, m_nLoadNo
    // for forced displacements), so it follows the new value.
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
    // m must name an existing member: the record is used without a null check.
    CMemb& memb = *doc.PeekRecord<CMemb>(m);
    // The check runs on a copy, so a refused zone leaves the member and the undo record untouched.
    CMemb trial(memb);
    // r = 250 gives a zone of 2.5 for both y and z of the chosen end; the other end keeps its
    // stored values, read from entries 1 and 2 (end i) or 4 and 5 (end j).
    const double zone = r / 100.0;
    const double iy = endI ? zone : memb.m_nRigidZone[1] / 100.0;
    const double iz = endI ? zone : memb.m_nRigidZone[2] / 100.0;
    const double jy = endI ? memb.m_nRigidZone[4] / 100.0 : zone;
    const double jz = endI ? memb.m_nRigidZone[5] / 100.0 : zone;
    // A negative r is refused before SetRigidZones is called.
    if (r < 0 || !trial.SetRigidZones(doc, iy, iz, jy, jz))
        return false;
    // The old zones go into the undo record before the copy overwrites them; in the other order
    // the undo would hold the new values.
    RecordFields<&CMemb::m_nRigidZone>(*edit, kUndoMembRigidZones, memb, m);
    // The whole array is taken from the checked trial, not only the four values passed to the
    // check.
    std::copy(std::begin(trial.m_nRigidZone), std::end(trial.m_nRigidZone), memb.m_nRigidZone);
    return true;
}

} // namespace

// ---- self weight ----

void CZUV3Doc::OnSetSelfWeight()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    SelfWeightFactors factors;
    // The command ends without a change when no dialog is installed or the dialog is cancelled.
    if (!dialogs.askSelfWeightFactors || !dialogs.askSelfWeightFactors(factors))
        return;
    // The missing-weight and header strings, viewer size and help context of the list that reports
    // the set weights.
    const selfweight::ListTexts texts{strid::kSelfWeightMissing, strid::kSelfWeightHeader, kSelfWeightViewer[0],
                                      kSelfWeightViewer[1], kSelfWeightHelp};
    selfweight::SetSelfWeights<&CMemb::m_nSection, &CMemb::m_dWeightPerLength, CMemb, CSect, CMate>(*this, factors,
                                                                                                    texts);
}

// ---- loads of the selection removed ----

void CZUV3Doc::OnDeleteSpringsOfSelection()
{
    // Springs are matched by node alone, with no load case test, so every spring at a selected
    // node is removed.
    selrec::DeleteOfSelection<CSprg>(
        *this, SelectedNodes(*this), [](const CSprg& r, int node) { return r.m_nNode == node; },
        strid::kNoSpringToDelete, CommitSelectionEdit(*this, kGridSprings, kRefreshAllViews));
}

void CZUV3Doc::OnDeleteNodalLoadsOfSelection()
{
    // Only loads of the cases that the shown output load case displays are removed; loads of other
    // cases at the same nodes stay.
    const selrec::ShownLoads shown = ShownLoadsOf(*this);
    selrec::DeleteOfSelection<CNLoad>(
        *this, SelectedNodes(*this),
        [&shown](const CNLoad& r, int node) { return r.m_nNode == node && shown.Shows(r.m_nLoadCase); },
        strid::kNoNodalLoad, CommitSelectionEdit(*this, kGridNodalLoads, kRefreshAllViews));
}

void CZUV3Doc::OnDeleteForcedDispOfSelection()
{
    const selrec::ShownLoads shown = ShownLoadsOf(*this);
    // Forced displacements keep their case in m_nLoadNo, not m_nLoadCase.
    selrec::DeleteOfSelection<CNDisp>(
        *this, SelectedNodes(*this),
        [&shown](const CNDisp& r, int node) { return r.m_nNode == node && shown.Shows(r.m_nLoadNo); },
        strid::kNoForcedDisp, CommitSelectionEdit(*this, kGridForcedDisplacements, kRefreshAllViews));
}

void CZUV3Doc::OnDeleteMemberLoadsOfSelection()
{
    const selrec::ShownLoads shown = ShownLoadsOf(*this);
    selrec::DeleteOfSelection<CMLoad>(
        *this, SelectedMembers(*this),
        [this, &shown](const CMLoad& r, int member) {
            // A member load can lie on a chain of members, so IsOnMember is asked for the selected
            // member; a load on several selected members is matched for each.
            return r.IsOnMember(*PeekRecord<CMemb>(member)) && shown.Shows(r.m_nLoadCase);
        },
        strid::kNoMemberLoad, CommitSelectionEdit(*this, kGridMemberLoads, kRefreshAllViews));
}

// ---- loads of the selection changed one after another ----

void CZUV3Doc::OnChangeNodalLoads()
{
    const selrec::ShownLoads shown = ShownLoadsOf(*this);
    // The edit is shared by the walk, TakeLoad and the commit step; TakeLoad holds a reference to
    // it.
    LazyEdit edit(*this, EditResults::Discarded);
    selrec::ChangeRecordsOfSelection<CNLoad>(
        *this, edit, SelectedNodes(*this),
        [&shown](const CNLoad& r, int, int node) { return r.m_nNode == node && shown.Shows(r.m_nLoadCase); },
        TakeLoad<CNLoad, &CNLoad::m_nLoadCase>(*this, edit), strid::kNoNodalLoad,
        CommitSelectionEdit(*this, kGridNodalLoads, kRefreshRedraw));
}

void CZUV3Doc::OnChangeForcedDisps()
{
    const selrec::ShownLoads shown = ShownLoadsOf(*this);
    LazyEdit edit(*this, EditResults::Discarded);
    selrec::ChangeRecordsOfSelection<CNDisp>(
        *this, edit, SelectedNodes(*this),
        [&shown](const CNDisp& r, int, int node) { return r.m_nNode == node && shown.Shows(r.m_nLoadNo); },
        TakeLoad<CNDisp, &CNDisp::m_nLoadNo>(*this, edit), strid::kNoForcedDisp,
        CommitSelectionEdit(*this, kGridForcedDisplacements, kRefreshRedraw));
}

void CZUV3Doc::OnChangeSprings()
{
    // Springs have no load case, so the take step copies the record and raises no basic-load
    // count.
    LazyEdit edit(*this, EditResults::Discarded);
    selrec::ChangeRecordsOfSelection<CSprg>(
        *this, edit, SelectedNodes(*this), [](const CSprg& r, int, int node) { return r.m_nNode == node; },
        [](CSprg& record, const CSprg& changed) { record = changed; }, strid::kNoSpringToChange,
        CommitSelectionEdit(*this, kGridSprings, kRefreshRedraw));
}

void CZUV3Doc::OnChangeMemberLoads()
{
    const selrec::ShownLoads shown = ShownLoadsOf(*this);
    LazyEdit edit(*this, EditResults::Discarded);
    // A load on several selected members is offered once per member: placed
    // again after each OK, it still lies on the members of its chain.
    const selrec::SelectionWalk walk = selrec::ChangeRecordsOfSelection<CMLoad>(
        *this, edit, SelectedMembers(*this),
        [this, &shown](const CMLoad& r, int, int member) {
            // The middle int of the match is not used.
            return r.IsOnMember(*PeekRecord<CMemb>(member)) && shown.Shows(r.m_nLoadCase);
        },
        [this, &edit](CMLoad& record, const CMLoad& changed) {
            // The old pieces are dropped before the copy, and the paths of this record resolved
            // after it, so the load is laid out again at its new place.
            record.DeletePieces();
            record = changed;
            RaiseBasicLoadCount(*edit, record.m_nLoadCase);
            ResolveLoadPaths(&record);
        },
        strid::kNoMemberLoad, CommitSelectionEdit(*this, kGridMemberLoads, kRefreshMemberGraph | kRefreshRedraw));
    // When the walk reports that nothing changed, the load paths of all member loads are resolved
    // again.
    if (walk == selrec::SelectionWalk::NoneChanged)
        ResolveLoadPaths();
}

void CZUV3Doc::OnChangeSectionShapes()
{
    LazyEdit edit(*this, EditResults::Discarded);
    // Each selected member gives its section number; the two strings are the messages for no
    // section at all and for no section among the selected members.
    selrec::ChangeSectionsOfMembers<CSect>(
        *this, edit, SelectedMembers(*this), [this](int m) { return PeekRecord<CMemb>(m)->m_nSection; },
        strid::kNoSection, strid::kNoSectionOfSelection,
        [this](CSect& record, const CSect& changed) {
            record = changed;
            // The design text is rebuilt after the copy so that it matches the new shape.
            record.RefreshDesignText(*this);
        });
    // Only a change opens the edit; a cancelled or unchanged walk commits no undo level.
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridSections, kRefreshRedraw);
}

// ---- member values ----

void CZUV3Doc::OnChangeMemberWeight()
{
    LazyEdit edit(*this, EditResults::Discarded);
    // The table is committed only when the helper returns true; the remembered member weight from
    // the command memory is passed for the prompt.
    if (selrec::SetTypedWeight<&CMemb::m_dWeightPerLength, CMemb>(
            *this, edit, GetCommandDialogs().askValue, LoadResString(strid::kMemberWeightPrompt),
            kHelpOfCommand + kCmdMemberWeight, GetCommandMemory().memberWeight, SelectedMembers(*this),
            kUndoMembWeight))
        CommitShowingTable(*this, *edit, kGridMembers, kRefreshRedraw);
}

void CZUV3Doc::OnSetRigidZones()
{
    ValueRequest request;
    request.prompt = LoadResString(strid::kRigidZonePrompt);
    request.unit = L"cm";
    // The prompt opens with 0.00 cm as its value.
    request.value = L"0.00";
    request.helpContext = kHelpOfCommand + kCmdRigidZonesAtNodes;
    // The node-at-end callable lets the kit match member ends to the selected nodes; each matched
    // end is set through SetEndRigidZones, and kRigidZoneTooLong is the message given for a
    // refused zone.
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
    // Any answer but Yes ends the command before a node is scanned.
    if (AfxMessageBox(strid::kAskDeleteUnusedNodes, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // A node counts as used only when it is a member end or carries a nodal load or forced
    // displacement; springs and other records are not consulted, so a node with only a spring
    // counts as unused.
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
    // An empty list never opens the edit, so nothing is committed or refreshed.
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridNodes,
                           kRefreshExtents | kRefreshMemberGraph | kRefreshFrameCombo | kRefreshAllViews);
}
