/*
 * Runs the plane frame's static stress solve and writes displacement, member-force and reaction
 * records into the document for every load case. Run fixes the order: CountLoadCases, then
 * BuildStiffness (renumbering, skew axes, group ties, member list, band storage), then
 * PrepareLoadCases (per-case nodal loads, forced displacements and member fixed-end terms), then
 * SolveLoadCase for each case. Each case re-solves in a loop: tension-only members that shorten
 * are released and uplift supports that pull are lifted, until the state stops changing. The
 * factored band is reused across cases while the state equals the last one factored. The band and
 * the load arrays are shared member state, freed by ReleaseWork on every failure or stop and at
 * the end.
 */
#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Results.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv2/resources/strings/DocumentFileIds.h"
#include "zuv2/resources/strings/DocumentIds.h"
#include "zuv2/resources/strings/EngineIds.h"
#include "zuv_common/messages/AnalysisMessageIds.h"
#include "zuv_common/solver/BandSolver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <new>

namespace zuv2 {

namespace {


// Wraps any integer, even a negative one, onto a label; with kNodeDofs 3, dof -1 gives ((-1 % 3) +
// 3) % 3 = 2, "R", and dof 4 gives 1, "Z".
const wchar_t* DirectionLabel(int dof)
{
    static const wchar_t* const kLabels[kNodeDofs] = {L"X", L"Z", L"R"};
    return kLabels[((dof % kNodeDofs) + kNodeDofs) % kNodeDofs];
}

// Returned by Axes for nodes without a skewed support, so every node can be rotated the same way.
const Matrix3 kIdentityAxes = Matrix3::Identity();

// y = R x (transpose: y = R^T x).
void Turn(const Matrix3& R, const double* x, double* y, bool transpose)
{
    // x and y must be distinct arrays, because y[i] is written while later rows still read x.
    for (int i = 0; i < 3; ++i) {
        double v = 0;
        for (int j = 0; j < 3; ++j)
            v += (transpose ? R(j, i) : R(i, j)) * x[j];
        y[i] = v;
    }
}

// The member's rotation from its axes to the plane's, both ends.
Matrix6 MemberTransform(double c, double s)
{
    // Each end's block turns the two translations by the member's cosine c and sine s and keeps
    // the end rotation; with c = 0, s = 1 a member-axis force (1, 0, 0) becomes global (0, 1, 0).
    Matrix6 T;
    for (int b = 0; b < 6; b += 3) {
        T(b, b) = c;
        T(b, b + 1) = -s;
        T(b + 1, b) = s;
        T(b + 1, b + 1) = c;
        T(b + 2, b + 2) = 1.0;
    }
    return T;
}

} // namespace

// Holds a reference to the document, so the run must not outlive it.
PlaneStressRun::PlaneStressRun(CZUV2Doc& doc, PlaneQuestions questions) : m_doc(doc), m_questions(std::move(questions))
{
}

// True only when the progress display asks to cancel and the cancel question exists and answers
// yes; with no cancel question a request is ignored.
bool PlaneStressRun::CancelConfirmed()
{
    if (!CurrentProgress().CancelRequested())
        return false;
    return m_questions.cancel && m_questions.cancel(Message::Of(strid::kMsgStopCalculation));
}

// m_skewed and m_axes are filled by BuildStiffness, so this is valid only after it and only for 0
// <= node < m_nodeCount.
const Matrix3& PlaneStressRun::Axes(int node) const
{
    return m_skewed[size_t(node)] ? m_axes[size_t(node)] : kIdentityAxes;
}

// FullOf gives the position in the full unknown list: first kNodeDofs * nodeCount node directions
// in band order, then the group unknowns; with kNodeDofs 3, full 7 is band node 2, direction Z,
// reported as document node m_nodeOfEq[2] + 1.
Message PlaneStressRun::Unstable(int equation) const
{
    const int full = m_numbering.FullOf(equation);
    if (full < kNodeDofs * m_nodeCount)
        return Message::Of(strid::kMsgUnstableNode, m_nodeOfEq[size_t(full / kNodeDofs)] + 1, DirectionLabel(full % kNodeDofs));
    return Message::Of(strid::kMsgUnstableGroup, m_groupUnknowns[size_t(full - kNodeDofs * m_nodeCount)][0] + 1);
}

// The case count is one more than the highest load number in any load or forced-displacement
// record, or the self-weight load number when a member or wall carries weight; loads numbered 0
// and 2 give three cases, the middle one possibly empty.
void PlaneStressRun::CountLoadCases()
{
    int top = -1;
    auto raise = [&top](int load) { top = std::max(top, load); };
    m_doc.ForEachRecord<CNLoad>([&](const CNLoad& l, int) { raise(l.m_nLoadNo); });
    m_doc.ForEachRecord<CMLoad>([&](const CMLoad& l, int) { raise(l.m_nLoadNo); });
    m_doc.ForEachRecord<CTLoad>([&](const CTLoad& l, int) { raise(l.m_nLoadNo); });
    m_doc.ForEachRecord<CNDisp>([&](const CNDisp& d, int) { raise(d.loadNo); });
    bool weights = false;
    m_doc.ForEachRecord<CMemb>([&](const CMemb& m, int) { weights = weights || m.weight != 0.0; });
    m_doc.ForEachRecord<CWall>([&](const CWall& w, int) { weights = weights || w.HasWeightLoads(); });
    if (weights)
        raise(m_doc.GetSelfWeightLoad());
    // At least one case exists even when there are no loads at all.
    m_loadCount = std::max(top + 1, 1);
}

// Sets up what does not change between cases: the node count, renumbering, skew axes, group
// unknowns, restraint kinds, ties, member list, walls and band storage. resetMaxima clears the
// document's running maxima, and a bad member fails the step before anything is allocated.
StepStatus PlaneStressRun::BuildStiffness(bool resetMaxima)
{
    CZUV2Doc& doc = m_doc;
    m_nodeCount = doc.GetRecordCount<CNode>();
    const int N = m_nodeCount;
    // The pinned marks set here are read later by IsNodePinned in EliminateForward.
    doc.UpdatePinnedNodeMarks();
    if (resetMaxima)
        for (double* maxima : {doc.m_ZUV.maxDisp, doc.m_ZUV.maxForce, doc.m_ZUV.maxThird})
            std::fill(maxima, maxima + 3, 0.0);

    // The bandwidth numbering; the present order when it finds none (or an
    // answer that is no permutation).
    m_map.assign(size_t(N), 0);
    // renumber[i] is meant to hold the band position of document node i.
    std::vector<int> renumber(size_t(N), -1);
    bool valid = N == 0 || doc.RenumberNodes(renumber, -1);
    m_nodeOfEq.assign(size_t(N), -1);
    // Every answer must be in range and no position may be used twice; for N = 3 the answer {2, 0,
    // 2} fails at node 2 because position 2 is already taken, so the present order is used.
    for (int i = 0; valid && i < N; ++i) {
        const int p = renumber[size_t(i)];
        if (p < 0 || p >= N || m_nodeOfEq[size_t(p)] >= 0)
            valid = false;
        else
            m_nodeOfEq[size_t(p)] = i;
    }
    // m_map maps a document node to its band position and m_nodeOfEq is the inverse; this pass
    // rewrites the inverse completely, even when the check stopped partway.
    for (int i = 0; i < N; ++i) {
        m_map[size_t(i)] = valid ? renumber[size_t(i)] : i;
        m_nodeOfEq[size_t(m_map[size_t(i)])] = i;
    }

    // Skewed supports turn the node's unknowns into the support's axes.
    m_axes.assign(size_t(N), Matrix3{});
    m_skewed.assign(size_t(N), 0);
    for (int i = 0; i < N; ++i) {
        const CNode* node = doc.PeekRecord<CNode>(i);
        if (!node || !node->IsSkewSupport())
            continue;
        // The angle is in degrees; the rotation mixes X and Z and leaves R, so 90 degrees gives c
        // = 0, s = 1.
        const double a = node->skewAngle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
        Matrix3& R = m_axes[size_t(i)];
        R(0, 0) = R(1, 1) = c;
        R(0, 1) = -s;
        R(1, 0) = s;
        R(2, 2) = 1;
        m_skewed[size_t(i)] = 1;
    }

    // One group unknown for each tied direction of each group, stored as {group index, direction};
    // this order is the order of the group unknowns after all the node unknowns.
    m_groupUnknowns.clear();
    doc.ForEachRecord<CGroup>([&](const CGroup& g, int gi) {
        for (int d = 0; d < kNodeDofs; ++d)
            if (g.IsTied(d))
                m_groupUnknowns.push_back({gi, d});
    });

    // From here node unknowns are addressed by band position p, not by document index.
    m_numbering.Reset(N, kNodeDofs, int(m_groupUnknowns.size()));
    // A restrained Z at an uplift support is Switchable (held until the support lifts off); every
    // other restrained direction is Held.
    for (int i = 0; i < N; ++i) {
        const CNode* node = doc.PeekRecord<CNode>(i);
        const int p = m_map[size_t(i)];
        for (int d = 0; d < kNodeDofs; ++d)
            if (node && node->IsRestrained(d))
                m_numbering.SetKind(p, d, d == 1 && IsUplift(i) ? UnknownKind::Switchable : UnknownKind::Held);
        if (m_skewed[size_t(i)])
            m_numbering.SetNodeAxes(p, Axes(i).data());
    }
    // Indexed by band position times kNodeDofs plus direction: the group unknown that a node
    // direction follows, or -1.
    m_tieOf.assign(size_t(kNodeDofs * N), -1);
    for (size_t b = 0; b < m_groupUnknowns.size(); ++b) {
        const CGroup* g = doc.PeekRecord<CGroup>(m_groupUnknowns[b][0]);
        const int d = m_groupUnknowns[b][1];
        for (int t = 0; g && t < g->m_Nodes.GetSize(); ++t) {
            const int i = int(g->m_Nodes[t]);
            if (i < 0 || i >= N)
                continue;
            const int p = m_map[size_t(i)];
            // Only free directions are tied, and a direction listed in two groups follows the
            // first one; restrained directions stay held.
            if (m_numbering.Kind(p, d) == UnknownKind::Free && m_tieOf[size_t(kNodeDofs * p + d)] < 0) {
                m_numbering.Tie(p, d, int(b), 1.0);
                m_tieOf[size_t(kNodeDofs * p + d)] = int(b);
            }
        }
    }

    // The members: their geometry and kind.
    m_members.clear();
    const int M = doc.GetRecordCount<CMemb>();
    // Sized once: an entry is large, and a list grown one entry at a time
    // copies it over and over into fresh memory.
    m_members.reserve(size_t(std::max(M, 0)));
    for (int mi = 0; mi < M; ++mi) {
        CMemb* m = doc.PeekRecord<CMemb>(mi);
        const CNode* ni = m ? doc.PeekRecord<CNode>(m->nodeI) : nullptr;
        const CNode* nj = m ? doc.PeekRecord<CNode>(m->nodeJ) : nullptr;
        const CSect* sect = m ? m->GetSection(doc) : nullptr;
        const CMate* mate = m ? m->GetMaterial(doc) : nullptr;
        // Missing end nodes, equal ends, a missing section or material, or a non-positive length
        // fail the whole run.
        if (!ni || !nj || m->nodeI == m->nodeJ || !sect || !mate || m->GetLength(doc) <= 0)
            return StepStatus::Failed(strid::kBadMembData);
        Member e;
        e.index = mi;
        e.p = m_map[size_t(m->nodeI)];
        e.q = m_map[size_t(m->nodeJ)];
        e.c = m->GetCos(doc);
        e.s = m->GetSin(doc);
        // Only these members can be released by FindReleases.
        e.tensionOnly = sect->m_nTensionOnly == 1;
        const int nodes[2] = {e.p, e.q};
        // Registers the two end positions as sharing stiffness entries, which the band layout is
        // built from.
        m_numbering.AddCoupling(nodes, 2);
        m_members.push_back(e);
    }
    // Walls add their own couplings and must be collected before Build fixes the layout.
    if (StepStatus w = CollectWalls(); !w.ok())
        return w;
    m_numbering.Build(GroupPlacement::AmongNodes);

    // An allocation failure becomes an out-of-memory status instead of an exception, with the
    // partial work freed.
    try {
        m_band.Allocate(m_numbering.Layout());
    } catch (const std::bad_alloc&) {
        ReleaseWork();
        return StepStatus::Failed(strid::kFileOutOfMemory);
    }
    // Cancellation is checked once the costly allocation has finished.
    if (CancelConfirmed()) {
        ReleaseWork();
        return StepStatus::Stopped();
    }
    return StepStatus::Done();
}

// The uplift bit alone does nothing; the node must also be restrained in Z (direction 1).
bool PlaneStressRun::IsUplift(int node) const
{
    const CNode* n = m_doc.PeekRecord<CNode>(node);
    return n && (n->restraint & (1 << PlaneNodeFields::kUpliftBit)) != 0 && n->IsRestrained(1);
}

// Every case starts with no member released and no support lifted; only the restraint changes are
// picked by case. A change with loadNo 2 holds in cases 2, 3 and on, loadNo 0 only in case 0, and
// a negative one never.
PlaneStressRun::CaseState PlaneStressRun::InitialState(int k) const
{
    CaseState st;
    st.released.assign(m_members.size(), 0);
    st.lifted.assign(size_t(m_nodeCount), 0);
    // A change from load number b > 0 holds for cases b and after; one
    // from 0 for case 0 only.
    m_doc.ForEachRecord<CHinji>([&](const CHinji& h, int index) {
        if ((h.loadNo > 0 && k >= h.loadNo) || (h.loadNo == 0 && k == 0))
            st.changes.push_back(index);
    });
    return st;
}

// Fetches the member-axis stiffness k from the document, then rotates it to global kg; k is kept
// because StoreResults computes end forces in member axes.
void PlaneStressRun::ComputeMemberStiffness(Member& e)
{
    CMemb* m = m_doc.PeekRecord<CMemb>(e.index);
    m->GetStiffnessMatrix(m_doc, *m->GetSection(m_doc), *m->GetMaterial(m_doc), e.k);
    // kg = (T k) T^T.
    const Matrix6 T = MemberTransform(e.c, e.s);
    Matrix6 TK;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            double v = 0;
            for (int t = 0; t < 6; ++t)
                v += T(r, t) * e.k(t, c);
            TK(r, c) = v;
        }
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            double v = 0;
            for (int t = 0; t < 6; ++t)
                v += TK(r, t) * T(c, t);
            e.kg(r, c) = v;
        }
}

