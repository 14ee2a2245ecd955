// The plane program's report commands and the CSV stress table: the output
// names, the question before a file is replaced, the programs that open the
// files, and the report that never replaces a file when it is refused,
// cancelled or cannot be written.
#include "PlaneReportModel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <utility>

namespace {

class PlaneReportFiles : public PlaneReportModel, public RecordedOutsidePrograms {
protected:
    void SetUp() override
    {
        PlaneReportModel::SetUp();
        Analyse();
        doc.SetPathName(folder.WPath("frame.zu2"));
        doc.m_strReportEditor = L"report-editor";
        doc.m_strSectionEditor = L"table-editor";
    }
};

// ---- the stress table ----

// One row per member grouped by section and one per effective wall, every
// row as many fields as its titles; names that hold a comma or a quote are
// quoted; the end forces in the current units.
TEST_F(PlaneReportFiles, StressTableRowsMatchTheirTitles)
{
    doc.PeekRecord<zuv2::CSect>(beam)->SetName(L"G,\"1\"");
    doc.m_CalcOption[9] = 374;
    doc.m_ZUV.calcTime = 0; // results of a program that recorded no time
    const CString path = folder.WPath("table.csv");
    ASSERT_TRUE(doc.WriteStressTable(path));
    const std::vector<CString> lines = SplitLines(ReadCp932File(path));
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[0], L"部材応力一覧");
    EXPECT_EQ(lines[1], L"Version:ZUV2 3.7.4");
    EXPECT_EQ(lines[2], L"計算日時:不明");
    // Fields outside quotes.
    auto fields = [](const CString& line) {
        int n = 1;
        bool quoted = false;
        for (wchar_t ch : line.str()) {
            if (ch == L'"')
                quoted = !quoted;
            else if (ch == L',' && !quoted)
                ++n;
        }
        return n;
    };
    const int titles = fields(lines[3]);
    EXPECT_EQ(titles, 15 + 2 * 7);
    EXPECT_EQ(fields(lines[4]), titles);
    EXPECT_NE(lines[4].Find(L",(kN･m),(kN･m),(kN･m),(kN),(kN),(kN),(kN)"), -1);
    // Members: the four columns (section 1), then the two beams (section 2).
    const int sections[6] = {0, 0, 0, 0, 1, 1};
    for (int k = 0; k < 6; ++k) {
        const CString& row = lines[5 + static_cast<size_t>(k)];
        EXPECT_EQ(fields(row), titles) << row.ToUtf8();
        EXPECT_NE(row.Find(sections[k] == 0 ? L",C1," : L",\"G,\"\"1\"\"\","), -1) << row.ToUtf8();
    }
    // Mi of the first column under the lateral case is its end moment.
    double f[zuv2::CComb::kStrsCount];
    Comb(0).GetMembStrs(doc, 0, f);
    const std::vector<double> first = NumbersOf(lines[5].Mid(lines[5].Find(L",C1,")));
    EXPECT_NEAR(first[first.size() - 14], f[2] / 100, 0.006);
    EXPECT_EQ(lines[11], CString());
    // The walls: titles, units, the one effective wall.
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(fields(lines[12]), 15 + 2 * 7);
    EXPECT_EQ(fields(lines[14]), 15 + 2 * 7);
    EXPECT_EQ(lines[14].Left(5), L"    1");
    // Lw = 600 cm, t = 15 cm: A = 9000 cm2.
    EXPECT_NE(lines[14].Find(L"  600.00,W1,   15.00, 9000.00, 9000.00"), -1) << lines[14].ToUtf8();
}

// A case whose load has no results and a case without data output take no
// part: the titles end after the section values.
TEST_F(PlaneReportFiles, StressTableLeavesOutCasesWithoutResults)
{
    Comb(0).m_bDataOutput = false;
    Comb(1).m_nLoad[0] = 5;
    const CString path = folder.WPath("table.csv");
    ASSERT_TRUE(doc.WriteStressTable(path));
    const std::vector<CString> lines = SplitLines(ReadCp932File(path));
    EXPECT_EQ(lines[3].Right(6), L"Af/h,η");
    EXPECT_EQ(lines[4].Right(3), L"( )");
}

