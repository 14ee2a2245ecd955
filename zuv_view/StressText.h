// The value texts of the force diagrams of both programs: the formats with
// the view's number of decimals, the compression or tension letters of the
// end axial forces and the smallest largest value a diagram is drawn for.
#pragma once

#include "framework/base/String.h"

// A value format of the result drawings with the number of decimals (a
// digit character) in place of every 2.
CString FormatWithDecimals(const wchar_t* format, wchar_t digit);

// The value formats with the number of decimals (a digit character) in
// place of their 2: moments " %+.2f ", shears "(%+.2f)", member axial
// forces " % .2f%s" and wall axial forces " %+.2f%s" (value, then "C" or
// "T").
struct StressFormats {
    explicit StressFormats(wchar_t digit);
    CString moment, shear, memberAxial, wallAxial;
};

// The compression or tension mark of an end axial force: at end i "C" for
// N >= 0, at end j "T" for N > 0.
const wchar_t* AxialMarkI(double n);
const wchar_t* AxialMarkJ(double n);

// A diagram kind is drawn only when its largest value exceeds this.
constexpr double kSmallestStressMaximum = 0.01;
