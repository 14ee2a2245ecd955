// The plane member: its stored layouts of every schema with the repairs by
// data version, the order of its ends, its setters and its two grids.
#include "tests/support/ByteFixture.h"
#include "tests/zuv2/support/CellRows.h"
#include "tests/zuv2/support/TestModel.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using zuv2::CMemb;

namespace {

// The common head and the ends of a member record: nodes 2 and 5, section
// 1, weight, options 5; per end the code, the zone, the spring and the
// ratio, with focus point k after each end in schemas 1 to 3.
void AppendHeadAndEnds(ByteFixture& b, unsigned schema)
{
    b.i32(2).i32(5).i32(1).f64(0.0079).i32(5);
    for (int k = 0; k < 3; ++k) {
        // Each end k gets code k, zone 100(k+1), spring 1000(k+1) and ratio 1.5 + k, so the
        // reader's placement of every field is visible.
        b.i32(k).i32(100 * (k + 1)).f64(1000.0 * (k + 1)).f64(1.5 + k);
        if (schema <= 3)
            b.i32(10 + k);
    }
}

// lateral sets the stored lateral restraint so that the range test can vary it.
std::vector<uint8_t> MemberRecord(unsigned schema, int32_t lateral = 3)
{
    ByteFixture b;
    b.newClass("CMemb", static_cast<uint16_t>(schema));
    AppendHeadAndEnds(b, schema);
    if (schema == 1) {
        // Schema 1 ends after three further ints.
        b.i32(-7).i32(-7).i32(-7);
        return b.bytes();
    }
    // Only schema 4 stores its six focus points, 10 to 15, together after the ends.
    if (schema == 4)
        for (int k = 0; k < 6; ++k)
            b.i32(10 + k);
    b.i32(21).i32(22).i32(1500).i32(2500).i32(lateral).i32(4); // splices, buckling, lateral restraint, group
    if (schema == 2)
        return b.bytes();
    b.i32(31).i32(32).i32(33).i32(34).i32(99); // faces, reserved
    if (schema == 3)
        return b.bytes();
    // Eight strengths of mixed sign, stored as four triplets of two floats and a mark k + 1.
    // memcpy carries each float's bits into i32, so the fixture writes the float's four bytes.
    const float s[8] = {1, -2, 3, 4, 5, -6, -7, 8};
    for (int k = 0; k < 4; ++k) {
        uint32_t a, c;
        std::memcpy(&a, &s[2 * k], 4);
        std::memcpy(&c, &s[2 * k + 1], 4);
        b.i32(static_cast<int32_t>(a)).i32(static_cast<int32_t>(c)).i32(k + 1);
    }
    return b.bytes();
}

// The data version is set before the read because the repairs below depend on it.
std::unique_ptr<CMemb> ReadMember(const std::vector<uint8_t>& bytes, unsigned dataVersion)
{
    LoadingArchive in(bytes, L"a.zu2");
    in.ar.m_nDataVersion = dataVersion;
    return std::unique_ptr<CMemb>(static_cast<CMemb*>(in.ar.ReadObject(RUNTIME_CLASS(CMemb))));
}

TEST(PlaneMember, EverySchemaAndTheRepairsByDataVersion)
{
    // Schemas without strength data read 1e10 strengths and mark 0. Schema 1 reads splice 0,
    // buckling 2000, lateral restraint -1 and group -1.
    const struct {
        unsigned schema, version;
        int32_t focus[6];
        int32_t splice, buckling, lateral, group, face, reserved;
        float strength0;
        int32_t mark0;
    } rows[] = {
        // focus points of schemas 1-3 follow the ends; schema 1 has no design data
        {1, 374, {10, 11, 12, 0, 0, 0}, 0, 2000, -1, -1, 0, 0, 1e10f, 0},
        {2, 374, {10, 11, 12, 0, 0, 0}, 21, 1500, 3, 4, 0, 0, 1e10f, 0},
        {3, 374, {10, 11, 12, 0, 0, 0}, 21, 1500, 3, 4, 31, 99, 1e10f, 0},
        {4, 374, {10, 11, 12, 13, 14, 15}, 21, 1500, 3, 4, 31, 99, 1.0f, 1},
        // 350 and older counted the lateral restraint from 0 (-1 none)
        {4, 350, {10, 11, 12, 13, 14, 15}, 21, 1500, 4, 4, 31, 99, 1.0f, 1},
        {1, 350, {10, 11, 12, 0, 0, 0}, 0, 2000, 0, -1, 0, 0, 1e10f, 0},
        // before 220 L6 takes L3
        {4, 219, {10, 11, 12, 13, 14, 12}, 21, 1500, 4, 4, 31, 99, 1.0f, 1},
        // 201 and older: no L1-L3, no splices, buckling factors 2
        {2, 201, {0, 0, 0, 0, 0, 0}, 0, 2000, 4, 4, 0, 0, 1e10f, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "schema " << r.schema << " version " << r.version);
        // At 350 the stored lateral restraint 3 reads as 4, and schema 1's -1 as 0. At 219,
        // focus[5] copies focus[2], 12. At 201 the focus points and splices read 0, and buckling
        // reads 2000.
        auto m = ReadMember(MemberRecord(r.schema), r.version);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->nodeI, 2);
        EXPECT_EQ(m->nodeJ, 5);
        EXPECT_EQ(m->section, 1);
        EXPECT_EQ(m->weight, 0.0079);
        EXPECT_EQ(m->options, 5);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(m->endCode[k], k);
            EXPECT_EQ(m->rigidZone[k], 100 * (k + 1));
            EXPECT_EQ(m->spring[k], 1000.0 * (k + 1));
            EXPECT_EQ(m->ratio[k], 1.5 + k);
        }
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(m->focus[k], r.focus[k]) << k;
        EXPECT_EQ(m->spliceI, r.splice);
        EXPECT_EQ(m->buckling[0], r.buckling);
        EXPECT_EQ(m->lateralRestraint, r.lateral);
        EXPECT_EQ(m->checkGroup, r.group);
        EXPECT_EQ(m->face[0], r.face);
        EXPECT_EQ(m->reserved, r.reserved);
        EXPECT_EQ(m->strength[0], r.strength0);
        EXPECT_EQ(m->yieldMark[0], r.mark0);
    }
}

