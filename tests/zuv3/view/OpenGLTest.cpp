// The solid renderer through the recording GL: faces and their normals, the
// extruded member solids of the section outlines (hollow, halved and doubled
// sections), the wire frame, lighting, and a whole render frame of a model:
// camera, material sets, floor framings with their secondary beams.
#include "ViewTestSupport.h"

#include "framework/gdi/RecordingGL.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/View.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/model/SolidOutline.h"
#include "zuv3/view/OpenGL.h"
#include "zuv3/view/SlabDrawer.h"
#include "zuv3/view/SolidRender.h"
#include "zuv3/view/ZUV3View.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// A namespace of its own: the tests build in batches with their neighbours.
namespace zuv3_opengl_test {

namespace {

using Prim = RecordingGL::Primitive;
using Vec3 = RecordingGL::Vec3;

// The recorded primitives of one mode, in order.
std::vector<const Prim*> OfMode(const RecordingGL& gl, gl::Enum mode)
{
    // Pointers into the recording itself, so each test takes them after its render and uses them
    // before the next ClearPrimitives.
    std::vector<const Prim*> out;
    for (const Prim& p : gl.Primitives())
        if (p.mode == mode)
            out.push_back(&p);
    return out;
}

// The mean of a primitive's points.
Vec3 Centre(const Prim& p)
{
    // Each coordinate is divided by the count before it is added. For a rectangular cap with
    // corners (x, ±a, ±b) the mean is (x, 0, 0), so the centre of a cap is the point on the
    // member's axis.
    Vec3 c;
    const float n = static_cast<float>(p.vertices.size());
    for (const auto& v : p.vertices) {
        c.x += v.position.x / n;
        c.y += v.position.y / n;
        c.z += v.position.z / n;
    }
    return c;
}

// Draws with COpenGL into a RecordingGL and reads back the recorded primitives, normals and light
// state; no window or device is involved.
class Solids : public testing::Test {
protected:
    // The renderer must have its GL before any draw, because every test body draws straight away.
    Solids() { r.SetGL(&gl); }
    // Runs after every test in the fixture, so any draw path that leaves a matrix pushed or issues
    // calls out of order fails here even if its own assertions pass.
    void TearDown() override
    {
        EXPECT_EQ(gl.PushedMatrices(), 0) << "matrices pushed and not popped";
        EXPECT_EQ(gl.FaultCount(), 0) << "GL calls out of order";
    }
    std::vector<const Prim*> Of(gl::Enum mode) const { return OfMode(gl, mode); }
    RecordingGL gl;
    COpenGL r;
};

// Distance from the x axis. Every member in this fixture runs from kOrigin along x, so this is the
// distance from the member's axis.
float Radius(const Vec3& p) { return std::hypot(p.y, p.z); }
float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Dimensions fill m_nDimension from index 0 and the rest keep CSect's defaults. They are in
// hundredths of a millimetre: 20000 is 200 mm, which the solid draws as 0.2 m.
SolidOutline SectionOutline(int shape, std::initializer_list<int> dims, const wchar_t* designation = L"")
{
    CSect s;
    s.m_byShapeCode = static_cast<BYTE>(shape);
    int k = 0;
    for (int d : dims)
        s.m_nDimension[k++] = d;
    s.m_strCatalogueName = designation;
    SolidOutline o;
    // The returned point count is dropped; callers check kind and count on the outline itself.
    GetSectionOutline(&s, o);
    return o;
}

// Members run 3 m along x, so start caps lie at x = 0 and end caps at x = 3.
constexpr float kLength = 3.0f;
const float kOrigin[3] = {0, 0, 0};
const float kAlongX[3] = {kLength, 0, 0};

} // namespace

// Fewer than three points is no face. The call returns FALSE and records nothing; from three
// points on, exactly one primitive holds all n points.
TEST_F(Solids, PolygonNeedsThreePoints)
{
    const float p[5][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1, 0}};
    const struct {
        int n;
        BOOL result;
    } cases[] = {{0, FALSE}, {1, FALSE}, {2, FALSE}, {3, TRUE}, {5, TRUE}};
    for (const auto& c : cases) {
        // Cleared for each case, so the size check counts only that case's face.
        gl.ClearPrimitives();
        EXPECT_EQ(r.DrawPolygon(COpenGL::kFloor, c.n, p), c.result) << c.n;
        const size_t expected = c.result ? 1 : 0;
        ASSERT_EQ(gl.Primitives().size(), expected) << c.n;
        if (c.result) {
            EXPECT_EQ(gl.Primitives()[0].vertices.size(), static_cast<size_t>(c.n));
        }
    }
}

