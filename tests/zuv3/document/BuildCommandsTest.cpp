// The commands that build, copy and renumber many records at once, with
// their dialogs answered by the test: the generated frame and its second
// run, lists checked before the document is emptied, the question before
// emptying a document that holds anything entered, the text import that
// refuses a file with faulty lines as a whole and lists many sections in
// the section box once, copies that carry loads and supports, mirror and
// rotation, pins, the node number swap and the data sort with everything
// that refers to the moved records.
#include "DocumentFileFixture.h"

#include "tests/support/FrameText.h"
#include "tests/support/WindowCalls.h"
#include "tests/zuv3/support/ModelBuilder.h"
#include "zuv3/document/CommandDialogs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <typeinfo>

namespace zuv3_build_commands_test {

namespace {

class BuildCommands : public ::testing::Test {
protected:
    void SetUp() override { doc.OnNewDocument(); }
    void TearDown() override { SetCommandDialogs(CommandDialogs()); }

    // Installs the dialogs of a test.
    void Dialogs(const std::function<void(CommandDialogs&)>& fill)
    {
        CommandDialogs d;
        fill(d);
        SetCommandDialogs(std::move(d));
    }
    void Generate(const wchar_t* x, const wchar_t* y, const wchar_t* z, bool erase)
    {
        Dialogs([=](CommandDialogs& d) {
            d.askFrameGeneration = [=](FrameGenerationInput& in) {
                in.spans[0] = x;
                in.spans[1] = y;
                in.spans[2] = z;
                in.eraseExisting = erase;
                return true;
            };
        });
        doc.OnGenerateFrame();
    }
    // The frame on the document with "erase existing": the question is
    // asked, and No leaves the document as it was, undo history included.
    void ExpectTheQuestionAndNoKeepsTheDocument()
    {
        ForgetUndo();
        const std::vector<uint8_t> before = Bytes();
        boxes.Clear();
        boxes.Plan(IDNO);
        Generate(L"100", L"100", L"100", true);
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"既存データを全て消去します。"}));
        EXPECT_EQ(FirstDifference(Bytes(), before), "");
        EXPECT_FALSE(doc.CanUndo());
    }
    void Copy(const CopyInput& values)
    {
        Dialogs([=](CommandDialogs& d) {
            d.askCopy = [=](int, CopyInput& in) {
                in = values;
                return true;
            };
        });
    }
    bool Import(std::initializer_list<const char*> lines)
    {
        const CString path = folder.Path("model.csv");
        std::ofstream file(path.ToUtf8(), std::ios::binary);
        for (const char* line : lines)
            file << line << "\r\n";
        file.close();
        return doc.ImportTextFile(path);
    }
    void Select(const std::vector<int>& nodes, const std::vector<int>& members = {})
    {
        doc.ForEachRecord<CNode>([](CNode& n, int) { n.m_bSelected = false; });
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.m_bSelected = false; });
        for (int n : nodes)
            doc.PeekRecord<CNode>(n)->m_bSelected = true;
        for (int m : members)
            doc.PeekRecord<CMemb>(m)->m_bSelected = true;
        doc.UpdateSelectionFlags();
    }
    // A temperature load on the member: T1 = 10, T2 = 20, T3 = 5.
    void AddTemperatureLoad(int member)
    {
        CTLoad t;
        t.m_nMember = member;
        t.m_dUpper = 10;
        t.m_dLower = 20;
        t.m_dSide = 5;
        doc.AddTLoad(t);
    }
    void ForgetUndo()
    {
        doc.UndoRecords().clear();
        doc.m_nUndoLevel = 0;
        doc.m_nRedoCount = 0;
    }
    // The document's bytes; the current table is a view state that the
    // commands set and undo does not take back.
    std::vector<uint8_t> Bytes()
    {
        const int32_t kind = doc.m_GridKind;
        doc.m_GridKind = 0;
        std::vector<uint8_t> bytes = doc.SaveDocumentData();
        doc.m_GridKind = kind;
        return bytes;
    }
    CNode& Node(int i) { return *doc.PeekRecord<CNode>(i); }
    CMemb& Memb(int i) { return *doc.PeekRecord<CMemb>(i); }
    int Nodes() { return doc.GetRecordCount<CNode>(); }
    int Members() { return doc.GetRecordCount<CMemb>(); }

    ScriptedMessageBoxes boxes;
    TempFolder folder;
    CZUV3Doc doc;
};

// ---- frame generation ----

