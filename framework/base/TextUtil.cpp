/*
 * Turns string-table texts into lists and number lists, and builds fixed-width report fields. The
 * local Split underlies every splitting and parsing function here, each with its own set of
 * separators. The LoadRes functions fetch the text with FindResString and hand it to the matching
 * function. Field widths are counted in CP932 bytes through Cp932Length.
 */
#include "framework/base/TextUtil.h"

#include "framework/base/StringTable.h"

#include <algorithm>
#include <cstdio>

namespace {

// Splits at any of the separators; runs of separators count as one and
// separators at either end are ignored, so no item is empty.
std::vector<CString> Split(const CString& text, const wchar_t* separators)
{
    std::vector<CString> out;
    const std::wstring& s = text.str();
    size_t pos = 0;
    while (pos < s.size()) {
        // Skips the separators before the next item; finding none means only separators remain, so
        // "a,,b," yields just "a" and "b".
        size_t b = s.find_first_not_of(separators, pos);
        if (b == std::wstring::npos)
            break;
        size_t e = s.find_first_of(separators, b);
        if (e == std::wstring::npos)
            e = s.size();
        out.emplace_back(s.substr(b, e - b));
        pos = e;
    }
    return out;
}

} // namespace

CString LoadResString(unsigned id)
{
    CString s;
    if (!FindResString(id, s))
        return CString(L"Undefined Message");
    return s;
}

int SplitChoiceItems(const CString& text, ChoiceList& list)
{
    list.items = Split(text, L",");
    for (auto& item : list.items)
        item.Truncate(ChoiceList::kChoiceItemLength);
    return list.GetCount();
}

int LoadResStringList(unsigned id, ChoiceList& list)
{
    CString s;
    if (!FindResString(id, s)) {
        list.items.clear();
        return 0;
    }
    return SplitChoiceItems(s, list);
}

CString LoadResItem(unsigned id, int item)
{
    CString s;
    // A negative item returns empty before the split, so the index used below is never negative.
    if (!FindResString(id, s) || item < 0)
        return CString();
    std::vector<CString> items = Split(s, L",\t\r\n");
    return item < static_cast<int>(items.size()) ? items[static_cast<size_t>(item)] : CString();
}

int LoadResInts(unsigned id, std::vector<int>& values)
{
    CString s;
    if (!FindResString(id, s)) {
        values.clear();
        return 0;
    }
    return ParseInts(s, values);
}

bool LoadResFields(unsigned id, CStringArray& fields, int n)
{
    CString s;
    if (!FindResString(id, s))
        return false;
    return SplitFields(s, fields, n);
}

bool SplitFields(const CString& text, CStringArray& fields, int n)
{
    std::vector<CString> items = Split(text, L" ,\t");
    fields.RemoveAll();
    // At most n fields are stored, but the result compares the full count, so "1 2 3" with n = 2
    // keeps "1" and "2" and returns false.
    for (size_t i = 0; i < items.size() && static_cast<int>(i) < n; ++i)
        fields.Add(items[i]);
    return static_cast<int>(items.size()) == n;
}

int SplitTextItems(const CString& text, std::vector<CString>& items)
{
    items = Split(text, L",\r\n");
    for (auto& item : items)
        item.Truncate(ChoiceList::kChoiceItemLength);
    return static_cast<int>(items.size());
}

int ParseInts(const CString& text, std::vector<int>& values)
{
    values.clear();
    for (const CString& item : Split(text, L" ,\t\r\n"))
        values.push_back(ToInt(item));
    return static_cast<int>(values.size());
}

int ParseDoubles(const CString& text, std::vector<double>& values, double (*convert)(const wchar_t*))
{
    values.clear();
    for (const CString& item : Split(text, L" ,\t\r\n")) {
        // Stops after kMaxParsedDoubles (99) values; the rest of the text is ignored.
        if (static_cast<int>(values.size()) >= kMaxParsedDoubles)
            break;
        values.push_back(convert(item.GetString()));
    }
    return static_cast<int>(values.size());
}

CString PadToWidth(const CString& text, int width)
{
    int len = text.Cp932Length();
    // The length is in CP932 bytes, not characters: two double-byte characters count 4, so width 6
    // adds 2 blanks.
    if (len >= width)
        return text;
    return text + CString(L' ', width - len);
}

CString CenterToWidth(const CString& text, int width)
{
    // The width is clamped to 1..512, so the field always holds width - 1 bytes, from 0 to 511.
    width = std::clamp(width, 1, 512);
    const int len = text.Cp932Length();
    const int k = width - len;
    if (k >= 1)
        return CString(L' ', (k - 1) / 2) + text + CString(L' ', k / 2);
    // Cut to width - 1 bytes. A double-byte character that would be split is
    // left out and its first byte's place filled with a blank, so the field
    // keeps its width.
    CString out;
    int used = 0;
    for (wchar_t c : text.str()) {
        // Each character is measured alone, so its own CP932 width decides whether it still fits.
        int w = CString(std::wstring(1, c)).Cp932Length();
        if (used + w > width - 1)
            break;
        out += c;
        used += w;
    }
    if (used < width - 1)
        out += CString(L' ', width - 1 - used);
    return out;
}

std::wstring QuoteEscaped(std::wstring_view text)
{
    std::wstring out = L"\"";
    for (wchar_t c : text) {
        switch (c) {
        case L'\\': out += L"\\\\"; break;
        case L'"': out += L"\\\""; break;
        case L'\n': out += L"\\n"; break;
        case L'\r': out += L"\\r"; break;
        case L'\t': out += L"\\t"; break;
        default:
            // Other control characters below 0x20 become \x and two hex digits, so U+001F gives
            // \x1f; the buffer of 8 holds those 4 characters and the terminator.
            if (c < 0x20) {
                wchar_t buf[8];
                std::swprintf(buf, 8, L"\\x%02x", static_cast<unsigned>(c));
                out += buf;
            } else {
                out += c;
            }
        }
    }
    out += L'"';
    return out;
}
