// The shared material record with the plane program's grid answers: a
// changed unit weight keeps the results (member weights are set by command).
#include "tests/zuv2/support/CellRows.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

namespace {

// The change that a unit-weight edit reports in the plane program, passed to every SetCellText
// call.
constexpr CellChange kPlaneUnitWeightChange = CellChange::ResultsKept;

TEST(PlaneMaterial, GridColumnsInBothUnitSystems)
{
    CMate m;
    EXPECT_EQ(m.GetName(), CString(L"SS400"));
    using C = CellChange;
    auto set = [&](int column, const CString& text) { return m.SetCellText(column, text, kPlaneUnitWeightChange); };
    auto get = [&](int column) {
        CString s;
        m.GetCellText(column, s);
        return s;
    };
    // Unit system 0 converts typed values by 9.80665 into the stored ones checked after the rows.
    UnitSystem::Select(0);
    // The name keeps ten characters. Kind 5 is refused, while -1 is taken as 1. A negative modulus
    // or strength is taken as its magnitude.
    ExpectCellRows(
        {
            {CMate::kColName, L"SS400", C::Unchanged, L"SS400"},
            {CMate::kColName, L"SN490B-HIGH", C::ResultsKept, L"SN490B-HIG"},
            {CMate::kColKind, L"5", C::Unchanged, L"0:S"},
            {CMate::kColKind, L"-1", C::CloseDesignWindow, L"1:RC"},
            {CMate::kColYoungModulus, L"-1", C::ResultsDiscarded, L"1"},
            {CMate::kColUnitWeight, L"2.4", C::ResultsKept, L"2.4"},
            {CMate::kColStrength, L"-235", C::CloseDesignWindow, L"235"},
        },
        set, get);
    // 1 typed as Young's modulus in system 0 is stored as 9.80665.
    EXPECT_DOUBLE_EQ(m.m_dYoungModulus, 9.80665);
    UnitSystem::Select(1);
    // The unit weight 2.4 typed in system 0 is held as 2.4 × 9.80665, about 23.536.
    EXPECT_NEAR(m.m_dUnitWeight, 2.4 * 9.80665, 1e-12);
}

} // namespace
