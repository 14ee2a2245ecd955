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
#include "zuv_common/units/Units.h"

#include <cmath>
#include <vector>

using namespace editcmd;

namespace {

constexpr UINT kCmdCodeAngle = 32825;

// Clears the end code, rigid zones and springs of one end.
void MakeEndRigid(CMemb& m, int end)
{
    char* code = end == 0 ? m.m_szEndCodeI : m.m_szEndCodeJ;
    for (int k = 0; k < 3; ++k) {
        code[k] = CMemb::kEndRigid;
        m.m_nRigidZone[end * 3 + k] = 0;
        m.m_dEndSpring[end * 3 + k] = 0.0;
    }
}

// Takes the end code, rigid zones and springs of one end of another member.
void CopyEndJoint(CMemb& m, int end, const CMemb& from, int fromEnd)
{
    char* code = end == 0 ? m.m_szEndCodeI : m.m_szEndCodeJ;
    const char* source = fromEnd == 0 ? from.m_szEndCodeI : from.m_szEndCodeJ;
    for (int k = 0; k < 3; ++k) {
        code[k] = source[k];
        m.m_nRigidZone[end * 3 + k] = from.m_nRigidZone[fromEnd * 3 + k];
        m.m_dEndSpring[end * 3 + k] = from.m_dEndSpring[fromEnd * 3 + k];
    }
}

int32_t TruncatedInt(double v) { return static_cast<int32_t>(std::trunc(v)); }

} // namespace

BOOL CZUV3Doc::ArcMember(DocumentEdit& edit, int member, int radius, int count, int mode)
{
    const CMemb* m = PeekRecord<CMemb>(member);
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
    const double h = std::sqrt(dx * dx + dy * dy);
    const double c = std::sqrt(h * h + dz * dz);
    const double R = radius;
    // A vertical member has no vertical plane of its own.
    if (c > 2 * R || h == 0)
        return FALSE;

    // In the vertical plane through the member: u along the plan from node
    // i towards node j, v upwards; node i at (0, 0), node j at (h, dz).
    const double s = mode == 0 || mode == 2 ? 1.0 : -1.0;
    const double k = s * std::sqrt(R * R - c * c / 4) / c;
    const double uc = h / 2 + k * dz, vc = dz / 2 - k * h;
    // A chord of the diameter has its centre on the chord (vc = 0): the
    // angle of node i is then taken on the side of the mode (above the
    // chord for the modes 0 and 2), not by the sign of a zero.
    const double ti = std::atan2(vc == 0 ? (s > 0 ? 0.0 : -0.0) : -vc, -uc);
    const double tj = std::atan2(dz - vc, h - uc);
    const double xi = Pi->m_nX, yi = Pi->m_nY, zi = Pi->m_nZ;

    // The nodes of the chain; a point that falls on the node before it (a
    // short chord cut into many pieces) is passed over.
    std::vector<int> chain{nodeI};
    for (int p = 1; p < count; ++p) {
        double theta;
        if (mode == 0 || mode == 1)
            theta = ti + (tj - ti) * p / count;
        else if (ti > tj)
            theta = ti + (2 * units::kPi - ti + tj) * p / count;
        else
            theta = ti + (tj - ti - 2 * units::kPi) * p / count;
        const double u = uc + R * std::cos(theta), v = vc + R * std::sin(theta);
        const CNode* node = FindOrAddNode(TruncatedInt(xi + u * dx / h), TruncatedInt(yi + u * dy / h),
                                          TruncatedInt(zi + v));
        const int n = node ? node->m_nNumber - 1 : -1;
        if (n >= 0 && n != chain.back() && n != nodeJ)
            chain.push_back(n);
    }
    if (chain.size() < 2)
        return FALSE;
    chain.push_back(nodeJ);

    const CMemb original(*m);
    for (size_t p = 2; p < chain.size(); ++p) {
        CMemb piece(original);
        piece.m_nNodeI = chain[p - 1];
        piece.m_nNodeJ = chain[p];
        MakeEndRigid(piece, 0);
        if (p + 1 == chain.size())
            CopyEndJoint(piece, 1, original, 1);
        else
            MakeEndRigid(piece, 1);
        edit.Add<CMemb>(piece);
    }
    CMemb& first = *edit.Modify<CMemb>(member);
    first.m_nNodeJ = chain[1];
    MakeEndRigid(first, 1);
    edit.Refresh(kRefreshMemberGraph | kRefreshRedraw);
    return TRUE;
}

void CZUV3Doc::OnArcMembers()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    ArcInput input;
    if (!dialogs.askArc || !dialogs.askArc(input))
        return;
    LazyEdit edit(*this, EditResults::Discarded);
    bool refused = false;
    const int count = GetRecordCount<CMemb>();
    const double diameter = std::trunc(2 * input.radius);
    for (int m = 0; m < count; ++m) {
        CMemb* memb = PeekRecord<CMemb>(m);
        if (!memb || (memb->m_nFlags & 1) == 0 || !memb->m_bSelected)
            continue;
        if (memb->GetLength(*this) > diameter || memb->IsVertical(*this) ||
            !ArcMember(*edit, m, static_cast<int>(std::trunc(input.radius * 100)), input.count, input.mode)) {
            refused = true;
            continue;
        }
        PeekRecord<CMemb>(m)->m_bSelected = false;
    }
    if (refused)
        AfxMessageBox(strid::kMembersNotArced, MB_OK | MB_ICONEXCLAMATION);
    else
        m_nSelMemb = 0;
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridMembers, kRefreshMemberGraph | kRefreshExtents | kRefreshAllViews);
    else
        UpdateAllViews();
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
    const int32_t angle = TruncatedInt(std::fmod(typed, 180.0) * 100.0);
    LazyEdit edit(*this, EditResults::Discarded);
    for (int m : SelectedMembers(*this)) {
        CMemb& memb = *PeekRecord<CMemb>(m);
        if (memb.m_nAxisAngle == angle)
            continue;
        RecordFields<&CMemb::m_nAxisAngle>(*edit, kUndoMembAxisAngle, memb, m);
        memb.m_nAxisAngle = angle;
    }
    if (edit.IsOpen())
        CommitShowingTable(*this, *edit, kGridMembers, kRefreshAllViews);
    else
        NothingChanged();
}
