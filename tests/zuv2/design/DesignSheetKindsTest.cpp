// What the plane design-check window lists and where it puts the sheet
// columns: members by member kind and material (none for SRC, wood or an
// RC brace), joints where their columns meet beams (no steel joint at a
// "BCP325T" column, no RC joint at an RC column of shape 2 to 7), a check
// group of three members as one column with the bracing of its record over
// the group's length, and the pages of 20 steel columns at 3 across and 2
// bands.
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/gdi/RecordingDC.h"
#include "zuv2/design/DesignSheetKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/DesignSheetLayout.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"

#include <optional>

namespace zuv2_design_sheet_kinds_test {

using namespace zuv2;
using K = DesignSheetKind;

class PlaneSheetKinds : public DocumentFixture {
protected:
    int Mate(const wchar_t* name, int kind)
    {
        doc.AddMate(CMate(name, kind, 1, 0));
        return doc.GetRecordCount<CMate>() - 1;
    }
    int Section(int material, BYTE memberKind, BYTE shape = 0)
    {
        CSect* s = Sect(L"S", material);
        s->m_byMemberKind = memberKind;
        s->m_byShapeCode = shape;
        return doc.GetRecordCount<CSect>() - 1;
    }
    // A member from (x1, z1) to (x2, z2) in cm, new nodes or found ones.
    int Member(int x1, int z1, int x2, int z2, int section)
    {
        const int i = NodeAt(x1, z1);
        Memb(i, NodeAt(x2, z2), section);
        return doc.GetRecordCount<CMemb>() - 1;
    }
    int NodeAt(int x, int z)
    {
        doc.FindOrAddNode(x * 100, z * 100);
        int found = -1;
        doc.ForEachRecord<CNode>([&](const CNode& n, int index) {
            if (found < 0 && n.x == x * 100 && n.z == z * 100)
                found = index;
        });
        return found;
    }
    std::optional<K> KindOf(int member) { return MemberSheetKind(doc, member); }
    DesignWindowRecords records;
};

TEST_F(PlaneSheetKinds, MembersAreSortedByMemberKindAndMaterial)
{
    const int steel = Mate(L"SN400B", CMate::kSteel);
    const int rc = Mate(L"FC24", CMate::kRC);
    const int src = Mate(L"SRC", CMate::kSRC);
    const int wood = Mate(L"WOOD", CMate::kWood);
    const int other = Mate(L"OTHER", CMate::kOther);
    struct Case {
        const char* name;
        int material;
        BYTE kind;
        std::optional<K> sheet;
    };
    const Case cases[] = {
        {"steel column", steel, CSect::kColumn, K::SteelColumn},
        {"steel beam", steel, CSect::kBeam, K::SteelBeam},
        {"steel brace", steel, CSect::kBrace, K::SteelBrace},
        {"steel other member", steel, CSect::kOtherMember, K::GeneralMember},
        {"RC column", rc, CSect::kColumn, K::RcColumn},
        {"RC beam", rc, CSect::kBeam, K::RcBeam},
        {"RC brace", rc, CSect::kBrace, std::nullopt},
        {"RC other member", rc, CSect::kOtherMember, std::nullopt},
        {"SRC column", src, CSect::kColumn, std::nullopt},
        {"SRC beam", src, CSect::kBeam, std::nullopt},
        {"wood column", wood, CSect::kColumn, std::nullopt},
        {"other material beam", other, CSect::kBeam, std::nullopt},
    };
    int x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int m = Member(x, 0, x, 300, Section(c.material, c.kind));
        x += 100;
        EXPECT_EQ(KindOf(m), c.sheet);
    }
}

