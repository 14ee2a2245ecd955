/*
 * Reads the lists and files that bulk commands take in, and keeps the lookups those commands use.
 * Span lists expand v*n tokens into a bounded vector of spans, and numbers and integers are read
 * only when the whole token is one. NodeLocator buckets nodes into cells twice the tolerance wide,
 * so a search touches at most eight cells. MemberPairIndex keeps the lowest member index for each
 * ordered node pair and holds the others in reserve. ImportSectionNames lets the first file name
 * of each stored name claim it, and ReadTextModel turns lines into entries or refused problems
 * that DescribeTextModelProblems puts into one message.
 */
#include "zuv_common/document/BulkInput.h"

#include "zuv_common/document/TextImport.h"

#include "framework/base/Cp932.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/records/SectBase.h"

#include <algorithm>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <cwchar>
#include <limits>

namespace bulk {

std::vector<CString> SplitList(const CString& text) { return SplitAtSeparators(text.GetString(), L" ,\t\n\r"); }

bool ReadNumber(const CString& token, double& value)
{
    // Only plain decimal forms, with the point whatever the process locale:
    // no "inf", "nan" or hexadecimal numbers.
    return ParseWholeDouble(token, value);
}

bool ReadInteger(const CString& token, long long& value)
{
    const wchar_t* text = token.GetString();
    while (*text == L' ')
        ++text;
    const wchar_t* digits = text + (*text == L'-' || *text == L'+' ? 1 : 0);
    // Only blanks may lead, and the first character after an optional sign must be a digit, so an
    // empty token, a lone sign, or a token starting with a tab or a second sign is refused before
    // wcstoll sees it.
    if (*digits < L'0' || *digits > L'9')
        return false;
    wchar_t* end = nullptr;
    // errno is cleared first because wcstoll only sets it on a range error; a value past the long
    // long range reports ERANGE and is refused.
    errno = 0;
    const long long v = std::wcstoll(text, &end, 10);
    // Trailing blanks are allowed; anything else after the digits, as in "12a" or "1.5", leaves
    // end short of the terminator, and the token is refused.
    while (*end == L' ')
        ++end;
    if (*end != L'\0' || errno == ERANGE)
        return false;
    value = v;
    return true;
}

// Each token adds repeat copies of its span, so "2.5*3 4" gives 2.5, 2.5, 2.5, 4. The first bad
// token or the first count that overflows empties the list and stops, so a caller gets either
// every span or a fault.
SpanList ParseSpanList(const CString& text, int maxSpans)
{
    SpanList list;
    for (const CString& token : SplitList(text)) {
        const int star = token.Find(L'*');
        double span = 0;
        long long repeat = 1;
        // With a star, both sides must read, the repeat as an integer: "3*" and "*2" fail, and so
        // does "3*1.5".
        const bool numbers = star < 0 ? ReadNumber(token, span)
                                      : ReadNumber(token.Left(star), span) &&
                                            ReadInteger(token.Mid(star + 1), repeat);
        if (!numbers) {
            list.fault = SpanList::kNotANumber;
            list.token = token;
            list.spans.clear();
            return list;
        }
        // A repeat of 0 or below, as in "5*0", adds nothing and is no fault.
        if (repeat < 1)
            continue;
        // The room left is worked out in long long, so even the largest repeat compares without
        // overflow. With maxSpans 100 and 98 spans held, "1*3" fails as too many.
        if (repeat > static_cast<long long>(maxSpans) - static_cast<long long>(list.spans.size())) {
            list.fault = SpanList::kTooMany;
            list.spans.clear();
            return list;
        }
        list.spans.insert(list.spans.end(), static_cast<size_t>(repeat), span);
    }
    // A single zero span, from "0" or "0*1", means no spans; "0 0" keeps two.
    if (list.spans.size() == 1 && list.spans[0] == 0.0)
        list.spans.clear();
    return list;
}

// ---- node and member indexes ----

size_t NodeLocator::CellHash::operator()(const Cell& c) const
{
    // Each cell coordinate is scaled by its own multiplier and the results are xored. The high
    // bits are then folded down, so a size_t narrower than 64 bits still feels them.
    const uint64_t h = static_cast<uint64_t>(c.x) * 0x9E3779B97F4A7C15ull ^
                       static_cast<uint64_t>(c.y) * 0xC2B2AE3D27D4EB4Full ^
                       static_cast<uint64_t>(c.z) * 0x165667B19E3779F9ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

// Cells are 2*tolerance wide and counted by floor division, so negative coordinates get their own
// cells. With tolerance 10, x = -1 falls in cell -1 and x = 19 in cell 0, where truncation would
// put both in cell 0.
NodeLocator::Cell NodeLocator::CellOf(int x, int y, int z) const
{
    auto floorDiv = [this](int v) {
        // The width is formed in 64 bits, so twice a large tolerance does not overflow int.
        const int64_t t = 2 * static_cast<int64_t>(m_tolerance);
        const int64_t q = static_cast<int64_t>(v) / t;
        return (static_cast<int64_t>(v) % t != 0 && v < 0) ? q - 1 : q;
    };
    return {floorDiv(x), floorDiv(y), floorDiv(z)};
}

// Entries are appended and linked at the end of their cell's list, so a cell keeps its nodes in
// the order they were added. Find relies on that order being ascending index order.
void NodeLocator::Add(int index, int x, int y, int z)
{
    const int entry = static_cast<int>(m_entries.size());
    m_entries.push_back({index, x, y, z, -1});
    // A new cell starts as a one-entry list; otherwise the cell's previous last entry is linked to
    // the new one.
    const auto [cell, added] = m_cells.try_emplace(CellOf(x, y, z), CellList{entry, entry});
    if (!added) {
        m_entries[static_cast<size_t>(cell->second.last)].next = entry;
        cell->second.last = entry;
    }
}

int NodeLocator::Find(int x, int y, int z) const
{
    // A point closer than the tolerance lies in the point's cell or in the
    // neighbour on the side of the cell's half the point lies in, on every
    // axis (the cells are twice the tolerance wide).
    const Cell c = CellOf(x, y, z);
    const int64_t size = 2 * static_cast<int64_t>(m_tolerance);
    // side is -1 when the coordinate lies in the lower half of its cell, else +1. With tolerance
    // 10 and x = 23 (cell 1, offset 3), the neighbour searched is cell 0, because every x within
    // 10 of 23 lies in cells 0 and 1.
    auto side = [&](int v, int64_t cell) { return v - cell * size < m_tolerance ? -1 : 1; };
    const int64_t step[3] = {side(x, c.x), side(y, c.y), side(z, c.z)};
    int found = -1;
    // The eight combinations of stepping or not on each axis cover the point's cell and its
    // neighbours on the chosen sides.
    for (int k = 0; k < 8; ++k) {
        const auto it = m_cells.find({c.x + ((k & 1) ? step[0] : 0), c.y + ((k & 2) ? step[1] : 0),
                                      c.z + ((k & 4) ? step[2] : 0)});
        if (it == m_cells.end())
            continue;
        for (int e = it->second.first; e >= 0; e = m_entries[static_cast<size_t>(e)].next) {
            const Entry& n = m_entries[static_cast<size_t>(e)];
            // Once a match is held, a later entry of this cell cannot beat it. Other cells are
            // still searched, because they may hold a lower index.
            if (found >= 0 && n.index >= found)
                break; // ascending within a cell
            // Differences are taken in long long, so extreme int coordinates do not overflow. The
            // test is a box: strictly closer than the tolerance on every axis.
            if (std::llabs(static_cast<long long>(n.x) - x) < m_tolerance &&
                std::llabs(static_cast<long long>(n.y) - y) < m_tolerance &&
                std::llabs(static_cast<long long>(n.z) - z) < m_tolerance)
                found = n.index;
        }
    }
    return found;
}

// Packs the two node numbers into one 64-bit key, each through uint32_t so negatives keep their
// bits. Order matters: (1, 2) and (2, 1) are different keys.
uint64_t MemberPairIndex::Key(int a, int b)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// m_first keeps the lowest index of each pair and m_more keeps the rest. Adding 3 when 7 holds the
// pair swaps them, leaving 3 first and 7 in m_more.
void MemberPairIndex::Add(int index, int nodeI, int nodeJ)
{
    const uint64_t key = Key(nodeI, nodeJ);
    const auto [first, added] = m_first.emplace(key, index);
    if (added)
        return;
    if (index < first->second)
        std::swap(index, first->second);
    m_more.emplace(key, index);
}

// Removing a member that is not first erases its one entry from m_more. Removing the first
// promotes the lowest index in m_more, or drops the pair when none is left. A key with no entry is
// left alone.
void MemberPairIndex::Remove(int index, uint64_t key)
{
    const auto first = m_first.find(key);
    if (first == m_first.end())
        return;
    auto [from, to] = m_more.equal_range(key);
    if (first->second != index) {
        for (auto it = from; it != to; ++it)
            if (it->second == index) {
                m_more.erase(it);
                return;
            }
        return;
    }
    if (from == to) {
        m_first.erase(first);
        return;
    }
    auto next = from;
    // m_more is unordered, so the lowest index is found by a scan.
    for (auto it = from; it != to; ++it)
        if (it->second < next->second)
            next = it;
    first->second = next->second;
    m_more.erase(next);
}

// Needs the ends as stored before the change, since the key to remove is built from them.
void MemberPairIndex::Move(int index, int oldI, int oldJ, int newI, int newJ)
{
    Remove(index, Key(oldI, oldJ));
    Add(index, newI, newJ);
}

int MemberPairIndex::Find(int a, int b) const
{
    // Puts the lower node first, matching members stored with the lower node at end i, so Find(5,
    // 2) looks up the key (2, 5).
    if (b < a)
        std::swap(a, b);
    const auto it = m_first.find(Key(a, b));
    return it == m_first.end() ? -1 : it->second;
}

// ---- text model files ----

ImportSectionNames::ImportSectionNames(const std::map<CString, int>& firstOfEachName)
{
    // Names the document already has start unclaimed and without a file name, so the first file
    // line to define or find one claims it.
    for (const auto& [name, index] : firstOfEachName)
        m_byStoredName.emplace(name, Entry{index, CString(), false});
}

void ImportSectionNames::Define(const CString& name, int index)
{
    // A stored name the document had before stays on its first section.
    const auto it = m_byStoredName.try_emplace(CSectBase::StoredName(name), Entry{index, name, true}).first;
    // A stored name new to the import is claimed at once by the emplace. An existing one not yet
    // claimed is claimed by this name but keeps its earlier section. One already claimed is left
    // as it is.
    if (!it->second.kept)
        it->second = Entry{it->second.section, name, true};
}

// The first name to reach an unclaimed stored name claims it. After that, only that exact name
// finds the section, and a different name that stores alike gets -1.
int ImportSectionNames::Find(const CString& name)
{
    const auto it = m_byStoredName.find(CSectBase::StoredName(name));
    if (it == m_byStoredName.end())
        return -1;
    Entry& entry = it->second;
    if (!entry.kept) {
        entry.fileName = name;
        entry.kept = true;
    }
    return entry.fileName == name ? entry.section : -1;
}

TextModel ReadTextModel(const std::string& bytes, int coordinateCount)
{
    // A good data line has the field count of its block and numbers where
    // its block has them (a section's number too, though it is not used).
    auto isData = [coordinateCount](TextBlock block, const std::vector<CString>& fields) {
        if (static_cast<int>(fields.size()) != TextBlockFieldCount(block, coordinateCount))
            return false;
        double number = 0;
        long long integer = 0;
        switch (block) {
        case TextBlock::kNode:
            for (size_t c = 1; c < fields.size(); ++c)
                if (!ReadNumber(fields[c], number))
                    return false;
            return true;
        case TextBlock::kSection: return ReadNumber(fields[0], number);
        case TextBlock::kMember: return ReadInteger(fields[0], integer) && ReadInteger(fields[1], integer);
        // A line outside any block is never data.
        case TextBlock::kNone: break;
        }
        return false;
    };
    TextModel model;
    ForEachTextModelLine(bytes, isData, [&model, coordinateCount](const TextModelLine& line) {
        if (line.unreadable) {
            model.Refuse({line.line, TextModelFault::kUnreadable, 0});
            return;
        }
        const std::vector<CString>& fields = line.fields;
        const int expected = TextBlockFieldCount(line.block, coordinateCount);
        if (static_cast<int>(fields.size()) != expected) {
            model.Refuse({line.line, TextModelFault::kFieldCount, expected});
            return;
        }
        TextModelEntry entry;
        entry.line = line.line;
        bool numbers = true;
        if (line.block == TextBlock::kNode) {
            entry.kind = TextModelEntry::kNode;
            // Field 0 is the unused node number, and only the first min(coordinateCount, 3)
            // coordinate fields are read. With two coordinates, coords[2] stays 0.
            for (int c = 0; c < coordinateCount && c < 3; ++c)
                numbers =
                    numbers && ReadNumber(fields[static_cast<size_t>(c) + 1], entry.coords[static_cast<size_t>(c)]);
        } else if (line.block == TextBlock::kSection) {
            entry.kind = TextModelEntry::kSection;
            // The section's name is taken as written; its number in field 0 is not checked here.
            entry.name = fields[1];
        } else {
            entry.kind = TextModelEntry::kMember;
            // The node numbers only need to read as integers here; their range is left to
            // MemberLineNodeFault, which needs the node count reached.
            numbers = ReadInteger(fields[0], entry.nodeI) && ReadInteger(fields[1], entry.nodeJ);
            entry.name = fields[2];
        }
        // A line with a bad number is refused whole, so a partly read entry is never kept.
        if (!numbers) {
            model.Refuse({line.line, TextModelFault::kNotANumber, expected});
            return;
        }
        model.entries.push_back(std::move(entry));
    });
    return model;
}

std::optional<TextModelFault> MemberLineNodeFault(long long nodeI, long long nodeJ, int nodeCount)
{
    // Range is checked before sameness, so (0, 0) reports an out-of-range node rather than the
    // same node.
    if (nodeI < 1 || nodeI > nodeCount || nodeJ < 1 || nodeJ > nodeCount)
        return TextModelFault::kNodeOutOfRange;
    if (nodeI == nodeJ)
        return TextModelFault::kSameNode;
    return std::nullopt;
}

void TextModel::Refuse(const TextModelProblem& problem)
{
    ++problemCount;
    const auto at = std::upper_bound(problems.begin(), problems.end(), problem,
                                     [](const TextModelProblem& a, const TextModelProblem& b) { return a.line < b.line; });
    if (static_cast<size_t>(at - problems.begin()) >= kShownProblems)
        return;
    problems.insert(at, problem);
    if (problems.size() > kShownProblems)
        problems.pop_back();
}

// Each kept problem becomes one line of the message, and problems counted but not kept go into one
// closing line. With 25 refused lines, 20 are listed and 5 are reported as more.
CString DescribeTextModelProblems(const TextModel& model)
{
    CString text = LoadResString(strid::kMsgImportRefused);
    for (const TextModelProblem& p : model.problems) {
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
    const int others = model.problemCount - static_cast<int>(model.problems.size());
    if (others > 0) {
        text += L"\n";
        text += CString::Formatted(LoadResString(strid::kMsgImportMoreLines), others);
    }
    return text;
}

} // namespace bulk
