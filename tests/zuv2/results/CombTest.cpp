// Output load cases of the plane frame: the stored layouts of schemas 1 to
// 3, the grid, the queries on the pairs and the superposition of the stored
// basic results.
#include "tests/zuv2/support/CellRows.h"
#include "tests/zuv2/support/RecordBytes.h"
#include "tests/zuv2/support/TestModel.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/model/Results.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zuv2;
using ResultKind = ModelContext::ResultKind;

namespace {

// ---- layouts ----

ByteFixture& Pairs(ByteFixture& b, int count)
{
    for (int i = 0; i < count; ++i)
        b.i32(i + 1).f64(0.5 * (i + 1));
    return b;
}

TEST(PlaneComb, LayoutOfSchemaThree)
{
    CComb c(L"C1", 3, 1.25);
    c.m_nLoad[9] = 7;
    c.m_dFactor[9] = -0.5;
    c.m_bShareRatio = true;
    c.m_bIncremental = true;
    c.m_nStoryFactor[2] = 12000;
    ByteFixture b;
    b.newClass("CComb", 3).str(L"C1").i32(3).f64(1.25);
    for (int i = 1; i < 9; ++i)
        b.i32(0).f64(0);
    b.i32(7).f64(-0.5);
    for (int f = 0; f < 256; ++f)
        b.u16(f == 2 ? 12000 : 10000);
    b.i32(0x0B);
    EXPECT_EQ(Stored(c), b.bytes());
    const auto back = Loaded<CComb>(b.bytes());
    ASSERT_TRUE(back);
    EXPECT_EQ(Stored(*back), b.bytes());
}

TEST(PlaneComb, OlderSchemasAndTheOptionsWord)
{
    struct Case {
        unsigned schema;
        int pairs;
        bool floors;
    } cases[] = {{1, 4, false}, {2, 10, false}, {3, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        ByteFixture b;
        Pairs(b.newClass("CComb", static_cast<uint16_t>(c.schema)).str(L"OLD"), c.pairs);
        if (c.floors)
            for (int f = 0; f < 256; ++f)
                b.u16(static_cast<uint16_t>(f));
        b.i32(0x0D);
        const auto r = Loaded<CComb>(b.bytes());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->GetName(), CString(L"OLD"));
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(r->m_nLoad[i], i < c.pairs ? i + 1 : 0) << i;
            EXPECT_EQ(r->m_dFactor[i], i < c.pairs ? 0.5 * (i + 1) : 0.0) << i;
        }
        EXPECT_EQ(r->m_nStoryFactor[7], c.floors ? 7 : 10000);
        // 0x0D: data output yes, share ratio no, storey drift yes,
        // incremental result yes.
        EXPECT_TRUE(r->m_bDataOutput);
        EXPECT_FALSE(r->m_bShareRatio);
        EXPECT_TRUE(r->m_bDrift);
        EXPECT_TRUE(r->m_bIncremental);
    }
}

TEST(PlaneComb, CopyKeepsTheTargetsFloorFactors)
{
    CComb source(L"S", 2, 2.0);
    source.m_bIncremental = true;
    source.m_nStoryFactor[1] = 15000;
    CComb target;
    target.m_nStoryFactor[1] = 11000;
    target = source;
    EXPECT_EQ(target.GetName(), CString(L"S"));
    EXPECT_EQ(target.m_nLoad[0], 2);
    EXPECT_TRUE(target.m_bIncremental);
    EXPECT_EQ(target.m_nStoryFactor[1], 11000);
    EXPECT_EQ(CComb(L"NAMEOFTWELVE", 0, 1).GetName(), CString(L"NAMEOFTWEL"));
}