TEST_F(BuildCommands, TheInitialListsGiveTheFrameAndASecondRunAddsNothing)
{
    Generate(L"600*2", L"450,600", L"400*2", true);
    ASSERT_EQ(Nodes(), 27);
    ASSERT_EQ(Members(), 54);
    std::set<int> xs, ys, zs;
    int fixed = 0;
    doc.ForEachRecord<CNode>([&](const CNode& n, int) {
        xs.insert(n.m_nX);
        ys.insert(n.m_nY);
        zs.insert(n.m_nZ);
        if (n.m_nRestraint == 7) {
            ++fixed;
            EXPECT_EQ(n.m_nZ, 0);
        }
    });
    EXPECT_EQ(xs, (std::set<int>{0, 60000, 120000}));
    EXPECT_EQ(ys, (std::set<int>{0, 45000, 105000}));
    EXPECT_EQ(zs, (std::set<int>{0, 40000, 80000}));
    EXPECT_EQ(fixed, 9);
    // The last grid point has the frame numbers of its grid lines.
    EXPECT_EQ(Node(26).m_byFrame[0], 3);
    EXPECT_EQ(Node(26).m_byFrame[2], 3);
    int perAxis[3] = {};
    doc.ForEachRecord<CMemb>([&](const CMemb& m, int) {
        const CNode &a = Node(m.m_nNodeI), &b = Node(m.m_nNodeJ);
        ++perAxis[a.m_nX != b.m_nX ? 0 : a.m_nY != b.m_nY ? 1 : 2];
    });
    EXPECT_EQ(perAxis[0], 18);
    EXPECT_EQ(perAxis[1], 18);
    EXPECT_EQ(perAxis[2], 18);

    const unsigned level = doc.m_nUndoLevel;
    Generate(L"600*2", L"450,600", L"400*2", false);
    EXPECT_EQ(Nodes(), 27);
    EXPECT_EQ(Members(), 54);
    EXPECT_EQ(doc.m_nUndoLevel, level + 1);

    // A Z list of the single span 0 is one level, all of it on supports,
    // after the question whether the model may go.
    EXPECT_TRUE(boxes.Texts().empty());
    boxes.Plan(IDYES);
    Generate(L"100", L"100", L"0", true);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"既存データを全て消去します。"));
    EXPECT_EQ(Nodes(), 4);
    EXPECT_EQ(Members(), 4);
    doc.ForEachRecord<CNode>([](const CNode& n, int) { EXPECT_EQ(n.m_nRestraint, 7); });
}

TEST_F(BuildCommands, AFaultyListLeavesTheDocumentAsItWasAlthoughItWasToBeEmptied)
{
    ModelBuilder b(doc);
    b.Node(0);
    b.Node(100);
    b.Member(0, 1);
    ForgetUndo();
    const std::vector<uint8_t> before = Bytes();
    const struct {
        const wchar_t *x, *y, *z;
        const wchar_t* message;
    } cases[] = {
        {L"100*101", L"100", L"100", L"Ｘ方向スパン数が多すぎます。"},
        {L"100", L"100 100*100", L"100", L"Y方向スパン数が多すぎます。"},
        {L"100", L"100", L"3OO", L"Z方向のスパン「3OO」は数値ではありません。"},
        // The top level at 21474836.48 cm is beyond the coordinates.
        {L"100", L"100", L"10000000*2,1474836.48",
         L"節点の座標が範囲(±21474836.47cm)を超えるため、この操作は行いません。"},
    };
    for (const auto& c : cases) {
        Generate(c.x, c.y, c.z, true);
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts().back(), CString(c.message));
        EXPECT_EQ(FirstDifference(Bytes(), before), "");
        EXPECT_FALSE(doc.CanUndo());
        boxes.Clear();
    }
    // Declining to empty the document changes nothing either.
    boxes.Plan(IDNO);
    Generate(L"100", L"100", L"100", true);
    EXPECT_EQ(FirstDifference(Bytes(), before), "");
}

