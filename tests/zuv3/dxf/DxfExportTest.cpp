// The DXF export through its real code path: the file of a model under the
// current display settings (read back by an independent reader), the
// dimension lines, the load-factor rule, the output load case check, the
// golden files of the reference model and the command with its question,
// its overwrite question and the CAD program's start.
//
// Setting ZUV_WRITE_GOLDEN=1 writes the current files into golden/ instead
// of comparing; a file written so must be read and checked before it is
// committed.
#include "tests/support/TestPaths.h"
#include "view/ReferenceModel.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv_common/dxf/DxfEntities.h"
#include "tests/zuv_common/dxf/DxfReadBack.h"
#include "zuv_common/document/DocumentObserver.h"
#include "zuv3/view/dxf/DxfExport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#ifndef ZUV3_DXF_GOLDEN_DIR
#error "ZUV3_DXF_GOLDEN_DIR names the folder of the golden files"
#endif

namespace {

// Frame display bits.
constexpr int kFrameOn = 1 << 0, kDimX = 1 << 9, kDimY = 1 << 10, kDimZ = 1 << 14;
// Bits 1 to 5 taken together. The tests OR them with bit 0 into the load group, and that is the
// setting under which labels such as "10kN" appear on the load text layers.
constexpr int kLoadValues = (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 5);

// Reads in binary so the bytes compare exactly with GetFileBytes. A file that cannot be opened
// yields an empty string, which ExpectGolden treats as a missing golden file.
std::string ReadAll(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}


// Records the index passed on each OnRefreshOutputLoads call, so a test can check that clearing
// the output load case notifies observers exactly once, with -1.
struct TreeObserver : DocumentObserver {
    void OnRefreshOutputLoads(int current) override { told.push_back(current); }
    std::vector<int> told;
};

class DxfExport : public ::testing::Test {
protected:
    // Each test starts with a new document, unit system 1 and backups off. It also installs a
    // start handler that records the program and arguments instead of starting anything; the
    // handler that was installed before is kept for TearDown.
    void SetUp() override
    {
        doc.OnNewDocument();
        UnitSystem::Select(1);
        doc.m_bBackup = FALSE;
        // The lambda captures this, so startSucceeds is read at the time of each start, and a case
        // can change it before running the command.
        m_previousStart = SetProgramStartHandler([this](const CString& program, const std::vector<CString>& args) {
            started.emplace_back(program, args);
            return startSucceeds;
        });
    }
    void TearDown() override
    {
        // Puts back the handler saved in SetUp and selects unit system 1 again, so the next test
        // begins from the same global state.
        SetProgramStartHandler(std::move(m_previousStart));
        UnitSystem::Select(1);
    }

    int Node(double x, double y, double z, int32_t restraint = 0)
    {
        return reference::AddNode(doc, x, y, z, restraint);
    }
    // The export drawn in memory.
    std::string Bytes()
    {
        // Draws into an in-memory file without touching disk. A status that is not Ok fails the
        // test but still returns whatever bytes were produced.
        CDxfFile dxf;
        DrawDxf(doc, dxf);
        EXPECT_TRUE(dxf.GetStatus().Ok());
        return dxf.GetFileBytes();
    }
    // The export written to a file of the test's folder and read back by
    // the independent reader, which must find the texts.
    std::string WriteAndReadBack(const wchar_t* name, const std::vector<CString>& texts)
    {
        // Writes through the real file path of the export. The read-back result and the file's
        // bytes are both returned, so callers can parse the bytes or compare them with a golden
        // file.
        const CString path = folder.Path() + name;
        const DxfStatus status = WriteDxf(doc, path);
        EXPECT_TRUE(status.Ok()) << status.detail.ToUtf8();
        EXPECT_TRUE(ReadBackDxf({{path.ToUtf8(), texts}}));
        return ReadAll(path);
    }

