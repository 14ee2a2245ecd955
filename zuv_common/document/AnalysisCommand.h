// The frame both programs' analysis commands run in: the stress calculation
// (F5) and the data check alone (F6). The program gives its engine's steps
// and its output load case type; the frame does what is the same in both:
// the save of an untitled document, the backup copy, the first output load
// case, progress, the failure path (no results, every view redrawn), an
// exhausted memory, and after a successful run the results flag, the time
// and the storey share factors.
//
// Doc is the program's document. It offers GetPathName and AskSaveAs
// (ObservedDocument), ClearResults (TRUE when there were results),
// m_bUndoSuspended, m_bCalculating, m_nFileDataVersion, m_CalcOption (row 9
// the data version of the results), what WriteBackupCopy
// needs, GetRecordCount/ForEachRecord of the output load cases, AddComb,
// GetStoredLoadCount, RefreshGrids, UpdateAllViews, RefreshOutputLoadTree,
// m_ViewPos.m_nOutputLoad, m_bResults and SetCalculationTime.
#pragma once

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Time.h"
#include "zuv_common/document/BackupCopy.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/FlagScope.h"
#include "zuv_common/document/ShareFactors.h"
#include "zuv_common/messages/AnalysisMessageIds.h"
#include "zuv_common/messages/StepStatus.h"
#include "zuv_common/records/SharedStringIds.h"

#include <cstdint>
#include <functional>
#include <new>

// A document without an output load case gains "LoadCase" + suffix on basic
// load case 0 with the factor 1 (the stress calculation names it 1, the plane
// program's data check 0). It is recorded into the level that is open (none
// while the stress calculation keeps recording suspended), and the windows
// that show the table follow it at once.
template <class Comb, class Doc>
void AddDefaultOutputLoad(Doc& doc, int suffix)
{
    if (doc.template GetRecordCount<Comb>() != 0)
        return;
    BasicDocumentEdit<Doc> edit(doc, typename BasicDocumentEdit<Doc>::InOpenLevel{});
    doc.AddComb(LoadResString(strid::kDefaultLoadCaseName) + CString::Formatted(L"%i", suffix), 0, 1.0);
    edit.Commit();
}

// The engine's part of a stress calculation. The steps show nothing: each
// answers a StepStatus that the frame shows once.
struct StressCalcSteps {
    // The data check and what the engine needs before the assembly.
    std::function<StepStatus()> check;
    // The assembly, the loads and the solution of every basic load case into
    // the document's result arrays (progress from 5 % to 80 %).
    std::function<StepStatus()> solve;
    // Frees the engine's work memory and files; called on every way out.
    std::function<void()> release;
};

// The stress calculation command: true when the results are stored.
// backupName is the backup copy's file name, dataVersion the program's.
//
// An untitled document is saved first, before anything changes: when the
// user does not save it, the document and its results stay as they were.
// Then, with undo recording suspended (what the data check records of its
// own goes into a level of its own), the results are discarded, the data
// version stamped, the backup copy written and "LoadCase1" added when there
// is no output load case. A failed step, a confirmed cancel or an exhausted
// memory leaves no results, and every view is redrawn.
template <class Comb, class Doc>
bool RunStressCalc(Doc& doc, const wchar_t* backupName, unsigned dataVersion, const StressCalcSteps& steps)
{
    // One run at a time: the progress window lets commands through.
    if (doc.m_bCalculating)
        return false;
    if (doc.GetPathName().IsEmpty() && !(doc.AskSaveAs() && !doc.GetPathName().IsEmpty()))
        return false;
    ProgressSink& progress = CurrentProgress();
    {
        FlagScope<decltype(doc.m_bCalculating)> running(doc.m_bCalculating, TRUE);
        FlagScope<decltype(doc.m_bUndoSuspended)> suspended(doc.m_bUndoSuspended, TRUE);
        doc.ClearResults();
        // The model now has this program's data version, also kept as the
        // version of its results.
        doc.m_nFileDataVersion = dataVersion;
        doc.m_CalcOption[9] = static_cast<int32_t>(dataVersion);
        WriteBackupCopy(doc, backupName);
        AddDefaultOutputLoad<Comb>(doc, 1);
        doc.RefreshGrids(0);

        progress.SetPos(3);
        progress.SetStatus(LoadResString(strid::kStatusDataCheck));
        bool ok = false;
        try {
            StepStatus status = steps.check();
            if (status.ok()) {
                progress.SetPos(5);
                progress.SetStatus(LoadResString(strid::kStatusStiffness));
                status = steps.solve();
            }
            ok = status.Show().ok();
        } catch (const std::bad_alloc&) {
            AfxMessageBox(strid::kMsgOutOfMemory, MB_ICONEXCLAMATION);
        }
        steps.release();
        if (!ok) {
            doc.ClearResults();
            doc.UpdateAllViews();
            return false;
        }
        // The views draw the first output load case when none was chosen.
        progress.SetPos(90);
        progress.SetStatus(LoadResString(strid::kStatusReport));
        if (doc.m_ViewPos.m_nOutputLoad < 0) {
            doc.m_ViewPos.m_nOutputLoad = 0;
            doc.RefreshOutputLoadTree(0);
        }
    }
    doc.m_bResults = TRUE;
    doc.SetCalculationTime(CTime::GetCurrentTime().GetTime());
    RecomputeShareFactors<Comb>(doc);
    progress.SetPos(100);
    doc.UpdateAllViews();
    return true;
}

// The data check command: the results are discarded (the views redrawn when
// there were any), the backup copy written, "LoadCase" + caseSuffix added
// when there is no output load case (the plane program's check adds
// "LoadCase0", the 3-D program's "LoadCase1", as its calculation does);
// then the check's fault, or the word that the data have none.
template <class Comb, class Doc>
void RunDataCheckCommand(Doc& doc, const wchar_t* backupName, int caseSuffix,
                         const std::function<StepStatus()>& check)
{
    if (doc.ClearResults())
        doc.UpdateAllViews();
    WriteBackupCopy(doc, backupName);
    AddDefaultOutputLoad<Comb>(doc, caseSuffix);
    if (check().Show().ok())
        AfxMessageBox(strid::kMsgNoProblem, MB_ICONEXCLAMATION);
}
