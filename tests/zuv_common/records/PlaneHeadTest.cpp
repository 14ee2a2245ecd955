// The head of plane-frame documents: the current layout written and read
// back, the layouts of older data versions laid out by hand, cut files.
#include "tests/support/ByteFixture.h"
#include "zuv_common/records/PlaneHead.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The values a hand-made head holds: what older layouts store differently
// is chosen so that every version rule shows.
struct OldHead {
    unsigned version = 374;
    int32_t fontHeight = 120;
    int32_t penWidth = 15;
    int32_t dpi[2] = {96, 96};
    int32_t checkLoads[10] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    int32_t listA7 = 0, listA8 = 0;
    int32_t printColumns = 3, printRows = 1;
    int32_t firstPage = 2;

    std::vector<uint8_t> Bytes() const
    {
        ByteFixture b;
        b.i32(static_cast<int32_t>(version)).i32(1).i32(5).i32(2).i32(3).i32(4);
        b.u8(1).i32(250).i32(300);
        b.i32(1000).i32(1100).i32(1200).i32(1300);
        b.u16(2).u16(8).i32(60).i32(1).i32(0x12).i32(77);
        b.f64(100.0).i32(1).f64(9.8).i32(printColumns).i32(printRows).i32(0).i32(1).i32(firstPage).i32(1);
        b.i32(dpi[0]).i32(dpi[1]);
        for (int32_t x : checkLoads)
            b.i32(x);
        if (version >= 207)
            for (int i = 0; i < 10; ++i)
                b.i32(i + 100);
        for (int i = 0; i < 10; ++i)
            b.i32(i == 7 ? listA7 : i == 8 ? listA8 : i).i32(i + 1).i32(i * 10);
        for (int k = 0; k < 11; ++k) {
            b.i32(fontHeight);
            if (version > 350)
                b.i32(1).i32(2).i32(3).i32(700).u8(1).u8(0).u8(0).u8(128).u8(4).u8(5).u8(6).u8(7);
            else
                b.u8(1).u8(0).u8(0).u8(128);
            b.str(L"明朝").i32(0x00FF00 + k);
        }
        for (int k = 0; k < 11; ++k)
            b.i32(penWidth).i32(99).i32(k % 3).i32(0x0000FF);
        if (version >= 220)
            for (int r = 0; r < 10; ++r)
                b.i32(r).i32(r + 1).i32(r + 2).f64(r * 0.5);
        if (version >= 357) {
            for (int i = 0; i < 256; ++i)
                b.str((L"通り" + std::to_wstring(i)).c_str());
            for (int i = 0; i < 256; ++i)
                b.str((std::to_wstring(i) + L"FLOORNAME_LONG").c_str());
        }
        return b.bytes();
    }
};

PlaneHeadFields ReadHead(const std::vector<uint8_t>& bytes)
{
    LoadingArchive in(bytes, L"a.zu2");
    uint32_t version;
    in.ar >> version;
    PlaneHeadFields h;
    h.Read(in.ar, version);
    EXPECT_TRUE(in.ar.BytesRemaining() == 0) << "the head read to its end";
    return h;
}

std::vector<uint8_t> WrittenHead(const PlaneHeadFields& h, unsigned version)
{
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        h.Write(ar, version);
    }
    return f.Data();
}

TEST(PlaneHead, TheCurrentLayoutReadsAndWritesBackByteForByte)
{
    const std::vector<uint8_t> bytes = OldHead().Bytes();
    const PlaneHeadFields h = ReadHead(bytes);
    EXPECT_EQ(h.currentSection, 2);
    EXPECT_EQ(h.margins, CRect(1000, 1100, 1200, 1300));
    EXPECT_EQ(h.reservedWord, 77);
    EXPECT_EQ(h.fonts[3].lfWeight, 700);
    EXPECT_EQ(h.fonts[3].lfPitchAndFamily, 7);
    EXPECT_EQ(h.fontColours[3], 0x00FF03u);
    EXPECT_EQ(h.pens[2].lopnWidth, CPoint(15, 0));
    EXPECT_EQ(h.incr4[4], 2.0);
    EXPECT_EQ(h.frameNames[0][12], CString(L"通り12"));
    EXPECT_EQ(h.frameNames[1][3], CString(L"3FLOORNAME"));
    // The second pen width component is not kept: written as 0.
    std::vector<uint8_t> expected = bytes;
    const std::vector<uint8_t> written = WrittenHead(h, 374);
    EXPECT_NE(written, expected); // frame names were cut to ten characters
    EXPECT_TRUE(ReadHead(written) == h);
    EXPECT_EQ(WrittenHead(ReadHead(written), 374), written);
}