TEST_F(Solids, FaceNormalFollowsTheTurnOfThePoints)
{
    // Counter-clockwise seen from +z faces +z; the reverse order faces -z.
    const float ccw[3][3] = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
    const float cw[3][3] = {{0, 0, 0}, {0, 2, 0}, {2, 0, 0}};
    // Edges (1,0,0) then (0,0,-1) have the cross product (0,1,0), so this quad must face +y.
    const float quad[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 0, -1}, {0, 0, -1}}; // seen from above: ccw
    r.DrawPolygon(0, 3, ccw);
    r.DrawPolygon(0, 3, cw);
    r.DrawQuad(0, quad);
    const auto& prims = gl.Primitives();
    ASSERT_EQ(prims.size(), 3u);
    // Only the first vertex is checked, since each face has one normal taken from its point order.
    EXPECT_GT(prims[0].vertices[0].normal.z, 0);
    EXPECT_LT(prims[1].vertices[0].normal.z, 0);
    EXPECT_GT(prims[2].vertices[0].normal.y, 0);
    EXPECT_EQ(prims[2].vertices.size(), 4u);
}

TEST_F(Solids, IndexedFaceDividesAndRefusesShortArrays)
{
    // Each value is divided by the divisor: 20000 / 10000 = 2.0 for x of the second point, and
    // 10000 / 10000 = 1.0 for y of the third.
    EXPECT_TRUE(r.DrawIndexedFace(0, 3, {0, 0, 0, 20000, 0, 0, 0, 10000, 0}, 10000));
    ASSERT_EQ(gl.Primitives().size(), 1u);
    EXPECT_FLOAT_EQ(gl.Primitives()[0].vertices[1].position.x, 2.0f);
    EXPECT_FLOAT_EQ(gl.Primitives()[0].vertices[2].position.y, 1.0f);
    const struct {
        int n;
        std::vector<int> xyz;
        int divisor;
    } refused[] = {
        {1, {0, 0, 0, 1, 1}, 1},             // fewer than six values
        {3, {0, 0, 0, 1, 0, 0, 0, 1}, 1},    // fewer than three per point
        {-1, {0, 0, 0, 1, 0, 0}, 1},         // a negative count
        {2, {0, 0, 0, 1, 0, 0}, 0},          // no divisor
    };
    // Each refused call must throw before it records anything; the count of one after the loop is
    // the face from the first call.
    for (const auto& c : refused)
        EXPECT_THROW(r.DrawIndexedFace(0, c.n, c.xyz, c.divisor), std::invalid_argument) << c.n;
    EXPECT_EQ(gl.Primitives().size(), 1u);
}

