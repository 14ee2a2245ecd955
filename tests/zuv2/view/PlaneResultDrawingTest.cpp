// The plane model of PlaneLoadModel.h analysed and incremented, drawn through
// the view's result and load layers into a recording in every result mode
// and written by the DXF export command in its load and stress views. The
// recordings and files are compared with the golden files in
// tests/zuv2/view/golden (README.md says what each shows); ZUV_WRITE_GOLDEN=1
// writes the current ones there instead, to be read before they are
// committed. Every DXF file is read back by the independent reader.
#include "tests/zuv2/view/PlaneLoadModel.h"
#include "tests/zuv2/view/PlaneViewGolden.h"

#include "framework/base/File.h"
#include "tests/support/ReportFiles.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv_common/dxf/DxfEntities.h"
#include "tests/zuv_common/dxf/DxfReadBack.h"
#include "zuv2/view/PlaneDxf.h"
#include "zuv2/view/PlaneResultDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace zuv2;

class PlaneResultDrawing : public PlaneLoadModel {
protected:
    void SetUp() override
    {
        PlaneLoadModel::SetUp();
        Build();
        ASSERT_TRUE(Analyse()) << (boxes.Texts().empty() ? "" : boxes.Texts()[0].ToUtf8());
        boxes.Clear();
    }

    // The recording of DrawMode's picture.
    std::string DrawMode(int mode, int outputLoad, int stressBits = 0, bool reactionArrows = false)
    {
        CRecordingDC dc(96, 96);
        Record(dc, mode, outputLoad, stressBits, reactionArrows);
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].ToUtf8();
        return dc.GetText().ToUtf8();
    }

    // The layers in a display mode with the output load (-1: none) into a
    // recording of a 96 dpi screen; the values along the members and the
    // member loads in the diagrams (stress word bits 0x200, 0x400) and the
    // reaction arrows (reaction word bit 0x80) as given.
    void Record(CRecordingDC& dc, int mode, int outputLoad, int stressBits, bool reactionArrows = false)
    {
        CViewPos& v = doc.m_ViewPos;
        v.SetDisplayMode(mode);
        v.m_nOutputLoad = outputLoad;
        v.m_nGroup[CViewPos::StressGroup] = (v.m_nGroup[CViewPos::StressGroup] & ~0x600) | stressBits;
        v.m_nGroup[CViewPos::ReactionGroup] = (v.m_nGroup[CViewPos::ReactionGroup] & ~0x80) | (reactionArrows ? 0x80 : 0);
        Pass pass(doc, dc, 96);
        DrawPlaneResultsAndLoads(*pass, doc);
    }

    static void ExpectGolden(const std::string& name, const std::string& text) { ExpectPlaneGolden(name, text); }

    std::string Export(const wchar_t* name) { return ExportPlaneDxfTo(doc, folder.Path() + name); }

    TestFolder folder;
};

TEST_F(PlaneResultDrawing, EveryResultModeMatchesItsGoldenRecording)
{
    ExpectGolden("plane-loads.txt", DrawMode(10, -1));
    ExpectGolden("plane-loads-lc01.txt", DrawMode(10, 1));
    ExpectGolden("plane-axial.txt", DrawMode(31, 1));
    ExpectGolden("plane-shear.txt", DrawMode(33, 1));
    ExpectGolden("plane-moment.txt", DrawMode(35, 1));
    // Values along the members, curved where member loads act.
    ExpectGolden("plane-moment-detail.txt", DrawMode(35, 1, 0x200 | 0x400));
    ExpectGolden("plane-moment-detail-upright.txt", DrawMode(35, 1, 0x400));
    ExpectGolden("plane-disp.txt", DrawMode(20, 1));
    ExpectGolden("plane-reactions.txt", DrawMode(50, 0));
    ExpectGolden("plane-reaction-arrows.txt", DrawMode(50, 0, 0, true));
}

// A selected member's values stand where they stand unselected, on the
// pink background, in every form of the moment view: upright or along the
// member, straight or curved under its loads. The other members' values keep
// theirs.
TEST_F(PlaneResultDrawing, SelectingAMemberPutsItsValuesOnPinkInPlace)
{
    CMemb& beam = *doc.PeekRecord<CMemb>(2); // under member loads
    for (int bits : {0, 0x200, 0x400, 0x600}) {
        CRecordingDC plain(96, 96), selected(96, 96);
        Record(plain, 35, 1, bits);
        beam.m_bSelected = true;
        Record(selected, 35, 1, bits);
        beam.m_bSelected = false;
        EXPECT_GT(ExpectSameTextsOnBackground(plain, selected, RGB(255, 200, 200)), 0) << bits;
    }
}

