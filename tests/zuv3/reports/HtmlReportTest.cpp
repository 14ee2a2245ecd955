#include "WholeReportModel.h"
#include "zuv3/loads/Comb.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class HtmlReportTest : public WholeReportModel {
protected:
    CString Report()
    {
        EXPECT_EQ(doc.WriteHtmlReport(out), 1);
        return ReadUtf8File(out);
    }
    static int Count(const CString& text, const wchar_t* what)
    {
        int n = 0;
        for (int at = text.Find(what); at >= 0; at = text.Find(what, at + 1))
            ++n;
        return n;
    }
    void UseTemplate(const CString& text)
    {
        TempDir::WriteAll(folder.Path("ReportPage3.html"), "\xEF\xBB\xBF" + text.ToUtf8());
        SetProgramFolder(folder.WPath(""));
    }
    const CString out = folder.WPath("frame.html");
};

// Pagination of a working file written by hand: a head, the lines given,
// the end of the body. N = 12 lines per page.
class HtmlPaginationTest : public ReportTestModel {
protected:
    void SetUp() override
    {
        ReportTestModel::SetUp();
        doc.m_ZUV.m_strProject = L"P&Q";
    }
    std::vector<CString> Paginate(const std::vector<CString>& body, int N = 12)
    {
        CString text = L"<html><head><title>t</title></head>\r\n<body>\r\n";
        for (const CString& l : body)
            text += l + L"\r\n";
        text += L"</body>\r\n</html>\r\n";
        TempDir::WriteAll(folder.Path("work.tmp"), "\xEF\xBB\xBF" + text.ToUtf8());
        EXPECT_EQ(doc.PaginateHtmlReport(folder.WPath("paged.html"), folder.WPath("work.tmp"), N), 1);
        const std::string bytes = ReadBytes(folder.WPath("paged.html"));
        EXPECT_EQ(bytes.compare(0, 3, "\xEF\xBB\xBF"), 0);
        return SplitLines(ReadUtf8File(folder.WPath("paged.html")));
    }
    static std::vector<CString> Rows(int first, int count)
    {
        std::vector<CString> rows;
        for (int i = first; i < first + count; ++i)
            rows.push_back(CString::Formatted(L"<tr><td>%i</td></tr>", i));
        return rows;
    }
    static std::vector<CString> Fillers(int count) { return std::vector<CString>(static_cast<size_t>(count), L"<br>"); }
    static CString Footer(int page) { return CString::Formatted(L"<p class = pages>%iページ(P&amp;Q)</p>", page); }
    static std::vector<CString> Join(std::initializer_list<std::vector<CString>> parts)
    {
        std::vector<CString> all;
        for (const auto& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    }
    const std::vector<CString> head = {L"<html><head><title>t</title></head>", L"<body>"};
    const std::vector<CString> tail = {L"</body>", L"</html>"};
    const CString open = L"<h3>T</h3><table><tbody>";
    const CString header = L"<tr><th>a</th></tr>";
    const CString close = L"</tbody></table>";
};

} // namespace

TEST_F(HtmlPaginationTest, TenLinesOrFewerCopyTheFile)
{
    const std::vector<CString> body = Join({{open, header}, Rows(1, 30), {close}});
    const std::vector<CString> paged = Paginate(body, 10);
    EXPECT_EQ(paged, Join({head, body, tail}));
}

TEST_F(HtmlPaginationTest, ARowThatFillsThePageClosesTheTable)
{
    // Heading, header row and 8 rows fill lines 1 to 10; the row after them
    // would leave no line for the footer (j + 1 + 1 = N): the table closes
    // after it and the next page reopens it with the header row.
    const std::vector<CString> body = Join({{open, header}, Rows(1, 10), {close}});
    EXPECT_EQ(Paginate(body), Join({head, {open, header}, Rows(1, 8), {close, Footer(1)},
                                    {L"<table><tbody>" + header}, Rows(9, 2), {close}, Fillers(7), {Footer(2)},
                                    tail}));
    // When the table's own end follows, it is dropped at the top of the page,
    // and a body ending on an empty page gets no footer.
    const std::vector<CString> exact = Join({{open, header}, Rows(1, 8), {close}});
    EXPECT_EQ(Paginate(exact), Join({head, {open, header}, Rows(1, 8), {close, Footer(1)}, tail}));
}

