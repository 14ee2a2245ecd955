// The drawing pens, fonts and grid column widths as the application profile
// keeps them, and the option strings of the string table ("section,key,
// default"), for both programs: each program's string table holds its own
// option strings and defaults under the same ids, and the profile is the
// program's own (SetProfileProgram).
//
//   [PenStyle]  Pen<i>=style,width,colour            ("%u,%i,%u")
//   [FontStyle] Font<i>=height,width,escapement,orientation,weight,italic,
//                       underline,strike-out,charset,out precision,
//                       clip precision,quality,pitch and family
//               Name<i>=face name
//   [FontColor] Font<i>=colour
//   [Grid]      GridColWidth<kind>=w0,w1,...
#pragma once

#include "framework/base/Services.h"
#include "framework/base/String.h"
#include "framework/base/Types.h"
#include "zuv_common/document/OptionIds.h"
#include "zuv_common/records/GdiRecords.h"

// The string-table entries of the default pens (id + pen: "width,style,
// colour") and of the default grid column widths (id + table).
inline constexpr unsigned kPenDefaultsId = 2400;
inline constexpr unsigned kGridWidthDefaultsId = 2421;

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

// The full path of a program found along PATH; empty when it is not there.
CString FindOnPath(const CString& program);
// Texts are opened by the desktop's program for their type: the default of
// an editor option is the program named by the option's third item, found
// along PATH, and stays empty when it is not installed.
CString DefaultEditor(unsigned id);
// The backup copy before a calculation lies in the user's own cache folder
// ($XDG_CACHE_HOME/Kestrow/<program>/), not in the shared temporary folder,
// where another user could prepare its fixed name. Whoever writes the copy
// creates the folder.
CString DefaultBackupFolder(const CString& program);
// A font height written by older versions in device units (negative) in
// tenths of a point: 5 x MulDiv(-height, 720, 480). False when the entry
// holds a height that cannot be converted.
bool ConvertDeviceFontHeight(int32_t& height);
// A pen width of such a profile in tenths of a point: MulDiv(width, 720, 96),
// or 5 for a width of 0. False when it cannot be converted.
bool ConvertDevicePenWidth(int& width);

// The pens from their string-table defaults and the fonts from the default
// font (80 tenths of a point, colour 0), each replaced by the profile's entry
// when it holds a valid one and written to the profile when it holds none.
// A profile with a negative font height (device units of older versions)
// has its fonts and pens converted to tenths of a point and written back.
void ReadProfilePensAndFonts(LOGPEN* pens, int penCount, LOGFONT* fonts, COLORREF* colours, int fontCount);
// The grid column widths of the kinds 0 .. kindCount - 1, one after the
// other in widths (at most capacity bytes): each kind's entry of the profile
// when it holds as many widths as the kind has columns, else its defaults.
void ReadProfileGridColWidths(BYTE* widths, int capacity, const int32_t* counts, int kindCount);
void SaveProfileGridColWidths(const BYTE* widths, int capacity, const int32_t* counts, int kindCount);

// Reads the options both programs keep into the document's fields of the
// same names (the CAD program into cadProgram; the backup folder defaults to
// the program's cache folder). A node size below 5 becomes 20; true when it
// did.
template <class Doc>
bool ReadSharedOptions(Doc& doc, CString& cadProgram, const CString& program)
{
    doc.m_strReportEditor = ReadStringOption(strid::kReportEditor, DefaultEditor(strid::kReportEditor));
    doc.m_strSectionEditor = ReadStringOption(strid::kSectionEditor, DefaultEditor(strid::kSectionEditor));
    cadProgram = ReadStringOption(strid::kCadProgram, CString());
    // The folder the file dialogs start in. The process's own working folder
    // is left alone: paths given on the command line stay relative to the
    // folder the program was started from.
    doc.m_strCurrentFolder = ReadStringOption(strid::kCurrentFolder, GetDocumentsFolder());
    doc.m_strBackupFolder = ReadStringOption(strid::kBackupFolder, DefaultBackupFolder(program));

    doc.m_bSetTitle = ReadIntOption(strid::kSetTitle);
    doc.m_nUndoCount = ReadIntOption(strid::kUndoCount);
    doc.m_nNodeSize = ReadIntOption(strid::kNodeSize);
    const bool nodeSizeReset = doc.m_nNodeSize < 5;
    if (nodeSizeReset)
        doc.m_nNodeSize = 20;
    doc.m_nReadCadApp = ReadIntOption(strid::kReadCadApp);
    doc.m_bBackup = ReadIntOption(strid::kBackup);
    doc.m_nRepOut = ReadIntOption(strid::kRepOut);
    doc.m_nSecOut = ReadIntOption(strid::kSecOut);
    for (int i = 0; i < 5; ++i)
        doc.m_GlColor[i] = static_cast<COLORREF>(ReadIntOption(strid::kGlColor0 + static_cast<unsigned>(i)));
    doc.m_nGridColWidthScale = ReadIntOption(strid::kGridColWidthScale);
    doc.m_nHtmlLineHeight = ReadIntOption(strid::kHtmlLineHeight);
    doc.m_nHtmlFontSize = ReadIntOption(strid::kHtmlFontSize);
    return nodeSizeReset;
}