TEST(PlaneComb, GridCells)
{
    CComb c;
    auto set = [&c](int column, const CString& text) { return c.SetCellText(column, text); };
    auto get = [&c](int column) {
        CString s;
        c.GetCellText(column, s);
        return s;
    };
    using C = CellChange;
    ExpectCellRows({
                       {1, L"LoadCase", C::Unchanged, L"LoadCase"},
                       {1, L"Long-term load", C::ResultsKept, L"Long-term "},
                       {2, L"-3", C::ResultsKept, L"3"},
                       {3, L"1.5", C::ResultsKept, L"1.5000 "},
                       {5, L"abc", C::Unchanged, L""},
                       {4, L"250", C::ResultsKept, L"250"},
                       {3, L"abc", C::ResultsKept, L""},
                       {22, L"0", C::ResultsKept, L"0:しない"},
                       {24, L"-1", C::ResultsKept, L"1:する"},
                       {25, L"1", C::Unchanged, L""},
                   },
                   set, get);
}

// ---- pairs ----

TEST(PlaneComb, BasicOnlyAndTheIncrementalFlagLookAtUsedPairsOnly)
{
    TestModel model;
    model.AddNode(0, 0);
    model.AddNode(100, 0);
    CComb c(L"C", 1, 1.0);
    c.m_nLoad[6] = 5; // a stale number in an empty pair
    EXPECT_TRUE(c.IsBasicOnly(model)); // no results
    std::vector<std::unique_ptr<CDisp>> disp;
    for (int k = 0; k < 4; ++k) { // two load cases of two nodes
        disp.push_back(std::make_unique<CDisp>());
        model.disp.push_back(disp.back().get());
    }
    model.resultsPresent = true;
    EXPECT_TRUE(c.IsBasicOnly(model));
    c.UpdateIncrementalFlag(2);
    EXPECT_FALSE(c.m_bIncremental);
    c.m_dFactor[6] = 0.5;
    EXPECT_FALSE(c.IsBasicOnly(model));
    c.UpdateIncrementalFlag(2);
    EXPECT_TRUE(c.m_bIncremental);
    c.m_nLoad[6] = 1;
    EXPECT_TRUE(c.IsBasicOnly(model));

    EXPECT_DOUBLE_EQ(c.GetFactor(1), 1.5);
    EXPECT_TRUE(c.FindLoad(1));
    c.m_dFactor[0] = 0;
    c.m_dFactor[6] = 0;
    EXPECT_FALSE(c.FindLoad(1));
}

// ---- superposition ----

// Two nodes, one member and one effective wall; three basic load cases with
// hand-filled results. Node 1 is a support, node 0 is none (empty slots).
class Superposition : public testing::Test {
protected:
    void SetUp() override
    {
        UnitSystem::Select(1);
        model.AddNode(0, 0);
        model.AddNode(50000, 0);
        model.members.emplace_back(0, 1, 0, 0);
        model.strsPerLoad = 2;
        model.resultsPresent = true;
        for (int k = 0; k < 3; ++k) {
            const double base = 10.0 * (k + 1); // 10, 20, 30
            for (int n = 0; n < 2; ++n) {
                auto* d = Own(disp);
                d->node = n;
                d->loadNo = k;
                for (int i = 0; i < 3; ++i)
                    d->d[i] = base + n + 0.1 * i;
                model.disp.push_back(d);
                CSprt* r = nullptr;
                if (n == 1) {
                    r = Own(sprt);
                    r->m_nNode = n;
                    for (int i = 0; i < 3; ++i)
                        r->m_dValue[i] = base * 98.0665 * (i + 1);
                    r->m_nLifted = k == 2 ? 1 : 0;
                }
                model.sprt.push_back(r);
            }
            for (int e = 0; e < 2; ++e) {
                auto* s = Own(strs);
                s->m_nElement = e;
                for (int i = 0; i < 9; ++i)
                    s->m_dValue[i] = (base + e) * 98.0665 * (i + 1);
                for (int i = 0; i < 6; ++i)
                    s->m_dDerived[i] = base + 0.5 * i + e;
                model.strs.push_back(s);
            }
        }
        // 2 x case 0 - 0.5 x case 2; the empty pair's load is never read.
        comb.m_nLoad[0] = 0;
        comb.m_dFactor[0] = 2.0;
        comb.m_nLoad[1] = 2;
        comb.m_dFactor[1] = -0.5;
        comb.m_nLoad[2] = 999;
        comb.m_dFactor[2] = 0;
    }
    void TearDown() override { UnitSystem::Select(1); }
    template <class T>
    T* Own(std::vector<std::unique_ptr<T>>& v)
    {
        v.push_back(std::make_unique<T>());
        return v.back().get();
    }

