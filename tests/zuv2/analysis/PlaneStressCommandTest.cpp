// The stress calculation command (F5) of the plane document through its real
// path: the save of an untitled document, the data check, the run, its
// questions and messages, and what each way out leaves of the document and
// its results; the backup copy, the first output load case, progress, the
// share factors, undo and the command state.
#include "tests/support/BoxTexts.h"
#include "tests/support/RecordingProgress.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv2/analysis/CantileverFixture.h"

#include "framework/base/Services.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Results.h"
#include "zuv_common/document/AnalysisCommand.h"
#include "zuv_common/sections/SectionProperties.h"

#include <cmath>
#include <functional>
#include <new>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace zuv2;

namespace {

// The windows of the frame as the document sees them: they count the
// refreshes asked of them, and the save-as answers as planned.
class FrameWindows : public DocumentObserver {
public:
    enum class SaveAs {
        Cancel, // the user cancels the dialog
        SaveTo, // the document is saved under the path (which may fail)
    };
    explicit FrameWindows(CZUV2Doc& doc) : m_doc(doc) { doc.AddObserver(this); }
    ~FrameWindows() override { m_doc.RemoveObserver(this); }
    FrameWindows(const FrameWindows&) = delete;
    FrameWindows& operator=(const FrameWindows&) = delete;

    void OnUpdateAllViews() override { ++updates; }
    void OnRefreshOutputLoads(int current) override { outputLoads.push_back(current); }
    bool SaveDocumentAs() override
    {
        ++saveAsked;
        return answer == SaveAs::SaveTo && m_doc.OnSaveDocument(savePath);
    }

    SaveAs answer = SaveAs::Cancel;
    CString savePath;
    int saveAsked = 0, updates = 0;
    std::vector<int> outputLoads;

private:
    CZUV2Doc& m_doc;
};

// The cantilever in a document that has a file name; shear deformation
// ignored, no backup copy unless a test wants one.
class PlaneStressCommand : public CantileverFixture {
public:
    void SetUp() override
    {
        CantileverFixture::SetUp();
        doc.m_CalcOption[0] = ModelContext::kShearIgnored;
        doc.m_bBackup = FALSE;
        doc.m_strBackupFolder = folder.Path() + L"backup";
        doc.SetPathName(folder.Path() + L"frame.zu2");
        // The new document told the tree its (empty) cases; the commands'
        // calls are recorded from here.
        windows.outputLoads.clear();
    }
    bool BackupWritten()
    {
        struct stat st {};
        return stat((folder.Path() + L"backup/temp.zu2").ToUtf8().c_str(), &st) == 0 && st.st_size > 0;
    }

    // F5 with the recorded progress installed.
    void Run()
    {
        ProgressScope scope(progress);
        doc.OnStressCalc();
    }

    bool NoResults()
    {
        return !doc.m_bResults && doc.m_DispArray.GetSize() == 0 && doc.m_StrsArray.GetSize() == 0 &&
            doc.m_SprtArray.GetSize() == 0 && doc.GetStrsPerLoad() == 0;
    }
    double TipDisplacement() { return doc.m_DispArray[1]->d[1]; }
    // The closed form with the moment of inertia the check computed.
    double ExpectedTip()
    {
        const double I = doc.PeekRecord<CSect>(0)->m_dProp[kPlanePropI];
        return kTip * kLength * kLength * kLength / (3 * kE * I);
    }