TEST_F(Solids, EachFaceTakesItsMaterialSet)
{
    // 255, 0 and 51 over 255 give 1.0, 0.0 and 0.2. The loaded colour replaces red, green and
    // blue, and the set keeps its alpha of 0.7.
    r.SetMaterialColour(COpenGL::kSteel, RGB(255, 0, 51));
    const float tri[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The two floor sets differ only in alpha, 0.3 against 0.6. The frame test further down tells
    // selected floors apart by that 0.6 alone.
    const struct {
        int set;
        std::array<float, 4> diffuse;
    } cases[] = {
        {COpenGL::kSteel, {1.0f, 0.0f, 0.2f, 0.7f}},       // loaded colour, alpha kept
        {COpenGL::kInvalid, {0.5f, 1.0f, 1.0f, 0.7f}},
        {COpenGL::kSelected, {1.0f, 0.0f, 0.0f, 0.7f}},
        {COpenGL::kFloor, {0.6f, 1.0f, 0.6f, 0.3f}},
        {COpenGL::kFloorSelected, {0.6f, 1.0f, 0.6f, 0.6f}},
    };
    for (const auto& c : cases) {
        gl.ClearPrimitives();
        r.DrawPolygon(c.set, 3, tri);
        ASSERT_EQ(gl.Primitives().size(), 1u);
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ(gl.Primitives()[0].diffuse[k], c.diffuse[k]) << c.set << " channel " << k;
    }
    // The selected set's specular is fully opaque.
    EXPECT_FLOAT_EQ(r.GetMaterial(COpenGL::kSelected).specular[3], 1.0f);
}

TEST_F(Solids, LightingScalesWithTheBrightness)
{
    // From the table, ambient rises 0.2 for every 40 of brightness and reaches 0 at 20. Diffuse is
    // 0.1 above ambient and specular 0.4 above it: at 60 that gives 0.2, 0.3 and 0.6.
    const struct {
        int brightness;
        float ambient, diffuse, specular;
    } cases[] = {{60, 0.2f, 0.3f, 0.6f}, {100, 0.4f, 0.5f, 0.8f}, {20, 0.0f, 0.1f, 0.4f}};
    for (const auto& c : cases) {
        // SetupLighting reads the brightness, so it is set first.
        r.m_brightness = c.brightness;
        r.SetupLighting();
        EXPECT_NEAR(gl.LightValue(gl::kLight1, gl::kAmbient)[0], c.ambient, 1e-6) << c.brightness;
        EXPECT_NEAR(gl.LightValue(gl::kLight1, gl::kDiffuse)[1], c.diffuse, 1e-6) << c.brightness;
        EXPECT_NEAR(gl.LightValue(gl::kLight1, gl::kSpecular)[2], c.specular, 1e-6) << c.brightness;
    }
    // Light 1 is directional along the light direction; light 0 dim from above.
    EXPECT_EQ(gl.LightValue(gl::kLight1, gl::kPosition), (std::array<float, 4>{6, 6, 30, 0}));
    EXPECT_EQ(gl.LightValue(gl::kLight0, gl::kPosition), (std::array<float, 4>{0, 1, 0, 0}));
    EXPECT_NEAR(gl.LightValue(gl::kLight0, gl::kDiffuse)[0], 0.1f, 1e-6);
    for (gl::Enum cap : {gl::kLighting, gl::kLight0, gl::kLight1, gl::kNormalize})
        EXPECT_TRUE(gl.IsEnabled(cap)) << cap;
    EXPECT_EQ(gl.LocalViewer(), 1);
    EXPECT_EQ(gl.GetShadeModel(), gl::kSmooth);
}

TEST_F(Solids, GroundGridSpansTwentyCellsEachWay)
{
    // 84 vertices are 42 segments, 21 lines each way for 20 cells. 20 × 2 gives x from 0 to 40 and
    // 20 × 3 gives z from -60 to 0, all on y = 0.
    r.DrawLines(2.0f, 3.0f);
    const auto lines = Of(gl::kLines);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0]->vertices.size(), 84u);
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const auto& v : lines[0]->vertices) {
        EXPECT_EQ(v.position.y, 0.0f);
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minZ = std::min(minZ, v.position.z);
        maxZ = std::max(maxZ, v.position.z);
    }
    EXPECT_EQ(minX, 0.0f);
    EXPECT_EQ(maxX, 40.0f);
    EXPECT_EQ(minZ, -60.0f);
    EXPECT_EQ(maxZ, 0.0f);
    EXPECT_EQ(lines[0]->colour, (std::array<float, 3>{0.5f, 0.8f, 0.5f}));
}

TEST_F(Solids, PipeHasARingCapAndBothWalls)
{
    // A pipe of 200 mm diameter and 10 mm wall: radii 0.1 m and 0.09 m.
    const SolidOutline pipe = SectionOutline(2, {20000, 1000});
    ASSERT_EQ(pipe.kind, SolidOutline::kPipe);
    r.DrawMemberSolid(0, kOrigin, kAlongX, pipe, 0);
    const float outer = 0.1f, inner = 0.09f;
    // Two caps, each a strip between the two circles: no point at the centre.
    const auto caps = Of(gl::kTriangleStrip);
    ASSERT_EQ(caps.size(), 2u);
    for (const Prim* cap : caps) {
        int onInner = 0, onOuter = 0;
        for (const auto& v : cap->vertices) {
            const float rad = Radius(v.position);
            onInner += std::fabs(rad - inner) < 2e-4f;
            onOuter += std::fabs(rad - outer) < 2e-4f;
        }
        EXPECT_EQ(onInner + onOuter, static_cast<int>(cap->vertices.size())) << "a cap point off the wall";
        EXPECT_EQ(onInner, onOuter);
    }
    // The first cap is at the start and the second at the end.
    EXPECT_NEAR(caps[0]->vertices[0].position.x, 0.0f, 1e-6);
    EXPECT_NEAR(caps[1]->vertices[0].position.x, kLength, 1e-6);
    // The outer wall faces out, the inner wall in.
    const auto walls = Of(gl::kQuadStrip);
    ASSERT_EQ(walls.size(), 2u);
    const struct {
        float radius;
        float facing; // sign of the normal along the radius
    } expected[] = {{outer, 1}, {inner, -1}};
    for (int w = 0; w < 2; ++w) {
        int facing = 0, points = 0;
        for (const auto& v : walls[w]->vertices) {
            EXPECT_NEAR(Radius(v.position), expected[w].radius, 2e-4f) << "wall " << w;
            // The radial direction drops x. Points whose normal is nearly square to it, or whose
            // radial length is zero, carry no sign and are skipped.
            const Vec3 radial{0, v.position.y, v.position.z};
            if (Radius(radial) > 0 && std::fabs(Dot(v.normal, radial)) > 1e-3f) {
                facing += Dot(v.normal, radial) * expected[w].facing > 0;
                ++points;
            }
        }
        // Over 100 counted points show the test looked at the whole wall, not at a few points.
        EXPECT_GT(points, 100) << "wall " << w;
        EXPECT_EQ(facing, points) << "wall " << w << " faces the wrong way";
    }
}

