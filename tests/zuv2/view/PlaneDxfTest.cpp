// The plane program's DXF export through its real code path: a portal
// frame with every kind of support symbol, rigid zones, a pinned end and
// labels, read back by the independent reader; the drawing units of the
// members and supports checked by hand; and the command with its question,
// its overwrite question and the CAD program's start.
#include "tests/zuv2/analysis/PlaneFrameFixture.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "tests/support/ReportFiles.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv_common/dxf/DxfEntities.h"
#include "tests/zuv_common/dxf/DxfReadBack.h"
#include "tests/zuv2/view/PlaneViewGolden.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/view/PlaneDxf.h"
#include "zuv2/view/PlaneFrameBits.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

using namespace zuv2;

class PlaneDxf : public PlaneFrameFixture {
protected:
    void SetUp() override
    {
        PlaneFrameFixture::SetUp();
        UnitSystem::Select(1);
        m_previousStart = SetProgramStartHandler([this](const CString& program, const std::vector<CString>& args) {
            started.emplace_back(program, args);
            return startSucceeds;
        });
    }
    void TearDown() override
    {
        SetProgramStartHandler(std::move(m_previousStart));
        PlaneFrameFixture::TearDown();
    }

    // A portal 6 m wide and 3.5 m high: a pinned base (code 3) and a fixed
    // base (7), a beam "大梁G1" with a 50 cm rigid zone at i and a pin at j.
    void Portal()
    {
        AddFrameSection({20500, 7900, 1.2e-5, 100, 50, 20000});
        doc.PeekRecord<CSect>(section)->SetName(L"大梁G1");
        doc.PeekRecord<CSect>(section)->m_byMemberKind = 1;
        a = At(0, 0, 3);
        b = At(0, 350);
        c = At(600, 350);
        d = At(600, 0, 7);
        Bar(a, b);
        beam = Bar(b, c);
        Bar(d, c);
        CMemb* m = doc.PeekRecord<CMemb>(beam);
        m->rigidZone[0] = 5000;
        m->endCode[1] = CMemb::kPin;
        doc.m_ViewPos.m_nScale = 100;
        doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] = planebit::kFrameOn | planebit::kNodeNumbers |
                                                       planebit::kSectionLabel | planebit::kSupports |
                                                       planebit::kRigidZoneLengths;
    }

    std::string WriteAndReadBack(const wchar_t* name, const std::vector<CString>& texts)
    {
        const CString path = folder.Path() + name;
        const DxfStatus status = WritePlaneDxf(doc, path);
        EXPECT_TRUE(status.Ok()) << status.detail.ToUtf8();
        EXPECT_TRUE(ReadBackDxf({{path.ToUtf8(), texts}}));
        return ReadBytes(path);
    }

    DxfExportQuestion Question()
    {
        return [this](DxfExportRequest& r) {
            asked.push_back(r);
            if (next >= answers.size())
                return false;
            r = answers[next++];
            return true;
        };
    }

    int a = 0, b = 0, c = 0, d = 0, beam = 0;
    ScriptedMessageBoxes boxes;
    TestFolder folder;
    std::vector<std::pair<CString, std::vector<CString>>> started;
    bool startSucceeds = true;
    std::vector<DxfExportRequest> asked, answers;
    size_t next = 0;

private:
    ProgramStartHandler m_previousStart;
};

TEST_F(PlaneDxf, ThePortalIsReadBackWithItsMembersSupportsAndLabelsInMillimetres)
{
    Portal();
    const std::vector<Entity> e = EntitiesOf(WriteAndReadBack(L"portal.dxf", {L"大梁G1", L" 1", L" 4", L"50"}));

    // At 1:100 a stored coordinate of X cm lies at 10 X units; the one
    // section is a girder, so all three lines are on its layer, and the
    // beam joins (0, 3500) and (6000, 3500) whatever its ends show.
    const std::vector<Entity> girders = Only(e, "LINE", "girder");
    ASSERT_EQ(girders.size(), 3u);
    EXPECT_NEAR(girders[1].Point(10).x, 0, 1e-9);
    EXPECT_NEAR(girders[1].Point(10).y, 3500, 1e-9);
    EXPECT_NEAR(girders[1].Point(11).x, 6000, 1e-9);
    EXPECT_NEAR(girders[1].Point(11).y, 3500, 1e-9);
    EXPECT_EQ(TextsOn(e, "memb_s"), std::vector<CString>(3, L"大梁G1"));
    // The 50 cm rigid zone: its length at the zone's end (500 units from
    // node 2) and a band of two edges 30 apart on "mrig".
    EXPECT_EQ(TextsOn(e, "memb_r"), std::vector<CString>{L"50"});
    const std::vector<Entity> band = Only(e, "LINE", "mrig");
    ASSERT_EQ(band.size(), 2u);
    EXPECT_NEAR(std::fabs(band[0].Point(10).y - band[1].Point(10).y), 30, 1e-9);
    EXPECT_NEAR(std::fabs(band[0].Point(11).x - band[0].Point(10).x), 500, 1e-9);
    // A pin without a rigid zone leaves the gap only: no circle.
    EXPECT_TRUE(Only(e, "CIRCLE", "mspg").empty());
    // Node numbers; the pinned base a triangle of three lines, the fixed
    // base a line and four hatch strokes.
    EXPECT_EQ(TextsOn(e, "node_n"), (std::vector<CString>{L" 1", L" 2", L" 3", L" 4"}));
    EXPECT_EQ(Only(e, "LINE", "sprtN").size(), 3u + 5u);
}

