// The DXF forms of the records: node marks and support symbols, the layer
// of a member line by its section's kind, and the result diagrams, which
// must be the mirror images of the frame view's figures (y up in the
// drawing, down on the device) at the drawing's scale.
#include "view/ReferenceModel.h"

#include "framework/gdi/RecordingDC.h"
#include "tests/zuv_common/dxf/DxfEntities.h"
#include "zuv3/model/Strs.h"
#include "zuv3/loads/DetailStrs.h"
#include "zuv3/view/DetailStrsDrawer.h"
#include "zuv3/view/DrawContext.h"
#include "zuv3/view/MembDrawer.h"
#include "zuv3/view/StressDiagram.h"
#include "zuv3/view/dxf/DxfDrawing.h"
#include "zuv3/view/dxf/DxfExport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace stressbit;

class RecordDxf : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        UnitSystem::Select(1);
    }
    std::vector<Entity> Export()
    {
        CDxfFile dxf;
        DrawDxf(doc, dxf);
        return EntitiesOf(dxf.GetFileBytes());
    }

    CZUV3Doc doc;
    ScriptedMessageBoxes boxes;
};

TEST_F(RecordDxf, SupportSymbolsByTheRestraintWord)
{
    struct Case {
        int32_t restraint;
        size_t lines;       // on "sprtN"
        const wchar_t* code; // the code text, or null
    } cases[] = {
        {0, 0, nullptr},            // free: no symbol
        {4, 4, nullptr},            // roller: triangle and ground line
        {7, 3, nullptr},            // pin: triangle
        {63, 5, nullptr},           // fixed: ground line and four hatch strokes
        {63 | 1024, 5, nullptr},    // uplift does not change the symbol
        {1 | 8, 4, L"xooxoo"},      // any other: a square and the code
    };
    for (const Case& c : cases) {
        doc.OnNewDocument();
        reference::AddNode(doc, 0, 0, 0, c.restraint);
        CViewPos& v = doc.m_ViewPos;
        v.m_nGroup[CViewPos::FrameGroup] = 1 | (1 << 1) | (1 << 3);
        v.m_nGroup[CViewPos::LoadGroup] = 0;
        const std::vector<Entity> e = Export();
        EXPECT_EQ(Only(e, "LINE", "sprtN").size(), c.lines) << c.restraint;
        EXPECT_EQ(Only(e, "LINE", "node").size(), 4u) << "the node mark";
        const std::vector<Entity> texts = Only(e, "TEXT", "sprtN");
        ASSERT_EQ(texts.size(), c.code ? 1u : 0u) << c.restraint;
        if (c.code) {
            EXPECT_EQ(texts[0].Text(), CString(c.code));
        }
        const std::vector<Entity> number = Only(e, "TEXT", "node_n");
        ASSERT_EQ(number.size(), 1u);
        EXPECT_EQ(number[0].Text(), CString(L" 1"));
    }
}

TEST_F(RecordDxf, AMemberLineLiesOnTheLayerOfItsSectionsKind)
{
    struct Case {
        int kind; // -1: no section
        const char* layer;
    } cases[] = {{CSect::kColumn, "column"}, {CSect::kBeam, "girder"}, {CSect::kBrace, "brace"},
                 {CSect::kOtherMember, "etcetera"}, {-1, "column"}};
    for (const Case& c : cases) {
        doc.OnNewDocument();
        doc.AddMate(CMate(L"SN400", 0, 1, 235.0));
        CSect s(L"S", 0, 100, 50, 50, 500, 4000, 3000);
        s.m_byMemberKind = static_cast<BYTE>(c.kind < 0 ? 0 : c.kind);
        doc.AddSect(s);
        reference::AddNode(doc, 0, 0, 0, 0);
        reference::AddNode(doc, 600, 0, 0, 0);
        doc.AddMemb(CMemb(0, 1, c.kind < 0 ? 5 : 0, 0.0));
        doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] = 0;
        const std::vector<Entity> e = Export();
        size_t members = 0;
        for (const char* layer : {"column", "girder", "brace", "etcetera"})
            members += Only(e, "LINE", layer).size();
        EXPECT_EQ(members, 1u) << c.layer;
        const std::vector<Entity> line = Only(e, "LINE", c.layer);
        ASSERT_EQ(line.size(), 1u) << c.layer;
        EXPECT_EQ(std::stoi(line[0].Str(62)), 4);
    }
}

