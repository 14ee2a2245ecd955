#include "zuv3/view/OpenGL.h"

#include "zuv3/model/SolidOutline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Outline coordinates (hundredths of a millimetre) to metres.
constexpr float kOutlineToMetres = 100000.0f;
constexpr float kPi = 3.1415927f;

float ToDegrees(float radians) { return radians * 180.0f / kPi; }

struct InitialMaterial {
    float rgba[4];
    float specularAlpha;
    float shininess;
};

constexpr InitialMaterial kInitialMaterials[COpenGL::kMaterialCount] = {
    {{1.0f, 0.2f, 0.2f, 0.7f}, 0.7f, 100}, {{0.8f, 0.8f, 0.8f, 0.7f}, 0.7f, 50},
    {{0.5f, 0.5f, 0.5f, 0.7f}, 0.7f, 50},  {{0.8f, 0.65f, 0.3f, 0.7f}, 0.7f, 50},
    {{0.5f, 0.5f, 1.0f, 0.7f}, 0.7f, 50},  {{0.5f, 1.0f, 1.0f, 0.7f}, 0.7f, 50},
    {{1.0f, 0.0f, 0.0f, 0.7f}, 1.0f, 50},  {{0.6f, 1.0f, 0.6f, 0.3f}, 0.3f, 50},
    {{0.6f, 1.0f, 0.6f, 0.6f}, 0.6f, 50},
};

int PointCount(const SolidOutline& outline) { return std::clamp<int>(outline.count, 0, SolidOutline::kMaxPoints); }

// Local y (depth) and z (width) of outline point i, in metres.
float V(const SolidOutline& o, int i) { return static_cast<float>(o.points[i].y) / kOutlineToMetres; }
float U(const SolidOutline& o, int i) { return static_cast<float>(o.points[i].x) / kOutlineToMetres; }

// The turned copies of a section's half: (axis y, axis z) pairs turned in
// order, about y first where both are set.
struct Turn {
    bool y, z;
};

std::vector<Turn> TurnedCopies(int kind)
{
    switch (kind) {
    case SolidOutline::kH:
    case SolidOutline::kChannel: return {{false, true}};
    case SolidOutline::kWeakH:
    case SolidOutline::kDoubleAngle:
    case SolidOutline::kDoubleLippedChannel: return {{true, false}};
    case SolidOutline::kDoubleChannel: return {{false, true}, {true, false}, {true, true}};
    default: return {};
    }
}

bool HasMirroredWalls(int kind)
{
    return kind == SolidOutline::kDoubleAngle || kind == SolidOutline::kDoubleChannel ||
           kind == SolidOutline::kDoubleLippedChannel;
}

} // namespace

COpenGL::COpenGL()
{
    for (int k = 0; k < kMaterialCount; ++k) {
        const InitialMaterial& m = kInitialMaterials[k];
        for (int c = 0; c < 4; ++c)
            m_material[k].diffuse[c] = m_material[k].ambient[c] = m_material[k].specular[c] = m.rgba[c];
        m_material[k].specular[3] = m.specularAlpha;
        m_material[k].shininess = m.shininess;
    }
}

COpenGL::~COpenGL() = default;

void COpenGL::SetMaterialColour(int index, COLORREF colour)
{
    if (index < 0 || index >= kMaterialCount)
        return;
    const float rgb[3] = {GetRValue(colour) / 255.0f, GetGValue(colour) / 255.0f, GetBValue(colour) / 255.0f};
    Material& m = m_material[index];
    for (int c = 0; c < 3; ++c)
        m.diffuse[c] = m.ambient[c] = m.specular[c] = rgb[c];
}

void COpenGL::SetProjection(int width, int height)
{
    if (!m_gl)
        return;
    m_gl->Viewport(0, 0, width, height);
    m_gl->MatrixMode(gl::kProjection);
    m_gl->LoadIdentity();
    m_gl->Ortho(m_box[0], m_box[3], m_box[1], m_box[4], m_box[2], m_box[5]);
    const float up[3] = {0, m_upY, 0};
    gl::Matrix4 camera;
    MakeLookAtMatrix(m_eye, m_look, up, camera);
    m_gl->MultMatrix(camera);
    // The context lives on from frame to frame: the fill mode is set either way.
    m_gl->PolygonMode(gl::kFrontAndBack, m_fillMode == 0 ? gl::kLine : gl::kFill);
    m_gl->MatrixMode(gl::kModelView);
    m_gl->LoadIdentity();
}

