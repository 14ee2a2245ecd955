// Registered views of the plane program: defaults, the three stored layouts
// with the repairs of older data versions, the display mode and captions.
#include "tests/support/ByteFixture.h"
#include "tests/zuv2/support/TestModel.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv2/model/ViewPos.h"

#include <gtest/gtest.h>

#include <memory>

using zuv2::CViewPos;

namespace {

// A view of the given schema as its layout stores it: name "V", origin
// (100, 200), scale 50, output load 2, group words 0x10 + k, stress choices
// k, lengths 200 + k (201 to 214 past the ten of schema 2), digits "4321".
std::vector<uint8_t> ViewRecord(unsigned schema, bool tagged = true)
{
    // With tagged set, newClass writes the class tag carrying the schema. An untagged record is
    // what Serialize reads for an embedded view.
    ByteFixture b;
    if (tagged)
        b.newClass("CViewPos", static_cast<uint16_t>(schema));
    b.str(L"V").i32(100).i32(200).i32(50);
    // Schema 1 stores only the name, the origin and the scale, so the output load and everything
    // after it keep other values.
    if (schema == 1)
        return b.bytes();
    b.i32(2);
    const char digits[10] = {'4', '3', '2', '1', 0, 0, 0, 0, 0, 0};
    // There are ten pairs (stress choice k, group word 0x10 + k). The tests show that pair 3 feeds
    // the stress group's word and that pair 9 feeds m_nStressShown[9] = 9 and m_nStressComponent =
    // 0x19.
    for (int k = 0; k < 10; ++k) {
        b.i32(k).i32(0x10 + k);
        // Schema 2 keeps one length per pair, so its record ends with m_nLength[10] at 0.
        if (schema == 2)
            b.i32(200 + k);
        // The string stops at the first zero byte, so the stored digits read back as "4321".
        b.u8(static_cast<uint8_t>(digits[k]));
    }
    // Nine doubles 0.5 to 8.5 are written; the last one, 8.5, is read into m_dMinReact[2].
    for (int k = 0; k < 9; ++k)
        b.f64(k + 0.5);
    // Schema 3 stores its 15 lengths after the doubles, each followed by a zero word; lengths 6 to
    // 10 give 206 to 210.
    if (schema == 3)
        for (int k = 0; k < 15; ++k)
            b.i32(200 + k).i32(0);
    b.i32(1).i32(2).i32(3).i32(4);
    return b.bytes();
}

std::unique_ptr<CViewPos> ReadTagged(const std::vector<uint8_t>& bytes, unsigned version, TestModel* model = nullptr)
{
    LoadingArchive in(bytes, L"a.zu2");
    // The data version is set before the read because the repairs of older data depend on it.
    in.ar.m_nDataVersion = version;
    // Only schema 1 needs the model, since it copies the fields it does not store from the model's
    // current view.
    zuv2::SetArchiveModel(in.ar, model);
    // ReadObject checks the class tag and returns a new object owned by the caller, which the
    // unique_ptr then holds.
    return std::unique_ptr<CViewPos>(static_cast<CViewPos*>(in.ar.ReadObject(RUNTIME_CLASS(CViewPos))));
}

TEST(PlaneView, Defaults)
{
    CViewPos v;
    EXPECT_EQ(v.m_nScale, 100);
    EXPECT_EQ(v.m_ptOrigin, CPoint(-400, 850));
    EXPECT_EQ(v.m_strDigits, CString(L"322222222"));
    EXPECT_EQ(v.m_nOutputLoad, -1);
    for (int g = 0; g < CViewPos::DesignGroup; ++g)
        EXPECT_TRUE(v.IsGroupShown(g)) << g;
    EXPECT_FALSE(v.IsGroupShown(CViewPos::DesignGroup));
    // Bits 7, 11 and 12 of the stress word start cleared; contrast bit 13, which the repair for
    // version 214 sets.
    EXPECT_EQ(v.m_nGroup[CViewPos::StressGroup] & ((1 << 7) | (1 << 11) | (1 << 12)), 0);
    EXPECT_EQ(v.m_nLength[CViewPos::DimOffsetX], 200);
}

TEST(PlaneView, StoresAndReadsEveryField)
{
    CViewPos v;
    v.SetName(L"登録");
    v.m_ptOrigin = CPoint(-123, 456);
    v.m_nScale = 250;
    v.m_nOutputLoad = 3;
    for (int k = 0; k < 10; ++k)
        v.m_nStressShown[k] = k % 8;
    v.m_nGroup[4] = 0x1234;
    v.m_nStressComponent = 1;
    for (int k = 0; k < CViewPos::kLengthCount; ++k)
        v.m_nLength[k] = 7 * k + 1;
    v.m_strDigits = L"012222222";
    v.m_dMinStress[2] = 1.5;
    v.m_dMinDisp[0] = 0.25;
    v.m_dMinReact[1] = 9;
    v.m_rcPrint = CRect(1, 2, 3, 4);
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(&v);
    }
    // Reading at the current data version applies no repair, so each field must come back
    // unchanged.
    auto back = ReadTagged(f.Data(), zuv2::kDataVersion);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(*back == v);
    // Each digit is one byte: the stored record holds '0', '1' as bytes.
    EXPECT_EQ(f.Data(), [&] {
        CMemFile g;
        {
            CArchive ar(&g, CArchive::store);
            ar.WriteObject(back.get());
        }
        return g.Data();
    }());
}

