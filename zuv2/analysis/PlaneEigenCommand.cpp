// The eigenvalue command of the plane document: the data check, then the
// shared eigen work (zuv_common/eigen) on the plane engine, and the list to
// the text viewer.
#include "framework/base/Services.h"
#include "zuv2/analysis/PlaneDataCheck.h"
#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Node.h"
#include "zuv2/resources/strings/DocumentFileIds.h"
#include "zuv2/resources/strings/EigenIds.h"
#include "zuv_common/eigen/EigenAnalysis.h"

namespace zuv2 {

namespace {

// The same help context goes into the eigen texts and to the text viewer of the natural periods.
constexpr unsigned kHelpContext = 0x1801B;
constexpr int kViewerWidth = 1050, kViewerHeight = 600;
constexpr EigenTexts kEigenTexts = {strid::kModeCountTexts, strid::kMsgModeCountBelowOne, strid::kMsgNoMass,
                                    strid::kMsgUnstable,    strid::kFileOutOfMemory,      strid::kSaveFailed,
                                    kHelpContext,           L"~Z2"};

// The plane engine as the eigenvalue analysis uses it.
class PlaneEigenEngine : public EngineRunSteps<PlaneStressRun> {
public:
    // The stress run is built over the same document and takes the questions by move, so it owns
    // them from here on.
    PlaneEigenEngine(CZUV2Doc& doc, PlaneQuestions questions) : m_doc(doc), m_run(doc, std::move(questions)) {}
    // The run fills the equation map, the masses and the nonzero count; the node map then gives
    // each document node its equation node, three degrees of freedom apiece.
    int DegreesOfFreedom(EigenModes& modes, std::vector<double>& masses, int& nonzero) override
    {
        const int n = m_run.EigenDegreesOfFreedom(modes.map, masses, nonzero);
        modes.dofsPerNode = 3;
        modes.nodeCount = m_doc.GetRecordCount<CNode>();
        modes.nodeMap.resize(size_t(modes.nodeCount));
        for (int i = 0; i < modes.nodeCount; ++i)
            modes.nodeMap[size_t(i)] = m_run.EquationNode(i);
        return n;
    }
    StepStatus WriteDenseProblem(const CString& path) override
    {
        int n = 0, nonzero = 0;
        std::vector<int> map;
        // A failed write is a fault only when the problem has both equations and nonzero entries;
        // with none of either it returns done.
        if (!m_run.WriteEigenData(path, n, nonzero, map) && n > 0 && nonzero > 0)
            return StepStatus::Failed(Message::Of(strid::kSaveFailed, path));
        return StepStatus::Done();
    }
    StepStatus ReadDenseProblem(const CString& path, int n, std::vector<double>& K,
                                std::vector<double>& masses) override
    {
        if (!PlaneStressRun::ReadEigenData(path, n, K, masses))
            return StepStatus::Failed(Message::Of(strid::kDocumentOpenFailed, path));
        return StepStatus::Done();
    }

private:
    PlaneStressRun& RunOf() override { return m_run; }
    CZUV2Doc& m_doc;
    PlaneStressRun m_run;
};

} // namespace

int CZUV2Doc::ComputeEigenModes(const ValueQuestion& askModeCount, EigenModes& modes)
{
    // Modes start empty at three degrees of freedom per node, which is what the caller gets when
    // the check stops the run.
    modes = EigenModes();
    modes.dofsPerNode = 3;
    PlaneCheckResult checked;
    // The check's notes (members turned end for end) each show as a warning box; its fault shows
    // through Show and ends the command with 0.
    const StepStatus check =
        CheckPlaneData(*this, [](const Message& note) { AfxMessageBox(note.Format(), MB_ICONEXCLAMATION); }, checked);
    if (!check.Show().ok())
        return 0;
    // The grids are refreshed because the check may have renumbered members and turned some end
    // for end.
    NotifyAll(&DocumentObserver::OnRefreshGrids, 0);
    CurrentProgress().SetPos(3);
    PlaneQuestions questions;
    questions.cancel = [](const Message& m) { return AfxMessageBox(m.Format(), MB_YESNO | MB_ICONQUESTION) == IDYES; };
    PlaneEigenEngine engine(*this, std::move(questions));
    // The shared eigen work marks the document modified through the callback and returns what this
    // command returns.
    return ::ComputeEigenModes(engine, kEigenTexts, askModeCount, ModeCountSetting(),
                               [this] { SetModifiedFlag(TRUE); }, modes);
}

void CZUV2Doc::OnEigenvalues(const ValueQuestion& askModeCount)
{
    EigenModes modes;
    // Zero means no modes, so nothing is listed.
    if (!ComputeEigenModes(askModeCount, modes))
        return;
    const CString text = GetNaturalPeriodListText(modes);
    CurrentProgress().SetPos(100);
    // The list opens under the output file stem with "-eig" appended.
    NotifyAll(&DocumentObserver::OnShowTextViewer, text, GetOutputFileStem() + L"-eig", kViewerWidth, kViewerHeight,
              kHelpContext);
}

} // namespace zuv2
