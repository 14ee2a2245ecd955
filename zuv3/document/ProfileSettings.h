// The drawing pens, fonts and grid column widths as the application profile
// keeps them, and the option strings of the string table ("section,key,
// default").
//
//   [PenStyle]  Pen<i>=style,width,colour            ("%u,%i,%u")
//   [FontStyle] Font<i>=height,width,escapement,orientation,weight,italic,
//                       underline,strike-out,charset,out precision,
//                       clip precision,quality,pitch and family
//               Name<i>=face name
//   [FontColor] Font<i>=colour
//   [Grid]      GridColWidth<kind>=w0,w1,...
#pragma once

#include "framework/base/String.h"
#include "framework/base/Types.h"
#include "zuv_common/records/GdiRecords.h"

// TRUE when the profile holds a valid entry for the pen (three numbers, a
// width of 0 or more), which then replaces the pen; FALSE leaves it unchanged.
BOOL LoadPenSetting(LOGPEN& pen, int index);
void SavePenSetting(const LOGPEN& pen, int index);
// TRUE when the profile holds the font (both its numbers and its face name);
// the font and its colour are then replaced, else both stay unchanged.
BOOL LoadFontSetting(LOGFONT& font, COLORREF& colour, int index);
void SaveFontSetting(COLORREF colour, int index, const LOGFONT& font);
// Reads the widths of a grid kind from the profile, or with fromResource
// from its default string (2421 + kind), into at most capacity bytes; widths
// below 40 become 40 and above 255 become 255. Returns the number of widths
// the text holds, which may exceed the capacity.
int LoadGridColWidths(BYTE* widths, int capacity, int kind, BOOL fromResource);
void SaveGridColWidths(const BYTE* widths, int count, int kind);

// Options of the string table, "section,key,default": the profile's value,
// or the default (the given one for string options that compute theirs).
CString ReadStringOption(unsigned id, const CString& defaultValue);
int ReadIntOption(unsigned id);
void WriteStringOption(unsigned id, const CString& value);
void WriteIntOption(unsigned id, int value);

// Profile writes that leave an entry holding the value already untouched, so
// that a run that changed nothing does not rewrite the file.
void WriteProfileStringIfChanged(const wchar_t* section, const wchar_t* key, const CString& value);
void WriteProfileIntIfChanged(const wchar_t* section, const wchar_t* key, int value);
