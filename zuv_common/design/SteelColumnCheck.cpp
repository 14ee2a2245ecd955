/*
 * Checks a steel column by allowable stress at four check ends, where e = end + 2 × dir, so 0 and
 * 1 are the i and j ends about X and 2 and 3 the same ends about Y, and draws the result as one
 * sheet column. CheckSteelColumn runs in stages. It reads both end sections and ranks them,
 * derives per-end allowables, builds every row's design forces, then computes stresses, ratios,
 * governing rows and failure counts into SteelColumnResult. DrawSteelColumnSheet only formats that
 * result, so the check must be made first. SteelColumnObject hands both steps as callbacks to
 * CheckAndDrawSheetColumn.
 */
#include "zuv_common/design/SteelColumnCheck.h"

#include "framework/gdi/DC.h"
#include "zuv_common/design/DesignMember.h"
#include "zuv_common/design/SteelAllowables.h"
#include "zuv_common/design/SteelRanks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr int kEnds = 4;
// End flags handed to the sheet formatters with kEnds; the four set entries match the four check
// ends.
constexpr BYTE kAllEnds[7] = {1, 1, 1, 1, 0, 0, 0};

// The same end about the other direction: 0↔2 and 1↔3, e.g. (1 + 2) % 4 = 3.
int Partner(int e)
{
    return (e + 2) % 4;
}

// The cold-formed tube increase of each end in seismic rows, judged on the
// i-end grade.
void TubeIncrease(const SteelColumnData& d, const CString& gradeI, double f[2])
{
    // Only the i-end grade is tested, so in options 1 and 2 the j end gets the i end's factor too.
    const bool bcp = gradeI.Find(L"BCP") >= 0, bcr = gradeI.Find(L"BCR") >= 0, stkr = gradeI.Find(L"STKR") >= 0;
    f[0] = f[1] = 1.0;
    switch (d.setting.m_nStkrIncrease) {
    // The tests run in order, so a grade containing both "BCP" and "BCR" takes the BCP value; e.g.
    // option 1 with a BCR grade gives 1.2 at both ends.
    case 1: f[0] = f[1] = bcp ? 1.1 : bcr ? 1.2 : stkr ? 1.3 : 1.0; break;
    case 2: f[0] = f[1] = bcp ? 1.2 : bcr ? 1.3 : stkr ? 1.4 : 1.0; break;
    // Option 3 raises only an STKR end at the column base, e.g. i end at the base and j end not
    // gives {1.4, 1.0}.
    case 3:
        for (int end = 0; end < 2; ++end)
            f[end] = stkr && d.endPosition[end] == kEndPositionColumnBase ? 1.4 : 1.0;
        break;
    // Any other option leaves both factors at 1.
    default: break;
    }
}

// The seismic increase factors of N, Q and M in a direction.
void SeismicFactors(const CSClmSet& s, int e, double k[3])
{
    // Ends 0 and 1 take the X factors, 2 and 3 the Y factors.
    const bool x = e < 2;
    k[0] = x ? s.m_dFactorAxialX : s.m_dFactorAxialY;
    k[1] = x ? s.m_dFactorShearX : s.m_dFactorShearY;
    k[2] = x ? s.m_dFactorBendingX : s.m_dFactorBendingY;
}

} // namespace

int SteelColumnSheetWidth(const DesignSheetState& state)
{
    return state.CellWidth(9 * 4);
}

