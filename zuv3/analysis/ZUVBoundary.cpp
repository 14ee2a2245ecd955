// Boundary conditions of one load case: the loads of rigid floors and
// equal-displacement groups, supports that may lift off, prescribed
// displacements and restraint changes. Springs, skewed supports, held
// directions and the ties of the groups are part of the numbering and the
// assembly (ZUVStiffness.cpp).
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/analysis/ZUVEngineSupport.h"
#include "zuv3/analysis/ZUVWork.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/ZUV.h"
#include "zuv_common/geometry/GeometryHelpers.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kRestraintMask = 0x3F;

// The coordinates of a node in centimetres.
void NodeCm(const CNode& node, double& X, double& Y)
{
    X = node.m_nX / 100.0;
    Y = node.m_nY / 100.0;
}

} // namespace

namespace engine {

bool IsFixedDof(const CNode& node, int dof)
{
    if ((node.m_nRestraint & (1 << dof)) == 0)
        return false;
    return !(dof == 2 && node.m_nLifted);
}

void AddForcedTerms(StressCalcRun& run, int k, double* P, bool freeLiftedZ)
{
    CZUV3Doc& doc = run.Document();
    ZUVWork& w = run.Work();
    std::vector<double>& F = w.forced;
    F.assign(size_t(w.FullSize()), 0.0);
    bool any = false;
    doc.ForEachRecord<CNDisp>([&](CNDisp& f, int) {
        if (f.m_nLoadNo != k || f.m_nNode < 0 || f.m_nNode >= w.nodeCount)
            return;
        const CNode* node = doc.PeekRecord<CNode>(f.m_nNode);
        for (int d = 0; d < 6; ++d) {
            const double v = f.m_dDisplacement[d];
            // A lifted support's Z is free: nothing is prescribed there.
            if (v == 0.0 || (node && !IsFixedDof(*node, d)))
                continue;
            AddElementColumn(doc, w, f.m_nNode, d, -v, F.data());
            any = true;
        }
    });
    if (!any)
        return;
    // Loads at skewed supports are held in the supports' axes.
    TurnSkewLoads(w, F.data());
    doc.ForEachRecord<CNode>([&](CNode& node, int p) {
        if (p >= w.nodeCount)
            return;
        const int e0 = 6 * w.nodeMap[size_t(p)];
        for (int d = 0; d < 6; ++d) {
            const bool restrained = (node.m_nRestraint & (1 << d)) != 0;
            if (!restrained || (freeLiftedZ && !IsFixedDof(node, d)))
                P[e0 + d] += F[size_t(e0 + d)];
        }
    });
}

void PrepareCaseLoads(StressCalcRun& run, int k)
{
    CZUV3Doc& doc = run.Document();
    ZUVWork& w = run.Work();
    const size_t n = size_t(w.FullSize());
    double* P = w.Load(k);
    ReadDoubles(w.file[ZUVWork::kRawLoads], P, n, size_t(k) * n);
    TurnSkewLoads(w, P);
    // A lifted support still holds its resisting load, downwards along its
    // own z axis (the axis its lift-off is judged on).
    doc.ForEachRecord<CNode>([&](CNode& node, int p) {
        if (node.m_nLifted && p < w.nodeCount)
            P[6 * w.nodeMap[size_t(p)] + 2] -= node.m_dUplift;
    });
    run.ApplyCaseForcedDisplacements(k);
}

} // namespace engine

void StressCalcRun::ApplyForcedDisplacements()
{
    ZUVWork& w = m_work;
    if (m_zuv.m_nNDisp > 0) {
        for (int k = 0; k < w.loadCount; ++k)
            engine::AddForcedTerms(*this, k, w.Load(k), false);
    }
    engine::WriteDoubles(w.file[ZUVWork::kPreparedLoads], w.loads.data(), w.loads.size());
}

void StressCalcRun::ApplyCaseForcedDisplacements(int k)
{
    ZUVWork& w = m_work;
    if (m_zuv.m_nNDisp > 0 && k >= 0 && k < w.loadCount)
        engine::AddForcedTerms(*this, k, w.Load(k), true);
}