// A file may hold any spacing reference: the repair of the old versions
// saturates, and turning the member end for end negates it without
// overflow (the smallest int names no spacing and stays).
TEST(PlaneMember, SpacingReferencesAtTheEndsOfTheIntRange)
{
    // At 350, adding 1 to INT32_MAX saturates instead of wrapping, while 2 becomes 3. Turning
    // negates, except INT32_MIN, which has no positive counterpart in int32_t and stays.
    const struct {
        unsigned version;
        int32_t stored, read, turned;
    } rows[] = {
        {350, INT32_MAX, INT32_MAX, -INT32_MAX},
        {350, 2, 3, -3},
        {374, INT32_MIN, INT32_MIN, INT32_MIN},
        {374, -INT32_MAX, -INT32_MAX, INT32_MAX},
    };
    for (const auto& r : rows) {
        auto m = ReadMember(MemberRecord(4, r.stored), r.version);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->lateralRestraint, r.read) << r.stored;
        // Turning the member end for end also negates its lateral restraint.
        m->ExchangeEnds();
        EXPECT_EQ(m->lateralRestraint, r.turned) << r.stored;
    }
}

TEST(PlaneMember, WritesSchemaFourAndReadsItBack)
{
    const std::vector<uint8_t> stored = MemberRecord(4);
    auto m = ReadMember(stored, zuv2::kDataVersion);
    ASSERT_NE(m, nullptr);
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(m.get());
    }
    // The written bytes equal the schema 4 record, so the writer emits schema 4 with the same
    // field order.
    EXPECT_EQ(f.Data(), stored);
}

