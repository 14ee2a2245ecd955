// The plane program's section check run on an analysed portal frame: the
// refusals (each before anything is stored or the document is modified),
// the stored rows and the sheet's rows, and the column-end marks.
#include "tests/zuv2/document/DocumentFixture.h"
#include "tests/zuv2/support/DesignFrameParts.h"
#include "tests/zuv2/support/PlaneAnalysis.h"

#include "framework/base/Services.h"
#include "zuv2/design/SectionCheckRun.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/Mate.h"
#include "tests/support/CStringPrinter.h"

#include <functional>
#include <optional>
#include <vector>

namespace zuv2_section_check_run_test {

using namespace zuv2;

// Steel columns 0 → 1 and 2 → 3 under the steel beam 1 → 3, 10 kN across
// and 50 kN down at node 1 in load case 0; the cases "G" (load 0), "EX"
// (load 0 x 0.5) and "EY" (load 0 x -0.5).
class PlaneSectionCheckRunTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RemoveSectionsAndMaterials(doc);
        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
        AddKindSection(doc, L"C", CSect::kColumn, 0);
        AddKindSection(doc, L"G", CSect::kBeam, 0);
        const int points[4][2] = {{0, 0}, {0, 40000}, {60000, 0}, {60000, 40000}};
        for (const auto& p : points)
            Node(p[0], p[1]);
        doc.PeekRecord<CNode>(0)->restraint = 7;
        doc.PeekRecord<CNode>(2)->restraint = 7;
        Memb(0, 1, 0);
        Memb(2, 3, 0);
        Memb(1, 3, 1);
        AddNodalForce(doc, 1, 10, -50);
        doc.AddComb(L"G", 0, 1.0);
        doc.AddComb(L"EX", 0, 0.5);
        doc.AddComb(L"EY", 0, -0.5);
        ASSERT_TRUE(RunPlaneAnalysis(doc).ok());
        doc.SetModifiedFlag(FALSE);
    }

    // The dialog's answer: OK with rows, case indexes and kinds (as listed:
    // 0 seismic), or Cancel.
    struct Answer {
        bool ok = true;
        int rows = 1;
        std::vector<int> index;
        std::vector<int> kind;
    };
    bool Run(const Answer& a)
    {
        asked.reset();
        return RunSectionCheck(doc, run, [&](LoadSelectionRequest& r) {
            asked = r;
            r.rows = a.rows;
            for (size_t k = 0; k < a.index.size(); ++k)
                r.index[k] = a.index[k];
            for (size_t k = 0; k < a.kind.size(); ++k)
                r.kind[k + 1] = a.kind[k];
            return a.ok;
        });
    }

    DesignRunState run;
    std::optional<LoadSelectionRequest> asked;
};

// Every refusal shows its one message and leaves the stored rows, the
// modified flag and the run state as they were.
TEST_F(PlaneSectionCheckRunTest, RefusalsStoreNothingAndModifyNothing)
{
    struct Case {
        const char* name;
        std::function<void(CZUV2Doc&)> setup;
        Answer answer;
        int plannedAnswer; // the answer to a question, 0 none
        const wchar_t* message;
        bool asksDialog;
    };
    const Case cases[] = {
        {"a check group of one member",
         [](CZUV2Doc& d) { d.PeekRecord<CMemb>(2)->checkGroup = 0; },
         {true, 2, {0, 1}, {0}},
         0,
         L"1 グループが空き番号か、部材の設定に誤りがあります。",
         false},
        {"group 1 used, group 0 not",
         [](CZUV2Doc& d) { d.PeekRecord<CMemb>(0)->checkGroup = d.PeekRecord<CMemb>(2)->checkGroup = 1; },
         {true, 2, {0, 1}, {0}},
         0,
         L"1 グループが空き番号か、部材の設定に誤りがあります。",
         false},
        {"cancel", nullptr, {false, 2, {0, 1}, {0}}, 0, nullptr, true},
        {"a row without a case", nullptr, {true, 3, {0, -1, 2}, {0, 0}}, 0, L"設定値に誤りがあります。", true},
        {"a load number without results",
         [](CZUV2Doc& d) { d.GetComb(1)->m_nLoad[3] = 7; },
         {true, 2, {0, 1}, {0}},
         0,
         L"2 番目の出力荷重(EX)の荷重番号に誤りがあります。",
         true},
        {"No to a negative factor with a tension-only section",
         [](CZUV2Doc& d) { d.PeekRecord<CSect>(1)->m_nTensionOnly = 1; },
         {true, 3, {0, 1, 2}, {0, 0}},
         IDNO,
         L"3 番目の出力荷重(EY)の荷重倍率が負値で、\nかつテンション部材が使用されています。\n断面検定を続行しますか？",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.setup)
            c.setup(doc);
        run.bracing.assign(1, CLenbMemb());
        run.sheet.rowCount = 4;
        const DesignLoadSelection before = doc.m_DesignLoads;
        ScriptedMessageBoxes boxes;
        if (c.plannedAnswer)
            boxes.Plan(c.plannedAnswer);
        EXPECT_FALSE(Run(c.answer));
        EXPECT_EQ(asked.has_value(), c.asksDialog);
        if (c.message) {
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_EQ(boxes.Texts()[0], CString(c.message));
        } else {
            EXPECT_TRUE(boxes.Texts().empty());
        }
        EXPECT_TRUE(doc.m_DesignLoads == before);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(run.bracing.size(), 1u);
        EXPECT_EQ(run.sheet.rowCount, 4);
    }
}

