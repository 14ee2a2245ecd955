/*
 * Builds the text rows of the member check sheets and draws them column by column on a device
 * context. The Combine functions fill a combined force table one row at a time. The Format
 * functions turn value arrays into rows of nine-character cells for the positions the flags show,
 * and FormatNumber keeps every cell at its width whatever the value. SheetColumnWriter draws rows,
 * rules and edges at a cursor it shares with the caller, moving it down and finally right.
 * SheetColumnRows counts the rows it puts and asks the SheetLayout which rows get a rule after
 * them, so its rows must come in the layout's order and end with Finish.
 */
#include "zuv_common/design/DesignSheet.h"

#include "framework/base/Cp932.h"
#include "framework/gdi/DC.h"
#include "framework/gdi/GdiObject.h"
#include "framework/gdi/RecordingDC.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwctype>

namespace {
// Row 0 gets the factored long-term force alone; each later row gets its own factored force plus
// the unfactored row-0 force. Example: factor 1.5, forces[2][p] = 10 and forces[0][p] = 4 give
// out[2][p] = 19. The caller must keep row below kRows.
void Combine(BeamCombinedTable& out, const BeamForceTable& forces, int component, double factor, int row)
{
    for (int p = 0; p < kBeamPositions; ++p)
        out[row][p] = factor * forces[row][p][component] + (row > 0 ? forces[0][p][component] : 0.0);
}

// " %8.nf" with n decimals (a single digit).
CString CellFormat(const wchar_t* pattern, int decimals)
{
    // Decimals out of range fall back to one, so the built format always has a single-digit
    // precision.
    if (decimals < 0 || decimals > 9)
        decimals = 1;
    // The pattern writes the literal percent as %%, so one conversion is left after formatting: "
    // %%8.%if" with 3 gives " %8.3f".
    return CString::Formatted(pattern, decimals);
}

// A null flags array shows every position.
bool Shown(const BYTE* flags, int p)
{
    return flags == nullptr || flags[p] != 0;
}
} // namespace

void CombineAxialForces(BeamCombinedTable& out, const BeamForceTable& forces, double factor, int row)
{
    // The last index of the force table is N (0), Q (1) or M (2).
    Combine(out, forces, 0, factor, row);
}

void CombineShearForces(BeamCombinedTable& out, const BeamForceTable& forces, double factor, int row)
{
    Combine(out, forces, 1, factor, row);
}

void CombineMoments(BeamCombinedTable& out, const BeamForceTable& forces, double factor, int row)
{
    Combine(out, forces, 2, factor, row);
}

CString FormatNumber(const wchar_t* format, double v)
{
    if (std::isfinite(v)) {
        // A value that shows as zero shows without the sign its round-off
        // left it: the blank keeps the width.
        std::wstring text = CString::Formatted(format, v).str();
        // A negative value's text loses its sign only when the minus is followed by nothing but
        // zeros and points. Example: -0.001 in " %8.2f" shows as "    -0.00" before this step.
        const size_t minus = text.find(L'-');
        if (std::signbit(v) && minus != std::wstring::npos) {
            size_t i = minus + 1;
            while (i < text.size() && (text[i] == L'0' || text[i] == L'.'))
                ++i;
            // At least one zero or point must follow the sign, and the next character must not be
            // a digit, so "-0.05" keeps its sign.
            if (i > minus + 1 && (i == text.size() || !std::iswdigit(text[i]))) {
                text.erase(minus, 1);
                // The blank goes in front of the first non-blank character, so the length stays
                // the same: "    -0.00" becomes "     0.00".
                const size_t pad = text.find_first_not_of(L' ');
                text.insert(pad == std::wstring::npos ? 0 : pad, 1, L' ');
            }
        }
        return CString(text.c_str());
    }
    // The conversion's width in '#', the rest of the format as it stands.
    const std::wstring f = format;
    std::wstring out;
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] != L'%' || i + 1 >= f.size()) {
            out += f[i];
            continue;
        }
        if (f[i + 1] == L'%') {
            out += L'%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < f.size() && (f[j] == L'-' || f[j] == L'+' || f[j] == L' ' || f[j] == L'0' || f[j] == L'#'))
            ++j;
        int width = 0;
        while (j < f.size() && std::iswdigit(f[j]))
            width = width * 10 + (f[j++] - L'0');
        if (j < f.size() && f[j] == L'.') {
            ++j;
            while (j < f.size() && std::iswdigit(f[j]))
                ++j;
        }
        // A conversion without a width still gets one '#', so the cell is never empty.
        out.append(static_cast<size_t>(width > 0 ? width : 1), L'#');
        // The for loop's increment then steps past the conversion letter; a format ending in the
        // middle of a conversion ends the loop.
        i = j; // the conversion letter
    }
    return CString(out.c_str());
}

