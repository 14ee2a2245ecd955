// The buckling-length factors of steel columns from the stiffness of the
// beams and columns at their ends (a frame free to sway), and the "-lk"
// list of the values behind them.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/design/DesignModel.h"
#include "zuv3/document/DesignDataDialogs.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/design/ColumnRestraint.h"
#include "zuv_common/document/DesignGroupCommands.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"

#include <vector>

namespace {

constexpr unsigned kBucklingHelp = 0x10000 + 32854;
constexpr int kBucklingViewerWidth = 1000, kBucklingViewerHeight = 600;

// The space frame as the shared column walk reads it in one direction
// (0 bending about y, 1 about z): the end-code character of the direction,
// the rotation of the node's support about global Y or X, and the share of
// a beam's bending that acts in the column's plane of bending.
class SpaceColumnFrame {
public:
    SpaceColumnFrame(CZUV3Doc& doc, int direction) : m_doc(doc), m_design(doc), m_direction(direction) {}

    DesignModel& Design() { return m_design; }
    int MemberCount() const { return m_doc.GetRecordCount<CMemb>(); }
    int MemberKind(int m)
    {
        const CSect* sect = m_doc.PeekRecord<CSect>(Memb(m).m_nSection);
        return sect ? sect->m_byMemberKind : -1;
    }
    int NodeOf(int m, int end) { return end == 0 ? Memb(m).m_nNodeI : Memb(m).m_nNodeJ; }
    bool EndRigid(int m, int end)
    {
        return (end == 0 ? Memb(m).m_szEndCodeI : Memb(m).m_szEndCodeJ)[1 + m_direction] == CMemb::kEndRigid;
    }
    bool RigidCode(const CString& code) { return code.GetLength() > 1 && code[1] == CMemb::kEndRigid; }
    double Length(int m) { return Memb(m).GetLength(m_doc); }
    bool RotationFixed(int node)
    {
        const int restraintBit = m_direction == 0 ? 4 : 3;
        const CNode* n = m_doc.PeekRecord<CNode>(node);
        return n && (n->m_nRestraint >> restraintBit & 1) != 0;
    }
    double BeamInertia(int m)
    {
        return m_doc.PeekRecord<CSect>(Memb(m).m_nSection)->m_dProp[kPropIy] * Memb(m).m_dStiffnessFactor[4];
    }
    double ColumnInertia(int m)
    {
        const CSect& sect = *m_doc.PeekRecord<CSect>(Memb(m).m_nSection);
        return m_direction == 0 ? sect.m_dProp[kPropIy] * Memb(m).m_dStiffnessFactor[4]
                                : sect.m_dProp[kPropIz] * Memb(m).m_dStiffnessFactor[5];
    }
    // The entry of R = Tc^T Tb that carries the beam's bending about its y
    // axis into the column's direction.
    double Projection(int c, int b)
    {
        Matrix12 tc, tb;
        Memb(c).GetTransformMatrix(m_doc, tc);
        Memb(b).GetTransformMatrix(m_doc, tb);
        const int row = m_direction == 0 ? 4 : 5;
        double r = 0.0;
        for (int i = 0; i < 12; ++i)
            r += tc(i, row) * tb(i, 4);
        return r;
    }
    CString SectionName(int m) { return m_doc.PeekRecord<CSect>(Memb(m).m_nSection)->GetName(); }

private:
    const CMemb& Memb(int m) { return *m_doc.PeekRecord<CMemb>(m); }
    CZUV3Doc& m_doc;
    DesignModel m_design;
    int m_direction;
};
static_assert(ColumnFrameAccess<SpaceColumnFrame>);

} // namespace

bool CZUV3Doc::CalcColumnEndRestraint(int column, int direction, ColumnRestraint& r)
{
    if (!PeekRecord<CMemb>(column))
        return false;
    SpaceColumnFrame frame(*this, direction);
    ColumnRestraintWalk walk(frame);
    return walk.Walk(column, r);
}

int CZUV3Doc::ComputeBucklingFactorList(bool allColumns, CString& list, std::vector<std::array<int32_t, 3>>& factors)
{
    static const wchar_t* const kPassLabels[2] = {L"X:", L"Y:"};
    return designcmd::BuildBucklingFactorList<CMemb, &CMemb::m_nBucklingFactor, CSect>(
        *this, allColumns, [](const CMemb& memb) { return (memb.m_nFlags & 1) != 0 && memb.m_bSelected; },
        L"    i-j   SEC    kc*lc   lc    kc     GA     GB      Ic    lc      AIc   Alc    BIc   Blc  "
        L"ΣAIg/Alg ΣBIg/Blg\r\n"
        L"                 (cm)   (cm)                        (cm4) (cm)    (cm4)  (cm)  (cm4)  (cm)   "
        L"(cm3)     (cm3)  \r\n",
        2,
        [this](int pass, const std::vector<int>& columns, const std::vector<int>& chosen) {
            SpaceColumnFrame frame(*this, pass);
            return ComputeSwayColumnFactors(frame, columns, chosen, kPassLabels[pass]);
        },
        list, factors);
}

void CZUV3Doc::ComputeBucklingFactors()
{
    designcmd::RunBucklingFactors<CMemb, &CMemb::m_nBucklingFactor>(
        *this, GetDesignDataDialogs(), {kBucklingViewerWidth, kBucklingViewerHeight, kBucklingHelp},
        [this](bool all, CString& list, std::vector<std::array<int32_t, 3>>& factors) {
            return ComputeBucklingFactorList(all, list, factors);
        });
}
