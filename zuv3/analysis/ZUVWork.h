// The work memory of one stress calculation or eigenvalue analysis: the
// numbering of the free equations and their stiffness band, the load vectors
// of the basic load cases, the solution vector, the node map and the names
// of the work files. It belongs to the run (StressCalcRun), exists from the
// assembly to the end of the run and is freed by ReleaseWork.
//
// Vectors over the unknowns (loads, solution) hold every unknown by its
// full index: the six of equation node p at 6 p .. 6 p + 5 (in the node's
// own axes at a skewed support), then the group unknowns in group order
// (a rigid floor's X, Y and Rz, an equal-displacement group's tied
// directions). The band holds only the equations of the free ones (see
// EquationNumbering); a load vector is gathered into them for the solution
// and the displacements are scattered back.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/geometry/FixedMatrix.h"
#include "zuv_common/solver/BandMatrix.h"
#include "zuv_common/solver/EquationNumbering.h"

#include <cstdint>
#include <vector>

// One group unknown: a tied degree of freedom of a rigid floor or an
// equal-displacement group.
struct GroupUnknown {
    int group = 0; // index of the group in the group table
    int dof = 0;   // 0 X, 1 Y, 2 Z, 3 Rx, 4 Ry, 5 Rz
};

// A skewed support and its 6 x 6 transformation (node axes to global axes).
struct SkewSupport {
    int node = 0;
    Matrix6 Ts;
};

// How a run numbers its equations and how many threads factor the band.
struct EngineOptions {
    // Threads of the factorisation; 0 takes the setting "Option"
    // "SolverThreads" of the profile (0 or absent: the machine's processors).
    int threads = 0;
    // Every unknown an equation (held and tied ones as identity rows) and
    // the group unknowns after all nodes: the layout of a bordered band
    // solver, kept to compare the numbering with.
    bool everyUnknown = false;
};

struct ZUVWork {
    // The work files.
    enum File {
        kAssembled,     // the band as assembled (written when a case may have to start from it)
        kRawLoads,      // all load vectors as built, in global axes
        kPreparedLoads, // all load vectors in the axes of skewed supports, with prescribed displacements
        kFileCount
    };

    EquationNumbering numbering; // the free equations of the unknowns
    BandMatrix band;             // their stiffness
    // The envelope of the band as last factored (FactorOptions::envelope):
    // the solutions read no further.
    std::vector<int> envelope;
    std::vector<double> loads;    // L x FullSize(), case k at k * FullSize()
    std::vector<double> solution; // FullSize()
    std::vector<double> forced;   // FullSize(), scratch of the prescribed-displacement terms
    // FullSize(): K d of the elements (members, walls) at the node unknowns,
    // global axes, for the reactions of the case being stored.
    std::vector<double> elementForces;
    // The load vector and the displacements of the case in the band's equations.
    std::vector<double> rhs, displacement;
    // The assembled band is kept in its work file: the model has restraint
    // changes, tension-only members or supports that may lift off.
    bool keepAssembled = false;
    std::vector<int> nodeMap;        // N + 1: equation node of every model node
    std::vector<int> nodeOfEquation; // N: model node of every equation node
    std::vector<GroupUnknown> groups; // nb, in group order
    std::vector<SkewSupport> skew;    // the skewed supports in node order
    std::vector<int> skewOf;          // N: index in skew of every node, -1 for none
    // The members (index) and effective walls (-1 - index) at every model
    // node, built when first needed.
    std::vector<int> elementStart, elementsAt;
    // Members released and supports lifted by the last test of the case's
    // solution (the system of the next pass differs from the solved one by them).
    std::vector<int> newlyReleased;
    std::vector<int> newlyLifted;
    int loadCount = 0; // L
    int nodeCount = 0; // N
    int threads = 1;   // of the factorisation and of the member results
    CString file[kFileCount];

    int FullSize() const { return 6 * nodeCount + int(groups.size()); }
    double* Load(int k) { return loads.data() + size_t(k) * size_t(FullSize()); }
    // The equation of an unknown, -1 when it has none.
    int EquationOf(int full) const { return numbering.EquationOf(full); }
    const SkewSupport* SkewOf(int node) const
    {
        const int s = node >= 0 && size_t(node) < skewOf.size() ? skewOf[size_t(node)] : -1;
        return s >= 0 ? &skew[size_t(s)] : nullptr;
    }
};