CString FormatMultiByte(int width, const CString& text, bool leftAlign)
{
    // The width is counted in CP932 bytes, so a full-width character uses two of it: one
    // full-width character in width 9 gets seven blanks.
    const int pad = width - cp932::ByteLength(text.str());
    CString s = text;
    if (pad > 0)
        s = leftAlign ? text + CString(L' ', pad) : CString(L' ', pad) + text;
    // Only an empty text with no room to pad (width 0 or less) comes out as "*"; an empty text in
    // a positive width comes out as blanks.
    return s.IsEmpty() ? CString(L"*") : s;
}

CString FitCaseName(int width, const CString& name)
{
    CString fitted;
    int used = 0;
    // Characters are taken from the front while their bytes still fit, so a full-width character
    // is never split. Example: five full-width characters in width 8 keep the first four.
    for (wchar_t c : name.str()) {
        const int w = cp932::ByteLength(std::wstring_view(&c, 1));
        if (used + w > width)
            break;
        fitted += c;
        used += w;
    }
    return FormatMultiByte(width, fitted);
}

CString FormatValueRow(const double* values, int decimals, const BYTE* flags, int count)
{
    // Each cell is nine characters, a leading blank and the eight-wide number. A hidden position
    // adds no cell, so the row closes up instead of leaving a gap.
    const CString format = CellFormat(L" %%8.%if", decimals);
    CString row;
    for (int p = 0; p < count; ++p)
        if (Shown(flags, p))
            row += FormatNumber(format, values[p]);
    return row;
}

CString FormatIndexedValueRow(const double* table, const int* index, const BYTE* flags, int count)
{
    CString row;
    for (int p = 0; p < count; ++p)
        if (Shown(flags, p))
            row += FormatNumber(L" %8.3f", table[index[p]]);
    return row;
}

CString FormatColumnEndValueRow(const double* table, const int* rowOf, int decimals, const BYTE* flags, int count)
{
    const CString format = CellFormat(L" %%8.%if", decimals);
    CString row;
    for (int p = 0; p < count; ++p)
        if (Shown(flags, p))
            row += FormatNumber(format, table[rowOf[p] * count + p]);
    return row;
}

CString FormatCaseValueRow(const double* table, const int* rowOf, int decimals, const BYTE* flags, int count)
{
    const CString format = CellFormat(L" %%8.%if", decimals);
    CString row;
    for (int p = 0; p < count; ++p) {
        if (!Shown(flags, p))
            continue;
        // A governing row of 0 (the long-term row) or below gets nine blanks, the width of a value
        // cell, so the later cells stay aligned.
        row += rowOf[p] < 1 ? CString(L' ', 9) : FormatNumber(format, table[rowOf[p] * count + p]);
    }
    return row;
}

CString FormatDashRow(const BYTE* flags, int count)
{
    CString row;
    for (int p = 0; p < count; ++p)
        if (Shown(flags, p))
            row += L"      ---";
    return row;
}

