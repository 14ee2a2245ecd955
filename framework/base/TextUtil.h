// String resources split into lists, parsers of typed number lists, and the
// fixed-width fields of text reports (widths in CP932 bytes).
#pragma once

#include "framework/base/Collections.h"
#include "framework/base/String.h"

#include <vector>

// A list of fixed choices loaded from a comma-separated resource such as
// "0:自由,1:固定". Item i is held exactly as written, its number prefix
// included; each item keeps at most kChoiceItemLength characters.
struct ChoiceList {
    static constexpr int kChoiceItemLength = 98;
    std::vector<CString> items;
    int GetCount() const { return static_cast<int>(items.size()); }
    const CString& operator[](int i) const { return items.at(static_cast<size_t>(i)); }
};

// The text of a string resource; "Undefined Message" when the id has none.
CString LoadResString(unsigned id);
// Splits the resource at commas into the list; 0 when it does not exist.
int LoadResStringList(unsigned id, ChoiceList& list);
// Splits a text at commas into the list.
int SplitChoiceItems(const CString& text, ChoiceList& list);
// Item n (from 0) of a resource whose items are separated by commas, tabs or
// line breaks; empty when the resource does not exist or has fewer items.
CString LoadResItem(unsigned id, int item);
// The integers of a resource (ParseInts); 0 when it does not exist.
int LoadResInts(unsigned id, std::vector<int>& values);
// Splits a resource with SplitFields; TRUE only when it exists and has exactly n fields.
bool LoadResFields(unsigned id, CStringArray& fields, int n);

// Splits at blanks, commas and tabs; stores at most n fields; true exactly
// when the text holds n fields.
bool SplitFields(const CString& text, CStringArray& fields, int n);
// Splits at commas and line breaks (a grid column title into its lines).
int SplitTextItems(const CString& text, std::vector<CString>& items);
// Splits at blanks, commas, tabs and line breaks and converts each item with
// the C library's integer conversion of leading text.
int ParseInts(const CString& text, std::vector<int>& values);
// As ParseInts with the conversion of a real number (ToDouble, or
// ToDoubleSaturated for values a range check follows); at most
// kMaxParsedDoubles values.
constexpr int kMaxParsedDoubles = 99;
int ParseDoubles(const CString& text, std::vector<double>& values, double (*convert)(const wchar_t*) = &ToDouble);

// The text followed by blanks to width CP932 bytes; longer texts unchanged.
CString PadToWidth(const CString& text, int width);
// The text centred in a field of width - 1 bytes, or cut to width - 1 bytes
// when it does not fit.
CString CenterToWidth(const CString& text, int width);

// The text in double quotes, with backslash escapes of backslash, quote, CR,
// LF, TAB (\\, \", \r, \n, \t) and other control characters (\x1f).
std::wstring QuoteEscaped(std::wstring_view text);
