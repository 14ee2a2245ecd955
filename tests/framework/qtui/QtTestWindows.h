// Helpers of the Qt window tests: the items of a main window's menus as Qt
// shows them, the tree items a pane does not show whole (windows and
// pictures: QtPictures.h).
#pragma once

#include "tests/framework/qtui/QtPictures.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QFontMetrics>
#include <QPixmap>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The items of a menu of the frame's bar as Qt shows them when it opens.
inline QMenu* OpenBarMenu(QMainWindow* main, int index)
{
    const QList<QAction*> actions = main->menuBar()->actions();
    if (index >= actions.size())
        return nullptr;
    QMenu* menu = actions[index]->menu();
    if (menu)
        Q_EMIT menu->aboutToShow();
    return menu;
}

// Whether the menu's item whose text starts so is enabled.
inline bool MenuItemEnabled(QMenu* menu, const QString& text)
{
    if (menu)
        for (QAction* a : menu->actions())
            if (a->text().startsWith(text))
                return a->isEnabled();
    ADD_FAILURE() << "no item " << text.toStdString();
    return false;
}

// The shown items of a tree widget that it does not show whole without
// scrolling sideways: a row narrower than its image and text, or running
// past the pane's right edge.
inline std::vector<std::string> TreeItemsNotWhole(QTreeWidget* tree)
{
    std::vector<std::string> cut;
    const QFontMetrics metrics(tree->font());
    // The item view's margin on each side of the image and of the text.
    const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QRect row = tree->visualItemRect(*it);
        if (!row.isValid())
            continue;
        const bool image = !(*it)->icon(0).isNull();
        const int need = metrics.horizontalAdvance((*it)->text(0)) + 2 * margin +
                         (image ? tree->iconSize().width() + 2 * margin : 0);
        if (row.width() < need || row.right() >= tree->viewport()->width())
            cut.push_back((*it)->text(0).toStdString() + ": needs " + std::to_string(need) + ", row " +
                          std::to_string(row.left()) + ".." + std::to_string(row.right()) + " in " +
                          std::to_string(tree->viewport()->width()));
    }
    return cut;
}
