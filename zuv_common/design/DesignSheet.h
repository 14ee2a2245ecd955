// The machinery of the member check sheets shared by every check of both
// programs: the sheet state of a design run, the combination of long-term
// and short-term forces at the seven positions of a steel beam, the cells
// and rows of a sheet, and the drawing of a sheet column on a device
// context.
//
// A sheet is fixed-pitch text: one column per member, one cell of nine
// columns (CP932 bytes: a full-width character counts two) per check
// position. A value that is no finite number never shows as "nan" or "inf":
// its cell holds '#' over the number's width.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/base/Types.h"
// Before the sheet's DrawTextLine, whose name the device context's
// DrawTextLine layout record shares.
#include "framework/gdi/DC.h"

#include <climits>
#include <initializer_list>
#include <vector>

// The state the section check run and each drawing pass set and every
// check reads: the line height of the device drawn on, the design load rows
// in use (row 0 the long-term row), their load kinds and the names of their
// output load cases.
struct DesignSheetState {
    static constexpr int kRows = 10;
    // Load kinds of the rows (the choices "長期,地震,積雪,風圧,その他").
    enum LoadKind : int { kLongTerm = 0, kSeismic = 1, kSnow = 2, kWind = 3, kOther = 4 };

    int lineHeight = 16;        // device units
    int rowCount = 1;           // 1 to 10
    int rowKind[kRows] = {kLongTerm, kSeismic, kSeismic, kSeismic, kSeismic,
                          kSeismic, kSeismic, kSeismic, kSeismic, kSeismic};
    CString rowName[kRows];

    bool IsSeismic(int row) const { return row > 0 && row < rowCount && rowKind[row] == kSeismic; }
    // True when the run has short-term rows: otherwise their sheet rows are
    // dashes.
    bool HasShortTerm() const { return rowCount > 1; }
    // A character cell (0.53 line heights) times n, truncated.
    int CellWidth(double characters) const { return static_cast<int>(lineHeight * 0.53 * characters); }
    // The heading column: 15 characters of half a line height.
    int HeadingWidth() const { return static_cast<int>(lineHeight * 0.5 * 15); }
};

// ---- combination at the seven positions of a steel beam ----
// Force table [row][position][N, Q, M]; combined table [row][position].
inline constexpr int kBeamPositions = 7;
using BeamForceTable = double[DesignSheetState::kRows][kBeamPositions][3];
using BeamCombinedTable = double[DesignSheetState::kRows][kBeamPositions];
// combined[k][p] = factor x force[k][p] + (k > 0 ? force[0][p] : 0) of N,
// Q or M.
void CombineAxialForces(BeamCombinedTable& out, const BeamForceTable& forces, double factor, int row);
void CombineShearForces(BeamCombinedTable& out, const BeamForceTable& forces, double factor, int row);
void CombineMoments(BeamCombinedTable& out, const BeamForceTable& forces, double factor, int row);

// ---- cells and rows ----
// The format's one numeric conversion applied to v; for a value that is not
// finite the conversion's width in '#' instead (at least one). A negative
// value that shows as zero shows without its sign.
CString FormatNumber(const wchar_t* format, double v);
// The text right-aligned (left-aligned with leftAlign) in width columns
// counted in CP932 bytes; longer texts are not cut. "*" for a result without
// characters.
CString FormatMultiByte(int width, const CString& text, bool leftAlign = false);
// A case name right-aligned in a cell of width CP932 bytes: a longer name is
// cut after its last whole character that fits, so that it never runs into
// the next cell.
CString FitCaseName(int width, const CString& name);

// Per shown position (flags[p] != 0, p < count) one cell, in position order.
// Decimals are 0 to 9.
// " %8.nf" of each value.
CString FormatValueRow(const double* values, int decimals, const BYTE* flags, int count = kBeamPositions);
// " %8.3f" of table[index[p]].
CString FormatIndexedValueRow(const double* table, const int* index, const BYTE* flags, int count = kBeamPositions);
// " %8.nf" of table[row[p] * count + p]: the value at each position's
// governing row (the column's four ends).
CString FormatColumnEndValueRow(const double* table, const int* row, int decimals, const BYTE* flags, int count = 4);
// As FormatColumnEndValueRow on seven positions, nine blanks where the
// governing row is below 1.
CString FormatCaseValueRow(const double* table, const int* row, int decimals, const BYTE* flags,
                           int count = kBeamPositions);
// "      ---" per shown position.
CString FormatDashRow(const BYTE* flags, int count = kBeamPositions);
// One blank, then per shown position " %8.nf" without its blank and "*"
// where the value is below (UnderLimit) or above (OverLimit) the limit, a
// blank otherwise; marks counts the "*" cells.
CString FormatValueRowUnderLimit(const double* values, int decimals, double limit, const BYTE* flags, int count,
                                 int* marks = nullptr);
CString FormatValueRowOverLimit(const double* values, int decimals, double limit, const BYTE* flags, int count,
                                int* marks = nullptr);
