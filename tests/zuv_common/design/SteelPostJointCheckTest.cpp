// The shared general steel member and steel joint checks on data given
// directly (no document): the deflection shown and warned, a tension force
// against ft, a grade without F, and the joint's ratio without beams, with
// one column and with a section it cannot read.
#include "zuv_common/design/SteelJointCheck.h"
#include "zuv_common/design/SteelPostCheck.h"

#include "DrawnText.h"
#include "framework/gdi/RecordingDC.h"
#include "zuv_common/records/SectBase.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The design text of one designation and grade in all three blocks.
CString PostDesignText(const wchar_t* designation, const wchar_t* grade, const wchar_t* centreGrade = nullptr)
{
    DesignTextBlock blocks[3];
    for (DesignTextBlock& b : blocks) {
        b.shape = designation;
        b.number = -1;
        b.grade = grade;
    }
    if (centreGrade)
        blocks[1].grade = centreGrade;
    return CSectBase::FormatDesignText(blocks, 0.0);
}

// An H-400x200x8x13 SS400 member of 600 cm, lk and lb 600 both ways, no
// force.
SteelPostData HMember(const wchar_t* centreGrade = nullptr)
{
    const CString text = PostDesignText(L"H-400x200x8x13", L"SS400", centreGrade);
    SteelPostData d;
    for (int k = 0; k < 3; ++k)
        d.block[k] = text.Mid(120 * k, 120);
    d.lk[0] = d.lk[1] = 600;
    for (auto& direction : d.lb)
        for (double& v : direction)
            v = 600;
    return d;
}

DesignSheetState Rows(int count)
{
    DesignSheetState s;
    s.rowCount = count;
    for (int k = 0; k < count; ++k)
        s.rowName[k] = CString::Formatted(L"C%i", k);
    return s;
}

TEST(SteelPostCheck, MidSpanDeflectionShownAndWarned)
{
    // A centre moment alone: δ = 5 Mc 100 L² / (48 E I) with I = 22964.87
    // (the whole centre section): Mc = 100 gives 0.79655 cm, L/δ = 753.2;
    // Mc = 5 gives L/δ = 15065, shown as 9999; Mc = 320 gives 2.54896 cm,
    // L/δ = 235.4 below 250.
    struct Case {
        double Mc, deflection, ratio;
        bool warned;
    } cases[] = {{100, -0.79655, -753.248, false}, {5, -0.03983, 9999.0, false}, {320, -2.54896, -235.390, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mc);
        SteelPostData d = HMember();
        d.forces[0][1][4] = c.Mc;
        SteelPostResult r;
        CheckSteelPost(d, 600, Rows(1), r);
        EXPECT_NEAR(r.deflection[0], c.deflection, 5e-5);
        EXPECT_NEAR(r.deflectionRatio[0], c.ratio, 0.001);
        EXPECT_EQ(r.deflectionRatio[1], 9999.0); // no Mz
        EXPECT_EQ(r.warnings.Find(L"はりのたわみが制限値(L/250)を超えています。\n\r") >= 0, c.warned);
    }
}

TEST(SteelPostCheck, TensionIsComparedWithFt)
{
    // 200 kN of tension long-term, 100 more in the short-term row: σc =
    // -24.4141 and -36.6211 N/mm² over ftL = 156.667 and F = 235: 0.155834 both
    // (fc at λ = 600 / 4.602 = 130.4 would give far more).
    SteelPostData d = HMember();
    for (int k = 0; k < 3; ++k) {
        d.forces[0][k][0] = -200;
        d.forces[1][k][0] = -100;
    }
    SteelPostResult r;
    CheckSteelPost(d, 600, Rows(2), r);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(r.axialRatio[0][k], -0.155834, 1e-6);
        EXPECT_NEAR(r.axialRatio[1][k], -0.155834, 1e-6);
        EXPECT_NEAR(r.interaction[1][k], 0.155834, 1e-6);
    }
}

TEST(SteelPostCheck, Fb2NeverBelowZero)
{
    // lb = 1200 about x: λb = 1200 / 5.3495 = 224.32, 235 (2/3 - 4/15 (224.32 /
    // 119.84)²) = -62.9 shows as 0; fb1 = 57850 / 1200 = 48.208 governs.
    SteelPostData d = HMember();
    d.lb[0][0] = 1200;
    SteelPostResult r;
    CheckSteelPost(d, 600, Rows(1), r);
    EXPECT_EQ(r.fb2[0], 0.0);
    EXPECT_NEAR(r.fb1[0], 48.2083, 1e-4);
    EXPECT_NEAR(r.fbL[0], 48.2083, 1e-4);
}

