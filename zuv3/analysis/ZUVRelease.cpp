// The two conditions solved by repeating a load case: tension-only members
// that come out compressed are taken out of the stiffness, and supports with
// uplift considered whose reaction pulls down beyond their resisting load
// are freed in Z.
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/analysis/ZUVEngineSupport.h"
#include "zuv3/analysis/ZUVWork.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/ZUV.h"

namespace {

// The six displacements of a node from the solution, in global axes (the
// displacements of skewed supports are still in their own axes here).
void GlobalNodeDisplacements(const ZUVWork& w, int node, double* out)
{
    const double* d = w.solution.data() + 6 * w.nodeMap[size_t(node)];
    for (int i = 0; i < 6; ++i)
        out[i] = d[i];
    if (const SkewSupport* s = w.SkewOf(node))
        engine::ToGlobalAxes(s->Ts, out);
}

// The band of case k before its supports hold, with every member released
// so far taken out: the assembled band, the restraint changes of the case,
// less the released members.
void RebuildCaseBand(StressCalcRun& run, int k)
{
    CZUV3Doc& doc = run.Document();
    ZUVWork& w = run.Work();
    engine::ReadDoubles(w.file[ZUVWork::kAssembled], w.band.Data(), w.band.ValueCount());
    run.ApplyRestraintChanges(k, false);
    doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
        if (m.m_byReleased)
            run.AddMemberStiffness(m, -1.0);
    });
}

} // namespace

bool StressCalcRun::CheckTensionMembers(int k)
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    w.newlyReleased.clear();
    doc.ForEachRecord<CMemb>([&](CMemb& m, int index) {
        const CSect* section = m.GetSectionOf(doc);
        if (!section || section->m_nTensionOnly == 0 || m.m_byReleased || !engine::HasValidNodes(m, w.nodeCount))
            return;
        Matrix12 T;
        double di[6], dj[6];
        m.GetTransformMatrix(doc, T);
        GlobalNodeDisplacements(w, m.m_nNodeI, di);
        GlobalNodeDisplacements(w, m.m_nNodeJ, dj);
        // Components 0 and 6 of T^T d: the axial displacements of the ends.
        double ui = 0, uj = 0;
        for (int r = 0; r < 6; ++r) {
            ui += T(r, 0) * di[r];
            uj += T(6 + r, 6) * dj[r];
        }
        if (uj - ui < 0) {
            m.m_byReleased = 1;
            w.newlyReleased.push_back(index);
        }
    });
    if (w.newlyReleased.empty())
        return false;

    RebuildCaseBand(*this, k);
    engine::PrepareCaseLoads(*this, k);
    return true;
}

bool StressCalcRun::CheckUplift(int k)
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    w.newlyLifted.clear();
    const size_t n = size_t(w.FullSize());
    // The elements' forces on the nodes and the loads as built: K d - P is
    // the reaction.
    std::vector<double> P(n), Kd(n);
    engine::ReadDoubles(w.file[ZUVWork::kRawLoads], P.data(), n, size_t(k) * n);
    engine::ElementNodalForces(doc, w, Kd.data());
    doc.ForEachRecord<CNode>([&](CNode& node, int p) {
        if ((node.m_nRestraint & CNode::kUpliftMask) == 0 || p >= w.nodeCount)
            return;
        const int e0 = 6 * w.nodeMap[size_t(p)];
        double r[6];
        for (int i = 0; i < 6; ++i)
            r[i] = Kd[size_t(e0 + i)] - P[size_t(e0 + i)];
        // The vertical reaction, along the support's own z axis when skewed.
        if (const SkewSupport* s = w.SkewOf(p))
            engine::ToNodeAxes(s->Ts, r);
        const double Rz = r[2];
        if (Rz + 0.01 <= -node.m_dUplift && !node.m_nLifted) {
            node.m_nLifted = 1;
            w.newlyLifted.push_back(p);
        }
    });
    if (w.newlyLifted.empty())
        return false;
    RebuildCaseBand(*this, k);
    engine::PrepareCaseLoads(*this, k);
    return true;
}