    TestFolder folder;
    ScriptedMessageBoxes boxes;
    RecordingProgress progress;
    FrameWindows windows{doc};
};

TEST_F(PlaneStressCommand, SuccessStoresResultsWithLoadCase1AndTheProgressOfEachStep)
{
    doc.m_bBackup = TRUE;
    doc.SetModifiedFlag(FALSE);
    Force(1, 1, 2 * kTip);
    Run();
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_TRUE(doc.m_bResults);
    // Two load cases of two nodes; the second pushes twice as hard.
    ASSERT_EQ(doc.m_DispArray.GetSize(), 4);
    EXPECT_NEAR(TipDisplacement(), ExpectedTip(), 1e-9 * std::fabs(ExpectedTip()));
    EXPECT_NEAR(doc.m_DispArray[3]->d[1], 2 * ExpectedTip(), 2e-9 * std::fabs(ExpectedTip()));
    // The first output load case, listed as it is added (none shown yet),
    // then shown.
    ASSERT_EQ(doc.GetRecordCount<CComb>(), 1);
    const CComb* comb = doc.PeekRecord<CComb>(0);
    EXPECT_EQ(comb->GetName(), CString(L"LoadCase1"));
    EXPECT_EQ(comb->m_nLoad[0], 0);
    EXPECT_EQ(comb->m_dFactor[0], 1.0);
    EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, 0);
    EXPECT_EQ(windows.outputLoads, (std::vector<int>{-1, 0}));
    // The data version of the results, the time, and the views redrawn.
    EXPECT_EQ(doc.m_CalcOption[9], int32_t(CZUV2Doc::GetDataVersion()));
    EXPECT_EQ(doc.m_nFileDataVersion, CZUV2Doc::GetDataVersion());
    EXPECT_NE(doc.m_ZUV.calcTime, 0);
    EXPECT_GT(windows.updates, 0);
    const std::vector<CString> statuses = {L"データチェック", L"剛性マトリックス作成", L"剛性マトリックス作成",
                                           L"応力計算 荷重:0/2 Retry:0", L"応力計算 荷重:1/2 Retry:0",
                                           L"レポートファイル作成中"};
    EXPECT_EQ(progress.statuses, statuses);
    ASSERT_FALSE(progress.positions.empty());
    EXPECT_EQ(progress.positions.front(), 3);
    EXPECT_EQ(progress.positions.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.positions.begin(), progress.positions.end()));
    // The backup copy in the backup folder; the document's own file stays its
    // file.
    EXPECT_TRUE(BackupWritten());
    EXPECT_EQ(doc.GetPathName(), folder.Path() + L"frame.zu2");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_bUndoSuspended, FALSE);
    EXPECT_TRUE(doc.IsAnalysisCommandEnabled());
}

// Each way through the command starts from a document that holds the results
// of an earlier run; only a successful run leaves results again, and a save
// that does not happen leaves everything as it was.
struct CommandPath {
    const char* what;
    std::function<void(PlaneStressCommand&)> prepare;
    bool results;                       // results after the command
    std::vector<std::wstring> messages; // every box, in order; "*" at the end: a prefix
    int saveAsked = 0;
};

bool Matches(const std::wstring& text, const std::wstring& expected)
{
    if (!expected.empty() && expected.back() == L'*')
        return text.compare(0, expected.size() - 1, expected, 0, expected.size() - 1) == 0;
    return text == expected;
}

