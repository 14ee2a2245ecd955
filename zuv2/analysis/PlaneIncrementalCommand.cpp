// The incremental analysis command of the plane document (Shift+F5).
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv2/analysis/PlaneIncremental.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Comb.h"
#include "zuv2/resources/strings/IncrementalIds.h"
#include "zuv_common/document/AnalysisCommand.h"

#include <climits>
#include <cstdlib>

namespace zuv2 {

namespace {

// The values the dialog accepts.
bool IsValidEntry(const IncrementalEntry& e)
{
    const int load = std::abs(e.incrementLoad), drift = std::abs(e.driftDenominator);
    return load <= 100 && drift >= 1 && drift <= 9999 && e.stepLimit != INT32_MIN;
}

bool SamePairs(const CComb& a, const CComb& b)
{
    for (int t = 0; t < CComb::kPairCount; ++t)
        if (a.m_nLoad[t] != b.m_nLoad[t] || a.m_dFactor[t] != b.m_dFactor[t])
            return false;
    return true;
}

} // namespace

int CZUV2Doc::OnIncrementalAnalysis(const IncrementalQuestion& ask)
{
    // The long-term forces and the load number of the run's case come from
    // the stress results.
    if (!m_bResults || m_nBasicLoadCount <= 0) {
        AfxMessageBox(strid::kMsgIncrementalNeedsResults, MB_ICONEXCLAMATION);
        return 0;
    }
    IncrementalEntry entry;
    ForEachRecord<CComb>([&](const CComb& c, int) { entry.outputLoads.push_back(c.GetName()); });
    entry.longTerm = GetIncLongTerm();
    entry.incrementLoad = GetIncLoad();
    entry.driftDenominator = GetIncDriftDenominator();
    entry.stepLimit = GetIncStepLimit();
    if (!ask || !ask(entry) || !IsValidEntry(entry))
        return 0;
    SetModifiedFlag();
    m_IncSettings[0][0] = entry.longTerm >= 0 && entry.longTerm < int(entry.outputLoads.size()) ? entry.longTerm : -1;
    m_IncSettings[0][1] = std::abs(entry.incrementLoad);
    m_IncSettings[2][1] = std::abs(entry.driftDenominator);
    m_IncSettings[1][1] = std::abs(entry.stepLimit);

    IncrementalSettings settings;
    settings.longTerm = GetIncLongTerm();
    settings.incrementLoad = GetIncLoad();
    settings.driftDenominator = GetIncDriftDenominator();
    settings.stepLimit = GetIncStepLimit();
    IncrementalQuestions questions;
    auto yes = [](const Message& m) { return AfxMessageBox(m.Format(), MB_YESNO | MB_ICONQUESTION) == IDYES; };
    questions.cancel = yes;
    questions.ignoreOtherLoads = yes;
    questions.notice = [](const Message& m) { AfxMessageBox(m.Format(), MB_OK); };
    CurrentProgress().SetPos(0);
    PlaneIncrementalRun run(*this, questions);
    const IncrementalOutcome outcome = run.Run(settings);

    // A refused run leaves the previous result as it was.
    if (!outcome.started) {
        outcome.status.Show();
        return 0;
    }
    // The run's end: the views show the model as the run left it.
    UpdateAllViews();
    m_nIncrementSteps = 0;
    m_IncValues[1] = 0.0;
    if (outcome.status.outcome() != StepStatus::Outcome::Done) {
        outcome.status.Show();
        return 0;
    }
    ChoiceList reasons;
    LoadResStringList(strid::kIncrementalEndReasons, reasons);
    const int reasonIndex = int(outcome.reason);
    const CString reasonText = reasonIndex < reasons.GetCount() ? reasons[reasonIndex] : CString();
    if (outcome.longTermBeyond) {
        AfxMessageBox(strid::kMsgLongTermBeyondStrength, MB_OK);
        AfxMessageBox(Message::Of(strid::kMsgIncrementalSummary, 0, reasonText).Format(), MB_ICONEXCLAMATION);
        return 0;
    }
    m_nIncrementSteps = outcome.steps;
    m_IncValues[1] = outcome.totalFactor;
    AfxMessageBox(Message::Of(strid::kMsgIncrementalSummary, outcome.steps, reasonText).Format(), MB_ICONEXCLAMATION);
    if (outcome.steps == 0)
        return 0;

    // The output load of the result: the long-term pairs and the run's load
    // case with factor 1.0 in the first empty pair.
    const int extraLoad = m_nBasicLoadCount;
    CComb made;
    if (const CComb* longTerm = GetComb(settings.longTerm))
        made = *longTerm;
    else
        for (double& f : made.m_dFactor)
            f = 0.0;
    bool placed = false;
    for (int t = 0; t < CComb::kPairCount && !placed; ++t)
        if (made.m_dFactor[t] == 0.0) {
            made.m_nLoad[t] = extraLoad;
            made.m_dFactor[t] = 1.0;
            placed = true;
        }
    // With every pair in use there is no room for the result: no output
    // load is made and the user's are left alone (a copy without the run's
    // case would show the long-term stresses as the result, and one equal
    // to the long-term output load would rename that load itself).
    if (placed) {
        made.m_bDrift = true;
        made.m_bIncremental = true;
        const CString name = LoadResString(strid::kIncrementalCaseName);
        int found = -1;
        ForEachRecord<CComb>([&](const CComb& c, int index) {
            if (found < 0 && SamePairs(c, made))
                found = index;
        });
        if (found >= 0) {
            CComb* c = GetComb(found);
            c->m_bIncremental = true;
            c->m_bDrift = true;
            c->SetName(name);
            m_ViewPos.m_nOutputLoad = found;
            RefreshOutputLoadTree(found);
        } else {
            made.SetName(name);
            DocumentEdit edit(*this);
            edit.Add(made);
            m_ViewPos.m_nOutputLoad = GetRecordCount<CComb>() - 1;
            ShowGridTable(edit, kGridOutputLoads);
            edit.Commit();
        }
    }
    CurrentProgress().SetPos(90);
    RecomputeShareFactors<CComb>(*this);
    CurrentProgress().SetPos(100);
    return outcome.steps;
}

} // namespace zuv2
