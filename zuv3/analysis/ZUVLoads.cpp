// The load vectors of the basic load cases: the fixed-end terms of all
// member-type loads gathered in the end-force records, turned into nodal
// loads, with the nodal and rigid-floor loads.
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/analysis/ZUVEngineSupport.h"
#include "zuv3/analysis/ZUVWork.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv3/model/Wall.h"
#include "zuv3/model/ZUV.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/resources/strings/EngineIds.h"

#include <algorithm>

namespace {

// Gathers load terms into the end-force records of one basic load case.
class LoadTerms {
public:
    LoadTerms(CZUV3Doc& doc, int loadCount, std::vector<char>& used)
        : m_doc(doc), m_L(loadCount), m_E(doc.m_ZUV.m_nStrsPerLoad), m_M(doc.m_ZUV.m_nMemb), m_used(used)
    {
    }

    void Add(int load, int member, const MemberForceVector& q)
    {
        if (load < 0 || load >= m_L || member < 0 || member >= m_M)
            return;
        if (CStrs* r = m_doc.m_StrsArray[load * m_E + member])
            r->AddForces(q);
    }
    void MarkUsed(int load)
    {
        if (load >= 0 && load < m_L)
            m_used[size_t(load)] = 1;
    }
    // A load on one member, or the pieces of a load spread over a chain,
    // after their terms were computed.
    void AddComputed(int load, CMLoad& l)
    {
        if (!l.IsChain()) {
            Add(load, l.m_nMember, l.m_Cmq);
            return;
        }
        for (int i = 0; i < l.GetPieceCount(); ++i)
            Add(load, l.GetPiece(i)->m_nMember, l.GetPiece(i)->m_Cmq);
    }
    // Computes the terms of a load (or of its pieces) and adds them.
    void Compute(int load, CMLoad& l)
    {
        MemberForceVector q{};
        if (!l.IsChain()) {
            if (l.ComputeCmq(m_doc, q))
                Add(load, l.m_nMember, q);
            return;
        }
        for (int i = 0; i < l.GetPieceCount(); ++i) {
            CMLoad& piece = *l.GetPiece(i);
            q.fill(0.0);
            if (piece.ComputeCmq(m_doc, q))
                Add(load, piece.m_nMember, q);
        }
    }
    // Generated loads of a floor load or floor framing with the floor's normal.
    template <class Owner>
    void AddFloorLoads(Owner& owner, const double normal[3])
    {
        for (int g = 0; g < owner.GetGeneratedCount(); ++g) {
            CMLoad& l = owner.GetGenerated(g);
            l.SetDirectionVector(normal[0], normal[1], normal[2]);
            for (int i = 0; i < l.GetPieceCount(); ++i)
                l.GetPiece(i)->SetDirectionVector(normal[0], normal[1], normal[2]);
            Compute(owner.m_nLoadCase, l);
        }
        MarkUsed(owner.m_nLoadCase);
    }

private:
    CZUV3Doc& m_doc;
    int m_L, m_E, m_M;
    std::vector<char>& m_used;
};

bool IsNode(CZUV3Doc& doc, int n)
{
    return n >= 0 && n < doc.m_ZUV.m_nNode;
}

} // namespace

