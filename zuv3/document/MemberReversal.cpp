/*
 * Turns the records that depend on a member's direction once the member's nodes have been swapped.
 * MemberDependents scans the temperature-load, restraint-change and member-load tables once each
 * and keeps, per member, the indices of the records that name it. Reverse walks those lists and
 * records every change through the edit. The free functions normalize one member or every member;
 * both leave the member itself changed before its dependents are turned.
 */
#include "zuv3/document/MemberReversal.h"

#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"

#include <algorithm>
#include <optional>

namespace {

// The records of the table whose member field names a member, per member.
template <class T, class Member>
std::vector<std::vector<int>> IndexByMember(CZUV3Doc& doc, Member member)
{
    // There is one list per member, sized by the member count (a negative count gives no lists); a
    // record whose member number falls outside that range is not indexed at all.
    std::vector<std::vector<int>> index(static_cast<size_t>(std::max(0, doc.GetRecordCount<CMemb>())));
    doc.ForEachRecord<T>([&](const T& r, int k) {
        const int m = member(r);
        if (m >= 0 && m < static_cast<int>(index.size()))
            index[static_cast<size_t>(m)].push_back(k);
    });
    return index;
}

} // namespace

MemberDependents::MemberDependents(CZUV3Doc& doc)
    : m_doc(doc),
      m_TLoads(IndexByMember<CTLoad>(doc, [](const CTLoad& t) { return t.m_nMember; })),
      m_Hinjis(IndexByMember<CHinji>(doc, [](const CHinji& h) { return h.m_nMember; })),
      m_MLoads(IndexByMember<CMLoad>(doc, [](const CMLoad& l) { return l.m_nMember; }))
{
}

void MemberDependents::Reverse(DocumentEdit& edit, int member) const
{
    // The range is the member count at construction, so a member added since, or a negative
    // number, has nothing to turn.
    if (member < 0 || member >= static_cast<int>(m_TLoads.size()))
        return;
    const size_t m = static_cast<size_t>(member);
    for (int t : m_TLoads[m])
        if (CTLoad* load = edit.Modify<CTLoad>(t))
            load->ReverseEnds();
    for (int h : m_Hinjis[m])
        if (CHinji* change = edit.Modify<CHinji>(h))
            change->ReverseEnds();
    // A member load that ran with the member now runs against it (its
    // nodes are the member's, the other way round); one placed since in
    // the order of the node numbers already lies the new way.
    const CMemb* memb = m_doc.PeekRecord<CMemb>(member);
    for (int l : m_MLoads[m]) {
        const CMLoad* load = m_doc.PeekRecord<CMLoad>(l);
        // Example: a member stored as 4→2 is normalized to 2→4, and the member is read back from
        // the document in its new order; a load placed with it as 4→2 now has node i equal to the
        // member's node j, so it matches and is reversed.
        if (memb && load && load->m_nNodeI == memb->m_nNodeJ && load->m_nNodeJ == memb->m_nNodeI)
            edit.Modify<CMLoad>(l)->ReverseEnds(m_doc, 0);
    }
}

void ReverseMemberDependents(DocumentEdit& edit, CZUV3Doc& doc, int member)
{
    MemberDependents(doc).Reverse(edit, member);
}

bool NormalizeMemberWithDependents(DocumentEdit& edit, CZUV3Doc& doc, int member, const MemberDependents* index)
{
    const CMemb* m = doc.PeekRecord<CMemb>(member);
    if (!m || m->m_nNodeI <= m->m_nNodeJ)
        return false;
    // The member is changed first, so the node check in Reverse reads its new order.
    edit.Modify<CMemb>(member)->NormalizeEnds();
    if (index)
        index->Reverse(edit, member);
    else
        ReverseMemberDependents(edit, doc, member);
    return true;
}

int NormalizeAllMembersWithDependents(DocumentEdit& edit, CZUV3Doc& doc)
{
    std::optional<MemberDependents> index;
    int turned = 0;
    for (int i = 0; i < doc.GetRecordCount<CMemb>(); ++i) {
        const CMemb* m = doc.PeekRecord<CMemb>(i);
        if (!m || m->m_nNodeI <= m->m_nNodeJ)
            continue;
        // The index is built only at the first member that needs turning, so a document whose
        // members are all in order is never scanned.
        if (!index)
            index.emplace(doc);
        NormalizeMemberWithDependents(edit, doc, i, &*index);
        ++turned;
    }
    return turned;
}
