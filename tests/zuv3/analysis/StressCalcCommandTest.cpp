// The stress calculation command: its output load case, progress texts,
// work files, cancel, the questions it asks and what each answer leaves;
// restraint changes per load case and the repeated re-solution.
#include "EngineTestModel.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"

#include <cstdio>
#include <sys/stat.h>

class StressCommandTest : public EngineModel {
protected:
    bool NoResults()
    {
        return !doc.m_bResults && doc.m_DispArray.GetSize() == 0 && doc.m_StrsArray.GetSize() == 0 &&
               doc.m_SprtArray.GetSize() == 0 && doc.m_ZUV.m_nStrsPerLoad == 0;
    }
};

TEST_F(StressCommandTest, DocumentWithoutOutputLoadCaseGainsLoadCase1)
{
    Cantilever({0});
    ASSERT_TRUE(Run());
    ASSERT_EQ(doc.m_ZUV.m_nComb, 1);
    const CComb& c = *doc.m_CombArray[0];
    EXPECT_EQ(c.GetName(), CString(L"LoadCase1"));
    EXPECT_EQ(c.m_nLoad[0], 0);
    EXPECT_EQ(c.m_dFactor[0], 1.0);
    EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, 0);
    EXPECT_NE(doc.m_ZUV.m_tCalcTime, 0);
    EXPECT_EQ(progress.positions.back(), 100);
    // Results: one record per node and per member for the one basic load case.
    EXPECT_EQ(doc.m_DispArray.GetSize(), 2);
    EXPECT_EQ(doc.m_SprtArray.GetSize(), 2);
    EXPECT_EQ(doc.m_StrsArray.GetSize(), 1);
}

TEST_F(StressCommandTest, FailedCheckStillAddsLoadCase1AndLeavesNoResults)
{
    Node(0, 0, 0, 63);
    EXPECT_FALSE(Run());
    EXPECT_EQ(doc.m_ZUV.m_nComb, 1);
    EXPECT_TRUE(NoResults());
    EXPECT_EQ(CountWorkFiles(), 0);
}

TEST_F(StressCommandTest, StatusNamesLoadCaseCountAndRetries)
{
    Cantilever({0, 1, 2});
    ASSERT_TRUE(Run());
    const std::vector<CString> expected = {L"データチェック", L"剛性マトリックス作成", L"剛性マトリックス作成",
                                           L"応力計算 荷重:0/3 Retry:0", L"応力計算 荷重:1/3 Retry:0",
                                           L"応力計算 荷重:2/3 Retry:0", L"レポートファイル作成中"};
    EXPECT_EQ(progress.statuses, expected);
    // Elimination reports from 10 % up, each case's solution from 40 + 40 k / 3.
    EXPECT_EQ(progress.positions.front(), 3);
    EXPECT_NE(std::find(progress.positions.begin(), progress.positions.end(), 66), progress.positions.end());
}

TEST_F(StressCommandTest, WorkFilesExistDuringTheRunOnly)
{
    Cantilever({0, 1});
    int during = -1;
    progress.onStatus = [&] {
        if (progress.statuses.back().Find(L"応力計算") == 0 && during < 0)
            during = CountWorkFiles();
    };
    ASSERT_TRUE(Run());
    EXPECT_EQ(during, 3);
    EXPECT_EQ(CountWorkFiles(), 0);
}

// Cancel at a few polls: during the assembly, before the elimination, in the
// elimination and in the back substitution.
class CancelTest : public StressCommandTest, public ::testing::WithParamInterface<int> {};

TEST_P(CancelTest, ConfirmedCancelLeavesNoResultsAndNoWorkFiles)
{
    Cantilever({0, 1});
    progress.cancelAtPoll = GetParam();
    boxes.Plan(IDYES);
    EXPECT_FALSE(Run());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"計算を中止しますか？"));
    EXPECT_TRUE(NoResults());
    EXPECT_EQ(CountWorkFiles(), 0);
    EXPECT_EQ(doc.m_bUndoSuspended, FALSE);
}

INSTANTIATE_TEST_SUITE_P(Polls, CancelTest, ::testing::Values(1, 2, 4, 6, 12, 20));

TEST_F(StressCommandTest, CancelAnsweredNoGoesOn)
{
    Cantilever({0});
    progress.cancelAtPoll = 6;
    boxes.Plan(IDNO);
    EXPECT_TRUE(Run());
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_REL(Disp(0, 1).m_dValue[2], -10.0 * kL * kL * kL / (3 * kE * kIy), 0.0);
}

