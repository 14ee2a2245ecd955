// The reference plane model (tests/zuv2/support/PlaneReferenceModel.h: a
// record of every kind, walls of every method) analysed by the stress
// calculation and by the incremental analysis, drawn through the view's
// result and load layers into recordings of a 96 dpi screen and written by
// the DXF export command: loads with the walls' weight loads, the deformed
// shape, N, Q and M diagrams with their labels, reactions, the restraint
// change's marks and the yield marks with their steps. The recordings and
// files are compared with tests/zuv2/view/golden (README.md says what each
// shows); ZUV_WRITE_GOLDEN=1 writes the current ones instead, to be read
// before they are committed.
#include "tests/zuv2/analysis/PlaneFrameFixture.h"
#include "tests/zuv2/support/PlaneReferenceModel.h"
#include "tests/zuv2/view/PlaneViewGolden.h"

#include "framework/gdi/DCScopes.h"
#include "framework/gdi/RecordingDC.h"
#include "tests/support/RecordedCalls.h"
#include "tests/support/ReportFiles.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv_common/dxf/DxfEntities.h"
#include "tests/zuv_common/dxf/DxfReadBack.h"
#include "zuv2/view/PlaneDrawContext.h"
#include "zuv2/view/PlaneDxf.h"
#include "zuv2/view/PlaneFrameBits.h"
#include "zuv2/view/PlaneFrameDrawing.h"
#include "zuv2/view/PlaneResultDrawing.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace zuv2;
using Op = CRecordingDC::Op;

// The stresses word: values along the members, curved by the member loads.
constexpr int kAlongAndCurved = stresswordbit::kTextsAlong | stresswordbit::kDetailed;

class PlaneReferenceResults : public PlaneFrameFixture {
protected:
    void SetUp() override
    {
        PlaneFrameFixture::SetUp();
        UnitSystem::Select(1);
        planeref::BuildPlaneReference(doc);
        // One metre lower than the frame recordings, so that the loads on
        // the roof stay on the screen: y = (95 - Z / 100) x 96 / 25.4, the
        // nodes at y = 359, 227 and 94.
        doc.m_ViewPos.m_ptOrigin = CPoint(-400, 950);
        ASSERT_TRUE(planeref::AnalysePlaneReference(doc)) << FirstMessage();
        boxes.Clear();
    }

    std::string FirstMessage() const { return boxes.Texts().empty() ? "" : boxes.Texts()[0].ToUtf8(); }

    // The view's mode with the output load (-1: none); the stresses word's
    // along-member bits as given, reactions as text.
    void Show(int mode, int outputLoad, int alongBits = 0)
    {
        CViewPos& v = doc.m_ViewPos;
        v.SetDisplayMode(mode);
        v.m_nOutputLoad = outputLoad;
        v.m_nGroup[CViewPos::StressGroup] = (v.m_nGroup[CViewPos::StressGroup] & ~kAlongAndCurved) | alongBits;
        v.m_nGroup[CViewPos::ReactionGroup] &= ~reactionbit::kArrows;
    }

    // The result and load layers, then the self weights, as the view draws
    // them, into a recording of 800 x 600.
    std::string Draw(CRecordingDC& dc)
    {
        {
            PlaneDrawingPass ctx(doc, dc, CRect(0, 0, 800, 600));
            DrawPlaneResultsAndLoads(ctx, doc);
            DrawPlaneSelfWeights(ctx);
        }
        EXPECT_TRUE(boxes.Texts().empty()) << FirstMessage();
        return dc.GetText().ToUtf8();
    }
    std::string Draw()
    {
        CRecordingDC dc;
        return Draw(dc);
    }

    static void ExpectGolden(const std::string& name, const std::string& bytes) { ExpectPlaneGolden(name, bytes); }

    std::string Export(const wchar_t* name) { return ExportPlaneDxfTo(doc, folder.Path() + name); }

    // The dark grey circle of a restraint change released at i: 1.3 mm
    // (5 units) about the point 2.5 mm (9 units) from node 6 (151, 94)
    // along beam 8.
    static bool HasReleaseCircle(const CRecordingDC& dc)
    {
        for (const CRecordingDC::Record* r : RecordedCalls(dc, Op::Ellipse))
            if (r->rect == CRect(155, 89, 165, 99) && r->state.brush.color == RGB(64, 64, 64))
                return true;
        return false;
    }

    ScriptedMessageBoxes boxes;
    TestFolder folder;
};

