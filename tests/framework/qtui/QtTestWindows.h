// Helpers of the Qt window tests: the items of a main window's menus as Qt
// shows them, the states of its popups, items chosen with the mouse, the
// tree items a pane does not show whole (windows and pictures: QtPictures.h).
#pragma once

#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Frame.h"
#include "framework/base/Services.h"
#include "tests/framework/qtui/QtPictures.h"
#include "tests/support/ScopedDesktopOpener.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

// Watches for a window while a modal loop is about to start: once find
// gives it, step runs on it (and the window is closed after, when step left
// it up); when none comes within two seconds, step runs on null and the
// modal window that is up, if any, is closed. The returned flag ends the
// watch: the caller sets it once the loop has returned.
struct WindowWatch {
    std::function<QWidget*()> find;
    std::function<void(QWidget*)> step;
    bool over = false;
    int tries = 0;
};
inline void LookForWatchedWindow(const std::shared_ptr<WindowWatch>& watch)
{
    if (watch->over)
        return;
    QWidget* window = watch->find();
    if (!window && ++watch->tries < 100) {
        QTimer::singleShot(20, qApp, [watch] { LookForWatchedWindow(watch); });
        return;
    }
    watch->over = true;
    watch->step(window);
    if (!window)
        window = QApplication::activeModalWidget();
    if (window && window->isVisible())
        window->close();
}
inline std::shared_ptr<WindowWatch> WhenWindowIsUp(std::function<QWidget*()> find, std::function<void(QWidget*)> step)
{
    auto watch = std::make_shared<WindowWatch>();
    watch->find = std::move(find);
    watch->step = std::move(step);
    QTimer::singleShot(0, qApp, [watch] { LookForWatchedWindow(watch); });
    return watch;
}

// ファイル ▸ プリンタの設定 chosen with the mouse in a window's menu bar: the
// printer setup opens, and landscape chosen there with OK becomes the
// program's printer.
inline void ExpectPrinterSetupMakesTheChoiceTheProgramsPrinter(QMainWindow* main)
{
    ASSERT_NE(main, nullptr);
    ForgetPrinterSettings();
    bool chosen = false;
    auto watch = WhenWindowIsUp([] { return qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget()); },
                                [&chosen](QWidget* dialog) {
                                    ASSERT_NE(dialog, nullptr) << "no printer setup";
                                    auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"));
                                    auto* buttons = dialog->findChild<QDialogButtonBox*>();
                                    ASSERT_TRUE(landscape && buttons);
                                    QTest::mouseClick(landscape, Qt::LeftButton);
                                    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
                                    chosen = true;
                                });
    EXPECT_TRUE(ClickMenuPath(main, {QStringLiteral("ファイル"), QStringLiteral("プリンタの設定")}));
    watch->over = true;
    EXPECT_TRUE(chosen);
    PrinterSettings printer;
    EXPECT_TRUE(GetPrinterDeviceDefaults(printer));
    EXPECT_EQ(printer.orientation, DMORIENT_LANDSCAPE);
    ForgetPrinterSettings();
}

// The program's main window reopens as it was closed: maximised by the user
// (as the window system does on a click of its maximise box) and closed, it
// comes back maximised; brought back to its normal size and closed, at its
// normal size. start runs the program once (in one profile for all three)
// with the steps on its main window, then closes it.
using ProgramStart = std::function<void(const std::function<void(CFrameWnd&)>& steps)>;
inline void ExpectTheMainWindowReopensAsItWasClosed(const ProgramStart& start)
{
    auto shown = [](CFrameWnd& frame) {
        QWidget* main = ActiveWindowOf(&frame);
        EXPECT_TRUE(main && QTest::qWaitForWindowExposed(main));
        return main;
    };
    start([&](CFrameWnd& frame) {
        QWidget* main = shown(frame);
        ASSERT_NE(main, nullptr);
        EXPECT_FALSE(main->isMaximized());
        main->showMaximized();
        EXPECT_TRUE(QTest::qWaitFor([&frame] { return frame.IsZoomed() != FALSE; })) << "the frame knows";
    });
    start([&](CFrameWnd& frame) {
        QWidget* main = shown(frame);
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->isMaximized()) << "closed maximised, it reopens maximised";
        main->showNormal();
        EXPECT_TRUE(QTest::qWaitFor([&frame] { return !frame.IsZoomed(); }));
    });
    start([&](CFrameWnd& frame) {
        QWidget* main = shown(frame);
        ASSERT_NE(main, nullptr);
        EXPECT_FALSE(main->isMaximized()) << "closed at its normal size, it reopens so";
    });
}

// What opens a target (a file, a web or mail address) with the desktop's
// opener, done as a user does it: an opener that ends in failure (exit
// status 4, no application for the target) is told with the program, the
// target and the status once it has ended, while the windows go on; with no
// opener at all the program and the target are named at once. A file
// already there is replaced (Yes).
inline void ExpectOpenerFailuresToBeToldWhen(const std::function<void()>& open, const CString& target)
{
    {
        ScopedDesktopOpener opener(4);
        ScriptedMessageBoxes boxes;
        boxes.Plan(IDYES);
        open();
        const CString told = CString::Formatted(LoadResString(3977), L"xdg-open", target, 4);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.Texts().empty() && boxes.Texts().back() == told; }, 10000))
            << (boxes.Texts().empty() ? std::string("no message") : boxes.Texts().back().ToUtf8());
    }
    {
        ScopedDesktopOpener none(std::nullopt);
        ScriptedMessageBoxes boxes;
        boxes.Plan(IDYES);
        open();
        ASSERT_FALSE(boxes.Texts().empty());
        EXPECT_EQ(boxes.Texts().back().ToUtf8(), CString::Formatted(LoadResString(3976), L"xdg-open", target).ToUtf8());
    }
}

// A menu item that writes a file and opens it with the desktop's opener,
// chosen with the mouse: its failures are told (ExpectOpenerFailuresToBeToldWhen).
inline void ExpectOpenerFailuresToBeTold(QMainWindow* main, const QStringList& item, const CString& file)
{
    ASSERT_NE(main, nullptr);
    ExpectOpenerFailuresToBeToldWhen([&] { EXPECT_TRUE(ClickMenuPath(main, item)); }, file);
}

// A button of the modal window a menu item opens (the links of an about
// box), clicked with the mouse, that opens the target with the desktop's
// opener: its failures are told (ExpectOpenerFailuresToBeToldWhen).
inline void ExpectOpenerFailuresOfButtonToBeTold(QMainWindow* main, const QStringList& item, const QString& button,
                                                 const CString& target)
{
    ASSERT_NE(main, nullptr);
    ExpectOpenerFailuresToBeToldWhen(
        [&] {
            bool clicked = false;
            // The shown button of that text in a window other than the main one.
            auto find = [main, &button]() -> QWidget* {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top != main && top->isVisible())
                        for (QPushButton* b : top->findChildren<QPushButton*>())
                            if (b->isVisible() && b->text() == button)
                                return b;
                return nullptr;
            };
            auto watch = WhenWindowIsUp(find, [&](QWidget* found) {
                ASSERT_NE(found, nullptr) << "no button " << button.toStdString();
                QTest::mouseClick(found, Qt::LeftButton);
                clicked = true;
                // the window of the button, not the button, closes
                if (found->window()->isVisible())
                    found->window()->close();
            });
            EXPECT_TRUE(ClickMenuPath(main, item));
            watch->over = true;
            EXPECT_TRUE(clicked) << button.toStdString();
        },
        target);
}
