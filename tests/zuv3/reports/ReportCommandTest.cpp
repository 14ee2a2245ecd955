#include "WholeReportModel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace {

// The report commands with the outside programs and the save dialog
// replaced: every program start is recorded and answered as planned.
class ReportCommandTest : public WholeReportModel, public RecordedOutsidePrograms {
protected:
    void SetUp() override
    {
        WholeReportModel::SetUp();
        doc.SetPathName(folder.WPath("frame.zu3"));
        doc.m_strReportEditor = L"report-editor";
        doc.m_strSectionEditor = L"table-editor";
    }
};

struct ListObserver : DocumentObserver {
    void OnShowTextList(const CString& t, const CString& stem) override
    {
        text = t;
        saveStem = stem;
    }
    CString text, saveStem;
};

} // namespace

TEST_F(ReportCommandTest, OutputNamesReplaceTheExtensionOfTheFileName)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"/data/frame.zu3", L"/data/frame"},
        {L"/data/frame", L"/data/frame"},
        {L"/proj.A/frame", L"/proj.A/frame"},   // a dot in a folder name stays
        {L"/a.b/c.d.zu3", L"/a.b/c.d"},
        {L"/data/.frame", L"/data/.frame"},     // a hidden file's name keeps its dot
    };
    for (const auto& c : cases) {
        doc.SetPathName(c.first);
        EXPECT_EQ(doc.GetOutputFileStem(), c.second) << CString(c.first).ToUtf8();
    }
    EXPECT_EQ(doc.GetReportTitle(), L".frame");
    // An untitled document writes into the documents folder.
    ::setenv("XDG_DOCUMENTS_DIR", folder.Path("").c_str(), 1);
    doc.SetPathName(CString());
    EXPECT_EQ(doc.GetOutputFileStem(), folder.WPath("") + L"無題");
    EXPECT_EQ(doc.GetReportTitle(), L"無題");
    doc.OnReportFile();
    ::unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_NE(ReadUtf8File(folder.WPath("無題.html")).Find(L"</html>"), -1);
}

TEST_F(ReportCommandTest, HtmlReportIsWrittenAndOpenedAndAnOpenerThatCannotStartIsNamedWithTheReport)
{
    doc.OnReportFile();
    const CString path = folder.WPath("frame.html");
    EXPECT_NE(ReadUtf8File(path).Find(L"<title>frame.zu3</title>"), -1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].first, L"xdg-open");
    EXPECT_EQ(started[0].second, std::vector<CString>{path});

    // The desktop's opener cannot start: the message names it and the report.
    startSucceeds = false;
    doc.OnReportFile(); // the file exists: the default answer Yes replaces it
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], L"ファイル\n" + path + L"\nは既に存在しています。上書きしてよろしいですか？");
    EXPECT_EQ(boxes.Texts()[1], L"プログラム「xdg-open」が見つからないため、ファイル\n" + path + L"\nを開けませんでした。このファイルを開くアプリケーションがありません。");
}

TEST_F(ReportCommandTest, ExistingReportAsksBeforeItIsReplaced)
{
    doc.m_nRepOut = 1;
    const CString path = folder.WPath("frame.txt");
    TempDir::WriteAll(path.ToUtf8(), "old");
    // Cancel: nothing is written or opened.
    boxes.Plan(IDCANCEL);
    doc.OnReportFile();
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_TRUE(started.empty());
    // No, then Cancel in the save dialog: the same.
    boxes.Plan(IDNO);
    doc.OnReportFile();
    EXPECT_EQ(ReadBytes(path), "old");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].initialPath, path);
    EXPECT_EQ(requests[0].defaultExtension, L"txt");
    EXPECT_EQ(requests[0].filter, L"txt(*.txt)|*.txt|ALL(*.*)|*.*||");
    // No, then another name: that file is written and opened in the editor
    // as one argument, however it is spelt.
    const CString other = folder.WPath("a b; rm -rf ~.txt");
    saveAnswer = other;
    boxes.Plan(IDNO);
    doc.OnReportFile();
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_NE(ReadCp932File(other).Find(L"合計"), -1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].first, L"report-editor");
    EXPECT_EQ(started[0].second, std::vector<CString>{other});
    // Yes replaces the file; an editor that cannot start is named.
    startSucceeds = false;
    boxes.Clear();
    boxes.Plan(IDYES);
    doc.OnReportFile();
    EXPECT_NE(ReadCp932File(path).Find(L"合計"), -1);
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1], L"プログラム「report-editor」が見つからないため、ファイル\n" + path + L"\nを開けませんでした。このファイルを開くアプリケーションがありません。");
}

TEST_F(ReportCommandTest, CommandsNeedResults)
{
    doc.ClearResults();
    ListObserver observer;
    doc.AddObserver(&observer);
    doc.OnReportFile();
    doc.OnStressTableFile();
    doc.OnMaxStressMembers();
    doc.RemoveObserver(&observer);
    EXPECT_EQ(CountFiles(folder), 0);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(observer.text.IsEmpty());
}

TEST_F(ReportCommandTest, StressTableAndLargestStressList)
{
    doc.OnStressTableFile();
    const CString path = folder.WPath("frame.csv");
    EXPECT_EQ(SplitLines(ReadCp932File(path))[0], L"部材応力一覧");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].first, L"table-editor");
    EXPECT_EQ(started[0].second, std::vector<CString>{path});

    ListObserver observer;
    doc.AddObserver(&observer);
    doc.OnMaxStressMembers();
    doc.RemoveObserver(&observer);
    EXPECT_EQ(observer.text, doc.GetMaxStressListText());
    EXPECT_EQ(observer.saveStem, folder.WPath("frame-max"));
}