TEST_F(Solids, DoubleAngleDrawsItsMirroredHalf)
{
    // 2L-100x100x10 with a 10 mm gap: the outline is one angle beside the
    // member's local x-y plane; the other angle is its mirror image.
    const SolidOutline angle = SectionOutline(7, {20000, 10000, 10000, 1000, 1000}, L"2L-100x100x10");
    ASSERT_EQ(angle.kind, SolidOutline::kDoubleAngle);
    r.DrawMemberSolid(0, kOrigin, kAlongX, angle, 0);
    const auto walls = Of(gl::kQuadStrip);
    ASSERT_EQ(walls.size(), 2u);
    // The first strip is the drawn angle and the second its mirror: the same x and y with z
    // negated, point by point.
    const auto& common = walls[0]->vertices;
    const auto& mirrored = walls[1]->vertices;
    ASSERT_EQ(common.size(), mirrored.size());
    for (size_t i = 0; i < common.size(); ++i) {
        EXPECT_NEAR(mirrored[i].position.x, common[i].position.x, 1e-5f) << i;
        EXPECT_NEAR(mirrored[i].position.y, common[i].position.y, 1e-5f) << i;
        EXPECT_NEAR(mirrored[i].position.z, -common[i].position.z, 1e-5f) << i;
    }
    // The two halves lie on either side of the plane z = 0.
    bool commonPositive = false, commonNegative = false;
    for (const auto& v : common) {
        commonPositive |= v.position.z > 1e-4f;
        commonNegative |= v.position.z < -1e-4f;
    }
    EXPECT_NE(commonPositive, commonNegative);
    // Caps: the outline at both ends, and its turned copy (with the last
    // point repeated) at both ends.
    const auto caps = Of(gl::kPolygon);
    ASSERT_EQ(caps.size(), 4u);
    // Caps 0 and 1 are the outline at the start and end; caps 2 and 3 are the turned copy, one
    // point longer.
    const size_t n = static_cast<size_t>(angle.count);
    EXPECT_EQ(caps[0]->vertices.size(), n);
    EXPECT_EQ(caps[2]->vertices.size(), n + 1);
    for (size_t i = 0; i < n; ++i)
        EXPECT_NEAR(caps[2]->vertices[i].position.z, -caps[0]->vertices[i].position.z, 1e-5f);
    // Mirroring reverses the point order. The copy's start cap must still face -x, away from a
    // member running +x.
    EXPECT_NEAR(caps[2]->vertices[0].normal.x, -1.0f, 1e-5f); // the copy's start cap still faces away
}

TEST_F(Solids, HalfSectionsAreCompletedByTheirTurnedCopy)
{
    // H 300 x 150: the cap polygon is one half; its copy turned about the
    // member's z axis is the other half (mirrored across y = 0).
    const SolidOutline h = SectionOutline(4, {30000, 15000, 650, 900, 1300});
    ASSERT_EQ(h.kind, SolidOutline::kH);
    r.DrawMemberSolid(0, kOrigin, kAlongX, h, 0);
    const auto caps = Of(gl::kPolygon);
    ASSERT_EQ(caps.size(), 4u);
    const int n = h.count;
    // For the filleted H of 28 points: 28 / 4 + 1 = 8, and 28 - 3 × 28 / 4 = 7, so the half
    // polygon has 15 points.
    EXPECT_EQ(caps[0]->vertices.size(), static_cast<size_t>(n / 4 + 1 + n - 3 * n / 4));
    for (size_t i = 0; i < caps[0]->vertices.size(); ++i) {
        // y negated and z kept: the copy is the other half of the H, across y = 0.
        EXPECT_NEAR(caps[2]->vertices[i].position.y, -caps[0]->vertices[i].position.y, 1e-5f);
        EXPECT_NEAR(caps[2]->vertices[i].position.z, caps[0]->vertices[i].position.z, 1e-5f);
    }
    // Only one quad strip, so the walls are not drawn twice for the copy.
    EXPECT_EQ(Of(gl::kQuadStrip).size(), 1u); // common walls only
}

