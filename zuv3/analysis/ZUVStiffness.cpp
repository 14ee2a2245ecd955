// Assembly of the global stiffness: the numbering of the free equations
// (held directions and the directions tied to rigid floors and
// equal-displacement groups have none; the groups' unknowns lie among their
// nodes) and the members, walls and springs assembled into the band through
// it, skewed supports and ties included.
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/analysis/ZUVEngineSupport.h"
#include "zuv3/analysis/ZUVWork.h"

#include "framework/base/Services.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv3/model/ZUV.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/solver/WorkerTeam.h"
#include "zuv3/resources/strings/EngineIds.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

// The equation node of every model node: the bandwidth-reducing numbering of
// the document, the identity when it cannot number every node.
void BuildNodeMap(CZUV3Doc& doc, std::vector<int>& map, int N)
{
    std::vector<int> number;
    bool renumbered = doc.RenumberNodes(number, -1) && int(number.size()) == N;
    // Only a permutation of the nodes can serve.
    std::vector<char> taken(size_t(N), 0);
    for (size_t k = 0; renumbered && k < number.size(); ++k) {
        const int e = number[k];
        renumbered = e >= 0 && e < N && !taken[size_t(e)];
        if (renumbered)
            taken[size_t(e)] = 1;
    }
    map.assign(size_t(N) + 1, 0);
    for (int n = 0; n <= N; ++n)
        map[size_t(n)] = renumbered && n < N ? number[size_t(n)] : n;
}

// The material a wall is computed with: its own, else the first one (as the
// data check let it pass).
const CMate* WallMaterial(CZUV3Doc& doc, const CWall& wall)
{
    if (const CMate* m = doc.PeekRecord<CMate>(wall.m_nMaterial))
        return m;
    return doc.PeekRecord<CMate>(0);
}

// The centre of mass of a rigid floor's nodes (their centroid when they
// weigh nothing), in cm.
void FloorCentre(CZUV3Doc& doc, const CGroup& g, int N, double& xc, double& yc)
{
    double W = 0, WX = 0, WY = 0, X = 0, Y = 0;
    int count = 0;
    for (int s = 0; s < g.m_Nodes.GetSize(); ++s) {
        const int p = int(g.m_Nodes[s]);
        const CNode* node = p < N ? doc.PeekRecord<CNode>(p) : nullptr;
        if (!node)
            continue;
        const double w = node->m_dWeight + node->m_dCalcWeight, x = node->m_nX / 100.0, y = node->m_nY / 100.0;
        W += w;
        WX += w * x;
        WY += w * y;
        X += x;
        Y += y;
        ++count;
    }
    xc = yc = 0;
    if (W != 0.0) {
        xc = WX / W;
        yc = WY / W;
    } else if (count > 0) {
        xc = X / count;
        yc = Y / count;
    }
}

} // namespace