// Rebuilds the whole band from zero for one case state; EliminateForward calls it whenever the
// state differs from the last one factored.
void PlaneStressRun::AssembleBand(const CaseState& st)
{
    CZUV2Doc& doc = m_doc;
    const int N = m_nodeCount;
    m_band.Zero();
    // The stiffness factors of the restraint changes that hold (in order:
    // a later change of the same member wins) live in the member while its
    // stiffness is computed, and return to 1.0 after.
    std::vector<const CHinji*> changeOf(m_members.size(), nullptr);
    for (int h : st.changes)
        if (const CHinji* c = doc.PeekRecord<CHinji>(h); c && c->member >= 0 && size_t(c->member) < changeOf.size())
            changeOf[size_t(c->member)] = c;
    for (size_t mi = 0; mi < m_members.size(); ++mi) {
        Member& e = m_members[mi];
        CMemb* m = doc.PeekRecord<CMemb>(e.index);
        // The four factors are set only for the duration of ComputeMemberStiffness and reset to
        // 1.0 afterward, so a change never leaks into a case where it does not hold.
        if (changeOf[mi])
            for (int t = 0; t < 4; ++t)
                m->m_fFactor[t] = changeOf[mi]->factor[t];
        ComputeMemberStiffness(e);
        for (float& f : m->m_fFactor)
            f = 1.0f;
        // A released tension-only member takes no part.
        if (st.released[mi]) {
            e.k.Fill(0.0);
            e.kg.Fill(0.0);
            continue;
        }
        const int nodes[2] = {e.p, e.q};
        m_numbering.AddElement(m_band, nodes, 2, e.kg.data());
    }
    // Each wall couples four band positions held in eq.
    for (const Wall& w : m_walls)
        m_numbering.AddElement(m_band, w.eq, 4, w.kg.data());
    // Nodal springs: one-node elements in global axes.
    doc.ForEachRecord<CSprg>([&](const CSprg& s, int) {
        if (s.node < 0 || s.node >= N)
            return;
        Matrix3 K;
        for (int d = 0; d < kNodeDofs; ++d)
            K(d, d) = s.k[d];
        const int p = m_map[size_t(s.node)];
        m_numbering.AddElement(m_band, &p, 1, K.data());
    });
    // A support that may lift off holds while it has not lifted.
    for (int i = 0; i < N; ++i)
        if (m_numbering.Kind(m_map[size_t(i)], 1) == UnknownKind::Switchable && !st.lifted[size_t(i)])
            m_band.MakeIdentity(m_numbering.EquationOf(kNodeDofs * m_map[size_t(i)] + 1));
}