    CZUV3Doc doc;
    ScriptedMessageBoxes boxes;
    TestFolder folder;
    std::vector<std::pair<CString, std::vector<CString>>> started;
    bool startSucceeds = true;

private:
    ProgramStartHandler m_previousStart;
};

// ---- dimension lines ----

TEST_F(DxfExport, DimensionLinesThroughThreeStationsCarryTwoSpacingsInMillimetres)
{
    // Stations at X = 0, 600 and 1200 cm give two spacings of 600 cm, which is 6000 mm, hence the
    // two "6000" texts.
    Node(0, 0, 0);
    Node(600, 0, 0);
    Node(1200, 0, 0);
    CViewPos& v = doc.m_ViewPos;
    v.m_nTilt = v.m_nInPlane = v.m_nPlan = 0;
    v.m_nGroup[CViewPos::FrameGroup] = kFrameOn | kDimX;
    // With the same factor of 10 as the stations, an offset of 135 places the line at y = -1350,
    // as checked below.
    v.m_nSetting[CViewPos::DimOffsetX] = 135;
    const std::vector<Entity> e = EntitiesOf(WriteAndReadBack(L"dims.dxf", {L"6000"}));

    EXPECT_EQ(TextsOn(e, "span_t"), (std::vector<CString>{L"6000", L"6000"}));
    // At 1:100 a station at X cm lies at 10 X drawing units, the line 1350
    // below the model; three circles of radius 50/3, 100/3 and 50 at each.
    const std::vector<Entity> circles = Only(e, "CIRCLE", "span");
    ASSERT_EQ(circles.size(), 9u);
    for (size_t k = 0; k < circles.size(); ++k) {
        const DxfPoint c = circles[k].Point(10);
        // k / 3 is the station index and k % 3 + 1 the circle within it. For example, k = 4 gives
        // x = 6000 and radius 100/3, and k = 8 gives x = 12000 and radius 50.
        EXPECT_NEAR(c.x, 6000.0 * static_cast<double>(k / 3), 0.01) << k;
        EXPECT_NEAR(c.y, -1350, 0.01) << k;
        EXPECT_NEAR(circles[k].Real(40), 50.0 * static_cast<double>(k % 3 + 1) / 3, 0.01) << k;
    }
    // The line of two segments with a tick at its start and one at each
    // segment's end, 500 long, upwards.
    const std::vector<Entity> lines = Only(e, "LINE", "span");
    // Two horizontal segments plus three ticks make five lines. A tick is recognised as the line
    // whose two ends share x.
    ASSERT_EQ(lines.size(), 5u);
    int ticks = 0;
    for (const Entity& l : lines) {
        const DxfPoint a = l.Point(10), b = l.Point(11);
        if (a.x == b.x) {
            ++ticks;
            EXPECT_NEAR(b.y - a.y, 500, 0.01);
        }
    }
    EXPECT_EQ(ticks, 3);
}

TEST_F(DxfExport, DimensionLinesFollowTheirFlagsAndTheViewDirection)
{
    // The second node differs from the first along all three axes, so every axis has a spacing to
    // dimension.
    Node(0, 0, 0);
    Node(600, 500, 350);
    struct Case {
        const char* name;
        int tilt, inPlane, plan;
        int flags;
        size_t texts;
    } cases[] = {
        {"all three in the default view", -15, 0, -15, kDimX | kDimY | kDimZ, 3},
        {"flags clear", -15, 0, -15, 0, 0},
        {"front view has no Y line", 0, 0, 0, kDimX | kDimY | kDimZ, 2},
        {"plan view has no Z line", -90, 0, 0, kDimX | kDimY | kDimZ, 2},
        {"left view has no X line", 0, 0, -90, kDimX | kDimY | kDimZ, 2},
    };
    for (const Case& c : cases) {
        CViewPos& v = doc.m_ViewPos;
        v.m_nTilt = c.tilt;
        v.m_nInPlane = c.inPlane;
        v.m_nPlan = c.plan;
        v.m_nGroup[CViewPos::FrameGroup] = kFrameOn | c.flags;
        // Each dimension line carries one text per spacing, and this model has one spacing per
        // axis, so the text count equals the number of lines drawn.
        EXPECT_EQ(TextsOn(EntitiesOf(Bytes()), "span_t").size(), c.texts) << c.name;
    }
    // A model of one node has no dimension line.
    doc.OnNewDocument();
    Node(0, 0, 0);
    doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] = kFrameOn | kDimX | kDimY | kDimZ;
    EXPECT_TRUE(Only(EntitiesOf(Bytes()), "LINE", "span").empty());
}

// ---- the load-factor rule ----

