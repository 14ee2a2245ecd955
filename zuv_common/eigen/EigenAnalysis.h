// The eigenvalue analysis of a frame, the same work for both programs once
// the program's data check has passed: the unloaded stiffness of the degrees
// of freedom that can move, their lumped masses, the number of modes asked
// (a count below 1 is refused and asked again, one above the number of
// masses reduced to it), the solution and the natural period list.
//
// Small problems (and requests for nearly every mode) are written densely
// into a private work file for the dense solver (SolveGeneralEigen), which
// also serves the tests as the reference; the others go to shift-invert
// Lanczos on the factorised band (SolveBandEigen), whose memory stays of
// the order of the band. A work file that cannot be made, written or read,
// and exhausted memory end the run with their message and no modes.
#pragma once

#include "zuv_common/eigen/EigenModes.h"
#include "zuv_common/messages/StepStatus.h"
#include "zuv_common/messages/ValueQuestion.h"

#include <cstdint>
#include <functional>
#include <vector>

class BandMatrix;
class ProgressSink;

// The string-table ids of a program's eigen texts.
struct EigenTexts {
    unsigned modeCountTexts = 0;    // "次,求める固有値の次数：%5i以下": the unit, then the prompt
    unsigned modeCountBelowOne = 0; // a count below 1 was typed
    unsigned noMass = 0;            // no degree of freedom or no mass
    unsigned unstable = 0;          // the stiffness is not positive definite
    unsigned outOfMemory = 0;
    unsigned workFileFailed = 0;    // "... %s ...": the work file could not be made (%s its folder)
    unsigned helpContext = 0;       // of the mode-count question
    const wchar_t* workFilePrefix = L"~Z"; // the start of the work file's name
};

// What a program's engine gives the analysis.
class EigenEngine {
public:
    virtual ~EigenEngine() = default;
    // The unloaded stiffness of the degrees of freedom that can move, on
    // the band (not triangulated).
    virtual StepStatus BuildStiffness() = 0;
    // The degrees of freedom: fills modes' dofsPerNode, map, nodeMap and
    // nodeCount, the mass of each degree of freedom and the number of masses
    // other than 0; returns their count n.
    virtual int DegreesOfFreedom(EigenModes& modes, std::vector<double>& masses, int& nonzero) = 0;
    // The dense problem into the work file: K (n x n, row by row), then the
    // n masses.
    virtual StepStatus WriteDenseProblem(const CString& path) = 0;
    // Reads it back.
    virtual StepStatus ReadDenseProblem(const CString& path, int n, std::vector<double>& K,
                                        std::vector<double>& masses) = 0;
    // The m modes (1 <= m < n) by Lanczos on the band, as EigenModes holds
    // them; false when the stiffness is not positive definite or the
    // iteration does not converge.
    virtual bool SolveOnBand(int m, const EigenModes& modes, const std::vector<double>& masses,
                             std::vector<double>& values, std::vector<double>& shapes) = 0;
    // Frees the engine's work (the band).
    virtual void ReleaseWork() = 0;
};

// The steps an engine run (the program's stress-analysis run) provides
// under the same names: BuildEigenStiffness, SolveEigenModes (m, map,
// masses, values, shapes) and ReleaseWork.
template <class Run>
class EngineRunSteps : public EigenEngine {
public:
    StepStatus BuildStiffness() override { return RunOf().BuildEigenStiffness(); }
    bool SolveOnBand(int m, const EigenModes& modes, const std::vector<double>& masses, std::vector<double>& values,
                     std::vector<double>& shapes) override
    {
        return RunOf().SolveEigenModes(m, modes.map, masses, values, shapes);
    }
    void ReleaseWork() override { RunOf().ReleaseWork(); }

protected:
    virtual Run& RunOf() = 0;
};

// Degrees of freedom up to which the dense solver serves.
constexpr int kDenseEigenLimit = 300;

// The analysis after the data check: the question gets the stored mode
// count (at least 1) to propose; on OK markModified is called and the count
// taken is stored in modeCount. 1 with the modes, 0 after a message (or a
// Cancel, silent) with none. Progress positions 10, 5, 20 and 60.
int ComputeEigenModes(EigenEngine& engine, const EigenTexts& texts, const ValueQuestion& ask, int32_t& modeCount,
                      const std::function<void()>& markModified, EigenModes& modes);

// The Lanczos part of an engine's SolveOnBand: the band (assembled, not yet
// triangulated) is factorised on the threads; every pivot must be positive.
// dofOfEquation gives each band equation's degree of freedom (-1: one that
// takes no part, held by an identity row, mass 0); masses has one entry per
// degree of freedom (dofCount). values and shapes as EigenModes holds them.
bool SolveBandEigenModes(BandMatrix& band, int threads, const std::vector<int>& dofOfEquation,
                         const std::vector<double>& masses, int dofCount, int m, std::vector<double>& values,
                         std::vector<double>& shapes);

// ---- the natural period list ----

// A group as the list shows it.
struct PeriodListGroup {
    int number = 0;      // shown (index + 1)
    CString name;
    unsigned tied = 0;   // bit d: direction d is tied (one group unknown each)
    double weight = 0;   // kN
};

// What differs between the programs' lists.
struct PeriodListLayout {
    unsigned heading = 0;            // string id of the column heading line
    unsigned modeCountTexts = 0;     // item 0 is the mode unit ("次")
    unsigned nodeWeightHeading = 0;
    unsigned groupWeightHeading = 0;
    int nodesPerLine = 9;            // node weights on one line
    int groupsPerLine = 5;           // group weights on one line
};

// The list text (lines end in CR LF): for each mode its period and, for
// every node and then every group, its components divided by the mode's
// largest magnitude (0 for a direction without an equation; a group shows
// its tied directions); then the node weights with their sum, and, when
// groupWeights, the groups' weights with theirs. Sets the progress to 80
// on the way.
CString NaturalPeriodListText(const EigenModes& modes, const std::vector<double>& nodeWeights,
                              const std::vector<PeriodListGroup>& groups, bool groupWeights,
                              const PeriodListLayout& layout);
