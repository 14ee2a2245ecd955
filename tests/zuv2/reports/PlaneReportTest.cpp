// The plane program's text and HTML reports of the reference frame: the
// printed numbers a reviewer checks by hand (reactions against the loads,
// frame plus wall shear against the storey shear, the factor from beta, the
// drift ratios, the forces along members against the end forces), the
// pagination of both formats, the texts of the title (the version and the
// time the stress calculation stamps) and the escaping.
#include "PlaneReportModel.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/UnitLineTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <cwchar>
#include <ostream>

namespace {

class PlaneTextReport : public PlaneReportModel {
protected:
    void SetUp() override
    {
        PlaneReportModel::SetUp();
        doc.m_ZUV.project = L"工事A";
        doc.m_nReportLines = 10; // one body, no pages
        Analyse();
    }
    std::vector<CString> Text()
    {
        const CString path = folder.WPath("frame.txt");
        EXPECT_TRUE(doc.WriteTextReport(path));
        return SplitLines(ReadCp932File(path));
    }
    // The rows of a case (lines that begin with its padded name) after the
    // heading line that holds the text, up to the next heading ("■").
    static std::vector<CString> Section(const std::vector<CString>& lines, const wchar_t* heading, const wchar_t* name)
    {
        std::vector<CString> rows;
        bool inside = false;
        for (const CString& l : lines) {
            if (l.Find(L"■") == 0) {
                inside = l.Find(heading) >= 0;
                continue;
            }
            if (inside && l.Find(CString(L" ") + name) == 0)
                rows.push_back(l);
        }
        return rows;
    }
};

// The sums of the reactions balance the loads of each case.
TEST_F(PlaneTextReport, ReactionSumsBalanceTheLoads)
{
    const std::vector<CString> lines = Text();
    const struct {
        const wchar_t* name;
        double sumX, sumZ;
    } cases[] = {{L"水平", -(P2 + P3), 0.0}, {L"鉛直", 0.0, W * B / 100}};
    for (const auto& c : cases) {
        const std::vector<CString> rows = Section(lines, L"支点反力", c.name);
        ASSERT_FALSE(rows.empty()) << CString(c.name).ToUtf8();
        const CString& sum = rows.back();
        ASSERT_NE(sum.Find(L"合計"), -1) << sum.ToUtf8();
        const std::vector<double> v = NumbersOf(sum.Mid(sum.Find(L"合計") + 2));
        ASSERT_EQ(v.size(), 2u) << sum.ToUtf8();
        EXPECT_NEAR(v[0], c.sumX, 1e-4) << sum.ToUtf8();
        EXPECT_NEAR(std::fabs(v[1]), std::fabs(c.sumZ), 1e-4) << sum.ToUtf8();
        // Every node row but the sum is a support (free nodes carry none).
        EXPECT_EQ(rows.size(), 3u) << CString(c.name).ToUtf8();
    }
}

// A wall's weight on its head beam (the wall moved to the upper storey,
// which members enclose): the report lists the member load the analysis
// applies (the weight over the beam's length on the self-weight case), and
// the reactions of that case carry the whole weight.
TEST_F(PlaneTextReport, WallWeightListedAsTheAnalysisAppliesIt)
{
    const double w = 2.0; // kN/m²
    zuv2::CWall* wall = doc.PeekRecord<zuv2::CWall>(0);
    wall->m_dWeightPerArea = w / 10000; // kN/cm²
    wall->m_nLoadRule = zuv2::CWall::kHeadBeam;
    const int corners[4] = {c, d, e, f};
    std::copy(std::begin(corners), std::end(corners), wall->m_nCorner);
    Analyse();
    const double weight = w * (B / 100) * (H / 100); // kN
    const std::vector<CString> lines = Text();
    const auto heading = std::find_if(lines.begin(), lines.end(),
                                      [](const CString& l) { return l.Find(L"＜壁の自重による部材荷重＞") >= 0; });
    ASSERT_NE(heading, lines.end());
    ASSERT_NE(heading + 1, lines.end());
    // Nodes 5-6, the self-weight case 0, uniform along global Z.
    const std::vector<double> row = NumbersOf(*(heading + 1));
    ASSERT_GE(row.size(), 6u) << (heading + 1)->ToUtf8();
    EXPECT_EQ(row[0], e + 1);
    EXPECT_EQ(row[1], f + 1);
    EXPECT_EQ(row[2], doc.GetSelfWeightLoad());
    EXPECT_NEAR(row[5], -weight / (B / 100), 0.005) << (heading + 1)->ToUtf8();
    EXPECT_TRUE((heading + 2) == lines.end() || CString(*(heading + 2)).Trim().IsEmpty() || (heading + 2)->Find(L"■") == 0);
    const std::vector<CString> reactions = Section(lines, L"支点反力", L"水平");
    ASSERT_FALSE(reactions.empty());
    const CString& sum = reactions.back();
    const std::vector<double> v = NumbersOf(sum.Mid(sum.Find(L"合計") + 2));
    ASSERT_EQ(v.size(), 2u) << sum.ToUtf8();
    EXPECT_NEAR(std::fabs(v[1]), weight, 1e-4) << sum.ToUtf8();
}

// Frame plus wall shear is the storey shear, the storey shear is the load
// above the storey, and the factor follows from beta; the stored per-floor
// factors are those printed.
TEST_F(PlaneTextReport, StoreyShearsAddUpAndGiveTheFactors)
{
    const std::vector<CString> rows = Section(Text(), L"水平力分担", L"水平");
    ASSERT_EQ(rows.size(), 2u);
    const double above[] = {0, P2 + P3, P3};
    for (const CString& r : rows) {
        const std::vector<double> v = NumbersOf(r.Mid(6));
        ASSERT_EQ(v.size(), 7u) << r.ToUtf8();
        const int storey = static_cast<int>(v[0]);
        ASSERT_TRUE(storey == 1 || storey == 2) << r.ToUtf8();
        EXPECT_NEAR(std::fabs(v[1]), above[storey], 0.05) << r.ToUtf8();
        EXPECT_NEAR(v[2] + v[3], v[1], 0.11) << r.ToUtf8();
        const StoryShare share = StoryShare::Of(v[2], v[3]);
        EXPECT_NEAR(v[5], 100 * share.beta, 0.1) << r.ToUtf8();
        EXPECT_NEAR(v[6], share.factor, 2e-4) << r.ToUtf8();
        EXPECT_EQ(Comb(0).m_nStoryFactor[storey], static_cast<int16_t>(v[6] * 10000 + 0.5) ) << r.ToUtf8();
    }
    // The wall takes a share of the lower storey only.
    EXPECT_GT(std::fabs(NumbersOf(rows.back().Mid(6))[3]), 1.0);
    EXPECT_NEAR(NumbersOf(rows.front().Mid(6))[3], 0.0, 0.05);
}

// Each column's ratio is its height over its relative displacement, and the
// last line names the smallest.
TEST_F(PlaneTextReport, DriftRatiosFollowFromTheDisplacements)
{
    const std::vector<CString> rows = Section(Text(), L"層間変形角", L"水平");
    ASSERT_EQ(rows.size(), 5u); // four columns and the smallest
    double smallest = 1e300;
    for (size_t k = 0; k + 1 < rows.size(); ++k) {
        const CString& r = rows[k];
        const int slash = r.Find(L"1/");
        ASSERT_GT(slash, 0) << r.ToUtf8();
        const std::vector<double> v = NumbersOf(r.Left(slash).Mid(r.Find(L"C1") + 2));
        ASSERT_EQ(v.size(), 3u) << r.ToUtf8();
        const double ratio = std::wcstod(r.Mid(slash + 2).GetString(), nullptr);
        EXPECT_NEAR(v[0], H, 1e-9) << r.ToUtf8();
        EXPECT_NEAR(ratio, v[0] / std::fabs(v[1] - v[2]), 0.5 + 1e-3 * ratio) << r.ToUtf8();
        smallest = std::min(smallest, ratio);
    }
    const CString& last = rows.back();
    ASSERT_NE(last.Find(L"最大層間変形角"), -1);
    EXPECT_NEAR(std::wcstod(last.Mid(last.Find(L"1/") + 2).GetString(), nullptr), smallest, 0.5);
}

// The forces along a member begin with its end-i forces and end with its
// end-j forces as the end-force section prints them (M at L is -Mj).
TEST_F(PlaneTextReport, ForcesAlongMembersEndWithTheEndForces)
{
    const std::vector<CString> ends = Text();
    doc.m_bReportFocusStress = TRUE;
    const std::vector<CString> along = Text();
    for (const wchar_t* name : {L"水平", L"鉛直"}) {
        // End forces: two lines per member, "node i, -Ni, Qi, -Mi" and
        // "node j, Nj, -Qj, Mj, Mc".
        std::vector<std::vector<double>> endRows;
        bool inside = false;
        for (size_t k = 0; k < ends.size(); ++k) {
            if (ends[k].Find(L"■") == 0)
                inside = ends[k].Find(L"部材応力") >= 0;
            if (inside && ends[k].Find(CString(L" ") + name) == 0) {
                endRows.push_back(NumbersOf(ends[k].Mid(ends[k].Find(L"C1") >= 0 ? ends[k].Find(L"C1") + 2
                                                                                 : ends[k].Find(L"G1") + 2)));
                endRows.push_back(NumbersOf(ends[k + 1]));
            }
        }
        ASSERT_EQ(endRows.size(), 12u);
        // Along the members: the first position row, further rows, the
        // maxima row.
        std::vector<std::vector<std::vector<double>>> members;
        inside = false;
        bool mine = false;
        for (const CString& l : along) {
            if (l.Find(L"■") == 0)
                inside = l.Find(L"部材応力") >= 0;
            if (!inside)
                continue;
            // A row that begins with a case name starts a member of that case.
            if (l.GetLength() > 1 && l[0] == L' ' && l[1] != L' ')
                mine = l.Find(CString(L" ") + name) == 0;
            if (!mine)
                continue;
            if (l.Find(CString(L" ") + name) == 0)
                members.push_back({NumbersOf(l.Mid(6))});
            else if (!members.empty() && l.Find(L"|最大値|") < 0 && !NumbersOf(l).empty())
                members.back().push_back(NumbersOf(l));
        }
        ASSERT_EQ(members.size(), 6u);
        for (size_t m = 0; m < members.size(); ++m) {
            const auto& first = members[m].front(); // node i, node j, x, -N, Q, -M
            const auto& last = members[m].back();   // x, -N, Q, -M
            ASSERT_EQ(first.size(), 6u);
            ASSERT_EQ(last.size(), 4u);
            const auto& ei = endRows[2 * m];     // node i, -Ni, Qi, -Mi
            const auto& ej = endRows[2 * m + 1]; // node j, Nj, -Qj, Mj, Mc
            EXPECT_EQ(first[2], 0.0);
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(first[3 + k], ei[1 + k], 2e-3) << "member " << m << " value " << k;
                EXPECT_NEAR(last[1 + k], ej[1 + k], 2e-3) << "member " << m << " value " << k;
            }
        }
    }
}

