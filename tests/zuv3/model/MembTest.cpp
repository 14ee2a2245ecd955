/*
 * Tests the member record CMemb against a document built in SetUp. It covers storing and loading
 * in schemas 3, 2 and 1 and in the plane-frame layout, and how the file's data version repairs
 * focus points and spacing references. It also covers assignment, geometry queries, validating
 * setters, grid and design cells, choice lists and report rows. ByteFixture builds the expected
 * bytes by hand through Head and Body, which follow the stored order. Read loads those bytes
 * through DocumentLoadingArchive against the fixture document. Tests that depend on the data
 * version set doc.m_nFileDataVersion before reading, and each test deletes the object it loaded.
 */
#include "framework/base/File.h"
#include "support/DocumentArchive.h"
#include "tests/support/ByteFixture.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Each test gets a fresh document with one material, sections C1 and G2 at indices 0 and 1, and
// nodes 0, 1 and 2 at (0,0,0), (600,0,0) and (600,0,400); grid and design cells show these indices
// one higher.
class MembTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        // The unit system is global, so both SetUp and TearDown select 1; the self-weight test
        // switches to 0 and must not leak it into later tests.
        UnitSystem::Select(1);
        CMate mate;
        mate.m_dYoungModulus = 20500;
        mate.m_dShearModulus = 7900;
        mate.m_dUnitWeight = 78.5;
        doc.AddMate(mate);
        doc.AddSect(CSect(L"C1", 0, 100, 50, 50, 10, 1000, 500));
        doc.AddSect(CSect(L"G2", 0, 80, 40, 40, 8, 900, 300));
        AddNode(0, 0, 0);
        AddNode(600, 0, 0);
        AddNode(600, 0, 400);
    }
    void TearDown() override { UnitSystem::Select(1); }
    // Coordinates are stored as whole hundredths, truncated by the cast, so 600 becomes 60000;
    // nodes added later in a test become 3 and 4.
    void AddNode(double x, double y, double z)
    {
        CNode n;
        n.m_nX = static_cast<int>(x * 100);
        n.m_nY = static_cast<int>(y * 100);
        n.m_nZ = static_cast<int>(z * 100);
        doc.AddNode(n);
    }
    // The caller owns and deletes the returned object. Checking that no bytes remain proves each
    // layout is consumed exactly, including trailing values the member never uses. The plane-frame
    // test passes a '.zu2' name and gets the plane layout.
    CMemb* Read(const ByteFixture& b, const wchar_t* name)
    {
        DocumentLoadingArchive in(b.bytes(), name, doc);
        CMemb* m = static_cast<CMemb*>(in.ar.ReadObject(RUNTIME_CLASS(CMemb)));
        EXPECT_EQ(in.ar.BytesRemaining(), 0u);
        return m;
    }
    // Wrappers so grid and design-window text can be compared in one expression.
    CString Cell(const CMemb& m, int column)
    {
        CString s;
        m.GetCellText(doc, column, s);
        return s;
    }
    CString DesignCell(const CMemb& m, int column)
    {
        CString s;
        m.GetDesignCellText(doc, column, s);
        return s;
    }
    CZUV3Doc doc;
};

// Every slot tied to an end gets its own value, so a layout or end swap that mixes slots shows up:
// zones 100..600, springs 1000..6000, factors 1.0..2.25 by quarters, focus points 10..60.
CMemb Sample()
{
    CMemb m(1, 2, 1, 0.025);
    m.m_nAxisAngle = -4550;
    m.m_nFlags = 0x5;
    std::strcpy(m.m_szEndCodeI, "012");
    std::strcpy(m.m_szEndCodeJ, "120");
    for (int k = 0; k < 6; ++k) {
        m.m_nRigidZone[k] = 100 * (k + 1);
        m.m_dEndSpring[k] = 1000.0 * (k + 1);
        m.m_dStiffnessFactor[k] = 1.0 + k / 4.0;
        m.m_nFocusPoint[k] = 10 * (k + 1);
    }
    m.m_nSpliceI = 7000;
    m.m_nSpliceJ = 8000;
    m.m_nBucklingFactor[0] = 1500;
    m.m_nBucklingFactor[1] = 700;
    m.m_nLateralRestraint = -2;
    m.m_nDesignGroup = 4;
    m.m_nFaceY[0] = 11;
    m.m_nFaceY[1] = 12;
    m.m_nFaceZ[0] = 13;
    m.m_nFaceZ[1] = 14;
    m.m_nDesignSettingNo = 3;
    return m;
}

// Items 1 to 8 of the stored layout.
void Head(ByteFixture& b, const CMemb& m)
{
    // No flags here; callers write flags between Head and Body, and schema one writes an extra int
    // before them.
    b.i32(m.m_nNodeI).i32(m.m_nNodeJ).i32(m.m_nSection).i32(m.m_nAxisAngle).f64(m.m_dWeightPerLength);
}