TEST_F(PlaneReferenceResults, LoadsWithTheWallWeightsAsMemberLoads)
{
    // The walls' weights as the member loads they hand to the beams (loads
    // bit 10 clear), the members' as labels.
    Show(10, -1);
    doc.m_ViewPos.m_nGroup[CViewPos::LoadGroup] &= ~planebit::kWallWeightText;
    CRecordingDC dc;
    ExpectGolden("ref-loads.txt", Draw(dc));
    const std::vector<CString> texts = RecordedTexts(dc);
    // W1's 3 kN/m² over 6 m x 3.5 m, half to the beam below and half to the
    // beam above: 5.25 kN/m each.
    for (const wchar_t* t : {L"10kN", L"20kN/m", L" 20 ~ 0℃", L" 2mm", L"0.5(kN/m)", L"5.25kN/m"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), CString(t)), texts.end()) << CString(t).ToUtf8();

    // With bit 10 the wall's weight is one text per area at its centre.
    doc.m_ViewPos.m_nGroup[CViewPos::LoadGroup] |= planebit::kWallWeightText;
    CRecordingDC text;
    Draw(text);
    const std::vector<CString> asText = RecordedTexts(text);
    const CString perArea = CString::Formatted(L"3(%s)", static_cast<const wchar_t*>(UnitSystem::Label(UnitSystem::ForcePerArea)));
    EXPECT_NE(std::find(asText.begin(), asText.end(), perArea), asText.end());
    EXPECT_EQ(std::find(asText.begin(), asText.end(), CString(L"5.25kN/m")), asText.end());

    // The same loads in the file, the wall weights on "mload" and "mload_t".
    doc.m_ViewPos.m_nGroup[CViewPos::LoadGroup] &= ~planebit::kWallWeightText;
    const std::string bytes = Export(L"ref-loads.dxf");
    EXPECT_TRUE(ReadBackDxf({{(folder.Path() + L"ref-loads.dxf").ToUtf8(), {L"10kN", L"20kN/m", L"5.25kN/m"}}}));
    ExpectGolden("ref-loads.dxf", bytes);
}

TEST_F(PlaneReferenceResults, ForceDiagramsDeformedShapeAndReactions)
{
    struct View {
        const char* golden;
        int mode, outputLoad, alongBits;
        bool releaseMarks;
    } views[] = {
        {"ref-axial-ge.txt", 31, planeref::kCombGE, 0, true},
        {"ref-shear-ge.txt", 33, planeref::kCombGE, 0, true},
        {"ref-moment-ge.txt", 35, planeref::kCombGE, 0, true},
        {"ref-moment-ge-along.txt", 35, planeref::kCombGE, kAlongAndCurved, true},
        {"ref-moment-ss.txt", 35, planeref::kCombSS, 0, false},
        {"ref-disp-ge.txt", 20, planeref::kCombGE, 0, false},
        {"ref-reactions-ss.txt", 50, planeref::kCombSS, 0, false},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.golden);
        Show(v.mode, v.outputLoad, v.alongBits);
        CRecordingDC dc;
        ExpectGolden(v.golden, Draw(dc));
        // The restraint change of load 2 marks the last diagram before it
        // acts: those of "G+E", which holds load 1.
        EXPECT_EQ(HasReleaseCircle(dc), v.releaseMarks);
    }
    // Reaction arrows.
    Show(50, planeref::kCombGE);
    doc.m_ViewPos.m_nGroup[CViewPos::ReactionGroup] |= reactionbit::kArrows;
    ExpectGolden("ref-reaction-arrows-ge.txt", Draw());
}

// The simple beam under 20 kN/m of "SS": its mid-span ordinate is the
// diagram length times wL²/8 over the largest moment of the results (the
// walls' included), its label " +90.00 " (kN·m), on the screen and in the
// file. The diagram length is 50 mm here, so that the ordinate is large.
TEST_F(PlaneReferenceResults, TheSimpleBeamsMidSpanOrdinate)
{
    Show(35, planeref::kCombSS);
    doc.m_ViewPos.m_nLength[CViewPos::StressLength] = 500;
    const double wl2 = planeref::kSimpleLoad * planeref::kSimpleSpan * planeref::kSimpleSpan / 8; // kN cm
    const double largest = doc.m_ZUV.maxForce[2];
    ASSERT_GE(largest, wl2 - 1e-6);

    // Screen: the beam from node 7 (378, 94) to node 8 (605, 94), the
    // diagram length MulDiv(500, 96, 254) = 188 units, the sagging side
    // below the beam; whole units.
    CRecordingDC dc;
    Draw(dc);
    bool onScreen = false;
    for (const CRecordingDC::Record* r : RecordedCalls(dc, Op::Line))
        for (const CPoint& p : r->points)
            if (p.x == 491 && p.y > 95 && p.y < 160) { // the roof beam's band
                EXPECT_NEAR(p.y - 94, 188 * wl2 / largest, 1.0);
                onScreen = true;
            }
    EXPECT_TRUE(onScreen);
    const std::vector<CString> texts = RecordedTexts(dc);
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString(L" +90.00 ")), texts.end());

    // File: the beam from (6000, 7000) to (12000, 7000), the diagram 5000
    // units long (50 mm at 1:100); coordinates stand to 0.01.
    const std::vector<Entity> e = EntitiesOf(Export(L"moment-ss.dxf"));
    bool inFile = false;
    for (const Entity& line : Only(e, "LINE", "strs"))
        for (int code : {10, 11})
            if (std::fabs(line.Point(code).x - 9000) < 1e-6 && line.Point(code).y > 5500 &&
                line.Point(code).y < 6990) { // the roof beam's band
                EXPECT_NEAR(line.Point(code).y, 7000 - 5000 * wl2 / largest, 0.005);
                inFile = true;
            }
    EXPECT_TRUE(inFile);
    const std::vector<CString> moments = TextsOn(e, "bend_t");
    EXPECT_NE(std::find(moments.begin(), moments.end(), CString(L" +90.00 ")), moments.end());
}

