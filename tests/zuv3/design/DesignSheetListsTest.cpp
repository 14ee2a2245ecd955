// What the design-check window lists and where it puts the sheet columns:
// a check group is one column (its lowest member), RC braces, RC "other"
// members and SRC members are not listed, a "BCP325T" column makes no
// steel joint; the group's bracing over its whole chain; the paper layout's
// pages (5 bands at 2 per page take 3 pages, the last with one band; a
// hidden kind takes no page; a page lower than one band still prints one
// band per page) and the screen layout's bands and clip.
#include "DesignFixture.h"

#include "zuv3/design/DesignSheetKinds.h"
#include "zuv3/design/DesignSheetLayout.h"
#include "zuv3/design/SectionCheckRun.h"
#include "zuv_common/design/RcColumnCheck.h"

#include <optional>
#include <set>

namespace {

class DesignSheetLists : public DesignFixture {
protected:
    // n RC columns 60 x 60 of 350 cm side by side along X (no analysis).
    void RcColumns(int n)
    {
        const int s = RcSection(L"C1", Concrete(), CSect::kColumn, 60, 60, L"5-D25", L"5-D25", L"43-D13-100");
        for (int k = 0; k < n; ++k)
            Member(Node(600.0 * k, 0, 0, 63), Node(600.0 * k, 0, 350), s);
    }
    std::vector<int> List(DesignSheetKind kind) const { return records.List(kind); }
    DesignWindowRecords records;
};

std::optional<DesignSheetKind> KindOf(CZUV3Doc& doc, int member) { return MemberSheetKind(doc, member); }

} // namespace

