// What the commands that build many records at once share: the lists typed
// into the generation dialogs (span lists, strengths, name suffixes), the
// text model file (blocks of nodes, sections and members) read and checked
// before anything is imported, and the indexes through which one command
// finds the nodes and members it made or met before, so that a bulk command
// costs in proportion to what it makes, not to its square.
#pragma once

#include "framework/base/String.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace bulk {

// The tokens of a typed list: separated by blanks, commas, tabs and line
// ends, runs of separators counting as one.
std::vector<CString> SplitList(const CString& text);

// The whole token as a finite decimal number (leading and trailing blanks
// allowed); false for anything else, an empty token included.
bool ReadNumber(const CString& token, double& value);
// The whole token as a decimal integer.
bool ReadInteger(const CString& token, long long& value);

// A span list: each token one span, or v*n for n spans of v (n below 1 adds
// nothing). A list whose only span is 0 has no spans.
struct SpanList {
    enum Fault { kNone, kTooMany, kNotANumber };
    Fault fault = kNone;
    CString token; // the token that is not a number
    std::vector<double> spans;
};
SpanList ParseSpanList(const CString& text, int maxSpans = 100);

// Nodes whose coordinates each differ by less than this (hundredths of a
// cm, 0.1 cm) are one: the documents' FindOrAddNode reuses such a node.
inline constexpr int kSameNodeTolerance = 10;

// The first node, in index order, whose coordinates each differ from a point
// by less than the tolerance, found through cells of twice the tolerance's
// size (two cells an axis to look in): the same node as the search through
// the whole table.
class NodeLocator {
public:
    explicit NodeLocator(int tolerance = kSameNodeTolerance) : m_tolerance(tolerance > 0 ? tolerance : 1) {}
    // Nodes are added in ascending index order (a new node after the others).
    void Add(int index, int x, int y, int z);
    // The lowest index within the tolerance on every axis, -1 when none.
    int Find(int x, int y, int z) const;

private:
    struct Cell {
        int64_t x, y, z;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        size_t operator()(const Cell& c) const;
    };
    // The nodes of a cell: a list through m_entries, in index order.
    struct CellList {
        int first, last;
    };
    struct Entry {
        int index;
        int x, y, z;
        int next; // the next entry of the cell, -1 at its end
    };
    Cell CellOf(int x, int y, int z) const;
    int m_tolerance;
    std::unordered_map<Cell, CellList, CellHash> m_cells;
    std::vector<Entry> m_entries;
};

// The first member, in index order, from node a to node b as stored (the
// lower node at end i), found by the node pair.
class MemberPairIndex {
public:
    void Add(int index, int nodeI, int nodeJ);
    // The member's ends (as stored) changed.
    void Move(int index, int oldI, int oldJ, int newI, int newJ);
    // The member from the lower to the higher of the two nodes, -1 when none.
    int Find(int a, int b) const;

private:
    static uint64_t Key(int a, int b);
    void Remove(int index, uint64_t key);
    std::unordered_map<uint64_t, int> m_first;
    // The other members of a pair that has more than one (rare), which
    // take its place when the first one leaves it.
    std::unordered_multimap<uint64_t, int> m_more;
};

// The first record of each name in table T (name -> index), for a command
// that looks many names up.
template <class T, class Doc>
std::map<CString, int> FirstRecordOfEachName(Doc& doc)
{
    std::map<CString, int> first;
    doc.template ForEachRecord<T>([&first](const T& r, int i) { first.emplace(r.GetName(), i); });
    return first;
}

// The sections that the member lines of a text model import name, found by
// the name as a section stores it (CSectBase::StoredName), the first section
// of that stored name, so that a name longer than a section keeps is found
// as the file defines it. Two names of the file that differ but store alike
// never meet on one section unnoticed: the first name of the file to define
// or find a stored name keeps it, and a member line of another name that
// stores alike finds no section.
class ImportSectionNames {
public:
    // The first section of each stored name before the import
    // (FirstRecordOfEachName).
    explicit ImportSectionNames(const std::map<CString, int>& firstOfEachName);
    // A section line of the file, its section appended at index.
    void Define(const CString& name, int index);
    // The section of a member line's name, -1 when none.
    int Find(const CString& name);

private:
    struct Entry {
        int section = -1;
        CString fileName; // the file's name that keeps it
        bool kept = false;
    };
    std::map<CString, Entry> m_byStoredName;
};

// A text model file: a line containing "Node" starts the node block, else
// one containing "Section" the section block, else one containing "Member"
// the member block; lines before the first block line are passed over, and
// so are blank lines. Each data line of a block has its field count
// (fields separated by blanks, commas and tabs): a node its number (not
// used) and the coordinates in cm, a section its number (not used) and its
// name, a member its two node numbers (from 1) and its section's name.
struct TextModelEntry {
    enum Kind { kNode, kSection, kMember };
    Kind kind = kNode;
    int line = 0;                    // from 1
    std::array<double, 3> coords{};  // a node's coordinates in cm
    CString name;                    // a section's or a member's section name
    long long nodeI = 0, nodeJ = 0;  // a member's node numbers
};
// What is wrong with a line, in the order the checks find it.
enum class TextModelFault {
    kUnreadable,      // bytes that are no text of the code page
    kFieldCount,      // not the field count of its block
    kNotANumber,      // a field that must be a number is not one
    kNodeOutOfRange,  // a node number outside the node table reached there
    kSameNode,        // both ends on one node
    kUnknownSection,  // no section has that name at that line
};
struct TextModelProblem {
    int line = 0;
    TextModelFault fault = TextModelFault::kFieldCount;
    int expected = 0; // the field count of the block
};
struct TextModel {
    // The message names this many refused lines at most.
    static constexpr size_t kShownProblems = 20;

    std::vector<TextModelEntry> entries;
    // The first refused lines in line order (at most kShownProblems), and
    // the count of all.
    std::vector<TextModelProblem> problems;
    int problemCount = 0;

    void Refuse(const TextModelProblem& problem);
};
// What is wrong with the node numbers (from 1) of a member line where the
// import has reached nodeCount nodes: a number outside them
// (kNodeOutOfRange), or both ends on one node, which would make a member
// of length zero (kSameNode); nothing for good numbers.
std::optional<TextModelFault> MemberLineNodeFault(long long nodeI, long long nodeJ, int nodeCount);
// Reads the lines of a file (its bytes in the code page, CR LF or LF line
// ends) with coordinateCount coordinates per node. Node numbers and section
// names are checked by the caller, who knows the model.
TextModel ReadTextModel(const std::string& bytes, int coordinateCount);
// The message of refused lines: a heading, then one line per problem kept,
// in line order, "n 行目: fault", and the count of the others.
CString DescribeTextModelProblems(const TextModel& model);

} // namespace bulk
