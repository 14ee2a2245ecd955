#include "zuv_common/units/UnitSystem.h"

#include "framework/base/String.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr double kKiloNewton[UnitSystem::kCount] = {1.0, 100.0, 0.01, 0.0001, 0.000001};
constexpr double kTonForce[UnitSystem::kCount] = {9.80665, 980.665, 0.0980665, 0.000980665, 0.000001};
const wchar_t* const kKiloNewtonLabels[UnitSystem::kCount] = {L"kN", L"kN･m", L"kN/m", L"kN/㎡", L"1/m3"};
const wchar_t* const kTonForceLabels[UnitSystem::kCount] = {L"tf", L"tf･m", L"tf/m", L"tf/㎡", L"1/m3"};

// Before the first selection the factors are those of the kN system and the
// labels are empty.
double s_factor[UnitSystem::kCount] = {1.0, 100.0, 0.01, 0.0001, 0.000001};
CString s_label[UnitSystem::kCount];
const CString s_none;
} // namespace

void UnitSystem::Select(int unitOption)
{
    if (unitOption != 0 && unitOption != 1)
        return;
    const double* f = unitOption == 1 ? kKiloNewton : kTonForce;
    const wchar_t* const* l = unitOption == 1 ? kKiloNewtonLabels : kTonForceLabels;
    for (int i = 0; i < kCount; ++i) {
        s_factor[i] = f[i];
        s_label[i] = l[i];
    }
}

double UnitSystem::Factor(int quantity)
{
    return quantity >= 0 && quantity < kCount ? s_factor[quantity] : 1.0;
}

const CString& UnitSystem::Label(int quantity)
{
    return quantity >= 0 && quantity < kCount ? s_label[quantity] : s_none;
}

CString GetUnitLabel(int index)
{
    return UnitSystem::Label(index);
}

double RoundShownValue(double v, int decimals)
{
    if (!std::isfinite(v) || decimals < 0 || decimals > 15)
        return v;
    // 15 significant digits: mantissa M (15 digits) and exponent E, so that
    // |v| = M x 10^(E - 14). The C locale's digits (CString::Formatted).
    const std::wstring text = CString::Formatted(L"%.14e", std::fabs(v)).str();
    const size_t e = text.find(L'e');
    if (e == std::wstring::npos)
        return v;
    int64_t M = 0;
    for (size_t k = 0; k < e; ++k)
        if (text[k] >= L'0' && text[k] <= L'9')
            M = M * 10 + (text[k] - L'0');
    const int E = static_cast<int>(std::wcstol(text.c_str() + e + 1, nullptr, 10));
    const int shift = E - 14 + decimals;
    double scaled;
    if (shift >= 0) {
        scaled = static_cast<double>(M) * std::pow(10.0, shift);
    } else if (shift < -15) {
        scaled = 0.0;
    } else {
        int64_t p = 1;
        for (int k = 0; k < -shift; ++k)
            p *= 10;
        int64_t q = M / p;
        if (2 * (M % p) >= p)
            ++q;
        scaled = static_cast<double>(q);
    }
    const double r = scaled / std::pow(10.0, decimals);
    return v < 0 ? -r : r;
}

double MemberSelfWeight(double unitWeight, double area, double factor)
{
    const double perLength = UnitSystem::Factor(UnitSystem::ForcePerLength);
    const double shown = unitWeight * UnitSystem::Factor(UnitSystem::PerVolume) * area * factor / perLength;
    return RoundShownValue(shown, 2) * perLength;
}