// A centre section whose grade has no F is never "OK", and the rank of the
// member is not judged although the ends rank FA.
TEST(SteelPostCheck, GradeWithoutFIsNeverOk)
{
    SteelPostData d = HMember(L"SN400X");
    d.forces[0][1][4] = 10;
    SteelPostResult r;
    const DesignSheetState state = Rows(1);
    CheckSteelPost(d, 600, state, r);
    EXPECT_EQ(std::vector<int>(r.failures, r.failures + 3), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(r.rankText[0], L"FA/FA");
    EXPECT_GE(r.warnings.Find(L"鋼材SN400Xの基準強度Fが不明です。\n\r"), 0);
    EXPECT_GE(r.warnings.Find(L"幅厚比の検討は省略します。\n\r"), 0);
    EXPECT_GE(r.warnings.Find(L"検定値が1.0を超えています。"), 0);
    CRecordingDC dc;
    CPoint cursor(0, 0);
    CDMemb head;
    DrawSteelPostSheet(dc, cursor, head, d, r, state);
    const std::string text = DrawnText(dc);
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    EXPECT_NE(text.find("*NG*"), std::string::npos);
    EXPECT_EQ(cursor, CPoint(static_cast<int>(16 * 0.53 * 27), 68 * 16));
}

// Two box columns bending both ways at a joint, 1000 and 500 kN, with two
// short-term rows adding 100 kN; the beams as given.
SteelJointData BoxJoint(const wchar_t* column = L"□-300x300x12x12")
{
    const CString text = PostDesignText(column, L"BCR295");
    SteelJointData d;
    for (int c = 0; c < 2; ++c) {
        d.column[c].present = true;
        d.column[c].block = text.Left(120);
        d.column[c].flag[0] = d.column[c].flag[1] = true;
        d.column[c].axial[0] = c == 0 ? 1000 : 500;
        d.column[c].axial[1] = d.column[c].axial[2] = 100;
    }
    return d;
}

void AddBeam(SteelJointData& d, int slot, double shareX)
{
    d.beam[slot].present = true;
    d.beam[slot].block = PostDesignText(L"H-400x200x8x13", L"SS400").Left(120);
    d.beam[slot].share[0] = shareX;
    d.beam[slot].share[1] = std::sqrt(1.0 - shareX * shareX);
}

TEST(SteelJointCheck, WarnedOnlyWithTwoBoxColumnsAndBeamsToCompare)
{
    struct Case {
        const char* name;
        bool secondColumn;
        int beams;
        double ratioX;
        bool warned;
    } cases[] = {
        // Mpc = νi 295 x 1493.856 / 1000 with nd = 1100 x 10 / (138.24 x 295)
        // = 0.26973 (νi 0.90299) and 600 x 10 / (138.24 x 295) = 0.14713
        // (0.97114): 397.937 + 427.968 = 825.905 kN·m over one beam's 235 x
        // 1285.952 / 1000 = 302.199: 2.73299, over three: 0.91100.
        {"one beam", true, 1, 2.73299, false},
        {"three beams", true, 3, 0.91100, true},
        // Beams of at most 1 kN·m in a direction give 100 in every row.
        {"no beam", true, 0, 100.0, false},
        // A joint at a column's head or foot is no joint between columns.
        // 397.937 / 906.596 = 0.43894.
        {"one column", false, 3, 0.43894, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SteelJointData d = BoxJoint();
        d.column[1].present = c.secondColumn;
        for (int b = 0; b < c.beams; ++b)
            AddBeam(d, b, 1.0);
        SteelJointResult r;
        CheckSteelJoint(d, Rows(3), r);
        EXPECT_NEAR(r.ratio[1][0], c.ratioX, 5e-5);
        EXPECT_EQ(r.ratio[1][1], 100.0); // nothing in Y
        EXPECT_EQ(r.governing[0], 1);    // rows 1 and 2 equal: the first
        EXPECT_EQ(r.warnings == steelwarn::kJointRatio, c.warned) << r.warnings.ToUtf8();
    }
}

TEST(SteelJointCheck, BeamAndColumnSharesFollowTheirDirections)
{
    // A beam at 30° to the first column's y axis puts cos 30° of its Mpb in
    // X and sin 30° in Y; a second column turned by 90° resists X with its
    // Zpy: a 300 x 200 box, Zpx = 28.8 x 1.2 x 20 + 1.2 x 27.6² / 2 =
    // 1148.256, Zpy = 18.8 x 30 x 1.2 + 1.2 x 17.6² / 2 = 862.656.
    SteelJointData d = BoxJoint();
    d.column[1].block = PostDesignText(L"□-300x200x12x12", L"BCR295").Left(120);
    d.column[1].cosine[0][0] = d.column[1].cosine[1][1] = 0.0;
    d.column[1].cosine[0][1] = d.column[1].cosine[1][0] = 1.0;
    AddBeam(d, 0, std::cos(30.0 / 180.0 * 3.14159265358979));
    SteelJointResult r;
    CheckSteelJoint(d, Rows(2), r);
    EXPECT_NEAR(r.Mpbx[0], 302.19872 * 0.8660254, 1e-4);
    EXPECT_NEAR(r.Mpby[0], 302.19872 * 0.5, 1e-4);
    const double nu = r.nu[1][1];
    EXPECT_NEAR(r.Mpc[1][0][1], nu * 295 * 862.656 / 1000, 1e-6);
    EXPECT_NEAR(r.Mpc[1][1][1], nu * 295 * 1148.256 / 1000, 1e-6);
    // nd = 600 x 10 / (114.24 x 295) = 0.17804.
    EXPECT_NEAR(r.nd[1][1], 0.178038, 1e-6);
}

TEST(SteelJointCheck, SectionItCannotReadIsWarnedAndNoNumberShowsAsHashes)
{
    SteelJointData d = BoxJoint(L"□-300x300x0x0");
    AddBeam(d, 0, 1.0);
    SteelJointResult r;
    const DesignSheetState state = Rows(2);
    CheckSteelJoint(d, state, r);
    EXPECT_GE(r.warnings.Find(L"□-300x300x0x0の断面性能が求められません。\n\r"), 0) << r.warnings.ToUtf8();
    CRecordingDC dc;
    CPoint cursor(0, 0);
    DrawSteelJointSheet(dc, cursor, L"J", d, r, state);
    const std::string text = DrawnText(dc);
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_NE(text.find("#"), std::string::npos) << text;
    EXPECT_EQ(cursor, CPoint(static_cast<int>(16 * 0.53 * 36), 35 * 16));
}

} // namespace
