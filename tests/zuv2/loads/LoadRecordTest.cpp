// The load records of the plane model: stored layouts (current and older
// schemas), grid cells and report rows in both unit systems, the factored
// rows of the nodal load and the temperature load's fixed-end forces.
#include "LoadModel.h"

#include "tests/support/ByteFixture.h"
#include "tests/zuv2/support/RecordBytes.h"
#include "tests/zuv2/support/CellRows.h"
#include "framework/base/Services.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv_common/units/UnitSystem.h"

#include <memory>

using namespace zuv2;
using namespace memberload;

namespace {

// Selects a unit system for one test and returns to the kN system.
class Units : public ::testing::Test {
protected:
    // Runs after every test of the three fixtures below, so a test that switches to system 0
    // leaves the next one starting in system 1, the system the expectations assume unless a test
    // selects another.
    void TearDown() override { UnitSystem::Select(1); }
};

} // namespace

using PlaneLoadFiles = Units;

// Writes a fully set member load with the current writer and reads it back, then reads hand-built
// records of schemas 1 to 5 against a model, so each older layout is checked field by field.
TEST_F(PlaneLoadFiles, MemberLoadRoundTripsAndReadsItsOlderSchemas)
{
    // Every field gets a value distinct from its default, so a field that the writer or the reader
    // drops shows up in the byte comparison below.
    CMLoad load;
    load.m_strName = L"柱頭荷重";
    load.m_nNodeI = 3;
    load.m_nNodeJ = 8;
    load.m_nLoadNo = 2;
    load.m_nDirection = CMLoad::kMemberZ;
    load.m_nType = kMountain2;
    for (int k = 0; k < 6; ++k)
        load.m_dP[k] = 0.5 + k;
    load.m_Cmq = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    load.m_dFactor = 1.5;
    // Set to 0 because records of schemas 1 and 2 come back with kDefaultPiecesFlag, so the round
    // trip must show that a stored flag wins over that default.
    load.m_nPiecesFlag = 0;
    auto back = Loaded<CMLoad>(Stored(load));
    ASSERT_NE(back, nullptr);
    // Storing the reloaded object again and comparing bytes checks every written field at once;
    // the lines after it name the fields whose loss would be easiest to miss.
    EXPECT_EQ(Stored(*back), Stored(load));
    EXPECT_EQ(back->m_strName, load.m_strName);
    EXPECT_EQ(back->m_nPiecesFlag, 0);
    EXPECT_EQ(back->m_Cmq, load.m_Cmq);

    // The older layouts, field by field.
    LoadModel model;
    // Nodes 0, 1 and 2 sit at 0, 300 and 600 cm; member 1 runs from node 2 to node 1, against
    // index order, so the schema 1 lookup is seen to keep the member's own end order.
    model.Node(0);
    model.Node(300);
    model.Node(600);
    model.Member(0, 1);
    model.Member(2, 1);
    // Header of schemas 2 to 5: node i 1, node j 2, load number 4, direction 3 and the type,
    // matching what the loop below expects.
    auto head2 = [](ByteFixture& b) { b.i32(1).i32(2).i32(4).i32(3).i32(kPartial); };
    ByteFixture s1, s2, s3, s4, s5;
    // Schema 1 stores a member number (1) instead of two nodes, then load number, direction and
    // type; its twelve doubles are four load values, the factor 1.25 and seven end-force values
    // that fill Cmq slots 0 to 5 and 8, leaving slots 6 and 7 at 0.
    s1.newClass("CMLoad", 1).i32(1).i32(4).i32(3).i32(kPartial);
    for (double v : {-1.0, -2.0, 10.0, 20.0, 1.25, 11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 19.0})
        s1.f64(v);
    // Schema 2 adds a fifth and sixth load value (5 and 6) before the factor, so m_dP[4] reads 5
    // instead of staying 0.
    s2.newClass("CMLoad", 2);
    head2(s2);
    for (double v : {-1.0, -2.0, 10.0, 20.0, 5.0, 6.0, 1.25, 11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 19.0})
        s2.f64(v);
    // Schema 3 inserts a 32-bit pieces flag (0) after the factor; the end forces are still seven
    // values.
    s3.newClass("CMLoad", 3);
    head2(s3);
    for (double v : {-1.0, -2.0, 10.0, 20.0, 5.0, 6.0, 1.25})
        s3.f64(v);
    s3.i32(0);
    for (double v : {11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 19.0})
        s3.f64(v);
    // Schema 4 stores all nine end-force values, so Cmq slots 6 and 7 read 17 and 18.
    s4.newClass("CMLoad", 4);
    head2(s4);
    for (double v : {-1.0, -2.0, 10.0, 20.0, 5.0, 6.0, 1.25})
        s4.f64(v);
    s4.i32(0);
    for (double v : {11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0, 18.0, 19.0})
        s4.f64(v);
    s5 = s4;
    s5.str(L"ABCDEFGHIJKLMNOP"); // longer than the field: cut on reading
    s5 = ByteFixture();
    // Schema 5 is schema 4 plus the name; the sixteen-character string is read back cut to its
    // first ten characters.
    s5.newClass("CMLoad", 5);
    head2(s5);
    for (double v : {-1.0, -2.0, 10.0, 20.0, 5.0, 6.0, 1.25})
        s5.f64(v);
    s5.i32(0);
    for (double v : {11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0, 18.0, 19.0})
        s5.f64(v);
    s5.str(L"ABCDEFGHIJKLMNOP");
    // Expected values of the fields that differ between the layouts; the loop checks the common
    // fields against the header and doubles written above.
    const struct Row {
        const ByteFixture* bytes;
        int nodeI, nodeJ;
        double p5;
        int flag;
        MemberForceVector cmq;
        const wchar_t* name;
    } rows[] = {
        // Schema 1 names a member: its end nodes are taken (member 1 runs
        // from node 2 to node 1).
        {&s1, 2, 1, 0, CMLoad::kDefaultPiecesFlag, {11, 12, 13, 14, 15, 16, 0, 0, 19}, L""},
        {&s2, 1, 2, 5, CMLoad::kDefaultPiecesFlag, {11, 12, 13, 14, 15, 16, 0, 0, 19}, L""},
        {&s3, 1, 2, 5, 0, {11, 12, 13, 14, 15, 16, 0, 0, 19}, L""},
        {&s4, 1, 2, 5, 0, {11, 12, 13, 14, 15, 16, 17, 18, 19}, L""},
        {&s5, 1, 2, 5, 0, {11, 12, 13, 14, 15, 16, 17, 18, 19}, L"ABCDEFGHIJ"},
    };
    for (const Row& r : rows) {
        // The model is passed because schema 1 must turn its member number into end nodes; the
        // later schemas read the nodes directly.
        auto l = Loaded<CMLoad>(r.bytes->bytes(), &model);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->m_nNodeI, r.nodeI);
        EXPECT_EQ(l->m_nNodeJ, r.nodeJ);
        EXPECT_EQ(l->m_nLoadNo, 4);
        EXPECT_EQ(l->m_nDirection, 3);
        EXPECT_EQ(l->m_nType, kPartial);
        EXPECT_EQ(l->m_dP[0], -1);
        EXPECT_EQ(l->m_dP[3], 20);
        EXPECT_EQ(l->m_dP[4], r.p5);
        EXPECT_EQ(l->m_dFactor, 1.25);
        EXPECT_EQ(l->m_nPiecesFlag, r.flag);
        EXPECT_EQ(l->m_Cmq, r.cmq);
        EXPECT_EQ(l->m_strName, CString(r.name));
        EXPECT_EQ(l->m_nMember, -1) << "placed by the document after loading";
    }
    // Schema 1 with a member the model lacks keeps the default nodes.
    ByteFixture far;
    // Member number 1 << 30 lies far beyond the model's two members, so no end nodes can be found
    // for it.
    far.newClass("CMLoad", 1).i32(1 << 30).i32(0).i32(1).i32(kUniform);
    for (int k = 0; k < 12; ++k)
        far.f64(0);
    auto l = Loaded<CMLoad>(far.bytes(), &model);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->m_nNodeI, -1);
}