namespace {
// Marks the values below the limit (under) or above it.
CString FormatMarkedRow(const double* values, int decimals, double limit, bool under, const BYTE* flags, int count,
                        int* marks)
{
    // The format has no leading blank. The single blank that opens the row, plus the mark or blank
    // after each number, keeps each cell nine wide, with the mark in its last place.
    const CString format = CellFormat(L"%%8.%if", decimals);
    CString row(L" ");
    int n = 0;
    for (int p = 0; p < count; ++p) {
        if (!Shown(flags, p))
            continue;
        // The comparison is strict, so a value equal to the limit is not marked. A NaN is never
        // marked, because every comparison with it is false.
        const bool mark = under ? values[p] < limit : values[p] > limit;
        row += FormatNumber(format, values[p]) + (mark ? L"*" : L" ");
        n += mark ? 1 : 0;
    }
    // marks is optional; when it is given it receives the number of marked shown positions.
    if (marks)
        *marks = n;
    return row;
}
} // namespace

CString FormatValueRowUnderLimit(const double* values, int decimals, double limit, const BYTE* flags, int count,
                                 int* marks)
{
    return FormatMarkedRow(values, decimals, limit, true, flags, count, marks);
}

CString FormatValueRowOverLimit(const double* values, int decimals, double limit, const BYTE* flags, int count,
                                int* marks)
{
    return FormatMarkedRow(values, decimals, limit, false, flags, count, marks);
}

CString FormatParenValueRow(const double* values, const BYTE* flags, int count)
{
    CString row;
    for (int p = 0; p < count; ++p)
        if (Shown(flags, p))
            row += FormatNumber(L"(%7.1f)", values[p]);
    return row;
}

CString FormatInverseRatioRow(const double* values, double limit, const BYTE* flags, int count, int* marks)
{
    CString row;
    int n = 0;
    for (int p = 0; p < count; ++p) {
        if (!Shown(flags, p))
            continue;
        // The mark tests the value, but the cell shows its reciprocal. Example: value 2.5 with
        // limit 3 shows "  1/0.4 " followed by "*". A zero value has an infinite reciprocal and
        // shows as "  1/####".
        const bool mark = values[p] < limit;
        row += FormatNumber(L"  1/%-4.1f", 1.0 / values[p]) + (mark ? L"*" : L" ");
        n += mark ? 1 : 0;
    }
    if (marks)
        *marks = n;
    return row;
}

CString FormatColumnEndPairRow(const double* first, const double* second, int decimals, const BYTE* flags, int count)
{
    const CString format = CellFormat(L"%%3.%if", decimals);
    CString row;
    for (int p = 0; p < count; ++p)
        if (Shown(flags, p))
            row += L" " + FormatNumber(format, first[p]) + L"[" + FormatNumber(format, second[p]) + L"]";
    return row;
}

CString FormatEndValueRow(double iEnd, double jEnd, const BYTE* flags, int count)
{
    CString row;
    for (int p = 0; p < count; ++p) {
        if (!Shown(flags, p))
            continue;
        // p counts all positions, shown or not, so iEnd appears only when position 0 is shown and
        // jEnd only when the last position is.
        if (p == 0)
            row += FormatNumber(L" %8.1f", iEnd);
        else if (p == count - 1)
            row += FormatNumber(L" %8.1f", jEnd);
        else
            row += CString(L' ', 9);
    }
    return row;
}

CString FormatRcBeamPositionHeader(const BYTE* flags)
{
    // Each cell is three blanks and three full-width characters, nine CP932 bytes, the width of a
    // value cell.
    static const wchar_t* const kCells[5] = {L"   ｉ　端", L"   ハンチ", L"   中　央", L"   ハンチ", L"   ｊ　端"};
    CString row;
    for (int p = 0; p < 5; ++p)
        if (Shown(flags, p))
            row += kCells[p];
    return row;
}

CString FormatBeamPositionHeader(const BYTE* flags)
{
    // The seven cells follow the position order of the beam force tables, and flags index them the
    // same way.
    static const wchar_t* const kCells[kBeamPositions] = {L"   ｉ　端", L"   ハンチ", L"   継　手", L"   中　央",
                                                          L"   継　手", L"   ハンチ", L"   ｊ　端"};
    CString row;
    for (int p = 0; p < kBeamPositions; ++p)
        if (Shown(flags, p))
            row += kCells[p];
    return row;
}

