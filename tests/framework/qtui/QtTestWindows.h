// Helpers of the Qt window tests: the items of a main window's menus as Qt
// shows them (windows and pictures: QtPictures.h).
#pragma once

#include "tests/framework/qtui/QtPictures.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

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