TEST_F(DesignSheetLists, MembersAreListedByUsageAndMaterial)
{
    const int steel = Steel(L"SN400B");
    const int concrete = Concrete();
    CMate src;
    src.SetName(L"SRC");
    src.m_byMaterialKind = CMate::kSRC;
    doc.AddMate(src);
    const int srcMate = doc.GetRecordCount<CMate>() - 1;
    struct Case {
        const char* name;
        int material;
        BYTE usage;
        std::optional<DesignSheetKind> kind;
    };
    const Case cases[] = {
        {"steel column", steel, CSect::kColumn, DesignSheetKind::SteelColumn},
        {"steel beam", steel, CSect::kBeam, DesignSheetKind::SteelBeam},
        {"steel brace", steel, CSect::kBrace, DesignSheetKind::SteelBrace},
        {"steel other member", steel, CSect::kOtherMember, DesignSheetKind::GeneralMember},
        {"RC column", concrete, CSect::kColumn, DesignSheetKind::RcColumn},
        {"RC beam", concrete, CSect::kBeam, DesignSheetKind::RcBeam},
        {"RC brace", concrete, CSect::kBrace, std::nullopt},
        {"RC other member", concrete, CSect::kOtherMember, std::nullopt},
        {"SRC column", srcMate, CSect::kColumn, std::nullopt},
        {"SRC beam", srcMate, CSect::kBeam, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int s = ModelBuilder::Section(c.material, 100, 50, 50, 1000, 2000, 2000, L"S");
        doc.GetSect(s)->m_byMemberKind = c.usage;
        const int m = Member(Node(0, 0, 0), Node(0, 0, 300), s);
        EXPECT_EQ(KindOf(doc, m), c.kind);
    }
}

// A node lists a steel joint where a tube column (BCR, BCP or STKR, not
// BCP325T) meets a steel beam; else an RC joint where a rectangular or
// circular RC column meets an RC beam; a node with both is a steel joint.
TEST_F(DesignSheetLists, JointsAreListedWhereTheirColumnsMeetBeams)
{
    struct Case {
        const char* name;
        const wchar_t* columnGrade; // null: the RC column
        bool withRc;                // an RC column and beam meet there too
        std::optional<DesignSheetKind> kind;
    };
    const Case cases[] = {
        {"BCR295 column and steel beam", L"BCR295", false, DesignSheetKind::SteelJoint},
        {"STKR400 column and steel beam", L"STKR400", false, DesignSheetKind::SteelJoint},
        {"BCP325 column and steel beam", L"BCP325", false, DesignSheetKind::SteelJoint},
        {"BCP325T column and steel beam", L"BCP325T", false, std::nullopt},
        {"SN490B column and steel beam", L"SN490B", false, std::nullopt},
        {"RC column and RC beam", nullptr, false, DesignSheetKind::RcJoint},
        {"steel and RC joints at one node", L"BCR295", true, DesignSheetKind::SteelJoint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        records = DesignWindowRecords();
        const int node = Node(0, 0, 300);
        if (c.columnGrade) {
            const int s = SteelSection(L"C", Steel(c.columnGrade), CSect::kColumn, L"□-300x300x12x12");
            Member(Node(0, 0, 0, 63), node, s);
            const int beam = SteelSection(L"G", Steel(L"SN490B"), CSect::kBeam, L"H-400x200x8x13");
            Member(node, Node(600, 0, 300), beam);
        }
        if (!c.columnGrade || c.withRc) {
            const int concrete2 = Concrete();
            const int rc = RcSection(L"RC", concrete2, CSect::kColumn, 60, 60, L"5-D25", L"5-D25", L"43-D13-100");
            MakeRectangle(rc, 60, 60);
            Member(Node(0, 0, 0, 63), node, rc);
            Member(node, Node(0, 600, 300),
                   RcSection(L"RG", concrete2, CSect::kBeam, 40, 80, L"3-D22", L"3-D22", L"2-D10-200"));
        }
        EXPECT_EQ(JointSheetKinds(doc)[static_cast<size_t>(node)], c.kind);
    }
}

// The members of a check group give one sheet column, that of the group's
// lowest member; its bracing record covers the whole chain: the chain's
// inner node where another member frames in along y, the framing points of
// each member (those of a reversed member measured from the chain's
// start), and nothing twice.
TEST_F(DesignSheetLists, AGroupIsOneColumnWithTheBracingOfItsChain)
{
    const int steel = Steel(L"SN400B");
    const int beam = SteelSection(L"G1", steel, CSect::kBeam, L"H-400x200x8x13");
    const int column = SteelSection(L"C1", steel, CSect::kColumn, L"H-300x300x10x15");
    // Node c before b: the table orders member b-c from c to b, against
    // the chain that starts at a.
    const int a = Node(0, 0, 300), c = Node(1000, 0, 300), b = Node(400, 0, 300);
    Member(a, Node(0, 0, 0, 63), column);                   // 0
    const int second = Member(b, c, beam);                  // 1: runs against the chain
    const int first = Member(a, b, beam);                   // 2
    const int cross = Member(b, Node(400, 500, 300), beam); // 3: along y at b
    Memb(first).m_nDesignGroup = Memb(second).m_nDesignGroup = 0;
    Rows({{L"G", 0, 1.0, 0}});
    ASSERT_TRUE(RunSectionCheck(doc, records, [](LoadSelectionRequest& r) {
        r.rows = 1;
        return true;
    }));
    // A framing point 100 cm from member 1's i end (c): 500 cm from a.
    records.run.bracing[static_cast<size_t>(second)].AddPoint(0, 10000);
    // And one 150 cm along member 2, the same as... nothing else.
    records.run.bracing[static_cast<size_t>(first)].AddPoint(0, 15000);
    BuildMemberLists(doc, records);
    EXPECT_EQ(List(DesignSheetKind::SteelBeam), (std::vector<int>{1, cross}));
    EXPECT_EQ(List(DesignSheetKind::SteelColumn), (std::vector<int>{0}));
    ASSERT_NE(records.run.GroupOf(0), nullptr);
    EXPECT_EQ(records.run.GroupOf(0)->m_members, (std::vector<int32_t>{first + 1, -(second + 1)}));
    const CLenbMemb& chain = records.run.bracing[1];
    EXPECT_DOUBLE_EQ(chain.m_length, 1000.0);
    EXPECT_EQ(chain.m_points[0], (std::vector<uint32_t>{15000, 40000, 90000}));
    EXPECT_TRUE(chain.m_points[1].empty());
    // Built again, as the window rebuilds its bracing: from the run's own
    // points, nothing twice and nothing lost.
    BuildMemberLists(doc, records);
    EXPECT_EQ(records.run.bracing[1].m_points[0], (std::vector<uint32_t>{15000, 40000, 90000}));
    EXPECT_EQ(records.run.bracing[static_cast<size_t>(second)].m_length, 1000.0);
}

// 5 RC columns, one per band, two bands per page: 3 pages, the third with
// one band. Hidden, the kind takes no page; a page lower than one band
// still takes one band a page.
TEST_F(DesignSheetLists, PagesOfTheBandsOfAKind)
{
    RcColumns(5);
    BuildMemberLists(doc, records);
    ASSERT_EQ(List(DesignSheetKind::RcColumn).size(), 5u);
    const int h = 10;
    records.run.sheet.lineHeight = h;
    const int heading = records.run.sheet.HeadingWidth();    // 75
    const int width = RcColumnSheetWidth(records.run.sheet); // 190
    const int pitch = (63 + 2) * h;                          // 650
    DesignSheetShown shown;
    shown.fill(true);
    struct Case {
        const char* name;
        CRect page;
        int pages;
    };
    const Case cases[] = {
        {"one column a band, two bands a page", CRect(0, 0, heading + width + 1, 2 * pitch + 10), 3},
        {"a column ending on the right edge opens a band", CRect(0, 0, heading + width, 2 * pitch + 10), 3},
        {"two columns a band", CRect(0, 0, heading + 2 * width + 1, 2 * pitch), 2},
        {"a page lower than one band", CRect(0, 0, heading + width + 1, pitch - 1), 5},
        {"everything on one page", CRect(0, 0, heading + 5 * width + 1, pitch), 1},
    };
    DesignColumnWidths widths; // a print job's, measured once
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WalkDesignPages(doc, records, shown, c.page, h, nullptr, 0), c.pages);
        EXPECT_EQ(WalkDesignPages(doc, records, shown, c.page, h, nullptr, 0, &widths), c.pages);
    }
    EXPECT_EQ(widths.widths[static_cast<size_t>(DesignSheetKind::RcColumn)], std::vector<int>(5, width));
    shown[static_cast<size_t>(DesignSheetKind::RcColumn)] = false;
    EXPECT_EQ(WalkDesignPages(doc, records, shown, cases[0].page, h, nullptr, 0), 0);

    // Drawing page 3 of 3 places the headings and one column, page 1 two
    // bands of both.
    shown.fill(true);
    for (int page : {1, 3}) {
        CRecordingDC dc;
        WalkDesignPages(doc, records, shown, cases[0].page, h, &dc, page);
        // The bands with headings: texts left of the first column.
        std::set<int> bands;
        for (const CRecordingDC::Record& r : dc.GetRecords())
            if (r.op == CRecordingDC::Op::TextOut && r.points[0].x < heading)
                bands.insert(r.points[0].y / pitch);
        const size_t headings = bands.size();
        EXPECT_EQ(headings, page == 1 ? 2u : 1u) << "page " << page;
    }
}

