// CString: wide-character text of the program, with printf-style formatting
// and conversions to and from UTF-8, UTF-16LE and CP932.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class CString;

namespace fmtdetail {

// One argument of Format, captured by value so the formatter is not a template.
struct Arg {
    enum Kind { Int, UInt, Double, Text, Char, Pointer } kind = Int;
    bool wide = false; // an integer of more than 32 bits
    long long i = 0;
    unsigned long long u = 0;
    double d = 0;
    std::wstring_view s;
    const void* p = nullptr;
};

Arg MakeArg(const CString& s);
inline Arg MakeArg(const wchar_t* s) { Arg a; a.kind = Arg::Text; a.s = s ? std::wstring_view(s) : std::wstring_view(L"(null)"); return a; }
inline Arg MakeArg(wchar_t* s) { return MakeArg(static_cast<const wchar_t*>(s)); }
inline Arg MakeArg(const std::wstring& s) { Arg a; a.kind = Arg::Text; a.s = s; return a; }
inline Arg MakeArg(std::wstring_view s) { Arg a; a.kind = Arg::Text; a.s = s; return a; }
inline Arg MakeArg(wchar_t c) { Arg a; a.kind = Arg::Char; a.i = c; a.u = static_cast<unsigned long long>(c); a.d = c; return a; }
inline Arg MakeArg(char c) { Arg a; a.kind = Arg::Char; a.i = static_cast<unsigned char>(c); a.u = a.i; a.d = a.i; return a; }
inline Arg MakeArg(bool b) { Arg a; a.kind = Arg::Int; a.i = b; a.u = b; a.d = b; return a; }
template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
Arg MakeArg(T v)
{
    Arg a;
    a.wide = sizeof(T) > 4;
    if constexpr (std::is_enum_v<T>) {
        a.kind = Arg::Int;
        a.i = static_cast<long long>(v);
        a.u = static_cast<unsigned long long>(a.i);
    } else if constexpr (std::is_signed_v<T>) {
        a.kind = Arg::Int;
        a.i = v;
        a.u = static_cast<unsigned long long>(static_cast<long long>(v));
    } else {
        a.kind = Arg::UInt;
        a.u = v;
        a.i = static_cast<long long>(v);
    }
    a.d = static_cast<double>(v);
    return a;
}
template <class T>
    requires std::is_floating_point_v<T>
Arg MakeArg(T v)
{
    Arg a;
    a.kind = Arg::Double;
    a.d = static_cast<double>(v);
    return a;
}
template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, wchar_t> && !std::is_same_v<std::remove_cv_t<T>, char>)
Arg MakeArg(T* p)
{
    Arg a;
    a.kind = Arg::Pointer;
    a.p = p;
    return a;
}

// Formats with printf semantics. Numbers are formatted by the C library so the
// output is the same as its own; %s takes wide text; a numeric argument given to
// a conversion of the other kind is converted (never undefined behaviour).
std::wstring FormatArgs(std::wstring_view format, const Arg* args, size_t count);

} // namespace fmtdetail

class CString {
public:
    CString() = default;
    CString(const wchar_t* s) : m_s(s ? s : L"") {}
    CString(const wchar_t* s, int length) : m_s(s ? std::wstring(s, static_cast<size_t>(length < 0 ? 0 : length)) : std::wstring()) {}
    CString(std::wstring s) : m_s(std::move(s)) {}
    CString(std::wstring_view s) : m_s(s) {}
    explicit CString(wchar_t ch, int repeat = 1) : m_s(static_cast<size_t>(repeat < 0 ? 0 : repeat), ch) {}

    // Length and access
    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    wchar_t GetAt(int i) const { return m_s.at(static_cast<size_t>(i)); }
    void SetAt(int i, wchar_t c) { m_s.at(static_cast<size_t>(i)) = c; }
    wchar_t operator[](int i) const { return GetAt(i); }
    const wchar_t* GetString() const { return m_s.c_str(); }
    operator const wchar_t*() const { return m_s.c_str(); }
    const std::wstring& str() const { return m_s; }
    std::wstring& str() { return m_s; }