TEST_F(DxfExport, LoadsAreDrawnWithTheSummedFactorOfTheirLoadNumber)
{
    // A restraint word of 63 holds the base node. The loaded node is 350 cm above it.
    Node(0, 0, 0, 63);
    const int top = Node(0, 0, 350);
    // Load number 0 carries 10 kN and load number 1 carries 20 kN, both along X, so each expected
    // label can be traced. For example, 20 × 1.5 = 30, 10 × (1.0 + 0.5) = 15, and 10 × -2.0 has
    // magnitude 20.
    for (int loadCase : {0, 1}) {
        CNLoad load;
        load.m_nNode = top;
        load.m_nLoadCase = loadCase;
        load.m_dLoad[0] = 10 * (loadCase + 1); // kN along X
        doc.AddNLoad(load);
    }
    CViewPos& v = doc.m_ViewPos;
    v.m_nGroup[CViewPos::LoadGroup] = 1 | kLoadValues;
    struct Case {
        const char* name;
        int pairs[3][2]; // load number, factor x 10; -1 ends
        std::vector<CString> labels;
    } cases[] = {
        {"no output load case: every load once", {{-1, 0}}, {L"10kN", L"20kN"}},
        {"one pair", {{1, 15}, {-1, 0}}, {L"30kN"}},
        {"pairs of one number add up", {{0, 10}, {0, 5}, {-1, 0}}, {L"15kN"}},
        {"a zero factor leaves the load out", {{0, 0}, {1, 10}, {-1, 0}}, {L"20kN"}},
        {"a negative factor turns the arrow", {{0, -20}, {-1, 0}}, {L"20kN"}},
    };
    for (const Case& c : cases) {
        // The case count and the case array are both reset, so every case begins with no output
        // load case.
        doc.m_ZUV.m_nComb = 0;
        doc.m_CombArray.DeleteAll();
        v.m_nOutputLoad = -1;
        if (c.pairs[0][0] >= 0) {
            // AddComb takes the first pair. Further pairs go into slots 1 and 2 until a load
            // number below zero ends the list.
            CComb* comb = doc.AddComb(L"C", c.pairs[0][0], c.pairs[0][1] / 10.0);
            for (int k = 1; k < 3 && c.pairs[k][0] >= 0; ++k) {
                comb->m_nLoad[k] = c.pairs[k][0];
                comb->m_dFactor[k] = c.pairs[k][1] / 10.0;
            }
            v.m_nOutputLoad = 0;
        }
        EXPECT_EQ(TextsOn(EntitiesOf(Bytes()), "nload_t"), c.labels) << c.name;
        // A case that names basic loads must survive the export at index 0, and the no-case rows
        // must stay at -1.
        EXPECT_EQ(v.m_nOutputLoad, c.pairs[0][0] >= 0 ? 0 : -1) << c.name;
    }
}

TEST_F(DxfExport, AnOutputLoadCaseThatNamesNoBasicCaseIsClearedAndTheTreeTold)
{
    ASSERT_TRUE(reference::BuildAndAnalyse(doc));
    boxes.Clear();
    TreeObserver tree;
    doc.AddObserver(&tree);
    doc.m_ViewPos.m_nGroup[CViewPos::LoadGroup] |= 1;
    // m_nComb is one past the last valid index, and 99 lies far beyond it; both must be cleared.
    const int cases[] = {doc.m_ZUV.m_nComb, 99};
    for (int index : cases) {
        tree.told.clear();
        doc.m_ViewPos.m_nOutputLoad = index;
        const std::vector<Entity> e = EntitiesOf(Bytes());
        EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, -1) << index;
        EXPECT_EQ(tree.told, std::vector<int>{-1}) << index;
        // Drawn as with no case: the loads of every load number.
        EXPECT_FALSE(TextsOn(e, "tload_t").empty()) << index;
    }
    // A case with a load number beyond the analysed basic cases.
    CComb* beyond = doc.AddComb(L"X", 7, 1.0);
    ASSERT_NE(beyond, nullptr);
    tree.told.clear();
    // m_nComb - 1 selects the last case, the one just added with load number 7.
    doc.m_ViewPos.m_nOutputLoad = doc.m_ZUV.m_nComb - 1;
    Bytes();
    EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, -1);
    EXPECT_EQ(tree.told, std::vector<int>{-1});
    // A valid case stays and tells nothing.
    tree.told.clear();
    doc.m_ViewPos.m_nOutputLoad = 0;
    Bytes();
    EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, 0);
    EXPECT_TRUE(tree.told.empty());
    // Detached before the local observer is destroyed at the end of the test.
    doc.RemoveObserver(&tree);
}