// A new document offers one long-term row on case 0; the chosen rows are
// stored, the rest emptied, the sheet's rows named; lowering the count with
// nothing else changed still stores -1 into the dropped row and marks the
// document modified; an unchanged choice does not.
TEST_F(PlaneSectionCheckRunTest, StoresTheRowsAndPreparesTheRun)
{
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(Run({true, 3, {0, 1, 2}, {0, 1}}));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->names, (std::vector<CString>{L"G", L"EX", L"EY"}));
    EXPECT_EQ(asked->rows, 1);
    EXPECT_EQ(asked->index[0], 0);
    EXPECT_EQ(asked->index[1], -1);
    EXPECT_EQ(asked->kind[1], 0); // stored seismic (1) shown as the first listed kind
    const DesignLoadSelection& s = doc.m_DesignLoads;
    EXPECT_EQ(std::vector<int>(s.index, s.index + 4), (std::vector<int>{0, 1, 2, -1}));
    EXPECT_EQ(std::vector<int>(s.kind, s.kind + 4), (std::vector<int>{0, 1, 2, 1}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(run.sheet.rowCount, 3);
    EXPECT_EQ(run.sheet.rowName[1], CString(L"EX"));
    EXPECT_EQ(run.sheet.rowKind[2], DesignSheetState::kSnow);
    EXPECT_EQ(run.bracing.size(), 3u);
    EXPECT_TRUE(boxes.Texts().empty());

    doc.SetModifiedFlag(FALSE);
    ASSERT_TRUE(Run({true, 3, {0, 1, 2}, {0, 1}}));
    EXPECT_EQ(asked->rows, 3);
    EXPECT_FALSE(doc.IsModified());

    ASSERT_TRUE(Run({true, 2, {0, 1, 2}, {0, 1}}));
    EXPECT_EQ(s.index[2], -1);
    EXPECT_EQ(s.kind[2], 2);
    EXPECT_EQ(run.sheet.rowCount, 2);
    EXPECT_TRUE(doc.IsModified());
}

// The foot and the head of each column line are marked, the beam at its
// level is not; a second storey moves the head mark up.
TEST_F(PlaneSectionCheckRunTest, ColumnEndMarks)
{
    ASSERT_TRUE(Run({true, 1, {0}, {}}));
    const auto marks = [&](int m) {
        const CMemb* memb = doc.PeekRecord<CMemb>(m);
        return std::vector<int>{memb->GetEndPosition(0), memb->GetEndPosition(1)};
    };
    EXPECT_EQ(marks(0), (std::vector<int>{kEndPositionColumnBase, kEndPositionColumnTop}));
    EXPECT_EQ(marks(1), (std::vector<int>{kEndPositionColumnBase, kEndPositionColumnTop}));
    EXPECT_EQ(marks(2), (std::vector<int>{kEndPositionOther, kEndPositionOther}));

    Node(0, 80000);
    Memb(1, 4, 0);
    MarkMemberEnds(doc);
    EXPECT_EQ(marks(0), (std::vector<int>{kEndPositionColumnBase, kEndPositionOther}));
    EXPECT_EQ(marks(3), (std::vector<int>{kEndPositionOther, kEndPositionColumnTop}));
}

} // namespace zuv2_section_check_run_test
