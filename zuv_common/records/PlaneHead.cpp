/*
 * Reads, writes and compares the head record of a plane-frame document: status, grid, page and
 * print settings, check-load rows, three per-row lists, fonts, pens, incremental rows and frame
 * names. Write always emits the newest layout behind a version word. Read takes the version from
 * its caller; at each threshold below it either fills a missing section with defaults or converts
 * old units, then applies the shared page corrections. ReadPlaneLegacyHead reads an older layout
 * that also fills a PlaneLegacyDisplay. The Set…Defaults helpers serve the constructor and both
 * readers.
 */
#include "zuv_common/records/PlaneHead.h"

#include "zuv_common/records/GdiRecords.h"
#include "zuv_common/records/RecordArchive.h"
#include "zuv_common/report/ReportOutput.h"

#include <algorithm>

namespace {

// Data versions at which the layout or the meaning of an item changed.
constexpr unsigned kLastWithOneCheckRow = 204;     // rows 1 to 9 of the check loads unused
// First thresholds are tested with >= and Last ones with <=. A file of version 362 still has its
// font heights and pen widths converted; one of version 363 does not.
constexpr unsigned kFirstWithLoadKinds = 207;      // the load kinds of the check rows
constexpr unsigned kFirstWithIncremental = 220;    // the incremental analysis settings
constexpr unsigned kLastWithShortFonts = 350;      // height and four bytes only
constexpr unsigned kFirstWithFrameNames = 357;     // the frame names
constexpr unsigned kLastWithPixelSizes = 362;      // font heights and pen widths in pixels
constexpr unsigned kLastWithOneUnit = 365;         // list B elements 1 to 9 undefined
constexpr unsigned kLastWithoutLimits = 366;       // analysis limits may be unset

constexpr double kReservedReal = 100.0;
constexpr int32_t kTranslationLimit = 1000;
constexpr int32_t kRotationLimit = 500;
constexpr int32_t kPrintModes[PlaneHeadFields::kRows] = {0, 10, 20, 31, 33, 35, 50, -1, -1, -1};

// The int32 is assembled little-endian whatever the host order: bytes 01 02 00 00 give 513.
int32_t Int32FromBytes(const uint8_t* b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}

// Four int32 read as one raw block (a short block ends the file).
CRect RectFromBytes(const uint8_t (&b)[16])
{
    return CRect(Int32FromBytes(b), Int32FromBytes(b + 4), Int32FromBytes(b + 8), Int32FromBytes(b + 12));
}

void ReadFont(CArchive& ar, LOGFONT& f, bool longForm)
{
    ar >> f.lfHeight;
    if (longForm)
        ar >> f.lfWidth >> f.lfEscapement >> f.lfOrientation >> f.lfWeight;
    // The short form holds the first four bytes only.
    uint8_t b[8] = {};
    // b starts zeroed, so the short form leaves the last four bytes at 0. Fields the short form
    // omits keep what the caller set.
    ar.ReadExact(b, longForm ? 8 : 4);
    f.lfItalic = b[0];
    f.lfUnderline = b[1];
    f.lfStrikeOut = b[2];
    f.lfCharSet = b[3];
    f.lfOutPrecision = b[4];
    f.lfClipPrecision = b[5];
    f.lfQuality = b[6];
    f.lfPitchAndFamily = b[7];
    CString face;
    ar >> face;
    f.SetFaceName(face);
}

// Always writes the long form followed by the colour. Read takes the long form only above version
// 350, and reads the colour as a separate word.
void WriteFont(CArchive& ar, const LOGFONT& f, COLORREF colour)
{
    ar << f.lfHeight << f.lfWidth << f.lfEscapement << f.lfOrientation << f.lfWeight;
    const uint8_t b[8] = {f.lfItalic,        f.lfUnderline,     f.lfStrikeOut, f.lfCharSet,
                          f.lfOutPrecision, f.lfClipPrecision, f.lfQuality,   f.lfPitchAndFamily};
    ar.Write(b, sizeof b);
    ar << f.GetFaceName() << static_cast<uint32_t>(colour);
}

void ReadPen(CArchive& ar, LOGPEN& p)
{
    uint8_t width[8];
    // Only the first int32 of the 8-byte width block becomes x, and y is set to 0; WritePen writes
    // 0 as the second word.
    ar.ReadExact(width, sizeof width);
    p.lopnWidth = CPoint(Int32FromBytes(width), 0);
    int32_t style;
    uint32_t colour;
    ar >> style >> colour;
    p.lopnStyle = static_cast<UINT>(style);
    p.lopnColor = colour;
}

void WritePen(CArchive& ar, const LOGPEN& p)
{
    ar << static_cast<int32_t>(p.lopnWidth.x) << int32_t{0} << static_cast<int32_t>(p.lopnStyle)
       << static_cast<uint32_t>(p.lopnColor);
}

void ApplyCommonCorrections(PlaneHeadFields& h)
{
    // Both counts at 0 means unset and gives a 2 by 2 layout; a single zero is kept.
    if (h.printColumns == 0 && h.printRows == 0)
        h.printColumns = h.printRows = 2;
    // A negative count is left to the reader, whose rule differs (ZUV3's
    // import takes the default for it).
    h.reportLines = std::min(h.reportLines, kMaxReportLines);
    h.firstPage = ClampReportFirstPage(h.firstPage);
    if (h.dpi[0] < 1 || h.dpi[1] < 1)
        h.dpi[0] = h.dpi[1] = PlaneHeadFields::kDefaultDpi;
}

} // namespace

