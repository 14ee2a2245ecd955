// The plane frame's drawing on the recording device: the primitives and
// overlays with the cases an engineer checks by hand (multi-line text,
// nested triangles, dimension labels, yield marks at the strength, check
// group and buckling texts, restraint-change marks, the member's gap, rigid
// zones and pens), and the reference model drawn through the frame layers
// into golden recordings (tests/zuv2/view/golden, README.md says what each
// shows). ZUV_WRITE_GOLDEN=1 writes the current recordings instead; a file
// written so must be read and checked before it is committed.
#include "tests/zuv2/analysis/PlaneFrameFixture.h"
#include "tests/zuv2/support/PlaneReferenceModel.h"
#include "tests/zuv2/view/PlaneViewGolden.h"

#include "framework/gdi/DCScopes.h"
#include "framework/gdi/RecordingDC.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/RecordedCalls.h"
#include "tests/support/ReportFiles.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv_common/dxf/DxfEntities.h"
#include "tests/zuv_common/dxf/DxfReadBack.h"
#include "zuv2/view/PlaneDesignInfo.h"
#include "zuv2/view/PlaneDrawContext.h"
#include "zuv2/view/PlaneDxf.h"
#include "zuv2/view/PlaneFrameBits.h"
#include "zuv2/view/PlaneFrameDrawing.h"
#include "zuv2/view/PlaneMarks.h"
#include "zuv2/view/PlaneMembMarks.h"
#include "zuv2/view/PlaneRecordDrawing.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_common/units/Units.h"
#include "zuv_view/DrawPrimitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace zuv2;
using Op = CRecordingDC::Op;
using Record = CRecordingDC::Record;

class PlaneDrawing : public PlaneFrameFixture {
protected:
    void SetUp() override
    {
        PlaneFrameFixture::SetUp();
        UnitSystem::Select(1);
        live = GdiLiveObjectCount();
        faults = GdiSelectionFaultCount();
    }
    void TearDown() override
    {
        EXPECT_EQ(GdiLiveObjectCount(), live) << "a drawing object was left";
        EXPECT_EQ(GdiSelectionFaultCount(), faults);
        PlaneFrameFixture::TearDown();
    }

    static std::vector<const Record*> Calls(const CRecordingDC& dc, Op op) { return RecordedCalls(dc, op); }
    static std::vector<CString> Texts(const CRecordingDC& dc) { return RecordedTexts(dc); }

    // A steel section (member kind) of the fixture's stiffness.
    void SteelSection(int kind = 1)
    {
        AddFrameSection({20500, 7900, 1.2e-5, 100, 50, 20000});
        doc.PeekRecord<CSect>(section)->m_byMemberKind = static_cast<BYTE>(kind);
    }

    // The frame layers of the document into a recording of a 96 dpi screen
    // of 800 x 600.
    std::string DrawFrame(CRecordingDC& dc)
    {
        {
            PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
            DrawPlaneFrame(ctx);
        }
        return dc.GetText().ToUtf8();
    }

    static void ExpectGolden(const std::string& name, const std::string& text)
    {
        ExpectPlaneGolden(name, text);
    }

    ScriptedMessageBoxes boxes;
    long live = 0, faults = 0;
};

// ---- primitives ----

TEST_F(PlaneDrawing, MultilineTextRotatedPointsAndTheBowTie)
{
    CRecordingDC dc;
    PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
    // Two lines of height 20 centred in the box 0-100: the block of 40
    // starts at 30.
    DrawMultilineText(ctx, L"上段\r\n下段", DT_VCENTER, 20, false, CRect(0, 0, 100, 100));
    const std::vector<const Record*> lines = Calls(dc, Op::DrawText);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->rect.top, 30);
    EXPECT_EQ(lines[1]->rect.top, 50);
    EXPECT_EQ(lines[1]->text, CString(L"下段"));

    // A quarter turn is counter-clockwise as seen: the point right of the
    // centre goes above it.
    CPoint p[2] = {CPoint(110, 50), CPoint(100, 40)};
    RotatePoints(p, 2, units::kPi / 2, 100, 50);
    EXPECT_EQ(p[0], CPoint(100, 40));
    EXPECT_EQ(p[1], CPoint(90, 50));

    // The lateral-tie mark is a bow-tie: the corners in the order that
    // crosses the square.
    dc.Clear();
    DrawPlaneRotatedSquareMark(ctx, 0, 200, 200);
    const std::vector<const Record*> tie = Calls(dc, Op::Polygon);
    ASSERT_EQ(tie.size(), 1u);
    EXPECT_EQ(tie[0]->points,
              (std::vector<CPoint>{CPoint(195, 195), CPoint(205, 195), CPoint(195, 205), CPoint(205, 205)}));
}

