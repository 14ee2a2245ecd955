// The bundled sample's text report and largest-stress list as a new user
// meets them: the program started on a copy, F5, the report option set to
// text, then the report and the list through their menu commands, read as
// written or shown; and the sample's frame numbers, from which the report
// counts its storeys.
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"

#include "tests/support/MaxStressHeadings.h"
#include "tests/support/SampleFrames.h"

#include "framework/base/TextUtil.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Node.h"
#include "zuv2/ui/UiIds.h"
#include "zuv_ui/WindowIds.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace zuv2_sample_reports_test {

using namespace zuv2;

class PlaneSampleReports : public HeadlessPlaneProgramOnSample {
protected:
    void SetUp() override
    {
        HeadlessPlaneProgramOnSample::SetUp();
        // The written report is opened by an outside program: none starts.
        m_previousStart = SetProgramStartHandler([this](const CString&, const std::vector<CString>& args) {
            opened.insert(opened.end(), args.begin(), args.end());
            return true;
        });
        ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_CALC_STRESS));
        ASSERT_TRUE(doc->m_bResults);
    }
    void TearDown() override
    {
        SetProgramStartHandler(std::move(m_previousStart));
        HeadlessPlaneProgramOnSample::TearDown();
    }
    // The lines of a CP932 text file.
    static std::vector<CString> Lines(const CString& path)
    {
        std::ifstream in(path.ToUtf8(), std::ios::binary);
        const CString text = CString::FromCp932(std::string(std::istreambuf_iterator<char>(in), {}));
        std::vector<CString> lines;
        for (int start = 0, end = 0; start < text.GetLength(); start = end + 1) {
            end = text.Find(L'\n', start);
            if (end < 0)
                end = text.GetLength();
            lines.push_back(text.Mid(start, end - start).TrimRight(L"\r"));
        }
        return lines;
    }

    std::vector<CString> opened;

private:
    ProgramStartHandler m_previousStart;
};

// The text report's end-force heading names the mid-span moment's column in
// the moment unit, as the member end moments beside it.
TEST_F(PlaneSampleReports, TheTextReportHeadsTheMidSpanMomentAsAMoment)
{
    doc->m_nRepOut = 1; // text
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuvui::ID_FILE_REPORT));
    const CString path = folder.Path() + L"Sample2.txt";
    ASSERT_EQ(opened, std::vector<CString>{path});
    int headings = 0;
    for (const CString& line : Lines(path)) {
        if (line.Find(L"中央Ｍ") < 0)
            continue;
        ++headings;
        EXPECT_NE(line.Find(L"Ｍ(kN･m)    中央Ｍ(kN･m)"), -1) << line.ToUtf8();
    }
    EXPECT_EQ(headings, 1);
}

// With the share ratio of 地震X on, the report's storey-shear table counts
// the storeys from the ground: storey 1 carries the base shear (the sum of
// the case's reactions along X), the storeys above less.
TEST_F(PlaneSampleReports, TheGroundStoreyCarriesTheBaseShear)
{
    int ex = -1;
    doc->ForEachRecord<CComb>([&ex](CComb& c, int i) {
        if (c.GetName() == CString(L"地震X")) {
            c.m_bShareRatio = true;
            ex = i;
        }
    });
    ASSERT_GE(ex, 0);
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_CALC_STRESS));
    doc->m_nRepOut = 1; // text
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuvui::ID_FILE_REPORT));
    const std::vector<CString> lines = Lines(folder.Path() + L"Sample2.txt");
    // The rows of 地震X in the reactions' sum and in the storey-shear table,
    // the case's name and what follows it.
    const CString name = L" " + PadToWidth(doc->GetComb(ex)->GetName(), 11) + L" ";
    double baseShear = NAN;
    std::vector<std::pair<int, double>> storeys; // storey, shear
    bool inShares = false;
    for (const CString& line : lines) {
        if (line.Find(L"■") == 0)
            inShares = line.Find(L"水平力分担") >= 0;
        if (line.Find(name) != 0)
            continue;
        const std::string rest = line.Mid(name.GetLength()).ToUtf8();
        double x = 0;
        int storey = 0;
        if (std::sscanf(rest.c_str(), " 合計 %lf", &x) == 1)
            baseShear = std::fabs(x);
        else if (inShares && std::sscanf(rest.c_str(), "%i %lf", &storey, &x) == 2)
            storeys.emplace_back(storey, std::fabs(x));
    }
    ASSERT_FALSE(std::isnan(baseShear));
    ASSERT_FALSE(storeys.empty());
    EXPECT_EQ(storeys.back().first, 1);
    EXPECT_NEAR(storeys.back().second, baseShear, 0.1);
    for (const auto& [storey, shear] : storeys)
        if (storey > 1) {
            EXPECT_LT(shear, baseShear) << "storey " << storey;
        }
}

// The sample's frames are numbered as its automatic frame numbering
// numbers them, each name standing once on its axis.
TEST_F(PlaneSampleReports, TheSampleNumbersItsFramesAsTheAutomaticNumberingDoes)
{
    ExpectFramesNumberedAutomatically(
        [this] {
            std::vector<std::vector<int>> frames;
            doc->ForEachRecord<CNode>([&frames](const CNode& n, int) { frames.push_back({n.frameX, n.frameZ}); });
            return frames;
        },
        [this] { return ui.ChooseMenuCommand(*frame, zuv2ui::ID_TOOL_AUTO_FRAME_NUMBERS); });
    ExpectEveryFrameNameOnce(doc->m_FrameNames);
}

// Every heading of the largest-stress list holds its case's whole name, so
// the blocks of two cases are told apart.
TEST_F(PlaneSampleReports, TheLargestStressListNamesEveryCaseWhole)
{
    std::set<std::wstring> names;
    doc->ForEachRecord<CComb>([&names](const CComb& c, int) { names.insert(std::wstring(c.GetName())); });
    CString list;
    ui.ExpectDialog(zuvui::IDD_TEXTVIEWER, [&list](DialogDriver& d) {
        list = d.Text(zuv2ui::IDC_TEXT);
        d.Close();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuvui::ID_CALC_MAX_STRESS));
    std::set<std::wstring> headed;
    for (const std::wstring& name : HeadedCaseNames(std::wstring(list))) {
        EXPECT_TRUE(names.count(name)) << CString(name.c_str()).ToUtf8();
        headed.insert(name);
    }
    EXPECT_EQ(headed, names);
}

} // namespace zuv2_sample_reports_test
