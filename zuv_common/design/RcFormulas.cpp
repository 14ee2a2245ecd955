/*
 * Turns bar texts and concrete or steel grade names into table values and allowable stresses, and
 * computes the allowable and ultimate bending moments of rectangular and circular column sections
 * under an axial force. A bar text goes through ReadBarSpec, whose count, letter and size select a
 * row of the deformed or plain bar table. The concrete functions read Fc from the characters after
 * the first two of the grade name, and only "FC" names get allowable stresses. The two column
 * functions choose the circular or the rectangular routine by b == 0 and turn cm² bar areas into
 * m². The circular routines find the neutral axis by halving an interval until the axial force
 * meets N within 1 kN.
 */
#include "zuv_common/design/RcFormulas.h"

#include "zuv_common/units/Units.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <vector>

namespace {

constexpr double kRcPi = units::kPi14;
constexpr double kRcQuarterPi = 0.7853981633974475;
constexpr double kRcHalfPi = 1.570796326794895;
// A numeric part of a bar text holds at most this many characters.
constexpr int kBarPartLength = 9;

// One row of a bar table, keyed by size; the lookups match the size exactly.
struct BarRow {
    int size;
    double area, perimeter;
};
// Deformed bars by nominal size; D51 at its nominal 20.27 cm².
constexpr BarRow kDeformedBars[] = {
    {6, 0.32, 2.0},   {10, 0.71, 3.0},  {13, 1.27, 4.0},  {16, 1.99, 5.0},  {19, 2.87, 6.0},
    {22, 3.87, 7.0},  {25, 5.07, 8.0},  {29, 6.42, 9.0},  {32, 7.94, 10.0}, {35, 9.57, 11.0},
    {38, 11.4, 12.0}, {41, 13.4, 13.0}, {51, 20.27, 16.0},
};
// Plain bars by diameter (mm).
constexpr BarRow kPlainBars[] = {
    {4, 0.13, 1.26},  {5, 0.2, 1.57},   {6, 0.28, 1.89},  {7, 0.38, 2.2},   {8, 0.5, 2.51},
    {9, 0.64, 2.83},  {12, 1.13, 3.77}, {13, 1.33, 4.08}, {16, 2.01, 5.03}, {19, 2.84, 5.97},
    {22, 3.8, 6.91},  {25, 4.91, 7.86}, {28, 6.16, 8.8},  {32, 8.04, 10.1},
};

// A field of a table's row of the size, 0 for a size not in the table.
template <size_t N>
double BarValue(const BarRow (&table)[N], int size, double BarRow::*field)
{
    // Linear search in which the first row with the size wins; the member pointer picks the field,
    // so one search serves both area and perimeter.
    for (const BarRow& r : table)
        if (r.size == size)
            return r.*field;
    return 0.0;
}

// The integer of a numeric part, 0 for a part longer than it may be.
int BarPartValue(const CString& part)
{
    // A part longer than kBarPartLength characters never reaches ToInt, so "4-D1234567890" (size
    // part "1234567890", ten characters) gives size 0.
    return part.GetLength() > kBarPartLength ? 0 : ToInt(part);
}

// The decimal number at the start of a text (digits, one point, digits);
// 0 when it does not begin with a digit.
double LeadingDecimal(const CString& text)
{
    // Leading spaces are skipped but no sign is read, so "-5" gives 0.
    const std::wstring& s = text.str();
    size_t i = 0;
    while (i < s.size() && s[i] == L' ')
        ++i;
    double v = 0.0;
    bool digits = false;
    // Example "22.5x": the integer digits give 22, the point adds 0.5 for 22.5, and the x ends the
    // scan.
    for (; i < s.size() && std::iswdigit(s[i]); ++i) {
        v = v * 10.0 + (s[i] - L'0');
        digits = true;
    }
    // A point with no digits after it, as in "22.", leaves 22; a text of only "." gives 0 because
    // digits stays false.
    if (i < s.size() && s[i] == L'.') {
        double scale = 0.1;
        for (++i; i < s.size() && std::iswdigit(s[i]); ++i) {
            v += (s[i] - L'0') * scale;
            scale *= 0.1;
            digits = true;
        }
    }
    return digits ? v : 0.0;
}

// Upper-casing makes "fc24" and "FC24" the same kind.
CString ConcreteKind(const CString& spec)
{
    CString kind = spec.Left(2);
    kind.MakeUpper();
    return kind;
}

// The grade's strength class: 295, 345, 390, or 0.
int SteelGradeClass(const CString& grade)
{
    // The classes are tried in this order and the first found anywhere in the text wins, so a
    // grade holding both "295" and "390" gives 295.
    for (int g : {295, 345, 390})
        if (grade.Find(CString::Formatted(L"%i", g)) >= 0)
            return g;
    return 0;
}

// The circular section's bar count and one bar's area (m²) from s1: the
// count, and the deformed-bar area of the size whatever the letter.
void CircleBars(const CString& s1, int& nb, double& ab)
{
    const BarSpec spec = ReadBarSpec(s1);
    nb = spec.count;
    // Dividing by 10000 turns the table's cm² into the m² of the section routines.
    ab = GetBarArea(spec.size) / 10000.0;
}

// The neutral-axis ratio of a cracked rectangular section: the positive root
// of A2 x² + L x + C = 0.
double CrackedAxisRatio(double A2, double L, double C)
{
    // Takes the root with +sqrt; a negative discriminant makes the result NaN.
    return (std::sqrt(L * L - 4.0 * A2 * C) - L) / (2.0 * A2);
}

// The curved stress-strain law of the concrete in compression (x = −ε/ε0).
double ConcreteCurveStress(double Fc, double x)
{
    // At x = 0 both exponentials are 1, so the stress starts at 0.
    return 6.75 * Fc * (std::exp(-0.812 * x) - std::exp(-1.218 * x));
}

} // namespace

