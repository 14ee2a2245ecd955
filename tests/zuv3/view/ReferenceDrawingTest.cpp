// The reference model analysed by F5 and drawn through the model's layers
// into a recording, in every drawing mode; the recordings are compared with
// the golden files in tests/zuv3/view/golden (README.md says what each shows).
// Setting ZUV_WRITE_GOLDEN=1 writes the current recordings there instead; a
// file written so must be read and checked before it is committed.
#include "ReferenceModel.h"
#include "ViewTestSupport.h"
#include "tests/support/TestPaths.h"

#include "framework/base/File.h"
#include "tests/support/GoldenFile.h"
#include "zuv3/loads/DetailStrs.h"
#include "zuv3/model/Strs.h"
#include "zuv3/view/DetailStrsDrawer.h"
#include "zuv3/view/ModelLayers.h"
#include "zuv3/view/StressDiagram.h"

#include <algorithm>
#include <cstdlib>

#ifndef ZUV3_VIEW_GOLDEN_DIR
#error "ZUV3_VIEW_GOLDEN_DIR names the folder of the golden files"
#endif

namespace {

class ReferenceDrawing : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        ASSERT_TRUE(reference::BuildAndAnalyse(doc)) << (boxes.Texts().empty() ? "" : boxes.Texts()[0].ToUtf8());
        boxes.Clear();
    }

    // Draws the model in a display mode (with the output load case, -1 for
    // none) into a recording of a 96 dpi screen of 800 x 600.
    std::string DrawMode(int mode, int outputLoad, CRecordingDC& dc)
    {
        doc.m_ViewPos.SetDisplayMode(mode);
        doc.m_ViewPos.m_nOutputLoad = outputLoad;
        {
            DrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
            DrawModel(ctx);
        }
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].ToUtf8();
        return dc.GetText().ToUtf8();
    }

    // Compares a recording with its golden file, or writes the file.
    static void ExpectGolden(const std::string& name, const std::string& text)
    {
        ExpectGoldenBytes(text, std::string(TestPath(ZUV3_VIEW_GOLDEN_DIR)) + "/" + name);
    }
};

} // namespace

TEST_F(ReferenceDrawing, FrameDrawing)
{
    doc.m_nMembDisplay = 1; // the member axes too
    CRecordingDC dc;
    const std::string text = DrawMode(0, -1, dc);
    ExpectGolden("reference-frame.txt", text);
    // Node numbers of every node, the wall, floor and framing names, the
    // label and the dimension lines' spacings.
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(FindText(dc, CString::Formatted(L" %i", n))) << n;
    for (const wchar_t* t : {L"W1(Fc24)", L"S1", L"F1", L"通り芯 Y1", L"参照モデル", L"600", L"500", L"350"})
        EXPECT_TRUE(FindText(dc, t)) << CString(t).ToUtf8();
}

TEST_F(ReferenceDrawing, LoadDrawing)
{
    CRecordingDC dc;
    ExpectGolden("reference-loads.txt", DrawMode(10, -1, dc));
    for (const wchar_t* t : {L"CMQ", L"20kN", L"My:5 kN･m", L"30kN ", L" 20℃", L"2mm", L"3 kN/m2", L"5(kN/㎡)"})
        EXPECT_TRUE(FindText(dc, t)) << CString(t).ToUtf8();
}

TEST_F(ReferenceDrawing, LoadsOfTheOutputCaseWithItsFactors)
{
    // Two more cases: case 1 doubled, and case 0 with factor 0 beside case 1.
    CComb* doubled = doc.AddComb(L"2E", 1, 2.0);
    CComb* without = doc.AddComb(L"0G+E", 0, 0.0);
    without->m_nLoad[1] = 1;
    without->m_dFactor[1] = 1.0;
    ASSERT_TRUE(doubled && without);
    struct Case {
        int outputLoad;
        std::vector<const wchar_t*> drawn, notDrawn;
    };
    // "20kN" a nodal load of case 1, "3 kN/m2" the floor load of case 0,
    // " 20℃" the temperature of case 2, "20kN/m" the simple beam's load of
    // case 3.
    const Case cases[] = {
        {-1, {L"20kN", L"3 kN/m2", L" 20℃", L"20kN/m"}, {}},
        {1, {L" 20℃", L"2mm"}, {L"20kN", L"3 kN/m2", L"20kN/m"}},
        {reference::kSimpleCase, {L"20kN/m"}, {L"20kN", L" 20℃", L"3 kN/m2"}},
        // Case 1 doubled: its point loads of 20, 5 and 30 kN (the last on
        // the rigid floor) at twice their size.
        {3, {L"40kN", L"10kN", L"60kN "}, {L"5kN", L"30kN ", L"3 kN/m2", L" 20℃"}},
        {4, {L"20kN"}, {L"3 kN/m2", L" 20℃"}},
        // An index naming no case: drawn as without one, and forgotten.
        {99, {L"20kN", L"3 kN/m2", L" 20℃"}, {}},
    };
    for (const Case& c : cases) {
        CRecordingDC dc;
        DrawMode(10, c.outputLoad, dc);
        for (const wchar_t* t : c.drawn)
            EXPECT_TRUE(FindText(dc, t)) << c.outputLoad << " " << CString(t).ToUtf8();
        for (const wchar_t* t : c.notDrawn)
            EXPECT_FALSE(FindText(dc, t)) << c.outputLoad << " " << CString(t).ToUtf8();
        if (c.outputLoad == 99) {
            EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, -1);
        }
    }
}

