#include "WholeReportModel.h"

#include "tests/support/UnitLineTemplate.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sprg.h"
#include "zuv_common/report/ReportTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const CString kFooterMargin(L' ', 40);

class TextReportTest : public WholeReportModel {
protected:
    // Writes the report and gives its lines (CP932).
    std::vector<CString> Report()
    {
        EXPECT_EQ(doc.WriteTextReport(out), 1);
        return SplitLines(ReadCp932File(out));
    }
    static bool Has(const std::vector<CString>& lines, const wchar_t* text)
    {
        return std::any_of(lines.begin(), lines.end(), [&](const CString& l) { return l.Find(text) >= 0; });
    }
    static int IndexOf(const std::vector<CString>& lines, const wchar_t* text)
    {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].Find(text) >= 0)
                return static_cast<int>(i);
        return -1;
    }
    // A template of the lines given (CP932) in the program folder.
    void UseTemplate(const std::vector<CString>& lines)
    {
        CString text;
        for (const CString& l : lines)
            text += l + L"\r\n";
        WriteBytes(folder.Path("ReportHeader3.txt"), text.ToCp932());
        SetProgramFolder(folder.WPath(""));
    }
    // The lines of the installed template.
    static std::vector<CString> InstalledTemplate()
    {
        return SplitLines(ReadCp932File(GetProgramFolder() + L"ReportHeader3.txt"));
    }
    static void WriteBytes(const std::string& path, const std::string& bytes) { TempDir::WriteAll(path, bytes); }

    const CString out = folder.WPath("frame.txt");
};

// The working file of a paginator test and what it gives with N lines per page.
class TextPaginationTest : public ReportTestModel {
protected:
    CString Paginate(const std::vector<CString>& lines, int N)
    {
        CString text;
        for (const CString& l : lines)
            text += l + L"\r\n";
        TempDir::WriteAll(folder.Path("work.tmp"), text.ToCp932());
        EXPECT_EQ(doc.PaginateTextReport(folder.WPath("paged.txt"), folder.WPath("work.tmp"), N), 1);
        return ReadCp932File(folder.WPath("paged.txt"));
    }
    static std::vector<CString> Numbered(int count, const wchar_t* prefix = L"line")
    {
        std::vector<CString> lines;
        for (int i = 1; i <= count; ++i)
            lines.push_back(CString::Formatted(L"%s %i", prefix, i));
        return lines;
    }
    static CString Block(const std::vector<CString>& lines, size_t first, size_t count)
    {
        CString s;
        for (size_t i = first; i < first + count; ++i)
            s += lines[i] + L"\r\n";
        return s;
    }
    static CString Footer(int page) { return L"\r\n" + kFooterMargin + CString::Formatted(L"%iページ(P)", page); }
    void SetUp() override
    {
        ReportTestModel::SetUp();
        doc.m_ZUV.m_strProject = L"P";
    }
};

} // namespace

