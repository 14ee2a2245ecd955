// The data that the natural-period analysis reads: the stiffness of the free
// equations of the unloaded frame and the lumped masses of the node weights,
// through a binary work file.
#include "zuv2/analysis/PlaneStressRun.h"

#include "framework/base/File.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Node.h"
#include "zuv_common/eigen/EigenAnalysis.h"

#include <bit>
#include <cstring>

namespace zuv2 {

namespace {
// kN to kN s²/cm.
constexpr double kGravity = 9.80665 * 100;

// The doubles go to the work file as raw memory, so the file's byte order is the machine's; the
// assert stops a build where that order is not little-endian.
static_assert(std::endian::native == std::endian::little, "the work file holds little-endian doubles");

// A node's mass weight is the sum of its two weights; a node with no record counts as weightless,
// so its directions get no mass.
double NodeWeight(CZUV2Doc& doc, int node)
{
    const CNode* n = doc.PeekRecord<CNode>(node);
    return n ? n->addedWeight + n->secondWeight : 0.0;
}
} // namespace

// Builds the numbering and band through BuildStiffness, then assembles the band with every member
// intact and no support lifted, which is the stiffness of the unloaded frame; m_factoredValid is
// cleared because the band was just reassembled.
StepStatus PlaneStressRun::BuildEigenStiffness()
{
    // The diagrams keep the maxima of the stress results.
    if (StepStatus s = BuildStiffness(false); !s.ok())
        return s;
    CaseState st;
    st.released.assign(m_members.size(), 0);
    st.lifted.assign(size_t(m_nodeCount), 0);
    AssembleBand(st);
    m_factoredValid = false;
    return StepStatus::Done();
}

// Numbers the eigenproblem's equations 0..n-1 in band order and gives every full unknown its eigen
// equation, or -1, in map. It puts one lumped mass per eigen equation in masses, counts the
// non-zero ones in massCount and returns n.
int PlaneStressRun::EigenDegreesOfFreedom(std::vector<int>& map, std::vector<double>& masses, int& massCount) const
{
    CZUV2Doc& doc = m_doc;
    const int N = m_nodeCount, bandSize = m_numbering.Size();
    massCount = 0;
    // The band's equations but those of supports that may lift off, which
    // the eigenproblem holds.
    std::vector<int> eigenOf(size_t(bandSize), -1), equations;
    for (int e = 0; e < bandSize; ++e) {
        const int full = m_numbering.FullOf(e);
        // Node unknowns come first in the full numbering and group unknowns after them; a
        // switchable node direction keeps eigenOf -1 and so leaves the eigenproblem.
        if (full < kNodeDofs * N && m_numbering.Kind(full / kNodeDofs, full % kNodeDofs) == UnknownKind::Switchable)
            continue;
        eigenOf[size_t(e)] = int(equations.size());
        equations.push_back(e);
    }
    const int n = int(equations.size());
    auto eigenEquation = [&](int full) {
        const int e = m_numbering.EquationOf(full);
        return e < 0 ? -1 : eigenOf[size_t(e)];
    };
    map.assign(size_t(m_numbering.FullSize()), -1);
    // A node direction tied to a group takes the equation of the group's unknown at kNodeDofs*N
    // plus the group, so several directions can share one eigen equation.
    for (int u = 0; u < m_numbering.FullSize(); ++u)
        map[size_t(u)] = u < kNodeDofs * N && m_tieOf[size_t(u)] >= 0 ? eigenEquation(kNodeDofs * N + m_tieOf[size_t(u)])
                                                                    : eigenEquation(u);

    masses.assign(size_t(n), 0.0);
    for (int t = 0; t < n; ++t) {
        const int full = m_numbering.FullOf(equations[size_t(t)]);
        if (full < kNodeDofs * N) {
            // Direction 2 is the rotation and carries no mass; each translation gets the node's
            // weight over kGravity, e.g. 30 kN gives 30 / 980.665 ≈ 0.0306 kN s²/cm.
            if (full % kNodeDofs != 2)
                masses[size_t(t)] = NodeWeight(doc, m_nodeOfEq[size_t(full / kNodeDofs)]) / kGravity;
            continue;
        }
        // A group equation has its direction in m_groupUnknowns[b][1]; a translational group
        // collects the weight of every node tied to it in direction d, e.g. three tied nodes of 20
        // kN give 60 / 980.665 ≈ 0.0612.
        const int b = full - kNodeDofs * N;
        const int d = m_groupUnknowns[size_t(b)][1];
        if (d == 2)
            continue;
        double weight = 0;
        for (int p = 0; p < N; ++p)
            if (m_tieOf[size_t(kNodeDofs * p + d)] == b)
                weight += NodeWeight(doc, m_nodeOfEq[size_t(p)]);
        masses[size_t(t)] = weight / kGravity;
    }
    for (double m : masses)
        massCount += m != 0.0;
    return n;
}

// Writes the n×n stiffness row by row, then the n masses, all as raw doubles. Returns false when
// the file cannot be opened or written, and also when there are no equations or no mass, although
// the file is then written.
bool PlaneStressRun::WriteEigenData(const CString& path, int& equationCount, int& massCount,
                                    std::vector<int>& map) const
{
    std::vector<double> masses;
    const int n = EigenDegreesOfFreedom(map, masses, massCount);
    equationCount = n;
    // The band equation of each degree of freedom.
    std::vector<int> equations(size_t(n), 0);
    for (int e = 0; e < m_numbering.Size(); ++e)
        if (const int t = map[size_t(m_numbering.FullOf(e))]; t >= 0)
            equations[size_t(t)] = e;

    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
        return false;
    try {
        std::vector<double> row(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const int ei = equations[size_t(i)];
            for (int j = 0; j < n; ++j) {
                const int ej = equations[size_t(j)];
                // m_band is read with the smaller equation first, so each lower entry mirrors its
                // upper one and the written matrix is symmetric.
                row[size_t(j)] = ei <= ej ? m_band.Get(ei, ej) : m_band.Get(ej, ei);
            }
            file.Write(row.data(), unsigned(sizeof(double) * size_t(n)));
        }
        file.Write(masses.data(), unsigned(sizeof(double) * size_t(n)));
        file.Close();
    } catch (const CException&) {
        file.Abort();
        return false;
    }
    return equationCount != 0 && massCount != 0;
}

// Solves from the band in memory rather than from the file: dof gives each band equation its eigen
// equation or -1, and m is the number of modes asked for.
bool PlaneStressRun::SolveEigenModes(int m, const std::vector<int>& map, const std::vector<double>& masses,
                                     std::vector<double>& values, std::vector<double>& shapes)
{
    // The degree of freedom of every band equation; a support that may
    // lift off is held by its identity row and takes no part.
    std::vector<int> dof(static_cast<size_t>(m_numbering.Size()));
    for (int e = 0; e < m_numbering.Size(); ++e)
        dof[size_t(e)] = map[size_t(m_numbering.FullOf(e))];
    m_factoredValid = false;
    return SolveBandEigenModes(m_band, 1, dof, masses, int(masses.size()), m, values, shapes);
}

// Reads what WriteEigenData wrote. The file must hold exactly n² + n doubles, e.g. n = 4 needs 20
// doubles, 160 bytes; a wrong length, a short read or a CException gives false.
bool PlaneStressRun::ReadEigenData(const CString& path, int equationCount, std::vector<double>& stiffness,
                                   std::vector<double>& masses)
{
    const size_t n = size_t(equationCount);
    stiffness.assign(n * n, 0.0);
    masses.assign(n, 0.0);
    CFile file;
    if (equationCount <= 0 || !file.Open(path, CFile::modeRead))
        return false;
    bool ok = false;
    try {
        ok = file.GetLength() == (n * n + n) * sizeof(double);
        for (size_t i = 0; ok && i < n; ++i)
            ok = file.Read(&stiffness[i * n], unsigned(n * sizeof(double))) == n * sizeof(double);
        ok = ok && file.Read(masses.data(), unsigned(n * sizeof(double))) == n * sizeof(double);
        file.Close();
    } catch (const CException&) {
        file.Abort();
        ok = false;
    }
    return ok;
}

} // namespace zuv2