TEST(PlaneMember, ACutRecordEndsTheLoadWithTheArchiveException)
{
    std::vector<uint8_t> bytes = MemberRecord(4);
    // Dropping the last three bytes cuts the final int, and the load must throw the archive
    // exception.
    bytes.resize(bytes.size() - 3);
    EXPECT_THROW(ReadMember(bytes, zuv2::kDataVersion), CArchiveException);
}

TEST(PlaneMember, CopyLeavesTheOptions)
{
    CMemb a(1, 2, 3, 0.5);
    a.options = 1;
    a.m_fFactor[2] = 0.5f;
    a.strength[4] = 77;
    CMemb b;
    b.options = 6;
    // Assignment copies nodes, strengths and factors but keeps the target's options of 6.
    b = a;
    EXPECT_EQ(b.options, 6);
    EXPECT_EQ(b.nodeJ, 2);
    EXPECT_EQ(b.strength[4], 77.0f);
    EXPECT_EQ(b.m_fFactor[2], 0.5f);
}

TEST(PlaneMember, NormalizeEndsTakesEverythingOfAnEndAlong)
{
    // The member runs from node 7 to node 3 with end i's data set, so NormalizeEnds must swap the
    // ends and carry each end's fields along.
    CMemb m(7, 3, 0, 0.0);
    m.endCode[0] = 1;
    m.rigidZone[0] = 100;
    m.spring[0] = 5;
    m.spliceI = 11;
    m.face[0] = 21;
    m.face[2] = 23;
    for (int k = 0; k < 6; ++k)
        m.focus[k] = k + 1;
    for (int k = 0; k < 8; ++k)
        m.strength[k] = static_cast<float>(k + 1);
    m.yieldMark[2] = 1;
    m.lateralRestraint = 2;
    m.buckling[0] = 1500;

    // false reports that a swap was made. The second call at the end finds i below j and answers
    // true.
    EXPECT_FALSE(m.NormalizeEnds());
    EXPECT_EQ(m.nodeI, 3);
    EXPECT_EQ(m.nodeJ, 7);
    EXPECT_EQ(m.endCode[1], 1);
    EXPECT_EQ(m.endCode[0], 0);
    EXPECT_EQ(m.rigidZone[1], 100);
    EXPECT_EQ(m.spring[1], 5);
    EXPECT_EQ(m.spliceJ, 11);
    EXPECT_EQ(m.face[1], 21);
    EXPECT_EQ(m.face[3], 23);
    // The focus points swap halves: the three of end i move to slots 3 to 5.
    const int32_t focus[6] = {4, 5, 6, 1, 2, 3};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(m.focus[k], focus[k]);
    // Strength slots 0 and 1 stay, slots 2 and 3 swap, and slots 4 to 7 reverse.
    const float strength[8] = {1, 2, 4, 3, 8, 7, 6, 5};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(m.strength[k], strength[k]) << k;
    EXPECT_EQ(m.yieldMark[3], 1);
    EXPECT_EQ(m.yieldMark[2], 0);
    // The lateral restraint is negated, while buckling[0] stays 1500.
    EXPECT_EQ(m.lateralRestraint, -2);
    EXPECT_EQ(m.buckling[0], 1500);
    EXPECT_TRUE(m.NormalizeEnds());
}

// A section that carries only its name, which is enough for the grid's name lookups.
struct TestSect : zuv2::CSect {
    explicit TestSect(const wchar_t* name) { SetName(name); }
};

class PlaneMemberGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The member runs from node 0 to node 1 at x 40000, length 400. Node 2 makes 3 a valid
        // node number in the grid, and two lateral-restraint records bound design column 6.
        UnitSystem::Select(1);
        model.AddNode(0, 0);
        model.AddNode(40000, 0);
        model.AddNode(0, 30000);
        model.members.emplace_back(0, 1, 0, 0.0);
        model.records[TestModel::Table::Sect] = {&g1, &c1};
        model.names[TestModel::Table::Sect] = {L"G1", L"C1"};
        model.counts[TestModel::Table::DLenb] = 2;
    }
    // Restores unit system 1 so that tests which select system 0 leave no trace.
    void TearDown() override { UnitSystem::Select(1); }
    CMemb& memb() { return model.members[0]; }
    TestSect g1{L"G1"}, c1{L"C1"};
    TestModel model;
};

TEST_F(PlaneMemberGrid, ColumnsParseRefuseAndAnswer)
{
    using C = CellChange;
    // Nodes are typed and shown 1-based. Sections are typed by name or number, and codes beyond 2
    // are refused. Negative zones and springs are taken as magnitudes, while the weight keeps its
    // sign.
    ExpectCellRows(
        {
            {1, L"2", C::Unchanged, L"1"}, // node i must stay below node j
            {1, L"4", C::Unchanged, L"1"}, // no such node
            {2, L"1", C::Unchanged, L"2"},
            {2, L"3", C::ResultsDiscarded, L"3"},
            {2, L"2", C::ResultsDiscarded, L"2"},
            {1, L"0", C::Unchanged, L"1"},
            {3, L"C1", C::ResultsDiscarded, L"2:C1"},
            {3, L"1", C::ResultsDiscarded, L"1:G1"},
            {3, L"9", C::Unchanged, L"1:G1"},
            {4, L"1", C::ResultsDiscarded, L"1:ピン"},
            {4, L"3", C::Unchanged, L"1:ピン"},
            {6, L"399.99", C::Unchanged, L"0"}, // not shorter than the length less 0.01
            {6, L"-50.5", C::ResultsDiscarded, L"50.5"},
            {9, L"-2000", C::ResultsDiscarded, L"2000"}, // a spring makes the end semi-rigid
            {5, L"2", C::Unchanged, L"2:半剛"},
            {9, L"0", C::ResultsDiscarded, L""},
            {5, L"0", C::Unchanged, L"0:剛"},
            {10, L"0", C::Unchanged, L"1"}, // 0 means 1
            {12, L"-2", C::ResultsDiscarded, L"2"},
            {13, L"-0.79", C::ResultsDiscarded, L"-0.79"},
            {15, L"0", C::ResultsKept, L"0:しない"},
            {15, L"0", C::Unchanged, L"0:しない"},
            {17, L"1", C::Unchanged, L""},
        },
        [&](int column, const CString& text) { return memb().SetCellText(model, column, text); },
        [&](int column) { return memb().GetCellText(model, column); });
    // The weight typed as -0.79 per metre is stored per centimetre as -0.0079.
    EXPECT_EQ(memb().weight, -0.0079);
    // Exactly one of the edits above renewed the pinned marks.
    EXPECT_EQ(model.pinnedMarkRenewals, 1);
}

TEST_F(PlaneMemberGrid, SpringsAndWeightsInTheTonneForceSystem)
{
    UnitSystem::Select(0);
    // In system 0 a spring of 1 is stored as 980.665 and shown as 1 again, and a weight of 2 is
    // stored as 2 × 0.0980665.
    EXPECT_EQ(memb().SetCellText(model, 8, L"1"), CellChange::ResultsDiscarded);
    EXPECT_DOUBLE_EQ(memb().spring[0], 980.665);
    EXPECT_EQ(memb().GetCellText(model, 8), CString(L"1"));
    EXPECT_EQ(memb().SetCellText(model, 13, L"2"), CellChange::ResultsDiscarded);
    EXPECT_DOUBLE_EQ(memb().weight, 2 * 0.0980665);
}

