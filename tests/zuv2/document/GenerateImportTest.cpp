// The plane document's bulk commands through their dialogs answered by the
// test: the frame from two span lists (its grid, supports, beams and
// columns, a second run that adds nothing, lists refused before the
// document is emptied, the question before emptying a document that holds
// anything entered), the batch materials and sections, and the text
// model import (centimetres truncated, nodes reused, lines skipped and
// counted, coordinates beyond the double range refused, numbers read as
// decimals only, members with both ends on one node refused, keywords inside
// data lines, the section box filled once) with the member lookup by its
// end nodes. Each change is taken back
// whole by one undo.
#include "tests/zuv2/document/UndoCheckedFixture.h"

#include "framework/base/Cp932.h"
#include "framework/base/Services.h"
#include "tests/support/BoxTexts.h"
#include "tests/support/FrameText.h"
#include "tests/support/TestFolder.h"
#include "tests/support/WindowCalls.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"

#include <fstream>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

using namespace zuv2;

namespace {

const wchar_t* const kEraseAll = L"既存データを全て消去します。";

class GenerateImport : public UndoCheckedFixture {
protected:
    void TearDown() override { SetCommandDialogs(CommandDialogs()); }

    void Dialogs(const std::function<void(CommandDialogs&)>& fill)
    {
        CommandDialogs d;
        fill(d);
        SetCommandDialogs(std::move(d));
    }
    // The frame dialog answers the plane lists X and Z (slots 0 and 2).
    bool Generate(const wchar_t* x, const wchar_t* z, bool erase, double baseX = 0, double baseZ = 0)
    {
        Dialogs([=](CommandDialogs& d) {
            d.askFrameGeneration = [=](FrameGenerationInput& in) {
                in.spans[0] = x;
                in.spans[2] = z;
                in.base[0] = baseX;
                in.base[2] = baseZ;
                in.eraseExisting = erase;
                in.makeMembers = true;
                return true;
            };
        });
        return doc.OnGenerateFrame();
    }
    // The frame on the document with "erase existing": the question is
    // asked, and No leaves the document as it was, undo history included.
    void ExpectTheQuestionAndNoKeepsTheDocument()
    {
        // A store numbers the nodes after writing them (a record put in by
        // the test has no number yet): the bytes compared are a second's.
        doc.SaveDocumentData();
        ForgetUndo();
        const std::vector<uint8_t> file = doc.SaveDocumentData();
        boxes.Clear();
        boxes.Plan(IDNO);
        EXPECT_FALSE(Generate(L"100", L"100", true));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kEraseAll});
        EXPECT_TRUE(doc.SaveDocumentData() == file);
        ExpectUnchanged();
    }
    // Writes the lines as a CP932 file and imports it.
    bool Import(std::initializer_list<const wchar_t*> lines)
    {
        std::string bytes;
        for (const wchar_t* line : lines)
            bytes += cp932::FromWide(line) + "\r\n";
        return ImportBytes(bytes);
    }
    bool ImportBytes(const std::string& bytes)
    {
        const CString path = folder.Path() + L"model.csv";
        std::ofstream(path.ToUtf8(), std::ios::binary) << bytes;
        return doc.ImportTextFile(path);
    }
    CNode& N(int i) { return *doc.PeekRecord<CNode>(i); }
    CMemb& M(int i) { return *doc.PeekRecord<CMemb>(i); }
    int Nodes() { return doc.GetRecordCount<CNode>(); }
    int Members() { return doc.GetRecordCount<CMemb>(); }
    std::pair<int, int> At(int node) { return {N(node).x, N(node).z}; }
    std::vector<std::pair<int, int>> Points()
    {
        std::vector<std::pair<int, int>> points;
        for (int n = 0; n < Nodes(); ++n)
            points.push_back(At(n));
        return points;
    }

    ScriptedMessageBoxes boxes;
    TestFolder folder;
};

} // namespace

// ---- frame generation ----

