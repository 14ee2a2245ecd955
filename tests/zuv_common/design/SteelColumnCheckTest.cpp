// The shared steel column check on data given directly (no document): the
// cold-formed tube increase by the conditions' choice, the grade and the
// column-base marks, and the slenderness warning at its limit.
#include "zuv_common/design/SteelColumnCheck.h"

#include "zuv_common/design/DesignMember.h"
#include "zuv_common/records/SectBase.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A box 300 x 300 x 12 of the grade in both end blocks, 350 cm, 500 kN
// long-term compression and a seismic moment.
SteelColumnData BoxColumn(const wchar_t* grade)
{
    DesignTextBlock blocks[3];
    for (DesignTextBlock& b : blocks) {
        b.shape = L"□-300x300x12x12";
        b.number = -1;
        b.grade = grade;
    }
    const CString text = CSectBase::FormatDesignText(blocks, 0.0);
    SteelColumnData d;
    d.block[0] = text.Mid(0, 119);
    d.block[1] = text.Mid(240, 119);
    d.lk[0] = d.lk[1] = 350;
    d.lb[0] = d.lb[1] = d.lb[2] = d.lb[3] = 350;
    d.forces[0][0] = d.forces[0][6] = 500;
    d.forces[1][4] = 100;
    return d;
}

DesignSheetState TwoRows()
{
    DesignSheetState s;
    s.rowCount = 2;
    s.rowKind[1] = DesignSheetState::kSeismic;
    return s;
}

TEST(SteelColumnCheck, ColdFormedTubeIncrease)
{
    struct Case {
        int choice;
        const wchar_t* grade;
        int base[2]; // column-base marks of the i and j end
        double f[2];
    } cases[] = {
        {0, L"BCR295", {0, 0}, {1.0, 1.0}},
        {1, L"BCR295", {0, 0}, {1.2, 1.2}},
        {1, L"SS400", {0, 0}, {1.0, 1.0}},
        {1, L"BCP235", {0, 0}, {1.1, 1.1}},
        {1, L"STKR400", {0, 0}, {1.3, 1.3}},
        {2, L"BCR295", {0, 0}, {1.3, 1.3}},
        {2, L"STKR400", {0, 0}, {1.4, 1.4}},
        {3, L"STKR400", {kEndPositionColumnBase, 0}, {1.4, 1.0}},
        {3, L"STKR400", {0, kEndPositionColumnBase}, {1.0, 1.4}},
        {3, L"BCR295", {kEndPositionColumnBase, 0}, {1.0, 1.0}},
    };
    for (const Case& c : cases) {
        SteelColumnData d = BoxColumn(c.grade);
        d.setting.m_nStkrIncrease = c.choice;
        d.endPosition[0] = c.base[0];
        d.endPosition[1] = c.base[1];
        SteelColumnResult r;
        CheckSteelColumn(d, TwoRows(), r);
        for (int e = 0; e < 4; ++e)
            EXPECT_EQ(r.tubeFactor[1][e], c.f[e % 2]) << c.choice << " " << CString(c.grade).ToUtf8() << " " << e;
        // The moment takes it: 100 x f at the i end about X.
        EXPECT_NEAR(r.M[1][0], 100 * c.f[0], 1e-9);
        // A long-term row is never increased.
        EXPECT_EQ(r.tubeFactor[0][0], 1.0);
    }
}

TEST(SteelColumnCheck, SlendernessWarningAboveTwoHundred)
{
    // lk = 200 i (i of the box as the check reads it) gives λ = 200.
    SteelColumnResult first;
    CheckSteelColumn(BoxColumn(L"SS400"), DesignSheetState(), first);
    const double i = first.i[0];
    ASSERT_EQ(200 * i / i, 200.0);
    struct Case {
        double lambda;
        double N;
        bool warned;
    } cases[] = {{200, 500, false}, {200.01, 500, true}, {200.01, -500, false}};
    for (const Case& c : cases) {
        SteelColumnData d = BoxColumn(L"SS400");
        d.lk[0] = d.lk[1] = c.lambda * i;
        d.forces[0][0] = d.forces[0][6] = c.N;
        SteelColumnResult r;
        DesignSheetState one;
        CheckSteelColumn(d, one, r);
        EXPECT_EQ(r.warnings.Find(L"圧縮材の細長比が200以上です。") >= 0, c.warned) << c.lambda << " " << c.N;
    }
}

} // namespace
