/*
 * Keeps the drawing pens, fonts, grid column widths and string-table options in the application
 * profile, and finds the default editor and backup folder. ReadProfilePensAndFonts fills pens and
 * fonts from their defaults, then lays the profile's entries over them, converting profiles
 * written in device units and writing the results back. Grid widths of all kinds sit one after
 * another in one byte buffer, each kind taking counts[kind] bytes. Every write goes through
 * WriteProfileStringIfChanged, which reads the entry first and writes only when the text differs.
 */
#include "zuv_common/document/ProfileSettings.h"

#include "framework/base/Geometry.h"
#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The thirteen LOGFONT numbers of a FontStyle entry, lfHeight through lfPitchAndFamily; an entry
// with more items is rejected.
constexpr int kFontNumbers = 13;
constexpr int kMinGridWidth = 40;
// The upper clamp is also the largest value a BYTE width can hold.
constexpr int kMaxGridWidth = 255;

// Splits at every comma; empty items are kept (they read as 0).
std::vector<CString> SplitAtCommas(const CString& text)
{
    std::vector<CString> items;
    const std::wstring& s = text.str();
    size_t start = 0;
    // For example, "40,,60" gives "40", "" and "60", and an empty text gives one empty item, so a
    // count is never 0.
    for (;;) {
        size_t comma = s.find(L',', start);
        items.emplace_back(s.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
        if (comma == std::wstring::npos)
            break;
        start = comma + 1;
    }
    return items;
}

// One number of a pen entry, read as the C library's scanf reads %u (base
// 10) or %i (base from the prefix); false when none is there or it does not
// fit 32 bits.
bool ScanNumber(const wchar_t*& p, int base, bool isSigned, int64_t& value)
{
    wchar_t* end = nullptr;
    errno = 0;
    // wcstoll skips leading blanks and takes a sign; with base 0, a 0x prefix reads as hex and a
    // leading 0 as octal.
    const long long v = std::wcstoll(p, &end, base);
    // end == p means no digits were read.
    if (end == p || errno == ERANGE)
        return false;
    // The width is checked against the signed range, and style and colour against 0..UINT32_MAX,
    // so a negative style is refused.
    if (isSigned ? (v < INT32_MIN || v > INT32_MAX) : (v < 0 || v > UINT32_MAX))
        return false;
    value = v;
    // p advances only on success, so the next ScanComma starts right after the digits.
    p = end;
    return true;
}

bool ScanComma(const wchar_t*& p)
{
    if (*p != L',')
        return false;
    ++p;
    return true;
}

// The option string split into section, key and default.
bool OptionOf(unsigned id, ChoiceList& option)
{
    // Fewer than two items leave no section and key, and every caller then falls back or skips.
    return LoadResStringList(id, option) >= 2;
}

} // namespace

BOOL LoadPenSetting(LOGPEN& pen, int index)
{
    const CString key = CString::Formatted(L"Pen%i", index);
    const CString text = GetProfileString(L"PenStyle", key);
    if (text.IsEmpty())
        return FALSE;
    const wchar_t* p = text.GetString();
    int64_t style = 0, width = 0, colour = 0;
    // For example, "0,2,255" gives style 0, width 2 and colour 255. Text after the third number is
    // not checked.
    if (!ScanNumber(p, 10, false, style) || !ScanComma(p) || !ScanNumber(p, 0, true, width) || !ScanComma(p) ||
        !ScanNumber(p, 10, false, colour))
        return FALSE;
    // The width is parsed as signed but must not be negative; the pen then stays as it was.
    if (width < 0)
        return FALSE;
    pen.lopnStyle = static_cast<UINT>(style);
    pen.lopnWidth = CPoint(static_cast<int>(width), 0);
    pen.lopnColor = static_cast<COLORREF>(colour);
    return TRUE;
}

void SavePenSetting(const LOGPEN& pen, int index)
{
    const CString key = CString::Formatted(L"Pen%i", index);
    // The order is style, width, colour, as LoadPenSetting parses it.
    WriteProfileStringIfChanged(L"PenStyle", key,
                                CString::Formatted(L"%u,%i,%u", pen.lopnStyle, pen.lopnWidth.x, pen.lopnColor));
}

