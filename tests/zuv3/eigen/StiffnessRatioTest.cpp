// The stiffness ratio and eccentricity list of a one-storey building whose
// columns are fixed against rotation at both ends, so that each column's
// drift stiffness is 12 E I / h^3 and every value follows by hand; the units
// of the tf system; values that cannot be computed; the command's choices.
// A generated symmetric frame loaded in X only in the case proposed for Y,
// whose Y drifts and shears are rounding residues of the solution.
#include "EigenTestModel.h"

#include "reports/ReportTestModel.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Node.h"

#include <algorithm>
#include <cwctype>

namespace {

class StiffnessRatioTest : public EigenModel {
protected:
    // Columns C1 (0, 0), C2 (600, 0), C3 (0, 400), C4 (600, 400), 400 cm
    // high, those at x = 600 twice as stiff; a rigid floor on their tops.
    // Case V: 100, 300, 100, 300 kN down on the tops. Case X: 50 kN at C1
    // and C3 (through the centre of rigidity, y = 200). Case Y: 100/3 kN at
    // C1 and 200/3 kN at C2 (through x = 400). Output load cases V, X, Y.
    void Building(bool loadY = true)
    {
        const int s1 = Section(100, kI, kI, 500), s2 = Section(100, 2 * kI, 2 * kI, 500);
        const double at[4][2] = {{0, 0}, {600, 0}, {0, 400}, {600, 400}};
        for (int c = 0; c < 4; ++c) {
            const int base = Node(at[c][0], at[c][1], 0, 63);
            top[c] = Node(at[c][0], at[c][1], 400, 8 | 16);
            doc.m_NodeArray[base]->m_byFrame[2] = 1;
            doc.m_NodeArray[top[c]]->m_byFrame[2] = 2;
            Member(base, top[c], c % 2 ? s2 : s1);
        }
        RigidFloor({top[0], top[1], top[2], top[3]}, L"2F");
        const double P[4] = {100, 300, 100, 300};
        for (int c = 0; c < 4; ++c)
            NodalLoad(top[c], 0, {0, 0, -P[c], 0, 0, 0});
        NodalLoad(top[0], 1, {50, 0, 0, 0, 0, 0});
        NodalLoad(top[2], 1, {50, 0, 0, 0, 0, 0});
        NodalLoad(top[0], 2, {0, loadY ? 100.0 / 3 : 0.0, 0, 0, 0, 0});
        NodalLoad(top[1], 2, {0, loadY ? 200.0 / 3 : 0.0, 0, 0, 0, 0});
        doc.AddComb(L"V", 0, 1.0);
        doc.AddComb(L"X", 1, 1.0);
        doc.AddComb(L"Y", 2, 1.0);
        ASSERT_TRUE(Run());
    }
    // The grid frame command's frame of 3 x 2 bays (600 cm in X, 500 cm
    // in Y) and 3 storeys of 350 cm on one column section, 10 kN at every
    // node above the base: down in basic load 0, along X in 1, along Y in 2.
    // Output load cases 長期, 地震X, 地震-X, 地震Y, 地震-Y, as a new
    // document's choices propose them: V 長期, X 地震X, Y 地震-X.
    void GeneratedFrame()
    {
        Section(200, 60000, 60000, 40000);
        const CString spans[3] = {L"600*3", L"500*2", L"350*3"};
        const double base[3] = {0, 0, 0};
        ASSERT_TRUE(doc.GenerateFrame(spans, true, true, base));
        for (int n = 0; n < doc.m_ZUV.m_nNode; ++n)
            if (doc.m_NodeArray[n]->m_byFrame[2] > 1)
                for (int load = 0; load < 3; ++load)
                    NodalLoad(n, load,
                              {load == 1 ? 10.0 : 0.0, load == 2 ? 10.0 : 0.0, load == 0 ? -10.0 : 0.0, 0, 0, 0});
        doc.AddComb(L"長期", 0, 1.0);
        doc.AddComb(L"地震X", 1, 1.0);
        doc.AddComb(L"地震-X", 1, -1.0);
        doc.AddComb(L"地震Y", 2, 1.0);
        doc.AddComb(L"地震-Y", 2, -1.0);
        ASSERT_TRUE(Run());
    }
    // The storey list of V = case 0, X = case 1 and the Y case given.
    std::vector<CString> Storeys(int Y = 2)
    {
        CString text;
        doc.WriteStoreyEccentricity(text, 0, 1, Y);
        return SplitLines(text);
    }
    static bool Has(const std::vector<CString>& lines, const CString& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    static constexpr double kI = 20000;
    int top[4] = {};
};

} // namespace

TEST_F(StiffnessRatioTest, OneStoreyByHand)
{
    // k1 = 12 E I / h^3 = 76.875 kN/cm, k2 = 2 k1. X: sum D = 6 k1, Ly = 200,
    // drift 100 / 6 k1 = 0.2168 cm, each column of k1 taking 100 / 6 kN.
    // Y: sum D = 6 k1, Lx = 600 x 4 k1 / 6 k1 = 400. Centre of gravity
    // (450, 200). KR = 6 k1 200^2 + 2 k1 400^2 + 4 k1 200^2 = 720000 k1, so
    // rex = rey = sqrt(120000) = 346.41; ey = 0, ex = 50, Rey = 0.144.
    // rs = h / drift = 400 x 6 k1 / 100 = 1845 in both directions.
    Building();
    const std::vector<CString> lines = Storeys();
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[1], CString(L"  重心計算用鉛直荷重：V"));
    EXPECT_TRUE(Has(lines, L" No.1 "));
    EXPECT_TRUE(Has(lines, L"        j         (cm)      (cm)       (kN)     (cm)      (kN)      (cm)     (kN/cm)    (kN)      (cm)"
                           L"    (kN/cm)"));
    EXPECT_TRUE(Has(lines, L"      1-2          0.00      0.00    100.00    400.00     16.67    0.2168     76.88     16.67    0.2168"
                           L"     76.88"));
    EXPECT_TRUE(Has(lines, L"      3-4        600.00      0.00    300.00    400.00     33.33    0.2168    153.75     33.33    0.2168"
                           L"    153.75"));
    EXPECT_TRUE(Has(lines, L"        1            360000         160000        800    450.00    200.00"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), CString(L"        1          --        --        1845      1845     1.000     1.000")),
              2);
    EXPECT_TRUE(Has(lines, L"        1        200.00    200.00      0.00    346.41     0.000     1.000"));
    EXPECT_TRUE(Has(lines, L"        1        450.00    400.00     50.00    346.41     0.144     1.000"));
}

