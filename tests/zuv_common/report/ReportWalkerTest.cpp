// The block walk of the reports: which template lines stand around the rows
// of a block and between the rows of its cases, and where a cancel stops.
#include "zuv_common/report/ReportWalker.h"

#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes through a walker into a file of the folder and reads the text back.
class Walk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Line 1 of the walker is the template's second line.
        folder.WriteText(L"t.txt", {L"head", L"before", L"unit (%s)", L"between", L"after case", L"end",
                                    L"ZUV3 %i.%i.%i"});
        CFileException error(CFileException::none, CString());
        ASSERT_TRUE(tpl.Read(folder.Path() + L"t.txt", CStdioFile::Encoding::Cp932, error));
    }

    template <class F>
    std::string Written(F&& write)
    {
        {
            CStdioFile out(folder.Path() + L"out.txt", CFile::modeCreate | CFile::modeWrite | CFile::typeText);
            CReportWalker walker(tpl, 1, out);
            write(walker, out);
            out.Close();
        }
        CStdioFile in(folder.Path() + L"out.txt", CFile::modeRead | CFile::typeText);
        std::string text;
        CString line;
        while (in.ReadString(line))
            text += line.ToUtf8() + "|";
        return text;
    }

    TestFolder folder;
    CReportTemplate tpl{L"ZUV3"};
};

} // namespace

TEST_F(Walk, LinesAreCopiedFilledOrTheFormatsOwn)
{
    const std::string text = Written([](CReportWalker& w, CStdioFile&) {
        w.Write(CopyLines(1, 3, {ReportLine::Fill(2, {L"kN"})}));
        w.Write(ReportLine::Version(6, 374));
        w.Write(ReportLine::Version(6, 0));
        w.Write(ReportLine::Text(L"own\n"));
        w.Write(ReportLine::Empty());
    });
    EXPECT_EQ(text, "before|unit (kN)|between|ZUV3 3.7.4|不明|own||");
}

TEST_F(Walk, CasesStandBetweenTheLinesOfTheirBlock)
{
    const ReportBlockLines lines{{ReportLine::Copy(1)}, {ReportLine::Copy(5)}, {ReportLine::Copy(3)},
                                 {ReportLine::Copy(4)}};
    const struct {
        const char* what;
        std::vector<bool> takes;
        int cancelAt; // the case whose rows are cancelled, -1 none
        bool complete;
        std::string text;
    } cases[] = {
        {"no case", {}, -1, true, "before|end|"},
        {"none taken", {false, false}, -1, true, "before|end|"},
        {"one", {true}, -1, true, "before|0|after case|end|"},
        // A case left out between two does not add a second separator.
        {"a gap", {true, false, true}, -1, true, "before|0|after case|between|2|after case|end|"},
        {"first left out", {false, true, true}, -1, true, "before|1|after case|between|2|after case|end|"},
        // The rows of a cancelled case are the last thing written.
        {"cancelled", {true, true, true}, 1, false, "before|0|after case|between|1|"},
    };
    for (const auto& c : cases) {
        bool complete = false;
        const std::string text = Written([&](CReportWalker& w, CStdioFile& out) {
            complete = w.CaseBlock(
                lines, static_cast<int>(c.takes.size()), [&](int i) { return c.takes[static_cast<size_t>(i)]; },
                [&](int i) {
                    out.WriteString(CString::Formatted(L"%i\n", i));
                    return i != c.cancelAt;
                });
        });
        EXPECT_EQ(complete, c.complete) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}