TEST(PlaneView, EverySchemaAndTheRepairsByDataVersion)
{
    const struct {
        unsigned schema, version;
        CPoint origin;
        int scale, outputLoad, dimOffsetX, dimOffsetZ, reactionOffset, rotation, length10;
        int32_t stressWord;
        const wchar_t* digits;
    } rows[] = {
        {3, 374, CPoint(100, 200), 50, 2, 206, 207, 208, 209, 210, 0x13, L"4321"},
        // 96 dots per inch become tenths of a millimetre: 200 -> 529
        {3, 362, CPoint(265, 529), 19, 2, 545, 548, 550, 209, 210, 0x13, L"4321"},
        {2, 300, CPoint(265, 529), 19, 2, 545, 548, 550, 209, 0, 0x13, L"4321"},
        {2, 258, CPoint(265, 529), 19, 2, 545, 548, 550, 209, 0, 0x13, L"4321"},
        // 214 and older: new stress bits, fixed offsets, no rotation
        {2, 214, CPoint(265, 529), 19, 2, 159, 159, 66, 0, 0, 0x13 | (1 << 13), L"4321"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "schema " << r.schema << " version " << r.version);
        auto v = ReadTagged(ViewRecord(r.schema), r.version);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->m_ptOrigin, r.origin);
        EXPECT_EQ(v->m_nScale, r.scale);
        EXPECT_EQ(v->m_nOutputLoad, r.outputLoad);
        EXPECT_EQ(v->m_nLength[CViewPos::DimOffsetX], r.dimOffsetX);
        EXPECT_EQ(v->m_nLength[CViewPos::DimOffsetZ], r.dimOffsetZ);
        EXPECT_EQ(v->m_nLength[CViewPos::ReactionOffset], r.reactionOffset);
        EXPECT_EQ(v->m_nLength[CViewPos::RotationFactor], r.rotation);
        EXPECT_EQ(v->m_nLength[10], r.length10);
        EXPECT_EQ(v->m_nGroup[CViewPos::StressGroup], r.stressWord);
        // Each layout reads the tenth group word 0x19 into m_nStressComponent.
        EXPECT_EQ(v->m_nStressComponent, 0x19);
        EXPECT_EQ(v->m_nStressShown[9], 9);
        EXPECT_EQ(v->m_strDigits, CString(r.digits));
        EXPECT_EQ(v->m_dMinReact[2], 8.5);
        EXPECT_EQ(v->m_rcPrint, CRect(1, 2, 3, 4));
    }
}