TEST_F(StiffnessRatioTest, RigidFloorBlockAndCommand)
{
    Building();
    EccentricityChoices choices;
    choices.value[4] = 2; // ignored while negative loading is off
    doc.m_EccChoices[4] = 1; // chosen before
    doc.SetModifiedFlag(FALSE);
    doc.OnEccentricity(choices);
    ASSERT_EQ(viewer.shown, 1);
    EXPECT_EQ(viewer.saveStem, CString(L"/nonexistent/engine-test-Re"));
    EXPECT_EQ(viewer.width, 800);
    EXPECT_EQ(viewer.height, 600);
    EXPECT_EQ(viewer.helpContext, 0x1801Cu);
    EXPECT_EQ(doc.m_EccChoices[4], -1);
    EXPECT_EQ(doc.m_EccChoices[5], -1);
    EXPECT_TRUE(doc.IsModified());
    // The floor holds the same four columns: its rows equal the storey's.
    const std::vector<CString> lines = SplitLines(viewer.text);
    EXPECT_TRUE(Has(lines, L"剛床毎の計算結果"));
    EXPECT_TRUE(Has(lines, L" No.1 :Z-1 / 2F         "));
    EXPECT_TRUE(Has(lines, L"    2F     -1         360000         160000        800    450.00    200.00"));
    EXPECT_TRUE(Has(lines, L"    2F     -1       --        --        1845      1845     1.000     1.000"));
    EXPECT_TRUE(Has(lines, L"    2F     -1     200.00    200.00      0.00    346.41     0.000     1.000"));
    EXPECT_TRUE(Has(lines, L"    2F      -1    450.00    400.00     50.00    346.41     0.144     1.000"));

    // With negative loading the lists come twice, the same cases standing in.
    choices.value[0] = 1;
    choices.value[4] = 1;
    choices.value[5] = 2;
    doc.OnEccentricity(choices);
    EXPECT_EQ(doc.m_EccChoices[4], 1);
    const std::vector<CString> twice = SplitLines(viewer.text);
    EXPECT_EQ(twice.size(), 2 * lines.size());
}

