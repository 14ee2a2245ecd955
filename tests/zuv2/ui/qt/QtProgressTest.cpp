// The progress window on the Qt backend (offscreen): the main window closed
// by the user in the middle of a run stays until the run is over, while the
// progress window's Cancel button still acts.
#include "framework/qt/QtUiBackend.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Frame.h"
#include "framework/ui/Resources.h"
#include "zuv_ui/ProgressDlg.h"
#include "zuv_ui/SharedDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace zuvui;

namespace {

constexpr UINT kProgressQtFrame = 131;

TEST(QtPlaneProgress, TheMainWindowClosedDuringARunClosesAfterIt)
{
    RegisterSharedDialogs(SharedDialogIds());
    RegisterMenu(kProgressQtFrame, {MenuPopup(L"ファイル(&F)", {MenuItem(L"終了", 57665)})});
    CFrameWnd frame;
    ASSERT_TRUE(frame.LoadFrame(kProgressQtFrame));
    frame.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    QWidget* main = QtUiBackend::WidgetOf(&frame)->window();
    ASSERT_NE(main, nullptr);
    {
        ProgressWindow progress(&frame);
        ASSERT_TRUE(progress.Dialog().IsCreated());
        EXPECT_FALSE(main->isEnabled());
        QCloseEvent close;
        QApplication::sendEvent(main, &close);
        CurrentProgress().SetPos(30);
        EXPECT_TRUE(frame.IsCreated());
        QWidget* cancel = QtUiBackend::WidgetOf(progress.Dialog().GetDlgItem(IDCANCEL));
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_TRUE(CurrentProgress().CancelRequested());
        CurrentProgress().SetPos(60);
        EXPECT_TRUE(frame.IsCreated());
    }
    EXPECT_TRUE(frame.IsWindowEnabled());
    QApplication::processEvents();
    EXPECT_FALSE(frame.IsCreated());
}

} // namespace