void COpenGL::SetupLighting()
{
    if (!m_gl)
        return;
    m_gl->Enable(gl::kLighting);
    const float dim[4] = {0.1f, 0.1f, 0.1f, 0};
    const float above[4] = {0, 1, 0, 0};
    m_gl->Light(gl::kLight0, gl::kAmbient, dim);
    m_gl->Light(gl::kLight0, gl::kDiffuse, dim);
    m_gl->Light(gl::kLight0, gl::kSpecular, dim);
    m_gl->Light(gl::kLight0, gl::kPosition, above);
    m_gl->Enable(gl::kLight0);
    const float b = static_cast<float>(m_brightness) * 0.005f;
    const float ambient[4] = {b - 0.1f, b - 0.1f, b - 0.1f, 0};
    const float diffuse[4] = {b, b, b, 0};
    const float specular[4] = {b + 0.3f, b + 0.3f, b + 0.3f, 0};
    const float position[4] = {m_light[0], m_light[1], m_light[2], 0};
    m_gl->Light(gl::kLight1, gl::kAmbient, ambient);
    m_gl->Light(gl::kLight1, gl::kDiffuse, diffuse);
    m_gl->Light(gl::kLight1, gl::kSpecular, specular);
    m_gl->Light(gl::kLight1, gl::kPosition, position);
    m_gl->Enable(gl::kLight1);
    m_gl->LightModel(gl::kLightModelLocalViewer, 1);
    m_gl->ShadeModel(gl::kSmooth);
    m_gl->Enable(gl::kNormalize);
}

void COpenGL::DrawLines(float sx, float sz)
{
    if (!m_gl)
        return;
    m_gl->Color(0.5f, 0.8f, 0.5f);
    m_gl->Begin(gl::kLines);
    for (int i = 0; i <= 20; ++i) {
        m_gl->Vertex(i * sx, 0, 0);
        m_gl->Vertex(i * sx, 0, -20 * sz);
    }
    for (int i = 0; i <= 20; ++i) {
        m_gl->Vertex(0, 0, -i * sz);
        m_gl->Vertex(20 * sx, 0, -i * sz);
    }
    m_gl->End();
}

void COpenGL::SelectMaterial(int material)
{
    m_gl->PushMatrix();
    const Material& m = m_material[std::clamp(material, 0, kMaterialCount - 1)];
    m_gl->Material(gl::kFront, gl::kAmbient, m.ambient);
    m_gl->Material(gl::kFront, gl::kDiffuse, m.diffuse);
    m_gl->Material(gl::kFront, gl::kSpecular, m.specular);
    m_gl->Material(gl::kFront, gl::kShininess, &m.shininess);
}

