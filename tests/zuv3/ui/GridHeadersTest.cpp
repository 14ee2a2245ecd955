// The column titles of the grid from "GridHeader3.txt": comments, line
// breaks, empty titles, the unit labels of the unit system, and files that
// are refused whole.
#include "tests/zuv3/ui/UiFixture.h"

#include "tests/support/GridHeaderLines.h"
#include "tests/support/TestFolder.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/document/ZUV3Doc.h"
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
#include "zuv3/ui/GridHeaders.h"

#include <functional>
#include <numeric>
#include <vector>

namespace {

// Each test writes its header file into its own TestFolder, while the tests of the program's own
// file read it from ResourceFolder().
class GridHeadersTest : public Zuv3UiTest {
protected:
    // 298 titles "T0" .. "T297", the unit slots "T<n>(%s)".
    static std::vector<CString> Titles() { return GridHeaderTitles(Zuv3GridHeaderLayout()); }
    // Writes the lines as a CP932 file; its path.
    CString Write(const std::vector<CString>& lines)
    {
        // The file name never changes, so each case in a loop overwrites the file that the
        // previous case wrote.
        return WriteGridHeaderLines(folder.Path() + L"GridHeader3.txt", lines);
    }
    TestFolder folder;
};

TEST_F(GridHeadersTest, TheTablesTakeTheSlotsInTheirOrderAndAgreeWithTheDocument)
{
    // The per-table column counts must add up to exactly the number of slots, so no slot is left
    // over and none is shared.
    EXPECT_EQ(std::accumulate(std::begin(kGridColumnCounts), std::end(kGridColumnCounts), 0), kGridHeaderSlots);
    // The tables fill the slots one after another, so GridFirstSlot(1) == 23 means table 0 holds
    // slots 0 to 22.
    EXPECT_EQ(GridFirstSlot(1), 23);
    EXPECT_EQ(GridFirstSlot(15), 212);
    EXPECT_EQ(GridFirstSlot(21), 289);
    CZUV3Doc doc;
    // The document keeps its own copy of the column counts, and it must match the header layout
    // table for every table; the stream names the failing table.
    for (int k = 0; k < kGridTableCount; ++k)
        EXPECT_EQ(doc.m_GridColCounts[k], kGridColumnCounts[k]) << k;
    int units = 0;
    // GridSlotUnit gives a negative value for a slot without a unit label, so this counts the
    // slots whose title must carry a unit.
    for (int s = 0; s < kGridHeaderSlots; ++s)
        units += GridSlotUnit(s) >= 0 ? 1 : 0;
    EXPECT_EQ(units, 51);
}

// Comments, line breaks and empty lines, each read into the slots it
// reaches.
TEST_F(GridHeadersTest, CommentsAreSkippedAndEveryOtherLineIsATitle)
{
    // Each case names what it tests, gives the file's lines, and gives the slot to read with the
    // title expected there.
    struct Case {
        const char* what;
        std::vector<CString> lines;
        int slot;
        CString title;
    };
    // The comment is inserted before every title and is skipped, so slot 0 still reads T0.
    std::vector<CString> leading = Titles();
    leading.insert(leading.begin(), L"// 列見出し");
    std::vector<CString> between = Titles();
    // The leading spaces do not stop the line from counting as a comment, so it takes no slot and
    // slot 5 still reads T5.
    between.insert(between.begin() + 5, L"   // 節点の途中の注釈");
    std::vector<CString> broken = Titles();
    // The file holds a backslash followed by n, which the loader turns into a real line break in
    // the title.
    broken[1] = L"X座標\\n(cm)";
    std::vector<CString> empty = Titles();
    // An empty line is not skipped: it becomes an empty title, and the slots after it keep their
    // places.
    empty[4] = L"";
    const Case cases[] = {
        {"a leading comment", leading, 0, L"T0"},
        {"a comment between titles", between, 5, L"T5"},
        {"a line break", broken, 1, L"X座標\n(cm)"},
        {"an empty line", empty, 4, L""},
        {"after the empty line", empty, 5, L"T5"},
    };
    for (const Case& c : cases) {
        GridHeaderTable table;
        const GridHeaderLoad load = LoadGridHeaders(table, Write(c.lines));
        ASSERT_TRUE(load.ok()) << c.what << ": " << load.message.ToUtf8();
        EXPECT_EQ(table.titles[static_cast<size_t>(c.slot)], c.title) << c.what;
        // The last slot still reads T297, which shows that no case shifted the titles that follow
        // it.
        EXPECT_EQ(table.titles[297], CString(L"T297")) << c.what;
    }
}

TEST_F(GridHeadersTest, UnitTitlesShowTheLabelsOfTheCurrentUnitSystem)
{
    std::vector<CString> lines = Titles();
    // Slot 125 is column 3 of the nodal-load table, and its %s is filled with the unit label when
    // the file is loaded.
    lines[125] = L"PX(%s)";
    const CString path = Write(lines);
    GridHeaderTable table;
    UnitSystem::Select(0);
    ASSERT_TRUE(LoadGridHeaders(table, path).ok());
    EXPECT_EQ(table.Title(8, 3), CString(L"PX(tf)")); // nodal loads, column 3
    // The label is filled in at load time, so the file has to be read again after the unit system
    // changes.
    UnitSystem::Select(1);
    ASSERT_TRUE(LoadGridHeaders(table, path).ok());
    EXPECT_EQ(table.Title(8, 3), CString(L"PX(kN)"));
    // Every title in the file is non-empty, so an empty result shows that column 11 lies past the
    // last column of the nodal-load table.
    EXPECT_EQ(table.Title(8, 11), CString());
}

TEST_F(GridHeadersTest, AFileThatIsWrongAnywhereIsRefusedWholeNamingTheLine)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<CString>&)> spoil;
        // The line number the message must report, counted from 1; with no comment lines, slot n
        // is line n + 1.
        int line;
    };
    const Case cases[] = {
        {"297 titles", [](std::vector<CString>& l) { l.pop_back(); }, 298},
        {"a unit slot without %s", [](std::vector<CString>& l) { l[19] = L"重量"; }, 20},
        {"a unit slot with two %s", [](std::vector<CString>& l) { l[33] = L"%s/%s"; }, 34},
        {"a title over 29 characters", [](std::vector<CString>& l) { l[7] = CString(L"拘束条件の説明がとても長い見出しなのでグリッドの列には入りません"); }, 8},
    };
    for (const Case& c : cases) {
        std::vector<CString> lines = Titles();
        c.spoil(lines);
        const CString path = Write(lines);
        GridHeaderTable table;
        // The table is seeded first so the test can check that a refused file leaves every title
        // as it was, not just the faulty one.
        table.titles[0] = L"as it was";
        const GridHeaderLoad load = LoadGridHeaders(table, path);
        EXPECT_EQ(load.result, GridHeaderLoad::Faulty) << c.what;
        EXPECT_GE(load.message.Find(path), 0) << c.what;
        // The message must name the file and the line, in the form " <n> 行目".
        EXPECT_GE(load.message.Find(CString::Formatted(L" %i 行目", c.line)), 0) << c.what << ": " << load.message.ToUtf8();
        EXPECT_EQ(table.titles[0], CString(L"as it was")) << c.what;
    }
    GridHeaderTable table;
    // A file that does not exist is reported as Missing, not as Faulty.
    EXPECT_EQ(LoadGridHeaders(table, folder.Path() + L"none.txt").result, GridHeaderLoad::Missing);
}