TEST_F(TextReportTest, WholeReportFromTheInstalledTemplate)
{
    const std::vector<CString> tpl = InstalledTemplate();
    ASSERT_EQ(tpl.size(), 145u);
    const std::vector<CString> lines = Report();
    EXPECT_EQ(lines[0], tpl[0]);
    EXPECT_TRUE(Has(lines, L"：テスト工事"));
    EXPECT_TRUE(Has(lines, L"：構造 太郎"));
    EXPECT_TRUE(Has(lines, L"：ZUV3 3.7.4"));
    EXPECT_TRUE(Has(lines, L"：2024/05/06 07:08:09"));
    // Counts: nodes 4 and materials 1, sections 2 and members 3.
    EXPECT_EQ(lines[IndexOf(lines, L"■ データ数") + 1], CReportTemplate::Fill(tpl[10], {4, 1}));
    EXPECT_EQ(lines[IndexOf(lines, L"■ データ数") + 2], CReportTemplate::Fill(tpl[11], {2, 3}));
    // Blocks without data are left out; the self-weight line names its case.
    EXPECT_FALSE(Has(lines, L"■ 部材剛性増大率"));
    EXPECT_FALSE(Has(lines, L"■ 節点ばね"));
    EXPECT_FALSE(Has(lines, L"■ 壁"));
    EXPECT_FALSE(Has(lines, L"■ 剛床変位"));
    EXPECT_FALSE(Has(lines, L"■ 水平力分担"));
    EXPECT_TRUE(Has(lines, L"（部材の自重は荷重番号 0 に作用させる）"));
    // Units of the kN system.
    EXPECT_TRUE(Has(lines, L"(kN･m/rad)"));
    EXPECT_TRUE(Has(lines, L"(kN/m)"));
    // The results: displacements, end forces (no point-of-interest rows),
    // reactions and the definition of the case.
    EXPECT_TRUE(Has(lines, L"    D          2     0.2500"));
    EXPECT_TRUE(Has(lines, L"中央Ｍ"));
    EXPECT_FALSE(Has(lines, L"|最大値|"));
    EXPECT_TRUE(Has(lines, L"    D        合計    -10.00"));
    EXPECT_TRUE(Has(lines, L"     D         0    1.0000"));

    // Pages of 65 lines, an empty line and the footer; the results start a
    // new page.
    const CString text = ReadCp932File(out);
    int page = 0;
    for (int start = 0; start < text.GetLength(); ++page) {
        const int ff = text.Find(L'\f', start);
        const CString body = text.Mid(start, (ff < 0 ? text.GetLength() : ff) - start);
        const std::vector<CString> pageLines = SplitLines(body);
        ASSERT_EQ(pageLines.size(), 67u) << page;
        EXPECT_EQ(pageLines[65], L"");
        EXPECT_EQ(pageLines[66], kFooterMargin + CString::Formatted(L"%iページ(テスト工事)", page + 1));
        if (body.Find(L"計算結果") >= 0) {
            EXPECT_NE(pageLines[0].Find(L"計算結果"), -1);
        }
        start = ff < 0 ? text.GetLength() : ff + 3; // form feed, CR, LF
    }
    EXPECT_GE(page, 2);
}

TEST_F(TextReportTest, SectionsFollowTheOptionsOfTheCases)
{
    // A case without data output but with share ratio and drift: it is not
    // listed and has no result rows, yet the share and drift sections are
    // written with it. A case naming a load without results is left out.
    comb->m_bDataOutput = false;
    comb->m_bShareRatio = comb->m_bDrift = true;
    CComb* missing = Case(L"X", 3, 1.0);
    missing->m_bShareRatio = true;
    doc.m_bReportFocusStress = TRUE;
    doc.m_nReportLines = 10; // no pages
    const std::vector<CString> lines = Report();
    EXPECT_FALSE(Has(lines, L"     D         0"));
    EXPECT_FALSE(Has(lines, L"    D          2     0.2500"));
    EXPECT_TRUE(Has(lines, L"■ 水平力分担"));
    EXPECT_TRUE(Has(lines, L"     D         1X"));
    EXPECT_TRUE(Has(lines, L"■ 層間変形角"));
    EXPECT_TRUE(Has(lines, L"     D          1     2"));
    EXPECT_FALSE(Has(lines, L"    X          1"));
    // Point-of-interest stresses replace the end forces; their heading
    // stands in both modes.
    EXPECT_TRUE(Has(lines, L"（部材ごとにｉ端・中央・着目点・ｊ端の応力"));
    EXPECT_FALSE(Has(lines, L"中央Ｍ"));
    EXPECT_TRUE(Has(lines, L"■ 部材応力"));
}

TEST_F(TextReportTest, UnitsOfTheTfSystemAndAnUnknownCalculation)
{
    UnitSystem::Select(0);
    doc.m_CalcOption[9] = 0;
    doc.m_ZUV.m_tCalcTime = 0;
    Memb(0).m_dStiffnessFactor[4] = 1.5;
    const std::vector<CString> lines = Report();
    EXPECT_TRUE(Has(lines, L"(tf･m/rad)"));
    EXPECT_TRUE(Has(lines, L"(tf/m)"));
    EXPECT_FALSE(Has(lines, L"(kN"));
    EXPECT_TRUE(Has(lines, L"  プログラム　：不明"));
    EXPECT_TRUE(Has(lines, L"  応力計算日時：不明"));
    EXPECT_TRUE(Has(lines, L"■ 部材剛性増大率"));
}

