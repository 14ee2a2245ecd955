// Helpers of the Qt window tests: the widget that shows a window, a picture
// of a window saved into the test's build folder (ZUV_TEST_OUTPUT_DIR) for a
// reviewer, and the items of a main window's menus as Qt shows them.
#pragma once

#include "framework/qt/QtUiBackend.h"
#include "framework/ui/Wnd.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

// The top-level widget that shows a window.
inline QWidget* WindowOf(const CWnd* wnd)
{
    QWidget* w = QtUiBackend::WidgetOf(wnd);
    return w ? w->window() : nullptr;
}

template <class W>
W* WidgetAs(const CWnd* wnd)
{
    return qobject_cast<W*>(QtUiBackend::WidgetOf(wnd));
}

// Saves a picture of the window into the build folder.
inline void SavePicture(QWidget* window, const char* name)
{
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    const QPixmap picture = window->grab();
    EXPECT_FALSE(picture.isNull()) << name;
    EXPECT_TRUE(
        picture.save(QStringLiteral(ZUV_TEST_OUTPUT_DIR "/") + QString::fromUtf8(name) + QStringLiteral(".png")))
        << name;
}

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