TEST_F(GridHeadersTest, TheProgramsHeaderFileFitsEveryTitleInBothUnitSystems)
{
    // The program's own file is checked under both unit systems, because each title's units are
    // filled in from the current system.
    for (int system : {0, 1}) {
        UnitSystem::Select(system);
        GridHeaderTable table;
        const GridHeaderLoad load = LoadGridHeaders(table, ResourceFolder() + L"GridHeader3.txt");
        ASSERT_TRUE(load.ok()) << load.message.ToUtf8();
        EXPECT_EQ(table.Title(0, 0), CString(L"No."));
        // The titles in the program's file break their text onto a second line, with the units on
        // that line.
        EXPECT_EQ(table.Title(8, 3), CString(system ? L"PX\n(kN)" : L"PX\n(tf)"));
        EXPECT_EQ(table.Title(17, 7), CString(system ? L"I端 T\n(kN･m)" : L"I端 T\n(tf･m)"));
        // A material's unit weight is a force per cubic metre.
        EXPECT_EQ(table.Title(2, 5), CString(system ? L"単位体積重量\n(kN/m3)" : L"単位体積重量\n(tf/m3)"));
        EXPECT_EQ(table.Title(2, 3), CString(system ? L"ヤング係数E\n(kN/cm2)" : L"ヤング係数E\n(tf/cm2)"));
    }
    // Unit system 1 is selected again before the test ends; the next test also selects it.
    UnitSystem::Select(1);
}