// Emptying the document for a frame asks whenever it would lose anything
// entered, nodes or not; No leaves the document as it was. A new document
// is emptied without a word.
TEST_F(BuildCommands, EmptyingForAFrameAsksWhateverEnteredDataItWouldLose)
{
    Generate(L"100", L"100", L"100", true);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(Nodes(), 8);

    const struct {
        const char* name;
        std::function<void(CZUV3Doc&)> enter;
    } cases[] = {
        {"material and section",
         [](CZUV3Doc& d) {
             ModelBuilder b(d);
             b.Material(205000, 79000);
             b.Section(0, 100, 0, 0, 1000, 1000, 1000, L"C1");
         }},
        {"project name", [](CZUV3Doc& d) { d.m_ZUV.m_strProject = L"物件A"; }},
        {"title", [](CZUV3Doc& d) { d.m_ZUV.m_strTitle = L"架構B"; }},
        {"person in charge", [](CZUV3Doc& d) { d.m_ZUV.m_strComment = L"担当C"; }},
        {"structure kind", [](CZUV3Doc& d) { d.m_byStructKind = 1; }},
        {"frame name", [](CZUV3Doc& d) { d.m_FrameNames[1][2] = L"通りB"; }},
        {"label", [](CZUV3Doc& d) { d.AddLabel(L"注記", CRect(0, 0, 100, 20), nullptr); }},
        {"registered viewpoint", [](CZUV3Doc& d) { d.AddViewPos(L"正面"); }},
        {"design condition", [](CZUV3Doc& d) { (*d.m_SettingList.begin())->SetName(L"柱1"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc.OnNewDocument();
        c.enter(doc);
        ExpectTheQuestionAndNoKeepsTheDocument();
    }
    // One record of any table is asked for as well.
    ForEachRecordKind(CountedRecordKinds{}, [&]<class T>() {
        SCOPED_TRACE(typeid(T).name());
        doc.OnNewDocument();
        doc.InsertRecord(T{}, -1);
        ExpectTheQuestionAndNoKeepsTheDocument();
    });

    // Yes empties the document as a new one before the frame is built.
    doc.OnNewDocument();
    cases[0].enter(doc);
    doc.m_ZUV.m_strProject = L"物件A";
    boxes.Clear();
    boxes.Plan(IDYES);
    Generate(L"100", L"100", L"100", true);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(doc.GetRecordCount<CMate>(), 0);
    EXPECT_EQ(doc.GetRecordCount<CSect>(), 0);
    EXPECT_EQ(doc.m_ZUV.m_strProject, CZUV().m_strProject);
    EXPECT_EQ(Nodes(), 8);
}

TEST_F(BuildCommands, MaterialsAndSectionsAreMadeFromTheirLists)
{
    Dialogs([](CommandDialogs& d) {
        d.askMaterialsAndSections = [](MaterialSectionInput& in) {
            EXPECT_EQ(in.concrete, CString(L"21"));
            EXPECT_TRUE(in.steel[0]);
            in.concrete = L"21 24,27";
            in.sections[0] = L"1 2";
            in.prefix = L"SB";
            in.prefixSections = L"1";
            return true;
        };
    });
    doc.OnGenerateMaterialsAndSections();
    std::vector<CString> materials, sections;
    doc.ForEachRecord<CMate>([&](const CMate& m, int) { materials.push_back(m.GetName()); });
    doc.ForEachRecord<CSect>([&](const CSect& s, int) { sections.push_back(s.GetName()); });
    EXPECT_EQ(materials, (std::vector<CString>{L"Fc21", L"Fc24", L"Fc27", L"SS400"}));
    EXPECT_EQ(doc.PeekRecord<CMate>(1)->m_byMaterialKind, 1);
    EXPECT_EQ(sections, (std::vector<CString>{L"C1", L"C2", L"SB1"}));
    EXPECT_EQ(doc.PeekRecord<CSect>(0)->m_byMemberKind, CSect::kColumn);
    EXPECT_EQ(doc.PeekRecord<CSect>(2)->m_byMemberKind, CSect::kOtherMember);
    EXPECT_EQ(doc.m_nUndoLevel, 1u);
}

// ---- text import ----

TEST_F(BuildCommands, TheImportExampleGivesTwoNodesASectionAndAMember)
{
    ASSERT_TRUE(Import({"Node", "1,0,0,0", "2,600,0,0", "3,1.239,0,0.001", "Section", "1,G1", "Member", "1,2,G1"}));
    ASSERT_EQ(Nodes(), 3);
    EXPECT_EQ(Node(1).m_nX, 60000);
    EXPECT_EQ(Node(2).m_nX, 123); // truncated
    ASSERT_EQ(doc.GetRecordCount<CSect>(), 1);
    EXPECT_EQ(doc.PeekRecord<CSect>(0)->GetName(), CString(L"G1"));
    ASSERT_EQ(Members(), 1);
    EXPECT_EQ(Memb(0).m_nSection, 0);
    EXPECT_EQ(Memb(0).m_nNodeJ, 1);
    EXPECT_EQ(doc.m_nUndoLevel, 1u);
    doc.OnEditUndo();
    EXPECT_EQ(Nodes(), 0);
    EXPECT_EQ(doc.GetRecordCount<CSect>(), 0);
}

TEST_F(BuildCommands, AFileWithFaultyLinesNamesEachOfThemAndImportsNothing)
{
    ModelBuilder b(doc);
    b.Node(0);
    ForgetUndo();
    const std::vector<uint8_t> before = Bytes();
    // The node within 0.1 cm of node 1 adds none: two nodes at line 9.
    EXPECT_FALSE(Import({"a title", "Node", "1,0.05,0,0", "2,600,0,0", "Section", "1,G1", "1,2,G1", "Member",
                         "1,3,G1", "2,2,G1", "1,2,C1", "1,2,G1"}));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"次の行を読み込めないため、何もインポートしませんでした。\n"
                                        L"7 行目: 項目の数が 2 個ではありません。\n"
                                        L"9 行目: 節点番号が、この行までの節点の数を超えています。\n"
                                        L"10 行目: 両端が同じ節点です。\n"
                                        L"11 行目: その名前の断面がありません。"));
    EXPECT_EQ(FirstDifference(Bytes(), before), "");
    EXPECT_FALSE(doc.CanUndo());
    // Member lines count the document's nodes: node 1 was there before.
    boxes.Clear();
    ASSERT_TRUE(Import({"Node", "1,600,0,0", "Section", "1,G1", "Member", "1,2,G1"}));
    EXPECT_EQ(Memb(0).m_nNodeI, 0);
    EXPECT_EQ(Memb(0).m_nNodeJ, 1);
}

TEST_F(BuildCommands, AFileOfManyFaultyLinesNamesTheFirstTwentyAndCountsTheRest)
{
    // Two lines the model refuses (7 and 8), then 1,000 lines of the wrong
    // field count: the first twenty in line order, whichever check found
    // them, and the number of the others.
    std::string text = "Node\r\n1,0,0,0\r\n2,600,0,0\r\nSection\r\n1,G1\r\nMember\r\n1,9,G1\r\n1,2,G9\r\n";
    for (int k = 0; k < 1000; ++k)
        text += "1,2\r\n";
    const CString path = folder.Path("model.csv");
    std::ofstream(path.ToUtf8(), std::ios::binary) << text;
    EXPECT_FALSE(doc.ImportTextFile(path));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    CString expected = L"次の行を読み込めないため、何もインポートしませんでした。\n"
                       L"7 行目: 節点番号が、この行までの節点の数を超えています。\n"
                       L"8 行目: その名前の断面がありません。";
    for (int line = 9; line < 27; ++line)
        expected += CString::Formatted(L"\n%i 行目: 項目の数が 3 個ではありません。", line);
    expected += L"\nほか 982 行も読み込めません。";
    EXPECT_EQ(boxes.Texts()[0], expected);
    EXPECT_EQ(Nodes(), 0);
}

// A member line finds its section by the name as the section stores it,
// its first 10 characters, whatever the length of the name it writes.
TEST_F(BuildCommands, MembersOfLongSectionNamesFindTheirSections)
{
    const std::vector<std::wstring> names = {L"G1", L"C-300x300", L"H-400x200x8x13", L"大梁ＳＲＣ－４００ｘ８００",
                                             std::wstring(4000, L'B')};
    const int count = static_cast<int>(names.size());
    const CString path = folder.Path("model.csv");
    std::ofstream(path.ToUtf8(), std::ios::binary) << MemberPerSectionText(names, true);
    ASSERT_TRUE(doc.ImportTextFile(path));
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_EQ(Members(), count);
    for (int m = 0; m < count; ++m)
        EXPECT_EQ(Memb(m).m_nSection, count - 1 - m) << m;
    EXPECT_EQ(doc.PeekRecord<CSect>(3)->GetName(), CString(L"大梁ＳＲＣ－４００ｘ"));
}

// Names of one file that agree in their first 10 characters: a member line
// of the second, or of one the file does not define, would lie on the
// first's section and is refused.
TEST_F(BuildCommands, AMemberOfANameThatStoresAsAnotherOfTheFileIsRefused)
{
    EXPECT_FALSE(Import({"Node", "1,0,0,0", "2,600,0,0", "Section", "1,H-400x200x8x13", "2,H-400x200x9x19", "Member",
                         "1,2,H-400x200x8x13", "1,2,H-400x200x9x19", "1,2,H-400x200x8x99"}));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"次の行を読み込めないため、何もインポートしませんでした。\n"
                                        L"9 行目: その名前の断面がありません。\n"
                                        L"10 行目: その名前の断面がありません。"));
    EXPECT_EQ(Nodes(), 0);
}

