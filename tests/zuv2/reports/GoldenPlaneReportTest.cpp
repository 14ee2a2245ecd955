// The reports of the reference plane frame compared with files checked into
// tests/zuv2/reports/golden (GoldenFile.h: ZUV_WRITE_GOLDEN=1 writes them).
// The numbers a reviewer checks by hand are checked on their own in
// PlaneReportTest.cpp.
#include "PlaneReportModel.h"
#include "tests/support/GoldenFile.h"

#include <gtest/gtest.h>

#ifndef ZUV2_REPORT_GOLDEN_DIR
#error "ZUV2_REPORT_GOLDEN_DIR names the folder of the golden files"
#endif

namespace {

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
        Analyse();
        // The calculation record and the incremental result are pinned, so
        // that the files do not change with the clock or the program.
        doc.m_ZUV.calcTime = 1714979289; // 2024/05/06 07:08:09 UTC
        doc.m_CalcOption[9] = 374;
        doc.m_nIncrementSteps = 4;
        doc.m_IncSettings[0][1] = 0;
        doc.m_IncValues[1] = 1.75;
    }
    void ExpectGolden(const CString& written, const std::string& name)
    {
        ExpectGoldenBytes(ReadBytes(written), std::string(ZUV2_REPORT_GOLDEN_DIR) + "/" + name);
    }

    UtcClock utc;
};

} // namespace

TEST_F(GoldenPlaneReport, TextReport)
{
    // frame.txt: the whole text report in pages of 65 lines: the model, the
    // end forces of both cases, the wall, the reactions, the storey shears
    // and drift of the lateral case and the incremental section.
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
