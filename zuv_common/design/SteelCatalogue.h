// Catalogue files beside the program: "MATERIAL%i.DAT" (materials) and
// "STEEL%i.DAT" (steel sections), CP932 text, numbered from 1 up to the first
// number whose file cannot be opened. Line 1 is "// " and the title; comment
// lines (holding "//", such as the column headings of line 2) and blank lines
// are not entries. Every entry line is a list of fields separated by runs of
// blanks, commas and tabs; the text before the first comma names the entry.
//
// Entries are counted without the comment lines, by the pickers and the steel
// checks alike: entry r of a file is its r-th entry line, so a stray comment
// line never makes one reader take another row than the other.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/design/SteelFormulas.h"
#include "zuv_common/design/SteelSection.h"

#include <vector>

// File name stems.
inline constexpr const wchar_t* kMaterialCatalogueStem = L"MATERIAL";
inline constexpr const wchar_t* kSteelCatalogueStem = L"STEEL";

// A steel catalogue holds at most this many rows: catalogue numbers are
// file index x 1000 + row index, both from 0.
inline constexpr int kCatalogueRowsPerFile = 1000;
// Fields of a steel row: the designation (0) and the numbers 1 to 29.
inline constexpr int kSteelCatalogueFields = 30;

// The path of catalogue file index (from 0) in folder (ending in '/').
CString CatalogueFilePath(const CString& folder, const wchar_t* stem, int index);

// True for a line that is no entry: a comment line (it holds "//") or a
// blank one.
bool IsCatalogueCommentLine(const CString& line);

// The text before the first comma: the entry's name.
CString CatalogueEntryName(const CString& line);

// The line's fields, split at runs of blanks, commas and tabs.
std::vector<CString> SplitCatalogueFields(const CString& line);

// Reads the fields of a line as numbers into values[0 .. count - 1] (the
// name field reads as a number too, 0 when it is none); fields beyond count
// are ignored, missing ones read 0. Returns the number of fields read.
int ReadCatalogueNumbers(const CString& line, double* values, int count);

// The titles of the catalogue files in folder: the first line of each from
// its fourth character on, for files 1, 2, ... until one cannot be opened.
std::vector<CString> ReadCatalogueTitles(const CString& folder, const wchar_t* stem);

// The names of the entries of one catalogue file, in order. False when the
// file cannot be opened.
bool ReadCatalogueEntries(const CString& path, std::vector<CString>& names);

// Entry row (from 0) of a catalogue file. False when the file has fewer
// entries; throws CFileException when it cannot be opened. The entries of a
// file stay in memory after the first read while its size and time stay.
bool ReadCatalogueRow(const CString& path, int row, CString& line);

// The row of a steel catalogue number in the program's folder (or folder
// when given): false for a negative number or a row the file lacks; throws
// CFileException when the file cannot be opened.
bool ReadSteelCatalogueRow(int catalogueNumber, CString& line, const CString& folder = CString());

// The section properties of a steel section for the column, brace and joint
// checks: from the formulas for the shapes that have them, otherwise from
// its catalogue row, provided the designation's dimensions match the row's.
// False, with out untouched, when nothing was filled. A catalogue file that
// cannot be opened throws CFileException.
bool ReadSteelTable(int shape, const double dims[6], SteelSectionProps& out, int webOption, int catalogueNumber,
                    double scallop, double kAe, double kx, double ky);
// The same for the beam and post checks.
bool ReadSteelTableBeam(int shape, const double dims[6], SteelSectionProps& out, int webOption, bool flangesBolted,
                        bool webBolted, int catalogueNumber, double scallop, double boltDiameter, double kx);

// What a read of the section properties came to: filled; the formulas
// could not compute the shape from its dimensions; the catalogue holds no
// row of that number; the row's dimensions are not the designation's.
enum class SteelTableStatus { Filled, NotComputed, NoRow, RowMismatch };
// ReadSteelTable and ReadSteelTableBeam telling why nothing was filled.
SteelTableStatus ReadSteelTableStatus(int shape, const double dims[6], SteelSectionProps& out, int webOption,
                                      int catalogueNumber, double scallop, double kAe, double kx, double ky);
SteelTableStatus ReadSteelTableBeamStatus(int shape, const double dims[6], SteelSectionProps& out, int webOption,
                                          bool flangesBolted, bool webBolted, int catalogueNumber, double scallop,
                                          double boltDiameter, double kx);
