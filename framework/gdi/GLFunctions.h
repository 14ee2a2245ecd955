// The fixed-function GL calls the solid render view draws with, as an
// interface without a window system: the Qt backend forwards them to a
// compatibility-profile context (framework/qt/QtGLWidget.h), the tests record
// them (RecordingGL). The enumerations carry the numbers of the OpenGL
// standard, so an implementation passes them through unchanged.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace gl {

using Enum = unsigned int;
using Bitfield = unsigned int;

// Primitives.
constexpr Enum kLines = 0x0001;
constexpr Enum kTriangleStrip = 0x0005;
constexpr Enum kQuadStrip = 0x0008;
constexpr Enum kPolygon = 0x0009;
constexpr Enum kQuads = 0x0007;
// Comparisons.
constexpr Enum kLequal = 0x0203;
// Blending factors.
constexpr Enum kSrcAlpha = 0x0302;
constexpr Enum kOneMinusSrcAlpha = 0x0303;
// Faces and polygon modes.
constexpr Enum kFront = 0x0404;
constexpr Enum kBack = 0x0405;
constexpr Enum kFrontAndBack = 0x0408;
constexpr Enum kPoint = 0x1B00;
constexpr Enum kLine = 0x1B01;
constexpr Enum kFill = 0x1B02;
// Capabilities.
constexpr Enum kLighting = 0x0B50;
constexpr Enum kDepthTest = 0x0B71;
constexpr Enum kBlend = 0x0BE2;
constexpr Enum kNormalize = 0x0BA1;
constexpr Enum kLight0 = 0x4000;
constexpr Enum kLight1 = 0x4001;
// Light and material parameters.
constexpr Enum kAmbient = 0x1200;
constexpr Enum kDiffuse = 0x1201;
constexpr Enum kSpecular = 0x1202;
constexpr Enum kPosition = 0x1203;
constexpr Enum kShininess = 0x1601;
constexpr Enum kLightModelLocalViewer = 0x0B51;
// Shading.
constexpr Enum kFlat = 0x1D00;
constexpr Enum kSmooth = 0x1D01;
// Matrices.
constexpr Enum kModelView = 0x1700;
constexpr Enum kProjection = 0x1701;
// Buffers.
constexpr Bitfield kDepthBufferBit = 0x00000100;
constexpr Bitfield kColorBufferBit = 0x00004000;

// A 4 x 4 matrix in column order, as the GL takes it.
using Matrix4 = float[16];

} // namespace gl

class GLFunctions {
public:
    virtual ~GLFunctions() = default;

    virtual void Viewport(int x, int y, int width, int height) = 0;
    virtual void ClearColor(float r, float g, float b, float a) = 0;
    virtual void Clear(gl::Bitfield mask) = 0;
    virtual void Enable(gl::Enum cap) = 0;
    virtual void Disable(gl::Enum cap) = 0;
    virtual void DepthFunc(gl::Enum func) = 0;
    virtual void DepthMask(bool write) = 0;
    virtual void BlendFunc(gl::Enum source, gl::Enum destination) = 0;
    virtual void PolygonMode(gl::Enum face, gl::Enum mode) = 0;
    virtual void ShadeModel(gl::Enum mode) = 0;

    virtual void MatrixMode(gl::Enum mode) = 0;
    virtual void LoadIdentity() = 0;
    virtual void MultMatrix(const gl::Matrix4 m) = 0;
    virtual void Ortho(double left, double right, double bottom, double top, double zNear, double zFar) = 0;
    virtual void PushMatrix() = 0;
    virtual void PopMatrix() = 0;
    virtual void Translate(float x, float y, float z) = 0;
    // Turns by the angle in degrees about the axis (x, y, z).
    virtual void Rotate(float degrees, float x, float y, float z) = 0;

    virtual void Light(gl::Enum light, gl::Enum name, const float* values) = 0;
    virtual void LightModel(gl::Enum name, int value) = 0;
    virtual void Material(gl::Enum face, gl::Enum name, const float* values) = 0;

    virtual void Begin(gl::Enum mode) = 0;
    virtual void End() = 0;
    virtual void Normal(float x, float y, float z) = 0;
    virtual void Vertex(float x, float y, float z) = 0;
    virtual void Color(float r, float g, float b) = 0;
    virtual void Flush() = 0;
};

// The viewing matrix of a camera at eye looking at centre with the up
// direction up (right-handed, the viewer looking down its negative z).
void MakeLookAtMatrix(const float eye[3], const float centre[3], const float up[3], gl::Matrix4 out);

// The pixel format a render view asks of its window.
struct GLPixelFormat {
    bool doubleBuffered = true;
    int colourBits = 24;
    int depthBits = 32;
};

// A window area that draws with a GL context: the host (the Qt backend's GL
// widget) makes the context current and calls the painter with the drawing
// area in device pixels whenever the area is painted.
class GLSurface {
public:
    using Painter = std::function<void(GLFunctions& gl, int width, int height)>;
    virtual ~GLSurface() = default;
    virtual void SetPainter(Painter painter) = 0;
    // Asks for a repaint.
    virtual void Update() = 0;
    // Paints a frame now and gives the picture as a PNG file's bytes; false
    // (png empty) when the window has no GL context.
    virtual bool GrabPng(std::vector<uint8_t>& png) = 0;
};