CString FormatColumnEndHeader(const BYTE* flags)
{
    // The four cells follow the order of the four entries per row that the column-end rows read.
    static const wchar_t* const kCells[4] = {L"   ｉ端Ｘ", L"   ｊ端Ｘ", L"   ｉ端Ｙ", L"   ｊ端Ｙ"};
    CString row;
    for (int p = 0; p < 4; ++p)
        if (Shown(flags, p))
            row += kCells[p];
    return row;
}

CString FormatCaseNameRow(const DesignSheetState& state, const int* rowOf, const BYTE* flags, int count)
{
    CString row;
    for (int p = 0; p < count; ++p) {
        if (!Shown(flags, p))
            continue;
        const int r = rowOf[p];
        // A row outside 0 to kRows - 1 shows as "NON". The blank plus the eight fitted bytes keeps
        // the cell nine wide.
        row += L" " + FitCaseName(8, r < 0 || r >= DesignSheetState::kRows ? CString(L"NON") : state.rowName[r]);
    }
    return row;
}

CString FormatTextRow(const CString* texts, const BYTE* flags, int count)
{
    CString row;
    for (int p = 0; p < count; ++p)
        if (Shown(flags, p))
            row += FormatMultiByte(9, texts[p]);
    return row;
}

CString FormatVerdictRow(const int* failures, const BYTE* flags, int count, int* failed)
{
    CString row;
    int n = 0;
    for (int p = 0; p < count; ++p) {
        if (!Shown(flags, p))
            continue;
        // Any non-zero failure code counts as a failed position.
        if (failures[p] != 0) {
            row += L"     *NG*";
            ++n;
        } else {
            row += L"      OK ";
        }
    }
    if (failed)
        *failed = n;
    return row;
}

void DrawUnderline(CDC* dc, const CPoint& cursor, int width, int lineHeight)
{
    if (!dc)
        return;
    // With lineHeight 16, a tenth is 1.6, which truncates to 1, so the line runs one unit above
    // the cursor.
    const int y = cursor.y - static_cast<int>(0.1 * lineHeight);
    dc->MoveTo(cursor.x, y);
    dc->LineTo(cursor.x + width, y);
}

namespace {
// The text at (x, y), condensed to room when the face draws it wider.
void DrawCondensedText(CDC& dc, int x, int y, const CString& text, int room)
{
    const CFont* font = dc.GetCurrentFont();
    const long long drawn = dc.GetTextExtent(text).cx;
    // Without a current font, or when the text already fits, it is drawn as it is.
    if (!font || drawn <= room) {
        dc.TextOut(x, y, text);
        return;
    }
    LOGFONT lf = font->GetDesc();
    // The face's own width is a character width of half its height.
    const long long natural =
        lf.lfWidth != 0 ? std::llabs(lf.lfWidth) : GetFontCharHeight(lf, dc.GetDeviceCaps(LOGPIXELSY)) / 2;
    // The first guess scales the natural width by room over the drawn width: natural 8, room 60
    // and drawn 80 give 6. Each pass makes a font of that width and measures again, one unit
    // narrower each time. Width 1 is drawn whatever its extent, which ends the loop. max(1, room)
    // keeps the guess positive for a room of 0 or less.
    for (long long width = std::max(1LL, natural * std::max(1, room) / drawn);; --width) {
        lf.lfWidth = static_cast<LONG>(width);
        CFont condensed;
        condensed.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&condensed);
        if (width == 1 || dc.GetTextExtent(text).cx <= room) {
            dc.TextOut(x, y, text);
            dc.SelectObject(old);
            return;
        }
        // The device context gets its own font back before the condensed font goes out of scope at
        // the end of the pass.
        dc.SelectObject(old);
    }
}

