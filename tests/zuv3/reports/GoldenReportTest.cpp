// The reports of a small reference frame analysed by the stress calculation,
// compared with files checked into tests/zuv3/reports/golden. Setting
// ZUV_WRITE_GOLDEN=1 writes the current output there instead; a file written
// so must be read and checked before it is committed.
#include "ReportTestModel.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/TestPaths.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#ifndef ZUV3_REPORT_GOLDEN_DIR
#error "ZUV3_REPORT_GOLDEN_DIR names the folder of the golden files"
#endif

namespace {

// A fixed-base portal frame in the X-Z plane: columns C1 of 400 cm at X 0
// and 600 cm, beam G1 of 600 cm; the beam-to-column stiffness ratio is 1
// (Iy 30000 / 600 against 20000 / 400). Basic load 0: 0.2 kN/cm down on the
// beam; basic load 1: 10 kN in X at the top of the left column. Output load
// cases DL (0), EQ (1, with share ratio and drift) and DL+EQ. Shear
// deformation is ignored, so the moments follow the textbook portal frame:
// under DL 40 kN m at the beam ends, 50 kN m at mid-span, 20 kN m at the
// column feet and a thrust of 15 kN; under EQ 5 kN of shear in each column,
// 11.43 kN m at the feet and 8.57 kN m at the tops.
class GoldenReportTest : public ReportTestModel {
protected:
    void SetUp() override
    {
        ReportTestModel::SetUp();
        doc.m_bBackup = FALSE;
        doc.SetPathName(folder.WPath("portal.zu3"));
        doc.m_ZUV.m_strProject = L"検証用架構";
        doc.m_ZUV.m_strTitle = L"Y1通り";
        doc.m_ZUV.m_strDate = L"2024/05/01";
        doc.m_ZUV.m_strComment = L"構造 太郎";
        doc.AddMate(CMate(L"SN400", 0, 1, 235));
        CSect column(L"C1", 0, 100, 60, 40, 30000, 20000, 20000);
        column.m_byMemberKind = CSect::kColumn;
        CSect beam(L"G1", 0, 80, 40, 30, 1000, 30000, 5000);
        beam.m_byMemberKind = CSect::kBeam;
        doc.AddSect(column);
        doc.AddSect(beam);
        const int a = Node(0, 0, 0, 1, 1, 1, 63), b = Node(600, 0, 0, 2, 1, 1, 63);
        const int c = Node(0, 0, 400, 1, 1, 2), d = Node(600, 0, 400, 2, 1, 2);
        Member(a, c, 0);
        Member(b, d, 0);
        const int girder = Member(c, d, 1);
        Memb(girder).m_nFocusPoint[0] = 15000; // 150 cm from end i
        CMLoad dead(doc, girder, 0, CMLoad::kUniform);
        dead.m_nDirection = CMLoad::kGlobalZ;
        dead.m_dP[0] = -0.2;
        doc.AddMLoad(dead);
        CNLoad quake;
        quake.m_nNode = c;
        quake.m_nLoadCase = 1;
        quake.m_dLoad[0] = 10;
        doc.AddNLoad(quake);
        doc.AddComb(L"DL", 0, 1.0);
        CComb* eq = doc.AddComb(L"EQ", 1, 1.0);
        eq->m_bShareRatio = eq->m_bDrift = true;
        CComb* both = doc.AddComb(L"DL+EQ", 0, 1.0);
        both->m_nLoad[1] = 1;
        both->m_dFactor[1] = 1.0;

        doc.OnStressCalc();
        ASSERT_TRUE(doc.m_bResults);
        // The calculation record is pinned, so that the files do not change
        // with the clock or the program's version.
        doc.m_ZUV.m_tCalcTime = 1714979289; // 2024/05/06 07:08:09 UTC
        doc.m_CalcOption[9] = 374;
    }
    // Compares a written file with its golden file byte by byte (or writes
    // the golden file when asked to).
    void ExpectGolden(const CString& written, const std::string& name)
    {
        ExpectGoldenBytes(ReadBytes(written), std::string(TestPath(ZUV3_REPORT_GOLDEN_DIR)) + "/" + name);
    }
    // The display values of a member's end forces under an output load case.
    MemberForceVector Forces(int comb, int member)
    {
        MemberForceVector f{};
        doc.GetComb(comb)->GetMembStrs(doc, member, f);
        return f;
    }

    UtcClock utc;
};

} // namespace

TEST_F(GoldenReportTest, ResultsFollowThePortalFrame)
{
    // The moments of the golden files against the portal frame by hand
    // (moment distribution: beam factor 1/3 of the 60 kN m fixed-end
    // moment); the axial shortening of the members, which the hand values
    // neglect, moves them by less than 2 %.
    auto near = [](double value, double expected) { EXPECT_NEAR(std::fabs(value), expected, 0.02 * expected); };
    const MemberForceVector beamDL = Forces(0, 2), columnDL = Forces(0, 0);
    near(beamDL[kCmqMyi], 40);
    // Statics holds exactly: end and mid-span moments of the beam make up
    // wL^2/8 = 90 kN m, and the column top takes the beam end's moment.
    EXPECT_NEAR(std::fabs(beamDL[kCmqMyc]) + std::fabs(beamDL[kCmqMyi]), 90, 1e-9);
    EXPECT_NEAR(std::fabs(columnDL[kCmqMyj]), std::fabs(beamDL[kCmqMyi]), 1e-9);
    near(columnDL[kCmqMyi], 20);
    near(columnDL[kCmqQzi], 15);
    const MemberForceVector columnEQ = Forces(1, 0), rightEQ = Forces(1, 1);
    EXPECT_NEAR(std::fabs(columnEQ[kCmqQzi]) + std::fabs(rightEQ[kCmqQzi]), 10, 1e-9);
    near(columnEQ[kCmqQzi], 5);
    near(columnEQ[kCmqMyi], 80.0 / 7);
    near(columnEQ[kCmqMyj], 60.0 / 7);
}

TEST_F(GoldenReportTest, TextReport)
{
    // portal.txt: the whole text report in pages of 65 lines: model, end
    // forces of the three cases, reactions, story shear and drift of EQ.
    const CString path = folder.WPath("portal.txt");
    ASSERT_EQ(doc.WriteTextReport(path), 1);
    ExpectGolden(path, "portal.txt");
}

TEST_F(GoldenReportTest, HtmlReport)
{
    // portal.html: the HTML report with the forces at the ends, mid-spans and
    // the beam's focus point in pages of 65 lines.
    doc.m_bReportFocusStress = TRUE;
    const CString path = folder.WPath("portal.html");
    ASSERT_EQ(doc.WriteHtmlReport(path), 1);
    ExpectGolden(path, "portal.html");
}

TEST_F(GoldenReportTest, StressTable)
{
    // portal.csv: the members by section with one block of end forces per
    // output load case.
    const CString path = folder.WPath("portal.csv");
    ASSERT_TRUE(doc.WriteStressTable(path));
    ExpectGolden(path, "portal.csv");
}
