// The engine as a run on its own: the steps show nothing, their failures come
// back as statuses with the message the command shows once, and the
// questions and notes go to the callbacks the run was given.
#include "EngineTestModel.h"

#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"

#include <utility>

namespace {

// What the run asked and noted, and the planned answers.
struct HeadlessUser {
    std::vector<std::pair<std::string, Message>> asked;
    std::vector<Message> notes;
    bool answer = false;

    EngineQuestions Questions()
    {
        EngineQuestions q;
        auto ask = [this](const char* which) {
            return [this, which](const Message& m) {
                asked.emplace_back(which, m);
                return answer;
            };
        };
        q.cancel = ask("cancel");
        q.unstableRows = ask("unstable rows");
        q.unusedLoadCase = ask("unused load case");
        q.reSolution = ask("re-solution");
        q.notice = [this](const Message& m) { notes.push_back(m); };
        return q;
    }
};

} // namespace

class StressCalcRunTest : public EngineModel {
protected:
    // The steps in the order of the command, the results sized as it sizes
    // them; the first status that is not done.
    StepStatus RunSteps(StressCalcRun& run)
    {
        ProgressScope scope(progress);
        // As the command does: the results of a run before are released first.
        doc.ClearResults();
        for (auto step : {&StressCalcRun::CheckData, &StressCalcRun::CreateWorkFiles}) {
            if (StepStatus s = (run.*step)(); !s.ok())
                return s;
        }
        if (StepStatus s = run.BuildStiffness(true); !s.ok())
            return s;
        doc.m_ZUV.m_nStrsPerLoad = doc.m_ZUV.m_nMemb;
        doc.m_DispArray.SetSize(doc.m_nBasicLoadCount * doc.m_ZUV.m_nNode);
        doc.m_SprtArray.SetSize(doc.m_nBasicLoadCount * doc.m_ZUV.m_nNode);
        doc.m_StrsArray.SetSize(doc.m_nBasicLoadCount * doc.m_ZUV.m_nStrsPerLoad);
        if (StepStatus s = run.PrepareLoadCases(); !s.ok())
            return s;
        return run.SolveLoadCases();
    }

    HeadlessUser user;
};

TEST_F(StressCalcRunTest, QuestionsGoToTheCallbacksAndTheirAnswerDecides)
{
    // Load case 1 has no load: the run asks whether to stop.
    const struct {
        bool stop;
        StepStatus::Outcome outcome;
    } cases[] = {{true, StepStatus::Outcome::Stopped}, {false, StepStatus::Outcome::Done}};
    Cantilever({0, 2});
    for (const auto& c : cases) {
        user = HeadlessUser();
        user.answer = c.stop;
        StressCalcRun run(doc, user.Questions());
        const StepStatus status = RunSteps(run);
        EXPECT_EQ(status.outcome(), c.outcome) << c.stop;
        ASSERT_EQ(user.asked.size(), 1u) << c.stop;
        EXPECT_EQ(user.asked[0].first, "unused load case");
        EXPECT_EQ(user.asked[0].second.Id(), 3161u);
        EXPECT_EQ(user.asked[0].second.Format(),
                  CString(L"荷重番号:1（最大値:2） は使用されていません。\n計算を中止しますか？"));
        EXPECT_TRUE(status.message().IsEmpty());
    }
    // The run itself shows nothing.
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(StressCalcRunTest, AFailureIsShownOnlyWhenTheCommandShowsIt)
{
    const int a = Node(0, 0, 0, 63), b = Node(kL, 0, 0);
    Member(a, b, Section(100, kIy, 3000, 500));
    NodalLoad(b, 0, {0, 0, 0, 0, 0.6 * kE * kIy / kL, 0});
    StressCalcRun run(doc, user.Questions());
    const StepStatus status = RunSteps(run);
    ASSERT_EQ(status.outcome(), StepStatus::Outcome::Failed);
    EXPECT_EQ(status.message().Id(), 3034u);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(CountWorkFiles(), 0); // released with the failure
    status.Show();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"変位値が制限値(1000 cm、0.5 rad）を超えています。\n節点番号:2(Ry)"));
    EXPECT_TRUE(user.asked.empty());
}

TEST_F(StressCalcRunTest, CancelIsAskedWhenTheProgressReportsIt)
{
    Cantilever({0});
    for (bool stop : {true, false}) {
        user = HeadlessUser();
        user.answer = stop;
        progress = RecordingProgress();
        progress.cancelAtPoll = 3;
        StressCalcRun run(doc, user.Questions());
        const StepStatus status = RunSteps(run);
        EXPECT_EQ(status.outcome(), stop ? StepStatus::Outcome::Stopped : StepStatus::Outcome::Done) << stop;
        ASSERT_EQ(user.asked.size(), 1u) << stop;
        EXPECT_EQ(user.asked[0].first, "cancel");
        EXPECT_EQ(user.asked[0].second.Format(), CString(L"計算を中止しますか？"));
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(StressCalcRunTest, DataCheckNotesGoOnAndItsRefusalComesBack)
{
    const int a = Node(0, 0, 0, 63), b = Node(kL, 0, 0);
    Member(a, b, Section(100, kIy, 3000, 500));
    std::swap(doc.m_MembArray[0]->m_nNodeI, doc.m_MembArray[0]->m_nNodeJ); // stored from b to a
    NodalLoad(b, 0, {0, 0, -10, 0, 0, 0});
    {
        StressCalcRun run(doc, user.Questions());
        EXPECT_TRUE(run.CheckData().ok());
    }
    ASSERT_EQ(user.notes.size(), 1u);
    EXPECT_EQ(user.notes[0].Id(), 3151u);
    // A model without supports is refused with its message.
    doc.m_NodeArray[a]->m_nRestraint = 0;
    StressCalcRun run(doc, user.Questions());
    const StepStatus refused = run.CheckData();
    EXPECT_EQ(refused.outcome(), StepStatus::Outcome::Failed);
    EXPECT_EQ(refused.message().Id(), 3021u);
    EXPECT_TRUE(boxes.Texts().empty());
}