void StressCalcRun::CondenseGroupLoads(double* P)
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    const int Nn = 6 * w.nodeCount;
    int t = 0;
    while (t < int(w.groups.size())) {
        const int gi = w.groups[size_t(t)].group;
        const CGroup* g = doc.PeekRecord<CGroup>(gi);
        // The unknowns of one group follow each other.
        int count = 0;
        while (t + count < int(w.groups.size()) && w.groups[size_t(t + count)].group == gi)
            ++count;
        if (g && g->IsRigidFloor()) {
            const int bx = engine::GroupUnknownIndex(w, gi, 0), by = engine::GroupUnknownIndex(w, gi, 1);
            const int br = engine::GroupUnknownIndex(w, gi, 5);
            for (int s = 0; s < g->m_Nodes.GetSize(); ++s) {
                const int p = int(g->m_Nodes[s]);
                const CNode* node = doc.PeekRecord<CNode>(p);
                if (!node || p >= w.nodeCount)
                    continue;
                double X, Y;
                NodeCm(*node, X, Y);
                const int e0 = 6 * w.nodeMap[size_t(p)];
                if (bx >= 0)
                    P[bx] += P[e0];
                if (by >= 0)
                    P[by] += P[e0 + 1];
                if (br >= 0)
                    P[br] += X * P[e0 + 1] - Y * P[e0] + P[e0 + 5];
                P[e0] = P[e0 + 1] = P[e0 + 5] = 0.0;
            }
        } else if (g) {
            for (int c = 0; c < count; ++c) {
                const int d = w.groups[size_t(t + c)].dof;
                for (int s = 0; s < g->m_Nodes.GetSize(); ++s) {
                    const int p = int(g->m_Nodes[s]);
                    if (p < 0 || p >= w.nodeCount)
                        continue;
                    const int e = 6 * w.nodeMap[size_t(p)] + d;
                    P[Nn + t + c] += P[e];
                    P[e] = 0.0;
                }
            }
        }
        t += count;
    }
}

void StressCalcRun::ApplySupports()
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    // Supports that may lift off hold their Z while they have not lifted.
    doc.ForEachRecord<CNode>([&](CNode& node, int p) {
        if ((node.m_nRestraint & CNode::kUpliftMask) == 0 || p >= w.nodeCount || !engine::IsFixedDof(node, 2))
            return;
        const int e = w.EquationOf(6 * w.nodeMap[size_t(p)] + 2);
        if (e >= 0 && w.numbering.Kind(w.nodeMap[size_t(p)], 2) == UnknownKind::Switchable)
            w.band.MakeIdentity(e);
    });
    // The held and tied unknowns of a numbering that keeps every unknown.
    for (int e : w.numbering.IdentityEquations())
        w.band.MakeIdentity(e);
}

void StressCalcRun::ClearRestrainedLoads(int k)
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    if (k < 0 || k >= w.loadCount)
        return;
    double* P = w.Load(k);
    doc.ForEachRecord<CNode>([&](CNode& node, int p) {
        if ((node.m_nRestraint & kRestraintMask) == 0 || p >= w.nodeCount)
            return;
        const int e0 = 6 * w.nodeMap[size_t(p)];
        for (int d = 0; d < 6; ++d)
            if (engine::IsFixedDof(node, d))
                P[e0 + d] = 0.0;
    });
}

bool StressCalcRun::ApplyRestraintChanges(int k, bool fresh)
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    const std::vector<int> changes = engine::ApplicableChanges(doc, k);
    if (changes.empty())
        return false;
    if (fresh)
        engine::ReadDoubles(w.file[ZUVWork::kAssembled], w.band.Data(), w.band.ValueCount());
    // The band holds every member as assembled: their factors start from 1.
    for (int h : changes)
        if (CMemb* m = doc.PeekRecord<CMemb>(doc.PeekRecord<CHinji>(h)->m_nMember))
            std::fill(std::begin(m->m_fReleaseFactor), std::end(m->m_fReleaseFactor), 1.0f);
    // A later change of the same member takes the place of an earlier one.
    for (int h : changes) {
        const CHinji* change = doc.PeekRecord<CHinji>(h);
        CMemb* m = doc.PeekRecord<CMemb>(change->m_nMember);
        if (!m || !engine::HasValidNodes(*m, w.nodeCount))
            continue;
        AddMemberStiffness(*m, -1.0);
        std::copy(std::begin(change->m_fFactor), std::end(change->m_fFactor), m->m_fReleaseFactor);
        AddMemberStiffness(*m, 1.0);
    }
    return true;
}
