// The change commands of the selected members (rigid zones, focus points,
// stiffness factors, end pins, section), the toolbar section, the data
// title, node groups, the standard section and the selection lists.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "framework/base/Util.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv3/resources/strings/CheckIds.h"
#include "zuv3/resources/strings/DocumentIds.h"
#include "zuv3/resources/strings/EditCommandsIds.h"
#include "zuv_common/document/AddCommands.h"
#include "zuv_common/document/GroupFrameCommands.h"
#include "zuv_common/document/SelectionCommands.h"
#include "zuv_common/document/SelectionRecordCommands.h"

#include <algorithm>
#include <array>

using namespace editcmd;

namespace {

// Returns true as soon as one of the first count flags is set, so a dialog with nothing ticked can
// be answered without opening an edit.
bool AnyUsed(const bool* use, int count) { return std::any_of(use, use + count, [](bool u) { return u; }); }

// Returns the index chosen from the names, or -1 when no chooser is installed, the user declines
// with a negative answer, or the answer lies past the list; with three names a returned 3 becomes
// -1.
int ChooseFromList(const std::vector<CString>& names)
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    if (!dialogs.chooseFromList)
        return -1;
    const int chosen = dialogs.chooseFromList(names);
    return chosen >= 0 && chosen < static_cast<int>(names.size()) ? chosen : -1;
}

// The rigid zone of each entry of the rigid-zone dialog: i end about y,
// i end about z, j end about y, j end about z.
constexpr int kRigidZoneOfInput[4] = {1, 2, 4, 5};
// Each of the six focus-point entries maps to the slot of the same number.
constexpr int kFocusPointSlots[6] = {0, 1, 2, 3, 4, 5};

} // namespace

// ---- member properties ----

void CZUV3Doc::OnChangeRigidZone()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    RigidZoneInput input;
    // With no dialog installed or a cancelled dialog the command ends quietly, without the
    // nothing-changed notice given below.
    if (!dialogs.askRigidZones || !dialogs.askRigidZones(input))
        return;
    // The four entries are the i and j ends about y and z; with none ticked there is nothing to
    // set.
    if (!AnyUsed(input.use, 4)) {
        NothingChanged();
        return;
    }
    // A rigid-zone change discards the results, while the focus-point change below keeps them.
    LazyEdit edit(*this, EditResults::Discarded);
    editkit::SetTypedLengths<&CMemb::m_nRigidZone, CMemb>(
        *this, edit, SelectedMembers(*this), kRigidZoneOfInput, input.use, input.length, kUndoMembRigidZones,
        strid::kRigidZoneTooLong, [this](CMemb& trial, const int32_t* zone) {
            // The dialog's lengths are held in hundredths, so 2550 reaches the member as 25.5; the
            // trial member's answer decides whether the length is accepted or refused with the
            // too-long message.
            return trial.SetRigidZones(*this, zone[0] / 100.0, zone[1] / 100.0, zone[2] / 100.0, zone[3] / 100.0);
        });
    // The lazy edit opens only once some selected member actually changed, so an unopened edit
    // means every member already had the typed values.
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridMembers, kRefreshAllViews);
    else
        NothingChanged();
}

void CZUV3Doc::OnSetFocusPoints()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    FocusPointInput input;
    if (!dialogs.askFocusPoints || !dialogs.askFocusPoints(input))
        return;
    if (!AnyUsed(input.use, 6)) {
        NothingChanged();
        return;
    }
    LazyEdit edit(*this, EditResults::Kept);
    editkit::SetTypedLengths<&CMemb::m_nFocusPoint, CMemb>(
        *this, edit, SelectedMembers(*this), kFocusPointSlots, input.use, input.position, kUndoMembFocusPoints,
        strid::kFocusPointTooFar, [this](CMemb& trial, const int32_t* points) {
            // The member takes the points from the positions kept for it.
            for (int k = 0; k < 6; ++k)
                g_FocusPointInput[k] = points[k] / 100.0;
            // SetFocusPoints reads the shared positions filled by the loop just above, so the loop
            // must run first; a typed 150 arrives as 1.5.
            return trial.SetFocusPoints(*this);
        });
    // Unlike the rigid zones, this commit does not bring the member table forward.
    if (!edit.IsOpen()) {
        NothingChanged();
        return;
    }
    edit->Refresh(kRefreshAllViews);
    edit->Commit();
}

void CZUV3Doc::OnChangeStiffnessFactor()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    const std::vector<int> members = SelectedMembers(*this);
    StiffnessFactorInput input;
    // The dialog is told how many members are selected; cancelling leaves the document untouched.
    if (!dialogs.askStiffnessFactors || !dialogs.askStiffnessFactors(static_cast<int>(members.size()), input))
        return;
    LazyEdit edit(*this, EditResults::Discarded);
    // Six factor entries are offered; only ticked ones are written, and no edit is committed when
    // nothing changed.
    if (selrec::SetTickedEntries<&CMemb::m_dStiffnessFactor, CMemb>(*this, edit, members, kUndoMembStiffnessFactors,
                                                                    input.use, input.factor, 6))
        CommitShowingTable(*this, *edit, kGridMembers, kRefreshAllViews);
}