TEST(PlaneView, TheOldestLayoutTakesTheCurrentView)
{
    TestModel model;
    model.currentView.m_nGroup[2] = 0x55;
    model.currentView.m_nStressShown[1] = 4;
    model.currentView.m_nLength[CViewPos::RotationFactor] = -3;
    // Version 374 applies no unit repair, so the stored scale stays 50. The output load is absent
    // and stays at -1, and the rotation is set to 0 rather than copied.
    auto v = ReadTagged(ViewRecord(1), 374, &model);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_nScale, 50);
    EXPECT_EQ(v->m_nOutputLoad, -1);
    EXPECT_EQ(v->m_nGroup[2], 0x55);
    EXPECT_EQ(v->m_nStressShown[1], 4);
    EXPECT_EQ(v->m_nLength[CViewPos::RotationFactor], 0);
}

TEST(PlaneView, AnEmbeddedViewTakesTheLayoutOfTheDataVersion)
{
    const struct {
        unsigned version, layout;
    } rows[] = {{200, 1}, {201, 2}, {357, 2}, {358, 3}};
    for (const auto& r : rows) {
        std::vector<uint8_t> bytes = ViewRecord(r.layout, false);
        bytes.push_back(0x77); // what follows the view
        LoadingArchive in(bytes, L"a.zu2");
        in.ar.m_nDataVersion = r.version;
        // A schema of -1 marks the object as not read through a class tag.
        in.ar.SetObjectSchema(static_cast<unsigned>(-1));
        CViewPos v;
        v.Serialize(in.ar);
        uint8_t next = 0;
        // Reading 0x77 next shows that Serialize consumed exactly the bytes of its layout.
        in.ar >> next;
        EXPECT_EQ(next, 0x77) << r.version;
    }
}

TEST(PlaneView, AnUnknownSchemaEndsTheLoad)
{
    for (uint16_t schema : {0, 4}) {
        std::vector<uint8_t> bytes = ViewRecord(3);
        // Byte 2 of the tagged record is overwritten with schema 0 or 4, which lie outside 1 to 3,
        // so ReadObject throws.
        bytes[2] = static_cast<uint8_t>(schema);
        EXPECT_THROW(ReadTagged(bytes, 374), CArchiveException) << schema;
    }
}

TEST(PlaneView, DisplayModes)
{
    CViewPos v;
    // Mode 33 shows the stress group alone, sets component 1, and puts 2 into bits 1 to 3 of the
    // stress word.
    v.SetDisplayMode(33);
    for (int g = 0; g <= CViewPos::DesignGroup; ++g)
        EXPECT_EQ(v.IsGroupShown(g), g == CViewPos::StressGroup) << g;
    EXPECT_EQ(v.m_nStressComponent, 1);
    EXPECT_EQ((v.m_nGroup[CViewPos::StressGroup] >> 1) & 7, 2);
    v.SetDisplayMode(60);
    EXPECT_TRUE(v.IsGroupShown(CViewPos::DesignGroup));
    EXPECT_FALSE(v.IsGroupShown(CViewPos::StressGroup));
    const CViewPos before = v;
    // Mode 40 leaves every field as it was.
    v.SetDisplayMode(40);
    EXPECT_TRUE(v == before);
}

TEST(PlaneView, Captions)
{
    TestModel model;
    model.outputLoadNames = {L"LoadCase0", L"LoadCase1"};
    CViewPos v;
    // Mode 31 gives the axial-force title followed by the name of the output load; with load -1
    // that name is empty.
    EXPECT_EQ(v.GetCaption(model, 31), CString(L"軸力（Ｎ）図："));
    v.m_nOutputLoad = 1;
    EXPECT_EQ(v.GetCaption(model, 31), CString(L"軸力（Ｎ）図：LoadCase1"));
    EXPECT_EQ(v.GetCaption(model, 0), CString(L"架構形状図"));
    // Mode 60 gives the load name alone, and mode 0 gives the frame title with no name.
    EXPECT_EQ(v.GetCaption(model, 60), CString(L"LoadCase1"));
    v.m_nOutputLoad = 2;
    // Load 2 has no entry among the two names, so the title ends with an empty name.
    EXPECT_EQ(v.GetCaption(model, 50), CString(L"支点反力図："));
}

} // namespace