void Body(ByteFixture& b, const CMemb& m)
{
    for (int k = 0; k < 3; ++k)
        b.u8(static_cast<uint8_t>(m.m_szEndCodeI[k])).u8(static_cast<uint8_t>(m.m_szEndCodeJ[k]));
    for (int k = 0; k < 6; ++k)
        b.i32(m.m_nRigidZone[k]).f64(m.m_dEndSpring[k]).f64(m.m_dStiffnessFactor[k]).i32(m.m_nFocusPoint[k]);
}

} // namespace

// ---- file layouts ----

TEST_F(MembTest, CurrentLayoutIsTheHandBuiltOneAndReadsBack)
{
    const CMemb m = Sample();
    ByteFixture expected;
    expected.newClass("CMemb", 3);
    Head(expected, m);
    expected.i32(m.m_nFlags);
    Body(expected, m);
    expected.i32(7000).i32(8000).i32(1500).i32(700).i32(-2).i32(4).i32(11).i32(12).i32(13).i32(14).i32(3);

    // The inner scope ends the archive before the file's bytes are compared with the hand-built
    // ones.
    CMemFile f;
    f.SetFilePath(L"a.zu3");
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(&m);
    }
    EXPECT_EQ(f.Data(), expected.bytes());

    CMemb* back = Read(expected, L"a.zu3");
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->m_szEndCodeI, "012");
    EXPECT_STREQ(back->m_szEndCodeJ, "120");
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(back->m_nRigidZone[k], m.m_nRigidZone[k]);
        EXPECT_EQ(back->m_dEndSpring[k], m.m_dEndSpring[k]);
        EXPECT_EQ(back->m_dStiffnessFactor[k], m.m_dStiffnessFactor[k]);
        EXPECT_EQ(back->m_nFocusPoint[k], m.m_nFocusPoint[k]);
    }
    EXPECT_EQ(back->m_nAxisAngle, -4550);
    EXPECT_EQ(back->m_dWeightPerLength, 0.025);
    EXPECT_EQ(back->m_nFlags, 0x5); // bit 0 set on loading
    EXPECT_EQ(back->m_nLateralRestraint, -2);
    EXPECT_EQ(back->m_nDesignGroup, 4);
    EXPECT_EQ(back->m_nFaceZ[1], 14);
    EXPECT_EQ(back->m_nDesignSettingNo, 3);
    // The selection mark is not part of the record and comes back cleared.
    EXPECT_FALSE(back->m_bSelected);
    delete back;
}

TEST_F(MembTest, SchemaTwoKeepsFaceDefaultsAndSchemaOneDropsItsExtras)
{
    CMemb m = Sample();
    // Flags 0x4 load as 0x5, so bit 0 is set whatever the file holds.
    m.m_nFlags = 0x4;
    ByteFixture two;
    two.newClass("CMemb", 2);
    Head(two, m);
    two.i32(m.m_nFlags);
    Body(two, m);
    // Schema two ends after the design group, so faces and design setting keep their defaults of
    // 0.
    two.i32(7000).i32(8000).i32(1500).i32(700).i32(-2).i32(4);
    CMemb* a = Read(two, L"a.zu3");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_nFlags, 0x5);
    EXPECT_EQ(a->m_nDesignGroup, 4);
    EXPECT_EQ(a->m_nFaceY[0], 0);
    EXPECT_EQ(a->m_nDesignSettingNo, 0);
    delete a;

    ByteFixture one;
    one.newClass("CMemb", 1);
    Head(one, m);
    one.i32(99); // dropped
    one.i32(m.m_nFlags);
    Body(one, m);
    // All thirteen trailing ints are consumed, yet none reaches splice, buckling, spacing or
    // group: these load as 0, 2000, 0 and -1, even at data version 350.
    for (int k = 0; k < 13; ++k)
        one.i32(1000 + k);
    doc.m_nFileDataVersion = 350; // the spacing reference counted from 0
    CMemb* b = Read(one, L"a.zu3");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_nLateralRestraint, 0);
    EXPECT_EQ(b->m_nBucklingFactor[0], 2000);
    EXPECT_EQ(b->m_nBucklingFactor[1], 2000);
    EXPECT_EQ(b->m_nDesignGroup, -1);
    EXPECT_EQ(b->m_nSpliceI, 0);
    EXPECT_EQ(b->m_nFocusPoint[5], 60);
    delete b;
}

TEST_F(MembTest, DataVersionRepairsOfFocusPointsAndSpacingReference)
{
    // What a stored spacing reference of 2 and the sample's focus points 10..60 load as, per data
    // version.
    const struct {
        unsigned version;
        int32_t focus[6];
        int32_t lateral;
    } cases[] = {
        {201, {0, 0, 0, 40, 50, 0}, 3},
        {210, {10, 20, 30, 40, 50, 30}, 3},
        {220, {10, 20, 30, 40, 50, 60}, 3},
        {350, {10, 20, 30, 40, 50, 60}, 3},
        {351, {10, 20, 30, 40, 50, 60}, 2},
    };
    // Version 201 zeroes focus points 0, 1, 2 and 5; 210 copies point 2 into point 5 (30); from
    // 220 they load as stored. Up to 350 the spacing reference is raised by one, 2 to 3, while 351
    // keeps 2.
    for (const auto& c : cases) {
        doc.m_nFileDataVersion = c.version;
        CMemb m = Sample();
        m.m_nLateralRestraint = 2;
        ByteFixture b;
        b.newClass("CMemb", 3);
        Head(b, m);
        b.i32(m.m_nFlags);
        Body(b, m);
        // The fifth of the eleven ints is the spacing reference.
        b.i32(0).i32(0).i32(0).i32(0).i32(2).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);
        CMemb* r = Read(b, L"a.zu3");
        ASSERT_NE(r, nullptr);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(r->m_nFocusPoint[k], c.focus[k]) << c.version << " " << k;
        EXPECT_EQ(r->m_nLateralRestraint, c.lateral) << c.version;
        delete r;
    }
}

