// Undo and redo compared as saved documents, for the documents of both
// programs: the bytes a change leaves, undo must give back those from before
// it and redo those after it, exactly.
#pragma once

#include "framework/base/Types.h"
#include "tests/support/ColumnUndo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// The document as saved. The current table and the standard section follow
// the commands (they are view states) and are no undo steps: they are
// saved as 0.
template <class Doc>
std::vector<uint8_t> ModelBytes(Doc& doc)
{
    const int32_t kind = doc.m_GridKind, section = doc.m_nCurSect;
    doc.m_GridKind = 0;
    doc.m_nCurSect = 0;
    std::vector<uint8_t> bytes = doc.SaveDocumentData();
    doc.m_GridKind = kind;
    doc.m_nCurSect = section;
    return bytes;
}

// The model as it stands is where undo stops.
template <class Doc>
void ForgetUndo(Doc& doc)
{
    doc.UndoRecords().clear();
    doc.m_nUndoLevel = 0;
    doc.m_nRedoCount = 0;
}

// Undoes every level back to before, then redoes them all to after.
template <class Doc>
void ExpectUndoneAndRedone(Doc& doc, const std::vector<uint8_t>& before, const std::vector<uint8_t>& after)
{
    const UINT levels = doc.m_nUndoLevel;
    for (UINT k = 0; k < levels; ++k)
        doc.OnEditUndo();
    EXPECT_EQ(FirstByteDifference(ModelBytes(doc), before), "") << "undo";
    for (UINT k = 0; k < levels; ++k)
        doc.OnEditRedo();
    EXPECT_EQ(FirstByteDifference(ModelBytes(doc), after), "") << "redo";
}