// Builds per-case global nodal loads (m_loads), forced displacements (m_forced) and member
// fixed-end terms (m_memberLoads, nine per member per case), all indexed by document node rather
// than band position. A case counts as used once any term lands in it, and every unused case is
// then put to the user.
StepStatus PlaneStressRun::PrepareLoadCases()
{
    CZUV2Doc& doc = m_doc;
    const int N = m_nodeCount, C = m_loadCount, M = int(m_members.size());
    const size_t stride = size_t(kNodeDofs * N);
    m_loads.assign(size_t(C) * stride, 0.0);
    m_forced.assign(size_t(C) * stride, 0.0);
    // For each member and case, the first six terms are end values in member axes; StoreResults
    // reads the rest by the CStrs indices.
    m_memberLoads.assign(size_t(C) * size_t(M) * 9, 0.0);
    std::vector<char> used(size_t(C), 0);
    // Out-of-range members or cases are skipped silently and do not mark the case used.
    auto addTerms = [&](int member, int load, const MemberForceVector& f) {
        if (member < 0 || member >= M || load < 0 || load >= C)
            return;
        double* r = &m_memberLoads[(size_t(load) * size_t(M) + size_t(member)) * 9];
        for (int t = 0; t < 9; ++t)
            r[t] += f[size_t(t)];
        used[size_t(load)] = 1;
    };

    // Self weights, as uniform loads in global Z on their own load case.
    const int selfWeight = doc.GetSelfWeightLoad();
    for (int mi = 0; mi < M; ++mi) {
        const CMemb* m = doc.PeekRecord<CMemb>(mi);
        if (!m || m->weight == 0.0)
            continue;
        CMLoad w(doc, mi, selfWeight);
        w.m_dP[0] = -m->weight;
        if (w.ComputeCmq(doc))
            addTerms(mi, selfWeight, w.GetCmq());
    }
    // A load on one member, or its pieces along a chain of members.
    auto addMemberLoad = [&](CMLoad& l) {
        if (l.GetPieceCount() == 0) {
            if (l.ComputeCmq(doc))
                addTerms(l.m_nMember, l.m_nLoadNo, l.GetCmq());
            return;
        }
        for (int t = 0; t < l.GetPieceCount(); ++t) {
            CMLoad* piece = l.GetPiece(t);
            if (piece && piece->ComputeCmq(doc))
                addTerms(piece->m_nMember, l.m_nLoadNo, piece->GetCmq());
        }
    };
    // The walls' weights, as their member loads on the boundary (rebuilt
    // from the present frame), on the self-weight case.
    for (int wi = 0; wi < doc.GetRecordCount<CWall>(); ++wi) {
        const CWall* w = doc.PeekRecord<CWall>(wi);
        if (!w || !w->HasWeightLoads())
            continue;
        // The generated loads are owned here and freed at the end of each wall; a negative return
        // fails the run.
        std::vector<std::unique_ptr<CMLoad>> weights;
        if (w->MakeWeightMemberLoads(doc, weights) < 0)
            return StepStatus::Failed(strid::kBadMembData);
        for (const auto& l : weights)
            addMemberLoad(*l);
    }
    doc.ForEachRecord<CMLoad>([&](CMLoad& l, int) { addMemberLoad(l); });
    doc.ForEachRecord<CTLoad>([&](CTLoad& l, int) {
        if (l.ComputeCmq(doc))
            addTerms(l.m_nMember, l.m_nLoadNo, l.GetCmq());
    });
    // The fixed-end values as nodal loads in global axes.
    for (int k = 0; k < C; ++k) {
        // End values are turned from member to global axes; with c = 0, s = 1 an axial term 10
        // adds 0 to X and 10 to Z.
        double* P = &m_loads[size_t(k) * stride];
        for (int mi = 0; mi < M; ++mi) {
            const Member& e = m_members[size_t(mi)];
            const CMemb* m = doc.PeekRecord<CMemb>(e.index);
            const double* F = &m_memberLoads[(size_t(k) * size_t(M) + size_t(mi)) * 9];
            const int ends[2] = {m->nodeI, m->nodeJ};
            for (int b = 0; b < 2; ++b) {
                double* at = P + size_t(kNodeDofs * ends[b]);
                at[0] += F[3 * b] * e.c - F[3 * b + 1] * e.s;
                at[1] += F[3 * b + 1] * e.c + F[3 * b] * e.s;
                at[2] += F[3 * b + 2];
            }
        }
    }
    doc.ForEachRecord<CNLoad>([&](const CNLoad& l, int) {
        if (l.m_nNode < 0 || l.m_nNode >= N || l.m_nLoadNo < 0 || l.m_nLoadNo >= C)
            return;
        // Nodal loads are already in global axes and are indexed by document node.
        double* at = &m_loads[size_t(l.m_nLoadNo) * stride + size_t(kNodeDofs * l.m_nNode)];
        at[0] += l.m_dPX;
        at[1] += l.m_dPZ;
        at[2] += l.m_dMY;
        used[size_t(l.m_nLoadNo)] = 1;
    });
    // Forced displacements hold restrained directions at their values (the
    // node's own axes at a skewed support).
    doc.ForEachRecord<CNDisp>([&](const CNDisp& f, int) {
        // Values are kept only in restrained directions, and zero values are not stored, but any
        // record in range still marks its case used.
        const CNode* node = doc.PeekRecord<CNode>(f.node);
        if (!node || f.loadNo < 0 || f.loadNo >= C)
            return;
        used[size_t(f.loadNo)] = 1;
        for (int d = 0; d < kNodeDofs; ++d)
            if (f.d[d] != 0.0 && node->IsRestrained(d))
                m_forced[size_t(f.loadNo) * stride + size_t(kNodeDofs * f.node + d)] = f.d[d];
    });
    // A yes for any unused case stops the run; the message shows the case and the highest case
    // number.
    for (int k = 0; k < C; ++k)
        if (!used[size_t(k)] && m_questions.unusedLoadCase &&
            m_questions.unusedLoadCase(Message::Of(strid::kMsgUnusedLoadCase, k, C - 1)))
            return StepStatus::Stopped();
    return StepStatus::Done();
}

