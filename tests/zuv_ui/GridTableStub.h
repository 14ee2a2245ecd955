// A table that has no rows and refuses every change; a test's table answers
// what its test needs.
#pragma once

#include "zuv_common/document/GridTable.h"

class GridTableStub : public GridTable {
public:
    int GetGridRowCount(int) override { return 0; }
    int GetGridCellText(int, int, CString& text) override
    {
        text.Empty();
        return 0;
    }
    int SetGridCellText(int, int, const CString&, int) override { return 0; }
    int AppendGridRow(int) override { return 0; }
    int InsertGridRow(int, int) override { return 0; }
    void CopyAppendGridRows(int, int) override {}
    int DeleteGridRows(int, int) override { return 0; }
    void SelectGridRowElements(int) override {}
    int GetGridColumnChoiceCount(int, int) override { return 0; }
    int GetGridColumnChoices(int, int, ChoiceList&) override { return -1; }
    void SetGridColWidth(int, int) override {}
    int GetGridColWidth(int) override { return 0; }
};