TEST_F(GenerateImport, TheFirstListsGiveFifteenNodesTwelveBeamsTenColumnsAndASecondRunAddsNothing)
{
    ForgetUndo();
    ASSERT_TRUE(Generate(L"600*3,320", L"450,420", false));
    ASSERT_EQ(Nodes(), 15);
    // Level by level, each from X = 0 on.
    const int xs[] = {0, 60000, 120000, 180000, 212000};
    const int zs[] = {0, 45000, 87000};
    for (int level = 0; level < 3; ++level)
        for (int line = 0; line < 5; ++line) {
            const int n = level * 5 + line;
            EXPECT_EQ(At(n), std::make_pair(xs[line], zs[level])) << n;
            EXPECT_EQ(N(n).restraint, level == 0 ? 3 : 0) << n;
        }
    int beams = 0, columns = 0;
    for (int m = 0; m < Members(); ++m) {
        const auto [a, b] = std::make_pair(At(M(m).nodeI), At(M(m).nodeJ));
        EXPECT_LT(M(m).nodeI, M(m).nodeJ);
        EXPECT_EQ(M(m).section, doc.m_nCurSect);
        (a.second == b.second ? beams : columns) += 1;
    }
    EXPECT_EQ(beams, 12);
    EXPECT_EQ(columns, 10);
    // The first level's beam, then the column above its first node.
    EXPECT_EQ(std::make_pair(M(0).nodeI, M(0).nodeJ), std::make_pair(0, 1));
    EXPECT_EQ(std::make_pair(M(1).nodeI, M(1).nodeJ), std::make_pair(0, 5));
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodes);
    EXPECT_TRUE(boxes.Texts().empty());

    // Again on the same grid: nothing is added, the supports are recorded
    // again in a level of their own.
    const std::vector<uint8_t> once = TableBytes();
    ASSERT_TRUE(Generate(L"600*3,320", L"450,420", false));
    EXPECT_EQ(TableBytes(), once);
    EXPECT_EQ(doc.m_nUndoLevel, 2u);
    doc.OnEditUndo();
    ExpectOneUndoRestores();
}

TEST_F(GenerateImport, AZeroListIsOneLineAndTheBaseAndNearbyNodesAreTakenIn)
{
    // A node 0.05 cm from a grid point is that grid point's node.
    Node(-5, 30005);
    ForgetUndo();
    ASSERT_TRUE(Generate(L"0", L"300*2", false, 0, 0));
    EXPECT_EQ(Points(), (std::vector<std::pair<int, int>>{{-5, 30005}, {0, 0}, {0, 60000}}));
    EXPECT_EQ(Members(), 2);
    EXPECT_EQ(N(1).restraint, 3);
    EXPECT_EQ(N(0).restraint, 0);
    ExpectOneUndoRestores();

    // The base point and spans in cm, summed before they are truncated.
    doc.OnNewDocument();
    ASSERT_TRUE(Generate(L"0.333*3", L"0", false, -1.005, 10));
    EXPECT_EQ(Points(), (std::vector<std::pair<int, int>>{{-100, 1000}, {-67, 1000}, {-33, 1000}, {0, 1000}}));
    EXPECT_EQ(Members(), 3);
}

TEST_F(GenerateImport, ARefusedListNeitherClearsNorAddsAnything)
{
    Frame(2);
    ForgetUndo();
    const struct {
        const wchar_t *x, *z;
        const wchar_t* message;
    } cases[] = {
        {L"100*101", L"100", L"Ｘ方向スパン数が多すぎます。"},
        {L"100", L"100 100*100", L"Z方向スパン数が多すぎます。"},
        {L"100", L"3OO", L"Z方向のスパン「3OO」は数値ではありません。"},
        // The last line at 21474836.48 cm is beyond the coordinates.
        {L"10000000*2,1474836.48", L"100", L"節点の座標が範囲(±21474836.47cm)を超えるため、この操作は行いません。"},
    };
    for (const auto& c : cases) {
        boxes.Clear();
        EXPECT_FALSE(Generate(c.x, c.z, true));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{c.message});
        ExpectUnchanged();
    }
    // The last line that still fits.
    boxes.Clear();
    boxes.Plan(IDYES);
    ASSERT_TRUE(Generate(L"10000000*2,1474836.47", L"0", true));
    EXPECT_EQ(N(Nodes() - 1).x, 2147483647);

    // No to the question keeps the model; Yes empties it first.
    doc.OnNewDocument();
    Frame(2);
    ExpectTheQuestionAndNoKeepsTheDocument();
    boxes.Plan(IDYES);
    bool emptied = false;
    ASSERT_TRUE(doc.OnGenerateFrame(&emptied));
    EXPECT_TRUE(emptied);
    EXPECT_EQ(Points(), (std::vector<std::pair<int, int>>{{0, 0}, {10000, 0}, {0, 10000}, {10000, 10000}}));
    EXPECT_EQ(Members(), 4);
}