// Assembles and factors the band for one state. On every failure or stop it frees the work itself,
// so callers only return the status.
StepStatus PlaneStressRun::EliminateForward(const CaseState& st)
{
    CZUV2Doc& doc = m_doc;
    {
        StepClock clock(m_times.assembly);
        AssembleBand(st);
    }
    const int N = m_nodeCount;
    const size_t stride = size_t(kNodeDofs * N);
    // A node at which every member end is pinned holds its rotation when
    // nothing turns it; a moment on it makes the frame unstable.
    for (int i = 0; i < N; ++i) {
        // A fully pinned node with no rotation stiffness gets a unit diagonal so the factorisation
        // can go on, unless some case loads that rotation, which fails the run as unstable.
        if (!doc.IsNodePinned(i))
            continue;
        const int eq = m_numbering.EquationOf(kNodeDofs * m_map[size_t(i)] + 2);
        if (eq < 0 || m_band.Get(eq, eq) != 0.0)
            continue;
        for (int k = 0; k < m_loadCount; ++k)
            if (m_loads[size_t(k) * stride + size_t(kNodeDofs * i + 2)] != 0.0) {
                ReleaseWork();
                return StepStatus::Failed(strid::kMsgUnstableNode, i + 1, DirectionLabel(2));
            }
        *m_band.StiffnessAt(eq, eq) = 1.0;
    }

    std::vector<int> repaired;
    // Rows with nothing in them are repaired and their equations collected in repaired; a failed
    // result names the equation it could not handle.
    const BandResult zero = RepairZeroRows(m_band, repaired);
    if (!zero.ok()) {
        const Message m = Unstable(zero.equation);
        ReleaseWork();
        return StepStatus::Failed(m);
    }
    if (!repaired.empty()) {
        // The first entry is the full unstable-node message and later ones are appended as
        // ",node(direction)"; a group unknown is named by the group's first node.
        CString list;
        for (size_t t = 0; t < repaired.size(); ++t) {
            const int full = m_numbering.FullOf(repaired[t]);
            int node = 0, dof = 0;
            if (full < kNodeDofs * N) {
                node = m_nodeOfEq[size_t(full / kNodeDofs)];
                dof = full % kNodeDofs;
            } else {
                // A group's own unknown: named by the group's first node.
                const auto& gu = m_groupUnknowns[size_t(full - kNodeDofs * N)];
                const CGroup* g = doc.PeekRecord<CGroup>(gu[0]);
                node = g && g->m_Nodes.GetSize() > 0 ? int(g->m_Nodes[0]) : 0;
                dof = gu[1];
            }
            list += t == 0 ? Message::Of(strid::kMsgUnstableNode, ShownNumber(node), DirectionLabel(dof)).Format()
                           : CString::Formatted(L",%i(%s)", ShownNumber(node), DirectionLabel(dof));
        }
        list += L"\n";
        list += LoadResString(strid::kMsgStopCalculation);
        // A yes stops the run; otherwise the solve goes on with the repaired rows.
        if (m_questions.unstableRows && m_questions.unstableRows(Message::Text(list, strid::kMsgStopCalculation))) {
            ReleaseWork();
            return StepStatus::Stopped();
        }
    }

    // This clock times everything from here to the end of the function.
    StepClock clock(m_times.factorisation);
    bool cancelled = false;
    // The callback reports progress; returning false aborts the factorisation, and that happens
    // only after the cancel is confirmed.
    const BandResult r = FactorBand(m_band, [&](int position) {
        CurrentProgress().SetPos(position);
        if (CancelConfirmed()) {
            cancelled = true;
            return false;
        }
        return true;
    });
    if (r.ok())
        return StepStatus::Done();
    // Only an Unstable result names an equation; any other failure counts as a stop.
    const StepStatus status = r.status == BandStatus::Unstable ? StepStatus::Failed(Unstable(r.equation))
                                                                : StepStatus::Stopped();
    ReleaseWork();
    return status;
}

