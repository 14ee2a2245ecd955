// The byte-level undo check of the data grid, for the documents of both
// programs: a valid value typed into one cell of a table makes one undo
// level; undo gives back the saved bytes of the document before the edit,
// redo the bytes after it. A column counts as editable when one of a few
// plain values (or, for a column of choices, another choice) changes the
// document.
#pragma once

#include "framework/base/TextUtil.h"
#include "framework/base/Types.h"
#include "zuv_common/document/FiniteInputs.h"
#include "zuv_common/text/CellEntry.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What typing into a column did.
struct ColumnUndoResult {
    bool changed = false; // some typed value changed the document's bytes
    CString typed;        // that value
    std::string fault;    // empty when undo and redo gave the expected bytes
};

// The values tried in a column without choices, in order: most columns
// take the first (a number, a node or record number), names take any.
inline const std::vector<CString>& PlainColumnValues()
{
    static const std::vector<CString> values = {L"2", L"3", L"1", L"0.5", L"12", L"X9", L"-1", L"0"};
    return values;
}

// Empty when the bytes are equal, else where they first differ.
inline std::string FirstByteDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return "byte " + std::to_string(i) + ": " + std::to_string(a[i]) + " vs " + std::to_string(b[i]);
    return a.size() == b.size() ? std::string() : "sizes " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
}

// Opens the document from base under the file name (no undo history; the
// extension chooses the layout) and types the values into the table's
// column, each time from base, row after row, until one changes the bytes;
// then undoes and redoes that edit. The entry goes through the grid's entry
// rule, as typed.
template <class Doc>
ColumnUndoResult CheckColumnUndo(Doc& doc, const std::vector<uint8_t>& base, const CString& name, int table,
                                 int column)
{
    ColumnUndoResult result;
    auto open = [&] {
        doc.OpenDocumentData(base, name);
        doc.m_GridKind = table;
    };
    open();
    const int rows = doc.GetGridRowCount();
    for (int row = 0; row < rows; ++row) {
        open();
        std::vector<CString> values;
        ChoiceList choices;
        const int current =
            doc.GetGridColumnChoiceCount(row, column) > 0 ? doc.GetGridColumnChoices(row, column, choices) : -1;
        for (int i = 0; i < choices.GetCount(); ++i)
            if (i != current)
                values.push_back(choices[i]);
        if (values.empty())
            values = PlainColumnValues();
        for (const CString& value : values) {
            open();
            // The document stores its current table too.
            const std::vector<uint8_t> before = doc.SaveDocumentData();
            const UINT level = doc.m_nUndoLevel;
            doc.SetGridCellText(row, column, PrepareCellEntry(value).text, TRUE);
            const std::vector<uint8_t> after = doc.SaveDocumentData();
            if (after == before)
                continue;
            result.changed = true;
            result.typed = value;
            if (doc.m_nUndoLevel != level + 1) {
                result.fault = "no undo level";
                return result;
            }
            doc.OnEditUndo();
            if (const std::string d = FirstByteDifference(doc.SaveDocumentData(), before); !d.empty()) {
                result.fault = "undo: " + d;
                return result;
            }
            doc.OnEditRedo();
            if (const std::string d = FirstByteDifference(doc.SaveDocumentData(), after); !d.empty())
                result.fault = "redo: " + d;
            return result;
        }
    }
    return result;
}

// Types "nan", "inf" and numbers beyond the double range into every column
// of the first row of each table; find(doc, found) looks for a real value of
// the model that is not finite. Empty when none became one, else where the
// first did.
template <class Doc, class Find>
std::string TypeNonFiniteNumbers(Doc& doc, const std::vector<uint8_t>& base, const CString& name,
                                 std::span<const int> tables, Find find)
{
    for (const int table : tables) {
        doc.OpenDocumentData(base, name);
        doc.m_GridKind = table;
        for (int column = 1; column < doc.GetGridColumnCount(); ++column) {
            for (const wchar_t* typed : {L"nan", L"-inf", L"1e999", L"INFINITY"})
                doc.SetGridCellText(0, column, PrepareCellEntry(typed).text, TRUE);
            NonFiniteInput found;
            if (find(doc, found))
                return "typed into table " + std::to_string(table) + " column " + std::to_string(column) +
                       ": table " + std::to_string(found.table) + " row " + std::to_string(found.row) +
                       " column " + std::to_string(found.column);
        }
    }
    return {};
}