// Schemas 0 and 6 of the member load, 0 and 3 of the nodal load and 2 of the temperature load lie
// outside those the other tests read; the sixty-four zero words give each record more bytes than
// the layouts above use, so the throw comes from the schema and not from running out of data.
TEST_F(PlaneLoadFiles, UnknownSchemasEndTheLoad)
{
    const struct {
        const char* name;
        uint16_t schema;
    } rows[] = {{"CMLoad", 0}, {"CMLoad", 6}, {"CNLoad", 0}, {"CNLoad", 3}, {"CTLoad", 2}};
    for (const auto& r : rows) {
        ByteFixture b;
        b.newClass(r.name, r.schema);
        for (int k = 0; k < 64; ++k)
            b.i32(0);
        LoadingArchive in(b.bytes(), L"a.zu2");
        // Deleting the result keeps a record that reads without throwing from leaking while the
        // failed expectation is reported.
        EXPECT_THROW(delete in.ar.ReadObject(nullptr), CArchiveException) << r.name << " " << r.schema;
    }
}

// Round trips a nodal load, reads the nameless schema 1 nodal record, and checks that the
// temperature load writes exactly the schema 1 layout.
TEST_F(PlaneLoadFiles, NodalAndTemperatureLoadsRoundTrip)
{
    CNLoad n;
    n.m_nNode = 4;
    n.m_nLoadNo = 1;
    n.m_dPX = 1.5;
    n.m_dPZ = -2.5;
    n.m_dMY = 300;
    n.m_dFactor = 2;
    n.m_strName = L"N1";
    auto nb = Loaded<CNLoad>(Stored(n));
    ASSERT_NE(nb, nullptr);
    EXPECT_EQ(Stored(*nb), Stored(n));
    EXPECT_EQ(nb->m_strName, CString(L"N1"));

    ByteFixture s1;
    // Schema 1 nodal layout: node, load number, PX, PZ, MY and factor, with no name.
    s1.newClass("CNLoad", 1).i32(4).i32(1).f64(1.5).f64(-2.5).f64(300).f64(2);
    auto old = Loaded<CNLoad>(s1.bytes());
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->m_dMY, 300);
    EXPECT_TRUE(old->m_strName.IsEmpty());
    old->m_strName = L"N1";
    // Once the name that schema 1 lacks is filled in, the rewritten bytes equal those of the
    // current record, so every other field was read correctly.
    EXPECT_EQ(Stored(*old), Stored(n)) << "stored as schema 2";

    CTLoad t;
    t.m_nMember = 3;
    t.m_nLoadNo = 2;
    t.m_dDepth = 40;
    t.m_dT0 = 15;
    t.m_dTU = 30;
    t.m_dTB = -5;
    ByteFixture tb;
    // Member, load number, depth and the three temperatures; the writer's bytes must equal this
    // layout exactly.
    tb.newClass("CTLoad", 1).i32(3).i32(2).f64(40).f64(15).f64(30).f64(-5);
    EXPECT_EQ(Stored(t), tb.bytes());
    auto back = Loaded<CTLoad>(tb.bytes());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_dTB, -5);
}