// The lines of one element's diagrams on the device and in the drawing.
struct Segment {
    double ax, ay, bx, by;
};

class MirroredDiagrams : public RecordDxf {
protected:
    void SetUp() override
    {
        RecordDxf::SetUp();
        ASSERT_TRUE(reference::BuildAndAnalyse(doc));
        boxes.Clear();
    }
    // The device lines of a member's diagram, and the same diagram in the
    // drawing with the diagram length scaled to the drawing.
    void Compare(int memberIndex, int comb, int mask, bool detailed = false)
    {
        const CMemb& memb = *doc.PeekRecord<CMemb>(memberIndex);
        MemberForceVector f{};
        doc.PeekRecord<CComb>(comb)->GetMembStrs(doc, memberIndex, f);
        const int S = 100; // device units at 96 dpi
        // One device unit of a 96 dpi screen in drawing units (0.01 mm).
        const double k = 2540.0 / 96;
        CRecordingDC dc;
        std::vector<Segment> screen;
        {
            DrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
            CPoint pi, pj;
            ASSERT_TRUE(MembDrawer::GetScreenEnds(doc, memb, pi, pj));
            if (detailed)
                DetailStrsDrawer(ctx).Draw(CDetailStrs(doc, memberIndex, doc.PeekRecord<CComb>(comb),
                                                       CDetailStrs::kFrameDiagram),
                                           f, mask, S, memb, pi, pj);
            else
                DrawMemberStressDiagram(ctx, f, mask, S, memb, pi, pj);
        }
        for (const CRecordingDC::Record& r : dc.GetRecords())
            if (r.op == CRecordingDC::Op::Line || r.op == CRecordingDC::Op::Polyline)
                for (size_t p = 0; p + 1 < r.points.size(); ++p)
                    screen.push_back({double(r.points[p].x), double(r.points[p].y), double(r.points[p + 1].x),
                                      double(r.points[p + 1].y)});
        CDxfFile dxf;
        dxf.SetLineTypeScale(doc.m_ViewPos.m_nScale);
        DxfDrawing d(doc, dxf);
        DxfPoint pi, pj;
        ASSERT_TRUE(GetMembDxfEnds(d, memb, pi, pj));
        if (detailed)
            DrawDetailStrsDxf(d, CDetailStrs(doc, memberIndex, doc.PeekRecord<CComb>(comb), CDetailStrs::kFrameDiagram),
                              f, mask, memb, pi, pj, S * k);
        else
            DrawMemberStressDxf(d, f, mask, memb, pi, pj, S * k);
        const std::vector<Entity> lines = Only(EntitiesOf(dxf.GetFileBytes()), "LINE", "strs");
        ASSERT_EQ(lines.size(), screen.size()) << "member " << memberIndex << " mask " << mask;
        compared += lines.size();
        for (size_t n = 0; n < lines.size(); ++n) {
            const DxfPoint a = lines[n].Point(10), b = lines[n].Point(11);
            const Segment& s = screen[n];
            // The same vector, y mirrored, within the device's truncation.
            EXPECT_NEAR(b.x - a.x, k * (s.bx - s.ax), 3 * k) << "member " << memberIndex << " line " << n;
            EXPECT_NEAR(b.y - a.y, -k * (s.by - s.ay), 3 * k) << "member " << memberIndex << " line " << n;
        }
    }

    size_t compared = 0;
};