// The loads the incremental analysis raised stand with its total load
// factor to one decimal, on the screen and in the file; the other loads of
// the case with the case's factors.
TEST_F(PlaneResultDrawing, IncrementLoadsShowTheTotalLoadFactorToOneDecimal)
{
    ASSERT_GT(Increment(), 0) << (boxes.Texts().empty() ? "" : boxes.Texts()[0].ToUtf8());
    boxes.Clear();
    const int incremental = doc.GetRecordCount<CComb>() - 1;
    ASSERT_TRUE(doc.GetComb(incremental)->m_bIncremental);
    const double total = doc.GetIncTotalFactor();
    const CString shown = CString::Formatted(L"%.1fkN", 10 * total);

    const std::string screen = DrawMode(10, incremental);
    EXPECT_NE(screen.find("\"" + shown.ToUtf8() + "\""), std::string::npos) << shown.ToUtf8();
    ExpectGolden("plane-increment-loads.txt", screen);

    doc.m_ViewPos.SetDisplayMode(10);
    doc.m_ViewPos.m_nOutputLoad = incremental;
    const std::string bytes = Export(L"increment.dxf");
    EXPECT_EQ(TextsOn(EntitiesOf(bytes), "nload_t"), std::vector<CString>{shown});
    EXPECT_TRUE(ReadBackDxf({{(folder.Path() + L"increment.dxf").ToUtf8(), {shown}}}));
}

TEST_F(PlaneResultDrawing, TheLoadAndStressViewsExportAsTheirGoldenFiles)
{
    struct View {
        const wchar_t* file;
        int mode, outputLoad;
        std::vector<CString> texts;
    } views[] = {
        {L"plane-loads.dxf", 10, -1, {L" 20℃", L"CMQ"}},
        {L"plane-loads-lc01.dxf", 10, 1, {L" 20℃", L"20kN"}},
        {L"plane-moment.dxf", 35, 1, {}},
        {L"plane-axial.dxf", 31, 1, {}},
        {L"plane-disp.dxf", 20, 1, {}},
        {L"plane-reactions.dxf", 50, 1, {}},
    };
    // A type-0 load shows "CMQ" whatever the settings.
    Load(4, 0, memberload::kDirect, CMLoad::kGlobalZ, {0, 0, 0, 0, 0, 0});
    doc.ResolveLoadPaths();
    for (const View& v : views) {
        SCOPED_TRACE(CString(v.file).ToUtf8());
        doc.m_ViewPos.SetDisplayMode(v.mode);
        doc.m_ViewPos.m_nOutputLoad = v.outputLoad;
        const std::string bytes = Export(v.file);
        ASSERT_FALSE(bytes.empty());
        EXPECT_TRUE(ReadBackDxf({{(folder.Path() + v.file).ToUtf8(), v.texts}}));
        ExpectGolden(CString(v.file).ToUtf8(), bytes);
    }
}

// The analysed model moved 2,500,000 cm along X, where its stored
// coordinates times 10 pass the int range: the loads of LC01 and its
// displacement, axial force, moment and reaction diagrams are exported at
// the frame's place, the file's extents enclosing the frame with the room of
// the diagrams and no more.
TEST_F(PlaneResultDrawing, TheLoadAndResultViewsOfAFrame25KmAlongXExportInPlace)
{
    doc.ForEachRecord<CNode>([](CNode& node, int) { node.x += 250000000; });
    doc.m_ZUV.ComputeExtents(doc);
    const double n = doc.m_ViewPos.m_nScale;
    const DxfPoint lo{250000000 * 10.0 / n, 0, 0}, hi{250140000 * 10.0 / n, 40000 * 10.0 / n, 0};
    for (const int mode : {10, 20, 31, 35, 50}) {
        SCOPED_TRACE(mode);
        doc.m_ViewPos.SetDisplayMode(mode);
        doc.m_ViewPos.m_nOutputLoad = 1;
        const CString path = folder.Path() + CString::Formatted(L"far-%i.dxf", mode);
        const std::string bytes = ExportPlaneDxfTo(doc, path);
        ASSERT_FALSE(bytes.empty());
        EXPECT_TRUE(ReadBackDxf({{path.ToUtf8(), {}}}));
        ExpectPlaneDxfExtentsAbout(bytes, lo, hi, 5000);
    }
}

// The simple beam's moment diagram: its mid-span ordinate is the diagram
// length times wL²/8 over the largest moment of the results, on the side of
// the sagging moment; the mid-span label " +45.00 " stands there.
TEST_F(PlaneResultDrawing, TheUniformlyLoadedBeamsMidSpanOrdinateIsItsShareOfTheDiagramLength)
{
    doc.m_ViewPos.SetDisplayMode(35);
    doc.m_ViewPos.m_nOutputLoad = 0;
    doc.m_ViewPos.m_nLength[CViewPos::StressLength] = 50; // 5 mm: 500 drawing units
    const std::vector<Entity> e = EntitiesOf(Export(L"moment.dxf"));
    const double wl2 = 0.1 * 600 * 600 / 8; // kN cm
    const double largest = doc.m_ZUV.maxForce[2];
    ASSERT_GE(largest, wl2 - 1e-6);
    // Member 5-6 lies from (8000, 0) to (14000, 0) at 1:100.
    bool found = false;
    for (const Entity& line : Only(e, "LINE", "strs")) {
        for (int code : {10, 11}) {
            const DxfPoint p = line.Point(code);
            if (std::fabs(p.x - 11000) < 1e-6) {
                EXPECT_NEAR(p.y, -500 * wl2 / largest, 1e-6);
                found = true;
            }
        }
    }
    EXPECT_TRUE(found);
    const std::vector<CString> moments = TextsOn(e, "bend_t");
    EXPECT_NE(std::find(moments.begin(), moments.end(), CString(L" +45.00 ")), moments.end());
}

} // namespace