// A file may hold any axis angle and spacing reference: the angle comes
// within a half turn as the grid keeps it, the old versions' reference is
// raised without overflow, and turning the member end for end negates both
// without overflow.
TEST_F(MembTest, AnglesAndSpacingReferencesAtTheEndsOfTheIntRange)
{
    // Expected angles are the truncating remainder by 18000: 27000 gives 9000; INT32_MIN gives
    // -11648 and INT32_MAX gives 11647, since 2147472000 is a multiple of 18000.
    const struct {
        unsigned version;
        int32_t angle, lateral;
        int32_t readAngle, readLateral;
        int32_t turnedAngle, turnedLateral;
    } cases[] = {
        {350, INT32_MIN, INT32_MAX, -11648, INT32_MAX, 11648, -INT32_MAX},
        {374, INT32_MAX, INT32_MIN, 11647, INT32_MIN, -11647, INT32_MIN},
        {374, 27000, -2, 9000, -2, -9000, 2},
        {374, -17999, 1, -17999, 1, 17999, -1},
    };
    // With nodes 2 and 1 the member is reversed, so NormalizeEnds negates angle and reference.
    // INT32_MIN stays INT32_MIN, and INT32_MAX, not raised at version 350, turns to -INT32_MAX.
    for (const auto& c : cases) {
        doc.m_nFileDataVersion = c.version;
        CMemb m = Sample();
        m.m_nNodeI = 2;
        m.m_nNodeJ = 1;
        m.m_nAxisAngle = c.angle;
        ByteFixture b;
        b.newClass("CMemb", 3);
        Head(b, m);
        b.i32(m.m_nFlags);
        Body(b, m);
        b.i32(0).i32(0).i32(0).i32(0).i32(c.lateral).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);
        CMemb* r = Read(b, L"a.zu3");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_nAxisAngle, c.readAngle) << c.angle;
        EXPECT_EQ(r->m_nLateralRestraint, c.readLateral) << c.lateral;
        r->NormalizeEnds();
        EXPECT_EQ(r->m_nAxisAngle, c.turnedAngle) << c.angle;
        EXPECT_EQ(r->m_nLateralRestraint, c.turnedLateral) << c.lateral;
        delete r;
    }
}

TEST_F(MembTest, PlaneFrameMemberBendsAboutTheMemberYAxis)
{
    ByteFixture b;
    b.newClass("CMemb", 1);
    // The plane head holds node I, node J, section and weight but no axis angle, which loads as 0.
    b.i32(0).i32(1).i32(1).f64(0.5);
    b.i32(77);                          // replaced
    b.i32(1).i32(2500).f64(300).f64(1.5); // code i, rigid zone i, spring i, phiA
    b.i32(2).i32(1500).f64(400).f64(2.5); // code j, rigid zone j, spring j, phiAsz
    b.i32(5).i32(6).f64(700).f64(3.5);    // dropped, dropped, spring [0], phiIy
    // These six ints load as focus points 1..6.
    for (int k = 0; k < 6; ++k)
        b.i32(k + 1);
    // The same eleven trailing ints as schema 3: splices, buckling 1300 and 1400, spacing 2, group
    // 3, faces and setting 9.
    b.i32(11).i32(12).i32(1300).i32(1400).i32(2).i32(3).i32(21).i32(22).i32(23).i32(24).i32(9);
    // Twelve more ints are read and consumed, but none is checked.
    for (int k = 0; k < 12; ++k)
        b.i32(-1);
    // The int in the flags place is dropped and flags load as INT32_MAX. Each end's single code
    // digit becomes the middle character. Each end's zone fills its three slots, springs land in
    // slots 1, 4 and 0, factors in slots 0, 2 and 4, and factor slot 1 keeps 1.0.
    CMemb* m = Read(b, L"frame.zu2");
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->m_szEndCodeI, "010");
    EXPECT_STREQ(m->m_szEndCodeJ, "020");
    const int32_t zones[6] = {2500, 2500, 2500, 1500, 1500, 1500};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(m->m_nRigidZone[k], zones[k]);
    EXPECT_EQ(m->m_dEndSpring[0], 700);
    EXPECT_EQ(m->m_dEndSpring[1], 300);
    EXPECT_EQ(m->m_dEndSpring[4], 400);
    EXPECT_EQ(m->m_dStiffnessFactor[0], 1.5);
    EXPECT_EQ(m->m_dStiffnessFactor[2], 2.5);
    EXPECT_EQ(m->m_dStiffnessFactor[4], 3.5);
    EXPECT_EQ(m->m_dStiffnessFactor[1], 1.0);
    EXPECT_EQ(m->m_nFocusPoint[5], 6);
    EXPECT_EQ(m->m_nBucklingFactor[1], 1400);
    EXPECT_EQ(m->m_nLateralRestraint, 2); // no version repair for plane records
    EXPECT_EQ(m->m_nDesignSettingNo, 9);
    EXPECT_EQ(m->m_nFlags, INT32_MAX);
    EXPECT_EQ(m->m_nAxisAngle, 0);
    delete m;
}