TEST_F(PlaneDrawing, APenLikeTheCurrentKeepsItsStyle)
{
    CRecordingDC dc;
    CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&dotted);
    CPen made;
    CPen* previous = SelectPenLikeCurrent(dc, 1, RGB(255, 0, 0), made);
    EXPECT_EQ(previous, &dotted);
    EXPECT_EQ(made.GetDesc().style, PS_DOT);
    EXPECT_EQ(made.GetDesc().width, 1);
    EXPECT_EQ(made.GetDesc().color, RGB(255, 0, 0));
    dc.SelectObject(previous);
    dc.SelectObject(old);
}

TEST_F(PlaneDrawing, NestedTrianglesOfTheDefaultSizeAtTheScale100)
{
    CDxfFile dxf;
    dxf.SetLineTypeScale(100);
    dxf.DrawTriangleMark(1000, 2000);
    const std::vector<Entity> e = EntitiesOf(dxf.GetFileBytes());
    ASSERT_EQ(e.size(), 15u);
    // Triangle k: base at y - h, apex at y + 2h, h = 12 k.
    for (int k = 0; k < 5; ++k) {
        const double lo = std::min({e[3 * k].Point(10).y, e[3 * k + 1].Point(10).y, e[3 * k + 2].Point(10).y});
        const double hi = std::max({e[3 * k].Point(10).y, e[3 * k + 1].Point(10).y, e[3 * k + 2].Point(10).y});
        EXPECT_NEAR(hi - lo, 36.0 * (k + 1), 1e-9) << k;
        EXPECT_NEAR(lo, 2000 - 12.0 * (k + 1), 1e-9) << k;
    }
}

TEST_F(PlaneDrawing, DimensionLinesInCentimetresOnScreenAndMillimetresInTheDxf)
{
    SteelSection();
    At(0, 0);
    At(600, 0);
    At(1200, 0);
    At(1200, 0); // a second node at the same X is one grid position
    doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] = planebit::kFrameOn | planebit::kDimensionX;
    CRecordingDC dc;
    DrawFrame(dc);
    EXPECT_EQ(Texts(dc), (std::vector<CString>{L"600", L"600"}));
    // Three ticks of 4 mm up from the line (the first span's start, every
    // span's end), two span lines and three marks.
    const int tick = MulDiv(40, 96, 254);
    int ticks = 0, spans = 0;
    for (const Record* r : Calls(dc, Op::Line)) {
        if (r->points[0].x == r->points[1].x && r->points[0].y - r->points[1].y == tick)
            ++ticks;
        else if (r->points[0].y == r->points[1].y)
            ++spans;
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(spans, 2);
    EXPECT_EQ(Calls(dc, Op::Polygon).size(), 3u + 4u); // the marks and the four nodes

    CDxfFile dxf;
    DrawPlaneDxf(doc, dxf);
    EXPECT_EQ(TextsOn(EntitiesOf(dxf.GetFileBytes()), "span_t"), (std::vector<CString>{L"6000", L"6000"}));

    // On the screen only what is visible: between x = 200 and 300 the first
    // span (151 to 378) shows by its middle alone, with its text and without
    // ticks or marks; the second (378 to 605) not at all.
    dc.Clear();
    {
        PlaneDrawingPass ctx(doc, dc, CRect(200, 0, 300, 600));
        DrawPlaneDimensionLines(ctx, false);
    }
    EXPECT_EQ(Texts(dc), (std::vector<CString>{L"600"}));
    ASSERT_EQ(Calls(dc, Op::Line).size(), 1u);
    EXPECT_EQ(Calls(dc, Op::Line)[0]->points[0].x, 151);
    EXPECT_EQ(Calls(dc, Op::Line)[0]->points[1].x, 378);
    EXPECT_TRUE(Calls(dc, Op::Polygon).empty());

    // A single node has no dimension line.
    doc.OnNewDocument();
    At(0, 0);
    doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] = planebit::kFrameOn | planebit::kDimensionX | planebit::kDimensionZ;
    dc.Clear();
    DrawFrame(dc);
    EXPECT_TRUE(Texts(dc).empty());
}

