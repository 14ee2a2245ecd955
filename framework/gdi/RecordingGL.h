// The recording GL: the GL of the tests. It keeps the state the calls set
// (capabilities, lights, material, polygon mode, matrices) and every
// primitive between Begin and End with its vertices and normals carried
// through the model-view matrix of the moment, so a test reads where a
// face lies and which way it faces in the camera's frame (in world
// coordinates while the model-view matrix only turns and moves the model).
// Calls out of order (End without Begin, a pop of an empty stack, a matrix
// or state call inside Begin and End) are counted as faults.
#pragma once

#include "framework/gdi/GLFunctions.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

class RecordingGL : public GLFunctions {
public:
    using Mat = std::array<float, 16>;
    struct Vec3 {
        float x = 0, y = 0, z = 0;
    };
    struct Vertex {
        Vec3 position; // after the model-view matrix
        Vec3 normal;   // the current normal turned by it
    };
    struct Primitive {
        gl::Enum mode = 0;
        std::vector<Vertex> vertices;
        std::array<float, 4> diffuse{};  // front material at Begin
        std::array<float, 4> ambient{};
        std::array<float, 3> colour{};   // current colour at Begin
        gl::Enum frontMode = gl::kFill;   // polygon modes at Begin
        gl::Enum backMode = gl::kFill;
        bool lighting = false;
    };

    RecordingGL();

    void Viewport(int x, int y, int width, int height) override;
    void ClearColor(float r, float g, float b, float a) override;
    void Clear(gl::Bitfield mask) override;
    void Enable(gl::Enum cap) override;
    void Disable(gl::Enum cap) override;
    void DepthFunc(gl::Enum func) override;
    void DepthMask(bool write) override;
    void BlendFunc(gl::Enum source, gl::Enum destination) override;
    void PolygonMode(gl::Enum face, gl::Enum mode) override;
    void ShadeModel(gl::Enum mode) override;
    void MatrixMode(gl::Enum mode) override;
    void LoadIdentity() override;
    void MultMatrix(const gl::Matrix4 m) override;
    void Ortho(double left, double right, double bottom, double top, double zNear, double zFar) override;
    void PushMatrix() override;
    void PopMatrix() override;
    void Translate(float x, float y, float z) override;
    void Rotate(float degrees, float x, float y, float z) override;
    void Light(gl::Enum light, gl::Enum name, const float* values) override;
    void LightModel(gl::Enum name, int value) override;
    void Material(gl::Enum face, gl::Enum name, const float* values) override;
    void Begin(gl::Enum mode) override;
    void End() override;
    void Normal(float x, float y, float z) override;
    void Vertex(float x, float y, float z) override;
    void Color(float r, float g, float b) override;
    void Flush() override;

    // ---- what was recorded ----
    const std::vector<Primitive>& Primitives() const { return m_primitives; }
    void ClearPrimitives() { m_primitives.clear(); }
    bool IsEnabled(gl::Enum cap) const;
    // The four values last set for a light's parameter (zeros when never).
    std::array<float, 4> LightValue(gl::Enum light, gl::Enum name) const;
    int LocalViewer() const { return m_localViewer; }
    gl::Enum GetShadeModel() const { return m_shadeModel; }
    gl::Enum FrontMode() const { return m_frontMode; }
    gl::Enum BackMode() const { return m_backMode; }
    const std::array<float, 4>& GetClearColour() const { return m_clearColour; }
    gl::Bitfield LastClearMask() const { return m_clearMask; }
    std::array<int, 4> GetViewport() const { return m_viewport; }
    gl::Enum GetDepthFunc() const { return m_depthFunc; }
    bool GetDepthMask() const { return m_depthMask; }
    std::pair<gl::Enum, gl::Enum> GetBlendFunc() const { return m_blend; }
    float Shininess() const { return m_shininess; }
    const Mat& ProjectionMatrix() const { return m_projection.back(); }
    const Mat& ModelViewMatrix() const { return m_modelView.back(); }
    // Matrices pushed and not popped, over both stacks.
    int PushedMatrices() const;
    int FlushCount() const { return m_flushes; }
    int FaultCount() const { return m_faults; }

    // The window point of a point of the camera's frame under the projection
    // matrix and viewport: x right and y up from the viewport's lower left.
    Vec3 ToWindow(const Vec3& p) const;

private:
    std::vector<Mat>& Stack();
    void Multiply(const Mat& m);
    bool OutsideBegin();

    std::vector<Primitive> m_primitives;
    bool m_inBegin = false;
    std::vector<Mat> m_modelView, m_projection;
    gl::Enum m_matrixMode = gl::kModelView;
    std::map<gl::Enum, bool> m_caps;
    std::map<std::pair<gl::Enum, gl::Enum>, std::array<float, 4>> m_lights;
    std::array<float, 4> m_diffuse{}, m_ambient{}, m_specular{};
    float m_shininess = 0;
    std::array<float, 3> m_colour{1, 1, 1};
    Vec3 m_normal{0, 0, 1};
    gl::Enum m_frontMode = gl::kFill, m_backMode = gl::kFill;
    gl::Enum m_shadeModel = gl::kSmooth;
    int m_localViewer = 0;
    std::array<float, 4> m_clearColour{};
    gl::Bitfield m_clearMask = 0;
    std::array<int, 4> m_viewport{};
    gl::Enum m_depthFunc = 0x0201; // less
    bool m_depthMask = true;
    std::pair<gl::Enum, gl::Enum> m_blend{1, 0};
    int m_flushes = 0;
    int m_faults = 0;
};