    TestModel model;
    CComb comb;
    std::vector<std::unique_ptr<CDisp>> disp;
    std::vector<std::unique_ptr<CStrs>> strs;
    std::vector<std::unique_ptr<CSprt>> sprt;
};

TEST_F(Superposition, DisplacementsAndMemberValuesAsStored)
{
    double d[3];
    comb.GetNodeDisp(model, 1, d); // 2 x (11, 11.1, 11.2) - 0.5 x (31, 31.1, 31.2)
    EXPECT_NEAR(d[0], 6.5, 1e-12);
    EXPECT_NEAR(d[1], 6.65, 1e-12);
    EXPECT_NEAR(d[2], 6.8, 1e-12);

    double f[9];
    comb.GetMembStrs(model, 0, f); // (2 x 10 - 0.5 x 30) x 98.0665 x (i + 1)
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(f[i], 5 * 98.0665 * (i + 1), 1e-9) << i;

    double e[6];
    comb.GetMembEndDisp(model, 0, e); // 2 x (10 + 0.5 i) - 0.5 x (30 + 0.5 i)
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(e[i], 5 + 0.75 * i, 1e-12) << i;
    for (int k : model.badResultWarnings)
        EXPECT_EQ(k, 0);
}

TEST_F(Superposition, WallForcesAndReactionsInBothUnitSystems)
{
    for (int unit : {1, 0}) {
        SCOPED_TRACE(unit);
        UnitSystem::Select(unit);
        const double force = unit == 1 ? 1 : 9.80665, moment = unit == 1 ? 100 : 980.665; // kN m, tf m
        double w[9];
        comb.GetWallStrs(model, 0, w); // (2 x 11 - 0.5 x 31) = 6.5
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(w[i], 6.5 * 98.0665 * (i + 1) / (i % 3 == 2 ? moment : force), 1e-9) << i;

        int lifted = 0;
        double r[3];
        comb.GetReaction(model, 1, r, lifted); // (2 x 10 - 0.5 x 30) = 5
        EXPECT_NEAR(r[0], 5 * 98.0665 / force, 1e-9);
        EXPECT_NEAR(r[1], 10 * 98.0665 / force, 1e-9);
        EXPECT_NEAR(r[2], 15 * 98.0665 / moment, 1e-9);
        EXPECT_EQ(lifted, 1); // case 2 lifted off

        // Node 0 is no support: zeros, the mark as the caller set it.
        lifted = 0;
        comb.GetReaction(model, 0, r, lifted);
        EXPECT_EQ(r[0], 0);
        EXPECT_EQ(r[2], 0);
        EXPECT_EQ(lifted, 0);
    }
    // Without the lifted case the mark stays as the caller set it.
    comb.m_dFactor[1] = 0;
    int lifted = 0;
    double r[3];
    comb.GetReaction(model, 1, r, lifted);
    EXPECT_EQ(lifted, 0);
    lifted = 1;
    comb.GetReaction(model, 1, r, lifted);
    EXPECT_EQ(lifted, 1);
}

TEST_F(Superposition, AllFactorsZeroReadsNothing)
{
    CComb empty;
    empty.m_dFactor[0] = 0;
    empty.m_nLoad[0] = 1 << 30;
    double d[3] = {9, 9, 9}, f[9];
    empty.GetNodeDisp(model, 0, d);
    empty.GetMembStrs(model, 0, f);
    EXPECT_EQ(d[0], 0);
    EXPECT_EQ(f[8], 0);
    for (int k : model.badResultWarnings)
        EXPECT_EQ(k, 0);
}