int32_t PixelWidthToTenthsOfPoint(int32_t width)
{
    if (width == 0)
        return 1;
    const int64_t num = static_cast<int64_t>(width) * 720;
    // Width 0 maps to 1. Other widths are scaled by 720/96 and rounded half away from zero in 64
    // bits, so width × 720 cannot overflow: 3 gives 2208/96 = 23, 1 gives 7.5 → 8, and −1 gives
    // −8. The result is clamped to int32.
    const int64_t tenths = num < 0 ? -((-num + 48) / 96) : (num + 48) / 96;
    return static_cast<int32_t>(std::clamp<int64_t>(tenths, INT32_MIN, INT32_MAX));
}

PlaneHeadFields::PlaneHeadFields()
{
    listA[4] = 1;
    listA[7] = kTranslationLimit;
    listA[8] = kRotationLimit;
    std::copy(std::begin(kPrintModes), std::end(kPrintModes), listC);
    SetCheckRowDefaults();
    SetIncrementalDefaults(true);
    SetFrameNameDefaults();
}

void PlaneHeadFields::SetCheckRowDefaults()
{
    // Every check row starts unused, with load -1 and kind 1, except row 0, whose kind is 0.
    std::fill(std::begin(checkLoads), std::end(checkLoads), -1);
    std::fill(std::begin(checkKinds), std::end(checkKinds), 1);
    checkKinds[0] = 0;
}

void PlaneHeadFields::SetIncrementalDefaults(bool withStartLoads)
{
    for (int i = 0; i < kRows; ++i) {
        incr1[i] = -1;
        incr2[i] = 0;
        incr3[i] = 30;
        incr4[i] = 0.0;
    }
    // Only rows 0 and 1 get start loads, 0 and 1. Read passes false for files older than 220, so
    // all their incr1 rows stay -1.
    if (withStartLoads) {
        incr1[0] = 0;
        incr1[1] = 1;
    }
}

void PlaneHeadFields::SetFrameNameDefaults()
{
    for (int i = 0; i < kFrames; ++i) {
        frameNames[0][i].Format(L"X%i", i);
        frameNames[1][i].Format(L"Z%i", i);
    }
}

