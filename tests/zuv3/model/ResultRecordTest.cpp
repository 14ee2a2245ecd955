#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "support/DocumentArchive.h"
#include "tests/support/ByteFixture.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Disp.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

template <class T>
T* Load(CZUV3Doc& doc, const std::vector<uint8_t>& bytes)
{
    DocumentLoadingArchive in(bytes, L"a.zu3", doc);
    T* r = static_cast<T*>(in.ar.ReadObject(T::GetThisClass()));
    EXPECT_EQ(in.ar.BytesRemaining(), 0u);
    return r;
}

// A document with a member from node 0 to node 1 on its section 0 and
// material 0 (E = 20000, G = 8000 kN/cm2; Iy = 20000, Iz = 10000 cm4,
// Asy = 50, Asz = 40 cm2).
class ResultRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        UnitSystem::Select(1);
        doc.ShearDeformationMode() = 2; // ignored unless a test turns it on
        CMate mate;
        mate.m_dYoungModulus = 20000;
        mate.m_dShearModulus = 8000;
        doc.AddMate(mate);
        CSect sect;
        sect.SetName(L"H%d-200");
        sect.m_nMaterial = 0;
        sect.m_dProp[kPropAsy] = 50;
        sect.m_dProp[kPropAsz] = 40;
        sect.m_dProp[kPropIy] = 20000;
        sect.m_dProp[kPropIz] = 10000;
        doc.AddSect(sect);
    }
    void TearDown() override { UnitSystem::Select(1); }

    void AddNode(int x, int y, int z)
    {
        CNode n;
        n.SetCoords(doc, x, y, z);
        doc.AddNode(n);
    }
    // A member along global X, 400 cm long: its member axes are the global ones.
    CMemb& AddXMember()
    {
        AddNode(0, 0, 0);
        AddNode(40000, 0, 0);
        doc.AddMemb(CMemb(0, 1, 0, 0.0));
        return *doc.m_MembArray[doc.m_ZUV.m_nMemb - 1];
    }
    // The derived values of element 0 from end displacements in member axes.
    CStrs Fill(const double* dl)
    {
        CStrs r;
        r.m_nElement = 0;
        Vector12 solved;
        std::copy(dl, dl + 12, solved.begin());
        r.FillFromSolution(doc, solved);
        return r;
    }
    CZUV3Doc doc;
};

// ---- file layouts ----

TEST_F(ResultRecordTest, DisplacementLayoutIsTheSameForEverySchema)
{
    CDisp d;
    d.m_nNode = 4;
    d.m_nLoad = 2;
    for (int i = 0; i < 6; ++i)
        d.m_dValue[i] = 0.5 * (i + 1) - 1.0;
    ByteFixture expected;
    expected.newClass("CDisp", 1).i32(4).i32(2);
    for (double v : d.m_dValue)
        expected.f64(v);
    EXPECT_EQ(StoredObject(d), expected.bytes());

    // Another stored schema reads the same fields.
    ByteFixture other;
    other.newClass("CDisp", 7).i32(4).i32(2);
    for (double v : d.m_dValue)
        other.f64(v);
    for (const auto& bytes : {expected.bytes(), other.bytes()}) {
        CDisp* back = Load<CDisp>(doc, bytes);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_nNode, 4);
        EXPECT_EQ(back->m_nLoad, 2);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(back->m_dValue[i], d.m_dValue[i]);
        delete back;
    }
}