TEST_F(StiffnessRatioTest, MissingCasesAreRefused)
{
    Building();
    const int32_t stored[6] = {0, 0, 1, 2, -1, -1};
    for (const auto& bad : {EccentricityChoices{{0, -1, 1, 2, -1, -1}}, EccentricityChoices{{0, 0, 3, 2, -1, -1}},
                            EccentricityChoices{{1, 0, 1, 2, 1, -1}}}) {
        boxes.Clear();
        doc.OnEccentricity(bad);
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], LoadResString(3146));
        EXPECT_TRUE(std::equal(stored, stored + 6, doc.m_EccChoices));
    }
    EXPECT_EQ(viewer.shown, 0);
}

TEST_F(StiffnessRatioTest, ValuesThatCannotBeComputedAreMarked)
{
    // Case Y loads nothing: no drift in Y, hence no Y stiffness, no centre of
    // rigidity in X and no elastic radius about Y; the X direction keeps its
    // values (the torsional stiffness comes from the X stiffness alone:
    // rex = 200).
    Building(false);
    const std::vector<CString> lines = Storeys();
    EXPECT_TRUE(Has(lines, L"      1-2          0.00      0.00    100.00    400.00     16.67    0.2168     76.88      0.00    0.0000"
                           L"        --"));
    EXPECT_TRUE(Has(lines, L"        1        200.00    200.00      0.00    200.00     0.000     1.000"));
    EXPECT_TRUE(Has(lines, L"        1        450.00        --        --        --        --        --"));
    EXPECT_TRUE(Has(lines, L"        1          --        --          --        --        --        --"));
    for (const CString& line : lines) {
        EXPECT_LT(line.Find(L"nan"), 0) << line.ToUtf8();
        EXPECT_LT(line.Find(L"inf"), 0) << line.ToUtf8();
    }
}

TEST_F(StiffnessRatioTest, TfSystemConvertsSpringsAndLabels)
{
    // A spring of 10 kN/cm in X on C2: in the tf system its stiffness shows
    // as 10 / 9.80665 tf/cm, like the columns' drift stiffness.
    Building();
    Spring(top[1], 0, 10.0);
    ASSERT_TRUE(Run());
    std::vector<CString> lines = Storeys();
    auto springRow = [](const wchar_t* kx) {
        return CString(L"      1(SPG)     600.00      0.00") + CString(L' ', 41) + kx + CString(L' ', 21) + L"     0.00";
    };
    EXPECT_TRUE(Has(lines, springRow(L"    10.00")));
    doc.m_Unit[0] = 0;
    UnitSystem::Select(0);
    lines = Storeys();
    EXPECT_TRUE(Has(lines, springRow(L"     1.02")));
    EXPECT_TRUE(Has(lines, L"        j         (cm)      (cm)       (tf)     (cm)      (tf)      (cm)     (tf/cm)    (tf)      (cm)"
                           L"    (tf/cm)"));
    EXPECT_TRUE(Has(lines, L"                    (tf･cm)        (tf･cm)       (tf)     (cm)      (cm)"));
    // A column of k1 = 76.875 kN/cm: 7.84 tf/cm.
    bool column = false;
    for (const CString& line : lines)
        column = column || (line.Left(13) == CString(L"      1-2    ") && line.Find(L"      7.84") >= 0);
    EXPECT_TRUE(column);
}

TEST_F(StiffnessRatioTest, NoStoreyNumbers)
{
    Building();
    for (int n = 0; n < doc.m_ZUV.m_nNode; ++n)
        doc.m_NodeArray[n]->m_byFrame[2] = 1;
    const std::vector<CString> lines = Storeys();
    EXPECT_EQ(lines.back(), CString(L"節点データに層番号を設定してください。"));
}