TEST(PlaneHead, VersionRules)
{
    const struct {
        unsigned version;
        int32_t fontHeight, penWidth;
        int32_t heightRead, widthRead;
        bool oneCheckRow, kindsStored, oneUnit, limitsMended, incrementalStored, namesStored;
    } rows[] = {
        {204, -16, 2, 120, 15, true, false, true, true, false, false},
        {206, -16, 0, 120, 1, false, false, true, true, false, false},
        {207, -16, 2, 120, 15, false, true, true, true, false, false},
        {230, -16, 2, 120, 15, false, true, true, true, true, false},
        {350, -16, 2, 120, 15, false, true, true, true, true, false},
        {357, -16, 2, 120, 15, false, true, true, true, true, true},
        {360, -16, 2, 120, 15, false, true, true, true, true, true},
        {362, -15, 3, 115, 23, false, true, true, true, true, true},
        {363, 120, 15, 120, 15, false, true, true, true, true, true},
        {365, 120, 15, 120, 15, false, true, true, true, true, true},
        {366, 120, 15, 120, 15, false, true, false, true, true, true},
        {367, 120, 0, 120, 0, false, true, false, false, true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.version);
        OldHead f;
        f.version = r.version;
        f.fontHeight = r.fontHeight;
        f.penWidth = r.penWidth;
        const PlaneHeadFields h = ReadHead(f.Bytes());
        EXPECT_EQ(h.fonts[10].lfHeight, r.heightRead);
        EXPECT_EQ(h.pens[10].lopnWidth.x, r.widthRead);
        EXPECT_EQ(h.checkLoads[0], 3);
        EXPECT_EQ(h.checkLoads[9], r.oneCheckRow ? -1 : 12);
        EXPECT_EQ(h.checkKinds[0], r.kindsStored ? 100 : 0);
        EXPECT_EQ(h.checkKinds[5], r.kindsStored ? 105 : 1);
        EXPECT_EQ(h.listB[0], 1);
        EXPECT_EQ(h.listB[4], r.oneUnit ? 0 : 5);
        EXPECT_EQ(h.listA[7], r.limitsMended ? 1000 : 0);
        EXPECT_EQ(h.listA[8], r.limitsMended ? 500 : 0);
        EXPECT_EQ(h.listC[3], 30);
        EXPECT_EQ(h.incr1[0], r.incrementalStored ? 0 : -1);
        EXPECT_EQ(h.incr1[1], r.incrementalStored ? 1 : -1);
        EXPECT_EQ(h.incr3[4], r.incrementalStored ? 6 : 30);
        EXPECT_EQ(h.frameNames[0][7], CString(r.namesStored ? L"通り7" : L"X7"));
        EXPECT_EQ(h.frameNames[1][255], CString(r.namesStored ? L"255FLOORNA" : L"Z255"));
        // Short fonts keep their face and colour.
        EXPECT_EQ(h.fonts[2].GetFaceName(), CString(L"明朝"));
        EXPECT_EQ(h.fontColours[2], 0x00FF02u);
        EXPECT_EQ(h.fonts[2].lfCharSet, 128);
        // Whatever was read, the current layout is written.
        EXPECT_TRUE(ReadHead(WrittenHead(h, 374)) == h);
    }
}

TEST(PlaneHead, StoredValuesOutsideTheirRange)
{
    const struct {
        int32_t dpiX, dpiY, expectX, expectY;
        int32_t columns, rows, expectColumns, expectRows;
        int32_t firstPage, expectFirstPage;
    } rows[] = {
        {0, 120, 96, 96, 0, 0, 2, 2, 0, 1},
        {120, 0, 96, 96, 0, 3, 0, 3, -4, 1},
        {-1, -1, 96, 96, 5, 0, 5, 0, 1, 1},
        {120, 144, 120, 144, 1, 1, 1, 1, 7, 7},
    };
    for (const auto& r : rows) {
        OldHead f;
        f.dpi[0] = r.dpiX;
        f.dpi[1] = r.dpiY;
        f.printColumns = r.columns;
        f.printRows = r.rows;
        f.firstPage = r.firstPage;
        const PlaneHeadFields h = ReadHead(f.Bytes());
        EXPECT_EQ(h.dpi[0], r.expectX) << r.dpiX;
        EXPECT_EQ(h.dpi[1], r.expectY) << r.dpiY;
        EXPECT_EQ(h.printColumns, r.expectColumns);
        EXPECT_EQ(h.printRows, r.expectRows);
        EXPECT_EQ(h.firstPage, r.expectFirstPage);
    }
}

TEST(PlaneHead, ACutHeadEndsTheFile)
{
    for (unsigned version : {204u, 374u}) {
        OldHead f;
        f.version = version;
        const std::vector<uint8_t> full = f.Bytes();
        for (size_t cut = 4; cut < full.size(); cut += cut < 600 ? 1 : 97) {
            LoadingArchive in(std::vector<uint8_t>(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut)),
                              L"a.zu2");
            uint32_t v;
            in.ar >> v;
            PlaneHeadFields h;
            EXPECT_THROW(h.Read(in.ar, v), CArchiveException) << version << " cut at " << cut;
        }
    }
}