TEST_F(PlaneMemberGrid, DesignDefinitionColumns)
{
    using C = CellChange;
    // Column 1 shows the nodes and the section name and refuses input. Ratios show three decimals,
    // and 0.0004 shows as 1.000. The lateral restraint keeps its sign and is refused beyond the
    // two records. Column 12 lies beyond the grid.
    ExpectCellRows(
        {
            {1, L"9", C::Unchanged, L"1-2(G1)"},
            {2, L"-0.7", C::ResultsKept, L"0.700"},
            {3, L"0.0004", C::ResultsKept, L"1.000"},
            {4, L"12.5", C::ResultsKept, L"12.5"},
            {6, L"-2", C::CloseDesignWindow, L"-2"}, // the sign is kept
            {6, L"3", C::Unchanged, L"-2"},          // only two lateral-restraint records
            {7, L"-4", C::CloseDesignWindow, L"4"},
            {11, L"7", C::ResultsKept, L"7"},
            {12, L"7", C::Unchanged, L""},
        },
        [&](int column, const CString& text) { return memb().SetDesignCellText(model, column, text); },
        [&](int column) { return memb().GetDesignCellText(model, column); });
    memb().section = 2;
    // Section 2 is not in the two-section table, so its name shows as ' ?'.
    EXPECT_EQ(memb().GetDesignCellText(model, 1), CString(L"1-2( ?)"));
}

// The strengths are shown positive and typed as magnitudes; tension, Myu-
// at i and Myu+ at j are stored negative.
TEST_F(PlaneMemberGrid, StrengthColumns)
{
    using C = CellChange;
    // Column c edits strength slot c − 2. 0, numbers beyond the float range and text that is no
    // number are refused, and repeating 250 changes nothing.
    ExpectCellRows(
        {
            {1, L"5", C::Unchanged, L"1-2(G1)"},
            {2, L"0", C::Unchanged, L"1e+10"}, // 0 is refused
            {2, L"1e39", C::Unchanged, L"1e+10"}, // beyond a float
            {3, L"-250", C::ResultsKept, L"250"},
            {3, L"250", C::Unchanged, L"250"},
            {3, L"x", C::Unchanged, L"250"},
            {4, L"80", C::ResultsKept, L"80"},
            {6, L"-300", C::ResultsKept, L"300"},
            {7, L"400", C::ResultsKept, L"400"},
            {8, L"300", C::ResultsKept, L"300"},
            {9, L"50", C::Unchanged, L"50"}, // kN·m shown, kN·cm stored
            {10, L"1", C::Unchanged, L""},
        },
        [&](int column, const CString& text) { return memb().SetStrengthCellText(column, text); },
        [&](int column) { return memb().GetStrengthCellText(model, column); });
    // Slots 0 and 3 keep the untouched 1e10. Moments typed in kN·m are stored ×100 in kN·cm, so
    // 300 becomes 30000. Slots 1, 5 and 6 are stored negative.
    const float expected[8] = {1e10f, -250.0f, 80.0f, 1e10f, 30000.0f, -40000.0f, -30000.0f, 5000.0f};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(memb().strength[k], expected[k]) << "slot " << k;
    memb().section = 2;
    EXPECT_EQ(memb().GetStrengthCellText(model, 1), CString(L"1-2( ?)"));
}

TEST_F(PlaneMemberGrid, StrengthsInTheTonneForceSystem)
{
    UnitSystem::Select(0);
    const struct {
        int column;
        double stored;
    } cases[] = {
        {2, 9.80665},      // compression: force factor
        {3, -9.80665},     // tension: negated
        {5, 9.80665},      // shear at j
        {6, 980.665},      // Myu+ at i: moment factor
        {8, -980.665},     // Myu+ at j: negated
        {9, 980.665},      // Myu- at j
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // -1 is stored as its magnitude 1 times the force factor 9.80665 or the moment factor
        // 980.665, negated in the negative slots, and shows as 1 again.
        EXPECT_EQ(memb().SetStrengthCellText(c.column, L"-1"), CellChange::ResultsKept);
        EXPECT_FLOAT_EQ(memb().strength[c.column - 2], static_cast<float>(c.stored));
        EXPECT_EQ(memb().GetStrengthCellText(model, c.column), CString(L"1"));
    }
}

