// The head of a plane-frame document (*.zu2): the data version and the
// document settings before the current display, defined once. The plane
// program's document reads and writes it; the three-dimensional program's
// import of plane-frame files reads it.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/gdi/GdiTypes.h"

#include <cstdint>

// The settings stored before the current display, in file order. Reading
// mends what older data versions stored differently or lacked (below); the
// corrections of stored values that every version needs are applied as well:
// a resolution below 1 reads as 96 on both axes, a first page number below 1
// as 1, print columns and rows both 0 as 2 and 2.
struct PlaneHeadFields {
    static constexpr int kRows = 10;
    static constexpr int kFonts = 11;
    static constexpr int kPens = 11;
    static constexpr int kFrames = 256;
    static constexpr int kFrameNameLength = 10;
    static constexpr int kDefaultDpi = 96;
    // The last data version of the oldest layout (PlaneLegacyHead).
    static constexpr unsigned kLastLegacyVersion = 202;

    int32_t resultsPresent = 0;
    int32_t gridKind = 0;
    int32_t currentSection = 0;
    int32_t basicLoadsWithResults = 0;
    int32_t completedIncrements = 0;
    uint8_t structureKind = 0;
    int32_t gridPitch[2] = {100, 100}; // X, Z in cm
    CRect margins;                     // hundredths of a millimetre
    int16_t orientation = 1;
    int16_t paperSize = 9;
    int32_t reportLines = 65;
    int32_t singleViewPrint = 0;
    int32_t printFlags = 0x7FFFFFFF;
    int32_t reservedWord = 0x7FFFFFFF;
    int32_t gridShown = 0;
    double gravity = 9.80665;
    int32_t printColumns = 2;
    int32_t printRows = 2;
    int32_t focusStresses = 0;
    int32_t firstPage = 1;
    int32_t noPageBreak = 0;
    int32_t dpi[2] = {kDefaultDpi, kDefaultDpi};
    // Section-check rows: output load (-1 unused) and load kind.
    int32_t checkLoads[kRows] = {};
    int32_t checkKinds[kRows] = {};
    // Analysis settings, units, printed display modes.
    int32_t listA[kRows] = {};
    int32_t listB[kRows] = {};
    int32_t listC[kRows] = {};
    LOGFONT fonts[kFonts];
    COLORREF fontColours[kFonts] = {};
    LOGPEN pens[kPens];
    // The incremental analysis: three integer lists and one real list.
    int32_t incr1[kRows] = {};
    int32_t incr2[kRows] = {};
    int32_t incr3[kRows] = {};
    double incr4[kRows] = {};
    // X frames, then Z frames.
    CString frameNames[2][kFrames];

    PlaneHeadFields();

    // Every row of the check rows unused but row 0, load kinds 0 for row 0
    // and 1 for the others, the incremental rows (-1, 0, 30, 0.0), with list
    // 1 starting 0, 1 when asked, and the frame names "X%i" and "Z%i".
    void SetCheckRowDefaults();
    void SetIncrementalDefaults(bool withStartLoads);
    void SetFrameNameDefaults();

    // Reads items after the data version of a file of that version above
    // the oldest layout.
    void Read(CArchive& ar, unsigned dataVersion);
    // Writes the data version given and the items in the current layout.
    void Write(CArchive& ar, unsigned dataVersion) const;

    bool operator==(const PlaneHeadFields&) const;
};

// What the oldest layout (data version 202 and older) stores of the current
// display among the document settings: the print range, the minima, the ten
// display words (nine group words and the stress component), the ten
// component integers, the ten size integers and the decimal-place bytes.
struct PlaneLegacyDisplay {
    CRect printRange;
    double minDisp[3] = {}, minStress[3] = {}, minReact[3] = {};
    int32_t word[PlaneHeadFields::kRows] = {};
    int32_t component[PlaneHeadFields::kRows] = {};
    int32_t size[PlaneHeadFields::kRows] = {};
    uint8_t digit[PlaneHeadFields::kRows] = {};
};

// Reads the document settings of the oldest layout (after the data version,
// up to and including the pens) with the defaults of what it lacks: head
// takes the settings, display the scattered display values.
void ReadPlaneLegacyHead(CArchive& ar, PlaneHeadFields& head, PlaneLegacyDisplay& display);

// A pen width of an older version in screen pixels as tenths of a point:
// 0 becomes 1, any other w MulDiv(w, 720, 96) without its overflow.
int32_t PixelWidthToTenthsOfPoint(int32_t width);