TEST_F(PlaneDxf, SupportSymbolsFollowTheRestraintCodeAndTheSkewAngle)
{
    AddFrameSection({20500, 7900, 1.2e-5, 100, 50, 20000});
    doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] = planebit::kFrameOn | planebit::kSupports;
    struct Case {
        int code;
        double skew;
        size_t lines;          // on "sprtN"
        DxfPoint firstEnd;     // the end of the first line drawn
    } cases[] = {
        {1, 0, 4, {-200, 100, 0}},    // triangle to the left, its base line
        {2, 0, 4, {-100, -200, 0}},   // triangle below
        {2, 90, 4, {200, -100, 0}},   // the same turned by 90 degrees
        {3, 30, 3, {-125, -250, 0}},  // the pin is never turned
        {4, 0, 6, {100, -100, 0}},    // square and the corner polyline
        {5, 0, 5, {100, -100, 0}},
        {6, 0, 5, {100, -100, 0}},
        {7, 0, 5, {200, 0, 0}},       // line and four hatch strokes
    };
    for (const Case& k : cases) {
        doc.OnNewDocument();
        AddFrameSection({20500, 7900, 1.2e-5, 100, 50, 20000});
        doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] = planebit::kFrameOn | planebit::kSupports;
        const int n = At(0, 0, k.code);
        doc.PeekRecord<CNode>(n)->skewAngle = k.skew;
        CDxfFile dxf;
        DrawPlaneDxf(doc, dxf);
        const std::vector<Entity> lines = Only(EntitiesOf(dxf.GetFileBytes()), "LINE", "sprtN");
        ASSERT_EQ(lines.size(), k.lines) << k.code;
        EXPECT_NEAR(lines[0].Point(11).x, k.firstEnd.x, 1e-6) << k.code << " " << k.skew;
        EXPECT_NEAR(lines[0].Point(11).y, k.firstEnd.y, 1e-6) << k.code << " " << k.skew;
    }
}

TEST_F(PlaneDxf, ARigidMemberIsOneBandWithItsPinCircleAtTheNode)
{
    AddFrameSection({20500, 7900, 1.2e-5, 100, 50, 20000});
    const int i = At(0, 0), j = At(400, 0);
    const int m = Bar(i, j);
    CMemb* memb = doc.PeekRecord<CMemb>(m);
    memb->ratio[2] = 30;
    memb->endCode[1] = CMemb::kPin;
    for (const bool flag : {false, true}) {
        doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] = planebit::kFrameOn | (flag ? planebit::kBoldWhenStiff : 0);
        CDxfFile dxf;
        DrawPlaneDxf(doc, dxf);
        const std::vector<Entity> e = EntitiesOf(dxf.GetFileBytes());
        const std::vector<Entity> band = Only(e, "LINE", "mrig");
        const std::vector<Entity> circles = Only(e, "CIRCLE", "mspg");
        if (!flag) {
            EXPECT_TRUE(band.empty());
            EXPECT_TRUE(circles.empty());
            continue;
        }
        ASSERT_EQ(band.size(), 2u);
        EXPECT_NEAR(std::fabs(band[0].Point(11).x - band[0].Point(10).x), 4000, 1e-9);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_NEAR(circles[0].Point(10).x, 4000, 1e-9);
        EXPECT_NEAR(circles[0].Real(40), 60, 1e-9);
    }
}