// u is in global axes by document node; adds kg times the end displacements of each member to its
// ends, then the walls' share. Springs are not included, and released members add nothing since
// their kg is zero.
void PlaneStressRun::AddElementNodeForces(const std::vector<double>& u, std::vector<double>& out) const
{
    for (const Member& e : m_members) {
        const CMemb* m = m_doc.PeekRecord<CMemb>(e.index);
        const int ends[2] = {m->nodeI, m->nodeJ};
        double ue[6];
        for (int b = 0; b < 2; ++b)
            for (int d = 0; d < kNodeDofs; ++d)
                ue[3 * b + d] = u[size_t(kNodeDofs * ends[b] + d)];
        for (int r = 0; r < 6; ++r) {
            double v = 0;
            for (int c = 0; c < 6; ++c)
                v += e.kg(r, c) * ue[c];
            out[size_t(kNodeDofs * ends[r / 3] + r % 3)] += v;
        }
    }
    AddWallNodeForces(u, out);
}

// One solve for case k in state st on the band already factored: prescribed displacements become
// forces, the load vector is built in node axes and moved onto group unknowns, then the system is
// solved, held values are restored, limits are checked, and global displacements and reactions are
// stored.
StepStatus PlaneStressRun::SolvePass(int k, const CaseState& st)
{
    StepClock clock(m_times.solution);
    CZUV2Doc& doc = m_doc;
    const int N = m_nodeCount, C = m_loadCount, nb = int(m_groupUnknowns.size());
    const size_t stride = size_t(kNodeDofs * N);
    const double* P = &m_loads[size_t(k) * stride];
    const double* forced = &m_forced[size_t(k) * stride];

    // The prescribed displacements in global axes and the forces they cause.
    std::vector<double> held(stride, 0.0), heldForces(stride, 0.0);
    bool anyHeld = false;
    // own holds the prescribed values in node axes; a lifted support no longer holds its Z, so its
    // value is dropped.
    std::vector<double> own(forced, forced + stride);
    for (int i = 0; i < N; ++i) {
        if (st.lifted[size_t(i)])
            own[size_t(kNodeDofs * i + 1)] = 0;
        // held is the same in global axes, which is what AddElementNodeForces needs.
        Turn(Axes(i), &own[size_t(kNodeDofs * i)], &held[size_t(kNodeDofs * i)], false);
        for (int d = 0; d < kNodeDofs; ++d)
            anyHeld = anyHeld || own[size_t(kNodeDofs * i + d)] != 0.0;
    }
    auto memberForces = [&](const std::vector<double>& u, std::vector<double>& out) { AddElementNodeForces(u, out); };
    // Forces caused by the prescribed displacements are moved to the right side; springs are added
    // separately because AddElementNodeForces leaves them out.
    if (anyHeld)
        memberForces(held, heldForces);
    doc.ForEachRecord<CSprg>([&](const CSprg& s, int) {
        if (s.node >= 0 && s.node < N)
            for (int d = 0; d < kNodeDofs; ++d)
                heldForces[size_t(kNodeDofs * s.node + d)] += s.k[d] * held[size_t(kNodeDofs * s.node + d)];
    });

    // The load vector over the unknowns: node axes, tied directions moved
    // onto their group unknown.
    const int full = m_numbering.FullSize();
    std::vector<double> F(size_t(full), 0.0);
    for (int i = 0; i < N; ++i) {
        double g[3];
        for (int d = 0; d < kNodeDofs; ++d)
            g[d] = P[kNodeDofs * i + d] - heldForces[size_t(kNodeDofs * i + d)];
        // F is indexed by band position, and the transpose turns the global load into the node's
        // own axes.
        double* at = &F[size_t(kNodeDofs * m_map[size_t(i)])];
        Turn(Axes(i), g, at, true);
        // A lifted support pulls with its allowance; a support still holding has an identity row,
        // so putting the prescribed value on the right side makes it the solution.
        if (st.lifted[size_t(i)]) {
            // A lifted support pulls down with its allowance at most.
            if (const CNode* node = doc.PeekRecord<CNode>(i))
                at[1] -= node->upliftResistance;
        } else if (m_numbering.Kind(m_map[size_t(i)], 1) == UnknownKind::Switchable) {
            at[1] = own[size_t(kNodeDofs * i + 1)];
        }
    }
    const std::vector<int>& tieOf = m_tieOf;
    // A tied entry is added onto its group unknown at kNodeDofs * N + b and cleared at the node.
    for (int u = 0; u < int(stride); ++u)
        if (tieOf[size_t(u)] >= 0) {
            F[size_t(kNodeDofs * N + tieOf[size_t(u)])] += F[size_t(u)];
            F[size_t(u)] = 0;
        }

    const int n = m_numbering.Size();
    std::vector<double> rhs(static_cast<size_t>(n)), x(static_cast<size_t>(n));
    m_numbering.Gather(F.data(), rhs.data());
    // Integer progress share of this case: with C = 3 and k = 1, base is 40 / 3 + 40 = 53 and span
    // 13; with more than 40 cases the span is 0.
    const int base = 40 * k / C + 40, span = 40 / C;
    bool cancelled = false;
    const BandResult r = ::SolveBand(m_band, rhs.data(), x.data(), base, span, [&](int position) {
        CurrentProgress().SetPos(position);
        if (CancelConfirmed()) {
            cancelled = true;
            return false;
        }
        return true;
    });
    // Any failed solve is treated as a stop.
    if (!r.ok()) {
        ReleaseWork();
        return StepStatus::Stopped();
    }
    std::vector<double> sol(size_t(full), 0.0);
    m_numbering.Scatter(x.data(), sol.data());
    // Held and still-holding switchable directions get their prescribed value back, and tied
    // directions copy their group unknown's value.
    for (int i = 0; i < N; ++i)
        for (int d = 0; d < kNodeDofs; ++d) {
            const int u = kNodeDofs * m_map[size_t(i)] + d;
            const UnknownKind kind = m_numbering.Kind(m_map[size_t(i)], d);
            if (kind == UnknownKind::Held || (kind == UnknownKind::Switchable && !st.lifted[size_t(i)]))
                sol[size_t(u)] = own[size_t(kNodeDofs * i + d)];
            else if (tieOf[size_t(u)] >= 0)
                sol[size_t(u)] = sol[size_t(kNodeDofs * N + tieOf[size_t(u)])];
        }

    // The displacement limits: cm and thousandths of a radian.
    DisplacementLimits limits;
    // Option 7 is the translation limit and option 8 the rotation limit in thousandths;
    // firstNodeRotation 2 marks R as the rotation among a node's three directions.
    const float rotation = float(doc.m_CalcOption[8]) / 1000.0f;
    limits.translation = double(doc.m_CalcOption[7]);
    limits.rotation = double(rotation);
    limits.firstNodeRotation = 2;
    // Sized nb + 1 so the array is never empty, even without groups.
    std::unique_ptr<bool[]> isRotation(new bool[size_t(nb) + 1]);
    for (int b = 0; b < nb; ++b)
        isRotation[size_t(b)] = m_groupUnknowns[size_t(b)][1] == 2;
    limits.groupIsRotation = isRotation.get();
    // The index of the first value beyond its limit, or negative; node entries name the node and
    // direction, and group entries report the group as unstable.
    const int beyond = FirstLimitExceeded(sol.data(), kNodeDofs * N, kNodeDofs, nb, limits);
    if (beyond >= 0) {
        StepStatus status = beyond < kNodeDofs * N
            ? StepStatus::Failed(strid::kMsgLimitExceeded, float(doc.m_CalcOption[7]), rotation,
                                 m_nodeOfEq[size_t(beyond / kNodeDofs)] + 1, DirectionLabel(beyond % kNodeDofs))
            : StepStatus::Failed(strid::kMsgUnstableGroup, m_groupUnknowns[size_t(beyond - kNodeDofs * N)][0] + 1);
        ReleaseWork();
        return status;
    }

    // Displacements in global axes.
    m_disp.assign(stride, 0.0);
    // Turns band-order values in node axes into global axes indexed by document node.
    for (int i = 0; i < N; ++i)
        Turn(Axes(i), &sol[size_t(kNodeDofs * m_map[size_t(i)])], &m_disp[size_t(kNodeDofs * i)], false);
    // The forces of the members on the nodes minus the loads (global axes).
    m_reactions.assign(stride, 0.0);
    // Reactions are member forces minus loads; spring forces are not in this sum.
    memberForces(m_disp, m_reactions);
    for (size_t t = 0; t < stride; ++t)
        m_reactions[t] -= P[t];
    return StepStatus::Done();
}

