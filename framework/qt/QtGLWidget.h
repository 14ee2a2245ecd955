// The GL window of the render display on Qt: a QOpenGLWidget with a
// compatibility-profile context (fixed-function GL), whose context is current
// only while it paints. Each paint hands the painter the GL calls
// (GLFunctions on the context's OpenGL 1.1 functions) and the drawing area in
// device pixels. The picture of the last frame is grabbed from its
// framebuffer as PNG for copies.
#pragma once

#include "framework/gdi/GLFunctions.h"

#include <QOpenGLWidget>

#include <memory>

class QOpenGLFunctions_1_1;

class CQtGLWidget : public QOpenGLWidget, public GLSurface {
public:
    // The surface format asked for: compatibility profile, the pixel format's
    // depth and colour bits, double buffered.
    explicit CQtGLWidget(const GLPixelFormat& format = GLPixelFormat{}, QWidget* parent = nullptr);
    ~CQtGLWidget() override;

    void SetPainter(Painter painter) override { m_painter = std::move(painter); }
    // Called at the end of each paint, after the GL frame, to paint over it
    // with a QPainter on this widget.
    void SetOverlay(std::function<void()> overlay) { m_overlay = std::move(overlay); }
    void Update() override { update(); }
    bool GrabPng(std::vector<uint8_t>& png) override;

    // Whether this platform makes a context with the fixed-function calls:
    // a context is made and tried on an offscreen surface. A QOpenGLWidget
    // must not be shown where it cannot (the platform's window flush fails),
    // so the host asks first; reason tells why not.
    static bool CanRender(QString* reason = nullptr);

    // True once the widget made a context that offers the fixed-function
    // calls; else the reason in NoContextReason.
    bool HasContext() const { return m_functions != nullptr; }
    QString NoContextReason() const { return m_failure; }

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    class Functions;
    Painter m_painter;
    std::function<void()> m_overlay;
    std::unique_ptr<Functions> m_functions;
    QString m_failure;
};