// Resets r so nothing from an earlier check survives; each later stage reads the arrays the stage
// before it wrote, so the order of the stages must stay.
void CheckSteelColumn(const SteelColumnData& d, const DesignSheetState& state, SteelColumnResult& r)
{
    r = SteelColumnResult{};
    // The gathering warnings lead; section, rank and ratio warnings are appended at the end.
    r.warnings = d.warnings;
    CString sectionWarnings;

    // ---- section data of both ends ----
    const double kAe = 1.0 - d.setting.m_dTensionAreaLoss / 100.0;
    // Loss percentages become keep factors, e.g. a 15 % loss gives 0.85.
    const double kx = 1.0 - d.setting.m_dShearAreaLossX / 100.0, ky = 1.0 - d.setting.m_dShearAreaLossY / 100.0;
    // Rank starts above any real rank and takes the minimum over both ends, so the worse end
    // governs; 0 from an unread end cannot be raised again.
    int rank = 5;
    for (int end = 0; end < 2; ++end) {
        SteelCheckSection& s = r.section[end];
        // The callback computes the section's properties from the table with the loss factors
        // above.
        ReadSteelCheckSection(d.block[end], s, sectionWarnings, [&](SteelCheckSection& sec) {
            return ReadSteelTableStatus(sec.shape, sec.text.designation.dims, sec.props, d.setting.m_nWebModulus,
                                        sec.text.catalogueNumber, 3.5, kAe, kx, ky);
        });
        const SteelSectionProps& p = s.props;
        const bool swap = s.shape >= kSteelOther && s.weakAxis;
        for (int dir = 0; dir < 2; ++dir) {
            const int e = end + 2 * dir;
            // With swap set, direction 0 reads the Y properties and direction 1 the X properties.
            const bool useX = (dir == 0) != swap;
            r.tube[e] = s.shape == kSteelTube;
            r.A[e] = p.m_area;
            r.Ae[e] = p.m_effectiveArea;
            r.As[e] = useX ? p.m_shearAreaX : p.m_shearAreaY;
            r.Z[e] = useX ? p.m_modulusX : p.m_modulusY;
            const double radius = useX ? p.m_radiusX : p.m_radiusY;
            // A zero m_radiusMin means no minimum radius, so the direction's own radius is used.
            r.i[e] = p.m_radiusMin != 0.0 && p.m_radiusMin <= radius ? p.m_radiusMin : radius;
            r.afh[e] = useX ? p.m_afhX : p.m_afhY;
            r.ib[e] = useX ? p.m_ibX : p.m_ibY;
            r.grade[e] = s.text.grade.c_str();
        }
        const double F = GetSteelF(s.text.grade);
        // A section not read has no ratios to rank: the rank is skipped.
        if (s.read) {
            rank = std::min(rank, GetColumnRank(F, s.shape, r.rankText[end], p.m_ratioFlange, p.m_ratioWeb));
        } else {
            r.rankText[end] = L"--";
            // Rank 0 marks the rank as skipped and stays the result whichever end was unread.
            rank = 0;
        }
        // An F of zero or below also forces this end to fail further down.
        if (F <= 0.0)
            AddWarning(sectionWarnings, UnknownGradeWarning(s.text.grade.c_str()));
    }
    r.rank = rank;
    // Rank 0 warns that the rank was skipped, rank 1 that it was exceeded; an empty slot may later
    // take the slenderness warning.
    CString rankWarning = rank == 0 ? steelwarn::kRankSkipped : rank == 1 ? steelwarn::kColumnRankExceeded : L"";

    // ---- allowables per end ----
    for (int e = 0; e < kEnds; ++e) {
        // X ends use lkx and Y ends lky, e.g. lk 350 cm over i 10 cm gives λ 35.
        r.lk[e] = d.lk[e < 2 ? 0 : 1];
        r.lambda[e] = r.lk[e] / r.i[e];
    }
    for (int e = 0; e < kEnds; ++e) {
        // e % 2 picks the section: even ends are the i end, odd ends the j end.
        const SteelBasicAllowables basic = GetSteelBasicAllowables(GetSteelF(r.section[e % 2].text.grade));
        r.F[e] = basic.F;
        r.ftL[e] = basic.ftL;
        r.ftS[e] = basic.ftS;
        // Both directions of an end buckle on the larger slenderness, e.g. λ 40 about X and 60
        // about Y both give fc at 60.
        r.fcL[e] = GetCompressionAllowable(basic.F, std::max(r.lambda[e], r.lambda[Partner(e)]));
        r.fcS[e] = 1.5 * r.fcL[e];
        // d.lb is ordered X i, X j, Y i, Y j, the same order as e.
        r.lb[e] = d.lb[e];
        const SteelBendingAllowables b = GetBendingAllowables(basic, d.lb[e], r.ib[e], r.afh[e]);
        r.lambdaB[e] = b.lambdaB;
        r.fb1[e] = b.fb1;
        r.fb2[e] = b.fb2;
        r.fbL[e] = b.fbL;
        r.fbS[e] = b.fbS;
    }

    // ---- design forces of every row ----
    double tube[2];
    // The tube factors come from the i-end grade and are indexed by end (e % 2).
    TubeIncrease(d, r.grade[0], tube);
    // Clamped so row 0 always exists and the tables are never overrun.
    const int rows = std::clamp(state.rowCount, 1, SteelColumnResult::kRows);
    for (int k = 0; k < rows; ++k) {
        const bool seismic = state.IsSeismic(k);
        r.floorFactor[k] = seismic ? d.floorFactor[k] : 1.0;
        for (int e = 0; e < kEnds; ++e) {
            // Each row holds six forces of the i end followed by six of the j end.
            const int at = e % 2 == 0 ? 0 : 6;
            const bool x = e < 2;
            // N at offset 0; about X Qz (2) and My (4), about Y Qy (1) and Mz (5).
            const double R[3] = {d.forces[k][at], d.forces[k][at + (x ? 2 : 1)], d.forces[k][at + (x ? 4 : 5)]};
            // The long-term row is added to every later row; row 0 adds nothing. E.g. long-term N
            // 100 plus seismic N 20 with factor 1.5 gives 130.
            const double L[3] = {k > 0 ? d.forces[0][at] : 0.0, k > 0 ? d.forces[0][at + (x ? 2 : 1)] : 0.0,
                                 k > 0 ? d.forces[0][at + (x ? 4 : 5)] : 0.0};
            double factor[3] = {1, 1, 1};
            r.tubeFactor[k][e] = 1.0;
            if (seismic) {
                SeismicFactors(d.setting, e, factor);
                // The tube factor is recorded only for seismic rows; other rows show 1.
                r.tubeFactor[k][e] = tube[e % 2];
                // E.g. an axial factor of 1.5, a floor factor of 1.2 and a tube factor of 1.1 give
                // 1.98.
                for (double& f : factor)
                    f *= r.floorFactor[k] * tube[e % 2];
            }
            r.N[k][e] = L[0] + factor[0] * R[0];
            r.Q[k][e] = L[1] + factor[1] * R[1];
            r.M[k][e] = L[2] + factor[2] * R[2];
        }
    }

    // ---- stresses and ratios ----
    bool notFinite = false;
    for (int k = 0; k < rows; ++k) {
        // Row 0 is checked against long-term allowables, every other row against short-term ones.
        const bool longTerm = k == 0;
        for (int e = 0; e < kEnds; ++e) {
            r.sigma[k][e] = GetAxialStress(r.N[k][e], r.A[e], r.Ae[e]);
            r.sigmaB[k][e] = GetBendingStress(r.M[k][e], r.Z[e]);
            r.tau[k][e] = GetShearStress(r.Q[k][e], r.As[e]);
        }
        for (int e = 0; e < kEnds; ++e) {
            const int o = Partner(e);
            const double ft = longTerm ? r.ftL[e] : r.ftS[e];
            const double fc = longTerm ? r.fcL[e] : r.fcS[e];
            const double fb = longTerm ? r.fbL[e] : r.fbS[e];
            const double fbOther = longTerm ? r.fbL[o] : r.fbS[o];
            // A positive σ is compression, so it is divided by fc; tension and zero use ft.
            const double axial = r.sigma[k][e] > 0.0 ? r.sigma[k][e] / fc : r.sigma[k][e] / ft;
            // Tubes take the resultant of both moments at the end (30 and 40 give 50). The 1000
            // turns kN·m over cm³ into N/mm².
            if (r.tube[e])
                r.combined[k][e] = std::fabs(axial) + std::sqrt(r.M[k][e] * r.M[k][e] + r.M[k][o] * r.M[k][o]) *
                                                          1000.0 / (r.Z[e] * fb);
            else
                r.combined[k][e] = std::fabs(axial) + std::fabs(r.sigmaB[k][e] / fb) +
                                   std::fabs(r.sigmaB[k][o] / fbOther);
            // Absolute axial and bending stresses are added before τ enters, over ft.
            const double s = std::fabs(r.sigma[k][e]) + std::fabs(r.sigmaB[k][e]);
            r.equivalent[k][e] = std::sqrt(s * s + 3.0 * r.tau[k][e] * r.tau[k][e]) / ft;
            // Only compressed ends with λ above 200 set this, and only when no rank warning is
            // set.
            if (r.sigma[k][e] > 0.0 && r.lambda[e] > 200.0 && rankWarning.IsEmpty())
                rankWarning = steelwarn::kSlenderness;
            // A non-finite ratio counts as a failure and raises one shared warning.
            const bool bad = !std::isfinite(r.combined[k][e]) || !std::isfinite(r.equivalent[k][e]);
            notFinite = notFinite || bad;
            if (bad || r.combined[k][e] > 1.0 || r.equivalent[k][e] > 1.0)
                ++r.failures[e];
        }
    }
    // Only rows from 1 compete and the test is strict, so on a tie the earlier row stays.
    for (int k = 1; k < rows; ++k)
        for (int e = 0; e < kEnds; ++e) {
            if (r.combined[k][e] > r.combined[r.governing[e]][e])
                r.governing[e] = k;
            if (r.equivalent[k][e] > r.equivalent[r.governingEq[e]][e])
                r.governingEq[e] = k;
        }
    // An end whose section could not be read, or whose grade has no F, is
    // never passed.
    for (int e = 0; e < kEnds; ++e)
        if (!r.section[e % 2].read || r.F[e] <= 0.0)
            r.failures[e] = std::max(r.failures[e], 1);
    if (notFinite)
        AddWarning(sectionWarnings, kNotFiniteWarning);

    r.warnings += sectionWarnings + rankWarning;
    int failed = 0;
    // Only the count of failed ends written through the last argument is used here.
    FormatVerdictRow(r.failures, kAllEnds, kEnds, &failed);
    if (failed > 0)
        r.warnings += steelwarn::kRatioExceeded;
}