BOOL LoadFontSetting(LOGFONT& font, COLORREF& colour, int index)
{
    const CString key = CString::Formatted(L"Font%i", index);
    const CString numbers = GetProfileString(L"FontStyle", key);
    const CString face = GetProfileString(L"FontStyle", CString::Formatted(L"Name%i", index));
    if (numbers.IsEmpty() || face.IsEmpty())
        return FALSE;
    const std::vector<CString> items = SplitAtCommas(numbers);
    // Fewer items are accepted, and the missing trailing fields keep the 0 of v.
    if (static_cast<int>(items.size()) > kFontNumbers)
        return FALSE;
    int v[kFontNumbers] = {};
    for (size_t i = 0; i < items.size(); ++i)
        v[i] = ToInt(items[i]);
    LOGFONT f;
    f.lfHeight = v[0];
    f.lfWidth = v[1];
    f.lfEscapement = v[2];
    f.lfOrientation = v[3];
    f.lfWeight = v[4];
    // The BYTE casts keep the low eight bits, so 300 stores 44.
    f.lfItalic = static_cast<BYTE>(v[5]);
    f.lfUnderline = static_cast<BYTE>(v[6]);
    f.lfStrikeOut = static_cast<BYTE>(v[7]);
    f.lfCharSet = static_cast<BYTE>(v[8]);
    f.lfOutPrecision = static_cast<BYTE>(v[9]);
    f.lfClipPrecision = static_cast<BYTE>(v[10]);
    f.lfQuality = static_cast<BYTE>(v[11]);
    f.lfPitchAndFamily = static_cast<BYTE>(v[12]);
    f.SetFaceName(face);
    font = f;
    // The colour lives in a separate section under the same Font<i> key and defaults to 0. It is
    // read only once the font entry is held.
    colour = static_cast<COLORREF>(GetProfileInt(L"FontColor", key, 0));
    return TRUE;
}

void SaveFontSetting(COLORREF colour, int index, const LOGFONT& font)
{
    const CString key = CString::Formatted(L"Font%i", index);
    // The field order matches the v indices of LoadFontSetting.
    WriteProfileStringIfChanged(
        L"FontStyle", key,
        CString::Formatted(L"%i,%i,%i,%i,%i,%u,%u,%u,%u,%u,%u,%u,%u", font.lfHeight, font.lfWidth, font.lfEscapement,
                           font.lfOrientation, font.lfWeight, font.lfItalic, font.lfUnderline, font.lfStrikeOut,
                           font.lfCharSet, font.lfOutPrecision, font.lfClipPrecision, font.lfQuality,
                           font.lfPitchAndFamily));
    WriteProfileStringIfChanged(L"FontStyle", CString::Formatted(L"Name%i", index), font.GetFaceName());
    WriteProfileIntIfChanged(L"FontColor", key, static_cast<int>(colour));
}

int LoadGridColWidths(BYTE* widths, int capacity, int kind, BOOL fromResource)
{
    // The default text is id kGridWidthDefaultsId + kind. It serves both as the resource source
    // and as the fallback for a missing profile key.
    const CString defaults = LoadResString(kGridWidthDefaultsId + static_cast<unsigned>(kind));
    const CString text =
        fromResource ? defaults
                     : GetProfileString(L"Grid", CString::Formatted(L"GridColWidth%i", kind), defaults.GetString());
    const std::vector<CString> items = SplitAtCommas(text);
    // The count is the number of items in the text, not the number stored. For example, "50,60,70"
    // with capacity 2 stores 50 and 60 and returns 3.
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count && i < capacity; ++i) {
        int w = ToInt(items[static_cast<size_t>(i)]);
        // The clamp turns "30" into 40 and "300" into 255.
        if (w < kMinGridWidth)
            w = kMinGridWidth;
        if (w > kMaxGridWidth)
            w = kMaxGridWidth;
        widths[i] = static_cast<BYTE>(w);
    }
    return count;
}

