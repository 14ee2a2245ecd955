// An output load case of a bundled sample opened in its dialog as the user
// does on the freshly opened sample: its row of the output-load table
// selected in the grid, Ctrl+E, OK as the dialog stands. The dialog must
// close without a message (every load number of the case accepted).
#pragma once

#include "framework/base/Services.h"
#include "framework/headless/DialogDriver.h"
#include "framework/headless/HeadlessBackend.h"
#include "zuv_ui/GridView.h"

#include <gtest/gtest.h>

template <class Comb, class Doc>
void ExpectOutputLoadAcceptedAsItStands(HeadlessBackend& ui, const ScriptedMessageBoxes& boxes, Doc& doc,
                                        CGridView& grid, int gridKind, UINT dialogId, const CString& name)
{
    int row = -1;
    doc.template ForEachRecord<Comb>([&](const Comb& r, int i) {
        if (r.GetName() == name)
            row = i + 1; // below the title row
    });
    ASSERT_GT(row, 0) << name.ToUtf8();
    doc.SelectTableItem(gridKind);
    grid.SetFocus();
    grid.SetSelection(1, row, 1, row);
    bool accepted = false;
    ui.ExpectDialog(dialogId, [&](DialogDriver& d) {
        d.PressOK();
        accepted = !d.IsOpen();
        if (!accepted)
            d.PressCancel();
    });
    ui.PressKey('E', FCONTROL);
    ui.Pump();
    EXPECT_EQ(ui.PendingScripts(), 0u) << "the dialog never came";
    EXPECT_TRUE(accepted) << name.ToUtf8();
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].ToUtf8();
}
