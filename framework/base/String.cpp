/*
 * Implements CString's search, edit, trim and case operations on its std::wstring m_s. It converts
 * to and from UTF-8, UTF-16 and CP932, formats printf-style over typed arguments, and reads
 * numbers from text. Numeric formatting and parsing run under CLocaleScope, so the decimal point
 * is '.' whatever locale the process uses. FormatArgs walks the format once: it collects flags,
 * width and precision into a Spec and takes arguments in order from the Arg array. Numeric
 * conversions are rebuilt as narrow specifiers for snprintf; characters and text are padded here.
 * Most index arguments are clamped or checked, so out-of-range values give empty or unchanged
 * results instead of std::wstring exceptions.
 */
#include "framework/base/String.h"

#include "framework/base/Cp932.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <locale.h>
#include <string>

namespace {

// Numbers are written and read with the C locale's decimal point whatever
// locale the host (the GUI toolkit) installs for the process.
class CLocaleScope {
public:
    CLocaleScope()
    {
        // The C locale_t is created once and never freed. uselocale changes only the calling
        // thread's locale and returns the previous one, which the destructor restores. When
        // newlocale fails, m_previous stays null and nothing is switched or restored.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        m_previous = c ? uselocale(c) : static_cast<locale_t>(nullptr);
    }
    ~CLocaleScope()
    {
        if (m_previous)
            uselocale(m_previous);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

// A double given to an integer conversion: truncated toward zero and clamped,
// NaN as 0 (a plain cast would be undefined for these).
long long DoubleToInt64(double d)
{
    if (std::isnan(d))
        return 0;
    // 9.2233720368547758e18 is 2^63, the first double above INT64_MAX. So 1e19 clamps to
    // INT64_MAX, and -3.7 truncates to -3.
    if (d >= 9.2233720368547758e18)
        return INT64_MAX;
    if (d <= -9.2233720368547758e18)
        return INT64_MIN;
    return static_cast<long long>(d);
}

} // namespace

namespace fmtdetail {

namespace {

// flags keeps the C flag characters for snprintf. width and precision are -1 when not given.
// leftAlign repeats the '-' flag for Pad, which does not read flags.
struct Spec {
    std::string flags;
    int width = -1;
    int precision = -1;
    wchar_t conv = 0;
    bool leftAlign = false;
};

std::wstring Widen(const char* s, int n)
{
    std::wstring w;
    w.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        w += static_cast<wchar_t>(static_cast<unsigned char>(s[i]));
    return w;
}

// Formats one numeric conversion with the C library.
template <class T>
std::wstring CFormat(const Spec& spec, const char* length, char conv, T value)
{
    // Builds a narrow specifier: flags "0", width 5, length "ll" and 'd' give "%05lld".
    std::string f = "%" + spec.flags;
    if (spec.width >= 0)
        f += std::to_string(spec.width);
    if (spec.precision >= 0)
        f += "." + std::to_string(spec.precision);
    f += length;
    f += conv;
    CLocaleScope cLocale;
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, f.c_str(), value);
    if (n < 0)
        return std::wstring();
    // The 512-byte buffer covers most output. When n reaches 512 or more (widths may be up to
    // 4096), a buffer of n + 1 is allocated and the value formatted again.
    if (static_cast<size_t>(n) < sizeof buf)
        return Widen(buf, n);
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), f.c_str(), value);
    return Widen(big.data(), n);
}

// Pads with spaces only; zero padding of numbers is left to snprintf through the flags. With width
// 5, "ab" becomes "   ab", or "ab   " when left-aligned.
std::wstring Pad(std::wstring body, const Spec& spec)
{
    if (spec.width > 0 && static_cast<int>(body.size()) < spec.width) {
        size_t fill = static_cast<size_t>(spec.width) - body.size();
        if (spec.leftAlign)
            body.append(fill, L' ');
        else
            body.insert(0, fill, L' ');
    }
    return body;
}

} // namespace