TEST_F(MembTest, CopyLeavesFlagsNumberAndReleasedMark)
{
    // Assignment copies record data but not the destination's flags, the number, the released mark
    // or the selection: dst keeps 0x3, while release factors, design setting and end codes come
    // across.
    CMemb src = Sample();
    src.m_nNumber = 9;
    src.m_byReleased = 1;
    src.m_fReleaseFactor[3] = 0.5f;
    src.m_bSelected = true;
    CMemb dst;
    dst.m_nFlags = 0x3;
    dst = src;
    EXPECT_EQ(dst.m_nFlags, 0x3);
    EXPECT_EQ(dst.m_nNumber, 0);
    EXPECT_EQ(dst.m_byReleased, 0);
    EXPECT_FALSE(dst.m_bSelected);
    EXPECT_EQ(dst.m_fReleaseFactor[3], 0.5f);
    EXPECT_EQ(dst.m_nDesignSettingNo, 3);
    EXPECT_STREQ(dst.m_szEndCodeJ, "120");
}

// ---- geometry and setters ----

TEST_F(MembTest, LengthsAndDirectionTests)
{
    // Member from node 0 (0,0,0) to node 2 (600,0,400), length sqrt(600^2 + 400^2), about 721.1.
    CMemb m(0, 2, 0, 0);
    EXPECT_DOUBLE_EQ(m.GetLength(doc), std::sqrt(600.0 * 600 + 400 * 400));
    // Clear length subtracts the zones in slots 1 and 4 as hundredths, 20 + 10 = 30; the 500 in
    // slot 2 does not count.
    m.m_nRigidZone[1] = 2000;
    m.m_nRigidZone[4] = 1000;
    m.m_nRigidZone[2] = 500;
    EXPECT_DOUBLE_EQ(m.GetClearLength(doc), m.GetLength(doc) - 30);
    // IsForward gives -1.0 for 0 to 2 and 1.0 when the ends are swapped; coincident ends give 1.0.
    EXPECT_EQ(m.IsForward(doc), -1.0);
    EXPECT_EQ(CMemb(2, 0, 0, 0).IsForward(doc), 1.0);
    EXPECT_EQ(CMemb(1, 1, 0, 0).IsForward(doc), 1.0); // coincident
    EXPECT_EQ(CMemb(1, 2, 0, 0).IsForward(doc), -1.0); // equal X and Y, Z up
    EXPECT_TRUE(CMemb(1, 2, 0, 0).IsVertical(doc));
    // Seen in plan, 0 to 2 runs along +X: cos 1, sin 0.
    EXPECT_DOUBLE_EQ(m.GetPlanCos(doc), 1.0);
    EXPECT_EQ(m.GetPlanSin(doc), 0.0);
    // For 2 to 0, only axis index 0 reports reversed.
    EXPECT_EQ(CMemb(2, 0, 0, 0).IsReversedAlong(doc, 0), 1);
    EXPECT_EQ(CMemb(2, 0, 0, 0).IsReversedAlong(doc, 2), 0);
    EXPECT_EQ(CMemb(2, 0, 0, 0).IsReversedAlong(doc, 4), 0);
    double a[3];
    m.GetDirectionAngles(doc, a);
    EXPECT_DOUBLE_EQ(a[1], std::atan2(400.0, 600.0));
    // WhichEnd returns 2 for node J and 0 for node 1, which is neither end.
    EXPECT_EQ(m.WhichEnd(2), 2);
    EXPECT_EQ(m.WhichEnd(1), 0);
    double b[2];
    // Buckling factors are thousandths of the length: 500 gives 0.5 L, the default 2000 gives 2.0
    // L.
    m.m_nBucklingFactor[0] = 500;
    m.GetBucklingLengths(doc, b);
    EXPECT_DOUBLE_EQ(b[0], 0.5 * m.GetLength(doc));
    EXPECT_DOUBLE_EQ(b[1], 2.0 * m.GetLength(doc));
}

