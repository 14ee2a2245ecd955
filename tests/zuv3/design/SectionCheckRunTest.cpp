// The section check run on a small analysed steel portal: the refusals
// with their messages and the state each leaves, the selection it stores,
// the end-bracing marks of grouped members (45 degrees is within reach, 46
// is not), the end-position codes of stacked columns, and the bracing
// points of floor framings' secondary beams.
#include "DesignFixture.h"

#include "framework/base/Services.h"
#include "zuv3/design/SectionCheckRun.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/Slab.h"

#include <functional>
#include <optional>

namespace {

struct Answer {
    bool ok = true;
    int rows = 1;
    std::vector<int> index; // per row, -1 none
    std::vector<int> kind;  // per row as listed (row 1's ignored)
};

class SectionCheckRunTest : public DesignFixture {
protected:
    // Columns 0-2 and 1-3 of 300 cm, beam 2-3 of 600 cm, fixed feet.
    // Basic load 0 vertical, 1 along X. Output loads G (0), EX (1), EY (1).
    void Portal()
    {
        const int a = Node(0, 0, 0, 63), b = Node(600, 0, 0, 63);
        const int c = Node(0, 0, 300), d = Node(600, 0, 300);
        const int steel = Steel(L"SN400B");
        m_column = SteelSection(L"C1", steel, CSect::kColumn, L"H-300x300x10x15");
        m_beam = SteelSection(L"G1", steel, CSect::kBeam, L"H-400x200x8x13");
        Member(a, c, m_column);
        Member(b, d, m_column);
        Member(c, d, m_beam);
        NodalLoad(c, 0, {0, 0, -100, 0, 0, 0});
        NodalLoad(c, 1, {30, 0, 0, 0, 0, 0});
        doc.AddComb(L"G", 0, 1.0);
        doc.AddComb(L"EX", 1, 1.0);
        doc.AddComb(L"EY", 1, 1.0);
        ASSERT_TRUE(Run());
        doc.SetModifiedFlag(FALSE);
    }

    // Runs the check with the dialog answering as given; the request it saw.
    bool RunCheck(const Answer& answer)
    {
        asked.reset();
        return RunSectionCheck(doc, records, [&](LoadSelectionRequest& request) {
            asked = request;
            if (!answer.ok)
                return false;
            request.rows = answer.rows;
            for (int r = 0; r < DesignSheetState::kRows; ++r) {
                request.index[r] = r < static_cast<int>(answer.index.size()) ? answer.index[r] : -1;
                // Rows the answer does not name keep the kind shown.
                if (r > 0 && r < static_cast<int>(answer.kind.size()))
                    request.kind[r] = answer.kind[r];
            }
            return true;
        });
    }

    std::vector<int> StoredIndexes() const { return {std::begin(doc.m_DesignLoads.index), std::end(doc.m_DesignLoads.index)}; }
    std::vector<int> StoredKinds() const { return {std::begin(doc.m_DesignLoads.kind), std::end(doc.m_DesignLoads.kind)}; }

    int m_column = 0, m_beam = 0;
    std::optional<LoadSelectionRequest> asked;
    DesignWindowRecords records;
};

} // namespace

