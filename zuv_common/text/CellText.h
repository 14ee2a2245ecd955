// Grid cell texts shared by the record tables.
#pragma once

#include "framework/base/String.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <initializer_list>

// A grid cell holds 30 characters with the terminator.
constexpr int kCellTextLength = 29;

// What a record's cell edit (SetCellText) changed. The record only reports
// it; the document's cell edit acts on it. The values are those the grid
// services rely on.
enum class CellChange : int {
    Unchanged = 0,         // nothing changed, or the text was refused
    ResultsDiscarded = 1,  // changed; the analysis results are no longer valid
    ResultsKept = 2,       // changed; the results stay valid
    CloseDesignWindow = 3, // changed; results kept, the design-check window closes
};

// The absolute value of the typed integer (leading-text conversion), without
// overflow for INT_MIN.
inline int AbsCellInt(const CString& text)
{
    const long long n = std::llabs(static_cast<long long>(ToInt(text)));
    return static_cast<int>(std::min<long long>(n, INT_MAX));
}

// True when bit (0..31) of the word is set.
inline bool TestBit(uint32_t word, int bit)
{
    return ((word >> bit) & 1u) != 0;
}

// Cuts a cell text to what a grid cell holds and returns its length.
inline int FinishCellText(CString& text)
{
    text.Truncate(kCellTextLength);
    return text.GetLength();
}

// A value rounded to n decimals, halves upwards: floor(v * 10^n + 0.5) / 10^n.
inline double RoundDecimals(double v, int n)
{
    const double p = std::pow(10.0, n);
    return std::floor(v * p + 0.5) / p;
}

// A real value of a record with the grid column that shows it.
struct RealCell {
    int column;
    double value;
};

// The first of the cells whose value is not finite: its column, with the
// value; 0 when every value is finite. A record names the real values it
// holds this way, so that a check can refuse a non-finite one read from a
// file and name where it is.
inline int FirstNonFiniteCell(std::initializer_list<RealCell> cells, double& value)
{
    for (const RealCell& c : cells) {
        if (!std::isfinite(c.value)) {
            value = c.value;
            return c.column;
        }
    }
    return 0;
}

// The same over a run of values shown in consecutive columns from the first.
template <class V>
int FirstNonFiniteRun(int firstColumn, const V* values, int count, double& value)
{
    for (int k = 0; k < count; ++k) {
        if (!std::isfinite(static_cast<double>(values[k]))) {
            value = static_cast<double>(values[k]);
            return firstColumn + k;
        }
    }
    return 0;
}

// Stores the value when it differs from the field; true when it did.
template <class T>
bool AssignIfChanged(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// A typed name cell: its first length characters become the name when they
// differ from it; true when they did.
inline bool SetCellName(CString& name, const CString& text, int length)
{
    return AssignIfChanged(name, text.Left(length));
}

// A node typed by its number (1 .. nodeCount) into a reference held from 0;
// true when it changed the reference, false for a number outside the nodes.
inline bool SetNodeCell(int32_t& node, int typed, int nodeCount)
{
    return typed >= 1 && typed <= nodeCount && AssignIfChanged(node, static_cast<int32_t>(typed - 1));
}

// Reads "%i-%i" (the C library's conversion: decimal, or octal and hex with
// their prefixes). True when both numbers were read; first and second as
// written.
inline bool ParseNodePairText(const CString& text, int& first, int& second)
{
    int a = 0, b = 0;
    if (std::swscanf(text.GetString(), L"%i-%i", &a, &b) != 2)
        return false;
    first = a;
    second = b;
    return true;
}