// The stress view of "G+E" in the file carries the restraint change's
// marks on "hinji": five circles of outer radius 100, 125 units from node 6
// (0, 7000) along beam 8.
TEST_F(PlaneReferenceResults, TheStressFileCarriesTheReleaseMarks)
{
    Show(35, planeref::kCombGE);
    const std::string bytes = Export(L"ref-moment-ge.dxf");
    EXPECT_TRUE(ReadBackDxf({{(folder.Path() + L"ref-moment-ge.dxf").ToUtf8(), {}}}));
    ExpectGolden("ref-moment-ge.dxf", bytes);
    const std::vector<Entity> circles = Only(EntitiesOf(bytes), "CIRCLE", "hinji");
    ASSERT_EQ(circles.size(), 5u);
    EXPECT_NEAR(circles[0].Point(10).x, 125, 1e-9);
    EXPECT_NEAR(circles[0].Point(10).y, 7000, 1e-9);

    Show(35, planeref::kCombSS);
    EXPECT_TRUE(Only(EntitiesOf(Export(L"ref-moment-ss.dxf")), "CIRCLE", "hinji").empty());
}

// After the incremental analysis its case shows where the members yielded,
// with the step of each end, and no restraint-change marks.
TEST_F(PlaneReferenceResults, YieldMarksWithTheirStepsAfterTheIncrementalRun)
{
    ASSERT_GT(planeref::IncrementPlaneReference(doc), 0) << FirstMessage();
    boxes.Clear();
    const int incremental = doc.GetRecordCount<CComb>() - 1;
    ASSERT_TRUE(doc.GetComb(incremental)->m_bIncremental);
    Show(35, incremental);
    ASSERT_NE(doc.m_ViewPos.m_nGroup[CViewPos::StressGroup] & planebit::kYieldSteps, 0);

    // The steps drawn are those the members keep for their yielded ends.
    std::vector<CString> steps;
    doc.ForEachRecord<CMemb>([&](const CMemb& m, int) {
        for (int end : {2, 3})
            if (m.yieldMark[end] != 0)
                steps.push_back(CString::Formatted(L" %i", m.yieldMark[end]));
    });
    ASSERT_FALSE(steps.empty());
    CRecordingDC dc;
    ExpectGolden("ref-yield.txt", Draw(dc));
    EXPECT_FALSE(HasReleaseCircle(dc));
    const std::vector<CString> texts = RecordedTexts(dc);
    for (const CString& s : steps)
        EXPECT_NE(std::find(texts.begin(), texts.end(), s), texts.end()) << s.ToUtf8();
    // The yield circles: 1 mm (4 units) in radius, dark grey.
    size_t circles = 0;
    for (const CRecordingDC::Record* r : RecordedCalls(dc, Op::Ellipse))
        circles += r->rect.Width() == 8 && r->state.brush.color == RGB(64, 64, 64);
    EXPECT_GE(circles, steps.size());

    const std::string bytes = Export(L"ref-yield.dxf");
    const std::vector<Entity> e = EntitiesOf(bytes);
    std::vector<CString> inFile = TextsOn(e, "zoubun");
    std::vector<CString> expected = steps;
    std::sort(inFile.begin(), inFile.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(inFile, expected);
    EXPECT_EQ(Only(e, "CIRCLE", "zoubun").size(), 5 * steps.size());
    EXPECT_TRUE(Only(e, "CIRCLE", "hinji").empty());
    EXPECT_TRUE(ReadBackDxf({{(folder.Path() + L"ref-yield.dxf").ToUtf8(), {}}}));
    ExpectGolden("ref-yield.dxf", bytes);
}

} // namespace
