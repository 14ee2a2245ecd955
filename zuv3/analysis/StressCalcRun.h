// StressCalcRun: one run of the analysis engine on a document. The stress
// calculation makes one per command: the data check, the work files, the
// assembly, the load vectors and the solution of every basic load case with
// its results stored in the document; the eigenvalue analysis uses the same
// steps as far as the condensed stiffness. The run owns the engine's work
// memory (the bordered band, the load vectors, the node map, the skewed
// supports and the work files) and releases it when it ends.
//
// The steps show nothing. Each that can fail answers a StepStatus, which the
// command shows once; the questions the engine asks on the way (stop at
// Cancel, stop at rows without stiffness, stop at an unused load case, keep
// the last solution after repeated re-solutions) and the notes of the data
// check go through the run's EngineQuestions, so a run can go headless in
// tests. Progress and the Cancel poll go to the framework's progress sink.
//
// Unknown d of node p has the full index 6 * map[p] + d; the group unknowns
// follow at 6 N + b. Only the free unknowns are equations of the band: held
// directions and the directions tied to rigid floors and equal-displacement
// groups have none, and the groups' unknowns lie among their nodes (see
// zuv_common/solver/EquationNumbering.h). Springs, skewed supports and the
// ties are part of the assembly.
#pragma once

#include "framework/base/String.h"
#include "zuv3/analysis/ZUVWork.h"
#include "zuv_common/messages/EngineQuestions.h"
#include "zuv_common/messages/StepStatus.h"

#include <functional>
#include <vector>

class CMemb;
class CZUV;
class CZUV3Doc;

class StressCalcRun {
public:
    explicit StressCalcRun(CZUV3Doc& doc, EngineQuestions questions = EngineQuestions::Interactive());
    // Releases the work (the work files are deleted).
    ~StressCalcRun();
    StressCalcRun(const StressCalcRun&) = delete;
    StressCalcRun& operator=(const StressCalcRun&) = delete;

    // ---- the steps of a run, in their order ----
    // Validates the model and prepares it for the engine (ZUVCheck.cpp):
    // counts the basic load cases, orders the members' ends, rebuilds
    // generated loads and computes the fixed-end forces of the member loads,
    // marks supports and group nodes. Fails at the first fault with its
    // message.
    [[nodiscard]] StepStatus CheckData();
    // Creates the work files in the private temporary folder; fails (without
    // a message) when a name cannot be made.
    [[nodiscard]] StepStatus CreateWorkFiles();
    // Numbers the equations and assembles members and walls into the band
    // (kept in a work file when a case may have to start from it again).
    // Stopped at a confirmed cancel; fails when out of memory or the work
    // file cannot be written. The work is released after a failure.
    [[nodiscard]] StepStatus BuildStiffness(bool resetMaxima);
    // Creates the result records and the load vectors of all basic load
    // cases; stopped when the user stops at an unused load case, fails when
    // the vectors cannot be written to their work file.
    [[nodiscard]] StepStatus PrepareLoadCases();
    // Solves every basic load case and stores its results (after the load
    // vectors were prepared). The work is released after a failure or a
    // confirmed cancel.
    [[nodiscard]] StepStatus SolveLoadCases();
    // Frees the work memory and deletes the work files.
    void ReleaseWork();
    // How the equations are numbered and how many threads factor the band
    // (before BuildStiffness).
    void SetOptions(const EngineOptions& options) { m_options = options; }

    // ---- eigenvalue analysis (ZUVEigen.cpp) ----
    // Numbers the degrees of freedom that can move (restrained directions
    // have none, supports that may lift off included) and assembles their
    // stiffness with springs, skewed supports and groups, a rigid floor's
    // three unknowns taken at the centre of mass of its nodes. Fails like
    // BuildStiffness.
    [[nodiscard]] StepStatus BuildEigenStiffness();
    // The eigen problem of that stiffness: its degrees of freedom are the
    // node equations neither restrained nor tied by a group, in equation
    // order, then the group unknowns; map receives, for every unknown by its
    // full index, the index of the degree of freedom that carries it (a tied
    // node unknown: its group's), or -1; masses their lumped masses (the
    // nodes' translations; a rigid floor's rotation the polar moment of its
    // nodes' masses about their centre). Recomputes the weight sum of every
    // valid group from its nodes. Answers the number of degrees of freedom;
    // nonzero receives the number of masses other than 0.
    int EigenDegreesOfFreedom(std::vector<int>& map, std::vector<double>& masses, int& nonzero);
    // Writes the dense eigen problem to the file at path, raw doubles: the
    // n x n stiffness of the degrees of freedom, row by row, then their n
    // masses; n, nonzero and map as EigenDegreesOfFreedom. Fails when the
    // file cannot be written.
    [[nodiscard]] StepStatus WriteEigenData(const CString& path, int& n, int& nonzero, std::vector<int>& map);
    // The m longest modes by Lanczos on the factorised band (the band is
    // factorised in place); values and shapes as EigenModes holds them (in
    // the order of the degrees of freedom). False when the stiffness is not
    // positive definite or the iteration does not converge.
    bool SolveEigenModes(int m, const std::vector<int>& map, const std::vector<double>& masses,
                         std::vector<double>& values, std::vector<double>& shapes);

