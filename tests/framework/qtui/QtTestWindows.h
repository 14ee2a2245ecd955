// Helpers of the Qt window tests: the items of a main window's menus as Qt
// shows them, the states of its popups, items chosen with the mouse
// (windows and pictures: QtPictures.h).
#pragma once

#include "tests/framework/qtui/QtPictures.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStringList>
#include <QTest>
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

// The popups inside the bar's menus, each opened as a user opens it: the
// names of those checked ("ファイル(&F)/印刷範囲") and of those whose state
// is not "enabled when one of its items is".
struct PopupStates {
    std::vector<std::string> checked;
    std::vector<std::string> wrong;
};
inline void CheckPopupsIn(QMenu* menu, const std::string& path, PopupStates& states)
{
    for (QAction* a : menu->actions()) {
        QMenu* sub = a->menu();
        if (!sub)
            continue;
        Q_EMIT sub->aboutToShow();
        const std::string name = path + "/" + a->text().toStdString();
        bool anyEnabled = false;
        for (QAction* item : sub->actions())
            anyEnabled = anyEnabled || (!item->isSeparator() && item->isEnabled());
        states.checked.push_back(name);
        if (a->isEnabled() != anyEnabled)
            states.wrong.push_back(name + (a->isEnabled() ? " enabled" : " grey"));
        CheckPopupsIn(sub, name, states);
    }
}
inline PopupStates CheckPopupsOfBar(QMainWindow* main)
{
    PopupStates states;
    for (QAction* a : main->menuBar()->actions())
        if (QMenu* menu = a->menu()) {
            Q_EMIT menu->aboutToShow();
            CheckPopupsIn(menu, a->text().toStdString(), states);
        }
    return states;
}
inline void ExpectPopupsFollowTheirItems(QMainWindow* main, size_t atLeast)
{
    ASSERT_NE(main, nullptr);
    const PopupStates states = CheckPopupsOfBar(main);
    EXPECT_GE(states.checked.size(), atLeast);
    EXPECT_EQ(states.wrong, std::vector<std::string>{});
}

// Chooses an item of the menu bar with the mouse as a user does: a click on
// the bar's menu, on each popup on the way and on the item. False when an
// item on the way is missing or grey (the open menus are closed then).
inline bool ClickMenuPath(QMainWindow* main, const QStringList& path)
{
    auto find = [](const QList<QAction*>& actions, const QString& text) -> QAction* {
        for (QAction* a : actions)
            if (!a->isSeparator() && a->text().startsWith(text))
                return a;
        return nullptr;
    };
    auto closeAll = [] {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        return false;
    };
    QMenuBar* bar = main->menuBar();
    QAction* top = path.isEmpty() ? nullptr : find(bar->actions(), path.front());
    if (!top)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    for (int i = 1; i < path.size(); ++i) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !QTest::qWaitForWindowExposed(menu))
            return closeAll();
        QAction* item = find(menu->actions(), path[i]);
        if (!item || !item->isEnabled())
            return closeAll();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        if (item->menu() && !QTest::qWaitFor([item] { return QApplication::activePopupWidget() == item->menu(); }))
            return closeAll();
    }
    QApplication::processEvents();
    return QApplication::activePopupWidget() == nullptr || closeAll();
}