TEST_F(PlaneMemberGrid, ChoiceCountsAndChoices)
{
    ChoiceList list;
    // The section column counts three choices with two sections. With section 1, it answers the
    // current index 1 and lists the two sections.
    EXPECT_EQ(memb().GetColumnChoiceCount(model, 3), 3);
    memb().section = 1;
    EXPECT_EQ(memb().GetColumnChoices(model, 3, list), 1);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[1], CString(L"2:C1"));
    EXPECT_EQ(memb().GetColumnChoiceCount(model, 5), 3);
    memb().endCode[1] = 2;
    // End code 2 at j answers index 2, whose text is the semi-rigid choice. Column 13 has no
    // choices: it counts 0 and answers -1.
    EXPECT_EQ(memb().GetColumnChoices(model, 5, list), 2);
    EXPECT_EQ(list[2], CString(L"2:半剛"));
    EXPECT_EQ(memb().GetColumnChoiceCount(model, 16), 2);
    EXPECT_EQ(memb().GetColumnChoiceCount(model, 13), 0);
    EXPECT_EQ(memb().GetColumnChoices(model, 13, list), -1);
}

// The rigid zone cell refuses a number beyond the double range as it
// refuses 1e308, longer than the member; a typed number is the decimal
// number the text begins with, 0 when it begins with none.
TEST_F(PlaneMemberGrid, TheRigidZoneCellReadsDecimalsAndRefusesNumbersBeyondTheDoubleRange)
{
    const std::wstring nines(400, L'9');
    // 50 is stored as 5000, and the three refused texts leave it there. 1e400 is beyond a double,
    // and 1e308 and the 400-digit number exceed the member's length.
    ASSERT_EQ(memb().SetCellText(model, 6, L"50"), CellChange::ResultsDiscarded);
    for (const std::wstring& text : {std::wstring(L"1e400"), std::wstring(L"1e308"), L"-" + nines}) {
        EXPECT_EQ(memb().SetCellText(model, 6, text.c_str()), CellChange::Unchanged) << CString(text.c_str()).ToUtf8();
        EXPECT_EQ(memb().rigidZone[0], 5000);
    }
    // Each text begins with a decimal number or with none. 0x10, 0x1p4 and -0X10 read as 0 and
    // stop at the x, while inf and nan read as 0. So zone j falls from 50 back to 0 each time.
    for (const wchar_t* text : {L"0x10", L"0x1p4", L"inf", L"nan", L"-0X10"}) {
        ASSERT_EQ(memb().SetCellText(model, 7, L"50"), CellChange::ResultsDiscarded);
        EXPECT_EQ(memb().SetCellText(model, 7, text), CellChange::ResultsDiscarded) << CString(text).ToUtf8();
        EXPECT_EQ(memb().rigidZone[1], 0);
    }
}

TEST_F(PlaneMemberGrid, SettersRefuseWhatDoesNotFitTheLength)
{
    // Zones of 300 and 101 together exceed the length 400. Signs are dropped and the values are
    // stored in hundredths, so 300 becomes 30000.
    EXPECT_FALSE(memb().SetRigidZones(model, 300, 101));
    EXPECT_TRUE(memb().SetRigidZones(model, -300, 100));
    EXPECT_EQ(memb().rigidZone[0], 30000);
    EXPECT_EQ(memb().rigidZone[1], 10000);
    const double tooLong[6] = {1, 2, 3, 4, 5, 400.5};
    // 400.5 exceeds the length, so no focus point is stored, not even the fitting first one. -400
    // fits and is stored as 40000.
    EXPECT_FALSE(memb().SetFocusPoints(model, tooLong));
    EXPECT_EQ(memb().focus[0], 0);
    const double fits[6] = {1, 2, 3, 4, 5, -400};
    EXPECT_TRUE(memb().SetFocusPoints(model, fits));
    EXPECT_EQ(memb().focus[5], 40000);
    // Splices of 200 and 200.5 together exceed 400, while 200 and 200 fit, spliceJ storing 20000.
    EXPECT_FALSE(memb().SetJointPositions(model, 200, 200.5));
    EXPECT_TRUE(memb().SetJointPositions(model, 200, 200));
    EXPECT_EQ(memb().spliceJ, 20000);
}

