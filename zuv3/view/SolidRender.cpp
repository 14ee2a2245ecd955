#include "zuv3/view/SolidRender.h"

#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/SolidOutline.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/model/Wall.h"
#include "zuv3/view/DrawContext.h"
#include "zuv3/view/MembDrawer.h"
#include "zuv3/view/ModelLayers.h"
#include "zuv3/view/OpenGL.h"
#include "zuv3/view/SlabDrawer.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_common/records/Mate.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kPi = 3.1415927f;
// Model coordinates (hundredths of a centimetre) per metre.
constexpr float kModelPerMetre = 10000.0f;

// A model point as a drawing point in metres: (X, Z, -Y).
void DrawingPoint(const CNode& n, float out[3])
{
    out[0] = static_cast<float>(n.m_nX) / kModelPerMetre;
    out[1] = static_cast<float>(n.m_nZ) / kModelPerMetre;
    out[2] = static_cast<float>(-n.m_nY) / kModelPerMetre;
}

// The material set of a material index: its kind, or the set of an invalid
// material.
int MaterialSetOf(CZUV3Doc& doc, int material)
{
    const CMate* mate = doc.PeekRecord<CMate>(material);
    if (!mate || mate->m_byMaterialKind > CMate::kOther)
        return COpenGL::kInvalid;
    return mate->m_byMaterialKind;
}

int MemberMaterialSet(CZUV3Doc& doc, const CMemb& memb)
{
    if (MembDrawer::IsSelected(memb))
        return COpenGL::kSelected;
    const CSect* sect = doc.PeekRecord<CSect>(memb.m_nSection);
    return sect ? MaterialSetOf(doc, sect->m_nMaterial) : COpenGL::kInvalid;
}

bool IsStructural(CZUV3Doc& doc, const CWall& wall)
{
    return doc.PeekRecord<CMate>(wall.m_nMaterial) && wall.m_dThickness != 0 && wall.m_byMethod != CWall::kNone;
}

void SetUpCamera(COpenGL& r, const CZUV3Doc& doc, const CRect& client, int dpiX)
{
    const CViewPos& view = doc.m_ViewPos;
    const float k = static_cast<float>(std::max(view.m_nScale, 1)) * 254.0f / static_cast<float>(dpiX);
    const float ox = static_cast<float>(MulDiv(view.m_ptOrigin.x, dpiX, 254));
    const float oy = static_cast<float>(MulDiv(view.m_ptOrigin.y, dpiX, 254));
    const float x0 = ox * k / kModelPerMetre;
    const float x1 = x0 + static_cast<float>(client.Width()) * k / kModelPerMetre;
    const float y0 = (oy - static_cast<float>(client.bottom)) * k / kModelPerMetre;
    const float y1 = y0 + static_cast<float>(client.Height()) * k / kModelPerMetre;
    const float d = std::max({std::fabs(x1 - x0), std::fabs(y1 - y0), 125.0f});
    r.m_box[0] = x0;
    r.m_box[1] = y0;
    r.m_box[2] = -d;
    r.m_box[3] = x1;
    r.m_box[4] = y1;
    r.m_box[5] = d;

    const float a = static_cast<float>(view.m_nTilt) * kPi / 180.0f;
    const float c = static_cast<float>(view.m_nPlan) * kPi / 180.0f;
    const float dir[3] = {std::cos(a) * std::sin(c), -std::sin(a), std::cos(a) * std::cos(c)};
    for (int i = 0; i < 3; ++i) {
        r.m_look[i] = 0;
        r.m_eye[i] = 10 * dir[i];
        r.m_light[i] = dir[i];
    }
    r.m_upY = std::fabs(static_cast<double>(a)) < 1.570796326794895 ? 1.0f : -1.0f;
    r.m_brightness = doc.m_nGlLight;
}

// A wall's face from its traced boundary.
void DrawWallFace(COpenGL& r, CZUV3Doc& doc, CWall& wall, int material)
{
    std::vector<int> xyz;
    const int n = wall.GetBoundaryNodes(doc, xyz);
    if (n == 4) {
        float p[4][3];
        for (int i = 0; i < 4; ++i)
            for (int c = 0; c < 3; ++c)
                p[i][c] = static_cast<float>(xyz[static_cast<size_t>(3 * i + c)]) / kModelPerMetre;
        r.DrawQuad(material, p);
    } else if (n > 2) {
        r.DrawIndexedFace(material, n, xyz, static_cast<int>(kModelPerMetre));
    }
}

// The rectangle a secondary beam is drawn with (hundredths of a millimetre).
SolidOutline SecondaryBeamOutline()
{
    SolidOutline o;
    o.count = 4;
    o.kind = SolidOutline::kRectangle;
    o.points[0] = CPoint(-5000, 10000);
    o.points[1] = CPoint(-5000, -10000);
    o.points[2] = CPoint(5000, -10000);
    o.points[3] = CPoint(5000, 10000);
    return o;
}

