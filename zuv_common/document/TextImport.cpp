/*
 * Reads a text model file and walks its lines: ForEachImportLine cuts the raw bytes at CR LF, LF
 * or a lone CR, and ForEachTextModelLine converts each line from CP932, splits it into fields,
 * follows the current block from keyword lines and hands each data line to the caller's visitor.
 * The caller's test keeps a good data line from being read as a keyword. The field helpers and
 * ReadTextModelFile support the callers' own parsing.
 */
#include "zuv_common/document/TextImport.h"

#include "framework/base/Cp932.h"
#include "framework/base/File.h"
#include "zuv_common/document/DocumentFile.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace bulk {

namespace {

// Each line of the bytes without its line end (CR LF, LF or a lone CR), in
// order; a last line without an end when it is not empty.
template <class Visit>
void ForEachImportLine(const std::string& bytes, Visit visit)
{
    const std::string_view all(bytes);
    size_t start = 0;
    for (size_t k = 0; k < all.size(); ++k) {
        const char c = all[k];
        if (c != '\r' && c != '\n')
            continue;
        visit(all.substr(start, k - start));
        // A CR directly followed by LF is one line end, so "a\r\nb" gives "a" and "b", not an
        // empty line between them.
        if (c == '\r' && k + 1 < all.size() && all[k + 1] == '\n')
            ++k;
        start = k + 1;
    }
    // A file ending in a line end gives no empty last line.
    if (start < all.size())
        visit(all.substr(start));
}

TextBlock BlockOfKeyword(const std::wstring& text)
{
    // The order of the tests settles a line holding several keywords: "Node" wins over "Section",
    // and "Section" over "Member".
    if (text.find(L"Node") != std::wstring::npos)
        return TextBlock::kNode;
    if (text.find(L"Section") != std::wstring::npos)
        return TextBlock::kSection;
    if (text.find(L"Member") != std::wstring::npos)
        return TextBlock::kMember;
    return TextBlock::kNone;
}

// The text after blanks and a sign.
const wchar_t* ImportDigitsOf(const CString& field)
{
    const wchar_t* text = field.GetString();
    while (*text == L' ' || *text == L'\t')
        ++text;
    // Only one sign is skipped, so "+-1" leaves "-1", which starts with no digit.
    return text + (*text == L'-' || *text == L'+' ? 1 : 0);
}

bool IsImportDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

} // namespace

int TextBlockFieldCount(TextBlock block, int coordinateCount)
{
    switch (block) {
    // With 3 coordinates, a node line has 4 fields.
    case TextBlock::kNode: return coordinateCount + 1;
    case TextBlock::kSection: return 2;
    case TextBlock::kMember: return 3;
    case TextBlock::kNone: break;
    }
    return 0;
}

std::vector<CString> SplitAtSeparators(const std::wstring& text, const wchar_t* separators)
{
    const std::wstring_view set(separators);
    auto isSeparator = [&set](wchar_t c) { return set.find(c) != std::wstring_view::npos; };
    std::vector<CString> tokens;
    size_t k = 0;
    while (k < text.size()) {
        // Separator runs make no empty tokens: "1,,2" gives "1" and "2".
        while (k < text.size() && isSeparator(text[k]))
            ++k;
        const size_t start = k;
        while (k < text.size() && !isSeparator(text[k]))
            ++k;
        if (k > start)
            tokens.emplace_back(text.substr(start, k - start).c_str());
    }
    return tokens;
}

std::vector<CString> SplitTextFields(const std::wstring& line) { return SplitAtSeparators(line, L" ,\t"); }

void ForEachTextModelLine(const std::string& bytes, const TextDataTest& isData,
                          const std::function<void(const TextModelLine&)>& visit)
{
    TextBlock block = TextBlock::kNone;
    int number = 0;
    TextModelLine line;
    ForEachImportLine(bytes, [&](std::string_view raw) {
        // Every line is counted, skipped ones too, so line numbers match the file's.
        ++number;
        const std::wstring text = cp932::ToWide(raw);
        std::vector<CString> fields = SplitTextFields(text);
        // The test only decides whether keywords are looked for: a failing line without a keyword
        // still reaches the visitor below.
        const bool good = block != TextBlock::kNone && !fields.empty() && isData && isData(block, fields);
        if (!good) {
            const TextBlock keyword = BlockOfKeyword(text);
            if (keyword != TextBlock::kNone) {
                block = keyword;
                return;
            }
        }
        if (block == TextBlock::kNone || fields.empty())
            return;
        line.line = number;
        line.block = block;
        line.fields = std::move(fields);
        line.unreadable = text.find(L'\xFFFD') != std::wstring::npos;
        visit(line);
    });
}

bool HasLeadingNumber(const CString& field)
{
    const wchar_t* digits = ImportDigitsOf(field);
    // digits[1] is read only when digits[0] is a point, so it never reads past the terminator;
    // ".5" counts, "." alone does not.
    return IsImportDigit(digits[0]) || (digits[0] == L'.' && IsImportDigit(digits[1]));
}

bool HasLeadingInteger(const CString& field) { return IsImportDigit(ImportDigitsOf(field)[0]); }

bool ReadTextModelFile(const CString& path, std::string& bytes, unsigned openFailedMessage)
{
    try {
        const std::vector<uint8_t> data = ReadWholeFile(path);
        bytes.assign(data.begin(), data.end());
        return true;
    } catch (const CFileException&) {
        // Only file exceptions are caught; any other exception leaves the function.
        AfxMessageBox(CString::Formatted(LoadResString(openFailedMessage), path), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
}

} // namespace bulk