// Turns global end displacements into member axes; with c = 0, s = 1 a global Z movement of 5
// gives axial 5 and transverse 0.
void PlaneStressRun::MemberEndDisplacements(const Member& e, const std::vector<double>& u, double dl[6]) const
{
    const CMemb* m = m_doc.PeekRecord<CMemb>(e.index);
    const int ends[2] = {m->nodeI, m->nodeJ};
    for (int b = 0; b < 2; ++b) {
        const double* g = &u[size_t(kNodeDofs * ends[b])];
        dl[3 * b] = e.c * g[0] + e.s * g[1];
        dl[3 * b + 1] = -e.s * g[0] + e.c * g[1];
        dl[3 * b + 2] = g[2];
    }
}

// Fills the records Run created, at k * N + i for nodes and k * E + mi for members, and raises the
// document's running maxima.
void PlaneStressRun::StoreResults(int k, const CaseState& st)
{
    StepClock clock(m_times.extraction);
    CZUV2Doc& doc = m_doc;
    const int N = m_nodeCount, M = int(m_members.size());
    const std::vector<int>& tieOf = m_tieOf;
    for (int i = 0; i < N; ++i) {
        CDisp* rec = doc.m_DispArray[k * N + i];
        rec->node = i;
        rec->loadNo = k;
        for (int d = 0; d < kNodeDofs; ++d) {
            rec->d[d] = m_disp[size_t(kNodeDofs * i + d)];
            doc.m_ZUV.maxDisp[d] = std::max(doc.m_ZUV.maxDisp[d], std::fabs(rec->d[d]));
        }
    }

    // Member end forces: k d minus the load terms, in member axes.
    const int E = doc.m_ZUV.count[PlaneHeaderFields::kResultStride];
    for (int mi = 0; mi < M; ++mi) {
        const Member& e = m_members[size_t(mi)];
        double dl[6];
        MemberEndDisplacements(e, m_disp, dl);
        const double* F0 = &m_memberLoads[(size_t(k) * size_t(M) + size_t(mi)) * 9];
        CStrs* rec = doc.m_StrsArray[k * E + mi];
        rec->m_nElement = e.index;
        rec->m_nLoad = k;
        // A released member has no stiffness: k d is 0.
        for (int t = 0; t < 6; ++t) {
            double v = 0;
            // For a released member the loop does not run, so the stored value is only -F0.
            for (int c = 0; c < 6 && !st.released[size_t(mi)]; ++c)
                v += e.k(t, c) * dl[c];
            rec->m_dValue[t] = v - F0[t];
        }
        rec->m_dValue[CStrs::kFurther1] = F0[CStrs::kFurther1];
        rec->m_dValue[CStrs::kFurther2] = F0[CStrs::kFurther2];
        // Mid moment: the load term minus half of (Mi - Mj); with a load term 10, Mi = 4 and Mj =
        // -2 it is 10 - 3 = 7.
        rec->m_dValue[CStrs::kMidMoment] = F0[CStrs::kMidMoment] - (rec->m_dValue[CStrs::kMi] - rec->m_dValue[CStrs::kMj]) * 0.5;
        // FillFromSolution sets m_dDerived, which counts toward the displacement maxima below.
        rec->FillFromSolution(doc, dl);
        for (int d = 0; d < 3; ++d) {
            doc.m_ZUV.maxDisp[d] = std::max({doc.m_ZUV.maxDisp[d], std::fabs(rec->m_dDerived[d]), std::fabs(rec->m_dDerived[d + 3])});
            doc.m_ZUV.maxForce[d] = std::max({doc.m_ZUV.maxForce[d], std::fabs(rec->m_dValue[d]), std::fabs(rec->m_dValue[d + 3])});
        }
        // The moment maximum also takes the mid-span moment.
        doc.m_ZUV.maxForce[2] = std::max(doc.m_ZUV.maxForce[2], std::fabs(rec->m_dValue[CStrs::kMidMoment]));
    }

    StoreWallForces(k);

    // Reactions: the forces of the members on the nodes minus the loads, in
    // global axes. A spring's force is part of the reaction; a direction
    // tied to a group carries no reaction of its own.
    std::vector<double> R = m_reactions;
    // Zeroing tied directions keeps a group's share out of the node's own reaction.
    for (int i = 0; i < N; ++i)
        for (int d = 0; d < kNodeDofs; ++d)
            if (tieOf[size_t(kNodeDofs * m_map[size_t(i)] + d)] >= 0)
                R[size_t(kNodeDofs * i + d)] = 0;
    // In tied directions the spring force k times d is taken from the zeroed reaction; other
    // directions keep the reaction from SolvePass.
    doc.ForEachRecord<CSprg>([&](const CSprg& s, int) {
        if (s.node < 0 || s.node >= N)
            return;
        for (int d = 0; d < kNodeDofs; ++d)
            if (tieOf[size_t(kNodeDofs * m_map[size_t(s.node)] + d)] >= 0)
                R[size_t(kNodeDofs * s.node + d)] -= s.k[d] * m_disp[size_t(kNodeDofs * s.node + d)];
    });
    for (int i = 0; i < N; ++i) {
        CSprt* rec = doc.m_SprtArray[k * N + i];
        rec->m_nNode = i;
        rec->m_nLoad = k;
        for (int d = 0; d < kNodeDofs; ++d)
            rec->m_dValue[d] = R[size_t(kNodeDofs * i + d)];
        // Records whether this support ended the case lifted.
        rec->m_nLifted = st.lifted[size_t(i)];
    }
}

