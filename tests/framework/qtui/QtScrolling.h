// A window's scrolled pane on the Qt backend scrolls as any Qt view: its
// vertical bar shows exactly when the content is taller than the pane, at
// every size the window takes; the wheel scrolls down and up, Page Down and
// Page Up by the height shown, after a click that gives the pane the focus.
// A scroll bar's parts (arrows, trough, thumb) are clicked where the style
// draws them.
#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

struct ScrolledPane {
    QWidget* window = nullptr;
    QAbstractScrollArea* area = nullptr;
    std::function<int()> position;      // the vertical scroll position
    std::function<int()> contentHeight; // at the last paint
};

// One notch of the wheel over the pane's middle, down (-120) or up.
inline void TurnWheel(QWidget* viewport, int delta)
{
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

// Where the style draws a part of the bar (SC_ScrollBarAddLine: the arrow
// that scrolls down or right, SC_ScrollBarAddPage: the trough after the
// thumb, SC_ScrollBarSlider: the thumb, ...), in the bar's coordinates.
inline QRect ScrollBarPart(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

// The left button pressed on a point of the bar, moved by drag (none: no
// move) and released there.
inline void PressAndRelease(QScrollBar* bar, QPoint at, QPoint drag = QPoint())
{
    const auto send = [bar](QEvent::Type type, QPoint p, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(p), bar->mapToGlobal(QPointF(p)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    if (!drag.isNull()) {
        send(QEvent::MouseMove, at + drag / 2, Qt::LeftButton);
        send(QEvent::MouseMove, at + drag, Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, at + drag, Qt::NoButton);
}

inline void ExpectScrollsAsAnyView(const ScrolledPane& pane)
{
    QWidget* viewport = pane.area->viewport();
    // Larger than the content, then smaller, then larger and smaller again.
    for (QSize size : {QSize(3800, 3000), QSize(900, 600), QSize(3800, 3000), QSize(1000, 700)}) {
        pane.window->resize(size);
        for (int k = 0; k < 3; ++k)
            QApplication::processEvents();
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        ASSERT_GT(pane.contentHeight(), 0);
        EXPECT_EQ(pane.area->verticalScrollBar()->isVisible(), viewport->height() < pane.contentHeight())
            << viewport->height() << " shown of " << pane.contentHeight();
    }
    ASSERT_TRUE(pane.area->verticalScrollBar()->isVisible());
    ASSERT_EQ(pane.position(), 0);

    TurnWheel(viewport, -120);
    const int wheeled = pane.position();
    EXPECT_GT(wheeled, 0) << "the wheel scrolls down";
    TurnWheel(viewport, 120);
    EXPECT_EQ(pane.position(), 0) << "and up";

    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(pane.position(), viewport->height()) << "Page Down scrolls by the height shown";
    EXPECT_EQ(pane.area->verticalScrollBar()->value(), pane.position()) << "the bar follows";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(pane.position(), 0) << "Page Up scrolls back";
}