TEST_F(PlaneDrawing, MemberInformationTexts)
{
    SteelSection();
    const int a0 = At(0, 0), a1 = At(600, 0);
    const int m = Bar(a0, a1);
    CMemb* memb = doc.PeekRecord<CMemb>(m);
    memb->buckling[0] = 1000;
    memb->buckling[1] = 500;
    using namespace planebit;
    struct Case {
        int design;
        int checkGroup;
        int tension;
        int materialKind;
        std::vector<CString> texts;
    } cases[] = {
        {kDesignOn | kBucklingY | kBucklingZ, -1, 0, CMate::kSteel, {L"1.000/0.500"}},
        {kDesignOn | kBucklingZ, -1, 0, CMate::kSteel, {L"0.500"}},
        {kDesignOn | kBucklingY | kBucklingZ, -1, 1, CMate::kSteel, {}},      // tension only
        {kDesignOn | kBucklingY | kBucklingZ, -1, 0, CMate::kRC, {}},          // concrete
        {kDesignOn | kBucklingY | kGroupNumber, 3, 0, CMate::kSteel, {L"[4]"}}, // the group alone
        {kDesignOn | kBucklingY, 3, 0, CMate::kSteel, {}},
    };
    for (const Case& c : cases) {
        memb->checkGroup = c.checkGroup;
        doc.PeekRecord<CSect>(section)->m_nTensionOnly = c.tension;
        doc.PeekRecord<CMate>(doc.PeekRecord<CSect>(section)->m_nMaterial)->m_byMaterialKind =
            static_cast<BYTE>(c.materialKind);
        doc.m_ViewPos.m_nGroup[CViewPos::DesignGroup] = c.design;
        CRecordingDC dc;
        PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
        DrawPlaneMembInfo(ctx, *memb);
        EXPECT_EQ(Texts(dc), c.texts) << c.design << " " << c.checkGroup;
    }
}

TEST_F(PlaneDrawing, HaunchesFacesAndSplicesStandAtTheirLengthsFromTheEnds)
{
    SteelSection();
    const int a0 = At(0, 0), a1 = At(600, 0);
    const int m = Bar(a0, a1);
    CMemb* memb = doc.PeekRecord<CMemb>(m);
    memb->face[0] = 3000;   // 30 cm about y at i
    memb->spliceJ = 8000;   // 80 cm from j
    using namespace planebit;
    doc.m_ViewPos.m_nGroup[CViewPos::DesignGroup] = kDesignOn | kFaceY | kSplices;
    CRecordingDC dc;
    {
        PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
        DrawPlaneMembInfo(ctx, *memb);
    }
    // At 1:100 and 96 dpi a centimetre of the model is 96 / 254 pixels.
    const CPoint i = doc.PeekRecord<CNode>(memb->nodeI)->m_ptScreen;
    const CPoint j = doc.PeekRecord<CNode>(memb->nodeJ)->m_ptScreen;
    const std::vector<const Record*> t = Calls(dc, Op::TextOut);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0]->text, CString(L"30"));
    EXPECT_EQ(t[0]->points[0].x, i.x + static_cast<int>(3000 / (100 * 254.0 / 96)));
    EXPECT_EQ(t[0]->state.textAlign, UINT(TA_LEFT | TA_TOP));
    EXPECT_EQ(t[1]->text, CString(L"J:80"));
    EXPECT_EQ(t[1]->points[0].x, j.x - static_cast<int>(8000 / (100 * 254.0 / 96)));
    EXPECT_EQ(t[1]->state.textAlign, UINT(TA_RIGHT | TA_BOTTOM));

    CDxfFile dxf;
    dxf.SetLineTypeScale(100);
    PlaneDxfDrawing d(doc, dxf);
    DrawPlaneMembInfoDxf(d, *memb);
    const std::vector<Entity> e = EntitiesOf(dxf.GetFileBytes());
    EXPECT_EQ(TextsOn(e, "design_t"), (std::vector<CString>{L"30", L"J:80"}));
}

