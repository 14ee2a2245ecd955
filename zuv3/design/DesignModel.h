// The three-dimensional document as the shared design routines read it
// (DesignModelAccess): members, node levels, position texts and what a
// check group's haunch rule needs of a section.
#pragma once

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/DesignMember.h"
#include "zuv_common/design/DesignSectionKind.h"
#include "zuv_common/design/GroupMembInfo.h"
#include "zuv_common/records/Mate.h"

class DesignModel {
public:
    explicit DesignModel(CZUV3Doc& doc) : m_doc(doc) {}

    int MemberCount() const { return m_doc.GetRecordCount<CMemb>(); }
    int NodeCount() const { return m_doc.GetRecordCount<CNode>(); }
    const CMemb& Member(int index) { return *m_doc.GetMemb(index); }
    double MemberLength(int index) { return Member(index).GetLength(m_doc); }
    double NodeLevel(int index)
    {
        const CNode* n = m_doc.PeekRecord<CNode>(index);
        return n ? static_cast<double>(n->m_nZ) + n->m_nFloorHeight : 0.0;
    }
    // The Z coordinate of a node (hundredths of a cm), 0 for none.
    double NodeZ(int index)
    {
        const CNode* n = m_doc.PeekRecord<CNode>(index);
        return n ? static_cast<double>(n->m_nZ) : 0.0;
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

private:
    CZUV3Doc& m_doc;
};
static_assert(DesignModelAccess<DesignModel>);

// Fills the check-group record of group g.m_group from the document (see
// the shared BuildGroupMemberList): true for one open chain.
bool BuildGroupMemberList(CZUV3Doc& doc, CGroupMembInfo& g);