void COpenGL::DrawFace(int n, const float (*p)[3])
{
    const float* p0 = p[0];
    const float* p1 = p[1];
    const float* pl = p[n - 1];
    const float a[3] = {pl[0] - p1[0], pl[1] - p1[1], pl[2] - p1[2]};
    const float b[3] = {p0[0] - pl[0], p0[1] - pl[1], p0[2] - pl[2]};
    m_gl->Normal(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
    m_gl->Begin(gl::kPolygon);
    for (int i = 0; i < n; ++i)
        m_gl->Vertex(p[i][0], p[i][1], p[i][2]);
    m_gl->End();
}

BOOL COpenGL::DrawPolygon(int material, int n, const float (*points)[3])
{
    if (n < 3 || !points)
        return FALSE;
    if (!m_gl)
        return TRUE;
    SelectMaterial(material);
    DrawFace(n, points);
    m_gl->PopMatrix();
    return TRUE;
}

BOOL COpenGL::DrawIndexedFace(int material, int n, const std::vector<int>& xyz, int divisor)
{
    if (n < 0 || xyz.size() < 6 || xyz.size() < 3 * static_cast<size_t>(n))
        throw std::invalid_argument("DrawIndexedFace: fewer coordinates than points");
    if (divisor == 0)
        throw std::invalid_argument("DrawIndexedFace: divisor 0");
    if (!m_gl || n == 0)
        return TRUE;
    std::vector<float> p(3 * static_cast<size_t>(n));
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = static_cast<float>(xyz[i]) / static_cast<float>(divisor);
    SelectMaterial(material);
    DrawFace(n, reinterpret_cast<const float (*)[3]>(p.data()));
    m_gl->PopMatrix();
    return TRUE;
}

BOOL COpenGL::DrawQuad(int material, const float (*points)[3])
{
    if (!m_gl)
        return TRUE;
    SelectMaterial(material);
    DrawFace(4, points);
    m_gl->PopMatrix();
    return TRUE;
}

void COpenGL::DrawMemberSolid(int material, const float start[3], const float end[3], const SolidOutline& outline,
                              float roll)
{
    if (!m_gl)
        return;
    const float dx = end[0] - start[0], dy = end[1] - start[1], dz = end[2] - start[2];
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    const float h = std::sqrt(dx * dx + dz * dz);
    SelectMaterial(material);
    m_gl->Translate(start[0], start[1], start[2]);
    m_gl->Rotate(ToDegrees(std::atan2(start[2] - end[2], dx)), 0, 1, 0);
    m_gl->Rotate(ToDegrees(std::atan2(dy, h)), 0, 0, 1);
    m_gl->Rotate(roll, 1, 0, 0);
    // Now the member runs along the local x axis from 0 to its length.
    DrawCaps(outline, length, false);
    for (const Turn& t : TurnedCopies(outline.kind)) {
        m_gl->PushMatrix();
        if (t.y)
            m_gl->Rotate(180, 0, 1, 0);
        if (t.z)
            m_gl->Rotate(180, 0, 0, 1);
        DrawCaps(outline, length, true);
        m_gl->PopMatrix();
    }
    DrawWalls(outline, length);
    if (HasMirroredWalls(outline.kind)) {
        m_gl->PushMatrix();
        m_gl->Rotate(180, 0, 1, 0);
        DrawWalls(outline, -length);
        m_gl->PopMatrix();
    }
    m_gl->PopMatrix();
}

void COpenGL::DrawCaps(const SolidOutline& outline, float length, bool turned)
{
    // A turned copy lies from 0 to -L with its ends facing the other way.
    if (!turned) {
        DrawCap(outline, 0, -1, false);
        DrawCap(outline, length, 1, false);
    } else {
        DrawCap(outline, 0, 1, true);
        DrawCap(outline, -length, -1, true);
    }
}

void COpenGL::DrawCap(const SolidOutline& o, float x, float nx, bool turned)
{
    const int n = PointCount(o);
    auto vertex = [&](int i) { m_gl->Vertex(x, V(o, i), U(o, i)); };
    m_gl->Normal(nx, 0, 0);
    switch (o.kind) {
    case SolidOutline::kCircle:
    case SolidOutline::kAngle:
    case SolidOutline::kCutTee:
    case SolidOutline::kDoubleAngle:
        if (n == 0)
            return;
        m_gl->Begin(gl::kPolygon);
        for (int i = 0; i < n; ++i)
            vertex(i);
        if (turned && o.kind == SolidOutline::kDoubleAngle)
            vertex(n - 1);
        m_gl->End();
        return;
    case SolidOutline::kPipe:
    case SolidOutline::kBox:
        // The ring between the inner and the outer points.
        m_gl->Begin(gl::kTriangleStrip);
        for (int i = 0; i < n; ++i)
            vertex(i);
        m_gl->End();
        return;
    case SolidOutline::kH:
    case SolidOutline::kWeakH:
        if (n == 0)
            return;
        m_gl->Begin(gl::kPolygon);
        for (int i = 0; i <= n / 4; ++i)
            vertex(i);
        for (int i = 3 * n / 4; i < n; ++i)
            vertex(i);
        m_gl->End();
        return;
    case SolidOutline::kChannel:
    case SolidOutline::kDoubleChannel:
        if (n == 0)
            return;
        m_gl->Begin(gl::kPolygon);
        for (int i = 0; i < n / 2; ++i)
            vertex(i);
        vertex(n - 1);
        m_gl->End();
        return;
    case SolidOutline::kLippedChannel:
    case SolidOutline::kDoubleLippedChannel:
        m_gl->Begin(gl::kQuadStrip);
        for (int i = 0; i < n / 2; ++i) {
            vertex(i);
            vertex(n - 1 - i);
        }
        m_gl->End();
        return;
    default:
        if (n < 4)
            return;
        m_gl->Begin(gl::kQuads);
        for (int i = 0; i < 4; ++i)
            vertex(i);
        m_gl->End();
        return;
    }
}

void COpenGL::DrawWalls(const SolidOutline& outline, float length)
{
    if (outline.kind == SolidOutline::kPipe || outline.kind == SolidOutline::kBox) {
        // Outer points (odd) face outwards, inner points (even) inwards.
        DrawWallStrip(outline, length, 1, 2, false);
        DrawWallStrip(outline, length, 0, 2, true);
    } else {
        DrawWallStrip(outline, length, 0, 1, false);
    }
}

void COpenGL::DrawWallStrip(const SolidOutline& o, float length, int first, int step, bool inward)
{
    const int n = PointCount(o);
    if (n == 0)
        return;
    const float sign = inward ? -1.0f : 1.0f;
    m_gl->Begin(gl::kQuadStrip);
    for (int i = first; i < n; i += step) {
        const int j = (i + step) % n;
        const float theta = std::atan2(V(o, j) - V(o, i), U(o, j) - U(o, i));
        m_gl->Normal(0, -sign * std::cos(theta), sign * std::sin(theta));
        m_gl->Vertex(0, V(o, i), U(o, i));
        m_gl->Vertex(length, V(o, i), U(o, i));
        m_gl->Vertex(0, V(o, j), U(o, j));
        m_gl->Vertex(length, V(o, j), U(o, j));
    }
    m_gl->End();
}