TEST_F(MembTest, ValidatingSettersRefuseWhatDoesNotFit)
{
    // Node 3 makes a member of length 50 and node 4 one of length 60, both from node 0.
    AddNode(50, 0, 0);  // node 3
    AddNode(0, 60, 0);  // node 4
    CMemb shortM(0, 3, 0, 0), longM(0, 4, 0, 0);
    // Zones of 30 at both ends do not fit 50, so the call fails and changes nothing. On 60 they
    // fit exactly, -30 is taken as 30, and all six slots get 3000.
    EXPECT_FALSE(shortM.SetRigidZones(doc, 30, 30, 30, 30));
    EXPECT_EQ(shortM.m_nRigidZone[1], 0);
    EXPECT_TRUE(longM.SetRigidZones(doc, 30, -30, 30, 30));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(longM.m_nRigidZone[k], 3000);

    // Positions are made absolute, rounded to hundredths and written back: -20 becomes 20 and
    // 29.996 gives 3000. 20 and 30 fit 50; 30 and 30 do not, and the splice stays.
    double pos[2] = {-20, 29.996};
    EXPECT_TRUE(shortM.SetJointPositions(doc, pos));
    EXPECT_EQ(pos[0], 20);
    EXPECT_EQ(shortM.m_nSpliceI, 2000);
    EXPECT_EQ(shortM.m_nSpliceJ, 3000);
    double far[2] = {30, 30};
    EXPECT_FALSE(shortM.SetJointPositions(doc, far));
    EXPECT_EQ(shortM.m_nSpliceJ, 3000);

    // Focus points come from the global g_FocusPointInput, absolute and in hundredths: 1.016 gives
    // 102, -2 gives 200, and 50 equals the length and passes. -50.5 exceeds 50, so the call fails
    // and point 2 keeps 300.
    const double focus[6] = {1.016, -2, 3, 4, 5, 50};
    std::copy(focus, focus + 6, g_FocusPointInput);
    EXPECT_TRUE(shortM.SetFocusPoints(doc));
    EXPECT_EQ(shortM.m_nFocusPoint[0], 102);
    EXPECT_EQ(shortM.m_nFocusPoint[1], 200);
    g_FocusPointInput[2] = -50.5;
    EXPECT_FALSE(shortM.SetFocusPoints(doc));
    EXPECT_EQ(shortM.m_nFocusPoint[2], 300);

    // -1 is refused, and so is 0, the section already held. 40 is accepted though only two
    // sections exist, so the lookup returns null.
    EXPECT_FALSE(shortM.SetSection(-1));
    EXPECT_FALSE(shortM.SetSection(0));
    EXPECT_TRUE(shortM.SetSection(40)); // no upper bound here
    EXPECT_EQ(shortM.GetSectionOf(doc), nullptr);
}

TEST_F(MembTest, SelfWeightRoundsTheShownValueToTwoDecimals)
{
    // 78.5 kN/m3 x 100 cm2 x 1.2 = 0.942 kN/m, kept as 0.94 kN/m.
    CMemb m(0, 1, 0, 0);
    ASSERT_TRUE(m.SetSelfWeight(doc, 1.2));
    // The stored value is the shown one over 100: 0.94 becomes 0.0094.
    EXPECT_NEAR(m.m_dWeightPerLength, 0.0094, 1e-15);
    UnitSystem::Select(0); // tf/m: 0.942 / 9.80665 = 0.0961 -> 0.10
    ASSERT_TRUE(m.SetSelfWeight(doc, 1.2));
    // In tf units the shown 0.10 goes back through the 0.0980665 factor.
    EXPECT_NEAR(m.m_dWeightPerLength, 0.10 * 0.0980665, 1e-15);
    // Section index 7 has no record, so no weight can be derived and 0.5 stays.
    CMemb none(0, 1, 7, 0.5);
    EXPECT_FALSE(none.SetSelfWeight(doc, 1.0));
    EXPECT_EQ(none.m_dWeightPerLength, 0.5);
}

TEST_F(MembTest, NormalizeEndsSwapsEverythingTiedToAnEnd)
{
    // Turning exchanges slots 0..2 with 3..5 for zones, springs and focus points, swaps codes,
    // splices and both face pairs, and negates angle and spacing reference. Stiffness factors and
    // buckling stay. It returns 0 when it turned the member and 1 when the ends were already in
    // order.
    CMemb m = Sample();
    m.m_nNodeI = 2;
    m.m_nNodeJ = 1;
    EXPECT_EQ(m.NormalizeEnds(), 0);
    EXPECT_EQ(m.m_nNodeI, 1);
    EXPECT_EQ(m.m_nNodeJ, 2);
    EXPECT_STREQ(m.m_szEndCodeI, "120");
    EXPECT_STREQ(m.m_szEndCodeJ, "012");
    const int32_t zones[6] = {400, 500, 600, 100, 200, 300};
    const int32_t focus[6] = {40, 50, 60, 10, 20, 30};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(m.m_nRigidZone[k], zones[k]);
        // Each spring moved with its zone: zone 400 carries 4000.
        EXPECT_EQ(m.m_dEndSpring[k], 1000.0 * (zones[k] / 100));
        EXPECT_EQ(m.m_nFocusPoint[k], focus[k]);
        EXPECT_EQ(m.m_dStiffnessFactor[k], 1.0 + k / 4.0);
    }
    EXPECT_EQ(m.m_nSpliceI, 8000);
    EXPECT_EQ(m.m_nSpliceJ, 7000);
    EXPECT_EQ(m.m_nFaceY[0], 12);
    EXPECT_EQ(m.m_nFaceZ[0], 14);
    EXPECT_EQ(m.m_nLateralRestraint, 2);
    EXPECT_EQ(m.m_nAxisAngle, 4550);
    EXPECT_EQ(m.m_nBucklingFactor[0], 1500);
    EXPECT_EQ(m.NormalizeEnds(), 1);
}