TEST_F(HtmlPaginationTest, ARowThatDoesNotFitMovesToTheNextPage)
{
    // A row with three line breaks takes four printed rows; arriving at row
    // 10 it does not fit: the table closes, the page is filled and numbered
    // and the row starts the next page under the repeated header.
    const CString tall = L"<tr><td>a<br>b<br>c<br>d</td></tr>";
    const std::vector<CString> body = Join({{open, header}, Rows(1, 7), {tall, close}});
    EXPECT_EQ(Paginate(body), Join({head, {open, header}, Rows(1, 7), {close}, Fillers(2), {Footer(1)},
                                    {L"<table><tbody>" + header, tall, close}, Fillers(5), {Footer(2)}, tail}));
    // A header row with a line break counts two rows whatever it holds.
    const CString twoLineHeader = L"<tr><th>a<br>(kN)</th></tr><tr><th>b</th></tr>";
    const std::vector<CString> withHeader = Join({{open, twoLineHeader}, Rows(1, 9), {close}});
    EXPECT_EQ(Paginate(withHeader), Join({head, {open, twoLineHeader}, Rows(1, 7), {close, Footer(1)},
                                          {L"<table><tbody>" + twoLineHeader}, Rows(8, 2), {close}, Fillers(6),
                                          {Footer(2)}, tail}));
}

TEST_F(HtmlPaginationTest, ResultsAndNewTablesStartOnANewPage)
{
    // The results heading breaks the page unless it stands first on a page.
    const CString results = L"<h2>計算結果</h2>";
    const std::vector<CString> body = Join({{open, header}, Rows(1, 2), {close, results}, {open, header}, Rows(3, 1),
                                            {close}});
    EXPECT_EQ(Paginate(body), Join({head, {open, header}, Rows(1, 2), {close}, Fillers(6), {Footer(1), results},
                                    {open, header}, Rows(3, 1), {close}, Fillers(6), {Footer(2)}, tail}));
    // Without the break the table's end near the page end closes the page.
    doc.m_bReportNoBreak = TRUE;
    EXPECT_EQ(Paginate(body), Join({head, body, Fillers(1), {Footer(1)}, tail}));

    // A table that would open within the last four lines moves to the next
    // page with its heading.
    doc.m_bReportNoBreak = FALSE;
    const std::vector<CString> late = Join({{L"<p>x</p>"}, Rows(1, 6), {open, header}, Rows(7, 1), {close}});
    EXPECT_EQ(Paginate(late), Join({head, {L"<p>x</p>"}, Rows(1, 6), Fillers(4), {Footer(1), open, header},
                                    Rows(7, 1), {close}, Fillers(7), {Footer(2)}, tail}));
}

// A long page is filled with exactly the missing rows, on either side of
// the number of rows the filling writes at once.
TEST_F(HtmlPaginationTest, LongPagesAreFilledExactly)
{
    for (int N : {257, 258, 259, 1000})
        EXPECT_EQ(Paginate({L"<p>x</p>"}, N), Join({head, {L"<p>x</p>"}, Fillers(N - 2), {Footer(1)}, tail})) << N;
}

