// Report rows of the plane records in text and HTML, in both unit systems.
#include "tests/zuv2/support/TestModel.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Sprg.h"
#include "zuv_common/records/Mate.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

// Texts compared as UTF-8, so that a failure shows them.
#define EXPECT_TEXT(actual, expected) EXPECT_EQ((actual).ToUtf8(), CString(expected).ToUtf8())

using namespace zuv2;

namespace {

// Section whose name and material index are set directly; material 0 is the single Mate entry the
// fixture adds, and the angle brackets in the name let the HTML rows show escaping.
struct NamedSect : zuv2::CSect {
    NamedSect(const wchar_t* name, int32_t material)
    {
        SetName(name);
        m_nMaterial = material;
    }
};

class PlaneReportRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The unit system is global, so each test starts in system 1 and TearDown restores it;
        // tests that switch to system 0 leave nothing behind for the next test.
        UnitSystem::Select(1);
        model.AddNode(0, 0);
        model.AddNode(40000, 30000);
        mate.SetName(L"SN490B<3>");
        // The tables hold pointers to the fixture's own sect and mate, so member rows find section
        // 0 and material 0 by index.
        model.records[TestModel::Table::Sect] = {&sect};
        model.records[TestModel::Table::Mate] = {&mate};
    }
    void TearDown() override { UnitSystem::Select(1); }
    TestModel model;
    NamedSect sect{L"G<1>", 0};
    CMate mate;
};

TEST_F(PlaneReportRows, Nodes)
{
    CNode n(12345, -500);
    n.number = 3;
    n.restraint = 0x3;
    // Coordinates stored as 12345 and -500 print as 123.45 and -5.00, divided by 100; HTML drops
    // trailing zeros, and skew and uplift left unset show as dashes.
    EXPECT_TEXT(n.GetReportText(),
              L"    3             123.45              -5.00     1    1    0         --          --    \n");
    EXPECT_TEXT(n.GetReportHtml(),
              L"<tr><td>    3</td><td>123.45</td><td>-5</td><td>1</td><td>1</td><td>0</td><td>-</td><td>-</td></tr>\n");
    n.restraint = 0x401;
    n.skewAngle = 30;
    n.upliftResistance = 98.0665;
    // Under system 0 the uplift 98.0665 prints as 10.0, that is 98.0665 / 9.80665, while the skew
    // prints as stored.
    UnitSystem::Select(0);
    EXPECT_TEXT(n.GetReportText(),
              L"    3             123.45              -5.00     1    0    0       30.000        10.0  \n");
    EXPECT_TEXT(n.GetReportHtml(),
              L"<tr><td>    3</td><td>123.45</td><td>-5</td><td>1</td><td>0</td><td>0</td><td>30</td><td>10</td></tr>\n");
}

TEST_F(PlaneReportRows, Members)
{
    CMemb m(0, 1, 0, 0.0079);
    m.endCode[0] = CMemb::kPin;
    m.endCode[1] = CMemb::kSemiRigid;
    m.spring[1] = 123456;
    m.rigidZone[1] = 2550;
    m.ratio[1] = 0.5;
    // Node indices 0 and 1 print as 1 and 2. The value 0.0079 prints as 0.79, times 100; spring
    // 123456 prints as 1234.6 and rigid zone 2550 as 25.50, both divided by 100.
    EXPECT_TEXT(m.GetReportText(model),
              L"    1     2     G<1>    SN490B<3>      0.79   500.00     @---   1234.6    0.00   25.50\n");
    // HTML escapes the brackets of both names, rounds 1234.6 to 1235 and drops trailing zeros.
    EXPECT_TEXT(m.GetReportHtml(model),
              L"<tr><td>1</td><td>2</td><td>G&lt;1&gt;</td><td>SN490B&lt;3&gt;</td><td>0.79</td><td>500.00</td>"
                      L"<td>   @---</td><td>1235</td><td>0</td><td>25.5</td></tr>\n");
    // Ratios left at their defaults print as 1, and only ratio[1] shows 0.5; text has five
    // decimals, HTML four.
    EXPECT_TEXT(m.GetRatioReportText(model),
              L"    1     2       G<1>               1.00000             0.50000             1.00000  \n");
    EXPECT_TEXT(m.GetRatioReportHtml(model),
              L"<tr><td>1</td><td>2</td><td>G&lt;1&gt;</td><td>1.0000</td><td>0.5000</td><td>1.0000</td></tr>\n");
    m.endCode[0] = CMemb::kRigid;
    m.endCode[1] = CMemb::kPin;
    // A rigid i end followed by a pinned j end prints this pair of end marks.
    EXPECT_NE(m.GetReportText(model).Find(L"    +---  ---@   "), -1);
}

TEST_F(PlaneReportRows, SpringsAndForcedDisplacements)
{
    CSprg s;
    s.node = 1;
    s.k[0] = 9.80665;
    s.k[2] = 980.665;
    UnitSystem::Select(0);
    // Node index 1 prints as 2. In system 0, k[0] of 9.80665 and k[2] of 980.665 both print as 1,
    // so k[2] uses a factor a hundred times larger.
    EXPECT_TEXT(s.GetReportText(),
              L"    2                  1.000                 0.000                    1.000 \n");
    EXPECT_TEXT(s.GetReportHtml(), L"<tr><td>2</td><td>1</td><td>0</td><td>1</td></tr>\n");
    CNDisp d;
    d.node = 0;
    d.loadNo = 2;
    d.d[0] = -0.5;
    d.d[2] = 0.001;
    // The node prints one-based, but the load number prints as stored.
    EXPECT_TEXT(d.GetReportText(),
              L"    1        2               -0.5000               0.0000                  0.001000   \n");
    EXPECT_TEXT(d.GetReportHtml(), L"<tr><td>1</td><td>2</td><td>-0.5</td><td>0</td><td>0.001</td></tr>\n");
}

TEST_F(PlaneReportRows, RestraintChanges)
{
    model.members.emplace_back(0, 1, 0, 0.0);
    CHinji h;
    // A default restraint change on member 0 applies from load 1 onward ("1～"), with every factor
    // shown as a dash.
    EXPECT_TEXT(h.GetReportText(model),
              L"    1-    2    G<1>        1～        -             -             -             -     \n");
    h.loadNo = 0;
    h.factor[1] = 0;
    h.factor[2] = 0.25f;
    // With load 0 the "～" goes away; factor 0 prints as 0 and 0.25 in exponent form, and untouched
    // factors remain dashes.
    EXPECT_TEXT(h.GetReportText(model),
              L"    1-    2    G<1>        0          -             0        2.50000e-01        -     \n");
    EXPECT_TEXT(h.GetReportHtml(model),
              L"<tr><td>1</td><td>2</td><td>G&lt;1&gt;</td><td>0</td><td>-</td><td>0</td><td>0.25</td><td>-</td></tr>\n");
}

} // namespace