TEST_F(Superposition, BadIndicesWarnAndAddNothing)
{
    struct Case {
        const char* name;
        int load;
        int element;
        int badPairs; // the good pair too when the element lies beyond
    } cases[] = {
        {"load without results", 3, 0, 1},
        {"huge load number", 2000000000, 1, 1},
        {"negative load number", -1, 0, 1},
        {"element beyond the case", 0, 7, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int& k : model.badResultWarnings)
            k = 0;
        CComb bad(L"B", c.load, 1.0);
        bad.m_nLoad[1] = 0; // one good pair
        bad.m_dFactor[1] = 1.0;
        double d[3], f[9], e[6], r[3];
        int lifted = 0;
        bad.GetNodeDisp(model, c.element, d);
        bad.GetMembStrs(model, c.element, f);
        bad.GetMembEndDisp(model, c.element, e);
        bad.GetReaction(model, c.element, r, lifted);
        EXPECT_EQ(model.badResultWarnings[static_cast<int>(ResultKind::Disp)], c.badPairs);
        EXPECT_EQ(model.badResultWarnings[static_cast<int>(ResultKind::Strs)], 2 * c.badPairs);
        EXPECT_EQ(model.badResultWarnings[static_cast<int>(ResultKind::Sprt)], c.badPairs);
        if (c.element == 0) { // the good pair alone
            EXPECT_NEAR(d[0], 10, 1e-12);
            EXPECT_NEAR(f[0], 10 * 98.0665, 1e-9);
        }
    }

    // No results stored at all.
    TestModel none;
    none.AddNode(0, 0);
    double d[3] = {5, 5, 5};
    comb.GetNodeDisp(none, 0, d);
    EXPECT_EQ(d[0], 0);
    EXPECT_EQ(none.badResultWarnings[static_cast<int>(ResultKind::Disp)], 2);
}

// The orthogonal stresses entered for a member and a basic load case,
// superposed over the used pairs: the first record of each (member, load)
// counts, a load without a record adds nothing, an empty pair is skipped even
// when its load has a record; the values come in display units.
TEST_F(Superposition, OrthogonalStressesOfTheMemberInDisplayUnits)
{
    std::vector<std::unique_ptr<CDStrs>> owned;
    auto add = [&](int member, int load, double base) {
        owned.push_back(std::make_unique<CDStrs>());
        CDStrs& d = *owned.back();
        d.member = member;
        d.loadNo = load;
        d.qyi = base;
        d.mzi = 100 * base;
        d.qyj = 2 * base;
        d.mzj = 200 * base;
        d.mzc = 300 * base;
        model.records[TestModel::Table::DStrs].push_back(&d);
    };
    add(1, 0, 1000); // another member
    add(0, 0, 10);
    add(0, 0, 5000); // a second record of member 0 and case 0
    add(0, 2, 30);
    add(0, 999, 7000); // the load of the empty pair
    comb.m_nLoad[3] = 4; // a used pair without a record
    comb.m_dFactor[3] = 3.0;
    // 2 x case 0 - 0.5 x case 2: 2 x 10 - 0.5 x 30 = 5 times the base pattern.
    const double expected[CComb::kOrthoCount] = {5, 500, 10, 1000, 1500};
    for (int unit : {1, 0}) {
        SCOPED_TRACE(unit);
        UnitSystem::Select(unit);
        const double force = unit == 1 ? 1 : 9.80665, moment = unit == 1 ? 100 : 980.665;
        const double units[CComb::kOrthoCount] = {force, moment, force, moment, moment};
        double out[CComb::kOrthoCount] = {9, 9, 9, 9, 9};
        comb.GetOrthoStrs(model, 0, out);
        for (int k = 0; k < CComb::kOrthoCount; ++k)
            EXPECT_NEAR(out[k], expected[k] / units[k], 1e-9) << k;
    }
    double none[CComb::kOrthoCount] = {9, 9, 9, 9, 9};
    comb.GetOrthoStrs(model, 5, none); // a member without records
    for (double v : none)
        EXPECT_EQ(v, 0);
}

} // namespace
