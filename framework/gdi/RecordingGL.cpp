#include "framework/gdi/RecordingGL.h"

#include <cmath>

namespace {

using Mat = RecordingGL::Mat;

Mat Identity()
{
    Mat m{};
    m[0] = m[5] = m[10] = m[15] = 1;
    return m;
}

// a x b, column order.
Mat Product(const Mat& a, const Mat& b)
{
    Mat r{};
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += a[k * 4 + row] * b[c * 4 + k];
            r[c * 4 + row] = s;
        }
    return r;
}

void Transform(const Mat& m, float x, float y, float z, float w, float out[4])
{
    for (int row = 0; row < 4; ++row)
        out[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row] * w;
}

} // namespace

RecordingGL::RecordingGL() : m_modelView{Identity()}, m_projection{Identity()} {}

bool RecordingGL::OutsideBegin()
{
    if (m_inBegin)
        ++m_faults;
    return !m_inBegin;
}

std::vector<Mat>& RecordingGL::Stack() { return m_matrixMode == gl::kProjection ? m_projection : m_modelView; }

void RecordingGL::Multiply(const Mat& m)
{
    if (!OutsideBegin())
        return;
    Stack().back() = Product(Stack().back(), m);
}

void RecordingGL::Viewport(int x, int y, int width, int height)
{
    if (OutsideBegin())
        m_viewport = {x, y, width, height};
}

void RecordingGL::ClearColor(float r, float g, float b, float a)
{
    if (OutsideBegin())
        m_clearColour = {r, g, b, a};
}

void RecordingGL::Clear(gl::Bitfield mask)
{
    if (OutsideBegin())
        m_clearMask = mask;
}

void RecordingGL::Enable(gl::Enum cap)
{
    if (OutsideBegin())
        m_caps[cap] = true;
}

void RecordingGL::Disable(gl::Enum cap)
{
    if (OutsideBegin())
        m_caps[cap] = false;
}

bool RecordingGL::IsEnabled(gl::Enum cap) const
{
    const auto it = m_caps.find(cap);
    return it != m_caps.end() && it->second;
}

void RecordingGL::DepthFunc(gl::Enum func)
{
    if (OutsideBegin())
        m_depthFunc = func;
}

void RecordingGL::DepthMask(bool write)
{
    if (OutsideBegin())
        m_depthMask = write;
}

void RecordingGL::BlendFunc(gl::Enum source, gl::Enum destination)
{
    if (OutsideBegin())
        m_blend = {source, destination};
}

void RecordingGL::PolygonMode(gl::Enum face, gl::Enum mode)
{
    if (!OutsideBegin())
        return;
    if (face == gl::kFront || face == gl::kFrontAndBack)
        m_frontMode = mode;
    if (face == gl::kBack || face == gl::kFrontAndBack)
        m_backMode = mode;
}

void RecordingGL::ShadeModel(gl::Enum mode)
{
    if (OutsideBegin())
        m_shadeModel = mode;
}

void RecordingGL::MatrixMode(gl::Enum mode)
{
    if (OutsideBegin())
        m_matrixMode = mode;
}

void RecordingGL::LoadIdentity()
{
    if (OutsideBegin())
        Stack().back() = Identity();
}

void RecordingGL::MultMatrix(const gl::Matrix4 m)
{
    Mat a{};
    for (int i = 0; i < 16; ++i)
        a[i] = m[i];
    Multiply(a);
}

void RecordingGL::Ortho(double left, double right, double bottom, double top, double zNear, double zFar)
{
    Mat m = Identity();
    m[0] = static_cast<float>(2 / (right - left));
    m[5] = static_cast<float>(2 / (top - bottom));
    m[10] = static_cast<float>(-2 / (zFar - zNear));
    m[12] = static_cast<float>(-(right + left) / (right - left));
    m[13] = static_cast<float>(-(top + bottom) / (top - bottom));
    m[14] = static_cast<float>(-(zFar + zNear) / (zFar - zNear));
    Multiply(m);
}

void RecordingGL::PushMatrix()
{
    if (OutsideBegin())
        Stack().push_back(Stack().back());
}

void RecordingGL::PopMatrix()
{
    if (!OutsideBegin())
        return;
    if (Stack().size() < 2) {
        ++m_faults;
        return;
    }
    Stack().pop_back();
}