double GetBarArea(int size)
{
    return BarValue(kDeformedBars, size, &BarRow::area);
}

double GetBarPerimeter(int size)
{
    return BarValue(kDeformedBars, size, &BarRow::perimeter);
}

double GetRoundBarArea(int size)
{
    return BarValue(kPlainBars, size, &BarRow::area);
}

double GetRoundBarPerimeter(int size)
{
    return BarValue(kPlainBars, size, &BarRow::perimeter);
}

BarSpec ReadBarSpec(const CString& spec)
{
    BarSpec out;
    // Only the first hyphen splits the text: for "4-D25" the count reads "4", the letter after the
    // hyphen is 'D', and the size reads "25", giving 4 deformed D25 bars.
    const int hyphen = spec.Find(L'-');
    out.count = BarPartValue(hyphen < 0 ? spec : spec.Left(hyphen));
    if (hyphen < 0)
        return out;
    out.hasHyphen = true;
    // Only an upper-case 'D' selects the deformed table; 'd', any other letter, or a text ending
    // at the hyphen means plain bars.
    out.deformed = hyphen + 1 < spec.GetLength() && spec[hyphen + 1] == L'D';
    // A text ending at the letter, as in "4-D", keeps size 0, so every table lookup then gives 0.
    if (hyphen + 2 < spec.GetLength())
        out.size = BarPartValue(spec.Mid(hyphen + 2));
    return out;
}

double GetBarTotalArea(const CString& spec, int* count)
{
    // An empty text returns before ReadBarSpec with count 0; a text without a hyphen still reports
    // its count but gives area 0.
    if (spec.IsEmpty()) {
        if (count)
            *count = 0;
        return 0.0;
    }
    const BarSpec s = ReadBarSpec(spec);
    if (count)
        *count = s.count;
    if (!s.hasHyphen)
        return 0.0;
    // Example "4-D25": 4 × 5.07 = 20.28 cm².
    return s.count * (s.deformed ? GetBarArea(s.size) : GetRoundBarArea(s.size));
}

