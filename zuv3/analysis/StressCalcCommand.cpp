// The analysis commands of the document: the stress calculation (F5) and the
// data check alone (F6), on the shared command frame with this program's
// engine steps.
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Version.h"
#include "zuv3/model/Wall.h"
#include "zuv3/resources/strings/EngineIds.h"
#include "zuv_common/document/AnalysisCommand.h"

#include <optional>

void CZUV3Doc::OnStressCalc()
{
    std::optional<StressCalcRun> run;
    StressCalcSteps steps;
    steps.check = [&] {
        run.emplace(*this);
        StepStatus status = run->CheckData();
        if (status.ok())
            status = run->CreateWorkFiles();
        return status;
    };
    steps.solve = [&] {
        StepStatus status = run->BuildStiffness(true);
        if (!status.ok())
            return status;
        // Result arrays: members, then the walls that take part, per basic load case.
        int walls = 0;
        ForEachRecord<CWall>([&](CWall& w, int) { walls += w.IsEffective() ? 1 : 0; });
        m_ZUV.m_nStrsPerLoad = m_ZUV.m_nMemb + walls;
        const int L = m_nBasicLoadCount, N = m_ZUV.m_nNode;
        m_DispArray.SetSize(L * N);
        m_SprtArray.SetSize(L * N);
        m_StrsArray.SetSize(L * m_ZUV.m_nStrsPerLoad);
        // Loads of every basic case, then the solution.
        CurrentProgress().SetPos(10);
        CurrentProgress().SetStatus(LoadResString(strid::kStatusStiffness));
        status = run->PrepareLoadCases();
        if (status.ok())
            status = run->SolveLoadCases();
        return status;
    };
    steps.release = [&] {
        if (run)
            run->ReleaseWork();
    };
    RunStressCalc<CComb>(*this, L"temp.zu3", GetDataVersion(), steps);
}

void CZUV3Doc::OnDataCheck()
{
    RunDataCheckCommand<CComb>(*this, L"temp.zu3", 1, [this] { return StressCalcRun(*this).CheckData(); });
}
