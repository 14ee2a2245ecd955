// The in-plane buckling-length factors of the plane frame's steel columns
// from the stiffness of the beams and columns at their ends (a frame free
// to sway), and the "-lk" list of the values behind them: the shared walk
// and rows (zuv_common/design/ColumnRestraint.h) over the plane frame.
#include "zuv2/document/ZUV2Doc.h"

#include "zuv2/design/PlaneDesignModel.h"
#include "zuv2/document/DesignDataDialogs.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/ColumnRestraint.h"
#include "zuv_common/document/DesignGroupCommands.h"
#include "zuv_common/sections/SectionProperties.h"

#include <array>
#include <vector>

namespace zuv2 {

namespace {

// The node's rotation in the plane is the third degree of freedom.
constexpr int kBucklingRotationDof = 2;

// The plane frame as the shared column walk reads it: every member bends in
// the frame's plane (a beam's bending acts wholly on the column), an end
// code of 0 is rigid, the stiffness is I of the section times the member's
// stiffness ratio of I.
class PlaneColumnFrame {
public:
    explicit PlaneColumnFrame(CZUV2Doc& doc) : m_doc(doc), m_design(doc) {}

    PlaneDesignModel& Design() { return m_design; }
    int MemberCount() const { return m_doc.GetRecordCount<CMemb>(); }
    int MemberKind(int m)
    {
        const CSect* sect = m_doc.PeekRecord<CSect>(Memb(m).section);
        return sect ? sect->m_byMemberKind : -1;
    }
    int NodeOf(int m, int end) { return Memb(m).GetNodeIndex(end); }
    bool EndRigid(int m, int end) { return Memb(m).endCode[end == 0 ? 0 : 1] == CMemb::kRigid; }
    bool RigidCode(const CString& code) { return code.GetLength() > 0 && code[0] == L'0'; }
    double Length(int m) { return Memb(m).GetLength(m_doc); }
    bool RotationFixed(int node)
    {
        const CNode* n = m_doc.PeekRecord<CNode>(node);
        return n && n->IsRestrained(kBucklingRotationDof);
    }
    double BeamInertia(int m) { return ColumnInertia(m); }
    double ColumnInertia(int m)
    {
        return m_doc.PeekRecord<CSect>(Memb(m).section)->m_dProp[kPlanePropI] * Memb(m).ratio[2];
    }
    double Projection(int, int) { return 1.0; }
    CString SectionName(int m) { return m_doc.PeekRecord<CSect>(Memb(m).section)->GetName(); }

private:
    const CMemb& Memb(int m) { return *m_doc.PeekRecord<CMemb>(m); }
    CZUV2Doc& m_doc;
    PlaneDesignModel m_design;
};
static_assert(ColumnFrameAccess<PlaneColumnFrame>);

} // namespace

bool CZUV2Doc::CalcColumnEndRestraint(int column, ColumnRestraint& r)
{
    if (!PeekRecord<CMemb>(column))
        return false;
    PlaneColumnFrame frame(*this);
    ColumnRestraintWalk walk(frame);
    return walk.Walk(column, r);
}

int CZUV2Doc::ComputeBucklingFactorList(bool allColumns, CString& list, std::vector<std::array<int32_t, 3>>& factors)
{
    // One pass: the plane's own bending; the other factor is kept.
    return designcmd::BuildBucklingFactorList<CMemb, &CMemb::buckling, CSect>(
        *this, allColumns, [](const CMemb& memb) { return memb.IsSelected(); },
        L"  i-j   SEC    kc*lc   lc    kc     GA     GB      Ic    lc      AIc   Alc    BIc   Blc  "
        L"ΣAIg/Alg ΣBIg/Blg\r\n"
        L"               (cm)   (cm)                        (cm4) (cm)    (cm4)  (cm)  (cm4) (cm)    "
        L"(cm3)     (cm3)  \r\n",
        1,
        [this](int, const std::vector<int>& columns, const std::vector<int>& chosen) {
            PlaneColumnFrame frame(*this);
            return ComputeSwayColumnFactors(frame, columns, chosen, CString());
        },
        list, factors);
}

void CZUV2Doc::ComputeBucklingFactors()
{
    designcmd::RunBucklingFactors<CMemb, &CMemb::buckling>(
        *this, GetDesignDataDialogs(), {950, 600, 0x10000 + 32854},
        [this](bool all, CString& list, std::vector<std::array<int32_t, 3>>& factors) {
            return ComputeBucklingFactorList(all, list, factors);
        });
}

} // namespace zuv2
