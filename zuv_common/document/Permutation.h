// Reordering the elements of a table: a permutation gives, for the element
// at each position, its new position (both from 0). The orders of the
// reordering commands are computed here as permutations; each document
// moves its records and rewrites the references other records hold with
// them (MapIndex), and undoes a reordering with the inverse permutation.
#pragma once

#include "framework/base/Collections.h"
#include "framework/base/String.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

using Permutation = std::vector<int>;

template <class T>
struct RecordTraits;

// True when every position 0 .. size - 1 appears exactly once.
bool IsPermutation(const Permutation& perm);
// The permutation that moves every element back.
Permutation InversePermutation(const Permutation& perm);
// The identity with positions a and b exchanged (empty when either is
// outside 0 .. count - 1).
Permutation SwapPermutation(int count, int a, int b);

// The new position of the element that stood at index; an index outside the
// permutation (no element, or a reference of a damaged file) stays.
inline int32_t MappedIndex(const Permutation& perm, int32_t index)
{
    return index >= 0 && index < static_cast<int32_t>(perm.size()) ? perm[static_cast<size_t>(index)] : index;
}
inline void MapIndex(const Permutation& perm, int32_t& index)
{
    index = MappedIndex(perm, index);
}

// A stable sort of count elements by several integer keys: keys[0] is the
// least significant, the last the primary one; equal keys keep the present
// order. The permutation (new position of every element); empty when there
// are fewer than two elements or a key does not hold count values.
Permutation SortByKeys(int count, const std::vector<std::vector<int32_t>>& keys);

// The key sort of the data sort: P (n entries, usually 0 .. n - 1) and the
// three key arrays are put in the order of k2, then k1, then k0, then the
// present position (a stable sort, n log n); P then becomes its inverse, the
// permutation old position -> new position when it started as the
// identity. 0 and nothing done when n is below 2 or a key is shorter than P.
int SortIndexKeys(Permutation& P, std::vector<int32_t>& k0, std::vector<int32_t>& k1, std::vector<int32_t>& k2);

// A stable sort by a comparison of two positions (less(a, b): element a
// comes before element b in ascending order), ascending or descending; equal
// elements keep their order either way. The permutation.
Permutation SortByComparison(int count, const std::function<bool(int, int)>& less, bool descending);

// The order of a grid column sort: the cell texts compared by UTF-16 code
// unit (byText), or each read as the decimal number it begins with (0 when
// none) and compared as numbers; stable, ascending or descending.
Permutation SortByCellTexts(const std::vector<CString>& cells, bool byText, bool descending);

// The first element (lowest position) of each group: groups[i] is the
// group of element i (negative: none).
std::map<int32_t, int> FirstOfEachGroup(const std::vector<int32_t>& groups);

// Design data that belong to the first element (lowest index) of each group
// stay with the group's first element: groupBefore[i] is the group of
// element i before the move (negative: none). For every group whose first
// element changes, the pair (where the old first element is now, the new
// first element) whose data are to be exchanged, one pair per group.
std::vector<std::pair<int, int>> GroupHeadExchanges(const std::vector<int32_t>& groupBefore, const Permutation& perm);

// Moves the element at position i of the first perm.size() slots to
// perm[i]; the elements stay the same objects. False and nothing moved when
// the permutation is not one of those slots.
template <class T>
bool PermuteElements(CTypedPtrArray<T>& arr, const Permutation& perm)
{
    const int n = static_cast<int>(perm.size());
    if (n > arr.GetSize() || !IsPermutation(perm))
        return false;
    std::vector<T*> moved(perm.size());
    for (int i = 0; i < n; ++i)
        moved[static_cast<size_t>(perm[static_cast<size_t>(i)])] = arr[i];
    for (int i = 0; i < n; ++i)
        arr.SetAt(i, moved[static_cast<size_t>(i)]);
    return true;
}

// Moves a document's record table (RecordTraits<T>) by the permutation;
// false, nothing moved, when it does not fit the table.
template <class T, class Doc>
bool PermuteRecordTable(Doc& doc, const Permutation& perm)
{
    return static_cast<int>(perm.size()) == doc.template GetRecordCount<T>() &&
           PermuteElements(RecordTraits<T>::Array(doc), perm);
}

// The grid table (0 .. tableCount - 1) whose sort or row move an undo code
// records: sortCodeOf(table) for a sort, that plus rowMoveOffset for a row
// move; -1 for none. The sort codes begin with the node table's
// (kUndoSortNodes): a lower code names no table without a search.
int TableOfSortCode(int code, int tableCount, int rowMoveOffset, const std::function<int(int)>& sortCodeOf);

// Moves a document's table whose records others refer to (under the
// document's reference kind refs): every reference follows its record.
template <class T, class Doc, class Refs>
bool PermuteMapping(Doc& doc, const Permutation& perm, Refs refs)
{
    if (!PermuteRecordTable<T>(doc, perm))
        return false;
    doc.ForEachReference(refs, [&](int32_t& index) { MapIndex(perm, index); });
    return true;
}

// The group of every record of the document's table of T in the present
// order (groupOf(record): negative for none).
template <class T, class Doc, class GroupOf>
std::vector<int32_t> GroupsOfRecords(Doc& doc, GroupOf&& groupOf)
{
    std::vector<int32_t> groups(static_cast<size_t>(doc.template GetRecordCount<T>()), -1);
    doc.template ForEachRecord<T>([&](const T& r, int i) { groups[static_cast<size_t>(i)] = groupOf(r); });
    return groups;
}

// After the members moved by perm (groupBefore: their groups before the
// move), the design data of each group stay on its first member:
// exchange(a, b) swaps them between the two members of each pair of
// GroupHeadExchanges, both recorded as changes first.
template <class Memb, class Doc, class Exchange>
void KeepGroupDataOnFirstMembers(Doc& doc, const std::vector<int32_t>& groupBefore, const Permutation& perm,
                                 Exchange&& exchange)
{
    for (const auto& [was, now] : GroupHeadExchanges(groupBefore, perm)) {
        Memb* a = doc.template PeekRecord<Memb>(was);
        Memb* b = doc.template PeekRecord<Memb>(now);
        if (!a || !b)
            continue;
        doc.template RecordChange<Memb>(was);
        doc.template RecordChange<Memb>(now);
        exchange(*a, *b);
    }
}

// Takes back (or does again) the recorded reordering of a table: the records
// move by the inverse of the step's permutation, which the step keeps for the
// next turn. True when they moved; false for a step without a valid
// permutation or one the table refused.
template <class Doc, class Step>
bool ReverseTablePermutation(Doc& doc, int table, Step& step)
{
    Permutation* perm = step.template Value<Permutation>();
    if (!perm || !IsPermutation(*perm))
        return false;
    const Permutation inverse = InversePermutation(*perm);
    if (!doc.ApplyTablePermutation(table, inverse))
        return false;
    *perm = inverse;
    return true;
}