// Every unit line of the template shows the labels of its own columns: the
// force, moment and force-per-length labels in the order of the line, also
// where a block fills two lines. The frame gets the records and options that
// make every block with units written, in both stress modes.
TEST_F(TextReportTest, EveryUnitLineTakesTheLabelsOfItsColumns)
{
    CSprg spring;
    spring.m_nNode = 1;
    spring.m_dSpringConstant[0] = 100;
    doc.AddSprg(spring);
    const int corners[4] = {0, 3, 1, 2};
    doc.AddWall(CWall(L"W1", CWall::kBrace, 0, corners, 15.0, 1.0));
    NodalLoad(1, 0, {10});
    int slots[CSLoad::kSlotCount];
    std::fill(std::begin(slots), std::end(slots), -1);
    doc.AddSLoad(CSLoad(L"FL", CSLoad::kBothWays, CSLoad::kGlobalZ, slots, 0.0005, 0.0002));
    CGroup group;
    group.SetName(L"2F");
    doc.AddGroup(group);
    doc.AddGLoad(CGLoad());
    comb->m_bShareRatio = true;
    doc.ClearResults();
    PrepareResults(1); // with the wall's end forces

    const CString F = L"kN", M = L"kN･m", FL = L"kN/m";
    const std::vector<UnitLine> table = {
        {23, {F}},
        {28, {F, F, F}},
        {37, {M}},
        {38, {FL}},
        {48, {F, F, F, M, M, M}},
        {63, {F, F, F, M, M, M}},
        {84, {F}},
        {94, {F, F, M}},
        {119, {F, F, F, M, M, M}},
        {120, {F, F, F, M, M, M}},
        {123, {F, F, F, M, M, M, M}},
        {124, {F, F, F, M, M, M, M}},
        {129, {F, F, M, M}},
        {134, {F, F, F, M, M, M}},
        {139, {F, F, F}},
    };
    WriteMarkedTemplate(GetProgramFolder() + L"ReportHeader3.txt", folder.Path("ReportHeader3.txt"), table);
    SetProgramFolder(folder.WPath(""));
    doc.m_nReportLines = 10;
    std::map<int, std::vector<CString>> shown;
    for (BOOL focus : {FALSE, TRUE}) {
        doc.m_bReportFocusStress = focus;
        const std::map<int, std::vector<CString>> written = MarkedUnits(Report());
        shown.insert(written.begin(), written.end());
    }
    ExpectMarkedUnits(table, shown);
}

TEST_F(TextReportTest, ShortTemplateKeepsTheOrderOfTheSections)
{
    UseTemplate({L"TITLE", L"%s", L"PROJECT %s"});
    doc.m_nReportLines = 10;
    const std::vector<CString> lines = Report();
    std::vector<CString> filled;
    for (const CString& l : lines)
        if (!l.IsEmpty())
            filled.push_back(l);
    // Copied lines stand as they are; the missing lines are empty.
    ASSERT_GE(filled.size(), 4u);
    EXPECT_EQ(filled[0], L"TITLE");
    EXPECT_EQ(filled[1], L"%s");
    EXPECT_EQ(filled[2], L"PROJECT %s");
    EXPECT_EQ(filled[3].Left(10), L"    1     "); // the first node row follows
    EXPECT_LT(IndexOf(filled, L"    D          1"), IndexOf(filled, L"合計"));
}

