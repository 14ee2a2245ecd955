// The three seismic lists of a reference building, saved as the viewer saves
// them and compared with files checked into tests/zuv3/eigen/golden. Setting
// ZUV_WRITE_GOLDEN=1 writes the current output there instead; a file written
// so must be read and checked before it is committed.
//
// The comparison is exact but for the last printed digit of a number (and
// the sign of a printed zero), which may differ with the rounding of the
// machine's vector instructions.
#include "EigenTestModel.h"
#include "tests/support/TestPaths.h"

#include "reports/ReportTestModel.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/model/Group.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Wall.h"

#include <cstdlib>
#include <cwctype>

#ifndef ZUV3_EIGEN_GOLDEN_DIR
#error "ZUV3_EIGEN_GOLDEN_DIR names the folder of the golden files"
#endif

namespace {

// True when two printed numbers differ by at most one unit of their last
// printed digit.
bool NearlySameNumber(const std::wstring& a, const std::wstring& b)
{
    wchar_t* endA = nullptr;
    wchar_t* endB = nullptr;
    const double x = std::wcstod(a.c_str(), &endA), y = std::wcstod(b.c_str(), &endB);
    if (*endA || *endB || a.empty() || b.empty() || a.size() != b.size())
        return false;
    const size_t dot = a.find_first_of(L".");
    const size_t exponent = a.find_first_of(L"Ee");
    if (exponent != std::wstring::npos)
        return std::fabs(x - y) <= 1e-2 * std::fabs(x) + 1e-300;
    const int decimals = dot == std::wstring::npos ? 0 : int(a.size() - dot - 1);
    return std::fabs(x - y) <= 1.000001 * std::pow(10.0, -decimals);
}

// Lines equal, or equal but for numbers that are nearly the same: runs of
// number characters at the same place are compared as numbers.
bool SameLine(const CString& a, const CString& b)
{
    if (a == b)
        return true;
    if (a.GetLength() != b.GetLength())
        return false;
    const std::wstring s = a.str(), t = b.str();
    auto numeric = [](wchar_t c) { return std::iswdigit(c) || c == L'.' || c == L'-' || c == L'+' || c == L'E'; };
    size_t i = 0;
    while (i < s.size()) {
        if (!numeric(s[i]) && !numeric(t[i])) {
            if (s[i] != t[i])
                return false;
            ++i;
            continue;
        }
        size_t j = i;
        while (j < s.size() && (numeric(s[j]) || numeric(t[j])))
            ++j;
        const std::wstring u = s.substr(i, j - i), v = t.substr(i, j - i);
        if (u != v && !NearlySameNumber(u, v))
            return false;
        i = j;
    }
    return true;
}

// A two-storey steel building, 2 bays of 600 cm in X, one of 500 cm in Y,
// storeys of 350 cm, with rigid floors "2F" and "RF", a concrete wall in the
// first storey on grid X1, a spring on 2F, floor loads of 6 kN/m2 (4 kN/m2
// for the masses), self weights, a piece of equipment of 20 kN on the roof
// and a line load of 10 kN/m on one beam of 2F. Basic loads: 0
// vertical, 1 seismic X (60 kN on 2F, 90 kN on RF at grid X2/Y1), 2 seismic
// Y (the same forces in Y).
class GoldenListTest : public EigenModel {
protected:
    void SetUp() override
    {
        EigenModel::SetUp();
        doc.SetPathName(folder.WPath("reference.zu3"));
        doc.AddMate(CMate(L"SN400", 0, 1, 235));
        doc.AddMate(CMate(L"Fc21", 1, 1, 21));
        CSect column(L"C1", 0, 200, 100, 100, 60000, 40000, 40000);
        column.m_byMemberKind = CSect::kColumn;
        CSect beam(L"G1", 0, 100, 40, 40, 200, 30000, 3000);
        beam.m_byMemberKind = CSect::kBeam;
        doc.AddSect(column);
        doc.AddSect(beam);

        const double xs[3] = {0, 600, 1200}, ys[2] = {0, 500}, zs[3] = {0, 350, 700};
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 3; ++i) {
                    const int n = Node(xs[i], ys[j], zs[k], k == 0 ? 63 : 0);
                    CNode& node = *doc.m_NodeArray[n];
                    node.m_byFrame[0] = BYTE(i + 1);
                    node.m_byFrame[1] = BYTE(j + 1);
                    node.m_byFrame[2] = BYTE(k + 1);
                    at[k][j][i] = n;
                }
        for (int k = 1; k < 3; ++k) {
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 3; ++i)
                    Weighted(Member(at[k - 1][j][i], at[k][j][i], 0), 0.02);
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i)
                    Weighted(Member(at[k][j][i], at[k][j][i + 1], 1), 0.01);
            for (int i = 0; i < 3; ++i)
                Weighted(Member(at[k][0][i], at[k][1][i], 1), 0.01);
        }
        Weighted(Member(at[0][0][0], at[0][1][0], 1), 0.01); // under the wall

        const int corners[4] = {at[0][0][0], at[0][1][0], at[1][0][0], at[1][1][0]};
        CWall wall(L"W1", CWall::kBrace, 1, corners, 15, 0);
        wall.m_dWeightPerArea = 0.00036;
        wall.m_nLoadRule = CWall::kIgnore; // its weight stands on the foundation
        doc.AddWall(wall);
        Spring(at[1][1][2], 0, 20.0);

        for (int k = 1; k < 3; ++k)
            for (int i = 0; i < 2; ++i) {
                int slots[CSLoad::kSlotCount];
                std::fill(std::begin(slots), std::end(slots), -1);
                slots[0] = at[k][0][i], slots[1] = at[k][0][i + 1], slots[2] = at[k][1][i + 1], slots[3] = at[k][1][i];
                doc.AddSLoad(CSLoad(CString::Formatted(L"S%i%i", k + 1, i + 1), CSLoad::kBothWays, CSLoad::kGlobalZ,
                                    slots, 0.0006, 0.0004));
            }
        NodalLoad(at[2][1][2], 0, {0, 0, -20, 0, 0, 0});
        UniformLoad(FindBeam(at[1][0][0], at[1][0][1]), 0, -0.1);
        NodalLoad(at[1][0][1], 1, {60, 0, 0, 0, 0, 0});
        NodalLoad(at[2][0][1], 1, {90, 0, 0, 0, 0, 0});
        NodalLoad(at[1][0][1], 2, {0, 60, 0, 0, 0, 0});
        NodalLoad(at[2][0][1], 2, {0, 90, 0, 0, 0, 0});

        std::vector<int> level2, level3;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i) {
                level2.push_back(at[1][j][i]);
                level3.push_back(at[2][j][i]);
            }
        RigidFloor(level2, L"2F");
        RigidFloor(level3, L"RF");
        doc.GetGroup(0)->m_nStoreyNumber = 2;
        doc.GetGroup(1)->m_nStoreyNumber = 3;
        doc.AddComb(L"DL", 0, 1.0);
        doc.AddComb(L"EX", 1, 1.0);
        doc.AddComb(L"EY", 2, 1.0);
        ASSERT_TRUE(Run());
    }

    void Weighted(int member, double w) { doc.m_MembArray[member]->m_dWeightPerLength = w; }
    int FindBeam(int a, int b) { return doc.FindMembIndex(a, b); }

    // Saves the list as the viewer's save command does and compares it with
    // its golden file (or writes the golden file when asked to).
    void ExpectGolden(const CString& text, const std::string& name)
    {
        const CString path = folder.WPath(name);
        ASSERT_TRUE(doc.SaveListText(path, text));
        const std::string golden = std::string(TestPath(ZUV3_EIGEN_GOLDEN_DIR)) + "/" + name;
        const std::string bytes = ReadBytes(path);
        if (const char* w = std::getenv("ZUV_WRITE_GOLDEN"); w && *w == '1') {
            TempDir::WriteAll(golden, bytes);
            return;
        }
        const std::string expected = TempDir::ReadAll(golden);
        ASSERT_FALSE(expected.empty()) << golden;
        if (bytes == expected)
            return;
        const std::vector<CString> got = SplitLines(CString::FromCp932(bytes));
        const std::vector<CString> want = SplitLines(CString::FromCp932(expected));
        ASSERT_EQ(got.size(), want.size()) << name;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(SameLine(got[i], want[i])) << name << " line " << i + 1 << "\n  got:  " << got[i].ToUtf8()
                                                   << "\n  want: " << want[i].ToUtf8();
    }

    TempDir folder;
    int at[3][2][3] = {};
};

} // namespace