void SaveGridColWidths(const BYTE* widths, int count, int kind)
{
    // The widths are written as "40,55,80". A count of 0 writes an empty text, which reads back as
    // one item.
    CString text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += L',';
        text += CString::Formatted(L"%u", widths[i]);
    }
    WriteProfileStringIfChanged(L"Grid", CString::Formatted(L"GridColWidth%i", kind), text);
}

CString ReadStringOption(unsigned id, const CString& defaultValue)
{
    ChoiceList option;
    if (!OptionOf(id, option))
        return defaultValue;
    // The given default takes the place of the string table's third item.
    return GetProfileString(option[0].GetString(), option[1].GetString(), defaultValue.GetString());
}

int ReadIntOption(unsigned id)
{
    ChoiceList option;
    if (!OptionOf(id, option))
        return 0;
    // The third item, when present, is the default; otherwise 0.
    const int fallback = option.GetCount() > 2 ? ToInt(option[2]) : 0;
    return GetProfileInt(option[0].GetString(), option[1].GetString(), fallback);
}

void WriteStringOption(unsigned id, const CString& value)
{
    ChoiceList option;
    // Without a valid option string nothing is written.
    if (OptionOf(id, option))
        WriteProfileStringIfChanged(option[0].GetString(), option[1].GetString(), value);
}

void WriteIntOption(unsigned id, int value)
{
    ChoiceList option;
    if (OptionOf(id, option))
        WriteProfileIntIfChanged(option[0].GetString(), option[1].GetString(), value);
}

void WriteProfileStringIfChanged(const wchar_t* section, const wchar_t* key, const CString& value)
{
    // This read defaults to "", so an absent key and an empty value look the same here.
    bool holds = GetProfileString(section, key, L"") == value;
    // An empty text must also be present to count as held.
    if (holds && value.IsEmpty())
        holds = GetProfileString(section, key, L"?").IsEmpty();
    if (!holds)
        WriteProfileString(section, key, value.GetString());
}

void WriteProfileIntIfChanged(const wchar_t* section, const wchar_t* key, int value)
{
    // The comparison is textual, so a stored "007" is rewritten as "7".
    WriteProfileStringIfChanged(section, key, CString::Formatted(L"%d", value));
}

CString FindOnPath(const CString& program)
{
    if (program.IsEmpty())
        return CString();
    const std::string name = program.ToUtf8();
    // A name with a slash is only tested as given, relative to the working folder, and is not
    // searched.
    if (name.find('/') != std::string::npos)
        return ::access(name.c_str(), X_OK) == 0 ? program : CString();
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // For example, "/a::/b" yields "/a", "" and "/b". The loop leaves through the break once no
    // colon follows.
    while (start <= dirs.size()) {
        size_t colon = dirs.find(':', start);
        std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // Empty and relative directories are skipped, so a found path always starts with '/'.
        if (!dir.empty() && dir[0] == '/') {
            std::string candidate = dir + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0)
                return CString::FromUtf8(candidate);
        }
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return CString();
}

CString DefaultEditor(unsigned id)
{
    // The program's name is item 2 of the option string.
    return FindOnPath(LoadResItem(id, 2));
}

CString DefaultBackupFolder(const CString& program)
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // XDG_CACHE_HOME counts only when it is absolute; otherwise the home folder's .cache is used.
    CString base = cache && cache[0] == '/' ? CString::FromUtf8(cache) : GetHomeFolder() + L"/.cache";
    if (base.GetLength() > 1 && base[base.GetLength() - 1] == L'/')
        base.Truncate(base.GetLength() - 1);
    return base + L"/Kestrow/" + program + L"/";
}

bool ConvertDeviceFontHeight(int32_t& height)
{
    // INT32_MIN has no positive counterpart to negate.
    if (height == INT32_MIN)
        return false;
    // For example, -16 gives MulDiv(16, 720, 480) = 24 and a height of 120. The upper bound keeps
    // 5 * points within int.
    const int points = MulDiv(-height, 720, 480);
    if (points < 0 || points > INT32_MAX / 5)
        return false;
    height = 5 * points;
    return true;
}