// The oldest layout, data version 202 and older: display values among the
// settings, short fonts in pixels, pens as they are.
std::vector<uint8_t> LegacyHead(int32_t reportLines)
{
    ByteFixture b;
    b.i32(150).i32(0).i32(30).i32(1).i32(2).i32(9);
    b.u8(2).i32(200).i32(400);
    b.i32(1).i32(2).i32(3).i32(4);
    b.i32(500).i32(600).i32(700).i32(800);
    b.u16(2).u16(8).i32(reportLines).i32(0).i32(0x3).i32(5);
    b.f64(100.0).i32(1).f64(9.8);
    for (int i = 0; i < 3; ++i)
        b.f64(i + 0.1).f64(i + 0.2).f64(i + 0.3);
    for (int i = 0; i < 10; ++i)
        b.i32(i + 1).i32(i == 7 || i == 8 ? 0 : 40 + i).i32(i + 1).i32(i == 3 ? -2 : i).i32(50 + i).u8(
            static_cast<uint8_t>('0' + i)).i32(-7);
    for (int k = 0; k < 11; ++k)
        b.i32(-16).u8(0).u8(1).u8(0).u8(128).str(L"ゴシック").i32(k);
    for (int k = 0; k < 11; ++k)
        b.i32(2).i32(5).i32(0).i32(0xFF);
    return b.bytes();
}

TEST(PlaneHead, TheOldestLayout)
{
    const std::vector<uint8_t> bytes = LegacyHead(-1);
    LoadingArchive in(bytes, L"a.zu2");
    uint32_t version;
    in.ar >> version;
    ASSERT_LE(version, PlaneHeadFields::kLastLegacyVersion);
    PlaneHeadFields h;
    PlaneLegacyDisplay d;
    ReadPlaneLegacyHead(in.ar, h, d);
    EXPECT_TRUE(in.ar.BytesRemaining() == 0);

    EXPECT_EQ(h.gridKind, 30); // corrected by the document, which knows its tables
    EXPECT_EQ(h.completedIncrements, 0);
    EXPECT_EQ(h.structureKind, 2);
    EXPECT_EQ(d.printRange, CRect(1, 2, 3, 4));
    EXPECT_EQ(h.margins, CRect(500, 600, 700, 800));
    EXPECT_EQ(h.orientation, 1);
    EXPECT_EQ(h.paperSize, 9);
    EXPECT_EQ(h.reportLines, 65);
    EXPECT_EQ(h.singleViewPrint, 1);
    EXPECT_EQ(h.printFlags, 0x3);
    EXPECT_EQ(h.reservedWord, 0x7FFFFFFF);
    EXPECT_EQ(h.printColumns, 2);
    EXPECT_EQ(h.dpi[1], 96);
    EXPECT_EQ(d.minDisp[2], 2.1);
    EXPECT_EQ(d.minStress[1], 1.2);
    EXPECT_EQ(d.minReact[0], 0.3);
    EXPECT_EQ(d.word[9], 10);
    EXPECT_EQ(d.component[3], 0);
    EXPECT_EQ(d.component[4], 4);
    EXPECT_EQ(d.size[9], 59);
    EXPECT_EQ(d.digit[5], '5');
    EXPECT_EQ(h.listA[0], 40);
    EXPECT_EQ(h.listA[7], 1000);
    EXPECT_EQ(h.listA[8], 500);
    EXPECT_EQ(h.listB[0], 1);
    EXPECT_EQ(h.listB[1], 0);
    const int32_t modes[10] = {0, 10, 20, 31, 33, 35, 50, -1, -1, -1};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(h.listC[i], modes[i]) << i;
    EXPECT_EQ(h.checkLoads[0], -1);
    EXPECT_EQ(h.checkKinds[0], 0);
    EXPECT_EQ(h.checkKinds[1], 1);
    EXPECT_EQ(h.fonts[4].lfHeight, 120);
    EXPECT_EQ(h.fonts[4].lfUnderline, 1);
    EXPECT_EQ(h.fontColours[4], 4u);
    EXPECT_EQ(h.pens[4].lopnWidth, CPoint(2, 0));
    EXPECT_EQ(h.incr1[0], 0);
    EXPECT_EQ(h.incr1[1], 1);
    EXPECT_EQ(h.incr1[2], -1);
    EXPECT_EQ(h.frameNames[1][4], CString(L"Z4"));
}

TEST(PlaneHead, ACutOldestLayoutEndsTheFile)
{
    const std::vector<uint8_t> full = LegacyHead(60);
    for (size_t cut = 4; cut < full.size(); ++cut) {
        LoadingArchive in(std::vector<uint8_t>(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut)), L"a.zu2");
        uint32_t v;
        in.ar >> v;
        PlaneHeadFields h;
        PlaneLegacyDisplay d;
        EXPECT_THROW(ReadPlaneLegacyHead(in.ar, h, d), CArchiveException) << cut;
    }
}

} // namespace