TEST_F(PlaneDrawing, YieldMarksFromTheStrengthOn)
{
    SteelSection();
    const int a0 = At(0, 0), a1 = At(600, 0);
    const int m = Bar(a0, a1);
    CMemb* memb = doc.PeekRecord<CMemb>(m);
    memb->strength[CMemb::kMyuPlusI] = 5000;
    memb->strength[CMemb::kQzuJ] = 0; // a zero strength never counts
    memb->yieldMark[1] = 4;
    memb->yieldMark[2] = 3;
    doc.m_ViewPos.m_nGroup[CViewPos::StressGroup] |= planebit::kYieldSteps;
    struct Case {
        double ratio;
        size_t circles;
    } cases[] = {{0.999, 1}, {0.998, 0}, {1.5, 1}};
    for (const Case& c : cases) {
        const double F[6] = {0, 0, c.ratio * 5000, 0, 20, 0};
        CRecordingDC dc;
        PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
        DrawPlaneYieldMarks(ctx, doc, *memb, F);
        const std::vector<const Record*> circles = Calls(dc, Op::Ellipse);
        ASSERT_EQ(circles.size(), c.circles) << c.ratio;
        EXPECT_TRUE(Calls(dc, Op::Line).empty()) << "no shear mark against a zero strength";
        if (c.circles == 0)
            continue;
        // A circle of 1 mm radius 1 mm in from node i, the step beside it,
        // filled dark grey.
        const CPoint i = doc.PeekRecord<CNode>(memb->nodeI)->m_ptScreen;
        const int r = MulDiv(10, 96, 254);
        EXPECT_EQ(circles[0]->rect, CRect(i.x + r - r, i.y - r, i.x + r + r, i.y + r));
        EXPECT_EQ(circles[0]->state.brush.color, RGB(64, 64, 64));
        EXPECT_EQ(Texts(dc), std::vector<CString>{L" 3"});
    }
    EXPECT_FALSE(ReachesStrength(10, 0));
    EXPECT_TRUE(ReachesStrength(-4995, -5000));

    CDxfFile dxf;
    dxf.SetLineTypeScale(100);
    PlaneDxfDrawing d(doc, dxf);
    const double F[6] = {0, 0, 4995, 0, 0, 0};
    DrawPlaneYieldMarksDxf(d, *memb, F);
    const std::vector<Entity> e = EntitiesOf(dxf.GetFileBytes());
    size_t circles = 0;
    for (const Entity& x : e)
        circles += x.type == "CIRCLE";
    EXPECT_EQ(circles, 5u);
    EXPECT_EQ(TextsOn(e, "zoubun"), std::vector<CString>{L" 3"});
}

TEST_F(PlaneDrawing, RestraintChangeMarks)
{
    SteelSection();
    const int a0 = At(0, 0), a1 = At(600, 0);
    const int m = Bar(a0, a1);
    const CMemb& memb = *doc.PeekRecord<CMemb>(m);
    const int e = MulDiv(13, 96, 254), d25 = MulDiv(25, 96, 254);
    {
        const float f[4] = {1, 1, 0.5f, 1};
        CRecordingDC dc;
        PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
        DrawPlaneReleaseMarks(ctx, doc, memb, f);
        ASSERT_EQ(dc.GetRecords().size(), 1u);
        const Record& c = dc.GetRecords()[0];
        const CPoint i = doc.PeekRecord<CNode>(memb.nodeI)->m_ptScreen;
        EXPECT_EQ(c.op, Op::Ellipse);
        EXPECT_EQ(c.rect, CRect(i.x + d25 - e, i.y - e, i.x + d25 + e, i.y + e));
        EXPECT_EQ(c.state.brush.color, RGB(64, 64, 64));
    }
    {
        const float f[4] = {0, 1, 1, 1};
        CRecordingDC dc;
        PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
        DrawPlaneReleaseMarks(ctx, doc, memb, f);
        ASSERT_EQ(dc.GetRecords().size(), 1u);
        const CPoint i = doc.PeekRecord<CNode>(memb.nodeI)->m_ptScreen;
        const CPoint j = doc.PeekRecord<CNode>(memb.nodeJ)->m_ptScreen;
        const int x = i.x + static_cast<int>((j.x - i.x) * 0.45);
        EXPECT_EQ(dc.GetRecords()[0].op, Op::Polygon);
        EXPECT_EQ(dc.GetRecords()[0].points[0], CPoint(x - e, i.y - e));
    }
}