// Emptying the document for a frame asks whenever it would lose anything
// entered, nodes or not; No leaves the document as it was. A new document
// is emptied without a word.
TEST_F(GenerateImport, EmptyingForAFrameAsksWhateverEnteredDataItWouldLose)
{
    ASSERT_TRUE(Generate(L"100", L"100", true));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(Nodes(), 4);

    const auto materialAndSection = [this](CZUV2Doc& d) {
        d.AddMate(CMate(L"SS400", 0, d.m_Unit[0], 235));
        Sect(L"C1");
    };
    const struct {
        const char* name;
        std::function<void(CZUV2Doc&)> enter;
    } cases[] = {
        {"material and section", materialAndSection},
        {"project name", [](CZUV2Doc& d) { d.m_ZUV.project = L"物件A"; }},
        {"title", [](CZUV2Doc& d) { d.m_ZUV.title = L"架構B"; }},
        {"person in charge", [](CZUV2Doc& d) { d.m_ZUV.comment = L"担当C"; }},
        {"structure kind", [](CZUV2Doc& d) { d.m_byStructKind = 1; }},
        {"frame name", [](CZUV2Doc& d) { d.m_FrameNames[1][2] = L"2階"; }},
        {"label", [](CZUV2Doc& d) { d.AddLabel(L"注記", CRect(0, 0, 100, 20), nullptr); }},
        {"registered viewpoint", [](CZUV2Doc& d) { d.AddViewPos(L"正面"); }},
        {"design condition", [](CZUV2Doc& d) { (*d.m_SettingList.begin())->SetName(L"柱1"); }},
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
    materialAndSection(doc);
    doc.m_ZUV.project = L"物件A";
    boxes.Clear();
    boxes.Plan(IDYES);
    ASSERT_TRUE(Generate(L"100", L"100", true));
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kEraseAll});
    EXPECT_EQ(doc.GetRecordCount<::CMate>(), 0);
    EXPECT_EQ(doc.GetRecordCount<CSect>(), 0);
    EXPECT_EQ(doc.m_ZUV.project, CZUV().project);
    EXPECT_EQ(Nodes(), 4);
}

TEST_F(GenerateImport, AFrameOnAnEmptiedDocumentAsksForNoTitle)
{
    Frame(2);
    doc.m_bSetTitle = TRUE;
    int titles = 0;
    Dialogs([&](CommandDialogs& d) {
        d.askFrameGeneration = [](FrameGenerationInput& in) {
            in.spans[0] = L"100";
            in.spans[2] = L"100";
            in.eraseExisting = true;
            in.makeMembers = true;
            return true;
        };
        d.askDataTitle = [&](DataTitleInput&) { return ++titles, true; };
    });
    boxes.Plan(IDYES);
    bool emptied = false;
    ASSERT_TRUE(doc.OnGenerateFrame(&emptied));
    EXPECT_TRUE(emptied);
    EXPECT_EQ(titles, 0);
    EXPECT_EQ(doc.m_bSetTitle, TRUE);
    EXPECT_EQ(Nodes(), 4);
}

// ---- materials and sections ----

