// The result records of the plane analysis: their layouts of schemas 1 and
// 2, the derived end values of a member rebuilt on reading, and their grid
// texts.
#include "tests/zuv2/support/RecordBytes.h"
#include "tests/zuv2/support/TestModel.h"
#include "zuv2/model/Results.h"
#include "zuv2/model/Wall.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zuv2;

namespace {

// Each record is stored and compared with a fixture built field by field after its class tag and
// schema. The fixture is then loaded and stored again, so the reader and the writer must agree on
// the same field order.
TEST(PlaneResultRecords, LayoutsRoundTripAndOlderSchemas)
{
    CDisp d;
    d.node = 4;
    d.loadNo = 2;
    d.d[0] = 0.125;
    d.d[1] = -0.5;
    d.d[2] = 0.002;
    ByteFixture disp;
    disp.newClass("CDisp", 1).i32(4).i32(2).f64(0.125).f64(-0.5).f64(0.002);
    EXPECT_EQ(Stored(d), disp.bytes());
    EXPECT_EQ(Stored(*Loaded<CDisp>(disp.bytes())), disp.bytes());

    CStrs s;
    s.m_nElement = 7;
    s.m_nLoad = 1;
    for (int i = 0; i < CStrs::kValueCount; ++i)
        s.m_dValue[i] = i + 0.25;
    ByteFixture strs;
    // Schema 2 of CStrs is element and load case, then nine doubles. The fixture writes nine, so
    // this check holds only while kValueCount is 9.
    strs.newClass("CStrs", 2).i32(7).i32(1);
    for (int i = 0; i < 9; ++i)
        strs.f64(i + 0.25);
    EXPECT_EQ(Stored(s), strs.bytes());
    EXPECT_EQ(Stored(*Loaded<CStrs>(strs.bytes())), strs.bytes());

    // Schema 1: six end values and the mid-span moment; the two further
    // values read as 0.
    ByteFixture strs1;
    strs1.newClass("CStrs", 1).i32(7).i32(1).f64(1).f64(2).f64(3).f64(4).f64(5).f64(6).f64(7.5);
    const auto old = Loaded<CStrs>(strs1.bytes());
    ASSERT_TRUE(old);
    // The seventh stored value, 7.5, moves to the last slot, index 8, while slots 6 and 7 are the
    // two added in schema 2.
    const double expected[9] = {1, 2, 3, 4, 5, 6, 0, 0, 7.5};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(old->m_dValue[i], expected[i]) << i;

    CSprt r;
    r.m_nNode = 3;
    r.m_nLoad = 5;
    r.m_dValue[1] = 125.5;
    r.m_dValue[2] = -7.25;
    r.m_nLifted = 1;
    ByteFixture sprt;
    // Schema 2 of CSprt ends with the lifted flag as a 32-bit integer after the three values.
    // Value 0 was never set and is written as 0.
    sprt.newClass("CSprt", 2).i32(3).i32(5).f64(0).f64(125.5).f64(-7.25).i32(1);
    EXPECT_EQ(Stored(r), sprt.bytes());
    EXPECT_TRUE(Loaded<CSprt>(sprt.bytes())->IsLifted());
    ByteFixture sprt1;
    sprt1.newClass("CSprt", 1).i32(3).i32(5).f64(1).f64(2).f64(3);
    const auto oldSprt = Loaded<CSprt>(sprt1.bytes());
    EXPECT_FALSE(oldSprt->IsLifted());
    EXPECT_EQ(oldSprt->m_dValue[2], 3);

    // Schema 3 is newer than any of these readers, so ReadObject must throw; the delete frees a
    // record if one were returned instead.
    for (const char* name : {"CDisp", "CStrs", "CSprt"}) {
        ByteFixture bad;
        bad.newClass(name, 3).i32(0).i32(0);
        LoadingArchive in(bad.bytes(), L"a.zu2");
        EXPECT_THROW(delete in.ar.ReadObject(nullptr), CArchiveException) << name;
    }
}

// One member of 500 cm from node 0 to node 1 along X (or Z), its node
// displacements for load case 0 stored before its end forces are read.
class DerivedValues : public testing::Test {
protected:
    void SetUp() override
    {
        model.sectionStiffness = &section;
        model.shearOption = TestModel::kShearIgnored;
    }
    // Coordinates are in hundredths of a centimetre, so 50000 is the 500 cm member. The CDisp
    // records are owned by owned, while model.disp holds only their pointers; their load case
    // stays at its default, the 0 the reader looks for.
    void Build(bool vertical, int codeI, int codeJ, const double di[3], const double dj[3])
    {
        model.AddNode(0, 0);
        model.AddNode(vertical ? 0 : 50000, vertical ? 50000 : 0);
        CMemb m(0, 1, 0, 0);
        m.endCode[0] = codeI;
        m.endCode[1] = codeJ;
        model.members.push_back(m);
        for (int n = 0; n < 2; ++n) {
            auto* d = new CDisp;
            d->node = n;
            std::copy(n == 0 ? di : dj, (n == 0 ? di : dj) + 3, d->d);
            owned.emplace_back(d);
            model.disp.push_back(d);
        }
    }
    // An all-zero force record for member 0, load case 0. Passing the model makes the reader fill
    // m_dDerived from the stored displacements.
    std::unique_ptr<CStrs> ReadForces()
    {
        ByteFixture b;
        b.newClass("CStrs", 2).i32(0).i32(0);
        for (int i = 0; i < 9; ++i)
            b.f64(0);
        return Loaded<CStrs>(b.bytes(), &model);
    }
    TestModel model;
    // E I = 2050 × 20000 = 4.1e7, the value the spring case below relies on; 790 enters only with
    // shear deformation.
    SectionStiffness section{100, 80, 20000, 2050, 790};
    std::vector<std::unique_ptr<CDisp>> owned;
};

TEST_F(DerivedValues, EndRotationsOfTheMemberItself)
{
    struct Case {
        const char* name;
        bool vertical;
        int codeI, codeJ;
        double di[3], dj[3];
        double derived[6];
    } cases[] = {
        // Both ends rigid: the member's ends move with the nodes.
        {"rigid", false, 0, 0, {0.1, 0.2, 0.003}, {0.4, -0.5, 0.006}, {0.1, 0.2, 0.003, 0.4, -0.5, 0.006}},
        // Pinned at j, end i turned by 0.02: the propped cantilever turns
        // by -0.01 at its pin whatever the node does.
        {"pin at j", false, 0, 1, {0, 0, 0.02}, {0, 0, 0.05}, {0, 0, 0.02, 0, 0, -0.01}},
        {"pin at i", false, 1, 0, {0, 0, 0.07}, {0, 0, 0.02}, {0, 0, -0.01, 0, 0, 0.02}},
        // Both pinned: the chord rotation (0.5 / 500) at both ends.
        {"pins", false, 1, 1, {0, 0, 0.3}, {0, 0.5, -0.2}, {0, 0, 0.001, 0, 0.5, 0.001}},
        // Vertical: X is the member's -w, Z its u.
        {"pin at j, vertical", true, 0, 1, {0, 0, 0.02}, {0, 0, 0.05}, {0, 0, 0.02, 0, 0, -0.01}},
        {"pins, vertical", true, 1, 1, {0, 0, 0}, {-0.5, 0.2, 0.3}, {0, 0, 0.001, -0.5, 0.2, 0.001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model is reset before owned is cleared, so it never holds pointers to deleted
        // records. SetUp runs again because the reset drops the section pointer and the shear
        // option.
        model = TestModel();
        SetUp();
        owned.clear();
        Build(c.vertical, c.codeI, c.codeJ, c.di, c.dj);
        const auto s = ReadForces();
        ASSERT_TRUE(s);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(s->m_dDerived[i], c.derived[i], 1e-12) << i;
    }
}

TEST_F(DerivedValues, RestraintChangeBelowOneReleasesARigidEnd)
{
    const double di[3] = {0, 0, 0.02}, dj[3] = {0, 0, 0.05};
    Build(false, 0, 0, di, dj);
    CStrs s;
    const double local[6] = {0, 0, 0.02, 0, 0, 0.05};
    s.FillFromSolution(model, local);
    EXPECT_NEAR(s.m_dDerived[5], 0.05, 1e-12);
    // A moment factor below 1 at j makes the reader treat that rigid end as pinned: -0.02 / 2 =
    // -0.01 instead of the node's 0.05.
    model.members[0].m_fFactor[CMemb::kMomentFactorJ] = 0.5f;
    s.FillFromSolution(model, local);
    EXPECT_NEAR(s.m_dDerived[5], -0.01, 1e-12);
}

TEST_F(DerivedValues, AMemberWithoutBendingStiffnessFollowsItsChord)
{
    const double di[3] = {0, 0, 0.3}, dj[3] = {0, 0.5, -0.2};
    Build(false, 0, 2, di, dj);
    model.members[0].spring[1] = 5000;
    section.I = 0;
    const auto s = ReadForces();
    EXPECT_NEAR(s->m_dDerived[2], 0.001, 1e-12);
    EXPECT_NEAR(s->m_dDerived[5], 0.001, 1e-12);
}

TEST_F(DerivedValues, SpringsAndShearDeformation)
{
    // Rigid at i, a spring at j with K e / (4 E I) = 1 (E I = 4.1e7, e = 500):
    // the spring takes (theta_i + 2 theta_j) / 4 = 0.03 of the node's 0.05.
    const double di[3] = {0, 0, 0.02}, dj[3] = {0, 0, 0.05};
    Build(false, 0, 2, di, dj);
    // 328000 × 500 / (4 × 4.1e7) = 1, and (0.02 + 2 × 0.05) / 4 = 0.03, so the end keeps 0.05 -
    // 0.03 = 0.02.
    model.members[0].spring[1] = 328000;
    EXPECT_NEAR(ReadForces()->m_dDerived[5], 0.02, 1e-12);

    // Pinned at j, which settles by 0.5 cm, with shear deformation
    // 6 E I / (G As e²) = 1: a Timoshenko beam turns there by
    // 6 d / (e (4 + 12 E I / (G As e²))) = 3 / 3000.
    model = TestModel();
    SetUp();
    owned.clear();
    model.shearOption = TestModel::kShearWithShapeFactor;
    // As = 6 E I / (G e²) with e² = 250000 makes the ratio exactly 1, so 12 E I / (G As e²) = 2
    // and the turn is 6 × 0.5 / (500 × 6) = 0.001, expected with a negative sign.
    section.As = 6.0 * 2050 * 20000 / (790 * 250000.0);
    const double fixedI[3] = {0, 0, 0}, settled[3] = {0, -0.5, 0};
    Build(false, 0, 1, fixedI, settled);
    EXPECT_NEAR(ReadForces()->m_dDerived[5], -0.001, 1e-12);
}

TEST_F(DerivedValues, FacesOfTheRigidZones)
{
    const double di[3] = {0, 0, 0.001}, dj[3] = {0, 0, 0.002};
    Build(false, 0, 0, di, dj);
    // Rigid zone lengths are in hundredths of a centimetre, like the node coordinates. The face at
    // i lies ahead of its node along the member and the face at j behind its node, hence the
    // opposite signs.
    model.members[0].rigidZone[0] = 5000; // 50 cm
    model.members[0].rigidZone[1] = 2000; // 20 cm
    const auto s = ReadForces();
    EXPECT_NEAR(s->m_dDerived[1], 0.05, 1e-12);  // 0.001 x 50
    EXPECT_NEAR(s->m_dDerived[4], -0.04, 1e-12); // -0.002 x 20
}

// Element 1 is beyond the single member, so that record belongs to a wall. Load case 3 has no
// displacement records, since Build stores only load case 0.
TEST_F(DerivedValues, WallsAndMissingDisplacementsGetNone)
{
    const double di[3] = {0.1, 0.1, 0.1}, dj[3] = {0.1, 0.1, 0.1};
    Build(false, 0, 0, di, dj);
    ByteFixture wall;
    wall.newClass("CStrs", 2).i32(1).i32(0);
    for (int i = 0; i < 9; ++i)
        wall.f64(1);
    const auto w = Loaded<CStrs>(wall.bytes(), &model);
    ByteFixture later;
    later.newClass("CStrs", 2).i32(0).i32(3);
    for (int i = 0; i < 9; ++i)
        later.f64(1);
    const auto m = Loaded<CStrs>(later.bytes(), &model);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w->m_dDerived[i], 0);
        EXPECT_EQ(m->m_dDerived[i], 0);
    }
}

TEST(PlaneResultRecords, GridTextsInBothUnitSystems)
{
    TestModel model;
    model.AddNode(0, 0);
    model.AddNode(50000, 0);
    model.members.emplace_back(0, 1, 0, 0);
    CWall wall(L"WX", 0, 0, 20, 0);
    // The same wall listed twice makes two wall rows after the one member, so element 2 is the
    // second wall.
    model.records[ModelTable::Wall] = {&wall, &wall};

    CDisp d;
    d.node = 1;
    d.loadNo = 3;
    d.d[0] = 0.123456;
    d.d[1] = -2;
    d.d[2] = 0.000123;
    // Columns 0 and 6 are empty, the node shows counted from 1 and the load case shows as stored.
    // The tiny rotation 0.000123 shows in exponent form, the others with five decimals.
    const wchar_t* dispCells[] = {L"", L"2", L"3", L"0.12346", L"-2.00000", L"1.23000e-04", L""};
    for (int c = 0; c <= 6; ++c)
        EXPECT_EQ(d.GetCellText(c), CString(dispCells[c])) << c;

    CStrs s;
    s.m_nLoad = 2;
    for (int i = 0; i < 9; ++i)
        s.m_dValue[i] = 98.0665 * (i + 1);
    for (int unit : {1, 0}) {
        UnitSystem::Select(unit);
        // Unit system 1 shows forces as stored and moments divided by 100. Unit system 0 divides
        // forces by 9.80665 and moments by 980.665.
        const double f = unit == 1 ? 1 : 1 / 9.80665, m = unit == 1 ? 1 / 100.0 : 1 / 980.665; // kN m, tf m
        // Columns 4 to 10 show values 0 to 5 and then value 8, so values 6 and 7 are not shown.
        // Value 2, 294.1995, shows as 2.94 in system 1 or 0.30 in system 0.
        const double shown[7] = {98.0665 * f, 196.133 * f, 294.1995 * m, 392.266 * f, 490.3325 * f, 588.399 * m,
                                 882.5985 * m};
        EXPECT_EQ(s.GetCellText(model, 1), CString(L"1-2"));
        EXPECT_EQ(s.GetCellText(model, 3), CString(L"2"));
        for (int c = 4; c <= 10; ++c)
            EXPECT_EQ(s.GetCellText(model, c), CString::Formatted(L"%.2f", shown[c - 4])) << c;
        EXPECT_EQ(s.GetCellText(model, 11), CString());

        CSprt r;
        r.m_nNode = 0;
        r.m_nLoad = 1;
        r.m_dValue[0] = 9.80665;
        r.m_dValue[1] = -19.6133;
        r.m_dValue[2] = 980.665;
        // Reactions show three decimals: 9.80665 becomes 1.000 in system 0. The third value,
        // 980.665, shows as 9.807 in system 1 or 1.000 in system 0.
        const CString sprtCells[] = {L"1", L"1", unit == 1 ? L"9.807" : L"1.000", unit == 1 ? L"-19.613" : L"-2.000",
                                     unit == 1 ? L"9.807" : L"1.000"};
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(r.GetCellText(c), sprtCells[c - 1]) << c;
    }
    UnitSystem::Select(1);
    s.m_nElement = 2; // member count + wall 1
    EXPECT_EQ(s.GetCellText(model, 1), CString(L"W-2"));
    EXPECT_EQ(s.GetCellText(model, 2), CString(L"WX"));
}

} // namespace
