/*
 * Tests CString: printf-style formatting checked against the C library, formatting and parsing
 * that ignore the process locale, substring and search operations, ordering by code unit, UTF-8,
 * UTF-16 and CP932 conversion, and parsing of leading numbers. The CLibrary helper renders the
 * same format and value with snprintf, so that output serves as the reference.
 */
#include "framework/base/Cp932.h"
#include "framework/base/String.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

template <class T>
CString CLibrary(const char* format, T value)
{
    // snprintf with a null buffer returns the length needed. One more byte holds the terminator,
    // which pop_back removes before the UTF-8 conversion.
    std::string buf(static_cast<size_t>(std::snprintf(nullptr, 0, format, value)) + 1, '\0');
    std::snprintf(buf.data(), buf.size(), format, value);
    buf.pop_back();
    return CString::FromUtf8(buf);
}

} // namespace

TEST(StringFormat, MatchesCLibrary)
{
    // The value 12.345 rounds to +12.35 and is right-aligned in 8 places. %s accepts a CString as
    // well as a wide literal.
    EXPECT_EQ(CString::Formatted(L"X:%+8.02f", 12.345), L"X:  +12.35");
    EXPECT_EQ(CString::Formatted(L"%g", 0.0001), L"0.0001");
    EXPECT_EQ(CString::Formatted(L"%12.3e", 12345.678), L"   1.235e+04");
    EXPECT_EQ(CString::Formatted(L"%-5i|", 42), L"42   |");
    EXPECT_EQ(CString::Formatted(L"%03i", 7), L"007");
    EXPECT_EQ(CString::Formatted(L"%s-%s", CString(L"節点"), L"x"), L"節点-x");
}

TEST(StringFormat, NumbersAsTheCLibraryWritesThem)
{
    const char* doubleFormats[] = {"%+8.02f", "%g", "%12.3e", "%f", "%.0f", "%8.3f", "%-10.2f|", "%010.3f", "%G",
                                   "%.10g", "%E", "%#.0f", "% .2f", "%7.1f", "%.3f"};
    // The values include negative zero, halves, tiny and huge magnitudes, so rounding, sign and
    // exponent handling are all compared.
    const double doubles[] = {0.0, -0.0, 1.0, -1.5, 12.345, 0.125, 2.5, 1e-5, 123456789.0, -9.87654321e-12, 1e300};
    for (const char* f : doubleFormats) {
        CString wf = CString::FromUtf8(f);
        for (double d : doubles) {
            SCOPED_TRACE(std::string(f) + " " + std::to_string(d));
            EXPECT_EQ(CString::Formatted(wf, d), CLibrary(f, d));
        }
    }
    const char* intFormats[] = {"%d", "%i", "%-5i|", "%03i", "%5d", "%+d", "%x", "%X", "%08X", "%o", "%.3d", "% d"};
    const int ints[] = {0, 7, -7, 42, 12345, -2147483647 - 1, 2147483647};
    for (const char* f : intFormats) {
        CString wf = CString::FromUtf8(f);
        for (int v : ints) {
            SCOPED_TRACE(std::string(f) + " " + std::to_string(v));
            EXPECT_EQ(CString::Formatted(wf, v), CLibrary(f, v));
        }
    }
}

