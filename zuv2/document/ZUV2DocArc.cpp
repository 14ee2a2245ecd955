// Members bent into circular arcs: the command over the selected members
// and the bending of one member into the pieces of its arc.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/resources/strings/MemberShapesIds.h"
#include "zuv_common/document/ArcTools.h"
#include "zuv_common/units/Units.h"

#include <array>
#include <optional>
#include <vector>

namespace zuv2 {

bool CZUV2Doc::BendMemberToArc(DocumentEdit& edit, int member, int radius, int count, int mode,
                               editcmd::NodeFinder* nodes)
{
    const CMemb* memb = PeekRecord<CMemb>(member);
    if (!memb || count < 2)
        return false;
    const int nodeI = memb->nodeI, nodeJ = memb->nodeJ;
    const CNode* pi = PeekRecord<CNode>(nodeI);
    const CNode* pj = PeekRecord<CNode>(nodeJ);
    if (!pi || !pj)
        return false;
    const std::optional<arctools::ArcGeometry> arc =
        arctools::ArcThrough(pi->x, pi->z, pj->x, pj->z, radius, mode, units::kTwoPi14);
    if (!arc)
        return false;
    std::optional<editcmd::NodeFinder> own;
    editcmd::NodeFinder& finder = nodes ? *nodes : own.emplace(*this);
    const std::vector<int> chain = arctools::ArcNodeChain(
        *arc, count, nodeI, nodeJ,
        [](double u, double v) -> std::optional<std::array<int, 2>> {
            const std::optional<int> x = editkit::TruncatedInRange(u);
            const std::optional<int> z = editkit::TruncatedInRange(v);
            if (!x || !z)
                return std::nullopt;
            return std::array<int, 2>{*x, *z};
        },
        [&finder](const std::array<int, 2>& p) { return finder.FindOrAddNode({p[0], 0, p[1]}); });
    if (chain.empty())
        return false;
    // The member keeps its end i; the pieces inside the arc are rigid at
    // both ends with neither rigid zone nor spring; the last piece takes the
    // member's former end j.
    arctools::ReplaceByPieces<&CMemb::nodeI, &CMemb::nodeJ, CMemb>(
        *this, edit, member, chain,
        [](CMemb& first) {
            first.endCode[1] = CMemb::kRigid;
            first.rigidZone[1] = 0;
            first.spring[1] = 0;
        },
        [](CMemb& piece) {
            for (int k = 0; k < 3; ++k) {
                piece.endCode[k] = CMemb::kRigid;
                piece.rigidZone[k] = 0;
                piece.spring[k] = 0;
            }
        },
        [](CMemb& last, const CMemb& original) {
            last.endCode[1] = original.endCode[1];
            last.rigidZone[1] = original.rigidZone[1];
            last.spring[1] = original.spring[1];
        });
    // A point found on a node below node i turns the first piece.
    PutMemberInOrder(member);
    edit.Refresh(kRefreshMemberGraph | kRefreshExtents | kRefreshRedraw);
    return true;
}

void CZUV2Doc::OnArcMembers()
{
    // The points of every arc become nodes through one finder, built at the
    // first arc.
    std::optional<editcmd::NodeFinder> nodes;
    arctools::BendMembersToArcs<CMemb>(
        *this, GetCommandDialogs().askArc, editcmd::SelectedMembers(*this), strid::kMembersNotArced,
        [this, &nodes](DocumentEdit& edit, int m, int r, const ArcInput& in) {
            if (!nodes)
                nodes.emplace(*this);
            return BendMemberToArc(edit, m, r, in.count, in.mode, &*nodes);
        },
        [this](DocumentEdit& edit) { CommitReshaped(edit, kGridMembers); });
}

} // namespace zuv2