using PlaneLoadCells = Units;

// Drives the member load's grid through set and read-back pairs, first in system 1 and then, with
// a point load, in system 0; CellChange tells whether an edit discarded results, kept them, or
// left the record as it was.
TEST_F(PlaneLoadCells, MemberLoadGridInBothUnitSystems)
{
    LoadModel model;
    for (int k = 0; k < 4; ++k)
        model.Node(300 * k);
    CMLoad load;
    load.m_nNodeI = 0;
    load.m_nNodeJ = 1;
    // In system 1 this value shows as −3 (−0.03 × 100, as the report test also shows); the first
    // row clears it with empty text, which reads back as 0.
    load.m_dP[0] = -0.03;
    auto set = [&](int c, const CString& t) { return load.SetCellText(model, c, t); };
    auto get = [&](int c) { return load.GetCellText(c); };
    UnitSystem::Select(1);
    // Columns 1 to 3 take the end nodes and the load number, 4 the type and 5 the direction as a
    // number or number with label, 6 to 11 the load values, 12 the pieces flag and 13 the name,
    // the last two keeping results. A value column the current type does not use shows "-" and
    // refuses input, and a type or direction number with nothing behind it (10 or 4) or a node the
    // model lacks (99) leaves the cell as it was; −30 and −250 read back positive.
    ExpectCellRows(
        {
            {6, L"", CellChange::ResultsDiscarded, L"0"},
            {6, L"-3", CellChange::ResultsDiscarded, L"-3"},
            {7, L"4", CellChange::Unchanged, L"-"},
            {4, L"4:不等分布", CellChange::ResultsDiscarded, L"4:不等分布"},
            {7, L"-4", CellChange::ResultsDiscarded, L"-4"},
            {8, L"-30", CellChange::ResultsDiscarded, L"30"},
            {10, L"5", CellChange::Unchanged, L"-"},
            {4, L"5", CellChange::ResultsDiscarded, L"5:スラブ荷重"},
            {6, L"-250", CellChange::ResultsDiscarded, L"250"},
            {7, L"20", CellChange::ResultsDiscarded, L"15"},
            {8, L"-12", CellChange::ResultsDiscarded, L"-12"},
            {9, L"-5", CellChange::ResultsDiscarded, L"-5"},
            {4, L"10", CellChange::Unchanged, L"5:スラブ荷重"},
            {5, L"3:部材系z", CellChange::ResultsDiscarded, L"3:部材系z"},
            {5, L"4", CellChange::Unchanged, L"3:部材系z"},
            {12, L"0:しない", CellChange::ResultsKept, L"0:しない"},
            {12, L"0", CellChange::ResultsKept, L"0:しない"},
            {13, L"ABCDEFGHIJKLM", CellChange::ResultsKept, L"ABCDEFGHIJ"},
            {13, L"ABCDEFGHIJXYZ", CellChange::Unchanged, L"ABCDEFGHIJ"},
            {1, L"3", CellChange::ResultsDiscarded, L"3"},
            {1, L"99", CellChange::Unchanged, L"3"},
            {2, L"2", CellChange::Unchanged, L"2"},
            {3, L"-4", CellChange::ResultsDiscarded, L"4"},
            {14, L"1", CellChange::Unchanged, L""},
        },
        set, get);
    // In each grid test the count ends one above the load number last entered, here 4 giving 5.
    EXPECT_EQ(model.basicLoadCount, 5);
    // The slab's value entered as −12 in column 8 is stored as −12 × 0.0001 = −0.0012, so this
    // field's shown value is the stored one times 10,000.
    EXPECT_DOUBLE_EQ(load.m_dP[2], -12 * 0.0001);

    // In the tf system the same stored values show in tf.
    UnitSystem::Select(0);
    // A point load in system 0: column 7 drops its sign, 2 in column 4 makes the load a
    // concentrated moment, and 0 makes it direct input, after which the direction shows as a dash
    // and the value columns refuse input.
    CMLoad point;
    point.m_nType = kPoint;
    auto setP = [&](int c, const CString& t) { return point.SetCellText(model, c, t); };
    auto getP = [&](int c) { return point.GetCellText(c); };
    ExpectCellRows(
        {
            {6, L"-2", CellChange::ResultsDiscarded, L"-2"},
            {7, L"-150", CellChange::ResultsDiscarded, L"150"},
            {4, L"2", CellChange::ResultsDiscarded, L"2:集中曲げ"},
            {6, L"1.5", CellChange::ResultsDiscarded, L"1.5"},
            {5, L"1", CellChange::Unchanged, L"1:基準系Z"},
            {4, L"0", CellChange::ResultsDiscarded, L"0:直接入力"},
            {5, L"0", CellChange::ResultsDiscarded, L"   -   "},
            {6, L"5", CellChange::Unchanged, L"-"},
        },
        setP, getP);
    // The 1.5 entered while the load was a moment does not survive the change to direct input and
    // the direction edit that follow it.
    EXPECT_DOUBLE_EQ(point.m_dP[0], 0);
}