TEST_F(TextReportTest, TemplateThatDoesNotSuitItsRolesIsRefused)
{
    std::vector<CString> tpl = InstalledTemplate();
    tpl[22] = L"uplift (%d)";            // line 23 takes a unit label
    UseTemplate(tpl);
    TempDir::WriteAll(folder.Path("frame.txt"), "previous report");
    EXPECT_EQ(doc.WriteTextReport(out), 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find(folder.WPath("ReportHeader3.txt")), -1);
    EXPECT_NE(boxes.Texts()[0].Find(L"23 行目"), -1);
    EXPECT_EQ(ReadBytes(out), "previous report");

    // A line with a printf conversion of its own is refused as well.
    tpl[22] = L"(%s)";
    tpl[3] = L"工事名称 %s %n";
    UseTemplate(tpl);
    boxes.Clear();
    EXPECT_EQ(doc.WriteTextReport(out), 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find(L"4 行目"), -1);

    // A missing template is named by the file error.
    SetProgramFolder(folder.WPath("nothing-here"));
    boxes.Clear();
    EXPECT_EQ(doc.WriteTextReport(out), 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find(L"ReportHeader3.txt"), -1);
}

TEST_F(TextReportTest, CancelledReportIsNeitherWrittenNorReplaced)
{
    PressedCancel sink;
    ProgressScope scope(sink);
    TempDir::WriteAll(folder.Path("frame.txt"), "previous report");
    boxes.Plan(IDYES);
    EXPECT_EQ(doc.WriteTextReport(out), 0);
    EXPECT_EQ(ReadBytes(out), "previous report");
    EXPECT_EQ(CountFiles(folder), 1);
    // Declined, the report is finished.
    boxes.Plan(IDNO);
    boxes.Plan(IDNO);
    boxes.Plan(IDNO);
    boxes.Plan(IDNO);
    EXPECT_EQ(doc.WriteTextReport(out), 1);
    EXPECT_NE(ReadCp932File(out).Find(L"合計"), -1);
}

TEST_F(TextPaginationTest, TenLinesOrFewerCopyTheFile)
{
    const std::vector<CString> lines = Numbered(25);
    const CString paged = Paginate(lines, 10);
    EXPECT_EQ(paged, Block(lines, 0, 25));
}

TEST_F(TextPaginationTest, PagesOfNLinesWithNumberedFooters)
{
    doc.m_nReportFirstPage = 3;
    const std::vector<CString> lines = Numbered(25);
    EXPECT_EQ(Paginate(lines, 11), Block(lines, 0, 11) + Footer(3) + L"\f\r\n" + Block(lines, 11, 11) + Footer(4) +
                                        L"\f\r\n" + Block(lines, 22, 3) +
                                        L"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + Footer(5));
    // An empty working file gives one empty page.
    CString empty;
    for (int i = 0; i < 11; ++i)
        empty += L"\r\n";
    EXPECT_EQ(Paginate({}, 11), empty + Footer(3));
}

// Long pages are padded with exactly the missing lines, on either side of
// the number of lines the padding writes at once.
TEST_F(TextPaginationTest, LongPagesArePaddedExactly)
{
    const std::vector<CString> lines = Numbered(3);
    for (int N : {258, 259, 260, 1000}) {
        CString blank;
        for (int i = 3; i < N; ++i)
            blank += L"\r\n";
        EXPECT_EQ(Paginate(lines, N), Block(lines, 0, 3) + blank + Footer(1)) << N;
    }
}

TEST_F(TextPaginationTest, ResultsStartANewPage)
{
    std::vector<CString> lines = Numbered(14);
    lines[4] = L"==== 計算結果 ====";
    // The results heading on line 5 closes the first page after 6 empty
    // lines.
    EXPECT_EQ(Paginate(lines, 11), Block(lines, 0, 4) + L"\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + Footer(1) + L"\f\r\n" +
                                       Block(lines, 4, 10) + L"\r\n" + Footer(2));
    // Arriving just after a full page it starts the next page without an
    // empty one.
    lines = Numbered(14);
    lines[11] = L"計算結果";
    EXPECT_EQ(Paginate(lines, 11), Block(lines, 0, 11) + Footer(1) + L"\f\r\n" + Block(lines, 11, 3) +
                                       L"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + Footer(2));
    // With the option against it, no page is broken early.
    doc.m_bReportNoBreak = TRUE;
    lines[11] = L"line 12";
    lines[4] = L"計算結果";
    EXPECT_EQ(Paginate(lines, 11), Block(lines, 0, 11) + Footer(1) + L"\f\r\n" + Block(lines, 11, 3) +
                                       L"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + Footer(2));
}
