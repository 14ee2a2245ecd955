// The progress window on Qt's offscreen platform: while it is up the frames
// neither close nor take dropped files; afterwards they do.
#include "framework/qt/QtUiBackend.h"
#include "framework/ui/Frame.h"
#include "tests/zuv2/document/DocumentFixture.h"
#include "zuv_ui/ProgressDlg.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv_ui/SharedDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// DropLog adds up the file paths handed to OnDropFiles over all drops, so a drop of one file
// raises drops by exactly 1 and a drop that never reached the frame leaves it unchanged.
class DropLog : public CFrameWnd {
public:
    int drops = 0;
    void OnDropFiles(const std::vector<CString>& files) override { drops += static_cast<int>(files.size()); }
};

TEST(QtPlaneProgress, FramesNeitherCloseNorTakeDropsWhileItRuns)
{
    // The plane program's shared dialog ids are registered before any ProgressWindow is built in
    // this test.
    zuvui::RegisterSharedDialogs(zuv2::PlaneSharedDialogIds());
    DropLog frame;
    ASSERT_TRUE(frame.LoadFrame(0));
    frame.DragAcceptFiles(TRUE);
    frame.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    QWidget* window = QtUiBackend::WidgetOf(&frame);
    ASSERT_NE(window, nullptr);
    // The drag, drop and close events go to the top-level window that holds the frame's widget,
    // not to that widget itself.
    window = window->window();

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.zu2"))});
    // A refused drag-enter is the first sign the frame won't take files; the drop that follows is
    // then checked through the drop count.
    auto dragEnter = [&] {
        QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &e);
        return e.isAccepted();
    };
    auto drop = [&] {
        QDropEvent e(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &e);
    };
    auto close = [&] {
        QCloseEvent e;
        QApplication::sendEvent(window, &e);
    };
    {
        // The ProgressWindow lives only in this block; ending it is what lets the frame take drops
        // and close again, as the checks after the block show.
        ProgressWindow progress(&frame);
        EXPECT_FALSE(dragEnter());
        drop();
        close();
        QApplication::processEvents();
        EXPECT_EQ(frame.drops, 0);
        EXPECT_TRUE(frame.IsCreated());
    }
    // After the progress window is gone the same single-file drop adds 1, and the close event now
    // destroys the frame.
    EXPECT_TRUE(dragEnter());
    drop();
    EXPECT_EQ(frame.drops, 1);
    close();
    EXPECT_FALSE(frame.IsCreated());
}

} // namespace