// The toolbar's section box lists the sections once for the whole import,
// with the last one chosen, and once for its undo and once for its redo.
TEST_F(BuildCommands, AnImportOfManySectionsFillsTheSectionBoxOnce)
{
    SectionBoxFills box;
    doc.AddObserver(&box);
    const CString path = folder.Path("model.csv");
    std::ofstream(path.ToUtf8(), std::ios::binary) << SectionListText(300);
    ASSERT_TRUE(doc.ImportTextFile(path));
    EXPECT_EQ(doc.GetRecordCount<CSect>(), 300);
    EXPECT_EQ(box.indexes, std::vector<int>{299});
    EXPECT_EQ(doc.m_nCurSect, 299);
    doc.OnEditUndo();
    doc.OnEditRedo();
    EXPECT_EQ(box.indexes, (std::vector<int>{299, 0, 299}));
    doc.RemoveObserver(&box);
}

// ---- copies ----

TEST_F(BuildCommands, NodeCopiesRepeatTheIncrementAndCarrySupportsAndLoads)
{
    ModelBuilder b(doc);
    b.Node(0, 0, 0, 0x3F);
    b.Node(600, 0, 0);
    b.NodalLoad(0, 1, {0, 0, -10});
    CNDisp disp;
    disp.m_nNode = 0;
    doc.AddNDisp(disp);
    ForgetUndo();
    Select({0});
    Copy({{300, 0, 0.019}, 2, true, true});
    doc.OnCopyNodes();
    ASSERT_EQ(Nodes(), 3); // the second copy is node 1
    EXPECT_EQ(Node(2).m_nX, 30000);
    EXPECT_EQ(Node(2).m_nZ, 1);
    EXPECT_EQ(Node(1).m_nRestraint, 0x3F);
    EXPECT_EQ(Node(2).m_nRestraint, 0x3F);
    ASSERT_EQ(doc.GetRecordCount<CNLoad>(), 3);
    EXPECT_EQ(doc.PeekRecord<CNLoad>(1)->m_nNode, 2);
    EXPECT_EQ(doc.PeekRecord<CNLoad>(2)->m_nNode, 1);
    EXPECT_EQ(doc.GetRecordCount<CNDisp>(), 3);
    // The support given to the node that was there is an undo step.
    doc.OnEditUndo();
    EXPECT_EQ(Node(1).m_nRestraint, 0);
    EXPECT_EQ(Nodes(), 2);

    Copy({{0, 0, 0}, 1, false, false});
    doc.OnCopyNodes();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"増分値が０です。\nこの操作は無視されます。"));
}

