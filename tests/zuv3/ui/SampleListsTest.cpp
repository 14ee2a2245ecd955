// The bundled sample's lists as a new user meets them: the program started
// on a copy, F5, then the largest-stress list and the eccentricity list
// through their menu commands, read as the viewer shows them.
#include "UiFixture.h"

#include "tests/support/MaxStressHeadings.h"
#include "tests/support/TestFolder.h"

#include "framework/headless/DialogDriver.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/ui/SupportDlgs.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_ui/WindowIds.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class SampleListsTest : public Zuv3ProgramTest {
protected:
    void SetUp() override
    {
        Zuv3ProgramTest::SetUp();
        CFile::ReplaceWithCopy(sample, ResourceFolder() + L"samples/Sample3.zu3");
        Start();
        ASSERT_TRUE(app->GetDocTarget()->OpenDocumentFile(sample));
        doc = app->GetDocument();
        doc->m_bBackup = FALSE;
        ui.Pump();
        ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuvui::ID_CALC_STRESS));
        ASSERT_TRUE(doc->m_bResults);
    }
    // The text a command shows in the text viewer.
    CString Shown(unsigned command, const std::function<void(DialogDriver&)>& before = {})
    {
        CString text;
        if (before)
            ui.ExpectDialog(IDD_SELECTCOMB, before);
        ui.ExpectDialog(zuvui::IDD_TEXTVIEWER, [&text](DialogDriver& d) {
            text = d.Text(IDC_TEXT);
            d.Close();
        });
        EXPECT_TRUE(ui.ChooseMenuCommand(*frame, command));
        return text;
    }
    // How far a case moves the frame along X and along Y: the sums of the
    // nodes' displacements.
    std::pair<double, double> Sway(int comb)
    {
        double x = 0, y = 0;
        for (int n = 0; n < doc->m_ZUV.m_nNode; ++n) {
            double u[6] = {};
            doc->PeekRecord<CComb>(comb)->GetNodeDisp(*doc, n, u);
            x += std::fabs(u[0]);
            y += std::fabs(u[1]);
        }
        return {x, y};
    }

    TestFolder folder;
    const CString sample = folder.Path() + L"Sample3.zu3";
};

// The rows of a stiffness-ratio table of the storeys: rs, rs.a and Rs per
// storey, read between the direction's heading and the next table.
std::vector<std::vector<double>> StiffnessRows(const CString& list, const wchar_t* direction, const wchar_t* next)
{
    const int from = list.Find(direction, list.Find(L"剛性率の計算結果"));
    const int to = list.Find(next, from);
    std::vector<std::vector<double>> rows;
    if (from < 0 || to < 0)
        return rows;
    const CString table = list.Mid(from, to - from);
    for (int start = 0, end = 0; start < table.GetLength(); start = end + 1) {
        end = table.Find(L'\n', start);
        if (end < 0)
            end = table.GetLength();
        const CString line = table.Mid(start, end - start);
        const int dashes = line.Find(L"--        --");
        if (dashes < 0)
            continue;
        std::vector<double> v;
        const std::string rest = line.Mid(dashes + 12).ToUtf8();
        const char* p = rest.c_str();
        for (char* end = nullptr;; p = end) {
            const double x = std::strtod(p, &end);
            if (end == p)
                break;
            v.push_back(x);
        }
        if (!v.empty()) // not the table's heading
            rows.push_back(v);
    }
    return rows;
}

// The block of storey k in the eccentricity list: from its heading " No.k"
// to the next block's.
CString StoreyBlock(const CString& list, int k)
{
    const int from = list.Find(CString::Formatted(L" No.%-2i\r\n", k));
    if (from < 0)
        return CString();
    const int to = list.Find(L" No.", from + 1);
    return list.Mid(from, to < 0 ? list.GetLength() - from : to - from);
}