namespace {
// Built once as a function-local static and shared by the headings and every column.
const SheetLayout& ColumnLayout()
{
    static const SheetLayout layout{
        {L" 柱の符号", L" 柱の位置", L" 柱の断面:j端", L" 　　　　:i端", L" 鋼材の種類", L" 地震力割増し", L" kNe,kQe,kMe",
         L" 階  高 (cm)", L" 検定位置", L" Ａ (cm2)", L" Ａe(cm2)", L" Ａs(cm2)", L" Ｚ (cm3)", L" ｉ (cm )",
         L" 89000Af/h(cm)", L" ｉb(cm )", L" ｌb(cm )", L" λb     ", L" 座屈長さ(cm)", L" 細 長 比", L" NL (kN)",
         L" ML (kN･m)", L" 加力方向", L" 応力割増し1", L"    〃     2", L" NSd(kN)", L" MSd(kN･m)", L" QL (kN)",
         L" 加力方向", L" QSd(kN)", L" ftL(N/mm2)", L" ftS", L" fcL(N/mm2)", L" fcS", L" C  ", L" fb1(N/mm2)",
         L" fb2", L" fbL", L" fbS", L" σcL(N/mm2)", L" σcS", L" σbL(N/mm2)", L" σbS", L" τL (N/mm2)", L" τS",
         L"σc/fc+σb/fb", L"", L"√(σ^2+3τ^2)", L"           /ft", L" 判定結果"},
        {2, 8, 20, 22, 27, 30, 34, 39, 45, 49, 50}};
    return layout;
}
} // namespace

void DrawSteelColumnRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSheetHeadings(dc, cursor, state, ColumnLayout());
}

void DrawSteelColumnSheet(CDC& dc, CPoint& cursor, const CDMemb& head, const SteelColumnData& d,
                          const SteelColumnResult& r, const DesignSheetState& state)
{
    const BYTE* f = kAllEnds;
    SheetColumnRows rows(dc, cursor, SteelColumnSheetWidth(state), state, ColumnLayout(), f, kEnds);
    // The value at each end's governing row.
    auto governed = [&](const double (&t)[SteelColumnResult::kRows][4], const int* gov, int decimals) {
        // Picks each end's value at that end's governing row.
        return rows.ShortTerm(FormatColumnEndValueRow(&t[0][0], gov, decimals, f, kEnds));
    };
    rows.Head(head.m_sectionName, head.m_position);
    // Identical end blocks print the designation once; the second line prints a marker instead.
    const bool same = d.block[0] == d.block[1];
    const CString designI = SteelBlockDesignation(d.block[0]), designJ = SteelBlockDesignation(d.block[1]);
    const CString rankI = r.rankText[0].c_str(), rankJ = r.rankText[1].c_str();
    // When the blocks differ, the first line shows the j end and the second the i end.
    rows.Put(CString::Formatted(L" %s(%2s)", same ? designI : designJ, same ? rankI : rankJ));
    rows.Put(same ? CString(L"      同 上") : CString::Formatted(L" %s(%2s)", designI, rankI));
    // The j-end block's grade is printed first, the i-end block's second.
    rows.Put(CString::Formatted(L"  柱頭:%-7s  ／  柱脚:%-7s", SteelBlockGrade(d.block[1]), SteelBlockGrade(d.block[0])));
    rows.Put(L"  Ｘ方向：" + FormatNumber(L"%8.3f", d.setting.m_dFactorAxialX) + L" " +
             FormatNumber(L"%8.3f", d.setting.m_dFactorShearX) + L" " +
             FormatNumber(L"%8.3f", d.setting.m_dFactorBendingX));
    rows.Put(L"  Ｙ方向：" + FormatNumber(L"%8.3f", d.setting.m_dFactorAxialY) + L" " +
             FormatNumber(L"%8.3f", d.setting.m_dFactorShearY) + L" " +
             FormatNumber(L"%8.3f", d.setting.m_dFactorBendingY));
    rows.Put(FormatNumber(L" %9.2f", d.storyHeight) + L"\t(" + FormatNumber(L"%9.2f", head.m_length) + L")");
    rows.Put(FormatColumnEndHeader(f));
    // Each pair is a per-end array and its decimals; N[0] and M[0] are the long-term row.
    for (const auto& [values, decimals] : {std::pair{r.A, 1}, {r.Ae, 1}, {r.As, 1}, {r.Z, 1}, {r.i, 2}, {r.afh, 0},
                                           {r.ib, 2}, {r.lb, 1}, {r.lambdaB, 1}, {r.lk, 1}, {r.lambda, 1},
                                           {r.N[0], 1}, {r.M[0], 1}})
        rows.Put(rows.Values(values, decimals));
    rows.Put(rows.ShortTerm(FormatCaseNameRow(state, r.governing, f, kEnds)));
    rows.Put(governed(r.tubeFactor, r.governing, 1));
    rows.Put(rows.ShortTerm(FormatIndexedValueRow(r.floorFactor, r.governing, f, kEnds)));
    rows.Put(governed(r.N, r.governing, 1));
    rows.Put(governed(r.M, r.governing, 1));
    // Shear enters only the equivalent-stress ratio, so its governing row comes from governingEq.
    rows.Put(rows.Values(r.Q[0], 1));
    rows.Put(rows.ShortTerm(FormatCaseNameRow(state, r.governingEq, f, kEnds)));
    rows.Put(governed(r.Q, r.governingEq, 1));
    rows.PutAllowables(r.ftL, r.ftS, r.fcL, r.fcS, r.fb1, r.fb2, r.fbL, r.fbS);
    rows.Put(rows.Values(r.sigma[0], 1));
    rows.Put(governed(r.sigma, r.governing, 1));
    rows.Put(rows.Values(r.sigmaB[0], 1));
    rows.Put(governed(r.sigmaB, r.governing, 1));
    rows.Put(rows.Values(r.tau[0], 1));
    rows.Put(governed(r.tau, r.governingEq, 1));
    rows.Put(rows.Values(r.combined[0], 3));
    rows.Put(governed(r.combined, r.governing, 3));
    rows.Put(rows.Values(r.equivalent[0], 3));
    rows.Put(governed(r.equivalent, r.governingEq, 3));
    rows.Put(FormatVerdictRow(r.failures, f, kEnds));
    rows.Finish(r.warnings);
}

const SteelColumnResult& SteelColumnObject::Check()
{
    CheckSteelColumn(m_data, m_run.sheet, m_result);
    return m_result;
}

void SteelColumnObject::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    const DesignSheetState& state = m_run.sheet;
    // The draw callback reads m_result, which only the check callback fills.
    CheckAndDrawSheetColumn(cursor, SteelColumnSheetWidth(state), kSteelColumnSheetLines, state, clip, [this] { Check(); },
                            [&] { DrawSteelColumnSheet(dc, cursor, *this, m_data, m_result, state); });
}

void SteelColumnObject::PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSteelColumnRowLabels(dc, cursor, state);
}