TEST_F(StiffnessRatioTest, RoundingNoiseCountsAsZero)
{
    // The proposed Y case 地震-X moves the frame in Y only by rounding: no
    // element has a Y stiffness, no column a Y stiffness ratio, the storeys
    // no centre of rigidity in X, and the torsional stiffness is that of X
    // alone. The three X frames are equal, so a third of sum Dx stands on
    // each of y = 0, 500 and 1000 and Ly = 500: rex = sqrt(2/3 x 500^2) =
    // 408.25.
    GeneratedFrame();
    EccentricityChoices proposed;
    std::copy(doc.m_EccChoices, doc.m_EccChoices + 6, proposed.value);
    doc.OnEccentricity(proposed);
    ASSERT_EQ(viewer.shown, 1);
    const std::vector<CString> lines = SplitLines(viewer.text);
    EXPECT_TRUE(Has(lines, L"  Ｙ方向   〃   荷重：地震-X"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const CString& l) { return l.Right(30) == CString(L"      0.00    0.0000        --"); }),
              36);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(Has(lines, CString::Formatted(L"        %i          --        --          --        --        --        --", k)));
        EXPECT_TRUE(Has(lines, CString::Formatted(L"        %i        500.00    500.00      0.00    408.25     0.000     1.000", k)));
        EXPECT_TRUE(Has(lines, CString::Formatted(L"        %i        900.00        --        --        --        --        --", k)));
    }
    // No number of noise: none of more than 9 digits.
    for (const CString& line : lines) {
        int run = 0, longest = 0;
        for (wchar_t c : line.str())
            longest = std::max(longest, run = std::iswdigit(c) ? run + 1 : 0);
        EXPECT_LE(longest, 9) << line.ToUtf8();
    }

    // A Y drift a millionth of the case's X drift still counts: with 1e-6 x
    // 地震Y added to 地震X the Y stiffnesses (independent of the size of
    // the load) and the eccentricities are those of 地震Y.
    CComb& small = *doc.AddComb(L"X+Y/1e6", 1, 1.0);
    small.m_nLoad[1] = 2;
    small.m_dFactor[1] = 1e-6;
    const std::vector<CString> tiny = Storeys(5);
    EXPECT_TRUE(Has(tiny, L"      1-13         0.00      0.00     30.00    350.00     22.74    0.2229    102.03      0.00    0.0000"
                          L"    112.61"));
    EXPECT_TRUE(Has(tiny, L"      5-17         0.00    500.00     30.00    350.00     22.74    0.2229    102.03      0.00    0.0000"
                          L"    189.93"));
    EXPECT_TRUE(Has(tiny, L"        1        500.00    500.00      0.00    793.02     0.000     1.000"));
    EXPECT_TRUE(Has(tiny, L"        1        900.00    900.00      0.00    782.47     0.000     1.000"));
}

TEST_F(StiffnessRatioTest, RealYCaseListKept)
{
    // 地震Y chosen for Y. Storey 1: sum Dx = 3 (2 x 102.03 + 2 x 167.43),
    // sum Dy = 4 (2 x 112.61 + 189.93), the centres at the middle (900,
    // 500); KR = sum Dx x 2/3 x 500^2 + sum Dy x (900^2 + 300^2) / 2 gives
    // rex = 793.0 and rey = 782.5. rs = 350 / drift over the columns.
    GeneratedFrame();
    const std::vector<CString> lines = Storeys(3);
    EXPECT_TRUE(Has(lines, L"  Ｙ方向   〃   荷重：地震Y"));
    for (const wchar_t* line :
         {L"      1-13         0.00      0.00     30.00    350.00     22.74    0.2229    102.03     24.42    0.2169    112.61",
          L"      5-17         0.00    500.00     30.00    350.00     22.74    0.2229    102.03     41.16    0.2167    189.93",
          L"     36-48      1800.00   1000.00     10.00    350.00      6.43    0.1058     60.80      7.39    0.1038     71.18",
          L"        3          --        --        3312      2248     1.474     1.000",
          L"        2          --        --        1859      2248     0.827     1.000",
          L"        1          --        --        1572      2248     0.699     1.000",
          L"        3          --        --        3374      2299     1.468     1.000",
          L"        2          --        --        1908      2299     0.830     1.000",
          L"        1          --        --        1614      2299     0.702     1.000",
          L"        3        500.00    500.00      0.00    790.53     0.000     1.000",
          L"        2        500.00    500.00      0.00    792.75     0.000     1.000",
          L"        1        500.00    500.00      0.00    793.02     0.000     1.000",
          L"        3        900.00    900.00      0.00    783.36     0.000     1.000",
          L"        2        900.00    900.00      0.00    782.57     0.000     1.000",
          L"        1        900.00    900.00      0.00    782.47     0.000     1.000"})
        EXPECT_TRUE(Has(lines, line)) << CString(line).ToUtf8();
}
