// What a program's panes cut at the fonts' real metrics on Qt: the grid's
// title lines and cell texts that do not fit their columns, the tree's items
// that the pane does not show whole.
#pragma once

#include "framework/qt/QtUiBackend.h"
#include "tests/framework/qtui/QtTestWindows.h"
#include "zuv_ui/GridView.h"
#include "zuv_ui/MainFrameBase.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// One message per cut text: the table, column, row (0: the title), the
// text, the pixels it needs and those it has. A cell has its width less the
// 5 pixels the grid keeps on its right, a title line its width less the
// button's 2 pixels on each side. At most rowLimit rows are measured.
inline std::vector<std::string> CutGridTexts(CGridView& grid, const char* table, int rowLimit = 500)
{
    std::vector<std::string> cut;
    CDC* dc = grid.GetDC();
    if (!dc)
        return {"no device context"};
    CFont* old = dc->SelectObject(const_cast<CFont*>(&grid.GetGridFont()));
    auto check = [&](int column, int row, const CString& text, int room) {
        const int need = dc->GetTextExtent(text).cx;
        if (need > room)
            cut.push_back(std::string(table) + " column " + std::to_string(column) + " row " + std::to_string(row) +
                          ": \"" + text.ToUtf8() + "\" needs " + std::to_string(need) + " has " + std::to_string(room));
    };
    const int rows = std::min(grid.GetRowCount() - 1, rowLimit);
    for (int column = 1; column < grid.GetColumnCount(); ++column) {
        const int width = grid.GetColumnWidth(column);
        const std::wstring& title = grid.GetColumnTitleText(column).str();
        for (size_t start = 0; start <= title.size();) {
            size_t end = title.find(L'\n', start);
            if (end == std::wstring::npos)
                end = title.size();
            check(column, 0, CString(title.substr(start, end - start)), width - 4);
            start = end + 1;
        }
        CString text;
        for (int row = 0; row < rows; ++row)
            if (grid.Table().GetGridCellText(row, column, text))
                check(column, row + 1, text, width - 5);
    }
    dc->SelectObject(old);
    grid.ReleaseDC(dc);
    return cut;
}

// The tree pane of the shown frame shows every item whole.
inline void ExpectTreePaneShowsItemsWhole(CMainFrameBase& frame)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(WindowOf(&frame)));
    QWidget* client = QtUiBackend::WidgetOf(frame.TreePane());
    ASSERT_NE(client, nullptr);
    auto* widget = qobject_cast<QTreeWidget*>(client->parentWidget());
    ASSERT_NE(widget, nullptr);
    QApplication::processEvents();
    for (const std::string& cut : TreeItemsNotWhole(widget))
        ADD_FAILURE() << cut;
}