TEST_F(PlaneDrawing, MemberEndsRigidZonesAndPens)
{
    SteelSection();
    const int a = At(0, 0), b = At(600, 0);
    const int m = Bar(a, b);
    CMemb* memb = doc.PeekRecord<CMemb>(m);
    using namespace planebit;
    const int gap = MulDiv(25, 96, 254);
    const int zone = static_cast<int>(5000 / (100 * 254.0 / 96)); // 50 cm
    doc.m_Pen[planeslot::kRigid].lopnColor = RGB(0, 0, 255);
    doc.m_Pen[planeslot::kSelected].lopnColor = RGB(255, 0, 0);
    struct Case {
        const char* what;
        int endCode, rigidZone, frame;
        double ratio;
        bool selected, printing;
        int lineStart;          // where the member line starts (from node i)
        size_t circles;
        int circleRadius;
        COLORREF rigidPen;      // of the line drawn over the zone (0: none)
    } cases[] = {
        {"pin without zone", 1, 0, kFrameOn, 1, false, false, gap, 0, 0, 0},
        {"pin behind a zone", 1, 5000, kFrameOn, 1, false, false, zone, 1, 3, RGB(0, 0, 255)},
        {"stiff member", 1, 0, kFrameOn | kBoldWhenStiff, 30, false, false, gap, 1, 5, RGB(0, 0, 255)},
        {"stiff ratio, flag clear", 1, 0, kFrameOn, 30, false, false, gap, 0, 0, 0},
        {"frame off", 1, 5000, 0, 1, false, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        memb->endCode[0] = c.endCode;
        memb->rigidZone[0] = c.rigidZone;
        memb->ratio[2] = c.ratio;
        memb->SetSelected(c.selected);
        doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] = c.frame;
        CRecordingDC dc;
        const CPoint i = [&] {
            PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600), c.printing);
            DrawPlaneMemb(ctx, *memb);
            return doc.PeekRecord<CNode>(a)->m_ptScreen;
        }();
        const std::vector<const Record*> lines = Calls(dc, Op::Line);
        ASSERT_FALSE(lines.empty()) << c.what;
        EXPECT_EQ(lines[0]->points[0].x - i.x, c.lineStart) << c.what;
        const std::vector<const Record*> circles = Calls(dc, Op::Ellipse);
        ASSERT_EQ(circles.size(), c.circles) << c.what;
        if (c.circles) {
            EXPECT_EQ(circles[0]->rect.Width(), 2 * c.circleRadius) << c.what;
        }
        if (c.rigidPen != 0) {
            ASSERT_GE(lines.size(), 2u) << c.what;
            EXPECT_EQ(lines[1]->state.pen.color, c.rigidPen) << c.what;
            EXPECT_EQ(lines[1]->points[0], i) << c.what;
        } else {
            EXPECT_EQ(lines.size(), 1u) << c.what;
        }
    }

    // A selected member takes the selection pen on the screen, the member
    // pen on paper.
    memb->endCode[0] = 0;
    memb->rigidZone[0] = 0;
    memb->SetSelected(TRUE);
    doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] = kFrameOn;
    for (const bool printing : {false, true}) {
        CRecordingDC dc;
        PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600), printing);
        DrawPlaneMemb(ctx, *memb);
        const std::vector<const Record*> lines = Calls(dc, Op::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->state.pen.color == RGB(255, 0, 0), !printing);
    }

    // Ratios 1, 1, 1 write nothing; 1, 1, 2 "1,1,2" above the middle.
    memb->SetSelected(FALSE);
    doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] = kFrameOn | kStiffnessRatios;
    for (const double r : {1.0, 2.0}) {
        memb->ratio[2] = r;
        CRecordingDC dc;
        PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
        DrawPlaneMemb(ctx, *memb);
        EXPECT_EQ(Texts(dc), r == 1.0 ? std::vector<CString>{} : std::vector<CString>{L"1,1,2"});
    }

    // Two nodes on one screen point draw nothing.
    doc.PeekRecord<CNode>(b)->SetCoords(10, 0);
    CRecordingDC dc;
    PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
    DrawPlaneMemb(ctx, *memb);
    EXPECT_TRUE(dc.GetRecords().empty());
}

TEST_F(PlaneDrawing, RenderBandsInTheColourOfTheMaterialKind)
{
    SteelSection();
    const int a0 = At(0, 0), a1 = At(600, 0);
    const int m = Bar(a0, a1);
    CMemb* memb = doc.PeekRecord<CMemb>(m);
    memb->section = 99; // no section: a band of 10 cm in the colour of "undefined"
    struct Case {
        bool selected, printing;
        COLORREF fill;
    } cases[] = {
        {false, false, RGB(0, 153, 153)},
        {true, false, RGB(255, 0, 0)},
        {false, true, RGB(109, 109, 109)}, // (2 x 0 + 4 x 153 + 153) / 7 on paper without colour
    };
    doc.m_nPrintFlags = 0;
    for (const Case& c : cases) {
        memb->SetSelected(c.selected);
        CRecordingDC dc;
        PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600), c.printing);
        DrawPlaneMembSolid(ctx, *memb);
        const std::vector<const Record*> band = Calls(dc, Op::Polygon);
        ASSERT_EQ(band.size(), 1u);
        EXPECT_EQ(band[0]->state.brush.color, c.fill);
        EXPECT_EQ(band[0]->state.pen.color, RGB(0, 0, 0));
        // 5 cm either side of the axis: 1.9 units at 1:100 and 96 dpi.
        const CPoint i = doc.PeekRecord<CNode>(a0)->m_ptScreen;
        EXPECT_EQ(band[0]->points[0].y, i.y - 2);
        EXPECT_EQ(band[0]->points[3].y, i.y + 2);
    }
}

