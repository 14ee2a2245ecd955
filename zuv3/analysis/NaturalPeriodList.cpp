// The eigenvalue analysis of the frame and its list: natural periods, mode
// shapes per node and group, and the weights that entered as masses. The
// work itself is the shared one (zuv_common/eigen); this is the engine's
// side of it and the model's part of the list.
#include "framework/base/Services.h"
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/analysis/ZUVEngineSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Node.h"
#include "zuv3/resources/strings/DocumentFileIds.h"
#include "zuv3/resources/strings/EngineIds.h"
#include "zuv3/resources/strings/SeismicIds.h"
#include "zuv_common/eigen/EigenAnalysis.h"

namespace {

constexpr EigenTexts kEigenTexts = {strid::kModeCountTexts, strid::kMsgModeCountBelowOne, strid::kMsgNoMass,
                                    strid::kMsgUnstable,    strid::kMsgOutOfMemory,       strid::kSaveFailed,
                                    0x1801B,                L"~Z3"};

// The engine of the space frame as the eigenvalue analysis uses it.
class SpaceEigenEngine : public EngineRunSteps<StressCalcRun> {
public:
    explicit SpaceEigenEngine(StressCalcRun& run) : m_run(run) {}
    int DegreesOfFreedom(EigenModes& modes, std::vector<double>& masses, int& nonzero) override
    {
        const int n = m_run.EigenDegreesOfFreedom(modes.map, masses, nonzero);
        modes.dofsPerNode = 6;
        modes.nodeMap = m_run.GetNodeMap();
        modes.nodeCount = m_run.Work().nodeCount;
        return n;
    }
    StepStatus WriteDenseProblem(const CString& path) override
    {
        int written = 0, nonzero = 0;
        std::vector<int> map;
        return m_run.WriteEigenData(path, written, nonzero, map);
    }
    StepStatus ReadDenseProblem(const CString& path, int n, std::vector<double>& K,
                                std::vector<double>& masses) override
    {
        const size_t order = static_cast<size_t>(n);
        K.resize(order * order);
        masses.resize(order);
        try {
            engine::ReadDoubles(path, K.data(), K.size());
            engine::ReadDoubles(path, masses.data(), masses.size(), K.size());
        } catch (const engine::WorkFileFailure& failure) {
            return StepStatus::Failed(failure.message);
        }
        return StepStatus::Done();
    }

private:
    StressCalcRun& RunOf() override { return m_run; }
    StressCalcRun& m_run;
};

} // namespace

int CZUV3Doc::ComputeEigenModes(const ValueQuestion& askModeCount, EigenModes& modes)
{
    modes = EigenModes();
    // Data check.
    StressCalcRun run(*this);
    if (!run.CheckData().Show().ok())
        return 0;
    RefreshGrids(0);
    CurrentProgress().SetPos(3);
    SpaceEigenEngine engine(run);
    return ::ComputeEigenModes(engine, kEigenTexts, askModeCount, ModeCountSetting(),
                               [this] { SetModifiedFlag(TRUE); }, modes);
}

CString CZUV3Doc::GetNaturalPeriodListText(const EigenModes& modes)
{
    std::vector<double> weights;
    ForEachRecord<CNode>([&](CNode& node, int) { weights.push_back(node.m_dWeight + node.m_dCalcWeight); });
    std::vector<PeriodListGroup> groups;
    ForEachRecord<CGroup>([&](CGroup& g, int index) {
        if (!g.IsInvalid())
            groups.push_back({index + 1, g.GetName(), unsigned(g.m_nFlags) & 0x3Fu, g.m_dWeight + g.m_dAddedWeight});
    });
    // Node weights nine to a line, group weights five.
    const PeriodListLayout layout{strid::kPeriodListHeading, strid::kModeCountTexts, strid::kNodeWeightHeading,
                                  strid::kGroupWeightHeading, 9, 5};
    return NaturalPeriodListText(modes, weights, groups, m_ZUV.m_nGroup > 0, layout);
}