// ---- grid ----

TEST_F(MembTest, NewMemberCells)
{
    // A new member shows 1-based node and section numbers, codes 000, empty spring cells, factors
    // of 1 and three switch columns, 22 to 24; column 25 is past the grid and shows empty.
    CMemb m;
    const wchar_t* want[25] = {L"",  L"1",  L"1",  L"1:C1", L"000", L"000", L"0", L"0", L"0", L"0", L"", L"", L"",
                               L"",  L"0",  L"0",  L"1",    L"1",   L"1",   L"1", L"1", L"1", L"1:する", L"1:する",
                               L"0:しない"};
    for (int c = 1; c <= 24; ++c)
        EXPECT_EQ(Cell(m, c), CString(want[c])) << c;
    EXPECT_EQ(Cell(m, 25), CString());
    // A section index with no record shows its 1-based number and a question mark.
    m.m_nSection = 5;
    EXPECT_EQ(Cell(m, 3), CString(L"6: ?"));
}

TEST_F(MembTest, EndCodeCells)
{
    // Sign, label and leading zeros are dropped and the result is padded to three digits. The
    // first digit clamps to 1 and the others to 2, so 211 gives 111 and 999 gives 122. Four
    // digits, as 1100, are refused, and 000 equals the default.
    const struct {
        const wchar_t* typed;
        int result;
        const char* code;
    } cases[] = {
        {L"22", 1, "022"},  {L"211", 1, "111"}, {L"5", 1, "002"},    {L"000", 0, "000"},
        {L"022:半剛", 1, "022"}, {L"1100", 0, "000"}, {L"-12", 1, "012"}, {L"0012", 1, "012"},
        {L"9999", 0, "000"}, {L"999", 1, "122"},
    };
    for (const auto& c : cases) {
        CMemb m;
        EXPECT_EQ(m.SetCellText(doc, 4, c.typed), static_cast<CellChange>(c.result)) << CString(c.typed).ToUtf8();
        EXPECT_STREQ(m.m_szEndCodeI, c.code) << CString(c.typed).ToUtf8();
    }
    // Column 5 edits the J code, and 11 pads to the 011 already held.
    CMemb m;
    std::strcpy(m.m_szEndCodeJ, "011");
    EXPECT_EQ(m.SetCellText(doc, 5, L"11"), CellChange::Unchanged); // the same code
}

