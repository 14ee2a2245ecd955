// PlaneStressRun: the linear analysis of the plane frame on a document: the
// numbering of the free equations, the assembly of the member stiffnesses
// into the shared band, the load vectors of the basic load cases, the
// solution of each case and the storage of its displacements, member end
// forces and reactions in the document's result arrays.
//
// Every node has three unknowns, X, Z and the rotation, in the node's own
// axes (turned by the skew angle at a skewed support). Only the free
// unknowns are equations of the band (zuv_common/solver/EquationNumbering):
// restrained directions are held at 0 or at their forced displacement, the
// directions of an equal-displacement group are tied to one group unknown,
// nodal springs are one-node elements. The elimination, the zero-row repair,
// the solution and the displacement-limit test are the shared kernels with
// three unknowns per node.
//
// The run shows nothing: each step answers a StepStatus, and the questions
// on the way (stop at Cancel, stop at rows without stiffness, stop at an
// unused load case) go through PlaneQuestions, so that a run can go headless.
// Progress and the Cancel poll go to the framework's progress sink.
#pragma once

#include "zuv_common/geometry/FixedMatrix.h"
#include "zuv_common/messages/EngineQuestions.h"
#include "zuv_common/messages/StepStatus.h"
#include "zuv_common/solver/BandMatrix.h"
#include "zuv_common/solver/EquationNumbering.h"

#include <array>
#include <chrono>
#include <functional>
#include <vector>

namespace zuv2 {

// The unknowns of a plane node: X, Z and the rotation.
inline constexpr int kNodeDofs = 3;

class CZUV2Doc;

// The questions of a run: the shared ones of both programs' engines.
using PlaneQuestions = EngineQuestions;

// Adds the seconds since it was made to a total when it goes (the times of
// the steps of a run).
class StepClock {
public:
    explicit StepClock(double& total) : m_total(total), m_start(std::chrono::steady_clock::now()) {}
    ~StepClock() { m_total += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count(); }
    StepClock(const StepClock&) = delete;
    StepClock& operator=(const StepClock&) = delete;

private:
    double& m_total;
    std::chrono::steady_clock::time_point m_start;
};

class PlaneStressRun {
public:
    PlaneStressRun(CZUV2Doc& doc, PlaneQuestions questions);
    PlaneStressRun(const PlaneStressRun&) = delete;
    PlaneStressRun& operator=(const PlaneStressRun&) = delete;

    // The whole analysis: the document's results are cleared first and are
    // present afterwards only when every basic load case was solved.
    StepStatus Run();

    // ---- the steps of Run, in order ----
    // Counts the basic load cases (the largest load number used + 1).
    void CountLoadCases();
    // Numbers the equations and assembles the members and springs; the
    // result maxima that scale the diagrams start from 0 when asked (the
    // stress calculation), else they stay as they are.
    StepStatus BuildStiffness(bool resetMaxima);
    // The load vectors of every basic load case (global axes, per node).
    StepStatus PrepareLoadCases();
    // Solves case k, again while tension-only members are released or
    // supports lift off, and stores its results.
    StepStatus SolveLoadCase(int k);
    // Frees the work memory.
    void ReleaseWork();

    // ---- state for tests and the benchmark ----
    int LoadCaseCount() const { return m_loadCount; }
    int EquationCount() const { return m_numbering.Size(); }
    // The half-band of the numbered equations (diagonal included).
    int HalfBand() const { return m_numbering.Layout().halfBand; }
    // The displacements of case k at node i (global axes) after its solution.
    const double* Displacement(int node) const { return &m_disp[size_t(3 * node)]; }

    // Seconds spent in the steps of the last Run.
    struct Times {
        double assembly = 0, factorisation = 0, solution = 0, extraction = 0;
    };
    const Times& StepTimes() const { return m_times; }

    // The nine forces of wall w (its index in the wall table) from the
    // displacements of the case last solved, k: bottom N, Q, M, top N, Q,
    // M, then (Nb - Nt)/2, (Qb - Qt)/2, -(Mb - Mt)/2, in the wall's axes.
    // With the side-column setting the end moments take the axial forces of
    // the members along the wall's sides (from the stored records of case k)
    // into account. Zeros for a wall that takes no part.
    void CalcWallForces(int w, int k, double out[9]);
    // The effective walls of the last BuildStiffness.
    int WallCount() const { return int(m_walls.size()); }

