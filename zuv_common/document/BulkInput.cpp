#include "zuv_common/document/BulkInput.h"

#include "framework/base/Cp932.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/messages/SharedMessageIds.h"

#include <algorithm>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <cwchar>
#include <limits>

namespace bulk {

namespace {

bool IsListSeparator(wchar_t c) { return c == L' ' || c == L',' || c == L'\t' || c == L'\n' || c == L'\r'; }
bool IsFieldSeparator(wchar_t c) { return c == L' ' || c == L',' || c == L'\t'; }

template <class IsSeparator>
std::vector<CString> SplitAt(const std::wstring& text, IsSeparator isSeparator)
{
    std::vector<CString> tokens;
    size_t k = 0;
    while (k < text.size()) {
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

// The lines of the bytes without their line ends (CR LF, LF or a lone CR).
std::vector<std::string> SplitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t k = 0; k < bytes.size(); ++k) {
        const char c = bytes[k];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && k + 1 < bytes.size() && bytes[k + 1] == '\n')
                ++k;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

std::vector<CString> SplitList(const CString& text) { return SplitAt(text.GetString(), IsListSeparator); }

bool ReadNumber(const CString& token, double& value)
{
    const wchar_t* text = token.GetString();
    while (*text == L' ')
        ++text;
    // Only plain decimal forms: no "inf", "nan" or hexadecimal numbers.
    const wchar_t* digits = text + (*text == L'-' || *text == L'+' ? 1 : 0);
    if (!((*digits >= L'0' && *digits <= L'9') || *digits == L'.'))
        return false;
    if (digits[0] == L'0' && (digits[1] == L'x' || digits[1] == L'X'))
        return false;
    wchar_t* end = nullptr;
    const double v = std::wcstod(text, &end);
    if (end == text)
        return false;
    while (*end == L' ')
        ++end;
    if (*end != L'\0' || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool ReadInteger(const CString& token, long long& value)
{
    const wchar_t* text = token.GetString();
    while (*text == L' ')
        ++text;
    const wchar_t* digits = text + (*text == L'-' || *text == L'+' ? 1 : 0);
    if (*digits < L'0' || *digits > L'9')
        return false;
    wchar_t* end = nullptr;
    errno = 0;
    const long long v = std::wcstoll(text, &end, 10);
    while (*end == L' ')
        ++end;
    if (*end != L'\0' || errno == ERANGE)
        return false;
    value = v;
    return true;
}

SpanList ParseSpanList(const CString& text, int maxSpans)
{
    SpanList list;
    for (const CString& token : SplitList(text)) {
        const int star = token.Find(L'*');
        double span = 0;
        long long repeat = 1;
        const bool numbers = star < 0 ? ReadNumber(token, span)
                                      : ReadNumber(token.Left(star), span) &&
                                            ReadInteger(token.Mid(star + 1), repeat);
        if (!numbers) {
            list.fault = SpanList::kNotANumber;
            list.token = token;
            list.spans.clear();
            return list;
        }
        if (repeat < 1)
            continue;
        if (repeat > static_cast<long long>(maxSpans) - static_cast<long long>(list.spans.size())) {
            list.fault = SpanList::kTooMany;
            list.spans.clear();
            return list;
        }
        list.spans.insert(list.spans.end(), static_cast<size_t>(repeat), span);
    }
    if (list.spans.size() == 1 && list.spans[0] == 0.0)
        list.spans.clear();
    return list;
}

// ---- node and member indexes ----

size_t NodeLocator::CellHash::operator()(const Cell& c) const
{
    const uint64_t h = static_cast<uint64_t>(c.x) * 0x9E3779B97F4A7C15ull ^
                       static_cast<uint64_t>(c.y) * 0xC2B2AE3D27D4EB4Full ^
                       static_cast<uint64_t>(c.z) * 0x165667B19E3779F9ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

NodeLocator::Cell NodeLocator::CellOf(int x, int y, int z) const
{
    auto floorDiv = [this](int v) {
        const int64_t t = m_tolerance;
        const int64_t q = static_cast<int64_t>(v) / t;
        return (static_cast<int64_t>(v) % t != 0 && v < 0) ? q - 1 : q;
    };
    return {floorDiv(x), floorDiv(y), floorDiv(z)};
}

void NodeLocator::Add(int index, int x, int y, int z) { m_cells[CellOf(x, y, z)].push_back({index, x, y, z}); }

int NodeLocator::Find(int x, int y, int z) const
{
    // A point closer than the tolerance lies in the same cell or a
    // neighbouring one on every axis.
    const Cell c = CellOf(x, y, z);
    int found = -1;
    for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dy = -1; dy <= 1; ++dy)
            for (int64_t dz = -1; dz <= 1; ++dz) {
                const auto it = m_cells.find({c.x + dx, c.y + dy, c.z + dz});
                if (it == m_cells.end())
                    continue;
                for (const Entry& e : it->second) {
                    if (found >= 0 && e.index >= found)
                        break; // ascending within a cell
                    if (std::llabs(static_cast<long long>(e.x) - x) < m_tolerance &&
                        std::llabs(static_cast<long long>(e.y) - y) < m_tolerance &&
                        std::llabs(static_cast<long long>(e.z) - z) < m_tolerance)
                        found = e.index;
                }
            }
    return found;
}

uint64_t MemberPairIndex::Key(int a, int b)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

void MemberPairIndex::Add(int index, int nodeI, int nodeJ) { m_first.emplace(Key(nodeI, nodeJ), index); }

int MemberPairIndex::Find(int a, int b) const
{
    if (b < a)
        std::swap(a, b);
    const auto it = m_first.find(Key(a, b));
    return it == m_first.end() ? -1 : it->second;
}

// ---- text model files ----

TextModel ReadTextModel(const std::string& bytes, int coordinateCount)
{
    TextModel model;
    bool inBlock = false;
    TextModelEntry::Kind block = TextModelEntry::kNode;
    const std::vector<std::string> lines = SplitLines(bytes);
    for (size_t k = 0; k < lines.size(); ++k) {
        const int lineNo = static_cast<int>(k) + 1;
        const std::wstring text = cp932::ToWide(lines[k]);
        if (text.find(L"Node") != std::wstring::npos) {
            inBlock = true;
            block = TextModelEntry::kNode;
            continue;
        }
        if (text.find(L"Section") != std::wstring::npos) {
            inBlock = true;
            block = TextModelEntry::kSection;
            continue;
        }
        if (text.find(L"Member") != std::wstring::npos) {
            inBlock = true;
            block = TextModelEntry::kMember;
            continue;
        }
        if (!inBlock)
            continue;
        const std::vector<CString> fields = SplitAt(text, IsFieldSeparator);
        if (fields.empty())
            continue;
        if (text.find(L'\xFFFD') != std::wstring::npos) {
            model.problems.push_back({lineNo, TextModelFault::kUnreadable, 0});
            continue;
        }
        const int expected = block == TextModelEntry::kNode ? coordinateCount + 1
                             : block == TextModelEntry::kSection ? 2
                                                                 : 3;
        if (static_cast<int>(fields.size()) != expected) {
            model.problems.push_back({lineNo, TextModelFault::kFieldCount, expected});
            continue;
        }
        TextModelEntry entry;
        entry.kind = block;
        entry.line = lineNo;
        bool numbers = true;
        if (block == TextModelEntry::kNode) {
            for (int c = 0; c < coordinateCount && c < 3; ++c)
                numbers = numbers && ReadNumber(fields[static_cast<size_t>(c) + 1], entry.coords[static_cast<size_t>(c)]);
        } else if (block == TextModelEntry::kSection) {
            entry.name = fields[1];
        } else {
            numbers = ReadInteger(fields[0], entry.nodeI) && ReadInteger(fields[1], entry.nodeJ);
            entry.name = fields[2];
        }
        if (!numbers) {
            model.problems.push_back({lineNo, TextModelFault::kNotANumber, expected});
            continue;
        }
        model.entries.push_back(entry);
    }
    return model;
}

CString DescribeTextModelProblems(std::vector<TextModelProblem> problems)
{
    std::stable_sort(problems.begin(), problems.end(),
                     [](const TextModelProblem& a, const TextModelProblem& b) { return a.line < b.line; });
    CString text = LoadResString(strid::kMsgImportRefused);
    for (const TextModelProblem& p : problems) {
        CString fault;
        switch (p.fault) {
        case TextModelFault::kUnreadable: fault = LoadResString(strid::kImportUnreadable); break;
        case TextModelFault::kFieldCount:
            fault = CString::Formatted(LoadResString(strid::kImportFieldCount), p.expected);
            break;
        case TextModelFault::kNotANumber: fault = LoadResString(strid::kImportNotANumber); break;
        case TextModelFault::kNodeOutOfRange: fault = LoadResString(strid::kImportNodeOutOfRange); break;
        case TextModelFault::kSameNode: fault = LoadResString(strid::kImportSameNode); break;
        case TextModelFault::kUnknownSection: fault = LoadResString(strid::kImportUnknownSection); break;
        }
        text += L"\n";
        text += CString::Formatted(LoadResString(strid::kMsgImportLine), p.line, fault);
    }
    return text;
}

} // namespace bulk
