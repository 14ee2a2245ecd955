// The eigen problem of the frame: the degrees of freedom that can move,
// their stiffness (BuildEigenStiffness) and their lumped masses, written
// densely for the dense solver or solved by Lanczos on the band.
//
// A rigid floor's three unknowns are taken at the centre of mass of its
// nodes (its nodes' ties are set up about that point), where its mass
// matrix is diagonal: the floor's mass for X and Y and the polar moment of
// its nodes' masses for the rotation. Lumped at the model's origin instead,
// the periods would depend on where the model lies and the rotation would
// have no inertia.
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/analysis/ZUVEngineSupport.h"
#include "zuv3/analysis/ZUVWork.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/ZUV.h"
#include "zuv_common/eigen/EigenAnalysis.h"

#include <cstddef>
#include <vector>

namespace {

// Weights in kN become masses in kN s^2 / cm.
constexpr double kWeightToMass = 1.0 / 9.80665 / 100.0;

double NodeWeight(const CNode& node)
{
    return node.m_dWeight + node.m_dCalcWeight;
}

// The polar moment of a floor's node masses about their centre of mass (or
// their centroid when they weigh nothing).
double PolarMoment(CZUV3Doc& doc, const CGroup& g)
{
    double W = 0, WX = 0, WY = 0, X = 0, Y = 0;
    const int count = g.m_Nodes.GetSize();
    for (int s = 0; s < count; ++s) {
        const CNode* node = doc.PeekRecord<CNode>(int(g.m_Nodes[s]));
        const double w = NodeWeight(*node), x = node->m_nX / 100.0, y = node->m_nY / 100.0;
        W += w;
        WX += w * x;
        WY += w * y;
        X += x;
        Y += y;
    }
    const double xc = W != 0.0 ? WX / W : X / count, yc = W != 0.0 ? WY / W : Y / count;
    double polar = 0;
    for (int s = 0; s < count; ++s) {
        const CNode* node = doc.PeekRecord<CNode>(int(g.m_Nodes[s]));
        const double dx = node->m_nX / 100.0 - xc, dy = node->m_nY / 100.0 - yc;
        polar += NodeWeight(*node) * kWeightToMass * (dx * dx + dy * dy);
    }
    return polar;
}

} // namespace

