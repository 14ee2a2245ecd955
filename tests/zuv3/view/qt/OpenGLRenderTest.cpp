// The render display on a real GL context (Mesa under a virtual X server):
// a steel column is drawn lit in its material colour at the place the
// projection gives it, on white, and the wire frame draws only outlines. A
// machine that makes no GL context fails these tests; they are never
// skipped.
#include "view/ViewTestSupport.h"

#include "framework/qt/QtGLWidget.h"
#include "framework/qt/QtUiBackend.h"
#include "framework/ui/Frame.h"
#include "framework/ui/Resources.h"
#include "zuv3/view/OpenGL.h"
#include "zuv3/view/SolidRender.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace {

class GLRender : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // A 600 x 600 mm steel column 4 m high in the front view at 1 : 50:
        // 45 pixels wide, from y = 47 to y = 350, centred on x = 200.
        doc.AddMate(CMate(L"SN400", CMate::kSteel, 1, 235.0));
        CSect s(L"C1", 0, 100, 50, 50, 500, 4000, 3000);
        s.m_byShapeCode = 0;
        s.m_nDimension[0] = s.m_nDimension[1] = 60000;
        doc.AddSect(s);
        bottom = Node(0, 0, 0);
        top = Node(0, 0, 400);
        Member(bottom, top, 0);
        FrontView(50, CPoint(-529, 926));
        doc.m_bShowGrid = FALSE;
        doc.m_GlColor[0] = kSteelColour;
        widget.resize(400, 400);
        widget.SetPainter([this](GLFunctions& f, int w, int h) {
            renderer.SetGL(&f);
            RenderSolid(renderer, doc, CRect(0, 0, w, h), 96, 96);
            renderer.SetGL(nullptr);
        });
    }

    // A frame of the widget as an image; fails the test without a context.
    QImage Frame()
    {
        QString reason;
        if (!CQtGLWidget::CanRender(&reason)) {
            ADD_FAILURE() << "No OpenGL context for the render test: " << reason.toStdString()
                          << " (run it under xvfb-run with Mesa)";
            return {};
        }
        widget.show();
        QElapsedTimer timer;
        timer.start();
        while ((!widget.windowHandle() || !widget.windowHandle()->isExposed() || !widget.isValid()) &&
               timer.elapsed() < 5000) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        std::vector<uint8_t> png;
        const bool grabbed = widget.GrabPng(png);
        if (!widget.HasContext()) {
            ADD_FAILURE() << "No OpenGL context for the render test: "
                          << (widget.NoContextReason().isEmpty() ? std::string("the widget was never initialised")
                                                                 : widget.NoContextReason().toStdString())
                          << " (platform " << qgetenv("QT_QPA_PLATFORM").toStdString()
                          << "; run under xvfb-run with Mesa)";
            return {};
        }
        EXPECT_TRUE(grabbed) << "the framebuffer could not be grabbed as PNG";
        QImage image = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
        EXPECT_FALSE(image.isNull()) << "the PNG of the framebuffer does not read back";
        return image.convertToFormat(QImage::Format_RGB32);
    }

    static bool IsWhite(QRgb c) { return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255; }

    static constexpr COLORREF kSteelColour = RGB(120, 60, 0);
    int bottom = 0, top = 0;
    COpenGL renderer;
    CQtGLWidget widget;
};

} // namespace

TEST_F(GLRender, SteelColumnIsLitInItsColourAtItsPlace)
{
    const QImage image = Frame();
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(400, 400));
    // The nodes' screen points of this pass: the column between them.
    const CPoint pb = doc.m_NodeArray[bottom]->m_ptScreen, pt = doc.m_NodeArray[top]->m_ptScreen;
    const int cx = (pb.x + pt.x) / 2, cy = (pb.y + pt.y) / 2;
    const QRgb c = image.pixel(cx, cy);
    // Lit: brighter than black, in the hue of the material colour (red
    // twice green, no blue).
    EXPECT_GT(qRed(c), 60) << std::hex << c;
    EXPECT_NEAR(static_cast<double>(qGreen(c)) / qRed(c), 0.5, 0.1) << std::hex << c;
    EXPECT_LT(qBlue(c), 20) << std::hex << c;
    // Inside its width and height, nothing outside it.
    for (int y : {pt.y + 5, cy, pb.y - 5})
        for (int x : {cx - 18, cx, cx + 18})
            EXPECT_FALSE(IsWhite(image.pixel(x, y))) << x << "," << y;
    const struct {
        int x, y;
    } outside[] = {{cx - 30, cy}, {cx + 30, cy}, {cx, pt.y - 8}, {cx, pb.y + 8}, {5, 5}, {390, 390}};
    for (const auto& p : outside)
        EXPECT_TRUE(IsWhite(image.pixel(p.x, p.y))) << p.x << "," << p.y << " " << std::hex << image.pixel(p.x, p.y);
}

