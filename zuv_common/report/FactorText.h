// The factors of a restraint change in a report row, in both programs: a
// factor of 1 (no change) and of 0 (released) by their own texts, any other
// by the number format.
#pragma once

#include "framework/base/String.h"

struct FactorTexts {
    const wchar_t* one;
    const wchar_t* zero;
    const wchar_t* other; // takes the factor as a double
};

inline CString FormatFactors(const float* factors, int count, const FactorTexts& texts)
{
    CString s;
    for (int k = 0; k < count; ++k) {
        const float f = factors[k];
        if (f == 1.0f)
            s += texts.one;
        else if (f == 0.0f)
            s += texts.zero;
        else
            s.AppendFormat(texts.other, static_cast<double>(f));
    }
    return s;
}

// The HTML cells of the factors.
inline constexpr FactorTexts kFactorHtmlCells{L"<td>-</td>", L"<td>0</td>", L"<td>%g</td>"};
