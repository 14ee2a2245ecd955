/*
 * Checks a steel brace under axial force at its i and j ends and draws its sheet column.
 * CheckSteelBrace reads one section from a single design-text block without bolts. It reduces the
 * gross and effective areas by the compression and tension losses and takes the slenderness from
 * the buckling lengths. It then forms the stress ratio of each load row and end against the
 * tension or compression allowable. DrawSteelBraceSheet prints the long-term values and, for each
 * end, its governing row. SteelBraceObject::Check must fill m_result before drawing.
 */
#include "zuv_common/design/SteelBraceCheck.h"

#include "framework/gdi/DC.h"
#include "zuv_common/design/SteelAllowables.h"
#include "zuv_common/design/SteelRanks.h"

#include <algorithm>
#include <cmath>

namespace {
double Slenderness(double lk, double radius)
{
    // A zero radius gives 0 instead of a division, and 0 is later read as no compression capacity.
    return radius != 0.0 ? lk / radius : 0.0;
}
} // namespace

int SteelBraceSheetWidth(const DesignSheetState& state)
{
    return state.CellWidth(27);
}

void CheckSteelBrace(const SteelBraceData& d, const DesignSheetState& state, SteelBraceResult& r)
{
    r = SteelBraceResult{};
    r.warnings = d.warnings;
    CString sectionWarnings;

    // ---- section ----
    const bool read = ReadSteelCheckSection(d.block, r.section, sectionWarnings, [](SteelCheckSection& s) {
        return ReadSteelTableStatus(s.shape, s.text.designation.dims, s.props, 0, s.text.catalogueNumber, 3.5, 1.0,
                                    1.0, 1.0);
    });
    const SteelSectionProps& p = r.section.props;
    r.grade = r.section.text.grade.c_str();
    r.A = p.m_area;
    // For example, a 10 % loss on 20 cm² leaves Aec = 18 cm².
    r.Aec = (1.0 - d.setting.m_dCompressionAreaLoss / 100.0) * p.m_area;
    r.Aet = (1.0 - d.setting.m_dTensionAreaLoss / 100.0) * p.m_effectiveArea;
    r.ix = p.m_radiusX;
    r.iy = p.m_radiusY;
    r.iv = p.m_radiusMin;
    r.F = GetSteelF(r.section.text.grade);
    if (r.F <= 0.0)
        AddWarning(sectionWarnings, UnknownGradeWarning(r.grade));
    // This rank slenderness uses ix and iy directly, even when the check below takes iv.
    const double rankLambda = std::max(d.lkx / r.ix, d.lky / r.iy);
    if (read) {
        r.rank = GetBraceRank(r.section.shape, p.m_ratioFlange, p.m_ratioWeb, r.F, rankLambda, d.tensionOnly,
                              r.rankText);
    } else {
        r.rankText = L"--"; // nothing to rank
        r.rank = 0;
    }

    // ---- slenderness: the smallest radius about both axes when the two
    // buckling lengths are equal ----
    if (d.lkx == d.lky && r.iv != 0.0 && r.iv != r.ix && r.iv != r.iy) {
        r.lambdaX = d.lkx / r.iv;
        r.lambdaY = d.lky / r.iv;
    } else if (!d.tensionOnly) {
        r.lambdaX = Slenderness(d.lkx, r.ix);
        r.lambdaY = Slenderness(d.lky, r.iy);
    }
    const double lambda = std::max(r.lambdaX, r.lambdaY);

    // ---- allowables ----
    const SteelBasicAllowables basic = GetSteelBasicAllowables(r.F);
    r.ftL = basic.ftL;
    r.ftS = basic.ftS;
    // Without slenderness the compression allowable is set to 1e-5. Any compression then fails: σ
    // = 1 N/mm² gives a ratio of 100000.
    r.fcL = lambda == 0.0 ? 1e-5 : GetCompressionAllowable(r.F, lambda);
    r.fcS = 1.5 * r.fcL;

    // ---- rows ----
    const int rows = std::clamp(state.rowCount, 1, SteelBraceResult::kRows);
    bool notFinite = false;
    for (int k = 0; k < rows; ++k) {
        const bool seismic = state.IsSeismic(k);
        r.phi[k] = seismic ? d.floorFactor[k] : 1.0;
        const double factor = seismic ? d.setting.m_dFactorAxial * r.phi[k] : 1.0;
        for (int e = 0; e < 2; ++e) {
            // A later row adds its factored force to the long-term force. For example, 10
            // long-term with 50 seismic, factor 1.5 and φ 1.2 gives 90 + 10 = 100 kN.
            double N = factor * d.forces[k][e] + (k > 0 ? d.forces[0][e] : 0.0);
            // Without a slenderness a brace takes no compression; a trace of
            // it from round-off counts as none.
            if (lambda == 0.0 && N > 0.0 && N < 0.01)
                N = 0.0;
            r.N[k][e] = N;
            // Compression uses the reduced gross area and tension uses the reduced effective area;
            // ×10 turns kN/cm² into N/mm².
            r.sigma[k][e] = N > 0.0 ? 10.0 * N / r.Aec : 10.0 * N / r.Aet;
            const double allowable = r.sigma[k][e] > 0.0 ? (k == 0 ? r.fcL : r.fcS) : (k == 0 ? r.ftL : r.ftS);
            r.ratio[k][e] = std::fabs(r.sigma[k][e] / allowable);
            const bool bad = !std::isfinite(r.ratio[k][e]);
            notFinite = notFinite || bad;
            // Failures are counted per end over all rows.
            if (bad || r.ratio[k][e] > 1.0)
                ++r.failures[e];
        }
    }
    // Each end takes its own governing row from row 1 on, and the earliest row wins a tie.
    for (int k = 1; k < rows; ++k)
        for (int e = 0; e < 2; ++e)
            if (r.ratio[k][e] > r.ratio[r.governing[e]][e])
                r.governing[e] = k;
    // An unread section or an unknown grade fails both ends.
    if (!read || r.F <= 0.0)
        for (int& f : r.failures)
            f = std::max(f, 1);
    if (notFinite)
        AddWarning(sectionWarnings, kNotFiniteWarning);

    r.warnings += sectionWarnings;
    if (r.rank == 0)
        r.warnings += steelwarn::kRankSkipped;
    else if (r.rank == 1)
        r.warnings += steelwarn::kBraceRankExceeded;
    if (r.failures[0] > 0 || r.failures[1] > 0)
        r.warnings += steelwarn::kRatioExceeded;
}