// Nodal load columns in system 0: 1 and 2 take node and load number, 3 and 5 the forces PX and MY,
// 6 the name cut to ten characters; node 7 is refused because the model has six nodes.
TEST_F(PlaneLoadCells, NodalAndTemperatureLoadGrids)
{
    LoadModel model;
    for (int k = 0; k < 6; ++k)
        model.Node(300 * k);
    model.Member(0, 1);
    model.Member(2, 4);
    UnitSystem::Select(0);
    CNLoad n;
    ExpectCellRows(
        {
            {1, L"3", CellChange::ResultsDiscarded, L"3"},
            {1, L"3", CellChange::Unchanged, L"3"},
            {1, L"7", CellChange::Unchanged, L"3"},
            {2, L"-3", CellChange::ResultsDiscarded, L"3"},
            {3, L"2", CellChange::ResultsDiscarded, L"2"},
            {3, L"2", CellChange::Unchanged, L"2"},
            {5, L"-1.5", CellChange::ResultsDiscarded, L"-1.5"},
            {6, L"節点荷重ABCDEFG", CellChange::ResultsKept, L"節点荷重ABCDEF"},
            {7, L"1", CellChange::Unchanged, L""},
        },
        [&](int c, const CString& t) { return n.SetCellText(model, c, t); }, [&](int c) { return n.GetCellText(c); });
    // Shown values are converted to the stored kN and kN cm: 2 tf is 2 × 9.80665 kN and −1.5 tf m
    // is −1.5 × 980.665 kN cm.
    EXPECT_DOUBLE_EQ(n.m_dPX, 2 * 9.80665);
    EXPECT_DOUBLE_EQ(n.m_dMY, -1.5 * 980.665);
    EXPECT_EQ(model.basicLoadCount, 4);

    // Column 1 names a member by its end nodes in either order or by its number and shows it in
    // the member's own order (member 1 joins nodes 3 and 5, so "5-3" reads back "3-5"); a pair
    // with no member (3-4) or a number beyond the two members (9) is refused, and column 3 keeps 0
    // under its label.
    CTLoad t;
    ExpectCellRows(
        {
            {1, L"5-3", CellChange::ResultsDiscarded, L"3-5"},
            {1, L"1", CellChange::ResultsDiscarded, L"1-2"},
            {1, L"3-4", CellChange::Unchanged, L"1-2"},
            {1, L"9", CellChange::Unchanged, L"1-2"},
            {3, L"0", CellChange::Unchanged, L"0:自動計算"},
            {3, L"-45", CellChange::ResultsDiscarded, L"45"},
            {4, L"20", CellChange::ResultsDiscarded, L"20"},
            {5, L"35.5", CellChange::ResultsDiscarded, L"35.5"},
            {6, L"-2", CellChange::ResultsDiscarded, L"-2"},
            {6, L"-2", CellChange::Unchanged, L"-2"},
        },
        [&](int c, const CString& t2) { return t.SetCellText(model, c, t2); },
        [&](int c) { return t.GetCellText(model, c); });
}