TEST_F(PlaneDrawing, SupportsInPlainPixelsForTheResultDiagrams)
{
    SteelSection();
    const int n = At(0, 0, 1);
    doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] = planebit::kFrameOn | planebit::kSupports;
    for (const int dpi : {96, 192}) {
        CRecordingDC dc(dpi, dpi);
        PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 1600, 1200));
        const CPoint p = doc.PeekRecord<CNode>(n)->m_ptScreen;
        DrawPlaneSupport(ctx, *doc.PeekRecord<CNode>(n));
        // The base line 10 pixels left of the node whatever the device.
        const std::vector<const Record*> lines = Calls(dc, Op::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->points[0], CPoint(p.x - 10, p.y + 8)) << dpi;
        dc.Clear();
        // The node's own symbol scales with the device: 11 units of dpi / 96.
        DrawPlaneNode(ctx, *doc.PeekRecord<CNode>(n), n);
        const std::vector<const Record*> own = Calls(dc, Op::Line);
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(own[0]->points[0], CPoint(p.x - 11 * dpi / 96, p.y + 8 * dpi / 96)) << dpi;
    }
}

TEST_F(PlaneDrawing, DesignMembersAlongTheirChains)
{
    SteelSection();
    // Three collinear members of 3 m in one check group, given out of order.
    const int n0 = At(0, 0), n1 = At(300, 0), n2 = At(600, 0), n3 = At(900, 0);
    for (const auto& [i, j] : {std::pair{n1, n2}, std::pair{n0, n1}, std::pair{n2, n3}})
        doc.PeekRecord<CMemb>(Bar(i, j))->checkGroup = 0;
    using namespace planebit;
    doc.m_ViewPos.m_nGroup[CViewPos::DesignGroup] = kDesignOn | kBucklingY | kBucklingZ;
    const std::vector<MemberGroupRoute> routes = FindPlaneMemberGroups(doc);
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0].route, (std::vector<int>{n0, n1, n2, n3}));
    EXPECT_DOUBLE_EQ(routes[0].length, 900);
    const std::vector<MemberGroupMark> marks =
        PlaneMemberGroupMarks(doc, routes[0], kDesignOn | kBucklingY | kBucklingZ);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].text, CString(L"2.000/2.000"));
    EXPECT_EQ(marks[0].segment, 1); // 4.5 m: on the middle member
    EXPECT_DOUBLE_EQ(marks[0].distance, 450);

    // On the screen only while its first and last members are visible; the
    // DXF writes it always.
    for (const bool hidden : {false, true}) {
        CRecordingDC dc;
        const CRect visible = hidden ? CRect(300, 0, 800, 600) : CRect(0, 0, 800, 600);
        PlaneDrawingPass ctx(doc, dc, visible);
        DrawPlaneDesignInfo(ctx);
        EXPECT_EQ(Texts(dc).size(), hidden ? 0u : 1u) << hidden;
    }
    CDxfFile dxf;
    dxf.SetLineTypeScale(100);
    PlaneDxfDrawing d(doc, dxf);
    DrawPlaneDesignInfoDxf(d);
    const std::vector<Entity> e = EntitiesOf(dxf.GetFileBytes());
    const std::vector<Entity> t = Only(e, "TEXT", "design_t");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].Point(11).x, 4500, 1e-9);

    // A closed ring has no open end and draws nothing.
    doc.PeekRecord<CMemb>(Bar(n3, n0))->checkGroup = 0;
    EXPECT_TRUE(FindPlaneMemberGroups(doc).empty());
}

// ---- the reference model ----

class PlaneReferenceDrawing : public PlaneDrawing {
protected:
    void SetUp() override
    {
        PlaneDrawing::SetUp();
        planeref::BuildPlaneReference(doc);
        ASSERT_TRUE(planeref::AnalysePlaneReference(doc));
    }
};

TEST_F(PlaneReferenceDrawing, FrameDrawing)
{
    doc.m_ViewPos.SetDisplayMode(0);
    CRecordingDC dc;
    ExpectGolden("plane-frame.txt", DrawFrame(dc));
    // Node numbers 1 to 9 and the label's text.
    const std::vector<CString> texts = Texts(dc);
    for (int n = 1; n <= 9; ++n)
        EXPECT_NE(std::find(texts.begin(), texts.end(), CString::Formatted(L" %i", n)), texts.end()) << n;
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString(L"通り芯 X1")), texts.end());
}