TEST_F(ResultRecordTest, ReactionCarriesTheLiftedFlagFromSchemaTwoOn)
{
    CSprt r;
    r.m_nNode = 1;
    r.m_nLoad = 3;
    r.m_dValue[2] = 125.5;
    r.m_dValue[4] = -7.25;
    r.m_nLifted = 1;
    ByteFixture expected;
    expected.newClass("CSprt", 2).i32(1).i32(3).f64(0).f64(0).f64(125.5).f64(0).f64(-7.25).f64(0).i32(1);
    EXPECT_EQ(StoredObject(r), expected.bytes());
    CSprt* back = Load<CSprt>(doc, expected.bytes());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nLifted, 1);
    EXPECT_EQ(back->m_dValue[4], -7.25);
    delete back;

    // Schema 1 stores no flag: the record reads as not lifted and the next
    // bytes are not taken.
    ByteFixture old;
    old.newClass("CSprt", 1).i32(1).i32(3).f64(1).f64(2).f64(3).f64(4).f64(5).f64(6);
    CSprt* oldBack = Load<CSprt>(doc, old.bytes());
    ASSERT_NE(oldBack, nullptr);
    EXPECT_EQ(oldBack->m_nLifted, 0);
    EXPECT_EQ(oldBack->m_dValue[5], 6.0);
    delete oldBack;
}

TEST_F(ResultRecordTest, EndForceRecordStoresOnlyTheEighteenForces)
{
    CStrs s;
    s.m_nElement = 5; // no such member: a wall record
    s.m_nLoad = 1;
    for (int i = 0; i < CStrs::kValueCount; ++i)
        s.m_dValue[i] = i + 0.25;
    ByteFixture expected;
    expected.newClass("CStrs", 1).i32(5).i32(1);
    for (int i = 0; i < 18; ++i)
        expected.f64(i + 0.25);
    EXPECT_EQ(StoredObject(s), expected.bytes());
    CStrs* back = Load<CStrs>(doc, expected.bytes());
    ASSERT_NE(back, nullptr);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(back->m_dValue[i], i + 0.25);
    for (int i = 18; i < 30; ++i)
        EXPECT_EQ(back->m_dValue[i], 0.0) << i;
    delete back;
}

TEST_F(ResultRecordTest, ReadingAMemberRecordRebuildsItsEndDisplacementsFromTheStoredNodeDisplacements)
{
    // An inclined member, rigid at both ends without rigid zones: its end
    // displacements are those of its nodes, whatever its axes.
    AddNode(0, 0, 0);
    AddNode(30000, 40000, 25000);
    doc.AddMemb(CMemb(0, 1, 0, 0.0));
    doc.m_MembArray[0]->m_nAxisAngle = 3000;
    const double Di[6] = {0.1, -0.2, 0.3, 0.001, -0.002, 0.003};
    const double Dj[6] = {-0.4, 0.5, -0.6, 0.004, 0.005, -0.006};
    // Load case 1 of two nodes: records 2 and 3.
    for (int k = 0; k < 4; ++k) {
        CDisp* d = new CDisp;
        d->m_nNode = k % 2;
        d->m_nLoad = k / 2;
        for (int i = 0; i < 6; ++i)
            d->m_dValue[i] = k == 2 ? Di[i] : k == 3 ? Dj[i] : 99.0;
        doc.m_DispArray.Add(d);
    }
    ByteFixture b;
    b.newClass("CStrs", 1).i32(0).i32(1);
    for (int i = 0; i < 18; ++i)
        b.f64(0);
    CStrs* r = Load<CStrs>(doc, b.bytes());
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(r->m_dValue[18 + i], Di[i], 1e-12) << i;
        EXPECT_NEAR(r->m_dValue[24 + i], Dj[i], 1e-12) << i;
    }
    delete r;
}

TEST_F(ResultRecordTest, RebuildWithoutMatchingDisplacementsIsRefusedWithoutACrash)
{
    AddXMember();
    ByteFixture b;
    b.newClass("CStrs", 1).i32(0).i32(3);
    for (int i = 0; i < 18; ++i)
        b.f64(1.0);
    {
        // No displacement stored at all: nothing to rebuild from.
        ScriptedMessageBoxes boxes;
        CStrs* r = Load<CStrs>(doc, b.bytes());
        ASSERT_NE(r, nullptr);
        for (int i = 18; i < 30; ++i)
            EXPECT_EQ(r->m_dValue[i], 0.0);
        delete r;
    }
    // Displacements of one load case only: load 3 lies outside, the warning
    // is shown for each end and record 0 stands in.
    for (int k = 0; k < 2; ++k) {
        CDisp* d = new CDisp;
        d->m_nNode = k;
        d->m_dValue[0] = 0.7;
        doc.m_DispArray.Add(d);
    }
    ScriptedMessageBoxes boxes;
    CStrs* r = Load<CStrs>(doc, b.bytes());
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], LoadResString(3066));
    EXPECT_NEAR(r->m_dValue[18], 0.7, 1e-12);
    EXPECT_NEAR(r->m_dValue[24], 0.7, 1e-12);
    delete r;
}