TEST_F(PlaneStressCommand, EachPathLeavesTheDocumentAsItSays)
{
    const std::vector<CommandPath> paths = {
        {"untitled, save-as cancelled: nothing changes",
         [](PlaneStressCommand& t) {
             t.doc.SetPathName(CString());
             t.windows.answer = FrameWindows::SaveAs::Cancel;
         },
         true,
         {},
         1},
        {"untitled, the save fails: nothing changes but the save's message",
         [](PlaneStressCommand& t) {
             t.doc.SetPathName(CString());
             t.windows.answer = FrameWindows::SaveAs::SaveTo;
             t.windows.savePath = t.folder.Path() + L"missing/folder/frame.zu2";
         },
         true,
         {L"*"},
         1},
        {"untitled, saved under a name: the run goes on",
         [](PlaneStressCommand& t) {
             t.doc.SetPathName(CString());
             t.windows.answer = FrameWindows::SaveAs::SaveTo;
             t.windows.savePath = t.folder.Path() + L"named.zu2";
         },
         true,
         {},
         1},
        {"the data check fails",
         [](PlaneStressCommand& t) { t.doc.PeekRecord<CNode>(0)->restraint = 0; },
         false,
         {L"節点の拘束がされていない。"}},
        {"the frame is unstable",
         [](PlaneStressCommand& t) { t.doc.PeekRecord<CNode>(0)->restraint = 3; },
         false,
         {L"不安定架構*"}},
        {"cancel confirmed",
         [](PlaneStressCommand& t) {
             t.progress.cancelAtPoll = 1;
             t.boxes.Plan(IDYES);
         },
         false,
         {L"計算を中止しますか？"}},
        {"cancel answered No: the run goes on",
         [](PlaneStressCommand& t) {
             t.progress.cancelAtPoll = 1;
             t.boxes.Plan(IDNO);
         },
         true,
         {L"計算を中止しますか？"}},
        {"an unused load case, stop answered Yes",
         [](PlaneStressCommand& t) {
             t.Force(1, 2, -5);
             t.boxes.Plan(IDYES);
         },
         false,
         {L"荷重番号:1*"}},
        {"nothing wrong", [](PlaneStressCommand&) {}, true, {}},
    };
    for (const CommandPath& p : paths) {
        SCOPED_TRACE(p.what);
        TearDown();
        doc.DeleteContents();
        SetUp();
        Run();
        ASSERT_TRUE(doc.m_bResults);
        const double before = TipDisplacement();
        const int combs = doc.GetRecordCount<CComb>();
        doc.SetModifiedFlag(FALSE);
        boxes.Clear();
        windows.saveAsked = windows.updates = 0;
        progress = RecordingProgress();

        p.prepare(*this);
        Run();

        const std::vector<std::wstring> texts = BoxTexts(boxes);
        ASSERT_EQ(texts.size(), p.messages.size());
        for (size_t k = 0; k < texts.size(); ++k)
            EXPECT_TRUE(Matches(texts[k], p.messages[k])) << std::string(CString(texts[k].c_str()).ToUtf8());
        EXPECT_EQ(windows.saveAsked, p.saveAsked);
        EXPECT_EQ(doc.m_bUndoSuspended, FALSE);
        EXPECT_EQ(doc.m_bCalculating, FALSE);
        EXPECT_EQ(doc.GetRecordCount<CComb>(), combs);
        EXPECT_FALSE(BackupWritten()); // the option is off
        if (p.saveAsked > 0 && doc.GetPathName().IsEmpty()) {
            // Not saved: the document and its results as they were.
            EXPECT_TRUE(doc.m_bResults);
            EXPECT_EQ(TipDisplacement(), before);
            EXPECT_FALSE(doc.IsModified());
            EXPECT_EQ(windows.updates, 0);
            EXPECT_TRUE(progress.positions.empty());
            continue;
        }
        EXPECT_TRUE(doc.IsModified());
        EXPECT_GT(windows.updates, 0);
        if (p.results) {
            ASSERT_TRUE(doc.m_bResults);
            EXPECT_NEAR(TipDisplacement(), ExpectedTip(), 1e-9 * std::fabs(ExpectedTip()));
            EXPECT_EQ(progress.positions.back(), 100);
        } else {
            EXPECT_TRUE(NoResults());
        }
    }
}

// The engine's work runs out of memory: the message, no results, the work
// released.
TEST_F(PlaneStressCommand, ExhaustedMemoryLeavesNoResults)
{
    Run();
    ASSERT_TRUE(doc.m_bResults);
    boxes.Clear();
    bool released = false;
    StressCalcSteps steps;
    steps.check = [] { return StepStatus::Done(); };
    steps.solve = []() -> StepStatus { throw std::bad_alloc(); };
    steps.release = [&] { released = true; };
    ProgressScope scope(progress);
    EXPECT_FALSE(RunStressCalc<CComb>(doc, L"temp.zu2", CZUV2Doc::GetDataVersion(), steps));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"メモリが不足しています。"));
    EXPECT_TRUE(released);
    EXPECT_TRUE(NoResults());
    EXPECT_EQ(doc.m_bUndoSuspended, FALSE);
}

