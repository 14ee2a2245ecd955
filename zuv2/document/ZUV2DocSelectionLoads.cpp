// The commands on what hangs on the selection: springs, nodal loads, forced
// displacements and member loads of the selected nodes and members (loads
// of the displayed output load case only) deleted or edited one record
// after another; the self weight, the section shapes and the stiffness
// increase ratios of the selected members; the names of the frames.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/resources/strings/DataCheckIds.h"
#include "zuv2/resources/strings/LoadsIds.h"
#include "zuv2/resources/strings/SelectionLoadsIds.h"
#include "zuv_common/document/GroupFrameCommands.h"
#include "zuv_common/document/SelectionRecordCommands.h"
#include "zuv_common/document/UndoSteps.h"

namespace zuv2 {

using namespace editcmd;

namespace {

// The help context of the self-weight input.
constexpr unsigned kSelectionSelfWeightHelp = 0x184E5;

// The loads the displayed output load case shows.
selrec::ShownLoads SelectionShownLoads(CZUV2Doc& doc) { return selrec::ShownLoads::Of<CComb>(doc); }

// Commits an edit with the table shown and the views brought up to date.
void CommitSelectionTable(CZUV2Doc& doc, DocumentEdit& edit, int gridKind, unsigned refresh)
{
    doc.ShowGridTable(edit, gridKind);
    edit.Refresh(refresh);
    edit.Commit();
}

// A nodal load or forced displacement takes the dialog's values; the count
// of basic load cases follows its load number.
template <class T, auto LoadNo>
auto TakeSelectionLoad(CZUV2Doc& doc)
{
    return [&doc](T& record, const T& changed) {
        record = changed;
        doc.RaiseBasicLoadCount(record.*LoadNo);
    };
}

// The commit of an edited kind: the table shown, the views redrawn.
auto CommitSelectionChange(CZUV2Doc& doc, int gridKind, unsigned refresh = kRefreshRedraw)
{
    return [&doc, gridKind, refresh](DocumentEdit& edit) { CommitSelectionTable(doc, edit, gridKind, refresh); };
}

} // namespace

// ---- deleted ----

void CZUV2Doc::OnDeleteSprgs()
{
    selrec::DeleteOfSelection<CSprg>(
        *this, SelectedNodes(*this), [](const CSprg& r, int node) { return r.node == node; },
        strid::kPlaneNoSpringToDelete, CommitSelectionChange(*this, kGridSprings, kRefreshAllViews));
}

void CZUV2Doc::OnDeleteNLoads()
{
    const selrec::ShownLoads shown = SelectionShownLoads(*this);
    selrec::DeleteOfSelection<CNLoad>(
        *this, SelectedNodes(*this),
        [&shown](const CNLoad& r, int node) { return r.m_nNode == node && shown.Shows(r.m_nLoadNo); },
        strid::kPlaneNoShownNodalLoad, CommitSelectionChange(*this, kGridNodalLoads, kRefreshAllViews));
}

void CZUV2Doc::OnDeleteNDisps()
{
    const selrec::ShownLoads shown = SelectionShownLoads(*this);
    selrec::DeleteOfSelection<CNDisp>(
        *this, SelectedNodes(*this),
        [&shown](const CNDisp& r, int node) { return r.node == node && shown.Shows(r.loadNo); },
        strid::kPlaneNoShownForcedDisp, CommitSelectionChange(*this, kGridForcedDisplacements, kRefreshAllViews));
}

void CZUV2Doc::OnDeleteMLoads()
{
    const selrec::ShownLoads shown = SelectionShownLoads(*this);
    selrec::DeleteOfSelection<CMLoad>(
        *this, SelectedMembers(*this),
        [this, &shown](const CMLoad& r, int member) {
            return r.IsOnMember(*PeekRecord<CMemb>(member)) && shown.Shows(r.m_nLoadNo);
        },
        strid::kPlaneNoShownMemberLoad, CommitSelectionChange(*this, kGridMemberLoads, kRefreshAllViews));
}

// ---- edited one after another ----

void CZUV2Doc::OnChangeSprgs()
{
    LazyEdit edit(*this, EditResults::Discarded);
    selrec::ChangeRecordsOfSelection<CSprg>(
        *this, edit, SelectedNodes(*this), [](const CSprg& r, int, int node) { return r.node == node; },
        [](CSprg& record, const CSprg& changed) { record = changed; }, strid::kPlaneNoSpringToChange,
        CommitSelectionChange(*this, kGridSprings));
}

void CZUV2Doc::OnChangeNLoads()
{
    const selrec::ShownLoads shown = SelectionShownLoads(*this);
    LazyEdit edit(*this, EditResults::Discarded);
    selrec::ChangeRecordsOfSelection<CNLoad>(
        *this, edit, SelectedNodes(*this),
        [&shown](const CNLoad& r, int, int node) { return r.m_nNode == node && shown.Shows(r.m_nLoadNo); },
        TakeSelectionLoad<CNLoad, &CNLoad::m_nLoadNo>(*this), strid::kPlaneNoShownNodalLoad,
        CommitSelectionChange(*this, kGridNodalLoads));
}

void CZUV2Doc::OnChangeNDisps()
{
    const selrec::ShownLoads shown = SelectionShownLoads(*this);
    LazyEdit edit(*this, EditResults::Discarded);
    selrec::ChangeRecordsOfSelection<CNDisp>(
        *this, edit, SelectedNodes(*this),
        [&shown](const CNDisp& r, int, int node) { return r.node == node && shown.Shows(r.loadNo); },
        TakeSelectionLoad<CNDisp, &CNDisp::loadNo>(*this), strid::kPlaneNoShownForcedDisp,
        CommitSelectionChange(*this, kGridForcedDisplacements));
}

void CZUV2Doc::OnChangeMLoads()
{
    const selrec::ShownLoads shown = SelectionShownLoads(*this);
    LazyEdit edit(*this, EditResults::Discarded);
    // Placed again after each OK, a load along a chain still lies on the
    // members of its chain, whose turns follow.
    const selrec::SelectionWalk walk = selrec::ChangeRecordsOfSelection<CMLoad>(
        *this, edit, SelectedMembers(*this),
        [this, &shown](const CMLoad& r, int, int member) {
            return r.IsOnMember(*PeekRecord<CMemb>(member)) && shown.Shows(r.m_nLoadNo);
        },
        [this](CMLoad& record, const CMLoad& changed) {
            record.DeletePieces();
            record = changed;
            RaiseBasicLoadCount(record.m_nLoadNo);
            if (!record.PlaceAfterEdit(*this))
                AfxMessageBox(strid::kLoadNotPlaced, MB_OK);
        },
        strid::kPlaneNoShownMemberLoad,
        CommitSelectionChange(*this, kGridMemberLoads, kRefreshMemberGraph | kRefreshRedraw));
    // The commit rebuilt the paths after a change; loads that were all
    // cancelled are placed again too.
    if (walk == selrec::SelectionWalk::NoneChanged)
        ResolveLoadPaths();
}

// ---- member values ----

void CZUV2Doc::OnChangeSelfWeight()
{
    LazyEdit edit(*this, EditResults::Discarded);
    if (selrec::SetTypedWeight<&CMemb::weight, CMemb>(
            *this, edit, GetCommandDialogs().askValue, LoadResString(strid::kPlaneSelfWeightPrompt),
            kSelectionSelfWeightHelp, GetCommandMemory().memberWeight, SelectedMembers(*this), kUndoMembWeight))
        CommitSelectionTable(*this, *edit, kGridMembers, kRefreshRedraw);
}

void CZUV2Doc::OnChangeSectionShape()
{
    LazyEdit edit(*this, EditResults::Discarded);
    selrec::ChangeSectionsOfMembers<CSect>(
        *this, edit, SelectedMembers(*this), [this](int m) { return PeekRecord<CMemb>(m)->section; },
        strid::kMsgNoSections, strid::kPlaneNoSectionOfSelection,
        [this](CSect& record, const CSect& changed) {
            record = changed;
            record.RefreshDesignText(*this);
        });
    if (edit.IsOpen())
        CommitSelectionTable(*this, *edit, kGridSections, kRefreshRedraw);
}

void CZUV2Doc::OnChangeStiffnessRatios()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    const std::vector<int> members = SelectedMembers(*this);
    StiffnessRatioInput input;
    if (!dialogs.askStiffnessRatios || !dialogs.askStiffnessRatios(static_cast<int>(members.size()), input))
        return;
    LazyEdit edit(*this, EditResults::Discarded);
    if (selrec::SetTickedEntries<&CMemb::ratio, CMemb>(*this, edit, members, kUndoMembStiffnessFactors, input.use,
                                                       input.ratio, 3))
        CommitSelectionTable(*this, *edit, kGridMembers, kRefreshAllViews);
}

// ---- frame names ----

void CZUV2Doc::OnFrameNames()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    if (!dialogs.askFrameNames || !dialogs.askFrameNames(m_FrameNames))
        return;
    // A name is stored with at most its field's length, whoever wrote it.
    for (auto& axis : m_FrameNames)
        for (CString& name : axis)
            if (name.GetLength() > kFrameNameLength)
                name = name.Left(kFrameNameLength);
    groupframe::CommitFrameNames(*this);
}

} // namespace zuv2