// ---- the reference model ----

class ReferenceDxf : public DxfExport {
protected:
    void SetUp() override
    {
        DxfExport::SetUp();
        // When the build fails, the first message box text is shown as the reason.
        ASSERT_TRUE(reference::BuildAndAnalyse(doc)) << (boxes.Texts().empty() ? "" : boxes.Texts()[0].ToUtf8());
        // Clears the messages from building and analysing, so that later counts of message boxes
        // see only the export's own.
        boxes.Clear();
        // Names in Japanese, which the reader must decode without being
        // told the code page.
        doc.PeekRecord<CWall>(0)->SetName(L"耐力壁");
        doc.PeekRecord<CGroup>(0)->SetName(L"２階床");
    }

    // Compares the bytes with the golden file of that name. When they differ, the failure names
    // the line of the first differing byte: the number of newlines before it, plus one.
    void ExpectGolden(const std::string& name, const std::string& bytes)
    {
        const std::string path = std::string(TestPath(ZUV3_DXF_GOLDEN_DIR)) + "/" + name;
        // Writing happens only when the variable's first character is '1'. The test then passes
        // without any comparison.
        if (const char* w = std::getenv("ZUV_WRITE_GOLDEN"); w && *w == '1') {
            std::ofstream(path, std::ios::binary) << bytes;
            return;
        }
        const std::string golden = ReadAll(CString::FromUtf8(path));
        ASSERT_FALSE(golden.empty()) << path;
        if (golden == bytes)
            return;
        size_t at = 0;
        while (at < golden.size() && at < bytes.size() && golden[at] == bytes[at])
            ++at;
        // When one file is a prefix of the other, the scan stops at the end of the shorter file,
        // and the reported line is counted up to that point.
        const size_t line = static_cast<size_t>(std::count(golden.begin(), golden.begin() + static_cast<long>(at), '\n'));
        ADD_FAILURE() << name << " differs from line " << line + 1;
    }
};

TEST_F(ReferenceDxf, ThreeDimensionalViewWithLoadsResultsDesignAndDimensions)
{
    CViewPos& v = doc.m_ViewPos;
    // Bit 0 of each group switches the group on, so every result kind is drawn for output load
    // case 0.
    for (int g : {CViewPos::FrameGroup, CViewPos::LoadGroup, CViewPos::DispGroup, CViewPos::StressGroup,
                  CViewPos::ReactionGroup, CViewPos::DesignGroup})
        v.m_nGroup[g] |= 1;
    v.m_nGroup[CViewPos::FrameGroup] |= kDimX | kDimY | kDimZ | (1 << 13) | (1 << 15);
    v.m_nOutputLoad = 0;
    const std::string bytes = WriteAndReadBack(L"reference-3d.dxf", {L"耐力壁(Fc24)", L"２階床", L"6000"});
    ExpectGolden("reference-3d.dxf", bytes);
    const std::vector<Entity> e = EntitiesOf(bytes);
    // Each listed layer must carry at least one LINE, TEXT, CIRCLE or ARC entity, so a step that
    // drew nothing fails by its layer's name.
    for (const char* layer : {"node", "column", "girder", "wall", "group", "nload", "mload", "gload", "disp", "strs",
                              "span", "sprg", "hinji", "axis_t", "bend_t", "sprt_t", "design_t", "mload_t"})
        EXPECT_FALSE(Only(e, "LINE", layer).empty() && Only(e, "TEXT", layer).empty() && Only(e, "CIRCLE", layer).empty() &&
                     Only(e, "ARC", layer).empty())
            << "nothing on layer " << layer;

    // The entities come in the order of the export's steps: the layers that
    // only one step uses never go back to an earlier step.
    const std::pair<const char*, int> steps[] = {
        {"disp", 1},   {"strs", 2},   {"sprt_t", 3},  {"sload", 4},  {"beam", 5},   {"nload", 6},  {"mload", 7},
        {"gload", 10}, {"sprg", 13},  {"group", 14},  {"span", 15},  {"wall", 18},  {"column", 19}, {"girder", 19},
        {"node", 20}};
    // The step number never falls as the entities are read in order. Column and girder share step
    // 19 and may interleave. Layers not in the list are ignored.
    int step = 0;
    std::string from = "start";
    for (const Entity& entity : e) {
        for (const auto& [layer, n] : steps) {
            if (entity.Layer() != layer)
                continue;
            EXPECT_GE(n, step) << entity.type << " on " << layer << " after " << from;
            if (n > step) {
                step = n;
                from = layer;
            }
        }
    }
    // Reaching 20 shows that the node layer, the last step, was written.
    EXPECT_EQ(step, 20);
}