TEST(StringFormat, TypedArgumentsAndTextConversions)
{
    // Width and length modifiers of the platform are accepted; the argument's
    // own type decides.
    EXPECT_EQ(CString::Formatted(L"%u", -1), L"4294967295");
    EXPECT_EQ(CString::Formatted(L"%x", -1), L"ffffffff");
    // %llu of -1 prints as an unsigned 64-bit value.
    EXPECT_EQ(CString::Formatted(L"%I64d|%lld|%llu", int64_t(-5), int64_t(1) << 40, int64_t(-1)),
              L"-5|1099511627776|18446744073709551615");
    // The l and h modifiers are accepted and change nothing. 2.25 at one decimal gives 2.2.
    EXPECT_EQ(CString::Formatted(L"%ld %hd %5.1lf", 3, 4, 2.25), L"3 4   2.2");
    // Each '*' takes the next argument: width 4 for 1, left-justified width 3 for 2, and precision
    // 2 for 3.14159.
    EXPECT_EQ(CString::Formatted(L"[%*d|%-*d|%.*f]", 4, 1, 3, 2, 2, 3.14159), L"[   1|2  |3.14]");
    // Width and precision count characters, so "%.2s" keeps two kanji.
    EXPECT_EQ(CString::Formatted(L"%5s|%-5s|%.2s", L"ab", CString(L"梁"), L"長い文字"), L"   ab|梁    |長い");
    EXPECT_EQ(CString::Formatted(L"%c%C%%", L'柱', 'x'), L"柱x%");
    // A number given to the other kind of conversion is converted.
    EXPECT_EQ(CString::Formatted(L"%d|%.1f", 2.9, 3), L"2|3.0");
    EXPECT_EQ(CString::Formatted(L"%d", std::nan("")), L"0");
    // Missing arguments produce nothing; %n is never honoured.
    EXPECT_EQ(CString::Formatted(L"a%db%n"), L"ab%n");
}