TEST_F(PlaneDxf, TheHeaderExtentsLeaveRoomForTheDimensionLines)
{
    Portal();
    doc.m_ViewPos.m_nLength[CViewPos::DimOffsetX] = 150;
    doc.m_ViewPos.m_nLength[CViewPos::DimOffsetZ] = 200;
    CDxfFile dxf;
    DrawPlaneDxf(doc, dxf);
    const std::vector<Tag> tags = Tags(dxf.GetFileBytes());
    for (size_t k = 0; k + 2 < tags.size(); ++k) {
        if (tags[k].code == 9 && tags[k].value == "$EXTMIN") {
            EXPECT_NEAR(std::stod(tags[k + 1].value), -1000 - 20, 1e-9);
            EXPECT_NEAR(std::stod(tags[k + 2].value), -1000 - 15, 1e-9);
        }
        if (tags[k].code == 9 && tags[k].value == "$EXTMAX") {
            EXPECT_NEAR(std::stod(tags[k + 1].value), 6000 + 1000, 1e-9);
            EXPECT_NEAR(std::stod(tags[k + 2].value), 3500 + 1000, 1e-9);
        }
    }
}

// The portal 25 km wide (columns at X = 0 and 2,500,000 cm), with both
// dimension lines: its stored coordinates times 10 pass the int range. At
// 1:100 the file's extents enclose the frame (0, 0) .. (25,000,000, 3,500)
// with the room of the dimension lines and no more, and the spans read
// 25,000,000 and 3,500 mm.
TEST_F(PlaneDxf, AFrameWiderThan21KmIsExportedWithinItsExtentsAndWithItsSpans)
{
    Portal();
    doc.PeekRecord<CNode>(c)->x = doc.PeekRecord<CNode>(d)->x = 250000000;
    doc.m_ZUV.ComputeExtents(doc);
    doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] |= planebit::kDimensionX | planebit::kDimensionZ;
    const std::string bytes = WriteAndReadBack(L"wide.dxf", {L"2.5e+07", L"3500"});
    EXPECT_EQ(TextsOn(EntitiesOf(bytes), "span_t"), (std::vector<CString>{L"2.5e+07", L"3500"}));
    ExpectPlaneDxfExtentsAbout(bytes, {0, 0, 0}, {25000000, 3500, 0}, 5000);
}

// ---- the command ----

TEST_F(PlaneDxf, TheCommandProposesTheStemAsksBeforeReplacingAndStartsTheCadProgram)
{
    Portal();
    EXPECT_TRUE(CanExportPlaneDxf(doc));
    const CString path = folder.Path() + L"there.dxf";
    {
        CFile f(path, CFile::modeCreate | CFile::modeWrite);
        f.Write("old", 3);
    }
    answers.push_back({path, true, L"/opt/cad/bin/cad"});
    boxes.Plan(IDNO);
    OnPlaneDxfExport(doc, Question()); // No asks again; the second question is cancelled
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].file, doc.GetOutputFileStem() + L".dxf");
    EXPECT_EQ(asked[0].program, CString(kDesktopOpener));
    EXPECT_EQ(asked[1].file, path);
    EXPECT_TRUE(asked[1].openAfter);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString::Formatted(LoadResString(3182), path));
    EXPECT_EQ(ReadBytes(path), "old") << "cancel writes nothing";
    EXPECT_TRUE(started.empty());

    asked.clear();
    next = 0;
    boxes.Clear();
    boxes.Plan(IDYES);
    OnPlaneDxfExport(doc, Question());
    EXPECT_TRUE(ReadBackDxf({{path.ToUtf8(), {L"大梁G1"}}}));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].first, CString(L"/opt/cad/bin/cad"));
    EXPECT_EQ(started[0].second, std::vector<CString>{path});
    EXPECT_EQ(doc.m_strDxfCad, CString(L"/opt/cad/bin/cad"));
    EXPECT_EQ(doc.m_nReadCadApp, 1);
}

TEST_F(PlaneDxf, ATextWithoutACp932FormEndsTheExportWithAMessageNamingIt)
{
    Portal();
    doc.PeekRecord<CSect>(section)->SetName(L"G\U0001F600");
    const CString path = folder.Path() + L"bad.dxf";
    answers.push_back({path, false, L"cad"});
    OnPlaneDxfExport(doc, Question());
    EXPECT_FALSE(CFile::Exists(path));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find(L"G\U0001F600"), -1);
}

} // namespace
