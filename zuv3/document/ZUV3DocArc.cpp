// Arc members and the member code angle.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/CommandDialogs.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/resources/strings/MemberToolsIds.h"
#include "zuv_common/document/ArcTools.h"
#include "zuv_common/units/Units.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

using namespace editcmd;

namespace {

// Added to kHelpOfCommand to form the help context of the code-angle prompt.
constexpr UINT kCmdCodeAngle = 32825;

// Clears the end code, rigid zones and springs of one end.
void MakeEndRigid(CMemb& m, int end)
{
    // End 0 is end i and any other value is end j. Each end uses three slots at end * 3 + k, so
    // end 1 uses slots 3 to 5.
    char* code = end == 0 ? m.m_szEndCodeI : m.m_szEndCodeJ;
    for (int k = 0; k < 3; ++k) {
        code[k] = CMemb::kEndRigid;
        m.m_nRigidZone[end * 3 + k] = 0;
        m.m_dEndSpring[end * 3 + k] = 0.0;
    }
}

// Takes the end code, rigid zones and springs of end j of another member.
void TakeEndJoint(CMemb& m, const CMemb& from)
{
    // Slots 3 to 5 hold end j, so the last piece ends with the original member's j joint.
    for (int k = 0; k < 3; ++k) {
        m.m_szEndCodeJ[k] = from.m_szEndCodeJ[k];
        m.m_nRigidZone[3 + k] = from.m_nRigidZone[3 + k];
        m.m_dEndSpring[3 + k] = from.m_dEndSpring[3 + k];
    }
}

// Truncation is toward zero, so -12.7 becomes -12.
int32_t TruncatedInt(double v) { return static_cast<int32_t>(std::trunc(v)); }

} // namespace

BOOL CZUV3Doc::ArcMember(DocumentEdit& edit, int member, int radius, int count, int mode, NodeFinder* nodes)
{
    const CMemb* m = PeekRecord<CMemb>(member);
    // Fewer than two pieces cannot form an arc, so the member is refused.
    if (!m || count < 2)
        return FALSE;
    const int nodeI = m->m_nNodeI, nodeJ = m->m_nNodeJ;
    const CNode* Pi = PeekRecord<CNode>(nodeI);
    const CNode* Pj = PeekRecord<CNode>(nodeJ);
    if (!Pi || !Pj)
        return FALSE;
    const double dx = static_cast<double>(Pj->m_nX) - Pi->m_nX;
    const double dy = static_cast<double>(Pj->m_nY) - Pi->m_nY;
    const double dz = static_cast<double>(Pj->m_nZ) - Pi->m_nZ;
    // h is the member's length in plan, used to scale the plan coordinate u back to X and Y.
    const double h = std::sqrt(dx * dx + dy * dy);
    // A vertical member has no vertical plane of its own.
    if (h == 0)
        return FALSE;
    // In the vertical plane through the member: u along the plan from node
    // i towards node j, v upwards; node i at (0, 0), node j at (h, dz).
    const std::optional<arctools::ArcGeometry> arc = arctools::ArcThrough(0, 0, h, dz, radius, mode, 2 * units::kPi);
    if (!arc)
        return FALSE;
    const double xi = Pi->m_nX, yi = Pi->m_nY, zi = Pi->m_nZ;
    std::optional<NodeFinder> own;
    // A finder is built only when the caller passes none, so a single call still merges its arc
    // points with existing nodes.
    NodeFinder& finder = nodes ? *nodes : own.emplace(*this);
    const std::vector<int> chain = arctools::ArcNodeChain(
        *arc, count, nodeI, nodeJ,
        [&](double u, double v) -> std::optional<std::array<int, 3>> {
            // Example: node i at (0, 0, 0) and node j at (300, 400, 0) give h = 500. At u = 250
            // the point has x = 150 and y = 200.
            const std::optional<int> x = editkit::TruncatedInRange(xi + u * dx / h);
            const std::optional<int> y = editkit::TruncatedInRange(yi + u * dy / h);
            const std::optional<int> z = editkit::TruncatedInRange(zi + v);
            // A coordinate outside the int range drops the point rather than wrapping.
            if (!x || !y || !z)
                return std::nullopt;
            return std::array<int, 3>{*x, *y, *z};
        },
        [&finder](const std::array<int, 3>& p) { return finder.FindOrAddNode(p); });
    // An empty chain leaves the member unchanged and reports failure.
    if (chain.empty())
        return FALSE;
    // The first piece gets a rigid j end, middle pieces are rigid at both ends, and the last piece
    // takes the original member's j-end joint.
    arctools::ReplaceByPieces<&CMemb::m_nNodeI, &CMemb::m_nNodeJ, CMemb>(
        *this, edit, member, chain, [](CMemb& first) { MakeEndRigid(first, 1); },
        [](CMemb& piece) {
            MakeEndRigid(piece, 0);
            MakeEndRigid(piece, 1);
        },
        [](CMemb& last, const CMemb& original) { TakeEndJoint(last, original); });
    edit.Refresh(kRefreshMemberGraph | kRefreshRedraw);
    return TRUE;
}

void CZUV3Doc::OnArcMembers()
{
    // ArcMember refuses a vertical member. The points of every arc become
    // nodes through one finder, built at the first arc.
    std::optional<NodeFinder> nodes;
    arctools::BendMembersToArcs<CMemb>(
        *this, GetCommandDialogs().askArc, SelectedMembers(*this), strid::kMembersNotArced,
        [this, &nodes](DocumentEdit& edit, int m, int r, const ArcInput& in) {
            if (!nodes)
                nodes.emplace(*this);
            return ArcMember(edit, m, r, in.count, in.mode, &*nodes) != FALSE;
        },
        [this](DocumentEdit& edit) {
            CommitShowingTable(*this, edit, kGridMembers, kRefreshMemberGraph | kRefreshExtents | kRefreshAllViews);
        });
}

void CZUV3Doc::OnSetCodeAngle()
{
    ValueRequest request;
    request.prompt = LoadResItem(strid::kCodeAnglePrompt, 0);
    request.unit = LoadResItem(strid::kCodeAnglePrompt, 1);
    request.value = L"0";
    request.helpContext = kHelpOfCommand + kCmdCodeAngle;
    double typed = 0;
    if (!AskNumber(request, typed))
        return;
    // The angle is kept in hundredths of a degree, reduced modulo 180 with its sign. For example,
    // 200.5 gives 2050, and -30 gives -3000.
    const int32_t angle = TruncatedInt(std::fmod(typed, 180.0) * 100.0);
    LazyEdit edit(*this, EditResults::Discarded);
    for (int m : SelectedMembers(*this)) {
        CMemb& memb = *PeekRecord<CMemb>(m);
        // A member already at the angle is skipped and records no undo.
        if (memb.m_nAxisAngle == angle)
            continue;
        RecordFields<&CMemb::m_nAxisAngle>(*edit, kUndoMembAxisAngle, memb, m);
        memb.m_nAxisAngle = angle;
    }
    // With no member changed, including an empty selection, nothing is committed and
    // NothingChanged is called instead.
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridMembers, kRefreshAllViews);
    else
        NothingChanged();
}
