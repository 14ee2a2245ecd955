// Helpers of the Qt tests of either program: steps that run inside the
// modal loop about to start, and pictures of windows saved into the build
// folder (ZUV_TEST_OUTPUT_DIR) for a reviewer.
#pragma once

#include "framework/qt/QtUiBackend.h"
#include "framework/ui/Wnd.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Runs a step inside the modal loop that is about to start.
inline void Later(std::function<void()> step) { QTimer::singleShot(0, qApp, std::move(step)); }

// The top-level widget that shows a window.
inline QWidget* WindowOf(const CWnd* wnd)
{
    QWidget* w = QtUiBackend::WidgetOf(wnd);
    return w ? w->window() : nullptr;
}

// The top-level widget of a window brought to the front, ready for real
// keys and clicks; null for a window without one.
inline QWidget* ActiveWindowOf(const CWnd* wnd)
{
    QWidget* window = WindowOf(wnd);
    if (window) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    return window;
}

template <class W>
W* WidgetAs(const CWnd* wnd)
{
    return qobject_cast<W*>(QtUiBackend::WidgetOf(wnd));
}

// The pixels a window shows, after the pending paints; none for a window
// without a widget.
inline QImage PixelsOf(const CWnd* wnd)
{
    QWidget* widget = QtUiBackend::WidgetOf(wnd);
    if (!widget)
        return {};
    QApplication::processEvents();
    return widget->grab().toImage();
}

// Saves a picture of the window into the build folder.
inline void SavePicture(QWidget* window, const char* name)
{
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    const QPixmap picture = window->grab();
    EXPECT_FALSE(picture.isNull()) << name;
    EXPECT_TRUE(picture.save(QString::fromStdString(TestPath(ZUV_TEST_OUTPUT_DIR "/")) + QString::fromUtf8(name) +
                             QStringLiteral(".png")))
        << name;
}

// Shows the dialog modally, saves its picture into the build folder once it
// is up and closes it (the close box: Cancel).
template <class Window>
void SaveModalPicture(Window& dlg, const char* name)
{
    bool shown = false;
    Later([&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr) << name;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << name;
        SavePicture(window, name);
        shown = true;
        window->close();
    });
    dlg.DoModal();
    EXPECT_TRUE(shown) << name;
}

// Runs the dialog modally with the steps inside its loop; when the steps
// leave it open (a failed check), its close box ends it. The dialog's result.
template <class Window>
int RunModalSteps(Window& dlg, std::function<void()> steps)
{
    Later([&dlg, steps = std::move(steps)] {
        steps();
        if (dlg.IsCreated() && !dlg.IsEnded())
            WindowOf(&dlg)->close();
    });
    return dlg.DoModal();
}
