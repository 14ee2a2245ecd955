// Text labels of the plane drawing: the program's defaults and the three
// stored layouts.
#include "tests/support/ByteFixture.h"
#include "tests/zuv2/support/TestModel.h"
#include "zuv2/model/Label.h"
#include "zuv2/model/RecordArchive.h"

#include <gtest/gtest.h>

#include <memory>

using zuv2::CLabel;

namespace {

// Text, rectangle (10, 20, 30, 40), then by schema: two switches (1), or
// style and print modes, the font fields (height h) and, in schema 3,
// colour, setting 3, frame style, setting 1 and eight extra bytes.
std::vector<uint8_t> LabelRecord(uint16_t schema, int32_t h)
{
    ByteFixture b;
    b.newClass("CLabel", schema).str(L"一行目\r\n二行目").i32(10).i32(20).i32(30).i32(40);
    if (schema == 1)
        b.i32(1).i32(0).i32(h).i32(0);
    else
        b.i32(0x21).i32(0x8).i32(h).i32(900);
    b.u8(1).u8(0).u8(0).u8(128).u8(49).str(L"ＭＳ ゴシック");
    if (schema == 3) {
        b.i32(0xFF).i32(7).i32(2).i32(9);
        for (int k = 0; k < 8; ++k)
            b.u8(static_cast<uint8_t>(k));
    }
    return b.bytes();
}

// The data version is set, and the model attached to the archive, before the read. The rows below
// show the load taking the label font height and the rectangle scale from that model.
std::unique_ptr<CLabel> Read(const std::vector<uint8_t>& bytes, unsigned version, TestModel& model)
{
    LoadingArchive in(bytes, L"a.zu2");
    in.ar.m_nDataVersion = version;
    zuv2::SetArchiveModel(in.ar, &model);
    return std::unique_ptr<CLabel>(static_cast<CLabel*>(in.ar.ReadObject(RUNTIME_CLASS(CLabel))));
}

TEST(PlaneLabel, Defaults)
{
    CLabel l;
    // Default height 85 with weight 400.
    EXPECT_EQ(l.m_block.font.lfHeight, 85);
    EXPECT_EQ(l.m_block.font.lfWeight, 400);
    EXPECT_EQ(l.m_block.font.GetFaceName(), CString(L"ＭＳ 明朝"));
    EXPECT_EQ(l.m_block.valueA, 5);
}

TEST(PlaneLabel, EverySchema)
{
    TestModel model;
    // A height of 110 and a ratio of 2 let the rows tell the model's font from the stored one and
    // show the rectangle scaled.
    model.labelFont = MakeDefaultFont(110);
    model.resolutionRatio = 2;
    const struct {
        uint16_t schema;
        unsigned version;
        int32_t height, style, printModes, settingOne;
    } rows[] = {
        {3, 374, 120, 0x21, 0x8, 9},      // -16 on an older screen: 12 points
        {3, 362, 120, 0x21, 0x8, 5},      // 362 and older: setting 1 is 5
        {2, 374, 110, 0x21, 0x8, 5},      // the model's label font
        {1, 374, 110, INT32_MAX & ~2, INT32_MAX, 5},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "schema " << r.schema << " version " << r.version);
        // Every row stores height -16, so the expected heights show either its conversion or the
        // model's font.
        auto l = Read(LabelRecord(r.schema, -16), r.version, model);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->GetText(), CString(L"一行目\r\n二行目"));
        // Each stored coordinate 10, 20, 30, 40 is doubled by the ratio 2.
        EXPECT_EQ(l->m_block.rect, CRect(20, 40, 60, 80));
        EXPECT_EQ(l->m_block.font.lfHeight, r.height);
        // The face name comes from the record in every schema, even where the height comes from
        // the model.
        EXPECT_EQ(l->m_block.font.GetFaceName(), CString(L"ＭＳ ゴシック"));
        EXPECT_EQ(l->m_block.style, r.style);
        EXPECT_EQ(l->m_block.printModes, r.printModes);
        EXPECT_EQ(l->m_block.valueA, r.settingOne);
    }
}

TEST(PlaneLabel, StoresTheCurrentLayout)
{
    TestModel model;
    const std::vector<uint8_t> stored = LabelRecord(3, 120);
    auto l = Read(stored, zuv2::kDataVersion, model);
    ASSERT_NE(l, nullptr);
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(l.get());
    }
    // The written bytes equal the schema 3 record, so the writer emits schema 3 with the same
    // field order.
    EXPECT_EQ(f.Data(), stored);
}

TEST(PlaneLabel, AnUnknownSchemaEndsTheLoad)
{
    TestModel model;
    // Schemas 0 and 4 lie on either side of the three known layouts, and both throw.
    for (uint16_t schema : {0, 4})
        EXPECT_THROW(Read(LabelRecord(schema, 120), 374, model), CArchiveException) << schema;
}

} // namespace
