// PlaneIncrementalRun: the incremental (pushover) analysis of the plane
// frame. From the member forces of a long-term output load it raises the
// nodal loads of one basic load number step by step. Each step is a linear
// solution on the present stiffness for a unit load factor; the step's
// factor is the smallest at which a member end-force component reaches its
// strength (CMemb::CalcYieldFactors), a storey drift reaches 1/n or a node
// displacement its limit. The components that reach their strength become
// hinges (stiffness factor 1e-5: elastic-perfectly plastic member ends; walls
// stay elastic; no P-delta) for the next step.
//
// It runs on the stress analysis's engine (PlaneStressRun): the same
// numbering of the free equations, member and wall stiffnesses, springs,
// skewed supports and groups. The assembled (unfactorised) band is kept in
// memory; each step factorises a copy of it with the shared band elimination
// whose pivot rule is the incremental one (only an exact zero pivot stops),
// and only members with a newly yielding component are taken out of it and
// put back with their new factors.
//
// The accumulated result is appended to the document's results as one extra
// load case after the basic load cases (load number = their count): member
// forces of the increment alone, node displacements and reactions. Nothing
// is shown here: refusals and failures come back as a StepStatus, questions
// go through IncrementalQuestions.
#pragma once

#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv_common/messages/StepStatus.h"
#include "zuv_common/solver/BandMatrix.h"

#include <functional>
#include <vector>

namespace zuv2 {

class CZUV2Doc;

// The values of a run (the dialog's).
struct IncrementalSettings {
    int longTerm = -1;         // output load index; outside the list: no long-term forces
    int incrementLoad = 1;     // the basic load number whose nodal loads are raised
    int driftDenominator = 30; // n: the run stops at a storey drift angle of 1/n (0: no test)
    int stepLimit = 0;         // 0: no limit
};

// Why a run ended (the items of the end-reason text, in its order).
enum class IncrementalEnd {
    Mechanism = 0,         // a zero pivot, a displacement beyond the limits, long-term forces beyond strengths
    Error = 1,             // not produced by the run
    Cancelled = 2,         // a confirmed cancel
    StepLimit = 3,         // the step count reached the limit
    Drift = 4,             // the drift limit governed the last step
    DisplacementLimit = 5, // a displacement limit governed the last step
    ZeroDivision = 6,      // the last diagonal of the elimination was 0
    NotCollapsed = 7,      // nothing can reach a strength or a limit any more
};

struct IncrementalQuestions {
    using Question = std::function<bool(const Message& question)>;
    // Cancel was pressed: stop the run?
    Question cancel;
    // The increment load number also has member loads, temperature loads,
    // forced displacements or restraint changes: run with its nodal loads
    // only (Yes) or stop?
    Question ignoreOtherLoads;
    // A note shown during the run (long-term forces beyond a strength found
    // in a step; the members are selected).
    std::function<void(const Message& note)> notice;
};

struct IncrementalOutcome {
    // Failed: refused (3129, 3035) or the memory ran out, nothing changed
    // but the previous incremental records when the run had begun; Stopped:
    // No to the question about the other loads. Done: the run took place
    // (records stored unless longTermBeyond).
    StepStatus status;
    // The run had passed its refusals (the previous incremental records are
    // gone, the members' yield steps were reset).
    bool started = false;
    // Long-term forces beyond a strength: the members were selected, no step
    // was made and no record stored.
    bool longTermBeyond = false;
    IncrementalEnd reason = IncrementalEnd::Mechanism;
    int steps = 0;            // completed steps (each applied a load)
    double totalFactor = 0.0; // the sum of their load factors
    // The load factor of each completed step.
    std::vector<double> stepFactors;
};

class PlaneIncrementalRun {
public:
    PlaneIncrementalRun(CZUV2Doc& doc, IncrementalQuestions questions);
    PlaneIncrementalRun(const PlaneIncrementalRun&) = delete;
    PlaneIncrementalRun& operator=(const PlaneIncrementalRun&) = delete;

    // The whole run on a document that holds the stress results of its basic
    // load cases.
    IncrementalOutcome Run(const IncrementalSettings& settings);

    // Seconds spent in the parts of the steps of the last Run.
    struct Times {
        double setup = 0;         // numbering, assembly, long-term forces
        double bandCopy = 0;      // the assembled band copied for the factorisation
        double factorisation = 0; // elimination
        double solution = 0;      // forward reduction, back substitution, limits
        double yieldPass = 0;     // step forces, factors, accumulation, reassembly
        double storage = 0;       // the records of the extra load case
    };
    const Times& StepTimes() const { return m_times; }
    int EquationCount() const { return m_engine.EquationCount(); }
    int HalfBand() const { return m_engine.HalfBand(); }

    // The factor a yielded component's stiffness is multiplied by.
    static constexpr float kHingeFactor = 1e-5f;

private:
    // The refusals before anything changes; Done when the run may go on.
    StepStatus CheckRefusals(const IncrementalSettings& settings);
    // Deletes the records beyond the basic load cases.
    void DeleteIncrementalRecords();
    // The increment's nodal loads (global axes, by node index).
    void BuildIncrementLoads(int load);
    // The step's solution for a unit load factor into m_stepDisp; the end
    // reason when the step cannot be solved.
    bool SolveStep(IncrementalEnd& reason);
    // Appends the records of the extra load case.
    void StoreRecords(int extraLoad);
    bool CancelConfirmed();

    CZUV2Doc& m_doc;
    IncrementalQuestions m_questions;
    PlaneStressRun m_engine;
    BandMatrix m_factored;           // the copy the step factorises
    std::vector<double> m_load;      // 3N, global axes, by node index
    std::vector<double> m_stepDisp;  // 3N, global axes: the step's solution for factor 1
    std::vector<double> m_disp;      // 3N: accumulated displacements
    std::vector<double> m_reactions; // 3N: accumulated reactions (before the ties' and springs' share)
    std::vector<double> m_A;         // 9 per member: forces of the increment alone
    std::vector<double> m_B;         // 9 per member: long-term forces plus A
    std::vector<double> m_step;      // 9 per member: the step's forces for factor 1
    std::vector<double> m_factors;   // 6 per member: the step's yield factors
    Times m_times;
};

} // namespace zuv2