TEST_F(ReferenceDxf, PlanViewOfTheTemperatureAndSettlementCase)
{
    CViewPos& v = doc.m_ViewPos;
    // A tilt of -90 with no other turn is the plan view, in which Z points at the viewer.
    v.m_nTilt = -90;
    v.m_nInPlane = v.m_nPlan = 0;
    v.m_nGroup[CViewPos::FrameGroup] |= 1 | kDimX | kDimY | kDimZ;
    v.m_nGroup[CViewPos::LoadGroup] |= 1 | kLoadValues;
    // Output load case 1 is the temperature and settlement case, so only loads of its load numbers
    // are drawn.
    v.m_nOutputLoad = 1;
    const std::string bytes = WriteAndReadBack(L"reference-plan.dxf", {L"耐力壁(Fc24)", L" 20℃"});
    ExpectGolden("reference-plan.dxf", bytes);
    const std::vector<Entity> e = EntitiesOf(bytes);
    EXPECT_EQ(TextsOn(e, "tload_t"), std::vector<CString>{L" 20℃"});
    EXPECT_EQ(TextsOn(e, "nload_t"), std::vector<CString>{}) << "the nodal load's case is not in T+D";
    // The settlement acts along Z, which points at the viewer: no arrow.
    EXPECT_TRUE(Only(e, "LINE", "ndisp").empty());
    EXPECT_TRUE(TextsOn(e, "span_t").size() == 3u) << "X and Y lines only";
}

// ---- the command ----

class DxfCommand : public DxfExport {
protected:
    void SetUp() override
    {
        DxfExport::SetUp();
        // A held base node and a top node give the model the node that the command needs before it
        // is offered.
        Node(0, 0, 0, 63);
        Node(0, 0, 350);
    }
    // A question that records each request and answers from the plan; an
    // exhausted plan cancels.
    DxfExportQuestion Question()
    {
        // Each request is recorded as it was proposed, before it is overwritten by the planned
        // answer. Once the plan runs out, returning false cancels the export.
        return [this](DxfExportRequest& r) {
            asked.push_back(r);
            if (next >= answers.size())
                return false;
            r = answers[next++];
            return true;
        };
    }
    std::vector<DxfExportRequest> asked, answers;
    size_t next = 0;
};

TEST_F(DxfCommand, ProposesTheStemOfTheDocumentAndKeepsTheAnswer)
{
    const CString stem = doc.GetOutputFileStem();
    EXPECT_TRUE(stem.Right(2) == LoadResString(61443)) << stem.ToUtf8();
    answers.push_back({folder.Path() + L"first.dxf", false, L"cad"});
    OnDxfExport(doc, Question());
    ASSERT_EQ(asked.size(), 1u);
    // The first proposal is the document's stem with ".dxf" and the default CAD program.
    EXPECT_EQ(asked[0].file, stem + L".dxf");
    EXPECT_EQ(asked[0].program, CString(kDefaultCadProgram));
    // The read-back looks for the node numbers " 1" and " 2" of the two nodes.
    EXPECT_TRUE(ReadBackDxf({{(folder.Path() + L"first.dxf").ToUtf8(), {L" 1", L" 2"}}}));

    // The next export proposes the answer; a new document its stem again.
    OnDxfExport(doc, Question());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].file, folder.Path() + L"first.dxf");
    EXPECT_EQ(asked[1].program, CString(L"cad"));
    doc.OnNewDocument();
    Node(0, 0, 0);
    OnDxfExport(doc, Question());
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2].file, doc.GetOutputFileStem() + L".dxf");

    // An opened document starts from its own stem as well.
    const CString saved = folder.Path() + L"model.zu3";
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    // An export file set before opening must not survive the open; the proposal comes from the
    // opened file's stem.
    doc.m_strExportFile = folder.Path() + L"other.dxf";
    ASSERT_TRUE(doc.OnOpenDocument(saved));
    OnDxfExport(doc, Question());
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[3].file, folder.Path() + L"model.dxf");
}