// The unit fields and the forces follow the current unit system: forces
// over the force factor, moments (kN cm stored) over the moment factor.
TEST_F(PlaneReportFiles, StressTableInTheCurrentUnits)
{
    const struct {
        int option;
        const wchar_t* units;
    } systems[] = {{1, L",(kN･m),(kN･m),(kN･m),(kN),(kN),(kN),(kN)"}, {0, L",(tf･m),(tf･m),(tf･m),(tf),(tf),(tf),(tf)"}};
    double f[zuv2::CComb::kStrsCount];
    Comb(0).GetMembStrs(doc, 0, f);
    for (const auto& u : systems) {
        UnitSystem::Select(u.option);
        const CString path = folder.WPath("units.csv");
        ASSERT_TRUE(doc.WriteStressTable(path));
        const std::vector<CString> lines = SplitLines(ReadCp932File(path));
        EXPECT_NE(lines[4].Find(u.units), -1) << lines[4].ToUtf8();
        // The first case's block of the first column: Mi, Mc, Mj, Qi, Qj, Ni, Nj.
        const std::vector<double> v = NumbersOf(lines[5].Mid(lines[5].Find(L",C1,")));
        const double ff = UnitSystem::Factor(UnitSystem::Force), fm = UnitSystem::Factor(UnitSystem::Moment);
        const size_t at = v.size() - 14;
        EXPECT_NEAR(v[at], f[2] / fm, 0.006) << u.option;
        EXPECT_NEAR(v[at + 3], f[1] / ff, 0.006) << u.option;
        EXPECT_NEAR(v[at + 5], f[0] / ff, 0.006) << u.option;
    }
}

// ---- commands ----

TEST_F(PlaneReportFiles, OutputStemDropsOnlyTheFileNamesExtension)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"/work/frame.old.zu2", L"/work/frame.old"},
        {L"/proj.a/frame", L"/proj.a/frame"}, // a dot in a folder name stays
        {L"/data/frame.zu2", L"/data/frame"},
    };
    for (const auto& c : cases) {
        doc.SetPathName(c.first);
        EXPECT_EQ(doc.GetOutputFileStem(), c.second) << CString(c.first).ToUtf8();
    }
    // Untitled: "無題" in the documents folder, the table written there.
    ::setenv("XDG_DOCUMENTS_DIR", folder.Path("").c_str(), 1);
    doc.SetPathName(CString());
    EXPECT_EQ(doc.GetOutputFileStem(), folder.WPath("") + L"無題");
    doc.OnStressTableFile();
    ::unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_FALSE(ReadBytes(folder.WPath("無題.csv")).empty());
}

// The text report opens in the editor with its path as the one argument,
// the HTML report with the desktop's opener, the table in its editor; an
// editor that cannot start is named in message 3170.
TEST_F(PlaneReportFiles, WrittenFilesAreOpened)
{
    doc.m_nRepOut = 1;
    doc.OnReportFile();
    doc.m_nRepOut = 0;
    doc.OnReportFile();
    doc.OnStressTableFile();
    const std::vector<std::pair<CString, std::vector<CString>>> expected = {
        {L"report-editor", {folder.WPath("frame.txt")}},
        {L"xdg-open", {folder.WPath("frame.html")}},
        {L"table-editor", {folder.WPath("frame.csv")}},
    };
    EXPECT_EQ(started, expected);
    EXPECT_TRUE(boxes.Texts().empty());

    startSucceeds = false;
    boxes.Plan(IDYES);
    doc.OnStressTableFile();
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0],
              L"ファイル\n" + folder.WPath("frame.csv") + L"\nは既に存在しています。上書きしてよろしいですか？");
    EXPECT_EQ(boxes.Texts()[1], L"プログラム「table-editor」が見つからないため、ファイル\n" + folder.WPath("frame.csv") + L"\nを開けませんでした。このファイルを開くアプリケーションがありません。");
}

// Cancel in the question, or No and then Cancel in the save dialog, writes
// nothing and opens nothing; No and another name writes that file.
TEST_F(PlaneReportFiles, ExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    doc.m_nRepOut = 1;
    const CString path = folder.WPath("frame.txt");
    TempDir::WriteAll(path.ToUtf8(), "old");
    boxes.Plan(IDCANCEL);
    doc.OnReportFile();
    boxes.Plan(IDNO);
    doc.OnReportFile();
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_TRUE(started.empty());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].defaultExtension, L"txt");
    EXPECT_EQ(requests[0].filter, L"txt(*.txt)|*.txt|ALL(*.*)|*.*||");
    saveAnswer = folder.WPath("other name.txt");
    boxes.Plan(IDNO);
    doc.OnReportFile();
    EXPECT_EQ(ReadBytes(path), "old");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].second, std::vector<CString>{saveAnswer});
    EXPECT_NE(ReadCp932File(saveAnswer).Find(L"平面フレーム応力解析"), -1);
}

