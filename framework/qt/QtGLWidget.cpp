#include "framework/qt/QtGLWidget.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLFunctions_1_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QSurfaceFormat>

// The GL calls on the context's OpenGL 1.1 functions.
class CQtGLWidget::Functions : public GLFunctions {
public:
    explicit Functions(QOpenGLFunctions_1_1* f) : m_f(f) {}

    void Viewport(int x, int y, int width, int height) override { m_f->glViewport(x, y, width, height); }
    void ClearColor(float r, float g, float b, float a) override { m_f->glClearColor(r, g, b, a); }
    void Clear(gl::Bitfield mask) override { m_f->glClear(mask); }
    void Enable(gl::Enum cap) override { m_f->glEnable(cap); }
    void Disable(gl::Enum cap) override { m_f->glDisable(cap); }
    void DepthFunc(gl::Enum func) override { m_f->glDepthFunc(func); }
    void DepthMask(bool write) override { m_f->glDepthMask(write ? GL_TRUE : GL_FALSE); }
    void BlendFunc(gl::Enum source, gl::Enum destination) override { m_f->glBlendFunc(source, destination); }
    void PolygonMode(gl::Enum face, gl::Enum mode) override { m_f->glPolygonMode(face, mode); }
    void ShadeModel(gl::Enum mode) override { m_f->glShadeModel(mode); }
    void MatrixMode(gl::Enum mode) override { m_f->glMatrixMode(mode); }
    void LoadIdentity() override { m_f->glLoadIdentity(); }
    void MultMatrix(const gl::Matrix4 m) override { m_f->glMultMatrixf(m); }
    void Ortho(double left, double right, double bottom, double top, double zNear, double zFar) override
    {
        m_f->glOrtho(left, right, bottom, top, zNear, zFar);
    }
    void PushMatrix() override { m_f->glPushMatrix(); }
    void PopMatrix() override { m_f->glPopMatrix(); }
    void Translate(float x, float y, float z) override { m_f->glTranslatef(x, y, z); }
    void Rotate(float degrees, float x, float y, float z) override { m_f->glRotatef(degrees, x, y, z); }
    void Light(gl::Enum light, gl::Enum name, const float* values) override { m_f->glLightfv(light, name, values); }
    void LightModel(gl::Enum name, int value) override { m_f->glLightModeli(name, value); }
    void Material(gl::Enum face, gl::Enum name, const float* values) override
    {
        m_f->glMaterialfv(face, name, values);
    }
    void Begin(gl::Enum mode) override { m_f->glBegin(mode); }
    void End() override { m_f->glEnd(); }
    void Normal(float x, float y, float z) override { m_f->glNormal3f(x, y, z); }
    void Vertex(float x, float y, float z) override { m_f->glVertex3f(x, y, z); }
    void Color(float r, float g, float b) override { m_f->glColor3f(r, g, b); }
    void Flush() override { m_f->glFlush(); }

private:
    QOpenGLFunctions_1_1* m_f;
};

namespace {

QSurfaceFormat MakeFormat(const GLPixelFormat& pixelFormat)
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(pixelFormat.doubleBuffered ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
    format.setRedBufferSize(pixelFormat.colourBits / 3);
    format.setGreenBufferSize(pixelFormat.colourBits / 3);
    format.setBlueBufferSize(pixelFormat.colourBits / 3);
    format.setDepthBufferSize(pixelFormat.depthBits);
    return format;
}

// Why a current context offers no fixed-function calls; empty when it does.
QString FixedFunctionFault(QOpenGLContext* ctx)
{
    if (ctx->isOpenGLES())
        return QStringLiteral("the OpenGL context is OpenGL ES, which has no fixed-function calls");
    if (!QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_1_1>(ctx)) {
        const QSurfaceFormat got = ctx->format();
        return QStringLiteral("the OpenGL %1.%2 context offers no OpenGL 1.1 fixed-function calls")
            .arg(got.majorVersion())
            .arg(got.minorVersion());
    }
    return {};
}

} // namespace

bool CQtGLWidget::CanRender(QString* reason)
{
    auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    QOpenGLContext ctx;
    ctx.setFormat(MakeFormat(GLPixelFormat{}));
    if (!ctx.create())
        return fail(QStringLiteral("the platform \"%1\" makes no OpenGL context").arg(QGuiApplication::platformName()));
    QOffscreenSurface surface;
    surface.setFormat(ctx.format());
    surface.create();
    if (!surface.isValid() || !ctx.makeCurrent(&surface))
        return fail(QStringLiteral("the OpenGL context of the platform \"%1\" cannot be made current")
                        .arg(QGuiApplication::platformName()));
    const QString fault = FixedFunctionFault(&ctx);
    ctx.doneCurrent();
    return fault.isEmpty() || fail(fault);
}

CQtGLWidget::CQtGLWidget(const GLPixelFormat& pixelFormat, QWidget* parent) : QOpenGLWidget(parent)
{
    setFormat(MakeFormat(pixelFormat));
}

CQtGLWidget::~CQtGLWidget()
{
    // The functions belong to the context: drop them while it is current.
    if (isValid()) {
        makeCurrent();
        m_functions.reset();
        doneCurrent();
    }
}

void CQtGLWidget::initializeGL()
{
    QOpenGLContext* ctx = context();
    if (!ctx || !ctx->isValid()) {
        m_failure = QStringLiteral("no valid OpenGL context was created");
        return;
    }
    m_failure = FixedFunctionFault(ctx);
    if (m_failure.isEmpty())
        m_functions = std::make_unique<Functions>(QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_1_1>(ctx));
}

void CQtGLWidget::paintGL()
{
    if (!m_functions)
        return;
    if (m_painter) {
        // A QPainter of the last overlay may have left its shader program
        // bound, which would take the place of the fixed-function pipeline.
        context()->functions()->glUseProgram(0);
        const qreal ratio = devicePixelRatioF();
        m_painter(*m_functions, static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
    }
    if (m_overlay)
        m_overlay();
}

bool CQtGLWidget::GrabPng(std::vector<uint8_t>& png)
{
    png.clear();
    // Without a context (a platform without GL) there is nothing to grab.
    if (!isValid() || !m_functions)
        return false;
    const QImage image = grabFramebuffer();
    if (image.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return false;
    png.assign(bytes.begin(), bytes.end());
    return true;
}