void DrawFloorLoads(COpenGL& r, CZUV3Doc& doc, const CComb& comb)
{
    for (int i = 0; i < doc.GetRecordCount<CSLoad>(); ++i) {
        const CSLoad* load = doc.PeekRecord<CSLoad>(i);
        if (!load || !load->IsVisible(doc) || !comb.FindLoad(load->m_nLoadCase))
            continue;
        float p[CSLoad::kSlotCount][3];
        int n = 0;
        for (int k = 0; k < load->GetNodeCount(); ++k)
            if (const CNode* node = doc.PeekRecord<CNode>(load->m_nNode[k]))
                DrawingPoint(*node, p[n++]);
        if (n >= 3)
            r.DrawPolygon(load->IsSelected() ? COpenGL::kFloorSelected : COpenGL::kFloor, n, p);
    }
    const SolidOutline beam = SecondaryBeamOutline();
    for (int i = 0; i < doc.GetRecordCount<CSlab>(); ++i) {
        const CSlab* slab = doc.PeekRecord<CSlab>(i);
        if (!slab || !slab->HasValidCorners(doc) || !slab->IsVisible(doc) || !comb.FindLoad(slab->m_nLoadCase))
            continue;
        float q[4][3];
        for (int k = 0; k < 4; ++k)
            DrawingPoint(*doc.PeekRecord<CNode>(slab->m_nCorner[k]), q[k]);
        r.DrawQuad(slab->IsSelected() ? COpenGL::kFloorSelected : COpenGL::kFloor, q);
        for (const auto& ends : SlabDrawer::RenderSecondaryBeams(doc, *slab)) {
            // Beam ends in cm: metres, arranged (x, z, -y).
            float a[3], b[3];
            const Point3D& pa = ends[0];
            const Point3D& pb = ends[1];
            a[0] = static_cast<float>(pa.x / 100);
            a[1] = static_cast<float>(pa.z / 100);
            a[2] = static_cast<float>(-pa.y / 100);
            b[0] = static_cast<float>(pb.x / 100);
            b[1] = static_cast<float>(pb.z / 100);
            b[2] = static_cast<float>(-pb.y / 100);
            r.DrawMemberSolid(COpenGL::kInvalid, a, b, beam, 0);
        }
    }
}

} // namespace

void RenderSolid(COpenGL& renderer, CZUV3Doc& doc, const CRect& client, int dpiX, int dpiY)
{
    GLFunctions* gl = renderer.GetGL();
    if (!gl)
        return;
    if (dpiX < 1)
        dpiX = 96;
    CWarningOnceScope warnings;
    PrepareDrawingPass(doc, dpiX, dpiY, client, false);
    const CComb* comb = ValidateOutputLoad(doc);

    SetUpCamera(renderer, doc, client, dpiX);
    renderer.SetProjection(client.Width(), client.Height());
    gl->ClearColor(1, 1, 1, 1);
    gl->Clear(gl::kColorBufferBit | gl::kDepthBufferBit);
    gl->Enable(gl::kDepthTest);
    gl->DepthFunc(gl::kLequal);
    for (int k = 0; k < 5; ++k)
        renderer.SetMaterialColour(k, doc.m_GlColor[k]);
    if (doc.m_bShowGrid)
        renderer.DrawLines(static_cast<float>(doc.m_GridDiv[0]) / 100.0f, static_cast<float>(doc.m_GridDiv[1]) / 100.0f);
    renderer.SetupLighting();

    for (int i = 0; i < doc.GetRecordCount<CMemb>(); ++i) {
        const CMemb* memb = doc.PeekRecord<CMemb>(i);
        if (!memb || !MembDrawer::IsVisible(doc, *memb))
            continue;
        const CNode* ni = doc.PeekRecord<CNode>(memb->m_nNodeI);
        const CNode* nj = doc.PeekRecord<CNode>(memb->m_nNodeJ);
        if (!ni || !nj)
            continue;
        SolidOutline outline;
        GetSolidOutline(doc, *memb, outline);
        float a[3], b[3];
        DrawingPoint(*ni, a);
        DrawingPoint(*nj, b);
        renderer.DrawMemberSolid(MemberMaterialSet(doc, *memb), a, b, outline,
                                 static_cast<float>(memb->m_nAxisAngle) / 100.0f);
    }

    gl->Enable(gl::kBlend);
    gl->BlendFunc(gl::kSrcAlpha, gl::kOneMinusSrcAlpha);
    const int walls = doc.GetRecordCount<CWall>();
    for (int i = 0; i < walls; ++i) {
        CWall* wall = doc.PeekRecord<CWall>(i);
        if (!wall || !wall->IsVisible(doc) || !IsStructural(doc, *wall))
            continue;
        DrawWallFace(renderer, doc, *wall,
                     wall->IsSelected() ? COpenGL::kSelected : MaterialSetOf(doc, wall->m_nMaterial));
    }

    const CViewPos& view = doc.m_ViewPos;
    if (comb && view.IsGroupActive(CViewPos::LoadGroup)) {
        DrawFloorLoads(renderer, doc, *comb);
        if ((view.m_nGroup[CViewPos::LoadGroup] & loadbit::kWallWeights) && walls > 0 &&
            comb->FindLoad(doc.SelfWeightLoadNo()))
            for (int i = 0; i < walls; ++i) {
                CWall* wall = doc.PeekRecord<CWall>(i);
                if (!wall || !wall->IsVisible(doc) || IsStructural(doc, *wall))
                    continue;
                DrawWallFace(renderer, doc, *wall, wall->IsSelected() ? COpenGL::kSelected : COpenGL::kInvalid);
            }
    }

    gl->DepthMask(true);
    gl->Disable(gl::kDepthTest);
    gl->Disable(gl::kBlend);
    gl->Disable(gl::kLighting);
    gl->Flush();
}