TEST_F(ReferenceDrawing, SimpleBeamMomentOrdinateIsWL2Over8)
{
    // Type A, ordinary diagrams of the case "SS".
    doc.m_ViewPos.m_nGroup[CViewPos::StressGroup] &= ~((1 << 9) | (1 << 10));
    CRecordingDC dc;
    const std::string text = DrawMode(35, reference::kSimpleCase, dc);
    ExpectGolden("reference-moment-ss.txt", text);
    // The mid-span value wL²/8 = 0.2 x 600² / 8 = 9000 kN cm = 90 kN m
    // (negative about the beam's y axis: sagging), drawn on the tension
    // side, S x 9000 / (the largest moment) below the beam's middle, S the
    // largest-stress length (20 mm: 76 units at 96 dpi).
    const Record* label = FindText(dc, L" -90.00 ");
    ASSERT_TRUE(label);
    const CMemb& beam = *doc.m_MembArray[reference::kSimpleBeam];
    const CPoint pi = doc.m_NodeArray[beam.m_nNodeI]->m_ptScreen, pj = doc.m_NodeArray[beam.m_nNodeJ]->m_ptScreen;
    const CPoint mid((pi.x + pj.x) / 2, (pi.y + pj.y) / 2);
    const double ordinate = 76 * 9000 / doc.m_ZUV.m_dMaxStrs[2];
    EXPECT_NEAR(std::hypot(label->points[0].x - mid.x, label->points[0].y - mid.y), ordinate, 1.0);
    EXPECT_NEAR(label->points[0].y - mid.y, ordinate, 1.0); // down the screen
}

TEST_F(ReferenceDrawing, DetailedDiagramsCloseOnTheirEndLinesAndPeakAtWL2Over8)
{
    using namespace stressbit;
    CRecordingDC frame;
    DrawMode(0, -1, frame); // the nodes' device points
    // A diagram is the line from each end node to its end ordinate and the
    // polyline through the section forces at the positions: the polyline
    // starts on the end-i line's tip and its first and last positions (the
    // member's ends) meet the tips of the two end lines, so the section
    // forces and the end forces must agree in sign and unit.
    struct Case {
        int member, comb, mask;
    };
    const Case cases[] = {
        {reference::kSimpleBeam, reference::kSimpleCase, kDiagramMy},
        {reference::kBeam67, 0, kDiagramMy},
        {reference::kBeam67, 0, kDiagramQz},
        {reference::kBeam67, 0, kDiagramN},
        {reference::kBeam78, 0, kDiagramMy},
        {reference::kBeam69, 0, kDiagramMz},
        {reference::kBeam69, 0, kDiagramQy},
        {0, 0, kDiagramN}, // a column
    };
    constexpr int S = 76; // 20 mm at 96 dpi
    for (const Case& c : cases) {
        const CComb& comb = *doc.m_CombArray[c.comb];
        const CMemb& memb = *doc.m_MembArray[c.member];
        const CPoint pi = doc.m_NodeArray[memb.m_nNodeI]->m_ptScreen, pj = doc.m_NodeArray[memb.m_nNodeJ]->m_ptScreen;
        MemberForceVector V{};
        comb.GetMembStrs(doc, c.member, V);
        const CDetailStrs detail(doc, c.member, &comb, CDetailStrs::kFrameDiagram);
        CRecordingDC dc;
        {
            DrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
            DetailStrsDrawer(ctx).Draw(detail, V, c.mask, S, memb, pi, pj);
        }
        const auto lines = Calls(dc, Op::Line);
        const auto polylines = Calls(dc, Op::Polyline);
        ASSERT_EQ(lines.size(), 2u) << c.member << "/" << c.mask;
        ASSERT_EQ(polylines.size(), 1u) << c.member << "/" << c.mask;
        const std::vector<CPoint>& p = polylines[0]->points;
        ASSERT_EQ(p.size(), static_cast<size_t>(detail.GetPositionCount()) + 1);
        const CPoint i1 = lines[0]->points[1], j1 = lines[1]->points[1];
        EXPECT_EQ(lines[0]->points[0], pi);
        EXPECT_EQ(lines[1]->points[0], pj);
        EXPECT_EQ(p.front(), i1);
        EXPECT_LE(std::abs(p[1].x - i1.x) + std::abs(p[1].y - i1.y), 2) << c.member << "/" << c.mask;
        EXPECT_LE(std::abs(p.back().x - j1.x) + std::abs(p.back().y - j1.y), 2) << c.member << "/" << c.mask;
        if (c.member == reference::kSimpleBeam) {
            // The pinned ends carry no moment; the largest ordinate is wL²/8
            // = 9000 kN cm at mid-span, S x 9000 / (the largest moment) down
            // the screen.
            EXPECT_EQ(i1, pi);
            EXPECT_EQ(j1, pj);
            const CPoint mid((pi.x + pj.x) / 2, (pi.y + pj.y) / 2);
            double deepest = 0;
            for (const CPoint& q : p)
                deepest = std::max(deepest, q.y - (pi.y + (pj.y - pi.y) * double(q.x - pi.x) / (pj.x - pi.x)));
            EXPECT_NEAR(deepest, S * 9000 / doc.m_ZUV.m_dMaxStrs[2], 1.0);
            EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&](const CPoint& q) { return std::abs(q.x - mid.x) <= 1; }));
        }
    }
}