TEST(StringFormat, DecimalPointIgnoresTheProcessLocale)
{
    // The name is copied because the next setlocale call may overwrite the string it points to.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    // Under a decimal-comma locale the output and the parsers still use '.'.
    EXPECT_EQ(CString::Formatted(L"%.2f", 1.5), L"1.50");
    EXPECT_EQ(ToDouble(L"2.75"), 2.75);
    // Hexadecimal floats are not parsed; only the leading 0 counts.
    EXPECT_EQ(ToDouble(L"0x1p4"), 0.0);
    EXPECT_EQ(ToDoubleSaturated(L"-2.75e1"), -27.5);
    double whole = 0;
    EXPECT_TRUE(ParseWholeDouble(L" 2.75 ", whole));
    EXPECT_EQ(whole, 2.75);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(StringOps, ExtractSearchAndModify)
{
    // Indexes count wchar_t units, and "節点" is two of them. Out-of-range counts and starts clamp:
    // Left(-1) is empty, Mid(-3, 2) starts at 0 and Mid(20) is empty.
    const CString s = L"節点-Node-12";
    EXPECT_EQ(s.Left(2), L"節点");
    EXPECT_EQ(s.Left(99), s);
    EXPECT_EQ(s.Left(-1), L"");
    EXPECT_EQ(s.Right(2), L"12");
    EXPECT_EQ(s.Right(99), s);
    EXPECT_EQ(s.Mid(3, 4), L"Node");
    EXPECT_EQ(s.Mid(8), L"12");
    EXPECT_EQ(s.Mid(-3, 2), L"節点");
    EXPECT_EQ(s.Mid(20), L"");
    EXPECT_EQ(s.Find(L'-'), 2);
    EXPECT_EQ(s.Find(L'-', 3), 7);
    EXPECT_EQ(s.Find(L"Node"), 3);
    EXPECT_EQ(s.Find(L"node"), -1);
    EXPECT_EQ(s.Find(L'-', 99), -1);
    EXPECT_EQ(s.ReverseFind(L'-'), 7);
    EXPECT_EQ(s.ReverseFind(L'x'), -1);

    CString r = L"a,b,,c";
    // Replace returns the number of replacements, here the 3 commas. An empty search string
    // replaces nothing and returns 0.
    EXPECT_EQ(r.Replace(L",", L", "), 3);
    EXPECT_EQ(r, L"a, b, , c");
    EXPECT_EQ(r.Replace(L'a', L'A'), 1);
    EXPECT_EQ(r.Replace(L"", L"x"), 0);
    EXPECT_EQ(r, L"A, b, , c");

    // Trimming removes spaces, tabs, CR and LF; Trim(ch) removes the given character instead.
    CString t = L" \t 梁 1 \r\n";
    EXPECT_EQ(CString(t).TrimRight(), L" \t 梁 1");
    EXPECT_EQ(CString(t).TrimLeft(), L"梁 1 \r\n");
    EXPECT_EQ(t.Trim(), L"梁 1");
    EXPECT_EQ(CString(L"xx12xx").Trim(L'x'), L"12");

    // Case: ASCII and full-width Latin letters only, whatever the locale.
    EXPECT_EQ(CString(L"abcＡｂｃ節é").MakeUpper(), L"ABCＡＢＣ節é");
    EXPECT_EQ(CString(L"ABCＡｂｃ節É").MakeLower(), L"abcａｂｃ節É");
    EXPECT_EQ(CString(L"Hash").CompareNoCase(L"hASH"), 0);
    EXPECT_LT(CString(L"a").CompareNoCase(L"B"), 0);
    EXPECT_GT(CString(L"ab").CompareNoCase(L"A"), 0);
}

TEST(StringOps, ComparisonByCodeUnitAndConcatenation)
{
    // 'Z' is 0x5A and 'a' is 0x61, so the order is by code unit, not alphabetical. A prefix sorts
    // before the longer string.
    EXPECT_LT(CString(L"Z"), CString(L"a"));
    EXPECT_LT(CString(L"あ"), CString(L"ア"));
    EXPECT_LT(CString(L"ab"), CString(L"abc"));
    EXPECT_EQ(CString(L"ab").Compare(L"ab"), 0);
    EXPECT_LT(CString(L"ab").Compare(L"b"), 0);
    CString c = CString(L"X") + L"-" + CString(L"1") + L'a';
    c += L'b';
    c += L"節";
    EXPECT_EQ(c, L"X-1ab節");
    EXPECT_EQ(c.GetLength(), 6);
}

TEST(StringEncoding, Utf8AndUtf16)
{
    // The last character lies beyond the 16-bit range. It takes four UTF-8 bytes and a surrogate
    // pair in UTF-16, but it is one wchar_t here.
    const CString s = CString(L"A節") + static_cast<wchar_t>(0x2000B);
    EXPECT_EQ(s.ToUtf8(), "A\xE7\xAF\x80\xF0\xA0\x80\x8B");
    EXPECT_EQ(CString::FromUtf8("A\xE7\xAF\x80\xF0\xA0\x80\x8B"), s);
    EXPECT_EQ(s.ToUtf16(), (std::u16string{u'A', u'\x7BC0', u'\xD840', u'\xDC0B'}));
    EXPECT_EQ(CString::FromUtf16(s.ToUtf16()), s);
    // Invalid UTF-8 becomes U+FFFD, one per bad byte; the rest survives.
    EXPECT_EQ(CString::FromUtf8("a\xFF" "b\xE7\xAF"), CString(L"a\xFFFD" L"b\xFFFD\xFFFD"));
}

TEST(StringEncoding, Cp932BytesAndWidths)
{
    struct Case {
        const wchar_t* text;
        const char* bytes;
    };
    // Each case is checked four ways: the lenient conversion, its byte length, the conversion
    // back, and the strict conversion.
    const Case cases[] = {
        {L"日本語", "\x93\xFA\x96\x7B\x8C\xEA"},
        {L"㎡", "\x87\x75"},
        {L"①②③", "\x87\x40\x87\x41\x87\x42"},
        {L"～", "\x81\x60"},        // FULLWIDTH TILDE, as Windows text has it
        {L"ｶﾀｶﾅ", "\xB6\xC0\xB6\xC5"}, // half-width katakana: one byte each
        {L"H形鋼 200", "H\x8C\x60\x8D\x7C 200"},
        {L"－∥￢", "\x81\x7C\x81\x61\x81\xCA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        const std::string bytes = c.bytes;
        EXPECT_EQ(CString(c.text).ToCp932(), bytes);
        EXPECT_EQ(CString(c.text).Cp932Length(), static_cast<int>(bytes.size()));
        EXPECT_EQ(CString::FromCp932(bytes), c.text);
        std::string strict;
        EXPECT_TRUE(cp932::TryFromWide(c.text, strict));
        EXPECT_EQ(strict, bytes);
    }
    // The wave dash of other systems is written as the same byte pair.
    EXPECT_EQ(CString(L"〜").ToCp932(), "\x81\x60");
    // Characters CP932 lacks become '?', one byte wide.
    EXPECT_EQ(CString(L"a한€b").ToCp932(), "a??b");
    // Each '?' stands for one character and counts as one byte: a, ?, b makes 3.
    EXPECT_EQ(CString(L"a한b").Cp932Length(), 3);
    // The strict conversion refuses them instead, a literal '?' passes.
    std::string strict;
    EXPECT_FALSE(cp932::TryFromWide(L"a한b", strict));
    EXPECT_FALSE(cp932::TryFromWide(L"€", strict));
    // Only characters that CP932 lacks make the strict conversion fail.
    EXPECT_TRUE(cp932::TryFromWide(L"a?b", strict));
    EXPECT_EQ(strict, "a?b");
    // A lead byte without its trail byte, and a lead byte before a control.
    EXPECT_EQ(CString::FromCp932("a\x93"), CString(L"a\xFFFD"));
    // A lead byte before a control gives U+FFFD and keeps the control character.
    EXPECT_EQ(CString::FromCp932("\x93\n"), CString(L"\xFFFD\n"));
}

TEST(StringConversion, LeadingNumbersAsTheCLibrary)
{
    EXPECT_EQ(ToInt(L"  42abc"), 42);
    EXPECT_EQ(ToInt(L"-17"), -17);
    EXPECT_EQ(ToInt(L"abc"), 0);
    // A value too large for int clamps to INT_MAX.
    EXPECT_EQ(ToInt(L"99999999999"), 2147483647);
    EXPECT_EQ(ToDouble(L" 1.5e3x"), 1500.0);
    EXPECT_EQ(ToDouble(L""), 0.0);
}

// Only the decimal number a text begins with counts: hexadecimal forms read
// as their leading 0, "inf" and "nan" as no number. A number beyond the
// double range is no value of the program (0), or, where a range check
// follows, the largest double of its sign, which the check refuses as it
// refuses 1e308.
TEST(StringConversion, OnlyTheLeadingDecimalNumberCounts)
{
    const double max = std::numeric_limits<double>::max();
    const std::wstring nines(400, L'9');
    const struct {
        const wchar_t* text;
        double value;
        double saturated;
    } cases[] = {
        {L"0x10", 0, 0},          {L"0X1p4", 0, 0},          {L"-0x10", 0, 0},
        {L" 0x", 0, 0},           {L"nan", 0, 0},            {L"-NaN", 0, 0},
        {L"nan(1)", 0, 0},        {L"inf", 0, 0},            {L"-Infinity", 0, 0},
        {L" INFx", 0, 0},         {L"1e999", 0, max},        {L"-1e400", 0, -max},
        {nines.c_str(), 0, max},  {L"1e308", 1e308, 1e308},  {L"-1e308", -1e308, -1e308},
        {L"4.9e-324", 4.9e-324, 4.9e-324},                   {L"1e-400", 0, 0},
        {L" \t-12.5e1x", -125, -125},                        {L"+.5", 0.5, 0.5},
        {L"5.", 5, 5},            {L"1e", 1, 1},             {L"1e+x", 1, 1},
        {L"2E-1", 0.2, 0.2},      {L"1,5", 1, 1},            {L".", 0, 0},
        {L"-", 0, 0},             {L"abc", 0, 0},            {L"", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToDouble(c.text), c.value) << CString(c.text).ToUtf8();
        EXPECT_EQ(ToDoubleSaturated(c.text), c.saturated) << CString(c.text).ToUtf8();
    }
}