double ParseBarSpec(const CString& spec, int& count, int& size)
{
    const BarSpec s = ReadBarSpec(spec);
    // Count and size are written even without a hyphen; only the returned area is then 0.
    count = s.count;
    size = s.size;
    if (!s.hasHyphen)
        return 0.0;
    return s.deformed ? GetBarArea(s.size) : GetRoundBarArea(s.size);
}

double GetBarTotalPerimeter(const CString& spec)
{
    const BarSpec s = ReadBarSpec(spec);
    if (!s.hasHyphen)
        return 0.0;
    // Example "4-D25": 4 × 8.0 = 32.0 cm.
    return s.count * (s.deformed ? GetBarPerimeter(s.size) : GetRoundBarPerimeter(s.size));
}

double GetConcreteStrength(const CString& spec)
{
    // Reads at most three characters after the kind, so "FC24" reads "24" and "FC22.5" reads "22."
    // for 22; a name of two characters or fewer gives 0.
    return spec.GetLength() > 2 ? LeadingDecimal(spec.Mid(2, 3)) : 0.0;
}

bool IsNormalConcrete(const CString& spec)
{
    return ConcreteKind(spec) == L"FC";
}

double GetConcreteYoung(const CString& spec)
{
    const CString kind = ConcreteKind(spec);
    const double Fc = GetConcreteStrength(spec);
    double gamma = 0.0;
    // Any kind other than FC or LC, the empty text included, takes the last branch; FC above 60,
    // LC above 36 and the others above 27 get γ 0, which gives Ec 0.
    if (kind == L"FC")
        gamma = Fc <= 36 ? 23.0 : Fc <= 48 ? 23.5 : Fc <= 60 ? 24.0 : 0.0;
    else if (kind == L"LC")
        gamma = Fc <= 27 ? 19.0 : Fc <= 36 ? 21.0 : 0.0;
    else
        gamma = Fc <= 27 ? 17.0 : 0.0;
    if (gamma == 0.0)
        return 0.0;
    // Example FC24: γ 23, Ec = 3350 × (23/24)² × (24/60)^(1/3) ≈ 3350 × 0.918 × 0.737 ≈ 2267
    // kN/cm².
    return 3.35 * 1000.0 * (gamma / 24.0) * (gamma / 24.0) * std::pow(Fc / 60.0, 1.0 / 3.0);
}

void GetConcreteCompressionAllowable(const CString& spec, double& Fc, double& longTerm, double& shortTerm, double* n)
{
    // A name that is not "FC" gives Fc 0 and thus both allowables 0, while n follows Fc = 0 to 15.
    Fc = IsNormalConcrete(spec) ? GetConcreteStrength(spec) : 0.0;
    longTerm = Fc / 3.0;
    shortTerm = 2.0 * Fc / 3.0;
    if (n)
        *n = Fc <= 27 ? 15.0 : Fc <= 36 ? 13.0 : Fc <= 48 ? 11.0 : 9.0;
}

void GetConcreteShearAllowable(const CString& spec, double& longTerm, double& shortTerm)
{
    longTerm = shortTerm = 0.0;
    if (!IsNormalConcrete(spec))
        return;
    const double Fc = GetConcreteStrength(spec);
    // Both branches give 0.7 at Fc 21, so the value runs on without a jump; FC24 gives 0.49 + 0.24
    // = 0.73 long-term and 1.095 short-term.
    longTerm = Fc <= 21 ? Fc / 30.0 : 0.49 + Fc / 100.0;
    shortTerm = 1.5 * longTerm;
}

void GetConcreteBondAllowable(const CString& spec, double& longTop, double& longOther, double& shortTop,
                              double& shortOther)
{
    longTop = longOther = shortTop = shortOther = 0.0;
    if (!IsNormalConcrete(spec))
        return;
    const double Fc = GetConcreteStrength(spec);
    // Each value is the smaller of two lines; for FC24, longTop = min(1.6, 1.54) = 1.54 and
    // longOther = min(2.4, 2.31) = 2.31.
    longTop = std::min(Fc / 15.0, 0.9 + 2.0 * Fc / 75.0);
    longOther = std::min(Fc / 10.0, 1.35 + Fc / 25.0);
    shortTop = 1.5 * longTop;
    shortOther = 1.5 * longOther;
}

