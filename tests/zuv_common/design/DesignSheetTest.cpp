// The sheet machinery: the combination of long-term and short-term forces,
// the cells and rows (widths in CP932 bytes, marks, governing rows, values
// that are no numbers) and the drawing helpers on a recording.
#include "zuv_common/design/DesignSheet.h"

#include "framework/base/Cp932.h"
#include "framework/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

int Width(const CString& s)
{
    return cp932::ByteLength(s.str());
}

TEST(DesignSheet, CombinationAddsTheLongTermRow)
{
    BeamForceTable f = {};
    for (int p = 0; p < kBeamPositions; ++p) {
        f[0][p][2] = 10.0 * p;
        f[3][p][2] = 2.0 + p;
        f[3][p][1] = 1.0;
    }
    BeamCombinedTable m = {}, q = {};
    CombineMoments(m, f, 1.0, 0);
    CombineMoments(m, f, 1.5, 3);
    CombineShearForces(q, f, 2.0, 3);
    for (int p = 0; p < kBeamPositions; ++p) {
        EXPECT_EQ(m[0][p], 10.0 * p);
        EXPECT_EQ(m[3][p], 10.0 * p + 1.5 * (2.0 + p));
        EXPECT_EQ(q[3][p], 2.0);
    }
}

TEST(DesignSheet, RowsOfShownPositions)
{
    const BYTE beam[7] = {1, 0, 0, 1, 0, 0, 1};
    const int failures[7] = {0, 5, 0, 2, 0, 0, 0};
    int failed = -1;
    EXPECT_EQ(FormatVerdictRow(failures, beam, 7, &failed), L"      OK      *NG*      OK ");
    EXPECT_EQ(failed, 1);

    const double v[7] = {1.25, 99, 99, -1234.5, 99, 99, 1e9};
    EXPECT_EQ(FormatValueRow(v, 1, beam), L"      1.2  -1234.5 1000000000.0");
    EXPECT_EQ(FormatValueRow(v, 3, beam).Left(9), L"    1.250");
    EXPECT_EQ(FormatDashRow(beam), L"      ---      ---      ---");
    EXPECT_EQ(FormatBeamPositionHeader(beam), L"   ｉ　端   中　央   ｊ　端");
    const BYTE all[7] = {1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(Width(FormatBeamPositionHeader(all)), 63);
    EXPECT_EQ(FormatColumnEndHeader(all), L"   ｉ端Ｘ   ｊ端Ｘ   ｉ端Ｙ   ｊ端Ｙ");

    // The value at each position's governing row; the long-term row (0) is
    // never shown as a governing value of a beam.
    double table[3][7] = {};
    for (int r = 0; r < 3; ++r)
        for (int p = 0; p < 7; ++p)
            table[r][p] = 100.0 * r + p;
    const int gov[7] = {0, 1, 1, 2, 1, 1, 1};
    EXPECT_EQ(FormatCaseValueRow(&table[0][0], gov, 1, beam), L"             203.0    106.0");
    double columnTable[3][4] = {};
    for (int r = 0; r < 3; ++r)
        for (int p = 0; p < 4; ++p)
            columnTable[r][p] = 100.0 * r + p;
    const int ends[4] = {2, 0, 1, 1};
    EXPECT_EQ(FormatColumnEndValueRow(&columnTable[0][0], ends, 0, all, 4), L"      200        1      102      103");
    const double factors[3] = {1.0, 1.25, 0.5};
    EXPECT_EQ(FormatIndexedValueRow(factors, gov, beam), L"    1.000    0.500    1.250");
}

// A long case name of the 加力方向 row is cut inside its nine bytes, each
// cell keeping the blank before it, so that cells never run together.
TEST(DesignSheet, CaseNamesStayInTheirNineByteCells)
{
    DesignSheetState s;
    s.rowName[0] = L"長期";
    s.rowName[1] = L"地震Ｘ方向";
    s.rowName[2] = L"EX+";
    s.rowName[3] = L"長期+地震X";
    const int rows[5] = {0, 1, 2, -1, 3};
    const CString row = FormatCaseNameRow(s, rows, nullptr, 5);
    EXPECT_EQ(row, L"     長期 地震Ｘ方      EX+      NON  長期+地");
    // A double-byte character that does not fit whole is left out.
    EXPECT_EQ(FitCaseName(8, L"ABCDEFG長"), L" ABCDEFG");
    EXPECT_EQ(FitCaseName(10, L"長期+地震X"), L"長期+地震X");
    EXPECT_EQ(FitCaseName(14, L"長期+地震X"), L"    長期+地震X");
    EXPECT_EQ(FormatMultiByte(9, L"ＡＢＣ"), L"   ＡＢＣ");
    EXPECT_EQ(FormatMultiByte(4, L"ABCDEF"), L"ABCDEF"); // not cut
    EXPECT_EQ(FormatMultiByte(0, L""), L"*");
    const CString grades[3] = {L"SS400", L"", L"SN490B"};
    EXPECT_EQ(FormatTextRow(grades, nullptr, 3), L"    SS400            SN490B");
}

TEST(DesignSheet, ValuesThatAreNoNumbersKeepTheCellWidth)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    EXPECT_EQ(FormatNumber(L" %8.1f", inf), L" ########");
    EXPECT_EQ(FormatNumber(L"%10.3f  ", nan), L"##########  ");
    EXPECT_EQ(FormatNumber(L"%-8.0f", -inf), L"########");
    EXPECT_EQ(FormatNumber(L"δ=%6.3fcm", nan), L"δ=######cm");
    EXPECT_EQ(FormatNumber(L" %8.1f", 2.25), L"      2.2");
    // Zero shows without the sign round-off leaves on it.
    EXPECT_EQ(FormatNumber(L" %8.1f", -0.0), L"      0.0");
    EXPECT_EQ(FormatNumber(L" %8.1f", -0.04), L"      0.0");
    EXPECT_EQ(FormatNumber(L" %8.3f", -0.04), L"   -0.040");
    EXPECT_EQ(FormatNumber(L"%-8.0f|", -0.3), L" 0      |");
    const double v[4] = {1.0, nan, -inf, 2.0};
    const CString row = FormatValueRow(v, 3, nullptr, 4);
    EXPECT_EQ(Width(row), 36);
    EXPECT_EQ(row.Find(L"nan"), -1);
    EXPECT_EQ(row.Find(L"inf"), -1);
}