    // ---- the natural-period analysis's data ----
    // The stiffness of the unloaded frame as the eigenproblem takes it:
    // numbering, members, walls and springs in the band, skewed supports
    // in their axes, groups tied; no restraint change, every support that
    // may lift off held. Not triangulated.
    StepStatus BuildEigenStiffness();
    // Writes, after BuildEigenStiffness, the dense stiffness of the free
    // equations (row by row) and then one mass per equation (kN s²/cm: the
    // node's two weights / 9.80665 / 100 for a translation, the sum over
    // the tied nodes for a group's translation, 0 for a rotation), all as
    // little-endian doubles. map gets one entry per unknown (3 per node in
    // the bandwidth order, then the groups' unknowns): its equation, the
    // group's equation for a tied direction, -1 for a held one. False when
    // the file cannot be written or either count is 0 (the counts are
    // given in either case).
    bool WriteEigenData(const CString& path, int& equationCount, int& massCount, std::vector<int>& map) const;
    // The same degrees of freedom without the file: map as above, the mass
    // of each and the number of masses other than 0; answers their count.
    int EigenDegreesOfFreedom(std::vector<int>& map, std::vector<double>& masses, int& massCount) const;
    // The m longest modes by Lanczos on the band of BuildEigenStiffness
    // (triangulated in place), in the order of the degrees of freedom; false
    // when the stiffness is not positive definite or the iteration does not
    // converge.
    bool SolveEigenModes(int m, const std::vector<int>& map, const std::vector<double>& masses,
                         std::vector<double>& values, std::vector<double>& shapes);
    // Reads back what WriteEigenData wrote for equationCount equations.
    static bool ReadEigenData(const CString& path, int equationCount, std::vector<double>& stiffness,
                              std::vector<double>& masses);
    // The equation node (bandwidth order) of node i after BuildStiffness.
    int EquationNode(int node) const { return m_map[size_t(node)]; }

    // Re-solutions of one case before the question.
    static constexpr int kResolveLimit = 10;

private:
    // What the stiffness of a case is made of: the restraint changes that
    // apply to it (indexes), the released tension-only members and the
    // supports that lifted off.
    struct CaseState {
        std::vector<int> changes;
        std::vector<char> released; // per member
        std::vector<char> lifted;   // per node
        bool operator==(const CaseState&) const = default;
    };
    struct Member {
        int index = 0;       // in the member table
        int p = 0, q = 0;    // equation nodes of end i and end j
        double c = 1, s = 0; // direction cosines from i to j
        Matrix6 k;           // member axes
        Matrix6 kg;          // global axes (end i, end j)
        bool tensionOnly = false;
    };

    struct Wall {
        int index = 0;            // in the wall table
        int eq[4] = {};           // equation nodes in the order of kg
        int node[4] = {};         // the same as node indexes
        Matrix12 k;               // the substitute's own frame, corner order
        Matrix12 kg;              // global axes, in the order of eq
    };

    // The incremental analysis runs on this engine's numbering, members,
    // walls and band (zuv2/analysis/PlaneIncremental).
    friend class PlaneIncrementalRun;

    bool IsUplift(int node) const;
    // The member's stiffness in member and global axes with the stiffness
    // factors the member holds now.
    void ComputeMemberStiffness(Member& e);
    // The effective walls: their stiffness and their nodes' coupling.
    StepStatus CollectWalls();
    // out += the forces of the walls on their nodes for the displacements
    // u (global axes, by node index).
    void AddWallNodeForces(const std::vector<double>& u, std::vector<double>& out) const;
    // The end displacements of a member in its axes (u, w, rotation at i,
    // then at j) from the displacements u (global axes, by node index).
    void MemberEndDisplacements(const Member& e, const std::vector<double>& u, double dl[6]) const;
    // out += the forces of the members (their present stiffness) and the
    // walls on their nodes for the displacements u (global axes, by node
    // index).
    void AddElementNodeForces(const std::vector<double>& u, std::vector<double>& out) const;
    // The wall records of case k.
    void StoreWallForces(int k);
    CaseState InitialState(int k) const;
    // The members (with the state's factors, without its released ones),
    // the springs and the holding supports into the band.
    void AssembleBand(const CaseState& st);
    // Assembly, the pinned-node diagonals, the zero-row repair and the
    // elimination.
    StepStatus EliminateForward(const CaseState& st);
    // One solution of case k on the band of st: m_disp and m_reactions.
    StepStatus SolvePass(int k, const CaseState& st);
    void StoreResults(int k, const CaseState& st);
    // Tension-only members that shortened, supports pulled up beyond their
    // allowance: marked in next; true when there was any.
    bool FindReleases(const CaseState& st, CaseState& next) const;
    bool FindLiftOffs(const CaseState& st, CaseState& next) const;

    bool CancelConfirmed();
    // The unknown's node (from 1) and direction text, or the group.
    Message Unstable(int equation) const;
    // The node axes R (global = R own) of node i.
    const Matrix3& Axes(int node) const;

    CZUV2Doc& m_doc;
    PlaneQuestions m_questions;
    int m_nodeCount = 0;
    int m_loadCount = 0;
    std::vector<int> m_map;         // node -> equation node
    std::vector<int> m_nodeOfEq;    // equation node -> node
    std::vector<std::array<int, 2>> m_groupUnknowns; // (group, direction)
    std::vector<Matrix3> m_axes;    // per node
    std::vector<char> m_skewed;     // per node
    std::vector<Member> m_members;
    std::vector<Wall> m_walls;
    std::vector<double> m_loads;    // C x 3N, global axes, by node index
    std::vector<double> m_forced;   // C x 3N, own axes, by node index
    std::vector<double> m_memberLoads; // C x members x 9, fixed-end values
    std::vector<double> m_disp;     // 3N, global axes, of the case last solved
    std::vector<double> m_reactions; // 3N, global axes, of the case last solved
    std::vector<int> m_tieOf;       // per unknown 3p + d: its group unknown, -1 for none
    CaseState m_factored;           // the state the band is triangulated for
    bool m_factoredValid = false;
    Times m_times;
    EquationNumbering m_numbering;
    BandMatrix m_band;
};

} // namespace zuv2