TEST_F(GoldenListTest, NodeWeights)
{
    // By hand: self weights 84 kN of columns (4200 cm at 0.02 kN/cm), 83 kN
    // of beams (8300 cm at 0.01 kN/cm), 63 kN of the wall (500 x 350 cm at
    // 3.6 kN/m2), 20 kN on the roof, 60 kN of line load, 2 x 2 x 30 m2 at
    // 4 kN/m2 = 480 kN of floors: 790 kN. The foot takes the lower halves of
    // the first-storey columns, the foundation beam and the wall: 21 + 5 +
    // 31.5 = 57.5 kN; 2F 42 + 39 + 31.5 + 60 + 240 = 412.5 kN; RF 21 + 39 +
    // 20 + 240 = 320 kN.
    boxes.Plan(IDYES);
    doc.OnNodeWeights();
    ASSERT_EQ(viewer.shown, 1);
    const std::vector<CString> lines = SplitLines(viewer.text);
    EXPECT_NE(std::find(lines.begin(), lines.end(), CString(L"     0:     0.00      1:    57.50      2:   412.50      3:   320.00 ")),
              lines.end());
    EXPECT_NEAR(doc.GetGroup(0)->m_dWeight, 412.5, 1e-9);
    EXPECT_NEAR(doc.GetGroup(1)->m_dWeight, 320.0, 1e-9);
    ExpectGolden(viewer.text, "reference-nw.txt");
}

