/*
 * Checks a steel beam by allowable stresses at seven positions and draws its sheet column.
 * CheckSteelBeam reads a section for each position, combines the row forces with the seismic
 * factors and derives the allowables from each position's grade and slenderness. It then forms the
 * stress ratios of every row and position, picks the governing rows and adds the deflection, the
 * brace count and the warnings into one SteelBeamResult. DrawSteelBeamSheet only formats that
 * result, in the order of BeamLayout's headings. So SteelBeamCheckObject::Check must fill m_result
 * before the sheet is drawn.
 */
#include "zuv_common/design/SteelBeamCheck.h"

#include "framework/gdi/DC.h"
#include "zuv_common/design/SteelAllowables.h"
#include "zuv_common/design/SteelRanks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {
constexpr int P = kBeamPositions;
// The same modulus as 205000 N/mm², because 1 kN/cm² is 10 N/mm².
constexpr double kSteelE = 20500.0; // kN/cm²

// The design-text block of a position: the i end, the centre for the five
// inner positions, the j end.
int BlockOf(int p)
{
    return p == 0 ? 0 : p == P - 1 ? 2 : 1;
}

// The two end positions use the end web modulus, the end bolt flags and the end shear-area loss.
// The splice positions 2 and 4 use the joint ones. The haunch and centre positions 1, 3 and 5 read
// with no bolts and the full shear area. A loss in percent becomes a kept fraction, so 20 gives
// 0.8.
SteelTableStatus ReadPosition(const CSGrdSet& s, int p, SteelCheckSection& sec)
{
    const double* dims = sec.text.designation.dims;
    if (p == 0 || p == P - 1)
        return ReadSteelTableBeamStatus(sec.shape, dims, sec.props, s.m_nWebModulusEnd, s.m_byFlangeEndBolted != 0,
                                        s.m_byWebEndBolted != 0, sec.text.catalogueNumber, 3.5,
                                        s.m_nBoltDiameter / 10.0, 1.0 - s.m_dShearAreaLossEnd / 100.0);
    if (p == 2 || p == 4)
        return ReadSteelTableBeamStatus(sec.shape, dims, sec.props, s.m_nWebModulusJoint, s.m_byFlangeJointBolted != 0,
                                        s.m_byWebJointBolted != 0, sec.text.catalogueNumber, 3.5,
                                        s.m_nBoltDiameter / 10.0, 1.0 - s.m_dShearAreaLossJoint / 100.0);
    return ReadSteelTableBeamStatus(sec.shape, dims, sec.props, 0, false, false, sec.text.catalogueNumber, 0.0, 0.0,
                                    1.0);
}
} // namespace

// M0 is the centre moment beyond the straight line between the end moments, and the factor 100
// turns kN·m·cm² into kN·cm³. Take Mi = Mj = 0, Mc = 100, L = 600 and I = 10000: δ =
// 10.417·100·360000 / 2.05e8 ≈ 1.829 cm, so the deflection is −1.829 and the ratio ≈ −328, within
// L/250.
SteelBeamDeflection GetSteelBeamDeflection(double Mi, double Mc, double Mj, double L, double I)
{
    const double M0 = Mc - (Mi + Mj) / 2.0;
    const double delta = (5.0 * M0 / 48.0 + (Mi + Mj) / 16.0) * 100.0 * L * L / (kSteelE * I);
    SteelBeamDeflection d;
    d.deflection = -delta;
    // isfinite catches both cases of I = 0: infinity from a nonzero numerator and NaN from zero
    // moments.
    if (!std::isfinite(delta)) {
        // No moment of inertia: no ratio, and the limit is not shown to hold.
        d.ratio = std::numeric_limits<double>::quiet_NaN();
        d.exceedsLimit = true;
        return d;
    }
    d.ratio = -L / delta;
    // A zero δ gives an infinite ratio, which is shown as 9999. The clamp also drops the sign.
    if (std::fabs(d.ratio) > 10000.0)
        d.ratio = 9999.0;
    // A magnitude below 250 means a deflection larger than L/250.
    d.exceedsLimit = std::fabs(d.ratio) < 250.0;
    return d;
}