void StressCalcRun::NumberEquations(bool eigen, bool everyUnknown, bool groupsAtEnd)
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    const int N = w.nodeCount;
    const int* map = w.nodeMap.data();
    EquationNumbering& numbering = w.numbering;
    numbering.Reset(N, 6, int(w.groups.size()));

    // Supports: held directions have no equation. A support that may lift
    // off keeps its Z equation, which holds as an identity row while it does
    // not lift (the eigenvalue analysis holds every restrained direction).
    doc.ForEachRecord<CNode>([&](CNode& node, int p) {
        if (p >= N)
            return;
        for (int d = 0; d < 6; ++d) {
            if ((node.m_nRestraint & (1 << d)) == 0)
                continue;
            const bool mayLift = !eigen && d == 2 && (node.m_nRestraint & CNode::kUpliftMask) != 0;
            numbering.SetKind(map[p], d, mayLift ? UnknownKind::Switchable : UnknownKind::Held);
        }
    });
    // Skewed supports: their unknowns are in their own axes.
    for (const SkewSupport& s : w.skew)
        numbering.SetNodeAxes(map[s.node], s.Ts.data());

    // Ties. A rigid floor node's X, Y and Rz follow the floor's translation
    // and rotation: u = U - (Y - yc) theta, v = V + (X - xc) theta, about the
    // origin for the stress calculation and about the centre of mass of its
    // nodes for the eigenvalue analysis.
    size_t b = 0;
    while (b < w.groups.size()) {
        const int gi = w.groups[b].group;
        size_t count = 0;
        while (b + count < w.groups.size() && w.groups[b + count].group == gi)
            ++count;
        const CGroup* g = doc.PeekRecord<CGroup>(gi);
        const int base = 6 * N + int(b);
        if (g && g->IsRigidFloor()) {
            const int bx = engine::GroupUnknownIndex(w, gi, 0), by = engine::GroupUnknownIndex(w, gi, 1);
            const int br = engine::GroupUnknownIndex(w, gi, 5);
            double xc = 0, yc = 0;
            if (eigen && bx >= 0 && by >= 0 && br >= 0)
                FloorCentre(doc, *g, N, xc, yc);
            for (int s = 0; s < g->m_Nodes.GetSize(); ++s) {
                const int p = int(g->m_Nodes[s]);
                const CNode* node = doc.PeekRecord<CNode>(p);
                if (!node || p >= N)
                    continue;
                const double X = node->m_nX / 100.0 - xc, Y = node->m_nY / 100.0 - yc;
                const int e = map[p];
                if (bx >= 0)
                    numbering.Tie(e, 0, bx - 6 * N, 1.0);
                if (br >= 0)
                    numbering.Tie(e, 0, br - 6 * N, -Y);
                if (by >= 0)
                    numbering.Tie(e, 1, by - 6 * N, 1.0);
                if (br >= 0) {
                    numbering.Tie(e, 1, br - 6 * N, X);
                    numbering.Tie(e, 5, br - 6 * N, 1.0);
                }
            }
        } else if (g) {
            for (size_t c = 0; c < count; ++c) {
                const int d = w.groups[b + c].dof;
                for (int s = 0; s < g->m_Nodes.GetSize(); ++s) {
                    const int p = int(g->m_Nodes[s]);
                    if (p >= 0 && p < N)
                        numbering.Tie(map[p], d, base + int(c) - 6 * N, 1.0);
                }
            }
        }
        b += count;
    }

    // The couplings of the elements, for the placement of the groups and
    // the band's width.
    doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
        if (engine::HasValidNodes(m, N)) {
            const int nodes[2] = {map[m.m_nNodeI], map[m.m_nNodeJ]};
            numbering.AddCoupling(nodes, 2);
        }
    });
    doc.ForEachRecord<CWall>([&](CWall& wall, int) {
        if (!wall.IsEffective())
            return;
        int nodes[4];
        for (int c = 0; c < 4; ++c) {
            const int p = wall.m_nCorner[c];
            nodes[c] = p >= 0 && p < N ? map[p] : -1;
        }
        numbering.AddCoupling(nodes, 4);
    });
    doc.ForEachRecord<CSprg>([&](CSprg& s, int) {
        if (s.m_nNode >= 0 && s.m_nNode < N) {
            const int node = map[s.m_nNode];
            numbering.AddCoupling(&node, 1);
        }
    });
    numbering.Build(groupsAtEnd ? GroupPlacement::AtEnd : GroupPlacement::AmongNodes, everyUnknown);
}

bool StressCalcRun::AssembleElements(bool cancellable)
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    const int N = w.nodeCount;
    const int* map = w.nodeMap.data();

    // Members, each from a copy taken from its lower equation node. A block
    // of members has its stiffnesses worked out on the threads (each
    // depends on its member alone); they are then added in member order, the
    // same sums as one thread makes.
    struct MemberStiffness {
        Matrix12 K;
        int nodes[2];
        bool added;
    };
    constexpr int kBlock = 1024, kChunk = 64;
    const int M = doc.GetRecordCount<CMemb>();
    std::vector<MemberStiffness> block(size_t(std::min(M, kBlock)));
    std::unique_ptr<WorkerTeam> team;
    if (w.threads > 1 && M > kChunk)
        team = std::make_unique<WorkerTeam>(w.threads);
    for (int b0 = 0; b0 < M; b0 += kBlock) {
        const int b1 = std::min(M, b0 + kBlock);
        auto chunk = [&](int t) {
            for (int index = b0 + t * kChunk, end = std::min(b1, index + kChunk); index < end; ++index) {
                MemberStiffness& s = block[size_t(index - b0)];
                const CMemb* m = doc.PeekRecord<CMemb>(index);
                s.added = m && !m->m_byReleased && engine::HasValidNodes(*m, N) &&
                          engine::GetBandMemberStiffness(doc, *m, map, s.K, s.nodes[0], s.nodes[1]);
            }
        };
        const int tasks = (b1 - b0 + kChunk - 1) / kChunk;
        if (team)
            team->Run(tasks, [&chunk](int t) { chunk(t); });
        else
            for (int t = 0; t < tasks; ++t)
                chunk(t);
        for (int index = b0; index < b1; ++index) {
            if (!doc.PeekRecord<CMemb>(index))
                continue;
            if (cancellable && CheckCancel())
                return false;
            MemberStiffness& s = block[size_t(index - b0)];
            if (s.added)
                w.numbering.AddElement(w.band, s.nodes, 2, s.K.data());
        }
    }

    // Effective walls.
    doc.ForEachRecord<CWall>([&](CWall& wall, int) {
        if (!wall.IsEffective())
            return;
        const CMate* material = WallMaterial(doc, wall);
        if (!material)
            return;
        CSect section;
        wall.GetEquivalentSection(doc, section);
        Matrix24 Kw, G;
        int nodes[4];
        wall.GetElementStiffness(doc, section, *material, Kw);
        wall.GetCornerTransform(doc, G, nodes, map);
        TransformMatrix(Kw, G);
        w.numbering.AddElement(w.band, nodes, 4, Kw.data());
    });

    // Node springs, in global axes.
    doc.ForEachRecord<CSprg>([&](CSprg& s, int) {
        if (s.m_nNode < 0 || s.m_nNode >= N)
            return;
        Matrix6 S{};
        for (int d = 0; d < 6; ++d)
            S(d, d) = s.m_dSpringConstant[d];
        const int node = map[s.m_nNode];
        w.numbering.AddElement(w.band, &node, 1, S.data());
    });
    return true;
}

