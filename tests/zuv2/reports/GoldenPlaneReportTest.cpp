// The reports of the reference plane frame compared with files checked into
// tests/zuv2/reports/golden (GoldenFile.h: ZUV_WRITE_GOLDEN=1 writes them).
// The numbers a reviewer checks by hand are checked on their own in
// PlaneReportTest.cpp.
#include "PlaneReportModel.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/TestPaths.h"
#include "tests/support/ViewerObserver.h"

#include <gtest/gtest.h>

#include <regex>

#ifndef ZUV2_REPORT_GOLDEN_DIR
#error "ZUV2_REPORT_GOLDEN_DIR names the folder of the golden files"
#endif

namespace {

// At the collapse some forces are zero to round-off, and their printed sign
// ("-0.00") then depends on the machine's instruction path and the build:
// the files hold such zeros without their sign.
std::string UnsignedZeros(const std::string& bytes)
{
    static const std::regex signedZero("-(0\\.0+)(?![0-9])");
    return std::regex_replace(bytes, signedZero, " $1");
}

class GoldenPlaneReport : public PlaneReportModel {
protected:
    void SetUp() override
    {
        PlaneReportModel::SetUp();
        doc.SetPathName(folder.WPath("frame.zu2"));
        doc.m_ZUV.project = L"検証用架構";
        doc.m_ZUV.title = L"X1通り";
        doc.m_ZUV.date = L"2024/05/01";
        doc.m_ZUV.comment = L"構造 太郎";
        // The real commands: the strengths, F5 (which stamps the version
        // 3.7.4 and the time), then the incremental run from the vertical
        // case, which ends with the sway mechanism of the lower storey at
        // λ = 4 Mp / ((P2 + P3) H) = 2.0 and adds the case "増分解析".
        PlasticMoments(kMp);
        Analyse();
        steps = Increment(kDrift);
        ASSERT_GT(steps, 0);
        // The calculation time is pinned, so that the files do not change
        // with the clock.
        doc.m_ZUV.calcTime = 1714979289; // 2024/05/06 07:08:09 UTC
    }
    void ExpectGolden(const CString& written, const std::string& name)
    {
        ExpectGoldenBytes(UnsignedZeros(ReadBytes(written)),
                          std::string(TestPath(ZUV2_REPORT_GOLDEN_DIR)) + "/" + name);
    }

    // Every member's plastic moment (kN·m) and the drift limit 1/n of the
    // incremental run.
    static constexpr double kMp = 100;
    static constexpr int kDrift = 100;
    int steps = 0;
    UtcClock utc;
};

} // namespace

TEST_F(GoldenPlaneReport, TextReport)
{
    // frame.txt: the whole text report in pages of 65 lines: the model, the
    // end forces of the three cases, the wall, the reactions, the storey
    // shears of the lateral case, the drift and the incremental section.
    const CString path = folder.WPath("frame.txt");
    ASSERT_TRUE(doc.WriteTextReport(path));
    ExpectGolden(path, "frame.txt");
}

TEST_F(GoldenPlaneReport, HtmlReport)
{
    // frame.html: the HTML report with the forces at the ends and mid-spans
    // in pages of 65 lines.
    doc.m_bReportFocusStress = TRUE;
    const CString path = folder.WPath("frame.html");
    ASSERT_TRUE(doc.WriteHtmlReport(path));
    ExpectGolden(path, "frame.html");
}

TEST_F(GoldenPlaneReport, StressTable)
{
    // frame.csv: the members by section and the wall, one block of end
    // forces per output load case.
    const CString path = folder.WPath("frame.csv");
    ASSERT_TRUE(doc.WriteStressTable(path));
    ExpectGolden(path, "frame.csv");
}

TEST_F(GoldenPlaneReport, MaxStressList)
{
    // frame-max.txt (UTF-8): the list the command shows, per section and case (lateral, vertical, at collapse).
    ViewerObserver viewer;
    doc.AddObserver(&viewer);
    doc.OnMaxStressMembers();
    doc.RemoveObserver(&viewer);
    ASSERT_EQ(viewer.shown, 1);
    EXPECT_EQ(viewer.saveStem, folder.WPath("frame-max"));
    ExpectGoldenBytes(UnsignedZeros(viewer.text.ToUtf8()),
                      std::string(TestPath(ZUV2_REPORT_GOLDEN_DIR)) + "/frame-max.txt");
}
