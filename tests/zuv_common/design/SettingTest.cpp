/*
 * Checks the design condition records, a base setting holding a name, a kind and a number plus six
 * derived kinds for steel and RC members, for their constructor defaults, their ten-character name
 * limit and their archive form. Each layout test sets fields by hand and builds the expected bytes
 * field by field with ByteFixture. It compares those bytes with what StoredObject writes, reads
 * them back through Load, and stores the copy again to get the same bytes. Older schemas load with
 * defaults for the fields they lack. An unknown schema, a kind that does not match the class and a
 * cut record each make the read throw a CArchiveException whose cause is checked.
 */
#include "framework/base/Exception.h"
#include "framework/base/File.h"
#include "tests/support/ByteFixture.h"
#include "zuv_common/design/RClmSet.h"
#include "zuv_common/design/RGrdSet.h"
#include "zuv_common/design/RWalSet.h"
#include "zuv_common/design/SBrcSet.h"
#include "zuv_common/design/SClmSet.h"
#include "zuv_common/design/SGrdSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Reads one object from the bytes and hands ownership to the caller. Expecting zero bytes left
// catches a reader that stops before the end of the record.
template <class T>
std::unique_ptr<T> Load(const std::vector<uint8_t>& bytes)
{
    LoadingArchive in(bytes, L"d.zu3");
    // Load<CSetting> also returns derived objects, because the stored class name picks the type
    // that is built.
    std::unique_ptr<T> s(static_cast<T*>(in.ar.ReadObject(T::GetThisClass())));
    EXPECT_EQ(in.ar.BytesRemaining(), 0u);
    return s;
}

// The stored form of the base part: name, kind, number.
void AppendBase(ByteFixture& b, const wchar_t* name, int32_t kind, int32_t number)
{
    // Every derived layout below starts with these three fields, in this order.
    b.str(name).i32(kind).i32(number);
}