std::wstring FormatArgs(std::wstring_view format, const Arg* args, size_t count)
{
    std::wstring out;
    out.reserve(format.size() + 16);
    size_t next = 0;
    // A conversion whose argument is missing prints nothing, so reading never goes past count;
    // extra arguments are ignored.
    auto take = [&]() -> const Arg* { return next < count ? &args[next++] : nullptr; };
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        wchar_t c = format[i];
        if (c != L'%') {
            out += c;
            ++i;
            continue;
        }
        ++i;
        if (i < n && format[i] == L'%') {
            out += L'%';
            ++i;
            continue;
        }
        Spec spec;
        // wcschr would also find the terminator when given 0, so the explicit check keeps an
        // embedded NUL from passing as a flag.
        while (i < n && std::wcschr(L"-+ #0", format[i]) && format[i] != 0) {
            if (format[i] == L'-')
                spec.leftAlign = true;
            spec.flags += static_cast<char>(format[i]);
            ++i;
        }
        if (i < n && format[i] == L'*') {
            const Arg* a = take();
            // A '*' width comes from the next argument, clamped to ±4096. A negative width means
            // left alignment with its magnitude, as in C: -6 adds '-' and gives width 6.
            int w = a ? static_cast<int>(std::clamp<long long>(a->i, -4096, 4096)) : 0;
            if (w < 0) {
                spec.leftAlign = true;
                spec.flags += '-';
                w = -w;
            }
            spec.width = w;
            ++i;
        } else {
            while (i < n && format[i] >= L'0' && format[i] <= L'9') {
                spec.width = (spec.width < 0 ? 0 : spec.width) * 10 + (format[i] - L'0');
                // The cap keeps the int from overflowing and the output bounded: "%99999d" gets
                // width 4096.
                if (spec.width > 4096)
                    spec.width = 4096;
                ++i;
            }
        }
        if (i < n && format[i] == L'.') {
            ++i;
            // A '.' with no digits means precision 0, as in C ("%.f"). A negative '*' precision
            // counts as not given.
            spec.precision = 0;
            if (i < n && format[i] == L'*') {
                const Arg* a = take();
                spec.precision = a ? static_cast<int>(std::clamp<long long>(a->i, -1, 4096)) : 0;
                if (spec.precision < 0)
                    spec.precision = -1;
                ++i;
            } else {
                while (i < n && format[i] >= L'0' && format[i] <= L'9') {
                    spec.precision = spec.precision * 10 + (format[i] - L'0');
                    if (spec.precision > 4096)
                        spec.precision = 4096;
                    ++i;
                }
            }
        }
        // Length modifiers carry no meaning here: arguments are typed.
        while (i < n) {
            wchar_t m = format[i];
            if (m == L'h' || m == L'l' || m == L'L' || m == L'z' || m == L'j' || m == L't' || m == L'q') {
                ++i;
            } else if (m == L'I' && i + 2 < n && format[i + 1] == L'6' && format[i + 2] == L'4') {
                // "I64" and "I32" are skipped as a unit. A lone 'I' stops the loop and becomes the
                // conversion, which is then copied as unknown.
                i += 3;
            } else if (m == L'I' && i + 2 < n && format[i + 1] == L'3' && format[i + 2] == L'2') {
                i += 3;
            } else {
                break;
            }
        }
        // A format that ends inside a specifier, such as "abc%5", drops the partial specifier.
        if (i >= n)
            break;
        spec.conv = format[i++];
        switch (spec.conv) {
        case L'd':
        case L'i': {
            const Arg* a = take();
            if (!a)
                break;
            // A double printed with %d is truncated toward zero: 2.9 prints as 2.
            long long v = a->kind == Arg::Double ? DoubleToInt64(a->d) : a->i;
            out += CFormat(spec, "ll", 'd', v);
            break;
        }
        case L'u':
        case L'o':
        case L'x':
        case L'X': {
            const Arg* a = take();
            if (!a)
                break;
            unsigned long long v = a->kind == Arg::Double ? static_cast<unsigned long long>(DoubleToInt64(a->d)) : a->u;
            // A negative argument of 32 bits or less printed with %u or %x shows
            // its 32-bit pattern, as the C library does with an int.
            if (a->kind == Arg::Int && !a->wide && a->i < 0 && a->i >= INT32_MIN)
                v = static_cast<uint32_t>(a->i);
            // With this, an int of -1 printed with %x shows ffffffff.
            out += CFormat(spec, "ll", static_cast<char>(spec.conv), v);
            break;
        }
        case L'e':
        case L'E':
        case L'f':
        case L'F':
        case L'g':
        case L'G':
        case L'a':
        case L'A': {
            const Arg* a = take();
            if (!a)
                break;
            // Integer arguments to floating conversions are converted to double; an UInt keeps its
            // unsigned value.
            double v = a->kind == Arg::Double ? a->d : (a->kind == Arg::UInt ? static_cast<double>(a->u) : static_cast<double>(a->i));
            out += CFormat(spec, "", static_cast<char>(spec.conv), v);
            break;
        }
        case L'c':
        case L'C': {
            const Arg* a = take();
            if (!a)
                break;
            // Precision does not apply to %c; the value is cast to wchar_t and padded.
            out += Pad(std::wstring(1, static_cast<wchar_t>(a->i)), spec);
            break;
        }
        case L's':
        case L'S': {
            const Arg* a = take();
            if (!a)
                break;
            std::wstring body;
            if (a->kind == Arg::Text)
                body = std::wstring(a->s);
            else if (a->kind == Arg::Char)
                body = std::wstring(1, static_cast<wchar_t>(a->i));
            else
                body = L"(null)";
            // Precision cuts the text before padding: "%-6.3s" with "abcdef" gives "abc   ". An
            // argument of any other kind prints "(null)".
            if (spec.precision >= 0 && static_cast<int>(body.size()) > spec.precision)
                body.resize(static_cast<size_t>(spec.precision));
            out += Pad(std::move(body), spec);
            break;
        }
        case L'p': {
            const Arg* a = take();
            if (!a)
                break;
            out += CFormat(spec, "", 'p', a->p);
            break;
        }
        default:
            // An unknown conversion is copied as it stands.
            out += L'%';
            out += spec.conv;
            break;
        }
    }
    return out;
}

} // namespace fmtdetail