// The general members and the steel joints have their sheet kinds in the
// window: a steel member of the "other" usage and a box column under a steel
// beam are listed, each with its toggle command.
TEST_F(DesignSheetLists, GeneralMembersAndSteelJointsAreListed)
{
    const int column = SteelSection(L"C", Steel(L"BCR295"), CSect::kColumn, L"□-300x300x12x12");
    const int beam = SteelSection(L"G", Steel(L"SN490B"), CSect::kBeam, L"H-400x200x8x13");
    const int other = SteelSection(L"P", Steel(L"SN400B"), CSect::kOtherMember, L"H-200x100x5.5x8");
    const int head = Node(0, 0, 300);
    Member(Node(0, 0, 0, 63), head, column);
    Member(head, Node(600, 0, 300), beam);
    const int post = Member(Node(600, 0, 0, 63), Node(600, 0, 300), other);
    Rows({{L"G", 0, 1.0, 0}});
    ASSERT_TRUE(RunSectionCheck(doc, records, [](LoadSelectionRequest& r) {
        r.rows = 1;
        return true;
    }));
    BuildMemberLists(doc, records);
    EXPECT_EQ(List(DesignSheetKind::GeneralMember), (std::vector<int>{post}));
    EXPECT_EQ(List(DesignSheetKind::SteelJoint), (std::vector<int>{head}));
    ASSERT_NE(FindDesignSheetKind(DesignSheetKind::GeneralMember), nullptr);
    ASSERT_NE(FindDesignSheetKind(DesignSheetKind::SteelJoint), nullptr);
    EXPECT_EQ(FindDesignSheetKind(DesignSheetKind::GeneralMember)->command, 32916u);
    EXPECT_EQ(FindDesignSheetKind(DesignSheetKind::SteelJoint)->command, 32915u);
}