// The text at (x, y) within room. A sheet is fixed-pitch text, but the
// Latin letters of the substitute for the sheet's face are wider than half
// a line height, so that a row of them would run over the column's rule:
// a row the face draws wider than room is drawn word by word, each word at
// its fixed-pitch place and condensed to its fixed-pitch width (the last
// also to what is left of room), so that the words keep to their cells.
void DrawSheetText(CDC& dc, int x, int y, const CString& text, int room)
{
    // Blanks at the end draw nothing: they may reach past the rule.
    CString inked(text);
    // The trimmed copy is used only for measuring; a text that fits is drawn with its trailing
    // blanks.
    inked.TrimRight(L' ');
    const CFont* font = dc.GetCurrentFont();
    // With no room at all, the text is drawn as it is instead of being condensed.
    if (!font || room <= 0 || dc.GetTextExtent(inked).cx <= room) {
        dc.TextOut(x, y, text);
        return;
    }
    const LOGFONT lf = font->GetDesc();
    const int dpi = dc.GetDeviceCaps(LOGPIXELSY);
    const int length = inked.GetLength();
    // The loop stops at the trimmed length, so trailing blanks are never visited; each word is a
    // run of non-blanks.
    for (int first = 0; first < length;) {
        if (text[first] == L' ') {
            ++first;
            continue;
        }
        int end = first;
        while (end < length && text[end] != L' ')
            ++end;
        const CString word = text.Mid(first, end - first);
        // A word's offset is the fixed-pitch extent of everything before it, blanks included,
        // which puts it where a fixed-pitch face would.
        const int offset = FixedTextExtent(lf, text.Left(first), dpi).cx;
        // A word's room is its own fixed-pitch width, capped by what is left of the column. That
        // can be zero or negative for a word that starts past the rule, and the word is then
        // condensed down to width 1.
        const int wordRoom = std::min(FixedTextExtent(lf, word, dpi).cx, room - offset);
        DrawCondensedText(dc, x + offset, y, word, wordRoom);
        first = end;
    }
}

} // namespace

void DrawTextLine(CDC& dc, CPoint& cursor, const CString& text, int advance, int room)
{
    DrawSheetText(dc, cursor.x, cursor.y, text, room);
    cursor.y += advance;
}

void DrawWarningText(CDC& dc, const CString& text, int x, int y)
{
    const COLORREF old = dc.SetTextColor(RGB(255, 0, 0));
    // A zero-width rectangle with DT_NOCLIP: the text starts at its left edge and runs on
    // unclipped.
    const CRect rect(x + 10, y, x + 10, y + 10);
    dc.DrawText(text, &rect, DT_NOCLIP);
    dc.SetTextColor(old);
}

bool SheetColumnIsHidden(const CPoint& cursor, int width, int height, const CRect* clip)
{
    if (!clip)
        return false;
    // The edges are compared inclusively, so a column that just touches the clip counts as
    // visible.
    return cursor.x + width < clip->left || cursor.x > clip->right || cursor.y + height < clip->top ||
           cursor.y > clip->bottom;
}

// m_top keeps the cursor's starting y, the top of Close's vertical lines. The cursor is held by
// reference, so every row also moves the caller's cursor.
SheetColumnWriter::SheetColumnWriter(CDC& dc, CPoint& cursor, int width, int lineHeight)
    : m_dc(dc), m_cursor(cursor), m_width(width), m_lineHeight(lineHeight), m_top(cursor.y)
{
}

void SheetColumnWriter::Row(const CString& text)
{
    DrawTextLine(m_dc, m_cursor, text, m_lineHeight, m_width);
}

void SheetColumnWriter::IndentedRow(const CString& text)
{
    // The indent comes off the room too, so the indented text still stops at the column's right
    // edge.
    DrawSheetText(m_dc, m_cursor.x + m_lineHeight, m_cursor.y, text, m_width - m_lineHeight);
    m_cursor.y += m_lineHeight;
}

void SheetColumnWriter::Rule()
{
    // A rule does not move the cursor; it is drawn just above the top of the next row.
    DrawUnderline(&m_dc, m_cursor, m_width, m_lineHeight);
}

void SheetColumnWriter::Warnings(const CString& text)
{
    if (!text.IsEmpty())
        DrawWarningText(m_dc, text, m_cursor.x, m_cursor.y);
}