TEST_F(BuildCommands, AMemberCopyCarriesItsLoadsTurnedWithItAndOnlySelectedNodesLoads)
{
    ModelBuilder b(doc);
    b.Node(0);
    b.Node(100);
    b.Node(1100); // where the copy of node 1 falls
    b.Member(0, 1);
    b.NodalLoad(0, 0, {0, 0, -1});
    b.NodalLoad(1, 0, {0, 0, -2});
    AddTemperatureLoad(0);
    CMLoad load(doc, 0, 0, CMLoad::kUniform);
    load.m_nDirection = CMLoad::kMemberX;
    load.m_nType = CMLoad::kPoint;
    load.m_dP[0] = 5;
    load.m_dP[1] = 25; // 25 cm from node 0
    doc.ResolveLoadPaths(doc.AddMLoad(load));
    ForgetUndo();
    Select({0}, {0});
    const std::vector<uint8_t> before = Bytes();
    Copy({{1000, 0, 0}, 1, true, true});
    doc.OnCopyMembers();
    ASSERT_EQ(Nodes(), 4);
    ASSERT_EQ(Members(), 2);
    // The copy runs from node 2 (the copy of node 1) to node 3: turned.
    EXPECT_EQ(Memb(1).m_nNodeI, 2);
    EXPECT_EQ(Memb(1).m_nNodeJ, 3);
    ASSERT_EQ(doc.GetRecordCount<CTLoad>(), 2);
    EXPECT_EQ(doc.PeekRecord<CTLoad>(1)->m_dSide, 25);
    ASSERT_EQ(doc.GetRecordCount<CMLoad>(), 2);
    const CMLoad& copied = *doc.PeekRecord<CMLoad>(1);
    EXPECT_EQ(copied.m_nMember, 1);
    EXPECT_EQ(copied.m_nNodeI, 2);
    EXPECT_DOUBLE_EQ(copied.m_dP[1], 75); // still 25 cm from the copy of node 0
    // Only the selected end node's load came along.
    ASSERT_EQ(doc.GetRecordCount<CNLoad>(), 3);
    EXPECT_EQ(doc.PeekRecord<CNLoad>(2)->m_nNode, 3);
    EXPECT_EQ(doc.PeekRecord<CNLoad>(2)->m_dLoad[2], -1);
    const std::vector<uint8_t> after = Bytes();
    doc.OnEditUndo();
    EXPECT_EQ(FirstDifference(Bytes(), before), "");
    doc.OnEditRedo();
    EXPECT_EQ(FirstDifference(Bytes(), after), "");
}

// ---- mirror, rotation, pins ----

