// The column titles of the grid from "GridHeader3.txt": comments, line
// breaks, empty titles, the unit labels of the unit system, and files that
// are refused whole.
#include "tests/zuv3/ui/UiFixture.h"

#include "tests/support/TestFolder.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/GridHeaders.h"

#include <functional>
#include <numeric>
#include <vector>

namespace {

class GridHeadersTest : public Zuv3UiTest {
protected:
    // 298 titles "T0" .. "T297", the unit slots "T<n>(%s)".
    static std::vector<CString> Titles()
    {
        std::vector<CString> titles;
        for (int i = 0; i < kGridHeaderSlots; ++i)
            titles.push_back(GridSlotUnit(i) >= 0 ? CString::Formatted(L"T%i(%%s)", i) : CString::Formatted(L"T%i", i));
        return titles;
    }
    // Writes the lines as a CP932 file; its path.
    CString Write(const std::vector<CString>& lines)
    {
        const CString path = folder.Path() + L"GridHeader3.txt";
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        for (const CString& line : lines)
            file.WriteString(line + L"\n");
        file.Close();
        return path;
    }
    TestFolder folder;
};

TEST_F(GridHeadersTest, TheTablesTakeTheSlotsInTheirOrderAndAgreeWithTheDocument)
{
    EXPECT_EQ(std::accumulate(std::begin(kGridColumnCounts), std::end(kGridColumnCounts), 0), kGridHeaderSlots);
    EXPECT_EQ(GridFirstSlot(1), 23);
    EXPECT_EQ(GridFirstSlot(15), 212);
    EXPECT_EQ(GridFirstSlot(21), 289);
    CZUV3Doc doc;
    for (int k = 0; k < kGridTableCount; ++k)
        EXPECT_EQ(doc.m_GridColCounts[k], kGridColumnCounts[k]) << k;
    int units = 0;
    for (int s = 0; s < kGridHeaderSlots; ++s)
        units += GridSlotUnit(s) >= 0 ? 1 : 0;
    EXPECT_EQ(units, 51);
}

// Comments, line breaks and empty lines, each read into the slots it
// reaches.
TEST_F(GridHeadersTest, CommentsAreSkippedAndEveryOtherLineIsATitle)
{
    struct Case {
        const char* what;
        std::vector<CString> lines;
        int slot;
        CString title;
    };
    std::vector<CString> leading = Titles();
    leading.insert(leading.begin(), L"// 列見出し");
    std::vector<CString> between = Titles();
    between.insert(between.begin() + 5, L"   // 節点の途中の注釈");
    std::vector<CString> broken = Titles();
    broken[1] = L"X座標\\n(cm)";
    std::vector<CString> empty = Titles();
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
        EXPECT_EQ(table.titles[297], CString(L"T297")) << c.what;
    }
}

TEST_F(GridHeadersTest, UnitTitlesShowTheLabelsOfTheCurrentUnitSystem)
{
    std::vector<CString> lines = Titles();
    lines[125] = L"PX(%s)";
    const CString path = Write(lines);
    GridHeaderTable table;
    UnitSystem::Select(0);
    ASSERT_TRUE(LoadGridHeaders(table, path).ok());
    EXPECT_EQ(table.Title(8, 3), CString(L"PX(tf)")); // nodal loads, column 3
    UnitSystem::Select(1);
    ASSERT_TRUE(LoadGridHeaders(table, path).ok());
    EXPECT_EQ(table.Title(8, 3), CString(L"PX(kN)"));
    EXPECT_EQ(table.Title(8, 11), CString());
}

TEST_F(GridHeadersTest, AFileThatIsWrongAnywhereIsRefusedWholeNamingTheLine)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<CString>&)> spoil;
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
        table.titles[0] = L"as it was";
        const GridHeaderLoad load = LoadGridHeaders(table, path);
        EXPECT_EQ(load.result, GridHeaderLoad::Faulty) << c.what;
        EXPECT_GE(load.message.Find(path), 0) << c.what;
        EXPECT_GE(load.message.Find(CString::Formatted(L" %i 行目", c.line)), 0) << c.what << ": " << load.message.ToUtf8();
        EXPECT_EQ(table.titles[0], CString(L"as it was")) << c.what;
    }
    GridHeaderTable table;
    EXPECT_EQ(LoadGridHeaders(table, folder.Path() + L"none.txt").result, GridHeaderLoad::Missing);
}

TEST_F(GridHeadersTest, TheProgramsHeaderFileFitsEveryTitleInBothUnitSystems)
{
    for (int system : {0, 1}) {
        UnitSystem::Select(system);
        GridHeaderTable table;
        const GridHeaderLoad load = LoadGridHeaders(table, ResourceFolder() + L"GridHeader3.txt");
        ASSERT_TRUE(load.ok()) << load.message.ToUtf8();
        EXPECT_EQ(table.Title(0, 0), CString(L"No."));
        EXPECT_EQ(table.Title(8, 3), CString(system ? L"PX\n(kN)" : L"PX\n(tf)"));
        EXPECT_EQ(table.Title(17, 7), CString(system ? L"I端 T\n(kN･m)" : L"I端 T\n(tf･m)"));
    }
    UnitSystem::Select(1);
}

} // namespace