// Without bothEdges only the right edge is drawn, which the next column shares as its left edge.
// The cursor is left at the column's bottom-right.
void SheetColumnWriter::Close(bool bothEdges)
{
    if (bothEdges) {
        m_dc.MoveTo(m_cursor.x, m_top);
        m_dc.LineTo(m_cursor.x, m_cursor.y);
    }
    m_cursor.x += m_width;
    m_dc.MoveTo(m_cursor.x, m_top);
    m_dc.LineTo(m_cursor.x, m_cursor.y);
}

bool SheetLayout::RuleAfter(int row) const
{
    for (int r : rulesAfter)
        if (r == row)
            return true;
    return false;
}

void DrawSheetHeadings(CDC& dc, CPoint& cursor, const DesignSheetState& state, const SheetLayout& layout)
{
    // Headings are numbered from 1, matching rulesAfter; the first rule is the one above row 1.
    SheetColumnWriter w(dc, cursor, state.HeadingWidth(), state.lineHeight);
    w.Rule();
    for (int row = 1; row <= layout.Lines(); ++row) {
        w.Row(layout.headings[static_cast<size_t>(row - 1)]);
        if (layout.RuleAfter(row))
            w.Rule();
    }
    w.Close(true);
}

SheetColumnRows::SheetColumnRows(CDC& dc, CPoint& cursor, int width, const DesignSheetState& state,
                                 const SheetLayout& layout, const BYTE* flags, int count)
    : m_writer(dc, cursor, width, state.lineHeight), m_state(state), m_layout(layout), m_flags(flags), m_count(count)
{
    // Each member column opens with the rule above its first row, level with the heading column's.
    m_writer.Rule();
}

void SheetColumnRows::Head(const CString& name, const CString& position)
{
    // The name and the position take row numbers 1 and 2 of the layout.
    for (const CString* text : {&name, &position}) {
        m_writer.IndentedRow(*text);
        if (m_layout.RuleAfter(++m_row))
            m_writer.Rule();
    }
}

void SheetColumnRows::Put(const CString& text)
{
    m_writer.Row(text);
    // Each Put moves m_row on by one, so rows must come in the layout's order for each rule to
    // fall after the right row.
    if (m_layout.RuleAfter(++m_row))
        m_writer.Rule();
}

void SheetColumnRows::PutIndented(const CString& text)
{
    m_writer.IndentedRow(text);
    if (m_layout.RuleAfter(++m_row))
        m_writer.Rule();
}

CString SheetColumnRows::Values(const double* values, int decimals) const
{
    return FormatValueRow(values, decimals, m_flags, m_count);
}

CString SheetColumnRows::ShortTerm(const CString& text) const
{
    // A run with only the long-term row shows dashes, one cell per shown position.
    return m_state.HasShortTerm() ? text : FormatDashRow(m_flags, m_count);
}

CString SheetColumnRows::ShortTerm(const CString& text, const wchar_t* dashes) const
{
    return m_state.HasShortTerm() ? text : CString(dashes);
}

void SheetColumnRows::PutAllowables(const double* ftL, const double* ftS, const double* fcL, const double* fcS,
                                    const double* fb1, const double* fb2, const double* fbL, const double* fbS)
{
    // Nine rows in this order. The fifth, the constant 1.000, is a single nine-wide cell however
    // many positions are shown.
    Put(Values(ftL, 1));
    Put(ShortTerm(Values(ftS, 1)));
    Put(Values(fcL, 1));
    Put(ShortTerm(Values(fcS, 1)));
    Put(FormatNumber(L"%9.3f", 1.0));
    Put(Values(fb1, 1));
    Put(Values(fb2, 1));
    Put(Values(fbL, 1));
    Put(ShortTerm(Values(fbS, 1)));
}

void SheetColumnRows::Finish(const CString& warnings)
{
    m_writer.Warnings(warnings);
    // Only the right edge is drawn, because the column's left edge is the previous column's right
    // edge.
    m_writer.Close(false);
}