// The version and the calculation time of the title: the recorded ones, or
// "不明" when none is recorded (results of an older program).
TEST_F(PlaneTextReport, TitleNamesTheProgramVersion)
{
    UtcClock utc;
    const struct {
        int version;
        int64_t time;
        const wchar_t* text;
        const wchar_t* timeText;
    } cases[] = {{374, 1714979289, L"プログラム　：ZUV2 3.7.4", L"応力計算日時：2024/05/06 07:08:09"},
                 {0, 0, L"プログラム　：不明", L"応力計算日時：不明"},
                 {200, 1714979289, L"プログラム　：ZUV2 2.0.0", L"応力計算日時：2024/05/06 07:08:09"}};
    for (const auto& c : cases) {
        doc.m_CalcOption[9] = c.version;
        doc.m_ZUV.calcTime = c.time;
        const std::vector<CString> lines = Text();
        ASSERT_GT(lines.size(), 9u);
        EXPECT_EQ(CString(lines[7]).Trim(), CString(c.text)) << c.version;
        EXPECT_EQ(CString(lines[8]).Trim(), CString(c.timeText)) << c.version;
    }
}

// Every unit line of the template shows the labels of its own columns: the
// force, moment and force-per-length labels in the order of the line, also
// where a block fills two lines (the mid-span moment of the end forces is a
// moment). The blocks of both stress modes and of the incremental analysis
// are written.
TEST_F(PlaneTextReport, EveryUnitLineTakesTheLabelsOfItsColumns)
{
    const CString F = L"kN", M = L"kN･m", FL = L"kN/m";
    const std::vector<UnitLine> table = {
        {21, {F}},          {26, {F, F, F}},     {36, {FL, M}},      {46, {F, F, M}},     {61, {F, F, M}},
        {97, {F, F, M}},    {98, {F, F, M}},     {101, {F, F, M}},   {102, {F, F, M, M}}, {107, {F, F, M, M}},
        {112, {F, F, M}},   {117, {F, F, F}},    {128, {F, F, M}},
    };
    WriteMarkedTemplate(GetProgramFolder() + L"ReportHeader2.txt", folder.Path("ReportHeader2.txt"), table);
    SetProgramFolder(folder.WPath(""));
    doc.m_nIncrementSteps = 7;
    std::map<int, std::vector<CString>> shown;
    for (BOOL focus : {FALSE, TRUE}) {
        doc.m_bReportFocusStress = focus;
        const std::map<int, std::vector<CString>> written = MarkedUnits(Text());
        shown.insert(written.begin(), written.end());
    }
    SetProgramFolder(CString());
    ExpectMarkedUnits(table, shown);
}