void GetConcreteBondStrength(const CString& spec, double& top, double& other)
{
    top = other = 0.0;
    if (!IsNormalConcrete(spec))
        return;
    // Example FC24: other = 0.6 + 0.9 = 1.5 and top = 1.2.
    other = GetConcreteStrength(spec) / 40.0 + 0.9;
    top = 0.8 * other;
}

void GetRebarAllowable(const CString& grade, double& longTerm, double& shortTerm)
{
    const int g = SteelGradeClass(grade);
    // The short-term value is the class number itself, so a grade holding "345" gives 215/345, and
    // an unknown grade gives class 0, which keeps both values at 0.
    longTerm = g == 295 ? 195.0 : g != 0 ? 215.0 : 0.0;
    shortTerm = g;
}

void GetHoopAllowable(const CString& grade, double& longTerm, double& shortTerm)
{
    const int g = SteelGradeClass(grade);
    longTerm = g != 0 ? 195.0 : 0.0;
    shortTerm = g;
}

double CalcColumnAllowableMoment(const CString& s1, const CString& s2, double b, double D, double dt, double fc,
                                 double ft, double N, double n)
{
    // b == 0 selects the circle: only s1 is read, for its count and one bar's size, and s2 is not
    // used.
    if (b == 0.0) {
        int nb = 0;
        double ab = 0.0;
        CircleBars(s1, nb, ab);
        return CalcCircleAllowableMoment(D, dt, nb, ab, fc, ft, N, n);
    }
    // The area of both layers together is passed as the tension steel and also as the compression
    // steel, after the conversion from cm² to m².
    const double at = (GetBarTotalArea(s1) + GetBarTotalArea(s2)) / 10000.0;
    return CalcRectAllowableMoment(b, D, dt, at, at, fc, ft, N, n);
}

double CalcColumnUltimateMoment(const CString& s1, const CString& s2, double b, double D, double dt, double Fc,
                                double sigmaY, double N)
{
    if (b == 0.0) {
        int nb = 0;
        double ab = 0.0;
        CircleBars(s1, nb, ab);
        // Es 2.05e8 kN/m², an ultimate concrete strain of 0.003 and ε0 0.002 go to the strip
        // routine.
        return CalcCircleUltimateMoment(D, dt, nb, ab, Fc, sigmaY, N, 2.05e8, 0.003, 0.002);
    }
    const double at = (GetBarTotalArea(s1) + GetBarTotalArea(s2)) / 10000.0;
    return CalcRectUltimateMoment(b, D, at, Fc, sigmaY, N);
}