TEST(DesignSheet, DrawingHelpers)
{
    CRecordingDC dc;
    DrawUnderline(&dc, CPoint(10, 100), 50, 45);
    DrawUnderline(nullptr, CPoint(10, 100), 50, 45); // nothing to draw on
    CPoint cursor(10, 100);
    DrawTextLine(dc, cursor, L"ABC", 45);
    EXPECT_EQ(cursor, CPoint(10, 145));
    dc.SetTextColor(RGB(0, 0, 255));
    DrawWarningText(dc, L"一行目\n\r二行目", 10, 145);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 255));

    const auto& r = dc.GetRecords();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].op, CRecordingDC::Op::Line);
    EXPECT_EQ(r[0].points[0], CPoint(10, 96)); // a tenth of 45, truncated, above the cursor
    EXPECT_EQ(r[0].points[1], CPoint(60, 96));
    EXPECT_EQ(r[1].op, CRecordingDC::Op::TextOut);
    EXPECT_EQ(r[1].points[0], CPoint(10, 100));
    EXPECT_EQ(r[2].op, CRecordingDC::Op::DrawText);
    EXPECT_EQ(r[2].state.textColor, RGB(255, 0, 0));
    EXPECT_EQ(r[2].rect.left, 20);
    EXPECT_TRUE(r[2].flags & DT_NOCLIP);

    const CRect clip(0, 0, 100, 100);
    EXPECT_FALSE(SheetColumnIsHidden(CPoint(50, 50), 10, 10, &clip));
    EXPECT_TRUE(SheetColumnIsHidden(CPoint(101, 50), 10, 10, &clip));
    EXPECT_TRUE(SheetColumnIsHidden(CPoint(-20, 50), 10, 10, &clip));
    EXPECT_FALSE(SheetColumnIsHidden(CPoint(-10, 50), 10, 10, &clip)); // touching the edge
    EXPECT_TRUE(SheetColumnIsHidden(CPoint(50, -20), 10, 10, &clip));
    EXPECT_FALSE(SheetColumnIsHidden(CPoint(500, 500), 10, 10, nullptr));
}

} // namespace
