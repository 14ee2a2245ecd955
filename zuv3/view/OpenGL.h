// COpenGL: the solid renderer of the graphic view's render display. It owns
// the rendering state (camera, orthographic box, lights, the nine material
// sets) and draws lit faces and extruded member solids through a GL
// (GLFunctions) that the host hands over for each frame: the Qt backend's GL
// widget while it paints, a RecordingGL in the tests.
//
// Drawing units are metres with the model's vertical axis up: a model point
// (X, Y, Z) is drawn at (X, Z, -Y). Section outlines come in hundredths of a
// millimetre (SolidOutline).
#pragma once

#include "framework/base/Types.h"
#include "framework/gdi/GLFunctions.h"
#include "framework/gdi/GdiTypes.h"

#include <vector>

struct SolidOutline;

class COpenGL {
public:
    // Material sets: 0..4 by material kind (steel, RC, SRC, wood, other; the
    // view loads its render colours into their RGB before each frame), 5 an
    // element without a valid section or material, 6 a selected member or
    // wall, 7 floor loads and framings, 8 the same selected.
    enum MaterialSet { kSteel = 0, kRC, kSRC, kWood, kOther, kInvalid, kSelected, kFloor, kFloorSelected };
    static constexpr int kMaterialCount = 9;
    struct Material {
        float diffuse[4];
        float ambient[4];
        float specular[4];
        float shininess;
    };

    COpenGL();
    virtual ~COpenGL();
    COpenGL(const COpenGL&) = delete;
    COpenGL& operator=(const COpenGL&) = delete;

    // The GL the operations draw with (null: none; the operations then do
    // nothing). The host sets it while its context is current.
    void SetGL(GLFunctions* gl) { m_gl = gl; }
    GLFunctions* GetGL() const { return m_gl; }

    // The pixel format the render window asks for: RGBA, double buffered,
    // 24 colour bits, 32 depth bits.
    static GLPixelFormat GetPixelFormat() { return GLPixelFormat{}; }

    // Viewport (0, 0, width, height); the projection becomes the box times
    // the camera; fill mode 0 draws both faces as outlines, else filled; the
    // model-view matrix is reset.
    void SetProjection(int width, int height);
    // Light 0 dim from above, light 1 along the light direction scaled by
    // the brightness; local viewer, smooth shading, normalised normals.
    void SetupLighting();
    // The ground grid in the plane y = 0: 21 lines each way, spacing sx
    // along x and sz along -z.
    void DrawLines(float sx, float sz);
    // One lit polygon of n points; FALSE and nothing drawn below 3 points.
    BOOL DrawPolygon(int material, int n, const float (*points)[3]);
    // One lit polygon of n points given as integer triples, each divided by
    // the divisor. The array must hold 3 x n values and at least 6, n must
    // not be negative and the divisor not 0: std::invalid_argument otherwise.
    BOOL DrawIndexedFace(int material, int n, const std::vector<int>& xyz, int divisor);
    BOOL DrawQuad(int material, const float (*points)[3]);
    // The member from start to end (drawing units) as its section outline
    // extruded along it, the outline turned by the roll angle (degrees)
    // about the member's axis; doubled sections draw their mirrored halves.
    void DrawMemberSolid(int material, const float start[3], const float end[3], const SolidOutline& outline,
                         float roll);

    // The RGB of the diffuse, ambient and specular colours of a set (0..255
    // per channel of the colour reference); the alphas stay.
    void SetMaterialColour(int index, COLORREF colour);
    const Material& GetMaterial(int index) const { return m_material[index]; }

    // 0 draws every face as its outline (wire frame).
    int m_fillMode = 1;
    // The camera's up vector is (0, m_upY, 0).
    float m_upY = 1.0f;
    float m_eye[3] = {5, 8, 10};
    float m_look[3] = {2.5f, 2, -4.5f};
    // Direction of light 1 (a directional light).
    float m_light[3] = {6, 6, 30};
    // Orthographic box: left, bottom, near, right, top, far.
    float m_box[6] = {0, 0, 0, 0, 0, 0};
    // Scale of light 1 (option GlLight).
    int m_brightness = 60;

private:
    // The material on front faces, inside a pushed matrix the caller pops.
    void SelectMaterial(int material);
    // One polygon with the normal (Pl - P1) x (P0 - Pl).
    void DrawFace(int n, const float (*points)[3]);
    void DrawCaps(const SolidOutline& outline, float length, bool turned);
    void DrawCap(const SolidOutline& outline, float x, float nx, bool turned);
    void DrawWalls(const SolidOutline& outline, float length);
    // A wall strip from point first in steps of step, the normal reversed
    // when inward.
    void DrawWallStrip(const SolidOutline& outline, float length, int first, int step, bool inward);

    GLFunctions* m_gl = nullptr;
    Material m_material[kMaterialCount];
};
