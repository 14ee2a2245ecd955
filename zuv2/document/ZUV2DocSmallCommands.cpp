// Small commands of the plane document: the rigid zone at the member ends
// on the selected nodes, the standard section of new members, and the
// deletion of nodes that carry nothing.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/resources/strings/MembersIds.h"
#include "zuv2/resources/strings/SmallCommandsIds.h"
#include "zuv_common/document/NodeCommandKit.h"
#include "zuv_common/document/UndoSteps.h"

#include <algorithm>
#include <iterator>

namespace zuv2 {

namespace {

// Added to a command id: the help context of its one-value input.
constexpr unsigned kSmallCommandHelp = 0x10000;

// The rigid zone of one end of the member set to r (hundredths of a cm)
// through the member's own check (the other end's zone counts); false when
// the member refuses it. The edit opens only for a change.
bool SetPlaneEndRigidZone(CZUV2Doc& doc, editcmd::LazyEdit& edit, int m, bool endI, int32_t r)
{
    CMemb& memb = *doc.PeekRecord<CMemb>(m);
    CMemb trial(memb);
    const double zone = r / 100.0;
    const double ri = endI ? zone : memb.rigidZone[0] / 100.0;
    const double rj = endI ? memb.rigidZone[1] / 100.0 : zone;
    if (!trial.SetRigidZones(doc, ri, rj))
        return false;
    edit->Record(kUndoMembRigidZones, FieldValueOf<&CMemb::rigidZone>(memb), m);
    std::copy(std::begin(trial.rigidZone), std::end(trial.rigidZone), memb.rigidZone);
    return true;
}

} // namespace

void CZUV2Doc::OnAddRigidZones()
{
    ValueRequest request;
    request.prompt = LoadResString(strid::kRigidZoneAtNodesPrompt);
    request.unit = L"cm";
    request.value = L"0.00";
    request.helpContext = kSmallCommandHelp + kCmdAddRigidZones;
    editkit::SetRigidZonesAtNodes(
        *this, GetCommandDialogs().askValue, request, editcmd::SelectedNodes(*this), GetRecordCount<CMemb>(),
        [this](int m, bool endI) { return PeekRecord<CMemb>(m)->GetNodeIndex(endI ? 0 : 1); },
        [this](editcmd::LazyEdit& edit, int m, bool endI, int32_t r) {
            return SetPlaneEndRigidZone(*this, edit, m, endI, r);
        },
        strid::kRigidZonesTooLong);
}

void CZUV2Doc::OnStandardSection()
{
    // No pick keeps the standard section; the section box shows it again.
    FillSectionCombo(ChooseSect());
}

void CZUV2Doc::OnDeleteUnusedNodes()
{
    if (AfxMessageBox(strid::kAskDeleteUnusedNodes, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const std::vector<int> unused = editkit::UnusedNodesFromLast(GetRecordCount<CNode>(), [this](const auto& use) {
        ForEachRecord<CMemb>([&use](const CMemb& m, int) {
            use(m.nodeI);
            use(m.nodeJ);
        });
        ForEachRecord<CNLoad>([&use](const CNLoad& r, int) { use(r.m_nNode); });
        ForEachRecord<CNDisp>([&use](const CNDisp& r, int) { use(r.node); });
    });
    editcmd::LazyEdit edit(*this, EditResults::Discarded);
    for (int n : unused)
        edit->Remove<CNode>(n);
    if (!edit.IsOpen())
        return;
    UpdateSelectionFlags();
    ShowGridTable(*edit, kGridNodes);
    edit->Refresh(kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews);
    edit->Commit();
}

} // namespace zuv2