TEST_F(MembTest, NumberCells)
{
    // Member from node 0 to 1. Nodes are typed 1-based: 4 is past the three nodes, while 2 stores
    // index 1.
    CMemb m(0, 1, 0, 0);
    EXPECT_EQ(m.SetCellText(doc, 1, L"4"), CellChange::Unchanged); // three nodes
    EXPECT_EQ(m.SetCellText(doc, 1, L"2"), CellChange::ResultsDiscarded);
    EXPECT_EQ(m.m_nNodeI, 1);
    EXPECT_EQ(m.SetCellText(doc, 2, L"2"), CellChange::Unchanged); // j must lie above i
    EXPECT_EQ(m.SetCellText(doc, 2, L"3"), CellChange::ResultsDiscarded);
    EXPECT_EQ(m.m_nNodeJ, 2);

    EXPECT_EQ(m.SetCellText(doc, 3, L"G2"), CellChange::ResultsDiscarded); // by name
    EXPECT_EQ(m.m_nSection, 1);
    EXPECT_EQ(m.SetCellText(doc, 3, L"1:C1"), CellChange::ResultsDiscarded);
    EXPECT_EQ(m.m_nSection, 0);
    EXPECT_EQ(m.SetCellText(doc, 3, L"1:C1"), CellChange::Unchanged);
    // Choice 0 names no section and leaves the member as it is.
    EXPECT_EQ(m.SetCellText(doc, 3, L"0:新規"), CellChange::Unchanged);

    // Member of 400 cm: a rigid zone must stay below 399.99.
    EXPECT_EQ(m.SetCellText(doc, 6, L"-12.345"), CellChange::ResultsDiscarded);
    // Zones are absolute hundredths, rounded: 12.345 gives 1235.
    EXPECT_EQ(m.m_nRigidZone[1], 1235);
    EXPECT_EQ(m.SetCellText(doc, 9, L"399.99"), CellChange::Unchanged);
    EXPECT_EQ(m.SetCellText(doc, 9, L"399.98"), CellChange::ResultsDiscarded);
    EXPECT_EQ(m.m_nRigidZone[5], 39998);
    EXPECT_EQ(m.SetCellText(doc, 9, L"1e400"), CellChange::Unchanged); // too long, as 1e308
    EXPECT_EQ(m.m_nRigidZone[5], 39998);

    // Cell 11 writes slot 2 as the absolute value times 100 and shows it back over 100. With code
    // 022, cells 10 and 11 show values while cell 12 stays empty.
    std::strcpy(m.m_szEndCodeI, "022");
    EXPECT_EQ(m.SetCellText(doc, 11, L"-25"), CellChange::ResultsDiscarded);
    EXPECT_EQ(m.m_dEndSpring[2], 2500.0);
    EXPECT_EQ(Cell(m, 11), CString(L"25"));
    EXPECT_EQ(Cell(m, 10), CString(L"0"));
    EXPECT_EQ(Cell(m, 12), CString());

    // Angles go to hundredths and are reduced within a half turn: 190 gives 19000, less 18000,
    // 1000.
    EXPECT_EQ(m.SetCellText(doc, 14, L"190"), CellChange::ResultsDiscarded);
    EXPECT_EQ(m.m_nAxisAngle, 1000);
    EXPECT_EQ(m.SetCellText(doc, 14, L"-190"), CellChange::ResultsDiscarded);
    EXPECT_EQ(m.m_nAxisAngle, -1000);

    // Weight keeps its sign and is stored over 100.
    EXPECT_EQ(m.SetCellText(doc, 15, L"-2.5"), CellChange::ResultsDiscarded);
    EXPECT_DOUBLE_EQ(m.m_dWeightPerLength, -0.025);

    EXPECT_EQ(m.SetCellText(doc, 16, L"0"), CellChange::Unchanged); // 0 stores 1.0, unchanged
    // Stiffness factors are taken as absolute values, and 0 stores 1.0.
    EXPECT_EQ(m.SetCellText(doc, 17, L"-2"), CellChange::ResultsDiscarded);
    EXPECT_EQ(m.m_dStiffnessFactor[1], 2.0);
    EXPECT_EQ(m.SetCellText(doc, 17, L"0"), CellChange::ResultsDiscarded);
    EXPECT_EQ(m.m_dStiffnessFactor[1], 1.0);

    // Switch columns change only flags and keep results: column 24 on gives 0xF, and column 22 off
    // clears 0x2, giving 0xD. 7 is not a valid choice.
    EXPECT_EQ(m.SetCellText(doc, 24, L"1:する"), CellChange::ResultsKept);
    EXPECT_EQ(m.m_nFlags, 0xF);
    EXPECT_EQ(m.SetCellText(doc, 24, L"7"), CellChange::Unchanged);
    EXPECT_EQ(m.SetCellText(doc, 22, L"0:しない"), CellChange::ResultsKept);
    EXPECT_EQ(m.m_nFlags, 0xD);
    EXPECT_EQ(m.SetCellText(doc, 25, L"1"), CellChange::Unchanged);
}

TEST_F(MembTest, ChoiceLists)
{
    ChoiceList c;
    // Section choices are 0 plus one n:name per section; end codes have three choices, switches
    // two, and free-text columns none.
    EXPECT_EQ(CMemb::GetColumnChoiceCount(doc, 3), 3);
    CMemb::GetColumnChoices(doc, 3, c);
    ASSERT_EQ(c.GetCount(), 3);
    EXPECT_EQ(c[0], CString(L"0:新規"));
    EXPECT_EQ(c[2], CString(L"2:G2"));
    EXPECT_EQ(CMemb::GetColumnChoiceCount(doc, 5), 3);
    CMemb::GetColumnChoices(doc, 5, c);
    ASSERT_EQ(c.GetCount(), 3);
    EXPECT_EQ(c[1], CString(L"011:ピン"));
    EXPECT_EQ(c[2], CString(L"022:半剛"));
    EXPECT_EQ(CMemb::GetColumnChoiceCount(doc, 23), 2);
    CMemb::GetColumnChoices(doc, 23, c);
    EXPECT_EQ(c[1], CString(L"1:する"));
    EXPECT_EQ(CMemb::GetColumnChoiceCount(doc, 6), 0);
}