TEST_F(ReferenceDrawing, StressDrawingsOfTheCombinedCase)
{
    // Bending moments with the default settings: texts along the members
    // and the detailed diagrams of loaded members.
    CRecordingDC moments;
    ExpectGolden("reference-moment.txt", DrawMode(35, 0, moments));
    CRecordingDC shear;
    ExpectGolden("reference-shear.txt", DrawMode(33, 0, shear));
    CRecordingDC axial;
    ExpectGolden("reference-axial.txt", DrawMode(31, 0, axial));
    // The restraint change of member 6 acts in case 1, which "G+E" holds:
    // its i-end mark (a dark-grey circle of radius 5) is drawn.
    bool mark = false;
    for (const Record& r : moments.GetRecords())
        mark = mark || (r.op == Op::Ellipse && r.rect.Width() == 10 && r.state.brush.color == RGB(64, 64, 64));
    EXPECT_TRUE(mark);
    // The texts run along the members: a vertical member's at 0, a
    // horizontal one's at 900.
    bool turned = false;
    for (const Record& r : moments.GetRecords())
        turned = turned || (r.op == Op::TextOut && r.state.font.lfEscapement != 0);
    EXPECT_TRUE(turned);
}

TEST_F(ReferenceDrawing, DeformationAndReactions)
{
    CRecordingDC disp;
    ExpectGolden("reference-disp.txt", DrawMode(20, 0, disp));
    EXPECT_FALSE(Calls(disp, Op::PolyBezier).empty()); // curved members
    CRecordingDC reactions;
    ExpectGolden("reference-reactions.txt", DrawMode(50, 0, reactions));
    doc.m_ViewPos.m_nGroup[CViewPos::ReactionGroup] |= 1 << 7;
    CRecordingDC arrows;
    ExpectGolden("reference-reaction-arrows.txt", DrawMode(50, 0, arrows));
}

TEST_F(ReferenceDrawing, SectionCheckInformation)
{
    CRecordingDC dc;
    ExpectGolden("reference-design.txt", DrawMode(60, -1, dc));
    // Group 1 (members 6 and 7, 12 m): buckling factors at 6 m, the face at
    // 30 cm, the splice 80 cm before the end, ties every 4 m; member 8's
    // face about z.
    for (const wchar_t* t : {L"1.000/0.500", L"30", L"J:80", L"20"})
        EXPECT_TRUE(FindText(dc, t)) << CString(t).ToUtf8();
}

TEST_F(ReferenceDrawing, PassesLeakNoDrawingObject)
{
    // Every mode once more on a 600 dpi recording: the fixture checks that
    // nothing leaked and nothing stayed selected; the member ends scale by
    // 600 / 96.
    CRecordingDC screen;
    DrawMode(0, -1, screen);
    const CPoint at96 = doc.m_NodeArray[8]->m_ptScreen;
    for (int mode : {0, 10, 20, 31, 33, 35, 50, 60}) {
        CRecordingDC paper(600, 600);
        doc.m_ViewPos.SetDisplayMode(mode);
        doc.m_ViewPos.m_nOutputLoad = mode >= 20 && mode <= 50 ? 0 : -1;
        DrawingPass ctx(doc, paper, CRect(0, 0, 5000, 3750), true);
        DrawModel(ctx);
        EXPECT_FALSE(paper.GetRecords().empty()) << mode;
    }
    const CPoint at600 = doc.m_NodeArray[8]->m_ptScreen;
    EXPECT_NEAR(at600.x / 6.25, at96.x, 1.0);
    EXPECT_NEAR(at600.y / 6.25, at96.y, 1.0);
}