// The storeys' ΣNL in the centre-of-gravity table of the storeys, by
// storey number.
std::map<int, double> StoreyAxialSums(const CString& list)
{
    std::map<int, double> sums;
    const int from = list.Find(L"重心計算結果");
    const int to = list.Find(L"剛性率の計算結果", from);
    if (from < 0 || to < 0)
        return sums;
    const std::string table = list.Mid(from, to - from).ToUtf8();
    for (size_t start = 0, end = 0; start < table.size(); start = end + 1) {
        end = table.find('\n', start);
        if (end == std::string::npos)
            end = table.size();
        double v[4] = {};
        if (std::sscanf(table.substr(start, end - start).c_str(), "%lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3]) == 4)
            sums[static_cast<int>(v[0])] = v[3];
    }
    return sums;
}

} // namespace

// The eccentricity list counts the storeys from the ground: storey 1 holds
// the ground floor's columns (node 1 at the foot of X1/Y1 up to node 13)
// and carries the whole building's weight, storey 2 the upper floor's
// columns (13-25) with less.
TEST_F(SampleListsTest, TheEccentricityListBeginsWithTheGroundStorey)
{
    const CString list = Shown(zuv3ui::ID_CALC_ECCENTRICITY, [](DialogDriver& d) { d.PressOK(); });
    const CString first = StoreyBlock(list, 1), second = StoreyBlock(list, 2);
    EXPECT_NE(first.Find(L"      1-13    "), -1) << list.ToUtf8();
    EXPECT_EQ(first.Find(L"     13-25    "), -1) << list.ToUtf8();
    EXPECT_NE(second.Find(L"     13-25    "), -1) << list.ToUtf8();
    const std::map<int, double> nl = StoreyAxialSums(list);
    ASSERT_TRUE(nl.count(1) && nl.count(2)) << list.ToUtf8();
    EXPECT_GT(nl.at(2), 0.0);
    EXPECT_GT(nl.at(1), nl.at(2));
}

// The choices the sample stores for the eccentricity list are a seismic case
// along X and one along Y; accepted as proposed, they give stiffness ratios
// of an ordinary size in both directions.
TEST_F(SampleListsTest, TheEccentricityListOfTheProposedCasesHasOrdinaryStiffnessRatios)
{
    const int X = doc->m_EccChoices[2], Y = doc->m_EccChoices[3];
    ASSERT_TRUE(X >= 0 && X < doc->m_ZUV.m_nComb && Y >= 0 && Y < doc->m_ZUV.m_nComb);
    const auto [xOfX, yOfX] = Sway(X);
    const auto [xOfY, yOfY] = Sway(Y);
    EXPECT_GT(xOfX, 100 * yOfX) << "the X case sways along X";
    EXPECT_GT(yOfY, 100 * xOfY) << "the Y case sways along Y";

    const CString list = Shown(zuv3ui::ID_CALC_ECCENTRICITY, [](DialogDriver& d) { d.PressOK(); });
    const struct {
        const wchar_t* direction;
        const wchar_t* next;
    } tables[] = {{L"Ｘ方向加力時", L"Y方向加力時"}, {L"Y方向加力時", L"偏心率の計算結果"}};
    for (const auto& t : tables) {
        const std::vector<std::vector<double>> rows = StiffnessRows(list, t.direction, t.next);
        ASSERT_FALSE(rows.empty()) << CString(t.direction).ToUtf8() << "\n" << list.ToUtf8();
        for (const std::vector<double>& v : rows) {
            ASSERT_EQ(v.size(), 4u) << list.ToUtf8();
            // rs and rs.a: storey height over drift, hundreds to some
            // thousands for a frame under its seismic forces; Rs near 1.
            for (int k = 0; k < 2; ++k) {
                EXPECT_TRUE(std::isfinite(v[k]));
                EXPECT_GT(v[k], 10.0) << CString(t.direction).ToUtf8();
                EXPECT_LT(v[k], 1e6) << CString(t.direction).ToUtf8();
            }
            EXPECT_GT(v[2], 0.1);
            EXPECT_LT(v[2], 10.0);
        }
    }
}

// Every heading of the largest-stress list holds its case's whole name, so
// the blocks of two cases are told apart (the sample's combined cases differ
// only in their last byte).
TEST_F(SampleListsTest, TheLargestStressListNamesEveryCaseWhole)
{
    std::set<std::wstring> names;
    doc->ForEachRecord<CComb>([&names](const CComb& c, int) { names.insert(std::wstring(c.GetName())); });
    const std::wstring text(Shown(zuvui::ID_CALC_MAX_STRESS));
    std::set<std::wstring> headed;
    for (const std::wstring& name : HeadedCaseNames(text)) {
        EXPECT_TRUE(names.count(name)) << CString(name.c_str()).ToUtf8();
        headed.insert(name);
    }
    EXPECT_EQ(headed, names);
}
