// The commands that change one attribute of every selected node or member:
// the restraints of nodes, the end conditions, rigid zones, focus points
// and section of members, and the section chosen in the toolbar's box.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/resources/strings/MembersIds.h"
#include "zuv_common/document/SelectionRecordCommands.h"

#include <algorithm>

namespace zuv2 {

using namespace editcmd;

namespace {

constexpr int kChangeRestraintMask = 7; // X, Z, rotation

bool AnyTicked(const bool* use, int count) { return std::any_of(use, use + count, [](bool u) { return u; }); }

// The numbers (from 1) of the elements at the indexes.
std::vector<int> NumbersOf(const std::vector<int>& indexes)
{
    std::vector<int> numbers;
    numbers.reserve(indexes.size());
    for (int i : indexes)
        numbers.push_back(i + 1);
    return numbers;
}

// The end conditions (i, j) of each choice of the end-restraint dialog.
constexpr int32_t kEndsOfRestraint[4][2] = {
    {CMemb::kRigid, CMemb::kRigid}, // both rigid
    {CMemb::kPin, CMemb::kRigid},   // i pinned
    {CMemb::kPin, CMemb::kPin},     // both pinned
    {CMemb::kRigid, CMemb::kPin},   // j pinned
};

// The two rigid zones and the six focus points, in the order of their
// dialogs' entries.
constexpr int kRigidZoneSlots[2] = {0, 1};
constexpr int kFocusSlots[6] = {0, 1, 2, 3, 4, 5};

// Ends a command: nothing changed (3000), or the edit committed with the
// table shown (none: the current one stays) and all views updated.
bool FinishChange(CZUV2Doc& doc, LazyEdit& edit, int table)
{
    if (!edit.IsOpen()) {
        NothingChanged();
        return false;
    }
    if (table >= 0)
        doc.ShowGridTable(*edit, table);
    edit->Refresh(kRefreshAllViews);
    edit->Commit();
    return true;
}

} // namespace

bool CZUV2Doc::OnChangeRestraints()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    const std::vector<int> nodes = SelectedNodes(*this);
    NodeRestraintInput input;
    input.nodes = NumbersOf(nodes);
    if (!dialogs.askNodeRestraints || !dialogs.askNodeRestraints(input))
        return false;
    const int bits = input.restraint & kChangeRestraintMask;
    LazyEdit edit(*this, EditResults::Discarded);
    for (int i : nodes) {
        const CNode* node = PeekRecord<CNode>(i);
        CNode changed(*node);
        changed.restraint = (node->restraint & ~kChangeRestraintMask) | bits;
        // A skew angle that no longer applies goes with the change.
        changed.NormalizeSkew();
        if (changed.restraint == node->restraint && changed.skewAngle == node->skewAngle)
            continue;
        CNode* target = edit->Modify<CNode>(i);
        target->restraint = changed.restraint;
        target->skewAngle = changed.skewAngle;
    }
    return FinishChange(*this, edit, kGridNodes);
}

bool CZUV2Doc::OnChangeMemberEnds()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    const std::vector<int> members = SelectedMembers(*this);
    MemberEndInput input;
    input.members = NumbersOf(members);
    if (!dialogs.askMemberEnds || !dialogs.askMemberEnds(input))
        return false;
    LazyEdit edit(*this, EditResults::Discarded);
    // No choice leaves the ends as they are.
    if (input.restraint >= 0 && input.restraint < 4) {
        const int32_t* ends = kEndsOfRestraint[input.restraint];
        for (int m : members) {
            CMemb& memb = *PeekRecord<CMemb>(m);
            if (memb.endCode[0] == ends[0] && memb.endCode[1] == ends[1])
                continue;
            RecordFields<&CMemb::endCode>(*edit, kUndoMembEndCodes, memb, m);
            memb.endCode[0] = ends[0];
            memb.endCode[1] = ends[1];
        }
    }
    if (edit.IsOpen())
        UpdatePinnedNodeMarks();
    return FinishChange(*this, edit, kGridMembers);
}

bool CZUV2Doc::OnChangeRigidZones()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    RigidZoneInput input;
    if (!dialogs.askRigidZones || !dialogs.askRigidZones(input))
        return false;
    if (!AnyTicked(input.use, 2)) {
        NothingChanged();
        return false;
    }
    // A negative length typed is refused as a zone that does not fit.
    const bool negative = (input.use[0] && input.length[0] < 0) || (input.use[1] && input.length[1] < 0);
    LazyEdit edit(*this, EditResults::Discarded);
    editkit::SetTypedLengths<&CMemb::rigidZone, CMemb>(
        *this, edit, SelectedMembers(*this), kRigidZoneSlots, input.use, input.length, kUndoMembRigidZones,
        strid::kRigidZonesTooLong, [this, negative](CMemb& trial, const int32_t* zone) {
            return !negative && trial.SetRigidZones(*this, zone[0] / 100.0, zone[1] / 100.0);
        });
    // A zone decides whether a pinned end leaves its node pinned.
    if (edit.IsOpen())
        UpdatePinnedNodeMarks();
    return FinishChange(*this, edit, kGridMembers);
}

bool CZUV2Doc::OnSetFocusPoints()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    FocusPointInput input;
    if (!dialogs.askFocusPoints || !dialogs.askFocusPoints(input))
        return false;
    if (!AnyTicked(input.use, 6)) {
        NothingChanged();
        return false;
    }
    LazyEdit edit(*this, EditResults::Kept);
    editkit::SetTypedLengths<&CMemb::focus, CMemb>(
        *this, edit, SelectedMembers(*this), kFocusSlots, input.use, input.position, kUndoMembFocusPoints,
        strid::kFocusPointsTooFar, [this](CMemb& trial, const int32_t* points) {
            double values[6];
            for (int k = 0; k < 6; ++k)
                values[k] = points[k] / 100.0;
            return trial.SetFocusPoints(*this, values);
        });
    return FinishChange(*this, edit, -1);
}

bool CZUV2Doc::OnChangeSection()
{
    const int section = ChooseSect();
    if (section < 0)
        return false;
    LazyEdit edit(*this, EditResults::Discarded);
    editkit::SetFieldOf<&CMemb::section, CMemb>(*this, edit, SelectedMembers(*this), kUndoMembSection, section);
    return FinishChange(*this, edit, kGridMembers);
}

bool CZUV2Doc::ApplySectionToSelection(int section)
{
    return selrec::GiveChosenSection<&CMemb::section, CMemb, CSect>(*this, SelectedMembers(*this),
                                                                     strid::kAskSectionOfSelection, kUndoMembSection,
                                                                     section);
}

} // namespace zuv2