namespace {
const SheetLayout& BraceLayout()
{
    static const SheetLayout layout{
        {L" 斜材の符号", L" 斜材の位置", L" 斜材の断面", L" 鋼材の種類", L" 地震力割増し", L" Ａ      (cm2)", L" Ａec",
         L" Ａet", L" ｉx     (cm)", L" ｉy", L" ｉv[min]", L" Ｌ      (cm)", L" Ｌkx Lky(cm)", L"  λx λy",
         L" 検定位置", L" NL      (kN)", L" 加力方向", L" 応力割増し", L" NSd     (kN)", L" ftL   (N/mm2)", L" ftS",
         L" fcL", L" fcS", L" σc L (N/mm2)", L"(σt)S", L" σc/fc  L", L"(σt/ft) S", L" 判定結果"},
        {2, 5, 14, 19, 23, 25, 27, 28}};
    return layout;
}
// Dashes stand in place of the value pairs for a tension-only brace or for short-term rows.
constexpr const wchar_t* kPairDashes = L"       ---         --- ";
constexpr const wchar_t* kSingleDash = L"             ---";

CString Pair(const wchar_t* format, double a, double b)
{
    return FormatNumber(format, a) + L"  " + FormatNumber(format, b);
}

// A zero radius prints a dash instead of 0.00.
CString Radius(double v)
{
    return v == 0.0 ? CString::Formatted(L"%14s", L"-") : FormatNumber(L"%16.2f", v);
}
} // namespace

void DrawSteelBraceRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSheetHeadings(dc, cursor, state, BraceLayout());
}

void DrawSteelBraceSheet(CDC& dc, CPoint& cursor, const CDMemb& head, const SteelBraceData& d,
                         const SteelBraceResult& r, const DesignSheetState& state)
{
    SheetColumnRows rows(dc, cursor, SteelBraceSheetWidth(state), state, BraceLayout(), nullptr, 0);
    // The i-end values in the short-term rows come from gi and the j-end values from gj, so the
    // two columns can show different rows.
    const int gi = r.governing[0], gj = r.governing[1];
    rows.Head(head.m_sectionName, head.m_position);
    rows.Put(CString::Formatted(L"  %s(%s)", SteelBlockDesignation(d.block), CString(r.rankText.c_str())));
    rows.Put(CString::Formatted(L" %15s", SteelBlockGrade(d.block)));
    rows.Put(FormatNumber(L"%16.3f", d.setting.m_dFactorAxial));
    for (double v : {r.A, r.Aec, r.Aet})
        rows.Put(FormatNumber(L"%16.2f", v));
    for (double v : {r.ix, r.iy, r.iv})
        rows.Put(Radius(v));
    rows.Put(FormatNumber(L"%16.1f", head.m_length));
    rows.Put(d.tensionOnly ? CString(kPairDashes) : Pair(L"%10.1f", d.lkx, d.lky));
    rows.Put(d.tensionOnly ? CString(kPairDashes) : Pair(L"%10.1f", r.lambdaX, r.lambdaY));
    rows.Put(L"　　　ｉ端　　　　ｊ端");
    rows.Put(Pair(L"%10.1f", r.N[0][0], r.N[0][1]));
    rows.Put(rows.ShortTerm(FitCaseName(10, state.rowName[gi]) + L"  " + FitCaseName(10, state.rowName[gj]),
                            kPairDashes));
    rows.Put(rows.ShortTerm(Pair(L"%10.3f", r.phi[gi], r.phi[gj]), kPairDashes));
    rows.Put(rows.ShortTerm(Pair(L"%10.1f", r.N[gi][0], r.N[gj][1]), kPairDashes));
    rows.Put(FormatNumber(L"%16.1f", r.ftL));
    rows.Put(rows.ShortTerm(FormatNumber(L"%16.1f", r.ftS), kSingleDash));
    rows.Put(FormatNumber(L"%16.1f", r.fcL));
    rows.Put(rows.ShortTerm(FormatNumber(L"%16.1f", r.fcS), kSingleDash));
    rows.Put(Pair(L"%10.1f", r.sigma[0][0], r.sigma[0][1]));
    rows.Put(rows.ShortTerm(Pair(L"%10.1f", r.sigma[gi][0], r.sigma[gj][1]), kPairDashes));
    rows.Put(Pair(L"%10.3f", r.ratio[0][0], r.ratio[0][1]));
    rows.Put(rows.ShortTerm(Pair(L"%10.3f", r.ratio[gi][0], r.ratio[gj][1]), kPairDashes));
    // An end is NG once it has any failure.
    rows.Put(CString::Formatted(L"%10s  %10s", r.failures[0] ? L"*NG*" : L"OK", r.failures[1] ? L"*NG*" : L"OK"));
    rows.Finish(r.warnings);
}

const SteelBraceResult& SteelBraceObject::Check()
{
    CheckSteelBrace(m_data, m_run.sheet, m_result);
    return m_result;
}

void SteelBraceObject::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    const DesignSheetState& state = m_run.sheet;
    // The check and the drawing are handed over as callbacks, so a clipped column is neither
    // checked nor drawn.
    CheckAndDrawSheetColumn(cursor, GetSheetWidth(state), kSheetLines, state, clip, [this] { Check(); },
                            [&] { DrawSteelBraceSheet(dc, cursor, *this, m_data, m_result, state); });
}

void SteelBraceObject::PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSteelBraceRowLabels(dc, cursor, state);
}
