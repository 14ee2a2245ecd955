// The document fixture with the model as built taken as the point where undo
// stops, and the checks that a command is taken back whole by one undo or
// changed nothing at all.
#pragma once

#include "tests/zuv2/document/DocumentFixture.h"

#include <cstdint>
#include <vector>

class UndoCheckedFixture : public DocumentFixture {
protected:
    // The model as built is where undo stops.
    void ForgetUndo()
    {
        doc.UndoRecords().clear();
        doc.m_nUndoLevel = 0;
        doc.m_nRedoCount = 0;
        before = TableBytes();
    }
    // One undo gives the model as it was before the command, and there is
    // nothing more to undo.
    void ExpectOneUndoRestores()
    {
        EXPECT_EQ(doc.m_nUndoLevel, 1u);
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before);
        EXPECT_FALSE(doc.CanUndo());
    }
    // The command changed nothing and opened no level.
    void ExpectUnchanged()
    {
        EXPECT_EQ(TableBytes(), before);
        EXPECT_FALSE(doc.CanUndo());
    }

    std::vector<uint8_t> before;
};