TEST_F(PlaneReferenceDrawing, RenderFormWithSpringsGroupsAndDimensions)
{
    doc.m_ViewPos.SetDisplayMode(0);
    doc.m_ViewPos.m_nRendering = 1;
    // The render form draws no member information or design annotation.
    doc.m_ViewPos.m_nGroup[CViewPos::DesignGroup] |= planebit::kDesignOn;
    CRecordingDC dc;
    {
        PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
        RenderPlaneSolid(ctx);
    }
    ExpectGolden("plane-render.txt", dc.GetText().ToUtf8());
    const std::vector<CString> texts = Texts(dc);
    for (const wchar_t* t : {L"1500kN/cm", L"2F", L"600", L"350", L" 1", L" 9", L"通り芯 X1"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), CString(t)), texts.end()) << CString(t).ToUtf8();
    for (const wchar_t* t : {L"1.000/0.500", L"[4]", L"J:80"})
        EXPECT_EQ(std::find(texts.begin(), texts.end(), CString(t)), texts.end()) << CString(t).ToUtf8();
}

TEST_F(PlaneReferenceDrawing, WhatTheModelDrawingAndTheRenderFormShowBesideTheFrame)
{
    // Self weights with the load group; dimension lines on paper with the
    // print flag 0x20 while the frame group is off: both only in the model
    // drawing.
    struct Case {
        bool render;
        bool weights, dimensions;
    };
    for (const Case c : {Case{false, true, true}, Case{true, false, false}}) {
        doc.m_ViewPos.SetDisplayMode(10);
        doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] &= ~planebit::kFrameOn;
        doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] |= planebit::kDimensionX;
        doc.m_ViewPos.m_nGroup[CViewPos::LoadGroup] |= planebit::kMemberWeights;
        doc.m_nPrintFlags = 0x20;
        CRecordingDC dc;
        {
            PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 4000, 5000), true);
            if (c.render)
                RenderPlaneSolid(ctx);
            else
                DrawPlaneModel(ctx);
        }
        const std::vector<CString> texts = Texts(dc);
        EXPECT_EQ(std::find(texts.begin(), texts.end(), CString(L"0.5(kN/m)")) != texts.end(), c.weights) << c.render;
        EXPECT_EQ(std::find(texts.begin(), texts.end(), CString(L"600")) != texts.end(), c.dimensions) << c.render;
    }
}

TEST_F(PlaneReferenceDrawing, WallFillsAndWeights)
{
    CRecordingDC dc;
    {
        PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
        doc.ForEachRecord<CWall>([&](CWall& w, int) { DrawPlaneWallRender(ctx, w); });
    }
    // Four fills (W5 has no substitute) through the foot and head corners,
    // inverting the screen under the colour of steel.
    const std::vector<const Record*> fills = Calls(dc, Op::Polygon);
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[0]->state.rop2, R2_NOTXORPEN);
    EXPECT_EQ(fills[0]->state.pen.style, PS_NULL);
    EXPECT_EQ(fills[0]->state.brush.color, doc.m_GlColor[CMate::kSteel]);
    EXPECT_EQ(fills[0]->points.size(), 5u); // the trace comes back to its first corner

    // Self weights of the load display with the factor of load 0 in "G+E".
    doc.m_ViewPos.SetDisplayMode(10);
    doc.m_ViewPos.m_nOutputLoad = planeref::kCombGE;
    doc.m_ViewPos.m_nGroup[CViewPos::LoadGroup] |= planebit::kMemberWeights | planebit::kWallWeights;
    doc.PeekRecord<CComb>(planeref::kCombGE)->m_dFactor[0] = 1.5;
    doc.PeekRecord<CWall>(0)->m_dWeightPerArea = 0.0003; // 3 kN/m2
    dc.Clear();
    {
        PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
        DrawPlaneSelfWeights(ctx);
    }
    const std::vector<CString> texts = Texts(dc);
    ASSERT_EQ(texts.size(), 13u); // twelve members, one wall
    EXPECT_EQ(texts[0], CString(L"0.75(kN/m)"));
    EXPECT_EQ(texts[12], CString::Formatted(L"4.5(%s)", static_cast<const wchar_t*>(UnitSystem::Label(UnitSystem::ForcePerArea))));
    // A case without the self-weight load shows none.
    doc.m_ViewPos.m_nOutputLoad = planeref::kCombSS;
    dc.Clear();
    {
        PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
        DrawPlaneSelfWeights(ctx);
    }
    EXPECT_TRUE(dc.GetRecords().empty());
}