TEST_F(MembTest, DesignCells)
{
    CMemb m(0, 2, 1, 0);
    // The member cell shows 1-based node numbers and the section name. Buckling shows the factor
    // over 1000, so the default 2000 shows as 2.000.
    EXPECT_EQ(DesignCell(m, CMemb::kDesignColMember), CString(L"1-3(G2)"));
    EXPECT_EQ(DesignCell(m, CMemb::kDesignColBucklingY), CString(L"2.000"));
    // The member cell cannot be edited here.
    EXPECT_EQ(m.SetDesignCellText(doc, CMemb::kDesignColMember, L"5"), CellChange::Unchanged);
    // 0.0004 stores 1000; -0.75 is taken as 750, and typing it again leaves it unchanged.
    EXPECT_EQ(m.SetDesignCellText(doc, CMemb::kDesignColBucklingY, L"0.0004"), CellChange::ResultsKept);
    EXPECT_EQ(m.m_nBucklingFactor[0], 1000);
    EXPECT_EQ(m.SetDesignCellText(doc, CMemb::kDesignColBucklingZ, L"-0.75"), CellChange::ResultsKept);
    EXPECT_EQ(m.m_nBucklingFactor[1], 750);
    EXPECT_EQ(m.SetDesignCellText(doc, CMemb::kDesignColBucklingZ, L"0.75"), CellChange::Unchanged);
    EXPECT_EQ(m.SetDesignCellText(doc, CMemb::kDesignColSpliceJ, L"45.5"), CellChange::ResultsKept);
    EXPECT_EQ(m.m_nSpliceJ, 4550);
    EXPECT_EQ(DesignCell(m, CMemb::kDesignColSpliceJ), CString(L"45.5"));

    // Spacing references up to the number of spacing records.
    EXPECT_EQ(m.SetDesignCellText(doc, CMemb::kDesignColLateralRestraint, L"-1"), CellChange::Unchanged);
    doc.AddDLenb(CDLenb());
    // -1 is accepted only once a spacing record exists, and the design window must then close; 2
    // exceeds the single record.
    EXPECT_EQ(m.SetDesignCellText(doc, CMemb::kDesignColLateralRestraint, L"-1"), CellChange::CloseDesignWindow);
    EXPECT_EQ(m.m_nLateralRestraint, -1);
    EXPECT_EQ(m.SetDesignCellText(doc, CMemb::kDesignColLateralRestraint, L"2"), CellChange::Unchanged);

    // The design group is absolute and 1-based: -3 stores 2 and shows 3.
    EXPECT_EQ(m.SetDesignCellText(doc, CMemb::kDesignColDesignGroup, L"-3"), CellChange::CloseDesignWindow);
    EXPECT_EQ(m.m_nDesignGroup, 2);
    EXPECT_EQ(DesignCell(m, CMemb::kDesignColDesignGroup), CString(L"3"));
    EXPECT_EQ(m.SetDesignCellText(doc, CMemb::kDesignColDesignGroup, L"3"), CellChange::Unchanged);
    EXPECT_EQ(m.SetDesignCellText(doc, CMemb::kDesignColFaceZJ, L"12.34"), CellChange::ResultsKept);
    EXPECT_EQ(m.m_nFaceZ[1], 1234);
    // Column count + 1 is past the design columns and shows empty.
    EXPECT_EQ(DesignCell(m, CMemb::kDesignColumnCount + 1), CString());

    m.m_nSection = 9;
    EXPECT_EQ(DesignCell(m, CMemb::kDesignColMember), CString(L"1-3( ?)"));
}

// ---- reports ----

TEST_F(MembTest, ReportRows)
{
    // Zones print over 100 with two decimals (2550 as 25.50) and springs over 100 with one
    // (12345.6 as 123.5). The angle prints over 100 (123.450) and the weight times 100 (1.25). The
    // first line holds slots 1 and 4, the second slots 2 and 5.
    CMemb m(0, 2, 1, 0.0125);
    std::strcpy(m.m_szEndCodeI, "022");
    std::strcpy(m.m_szEndCodeJ, "010");
    m.m_dEndSpring[1] = 12345.6;
    m.m_dEndSpring[2] = 500;
    m.m_dEndSpring[4] = 777; // code '1': reported as 0
    m.m_nRigidZone[1] = 2550;
    m.m_nRigidZone[2] = 100;
    m.m_nRigidZone[4] = 3000;
    m.m_nRigidZone[5] = 0;
    m.m_nAxisAngle = 12345;
    EXPECT_EQ(m.GetReportText(doc), CString(L"    1     3      G2     022  010    25.50    30.00    123.5      0.0  123.450     1.25\n"
                                         L"                                     1.00     0.00      5.0      0.0\n"));
    // HTML prints springs as integers (123) and the angle as 123.45.
    EXPECT_EQ(m.GetReportHtml(doc),
              CString(L"<tr><td>1</td><td>3</td><td>G2</td><td>022</td><td>010</td><td>25.50</td><td>1.00</td>"
                      L"<td>30.00</td><td>0.00</td><td>123</td><td>5</td><td>0</td><td>0</td><td>123.45</td>"
                      L"<td>1.25</td></tr>\n"));
    // Factors print with five decimals in text and four in HTML, slots 0..2 on the first line and
    // 3..5 on the second, so 2.5 lands last.
    m.m_dStiffnessFactor[5] = 2.5;
    EXPECT_EQ(m.GetPropertyReportText(doc),
              CString(L"    1     3        G2                1.00000             1.00000             1.00000  \n"
                      L"                                     1.00000             1.00000             2.50000  \n"));
    EXPECT_EQ(m.GetPropertyReportHtml(doc),
              CString(L"<tr><td>1</td><td>3</td><td>G2</td><td>1.0000</td><td>1.0000</td><td>1.0000</td>"
                      L"<td>1.0000</td><td>1.0000</td><td>2.5000</td></tr>\n"));
}