    // ---- boundary conditions ----
    // These steps, the tests of tension-only members and uplift and the
    // storing of reactions read and write work files while SolveLoadCases
    // runs them; a file that fails throws engine::WorkFileFailure, which
    // ends the run there.
    void ApplyForcedDisplacements();
    void ApplyCaseForcedDisplacements(int k);
    // Moves the loads at tied degrees of freedom of one load vector to the
    // group unknowns.
    void CondenseGroupLoads(double* P);
    // Makes the rows of supports that may lift off and hold now identity
    // rows (and, with EngineOptions::everyUnknown, those of every held and
    // tied unknown).
    void ApplySupports();
    void ClearRestrainedLoads(int k);
    // Puts the restraint changes that apply to case k into the band and into
    // their members' factors, starting from the assembled band (read again
    // when fresh); true when any applies.
    bool ApplyRestraintChanges(int k, bool fresh);

    // ---- solution ----
    [[nodiscard]] StepStatus EliminateForward(int n);
    [[nodiscard]] StepStatus SolveBand(int k, int n, int base, int span);
    [[nodiscard]] StepStatus SolveLoadCase(int k, int base, int span);
    void RestoreSkewDisplacements();
    // Tension-only members and uplift: true when the system changed.
    bool CheckTensionMembers(int k);
    bool CheckUplift(int k);

    // ---- results of case k ----
    void StoreDisplacements(int k);
    void StoreMemberEndForces(int k);
    void StoreWallForces(int k);
    void StoreReactions(int k, bool reSolved);

    // ---- the band ----
    // The stiffness between two unknowns by their full indexes: the band's
    // entry when both are equations, else a scratch cell holding 0.
    double* StiffnessAt(int i, int j);
    // Adds (sign -1: takes out) a member's stiffness, with its current
    // restraint-change factors, through the numbering.
    void AddMemberStiffness(const CMemb& member, double sign);
    // Reads the band or all load vectors from a work file.
    [[nodiscard]] StepStatus LoadMatrix(const CString& path);
    [[nodiscard]] StepStatus LoadLoadVectors(const CString& path);

    // Sizes of the current work (0 without work): the equations of the
    // band, its half-bandwidth, its tall columns and the group unknowns.
    int GetEquationCount() const;
    int GetHalfBand() const;
    int GetTallColumnCount() const;
    int GetGroupUnknownCount() const;
    const std::vector<int>& GetNodeMap() const;
    // The threads the factorisation uses.
    int GetThreadCount() const;

    CZUV3Doc& Document() { return m_doc; }
    ZUVWork& Work() { return m_work; }
    // Polls the progress sink for Cancel and asks whether to stop: true when
    // the user confirmed (nothing is released here).
    bool CancelConfirmed();

private:
    // A confirmed cancel releases the work: true then.
    bool CheckCancel();
    // The node map, the skewed supports, the group unknowns; clears the
    // members' released flags.
    void PrepareEquationNodes();
    // The numbering of the equations of the model (for the eigenvalue
    // analysis: restrained directions held, rigid floors at their centres).
    void NumberEquations(bool eigen, bool everyUnknown, bool groupsAtEnd);
    // Assembles members (not released), effective walls and springs into
    // the band; false when cancelled (with cancellable).
    bool AssembleElements(bool cancellable);
    // The equation, by full index, at which the frame is unstable in the
    // order in which a solver with every group unknown after the nodes
    // eliminates: the failure at band equation e of the present numbering,
    // taken again in that order (the band is rebuilt from the model).
    int UnstableUnknown(int e, const std::vector<int>& repairedUnknowns);

    CZUV3Doc& m_doc;
    CZUV& m_zuv; // the document's model header: counts, largest results
    ZUVWork m_work;
    EngineQuestions m_questions;
    EngineOptions m_options;
};
