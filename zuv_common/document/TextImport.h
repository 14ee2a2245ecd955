// The lines of a text model file as both programs' imports read them: the
// file's bytes (CP932, CR LF, LF or CR line ends) cut into lines and fields,
// and each line given its block. A line containing "Node" starts the node
// block, else one containing "Section" the section block, else one
// containing "Member" the member block; lines before the first block line
// are passed over, and so are lines without fields. A line that is a good
// data line of the block it stands in stays data, keywords or not, so that a
// section named "Member1" is a section. What a good data line is, and how
// its fields are read, is each program's own.
#pragma once

#include "framework/base/String.h"

#include <functional>
#include <string>
#include <vector>

namespace bulk {

enum class TextBlock { kNone, kNode, kSection, kMember };

// The field count of a data line of the block: a node its number (not
// used) and coordinateCount coordinates, a section its number (not used)
// and its name, a member its two node numbers and its section's name.
int TextBlockFieldCount(TextBlock block, int coordinateCount);

// One data line of a block.
struct TextModelLine {
    int line = 0; // from 1
    TextBlock block = TextBlock::kNone;
    std::vector<CString> fields; // separated by blanks, commas and tabs
    bool unreadable = false;     // holds bytes that are no CP932 text
};

// Whether the fields are a good data line of the block.
using TextDataTest = std::function<bool(TextBlock block, const std::vector<CString>& fields)>;

// Each data line of the file in its order, handed to visit as it is read
// (the file's lines are never all held at once).
void ForEachTextModelLine(const std::string& bytes, const TextDataTest& isData,
                          const std::function<void(const TextModelLine&)>& visit);

// The tokens of a text: runs of the separators separate them.
std::vector<CString> SplitAtSeparators(const std::wstring& text, const wchar_t* separators);
// The fields of a line: runs of blanks, commas and tabs separate them.
std::vector<CString> SplitTextFields(const std::wstring& line);

// Whether a field starts with a decimal number (after blanks, a sign, then a
// digit or a point and a digit).
bool HasLeadingNumber(const CString& field);
// Whether a field starts with a decimal integer (after blanks, a sign, then a
// digit).
bool HasLeadingInteger(const CString& field);

// The whole file as bytes; false after the message (its text formatted
// with the path) when it cannot be opened.
bool ReadTextModelFile(const CString& path, std::string& bytes, unsigned openFailedMessage);

} // namespace bulk