TEST_F(BuildCommands, AMirrorRoundsItsPlaneAndCopiesTheMember)
{
    ModelBuilder b(doc);
    b.Node(0);
    b.Node(0, 0, 300);
    b.Member(0, 1, 0);
    Select({}, {0});
    Dialogs([](CommandDialogs& d) {
        d.askMirror = [](MirrorInput& in) {
            in.direction = 0;
            in.position = 1.006;
            return true;
        };
    });
    doc.OnMirrorMembers();
    ASSERT_EQ(Nodes(), 4);
    EXPECT_EQ(Node(2).m_nX, 202);
    EXPECT_EQ(Node(3).m_nZ, 30000);
    ASSERT_EQ(Members(), 2);
    EXPECT_EQ(Memb(1).m_nNodeI, 2);
}

TEST(RotatePoint, EachAxisTurnsAndTruncates)
{
    const double quarter = units::kPi14 / 2, eighth = units::kPi14 / 4;
    const struct {
        int axis;
        double angle;
        int centre[3];
        int from[3];
        int to[3];
    } cases[] = {
        {2, eighth, {0, 0, 0}, {100, 0, 0}, {70, 70, 0}},
        {2, quarter, {0, 0, 0}, {100, 0, 0}, {0, 100, 0}},
        {2, quarter, {100, 100, 0}, {200, 100, 5}, {100, 200, 5}},
        {0, quarter, {0, 0, 0}, {7, 100, 0}, {7, 0, 100}},
        {1, quarter, {0, 0, 0}, {100, 7, 0}, {0, 7, -100}},
        {2, -eighth, {0, 0, 0}, {100, 0, 0}, {70, -70, 0}},
    };
    for (const auto& c : cases) {
        int p[3] = {c.from[0], c.from[1], c.from[2]};
        RotatePoint(c.centre, c.angle, c.axis, p);
        EXPECT_EQ(p[0], c.to[0]) << c.axis << " " << c.angle;
        EXPECT_EQ(p[1], c.to[1]) << c.axis << " " << c.angle;
        EXPECT_EQ(p[2], c.to[2]) << c.axis << " " << c.angle;
    }
}

TEST_F(BuildCommands, RotationCopiesOrTurnsTheMembersOnce)
{
    ModelBuilder b(doc);
    b.Node(0);
    b.Node(1);
    b.Member(0, 1);
    Select({}, {0});
    auto rotate = [this](bool keep, int count) {
        Dialogs([=](CommandDialogs& d) {
            d.askRotation = [=](bool hasCentre, RotationInput& in) {
                EXPECT_FALSE(hasCentre);
                in.axis = 2;
                in.angle = 90;
                in.count = count;
                in.keep = keep;
                return true;
            };
        });
        doc.OnRotateMembers();
    };
    rotate(true, 2);
    ASSERT_EQ(Nodes(), 4); // node 0 is found again
    EXPECT_EQ(Node(2).m_nY, 100);
    EXPECT_EQ(Node(2).m_nX, 0);
    EXPECT_EQ(Node(3).m_nX, -100);
    EXPECT_EQ(Members(), 3);
    doc.OnEditUndo();
    rotate(false, 3); // in place: once
    EXPECT_EQ(Nodes(), 2);
    EXPECT_EQ(Node(1).m_nX, 0);
    EXPECT_EQ(Node(1).m_nY, 100);
    doc.OnEditUndo();
    EXPECT_EQ(Node(1).m_nX, 100);
    EXPECT_EQ(Node(1).m_nY, 0);
}

TEST_F(BuildCommands, PinsSetTheBendingCodesOfTheEndsAtTheSelectedNodes)
{
    ModelBuilder b(doc);
    for (int x : {0, 100, 200})
        b.Node(x);
    b.Member(0, 1);
    b.Member(1, 2);
    std::memcpy(Memb(0).m_szEndCodeJ, "022", 3);
    std::memcpy(Memb(1).m_szEndCodeI, "100", 3);
    Select({1});
    doc.OnPinNodes();
    EXPECT_STREQ(Memb(0).m_szEndCodeI, "000");
    EXPECT_STREQ(Memb(0).m_szEndCodeJ, "011");
    EXPECT_STREQ(Memb(1).m_szEndCodeI, "111");
    doc.OnEditUndo();
    EXPECT_STREQ(Memb(0).m_szEndCodeJ, "022");
}

// ---- node number swap and data sort ----