using PlaneLoadReports = Units;

// Report rows of member loads in both unit systems; five loads share nodes 0 and 1 and load number
// 1, so they share one row head.
TEST_F(PlaneLoadReports, MemberLoadRowsInBothUnitSystems)
{
    LoadModel model;
    model.Node(0);
    model.Node(600);
    model.Node(1200);
    model.Member(0, 1);
    model.Member(1, 2);
    // The stored −0.03 shows as −3.00 in system 1, a factor of 100; the point load's −9.80665
    // shows as −1.00 in system 0 below.
    CMLoad& uniform = model.Load(0, 1, kUniform, CMLoad::kGlobalZ, {-0.03}, 1);
    CMLoad& triangle = model.Load(0, 1, kTriangle, CMLoad::kMemberZ, {-0.03, 200}, 1);
    CMLoad& mountain = model.Load(0, 1, kMountain2, CMLoad::kGlobalX, {-0.03, -0.04, 10, 20, 30, 40}, 1);
    CMLoad& point = model.Load(0, 1, kPoint, CMLoad::kGlobalZ, {-9.80665, 100, 0, 0}, 1);
    CMLoad& direct = model.Load(0, 1, kDirect, CMLoad::kGlobalZ, {}, 1);
    // End forces are stored as Ni, Qi, Ci, Nj, Qj, Cj, slots 6 and 7, which the rows do not show,
    // then Mo; the moments 300, 600 and 900 show as 3.00, 6.00 and 9.00, divided by 100, while the
    // forces show unchanged.
    direct.m_Cmq = {1, 2, 300, 4, 5, 600, 0, 0, 900};
    // Runs from node 0 to node 2 over both members, so placing it splits it into one piece per
    // member.
    CMLoad& chain = model.Load(0, 2, kUniform, CMLoad::kGlobalZ, {-0.05}, 2);
    // Placing must succeed before the reports, since the chain load's rows come from its placed
    // pieces.
    ASSERT_TRUE(model.PlaceAll());

    UnitSystem::Select(1);
    // Nodes 0 and 1 show as 1 and 2, then load number 1, in fixed-width columns.
    const CString head = L"    1     2     1  ";
    EXPECT_EQ(uniform.GetReportText(model),
              head + L"3:等 分布     1:基準系Z      -3.00        -          -          -  \n");
    EXPECT_EQ(triangle.GetReportText(model),
              head + L"6:三角荷重    3:部材系z      -3.00     200.00        -          -  \n");
    EXPECT_EQ(mountain.GetReportText(model),
              head + L"9:山形荷重2   0:基準系X      -3.00      -4.00      10.00      20.00\n" + CString(L' ', 64) +
                  L"      30.00      40.00\n");
    EXPECT_EQ(direct.GetReportText(model),
              head + L"0:直接入力       -    Ni=      1.00   Qi=      2.00   Ci=      3.00\n" + CString(L' ', 23) +
                  L"Mo=      9.00     Nj=      4.00   Qj=      5.00   Cj=      6.00\n");
    // HTML rows print values without fixed decimals (−3 rather than −3.00), and direct input puts
    // all end forces in one cell spanning the six value columns.
    EXPECT_EQ(uniform.GetReportHtml(model),
              L"<tr><td>1</td><td>2</td><td>1</td><td>3:等 分布</td><td>1:基準系Z</td><td>-3</td><td>-</td><td>-</td>"
              L"<td>-</td><td>-</td><td>-</td></tr>\n");
    EXPECT_EQ(direct.GetReportHtml(model),
              L"<tr><td>1</td><td>2</td><td>1</td><td>0:直接入力</td><td>   -   </td><td class = \"textl\" "
              L"colspan=\"6\">Ni=1.00,Qi=2.00,Ci=3.00,Mo=9.00<br>,Nj=4.00,Qj=5.00,Cj=6.00</td></tr>\n");
    // A chain load writes the rows of its pieces, each with its member.
    const CString pieceTail = L"3:等 分布     1:基準系Z      -5.00        -          -          -  \n";
    // Each piece row carries its own member's nodes (1 2, then 2 3) and the chain's load number 2,
    // with −0.05 shown as −5.00.
    EXPECT_EQ(chain.GetReportText(model), L"    1     2     2  " + pieceTail + L"    2     3     2  " + pieceTail);

    UnitSystem::Select(0);
    EXPECT_EQ(point.GetReportText(model),
              head + L"1:集中荷重    1:基準系Z      -1.00     100.00       0.00       0.00\n");
    EXPECT_EQ(
        point.GetReportHtml(model),
        L"<tr><td>1</td><td>2</td><td>1</td><td>1:集中荷重</td><td>1:基準系Z</td><td>-1</td><td>100</td><td>0</td>"
        L"<td>0</td><td>-</td><td>-</td></tr>\n");
}