double CalcRectAllowableMoment(double b, double D, double dt, double at, double ac, double fc, double ft, double N,
                               double n)
{
    // No moment when the axial tension exceeds what all bars carry at ft, or when there are no
    // tension bars and no compression.
    if (N <= -(at + ac) * ft || (at <= 0.0 && N <= 0.0))
        return 0.0;
    // Also none once N reaches the concrete plus the bars (each bar stress capped at n·fc or ft),
    // less 1 kN.
    if (N >= (at + ac) * std::min(n * fc, ft) + b * D * fc - 1.0)
        return 0.0;
    // dt 0 falls back to a tenth of the depth; D 0.6 gives 0.06 m.
    if (dt == 0.0)
        dt = D / 10.0;
    const double d1 = dt / D, pc = ac / (b * D), pt = at / (b * D);
    const double Ae = b * D * (1.0 + n * (pc + pt));
    if (N >= Ae * fc)
        return 0.0;
    // The uncracked section: centroid from the compression face and inertia.
    const double xg = D * (n * pc * d1 + 0.5 + n * pt * (1.0 - d1)) / (1.0 + n * (pc + pt));
    const double g = xg / D;
    const double Ie =
        b * D * D * D * (g * g + 1.0 / 3.0 - g + n * pc * (g - d1) * (g - d1) + n * pt * (1.0 - g - d1) * (1.0 - g - d1));
    // The cracked section: neutral-axis ratio x and inertia about the axis.
    const double A2 = b * D / 2.0, A1 = b * n * D * (pc + pt), A0 = b * n * D * (d1 * pt - d1 * pc - pt);
    const auto Icr = [&](double x) {
        return b * D * D * D * (x * x * x / 3.0 + n * pc * (x - d1) * (x - d1) + n * pt * (1.0 - d1 - x) * (1.0 - d1 - x));
    };
    const auto uncracked = [&](double xn) { return Ae * (xn - xg) * (xn - xg) + Ie; };

    // M1: the concrete edge at fc.
    double M1 = 0.0;
    {
        // The uncracked neutral-axis depth at edge stress fc; a depth below D means the section
        // cracks, so the quadratic is solved with N moved into its linear term, else the uncracked
        // inertia shifted to xn is used.
        double xn = Ae * fc * xg / (Ae * fc - N);
        if (xn / D < 1.0) {
            const double x = CrackedAxisRatio(A2, A1 - N / fc, A0);
            xn = x * D;
            M1 = Icr(x) * fc / xn + N * (D / 2.0 - xn);
        } else {
            M1 = uncracked(xn) * fc / xn + N * (D / 2.0 - xn);
        }
    }
    // M2: the bars near the compression face at ft.
    double M2 = 0.0;
    {
        // The bars near the compression face carry n times the concrete stress at depth dt, hence
        // the division by (xn − dt)·n in both branches.
        double xn = (n * N * dt - Ae * ft * xg) / (n * N - Ae * ft);
        if (xn / D < 1.0) {
            const double x = CrackedAxisRatio(A2, A1 - n * N / ft, A0 + n * N * d1 / ft);
            xn = x * D;
            M2 = Icr(x) * ft / ((xn - dt) * n) + N * (D / 2.0 - xn);
        } else {
            M2 = uncracked(xn) * ft / ((xn - dt) * n) + N * (D / 2.0 - xn);
        }
    }
    // M3: the tension bars at ft.
    double M3 = 0.0;
    {
        const double q = N / (b * D * ft);
        // The sign of disc chooses the case: positive solves the cracked quadratic, negative takes
        // only the couple of the bars over the lever arm D − 2dt plus N's share.
        const double disc = n * n * (q + pc + pt) * (q + pc + pt) - 2.0 * n * ((d1 - 1.0) * q - d1 * pc - (1.0 - d1) * pt);
        if (disc > 0.0) {
            const double x = CrackedAxisRatio(A2, A1 + n * N / ft, A0 + (d1 - 1.0) * n * N / ft);
            const double xn = x * D;
            M3 = Icr(x) * ft / ((D - dt - xn) * n) + N * (D / 2.0 - xn);
        } else if (disc < 0.0) {
            M3 = at * ft * (D - 2.0 * dt) + N * (D - 2.0 * dt) / 2.0;
        }
    }
    // Each limit is taken about the section centre through N·(D/2 − xn), and the allowable moment
    // is the smallest of the three.
    return std::min({M1, M2, M3});
}

double CalcRectUltimateMoment(double b, double D, double at, double Fc, double sigmaY, double N)
{
    // Example b 0.5, D 0.5, Fc 24000, at 0.002, σy 345000, N 1000: M0 = 276 and Nb = 2376 > N, so
    // M = 250 × (1 − 1000/6000) + 276 ≈ 484.3 kN·m.
    if (b <= 0.0 || D <= 0.0 || Fc <= 0.0 || sigmaY <= 0.0 || N < -2.0 * at * sigmaY)
        return 0.0;
    const double M0 = 0.8 * at * sigmaY * D;
    if (N < 0.0)
        return 0.4 * N * D + M0;
    const double Nb = 0.396 * b * D * Fc;
    if (N < Nb)
        return 0.5 * N * D * (1.0 - N / (b * D * Fc)) + M0;
    const double Nmax = b * D * Fc + 2.0 * at * sigmaY;
    // Between Nb and Nmax the moment falls linearly to 0 at Nmax from 0.12096·b·D²·Fc + M0 at Nb.
    if (N < Nmax)
        return (Nmax - N) * (0.12096 * b * D * D * Fc + M0) / (Nmax - Nb);
    return 0.0;
}

