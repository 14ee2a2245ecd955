#include "framework/qt/QtDC.h"

#include "tests/framework/qt/QtTestSupport.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// A window whose paint event draws through the device context, as the
// program's views do: once on the widget itself, once on a running painter.
class PaintedWidget : public QWidget {
public:
    bool givenPainter = false;
    DeviceCaps caps;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (givenPainter) {
            QPainter painter(this);
            CQtDC dc(&painter);
            Draw(dc);
        } else {
            CQtDC dc(this);
            Draw(dc);
        }
    }

private:
    void Draw(CDC& dc)
    {
        caps = dc.GetCaps();
        dc.FillSolidRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES), RGB(255, 255, 255));
        CPen red(PS_SOLID, 0, RGB(255, 0, 0));
        CPen* old = dc.SelectObject(&red);
        dc.MoveTo(10, 20);
        dc.LineTo(60, 20);
        dc.SelectObject(old);
    }
};

} // namespace

TEST(QtWidgetDC, DrawsInTheWidgetsPaintEvent)
{
    for (bool givenPainter : {false, true}) {
        SCOPED_TRACE(givenPainter ? "running painter" : "own painter");
        PaintedWidget widget;
        widget.givenPainter = givenPainter;
        widget.resize(80, 40);
        const QImage image = widget.grab().toImage();
        EXPECT_EQ(widget.caps.horzRes, 80);
        EXPECT_EQ(widget.caps.vertRes, 40);
        EXPECT_EQ(widget.caps.logPixelsX, widget.logicalDpiX());
        EXPECT_EQ(PixelAt(image, 30, 20), RGB(255, 0, 0));
        EXPECT_EQ(PixelAt(image, 30, 21), RGB(255, 255, 255));
    }
}

namespace {

// A widget that writes on an opaque pink background, as the views write the
// values of a selected member: a line upright and a line turned by 90
// degrees (TextOut), and two lines in a rectangle (DrawText).
class OpaqueTextWidget : public QWidget {
public:
    static constexpr COLORREF kPink = RGB(255, 200, 200);
    static QRect UprightArea() { return QRect(0, 0, 100, 40); }
    static QRect TurnedArea() { return QRect(10, 45, 50, 100); }
    static QRect RectangleArea() { return QRect(105, 55, 90, 80); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        CQtDC dc(this);
        dc.FillSolidRect(0, 0, width(), height(), RGB(255, 255, 255));
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(kPink);
        for (int escapement : {0, 900}) {
            LOGFONT lf{};
            lf.lfHeight = -16;
            lf.lfEscapement = escapement;
            wcscpy(lf.lfFaceName, L"ＭＳ 明朝");
            CFont font;
            font.CreateFontIndirect(&lf);
            CFont* old = dc.SelectObject(&font);
            if (escapement == 0) {
                dc.TextOut(10, 10, L"+12.34");
                dc.DrawText(L"-5.67\n\r(+8.90)", CRect(110, 60, 190, 130), DT_NOCLIP);
            } else {
                dc.TextOut(20, 140, L"(-43.21)");
            }
            dc.SelectObject(old);
        }
    }
};

} // namespace

// The graphic views are widgets inside the main window: the values of a
// selected member, on their opaque background, stand in their boxes there.
TEST(QtWidgetDC, OpaqueTextOfAWidgetInsideItsWindowStandsOnItsBackground)
{
    QWidget window;
    window.resize(400, 300);
    auto* view = new OpaqueTextWidget;
    view->setParent(&window);
    const QPoint offset(150, 100);
    view->setGeometry(QRect(offset, QSize(200, 150)));
    const QImage image = window.grab().toImage();

    const QRgb pink = qRgb(255, 200, 200);
    const QRect areas[] = {OpaqueTextWidget::UprightArea().translated(offset),
                           OpaqueTextWidget::TurnedArea().translated(offset),
                           OpaqueTextWidget::RectangleArea().translated(offset)};
    for (const QRect& area : areas) {
        const std::vector<QPoint> box = OnBackground(image, pink, area);
        EXPECT_GT(box.size(), 200u) << "the box is filled";
        EXPECT_GT(DarkPixelCount(image, box), 30) << "the text stands on it";
    }
    // No text anywhere else.
    int strayInk = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsDarkPixel(image, QPoint(x, y)) &&
                std::none_of(std::begin(areas), std::end(areas), [&](const QRect& a) { return a.contains(x, y); }))
                ++strayInk;
    EXPECT_EQ(strayInk, 0);
}