StepStatus StressCalcRun::PrepareLoadCases()
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    const int L = w.loadCount, N = m_zuv.m_nNode, M = m_zuv.m_nMemb, E = m_zuv.m_nStrsPerLoad;
    const int* map = w.nodeMap.data();

    // Load and solution vectors from zero; no basic load case used yet.
    std::fill(w.loads.begin(), w.loads.end(), 0.0);
    std::fill(w.solution.begin(), w.solution.end(), 0.0);
    std::vector<char> used(size_t(std::max(L, 0)), 0);

    // Empty result records at their places.
    for (int k = 0; k < L; ++k) {
        for (int p = 0; p < N; ++p) {
            auto* d = new CDisp;
            d->m_nNode = p;
            d->m_nLoad = k;
            doc.m_DispArray[k * N + p] = d;
            auto* s = new CSprt;
            s->m_nNode = p;
            s->m_nLoad = k;
            doc.m_SprtArray[k * N + p] = s;
        }
        for (int e = 0; e < E; ++e) {
            auto* r = new CStrs;
            r->m_nElement = e;
            r->m_nLoad = k;
            doc.m_StrsArray[k * E + e] = r;
        }
    }

    LoadTerms terms(doc, L, used);
    const int selfWeightLoad = doc.SelfWeightLoadNo();

    // Member self weights: a uniform load -w along global Z.
    doc.ForEachRecord<CMemb>([&](CMemb& m, int index) {
        if (m.m_dWeightPerLength == 0)
            return;
        CMLoad load(doc, index, selfWeightLoad, CMLoad::kUniform);
        double p[6] = {-m.m_dWeightPerLength / UnitSystem::Factor(UnitSystem::ForcePerLength), 0, 0, 0, 0, 0};
        load.SetParameters(p);
        terms.Compute(selfWeightLoad, load);
        terms.MarkUsed(selfWeightLoad);
    });

    // Wall weights handed to their members.
    doc.ForEachRecord<CWall>([&](CWall& wall, int) {
        if (wall.m_dWeightPerArea == 0 || wall.m_nLoadRule == CWall::kIgnore)
            return;
        for (int i = 0; i < std::min(wall.m_nWeightLoadCount, 2); ++i)
            terms.Compute(selfWeightLoad, wall.m_WeightLoad[i]);
        terms.MarkUsed(selfWeightLoad);
    });

    // Member loads, with the terms the data check computed.
    doc.ForEachRecord<CMLoad>([&](CMLoad& load, int) {
        if (load.IsChain() && load.m_nType != CMLoad::kDirect)
            load.m_Cmq.fill(0.0);
        terms.AddComputed(load.m_nLoadCase, load);
        terms.MarkUsed(load.m_nLoadCase);
    });

    // Temperature loads.
    doc.ForEachRecord<CTLoad>([&](CTLoad& t, int) {
        MemberForceVector q{};
        if (t.ComputeCmq(doc, q))
            terms.Add(t.m_nLoadCase, t.m_nMember, q);
        terms.MarkUsed(t.m_nLoadCase);
    });

    // Floor loads, their generated loads along the polygon's normal.
    doc.ForEachRecord<CSLoad>([&](CSLoad& s, int) {
        int count = 0;
        while (count < CSLoad::kSlotCount && s.m_nNode[count] >= 0) {
            if (!IsNode(doc, s.m_nNode[count]))
                return;
            ++count;
        }
        if (count == 0)
            return;
        double normal[3] = {0, 0, 0};
        s.GetNormal(doc, normal);
        terms.AddFloorLoads(s, normal);
    });

    // Floor framings, the normal of their four corners.
    doc.ForEachRecord<CSlab>([&](CSlab& slab, int) {
        for (int c : slab.m_nCorner)
            if (!IsNode(doc, c))
                return;
        CSLoad corners;
        corners.ClearNodes();
        for (int c = 0; c < 4; ++c)
            corners.m_nNode[c] = slab.m_nCorner[c];
        double normal[3] = {0, 0, 0};
        corners.GetNormal(doc, normal);
        terms.AddFloorLoads(slab, normal);
    });

    // The gathered terms as nodal loads: T * f at the member's ends.
    for (int m = 0; m < M; ++m) {
        const CMemb* memb = doc.PeekRecord<CMemb>(m);
        if (!memb || !engine::HasValidNodes(*memb, N))
            continue;
        for (int k = 0; k < L; ++k) {
            const double* f = doc.m_StrsArray[k * E + m]->m_dValue;
            if (!std::all_of(f, f + 12, [](double v) { return v == 0.0; }))
                engine::AddMemberNodalForces(doc, *memb, w, f, w.Load(k));
        }
    }

    // Nodal loads.
    doc.ForEachRecord<CNLoad>([&](CNLoad& l, int) {
        if (l.m_nLoadCase < 0 || l.m_nLoadCase >= L || !IsNode(doc, l.m_nNode))
            return;
        double* P = w.Load(l.m_nLoadCase);
        for (int d = 0; d < 6; ++d)
            P[6 * map[l.m_nNode] + d] += l.m_dLoad[d];
        terms.MarkUsed(l.m_nLoadCase);
    });

    // Rigid-floor loads at the floor's unknowns X, Y and Rz.
    doc.ForEachRecord<CGLoad>([&](CGLoad& l, int) {
        if (l.m_nLoadCase < 0 || l.m_nLoadCase >= L)
            return;
        const CGroup* g = doc.PeekRecord<CGroup>(l.m_nGroup);
        const int bx = engine::GroupUnknownIndex(w, l.m_nGroup, 0);
        const int by = engine::GroupUnknownIndex(w, l.m_nGroup, 1);
        const int br = engine::GroupUnknownIndex(w, l.m_nGroup, 5);
        if (!g || bx < 0 || by < 0 || br < 0)
            return;
        double* P = w.Load(l.m_nLoadCase);
        const double X0 = g->m_nCentre[0], Y0 = g->m_nCentre[1];
        P[bx] += l.m_dFx;
        P[by] += l.m_dFy;
        P[br] += (X0 + l.m_nX) * l.m_dFy / 100.0 - (Y0 + l.m_nY) * l.m_dFx / 100.0;
        terms.MarkUsed(l.m_nLoadCase);
    });

    // A forced displacement uses its load case.
    doc.ForEachRecord<CNDisp>([&](CNDisp& f, int) { terms.MarkUsed(f.m_nLoadNo); });

    // A basic load case without any load.
    for (int k = 0; k < L; ++k) {
        if (used[size_t(k)])
            continue;
        if (m_questions.unusedLoadCase && m_questions.unusedLoadCase(Message::Of(strid::kMsgUnusedLoad, k, L - 1)))
            return StepStatus::Stopped();
    }

    // The vectors as built, in global axes.
    try {
        engine::WriteDoubles(w.file[ZUVWork::kRawLoads], w.loads.data(), w.loads.size());
    } catch (const engine::WorkFileFailure& failure) {
        return StepStatus::Failed(failure.message);
    }

    // Skewed supports take their loads in their own axes.
    for (int k = 0; k < L; ++k)
        engine::TurnSkewLoads(w, w.Load(k));
    return StepStatus::Done();
}