// ---- pagination ----

struct PageCase {
    const char* name;
    int lines, firstPage;
    bool noBreak;
};
void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextPages : public PlaneTextReport, public ::testing::WithParamInterface<PageCase> {};

// Every page holds the lines per page and a footer with its number and the
// project; the results begin a page unless the option says otherwise; ten
// lines or fewer copy the body without pages.
TEST_P(TextPages, PagesOfTheirLength)
{
    const PageCase& p = GetParam();
    const std::vector<CString> body = Text(); // ten lines: no pages
    doc.m_nReportLines = p.lines;
    doc.m_nReportFirstPage = p.firstPage;
    doc.m_bReportNoBreak = p.noBreak;
    const CString path = folder.WPath("paged.txt");
    ASSERT_TRUE(doc.WriteTextReport(path));
    const CString text = ReadCp932File(path);
    if (p.lines <= 10) {
        EXPECT_EQ(text.Find(L"\f"), -1);
        EXPECT_EQ(SplitLines(text), body);
        return;
    }
    std::vector<CString> pages;
    for (int start = 0;;) {
        const int ff = text.Find(L"\f", start);
        pages.push_back(text.Mid(start, ff < 0 ? text.GetLength() - start : ff - start));
        if (ff < 0)
            break;
        start = ff + 1;
        if (start < text.GetLength() && text[start] == L'\r')
            ++start;
        if (start < text.GetLength() && text[start] == L'\n')
            ++start;
    }
    ASSERT_GT(pages.size(), 2u);
    std::vector<CString> kept;
    for (size_t k = 0; k < pages.size(); ++k) {
        std::vector<CString> lines = SplitLines(pages[k]);
        // N lines, an empty line, the footer.
        ASSERT_EQ(lines.size(), static_cast<size_t>(p.lines) + 2) << "page " << k;
        EXPECT_EQ(lines[static_cast<size_t>(p.lines)], CString());
        EXPECT_EQ(lines.back(), CString(L' ', 40) + CString::Formatted(L"%iページ(工事A)", p.firstPage + int(k)));
        lines.resize(static_cast<size_t>(p.lines));
        // The results title stands at the top of its page.
        for (size_t j = 0; j < lines.size(); ++j)
            if (lines[j].Find(L"計算結果") >= 0) {
                EXPECT_TRUE(p.noBreak || j == 0) << "page " << k << " line " << j;
            }
        kept.insert(kept.end(), lines.begin(), lines.end());
    }
    // The body is all there, in order, only padded with empty lines.
    std::vector<CString> nonEmpty;
    for (const CString& l : kept)
        if (!l.IsEmpty())
            nonEmpty.push_back(l);
    std::vector<CString> bodyNonEmpty;
    for (const CString& l : body)
        if (!l.IsEmpty())
            bodyNonEmpty.push_back(l);
    EXPECT_EQ(nonEmpty, bodyNonEmpty);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextPages,
                         ::testing::Values(PageCase{"ten lines copy the body", 10, 1, false},
                                           PageCase{"eleven lines make pages", 11, 1, false},
                                           PageCase{"first page number 5", 40, 5, false},
                                           PageCase{"no break before the results", 23, 1, true}));