// A member entered from the higher node is turned by the check with a note;
// one undo takes back the turn alone, never the user's last change, though
// the calculation suspends recording.
TEST_F(PlaneStressCommand, TurnedMemberIsItsOwnUndoLevel)
{
    CMemb* m = doc.PeekRecord<CMemb>(0);
    m->nodeI = 1;
    m->nodeJ = 0;
    doc.PushUndoLevel(0);
    doc.RecordChange<CNode>(1);
    doc.PeekRecord<CNode>(1)->floorHeight = 123;
    Run();
    ASSERT_TRUE(doc.m_bResults);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"1 部材の節点番号を入れ替えます。i > j"));
    EXPECT_EQ(doc.PeekRecord<CMemb>(0)->nodeI, 0);
    EXPECT_NEAR(TipDisplacement(), ExpectedTip(), 1e-9 * std::fabs(ExpectedTip()));
    EXPECT_EQ(doc.m_bUndoSuspended, FALSE);
    doc.OnEditUndo();
    EXPECT_EQ(doc.PeekRecord<CMemb>(0)->nodeI, 1);
    EXPECT_EQ(doc.PeekRecord<CNode>(1)->floorHeight, 123);
    doc.OnEditUndo();
    EXPECT_EQ(doc.PeekRecord<CNode>(1)->floorHeight, 0);
}

// After a run the output load cases with the share option whose load numbers
// all have results recompute their storey factors; one that names a load case
// beyond the results keeps its own.
TEST_F(PlaneStressCommand, ShareFactorsOfComputedOutputLoadCasesOnly)
{
    doc.PeekRecord<CNode>(0)->frameZ = 1;
    doc.PeekRecord<CNode>(1)->frameZ = 1;
    CComb* computed = doc.AddComb(L"A", 0, 1.0);
    CComb* beyond = doc.AddComb(L"B", 5, 1.0);
    CComb* without = doc.AddComb(L"C", 0, 1.0);
    computed->m_bShareRatio = beyond->m_bShareRatio = true;
    for (CComb* c : {computed, beyond, without})
        c->m_nStoryFactor[7] = 4321;
    Run();
    ASSERT_TRUE(doc.m_bResults);
    EXPECT_EQ(doc.PeekRecord<CComb>(0)->m_nStoryFactor[7], CombFields::kUnitStoryFactor);
    EXPECT_EQ(doc.PeekRecord<CComb>(1)->m_nStoryFactor[7], 4321);
    EXPECT_EQ(doc.PeekRecord<CComb>(2)->m_nStoryFactor[7], 4321);
}

// The progress window lets commands through while the run lasts: F5 and F6
// are greyed then, and a second F5 does nothing.
TEST_F(PlaneStressCommand, NoSecondRunWhileOneRuns)
{
    bool enabledDuring = true;
    int nested = 0;
    progress.onStatus = [&] {
        if (nested++ > 0)
            return;
        enabledDuring = doc.IsAnalysisCommandEnabled();
        doc.OnStressCalc();
    };
    Run();
    EXPECT_FALSE(enabledDuring);
    EXPECT_TRUE(doc.m_bResults);
    EXPECT_EQ(doc.GetRecordCount<CComb>(), 1);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(doc.IsAnalysisCommandEnabled());
}

// F6 discards the results and redraws the views that showed them.
TEST_F(PlaneStressCommand, DataCheckCommandDiscardsTheResults)
{
    Run();
    ASSERT_TRUE(doc.m_bResults);
    boxes.Clear();
    windows.updates = 0;
    doc.OnDataCheck();
    EXPECT_TRUE(NoResults());
    EXPECT_GT(windows.updates, 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"データに問題ありません。"));
}

} // namespace