bool PlaneStressRun::FindReleases(const CaseState& st, CaseState& next) const
{
    bool any = false;
    for (size_t mi = 0; mi < m_members.size(); ++mi) {
        const Member& e = m_members[mi];
        if (!e.tensionOnly || st.released[mi])
            continue;
        const CMemb* m = m_doc.PeekRecord<CMemb>(e.index);
        const double* di = &m_disp[size_t(kNodeDofs * m->nodeI)];
        const double* dj = &m_disp[size_t(kNodeDofs * m->nodeJ)];
        if (e.c * (dj[0] - di[0]) + e.s * (dj[1] - di[1]) < 0) {
            next.released[mi] = 1;
            any = true;
        }
    }
    return any;
}

// The reaction is turned into the support's own axes; the support lifts when Z + 0.01 <=
// -resistance, so with resistance 5 a reaction of -5.02 lifts and -4.995 does not.
bool PlaneStressRun::FindLiftOffs(const CaseState& st, CaseState& next) const
{
    bool any = false;
    for (int i = 0; i < m_nodeCount; ++i) {
        if (!IsUplift(i) || st.lifted[size_t(i)])
            continue;
        // The reaction along the support's own Z.
        double own[3];
        Turn(Axes(i), &m_reactions[size_t(kNodeDofs * i)], own, true);
        if (own[1] + 0.01 <= -m_doc.PeekRecord<CNode>(i)->upliftResistance) {
            next.lifted[size_t(i)] = 1;
            any = true;
        }
    }
    return any;
}

