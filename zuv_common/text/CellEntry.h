// What a typed or pasted grid entry becomes before the record sees it. Both
// programs' grids hand every entry through here.
#pragma once

#include "framework/base/String.h"

// The longest expression the grid evaluates, counted after its blanks are removed.
constexpr int kCellExpressionLength = 100;

enum class CellEntryStatus {
    Ready,             // text is what the record gets
    Empty,             // nothing was entered; the editor stores nothing
    ExpressionTooLong, // message 3177; the cell keeps its value
    ExpressionInvalid, // message 3121; the cell keeps its value
};

struct CellEntry {
    CellEntryStatus status = CellEntryStatus::Empty;
    CString text;           // with Ready: the text for the record
    unsigned messageId = 0; // the message to show when refused, else 0
};

// One trailing carriage return, then one trailing tab, are cut (pasted items
// keep them). An entry beginning with "=" is an expression: its blanks are
// removed, "(-" and "(+" become "(0-" and "(0+", and its value, printed with
// "%g", replaces it. A value that is not finite is refused like a faulty
// expression.
CellEntry PrepareCellEntry(const CString& entry);