// Loads as CSetting so that any stored class can be tried. Returns the cause of the archive
// exception, or none when the load succeeds; other exception types pass through.
CArchiveException::Cause LoadFailure(const ByteFixture& b)
{
    try {
        Load<CSetting>(b.bytes());
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

} // namespace

TEST(Setting, EachKindIsBuiltWithItsDefaults)
{
    const CSClmSet sc;
    const CSGrdSet sg;
    const CSBrcSet sb;
    const CRClmSet rc;
    const CRGrdSet rg;
    const CRWalSet rw;
    const CSetting bare;
    const struct {
        const CSetting& s;
        int kind;
    } cases[] = {{sc, 10}, {sg, 11}, {sb, 12}, {rc, 0}, {rg, 1}, {rw, 2}, {bare, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.s.GetName(), CString(L"Default"));
        EXPECT_EQ(c.s.m_nKind, c.kind);
        EXPECT_EQ(c.s.m_nNumber, 0);
    }
    EXPECT_EQ(sc.m_nWebModulus, 2);
    EXPECT_EQ(sc.m_nStkrIncrease, 2);
    EXPECT_EQ(sc.m_nColumnOption, 1);
    EXPECT_EQ(sc.m_dTensionAreaLoss, 0.0);
    EXPECT_EQ(sc.m_dFactorBendingY, 1.0);
    EXPECT_EQ(sg.m_nBoltDiameter, 20);
    EXPECT_EQ(sg.m_nWebModulusJoint, 2);
    EXPECT_EQ(sg.m_dShearAreaLossEnd, 15.0);
    EXPECT_EQ(sg.m_dShearAreaLossJoint, 15.0);
    EXPECT_EQ(sg.m_byAxialForce, 1);
    EXPECT_EQ(sg.m_byLkEqualsLb, 0);
    EXPECT_EQ(sg.m_byFlangeEndBolted, 0);
    EXPECT_EQ(sg.m_byFlangeJointBolted, 1);
    EXPECT_EQ(sg.m_byWebEndBolted, 0);
    EXPECT_EQ(sg.m_byWebJointBolted, 1);
    EXPECT_EQ(sb.m_dCompressionAreaLoss, 0.0);
    EXPECT_EQ(sb.m_dFactorAxial, 1.0);
    EXPECT_EQ(rc.m_nShearFormula, 2);
    EXPECT_EQ(rc.m_dN, 2.0);
    EXPECT_EQ(rc.m_dAlpha1, 2.0);
    EXPECT_EQ(rc.m_dAlpha2, 1.0);
    EXPECT_EQ(rg.m_dDeflectionFactor, 8.0);
    EXPECT_EQ(rg.m_dSlabBarYield, 295.0);
    EXPECT_EQ(rg.m_dSlabBarArea, 0.0);
    EXPECT_EQ(rw.m_dWallValue1, 0.0);
    EXPECT_EQ(rw.m_dWallValue2, 1.0);
    // The int constructor sets only the number; the name and kind keep their defaults.
    EXPECT_EQ(CSBrcSet(4).m_nNumber, 4);
}

TEST(Setting, NameKeepsTenCharacters)
{
    CSetting s;
    // Thirteen characters in, so only the first ten are kept.
    s.SetName(L"0123456789ABC");
    EXPECT_EQ(s.GetName(), CString(L"0123456789"));
    // A single wide character is kept unchanged.
    s.SetName(L"柱");
    EXPECT_EQ(s.GetName(), CString(L"柱"));
}

// ---- current layouts, built by hand field by field ----

TEST(Setting, SteelColumnLayout)
{
    CSClmSet s(3);
    s.SetName(L"柱A");
    s.m_nWebModulus = 1;
    s.m_dTensionAreaLoss = 12.5;
    s.m_dShearAreaLossX = 1.25;
    s.m_dShearAreaLossY = 2.5;
    s.m_nColumnOption = 7;
    s.m_nStkrIncrease = 3;
    s.m_nMomentPosition[0] = 4;
    s.m_nMomentPosition[1] = 5;
    s.m_nMomentPosition[2] = 6;
    s.m_dFactorAxialX = 1.1;
    s.m_dFactorShearX = 1.2;
    s.m_dFactorBendingX = 1.3;
    s.m_dFactorAxialY = 1.4;
    s.m_dFactorShearY = 1.5;
    s.m_dFactorBendingY = 1.6;
    ByteFixture b;
    // The class header with schema 1, the current one for steel columns.
    b.newClass("CSClmSet", 1);
    AppendBase(b, L"柱A", 10, 3);
    // After the base come web modulus, tension loss, shear losses X and Y, column option, tube
    // increase and three moment positions, then six factors.
    b.i32(1).f64(12.5).f64(1.25).f64(2.5).i32(7).i32(3).i32(4).i32(5).i32(6);
    b.f64(1.1).f64(1.2).f64(1.3).f64(1.4).f64(1.5).f64(1.6);
    EXPECT_EQ(StoredObject(s), b.bytes());
    auto back = Load<CSClmSet>(b.bytes());
    ASSERT_NE(back, nullptr);
    // Storing the loaded copy again reproduces every byte, so no field is lost or reordered on the
    // way through.
    EXPECT_EQ(StoredObject(*back), b.bytes());
    EXPECT_EQ(back->GetName(), CString(L"柱A"));
    EXPECT_EQ(back->m_dFactorBendingY, 1.6);
}

TEST(Setting, SteelBeamLayout)
{
    CSGrdSet s(2);
    s.m_nBoltDiameter = 22;
    s.m_dBeamValue = 0.5;
    s.m_nWebModulusEnd = 0;
    s.m_nWebModulusJoint = 1;
    s.m_dShearAreaLossEnd = 10;
    s.m_dShearAreaLossJoint = 20;
    s.m_byBeamFlag = 9;
    s.m_byAxialForce = 0;
    s.m_byLkEqualsLb = 1;
    s.m_byFlangeEndBolted = 1;
    s.m_byFlangeJointBolted = 0;
    s.m_byWebEndBolted = 1;
    s.m_byWebJointBolted = 0;
    s.m_dFactorAxial = 1.5;
    s.m_dFactorShear = 2.0;
    s.m_dFactorBending = 2.5;
    ByteFixture b;
    // Steel beams are at schema 2; the name left unset is stored as "Default".
    b.newClass("CSGrdSet", 2);
    AppendBase(b, L"Default", 11, 2);
    b.i32(22).f64(0.5).i32(0).i32(1).f64(10).f64(20);
    // Seven bytes: beam flag, axial force, the Lk switch, then flange end, flange joint, web end
    // and web joint connections.
    b.u8(9).u8(0).u8(1).u8(1).u8(0).u8(1).u8(0);
    // Three ints the test never sets are stored as 0, ahead of the three factors.
    b.i32(0).i32(0).i32(0).f64(1.5).f64(2.0).f64(2.5);
    EXPECT_EQ(StoredObject(s), b.bytes());
    auto back = Load<CSGrdSet>(b.bytes());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(StoredObject(*back), b.bytes());
}

TEST(Setting, SteelBraceReinforcedConcreteAndWallLayouts)
{
    CSBrcSet brace(1);
    brace.m_dCompressionAreaLoss = 5;
    brace.m_dTensionAreaLoss = 7.5;
    brace.m_dFactorAxial = 1.25;
    ByteFixture bb;
    // Schema 2 of a brace stores compression loss, tension loss and the axial factor.
    bb.newClass("CSBrcSet", 2);
    AppendBase(bb, L"Default", 12, 1);
    bb.f64(5).f64(7.5).f64(1.25);

    CRClmSet column;
    column.m_nShearFormula = 1;
    column.m_dAlpha = 1.1;
    column.m_dN = 1.5;
    column.m_dAlpha1 = 3;
    column.m_dAlpha2 = 1.2;
    column.m_nColumnOption = 0;
    column.m_nMomentPosition[1] = 2;
    column.m_dFactorAxialX = 2;
    column.m_dFactorShearY = 3;
    ByteFixture bc;
    bc.newClass("CRClmSet", 1);
    AppendBase(bc, L"Default", 0, 0);
    // Moment positions 0 and 2 are left unset and stored as 0.
    bc.i32(1).f64(1.1).f64(1.5).f64(3).f64(1.2).i32(0).i32(0).i32(2).i32(0);
    // Factors the test leaves unset are stored as their default 1.
    bc.f64(2).f64(1).f64(1).f64(1).f64(3).f64(1);

    CRGrdSet beam(5);
    beam.m_nShearFormula = 0;
    beam.m_dDeflectionFactor = 10;
    beam.m_dAlpha = 1.5;
    beam.m_dN = 2.5;
    beam.m_dSlabBarArea = 4.26;
    beam.m_dSlabBarYield = 345;
    beam.m_dFactorShear = 1.5;
    beam.m_dFactorBending = 1.75;
    ByteFixture bg;
    bg.newClass("CRGrdSet", 1);
    AppendBase(bg, L"Default", 1, 5);
    bg.i32(0).f64(10).f64(1.5).f64(2.5).f64(4.26).f64(345).i32(0).i32(0).i32(0);
    // The first factor is left at its default 1.
    bg.f64(1).f64(1.5).f64(1.75);

    CRWalSet wall;
    wall.m_dWallValue1 = 0.25;
    ByteFixture bw;
    bw.newClass("CRWalSet", 1);
    AppendBase(bw, L"Default", 2, 0);
    // The second wall value keeps its default 1.0.
    bw.f64(0.25).f64(1.0);

    const struct {
        const CSetting& s;
        const ByteFixture& b;
    } cases[] = {{brace, bb}, {column, bc}, {beam, bg}, {wall, bw}};
    for (const auto& c : cases) {
        const char* name = c.s.GetRuntimeClass()->m_lpszClassName;
        EXPECT_EQ(StoredObject(c.s), c.b.bytes()) << name;
        auto back = Load<CSetting>(c.b.bytes());
        ASSERT_NE(back, nullptr) << name;
        // Loaded through the base type, the object still comes back as the derived class that was
        // stored.
        EXPECT_EQ(back->GetRuntimeClass(), c.s.GetRuntimeClass());
        EXPECT_EQ(StoredObject(*back), c.b.bytes()) << name;
    }
}

// ---- older layouts ----

TEST(Setting, SteelBeamOfSchemaOneHasNoLkSwitch)
{
    ByteFixture b;
    // Schema 1 has one byte fewer in its flag block than schema 2.
    b.newClass("CSGrdSet", 1);
    AppendBase(b, L"G1", 11, 4);
    b.i32(16).f64(0).i32(1).i32(0).f64(12).f64(14);
    // Six bytes: beam flag, axial force, then the four connections.
    b.u8(0).u8(1).u8(1).u8(0).u8(1).u8(1);
    b.i32(0).i32(0).i32(0).f64(1.1).f64(1.2).f64(1.3);
    auto s = Load<CSGrdSet>(b.bytes());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetName(), CString(L"G1"));
    EXPECT_EQ(s->m_nNumber, 4);
    EXPECT_EQ(s->m_nBoltDiameter, 16);
    EXPECT_EQ(s->m_dShearAreaLossJoint, 14.0);
    EXPECT_EQ(s->m_byAxialForce, 1);
    // Absent from schema 1, the Lk switch keeps its default 0.
    EXPECT_EQ(s->m_byLkEqualsLb, 0);
    EXPECT_EQ(s->m_byFlangeEndBolted, 1);
    EXPECT_EQ(s->m_byFlangeJointBolted, 0);
    EXPECT_EQ(s->m_byWebEndBolted, 1);
    EXPECT_EQ(s->m_byWebJointBolted, 1);
    EXPECT_EQ(s->m_dFactorBending, 1.3);
}