// ---- derived values ----

TEST_F(ResultRecordTest, PinnedEndsTurnWithTheChordBetweenTheFaces)
{
    CMemb& m = AddXMember();
    std::strcpy(m.m_szEndCodeI, "011");
    std::strcpy(m.m_szEndCodeJ, "011");
    double dl[12] = {};
    dl[1] = 0.1, dl[7] = 0.5;     // v: chord about z (0.5 - 0.1) / 400 = 0.001
    dl[2] = 0.3, dl[8] = -0.1;    // w: chord about y (0.3 + 0.1) / 400 = 0.001
    dl[4] = 0.02, dl[10] = -0.05; // node rotations play no part
    dl[5] = 0.7, dl[11] = 0.9;
    const CStrs r = Fill(dl);
    EXPECT_NEAR(r.m_dValue[22], 0.001, 1e-15);
    EXPECT_NEAR(r.m_dValue[28], 0.001, 1e-15);
    EXPECT_NEAR(r.m_dValue[23], 0.001, 1e-15);
    EXPECT_NEAR(r.m_dValue[29], 0.001, 1e-15);
    // Translations without rigid zones are those of the nodes.
    EXPECT_EQ(r.m_dValue[19], 0.1);
    EXPECT_EQ(r.m_dValue[26], -0.1);
}

TEST_F(ResultRecordTest, RigidZonesMoveTheFaceTranslations)
{
    CMemb& m = AddXMember();
    m.m_nRigidZone[2] = 50; // 0.5 cm at end i about z
    m.m_nRigidZone[1] = 20; // 0.2 cm at end i about y
    m.m_nRigidZone[5] = 30; // 0.3 cm at end j about z
    m.m_nRigidZone[4] = 40; // 0.4 cm at end j about y
    double dl[12] = {};
    dl[1] = 0.2, dl[5] = 0.01;
    dl[2] = 0.1, dl[4] = 0.02;
    dl[7] = -0.3, dl[11] = -0.02;
    dl[8] = 0.4, dl[10] = 0.03;
    const CStrs r = Fill(dl);
    EXPECT_NEAR(r.m_dValue[19], 0.2 + 0.5 * 0.01, 1e-15);
    EXPECT_NEAR(r.m_dValue[20], 0.1 - 0.2 * 0.02, 1e-15);
    EXPECT_NEAR(r.m_dValue[25], -0.3 + 0.3 * 0.02, 1e-15);
    EXPECT_NEAR(r.m_dValue[26], 0.4 + 0.4 * 0.03, 1e-15);
    // Rigid ends keep the node rotations.
    EXPECT_EQ(r.m_dValue[23], 0.01);
    EXPECT_EQ(r.m_dValue[28], 0.03);
}