// Repeats factor, solve and state update until no member is released and no support lifts, or the
// user accepts the pass count; then stores the results.
StepStatus PlaneStressRun::SolveLoadCase(int k)
{
    CaseState st = InitialState(k);
    int passes = 0;
    for (;;) {
        CurrentProgress().SetStatus(LoadResString(strid::kStatusLoadCase) +
                                    CString::Formatted(L":%i/%i Retry:%i", k, m_loadCount, passes));
        // The band of the previous case serves while the same state holds.
        if (!m_factoredValid || !(m_factored == st)) {
            // Cleared first so a failed factorisation is never taken for a valid one on a later
            // case.
            m_factoredValid = false;
            if (StepStatus s = EliminateForward(st); !s.ok())
                return s;
            m_factored = st;
            m_factoredValid = true;
        }
        if (StepStatus s = SolvePass(k, st); !s.ok())
            return s;
        // Tension-only members that shortened are released first; supports
        // that lift off are looked at once none did.
        CaseState next = st;
        // Short-circuit: lift-offs are looked at only in a pass that released no member.
        if (!FindReleases(st, next) && !FindLiftOffs(st, next))
            break;
        // Once the count passes kResolveLimit, the question is asked again on every further pass.
        ++passes;
        // Yes keeps the last solution, with the state it was solved in.
        if (passes > kResolveLimit && m_questions.reSolution &&
            m_questions.reSolution(Message::Of(strid::kMsgTooManyPasses, kResolveLimit, passes)))
            break;
        st = std::move(next);
    }
    // Stores the last solve, made in st, not in next.
    StoreResults(k, st);
    if (CancelConfirmed()) {
        ReleaseWork();
        return StepStatus::Stopped();
    }
    return StepStatus::Done();
}

// Swapping with empty vectors frees their memory; the member list, numbering, displacements and
// reactions stay.
void PlaneStressRun::ReleaseWork()
{
    m_band.Release();
    std::vector<double>().swap(m_loads);
    std::vector<double>().swap(m_forced);
    std::vector<double>().swap(m_memberLoads);
}

// Drives the whole calculation and sets the result flag only when every case succeeds.
StepStatus PlaneStressRun::Run()
{
    CZUV2Doc& doc = m_doc;
    m_times = Times();
    doc.ClearResults();
    // On any failure the partly filled result records are cleared as well as the work.
    auto fail = [&](StepStatus status) {
        ReleaseWork();
        doc.ClearResults();
        return status;
    };
    CountLoadCases();
    // The lambda scopes the assembly clock to BuildStiffness alone.
    if (StepStatus s = [&] {
            StepClock clock(m_times.assembly);
            return BuildStiffness(true);
        }();
        !s.ok())
        return fail(std::move(s));
    if (StepStatus s = PrepareLoadCases(); !s.ok())
        return fail(std::move(s));

    // The result records, zeroed, at load x count + element.
    const int N = m_nodeCount, C = m_loadCount, E = int(m_members.size() + m_walls.size());
    // Stored in the document header, where StoreResults reads it as the per-case stride.
    doc.m_ZUV.count[PlaneHeaderFields::kResultStride] = E;
    try {
        // All result records for every case are created before solving; an allocation failure
        // clears them again.
        for (int t = 0; t < C * N; ++t) {
            doc.m_DispArray.Add(new CDisp());
            doc.m_SprtArray.Add(new CSprt());
        }
        for (int t = 0; t < C * E; ++t)
            doc.m_StrsArray.Add(new CStrs());
    } catch (const std::bad_alloc&) {
        return fail(StepStatus::Failed(strid::kFileOutOfMemory));
    }
    CurrentProgress().SetPos(10);
    CurrentProgress().SetStatus(LoadResString(strid::kStatusStiffness));
    // No factored band from an earlier run may be reused.
    m_factoredValid = false;
    for (int k = 0; k < C; ++k)
        if (StepStatus s = SolveLoadCase(k); !s.ok())
            return fail(std::move(s));
    ReleaseWork();
    doc.m_nBasicLoadCount = C;
    doc.m_bResults = TRUE;
    CurrentProgress().SetPos(90);
    return StepStatus::Done();
}

} // namespace zuv2