// Every refusal shows its message and ends the run; what the run had not
// reached stays as it was, what it had stored stays stored.
TEST_F(SectionCheckRunTest, RefusalsShowTheirMessageAndLeaveTheStateTheyReached)
{
    struct Case {
        const char* name;
        std::function<void(CZUV3Doc&, ModelBuilder&, int beam)> setup;
        Answer answer;
        int plannedAnswer; // the answer to a question, 0 none
        const wchar_t* message;
        bool asksDialog;
        bool storesSelection; // the chosen rows are in the document afterwards
        bool passes;
    };
    const Case cases[] = {
        {"a group of one member", [](CZUV3Doc& doc, ModelBuilder& t, int beam) { t.Memb(0).m_nDesignGroup = 0; },
         {true, 1, {0}, {}}, 0, L"1 グループが空き番号か、部材の設定に誤りがあります。", false, false, false},
        {"a group number nobody uses below one in use",
         [](CZUV3Doc& doc, ModelBuilder& t, int beam) { t.Memb(0).m_nDesignGroup = t.Memb(1).m_nDesignGroup = 1; },
         {true, 1, {0}, {}}, 0, L"1 グループが空き番号か、部材の設定に誤りがあります。", false, false, false},
        {"two members beside each other are no chain",
         [](CZUV3Doc& doc, ModelBuilder& t, int beam) { t.Memb(0).m_nDesignGroup = t.Memb(1).m_nDesignGroup = 0; },
         {true, 1, {0}, {}}, 0, L"1 グループが空き番号か、部材の設定に誤りがあります。", false, false, false},
        {"cancel", nullptr, {false, 1, {0}, {}}, 0, nullptr, true, false, false},
        {"zero rows", nullptr, {true, 0, {0}, {}}, 0, L"設定値に誤りがあります。", true, false, false},
        {"a load number without results",
         [](CZUV3Doc& doc, ModelBuilder& t, int beam) { doc.GetComb(1)->m_nLoad[3] = 7; },
         {true, 2, {0, 1}, {0, 0}}, 0, L"2 番目の出力荷重(EX)の荷重番号に誤りがあります。", true, false, false},
        {"No to a negative factor with a tension-only section",
         [](CZUV3Doc& doc, ModelBuilder& t, int beam) {
             doc.GetSect(beam)->m_nTensionOnly = 1;
             doc.GetComb(1)->m_dFactor[0] = -1.0;
         },
         {true, 2, {0, 1}, {0, 0}}, IDNO,
         L"2 番目の出力荷重(EX)の荷重倍率が負値で、\nかつテンション部材が使用されています。\n断面検定を続行しますか？", true,
         false, false},
        {"Yes to it goes on",
         [](CZUV3Doc& doc, ModelBuilder& t, int beam) {
             doc.GetSect(beam)->m_nTensionOnly = 1;
             doc.GetComb(1)->m_dFactor[0] = -1.0;
         },
         {true, 2, {0, 1}, {0, 0}}, IDYES,
         L"2 番目の出力荷重(EX)の荷重倍率が負値で、\nかつテンション部材が使用されています。\n断面検定を続行しますか？", true,
         true, true},
        {"a negative factor in a later pair asks nothing",
         [](CZUV3Doc& doc, ModelBuilder& t, int beam) {
             doc.GetSect(beam)->m_nTensionOnly = 1;
             doc.GetComb(1)->m_nLoad[1] = 0;
             doc.GetComb(1)->m_dFactor[1] = -1.0;
         },
         {true, 2, {0, 1}, {0, 0}}, 0, nullptr, true, true, true},
        // Refused before anything is stored.
        {"an empty row among the chosen", nullptr, {true, 3, {0, -1, 2}, {0, 0, 1}}, 0, L"設定値に誤りがあります。",
         true, false, false},
        {"a floor framing that cannot build its loads",
         [](CZUV3Doc& doc, ModelBuilder& t, int beam) {
             // Corners in a crossing order: no convex quadrilateral.
             CSlab slab;
             const int order[4] = {0, 3, 1, 2};
             for (int k = 0; k < 4; ++k)
                 slab.m_nCorner[k] = order[k];
             doc.AddSlab(slab);
         },
         {true, 1, {0}, {}}, 0, L"1 番目の床組荷重に誤りがある。", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        records = DesignWindowRecords();
        Portal();
        if (c.setup)
            c.setup(doc, *this, m_beam);
        const std::vector<int> before = StoredIndexes();
        ScriptedMessageBoxes boxes;
        if (c.plannedAnswer)
            boxes.Plan(c.plannedAnswer);
        const bool passed = RunCheck(c.answer);
        EXPECT_EQ(passed, c.passes);
        EXPECT_EQ(asked.has_value(), c.asksDialog);
        if (c.message) {
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_EQ(boxes.Texts()[0], CString(c.message));
        } else {
            EXPECT_TRUE(boxes.Texts().empty());
        }
        if (c.storesSelection) {
            for (int r = 0; r < DesignSheetState::kRows; ++r)
                EXPECT_EQ(doc.m_DesignLoads.index[r],
                          r < c.answer.rows && r < static_cast<int>(c.answer.index.size()) ? c.answer.index[r] : -1)
                    << "row " << r + 1;
        } else {
            EXPECT_EQ(StoredIndexes(), before);
        }
    }
}

// The dialog is filled from the stored selection (kinds less one, the rows
// in use, at least one); OK stores the rows, empties the rest and marks the
// document modified when anything changed; the run's rows name the cases.
TEST_F(SectionCheckRunTest, StoresTheChosenRowsAndFillsTheSheetRows)
{
    Portal();
    ASSERT_TRUE(RunCheck({true, 3, {0, 1, 2}, {0, 0, 0}}));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->names, (std::vector<CString>{L"G", L"EX", L"EY"}));
    EXPECT_EQ(asked->rows, 1); // a new document's one row
    EXPECT_EQ(asked->index[0], 0);
    EXPECT_EQ(asked->kind[1], 0); // seismic (1) shown as the first listed kind
    EXPECT_EQ(StoredIndexes(), (std::vector<int>{0, 1, 2, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(StoredKinds(), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(records.run.sheet.rowCount, 3);
    EXPECT_EQ(records.run.sheet.rowName[2], CString(L"EY"));
    EXPECT_TRUE(records.run.sheet.IsSeismic(1));
    EXPECT_EQ(records.run.bracing.size(), 3u);

    // Again with the same answer: the dialog shows three rows and nothing changes.
    doc.SetModifiedFlag(FALSE);
    ASSERT_TRUE(RunCheck({true, 3, {0, 1, 2}, {0, 0, 0}}));
    EXPECT_EQ(asked->rows, 3);
    EXPECT_FALSE(doc.IsModified());
    // A snow row: kind 2 stored for list position 1.
    ASSERT_TRUE(RunCheck({true, 2, {0, 1}, {0, 1}}));
    EXPECT_EQ(doc.m_DesignLoads.kind[1], 2);
    EXPECT_FALSE(records.run.sheet.IsSeismic(1));
    EXPECT_TRUE(doc.IsModified());
}

// A member framing in at 45 degrees to a grouped member's local y axis sets
// that end's y mark; at 46 degrees it does not. A vertical member marks the
// local z axis, a member at end j the j bits. Members outside every group
// keep their marks clear.
TEST_F(SectionCheckRunTest, EndBracingMarksOfGroupedMembers)
{
    struct Case {
        const char* name;
        double dx, dy, dz; // the other member from K's end
        int end;           // K's end it meets
        int32_t bits;
    };
    const Case cases[] = {
        {"45 degrees in plan at end i", 100, 100, 0, 0, kBracedYi},
        {"46 degrees in plan at end i", 7193, 6947, 0, 0, 0},
        {"along local y at end j", 0, 300, 0, 1, kBracedYj},
        {"vertical at end i", 0, 0, 300, 0, kBracedZi},
        {"vertical at end j", 0, 0, -300, 1, kBracedZj},
        {"along K itself", -300, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        records = DesignWindowRecords();
        const int steel = Steel(L"SN400B");
        const int s = SteelSection(L"G1", steel, CSect::kBeam, L"H-400x200x8x13");
        // K: two members of group 0 along X from 0 to 1200 cm at height 400.
        const int a = Node(0, 0, 400), b = Node(600, 0, 400), e = Node(1200, 0, 400);
        const int k0 = Member(a, b, s), k1 = Member(b, e, s);
        Memb(k0).m_nDesignGroup = Memb(k1).m_nDesignGroup = 0;
        const int at = c.end == 0 ? a : b;
        const CNode& n = *doc.GetNode(at);
        const int other = Node(n.m_nX / 100.0 + c.dx, n.m_nY / 100.0 + c.dy, n.m_nZ / 100.0 + c.dz);
        const int ungrouped = Member(at, other, s);
        std::vector<int32_t> marks(3, -1); // a former run's marks go
        MarkMemberEnds(doc, marks);
        ASSERT_EQ(marks.size(), 3u);
        // k0's marks: k1 meets it at end j along its axis, which marks nothing.
        EXPECT_EQ(marks[static_cast<size_t>(k0)], c.bits);
        EXPECT_EQ(marks[static_cast<size_t>(ungrouped)], 0);
        Rows({{L"G", 0, 1.0, 0}});
        ASSERT_TRUE(RunCheck({true, 1, {0}, {}}));
        EXPECT_EQ(records.endBracing[static_cast<size_t>(k0)], c.bits);
        EXPECT_EQ(records.IsEndBraced(k0, c.bits & (kBracedZi | kBracedZj) ? 1 : 0, c.end), c.bits != 0);
    }
}

// A column on the ground under another: 1 at its foot, 0 where the upper
// one stands; the upper one 2 at its head; a level beam 0 at both ends; a
// lone brace is its own usage: 2 at its upper end, 1 at its lower.
TEST_F(SectionCheckRunTest, EndPositionCodesOfStackedColumns)
{
    const int steel = Steel(L"SN400B");
    const int column = SteelSection(L"C1", steel, CSect::kColumn, L"H-300x300x10x15");
    const int beam = SteelSection(L"G1", steel, CSect::kBeam, L"H-400x200x8x13");
    const int brace = SteelSection(L"V1", steel, CSect::kBrace, L"H-100x100x6x8");
    const int a = Node(0, 0, 0, 63), b = Node(0, 0, 300), c = Node(0, 0, 600), d = Node(500, 0, 300);
    const int e = Node(500, 0, 0, 63);
    const int lower = Member(a, b, column), upper = Member(c, b, column), level = Member(b, d, beam);
    const int diagonal = Member(e, b, brace);
    std::vector<int32_t> marks;
    MarkMemberEnds(doc, marks);
    // The table orders a member's ends by node number: the upper column
    // and the brace have their i end at node b.
    EXPECT_EQ(Memb(lower).GetEndPosition(0), kEndPositionColumnBase);
    EXPECT_EQ(Memb(lower).GetEndPosition(1), kEndPositionOther);
    EXPECT_EQ(Memb(upper).GetEndPosition(0), kEndPositionOther);
    EXPECT_EQ(Memb(upper).GetEndPosition(1), kEndPositionColumnTop);
    EXPECT_EQ(Memb(level).GetEndPosition(0), kEndPositionOther);
    EXPECT_EQ(Memb(level).GetEndPosition(1), kEndPositionOther);
    EXPECT_EQ(Memb(diagonal).GetEndPosition(0), kEndPositionColumnTop);
    EXPECT_EQ(Memb(diagonal).GetEndPosition(1), kEndPositionColumnBase);
}

// A secondary beam's reaction braces the member along y at its position,
// cut toward zero (234.567 cm is 23456, not 23457); its second reaction
// when there is one; a load whose framing does not restrain, a load that is
// not concentrated and a member outside the records add nothing.
TEST_F(SectionCheckRunTest, SecondaryBeamReactionsBraceTheirMember)
{
    std::vector<CLenbMemb> bracing(2);
    CMLoad load;
    load.m_nType = CMLoad::kPoint;
    load.m_nMember = 1;
    load.m_bRestraint = 1;
    load.m_dP[0] = 12.0;
    load.m_dP[1] = 234.567;
    AddFramingLoadPoints(load, bracing);
    EXPECT_EQ(bracing[1].m_points[0], (std::vector<uint32_t>{23456}));
    load.m_dP[2] = 0.0;
    load.m_dP[3] = 450.999;
    AddFramingLoadPoints(load, bracing);
    EXPECT_EQ(bracing[1].m_points[0], (std::vector<uint32_t>{23456, 23456, 45099}));
    EXPECT_TRUE(bracing[1].m_points[1].empty());
    CMLoad other = load;
    other.m_bRestraint = 0;
    AddFramingLoadPoints(other, bracing);
    other = load;
    other.m_nType = CMLoad::kUniform;
    AddFramingLoadPoints(other, bracing);
    other = load;
    other.m_nMember = 2;
    AddFramingLoadPoints(other, bracing);
    EXPECT_EQ(bracing[1].m_points[0].size(), 3u);
    EXPECT_TRUE(bracing[0].m_points[0].empty());
}

// Through the run: a framing of one secondary beam on a 600 x 400 bay
// braces the two beams it bears on at their middles; a framing whose
// corners are not all nodes is passed over without a message.
TEST_F(SectionCheckRunTest, FloorFramingsGiveBracingPointsThroughTheRun)
{
    const int steel = Steel(L"SN400B");
    const int beam = SteelSection(L"G1", steel, CSect::kBeam, L"H-400x200x8x13");
    const int column = SteelSection(L"C1", steel, CSect::kColumn, L"H-300x300x10x15");
    int top[4];
    const double xy[4][2] = {{0, 0}, {600, 0}, {600, 400}, {0, 400}};
    for (int k = 0; k < 4; ++k) {
        const int foot = Node(xy[k][0], xy[k][1], 0, 63);
        top[k] = Node(xy[k][0], xy[k][1], 300);
        Member(foot, top[k], column);
    }
    std::vector<int> beams;
    for (int k = 0; k < 4; ++k)
        beams.push_back(Member(top[k], top[(k + 1) % 4], beam));
    CSlab slab;
    for (int k = 0; k < 4; ++k)
        slab.m_nCorner[k] = top[k];
    slab.m_nBeamCount = 1;
    slab.m_byBeamDirection = CSlab::kBeamsAlongX;
    slab.m_dBeamWeight[0] = 0.01;
    doc.AddSlab(slab);
    CSlab outside;
    outside.m_nCorner[0] = 0;
    outside.m_nCorner[1] = 1;
    outside.m_nCorner[2] = 2;
    outside.m_nCorner[3] = 99;
    doc.AddSlab(outside);
    ASSERT_TRUE(Run());
    Rows({{L"G", 0, 1.0, 0}});
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(RunCheck({true, 1, {0}, {}}));
    EXPECT_TRUE(boxes.Texts().empty());
    // The secondary beam runs along X: it rests on the two beams along Y,
    // at their middles.
    int braced = 0;
    for (int m : beams) {
        const std::vector<uint32_t>& points = records.run.bracing[static_cast<size_t>(m)].m_points[0];
        if (points.empty())
            continue;
        ++braced;
        EXPECT_EQ(points, (std::vector<uint32_t>{20000})) << "member " << m;
    }
    EXPECT_EQ(braced, 2);
}