// A nodal load's text and HTML rows, then its factored rows, which add the factored shown values
// into the sum array when one is given.
TEST_F(PlaneLoadReports, NodalRowsAndTheFactoredRowsWithTheirSum)
{
    CNLoad n;
    n.m_nNode = 2;
    n.m_nLoadNo = 1;
    n.m_dPX = 9.80665;
    n.m_dPZ = -19.6133;
    n.m_dMY = 980.665;
    n.m_strName = L"a<b";
    UnitSystem::Select(0);
    // In system 0 the stored 9.80665 and −19.6133 kN and 980.665 kN cm show as 1, −2 and 1; node 2
    // shows as 3, and the name appears only in the HTML row, escaped.
    EXPECT_EQ(n.GetReportText(),
              L"    3        1                  1.00                -2.00                      1.00   \n");
    EXPECT_EQ(n.GetReportHtml(), L"<tr><td>3</td><td>1</td><td>1</td><td>-2</td><td>1</td><td>a&lt;b</td></tr>\n");
    double sum[3] = {0, 0, 0};
    EXPECT_EQ(n.GetFactoredText(2.5, sum),
              L"      3                      2.50000             -5.00000                     2.500   \n");
    EXPECT_EQ(n.GetFactoredHtml(2.5, sum), L"<tr><td>3</td><td>2.50000</td><td>-5.00000</td><td>2.500</td></tr>\n");
    // Each of the two factored calls added 2.5, −5 and 2.5, so the sums are twice those.
    EXPECT_DOUBLE_EQ(sum[0], 5);
    EXPECT_DOUBLE_EQ(sum[1], -10);
    EXPECT_DOUBLE_EQ(sum[2], 5);
    UnitSystem::Select(1);
    // In system 1 with factor 1 the stored forces show as they are and the moment 980.665 shows as
    // 9.807, divided by 100; no sum array is passed.
    EXPECT_EQ(n.GetFactoredText(1),
              L"      3                      9.80665            -19.61330                     9.807   \n");
}