TEST_F(BuildCommands, SwappingTheEndsOfAMemberTurnsItOnceAndTwiceRestoresTheModel)
{
    ModelBuilder b(doc);
    b.Node(0);
    b.Node(100);
    b.Node(0, 100);
    b.Member(0, 1);
    b.Member(1, 2);
    Memb(0).m_nLateralRestraint = 3;
    AddTemperatureLoad(0);
    CHinji h;
    h.m_nMember = 0;
    h.m_fFactor[3] = 0.5f;
    doc.AddHinji(h);
    ForgetUndo();
    const std::vector<uint8_t> before = Bytes();
    Select({0, 1});
    ASSERT_TRUE(doc.OnSwapNodeNumbers());
    EXPECT_EQ(Memb(0).m_nNodeI, 0);
    EXPECT_EQ(Memb(0).m_nNodeJ, 1);
    EXPECT_EQ(Memb(0).m_nLateralRestraint, -3); // negated once
    EXPECT_EQ(doc.PeekRecord<CTLoad>(0)->m_dSide, 25);
    EXPECT_FLOAT_EQ(doc.PeekRecord<CHinji>(0)->m_fFactor[5], 0.5f);
    EXPECT_EQ(Memb(1).m_nNodeI, 0); // from old node 1, now node 0
    EXPECT_EQ(Node(0).m_nX, 10000);
    const std::vector<uint8_t> swapped = Bytes();
    ASSERT_TRUE(doc.SwapNodeNumbers(0, 1));
    EXPECT_EQ(FirstDifference(Bytes(), before), "");
    doc.OnEditUndo();
    EXPECT_EQ(FirstDifference(Bytes(), swapped), "");
    doc.OnEditUndo();
    EXPECT_EQ(FirstDifference(Bytes(), before), "");
    doc.OnEditRedo();
    EXPECT_EQ(FirstDifference(Bytes(), swapped), "");

    Select({2});
    EXPECT_FALSE(doc.OnSwapNodeNumbers());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"節点が１つしか選択されていない。"));
}

TEST_F(BuildCommands, TheDataSortOrdersNodesByFloorAndBeamsBeforeColumns)
{
    // Two storeys entered top floor first, each with frame numbers.
    ModelBuilder b(doc);
    for (int z : {2, 1, 0})
        for (int x : {1, 0}) {
            const int n = b.Node(600 * x, 0, 400 * z);
            Node(n).m_byFrame[0] = static_cast<BYTE>(x + 1);
            Node(n).m_byFrame[1] = 1;
            Node(n).m_byFrame[2] = static_cast<BYTE>(z + 1);
        }
    b.Member(0, 2); // column
    b.Member(2, 3); // beam of the first floor
    b.Member(4, 2); // column
    b.Member(0, 1); // beam of the roof
    Memb(2).m_nDesignGroup = 5;
    Memb(3).m_nDesignGroup = 5;
    Memb(2).m_nBucklingFactor[0] = 1500; // the group's data, on its first member
    ForgetUndo();
    const std::vector<uint8_t> before = Bytes();
    doc.SortData(1, 2, true);
    // Nodes: the lowest floor first, each floor by X.
    for (int i = 0; i + 1 < Nodes(); ++i) {
        const CNode &a = Node(i), &c = Node(i + 1);
        EXPECT_TRUE(a.m_nZ < c.m_nZ || (a.m_nZ == c.m_nZ && a.m_nX < c.m_nX)) << i;
    }
    // Members: the beams (one Z frame) first, by floor; then the columns.
    std::vector<bool> beam;
    doc.ForEachRecord<CMemb>([&](const CMemb& m, int) { beam.push_back(Node(m.m_nNodeI).m_nZ == Node(m.m_nNodeJ).m_nZ); });
    EXPECT_EQ(beam, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(Node(Memb(0).m_nNodeI).m_nZ, 40000);
    // The group's first member is now the roof beam: the data went with it.
    EXPECT_EQ(Memb(1).m_nDesignGroup, 5);
    EXPECT_EQ(Memb(1).m_nBucklingFactor[0], 1500);
    EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridMembers);
    doc.OnEditUndo();
    EXPECT_EQ(FirstDifference(Bytes(), before), "");
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(BuildCommands, SortingTheOutputLoadsKeepsEveryHolderOnItsCase)
{
    doc.AddComb(L"B", 0, 1.0);
    doc.AddComb(L"A", 1, 1.0);
    doc.m_DesignLoads.index[0] = 0;
    doc.m_DesignLoads.index[1] = 1;
    doc.m_EccChoices[1] = 1;
    doc.m_ViewPos.m_nOutputLoad = 0;
    doc.AddViewPos(L"v")->m_nOutputLoad = 1;
    doc.m_GridKind = CZUV3Doc::kGridOutputLoads;
    doc.SortGridTable(1, FALSE, true);
    ASSERT_EQ(doc.PeekRecord<CComb>(0)->GetName(), CString(L"A"));
    EXPECT_EQ(doc.m_DesignLoads.index[0], 1);
    EXPECT_EQ(doc.m_DesignLoads.index[1], 0);
    EXPECT_EQ(doc.m_DesignLoads.index[2], -1);
    EXPECT_EQ(doc.m_EccChoices[1], 0);
    EXPECT_EQ(doc.m_EccChoices[0], 0); // a flag, not a case
    EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, 1);
    EXPECT_EQ(doc.m_ViewPosArray[0]->m_nOutputLoad, 0);
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_DesignLoads.index[0], 0);
    EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, 0);
}