TEST_F(GenerateImport, BatchMaterialsAndSectionsFollowTheirListsInOrder)
{
    const int materials = doc.GetRecordCount<CMate>(), sections = doc.GetRecordCount<CSect>();
    ForgetUndo();
    Dialogs([](CommandDialogs& d) {
        d.askMaterialsAndSections = [](MaterialSectionInput& in) {
            // Preset at every call.
            EXPECT_EQ(in.concrete, CString(L"21"));
            EXPECT_TRUE(in.steel[0]);
            in.concrete = L"21 24";
            in.steel[4] = true; // SN490, made after the 400 grades
            in.sections[1] = L"1,2";
            in.sections[4] = L"A";
            in.prefix = L"W";
            in.prefixSections = L"12345678901";
            return true;
        };
    });
    doc.OnBatchMaterialsSections();
    std::vector<CString> names;
    for (int m = materials; m < doc.GetRecordCount<CMate>(); ++m)
        names.push_back(doc.PeekRecord<CMate>(m)->GetName());
    EXPECT_EQ(names, (std::vector<CString>{L"Fc21", L"Fc24", L"SS400", L"SN490"}));
    EXPECT_EQ(doc.PeekRecord<CMate>(materials + 1)->m_byMaterialKind, 1);
    EXPECT_EQ(doc.PeekRecord<CMate>(materials + 1)->m_dStrength, 24);
    EXPECT_EQ(doc.PeekRecord<CMate>(materials + 3)->m_dStrength, 325);
    names.clear();
    std::vector<int> kinds;
    for (int s = sections; s < doc.GetRecordCount<CSect>(); ++s) {
        names.push_back(doc.PeekRecord<CSect>(s)->GetName());
        kinds.push_back(doc.PeekRecord<CSect>(s)->m_byMemberKind);
    }
    EXPECT_EQ(names, (std::vector<CString>{L"G1", L"G2", L"PA", L"W123456789"}));
    EXPECT_EQ(kinds, (std::vector<int>{CSect::kBeam, CSect::kBeam, CSect::kOtherMember, CSect::kOtherMember}));
    EXPECT_GT(doc.PeekRecord<CSect>(sections)->m_dProp[0], 0.0); // properties computed
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMaterials);
    ExpectOneUndoRestores();

    // Erasing first leaves only what the lists make; a material still in
    // use goes after its question.
    Sect(L"OLD");
    boxes.Plan(IDYES);
    boxes.Plan(IDYES);
    Dialogs([](CommandDialogs& d) {
        d.askMaterialsAndSections = [](MaterialSectionInput& in) {
            in.eraseMaterials = in.eraseSections = true;
            in.sections[0] = L"1";
            return true;
        };
    });
    doc.OnBatchMaterialsSections();
    ASSERT_EQ(doc.GetRecordCount<CMate>(), 2);
    EXPECT_EQ(doc.PeekRecord<CMate>(0)->GetName(), CString(L"Fc21"));
    ASSERT_EQ(doc.GetRecordCount<CSect>(), 1);
    EXPECT_EQ(doc.PeekRecord<CSect>(0)->GetName(), CString(L"C1"));
}

// ---- text import ----

TEST_F(GenerateImport, TheNodeBlockAddsItsNodesInCentimetresTruncated)
{
    Node(0, 0);
    ForgetUndo();
    ASSERT_TRUE(Import({L"節点 座標", L"Node", L"1,0,0", L"2,600,0", L"3,600,450", L"4 0.29 0", L" 5\t0.09 ,, -0.09",
                        L"6,600", L"7,-1.239,0"}));
    // 0.29 x 100 lies just below 29; the node within 0.09 cm of (0, 0) is
    // that node; the line of two fields is passed over.
    EXPECT_EQ(Points(), (std::vector<std::pair<int, int>>{{0, 0}, {60000, 0}, {60000, 45000}, {28, 0}, {-123, 0}}));
    EXPECT_TRUE(boxes.Texts().empty());
    ExpectOneUndoRestores();
}

TEST_F(GenerateImport, MembersFindTheirSectionsAndSkippedLinesAreCountedOnce)
{
    Node(0, 0);
    ForgetUndo();
    ASSERT_TRUE(Import({L"Node", L"1,0.05,0", L"2,600,0", L"3,30000000,0", L"3,600,300", L"Section", L"1,G1", L"2,G1",
                        L"3,柱", L"Member", L"1,2,G1", L"3,2,柱", L"1,4,G1", L"0,1,G1", L"1,3,C9", L"2,3"}));
    // Node 1 was there before; the third node line lies beyond the
    // coordinates and adds none.
    ASSERT_EQ(Nodes(), 3);
    ASSERT_EQ(doc.GetRecordCount<CSect>(), 3);
    ASSERT_EQ(Members(), 2);
    EXPECT_EQ(std::make_pair(M(0).nodeI, M(0).nodeJ), std::make_pair(0, 1));
    EXPECT_EQ(M(0).section, 0); // the first of the two sections named G1
    EXPECT_EQ(std::make_pair(M(1).nodeI, M(1).nodeJ), std::make_pair(1, 2));
    EXPECT_EQ(M(1).section, 2);
    EXPECT_EQ(M(1).weight, 0.0);
    EXPECT_EQ(BoxTexts(boxes),
              std::vector<std::wstring>{L"断面名が見つからない行、両端が同じ節点の行、または座標が範囲(±21474836.47cm)を超える行 2 "
                                        L"行を読み込みませんでした。"});
    ExpectOneUndoRestores();
}

