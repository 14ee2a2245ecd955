// A check group's sheet reads as that of one member spanning the group in
// its chain direction, whichever of its members has the lowest number: the
// same two-member chain numbered both ways, and a single member beside it,
// give the same sheet (but for its position text) for a steel beam, an RC
// beam, a steel column and a general steel member.
#include "DesignFixture.h"

#include "zuv3/design/DesignSheetKinds.h"
#include "zuv3/design/RGrider.h"
#include "zuv3/design/SColumn.h"
#include "zuv3/design/SGrider.h"
#include "zuv3/design/SPost.h"
#include "zuv3/design/SectionCheckRun.h"

namespace {

class CheckGroupSheets : public DesignFixture {
protected:
    // The nodes of one place: the chain's start a, its far end c and the
    // node b between them, numbered a, c, b so that the table orders the
    // member b-c from c to b, against the chain (members are stored from
    // their lower node). Along X at the height z for a beam, upwards from z
    // for a column.
    struct Place {
        int a, c, b;
    };
    // A single member's place has no node b.
    Place Nodes(double y, bool upright, bool middle = true)
    {
        const double z = upright ? 0 : 300;
        Place p;
        p.a = Node(0, y, z, 63);
        p.c = upright ? Node(0, y, z + 700) : Node(600, y, z, 63);
        p.b = middle ? (upright ? Node(0, y, z + 350) : Node(300, y, z)) : -1;
        doc.GetNode(p.a)->m_byFrame[2] = upright ? 1 : 2;
        doc.GetNode(p.c)->m_byFrame[2] = upright ? 3 : 2;
        if (middle)
            doc.GetNode(p.b)->m_byFrame[2] = 2;
        return p;
    }
    // The place's load: a beam carries 0.2 kN/cm on each member, a column
    // 500 kN down and 30 kN along X at its head.
    void Load(int member, const Place& p, bool upright)
    {
        if (upright)
            NodalLoad(p.c, 0, {30, 0, -500, 0, 0, 0});
        else
            UniformLoad(member, 0, -0.2);
    }
    // The section of a kind of sheet.
    int SectionOf(DesignSheetKind kind)
    {
        switch (kind) {
        case DesignSheetKind::SteelBeam:
            return SteelSection(L"G1", Steel(L"SS400"), CSect::kBeam, L"H-400x200x8x13");
        case DesignSheetKind::RcBeam:
            // More bars at the top than at the bottom: which side is in
            // tension changes the ratios.
            return RcSection(L"RG1", Concrete(), CSect::kBeam, 40, 70, L"5-D22", L"2-D22", L"2-D10-200");
        case DesignSheetKind::SteelColumn:
            return SteelSection(L"C1", Steel(L"SN400B"), CSect::kColumn, L"H-300x300x10x15");
        default:
            return SteelSection(L"P1", Steel(L"SS400"), CSect::kOtherMember, L"H-400x200x8x13");
        }
    }
    // The sheet of member m's check with its position text replaced.
    std::string SheetOf(DesignSheetKind kind, int m)
    {
        std::string text;
        CString position;
        auto draw = [&](auto&& check) {
            text = CheckSheetText(check, records.run.sheet);
            position = check.m_position;
        };
        switch (kind) {
        case DesignSheetKind::SteelBeam: draw(CSGrider(doc, records.run, m)); break;
        case DesignSheetKind::RcBeam: draw(CRGrider(doc, records.run, m)); break;
        case DesignSheetKind::SteelColumn: draw(CSColumn(doc, records.run, m)); break;
        default: draw(CSPost(doc, records.run, m)); break;
        }
        const std::string shown = position.ToUtf8();
        for (size_t at = text.find(shown); !shown.empty() && at != std::string::npos; at = text.find(shown, at))
            text.replace(at, shown.size(), "<position>");
        return text;
    }

    DesignWindowRecords records;
};

} // namespace

TEST_F(CheckGroupSheets, AGroupReadsAsOneMemberInItsChainDirectionWhateverItsNumbering)
{
    for (DesignSheetKind kind : {DesignSheetKind::SteelBeam, DesignSheetKind::RcBeam, DesignSheetKind::SteelColumn,
                                 DesignSheetKind::GeneralMember}) {
        SCOPED_TRACE(static_cast<int>(kind));
        SetUp();
        records = DesignWindowRecords();
        const bool upright = kind == DesignSheetKind::SteelColumn;
        const int s = SectionOf(kind);
        // Group 0: the member from the chain's start numbered first; group
        // 1: the member against the chain numbered first; a single member
        // from a to c beside them.
        int first[2] = {-1, -1};
        for (int g = 0; g < 2; ++g) {
            const Place p = Nodes(1000.0 * g, upright);
            const int m1 = g == 1 ? Member(p.b, p.c, s) : Member(p.a, p.b, s);
            const int m2 = g == 1 ? Member(p.a, p.b, s) : Member(p.b, p.c, s);
            for (int m : {m1, m2}) {
                Memb(m).m_nDesignGroup = g;
                Memb(m).m_nBucklingFactor[0] = Memb(m).m_nBucklingFactor[1] = 1000;
                if (!upright)
                    Load(m, p, false);
            }
            if (upright)
                Load(m1, p, true);
            first[g] = m1;
        }
        const Place p = Nodes(3000.0, upright, false);
        const int single = Member(p.a, p.c, s);
        Memb(single).m_nBucklingFactor[0] = Memb(single).m_nBucklingFactor[1] = 1000;
        Load(single, p, upright);
        ASSERT_TRUE(Run()) << (boxes.Texts().empty() ? std::string() : boxes.Texts().front().ToUtf8());
        Rows({{L"L", 0, 1.0, 0}});
        ASSERT_TRUE(RunSectionCheck(doc, records, [](LoadSelectionRequest& r) {
            r.rows = 1;
            return true;
        }));
        BuildMemberLists(doc, records);
        ASSERT_NE(records.run.GroupOf(1), nullptr);
        ASSERT_EQ(records.run.GroupOf(1)->m_firstMember, first[1]);
        ASSERT_LT(records.run.GroupOf(1)->m_members[1], 0) << "numbered first, against the chain";

        const std::string alone = SheetOf(kind, single);
        EXPECT_EQ(SheetOf(kind, first[0]), alone) << "the member from the chain's start numbered first";
        EXPECT_EQ(SheetOf(kind, first[1]), alone) << "the member against the chain numbered first";
        TearDown();
    }
}