double CalcCircleAllowableMoment(double D, double dt, int nb, double ab, double fc, double ft, double N, double n)
{
    if (D <= 0.0 || fc <= 0.0 || ft <= 0.0)
        return 0.0;
    const double Ag = nb * ab;
    if (N < -Ag * ft || N >= kRcPi * D * D * fc / 4.0 + std::min(ft, n * fc) * Ag - 1.0)
        return 0.0;
    // rho is the bar-ring radius over R, pg the bar area over the gross area and w = n·pg.
    const double R = D / 2.0, rho = (R - dt) / R, pg = Ag / (kRcPi * R * R), w = n * pg;
    const double R2 = R * R, R3 = R2 * R;

    // The balanced angle: concrete edge and tension bars at their allowables.
    const double c0 = 1.0 - (1.0 + rho) * fc / (ft / n + fc);
    double thetaB = kRcHalfPi;
    if (c0 > 0.0)
        thetaB = std::atan(std::sqrt(1.0 - c0 * c0) / c0);
    else if (c0 < 0.0)
        thetaB = kRcPi - std::atan(std::fabs(std::sqrt(1.0 - c0 * c0) / c0));

    // In halve, F(θ)·k·R² is compared with N and T(θ)·k gives the moment, where k comes from the
    // governing stress: ft through the bars or fc through the edge.
    const auto F = [&](double t) {
        const double c = std::cos(t);
        return (std::sin(t) / 3.0) * (c * c + 2.0) - t * c - kRcPi * w * c;
    };
    const auto T = [&](double t) {
        const double c = std::cos(t);
        return (c * c + 0.25) * t - (c * c / 6.0 + 13.0 / 12.0) * c * std::sin(t) + (rho * rho / 2.0 + c * c) * kRcPi * w;
    };
    // Halves [lo, hi] until the axial force at the middle angle meets N
    // within 1 kN; 0 when the interval stops shrinking first.
    const auto halve = [&](double lo, double hi, auto&& K) {
        // At most 200 halvings; the strict-inside test stops the loop once floating point can no
        // longer split [lo, hi].
        for (int step = 0; step < 200; ++step) {
            const double theta = (lo + hi) / 2.0;
            if (!(theta > lo && theta < hi))
                break;
            const double k = K(theta);
            const double J = F(theta) * k * R2;
            if (std::fabs(J - N) <= 1.0)
                return R3 * (T(theta) * k + (N / R2) * std::cos(theta));
            // The search takes J as rising with θ, so a J above N lowers hi.
            if (N < J)
                hi = theta;
            else
                lo = theta;
        }
        return 0.0;
    };

    // At this tension or more a closed form is used with no search.
    if (N <= -kRcPi * R2 * pg * ft / (1.0 + rho))
        return (N / (kRcPi * R2) + pg * ft) * kRcPi * R3 * rho / 2.0;
    // Below the force at the balanced angle the search runs over [0, thetaB] with k set by ft at
    // the bars; otherwise it runs over [thetaB, kRcPi] with k set by fc at the edge.
    if (N < F(thetaB) * ft / ((std::cos(thetaB) + rho) * n) * R2)
        return halve(0.0, thetaB, [&](double t) { return ft / ((std::cos(t) + rho) * n); });
    // From this force up a closed form in lambda replaces the search, and a negative result is
    // returned as 0.
    if (N >= kRcPi * (w + 1.0) * (fc / 2.0) * R2) {
        const double lambda = (1.0 + w) / (1.0 + w - N / (kRcPi * fc * R2));
        const double Ma = R3 * (((1.0 + 2.0 * w * rho * rho) * kRcQuarterPi + (1.0 + w) * kRcPi * (lambda - 1.0) * (lambda - 1.0)) *
                                    fc / lambda -
                                (N / R2) * (lambda - 1.0));
        return Ma < 0.0 ? 0.0 : Ma;
    }
    return halve(thetaB, kRcPi, [&](double t) { return fc / (1.0 - std::cos(t)); });
}