TEST(Setting, SteelBraceOfSchemaOneHasNoCompressionLoss)
{
    ByteFixture b;
    // Schema 1 of a brace has only the tension loss and the axial factor.
    b.newClass("CSBrcSet", 1);
    AppendBase(b, L"Default", 12, 0);
    b.f64(6.5).f64(1.5);
    auto s = Load<CSBrcSet>(b.bytes());
    ASSERT_NE(s, nullptr);
    // The missing compression loss keeps its default 0.
    EXPECT_EQ(s->m_dCompressionAreaLoss, 0.0);
    EXPECT_EQ(s->m_dTensionAreaLoss, 6.5);
    EXPECT_EQ(s->m_dFactorAxial, 1.5);
}

TEST(Setting, LongStoredNameIsCutToTheField)
{
    ByteFixture b;
    b.newClass("CRWalSet", 1);
    AppendBase(b, L"壁の検定条件その一番目です", 2, 0);
    b.f64(0).f64(1);
    auto s = Load<CRWalSet>(b.bytes());
    ASSERT_NE(s, nullptr);
    // A stored name of thirteen characters is cut to its first ten on load.
    EXPECT_EQ(s->GetName(), CString(L"壁の検定条件その一番"));
}

// ---- damaged records ----

TEST(Setting, UnknownSchemaKindMismatchAndCutRecordsAreRefused)
{
    ByteFixture newer;
    // Schema 3 is newer than any the reader knows.
    newer.newClass("CSBrcSet", 3);
    AppendBase(newer, L"Default", 12, 0);
    newer.f64(0).f64(0).f64(1).f64(9);
    EXPECT_EQ(LoadFailure(newer), CArchiveException::badSchema);

    ByteFixture zero;
    // Schema 0 is refused before any field is read, since the record has no body bytes.
    zero.newClass("CRClmSet", 0);
    EXPECT_EQ(LoadFailure(zero), CArchiveException::badSchema);

    // A steel brace record claiming the kind of RC columns would be taken
    // as one by the checks.
    ByteFixture wrongKind;
    wrongKind.newClass("CSBrcSet", 2);
    AppendBase(wrongKind, L"Default", 0, 0);
    wrongKind.f64(0).f64(0).f64(1);
    // The kind is checked against the class after the base is read.
    EXPECT_EQ(LoadFailure(wrongKind), CArchiveException::badClass);

    ByteFixture cut;
    cut.newClass("CRGrdSet", 1);
    AppendBase(cut, L"Default", 1, 0);
    // The record stops after two fields of the beam, so reading runs off the end.
    cut.i32(2).f64(8);
    EXPECT_EQ(LoadFailure(cut), CArchiveException::endOfFile);
}

TEST(Setting, BareRecordKeepsWhateverKindItStores)
{
    ByteFixture b;
    // A bare setting may store any kind; 10 is accepted even though it is a steel kind.
    b.newClass("CSetting", 1);
    AppendBase(b, L"X", 10, 7);
    auto s = Load<CSetting>(b.bytes());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetRuntimeClass(), RUNTIME_CLASS(CSetting));
    EXPECT_EQ(s->m_nKind, 10);
    EXPECT_EQ(s->m_nNumber, 7);
    // The bare record is stored back unchanged.
    EXPECT_EQ(StoredObject(*s), b.bytes());
}