TEST_F(StressCommandTest, UnusedLoadCaseAsksAndYesStops)
{
    Cantilever({0, 2});
    boxes.Plan(IDYES);
    EXPECT_FALSE(Run());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"荷重番号:1（最大値:2） は使用されていません。\n計算を中止しますか？"));
    EXPECT_TRUE(NoResults());
    EXPECT_EQ(CountWorkFiles(), 0);
}

TEST_F(StressCommandTest, UnusedLoadCaseAnsweredNoSolvesToZero)
{
    Cantilever({0, 2});
    boxes.Plan(IDNO);
    ASSERT_TRUE(Run());
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(Disp(1, 1).m_dValue[d], 0.0);
        EXPECT_EQ(Reaction(1, 0).m_dValue[d], 0.0);
    }
    EXPECT_REL(Disp(2, 1).m_dValue[2], -30.0 * kL * kL * kL / (3 * kE * kIy), 0.0);
}

// A node joined only by a bar has no rotational stiffness: its three rows are
// listed and the user decides.
class ZeroRowTest : public StressCommandTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZeroRowTest, RowsWithoutStiffnessAreNamedInTheQuestion)
{
    Cantilever({0});
    const int c = Node(2 * kL, 0, 0, 6); // Y and Z held
    Bar(1, c, 0);
    NodalLoad(c, 0, {5, 0, 0, 0, 0, 0});
    boxes.Plan(GetParam());
    const bool ok = Run();
    ASSERT_GE(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              CString(L"不安定架構(前進消去) 節点番号:3(Rx),3(Ry),3(Rz)\n計算を中止しますか？"));
    if (GetParam() == IDYES) {
        EXPECT_FALSE(ok);
        EXPECT_TRUE(NoResults());
        EXPECT_EQ(CountWorkFiles(), 0);
        return;
    }
    ASSERT_TRUE(ok);
    // Two bars in series along X: the bar and the cantilever's axial stiffness.
    const double k = kE * 100 / kL;
    EXPECT_REL(Disp(0, c).m_dValue[0], 5 / k + 5 / k, 0.0);
    for (int d = 3; d < 6; ++d)
        EXPECT_EQ(Disp(0, c).m_dValue[d], 0.0);
}

INSTANTIATE_TEST_SUITE_P(Answers, ZeroRowTest, ::testing::Values(IDYES, IDNO));

TEST_F(StressCommandTest, DisplacementBeyondTheLimitStops)
{
    const int a = Node(0, 0, 0, 63), b = Node(kL, 0, 0);
    Member(a, b, Section(100, kIy, 3000, 500));
    // A tip moment turning the tip by 0.6 rad.
    NodalLoad(b, 0, {0, 0, 0, 0, 0.6 * kE * kIy / kL, 0});
    EXPECT_FALSE(Run());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"変位値が制限値(1000 cm、0.5 rad）を超えています。\n節点番号:2(Ry)"));
    EXPECT_TRUE(NoResults());
    EXPECT_EQ(CountWorkFiles(), 0);
}