// The records' column names against the program's header file: each table's
// last named column is its last title, and a named column is the one whose
// title says what it holds (every column of the member design table).
TEST_F(GridHeadersTest, TheRecordsColumnNamesAreTheColumnsOfTheirTitles)
{
    // Unit system 1 is chosen only so the load succeeds the same way every time; the titles below
    // are compared by their start, before any unit label.
    UnitSystem::Select(1);
    GridHeaderTable table;
    const GridHeaderLoad load = LoadGridHeaders(table, ResourceFolder() + L"GridHeader3.txt");
    ASSERT_TRUE(load.ok()) << load.message.ToUtf8();

    struct Last {
        const char* what;
        int kind;
        int column;
    };
    // Each entry gives the record's highest column constant for a table; it must be that table's
    // last header column.
    const Last lasts[] = {
        {"nodes", 0, CNode::kColumnCount},
        {"members", 1, CMemb::kColumnCount},
        {"materials", 2, CMate::kColumnCount},
        {"sections", 3, CSect::kColumnCount},
        {"springs", 4, CSprg::kColumnCount},
        {"walls", 5, CWall::kColumnCount},
        {"groups", 6, CGroup::kColumnCount},
        {"restraint changes", 7, CHinji::kColumnCount},
        {"nodal loads", 8, CNLoad::kColName},
        {"member loads", 9, CMLoad::kColName},
        {"temperature loads", 10, CTLoad::kColSide},
        {"forced displacements", 11, CNDisp::kColumnCount},
        {"floor loads", 12, CSLoad::kColumnCount},
        {"floor framings", 13, CSlab::kColumnCount},
        {"rigid-floor loads", 14, CGLoad::kColFy},
        {"output load cases", 15, CComb::kColumnCount},
        {"member design", 19, CMemb::kDesignColumnCount},
        {"section design", 20, CSect::kDesignColHint},
    };
    for (const Last& c : lasts)
        EXPECT_EQ(c.column, kGridColumnCounts[c.kind] - 1) << c.what;

    struct Named {
        const char* what;
        int kind;
        int column;
        const wchar_t* title; // the title begins with it (unit labels follow)
    };
    const Named named[] = {
        {"node X", 0, CNode::kColX, L"X\n"},
        {"node skew order", 0, CNode::kColSkewOrder, L"支点傾斜\n回転順"},
        {"node uplift resistance", 0, CNode::kColUpliftResistance, L"浮き上がり\n抵抗力"},
        {"member section", 1, CMemb::kColSection, L"断面"},
        {"member axis angle", 1, CMemb::kColAxisAngle, L"コード角"},
        {"member force shown at the centre", 1, CMemb::kColShowForceCenter, L"応力値表示\n中央"},
        {"material name", 2, CMate::kColName, L"材料名"},
        {"material kind", 2, CMate::kColKind, L"種別"},
        {"material E", 2, CMate::kColYoungModulus, L"ヤング係数E\n"},
        {"material G", 2, CMate::kColShearModulus, L"せん断弾性係数G\n"},
        {"material unit weight", 2, CMate::kColUnitWeight, L"単位体積重量\n"},
        {"material thermal coefficient", 2, CMate::kColThermalCoefficient, L"線膨張係数\nα"},
        {"material strength", 2, CMate::kColStrength, L"基準強度F\n"},
        {"section shape", 3, CSect::kColShape, L"形状"},
        {"section tension only", 3, CSect::kColTension, L"引張材"},
        {"spring node", 4, CSprg::kColNode, L"節点"},
        {"spring KRX", 4, CSprg::kColKrx, L"KRX\n"},
        {"wall method", 5, CWall::kColMethod, L"置換方法"},
        {"wall output", 5, CWall::kColOutput, L"結果\n出力"},
        {"group kind", 6, CGroup::kColKind, L"種別"},
        {"group centre Y", 6, CGroup::kColCentreY, L"重心GY"},
        {"restraint change load", 7, CHinji::kColLoadNo, L"荷重番号"},
        {"restraint change axial", 7, CHinji::kColAxial, L"軸方向\n係数"},
        {"restraint change shear z", 7, CHinji::kColShearZ, L"せん断z\n係数"},
        {"restraint change end I z", 7, CHinji::kColEndIZ, L"I端z軸\n係数"},
        {"restraint change end J y", 7, CHinji::kColEndJY, L"J端y軸\n係数"},
        {"nodal load case", 8, CNLoad::kColLoadCase, L"荷重番号"},
        {"nodal load MX", 8, CNLoad::kColMx, L"MX\n"},
        {"nodal load factor", 8, CNLoad::kColFactor, L"係数"},
        {"member load type", 9, CMLoad::kColType, L"荷重タイプ"},
        {"member load name", 9, CMLoad::kColName, L"名称"},
        {"temperature T0", 10, CTLoad::kColReference, L"温度\nT0"},
        {"temperature TL", 10, CTLoad::kColSide, L"温度差\nTL"},
        {"forced displacement load", 11, CNDisp::kColLoadNo, L"荷重番号"},
        {"forced displacement dZ", 11, CNDisp::kColDz, L"δZ\n"},
        {"forced displacement rX", 11, CNDisp::kColRx, L"θX\n"},
        {"floor load opening ratio", 12, CSLoad::kColOpeningRatio, L"開口率"},
        {"floor load node 10", 12, CSLoad::kColNode10, L"節点10"},
        {"floor framing beam count", 13, CSlab::kColBeamCount, L"小梁本数"},
        {"floor framing restraint", 13, CSlab::kColRestraint, L"拘束"},
        {"rigid-floor load floor", 14, CGLoad::kColGroup, L"剛床"},
        {"rigid-floor load FY", 14, CGLoad::kColFy, L"FY\n"},
        {"output load last factor", 15, CComb::kColLastFactor, L"係数10"},
        {"output load drift", 15, CComb::kColDrift, L"層間\n変形角"},
        {"design member", 19, CMemb::kDesignColMember, L"部材"},
        {"design buckling y", 19, CMemb::kDesignColBucklingY, L"座屈長さ\n係数y"},
        {"design buckling z", 19, CMemb::kDesignColBucklingZ, L"座屈長さ\n係数z"},
        {"design splice I", 19, CMemb::kDesignColSpliceI, L"継手位置\nI端"},
        {"design splice J", 19, CMemb::kDesignColSpliceJ, L"継手位置\nJ端"},
        {"design lateral restraint", 19, CMemb::kDesignColLateralRestraint, L"横つなぎ"},
        {"design group", 19, CMemb::kDesignColDesignGroup, L"設計\nグループ"},
        {"design face y I", 19, CMemb::kDesignColFaceYI, L"フェイス位置\ny I端"},
        {"design face y J", 19, CMemb::kDesignColFaceYJ, L"フェイス位置\ny J端"},
        {"design face z I", 19, CMemb::kDesignColFaceZI, L"フェイス位置\nz I端"},
        {"design face z J", 19, CMemb::kDesignColFaceZJ, L"フェイス位置\nz J端"},
        {"section design name", 20, CSect::kDesignColName, L"断面名"},
        {"section design designation", 20, CSect::kDesignColDesignation, L"設計用断面"},
        {"section design hint", 20, CSect::kDesignColHint, L"編集"},
    };
    // Only the start of the title is compared, with Left(length), so the unit labels that follow
    // do not affect the match.
    for (const Named& c : named) {
        const CString expected(c.title);
        const CString title = table.Title(c.kind, c.column);
        EXPECT_EQ(title.Left(expected.GetLength()), expected) << c.what << ": " << title.ToUtf8();
    }
}

} // namespace