bool ConvertDevicePenWidth(int& width)
{
    if (width == 0) {
        width = 5;
        return true;
    }
    // For example, width 2 becomes 15 and width 4 becomes 30.
    const int converted = MulDiv(width, 720, 96);
    if (converted < 0)
        return false;
    width = converted;
    return true;
}

void ReadProfilePensAndFonts(LOGPEN* pens, int penCount, LOGFONT* fonts, COLORREF* colours, int fontCount)
{
    for (int i = 0; i < penCount; ++i) {
        std::vector<int> v;
        // The default numbers come in the order width, style, colour, unlike the profile's style,
        // width, colour. resize pads missing numbers with 0 and drops extra ones.
        LoadResInts(kPenDefaultsId + static_cast<unsigned>(i), v);
        v.resize(3, 0);
        pens[i].lopnWidth = CPoint(v[0], 0);
        pens[i].lopnStyle = static_cast<UINT>(v[1]);
        pens[i].lopnColor = static_cast<COLORREF>(v[2]);
    }
    const LOGFONT defaultFont = MakeDefaultFont(80);
    for (int i = 0; i < fontCount; ++i) {
        fonts[i] = defaultFont;
        colours[i] = 0;
    }

    // Older versions wrote font heights and pen widths in device units; a
    // negative font height marks such a profile. Its fonts are converted and
    // written back in tenths of a point, and its pens widened and written
    // back with them, so the next start finds nothing left to convert.
    bool deviceUnits = false;
    // Fonts come first, because a negative height in any of them decides whether every pen is
    // converted.
    for (int i = 0; i < fontCount; ++i) {
        LOGFONT font = fonts[i];
        COLORREF colour = colours[i];
        bool held = LoadFontSetting(font, colour, i);
        bool converted = false;
        if (held && font.lfHeight < 0)
            held = converted = ConvertDeviceFontHeight(font.lfHeight);
        deviceUnits = deviceUnits || converted;
        if (held) {
            fonts[i] = font;
            colours[i] = colour;
        }
        // An entry that is missing or invalid gets the default written, and a converted one its
        // new height.
        if (!held || converted)
            SaveFontSetting(colours[i], i, fonts[i]);
    }
    for (int i = 0; i < penCount; ++i) {
        LOGPEN pen = pens[i];
        bool held = LoadPenSetting(pen, i);
        // Every held pen is converted once any font was, including pens whose widths were already
        // small.
        if (held && deviceUnits) {
            int width = pen.lopnWidth.x;
            held = ConvertDevicePenWidth(width);
            pen.lopnWidth = CPoint(width, 0);
        }
        if (held)
            pens[i] = pen;
        // In a converted profile every pen is rewritten, defaults included.
        if (!held || deviceUnits)
            SavePenSetting(pens[i], i);
    }
}

void ReadProfileGridColWidths(BYTE* widths, int capacity, const int32_t* counts, int kindCount)
{
    // For example, counts {3, 4} place kind 0 at bytes 0..2 and kind 1 at bytes 3..6.
    int offset = 0;
    for (int kind = 0; kind < kindCount; ++kind) {
        const int count = counts[kind];
        // The first non-positive count or overflowing run stops the loop, and later kinds keep
        // their bytes.
        if (count <= 0 || offset + count > capacity)
            break;
        BYTE* run = widths + offset;
        // An entry with another number of widths than the kind has columns
        // is replaced by the defaults.
        if (LoadGridColWidths(run, count, kind, FALSE) != count)
            LoadGridColWidths(run, count, kind, TRUE);
        offset += count;
    }
}

void SaveProfileGridColWidths(const BYTE* widths, int capacity, const int32_t* counts, int kindCount)
{
    int offset = 0;
    for (int kind = 0; kind < kindCount; ++kind) {
        const int count = counts[kind];
        // The layout and stop rule are the same as ReadProfileGridColWidths, so entries line up
        // with what it reads.
        if (count <= 0 || offset + count > capacity)
            break;
        SaveGridColWidths(widths + offset, count, kind);
        offset += count;
    }
}
