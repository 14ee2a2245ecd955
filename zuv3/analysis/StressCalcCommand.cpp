// The analysis commands of the document: the stress calculation (F5) and the
// data check alone (F6).
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Version.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Time.h"
#include "zuv3/model/Wall.h"
#include "zuv3/resources/strings/CheckIds.h"
#include "zuv3/resources/strings/EngineIds.h"
#include "zuv_common/document/BackupCopy.h"
#include "zuv_common/records/SharedStringIds.h"

#include <new>
#include <string>

namespace {

// The output load case a document without one gains: basic load 0, factor 1.
void AddDefaultOutputLoad(CZUV3Doc& doc)
{
    if (doc.m_ZUV.m_nComb == 0)
        doc.AddComb(LoadResString(strid::kDefaultLoadCaseName) + L"1", 0, 1.0);
}

// Undo recording stays off while the calculation changes the model.
class UndoSuspension {
public:
    explicit UndoSuspension(CZUV3Doc& doc) : m_doc(doc), m_previous(doc.m_bUndoSuspended)
    {
        doc.m_bUndoSuspended = TRUE;
    }
    ~UndoSuspension() { m_doc.m_bUndoSuspended = m_previous; }
    UndoSuspension(const UndoSuspension&) = delete;
    UndoSuspension& operator=(const UndoSuspension&) = delete;

private:
    CZUV3Doc& m_doc;
    BOOL m_previous;
};

} // namespace

void CZUV3Doc::WriteBackupCopy()
{
    ::WriteBackupCopy(*this, L"temp.zu3");
}

BOOL CZUV3Doc::DoSaveAs()
{
    for (DocumentObserver* o : m_Observers)
        if (o->SaveDocumentAs())
            return !m_strPathName.IsEmpty();
    return FALSE;
}

void CZUV3Doc::RecomputeShareFactors()
{
    const int stored = GetStoredLoadCount();
    ForEachRecord<CComb>([&](CComb& comb, int) {
        if (!comb.m_bShareRatio)
            return;
        for (int i = 0; i < CComb::kPairCount; ++i)
            if (comb.m_nLoad[i] >= stored)
                return;
        comb.CalcShareFactors(*this);
    });
}

void CZUV3Doc::OnStressCalc()
{
    ProgressSink& progress = CurrentProgress();
    {
        UndoSuspension suspended(*this);
        // Old results go; a model never saved is given a name first.
        ClearResults();
        if (m_strPathName.IsEmpty() && !DoSaveAs())
            return;
        // The model now has this program's data version, also kept in the calculation options.
        m_nFileDataVersion = GetDataVersion();
        m_CalcOption[9] = int32_t(GetDataVersion());
        // A backup copy of the file, and a first combination when there is none.
        WriteBackupCopy();
        AddDefaultOutputLoad(*this);
        RefreshGrids(0);

        // Data check and work files: a failure here leaves the model as the check left it.
        progress.SetPos(3);
        progress.SetStatus(LoadResString(strid::kStatusDataCheck));
        StressCalcRun run(*this);
        StepStatus status = run.CheckData();
        if (status.ok())
            status = run.CreateWorkFiles();
        if (!status.Show().ok())
            return;

        bool ok = false;
        try {
            // Stiffness matrix.
            progress.SetPos(5);
            progress.SetStatus(LoadResString(strid::kStatusStiffness));
            status = run.BuildStiffness(true);
            if (status.ok()) {
                // Result arrays: members, then the walls that take part, per basic load case.
                int walls = 0;
                ForEachRecord<CWall>([&](CWall& w, int) { walls += w.IsEffective() ? 1 : 0; });
                m_ZUV.m_nStrsPerLoad = m_ZUV.m_nMemb + walls;
                const int L = m_nBasicLoadCount, N = m_ZUV.m_nNode;
                m_DispArray.SetSize(L * N);
                m_SprtArray.SetSize(L * N);
                m_StrsArray.SetSize(L * m_ZUV.m_nStrsPerLoad);
                // Loads of every basic case, then the solution.
                progress.SetPos(10);
                progress.SetStatus(LoadResString(strid::kStatusStiffness));
                status = run.PrepareLoadCases();
                if (status.ok())
                    status = run.SolveLoadCases();
            }
            ok = status.Show().ok();
        } catch (const std::bad_alloc&) {
            AfxMessageBox(strid::kMsgOutOfMemory, MB_ICONEXCLAMATION);
            ok = false;
        }
        run.ReleaseWork();
        if (!ok) {
            // A failed run keeps no results.
            ClearResults();
            UpdateAllViews();
            return;
        }
        // Reports; the views draw the first output load case when none was chosen.
        progress.SetPos(90);
        progress.SetStatus(LoadResString(strid::kStatusReport));
        if (m_ViewPos.m_nOutputLoad < 0) {
            m_ViewPos.m_nOutputLoad = 0;
            RefreshOutputLoadTree(0);
        }
    }
    // The results stand: calculation time and the combinations' share factors.
    m_bResults = TRUE;
    m_ZUV.m_tCalcTime = CTime::GetCurrentTime().GetTime();
    RecomputeShareFactors();
    progress.SetPos(100);
    UpdateAllViews();
}

void CZUV3Doc::OnDataCheck()
{
    if (ClearResults())
        UpdateAllViews();
    WriteBackupCopy();
    AddDefaultOutputLoad(*this);
    StressCalcRun run(*this);
    if (run.CheckData().Show().ok())
        AfxMessageBox(strid::kMsgNoProblem, MB_ICONEXCLAMATION);
}