// The self weight shown in the per-length unit is rounded half away from
// zero to hundredths: 100 cm² of 78.5 kN/m³ is 0.785 kN/m, shown 0.79.
TEST(PlaneMemberSelfWeight, RoundsTheShownValue)
{
    // Unit weight 78.5 kN/m³. The second section points at material 4, which the one-entry table
    // lacks.
    CMate steel;
    steel.m_dUnitWeight = 78.5;
    zuv2::CSect plate(L"PL", 100, 50, 1000);
    zuv2::CSect orphan(L"X", 100, 50, 1000);
    orphan.m_nMaterial = 4;
    TestModel model;
    model.AddNode(0, 0);
    model.AddNode(40000, 0);
    model.records[TestModel::Table::Sect] = {&plate, &orphan};
    model.records[TestModel::Table::Mate] = {&steel};
    // In tf, 0.785 kN/m is 0.080 tf/m, rounded to 0.08 and stored back in kN/cm. Without a
    // material or section, SetSelfWeight answers false and the weight 0.5 kN/cm stays, shown as 50
    // per metre.
    const struct {
        const char* name;
        int unit;
        int32_t section;
        double factor;
        bool set;
        double weight;     // kN/cm
        const wchar_t* shown; // the member grid's weight column
    } rows[] = {
        {"kN", 1, 0, 1.0, true, 0.0079, L"0.79"},
        {"factor 2", 1, 0, 2.0, true, 0.0157, L"1.57"},
        {"tf", 0, 0, 1.0, true, 0.08 * 0.0980665, L"0.08"},
        {"no material", 1, 1, 1.0, false, 0.5, L"50"},
        {"no section", 1, 2, 1.0, false, 0.5, L"50"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        UnitSystem::Select(r.unit);
        CMemb m(0, 1, r.section, 0.5);
        EXPECT_EQ(m.SetSelfWeight(model, r.factor), r.set);
        EXPECT_NEAR(m.weight, r.weight, 1e-15);
        EXPECT_EQ(m.GetCellText(model, 13), CString(r.shown));
    }
    // Leaves unit system 1 selected for later tests.
    UnitSystem::Select(1);
}

TEST(PlaneMemberGeometry, LengthDirectionAndReversal)
{
    TestModel model;
    model.AddNode(0, 0);
    // Coordinates are in hundredths: node 1 is at (300, −400) from node 0, and node 2 is at (0,
    // −100).
    model.AddNode(30000, -40000);
    model.AddNode(0, -10000);
    const struct {
        int32_t i, j;
        double length, c, s;
        bool reversed;
    } rows[] = {{0, 1, 500, 0.6, -0.8, false}, {1, 0, 500, -0.6, 0.8, true}, {0, 2, 100, 0, -1, true},
                {2, 0, 100, 0, 1, false}};
    for (const auto& r : rows) {
        // In these rows a member counts as reversed when it runs toward smaller x, or straight
        // toward smaller z. GetAngle is atan2 of the sine and the cosine.
        CMemb m(r.i, r.j, 0, 0.0);
        EXPECT_DOUBLE_EQ(m.GetLength(model), r.length);
        EXPECT_DOUBLE_EQ(m.GetCos(model), r.c);
        EXPECT_DOUBLE_EQ(m.GetSin(model), r.s);
        EXPECT_DOUBLE_EQ(m.GetAngle(model), std::atan2(r.s, r.c));
        EXPECT_EQ(m.IsReversed(model), r.reversed);
    }
}

} // namespace
