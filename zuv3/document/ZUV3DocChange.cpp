// The change commands of the selected members (rigid zones, focus points,
// stiffness factors, end pins, section), the toolbar section, the data
// title, node groups, the standard section and the selection lists.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "framework/base/Util.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordDialogs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv3/resources/strings/CheckIds.h"
#include "zuv3/resources/strings/DocumentIds.h"
#include "zuv3/resources/strings/EditCommandsIds.h"
#include "zuv3/resources/strings/ToolsIds.h"
#include "zuv_common/document/SelectionCommands.h"

#include <algorithm>
#include <array>

using namespace editcmd;

namespace {

bool AnyUsed(const bool* use, int count) { return std::any_of(use, use + count, [](bool u) { return u; }); }

// The names of the records of a table, in table order.
template <class T>
std::vector<CString> NamesOf(CZUV3Doc& doc)
{
    std::vector<CString> names;
    doc.ForEachRecord<T>([&names](const T& r, int) { names.push_back(r.GetName()); });
    return names;
}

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

} // namespace

// ---- member properties ----

void CZUV3Doc::OnChangeRigidZone()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    RigidZoneInput input;
    if (!dialogs.askRigidZones || !dialogs.askRigidZones(input))
        return;
    if (!AnyUsed(input.use, 4)) {
        NothingChanged();
        return;
    }
    LazyEdit edit(*this, EditResults::Discarded);
    for (int m : SelectedMembers(*this)) {
        CMemb& memb = *PeekRecord<CMemb>(m);
        int32_t zone[4];
        bool differs = false;
        for (int k = 0; k < 4; ++k) {
            const int32_t stored = memb.m_nRigidZone[kRigidZoneOfInput[k]];
            zone[k] = input.use[k] ? RoundToInt(input.length[k] * 100.0) : stored;
            differs = differs || zone[k] != stored;
        }
        if (!differs)
            continue;
        CMemb trial(memb);
        if (!trial.SetRigidZones(*this, zone[0] / 100.0, zone[1] / 100.0, zone[2] / 100.0, zone[3] / 100.0)) {
            AfxMessageBox(strid::kRigidZoneTooLong, MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        RecordFields<&CMemb::m_nRigidZone>(*edit, kUndoMembRigidZones, memb, m);
        std::copy(std::begin(trial.m_nRigidZone), std::end(trial.m_nRigidZone), memb.m_nRigidZone);
    }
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
    for (int m : SelectedMembers(*this)) {
        CMemb& memb = *PeekRecord<CMemb>(m);
        bool differs = false;
        for (int k = 0; k < 6; ++k) {
            const int32_t point = input.use[k] ? RoundToInt(input.position[k] * 100.0) : memb.m_nFocusPoint[k];
            differs = differs || point != memb.m_nFocusPoint[k];
            g_FocusPointInput[k] = point / 100.0;
        }
        if (!differs)
            continue;
        CMemb trial(memb);
        if (!trial.SetFocusPoints(*this)) {
            AfxMessageBox(strid::kFocusPointTooFar, MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        RecordFields<&CMemb::m_nFocusPoint>(*edit, kUndoMembFocusPoints, memb, m);
        std::copy(std::begin(trial.m_nFocusPoint), std::end(trial.m_nFocusPoint), memb.m_nFocusPoint);
    }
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
    if (!dialogs.askStiffnessFactors || !dialogs.askStiffnessFactors(static_cast<int>(members.size()), input))
        return;
    if (members.empty() || !AnyUsed(input.use, 6)) {
        NothingChanged();
        return;
    }
    DocumentEdit edit(*this, EditResults::Discarded);
    for (int m : members) {
        CMemb& memb = *PeekRecord<CMemb>(m);
        RecordFields<&CMemb::m_dStiffnessFactor>(edit, kUndoMembStiffnessFactors, memb, m);
        for (int k = 0; k < 6; ++k)
            if (input.use[k])
                memb.m_dStiffnessFactor[k] = input.factor[k];
    }
    CommitShowingTable(*this, edit, kGridMembers, kRefreshAllViews);
}

void CZUV3Doc::OnChangeEndRestraint()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    const std::vector<int> members = SelectedMembers(*this);
    EndRestraintInput input;
    for (int m : members)
        input.members.push_back(m + 1);
    if (!dialogs.askEndRestraints || !dialogs.askEndRestraints(input) || members.empty())
        return;
    DocumentEdit edit(*this, EditResults::Discarded);
    for (int m : members) {
        CMemb& memb = *PeekRecord<CMemb>(m);
        RecordFields<&CMemb::m_szEndCodeI, &CMemb::m_szEndCodeJ>(edit, kUndoMembEndCodes, memb, m);
        char* codes[2] = {memb.m_szEndCodeI, memb.m_szEndCodeJ};
        for (int e = 0; e < 2; ++e) {
            for (int a = 0; a < 3; ++a)
                codes[e][a] = input.pin[e][a] ? CMemb::kEndPin : CMemb::kEndRigid;
            codes[e][3] = 0;
        }
    }
    CommitShowingTable(*this, edit, kGridMembers, kRefreshAllViews);
}

void CZUV3Doc::OnChangeSection()
{
    const int section = ChooseSect();
    if (section < 0)
        return;
    LazyEdit edit(*this, EditResults::Discarded);
    for (int m : SelectedMembers(*this)) {
        CMemb& memb = *PeekRecord<CMemb>(m);
        if (memb.m_nSection == section)
            continue;
        RecordFields<&CMemb::m_nSection>(*edit, kUndoMembSection, memb, m);
        memb.m_nSection = section;
    }
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridMembers, kRefreshAllViews);
    else
        NothingChanged();
}

bool CZUV3Doc::ApplyComboSection(int section)
{
    if (m_nSelMemb == 0)
        return false;
    if (AfxMessageBox(strid::kAskComboSection, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    if (section < 0 || section >= GetRecordCount<CSect>())
        return false;
    LazyEdit edit(*this, EditResults::Discarded);
    // Every selected member is recorded, also one already on the section.
    for (int m : SelectedMembers(*this)) {
        CMemb& memb = *PeekRecord<CMemb>(m);
        RecordFields<&CMemb::m_nSection>(*edit, kUndoMembSection, memb, m);
        memb.m_nSection = section;
    }
    if (!edit.IsOpen())
        return false;
    edit->Refresh(kRefreshAllViews);
    edit->Commit();
    return true;
}

// ---- data title, node groups, standard section ----

void CZUV3Doc::OnDataTitle()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    DataTitleInput input;
    input.project = m_ZUV.m_strProject;
    input.frame = m_ZUV.m_strTitle;
    input.date = m_ZUV.m_strDate;
    input.person = m_ZUV.m_strComment;
    input.kind = m_byStructKind;
    input.showAtStart = m_bSetTitle != FALSE;
    if (!dialogs.askDataTitle || !dialogs.askDataTitle(input))
        return;
    m_ZUV.m_strProject = input.project;
    m_ZUV.m_strTitle = input.frame;
    m_ZUV.m_strDate = input.date;
    m_ZUV.m_strComment = input.person;
    m_byStructKind = static_cast<BYTE>(std::clamp(input.kind, 0, 4));
    m_bSetTitle = input.showAtStart ? TRUE : FALSE;
    SetModifiedFlag(TRUE);
}

void CZUV3Doc::OnEditGroupNodes()
{
    const int group = ChooseGroup();
    if (group < 0) {
        NothingChanged();
        return;
    }
    const RecordDialogs& dialogs = GetRecordDialogs<CZUV3Doc>();
    if (dialogs.editRow && dialogs.editRow(*this, kGridGroups, group) > 0)
        RedrawViews();
}

void CZUV3Doc::OnDeleteGroup()
{
    const int group = ChooseGroup();
    if (group < 0) {
        NothingChanged();
        return;
    }
    DocumentEdit edit(*this, EditResults::Discarded);
    if (edit.Remove<CGroup>(group))
        CommitShowingTable(*this, edit, kGridGroups, kRefreshAllViews);
}

void CZUV3Doc::OnStandardSection()
{
    // No choice keeps the standard section.
    FillSectionCombo(ChooseSect());
}

// ---- selection lists ----

int CZUV3Doc::ChooseSect()
{
    if (GetRecordCount<CSect>() == 0) {
        if (AfxMessageBox(strid::kAskCreateSection, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return -1;
        OnAddSection();
        ShowTable(*this, kGridMembers);
        // The first section, when the user did not cancel its dialog.
        return GetRecordCount<CSect>() > 0 ? 0 : -1;
    }
    return ChooseFromList(NamesOf<CSect>(*this));
}

int CZUV3Doc::ChooseGroup() { return selection::ChooseOneOf(NamesOf<CGroup>(*this), strid::kNoGroup, ChooseFromList); }

// ---- services of the graphic view ----

bool CZUV3Doc::HasSelectedLabel() const
{
    for (int i = 0; i < m_LabelArray.GetSize(); ++i)
        if (const CLabel* label = m_LabelArray[i]; label && label->IsSelected())
            return true;
    return false;
}

void CZUV3Doc::SetPrintRange(const CRect& rect)
{
    m_rcWork[0] = rect;
    m_rcWork[0].NormalizeRect();
}
