// The member strengths: the command that sets chosen strengths on every
// selected member, and the edit of one member's strengths.
#include "framework/base/Services.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/resources/strings/EditingIds.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_common/document/UndoSteps.h"

#include <algorithm>
#include <optional>

namespace zuv2 {

namespace {
constexpr int kSlots = 8;

// The strengths before a change, as the undo step exchanges them.
void RecordStrengths(DocumentEdit& edit, const CMemb& memb, int index)
{
    UndoFieldValue<&CMemb::strength> before{};
    std::copy(memb.strength, memb.strength + kSlots, before.begin());
    edit.Record(kUndoMembStrengths, before, index);
}

// An entry the dialog would refuse: a checked value outside 1e-20 to 1e20.
bool IsValidEntry(const StrengthEntry& entry)
{
    for (int k = 0; k < kSlots; ++k)
        if (entry.checked[k] && !(entry.value[k] >= 1e-20 && entry.value[k] <= 1e20))
            return false;
    return true;
}
} // namespace

bool CZUV2Doc::OnMemberStrength(const StrengthQuestion& ask)
{
    StrengthEntry entry = m_StrengthEntry;
    if (!ask || !ask(entry) || !IsValidEntry(entry))
        return false;
    m_StrengthEntry = entry;
    if (std::none_of(entry.checked, entry.checked + kSlots, [](bool c) { return c; })) {
        AfxMessageBox(strid::kNoDataChanged, MB_OK);
        return false;
    }
    // One level, which discards the results, for the members changed.
    std::optional<DocumentEdit> edit;
    ForEachRecord<CMemb>([&](CMemb& memb, int index) {
        if (!memb.IsSelected())
            return;
        if (!edit)
            edit.emplace(*this, EditResults::Discarded);
        RecordStrengths(*edit, memb, index);
        for (int k = 0; k < kSlots; ++k)
            if (entry.checked[k])
                memb.SetShownStrength(k, entry.value[k]);
    });
    if (!edit) {
        AfxMessageBox(strid::kNoDataChanged, MB_OK);
        return false;
    }
    ShowGridTable(*edit, kGridMemberStrengths);
    edit->Refresh(kRefreshAllViews);
    edit->Commit();
    return true;
}

BOOL CZUV2Doc::EditMembStrengths(int index, const StrengthQuestion& ask)
{
    const CMemb* memb = PeekRecord<CMemb>(index);
    if (!memb || !ask)
        return FALSE;
    StrengthEntry entry;
    for (int k = 0; k < kSlots; ++k) {
        entry.value[k] = memb->GetShownStrength(k);
        entry.checked[k] = true;
    }
    if (!ask(entry) || !IsValidEntry(entry))
        return FALSE;
    // The results stay, as with the grid's edit of the same values; the
    // member-strength table becomes the current one. An OK that changes
    // nothing leaves no undo level.
    return StoreRecordEdit<CMemb>(
        *this, index, kGridMemberStrengths, kRefreshAllViews,
        [&](CMemb& m, DocumentEdit&) {
            bool changed = false;
            for (int k = 0; k < kSlots; ++k)
                if (entry.checked[k]) {
                    const float before = m.strength[k];
                    m.SetShownStrength(k, entry.value[k]);
                    changed = changed || m.strength[k] != before;
                }
            return changed;
        },
        EditResults::Kept);
}

} // namespace zuv2