void PlaneHeadFields::Read(CArchive& ar, unsigned v)
{
    // Reading starts at resultsPresent: the version word that Write puts first is not read here,
    // and v comes from the caller. Every item after this must follow Write's order exactly.
    ar >> resultsPresent >> gridKind >> currentSection >> basicLoadsWithResults >> completedIncrements;
    ar >> structureKind >> gridPitch[0] >> gridPitch[1];
    uint8_t block[16];
    ar.ReadExact(block, sizeof block);
    margins = RectFromBytes(block);
    ar >> orientation >> paperSize >> reportLines >> singleViewPrint >> printFlags >> reservedWord;
    double skippedReal;
    // This real and skippedInt sit where Write puts kReservedReal and 0; both are thrown away.
    ar >> skippedReal;
    int32_t skippedInt;
    ar >> gridShown >> gravity >> printColumns >> printRows >> skippedInt >> focusStresses >> firstPage >> noPageBreak;
    ar >> dpi[0] >> dpi[1];
    for (int32_t& x : checkLoads)
        ar >> x;
    // Files up to version 204 use only row 0; rows 1 to 9 are marked unused.
    if (v <= kLastWithOneCheckRow)
        std::fill(std::begin(checkLoads) + 1, std::end(checkLoads), -1);
    if (v >= kFirstWithLoadKinds) {
        for (int32_t& x : checkKinds)
            ar >> x;
    } else {
        std::fill(std::begin(checkKinds), std::end(checkKinds), 1);
        checkKinds[0] = 0;
    }
    for (int i = 0; i < kRows; ++i)
        ar >> listA[i] >> listB[i] >> listC[i];
    if (v <= kLastWithOneUnit)
        std::fill(std::begin(listB) + 1, std::end(listB), 0);
    // Only files up to version 366 have limits below 1 replaced; from 367 on, a stored 0 or a
    // negative limit is kept.
    if (v <= kLastWithoutLimits) {
        if (listA[7] < 1)
            listA[7] = kTranslationLimit;
        if (listA[8] < 1)
            listA[8] = kRotationLimit;
    }
    for (int k = 0; k < kFonts; ++k) {
        // Each font is reset so that the fields the short form lacks end up 0.
        fonts[k] = LOGFONT();
        ReadFont(ar, fonts[k], v > kLastWithShortFonts);
        uint32_t colour;
        ar >> colour;
        fontColours[k] = colour;
        if (v <= kLastWithPixelSizes)
            fonts[k].lfHeight = ScreenHeightToTenthsOfPoint(fonts[k].lfHeight);
    }
    for (LOGPEN& p : pens) {
        ReadPen(ar, p);
        if (v <= kLastWithPixelSizes)
            p.lopnWidth.x = PixelWidthToTenthsOfPoint(p.lopnWidth.x);
    }
    if (v >= kFirstWithIncremental) {
        for (int i = 0; i < kRows; ++i)
            ar >> incr1[i] >> incr2[i] >> incr3[i] >> incr4[i];
    } else {
        SetIncrementalDefaults(false);
    }
    if (v >= kFirstWithFrameNames) {
        for (auto& axis : frameNames)
            for (CString& name : axis) {
                ar >> name;
                // Names longer than kFrameNameLength are cut on load; Write stores them as they
                // are.
                name = name.Left(kFrameNameLength);
            }
    } else {
        SetFrameNameDefaults();
    }
    // Runs last for every version, so even a current file is held to the report-line cap, the
    // first-page clamp and the dpi fallback.
    ApplyCommonCorrections(*this);
}

void PlaneHeadFields::Write(CArchive& ar, unsigned dataVersion) const
{
    // Always writes the newest layout; dataVersion only becomes the leading word.
    ar << static_cast<uint32_t>(dataVersion) << resultsPresent << gridKind << currentSection << basicLoadsWithResults
       << completedIncrements;
    ar << structureKind << gridPitch[0] << gridPitch[1];
    WriteRect(ar, margins);
    ar << orientation << paperSize << reportLines << singleViewPrint << printFlags << reservedWord;
    ar << kReservedReal << gridShown << gravity << printColumns << printRows << int32_t{0} << focusStresses << firstPage
       << noPageBreak << dpi[0] << dpi[1];
    for (int32_t x : checkLoads)
        ar << x;
    for (int32_t x : checkKinds)
        ar << x;
    for (int i = 0; i < kRows; ++i)
        ar << listA[i] << listB[i] << listC[i];
    for (int k = 0; k < kFonts; ++k)
        WriteFont(ar, fonts[k], fontColours[k]);
    for (const LOGPEN& p : pens)
        WritePen(ar, p);
    for (int i = 0; i < kRows; ++i)
        ar << incr1[i] << incr2[i] << incr3[i] << incr4[i];
    for (const auto& axis : frameNames)
        for (const CString& name : axis)
            ar << name;
}

bool PlaneHeadFields::operator==(const PlaneHeadFields& o) const
{
    auto same = [](const auto& a, const auto& b) { return std::equal(std::begin(a), std::end(a), std::begin(b)); };
    for (int axis = 0; axis < 2; ++axis)
        if (!same(frameNames[axis], o.frameNames[axis]))
            return false;
    return resultsPresent == o.resultsPresent && gridKind == o.gridKind && currentSection == o.currentSection &&
           basicLoadsWithResults == o.basicLoadsWithResults && completedIncrements == o.completedIncrements &&
           structureKind == o.structureKind && same(gridPitch, o.gridPitch) && margins == o.margins &&
           orientation == o.orientation && paperSize == o.paperSize && reportLines == o.reportLines &&
           singleViewPrint == o.singleViewPrint && printFlags == o.printFlags && reservedWord == o.reservedWord &&
           gridShown == o.gridShown && gravity == o.gravity && printColumns == o.printColumns &&
           printRows == o.printRows && focusStresses == o.focusStresses && firstPage == o.firstPage &&
           noPageBreak == o.noPageBreak && same(dpi, o.dpi) && same(checkLoads, o.checkLoads) &&
           same(checkKinds, o.checkKinds) && same(listA, o.listA) && same(listB, o.listB) && same(listC, o.listC) &&
           same(fonts, o.fonts) && same(fontColours, o.fontColours) && same(pens, o.pens) && same(incr1, o.incr1) &&
           same(incr2, o.incr2) && same(incr3, o.incr3) && same(incr4, o.incr4);
}