TEST_F(GoldenListTest, NaturalPeriods)
{
    // The node weights of the take-off are the masses: the list's weights
    // sum to 790 kN, the floors' to 412.5 and 320 kN.
    CString weights;
    ASSERT_TRUE(doc.TakeOffNodeWeights(weights));
    CString text = List(6);
    ASSERT_EQ(viewer.shown, 1);
    const std::vector<CString> lines = SplitLines(text);
    EXPECT_NE(std::find(lines.begin(), lines.end(), CString(L" SUM :      790.0")), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), CString(L" SUM :      732.5")), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), CString(L"    1         2F:  412.5,    2         RF:  320.0,")),
              lines.end());
    // The first mode sways in X. As two storeys with the drift stiffness of
    // the list of stiffness ratios (about 700 and 363 kN/cm) and the floor
    // masses 412.5 / 980.665 and 320 / 980.665: det(K - w2 M) = 0 gives
    // w2 = 611, T = 0.254 s.
    ASSERT_GT(lines.size(), 1u);
    EXPECT_NEAR(ToDouble(lines[1].Mid(11, 10)), 0.254, 0.003);
    ExpectGolden(text, "reference-eig.txt");
}

TEST_F(GoldenListTest, StiffnessRatioAndEccentricity)
{
    // Vertical forces by statics: the second-storey columns carry the roof,
    // 6 kN/m2 x 60 m2 + 39 kN of beams + 20 kN = 419 kN; the first storey in
    // addition the second-storey columns (42 kN) and 2F (360 + 39 + 60 kN):
    // 920 kN.
    doc.OnEccentricity(EccentricityChoices());
    ASSERT_EQ(viewer.shown, 1);
    const std::vector<CString> lines = SplitLines(viewer.text);
    auto row = [&](const wchar_t* start) {
        for (const CString& line : lines)
            if (line.Left(int(std::wcslen(start))) == CString(start))
                return line;
        return CString();
    };
    EXPECT_EQ(row(L"        2    ").Mid(43, 10), CString(L"       419"));
    EXPECT_EQ(row(L"        1    ").Mid(43, 10), CString(L"       920"));
    ExpectGolden(viewer.text, "reference-Re.txt");
}