// A steel joint where a tube column (BCR, BCP or STKR, not BCP325T) meets a
// steel beam; else an RC joint where an RC column of shape 0 or 1 meets an
// RC beam; a node with both is a steel joint.
TEST_F(PlaneSheetKinds, JointsAreSortedWhereTheirColumnsMeetBeams)
{
    struct Case {
        const char* name;
        const wchar_t* steelColumn; // grade of the steel column, null: none
        int rcShape;                // shape of the RC column, -1: none
        std::optional<K> joint;
    };
    const Case cases[] = {
        {"BCR295 column", L"BCR295", -1, K::SteelJoint},
        {"BCP325 column", L"BCP325", -1, K::SteelJoint},
        {"STKR400 column", L"STKR400", -1, K::SteelJoint},
        {"BCP325T column", L"BCP325T", -1, std::nullopt},
        {"SN490B column", L"SN490B", -1, std::nullopt},
        {"BCP325T column beside an RC joint", L"BCP325T", 0, K::RcJoint},
        {"BCR295 column beside an RC joint", L"BCR295", 1, K::SteelJoint},
        {"rectangular RC column", nullptr, 0, K::RcJoint},
        {"circular RC column", nullptr, 1, K::RcJoint},
        {"RC column of shape 2", nullptr, 2, std::nullopt},
        {"RC column of shape 5", nullptr, 5, std::nullopt},
        {"RC column of shape 7", nullptr, 7, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.OnNewDocument();
        if (c.steelColumn) {
            Member(0, 0, 0, 300, Section(Mate(c.steelColumn, CMate::kSteel), CSect::kColumn));
            Member(0, 300, 600, 300, Section(Mate(L"SN490B", CMate::kSteel), CSect::kBeam));
        }
        if (c.rcShape >= 0) {
            const int concrete = Mate(L"FC24", CMate::kRC);
            Member(0, 300, 0, 600, Section(concrete, CSect::kColumn, static_cast<BYTE>(c.rcShape)));
            Member(-600, 300, 0, 300, Section(concrete, CSect::kBeam));
        }
        const int joint = NodeAt(0, 300);
        const std::vector<std::optional<K>> kinds = JointSheetKinds(doc);
        ASSERT_LT(static_cast<size_t>(joint), kinds.size());
        EXPECT_EQ(kinds[static_cast<size_t>(joint)], c.joint);
        // The far ends are no joints.
        for (size_t n = 0; n < kinds.size(); ++n)
            if (static_cast<int>(n) != joint)
                EXPECT_EQ(kinds[n], std::nullopt) << "node " << n;
    }
}

// Three beams of one check group give one column, that of the group's
// lowest member, titled from the group; the group's bracing is its
// representative's record over the group's 900 cm; a member outside the
// group takes its own record over its own length. An SRC column and an RC
// brace are not listed.
TEST_F(PlaneSheetKinds, AGroupOfThreeMembersIsOneColumnWithTheBracingOfItsRecord)
{
    const int steel = Mate(L"SN400B", CMate::kSteel);
    const int beam = Section(steel, CSect::kBeam);
    const int column = Section(steel, CSect::kColumn);
    const int src = Section(Mate(L"SRC", CMate::kSRC), CSect::kColumn);
    const int rcBrace = Section(Mate(L"FC24", CMate::kRC), CSect::kBrace);
    CDLenb thirds; // 0.3 of the length, then 300 cm
    thirds.m_nLb[0] = 300;
    thirds.m_nLb[1] = 300000;
    doc.AddDLenb(thirds);
    CDLenb column100; // y: 100 cm; z: half the length
    column100.m_nLb[0] = 100000;
    column100.m_nLb[4] = 500;
    doc.AddDLenb(column100);
    const int foot = Member(0, 0, 0, 300, column);       // 0
    const int second = Member(600, 300, 300, 300, beam); // 1: runs against the chain
    const int first = Member(0, 300, 300, 300, beam);    // 2
    const int third = Member(600, 300, 900, 300, beam);  // 3
    const int srcColumn = Member(900, 0, 900, 300, src); // 4
    const int brace = Member(0, 0, 900, 300, rcBrace);   // 5
    for (int m : {first, second, third})
        doc.GetMemb(m)->checkGroup = 0;
    doc.GetMemb(second)->lateralRestraint = 1;
    doc.GetMemb(foot)->lateralRestraint = -2;

    BuildMemberLists(doc, records);
    EXPECT_EQ(records.List(K::SteelBeam), (std::vector<int>{second}));
    EXPECT_EQ(records.List(K::SteelColumn), (std::vector<int>{foot}));
    for (K k : {K::SteelBrace, K::GeneralMember, K::RcColumn, K::RcBeam, K::SteelJoint, K::RcJoint})
        EXPECT_TRUE(records.List(k).empty()) << static_cast<int>(k);
    (void)srcColumn;
    (void)brace;
    const CGroupMembInfo* group = records.run.GroupOf(0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->m_members.size(), 3u);
    EXPECT_NE(group->m_position.Find(L"[1]"), -1) << group->m_position.ToUtf8();
    ASSERT_EQ(records.run.bracing.size(), 6u);
    const CLenbMemb& chain = records.run.bracing[static_cast<size_t>(second)];
    EXPECT_DOUBLE_EQ(chain.m_length, 900.0);
    // 0.3 x 900 = 270 cm, then 300 cm further: 570 cm.
    EXPECT_EQ(chain.m_points[0], (std::vector<uint32_t>{27000, 57000}));
    // The column's record laid from its j end over its 300 cm.
    const CLenbMemb& own = records.run.bracing[static_cast<size_t>(foot)];
    EXPECT_DOUBLE_EQ(own.m_length, 300.0);
    EXPECT_EQ(own.m_points[0], (std::vector<uint32_t>{20000}));
    EXPECT_EQ(own.m_points[1], (std::vector<uint32_t>{15000}));
}

// 20 steel columns at 3 across and 2 bands a page: pages 1 to 3 carry two
// bands of 3, page 4 the last 2; an RC column starts a page of its own; a
// hidden kind takes none.
TEST_F(PlaneSheetKinds, PagesFollowTheSheetGeometry)
{
    const int column = Section(Mate(L"SN400B", CMate::kSteel), CSect::kColumn);
    for (int k = 0; k < 20; ++k)
        Member(600 * k, 0, 600 * k, 300, column);
    BuildMemberLists(doc, records);
    ASSERT_EQ(records.List(K::SteelColumn).size(), 20u);
    const int h = 10;
    records.run.sheet.lineHeight = h;
    const int heading = records.run.sheet.HeadingWidth(); // 75
    const int width = PlaneSheetColumnWidth(K::SteelColumn, records.run.sheet);
    EXPECT_EQ(width, 190); // 10 x 0.53 x 36
    EXPECT_EQ(PlaneSheetLines(K::SteelColumn), 50);
    const int pitch = (50 + 2) * h;
    const CRect page(0, 0, heading + 3 * width + 1, 2 * pitch);
    DesignSheetShown shown;
    shown.fill(true);
    const DesignSheetCatalogue<CZUV2Doc>& catalogue = PlaneDesignSheetCatalogue();
    EXPECT_EQ(WalkDesignPagesOf(doc, catalogue, records, shown, page, h, nullptr, 0), 4);
    // The columns each page draws: their head lines at one line height in.
    const int expected[] = {6, 6, 6, 2};
    for (int p = 1; p <= 4; ++p) {
        CRecordingDC dc;
        WalkDesignPagesOf(doc, catalogue, records, shown, page, h, &dc, p);
        int heads = 0;
        for (const CRecordingDC::Record& r : dc.GetRecords())
            // steel column: the position texts, not the check's rows (which begin with a blank)
            if (r.op == CRecordingDC::Op::TextOut && r.text.Find(L"(") > 0 && r.text[0] != L' ' &&
                r.points[0].x >= heading)
                ++heads;
        EXPECT_EQ(heads, expected[p - 1]) << "page " << p;
    }
    // A column ending on the right edge goes to the next band.
    EXPECT_EQ(
        WalkDesignPagesOf(doc, catalogue, records, shown, CRect(0, 0, heading + 3 * width, 2 * pitch), h, nullptr, 0),
        5);

    Member(0, 300, 0, 600, Section(Mate(L"FC24", CMate::kRC), CSect::kColumn));
    BuildMemberLists(doc, records);
    records.run.sheet.lineHeight = h;
    EXPECT_EQ(WalkDesignPagesOf(doc, catalogue, records, shown, page, h, nullptr, 0), 5);
    shown[static_cast<size_t>(K::SteelColumn)] = false;
    EXPECT_EQ(WalkDesignPagesOf(doc, catalogue, records, shown, page, h, nullptr, 0), 1);
    shown.fill(false);
    EXPECT_EQ(WalkDesignPagesOf(doc, catalogue, records, shown, page, h, nullptr, 0), 0);
}

} // namespace zuv2_design_sheet_kinds_test