void ReadPlaneLegacyHead(CArchive& ar, PlaneHeadFields& h, PlaneLegacyDisplay& d)
{
    constexpr int32_t kDefaultReportLines = 65;
    // The legacy layout is read item by item and many items are then overwritten, so that the
    // position in the file stays right while only part of the content is kept.
    ar >> h.resultsPresent >> h.gridKind >> h.currentSection >> h.basicLoadsWithResults >> h.completedIncrements;
    h.completedIncrements = 0;
    ar >> h.structureKind >> h.gridPitch[0] >> h.gridPitch[1];
    uint8_t block[16];
    ar.ReadExact(block, sizeof block);
    // This layout holds a print range before the margins; the range goes to the display record.
    d.printRange = RectFromBytes(block);
    ar.ReadExact(block, sizeof block);
    h.margins = RectFromBytes(block);
    // The old paper choice is not taken: the caller sets A4 portrait.
    int16_t paper;
    // Two int16 paper words are read into one variable and both are dropped.
    ar >> paper >> paper >> h.reportLines;
    // A negative count means unset and gives 65; any other count passes through ClampReportLines.
    h.reportLines = h.reportLines < 0 ? kDefaultReportLines : ClampReportLines(h.reportLines);
    ar >> h.singleViewPrint >> h.printFlags >> h.reservedWord;
    h.singleViewPrint = 1;
    h.reservedWord = 0x7FFFFFFF;
    uint8_t skipped[8];
    ar.ReadExact(skipped, sizeof skipped);
    ar >> h.gridShown >> h.gravity;
    // The page items this layout lacks get fixed values here; ApplyCommonCorrections is not
    // called.
    h.orientation = 1;
    h.paperSize = 9;
    h.printColumns = h.printRows = 2;
    h.focusStresses = 0;
    h.firstPage = 1;
    h.noPageBreak = 0;
    h.dpi[0] = h.dpi[1] = PlaneHeadFields::kDefaultDpi;
    h.SetCheckRowDefaults();
    for (int i = 0; i < 3; ++i)
        ar >> d.minDisp[i] >> d.minStress[i] >> d.minReact[i];
    for (int i = 0; i < PlaneHeadFields::kRows; ++i) {
        int32_t skippedWord;
        // Each row holds seven int32; the last is dropped, and a negative component becomes 0.
        ar >> d.word[i] >> h.listA[i] >> h.listB[i] >> d.component[i] >> d.size[i] >> d.digit[i] >> skippedWord;
        d.component[i] = std::max(d.component[i], int32_t{0});
    }
    // As Read does for old files, listB rows 1 to 9 become 0 and limits below 1 take the defaults.
    std::fill(std::begin(h.listB) + 1, std::end(h.listB), 0);
    if (h.listA[7] < 1)
        h.listA[7] = kTranslationLimit;
    if (h.listA[8] < 1)
        h.listA[8] = kRotationLimit;
    // listC is not in this layout, so every row takes kPrintModes.
    std::copy(std::begin(kPrintModes), std::end(kPrintModes), h.listC);
    for (int k = 0; k < PlaneHeadFields::kFonts; ++k) {
        h.fonts[k] = LOGFONT();
        // Fonts always use the short form, and every height is converted from screen units.
        ReadFont(ar, h.fonts[k], false);
        uint32_t colour;
        ar >> colour;
        h.fontColours[k] = colour;
        h.fonts[k].lfHeight = ScreenHeightToTenthsOfPoint(h.fonts[k].lfHeight);
    }
    // Pen widths are kept as read, without the pixel conversion that Read applies to old versions.
    for (LOGPEN& p : h.pens)
        ReadPen(ar, p);
    h.SetIncrementalDefaults(true);
    h.SetFrameNameDefaults();
}