    // Assignment and concatenation
    CString& operator=(const wchar_t* s) { m_s = s ? s : L""; return *this; }
    CString& operator=(wchar_t c) { m_s.assign(1, c); return *this; }
    CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
    CString& operator+=(const wchar_t* s) { if (s) m_s += s; return *this; }
    CString& operator+=(wchar_t c) { m_s += c; return *this; }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const wchar_t* b) { return CString(a.m_s + (b ? b : L"")); }
    friend CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.m_s); }
    friend CString operator+(const CString& a, wchar_t c) { return CString(a.m_s + c); }
    friend CString operator+(wchar_t c, const CString& b) { return CString(std::wstring(1, c) + b.m_s); }

    // Comparison by code unit
    int Compare(const wchar_t* s) const { return m_s.compare(s ? s : L""); }
    int CompareNoCase(const wchar_t* s) const;
    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.m_s == (b ? b : L""); }
    friend bool operator==(const wchar_t* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
    friend bool operator!=(const wchar_t* a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }
    friend bool operator>(const CString& a, const CString& b) { return a.m_s > b.m_s; }
    friend bool operator<=(const CString& a, const CString& b) { return a.m_s <= b.m_s; }
    friend bool operator>=(const CString& a, const CString& b) { return a.m_s >= b.m_s; }

    // Extraction (out-of-range counts are clamped, as the framework does)
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const wchar_t* set) const;
    CString SpanExcluding(const wchar_t* set) const;
    CString Tokenize(const wchar_t* separators, int& start) const;

    // Searching; -1 when not found
    int Find(wchar_t c, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int ReverseFind(wchar_t c) const;
    int FindOneOf(const wchar_t* set) const;

    // Modification
    int Replace(wchar_t oldChar, wchar_t newChar);
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Remove(wchar_t c);
    int Insert(int index, wchar_t c);
    int Insert(int index, const wchar_t* s);
    int Delete(int index, int count = 1);
    CString& Trim();
    CString& Trim(wchar_t c);
    CString& Trim(const wchar_t* set);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t c);
    CString& TrimLeft(const wchar_t* set);
    CString& TrimRight();
    CString& TrimRight(wchar_t c);
    CString& TrimRight(const wchar_t* set);
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    void Truncate(int length);

    // Formatting
    template <class... A>
    void Format(const wchar_t* format, const A&... args)
    {
        const fmtdetail::Arg a[] = {fmtdetail::MakeArg(args)..., fmtdetail::Arg()};
        m_s = fmtdetail::FormatArgs(format ? format : L"", a, sizeof...(A));
    }
    template <class... A>
    void AppendFormat(const wchar_t* format, const A&... args)
    {
        const fmtdetail::Arg a[] = {fmtdetail::MakeArg(args)..., fmtdetail::Arg()};
        m_s += fmtdetail::FormatArgs(format ? format : L"", a, sizeof...(A));
    }
    template <class... A>
    static CString Formatted(const wchar_t* format, const A&... args)
    {
        CString s;
        s.Format(format, args...);
        return s;
    }

    // Encodings. Unconvertible characters become '?' on the way out; invalid
    // bytes become U+FFFD on the way in.
    std::string ToUtf8() const;
    static CString FromUtf8(std::string_view bytes);
    std::u16string ToUtf16() const;
    static CString FromUtf16(std::u16string_view units);
    std::string ToCp932() const;
    static CString FromCp932(std::string_view bytes);
    // Bytes of the text in CP932 (the "ANSI byte" width of report fields).
    int Cp932Length() const;

private:
    std::wstring m_s;
};

inline fmtdetail::Arg fmtdetail::MakeArg(const CString& s)
{
    Arg a;
    a.kind = Arg::Text;
    a.s = s.str();
    return a;
}

// Conversions of leading text: the decimal number the text begins with,
// after blanks; 0 when it begins with none. An integer is its digits; a real
// number is a sign, digits with a decimal point among or after them, and an
// exponent, read with the point whatever the process locale. Only decimal
// numbers count: "0x10" reads 0 (the number it begins with), "inf" and "nan"
// read 0 (they begin with none). A real number beyond the double range
// ("1e999") reads 0 as well, so that no value of the program becomes one
// that is not finite.
int ToInt(const wchar_t* text);
long long ToInt64(const wchar_t* text);
double ToDouble(const wchar_t* text);
inline int ToInt(const CString& s) { return ToInt(s.GetString()); }
inline double ToDouble(const CString& s) { return ToDouble(s.GetString()); }
// The same, except that a number beyond the double range reads as the largest
// double of its sign: for a value a range check follows, which then refuses
// "1e999" as it refuses "1e308".
double ToDoubleSaturated(const wchar_t* text);
inline double ToDoubleSaturated(const CString& s) { return ToDoubleSaturated(s.GetString()); }

// Whole-text conversions of typed values: the text must be one decimal
// number with nothing but blanks around it; false otherwise. A real number
// must be finite (no "inf", "nan" or hexadecimal forms); an integer must fit
// its type.
bool ParseWholeDouble(const CString& text, double& value);
bool ParseWholeInt(const CString& text, int& value);