void CZUV3Doc::OnChangeEndRestraint()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    const std::vector<int> members = SelectedMembers(*this);
    EndRestraintInput input;
    // The dialog lists members numbered from 1, so member index 0 is shown as 1.
    for (int m : members)
        input.members.push_back(m + 1);
    // The dialog opens even for an empty selection; only after it is accepted does an empty
    // selection end the command.
    if (!dialogs.askEndRestraints || !dialogs.askEndRestraints(input) || members.empty())
        return;
    // A plain document edit commits even when the new codes equal the old ones.
    DocumentEdit edit(*this, EditResults::Discarded);
    for (int m : members) {
        CMemb& memb = *PeekRecord<CMemb>(m);
        // The old end codes of both ends are recorded before being overwritten, so undo restores
        // them.
        RecordFields<&CMemb::m_szEndCodeI, &CMemb::m_szEndCodeJ>(edit, kUndoMembEndCodes, memb, m);
        char* codes[2] = {memb.m_szEndCodeI, memb.m_szEndCodeJ};
        for (int e = 0; e < 2; ++e) {
            // Each end code is three characters, one per axis, followed by a terminator at
            // position 3.
            for (int a = 0; a < 3; ++a)
                codes[e][a] = input.pin[e][a] ? CMemb::kEndPin : CMemb::kEndRigid;
            codes[e][3] = 0;
        }
    }
    CommitShowingTable(*this, edit, kGridMembers, kRefreshAllViews);
}

void CZUV3Doc::OnChangeSection()
{
    // A negative answer means no section was chosen.
    const int section = ChooseSect();
    if (section < 0)
        return;
    LazyEdit edit(*this, EditResults::Discarded);
    // Only members whose section differs open the edit; if none differ, nothing-changed is
    // reported.
    editkit::SetFieldOf<&CMemb::m_nSection, CMemb>(*this, edit, SelectedMembers(*this), kUndoMembSection, section);
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridMembers, kRefreshAllViews);
    else
        NothingChanged();
}

bool CZUV3Doc::ApplyComboSection(int section)
{
    return selrec::GiveChosenSection<&CMemb::m_nSection, CMemb, CSect>(*this, SelectedMembers(*this),
                                                                        strid::kAskComboSection, kUndoMembSection,
                                                                        section);
}

// ---- data title, node groups, standard section ----

void CZUV3Doc::OnDataTitle()
{
    groupframe::EditDataTitle(*this, GetCommandDialogs().askDataTitle, m_ZUV.m_strProject, m_ZUV.m_strTitle,
                              m_ZUV.m_strDate, m_ZUV.m_strComment);
}

void CZUV3Doc::OnEditGroupNodes() { groupframe::EditChosenGroup(*this, ChooseGroup(), kGridGroups); }

void CZUV3Doc::OnDeleteGroup()
{
    // Deleting the group commits with the group table made current.
    groupframe::DeleteChosenGroup<CGroup>(*this, ChooseGroup(), [this](DocumentEdit& edit) {
        CommitShowingTable(*this, edit, kGridGroups, kRefreshAllViews);
    });
}

void CZUV3Doc::OnStandardSection()
{
    // No choice keeps the standard section.
    FillSectionCombo(ChooseSect());
}

// ---- selection lists ----

int CZUV3Doc::ChooseSect()
{
    // The chooser gets the list dialog, the add-section command for making a section, and a
    // callback that shows the member table.
    return addcmd::ChooseSectOrMakeOne<CSect>(
        *this, strid::kAskCreateSection, [](const std::vector<CString>& names) { return ChooseFromList(names); },
        [this] { OnAddSection(); }, [this] { ShowTable(*this, kGridMembers); });
}

// With no groups the helper is given the no-group message; the result is -1 when nothing is
// chosen.
int CZUV3Doc::ChooseGroup() { return selection::ChooseOneOf(editkit::NamesOf<CGroup>(*this), strid::kNoGroup, ChooseFromList); }

// ---- services of the graphic view ----

bool CZUV3Doc::HasSelectedLabel() const
{
    // Null entries in the label array are skipped.
    for (int i = 0; i < m_LabelArray.GetSize(); ++i)
        if (const CLabel* label = m_LabelArray[i]; label && label->IsSelected())
            return true;
    return false;
}

void CZUV3Doc::SetPrintRange(const CRect& rect)
{
    // Normalizing swaps reversed corners, so a rectangle from (50,30) to (10,5) is kept as
    // (10,5)-(50,30).
    m_rcWork[0] = rect;
    m_rcWork[0].NormalizeRect();
}