// A beam A-B-C fixed at both ends, a load at B in three basic load cases, and
// a restraint change that pins the A end of member A-B.
class RestraintChangeTest : public StressCommandTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr double P = 40, L = 600;
    int a = 0, b = 0, c = 0, ab = 0, bc = 0;
    void Build(bool reversed)
    {
        a = Node(0, 0, 0, 63);
        b = Node(L / 2, 0, 0);
        c = Node(L, 0, 0, 63);
        const int s = Section(100, kIy, 3000, 500);
        ab = Member(a, b, s);
        // Stored from B to A (a member added is put in node order first).
        if (reversed)
            std::swap(doc.m_MembArray[ab]->m_nNodeI, doc.m_MembArray[ab]->m_nNodeJ);
        bc = Member(b, c, s);
        for (int k = 0; k < 3; ++k)
            NodalLoad(b, k, {0, 0, -P, 0, 0, 0});
    }
    void Change(int load, bool atJ)
    {
        CHinji h;
        h.m_nMember = ab;
        h.m_nLoadNo = load;
        h.m_fFactor[atJ ? 5 : 3] = 0.0f; // bending about y released
        doc.AddHinji(h);
    }
    // The deflection at B and the end moments of the two members.
    void ExpectPinned(int k)
    {
        SCOPED_TRACE(k);
        EXPECT_REL(Disp(k, b).m_dValue[2], -7 * P * L * L * L / (768 * kE * kIy), 0.0);
        EXPECT_NEAR(Reaction(k, a).m_dValue[4], 0.0, 1e-9 * P * L);
        EXPECT_REL(std::fabs(Reaction(k, c).m_dValue[4]), 3 * P * L / 16, 0.0);
        EXPECT_REL(Reaction(k, a).m_dValue[2], 5 * P / 16, P);
        ExpectEquilibrium(k, {{b, {0, 0, -P, 0, 0, 0}}}, P * L);
    }
    void ExpectFixed(int k)
    {
        SCOPED_TRACE(k);
        EXPECT_REL(Disp(k, b).m_dValue[2], -P * L * L * L / (192 * kE * kIy), 0.0);
        EXPECT_REL(std::fabs(Reaction(k, a).m_dValue[4]), P * L / 8, 0.0);
        EXPECT_REL(std::fabs(Reaction(k, c).m_dValue[4]), P * L / 8, 0.0);
        EXPECT_REL(Reaction(k, a).m_dValue[2], P / 2, P);
        ExpectEquilibrium(k, {{b, {0, 0, -P, 0, 0, 0}}}, P * L);
    }
    // The member end forces agree with the stiffness the case was solved on:
    // the moment at the pinned end is 0, the joint B is in equilibrium.
    void ExpectMemberEnds(int k, bool pinned)
    {
        const CStrs& fab = Forces(k, ab);
        const CStrs& fbc = Forces(k, bc);
        const bool abReversed = doc.m_MembArray[ab]->m_nNodeI != a;
        const double atA = abReversed ? fab.m_dValue[10] : fab.m_dValue[4];
        const double atB = abReversed ? fab.m_dValue[4] : fab.m_dValue[10];
        if (pinned)
            EXPECT_NEAR(atA, 0.0, 1e-9 * P * L);
        else
            EXPECT_REL(std::fabs(atA), P * L / 8, 0.0);
        // Moments the members put on joint B cancel.
        EXPECT_NEAR(atB + fbc.m_dValue[4], 0.0, 1e-9 * P * L);
    }
};

TEST_F(RestraintChangeTest, ChangeAtLoadZeroAppliesToCaseZeroOnly)
{
    Build(false);
    Change(0, false);
    ASSERT_TRUE(Run());
    ExpectPinned(0);
    ExpectMemberEnds(0, true);
    for (int k : {1, 2}) {
        ExpectFixed(k);
        ExpectMemberEnds(k, false);
    }
    for (float f : doc.m_MembArray[ab]->m_fReleaseFactor)
        EXPECT_EQ(f, 1.0f);
}

TEST_F(RestraintChangeTest, ChangeFromLoadOneAppliesToEveryLaterCase)
{
    Build(false);
    Change(1, false);
    ASSERT_TRUE(Run());
    ExpectFixed(0);
    ExpectMemberEnds(0, false);
    for (int k : {1, 2}) {
        ExpectPinned(k);
        ExpectMemberEnds(k, true);
    }
}

// A member stored from B to A: the data check turns it end for end, and the
// change that released its stored j end (at A) still releases the end at A.
TEST_F(RestraintChangeTest, MemberTurnedByTheDataCheckKeepsItsReleasedEnd)
{
    Build(true);
    Change(1, true);
    ASSERT_TRUE(Run());
    ExpectFixed(0);
    for (int k : {1, 2}) {
        ExpectPinned(k);
        ExpectMemberEnds(k, true);
    }
}

// A continuous beam over four supports with uplift considered, clamped at its
// far end, pulled up at its first support. The first pass lifts support 0;
// with the load on an overhang the reactions alternate along the beam, so the
// second lifts supports 1 and 3; the third, with the load on an overhang of
// 2L over a span of 2L propped at support 2 and clamped at node 4, lifts
// support 2 (its reaction -P - 3 (2PL) / (2 * 2L) = -2.5P).
class ResolutionQuestionTest : public StressCommandTest {
protected:
    static constexpr double P = 10, L = 200;
    int nodes[5] = {};
    void Build() { BeamOnLiftingSupports(nodes, P, L); }
};

TEST_F(ResolutionQuestionTest, AnsweringNoGoesOnUntilNothingLifts)
{
    Build();
    boxes.Plan(IDNO);
    ASSERT_TRUE(Run());
    const std::vector<CString> expected = {L"再計算の回数が2を超えました(3 回）。\n計算を終了しますか？"};
    EXPECT_EQ(boxes.Texts(), expected);
    // Every support lifted: a cantilever of length 4L.
    const double tip = P * std::pow(4 * L, 3) / (3 * kE * kIy);
    EXPECT_REL(Disp(0, nodes[0]).m_dValue[2], tip, 0.0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Reaction(0, nodes[i]).m_nLifted, 1);
        EXPECT_NEAR(Reaction(0, nodes[i]).m_dValue[2], 0.0, 1e-9 * P);
    }
    ExpectEquilibrium(0, {{nodes[0], {0, 0, P, 0, 0, 0}}}, P * L);
}