int RequiredLateralBraces(double L, double iy, double F)
{
    // The negated test also sends a NaN radius to 0.
    if (!(iy > 0.0))
        return 0;
    // With L = 1200, iy = 4 and F = 235: (300 − 170) / 20 = 6.5, which rounds up to 7. With F =
    // 325: (300 − 130) / 20 = 8.5, which rounds up to 9.
    const double n = std::ceil((L / iy - (F <= 235.0 ? 170.0 : 130.0)) / 20.0);
    // The clamp keeps a negative count at 0 and keeps the cast within the int range.
    return std::isfinite(n) ? static_cast<int>(std::clamp(n, 0.0, 1e6)) : 0;
}

int SteelBeamSheetWidth(const SteelBeamData& d, const DesignSheetState& state)
{
    int c = 27;
    // Both haunches and one splice give 27 + 27 = 54 characters before CellWidth.
    for (double v : {d.haunch[0], d.joint[0], d.joint[1], d.haunch[1]})
        if (v != 0.0)
            c += 9;
    return state.CellWidth(c);
}

void CheckSteelBeam(const SteelBeamData& d, double L, const DesignSheetState& state, SteelBeamResult& r)
{
    // The result is reset so that nothing from a previously checked beam survives.
    r = SteelBeamResult{};
    r.warnings = d.warnings;
    CString sectionWarnings;
    const CSGrdSet& s = d.setting;

    // ---- positions ----
    const double distance[P] = {0, d.haunch[0], d.joint[0], L / 2, d.joint[1], d.haunch[1], 0};
    for (int p = 0; p < P; ++p) {
        r.distance[p] = distance[p];
        // The ends and the centre are always shown; the other positions are shown only when they
        // have a distance.
        r.shown[p] = p == 0 || p == 3 || p == P - 1 || distance[p] != 0.0;
    }

    // ---- section data ----
    int rank = 5;
    bool read[P] = {};
    for (int p = 0; p < P; ++p) {
        SteelCheckSection sec;
        read[p] = ReadSteelCheckSection(d.block[BlockOf(p)], sec, sectionWarnings,
                                        [&](SteelCheckSection& x) { return ReadPosition(s, p, x); });
        const SteelSectionProps& q = sec.props;
        // For a weak-axis section of shape kSteelOther or beyond, every axis-bound property is
        // taken from the other axis.
        const bool weak = sec.weakAxis && sec.shape >= kSteelOther;
        r.A[p] = q.m_area;
        r.As[p] = weak ? q.m_shearAreaY : q.m_shearAreaX;
        r.Z[p] = weak ? q.m_modulusY : q.m_modulusX;
        r.ix[p] = weak ? q.m_radiusY : q.m_radiusX;
        r.iy[p] = weak ? q.m_radiusX : q.m_radiusY;
        r.ib[p] = weak ? q.m_ibY : q.m_ibX;
        r.afh[p] = weak ? q.m_afhY : q.m_afhX;
        // Only the centre section's inertia is kept, because only the deflection uses it.
        if (p == 3)
            r.I = weak ? q.m_inertiaY : q.m_inertiaX;
        r.grade[p] = sec.text.grade.c_str();
        // Only positions 0, 3 and 6 carry a block's rank and section for the sheet head.
        if (p == 0 || p == 3 || p == P - 1) {
            const int b = BlockOf(p);
            const double F = GetSteelF(sec.text.grade);
            if (read[p]) {
                rank = std::min(rank, GetBeamRank(F, sec.shape, r.rankText[b], q.m_ratioFlange, q.m_ratioWeb));
            } else {
                r.rankText[b] = L"--";
                rank = 0;
            }
            r.section[b] = sec;
        }
        if (GetSteelF(sec.text.grade) <= 0.0)
            AddWarning(sectionWarnings, UnknownGradeWarning(r.grade[p]));
    }
    r.rank = rank;

    // ---- combination ----
    const int rows = std::clamp(state.rowCount, 1, SteelBeamResult::kRows);
    for (int k = 0; k < rows; ++k) {
        const bool seismic = state.IsSeismic(k);
        r.phi[k] = seismic ? d.shareFactor[k] : 1.0;
        // Seismic rows scale the forces by the setting factor times the share factor; the other
        // rows use 1.
        CombineShearForces(r.Q, d.forces, seismic ? s.m_dFactorShear * r.phi[k] : 1.0, k);
        CombineMoments(r.M, d.forces, seismic ? s.m_dFactorBending * r.phi[k] : 1.0, k);
        // Without this setting r.N stays zero, so every axial stress is 0.
        if (s.m_byAxialForce)
            CombineAxialForces(r.N, d.forces, seismic ? s.m_dFactorAxial * r.phi[k] : 1.0, k);
    }

    // ---- slenderness and allowables ----
    r.lkx = d.lkx;
    // With lk equal to lb, the shown weak length is L, while each position uses its own lb below.
    r.lky = s.m_byLkEqualsLb ? L : d.lky;
    for (int p = 0; p < P; ++p) {
        r.lb[p] = d.lb[p];
        const double weakLength = s.m_byLkEqualsLb ? d.lb[p] : d.lky;
        const double lx = d.lkx / r.ix[p], ly = weakLength / r.iy[p];
        // The larger slenderness governs. For example, lkx = 600 with ix = 10 gives 60, and lb =
        // 300 with iy = 4 gives 75, so the weak axis governs with lk = 300 and λ = 75.
        const bool weakGoverns = ly > lx;
        r.lk[p] = weakGoverns ? weakLength : d.lkx;
        r.radius[p] = weakGoverns ? r.iy[p] : r.ix[p];
        r.lambda[p] = r.lk[p] / r.radius[p];
        const SteelBasicAllowables basic = GetSteelBasicAllowables(GetSteelF(std::wstring_view(r.grade[p].str())));
        r.F[p] = basic.F;
        r.ftL[p] = basic.ftL;
        r.ftS[p] = basic.ftS;
        r.fsL[p] = basic.fsL;
        r.fsS[p] = basic.fsS;
        r.fcL[p] = GetCompressionAllowable(basic.F, r.lambda[p]);
        r.fcS[p] = 1.5 * r.fcL[p];
        const SteelBendingAllowables b = GetBendingAllowables(basic, d.lb[p], r.ib[p], r.afh[p]);
        r.lambdaB[p] = b.lambdaB;
        r.fb1[p] = b.fb1;
        r.fb2[p] = b.fb2;
        r.fbL[p] = b.fbL;
        r.fbS[p] = b.fbS;
    }

    // ---- stresses and ratios ----
    bool notFinite = false;
    for (int k = 0; k < rows; ++k)
        for (int p = 0; p < P; ++p) {
            const bool longTerm = k == 0;
            // Both signs of N use the gross area A here, and ×10 turns kN/cm² into N/mm².
            r.sigma[k][p] = r.N[k][p] / r.A[p] * 10.0;
            r.sigmaB[k][p] = GetBendingStress(r.M[k][p], r.Z[p]);
            r.tau[k][p] = GetShearStress(r.Q[k][p], r.As[p]);
            // A zero stress takes the tension allowable.
            const double fa = r.sigma[k][p] > 0.0 ? (longTerm ? r.fcL[p] : r.fcS[p]) : (longTerm ? r.ftL[p] : r.ftS[p]);
            const double fb = longTerm ? r.fbL[p] : r.fbS[p];
            const double fs = longTerm ? r.fsL[p] : r.fsS[p];
            // For example, σ = 20 with fc = 100 and σb = 90 with fb = 150 give 0.2 + 0.6 = 0.8.
            r.combined[k][p] = std::fabs(r.sigma[k][p] / fa) + std::fabs(r.sigmaB[k][p] / fb);
            r.shear[k][p] = std::fabs(r.tau[k][p] / fs);
            // A zero allowable, as with an unknown grade, makes the ratio infinite or NaN. This
            // counts as a failure, and it raises the warning only at a shown position.
            const bool bad = !std::isfinite(r.combined[k][p]) || !std::isfinite(r.shear[k][p]);
            if (r.shown[p])
                notFinite = notFinite || bad;
            if (bad || r.combined[k][p] > 1.0 || r.shear[k][p] > 1.0)
                ++r.failures[p];
        }
    // Only rows from 1 compete, so the long-term row never governs. The strict comparison keeps
    // the earliest row on a tie.
    for (int k = 1; k < rows; ++k)
        for (int p = 0; p < P; ++p) {
            if (r.combined[k][p] > r.combined[r.governing[p]][p])
                r.governing[p] = k;
            if (r.shear[k][p] > r.shear[r.governingQ[p]][p])
                r.governingQ[p] = k;
        }
    // An unread section or an unknown grade fails its position even when every ratio passes.
    for (int p = 0; p < P; ++p)
        if (!read[p] || r.F[p] <= 0.0)
            r.failures[p] = std::max(r.failures[p], 1);

    // ---- deflection at mid-span from the long-term moments ----
    const SteelBeamDeflection deflection = GetSteelBeamDeflection(r.M[0][0], r.M[0][3], r.M[0][P - 1], L, r.I);
    r.deflection = deflection.deflection;
    r.deflectionRatio = deflection.ratio;

    // ---- lateral braces for uniform spacing ----
    for (int p = 0; p < P; ++p)
        if (r.afh[p] != 0.0)
            r.requiredBraces = std::max(r.requiredBraces, RequiredLateralBraces(L, r.iy[p], r.F[p]));

    if (notFinite)
        AddWarning(sectionWarnings, kNotFiniteWarning);
    r.warnings += sectionWarnings;
    if (rank == 0)
        r.warnings += steelwarn::kRankSkipped;
    else if (rank == 1)
        r.warnings += steelwarn::kRankExceeded;
    if (deflection.exceedsLimit)
        r.warnings += steelwarn::kDeflection;
    int failed = 0;
    // The call is used here only to count the failed shown positions.
    FormatVerdictRow(r.failures, r.shown, P, &failed);
    if (failed > 0)
        r.warnings += steelwarn::kRatioExceeded;
}