TEST_F(Solids, MemberRunsFromStartToEnd)
{
    // The end cap lies at the end point and faces along the member, whatever
    // its direction.
    const SolidOutline rect = SectionOutline(0, {40000, 20000});
    // Both signs of each axis and one oblique direction: (1, 2, -2) has length 3.
    const float ends[][3] = {{3, 0, 0}, {0, 3, 0}, {0, 0, -3}, {-2, 0, 0}, {1, 2, -2}, {0, -3, 0}};
    for (const auto& e : ends) {
        gl.ClearPrimitives();
        const float start[3] = {1, 1, 1};
        // Each end is offset from the start (1, 1, 1), so a cap at the origin would fail the
        // centre check.
        const float end[3] = {1 + e[0], 1 + e[1], 1 + e[2]};
        r.DrawMemberSolid(0, start, end, rect, 0);
        // A rectangle's two caps are the only quads; its walls are recorded in another mode.
        const auto caps = Of(gl::kQuads);
        ASSERT_EQ(caps.size(), 2u);
        const float len = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
        for (int c = 0; c < 2; ++c) {
            const Vec3 centre = Centre(*caps[c]);
            const float* at = c == 0 ? start : end;
            EXPECT_NEAR(centre.x, at[0], 1e-4f) << e[0] << e[1] << e[2];
            EXPECT_NEAR(centre.y, at[1], 1e-4f) << e[0] << e[1] << e[2];
            EXPECT_NEAR(centre.z, at[2], 1e-4f) << e[0] << e[1] << e[2];
            // The start cap's normal must point against the axis (dot -1) and the end cap's along
            // it (+1). For (1, 2, -2) the axis is (1/3, 2/3, -2/3).
            const Vec3 axis{e[0] / len, e[1] / len, e[2] / len};
            EXPECT_NEAR(Dot(caps[c]->vertices[0].normal, axis), c == 0 ? -1.0f : 1.0f, 1e-4f);
        }
    }
}

TEST_F(Solids, ZeroLengthMemberHasItsCapsAtTheStart)
{
    const SolidOutline rect = SectionOutline(0, {40000, 20000});
    const float at[3] = {2, 1, -1};
    // Start equals end, so the member has no direction. Every point and normal must still be
    // finite, and all of them lie at x = 2.
    r.DrawMemberSolid(0, at, at, rect, 0);
    for (const Prim& p : gl.Primitives())
        for (const auto& v : p.vertices) {
            EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.normal.x));
            EXPECT_NEAR(v.position.x, 2.0f, 1e-5f);
        }
}

TEST_F(Solids, WireFrameDrawsOutlinesOnly)
{
    const struct {
        int fillMode;
        gl::Enum mode;
    } cases[] = {{0, gl::kLine}, {1, gl::kFill}, {0, gl::kLine}};
    const SolidOutline rect = SectionOutline(0, {40000, 20000});
    for (const auto& c : cases) {
        gl.ClearPrimitives();
        r.m_fillMode = c.fillMode;
        // The projection sets the viewport that the last check reads back.
        r.SetProjection(200, 100);
        r.DrawMemberSolid(0, kOrigin, kAlongX, rect, 0);
        ASSERT_FALSE(gl.Primitives().empty());
        for (const Prim& p : gl.Primitives()) {
            EXPECT_EQ(p.frontMode, c.mode) << c.fillMode;
            EXPECT_EQ(p.backMode, c.mode) << c.fillMode;
        }
    }
    EXPECT_EQ(gl.GetViewport(), (std::array<int, 4>{0, 0, 200, 100}));
}

// ---- a whole frame of a model ----

