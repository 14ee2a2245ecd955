/*
 * Builds the result drawings' value formats by putting the requested decimal digit in place of
 * each '2', and picks the compression or tension letter of an end axial force.
 */
#include "zuv_view/StressText.h"

CString FormatWithDecimals(const wchar_t* format, wchar_t digit)
{
    CString s(format);
    for (int i = 0; i < s.GetLength(); ++i)
        if (s[i] == L'2')
            s.str()[static_cast<size_t>(i)] = digit;
    return s;
}

StressFormats::StressFormats(wchar_t digit)
    : moment(FormatWithDecimals(L" %+.2f ", digit)), shear(FormatWithDecimals(L"(%+.2f)", digit)),
      memberAxial(FormatWithDecimals(L" % .2f%s", digit)), wallAxial(FormatWithDecimals(L" %+.2f%s", digit))
{
}

const wchar_t* AxialMarkI(double n) { return n >= 0 ? L"C" : L"T"; }
// A zero force reads "C" at both ends.
const wchar_t* AxialMarkJ(double n) { return n > 0 ? L"T" : L"C"; }