int RecordingGL::PushedMatrices() const
{
    return static_cast<int>(m_modelView.size() + m_projection.size()) - 2;
}

void RecordingGL::Translate(float x, float y, float z)
{
    Mat m = Identity();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    Multiply(m);
}

void RecordingGL::Rotate(float degrees, float x, float y, float z)
{
    const float len = std::sqrt(x * x + y * y + z * z);
    if (len == 0)
        return;
    x /= len;
    y /= len;
    z /= len;
    const double a = degrees * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a)), t = 1 - c;
    Mat m = Identity();
    m[0] = t * x * x + c;
    m[1] = t * x * y + s * z;
    m[2] = t * x * z - s * y;
    m[4] = t * x * y - s * z;
    m[5] = t * y * y + c;
    m[6] = t * y * z + s * x;
    m[8] = t * x * z + s * y;
    m[9] = t * y * z - s * x;
    m[10] = t * z * z + c;
    Multiply(m);
}

void RecordingGL::Light(gl::Enum light, gl::Enum name, const float* values)
{
    if (!OutsideBegin())
        return;
    std::array<float, 4> v{};
    v[0] = values[0];
    if (name != gl::kShininess)
        for (int i = 1; i < 4; ++i)
            v[i] = values[i];
    m_lights[{light, name}] = v;
}

std::array<float, 4> RecordingGL::LightValue(gl::Enum light, gl::Enum name) const
{
    const auto it = m_lights.find({light, name});
    return it == m_lights.end() ? std::array<float, 4>{} : it->second;
}

void RecordingGL::LightModel(gl::Enum name, int value)
{
    if (OutsideBegin() && name == gl::kLightModelLocalViewer)
        m_localViewer = value;
}

void RecordingGL::Material(gl::Enum face, gl::Enum name, const float* values)
{
    // Materials may change between vertices; only the front face is kept.
    if (face != gl::kFront && face != gl::kFrontAndBack)
        return;
    auto copy = [values](std::array<float, 4>& to) {
        for (int i = 0; i < 4; ++i)
            to[i] = values[i];
    };
    switch (name) {
    case gl::kDiffuse: copy(m_diffuse); break;
    case gl::kAmbient: copy(m_ambient); break;
    case gl::kSpecular: copy(m_specular); break;
    case gl::kShininess: m_shininess = values[0]; break;
    default: ++m_faults; break;
    }
}

void RecordingGL::Begin(gl::Enum mode)
{
    if (!OutsideBegin())
        return;
    m_inBegin = true;
    Primitive p;
    p.mode = mode;
    p.diffuse = m_diffuse;
    p.ambient = m_ambient;
    p.colour = m_colour;
    p.frontMode = m_frontMode;
    p.backMode = m_backMode;
    p.lighting = IsEnabled(gl::kLighting);
    m_primitives.push_back(p);
}

void RecordingGL::End()
{
    if (!m_inBegin) {
        ++m_faults;
        return;
    }
    m_inBegin = false;
}

void RecordingGL::Normal(float x, float y, float z) { m_normal = {x, y, z}; }

void RecordingGL::Vertex(float x, float y, float z)
{
    if (!m_inBegin) {
        ++m_faults;
        return;
    }
    const Mat& m = m_modelView.back();
    float p[4], n[4];
    Transform(m, x, y, z, 1, p);
    Transform(m, m_normal.x, m_normal.y, m_normal.z, 0, n);
    m_primitives.back().vertices.push_back({{p[0], p[1], p[2]}, {n[0], n[1], n[2]}});
}

void RecordingGL::Color(float r, float g, float b) { m_colour = {r, g, b}; }

void RecordingGL::Flush()
{
    if (OutsideBegin())
        ++m_flushes;
}

RecordingGL::Vec3 RecordingGL::ToWindow(const Vec3& p) const
{
    float c[4];
    Transform(m_projection.back(), p.x, p.y, p.z, 1, c);
    const float w = c[3] != 0 ? c[3] : 1;
    return {m_viewport[0] + (c[0] / w + 1) * m_viewport[2] / 2, m_viewport[1] + (c[1] / w + 1) * m_viewport[3] / 2,
            c[2] / w};
}
