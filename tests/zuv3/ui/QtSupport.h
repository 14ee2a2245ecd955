// Helpers of the Qt tests: the backend of the test program, steps that run
// inside the modal loop about to start, and pictures of windows saved into
// the build folder for a reviewer.
#pragma once

#include "framework/qt/QtUiBackend.h"
#include "tests/framework/qtui/QtTestWindows.h"
#include "framework/ui/Wnd.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

extern QtUiBackend* g_backend;

// Runs a step inside the modal loop that is about to start.
inline void Later(std::function<void()> step) { QTimer::singleShot(0, qApp, std::move(step)); }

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