namespace {

// Renders the whole document into a 640 × 480 client at 96 dpi through RenderSolid, with the same
// recording GL.
class SolidFrame : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        renderer.SetGL(&gl);
    }
    void Render() { RenderSolid(renderer, doc, client, 96, 96); }
    // A column section of a material kind: 400 x 400 mm rectangle.
    int ColumnSection(int kind)
    {
        // The section refers to the material just added, at m_nMate - 1. The function returns the
        // index of the new section.
        doc.AddMate(CMate(L"M", kind, 1, 235.0));
        CSect s(L"C", doc.m_ZUV.m_nMate - 1, 100, 50, 50, 500, 4000, 3000);
        s.m_byShapeCode = 0;
        // 40000 is 400 mm for both sides of the rectangle.
        s.m_nDimension[0] = 40000;
        s.m_nDimension[1] = 40000;
        doc.AddSect(s);
        return doc.m_ZUV.m_nSect - 1;
    }
    // Lit primitives are the solids; the ground grid's lines are left out.
    std::vector<const Prim*> Lit() const
    {
        std::vector<const Prim*> out;
        for (const Prim& p : gl.Primitives())
            if (p.lighting)
                out.push_back(&p);
        return out;
    }
    RecordingGL gl;
    COpenGL renderer;
    CRect client{0, 0, 640, 480};
};

} // namespace