namespace {
const SheetLayout& BeamLayout()
{
    // One static layout serves the row labels and every column, so the headings and the values
    // stay aligned line for line.
    static const SheetLayout layout{
        {L" はりの符号", L" はりの位置", L" 左端断面", L" 中央断面", L" 右端断面", L" 鋼材の種類", L" Ｌ/Lkx/Lky(cm)",
         L" kNe,kQe,kMe", L" 検定位置", L"     (cm)", L" Ａ (cm2)", L" Ａs(cm2)", L" Ｚ (cm3)", L" ｉ (cm )",
         L" 89000Af/h(cm)", L" ｉb(cm )", L" ｌb(cm )", L" λb", L" 座屈長さ(cm)", L" 細 長 比", L" NL (kN)",
         L" ML (kN･m)", L" 加力方向", L" 応力割増し", L" NSd(kN)", L" MSd(kN･m)", L" QL (kN)", L" 加力方向",
         L" QSd(kN)", L" ftL(N/mm2)", L" ftS", L" fcL(N/mm2)", L" fcS", L" C  ", L" fb1(N/mm2)", L" fb2", L" fbL",
         L" fbS", L" fsL(N/mm2)", L" fsS", L" σcL(N/mm2)", L" σcS", L" σbL(N/mm2)", L" σbS", L" τL (N/mm2)",
         L" τS", L"σc/fc+σb/fb", L"", L" τ/fs", L"", L" 中央撓み", L" 横補剛(均等)", L" 判定結果"},
        {2, 8, 20, 26, 29, 33, 38, 40, 46, 50, 52, 53}};
    return layout;
}
} // namespace

void DrawSteelBeamRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSheetHeadings(dc, cursor, state, BeamLayout());
}

void DrawSteelBeamSheet(CDC& dc, CPoint& cursor, const CDMemb& head, const SteelBeamData& d, const SteelBeamResult& r,
                        const DesignSheetState& state)
{
    // Positions not shown are left blank in every per-position row.
    const BYTE* f = r.shown;
    SheetColumnRows rows(dc, cursor, SteelBeamSheetWidth(d, state), state, BeamLayout(), f, P);
    // The value at each position's governing row (blank where row 0 governs).
    auto governed = [&](const BeamCombinedTable& t, const int* gov, int decimals) {
        return rows.ShortTerm(FormatCaseValueRow(&t[0][0], gov, decimals, f, P));
    };
    rows.Head(head.m_sectionName, head.m_position);
    for (int b = 0; b < 3; ++b)
        rows.Put(CString::Formatted(L" %s(%2s)", SteelBlockDesignation(d.block[b]), CString(r.rankText[b].c_str())));
    rows.Put(FormatTextRow(r.grade, f, P));
    rows.Put(FormatNumber(L" %8.1f", head.m_length) + FormatNumber(L"/%8.1f", r.lkx) + FormatNumber(L"/%8.1f", r.lky));
    rows.Put(FormatNumber(L" %8.3f", d.setting.m_dFactorAxial) + FormatNumber(L" %8.3f", d.setting.m_dFactorShear) +
             FormatNumber(L" %8.3f", d.setting.m_dFactorBending));
    rows.Put(FormatBeamPositionHeader(f));
    for (const auto& [values, decimals] : {std::pair{r.distance, 1}, {r.A, 1}, {r.As, 1}, {r.Z, 1}, {r.radius, 2},
                                           {r.afh, 0}, {r.ib, 1}, {r.lb, 1}, {r.lambdaB, 1}, {r.lk, 1},
                                           {r.lambda, 1}, {r.N[0], 1}, {r.M[0], 1}})
        rows.Put(rows.Values(values, decimals));
    // These rows are filled through ShortTerm; the name and the factor of each position's
    // governing row come first.
    rows.Put(rows.ShortTerm(FormatCaseNameRow(state, r.governing, f, P)));
    rows.Put(rows.ShortTerm(FormatIndexedValueRow(r.phi, r.governing, f, P)));
    rows.Put(governed(r.N, r.governing, 1));
    rows.Put(governed(r.M, r.governing, 1));
    rows.Put(rows.Values(r.Q[0], 1));
    rows.Put(rows.ShortTerm(FormatCaseNameRow(state, r.governingQ, f, P)));
    rows.Put(governed(r.Q, r.governingQ, 1));
    rows.PutAllowables(r.ftL, r.ftS, r.fcL, r.fcS, r.fb1, r.fb2, r.fbL, r.fbS);
    rows.Put(rows.Values(r.fsL, 1));
    rows.Put(rows.ShortTerm(rows.Values(r.fsS, 1)));
    rows.Put(rows.Values(r.sigma[0], 1));
    rows.Put(governed(r.sigma, r.governing, 1));
    rows.Put(rows.Values(r.sigmaB[0], 1));
    rows.Put(governed(r.sigmaB, r.governing, 1));
    rows.Put(rows.Values(r.tau[0], 1));
    rows.Put(governed(r.tau, r.governingQ, 1));
    rows.Put(rows.Values(r.combined[0], 3));
    rows.Put(governed(r.combined, r.governing, 3));
    rows.Put(rows.Values(r.shear[0], 3));
    rows.Put(governed(r.shear, r.governingQ, 3));
    // The deflection is given in cm together with the L/ratio figure computed in the check.
    rows.Put(L"　δc＝" + FormatNumber(L"%6.3f", r.deflection) + L"cm ＝Ｌ/" + FormatNumber(L"%-8.0f", r.deflectionRatio));
    // The required brace count is printed beside the designed bracing points.
    rows.Put(CString::Formatted(L"　必要数：%-3i 設計値：%-3i", r.requiredBraces, d.bracingPoints));
    rows.Put(FormatVerdictRow(r.failures, f, P));
    rows.Finish(r.warnings);
}

const SteelBeamResult& SteelBeamCheckObject::Check()
{
    CheckSteelBeam(m_data, m_length, m_run.sheet, m_result);
    return m_result;
}

void SteelBeamCheckObject::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    // The check and the drawing are passed in as callbacks, so the helper can skip both for a
    // clipped column while still moving the cursor.
    CheckAndDrawSheetColumn(cursor, GetSheetWidth(), kSteelBeamSheetLines, m_run.sheet, clip, [this] { Check(); },
                            [&] { DrawSteelBeamSheet(dc, cursor, *this, m_data, m_result, m_run.sheet); });
}
