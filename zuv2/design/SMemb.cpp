/*
 * Reads one steel member of the member list from a CSV row, takes its design forces per load slot,
 * and checks its stresses at the i end, the centre and the j end. ReadCsvRow must come first,
 * because it sets the length, the positions and the section values that every check divides by.
 * SetForces then fills the long-term and seismic slots. Check builds the moment at any point as a
 * straight line between the end moments minus a parabola through the centre value. It finds lb,
 * the slenderness ratios, C and the allowables at each position, and collects eleven ratios and
 * their maxima. FormatCheckSheet turns the result into text, and the CSDesign factors and CSLength
 * lengths are shared through pointers.
 */
#include "zuv2/design/SMemb.h"

#include "framework/base/File.h"
#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/SteelAllowables.h"
#include "zuv_common/document/TextImport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <limits>
#include <vector>

namespace zuv2 {

namespace {

// Marks a ratio that has no number; it carries into the maxima and sets the incomputable flag.
constexpr double kSteelListNaN = std::numeric_limits<double>::quiet_NaN();
// Makes the second slenderness negligible. For example, with L = 6000 mm and a factor of 1000,
// 6000 / 9999 ≈ 0.6, so λk comes from i.
constexpr double kSteelListNoRadius = 9999.0; // i2 when the input gives none (mm)
// Moments below this (N·mm) are what is left of forces that cancel: taken as
// zero, so that the moment gradient factor of a member without moment does
// not come from the ratio of two rounding errors.
constexpr double kSteelListMomentNoise = 1.0;

double SteelListBendingCoefficient(double Ma, double Mm, double Mb)
{
    auto clean = [](double M) { return std::fabs(M) < kSteelListMomentNoise ? 0.0 : M; };
    return CalcBendingCoefficient(clean(Ma), clean(Mm), clean(Mb));
}

// |demand| / |capacity|: 0 without demand, NaN when the capacity gives no
// finite ratio (a zero section value or strength).
double SteelListRatio(double demand, double capacity)
{
    // Zero demand returns 0 even against a zero capacity. A demand of 5 against a capacity of 0
    // gives infinity, which becomes NaN.
    if (demand == 0.0)
        return 0.0;
    const double r = std::fabs(demand) / std::fabs(capacity);
    return std::isfinite(r) ? r : kSteelListNaN;
}

// The blank-separated words of a row.
std::vector<CString> SteelListWords(const CString& row)
{
    std::vector<CString> words;
    int at = 0;
    // The loop ends when Tokenize sets at below zero, so the result of that last call is never
    // stored.
    for (CString word = row.Tokenize(L" \t", at); at >= 0; word = row.Tokenize(L" \t", at))
        words.push_back(word);
    return words;
}

const wchar_t* const kSteelListPositionNames[CMember::kPositions] = {L"ｉ端", L"中央", L"ｊ端"};

// One table line: the position's name and the values, the first ones in
// their own format where one is given.
CString SteelListLine(const wchar_t* label, const double* values, int count, const wchar_t* format,
                      const wchar_t* firstFormat = nullptr, int firstCount = 0)
{
    // The label is right-aligned in two characters.
    CString line = CString::Formatted(L"%2s", label);
    for (int k = 0; k < count; ++k)
        line += FormatNumber(k < firstCount ? firstFormat : format, values[k]);
    return line + L"\n";
}

// A table of the three positions: its title, two heading lines and one line
// of eleven values (valuesAt) per position.
template <class Values>
CString SteelListTable(const wchar_t* title, const wchar_t* heading1, const wchar_t* heading2, Values valuesAt,
                       const wchar_t* format, const wchar_t* firstFormat = nullptr, int firstCount = 0)
{
    CString text = CString(title) + L"\n" + heading1 + L"\n" + heading2 + L"\n";
    for (int p = 0; p < CMember::kPositions; ++p) {
        // The array type fixes eleven values per line, which every table shares with the ratio
        // count.
        const std::array<double, CSMemb::kRatios> v = valuesAt(p);
        text += SteelListLine(kSteelListPositionNames[p], v.data(), CSMemb::kRatios, format, firstFormat, firstCount);
    }
    return text;
}

} // namespace

// Only pointers are kept, so design and length must outlive this member.
CSMemb::CSMemb(const CSDesign& design, const CSLength& length, int detailed) : m_pDesign(&design), m_pLength(&length)
{
    m_nDetailed = detailed;
}

bool CSMemb::ReadCsvRow(const CString& names, const CString& values)
{
    const std::vector<CString> words = SteelListWords(names);
    // Names must be exactly three words (material, section, designation), and each must fit within
    // its kNameSlots length.
    if (words.size() != 3)
        return false;
    for (int k = 0; k < 3; ++k)
        if (words[static_cast<size_t>(k)].GetLength() > kNameSlots[k])
            return false;
    // Eighteen comma-separated decimal fields, read whatever the process
    // locale (the row is written with a decimal point).
    const std::vector<CString> fields = bulk::SplitAtSeparators(values.str(), L",");
    // Five integer fields followed by thirteen decimal fields; any field that does not parse as a
    // whole rejects the row.
    if (fields.size() != 18)
        return false;
    int whole[5] = {};
    for (size_t k = 0; k < 5; ++k)
        if (!ParseWholeInt(fields[k], whole[k]))
            return false;
    double real[13] = {};
    for (size_t k = 0; k < 13; ++k)
        if (!ParseWholeDouble(fields[k + 5], real[k]))
            return false;
    const int nodeI = whole[1], nodeJ = whole[2];
    const double F = real[0], L = real[1], zoneI = real[4], zoneJ = real[5];
    const double A = real[6], As = real[7], I = real[8], Z = real[9], i = real[10], afh = real[11], ibhAf = real[12];

    m_strMaterial = words[0];
    m_strSection = words[1];
    m_strDesignation = words[2];
    // Both zone designations take the member's single designation.
    m_strZoneDesignation[0] = m_strZoneDesignation[1] = m_strDesignation;
    m_nNodeI = nodeI;
    m_nNodeJ = nodeJ;
    m_dF = F;
    m_dRigidZone[0] = zoneI;
    m_dRigidZone[1] = zoneJ;
    // ib from ib·h/Af and 89000·Af/h.
    const double ib = ibhAf != 0.0 ? ibhAf * afh / 89000.0 : 0.0;
    // The factors take the inputs to mm: ×1000 for L, ×100 for areas, ×10⁴ for I, ×10³ for Z and
    // ×10 for radii and lengths.
    m_dLength = L * 1000.0;
    for (int z = 0; z < kZones; ++z) {
        m_dA[z] = A * 100.0;
        m_dAs[z] = As * 100.0;
        m_dI[z] = I * 10000.0;
        m_dZ[z] = Z * 1000.0;
        m_di[z] = i * 10.0;
        m_di2[z] = kSteelListNoRadius;
        m_dib[z] = ib * 10.0;
        m_dAfh[z] = afh * 10.0;
    }
    // For L = 6 m, the positions are 0, 3000 and 6000 mm.
    m_dPosition[0] = 0.0;
    m_dPosition[1] = m_dLength / 2.0;
    m_dPosition[2] = m_dLength;
    return true;
}

bool CSMemb::SetForces(int slot, const double v[9])
{
    // v holds N, Q, M at the i end (v[0..2]) and at the j end (v[3..5]), and v[8] holds the centre
    // moment. The j-end and centre moments and the j-end axial force are negated. Moments are
    // converted ×10⁶ to N·mm and forces ×10³ to N.
    m_dMoment[0][slot] = v[2] * 1e6;
    m_dMoment[1][slot] = -v[8] * 1e6;
    m_dMoment[2][slot] = -v[5] * 1e6;
    m_dShear[0][slot] = v[1] * 1e3;
    // The centre takes the larger of the i-end shear and the j-end shear, and the larger of the
    // i-end axial force and the negated j-end axial force. For example, shears of 10 and -3 kN
    // give 10 000 N.
    m_dShear[1][slot] = std::max(v[1], v[4]) * 1e3;
    m_dShear[2][slot] = v[4] * 1e3;
    m_dAxial[0][slot] = v[0] * 1e3;
    m_dAxial[1][slot] = std::max(v[0], -v[3]) * 1e3;
    m_dAxial[2][slot] = -v[3] * 1e3;
    return true;
}

double CSMemb::GetLambda() const { return GetEulerCriticalSlenderness(m_dF); }

double CSMemb::Linear(int slot, double x) const
{
    const double Mi = m_dMoment[0][slot], Mj = m_dMoment[2][slot];
    // A straight line between the end moments. With Mi = 100 and Mj = -60, the value at L/2 is 20.
    return Mi + (Mj - Mi) * x / m_dLength;
}

double CSMemb::Parabola(int slot, double x) const
{
    const double l = m_dLength;
    // The parabola is zero at both ends and equals (Mi+Mj)/2 − Mc at midspan, so Linear − Parabola
    // passes through the stored centre moment. With 100, -60 and 50: 20 − (−30) = 50.
    const double q = 8.0 * ((m_dMoment[0][slot] + m_dMoment[2][slot]) / 2.0 - m_dMoment[1][slot]) / (l * l);
    return q * (l * x - x * x) / 2.0;
}

// Exact comparison: the seismic load is taken as having no span load only when the i-end shear is
// exactly the negated j-end shear.
bool CSMemb::SeismicWithoutSpanLoad() const { return m_dShear[0][kSeismic] == -m_dShear[2][kSeismic]; }

double CSMemb::SeismicLinear(double x) const
{
    // In that case Linear − Parabola becomes Mi − Q·x, the end moment reduced by the end shear.
    // For example, 100 − 20·5 = 0 at 5 m.
    return SeismicWithoutSpanLoad() ? m_dMoment[0][kSeismic] : Linear(kSeismic, x);
}

double CSMemb::SeismicParabola(double x) const
{
    return SeismicWithoutSpanLoad() ? m_dShear[0][kSeismic] * x : Parabola(kSeismic, x);
}

CSMemb::Segment CSMemb::GetUnbracedSegment(double x) const
{
    Segment s{0.0, m_dLength, m_dLength};
    // Intervals are added from the i end, with their count held to 0…6. An interval reaching or
    // passing L ends the scan, and x beyond the last interval falls in the remaining stretch.
    const int n = std::clamp(m_pLength->m_nIntervals, 0, CSLength::kIntervalSlots);
    double start = 0.0;
    for (int k = 0; k < n; ++k) {
        const double end = start + m_pLength->m_nInterval[k];
        if (end >= m_dLength)
            break;
        // A point exactly at an interval's end belongs to the next segment. For example, with L =
        // 6000 and intervals of 2000 and 2000, x = 2500 gives [2000, 4000] and x = 5000 gives
        // [4000, 6000].
        if (x < end) {
            s = {start, end, end - start};
            return s;
        }
        start = end;
    }
    s = {start, m_dLength, m_dLength - start};
    return s;
}

double CSMemb::GetAllowableCompression(double x) const
{
    const int z = Zone(x);
    // λ is the larger of the two slenderness ratios, each using its factor ÷1000 and the zone's
    // radius.
    const double lambda = std::max(m_pLength->m_nFactorX / 1000.0 * m_dLength / m_di[z],
                                   m_pLength->m_nFactorY / 1000.0 * m_dLength / m_di2[z]);
    return GetCompressionAllowable(m_dF, lambda, GetLambda());
}

double CSMemb::GetAllowableBending(double x, double lb, double C) const
{
    const int z = Zone(x);
    SteelBasicAllowables basic = GetSteelBasicAllowables(m_dF);
    basic.Lambda = GetLambda();
    // Of the bending allowables, only fbL is used; the basic allowables carry the Euler critical
    // slenderness.
    return GetBendingAllowables(basic, lb, m_dib[z], m_dAfh[z], C).fbL;
}

double CSMemb::GetLongTermC(double x) const
{
    // Without ib there is no lateral-buckling term, so C is returned as 0.
    if (m_dib[Zone(x)] == 0.0)
        return 0.0;
    const Segment s = GetUnbracedSegment(x);
    auto M = [this](double at) { return Linear(kLongTerm, at) - Parabola(kLongTerm, at); };
    // C comes from the moments at the unbraced segment's start, middle and end.
    return SteelListBendingCoefficient(M(s.start), M((s.start + s.end) / 2.0), M(s.end));
}

double CSMemb::GetShortTermC(double x, int direction) const
{
    if (m_dib[Zone(x)] == 0.0)
        return 0.0;
    const double sign = direction == 0 ? 1.0 : -1.0;
    const Segment s = GetUnbracedSegment(x);
    auto M = [&](double at) {
        const double Ml = Linear(kLongTerm, at) - Parabola(kLongTerm, at);
        // Without span load, the whole seismic moment changes sign with the direction. Otherwise
        // only its linear part does, and the parabola is always subtracted.
        if (SeismicWithoutSpanLoad())
            return Ml + sign * (SeismicLinear(at) - SeismicParabola(at));
        return Ml + sign * SeismicLinear(at) - SeismicParabola(at);
    };
    return SteelListBendingCoefficient(M(s.start), M((s.start + s.end) / 2.0), M(s.end));
}

CSMemb::Result CSMemb::Check() const
{
    const double kM = m_pDesign->m_dFactor[CSDesign::kMoment];
    const double kQ = m_pDesign->m_dFactor[CSDesign::kShear];
    const double kN = m_pDesign->m_dFactor[CSDesign::kAxial];
    const double F = m_dF;
    // fss = F/√3 and fsl = fss/1.5. For F = 235, these give about 135.7 and 90.5.
    const double fsl = F / (1.5 * std::sqrt(3.0)), fss = F / std::sqrt(3.0);
    const bool noSpanLoad = SeismicWithoutSpanLoad();
    Result r;
    for (int p = 0; p < kPositions; ++p) {
        Position& at = r.at[p];
        const double x = m_dPosition[p];
        // Axial and shear values are read from the slot that NearerEnd picks, while section values
        // come from the zone at x.
        const int z = Zone(x), e = NearerEnd(x);
        const double linE = SeismicLinear(x), parE = SeismicParabola(x);
        at.Ml = Linear(kLongTerm, x) - Parabola(kLongTerm, x);
        at.Me = linE - parE;
        at.Ms1 = at.Ml + kM * (linE - parE);
        // Ms2 turns the seismic moment the same way as GetShortTermC does for direction 1.
        at.Ms2 = noSpanLoad ? at.Ml - kM * (linE - parE) : at.Ml - kM * (linE + parE);
        at.Nl = m_dAxial[e][kLongTerm];
        at.Ne = m_dAxial[e][kSeismic];
        at.Ns1 = at.Nl + kN * at.Ne;
        at.Ns2 = at.Nl - kN * at.Ne;
        at.Ql = m_dShear[e][kLongTerm];
        at.Qe = m_dShear[e][kSeismic];
        // Magnitudes are added, so the sign of either shear makes no difference.
        at.Qs = std::fabs(at.Ql) + kQ * std::fabs(at.Qe);

        at.lb = GetUnbracedSegment(x).length;
        at.lambdaB = m_dib[z] != 0.0 ? at.lb / m_dib[z] : 0.0;
        at.lambdaK = std::max(m_pLength->m_nFactorX / 1000.0 * m_dLength / m_di[z],
                              m_pLength->m_nFactorY / 1000.0 * m_dLength / m_di2[z]);
        at.CL = GetLongTermC(x);
        at.CS1 = GetShortTermC(x, 0);
        at.CS2 = GetShortTermC(x, 1);
        const double fc = GetAllowableCompression(x);
        at.fbl = GetAllowableBending(x, at.lb, at.CL);
        // Non-negative axial force is checked as compression against the slenderness allowable;
        // negative axial force is checked against F/1.5.
        at.fcl = at.Nl >= 0.0 ? fc : F / 1.5;
        at.fsl = fsl;
        // Short-term allowables are 1.5 times the long-term formula, each evaluated with its own
        // C.
        at.fbs1 = 1.5 * GetAllowableBending(x, at.lb, at.CS1);
        at.fbs2 = 1.5 * GetAllowableBending(x, at.lb, at.CS2);
        at.fcs1 = at.Ns1 >= 0.0 ? 1.5 * fc : F;
        at.fcs2 = at.Ns2 >= 0.0 ? 1.5 * fc : F;
        at.fss = fss;

        const double A = m_dA[z], As = m_dAs[z], Z = m_dZ[z];
        double* ratio = at.ratio;
        ratio[0] = SteelListRatio(at.Ml, at.fbl * Z);
        ratio[1] = SteelListRatio(at.Nl, at.fcl * A);
        ratio[2] = SteelListRatio(at.Ql, at.fsl * As);
        ratio[3] = SteelListRatio(at.Ms1, at.fbs1 * Z);
        ratio[4] = SteelListRatio(at.Ms2, at.fbs2 * Z);
        ratio[5] = SteelListRatio(at.Ns1, at.fcs1 * A);
        ratio[6] = SteelListRatio(at.Ns2, at.fcs2 * A);
        ratio[7] = SteelListRatio(at.Qs, at.fss * As);
        // The last three ratios add bending and axial for each case. For example, 0.6 + 0.3 gives
        // 0.9, and a NaN in either term gives NaN.
        ratio[8] = ratio[0] + ratio[1];
        ratio[9] = ratio[3] + ratio[5];
        ratio[10] = ratio[4] + ratio[6];
    }
    for (int k = 0; k < kRatios; ++k) {
        double m = 0.0;
        for (const Position& at : r.at)
            m = std::isnan(m) || std::isnan(at.ratio[k]) ? kSteelListNaN : std::max(m, at.ratio[k]);
        r.maxima[k] = m;
        if (std::isnan(m))
            r.incomputable = true;
        else
            r.largest = std::max(r.largest, m);
    }
    return r;
}

CString CSMemb::FormatCheckSheet(const Result& r) const
{
    const double Lambda = GetLambda();
    CString text = CString::Formatted(L"部材符号：%s(%i-%i) Ｌ＝", m_strSection, m_nNodeI, m_nNodeJ) +
        FormatNumber(L"%6.1fcm", m_dLength / 10.0) +
        CString::Formatted(L" 断面：%s 材料：%s Ｆ値：%gN/mm2 Λ＝", m_strDesignation, m_strMaterial, m_dF) +
        FormatNumber(L"%6.1f", Lambda) + L"\n";
    if (m_nDetailed) {
        // The zone 0 values; i the smaller radius of gyration where the
        // second one is given.
        const double i = m_di[0] == 0.0 || (m_di2[0] != 0.0 && m_di2[0] <= m_di[0]) ? m_di2[0] : m_di[0];
        text += L"断面定数  A=" + FormatNumber(L"%5.0fmm2", m_dA[0]) + L" As=" + FormatNumber(L"%5.0fmm2", m_dAs[0]) +
            L" Z=" + FormatNumber(L"%9.0fmm3", m_dZ[0]) + L" i=" + FormatNumber(L"%6.01fmm", i);
        // ib and 89000Af/h are printed only when they are nonzero.
        if (m_dib[0] != 0.0 && m_dAfh[0] != 0.0)
            text +=
                L" 89000Af/h =" + FormatNumber(L"%8.0fmm", m_dAfh[0]) + L" ib =" + FormatNumber(L"%6.01fmm", m_dib[0]);
        else if (m_dAfh[0] != 0.0)
            text += L" 89000Af/h =" + FormatNumber(L"%8.0fmm", m_dAfh[0]);
        text += L"\n";

        text += SteelListTable(
            L"設計応力一覧",
            L"         Ml      Nl      Ql      Me      Ne      Qe     Ms1     Ms2     Ns1     Ns2      Qs ",
            L"       (kN･m)   (kN)    (kN)   (kN･m)   (kN)    (kN)  (kN･m)  (kN･m)   (kN)    (kN)     (kN)",
            [&](int p) {
                const Position& a = r.at[p];
                // Converted back to kN·m and kN for the table.
                return std::array<double, kRatios>{a.Ml / 1e6,  a.Nl / 1e3,  a.Ql / 1e3,  a.Me / 1e6,
                                                   a.Ne / 1e3,  a.Qe / 1e3,  a.Ms1 / 1e6, a.Ms2 / 1e6,
                                                   a.Ns1 / 1e3, a.Ns2 / 1e3, a.Qs / 1e3};
            },
            L" %7.01f");
        text += SteelListTable(
            L"応力度一覧",
            L"         lb     λb     λk     Ml/Z    Nl/A   Ql/As   Ms1/Z   Ms2/Z   Ns1/A   Ns2/A   Qs/As",
            L"        (cm)                   (N/mm2)                                                (N/mm2)",
            [&](int p) {
                const Position& a = r.at[p];
                const int z = Zone(m_dPosition[p]);
                const double A = m_dA[z], As = m_dAs[z], Z = m_dZ[z];
                // Stresses use the section values of the zone at that position.
                return std::array<double, kRatios>{a.lb / 10.0, a.lambdaB, a.lambdaK, a.Ml / Z,  a.Nl / A, a.Ql / As,
                                                   a.Ms1 / Z,   a.Ms2 / Z, a.Ns1 / A, a.Ns2 / A, a.Qs / As};
            },
            L" %7.01f");
        text += SteelListTable(
            L"Ｃ値・許容応力度一覧",
            L"        C(L)   C(S1)   C(S2)    fbl     fcl     fsl    fbs1    fbs2     fcs1    fcs2    fss",
            L"                              (N/mm2)                                                 (N/mm2)",
            [&](int p) {
                const Position& a = r.at[p];
                return std::array<double, kRatios>{a.CL,   a.CS1,  a.CS2,  a.fbl,  a.fcl, a.fsl,
                                                   a.fbs1, a.fbs2, a.fcs1, a.fcs2, a.fss};
            },
            L" %7.01f", L" %7.03f", 3);
    }

    // The ratio table and the maxima line are printed whether or not the detailed tables are.
    text += SteelListTable(
        L"検定値一覧", L"        Ml      Nl      Ql     Ms1     Ms2     Ns1    Ns2       Qs      M[l]    M{s1]   M[s2]",
        L"        /Mal    /Nal    /Qal   /Mas1   /Mas2   /Nas1   /Nas2    /Qas   +N[l]   +N{s1]  +N[s2]",
        [&](int p) { return std::to_array(r.at[p].ratio); }, L" %7.02f");
    text += L"       -------------------------------------------------------------------------------------\n";
    text += SteelListLine(L"最大", r.maxima, kRatios, L" %7.02f");
    // The warning line appears once any maximum exceeds 1.0.
    if (r.largest > 1.0)
        text += L"◆◆検定値が1.0を越えています。◆◆\n";
    if (r.incomputable) {
        // The values whose zero leaves a ratio without a number.
        CString zeros;
        const struct {
            const wchar_t* name;
            double value;
        } values[] = {{L"F", m_dF},      {L"L", m_dLength}, {L"A", m_dA[0]},
                      {L"As", m_dAs[0]}, {L"Z", m_dZ[0]},   {L"i", m_di[0]}};
        for (const auto& v : values)
            if (v.value == 0.0)
                zeros += (zeros.IsEmpty() ? L"" : L", ") + CString(v.name);
        // When none of them is zero, the message is the general one with no names.
        if (zeros.IsEmpty())
            text += L"◆◆算定できない検定値（#）があります。◆◆\n";
        else
            text += L"◆◆" + zeros + L" が0のため算定できない検定値（#）があります。◆◆\n";
    }
    // Two blank lines close each member's block.
    return text + L"\n\n";
}

bool CSMemb::WriteCheckSheet(CStdioFile& file)
{
    const Result r = Check();
    file.WriteString(FormatCheckSheet(r));
    // Returns true when the member has a ratio above 1.0 or a ratio without a number.
    return r.largest > 1.0 || r.incomputable;
}

} // namespace zuv2