void StressCalcRun::PrepareEquationNodes()
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    const int N = m_zuv.m_nNode;
    w.nodeCount = N;
    w.threads = engine::EngineThreads(m_options);

    // Equation nodes.
    BuildNodeMap(doc, w.nodeMap, N);
    const int* map = w.nodeMap.data();
    w.nodeOfEquation.assign(size_t(N), 0);
    for (int p = 0; p < N; ++p)
        w.nodeOfEquation[size_t(map[p])] = p;
    w.skew.clear();
    w.skewOf.assign(size_t(N), -1);
    doc.ForEachRecord<CNode>([&](CNode& node, int index) {
        SkewSupport s;
        s.node = index;
        if (index < N && engine::GetSupportSkew(node, s.Ts)) {
            w.skewOf[size_t(index)] = int(w.skew.size());
            w.skew.push_back(s);
        }
    });

    // What a case may have to start again from.
    w.keepAssembled = m_zuv.m_nHinji > 0;
    doc.ForEachRecord<CNode>([&](CNode& node, int) {
        w.keepAssembled = w.keepAssembled || (node.m_nRestraint & CNode::kUpliftMask) != 0;
    });
    doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
        const CSect* section = m.GetSectionOf(doc);
        w.keepAssembled = w.keepAssembled || (section && section->m_nTensionOnly != 0);
        m.m_byReleased = 0;
    });

    // Group unknowns: one per tied degree of freedom of every valid group.
    w.groups.clear();
    doc.ForEachRecord<CGroup>([&](CGroup& g, int index) {
        if (g.IsInvalid())
            return;
        if (g.m_nWeightSource != 0)
            g.m_nCentre[0] = g.m_nCentre[1] = g.m_nCentre[2] = 0;
        for (int d = 0; d < 6; ++d)
            if (g.m_nFlags & (1u << d))
                w.groups.push_back({index, d});
    });
}

StepStatus StressCalcRun::BuildStiffness(bool resetMaxima)
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    w.loadCount = std::max(0, doc.m_nBasicLoadCount);
    PrepareEquationNodes();

    // Result maxima from zero, when asked.
    if (resetMaxima) {
        for (int i = 0; i < 6; ++i)
            m_zuv.m_dMaxDisp[i] = m_zuv.m_dMaxStrs[i] = m_zuv.m_dMaxThird[i] = 0.0;
    }

    // The equations and the memory.
    try {
        NumberEquations(false, m_options.everyUnknown, m_options.everyUnknown);
        w.band.Allocate(w.numbering.Layout());
        const size_t full = size_t(w.FullSize()), n = size_t(w.band.Size());
        w.loads.assign(size_t(w.loadCount) * full, 0.0);
        w.solution.assign(full, 0.0);
        w.forced.assign(doc.m_ZUV.m_nNDisp > 0 ? full : 0, 0.0);
        w.rhs.assign(n, 0.0);
        w.displacement.assign(n, 0.0);
    } catch (const std::bad_alloc&) {
        w.band.Release();
        return StepStatus::Failed(strid::kMsgOutOfMemory);
    }

    // A cancel stops before the assembly.
    if (CheckCancel())
        return StepStatus::Stopped();

    // Members, walls and springs.
    if (!AssembleElements(true))
        return StepStatus::Stopped();

    // The assembled band, kept when a case may have to start from it again.
    if (CheckCancel())
        return StepStatus::Stopped();
    if (w.keepAssembled) {
        try {
            engine::WriteDoubles(w.file[ZUVWork::kAssembled], w.band.Data(), w.band.ValueCount());
        } catch (const engine::WorkFileFailure& failure) {
            return StepStatus::Failed(failure.message);
        }
    }
    return StepStatus::Done();
}

StepStatus StressCalcRun::BuildEigenStiffness()
{
    ZUVWork& w = m_work;
    w.loadCount = 0;
    PrepareEquationNodes();
    try {
        NumberEquations(true, false, false);
        w.band.Allocate(w.numbering.Layout());
    } catch (const std::bad_alloc&) {
        w.band.Release();
        return StepStatus::Failed(strid::kMsgOutOfMemory);
    }
    if (CheckCancel() || !AssembleElements(true) || CheckCancel())
        return StepStatus::Stopped();
    return StepStatus::Done();
}