// Fixed-end forces of a temperature load on one 500 cm member for four cases run on the same load
// object, then the failing case and the report rows.
TEST(PlaneTemperatureLoad, FixedEndForcesAndReportRows)
{
    LoadModel model;
    const double E = 2000, alpha = 1e-5, A = 400, I = 50000, depth = 40;
    model.Section(E, 800, A, A / 1.2, I, alpha, depth);
    model.Node(0);
    model.Node(500);
    model.Member(0, 1);
    CTLoad t;
    t.m_nMember = 0;
    const struct Case {
        const char* what;
        double D, T0, TU, TB;
        int codeI, codeJ;
        MemberForceVector expected;
    } cases[] = {
        {"uniform rise",
         0,
         10,
         20,
         20,
         CMemb::kRigid,
         CMemb::kRigid,
         {-10 * E * alpha * A, 0, 0, 10 * E * alpha * A, 0, 0, 0, 0, 0}},
        {"difference of the faces",
         50,
         0,
         10,
         -10,
         CMemb::kRigid,
         CMemb::kRigid,
         {0, 0, alpha * E * I * 20 / 50, 0, 0, -alpha * E * I * 20 / 50, 0, 0, 0}},
        {"section depth",
         0,
         0,
         10,
         -10,
         CMemb::kRigid,
         CMemb::kRigid,
         {0, 0, alpha * E * I * 20 / depth, 0, 0, -alpha * E * I * 20 / depth, 0, 0, 0}},
        {"pinned at both ends", 0, 0, 10, -10, CMemb::kPin, CMemb::kPin, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // With these values the uniform case expects an axial force of 10 × 2000 × 1e-5 × 400 = 80,
    // and the face difference of 20 end moments of 1e-5 × 2000 × 50000 × 20 / 50 = 400 with D =
    // 50, or 500 when D = 0 falls back to the section depth 40; pinned ends give nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.m_dDepth = c.D;
        t.m_dT0 = c.T0;
        t.m_dTU = c.TU;
        t.m_dTB = c.TB;
        // Every case sets both end codes, so no case depends on the one before it.
        model.members[0].endCode[0] = c.codeI;
        model.members[0].endCode[1] = c.codeJ;
        ASSERT_TRUE(t.ComputeCmq(model));
        for (size_t k = 0; k < 9; ++k)
            EXPECT_NEAR(t.GetCmq()[k], c.expected[k], 1e-9) << k;
    }
    // Without a depth the computation fails and keeps what it had.
    const MemberForceVector before = t.GetCmq();
    // t.m_dDepth is still 0 from the pinned case, so with the section depth also 0 no depth is
    // left to divide by.
    model.sectionValues[0].depth = 0;
    t.m_dTU = 50;
    EXPECT_FALSE(t.ComputeCmq(model));
    EXPECT_EQ(t.GetCmq(), before);
    model.sectionValues[0].depth = depth;

    t.m_nLoadNo = 3;
    t.m_dT0 = 15;
    t.m_dTU = 30;
    t.m_dTB = -5;
    t.m_dDepth = 0;
    // With the load's own depth 0 the row shows the section depth 40 in parentheses; with 25 it
    // shows that value plainly.
    EXPECT_EQ(t.GetReportText(model),
              L"    1-    2      3    (   40.00)           15.0000           30.0000           -5.0000\n");
    EXPECT_EQ(t.GetReportHtml(model),
              L"<tr><td>1</td><td>2</td><td>3</td><td>(40)</td><td>15</td><td>30</td><td>-5</td></tr>\n");
    t.m_dDepth = 25;
    EXPECT_EQ(t.GetReportText(model),
              L"    1-    2      3        25.00            15.0000           30.0000           -5.0000\n");
}