TEST_F(ResultRecordTest, SpringEndTakesItsShareOfTheRotation)
{
    // Spring about z at end i, k = 2e6 kN cm/rad: s = k L / (4 E Iz) = 1.
    CMemb& m = AddXMember();
    m.m_szEndCodeI[2] = '2';
    m.m_dEndSpring[2] = 2e6;
    double dl[12] = {};
    dl[5] = 0.004, dl[11] = 0.002, dl[7] = 0.4; // chord 0.001
    CStrs r = Fill(dl);
    // w_i = (2 * 0.004 + 0.002 - 3 * 0.001) / (2 * (1 + 1)) = 0.00175
    EXPECT_NEAR(r.m_dValue[23], 0.004 - 0.00175, 1e-15);
    EXPECT_EQ(r.m_dValue[29], 0.002);

    // The same end pinned: w_i = (2 * 0.004 + 0.002 - 3 * 0.001) / 2.
    m.m_szEndCodeI[2] = '1';
    r = Fill(dl);
    EXPECT_NEAR(r.m_dValue[23], 0.004 - 0.0035, 1e-15);

    // A restraint change below 1.0 releases a rigid end the same way.
    m.m_szEndCodeI[2] = '0';
    m.m_fReleaseFactor[4] = 0.5f;
    r = Fill(dl);
    EXPECT_NEAR(r.m_dValue[23], 0.004 - 0.0035, 1e-15);
}

TEST_F(ResultRecordTest, ShearDeformationEntersThroughThePhiParameter)
{
    // Pin at i, rigid j, about z. S = 6 E Iz / (G Asy) = 6 * 20000 * 10000 /
    // (8000 * 50) = 3000; phi = S / L^2 = 3000 / 160000 = 0.01875.
    doc.ShearDeformationMode() = 0;
    CMemb& m = AddXMember();
    m.m_szEndCodeI[2] = '1';
    double dl[12] = {};
    dl[5] = 0.004, dl[11] = 0.002, dl[7] = 0.4;
    const double phi = 0.01875;
    const double wi = (2 * (1 + phi / 2) * 0.004 + (1 - phi) * 0.002 - 3 * 0.001) / (2 + phi);
    CStrs r = Fill(dl);
    EXPECT_NEAR(r.m_dValue[23], 0.004 - wi, 1e-15);

    // A shear-area factor of 0 makes phi 1e20: the hinge takes theta_i - theta_j.
    m.m_dStiffnessFactor[1] = 0;
    r = Fill(dl);
    EXPECT_NEAR(r.m_dValue[23], 0.002, 1e-12);
}

TEST_F(ResultRecordTest, RigidEndRuleIsTheLimitOfAStiffeningSpring)
{
    doc.ShearDeformationMode() = 0;
    CMemb& m = AddXMember();
    m.m_szEndCodeI[2] = '2';
    m.m_dEndSpring[2] = 3e6;
    double dl[12] = {};
    dl[5] = 0.004, dl[11] = -0.003, dl[7] = 0.8;
    const CStrs rigid = Fill(dl);
    m.m_szEndCodeJ[2] = '2';
    m.m_dEndSpring[5] = 1e18;
    const CStrs stiff = Fill(dl);
    EXPECT_NEAR(stiff.m_dValue[23], rigid.m_dValue[23], 1e-12);
    EXPECT_NEAR(stiff.m_dValue[29], rigid.m_dValue[29], 1e-12);
    EXPECT_NE(rigid.m_dValue[23], dl[5]);
}

TEST_F(ResultRecordTest, DerivedValuesAreTurnedToGlobalAxes)
{
    // A member along global Y: member y points along -X, member z along Z.
    AddNode(0, 0, 0);
    AddNode(0, 30000, 0);
    doc.AddMemb(CMemb(0, 1, 0, 0.0));
    double dl[12] = {};
    dl[0] = 0.1, dl[1] = 0.2, dl[2] = 0.3, dl[3] = 0.01, dl[4] = 0.02, dl[5] = 0.03;
    const CStrs r = Fill(dl);
    EXPECT_NEAR(r.m_dValue[18], -0.2, 1e-15); // X = -y
    EXPECT_NEAR(r.m_dValue[19], 0.1, 1e-15);  // Y = x
    EXPECT_NEAR(r.m_dValue[20], 0.3, 1e-15);
    EXPECT_NEAR(r.m_dValue[21], -0.02, 1e-15);
    EXPECT_NEAR(r.m_dValue[22], 0.01, 1e-15);
    EXPECT_NEAR(r.m_dValue[23], 0.03, 1e-15);
}