TEST_F(PlaneReferenceDrawing, DesignInformation)
{
    doc.m_ViewPos.SetDisplayMode(60);
    CRecordingDC dc;
    ExpectGolden("plane-design.txt", DrawFrame(dc));
    const std::vector<CString> texts = Texts(dc);
    for (const wchar_t* t : {L"1.000/0.500", L"[1]", L"[4]", L"30", L"J:80"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), CString(t)), texts.end()) << CString(t).ToUtf8();
}

TEST_F(PlaneReferenceDrawing, ReleaseAndYieldMarksAfterAnIncrementalRun)
{
    ASSERT_GT(planeref::IncrementPlaneReference(doc), 0) << (boxes.Texts().empty() ? "" : boxes.Texts().back().ToUtf8());
    const int incremental = doc.GetRecordCount<CComb>() - 1;
    const CComb* comb = doc.GetComb(incremental);
    ASSERT_TRUE(comb);
    doc.m_ViewPos.SetDisplayMode(35);
    doc.m_ViewPos.m_nOutputLoad = incremental;
    doc.m_ViewPos.m_nGroup[CViewPos::StressGroup] |= planebit::kYieldSteps;
    CRecordingDC dc;
    int yielded = 0;
    {
        PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
        // The stress diagram's pen and font, as the result drawing selects them.
        ScopedSelect<CPen> pen(dc, &ctx.DocumentPen(planeslot::kStress));
        ScopedSelect<CFont> font(dc, &ctx.DocumentFont(planeslot::kStressFont));
        doc.ForEachRecord<CMemb>([&](CMemb& m, int index) {
            double v[9] = {};
            comb->GetMembStrs(doc, index, v);
            const double F[6] = {v[0], v[1], v[2], v[3], v[4], v[5]};
            DrawPlaneYieldMarks(ctx, doc, m, F);
            yielded += m.yieldMark[2] != 0 || m.yieldMark[3] != 0;
        });
        const float change[4] = {1, 1, 0.5f, 1};
        DrawPlaneReleaseMarks(ctx, doc, *doc.PeekRecord<CMemb>(planeref::kBeam67), change);
    }
    EXPECT_GT(yielded, 0);
    EXPECT_FALSE(Calls(dc, Op::Ellipse).empty());
    ExpectGolden("plane-marks.txt", dc.GetText().ToUtf8());
}

TEST_F(PlaneReferenceDrawing, FrameDxfWithTheDesignInformation)
{
    doc.m_ViewPos.SetDisplayMode(0);
    doc.m_ViewPos.m_nGroup[CViewPos::DesignGroup] |= planebit::kDesignOn;
    TestFolder folder;
    const CString path = folder.Path() + L"plane-frame.dxf";
    const DxfStatus status = WritePlaneDxf(doc, path);
    ASSERT_TRUE(status.Ok()) << status.detail.ToUtf8();
    EXPECT_TRUE(ReadBackDxf({{path.ToUtf8(),
                              {L" 1", L" 9", L"大梁G1(SN400)", L"6000", L"3500", L"1500kN/cm", L"W1(SN400)",
                               L"1.000/0.500", L"[4]", L"J:80", L"2F"}}}));
    const std::string bytes = ReadBytes(path);
    ExpectGolden("plane-frame.dxf", bytes);
    // The user's labels stay out of the file.
    EXPECT_EQ(bytes.find(CString(L"通り芯").ToCp932()), std::string::npos);

    const std::vector<Entity> e = EntitiesOf(bytes);
    // The simple beam from (6000, 7000) to (12000, 7000) on "girder"; the
    // X dimension line 20 mm (2000 units at 1:100) below the feet.
    bool beam = false;
    for (const Entity& g : Only(e, "LINE", "girder"))
        beam = beam || (g.Point(10).x == 6000 && g.Point(10).y == 7000 && g.Point(11).x == 12000);
    EXPECT_TRUE(beam);
    const std::vector<Entity> spans = Only(e, "TEXT", "span_t");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_NEAR(spans[0].Point(11).y, -2000, 1e-9);
    // The lateral ties of the design member: bow-ties of four lines each on
    // "yokox" at 2000 and 4000 along the beam.
    EXPECT_EQ(Only(e, "LINE", "yokox").size(), 8u);
}

} // namespace