TEST_F(ResolutionQuestionTest, AnsweringYesStoresTheLastSolutionAsItWasSolved)
{
    Build();
    boxes.Plan(IDYES);
    ASSERT_TRUE(Run());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // The stored solution is the third pass's: supports 0, 1 and 3 had
    // lifted, support 2 still held (its lift-off found on that solution is
    // not part of it).
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const CSprt& r = Reaction(0, nodes[i]);
        const bool lifted = i != 2;
        EXPECT_EQ(r.m_nLifted, lifted ? 1 : 0);
        if (lifted)
            EXPECT_NEAR(r.m_dValue[2], 0.0, 1e-9 * P);
        else
            EXPECT_EQ(Disp(0, nodes[i]).m_dValue[2], 0.0);
    }
    EXPECT_REL(Reaction(0, nodes[2]).m_dValue[2], -2.5 * P, 0.0);
    EXPECT_REL(Reaction(0, nodes[4]).m_dValue[2], 1.5 * P, 0.0);
    ExpectEquilibrium(0, {{nodes[0], {0, 0, P, 0, 0, 0}}}, P * L);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(doc.m_NodeArray[nodes[i]]->m_nLifted, 0);
}

TEST_F(StressCommandTest, BackupCopyIsWrittenEvenWhenTheCheckFails)
{
    Node(0, 0, 0, 63);
    doc.m_bBackup = TRUE;
    doc.m_strBackupFolder = GetPrivateTempFolder() + L"backup/f5";
    doc.SetModifiedFlag(FALSE);
    EXPECT_FALSE(Run());
    struct stat st {};
    const std::string copy = (doc.m_strBackupFolder + L"/temp.zu3").ToUtf8();
    ASSERT_EQ(stat(copy.c_str(), &st), 0);
    EXPECT_GT(st.st_size, 0);
    struct stat folder {};
    ASSERT_EQ(stat(doc.m_strBackupFolder.ToUtf8().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    // The document keeps its own file and stays modified.
    EXPECT_EQ(doc.GetPathName(), CString(L"/nonexistent/engine-test.zu3"));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(StressCommandTest, UntitledDocumentNotSavedComputesNothing)
{
    Cantilever({0});
    doc.SetPathName(CString());
    EXPECT_FALSE(Run());
    EXPECT_EQ(doc.m_ZUV.m_nComb, 0);
    EXPECT_TRUE(boxes.Texts().empty());
}

// The save comes before anything changes: a document whose save-as did not
// happen keeps its results and stays unmodified.
TEST_F(StressCommandTest, UntitledDocumentNotSavedKeepsItsResults)
{
    Cantilever({0});
    ASSERT_TRUE(Run());
    const double tip = Disp(0, 1).m_dValue[2];
    doc.SetPathName(CString());
    doc.SetModifiedFlag(FALSE);
    EXPECT_TRUE(Run());
    EXPECT_EQ(Disp(0, 1).m_dValue[2], tip);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_ZUV.m_nComb, 1);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(StressCommandTest, DataCheckCommandDiscardsResultsAndSaysWhenNothingIsWrong)
{
    Cantilever({0});
    ASSERT_TRUE(Run());
    boxes.Clear();
    doc.OnDataCheck();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"データに問題ありません。"));
    EXPECT_EQ(boxes.Flags()[0] & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
    EXPECT_TRUE(NoResults());
}

// A work file that disappears during the run: its read fails with the file
// error's text, and the run ends without results or work files.
TEST_F(StressCommandTest, WorkFileThatCannotBeReadEndsTheRun)
{
    Cantilever({0, 1});
    bool removed = false;
    progress.onStatus = [&] {
        if (removed || progress.statuses.back().Find(L"応力計算") != 0)
            return;
        const std::string folder = GetPrivateTempFolder().ToUtf8();
        if (DIR* d = opendir(folder.c_str())) {
            while (dirent* e = readdir(d))
                if (std::string(e->d_name).rfind("~Z3", 0) == 0)
                    removed = std::remove((folder + e->d_name).c_str()) == 0 || removed;
            closedir(d);
        }
    };
    EXPECT_FALSE(Run());
    ASSERT_TRUE(removed);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(NoResults());
    EXPECT_EQ(CountWorkFiles(), 0);
}