TEST_F(ResultRecordTest, FillWithoutTheMemberChangesNothing)
{
    double dl[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    CStrs r = Fill(dl); // no member in the document
    for (int i = 18; i < 30; ++i)
        EXPECT_EQ(r.m_dValue[i], 0.0);
}

TEST_F(ResultRecordTest, AddForcesSumsTheEighteenValues)
{
    CStrs r;
    MemberForceVector a{}, b{};
    for (size_t i = 0; i < 18; ++i) {
        a[i] = static_cast<double>(i);
        b[i] = 0.5;
    }
    r.AddForces(a);
    r.AddForces(b);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(r.m_dValue[i], i + 0.5);
    EXPECT_EQ(r.m_dValue[18], 0.0);
}

// ---- grid texts ----

TEST_F(ResultRecordTest, NodeResultCellsInBothUnitSystems)
{
    CDisp d;
    d.m_nNode = 6;
    d.m_nLoad = 0;
    d.m_dValue[0] = 0.123456;
    d.m_dValue[5] = -0.00012345;
    CSprt s;
    s.m_nNode = 2;
    s.m_nLoad = 1;
    s.m_dValue[2] = 98.0666;
    s.m_dValue[3] = 980.665;
    struct Case {
        int unit;
        const CObject* record;
        int column;
        const wchar_t* text;
    } cases[] = {
        {1, &d, 1, L"7"},         {1, &d, 2, L"0"},         {1, &d, 3, L"0.12346"},
        {1, &d, 8, L"-1.23450e-04"}, {1, &d, 9, L""},       {1, &s, 1, L"3"},
        {1, &s, 2, L"1"},         {1, &s, 5, L"98.067"},    {1, &s, 6, L"9.807"},
        {0, &s, 5, L"10.000"},    {0, &s, 6, L"1.000"},     {0, &d, 3, L"0.12346"},
        {1, &s, 0, L""},
    };
    for (const Case& c : cases) {
        UnitSystem::Select(c.unit);
        CString text;
        const int n = c.record == &d ? d.GetCellText(c.column, text) : s.GetCellText(c.column, text);
        EXPECT_EQ(text, CString(c.text)) << c.column;
        EXPECT_EQ(n, text.GetLength());
    }
}

TEST_F(ResultRecordTest, EndForceCellsNameTheMemberOrTheWall)
{
    AddXMember();
    CStrs m;
    m.m_nElement = 0;
    m.m_nLoad = 2;
    m.m_dValue[0] = 9.80665;   // N i
    m.m_dValue[4] = 980.665;   // My i
    m.m_dValue[8] = -19.6133;  // Qz j
    m.m_dValue[13] = 5;        // not shown
    m.m_dValue[17] = 1961.33;  // Mzc
    // The second wall of the table; its label counts every wall.
    CWall first, second;
    first.SetName(L"W15");
    second.SetName(L"EW%s");
    doc.AddWall(first);
    doc.AddWall(second);
    CStrs w;
    w.m_nElement = 2; // member count 1 + wall index 1
    struct Case {
        int unit;
        const CStrs* record;
        int column;
        const wchar_t* text;
    } cases[] = {
        {1, &m, 1, L"1-2"},  {1, &m, 2, L"H%d-200"}, {1, &m, 3, L"2"},     {1, &m, 4, L"9.81"},
        {1, &m, 8, L"9.81"}, {1, &m, 12, L"-19.61"}, {1, &m, 17, L"19.61"}, {0, &m, 4, L"1.00"},
        {0, &m, 8, L"1.00"}, {0, &m, 12, L"-2.00"},  {0, &m, 17, L"2.00"},  {1, &m, 18, L""},
        {1, &w, 1, L"W-2"},  {1, &w, 2, L"EW%s"},    {1, &w, 3, L"0"},
    };
    for (const Case& c : cases) {
        UnitSystem::Select(c.unit);
        CString text;
        c.record->GetCellText(doc, c.column, text);
        EXPECT_EQ(text, CString(c.text)) << c.unit << " " << c.column;
    }
}

} // namespace