TEST_F(HtmlReportTest, WholeReportFromTheInstalledTemplate)
{
    comb->SetName(L"D<1>&");
    doc.SetPathName(folder.WPath("a&b.zu3"));
    doc.m_nHtmlLineHeight = 120;
    doc.m_nHtmlFontSize = 85;
    const CString html = Report();
    EXPECT_NE(html.Find(L"<title>a&amp;b.zu3</title>"), -1);
    EXPECT_NE(html.Find(L"line-height: 120%; font-size: 85%;"), -1);
    EXPECT_NE(html.Find(L"<td class = \"textl\">テスト工事</td>"), -1);
    EXPECT_NE(html.Find(L"ZUV3 3.7.4"), -1);
    EXPECT_NE(html.Find(L"2024/05/06 07:08:09"), -1);
    EXPECT_NE(html.Find(L"<td>D&lt;1&gt;&amp;</td>"), -1);
    EXPECT_EQ(html.Find(L"D<1>"), -1);
    EXPECT_NE(html.Find(L"浮上り耐力<br>(kN)"), -1);
    // No member with raised stiffness, no spring, wall or group.
    EXPECT_EQ(html.Find(L"部材剛性増大率"), -1);
    EXPECT_EQ(html.Find(L"剛床変位"), -1);
    // Complete to its end, with a footer on every page.
    EXPECT_EQ(html.Right(9), L"</html>\r\n");
    EXPECT_GE(Count(html, L"<p class = pages>"), 2);
    EXPECT_EQ(Count(html, L"<table>"), Count(html, L"</table>"));
}

TEST_F(HtmlReportTest, ModelWithoutMembersGivesAWholeReport)
{
    doc.ClearResults();
    for (int m = doc.m_ZUV.m_nMemb - 1; m >= 0; --m)
        doc.DeleteMemb(m);
    PrepareResults(1);
    const CString html = Report();
    EXPECT_EQ(html.Right(9), L"</html>\r\n");
    EXPECT_NE(html.Find(L"23.) 支点反力"), -1);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(HtmlReportTest, SeparatorsStandBetweenTheRowsOfTwoCases)
{
    // Cases 1 and 3 are written, case 2 (data output off) is not: one
    // separator row per result table between the two written cases.
    comb->m_bShareRatio = true;
    Case(L"OFF", 0, 1.0)->m_bDataOutput = false;
    CComb* third = Case(L"E", 0, 0.5);
    third->m_bShareRatio = true;
    doc.m_nReportLines = 10;
    const CString html = Report();
    // Node displacements, reactions and story shears use 8 columns, member
    // end forces 11.
    EXPECT_EQ(Count(html, L"<tr><td class = line colspan=\"8\">&nbsp;</td></tr>"), 3);
    EXPECT_EQ(Count(html, L"<tr><td class = line colspan=\"11\">&nbsp;</td></tr>"), 1);
    EXPECT_EQ(Count(html, L"<td>OFF</td>"), 1); // only its definition row
    EXPECT_NE(html.Find(L"24.) 水平力分担"), -1);
}

TEST_F(HtmlReportTest, TemplatesThatCannotBeUsed)
{
    // Without the line that ends the head.
    UseTemplate(L"<html>\r\n<body>\r\n</body>\r\n</html>\r\n");
    TempDir::WriteAll(folder.Path("frame.html"), "previous");
    EXPECT_EQ(doc.WriteHtmlReport(out), 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find(L"「1.)」を含む行がありません。"), -1);
    // A head line with a conversion of its own.
    boxes.Clear();
    UseTemplate(L"<html><head><title>%s %x</title></head><body>\r\n<h2>1.)</h2>\r\n</body></html>\r\n");
    EXPECT_EQ(doc.WriteHtmlReport(out), 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find(L"1 行目"), -1);
    // A missing template is named.
    boxes.Clear();
    SetProgramFolder(folder.WPath("none"));
    EXPECT_EQ(doc.WriteHtmlReport(out), 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], L"ファイルが開けませんでした。\n" + folder.WPath("none/ReportPage3.html"));
    EXPECT_EQ(ReadBytes(out), "previous");
}

TEST_F(HtmlReportTest, CancelledReportIsNeitherWrittenNorReplaced)
{
    PressedCancel sink;
    ProgressScope scope(sink);
    TempDir::WriteAll(folder.Path("frame.html"), "previous");
    boxes.Plan(IDYES);
    EXPECT_EQ(doc.WriteHtmlReport(out), 0);
    EXPECT_EQ(ReadBytes(out), "previous");
    EXPECT_EQ(CountFiles(folder), 1);
}
