// Cutting members of the plane frame: the cut of one member at a distance
// from its end i, the division command and the join of two crossing
// members. Where the cuts lie and when they are refused is the shared
// membersplit kit; what a cut hands on to the new piece is the plane
// member's own.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv_common/document/MemberSplitTools.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>

namespace zuv2 {

using namespace editcmd;

namespace {

// What the piece from the old node j takes of the member it was cut from,
// written as if the piece ran from the old node j (its end i there): that
// end's code, spring, rigid zone, splice and faces, the stiffness, design
// and buckling data, and the strengths seen from the other end (the shear
// strength at the cut the smaller of the two).
void SplitTakeOverFarEnd(const CMemb& old, CMemb& piece)
{
    piece.section = old.section;
    piece.weight = old.weight;
    piece.endCode[0] = old.endCode[1];
    piece.spring[0] = old.spring[1];
    piece.rigidZone[0] = old.rigidZone[1];
    piece.spliceI = old.spliceJ;
    piece.face[0] = old.face[1];
    piece.face[2] = old.face[3];
    std::copy(std::begin(old.ratio), std::end(old.ratio), std::begin(piece.ratio));
    piece.checkGroup = old.checkGroup;
    piece.buckling[0] = old.buckling[0];
    piece.buckling[1] = old.buckling[1];
    piece.reserved = old.reserved;
    const float* s = old.strength;
    float* t = piece.strength;
    t[CMemb::kNuCompression] = s[CMemb::kNuCompression];
    t[CMemb::kNuTension] = s[CMemb::kNuTension];
    t[CMemb::kQzuI] = s[CMemb::kQzuJ];
    t[CMemb::kQzuJ] = std::min(s[CMemb::kQzuI], s[CMemb::kQzuJ]);
    t[CMemb::kMyuPlusI] = s[CMemb::kMyuMinusJ];
    t[CMemb::kMyuMinusI] = s[CMemb::kMyuPlusJ];
    t[CMemb::kMyuPlusJ] = s[CMemb::kMyuMinusI];
    t[CMemb::kMyuMinusJ] = s[CMemb::kMyuPlusI];
}

// The end data of end j cleared: the member now ends at the cut node.
void SplitClearEndJ(CMemb& m)
{
    m.endCode[1] = CMemb::kRigid;
    m.spring[1] = 0;
    m.rigidZone[1] = 0;
    m.spliceJ = 0;
    m.face[1] = 0;
    m.face[3] = 0;
}

// The bending factor of a restraint change at each end.
struct PlaneHinjiEnds {
    using Factors = std::array<float, 1>;
    static int32_t& Member(CHinji& h) { return h.member; }
    static Factors Get(const CHinji& h, int end) { return {h.factor[CMemb::kMomentFactorI + end]}; }
    static void Set(CHinji& h, int end, const Factors& f) { h.factor[CMemb::kMomentFactorI + end] = f[0]; }
};

// Commits a division or a crossing join that cut something, showing the
// member table.
void FinishSplitCommand(CZUV2Doc& doc, DocumentEdit& edit)
{
    // The cut nodes and the moved end data change which nodes hold only pins.
    doc.UpdatePinnedNodeMarks();
    doc.ShowGridTable(edit, CZUV2Doc::kGridMembers);
    edit.Refresh(kRefreshMemberGraph | kRefreshAllViews);
    edit.Commit();
}

} // namespace

namespace editcmd {

struct SplitIndexes
    : membersplit::CutIndexes<bulk::ModelFinder<CZUV2Doc, PlaneModelForm>, CHinji, CTLoad, &CHinji::member> {
    using CutIndexes::CutIndexes;
};

} // namespace editcmd

int CZUV2Doc::SplitMember(DocumentEdit& edit, int member, double x, SplitIndexes* indexes)
{
    const CMemb* found = PeekRecord<CMemb>(member);
    if (!found)
        return -1;
    const CMemb old(*found);
    const int nodeI = old.nodeI, nodeJ = old.nodeJ;
    const CNode* A = PeekRecord<CNode>(nodeI);
    const CNode* B = PeekRecord<CNode>(nodeJ);
    if (!A || !B)
        return -1;
    const double L = old.GetLength(*this);
    if (membersplit::IsCutRefused(x, L))
        return -1;

    const membersplit::Point3 p = membersplit::CutPoint(PlaneModelForm::Point(*A), PlaneModelForm::Point(*B), x, L);
    std::optional<SplitIndexes> own;
    if (!indexes)
        indexes = &own.emplace(*this);
    auto& finder = indexes->finder;
    const int N = finder.FindOrAddNode({p[0], 0, p[2]});
    if (N < 0 || N == nodeI || N == nodeJ)
        return -1;
    const int k = finder.FindOrAddMemb(nodeJ, N, old.section, old.weight);
    if (k < 0 || k == member)
        return -1;

    // The piece runs from the old node j when the cut node is new (it has
    // the highest number); from an existing node numbered below the old
    // node j it runs the old way. Either way the old end j's data go to its
    // end at the old node j.
    CMemb* piece = edit.Modify<CMemb>(k);
    CMemb built(*piece);
    const bool fromOldJ = built.nodeI == nodeJ;
    if (!fromOldJ)
        built.ExchangeEnds();
    SplitTakeOverFarEnd(old, built);
    if (!fromOldJ)
        built.ExchangeEnds();
    // The bracing reference is taken as it stands.
    built.lateralRestraint = old.lateralRestraint;
    *piece = built;

    CMemb* cut = edit.Modify<CMemb>(member);
    cut->nodeJ = N;
    finder.MemberEndsChanged(member, {nodeI, nodeJ}, {nodeI, N});
    SplitClearEndJ(*cut);

    // Releases at the old node j and the temperature loads follow the piece.
    membersplit::CarryEndJReleases<CHinji, PlaneHinjiEnds>(*this, edit, indexes->releases, member, k, fromOldJ);
    membersplit::CopyTemperatureLoads<PlaneModelForm>(*this, edit, indexes->temperatures, member, k, fromOldJ);
    edit.Refresh(kRefreshMemberGraph | kRefreshRedraw);
    return k;
}

void CZUV2Doc::OnDivideMembers()
{
    // Each member is checked when its turn comes: a refusal keeps the
    // members divided before it. A cut refused inside a member stops there
    // too, so that no later cut acts on another member.
    // The cuts find nodes, members and what goes with them through indexes
    // built at the first cut.
    const membersplit::DivisionRules rules{false, membersplit::RefusedCut::Stop};
    std::optional<SplitIndexes> indexes;
    membersplit::DivideMembers<PlaneModelForm>(
        *this, GetCommandDialogs().askDivision, SelectedMembers(*this), rules,
        [this, &indexes](DocumentEdit& edit, int m, double d) {
            if (!indexes)
                indexes.emplace(*this);
            return SplitMember(edit, m, d, &*indexes);
        },
        [this](DocumentEdit& edit, size_t mark) {
            UpdateSelectionFlags();
            if (edit.Mark() == mark) {
                UpdateAllViews();
                return;
            }
            FinishSplitCommand(*this, edit);
        });
}

void CZUV2Doc::OnJoinCrossingMembers()
{
    membersplit::JoinCrossingMembers<PlaneModelForm>(
        *this, SelectedMembers(*this), [this](DocumentEdit& edit, int m, double d) { return SplitMember(edit, m, d); },
        [this](DocumentEdit& edit) { FinishSplitCommand(*this, edit); });
    UpdateSelectionFlags();
}

} // namespace zuv2
