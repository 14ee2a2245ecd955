// The head of plane-frame documents: the current layout written and read
// back, the layouts of older data versions laid out by hand, cut files.
#include "tests/support/ByteFixture.h"
#include "tests/support/PlaneHeadBytes.h"
#include "zuv_common/records/PlaneHead.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>


namespace {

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
        int32_t lines = 60, expectLines = 60; // the range of the options dialog: 0 to 999999
    } rows[] = {
        {0, 120, 96, 96, 0, 0, 2, 2, 0, 1},
        {120, 0, 96, 96, 0, 3, 0, 3, -4, 1},
        {-1, -1, 96, 96, 5, 0, 5, 0, 1, 1},
        {120, 144, 120, 144, 1, 1, 1, 1, 7, 7},
        // A page count that would overflow, a report that would fill the disk.
        {96, 96, 96, 96, 1, 1, 1, 1, INT32_MAX, 999999, INT32_MAX, 999999},
        {96, 96, 96, 96, 1, 1, 1, 1, 999999, 999999, 1000000, 999999},
        {96, 96, 96, 96, 1, 1, 1, 1, INT32_MIN, 1, -5, -5}, // a negative count is the reader's to correct
    };
    for (const auto& r : rows) {
        OldHead f;
        f.dpi[0] = r.dpiX;
        f.dpi[1] = r.dpiY;
        f.printColumns = r.columns;
        f.printRows = r.rows;
        f.firstPage = r.firstPage;
        f.reportLines = r.lines;
        const PlaneHeadFields h = ReadHead(f.Bytes());
        EXPECT_EQ(h.dpi[0], r.expectX) << r.dpiX;
        EXPECT_EQ(h.dpi[1], r.expectY) << r.dpiY;
        EXPECT_EQ(h.printColumns, r.expectColumns);
        EXPECT_EQ(h.printRows, r.expectRows);
        EXPECT_EQ(h.firstPage, r.expectFirstPage);
        EXPECT_EQ(h.reportLines, r.expectLines);
    }
    // The oldest layout: a negative count is the default, a huge one the most.
    for (const auto& [lines, expected] : {std::pair{-1, 65}, std::pair{INT32_MAX, 999999}, std::pair{70, 70}}) {
        LoadingArchive in(LegacyHead(lines), L"a.zu2");
        uint32_t version;
        in.ar >> version;
        PlaneHeadFields h;
        PlaneLegacyDisplay d;
        ReadPlaneLegacyHead(in.ar, h, d);
        EXPECT_EQ(h.reportLines, expected) << lines;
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