// A member line finds its section by the name as the section stores it,
// its first 10 characters, whatever the length of the name it writes.
TEST_F(GenerateImport, MembersOfLongSectionNamesFindTheirSections)
{
    ForgetUndo();
    const std::vector<std::wstring> names = {L"G1", L"C-300x300", L"H-400x200x8x13", L"大梁ＳＲＣ－４００ｘ８００",
                                             std::wstring(4000, L'B')};
    const int count = static_cast<int>(names.size());
    const int first = doc.GetRecordCount<CSect>();
    ASSERT_TRUE(ImportBytes(MemberPerSectionText(names, false)));
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_EQ(Members(), count);
    for (int m = 0; m < count; ++m)
        EXPECT_EQ(M(m).section, first + count - 1 - m) << m;
    EXPECT_EQ(doc.PeekRecord<CSect>(first + 3)->GetName(), CString(L"大梁ＳＲＣ－４００ｘ"));
    ExpectOneUndoRestores();
}

// Names of one file that agree in their first 10 characters: a member line
// of the second, or of one the file does not define, would lie on the
// first's section and is refused and counted.
TEST_F(GenerateImport, AMemberOfANameThatStoresAsAnotherOfTheFileIsRefused)
{
    ForgetUndo();
    const int first = doc.GetRecordCount<CSect>();
    ASSERT_TRUE(Import({L"Node", L"1,0,0", L"2,600,0", L"Section", L"1,H-400x200x8x13", L"2,H-400x200x9x19",
                        L"Member", L"1,2,H-400x200x9x19", L"1,2,H-400x200x8x13", L"1,2,H-400x200x8x99"}));
    EXPECT_EQ(doc.GetRecordCount<CSect>(), first + 2);
    ASSERT_EQ(Members(), 1);
    EXPECT_EQ(M(0).section, first);
    EXPECT_EQ(BoxTexts(boxes),
              std::vector<std::wstring>{L"断面名が見つからない行、両端が同じ節点の行、または座標が範囲(±21474836.47cm)を超える行 2 "
                                        L"行を読み込みませんでした。"});
    ExpectOneUndoRestores();
}

// A coordinate beyond the double range lies beyond the coordinates as 1e308
// does: its line adds no node and is counted.
TEST_F(GenerateImport, ACoordinateBeyondTheDoubleRangeIsRefusedAsAnyTooLargeOne)
{
    ForgetUndo();
    const std::wstring nines(400, L'9');
    for (const std::wstring& value : {std::wstring(L"1e400"), std::wstring(L"1e308"), L"-" + nines, std::wstring(L"-1e308")}) {
        boxes.Clear();
        const std::wstring x = L"1," + value + L",300", z = L"2,300," + value;
        EXPECT_FALSE(Import({L"Node", x.c_str(), z.c_str()})) << CString(value.c_str()).ToUtf8();
        EXPECT_EQ(BoxTexts(boxes),
                  std::vector<std::wstring>{L"断面名が見つからない行、両端が同じ節点の行、または座標が範囲(±21474836.47cm)を超える行 2 "
                                            L"行を読み込みませんでした。"});
        ExpectUnchanged();
    }
}

// A coordinate is the decimal number its field begins with, 0 when it
// begins with none: hexadecimal numbers, "inf" and "nan" are no numbers.
TEST_F(GenerateImport, CoordinatesAreTheDecimalNumbersTheirFieldsBeginWith)
{
    ForgetUndo();
    ASSERT_TRUE(Import({L"Node", L"1,0x10,100", L"2,0x1p4,200", L"3,inf,300", L"4,nan,400", L"5,-0X10,500",
                        L"6,12.5e1cm,600", L"7,300,0x1p4"}));
    EXPECT_EQ(Points(), (std::vector<std::pair<int, int>>{{0, 10000},
                                                          {0, 20000},
                                                          {0, 30000},
                                                          {0, 40000},
                                                          {0, 50000},
                                                          {12500, 60000},
                                                          {30000, 0}}));
    EXPECT_TRUE(boxes.Texts().empty());
}