// A report that is refused, cancelled or cannot be written leaves the old
// file as it was, leaves no working file behind and opens nothing.
struct FailureCase {
    const char* name;
    enum Kind { ExtraPlaceholder, BadVersionLine, NoHeadEnd, CancelInMembers, Unwritable } kind;
    int repOut;
    const wchar_t* message; // a text the message holds
};
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportFailures : public PlaneReportFiles, public ::testing::WithParamInterface<FailureCase> {
protected:
    // A copy of a template of the program in a folder of the test, with
    // one line (from 1) replaced by the text, or with every line that holds
    // the text (line 0) cut off before it.
    void UseTemplate(const char* name, int line, const std::string& text)
    {
        const std::string from = (std::filesystem::path(GetProgramFolder().ToUtf8()) / name).string();
        std::string bytes = TempDir::ReadAll(from);
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t at; (at = bytes.find('\n', start)) != std::string::npos; start = at + 1)
            lines.push_back(bytes.substr(start, at - start));
        if (line > 0)
            lines[static_cast<size_t>(line - 1)] = text;
        for (std::string& l : lines)
            if (line == 0 && l.find(text) != std::string::npos)
                l = l.substr(0, l.find(text));
        std::string out;
        for (const std::string& l : lines)
            out += l + "\n";
        std::filesystem::create_directories(templates.Path(""));
        TempDir::WriteAll(templates.Path(name), out);
        SetProgramFolder(templates.WPath(""));
    }
    TempDir templates;
};

TEST_P(ReportFailures, LeaveTheOldFileAndOpenNothing)
{
    const FailureCase& c = GetParam();
    doc.m_nRepOut = c.repOut;
    doc.m_bReportFocusStress = TRUE;
    const CString path = folder.WPath(c.repOut ? "frame.txt" : "frame.html");
    TempDir::WriteAll(path.ToUtf8(), "old");
    CancelAfter cancel(c.kind == FailureCase::CancelInMembers ? 3 : 1000000);
    ProgressScope progress(cancel);
    switch (c.kind) {
    case FailureCase::ExtraPlaceholder:
        UseTemplate("ReportHeader2.txt", 21, "  units (%s) and (%s)");
        break;
    case FailureCase::BadVersionLine:
        UseTemplate("ReportPage2.html", 30, "<tr><th>Program</th><td>%i.%i.%i</td></tr>");
        break;
    case FailureCase::NoHeadEnd:
        UseTemplate("ReportPage2.html", 0, "1.)");
        break;
    case FailureCase::CancelInMembers:
        boxes.Plan(IDYES); // replace the old file
        boxes.Plan(IDYES); // stop the report
        break;
    case FailureCase::Unwritable:
        doc.SetPathName(folder.WPath("missing/frame.zu2"));
        break;
    }
    const int files = folder.EntryCount();
    doc.OnReportFile();
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(folder.EntryCount(), files);
    EXPECT_TRUE(started.empty());
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_NE(boxes.Texts().back().Find(c.message), -1) << boxes.Texts().back().ToUtf8();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportFailures,
    ::testing::Values(
        FailureCase{"a unit line with an extra text", FailureCase::ExtraPlaceholder, 1, L"21 行目：置換記号が多すぎます"},
        FailureCase{"a version line without the program", FailureCase::BadVersionLine, 0,
                    L"30 行目：バージョンは「ZUV2 %i.%i.%i」の形で"},
        FailureCase{"a head without its end", FailureCase::NoHeadEnd, 0, L"「1.)」を含む行がありません。"},
        FailureCase{"cancel in the member forces, text", FailureCase::CancelInMembers, 1, L"計算を中止しますか？"},
        FailureCase{"cancel in the member forces, HTML", FailureCase::CancelInMembers, 0, L"計算を中止しますか？"},
        FailureCase{"a folder that does not exist", FailureCase::Unwritable, 1, L"missing"}));

} // namespace

namespace {

// A tail without "</html>" ends with the template: the report is written
// whole and the copying stops at the end of the file.
TEST_F(ReportFailures, TailWithoutItsEndStopsWithTheTemplate)
{
    UseTemplate("ReportPage2.html", 0, "</html>");
    const CString path = folder.WPath("cut.html");
    ASSERT_TRUE(doc.WriteHtmlReport(path));
    const std::vector<CString> lines = SplitLines(ReadUtf8File(path));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), CString());
    EXPECT_EQ(lines[lines.size() - 2], L"</body>");
    EXPECT_TRUE(boxes.Texts().empty());
}

} // namespace