TEST_F(SolidFrame, ColumnLiesWhereTheProjectionPutsIt)
{
    const int a = Node(0, 0, 0), b = Node(0, 0, 400);
    Member(a, b, ColumnSection(CMate::kSteel));
    const struct {
        int tilt, plan, scale;
        CPoint origin;
    } views[] = {{-15, -15, 100, {-400, 850}}, {0, 0, 50, {-500, 600}}, {-30, 40, 200, {-300, 700}}};
    for (const auto& v : views) {
        doc.m_ViewPos.m_nTilt = v.tilt;
        doc.m_ViewPos.m_nPlan = v.plan;
        doc.m_ViewPos.m_nInPlane = 0;
        doc.m_ViewPos.m_nScale = v.scale;
        doc.m_ViewPos.m_ptOrigin = v.origin;
        gl.ClearPrimitives();
        Render();
        // The caps' centres on the window are the projected end nodes.
        const auto caps = OfMode(gl, gl::kQuads);
        ASSERT_EQ(caps.size(), 2u);
        for (int c = 0; c < 2; ++c) {
            // Window y counts up from the bottom and the screen's y down from the top, hence
            // client.bottom - w.y. A z inside -1 to 1 means the cap was not clipped by depth.
            const Vec3 w = gl.ToWindow(Centre(*caps[c]));
            const CPoint expected = doc.m_NodeArray[c == 0 ? a : b]->m_ptScreen;
            EXPECT_NEAR(w.x, expected.x, 1.5) << v.tilt << "," << v.plan << " end " << c;
            EXPECT_NEAR(client.bottom - w.y, expected.y, 1.5) << v.tilt << "," << v.plan << " end " << c;
            EXPECT_GT(w.z, -1.0f);
            EXPECT_LT(w.z, 1.0f);
        }
    }
    // White behind, depth test with LEQUAL while drawing; all off at the end.
    EXPECT_EQ(gl.GetClearColour(), (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(gl.LastClearMask(), gl::kColorBufferBit | gl::kDepthBufferBit);
    EXPECT_EQ(gl.GetDepthFunc(), gl::kLequal);
    for (gl::Enum cap : {gl::kDepthTest, gl::kBlend, gl::kLighting})
        EXPECT_FALSE(gl.IsEnabled(cap)) << cap;
    // Three renders and three flushes: one per frame.
    EXPECT_EQ(gl.FlushCount(), 3);
    EXPECT_EQ(gl.PushedMatrices(), 0);
    EXPECT_EQ(gl.FaultCount(), 0);
}

TEST_F(SolidFrame, MembersTakeTheSetOfTheirMaterial)
{
    for (int k = 0; k < 5; ++k)
        doc.m_GlColor[k] = RGB(10 * k, 100 + 10 * k, 200);
    const struct {
        int kind;      // material kind, -1 no valid section
        bool selected;
        float red;     // diffuse red expected
    } cases[] = {
        {CMate::kSteel, false, 0.0f},  {CMate::kRC, false, 10 / 255.0f}, {CMate::kSRC, false, 20 / 255.0f},
        {CMate::kWood, false, 30 / 255.0f}, {CMate::kOther, false, 40 / 255.0f},
        {-1, false, 0.5f},  // set 5
        {CMate::kRC, true, 1.0f}, // set 6
    };
    for (const auto& c : cases) {
        // Each case starts from a new document, so the colours are set again after the reset.
        doc.OnNewDocument();
        const int a = Node(0, 0, 0), b = Node(0, 0, 400);
        for (int k = 0; k < 5; ++k)
            doc.m_GlColor[k] = RGB(10 * k, 100 + 10 * k, 200);
        // With no section added in that case, index 7 names none and the member falls to set 5,
        // whose red is 0.5.
        const int section = c.kind < 0 ? 7 : ColumnSection(c.kind);
        const int m = Member(a, b, 0);
        doc.m_MembArray[m]->m_nSection = section;
        doc.m_MembArray[m]->m_bSelected = c.selected;
        gl.ClearPrimitives();
        Render();
        const auto lit = Lit();
        ASSERT_FALSE(lit.empty()) << c.kind;
        for (const Prim* p : lit)
            EXPECT_NEAR(p->diffuse[0], c.red, 1e-6) << c.kind << (c.selected ? " selected" : "");
    }
}

TEST_F(SolidFrame, GridFollowsTheGridFlagAndDivisions)
{
    Node(0, 0, 0);
    // Divisions of 200 and 50 cm give 20 cells of 2 m along x and 20 of 0.5 m along -y, which is z
    // in GL.
    doc.m_GridDiv[0] = 200;
    doc.m_GridDiv[1] = 50;
    for (BOOL grid : {TRUE, FALSE}) {
        doc.m_bShowGrid = grid;
        gl.ClearPrimitives();
        Render();
        float maxX = 0, minZ = 0;
        int lines = 0;
        for (const Prim& p : gl.Primitives())
            if (p.mode == gl::kLines) {
                ++lines;
                for (const auto& v : p.vertices) {
                    maxX = std::max(maxX, v.position.x);
                    minZ = std::min(minZ, v.position.z);
                }
            }
        // The grid is one line primitive and appears only when the flag is set.
        EXPECT_EQ(lines, grid ? 1 : 0);
        if (grid) {
            EXPECT_FLOAT_EQ(maxX, 40.0f);  // 20 cells of 2 m
            EXPECT_FLOAT_EQ(minZ, -10.0f); // 20 cells of 0.5 m along -Y
        }
    }
}

TEST_F(SolidFrame, MissingOutputLoadCaseIsDropped)
{
    Node(0, 0, 0);
    // No load case exists, so the render sets the shown output case back to -1.
    doc.m_ViewPos.m_nOutputLoad = 5;
    Render();
    EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, -1);
}

// ---- floor framings ----

namespace {

// A 600 x 300 cm floor at z = 0 on nodes 0..3 with its framing and a load
// case 0 output case.
class FramingRender : public SolidFrame {
protected:
    void SetUp() override
    {
        SolidFrame::SetUp();
        Floor();
    }
    void Floor()
    {
        Node(0, 0, 0);
        Node(600, 0, 0);
        Node(600, 300, 0);
        Node(0, 300, 0);
    }
    // Corners 0 to 3 are the nodes that Floor adds in order. Panels fill m_nPanel by strip; the
    // cases below use -2 for the framing at index 1 and -1 for the one at index 0.
    CSlab Framing(int beams, std::initializer_list<int> panels = {})
    {
        CSlab s(L"F");
        for (int k = 0; k < 4; ++k)
            s.m_nCorner[k] = k;
        s.m_nBeamCount = beams;
        int i = 0;
        for (int p : panels)
            s.m_nPanel[i++] = p;
        return s;
    }
};

} // namespace

TEST_F(FramingRender, SecondaryBeamsCountAndLieInTheFloor)
{
    const struct {
        const char* what;
        std::vector<CSlab> slabs; // the framing of interest is the first
        int count;
    } cases[] = {
        {"two own beams", {Framing(2)}, 2},
        {"one beam, a framing of three in strip 1", {Framing(1, {0, -2}), Framing(3)}, 4},
        {"no beams, a framing laid into strip 0", {Framing(0, {-2}), Framing(2)}, 2},
        // Followed no deeper than the table is long: its own beam and one
        // more level.
        {"a framing that lays itself into its strip", {Framing(1, {-1})}, 2},
    };
    for (const auto& c : cases) {
        // Framings refer to nodes by index, so Floor is added again after each reset.
        doc.OnNewDocument();
        Floor();
        for (const CSlab& s : c.slabs)
            doc.AddSlab(s);
        // The count and the beam list come from the same framing and must agree.
        const CSlab& slab = *doc.m_SlabArray[0];
        const int count = SlabDrawer::CountSecondaryBeams(doc, slab);
        const auto beams = SlabDrawer::RenderSecondaryBeams(doc, slab);
        EXPECT_EQ(count, c.count) << c.what;
        ASSERT_EQ(beams.size(), static_cast<size_t>(c.count)) << c.what;
        // Every beam end must lie within the 600 × 300 cm floor and at z = 0.
        for (const auto& ends : beams)
            for (const Point3D& p : ends) {
                EXPECT_GE(p.x, -1e-9) << c.what;
                EXPECT_LE(p.x, 600 + 1e-9) << c.what;
                EXPECT_GE(p.y, -1e-9) << c.what;
                EXPECT_LE(p.y, 300 + 1e-9) << c.what;
                EXPECT_NEAR(p.z, 0, 1e-9) << c.what;
            }
    }
    // An unset corner: nothing.
    CSlab open = Framing(2);
    // One corner of -1 is enough for no beams at all.
    open.m_nCorner[3] = -1;
    EXPECT_TRUE(SlabDrawer::RenderSecondaryBeams(doc, open).empty());
}

TEST_F(FramingRender, FramingOfTheShownCaseDrawsWithItsBeams)
{
    doc.AddSlab(Framing(2));
    doc.m_SlabArray[0]->m_bSelected = true;
    // Bit 0 of the load group is set, so floors can be shown with the load output.
    doc.m_ViewPos.m_nGroup[CViewPos::LoadGroup] |= 1;
    const struct {
        int comb;        // output load case shown, -1 none
        int pairedLoad;  // load case of its pair
        size_t faces;    // floor quads expected
    } cases[] = {{-1, 0, 0}, {0, 0, 1}, {0, 3, 0}};
    for (const auto& c : cases) {
        // Load cases are removed first, so each case has at most the one added below.
        while (doc.GetRecordCount<CComb>() > 0)
            doc.DeleteComb(0);
        if (c.comb >= 0)
            doc.AddComb(L"C", c.pairedLoad, 1.0);
        doc.m_ViewPos.m_nOutputLoad = c.comb;
        gl.ClearPrimitives();
        Render();
        size_t floors = 0, beamFaces = 0;
        for (const Prim& p : gl.Primitives()) {
            // Selected floors are told apart by their alpha of 0.6 and the beams by red 0.5. Two
            // beams with two caps each give four quads per floor.
            if (p.mode == gl::kPolygon && p.diffuse[3] == 0.6f)
                ++floors; // set 8: selected floor
            if (p.mode == gl::kQuads && p.diffuse[0] == 0.5f)
                ++beamFaces; // set 5: two caps per beam
        }
        EXPECT_EQ(floors, c.faces) << c.comb << "/" << c.pairedLoad;
        EXPECT_EQ(beamFaces, c.faces * 4) << c.comb << "/" << c.pairedLoad;
    }
}

// ---- the graphic view's render mode ----

TEST_F(SolidFrame, GraphicViewPaintsItsRenderModeWithGL)
{
    // The headless backend lets the view and its parent be created and painted without a screen.
    HeadlessBackend ui;
    CDocument target;
    CWnd parent;
    ASSERT_TRUE(parent.Create(L"", 0, CRect(0, 0, 640, 480), nullptr, 0));
    auto owned = std::make_unique<CZUV3View>(doc);
    CZUV3View* view = owned.get();
    CCreateContext context;
    context.m_pCurrentDoc = &target;
    ASSERT_TRUE(view->Create(&parent, 1, CRect(0, 0, 640, 480), &context));
    view->OnInitialUpdate();
    const int a = Node(0, 0, 0), b = Node(0, 0, 400);
    Member(a, b, ColumnSection(CMate::kSteel));
    ui.Paint(*view);
    // With rendering at 0 the view does not paint with GL; setting m_nRendering to 1 switches it.
    EXPECT_FALSE(view->PaintsWithGL());
    doc.m_ViewPos.m_nRendering = 1;
    EXPECT_TRUE(view->PaintsWithGL());
    // The GL paint draws the column as a solid: two cap quads and one strip of walls.
    view->OnPaintGL(gl, 640, 480);
    // The column as a lit solid on white: two caps and its walls.
    EXPECT_EQ(OfMode(gl, gl::kQuads).size(), 2u);
    EXPECT_EQ(OfMode(gl, gl::kQuadStrip).size(), 1u);
    EXPECT_EQ(gl.GetClearColour(), (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(gl.GetViewport(), (std::array<int, 4>{0, 0, 640, 480}));
    // The parent is destroyed while the view still exists.
    parent.DestroyWindow();
}

} // namespace zuv3_opengl_test