// ---- HTML ----

class PlaneHtmlReport : public PlaneTextReport {
protected:
    CString Html(const char* name = "frame.html")
    {
        const CString path = folder.WPath(name);
        EXPECT_TRUE(doc.WriteHtmlReport(path));
        return ReadUtf8File(path);
    }
};

// Names and texts from the model are escaped; the head takes the title and
// the line height; the version and the sums as in the text report.
TEST_F(PlaneHtmlReport, NamesAreEscapedAndTheHeadFilled)
{
    doc.m_ZUV.project = L"<b>A&B</b>";
    Comb(1).m_strName = L"V<1>";
    doc.SetPathName(folder.WPath("a&b.zu2"));
    doc.m_nHtmlLineHeight = 120;
    doc.m_nHtmlFontSize = 80;
    doc.m_CalcOption[9] = 374;
    const CString html = Html();
    EXPECT_NE(html.Find(L"<title>a&amp;b.zu2</title>"), -1);
    EXPECT_NE(html.Find(L"line-height: 120%; font-size: 80%;"), -1);
    EXPECT_NE(html.Find(L"&lt;b&gt;A&amp;B&lt;/b&gt;"), -1);
    EXPECT_EQ(html.Find(L"<b>A"), -1);
    EXPECT_NE(html.Find(L"<td>V&lt;1&gt;</td>"), -1);
    EXPECT_EQ(html.Find(L"V<1>"), -1);
    EXPECT_NE(html.Find(L"ZUV2 3.7.4"), -1);
    EXPECT_TRUE(CString(html).Trim().Right(7) == L"</html>");
    // The sums of the reactions as in the text report.
    const std::vector<CString> sums = LinesWith(SplitLines(html), L"<td>Sum</td>");
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_NE(sums[0].Find(CString::Formatted(L"%.5f", -(P2 + P3))), -1) << sums[0].ToUtf8();
    // Two cases in the displacements: one separator row between them.
    EXPECT_EQ(LinesWith(SplitLines(html), L"colspan=\"5\">&nbsp;").size(), 2u); // displacements and reactions
}