TEST_F(GLRender, WireFrameDrawsOutlinesOnly)
{
    renderer.m_fillMode = 0;
    const QImage image = Frame();
    ASSERT_FALSE(image.isNull());
    const CPoint pb = doc.m_NodeArray[bottom]->m_ptScreen, pt = doc.m_NodeArray[top]->m_ptScreen;
    const int cx = (pb.x + pt.x) / 2, cy = (pb.y + pt.y) / 2;
    // The inside of the column stays white; its sides are drawn.
    for (int y : {cy - 50, cy, cy + 50})
        for (int x : {cx - 10, cx, cx + 10})
            EXPECT_TRUE(IsWhite(image.pixel(x, y))) << x << "," << y;
    for (int side : {-1, 1}) {
        int drawn = 0;
        for (int x = cx + side * 19; x != cx + side * 27; x += side)
            drawn += !IsWhite(image.pixel(x, cy));
        EXPECT_GT(drawn, 0) << "no outline on side " << side;
        EXPECT_LT(drawn, 4) << "side " << side << " is filled";
    }
}

// ---- a view of the window framework that paints with GL ----

namespace {

class GLView : public CView {
public:
    bool useGL = true;
    int glFrames = 0;
    int draws = 0;
    std::vector<CPoint> presses;
    void OnLButtonDown(UINT, CPoint point) override { presses.push_back(point); }
    void OnDraw(CDC* dc) override
    {
        ++draws;
        dc->FillSolidRect(CRect(10, 10, 30, 30), RGB(0, 0, 0));
    }
    bool PaintsWithGL() const override { return useGL; }
    void OnPaintGL(GLFunctions& gl, int width, int height) override
    {
        ++glFrames;
        gl.Viewport(0, 0, width, height);
        gl.ClearColor(0, 0, 1, 1);
        gl.Clear(gl::kColorBufferBit | gl::kDepthBufferBit);
    }
};

class GLViewHost : public testing::Test {
protected:
    static constexpr UINT kFrame = 9790;
    void SetUp() override
    {
        RegisterMenu(kFrame, {});
        ASSERT_TRUE(frame.LoadFrame(kFrame));
        ASSERT_TRUE(splitter.CreateStatic(&frame, 1, 1));
        auto v = std::make_unique<GLView>();
        view = v.get();
        ASSERT_TRUE(splitter.CreateView(0, 0, std::move(v), CSize(0, 0), nullptr));
        frame.InitialUpdateFrame();
        frame.MoveWindow(CRect(0, 0, 400, 300));
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 1000)
            QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        QCoreApplication::processEvents();
    }
    // What the view's area shows now.
    QImage Shown()
    {
        QWidget* viewport = QtUiBackend::WidgetOf(view);
        if (!viewport)
            return {};
        // What the X server shows, after the pending paints.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 300)
            QCoreApplication::processEvents();
        QWidget* window = viewport->window();
        return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    CFrameWnd frame;
    CSplitterWnd splitter;
    GLView* view = nullptr;
};

} // namespace

TEST_F(GLViewHost, RenderDisplayShowsTheGLFrameUnderTheWindowsOwnPainting)
{
    QString reason;
    ASSERT_TRUE(CQtGLWidget::CanRender(&reason)) << "No OpenGL context: " << reason.toStdString();
    QWidget* viewport = QtUiBackend::WidgetOf(view);
    ASSERT_NE(viewport, nullptr);
    const QPoint origin = viewport->mapTo(viewport->window(), QPoint(0, 0));
    view->Invalidate(FALSE);
    view->UpdateWindow();
    QImage shown = Shown();
    EXPECT_GT(view->glFrames, 0);
    EXPECT_GT(view->draws, 0);
    EXPECT_EQ(QColor(shown.pixel(origin + QPoint(100, 100))), QColor(0, 0, 255)) << "the GL frame";
    EXPECT_EQ(QColor(shown.pixel(origin + QPoint(20, 20))), QColor(0, 0, 0)) << "the window's painting over it";
    // A press on the GL picture reaches the window as one on its area.
    auto* glWidget = viewport->findChild<CQtGLWidget*>();
    ASSERT_NE(glWidget, nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 50), glWidget->mapToGlobal(QPointF(40, 50)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(glWidget, &press);
    EXPECT_EQ(view->presses, (std::vector<CPoint>{CPoint(40, 50)}));
    // A copy of the render display: the GL frame as PNG.
    std::vector<uint8_t> png;
    ASSERT_TRUE(view->GrabGLFrame(png));
    const QImage copied = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), viewport->size());
    EXPECT_EQ(QColor(copied.pixel(100, 100)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(copied.pixel(20, 20)), QColor(0, 0, 0)) << "the copy holds what is drawn over the frame";
    // Back to the ordinary painting: the GL widget goes out of sight.
    view->useGL = false;
    view->Invalidate(TRUE);
    view->UpdateWindow();
    shown = Shown();
    EXPECT_NE(QColor(shown.pixel(origin + QPoint(100, 100))), QColor(0, 0, 255));
    EXPECT_EQ(QColor(shown.pixel(origin + QPoint(20, 20))), QColor(0, 0, 0));
    EXPECT_FALSE(view->GrabGLFrame(png));
}
