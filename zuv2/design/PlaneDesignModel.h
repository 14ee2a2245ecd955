// The plane document as the shared design routines read it
// (DesignModelAccess): members, node levels, position texts and what a
// check group's haunch rule needs of a section.
#pragma once

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/DesignMember.h"
#include "zuv_common/design/DesignSectionKind.h"
#include "zuv_common/design/GroupMembInfo.h"
#include "zuv_common/records/Mate.h"

namespace zuv2 {

class PlaneDesignModel {
public:
    explicit PlaneDesignModel(CZUV2Doc& doc) : m_doc(doc) {}

    CZUV2Doc& Document() { return m_doc; }
    int MemberCount() const { return m_doc.GetRecordCount<CMemb>(); }
    int NodeCount() const { return m_doc.GetRecordCount<CNode>(); }
    const CMemb& Member(int index) { return *m_doc.GetMemb(index); }
    double MemberLength(int index) { return Member(index).GetLength(m_doc); }
    // Z plus the height to the floor surface, hundredths of a cm.
    double NodeLevel(int index)
    {
        const CNode* n = m_doc.PeekRecord<CNode>(index);
        return n ? static_cast<double>(n->z) + n->floorHeight : 0.0;
    }
    // The Z coordinate of a node (hundredths of a cm), 0 for none.
    double NodeZ(int index)
    {
        const CNode* n = m_doc.PeekRecord<CNode>(index);
        return n ? static_cast<double>(n->z) : 0.0;
    }
    // The member kind (DesignMemberKind) of a section, -1 without one; with
    // rcOnly -1 too for a section whose material is not RC.
    int SectionKind(int index, bool rcOnly = false) { return DesignSectionKindOf<CSect>(m_doc, index, rcOnly); }
    CString PositionText(int a, int b) { return m_doc.FormatMemberPosition(a, b); }
    bool SectionName(int index, CString& name) { return DesignSectionNameOf<CSect>(m_doc, index, name); }
    DesignHaunchRule HaunchRule(int index, double (&haunch)[2])
    {
        return DesignHaunchRuleOf<CSect>(m_doc, index, haunch);
    }

    // ---- check groups ----
    // A chain runs backwards when its end node lies before its start node:
    // at a smaller X, or at the same X and a smaller Z.
    bool ChainReversed(int start, int end)
    {
        const CNode* a = m_doc.PeekRecord<CNode>(start);
        const CNode* b = m_doc.PeekRecord<CNode>(end);
        return a && b && (b->x < a->x || (b->x == a->x && b->z < a->z));
    }

private:
    CZUV2Doc& m_doc;
};
static_assert(DesignModelAccess<PlaneDesignModel>);

} // namespace zuv2