double CalcCircleUltimateMoment(double D, double dt, int nb, double ab, double Fc, double sigmaY, double N, double Es,
                                double ecu, double e0)
{
    // Fewer than two bars have no ring to lay out.
    if (nb < 2)
        return 0.0;
    if (N < -nb * ab * sigmaY || N > kRcPi * D * D / 4.0 * Fc + nb * ab * sigmaY)
        return 0.0;
    // The circle is cut into 50 strips of depth D/50; each strip's force acts at its mid-depth,
    // and its area is the difference of two segments.
    constexpr int kStrips = 50;
    const double R = D / 2.0, h = D / kStrips;
    const auto segment = [&](double y) {
        // segment(y) is the area within y of the compression face: 0 at y = 0 and R²·kRcPi from y
        // = D on.
        const double theta = y >= D ? kRcPi : std::acos(1.0 - 2.0 * y / D);
        return R * R * theta - R * std::sin(theta) * (R - y);
    };
    double area[kStrips], depth[kStrips];
    for (int i = 1; i <= kStrips; ++i) {
        depth[i - 1] = (i - 0.5) * h;
        area[i - 1] = segment(i * h) - segment((i - 1) * h);
    }
    // Bars lie on half the ring at m = nb/2 + 1 depths from dt to D − dt; the two end bars count
    // once and the others twice, one for each side. For nb 8, m is 5 at angles 0, π/4, …, π.
    const int m = nb / 2 + 1;
    std::vector<double> barDepth(static_cast<size_t>(m)), weight(static_cast<size_t>(m));
    for (int j = 1; j <= m; ++j) {
        barDepth[static_cast<size_t>(j - 1)] = (1.0 - std::cos((j - 1) * kRcPi / (m - 1))) * (R - dt) + dt;
        weight[static_cast<size_t>(j - 1)] = (j == 1 || j == m) ? ab : 2.0 * ab;
    }

    // Halves k = xn/D over [0, 5] up to 100 times; the strain is ecu·(depth/xn − 1), negative and
    // so compressive above the axis, which is the only part the concrete carries.
    double lo = 0.0, hi = 5.0;
    for (int evaluation = 0; evaluation < 100; ++evaluation) {
        const double k = (lo + hi) / 2.0, xn = k * D;
        double Nc = 0.0, M = 0.0;
        for (int j = 0; j < m; ++j) {
            const double eps = xn == 0.0 ? 0.0 : (barDepth[static_cast<size_t>(j)] / xn - 1.0) * ecu;
            const double sigma =
                (sigmaY < 0.0 || Es < 0.0) ? 0.0 : std::clamp(-Es * eps, -sigmaY, sigmaY);
            Nc += weight[static_cast<size_t>(j)] * sigma;
            M += weight[static_cast<size_t>(j)] * sigma * (R - barDepth[static_cast<size_t>(j)]);
        }
        for (int i = 0; i < kStrips; ++i) {
            const double eps = xn == 0.0 ? 0.0 : (depth[i] / xn - 1.0) * ecu;
            if (!(eps < 0.0))
                continue;
            const double sigma = (Fc < 0.0 || e0 < 0.0) ? 0.0 : ConcreteCurveStress(Fc, -eps / e0);
            Nc += area[i] * sigma;
            M += area[i] * sigma * (R - depth[i]);
        }
        // Returns when the bar and concrete forces meet N within 1 kN; a negative moment gives 0.
        if (std::fabs(Nc - N) <= 1.0)
            return M < 0.0 ? 0.0 : M;
        // More compression than N moves the axis up by lowering hi.
        if (Nc > N)
            hi = k;
        else
            lo = k;
    }
    // A search that does not settle within 100 steps gives 0.
    return 0.0;
}