// A table cut by a page end is closed, the page paragraph written, and the
// table reopened with its header row on the next page; the paragraphs count
// the pages from the first page number.
TEST_F(PlaneHtmlReport, TablesReopenWithTheirHeaderAfterAPageEnd)
{
    doc.m_nReportLines = 20;
    doc.m_nReportFirstPage = 3;
    const std::vector<CString> lines = SplitLines(Html());
    int page = 3;
    int reopened = 0;
    CString header;
    for (size_t k = 0; k < lines.size(); ++k) {
        const CString& l = lines[k];
        if (l.Find(L"<th") >= 0)
            header = l.Find(L"<table><tbody>") == 0 ? l.Mid(14) : l;
        if (l.Find(L"<p class = pages>") == 0) {
            EXPECT_EQ(l, CString::Formatted(L"<p class = pages>%iページ(工事A)</p>", page)) << k;
            ++page;
            if (k + 1 < lines.size() && lines[k + 1].Find(L"<table><tbody><tr><th") == 0) {
                EXPECT_EQ(lines[k + 1], L"<table><tbody>" + header) << k;
                EXPECT_EQ(lines[k - 1].Find(L"<br>") == 0 || lines[k - 1] == L"</tbody></table>", true) << k;
                ++reopened;
            }
        }
    }
    EXPECT_GT(page, 6);
    EXPECT_GT(reopened, 0);
}