TEST_F(DxfCommand, NoToTheOverwriteQuestionAsksAgainWithTheValuesJustGiven)
{
    const CString path = folder.Path() + L"there.dxf";
    {
        // A file that already exists makes the command ask the overwrite question.
        CFile f(path, CFile::modeCreate | CFile::modeWrite);
        f.Write("old", 3);
    }
    answers.push_back({path, true, L"my-cad"});
    // After No, the command asks the question again with the answer just given. The plan holds
    // only one answer, so that second question cancels.
    boxes.Plan(IDNO);
    OnDxfExport(doc, Question()); // the second question is cancelled
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].file, path);
    EXPECT_TRUE(asked[1].openAfter);
    EXPECT_EQ(asked[1].program, CString(L"my-cad"));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString::Formatted(LoadResString(3182), path));
    EXPECT_EQ(ReadAll(path), "old") << "cancel writes nothing";
    EXPECT_TRUE(started.empty());

    // Yes replaces it and opens it.
    asked.clear();
    next = 0;
    boxes.Plan(IDYES);
    OnDxfExport(doc, Question());
    EXPECT_TRUE(ReadBackDxf({{path.ToUtf8(), {}}}));
    ASSERT_EQ(started.size(), 1u);
}

TEST_F(DxfCommand, TheCadProgramStartsOnlyWithTheOpenFlagAndGetsTheFileAsItsOneArgument)
{
    struct Case {
        const char* name;
        bool open;
        bool startSucceeds;
        size_t starts;
        bool message;
    } cases[] = {
        {"flag clear: no program", false, true, 0, false},
        {"flag set: the program with the file", true, true, 1, false},
        {"a program that cannot start is named with the file", true, false, 1, true},
    };
    for (const Case& c : cases) {
        started.clear();
        boxes.Clear();
        asked.clear();
        next = 0;
        startSucceeds = c.startSucceeds;
        // A name with a space and quotes must reach the program as a single, unchanged argument.
        const CString path = folder.Path() + L"a b 'c'.dxf";
        // The file is removed before each case so no overwrite question is asked, and only a start
        // failure can produce a message box.
        if (CFile::Exists(path))
            CFile::Remove(path);
        answers = {{path, c.open, L"/opt/cad/bin/cad"}};
        OnDxfExport(doc, Question());
        EXPECT_TRUE(ReadBackDxf({{path.ToUtf8(), {}}})) << c.name;
        ASSERT_EQ(started.size(), c.starts) << c.name;
        if (c.starts) {
            EXPECT_EQ(started[0].first, CString(L"/opt/cad/bin/cad")) << c.name;
            EXPECT_EQ(started[0].second, std::vector<CString>{path}) << c.name;
        }
        ASSERT_EQ(boxes.Texts().size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(boxes.Texts()[0], CString::Formatted(LoadResString(3976), L"/opt/cad/bin/cad", path)) << c.name;
        }
        // The document keeps the open flag of the last answer.
        EXPECT_EQ(doc.m_nReadCadApp, c.open ? 1 : 0) << c.name;
    }
}

TEST_F(DxfCommand, ATextWithoutACp932FormEndsTheExportAndLeavesTheFileAsItWas)
{
    CGroup group;
    // The second character has no CP932 form.
    group.SetName(L"床\U0001F600");
    group.AddNode(1);
    doc.AddGroup(group);
    // Bit 13 of the frame group, together with bit 0, draws the group's name, so the export meets
    // the text it cannot encode.
    doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] |= 1 | (1 << 13);
    const CString path = folder.Path() + L"kept.dxf";
    {
        CFile f(path, CFile::modeCreate | CFile::modeWrite);
        f.Write("old", 3);
    }
    answers.push_back({path, true, L"cad"});
    boxes.Plan(IDYES);
    OnDxfExport(doc, Question());
    EXPECT_EQ(ReadAll(path), "old");
    // The first box is the overwrite question, answered Yes. The second names the text that could
    // not be encoded.
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1], CString::Formatted(LoadResString(3930), CString(L"床\U0001F600")));
    EXPECT_TRUE(started.empty()) << "a failed export opens nothing";
}

TEST_F(DxfCommand, IsOfferedWhileTheModelHasANode)
{
    // The command is offered while the model has a node; a new document has none.
    EXPECT_TRUE(CanExportDxf(doc));
    doc.OnNewDocument();
    EXPECT_FALSE(CanExportDxf(doc));
}

} // namespace