TEST_F(MirroredDiagrams, EveryDiagramOfEveryMemberIsTheMirrorImageOfTheScreens)
{
    struct View {
        int tilt, inPlane, plan;
    } views[] = {{-15, 0, -15}, {0, 0, 0}, {0, 0, -90}, {-90, 0, 0}};
    const int masks[] = {kDiagramN, kDiagramQy, kDiagramQz, kDiagramMy, kDiagramMz};
    for (const View& v : views) {
        doc.m_ViewPos.m_nTilt = v.tilt;
        doc.m_ViewPos.m_nInPlane = v.inPlane;
        doc.m_ViewPos.m_nPlan = v.plan;
        for (int m = 0; m < doc.m_ZUV.m_nMemb; ++m)
            for (int mask : masks) {
                // A diagram along an axis that points at the viewer is drawn
                // by neither form.
                double angle;
                if ((mask == kDiagramMy || mask == kDiagramQz) &&
                    !MembDrawer::GetScreenAxisAngle(doc, *doc.PeekRecord<CMemb>(m), 2, angle))
                    continue;
                if ((mask == kDiagramMz || mask == kDiagramQy) &&
                    !MembDrawer::GetScreenAxisAngle(doc, *doc.PeekRecord<CMemb>(m), 1, angle))
                    continue;
                SCOPED_TRACE(::testing::Message() << "view " << v.tilt << "," << v.plan << " member " << m);
                Compare(m, 0, mask);
                Compare(m, 0, mask, true);
            }
    }
    // Both forms drew: the comparison is not of empty figures.
    EXPECT_GT(compared, 500u);
}

TEST_F(MirroredDiagrams, AxialLabelsByTheEndForcesAndTheMembersDirection)
{
    struct Label {
        const wchar_t* text;
        bool left;    // no group 72
        int vertical; // group 73
    };
    struct Case {
        const char* name;
        DxfPoint a, b;
        double nj;
        std::vector<Label> labels;
    } cases[] = {
        // Equal and opposite end forces: one label, left-top, any direction.
        {"opposite, rightwards", {0, 0}, {1000, 0}, -12.5, {{L"  12.50C", true, 3}}},
        {"opposite, leftwards", {1000, 0}, {0, 0}, -12.5, {{L"  12.50C", true, 3}}},
        {"opposite, upwards", {0, 0}, {0, 1000}, -12.5, {{L"  12.50C", true, 3}}},
        // Different forces: the flag (1 for 0 <= angle <= 3.141) puts end i
        // under end j for a member drawn to the right, above it to the left.
        {"different, rightwards", {0, 0}, {1000, 0}, 10, {{L"  12.50C", true, 3}, {L"  10.00T", true, 1}}},
        {"different, leftwards", {1000, 0}, {0, 0}, 10, {{L"  12.50C", true, 1}, {L"  10.00T", true, 3}}},
    };
    for (const Case& c : cases) {
        MemberForceVector f{};
        f[kCmqNi] = 12.5;
        f[kCmqNj] = c.nj;
        CDxfFile dxf;
        dxf.SetLineTypeScale(100);
        DxfDrawing d(doc, dxf);
        DrawMemberStressDxf(d, f, kNi | kNj, *doc.PeekRecord<CMemb>(0), c.a, c.b, 1000);
        const std::vector<Entity> t = Only(EntitiesOf(dxf.GetFileBytes()), "TEXT", "axis_t");
        ASSERT_EQ(t.size(), c.labels.size()) << c.name;
        for (size_t k = 0; k < t.size(); ++k) {
            EXPECT_EQ(t[k].Text(), CString(c.labels[k].text)) << c.name;
            EXPECT_EQ(!t[k].Has(72), c.labels[k].left) << c.name;
            EXPECT_EQ(std::stoi(t[k].Str(73)), c.labels[k].vertical) << c.name;
        }
    }
}

} // namespace