// The stress calculation command stamps this program's version and the time
// of the run, and the text report, the HTML report and the stress table
// print them, also after the document is saved and opened again.
TEST_F(PlaneHtmlReport, StressCalculationStampsTheVersionAndTimeTheReportsPrint)
{
    UtcClock utc;
    doc.m_CalcOption[9] = 0;
    doc.m_ZUV.calcTime = 0;
    const std::time_t before = std::time(nullptr);
    doc.OnStressCalc();
    const std::time_t after = std::time(nullptr);
    ASSERT_TRUE(doc.HasResults());
    // The time printed after the text; -1 when there is none.
    auto printedTime = [](const CString& all, const wchar_t* after) -> std::time_t {
        const int at = all.Find(after);
        if (at < 0)
            return -1;
        std::tm tm{};
        if (std::swscanf(all.Mid(at + int(std::wcslen(after))).GetString(), L"%d/%d/%d %d:%d:%d", &tm.tm_year,
                         &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min, &tm.tm_sec) != 6)
            return -1;
        tm.tm_year -= 1900;
        tm.tm_mon -= 1;
        return timegm(&tm);
    };
    auto joined = [](const std::vector<CString>& lines) {
        CString all;
        for (const CString& l : lines)
            all += l + L"\n";
        return all;
    };
    const CString csvPath = folder.WPath("frame.csv");
    ASSERT_TRUE(doc.WriteStressTable(csvPath));
    const struct {
        const char* name;
        CString text;
        const wchar_t* version;
        const wchar_t* time;
    } cases[] = {
        {"text", joined(Text()), L"プログラム　：ZUV2 3.7.4", L"応力計算日時："},
        {"HTML", Html(), L"<td class = \"textl\">ZUV2 3.7.4</td>", L"<th>応力計算日時</th><td class = \"textl\">"},
        {"CSV", joined(SplitLines(ReadCp932File(csvPath))), L"Version:ZUV2 3.7.4", L"計算日時:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(c.text.Find(c.version), -1);
        EXPECT_EQ(c.text.Find(L"不明"), -1);
        const std::time_t t = printedTime(c.text, c.time);
        EXPECT_GE(t, before);
        EXPECT_LE(t, after);
    }
    // Saved and opened again, the report names the same run.
    const CString title = joined(Text());
    const CString path = folder.WPath("stamped.zu2");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    doc.m_CalcOption[9] = 0;
    doc.m_ZUV.calcTime = 0;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    ASSERT_TRUE(doc.HasResults());
    EXPECT_EQ(std::wstring(joined(Text())), std::wstring(title));
}

// ---- sections without their data ----

// No floor numbers: the shear section asks for them and leaves the factors
// as they were; no columns: the drift starts value is printed (9999 in text, 999999
// in HTML), never "inf".
TEST_F(PlaneHtmlReport, SectionsWithoutFloorsOrColumns)
{
    doc.ForEachRecord<zuv2::CNode>([](zuv2::CNode& n, int) { n.frameZ = 0; });
    doc.PeekRecord<zuv2::CSect>(column)->m_byMemberKind = zuv2::CSect::kBrace;
    const int16_t factor = Comb(0).m_nStoryFactor[1]; // as the stress calculation left it
    const std::vector<CString> text = SplitLines(ReadCp932File([&] {
        const CString path = folder.WPath("no-floors.txt");
        EXPECT_TRUE(doc.WriteTextReport(path));
        return path;
    }()));
    EXPECT_EQ(LinesWith(text, L"節点データに層番号を設定してください。").size(), 1u);
    const std::vector<CString> drift = LinesWith(text, L"最大層間変形角: 1/");
    ASSERT_EQ(drift.size(), 1u);
    EXPECT_NE(drift[0].Find(L"1/9999"), -1);
    EXPECT_EQ(Comb(0).m_nStoryFactor[1], factor);
    const CString html = Html();
    EXPECT_NE(html.Find(L"<tr><td colspan=\"8\"> 水平 節点データに層番号を設定してください。</td></tr>"), -1);
    EXPECT_NE(html.Find(L"<td class = \"textr\">1/999999</td>"), -1);
    EXPECT_EQ(html.Find(L"inf"), -1);
}

// The incremental analysis: the increment load's nodal loads scaled by the
// total load factor, their sums, and the step count; the nodal loads of
// other load numbers, which the run never applied, stay out.
TEST_F(PlaneHtmlReport, IncrementalAnalysisPrintsTheScaledIncrementLoad)
{
    doc.m_nIncrementSteps = 7;
    doc.m_IncSettings[0][1] = 0;
    doc.m_IncValues[1] = 2.5;
    zuv2::CNLoad other;
    other.m_nNode = f;
    other.m_nLoadNo = 1; // not the increment load
    other.m_dPX = 999;
    doc.AddNLoad(other);
    const CString path = folder.WPath("incr.txt");
    ASSERT_TRUE(doc.WriteTextReport(path));
    const std::vector<CString> lines = SplitLines(ReadCp932File(path));
    EXPECT_EQ(LinesWith(lines, L"増分解析　（7 ステップ）").size(), 1u);
    EXPECT_EQ(LinesWith(lines, L"荷重倍率の合計：2.5000").size(), 1u);
    const std::vector<CString> sum = LinesWith(lines, L"Sum");
    ASSERT_EQ(sum.size(), 1u);
    const std::vector<double> v = NumbersOf(sum[0].Mid(sum[0].Find(L"Sum") + 3));
    ASSERT_EQ(v.size(), 3u);
    EXPECT_NEAR(v[0], 2.5 * (P2 + P3), 1e-6);
    const CString html = Html();
    EXPECT_NE(html.Find(L"<tr><td class =\"textr\">Sum</td><td>125</td><td>0</td><td>0</td></tr></tbody></table>"), -1);
    EXPECT_EQ(html.Find(L"2497.5"), -1); // the other load is not scaled in
}

} // namespace
