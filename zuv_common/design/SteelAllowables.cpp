#include "zuv_common/design/SteelAllowables.h"

#include <algorithm>
#include <cmath>

namespace {
struct NamedGrade {
    std::wstring_view name;
    double F;
};
constexpr NamedGrade kNamedGrades[] = {
    {L"BCR295", 295}, {L"BCP235", 235}, {L"BCP325", 325}, {L"SS490", 275},   {L"SS540", 375},   {L"SM520", 355},
    {L"SM570", 400},  {L"STK490", 325}, {L"STK500", 355}, {L"STKT540", 390}, {L"STKT590", 440},
};
constexpr NamedGrade kStrengthClasses[] = {{L"400", 235}, {L"490", 325}, {L"520", 355}, {L"550", 385}, {L"590", 440}};
} // namespace

double GetSteelF(std::wstring_view grade)
{
    // The quality letter of a grade (SN490B, SM400A) names its toughness,
    // not its strength.
    if (!grade.empty() && (grade.back() == L'A' || grade.back() == L'B' || grade.back() == L'C'))
        grade.remove_suffix(1);
    for (const NamedGrade& g : kNamedGrades)
        if (grade == g.name)
            return g.F;
    const std::wstring_view last = grade.size() > 3 ? grade.substr(grade.size() - 3) : grade;
    for (const NamedGrade& g : kStrengthClasses)
        if (last == g.name)
            return g.F;
    return 0.0;
}

SteelBasicAllowables GetSteelBasicAllowables(double F)
{
    SteelBasicAllowables a;
    a.F = F;
    a.ftL = F / 1.5;
    a.ftS = F;
    a.fsS = F / std::sqrt(3.0);
    a.fsL = F / (1.5 * std::sqrt(3.0));
    a.Lambda = 1500.0 / std::sqrt(F / 1.5);
    return a;
}

double GetCompressionAllowable(double F, double lambda)
{
    return GetCompressionAllowable(F, lambda, 1500.0 / std::sqrt(F / 1.5));
}

double GetCompressionAllowable(double F, double lambda, double Lambda)
{
    const double mu = lambda / Lambda, mu2 = mu * mu;
    if (lambda <= Lambda)
        return F * (1.0 - 0.4 * mu2) / (1.5 + 2.0 / 3.0 * mu2);
    return 18.0 * F / (65.0 * mu2);
}

double GetEulerCriticalSlenderness(double F)
{
    // π² E / 0.6 with E = 205000 N/mm².
    constexpr double kPi2EOver06 = 3372114.8370388574;
    return std::sqrt(kPi2EOver06 / F);
}

SteelBendingAllowables GetBendingAllowables(const SteelBasicAllowables& basic, double lb, double ib, double afh,
                                            double C)
{
    SteelBendingAllowables b;
    b.lambdaB = ib != 0.0 ? lb / ib : 0.0;
    b.fb1 = afh != 0.0 ? std::min(afh / lb, basic.ftL) : basic.ftL;
    if (b.lambdaB != 0.0 && C != 0.0) {
        const double r = b.lambdaB / basic.Lambda;
        // F (2/3 − 4/15 r² / C) = ft (1 − 0.4 r² / C).
        b.fb2 = std::min(basic.F * (2.0 / 3.0 - 4.0 / 15.0 * r * r / C), basic.ftL);
    }
    b.fbL = std::max(b.fb1, b.fb2);
    b.fbS = std::min(1.5 * b.fbL, basic.F);
    return b;
}

double GetAxialStress(double N, double A, double Ae)
{
    return N > 0.0 ? N / A * 10.0 : N / Ae * 10.0;
}

double GetBendingStress(double M, double Z)
{
    return M / Z * 1000.0;
}

double GetShearStress(double Q, double As)
{
    return Q / As * 10.0;
}

double CalcBendingCoefficient(double Ma, double Mm, double Mb)
{
    const double aa = std::fabs(Ma), am = std::fabs(Mm), ab = std::fabs(Mb);
    if (am > std::max(aa, ab))
        return 1.0;
    if (Ma * Mb >= 0.0 && Ma * Mm < 0.0)
        return 1.0;
    if (Ma * Mb < 0.0 && ((Ma * Mm > 0.0 && am > aa) || (Ma * Mm < 0.0 && am > ab)))
        return 1.0;
    const double M1 = aa >= ab ? Ma : Mb;
    const double M2 = aa >= ab ? Mb : Ma;
    if (M1 == 0.0)
        return 1.0;
    const double r = M2 / M1;
    return std::min(1.75 - 1.05 * r + 0.3 * r * r, 2.3);
}