int StressCalcRun::EigenDegreesOfFreedom(std::vector<int>& map, std::vector<double>& masses, int& nonzero)
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    const int N = w.nodeCount;
    const int Nn = 6 * N;
    map.assign(size_t(w.FullSize()), 0);
    masses.clear();
    nonzero = 0;

    // The groups that take part, in the order of their unknowns; a node list
    // with a node outside the table counts as empty.
    struct Taking {
        CGroup* group;
        int firstUnknown;
        bool listed;
    };
    std::vector<Taking> groups;
    int count = 0;
    doc.ForEachRecord<CGroup>([&](CGroup& g, int) {
        if (g.IsInvalid())
            return;
        groups.push_back({&g, count, g.CheckNodes(doc) > 0});
        for (int d = 0; d < 6; ++d)
            count += (g.m_nFlags >> d) & 1;
    });

    // Tied node unknowns take no part of their own; a group weighs what
    // its nodes weigh.
    for (const Taking& t : groups) {
        CGroup& g = *t.group;
        g.m_dWeight = 0;
        bool first = true;
        for (int d = 0; d < 6; ++d) {
            if ((g.m_nFlags & (1u << d)) == 0)
                continue;
            for (int s = 0; t.listed && s < g.m_Nodes.GetSize(); ++s) {
                const int p = int(g.m_Nodes[s]);
                map[size_t(6 * w.nodeMap[size_t(p)] + d)] = -1;
                if (first)
                    g.m_dWeight += NodeWeight(*doc.PeekRecord<CNode>(p));
            }
            first = false;
        }
    }

    // Node unknowns in equation order, unless restrained or tied.
    int c = 0;
    for (int k = 0; k < N; ++k) {
        const CNode* node = doc.PeekRecord<CNode>(w.nodeOfEquation[size_t(k)]);
        for (int d = 0; d < 6; ++d) {
            int& e = map[size_t(6 * k + d)];
            if (node->m_nRestraint & (1 << d))
                e = -1;
            else if (e != -1)
                e = c++;
        }
    }
    // Group unknowns.
    for (int b = 0; b < count; ++b)
        map[size_t(Nn + b)] = c++;
    const int n = c;

    // Node masses: translations only.
    for (int e = 0; e < Nn; ++e) {
        if (map[size_t(e)] < 0)
            continue;
        const CNode* node = doc.PeekRecord<CNode>(w.nodeOfEquation[size_t(e / 6)]);
        const double mass = e % 6 < 3 ? NodeWeight(*node) * kWeightToMass : 0.0;
        nonzero += mass != 0.0;
        masses.push_back(mass);
    }
    // Group masses; the tied node unknowns point at their group's.
    for (const Taking& t : groups) {
        const CGroup& g = *t.group;
        const bool atCentre = g.IsRigidFloor() && t.listed && (g.m_nFlags & 0x23) == 0x23;
        int b = t.firstUnknown;
        for (int d = 0; d < 6; ++d) {
            if ((g.m_nFlags & (1u << d)) == 0)
                continue;
            double mass = d < 3 ? (g.m_dWeight + g.m_dAddedWeight) * kWeightToMass : 0.0;
            if (d == 5 && atCentre)
                mass = PolarMoment(doc, g);
            nonzero += mass != 0.0;
            masses.push_back(mass);
            const int index = map[size_t(Nn + b)];
            for (int s = 0; t.listed && s < g.m_Nodes.GetSize(); ++s)
                map[size_t(6 * w.nodeMap[size_t(g.m_Nodes[s])] + d)] = index;
            ++b;
        }
    }
    return n;
}

StepStatus StressCalcRun::WriteEigenData(const CString& path, int& n, int& nonzero, std::vector<int>& map)
{
    ZUVWork& w = m_work;
    std::vector<double> masses;
    n = EigenDegreesOfFreedom(map, masses, nonzero);

    // The stiffness, row by row in eigen order (eigen indices grow with the
    // full index: nodes first, then the groups).
    const int Nn = 6 * w.nodeCount;
    std::vector<int> unknowns;
    unknowns.reserve(size_t(n));
    for (int e = 0; e < int(map.size()); ++e)
        if (e >= Nn || (map[size_t(e)] >= 0 && w.EquationOf(e) >= 0)) // not restrained and not tied
            unknowns.push_back(e);
    std::vector<double> data(size_t(n) * size_t(n) + size_t(n), 0.0);
    double* out = data.data();
    for (int i : unknowns)
        for (int j : unknowns)
            out[size_t(map[size_t(i)]) * size_t(n) + size_t(map[size_t(j)])] = *StiffnessAt(i, j);
    std::copy(masses.begin(), masses.end(), data.begin() + ptrdiff_t(n) * n);

    try {
        engine::WriteDoubles(path, data.data(), data.size());
    } catch (const engine::WorkFileFailure& failure) {
        return StepStatus::Failed(failure.message);
    }
    return StepStatus::Done();
}

bool StressCalcRun::SolveEigenModes(int m, const std::vector<int>& map, const std::vector<double>& masses,
                                    std::vector<double>& values, std::vector<double>& shapes)
{
    ZUVWork& w = m_work;
    const int n = w.band.Size();
    // The degree of freedom of every equation (the equations are the free
    // unknowns, the degrees of freedom the same unknowns in their own order).
    std::vector<int> dof(static_cast<size_t>(n));
    for (int e = 0; e < n; ++e) {
        dof[size_t(e)] = map[size_t(w.numbering.FullOf(e))];
        if (dof[size_t(e)] < 0)
            return false;
    }
    return SolveBandEigenModes(w.band, w.threads, dof, masses, n, m, values, shapes);
}