namespace {
// Case mapping of the framework's C locale: ASCII letters, and the full-width
// Latin letters that Japanese input produces.
wchar_t FoldUpper(wchar_t c)
{
    // Full-width a–z (U+FF41–FF5A) lie 0x20 above full-width A–Z, the same distance as in ASCII.
    // All other characters are left unchanged.
    if ((c >= L'a' && c <= L'z') || (c >= L'\xFF41' && c <= L'\xFF5A'))
        return static_cast<wchar_t>(c - 0x20);
    return c;
}
wchar_t FoldLower(wchar_t c)
{
    if ((c >= L'A' && c <= L'Z') || (c >= L'\xFF21' && c <= L'\xFF3A'))
        return static_cast<wchar_t>(c + 0x20);
    return c;
}
} // namespace

int CString::CompareNoCase(const wchar_t* s) const
{
    // A null text compares as empty. Characters are folded to lower case and compared by code
    // value, and a prefix sorts first: "abc" against "ABD" gives -1, and "ab" against "AB c" gives
    // -1.
    std::wstring_view b = s ? s : L"";
    const size_t n = std::min(m_s.size(), b.size());
    for (size_t k = 0; k < n; ++k) {
        wchar_t x = FoldLower(m_s[k]), y = FoldLower(b[k]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return m_s.size() == b.size() ? 0 : (m_s.size() < b.size() ? -1 : 1);
}

CString CString::Left(int count) const
{
    if (count <= 0)
        return CString();
    // A count beyond the length gives the whole text, since substr stops at the end.
    return CString(m_s.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    if (count >= GetLength())
        return *this;
    return CString(m_s.substr(m_s.size() - static_cast<size_t>(count)));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // A negative start counts as 0, and the count is cut at the end: "hello".Mid(3, 10) gives
    // "lo".
    if (first < 0)
        first = 0;
    if (count < 0)
        count = 0;
    if (first >= GetLength() || count == 0)
        return CString();
    return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const wchar_t* set) const
{
    // A null set works as an empty one, so SpanIncluding then gives an empty text and
    // SpanExcluding the whole text.
    size_t k = m_s.find_first_not_of(set ? set : L"");
    return k == std::wstring::npos ? *this : CString(m_s.substr(0, k));
}

CString CString::SpanExcluding(const wchar_t* set) const
{
    size_t k = m_s.find_first_of(set ? set : L"");
    return k == std::wstring::npos ? *this : CString(m_s.substr(0, k));
}

// Leading separators are skipped, so a returned token is never empty. An empty result with start
// set to -1 marks the end. For "a,,b" with ",": start 0 gives "a" and start 2; the next call gives
// "b" and start 5; the call after that ends.
CString CString::Tokenize(const wchar_t* separators, int& start) const
{
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    std::wstring_view sep = separators ? separators : L"";
    size_t b = m_s.find_first_not_of(sep, static_cast<size_t>(start));
    if (b == std::wstring::npos) {
        start = -1;
        return CString();
    }
    size_t e = m_s.find_first_of(sep, b);
    if (e == std::wstring::npos)
        e = m_s.size();
    start = static_cast<int>(e + 1);
    return CString(m_s.substr(b, e - b));
}

int CString::Find(wchar_t c, int start) const
{
    // A start equal to the length is accepted and simply finds nothing.
    if (start < 0 || start > GetLength())
        return -1;
    size_t k = m_s.find(c, static_cast<size_t>(start));
    return k == std::wstring::npos ? -1 : static_cast<int>(k);
}

int CString::Find(const wchar_t* sub, int start) const
{
    if (!sub || start < 0 || start > GetLength())
        return -1;
    size_t k = m_s.find(sub, static_cast<size_t>(start));
    return k == std::wstring::npos ? -1 : static_cast<int>(k);
}

int CString::ReverseFind(wchar_t c) const
{
    size_t k = m_s.rfind(c);
    return k == std::wstring::npos ? -1 : static_cast<int>(k);
}

int CString::FindOneOf(const wchar_t* set) const
{
    size_t k = m_s.find_first_of(set ? set : L"");
    return k == std::wstring::npos ? -1 : static_cast<int>(k);
}

int CString::Replace(wchar_t oldChar, wchar_t newChar)
{
    int n = 0;
    for (auto& ch : m_s) {
        if (ch == oldChar) {
            ch = newChar;
            ++n;
        }
    }
    return n;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText)
{
    // A null or empty search text changes nothing and returns 0.
    if (!oldText || !*oldText)
        return 0;
    std::wstring_view o = oldText;
    std::wstring_view r = newText ? newText : L"";
    int n = 0;
    std::wstring out;
    size_t pos = 0;
    for (;;) {
        size_t k = m_s.find(o, pos);
        if (k == std::wstring::npos)
            break;
        out.append(m_s, pos, k - pos);
        out.append(r);
        // The scan resumes after each match, so matches do not overlap and inserted text is never
        // searched again. Replacing "aa" by "b" in "aaa" gives "ba" and returns 1. A null newText
        // deletes the matches, and m_s is left untouched when nothing matches.
        pos = k + o.size();
        ++n;
    }
    if (n) {
        out.append(m_s, pos, std::wstring::npos);
        m_s = std::move(out);
    }
    return n;
}

int CString::Remove(wchar_t c)
{
    size_t before = m_s.size();
    m_s.erase(std::remove(m_s.begin(), m_s.end(), c), m_s.end());
    return static_cast<int>(before - m_s.size());
}

int CString::Insert(int index, wchar_t c)
{
    // The index is clamped to 0..length; the new length is returned.
    index = std::clamp(index, 0, GetLength());
    m_s.insert(m_s.begin() + index, c);
    return GetLength();
}

int CString::Insert(int index, const wchar_t* s)
{
    index = std::clamp(index, 0, GetLength());
    if (s)
        m_s.insert(static_cast<size_t>(index), s);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    // A negative index counts as 0, and a count past the end erases to the end.
    if (count > 0 && index < GetLength())
        m_s.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

namespace {
// The characters that C's isspace accepts in the C locale.
const wchar_t* const kWhite = L" \t\r\n\v\f";
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t c) { return TrimRight(c).TrimLeft(c); }
CString& CString::Trim(const wchar_t* set) { return TrimRight(set).TrimLeft(set); }
CString& CString::TrimLeft() { return TrimLeft(kWhite); }
CString& CString::TrimRight() { return TrimRight(kWhite); }

CString& CString::TrimLeft(wchar_t c)
{
    // The character is wrapped as a one-character terminated set; a NUL character gives an empty
    // set, which trims nothing.
    const wchar_t set[2] = {c, 0};
    return TrimLeft(set);
}

CString& CString::TrimRight(wchar_t c)
{
    const wchar_t set[2] = {c, 0};
    return TrimRight(set);
}

CString& CString::TrimLeft(const wchar_t* set)
{
    size_t k = m_s.find_first_not_of(set ? set : L"");
    // When every character is in the set, find gives npos and the text is emptied. An empty set
    // gives 0, so nothing is erased.
    m_s.erase(0, k == std::wstring::npos ? m_s.size() : k);
    return *this;
}

CString& CString::TrimRight(const wchar_t* set)
{
    size_t k = m_s.find_last_not_of(set ? set : L"");
    // When every character is in the set, k is npos and erase(0) empties the text.
    m_s.erase(k == std::wstring::npos ? 0 : k + 1);
    return *this;
}

CString& CString::MakeUpper()
{
    for (auto& ch : m_s)
        ch = FoldUpper(ch);
    return *this;
}

CString& CString::MakeLower()
{
    for (auto& ch : m_s)
        ch = FoldLower(ch);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}

void CString::Truncate(int length)
{
    // Truncate only shortens; a negative length or one at or past the length is ignored.
    if (length >= 0 && length < GetLength())
        m_s.resize(static_cast<size_t>(length));
}

// ---- encodings ----

std::string CString::ToUtf8() const
{
    std::string out;
    out.reserve(m_s.size());
    for (wchar_t wc : m_s) {
        uint32_t c = static_cast<uint32_t>(wc);
        // Each wchar_t holds a whole code point here. Surrogates and values above U+10FFFF are
        // written as U+FFFD (EF BF BD). U+3042 encodes as E3 81 82.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

CString CString::FromUtf8(std::string_view b)
{
    std::wstring out;
    out.reserve(b.size());
    size_t i = 0;
    while (i < b.size()) {
        unsigned char c0 = static_cast<unsigned char>(b[i]);
        uint32_t cp = 0xFFFD;
        size_t need = 0;
        if (c0 < 0x80) {
            cp = c0;
        } else if ((c0 & 0xE0) == 0xC0) {
            cp = c0 & 0x1F;
            need = 1;
        } else if ((c0 & 0xF0) == 0xE0) {
            cp = c0 & 0x0F;
            need = 2;
        } else if ((c0 & 0xF8) == 0xF0) {
            cp = c0 & 0x07;
            need = 3;
        } else {
            // A continuation byte or a byte of F8 and above, appearing as a lead, gives one U+FFFD
            // and one byte of progress.
            out += L'\xFFFD';
            ++i;
            continue;
        }
        bool ok = true;
        for (size_t k = 1; k <= need; ++k) {
            // A sequence cut short, or broken by a byte that is not a continuation, gives one
            // U+FFFD for its lead byte, and decoding resumes at the next byte. "\xE3\x81" at the
            // end of the input thus gives two U+FFFD.
            if (i + k >= b.size() || (static_cast<unsigned char>(b[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(b[i + k]) & 0x3F);
        }
        if (!ok) {
            out += L'\xFFFD';
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(cp);
        i += need + 1;
    }
    return CString(std::move(out));
}

std::u16string CString::ToUtf16() const
{
    std::u16string out;
    out.reserve(m_s.size());
    for (wchar_t wc : m_s) {
        uint32_t c = static_cast<uint32_t>(wc);
        if (c >= 0x10000 && c <= 0x10FFFF) {
            // Above the BMP a pair is written: U+1F600 minus 0x10000 is 0xF600, giving D83D and
            // DE00. Surrogate code points pass through unchanged, which matches what FromUtf16
            // keeps.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else if (c > 0x10FFFF) {
            out += u'\xFFFD';
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

CString CString::FromUtf16(std::u16string_view u)
{
    std::wstring out;
    out.reserve(u.size());
    for (size_t i = 0; i < u.size(); ++i) {
        char16_t c = u[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            uint32_t cp = 0x10000 + ((static_cast<uint32_t>(c) - 0xD800) << 10) + (u[i + 1] - 0xDC00);
            out += static_cast<wchar_t>(cp);
            ++i;
        } else {
            // A lone surrogate is kept as it stands so that a round trip keeps the bytes.
            out += static_cast<wchar_t>(c);
        }
    }
    return CString(std::move(out));
}

// CP932 conversion and byte length are delegated to the cp932 functions.
std::string CString::ToCp932() const { return cp932::FromWide(m_s); }
CString CString::FromCp932(std::string_view bytes) { return CString(cp932::ToWide(bytes)); }
int CString::Cp932Length() const { return cp932::ByteLength(m_s); }

int ToInt(const wchar_t* text)
{
    if (!text)
        return 0;
    // wcstoll skips leading white space, stops at the first non-digit and gives 0 when no digits
    // come first. Its result is then clamped to int: "12abc" gives 12, and "99999999999" gives
    // INT32_MAX.
    long long v = std::wcstoll(text, nullptr, 10);
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(v);
}

long long ToInt64(const wchar_t* text)
{
    // Only wcstoll's own saturation at the long long limits applies.
    return text ? std::wcstoll(text, nullptr, 10) : 0;
}

namespace {

bool IsDecimalDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The length of the decimal number at the start of s: a sign, digits with at
// most one point among or after them (one digit at least), then an exponent
// when digits follow its letter; 0 when s does not start with one.
size_t DecimalNumberLength(const wchar_t* s)
{
    // "12.5e3x" gives 6. "1e" gives 1, because an exponent letter without digits is not taken.
    // ".5" gives 2, and "." and "-.e5" give 0.
    const wchar_t* p = s;
    if (*p == L'+' || *p == L'-')
        ++p;
    bool digits = false;
    for (; IsDecimalDigit(*p); ++p)
        digits = true;
    if (*p == L'.')
        for (++p; IsDecimalDigit(*p); ++p)
            digits = true;
    if (!digits)
        return 0;
    if (*p == L'e' || *p == L'E') {
        const wchar_t* e = p + 1;
        if (*e == L'+' || *e == L'-')
            ++e;
        if (IsDecimalDigit(*e)) {
            while (IsDecimalDigit(*e))
                ++e;
            p = e;
        }
    }
    return static_cast<size_t>(p - s);
}

// The decimal number the text begins with (after blanks); false when it
// begins with none. A number beyond the double range gives an infinity of
// its sign.
bool ReadLeadingDecimal(const wchar_t* text, double& value)
{
    if (!text)
        return false;
    CLocaleScope cLocale;
    wchar_t* end = nullptr;
    const double v = std::wcstod(text, &end);
    // Leading white space is skipped by wcstod; when nothing is read, the text begins with no
    // number.
    if (end == text)
        return false;
    // The C library also reads hexadecimal numbers, "inf" and "nan": of
    // those only the decimal number they begin with counts.
    const wchar_t* start = text;
    while (start < end && std::iswspace(static_cast<wint_t>(*start)))
        ++start;
    const size_t length = DecimalNumberLength(start);
    // "  3.5kg" ends wcstod after "3.5", which is also the decimal length, so 3.5 is kept as read.
    // "1e999" reads as an infinity here.
    if (start + length == end) {
        value = v;
        return true;
    }
    // "0x1A" has the decimal prefix "0" and gives 0; "inf" and "nan" have none and give false.
    if (length == 0)
        return false;
    value = std::wcstod(std::wstring(start, length).c_str(), nullptr);
    return true;
}

} // namespace

double ToDouble(const wchar_t* text)
{
    double v = 0.0;
    return ReadLeadingDecimal(text, v) && std::isfinite(v) ? v : 0.0;
}

double ToDoubleSaturated(const wchar_t* text)
{
    double v = 0.0;
    if (!ReadLeadingDecimal(text, v))
        return 0.0;
    return std::isinf(v) ? std::copysign(std::numeric_limits<double>::max(), v) : v;
}

namespace {

// The same set of blanks as kWhite.
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\f' || c == L'\v'; }

// The text without the blanks around it, or false when it holds characters
// no decimal number has.
bool DecimalCore(const CString& text, std::wstring& core, bool real)
{
    const std::wstring& s = text.str();
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    core = s.substr(b, e - b);
    if (core.empty())
        return false;
    for (wchar_t c : core) {
        // Only the characters are checked, not their order; wcstod or wcstoll then judges the
        // structure. " 1.5e3 " passes as "1.5e3"; "1,5" fails, and so does "1.0" for an integer.
        bool ok = (c >= L'0' && c <= L'9') || c == L'+' || c == L'-' || (real && (c == L'.' || c == L'e' || c == L'E'));
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool ParseWholeDouble(const CString& text, double& value)
{
    std::wstring core;
    if (!DecimalCore(text, core, true))
        return false;
    CLocaleScope cLocale;
    wchar_t* end = nullptr;
    errno = 0;
    double v = std::wcstod(core.c_str(), &end);
    // The whole trimmed text must be read. "1-2" passes the character check, but wcstod stops at
    // '-', so it is refused. Overflow to infinity is refused; underflow toward zero is accepted.
    if (!end || *end != 0 || end == core.c_str() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool ParseWholeInt(const CString& text, int& value)
{
    std::wstring core;
    if (!DecimalCore(text, core, false))
        return false;
    wchar_t* end = nullptr;
    errno = 0;
    long long v = std::wcstoll(core.c_str(), &end, 10);
    // ERANGE catches overflow of long long, and the range check catches values outside int:
    // "2147483648" is refused, and "+7" gives 7.
    if (!end || *end != 0 || end == core.c_str() || errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}