// "(%7.1f)" of each value.
CString FormatParenValueRow(const double* values, const BYTE* flags, int count);
// "  1/%-4.1f" of 1 / value and "*" where the value is below the limit (a
// blank otherwise); marks counts the "*" cells.
CString FormatInverseRatioRow(const double* values, double limit, const BYTE* flags, int count, int* marks = nullptr);
// " %3.nf[%3.nf]" of each pair of first[p] and second[p].
CString FormatColumnEndPairRow(const double* first, const double* second, int decimals, const BYTE* flags, int count);
// " %8.1f" of the i-end value at the first position and of the j-end value
// at the last, nine blanks at the shown positions between.
CString FormatEndValueRow(double iEnd, double jEnd, const BYTE* flags, int count);
// "   ｉ　端", "   ハンチ", "   中　央", "   ハンチ", "   ｊ　端".
CString FormatRcBeamPositionHeader(const BYTE* flags);
// "   ｉ　端", "   ハンチ", "   継　手", "   中　央", "   継　手", "   ハンチ", "   ｊ　端".
CString FormatBeamPositionHeader(const BYTE* flags);
// "   ｉ端Ｘ", "   ｊ端Ｘ", "   ｉ端Ｙ", "   ｊ端Ｙ".
CString FormatColumnEndHeader(const BYTE* flags);
// The name of each position's governing row, right-aligned in nine bytes
// that start with a blank (a longer name is cut); "NON" for a negative row.
CString FormatCaseNameRow(const DesignSheetState& state, const int* row, const BYTE* flags, int count);
// "%9s" of each text.
CString FormatTextRow(const CString* texts, const BYTE* flags, int count);
// "     *NG*" for a failed position, "      OK " otherwise; failed counts
// the "*NG*" cells.
CString FormatVerdictRow(const int* failures, const BYTE* flags, int count, int* failed = nullptr);

// ---- drawing a sheet column ----
// A horizontal line one tenth of the line height (truncated) above the
// cursor, width long; nothing without a device context.
void DrawUnderline(CDC* dc, const CPoint& cursor, int width, int lineHeight);
// The text with its top-left corner at the cursor, then the cursor down by
// advance; a text that the face draws wider than room is drawn condensed to
// fit it.
void DrawTextLine(CDC& dc, CPoint& cursor, const CString& text, int advance, int room = INT_MAX);
// The text in pure red ten units right of (x, y), lines broken at its line
// breaks, not clipped; the text colour is restored.
void DrawWarningText(CDC& dc, const CString& text, int x, int y);
// True when a clip rectangle is given and the column's rectangle at the
// cursor lies wholly outside it.
bool SheetColumnIsHidden(const CPoint& cursor, int width, int height, const CRect* clip);

// Checks and draws one sheet column at the cursor (check, then draw) unless
// a clip is given and the column, width by lines, lies wholly outside it:
// then nothing is computed or drawn and the cursor moves as if it had been.
template <class Check, class Draw>
void CheckAndDrawSheetColumn(CPoint& cursor, int width, int lines, const DesignSheetState& state, const CRect* clip,
                             Check&& check, Draw&& draw)
{
    const int height = lines * state.lineHeight;
    if (SheetColumnIsHidden(cursor, width, height, clip)) {
        cursor.x += width;
        cursor.y += height;
        return;
    }
    check();
    draw();
}

// Draws one sheet column (or the heading column) row by row at a cursor:
// rows at the cursor moving it one line down, rules across the column's
// width, the warnings in red below and the closing vertical lines.
class SheetColumnWriter {
public:
    SheetColumnWriter(CDC& dc, CPoint& cursor, int width, int lineHeight);
    void Row(const CString& text);
    // Drawn one line height right of the column's left edge.
    void IndentedRow(const CString& text);
    void Rule();
    // Red warning text below the last row, when there is one.
    void Warnings(const CString& text);
    // The cursor moves right by the width; a vertical line at its new x from
    // the column's top to the cursor (and with bothEdges one at its old x).
    void Close(bool bothEdges);

private:
    CDC& m_dc;
    CPoint& m_cursor;
    int m_width, m_lineHeight, m_top;
};

// A sheet kind's layout: its row headings in order and the rows (from 1)
// after which a rule runs; a rule also runs above the first row.
struct SheetLayout {
    std::vector<const wchar_t*> headings;
    std::vector<int> rulesAfter;
    int Lines() const { return static_cast<int>(headings.size()); }
    bool RuleAfter(int row) const;
};

// Draws a sheet kind's heading column at the cursor (15 characters of half
// a line height wide) and moves the cursor right past it.
void DrawSheetHeadings(CDC& dc, CPoint& cursor, const DesignSheetState& state, const SheetLayout& layout);

// The rows of one member's sheet column in the order of its layout: the
// head (name and position, one line height in), then each row with the
// rule the layout puts after it; cells for the shown positions; the
// short-term rows as dashes when the run has only the long-term row.
class SheetColumnRows {
public:
    SheetColumnRows(CDC& dc, CPoint& cursor, int width, const DesignSheetState& state, const SheetLayout& layout,
                    const BYTE* flags, int count);
    void Head(const CString& name, const CString& position);
    void Put(const CString& text);
    // A row drawn one line height right of the column's left edge.
    void PutIndented(const CString& text);
    // FormatValueRow of the shown positions.
    CString Values(const double* values, int decimals) const;
    // The text, or the dash row (or the dashes given) without short-term rows.
    CString ShortTerm(const CString& text) const;
    CString ShortTerm(const CString& text, const wchar_t* dashes) const;
    bool HasShortTerm() const { return m_state.HasShortTerm(); }
    // The allowable-stress rows of the column and beam sheets: ftL, ftS,
    // fcL, fcS, then C = 1.000 in one cell, fb1, fb2, fbL, fbS.
    void PutAllowables(const double* ftL, const double* ftS, const double* fcL, const double* fcS, const double* fb1,
                       const double* fb2, const double* fbL, const double* fbS);
    // The red warnings below the last row and the column's right edge.
    void Finish(const CString& warnings);

private:
    SheetColumnWriter m_writer;
    const DesignSheetState& m_state;
    const SheetLayout& m_layout;
    const BYTE* m_flags;
    int m_count;
    int m_row = 0;
};
