// Cutting members: the cut of one member at a distance from its node i, the
// division command and the join of two crossing members.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "zuv3/document/CommandDialogs.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv_common/document/MemberSplitTools.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

using namespace editcmd;

namespace {

// The end data of one end of a member: its code, rigid zones, springs,
// splice and face positions.
struct MemberEndData {
    char code[3] = {'0', '0', '0'};
    int32_t rigid[3] = {0, 0, 0};
    double spring[3] = {0, 0, 0};
    int32_t splice = 0, faceY = 0, faceZ = 0;

    static MemberEndData Of(const CMemb& m, int end)
    {
        MemberEndData d;
        const char* code = end == 0 ? m.m_szEndCodeI : m.m_szEndCodeJ;
        for (int k = 0; k < 3; ++k) {
            d.code[k] = code[k];
            d.rigid[k] = m.m_nRigidZone[end * 3 + k];
            d.spring[k] = m.m_dEndSpring[end * 3 + k];
        }
        d.splice = end == 0 ? m.m_nSpliceI : m.m_nSpliceJ;
        d.faceY = m.m_nFaceY[end];
        d.faceZ = m.m_nFaceZ[end];
        return d;
    }
    void WriteTo(CMemb& m, int end) const
    {
        char* target = end == 0 ? m.m_szEndCodeI : m.m_szEndCodeJ;
        for (int k = 0; k < 3; ++k) {
            target[k] = code[k];
            m.m_nRigidZone[end * 3 + k] = rigid[k];
            m.m_dEndSpring[end * 3 + k] = spring[k];
        }
        (end == 0 ? m.m_nSpliceI : m.m_nSpliceJ) = splice;
        m.m_nFaceY[end] = faceY;
        m.m_nFaceZ[end] = faceZ;
    }
};

// The end factors of a restraint change: 3 and 4 at end i, 5 and 6 at
// end j.
struct SpaceHinjiEnds {
    using Factors = std::array<float, 2>;
    static int32_t& Member(CHinji& h) { return h.m_nMember; }
    static Factors Get(const CHinji& h, int end) { return {h.m_fFactor[3 + 2 * end], h.m_fFactor[4 + 2 * end]}; }
    static void Set(CHinji& h, int end, const Factors& f)
    {
        h.m_fFactor[3 + 2 * end] = f[0];
        h.m_fFactor[4 + 2 * end] = f[1];
    }
};

} // namespace

namespace editcmd {

struct SplitIndexes : membersplit::CutIndexes<ModelFinder, CHinji, CTLoad, &CHinji::m_nMember> {
    using CutIndexes::CutIndexes;
};

} // namespace editcmd

int CZUV3Doc::SplitMember(DocumentEdit& edit, int member, double d, SplitIndexes* indexes)
{
    CMemb* old = PeekRecord<CMemb>(member);
    if (!old)
        return -1;
    const int nodeI = old->m_nNodeI, nodeJ = old->m_nNodeJ;
    const CNode* A = PeekRecord<CNode>(nodeI);
    const CNode* B = PeekRecord<CNode>(nodeJ);
    if (!A || !B)
        return -1;
    const double L = old->GetLength(*this);
    if (membersplit::IsCutRefused(d, L))
        return -1;

    const membersplit::Point3 p = membersplit::CutPoint(SpaceModelForm::Point(*A), SpaceModelForm::Point(*B), d, L);
    BYTE frames[3];
    for (int k = 0; k < 3; ++k)
        frames[k] = A->m_byFrame[k] == B->m_byFrame[k] ? A->m_byFrame[k] : 0;
    std::optional<SplitIndexes> own;
    if (!indexes)
        indexes = &own.emplace(*this);
    ModelFinder& finder = indexes->finder;
    const int N = finder.FindOrAddNode(p[0], p[1], p[2], frames);
    if (N < 0 || N == nodeI)
        return -1;
    const int k = finder.FindOrAddMemb(nodeJ, N, old->m_nSection, old->m_dWeightPerLength);
    if (k < 0 || k == member)
        return -1;

    // The new piece runs from the old node j when the cut node is new (it
    // has the highest number); from a lower-numbered existing node it runs
    // the old way. Either way the old node j's end data go to its end there.
    CMemb* piece = edit.Modify<CMemb>(k);
    const bool turned = piece->m_nNodeI == nodeJ;
    const int endAtJ = turned ? 0 : 1;
    MemberEndData::Of(*old, 1).WriteTo(*piece, endAtJ);
    piece->m_nSection = old->m_nSection;
    piece->m_dWeightPerLength = old->m_dWeightPerLength;
    std::copy(std::begin(old->m_dStiffnessFactor), std::end(old->m_dStiffnessFactor), piece->m_dStiffnessFactor);
    piece->m_nBucklingFactor[0] = old->m_nBucklingFactor[0];
    piece->m_nBucklingFactor[1] = old->m_nBucklingFactor[1];
    piece->m_nDesignGroup = old->m_nDesignGroup;
    piece->m_nLateralRestraint = old->m_nLateralRestraint;
    piece->m_nDesignSettingNo = old->m_nDesignSettingNo;
    piece->m_nAxisAngle = turned ? -old->m_nAxisAngle : old->m_nAxisAngle;

    CMemb* cut = edit.Modify<CMemb>(member);
    cut->m_nNodeJ = N;
    finder.MemberEndsChanged(member, {nodeI, nodeJ}, {nodeI, N});
    MemberEndData().WriteTo(*cut, 1);

    // Releases at the old node j and the temperature loads follow the piece.
    membersplit::CarryEndJReleases<CHinji, SpaceHinjiEnds>(*this, edit, indexes->releases, member, k, turned);
    membersplit::CopyTemperatureLoads<SpaceModelForm>(*this, edit, indexes->temperatures, member, k, turned);
    edit.Refresh(kRefreshMemberGraph | kRefreshRedraw);
    return k;
}

void CZUV3Doc::OnDivideMembers()
{
    // Every member is checked before the first cut, so that a refusal cuts
    // nothing; a refused cut of a piece is passed over.
    // The cuts find nodes, members and what goes with them through indexes
    // built at the first cut.
    const membersplit::DivisionRules rules{true, membersplit::RefusedCut::PassOver};
    std::optional<SplitIndexes> indexes;
    membersplit::DivideMembers<SpaceModelForm>(
        *this, GetCommandDialogs().askDivision, SelectedMembers(*this), rules,
        [this, &indexes](DocumentEdit& edit, int m, double d) {
            if (!indexes)
                indexes.emplace(*this);
            return SplitMember(edit, m, d, &*indexes);
        },
        [this](DocumentEdit& edit, size_t mark) {
            ForEachRecord<CMemb>([](CMemb& memb, int) { memb.m_bSelected = false; });
            m_nSelMemb = 0;
            if (edit.Mark() == mark) {
                // Every cut was refused: nothing to take back later.
                UpdateAllViews();
                return;
            }
            CommitShowingTable(*this, edit, kGridMembers, kRefreshMemberGraph | kRefreshAllViews);
        });
}

void CZUV3Doc::OnJoinCrossingMembers()
{
    membersplit::JoinCrossingMembers<SpaceModelForm>(
        *this, SelectedMembers(*this), [this](DocumentEdit& edit, int m, double d) { return SplitMember(edit, m, d); },
        [this](DocumentEdit& edit) {
            CommitShowingTable(*this, edit, kGridMembers, kRefreshMemberGraph | kRefreshAllViews);
        });
}