// Deleting an output load case: the holders of later cases follow them
// down, a holder of the case itself lets it go (its section-check row taken
// out, the long-term row emptied, the other holders -1), and one Undo gives
// the document back byte for byte; Redo the same deletion again.
TEST_F(BuildCommands, DeletingAnOutputLoadMovesEveryHolder)
{
    struct Holders {
        std::vector<int32_t> rows, kinds;
        int32_t ecc[3];
        int32_t shown, view;
    };
    const struct {
        int deleted;
        Holders after;
    } cases[] = {
        {0, {{0, 1, 2, -1}, {0, 1, 2, 1}, {0, 1, 2}, 1, 2}},    // before every holder
        {1, {{-1, 1, 2, -1}, {0, 1, 2, 1}, {-1, 1, 2}, 1, 2}},  // the long-term row's case
        {2, {{1, 2, -1, -1}, {0, 2, 1, 1}, {1, -1, 2}, -1, 2}}, // a short-term row's: the next moves up
        {4, {{1, 2, 3, -1}, {0, 1, 2, 1}, {1, 2, 3}, 2, 3}},    // after them all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleted);
        doc.OnNewDocument();
        for (const wchar_t* name : {L"A", L"B", L"C", L"D", L"E"})
            doc.AddComb(name, 0, 1.0);
        const int32_t rows[3] = {1, 2, 3}, kinds[3] = {0, 1, 2}; // long-term, seismic, snow
        for (int r = 0; r < 3; ++r) {
            doc.m_DesignLoads.index[r] = rows[r];
            doc.m_DesignLoads.kind[r] = kinds[r];
        }
        for (int k = 1; k <= 3; ++k)
            doc.m_EccChoices[k] = k;
        doc.m_ViewPos.m_nOutputLoad = 2;
        doc.AddViewPos(L"v")->m_nOutputLoad = 3;
        ForgetUndo();
        const std::vector<uint8_t> before = Bytes();

        doc.m_GridKind = CZUV3Doc::kGridOutputLoads;
        ASSERT_EQ(doc.DeleteGridRows(c.deleted, 1), 1);
        const DesignLoadSelection& s = doc.m_DesignLoads;
        EXPECT_EQ(std::vector<int32_t>(s.index, s.index + 4), c.after.rows);
        EXPECT_EQ(std::vector<int32_t>(s.kind, s.kind + 4), c.after.kinds);
        EXPECT_EQ(std::vector<int32_t>(doc.m_EccChoices, doc.m_EccChoices + 6),
                  (std::vector<int32_t>{0, c.after.ecc[0], c.after.ecc[1], c.after.ecc[2], -1, -1}));
        EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, c.after.shown);
        EXPECT_EQ(doc.m_ViewPosArray[0]->m_nOutputLoad, c.after.view);
        const std::vector<uint8_t> deleted = Bytes();

        doc.OnEditUndo();
        EXPECT_EQ(FirstDifference(Bytes(), before), "");
        EXPECT_FALSE(doc.CanUndo());
        doc.OnEditRedo();
        EXPECT_EQ(FirstDifference(Bytes(), deleted), "");
    }
}

// Inserting an output load case moves the holders at and after it up; a
// holder of a case the table does not have yet keeps its number.
TEST_F(BuildCommands, InsertingAnOutputLoadMovesTheLaterHolders)
{
    for (const wchar_t* name : {L"A", L"B", L"C"})
        doc.AddComb(name, 0, 1.0);
    doc.m_DesignLoads.index[0] = 0;
    doc.m_DesignLoads.index[1] = 2;
    doc.m_EccChoices[1] = 1;
    doc.m_EccChoices[2] = 5;
    doc.m_ViewPos.m_nOutputLoad = 1;
    doc.InsertComb(CComb(L"N", 1, 1.0), 1);
    EXPECT_EQ(doc.m_DesignLoads.index[0], 0);
    EXPECT_EQ(doc.m_DesignLoads.index[1], 3);
    EXPECT_EQ(doc.m_EccChoices[1], 2);
    EXPECT_EQ(doc.m_EccChoices[2], 5);
    EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, 2);
}

} // namespace

} // namespace zuv3_build_commands_test