// The toolbar's section box lists the sections once for the whole import,
// with the last one chosen, and once for its undo and once for its redo.
TEST_F(GenerateImport, AnImportOfManySectionsFillsTheSectionBoxOnce)
{
    ForgetUndo();
    SectionBoxFills box;
    doc.AddObserver(&box);
    const int last = doc.GetRecordCount<CSect>() + 299;
    ASSERT_TRUE(ImportBytes(SectionListText(300)));
    EXPECT_EQ(doc.GetRecordCount<CSect>(), last + 1);
    EXPECT_EQ(box.indexes, std::vector<int>{last});
    EXPECT_EQ(doc.m_nCurSect, last);
    doc.OnEditUndo();
    doc.OnEditRedo();
    EXPECT_EQ(box.indexes, (std::vector<int>{last, 0, last}));
    doc.RemoveObserver(&box);
}

TEST_F(GenerateImport, AMemberLineWithBothEndsOnOneNodeIsRefusedAndCounted)
{
    ForgetUndo();
    ASSERT_TRUE(Import({L"Node", L"1,0,0", L"2,600,0", L"Section", L"1,G1", L"Member", L"2,2,G1", L"1,2,G1",
                        L"1,1,G1"}));
    ASSERT_EQ(Members(), 1);
    EXPECT_EQ(std::make_pair(M(0).nodeI, M(0).nodeJ), std::make_pair(0, 1));
    EXPECT_EQ(BoxTexts(boxes),
              std::vector<std::wstring>{L"断面名が見つからない行、両端が同じ節点の行、または座標が範囲(±21474836.47cm)を超える行 2 "
                                        L"行を読み込みませんでした。"});
    ExpectOneUndoRestores();
}

TEST_F(GenerateImport, AGoodDataLineStaysDataWhateverKeywordItHolds)
{
    ForgetUndo();
    ASSERT_TRUE(Import({L"Node", L"1,0,0", L"2,100,0", L"Section", L"1,MemberA", L"2,NodeB", L"Member list",
                        L"1,2,NodeB", L"Section again", L"3,Section"}));
    ASSERT_EQ(doc.GetRecordCount<CSect>(), 3);
    EXPECT_EQ(doc.PeekRecord<CSect>(0)->GetName(), CString(L"MemberA"));
    EXPECT_EQ(doc.PeekRecord<CSect>(1)->GetName(), CString(L"NodeB"));
    EXPECT_EQ(doc.PeekRecord<CSect>(2)->GetName(), CString(L"Section"));
    ASSERT_EQ(Members(), 1);
    EXPECT_EQ(M(0).section, 1);
}

TEST_F(GenerateImport, TheCommandAsksForItsFileAndAFileThatCannotBeOpenedChangesNothing)
{
    ForgetUndo();
    CString asked;
    Dialogs([&](CommandDialogs& d) {
        d.askImportFile = [&](CString& path) {
            path = asked;
            return !asked.IsEmpty();
        };
    });
    doc.ImportText(); // cancelled
    asked = folder.Path() + L"missing.txt";
    doc.ImportText();
    EXPECT_EQ(BoxTexts(boxes),
              std::vector<std::wstring>{(L"ファイル " + asked + L" を開けませんでした。").GetString()});
    ExpectUnchanged();
    boxes.Clear();
    folder.WriteText(L"frame.txt", {L"Node", L"1,0,0"});
    asked = folder.Path() + L"frame.txt";
    doc.ImportText();
    EXPECT_EQ(Nodes(), 1);
    EXPECT_TRUE(boxes.Texts().empty());
}

// ---- the member named by its end nodes ----

TEST_F(GenerateImport, AMemberIsFoundByItsEndNodesInEitherOrder)
{
    Frame(12);
    Memb(2, 11);
    const struct {
        const wchar_t* text;
        int byNodes, byCell;
    } cases[] = {
        {L"12-3", 11, 11}, {L"3-12", 11, 11}, {L"2-3", 1, 1},   {L"3", -1, 2},
        {L"4-1", -1, -1},  {L"a-b", -1, -1},  {L"0-1", -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindMembByText(doc, c.text), c.byNodes) << CString(c.text).ToUtf8();
        EXPECT_EQ(FindMembByCellText(doc, c.text), c.byCell) << CString(c.text).ToUtf8();
    }
}
