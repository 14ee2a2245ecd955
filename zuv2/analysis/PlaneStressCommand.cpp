// The stress calculation command of the plane document (F5), on the shared
// command frame: the data check, then the plane engine's run.
#include "zuv2/analysis/PlaneDataCheck.h"
#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Comb.h"
#include "zuv_common/document/AnalysisCommand.h"

namespace zuv2 {

void CZUV2Doc::OnStressCalc()
{
    const EngineQuestions questions = EngineQuestions::Interactive();
    PlaneStressRun run(*this, questions);
    StressCalcSteps steps;
    steps.check = [&] {
        PlaneCheckResult result;
        return CheckPlaneData(*this, questions.notice, result);
    };
    steps.solve = [&] { return run.Run(); };
    steps.release = [&] { run.ReleaseWork(); };
    RunStressCalc<CComb>(*this, L"temp.zu2", GetDataVersion(), steps);
}

} // namespace zuv2
