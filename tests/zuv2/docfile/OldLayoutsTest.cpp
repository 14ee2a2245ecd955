// Plane documents of older data versions, laid out by hand: where the
// restraint changes stand, which settings exist, the design conditions
// added, and the oldest layout with its display settings among the head.
#include "FileFixture.h"

#include "tests/support/ByteFixture.h"
#include "tests/support/PlaneHeadBytes.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/ViewPos.h"
#include "zuv_common/design/Setting.h"

using namespace zuv2;

namespace {

// A display of the layout of versions 201 to 357 (as a tagged object too).
void AppendViewOfTheMiddleLayout(ByteFixture& b, const wchar_t* name)
{
    b.str(name).i32(-400).i32(850).i32(100).i32(-1);
    // Each of the ten entries is three ints and a byte; the byte is '2' in the first nine entries
    // and 0 in the tenth.
    for (int k = 0; k < 10; ++k)
        b.i32(0).i32(k).i32(60 + k).u8(k < 9 ? '2' : 0);
    for (int k = 0; k < 9; ++k)
        b.f64(0.0);
    b.i32(0).i32(0).i32(0).i32(0);
}

// Same name and four ints as the middle layout, but each of the ten entries drops an int, and
// fifteen int pairs of 60 and 0 follow the nine doubles.
void AppendViewOfTheCurrentLayout(ByteFixture& b)
{
    b.str(L"全体").i32(0).i32(0).i32(100).i32(-1);
    for (int k = 0; k < 10; ++k)
        b.i32(0).i32(0).u8(k < 9 ? '2' : 0);
    for (int k = 0; k < 9; ++k)
        b.f64(0.0);
    for (int k = 0; k < 15; ++k)
        b.i32(60).i32(0);
    b.i32(0).i32(0).i32(0).i32(0);
}

constexpr int32_t kHinjiMember = 4;

void AppendHinjiTable(ByteFixture& b)
{
    // A table count of one, then a new-class tag for CHinji with schema 1, the member and an int
    // 2.
    b.u16(1).newClass("CHinji", 1).i32(kHinjiMember).i32(2);
    // The four factors are stored as 32-bit floats; memcpy takes their bits into an int without
    // breaking aliasing rules. Factor 3 is 0.0, checked after reading.
    for (float f : {1.0f, 0.5f, 1.0f, 0.0f}) {
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        b.i32(static_cast<int32_t>(bits));
    }
}

// A document of that version without elements but one restraint change.
std::vector<uint8_t> SmallDocument(const OldHead& head)
{
    const unsigned v = head.version;
    ByteFixture b;
    head.Append(b);
    // Version 358 is where the display switches to the current layout.
    if (v >= 358)
        AppendViewOfTheCurrentLayout(b);
    else
        AppendViewOfTheMiddleLayout(b, L"全体");
    b.str(L"物件").str(L"旧版").str(L"2001/01/01").str(L"");
    // Every count is zero except the restraint changes, which is one to match the single CHinji
    // record written below.
    for (int k = 0; k < PlaneHeaderFields::kCountCount; ++k)
        b.i32(k == PlaneHeaderFields::kRestraintChanges ? 1 : 0);
    b.i64(0);
    for (int k = 0; k < 9; ++k)
        b.f64(0.0);
    // From version 230 the restraint-change table stands after the eight tables up to the output
    // loads; before that it follows the design conditions. Rows 229 and 230 exercise both places.
    const bool inPlace = v >= 230;
    for (int table = 0; table < 8; ++table) // nodes .. output loads
        b.u16(0);
    if (inPlace)
        AppendHinjiTable(b);
    for (int table = 0; table < 10; ++table) // groups .. orthogonal stresses
        b.u16(0);
    b.u16(0); // design conditions
    if (!inPlace)
        AppendHinjiTable(b);
    // The head says results are present: three empty result tables.
    b.u16(0).u16(0).u16(0);
    return b.bytes();
}

class PlaneOldLayouts : public PlaneFileTest {
protected:
    // The constructor already made a new document, so this is the settings count a new document
    // has before any file is read.
    void SetUp() override { m_defaultSettings = doc->m_SettingList.GetCount(); }
    int m_defaultSettings = 0;
};

TEST_F(PlaneOldLayouts, VersionRulesOfTheDocument)
{
    ASSERT_GT(m_defaultSettings, 0);
    // Each row gives the version, whether the new document's settings survive the open, the pen
    // width written and the one read, and the frame name expected at [0][5].
    const struct {
        unsigned version;
        bool defaultSettings;
        int32_t pen;
        int32_t penRead;
        const wchar_t* frameName;
    } rows[] = {
        {204, true, 2, 15, L"X5"},  {207, true, 2, 15, L"X5"},  {208, false, 2, 15, L"X5"},
        {229, false, 2, 15, L"X5"}, {230, false, 2, 15, L"X5"}, {360, false, 2, 15, L"通り5"},
        {374, false, 15, 15, L"通り5"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.version);
        OldHead head;
        head.version = r.version;
        head.fontHeight = r.version <= 362 ? -16 : 120;
        head.penWidth = r.pen;
        // On failure, prints the last message the document showed.
        ASSERT_TRUE(doc->OpenDocumentData(SmallDocument(head), L"old.zu2"))
            << (boxes.Texts().empty() ? std::string() : boxes.Texts().back().ToUtf8());
        EXPECT_EQ(doc->m_nFileDataVersion, r.version);
        ASSERT_EQ(doc->GetRecordCount<CHinji>(), 1);
        EXPECT_EQ(doc->m_HinjiArray[0]->member, kHinjiMember);
        EXPECT_EQ(doc->m_HinjiArray[0]->factor[3], 0.0f);
        EXPECT_EQ(doc->m_SettingList.GetCount(), r.defaultSettings ? m_defaultSettings : 0);
        EXPECT_EQ(doc->m_Font[0].lfHeight, 120);
        EXPECT_EQ(doc->m_Pen[0].lopnWidth.x, r.penRead);
        EXPECT_EQ(doc->m_FrameNames[0][5], CString(r.frameName));
        EXPECT_EQ(doc->m_DesignLoads.index[3], r.version <= 204 ? -1 : 6);
        EXPECT_EQ(doc->m_DesignLoads.kind[2], r.version < 207 ? 1 : 102);
        // The current table of the file is 5 (walls); the unit list as read.
        EXPECT_EQ(doc->m_GridKind, 5);
        // Saved, it reads back as the same document.
        const std::vector<uint8_t> saved = doc->SaveDocumentData();
        // The reopened bytes are the current layout, so a second save must be byte for byte the
        // same.
        ASSERT_TRUE(doc->OpenDocumentData(saved, L"again.zu2"));
        EXPECT_EQ(doc->SaveDocumentData(), saved);
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(PlaneOldLayouts, ACurrentTableOutsideTheTablesReadsAsTheNodes)
{
    OldHead head;
    std::vector<uint8_t> bytes = SmallDocument(head);
    for (int32_t kind : {22, -1, 21}) {
        // Bytes 8 to 11 are the little-endian int32 of the current table in this head; the high
        // bytes are 0xFF for -1 and 0 otherwise. The bytes are reused, each pass overwriting the
        // last kind.
        bytes[8] = static_cast<uint8_t>(kind & 0xFF);
        for (int k = 9; k < 12; ++k)
            bytes[k] = kind < 0 ? 0xFF : 0;
        ASSERT_TRUE(doc->OpenDocumentData(bytes, L"kind.zu2"));
        // 22 and -1 read as 0, the nodes; 21 is kept.
        EXPECT_EQ(doc->m_GridKind, kind == 21 ? 21 : 0) << kind;
    }
}

// The layout of version 202 and older with three registered views.
std::vector<uint8_t> LegacyDocument(int32_t reportLines)
{
    ByteFixture b;
    AppendLegacyHead(b, reportLines);
    b.str(L"物件").str(L"旧").str(L"1999/01/01").str(L"");
    b.i32(96).i32(10).i32(20); // the old scale and origin
    for (int k = 0; k < PlaneHeaderFields::kLegacyCounts; ++k)
        b.i32(0);
    for (int k = 0; k < 9; ++k)
        b.f64(0.0);
    for (int k = 0; k < 5; ++k)
        b.i32(0);
    for (int table = 0; table < 15; ++table) // nodes .. labels
        b.u16(0);
    // Three views, the first introduced with a new-class tag for CViewPos with schema 2.
    b.u16(3).newClass("CViewPos", 2);
    AppendViewOfTheMiddleLayout(b, L"立面1");
    // 0x8001 is a class tag pointing back to the class already introduced, so the second and third
    // views reuse CViewPos without repeating its name.
    b.u16(0x8001);
    AppendViewOfTheMiddleLayout(b, L"立面2");
    b.u16(0x8001);
    AppendViewOfTheMiddleLayout(b, L"立面3");
    return b.bytes();
}

TEST_F(PlaneOldLayouts, TheOldestLayout)
{
    // Values the file must replace: the expected 1 and 9 then show they come from reading.
    doc->m_nOrientation = 2;
    doc->m_nPaperSize = 8;
    // A report-line count of -1 reads as 65.
    ASSERT_TRUE(doc->OpenDocumentData(LegacyDocument(-1), L"legacy.zu2"));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(doc->m_nReportLines, 65);
    EXPECT_EQ(doc->m_nOrientation, 1);
    EXPECT_EQ(doc->m_nPaperSize, 9);
    EXPECT_EQ(doc->m_Font[6].lfHeight, 120);
    EXPECT_EQ(doc->m_Pen[6].lopnWidth, CPoint(2, 0));
    EXPECT_EQ(doc->m_ViewPos.m_nLength[CViewPos::ReactionOffset], 60);
    EXPECT_EQ(doc->m_ViewPos.m_nLength[CViewPos::DimOffsetX], 200);
    EXPECT_EQ(doc->m_ViewPos.m_nLength[CViewPos::RotationFactor], 3);
    EXPECT_EQ(doc->m_ViewPos.m_nLength[CViewPos::DispLength], 50);
    EXPECT_EQ(doc->m_ViewPos.m_rcPrint, CRect(1, 2, 3, 4));
    EXPECT_EQ(doc->m_ViewPos.m_nStressComponent, 10);
    EXPECT_EQ(doc->m_ViewPos.m_strDigits, CString(L"0123456789"));
    EXPECT_EQ(doc->m_SettingList.GetCount(), m_defaultSettings);
    EXPECT_EQ(doc->m_nIncrementSteps, 0);
    EXPECT_EQ(doc->m_bSingleViewPrint, TRUE);
    ASSERT_EQ(doc->m_ViewPosArray.GetSize(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(doc->m_ViewPosArray[k]->GetName(), CString::Formatted(L"立面%i", k + 1));
    // Saved, it is the current layout with the program's data version.
    const std::vector<uint8_t> saved = doc->SaveDocumentData();
    // The first two bytes are the little-endian data version: 374.
    EXPECT_EQ(saved[0] | saved[1] << 8, 374);
    ASSERT_TRUE(doc->OpenDocumentData(saved, L"again.zu2"));
    EXPECT_EQ(doc->m_ViewPosArray.GetSize(), 3);
    EXPECT_EQ(doc->SaveDocumentData(), saved);
}

TEST_F(PlaneOldLayouts, AnObjectInTwoSlotsIsRefused)
{
    const std::vector<uint8_t> before = doc->SaveDocumentData();
    OldHead head;
    ByteFixture b;
    head.Append(b);
    AppendViewOfTheCurrentLayout(b);
    b.str(L"").str(L"").str(L"").str(L"");
    for (int k = 0; k < PlaneHeaderFields::kCountCount; ++k)
        b.i32(k == PlaneHeaderFields::kNodes ? 2 : 0);
    b.i64(0);
    for (int k = 0; k < 9; ++k)
        b.f64(0.0);
    // The first node, introduced with a new-class tag, so the class takes tag 1 and the node
    // object tag 2.
    b.u16(2).newClass("CNode", 1).i32(1).i32(0).i32(0).i32(0).f64(0).u8(0).u8(0).f64(0).f64(0).f64(0).i32(0).i32(0);
    // The node count is two, so the second slot is filled by this back reference to object 2.
    b.u16(2); // the node read just before, again
    for (int table = 0; table < 18; ++table)
        b.u16(0);
    b.u16(0);
    b.u16(0).u16(0).u16(0);
    // The repeated object is refused with one message, and the document's saved bytes stay as
    // before.
    EXPECT_FALSE(doc->OpenDocumentData(b.bytes(), L"twice.zu2"));
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(doc->SaveDocumentData(), before);
}

} // namespace
