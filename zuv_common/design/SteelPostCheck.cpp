#include "zuv_common/design/SteelPostCheck.h"

#include "framework/gdi/DC.h"
#include "zuv_common/design/SteelAllowables.h"
#include "zuv_common/design/SteelRanks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {
constexpr double kPostSteelE = 20500.0; // kN/cm²
constexpr BYTE kPostCells[kBeamPositions] = {1, 1, 1, 0, 0, 0, 0};
// Slots of a position's six forces.
enum PostForce : int { kPostN = 0, kPostQy, kPostQz, kPostT, kPostMy, kPostMz };

// The end sections read with the conditions' end data, the centre whole.
SteelTableStatus ReadPostSection(const CSGrdSet& s, int k, SteelCheckSection& sec)
{
    const double* dims = sec.text.designation.dims;
    if (k != 1)
        return ReadSteelTableBeamStatus(sec.shape, dims, sec.props, s.m_nWebModulusEnd, s.m_byFlangeEndBolted != 0,
                                        s.m_byWebEndBolted != 0, sec.text.catalogueNumber, 3.5,
                                        s.m_nBoltDiameter / 10.0, 1.0 - s.m_dShearAreaLossEnd / 100.0);
    return ReadSteelTableBeamStatus(sec.shape, dims, sec.props, 0, false, false, sec.text.catalogueNumber, 0.0, 0.0,
                                    1.0);
}

// The mid-span deflection (cm) of a member of length L from the moments at
// its i end, centre and j end (kN·m): the simple beam's parabola on the
// line between the end moments.
double PostDeflection(double Mi, double Mc, double Mj, double L, double I)
{
    if (!(I > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    return 5.0 * (Mc - (Mi + Mj) * 0.5) * 100.0 * L * L / 48.0 / kPostSteelE / I +
           (Mi + Mj) * 100.0 * L * L * 0.0625 / kPostSteelE / I;
}
} // namespace

int SteelPostSheetWidth(const DesignSheetState& state)
{
    return state.CellWidth(27);
}

void CheckSteelPost(const SteelPostData& d, double L, const DesignSheetState& state, SteelPostResult& r)
{
    r = SteelPostResult{};
    r.warnings = d.warnings;
    CString sectionWarnings;

    // ---- section data ----
    int rank = 5;
    bool judged[3] = {};
    for (int k = 0; k < 3; ++k) {
        SteelCheckSection& sec = r.section[k];
        const bool read = ReadSteelCheckSection(d.block[k], sec, sectionWarnings,
                                                [&](SteelCheckSection& x) { return ReadPostSection(d.setting, k, x); });
        const SteelSectionProps& q = sec.props;
        const bool swap = sec.weakAxis && sec.shape >= kSteelOther;
        for (int dir = 0; dir < 2; ++dir) {
            const int i = k + 3 * dir;
            const bool useX = (dir == 0) != swap;
            r.As[i] = useX ? q.m_shearAreaX : q.m_shearAreaY;
            r.Z[i] = useX ? q.m_modulusX : q.m_modulusY;
            r.radius[i] = useX ? q.m_radiusX : q.m_radiusY;
            r.afh[i] = useX ? q.m_afhX : q.m_afhY;
            r.ib[i] = useX ? q.m_ibX : q.m_ibY;
        }
        r.A[k] = q.m_area;
        if (k == 1) {
            r.Ix = swap ? q.m_inertiaY : q.m_inertiaX;
            r.Iy = swap ? q.m_inertiaX : q.m_inertiaY;
        }
        r.grade[k] = sec.text.grade.c_str();
        const double F = GetSteelF(sec.text.grade);
        // Without properties or F there is nothing to rank.
        if (read && F > 0.0) {
            rank = std::min(rank, GetBeamRank(F, sec.shape, r.rankText[k], q.m_ratioFlange, q.m_ratioWeb));
        } else {
            r.rankText[k] = L"--";
            rank = 0;
        }
        if (F <= 0.0)
            AddWarning(sectionWarnings, UnknownGradeWarning(r.grade[k]));
        judged[k] = read && F > 0.0;
    }
    r.rank = rank;

    // ---- slenderness and allowables ----
    r.lkx = d.lk[0];
    r.lky = d.lk[1];
    for (int k = 0; k < 3; ++k) {
        const double lx = d.lk[0] / r.radius[k], ly = d.lk[1] / r.radius[k + 3];
        const bool yGoverns = ly > lx;
        r.lambda[k] = yGoverns ? ly : lx;
        r.lk[k] = yGoverns ? d.lk[1] : d.lk[0];
        const SteelBasicAllowables basic = GetSteelBasicAllowables(GetSteelF(r.section[k].text.grade));
        r.F[k] = basic.F;
        r.ftL[k] = basic.ftL;
        r.ftS[k] = basic.ftS;
        r.fsL[k] = basic.fsL;
        r.fsS[k] = basic.fsS;
        r.fcL[k] = GetCompressionAllowable(basic.F, r.lambda[k]);
        r.fcS[k] = 1.5 * r.fcL[k];
        for (int dir = 0; dir < 2; ++dir) {
            const int i = k + 3 * dir;
            r.lb[i] = d.lb[dir][k];
            const SteelBendingAllowables b = GetBendingAllowables(basic, r.lb[i], r.ib[i], r.afh[i]);
            r.lambdaB[i] = b.lambdaB;
            r.fb1[i] = b.fb1;
            // The general member's fb2 stays within 0 to ftL (fbL is the larger
            // of fb1 and fb2 either way).
            r.fb2[i] = std::max(b.fb2, 0.0);
            r.fbL[i] = b.fbL;
            r.fbS[i] = b.fbS;
        }
    }

    // ---- forces, stresses and ratios of every row ----
    const int rows = std::clamp(state.rowCount, 1, SteelPostResult::kRows);
    bool notFinite = false;
    for (int c = 0; c < rows; ++c) {
        const bool longTerm = c == 0;
        const auto total = [&](int k, int slot) { return d.forces[c][k][slot] + (longTerm ? 0.0 : d.forces[0][k][slot]); };
        for (int k = 0; k < 3; ++k) {
            r.N[c][k] = total(k, kPostN);
            r.M[c][k] = total(k, kPostMy);
            r.M[c][k + 3] = total(k, kPostMz);
            r.Q[c][k] = total(k, kPostQz);
            r.Q[c][k + 3] = total(k, kPostQy);
            r.sigma[c][k] = r.N[c][k] / r.A[k] * 10.0;
            const double fa = r.sigma[c][k] > 0.0 ? (longTerm ? r.fcL[k] : r.fcS[k]) : (longTerm ? r.ftL[k] : r.ftS[k]);
            const double ft = longTerm ? r.ftL[k] : r.ftS[k];
            for (int dir = 0; dir < 2; ++dir) {
                const int i = k + 3 * dir;
                r.sigmaB[c][i] = GetBendingStress(r.M[c][i], r.Z[i]);
                r.tau[c][i] = GetShearStress(r.Q[c][i], r.As[i]);
                r.axialRatio[c][i] = r.sigma[c][k] / fa;
                r.bendingRatio[c][i] = r.sigmaB[c][i] / (longTerm ? r.fbL[i] : r.fbS[i]);
                const double normal = std::fabs(r.sigma[c][k]) + std::fabs(r.sigmaB[c][i]);
                r.combinedRatio[c][i] = std::sqrt(normal * normal + 3.0 * r.tau[c][i] * r.tau[c][i]) / ft;
            }
            r.interaction[c][k] =
                std::fabs(r.axialRatio[c][k]) + std::fabs(r.bendingRatio[c][k]) + std::fabs(r.bendingRatio[c][k + 3]);
            r.combined[c][k] = std::max(std::fabs(r.combinedRatio[c][k]), std::fabs(r.combinedRatio[c][k + 3]));
            const bool bad = !std::isfinite(r.interaction[c][k]) || !std::isfinite(r.combined[c][k]);
            notFinite = notFinite || bad;
            if (bad || r.interaction[c][k] > 1.0 || r.combined[c][k] > 1.0)
                ++r.failures[k];
        }
    }
    for (int c = 2; c < rows; ++c)
        for (int k = 0; k < 3; ++k) {
            if (r.interaction[c][k] > r.interaction[r.governing[k]][k])
                r.governing[k] = c;
            if (r.combined[c][k] > r.combined[r.governingQ[k]][k])
                r.governingQ[k] = c;
        }
    // A section that could not be judged never passes.
    for (int k = 0; k < 3; ++k)
        if (!judged[k])
            r.failures[k] = std::max(r.failures[k], 1);

    // ---- mid-span deflections from the long-term moments ----
    for (int dir = 0; dir < 2; ++dir) {
        const double* M = r.M[0] + 3 * dir;
        const double delta = PostDeflection(M[0], M[1], M[2], L, dir == 0 ? r.Ix : r.Iy);
        r.deflection[dir] = -delta;
        r.deflectionRatio[dir] = -L / delta;
        if (std::fabs(r.deflectionRatio[dir]) > 10000.0)
            r.deflectionRatio[dir] = 9999.0;
    }

    if (notFinite)
        AddWarning(sectionWarnings, kNotFiniteWarning);
    r.warnings += sectionWarnings;
    if (rank == 0)
        r.warnings += steelwarn::kRankSkipped;
    else if (rank == 1)
        r.warnings += steelwarn::kRankExceeded;
    if (std::fabs(r.deflectionRatio[0]) < 250.0 || std::fabs(r.deflectionRatio[1]) < 250.0)
        r.warnings += steelwarn::kDeflection;
    if (r.failures[0] + r.failures[1] + r.failures[2] > 0)
        r.warnings += steelwarn::kRatioExceeded;
}

namespace {
const SheetLayout& PostLayout()
{
    static const SheetLayout layout{
        {L" 部材の符号",     L" 部材の位置",   L" 左端断面",     L" 中央断面",     L" 右端断面",
         L" 鋼材の種類",     L" Ｌ/Lkx/Lky(cm)", L" 検定位置",   L"     位置",     L" Ａ    (cm2)",
         L" Ａsy",           L" Ａsx",         L" Ｚx   (cm3)",  L" Ｚy",          L" ｉx   (cm)",
         L" ｉy",            L" 89000Af/h(cm)", L" ｉb   (cm)",  L" ｌbx  (cm)",   L" ｌby",
         L" λbx",           L" λby",         L" 座屈長さ(cm)", L" 細 長 比",     L" NL   (kN)",
         L" MxL  (kN･m)",    L" MyL",          L" 加力方向",     L" NSd  (kN)",    L" MxSd (kN･m)",
         L" MySd",           L" QyL  (kN)",    L" QxL",          L" 加力方向",     L" QySd (kN)",
         L" QxSd",           L" ftL  (N/mm2)", L" ftS",          L" fcL  (N/mm2)", L" fcS",
         L" C  ",            L" fb1x (N/mm2)", L" fb2x",         L" fbxL",         L" fbxS",
         L" fb1y (N/mm2)",   L" fb2y",         L" fbyL",         L" fbyS",         L" fsL  (N/mm2)",
         L" fsS",            L" σcL (N/mm2)", L" σcS",         L" σbxL(N/mm2)", L" σbyL",
         L" σbxS(N/mm2)",   L" σbyS",        L" τyL (N/mm2)", L" τxL",         L" τyS (N/mm2)",
         L" τxS",           L"σc/fc+σb/fb",  L"",             L"√(σ^2+3τ^2)",  L"           /ft",
         L" 中央撓み",       L" ",             L" 判定結果"},
        {2, 7, 24, 31, 36, 40, 49, 51, 61, 65, 67, 68}};
    return layout;
}
} // namespace

void DrawSteelPostRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSheetHeadings(dc, cursor, state, PostLayout());
}

void DrawSteelPostSheet(CDC& dc, CPoint& cursor, const CDMemb& head, const SteelPostData& d, const SteelPostResult& r,
                        const DesignSheetState& state)
{
    const BYTE* f = kPostCells;
    SheetColumnRows rows(dc, cursor, SteelPostSheetWidth(state), state, PostLayout(), f, kBeamPositions);
    const auto values = [&](const double* v, int decimals = 1) { return rows.Values(v, decimals); };
    // Per section the value of its governing short-term row: of a [row][3]
    // table, or of the x or y half of a [row][6] one.
    const auto governed3 = [&](const double (&t)[SteelPostResult::kRows][3], const int* gov, int decimals) {
        const double v[3] = {t[gov[0]][0], t[gov[1]][1], t[gov[2]][2]};
        return rows.ShortTerm(values(v, decimals));
    };
    const auto governed6 = [&](const double (&t)[SteelPostResult::kRows][6], int dir, const int* gov, int decimals) {
        const int o = 3 * dir;
        const double v[3] = {t[gov[0]][o], t[gov[1]][o + 1], t[gov[2]][o + 2]};
        return rows.ShortTerm(values(v, decimals));
    };
    const auto larger = [&](const double* v) {
        const double m[3] = {std::max(v[0], v[3]), std::max(v[1], v[4]), std::max(v[2], v[5])};
        return values(m);
    };
    rows.Head(head.m_sectionName, head.m_position);
    for (int k = 0; k < 3; ++k)
        rows.Put(CString::Formatted(L" %s(%s)", SteelBlockDesignation(d.block[k]), CString(r.rankText[k].c_str())));
    rows.Put(FormatTextRow(r.grade, f, 3));
    rows.Put(FormatNumber(L" %8.1f", head.m_length) + FormatNumber(L"/%8.1f", r.lkx) + FormatNumber(L"/%8.1f", r.lky));
    rows.Put(L" 　ｉ　端 　中　央 　ｊ　端");
    rows.Put(FormatNumber(L" %8.1f", 0.0) + FormatNumber(L" %8.1f", head.m_length / 2.0) + FormatNumber(L" %8.1f", 0.0));
    rows.Put(values(r.A));
    rows.Put(values(r.As));
    rows.Put(values(r.As + 3));
    rows.Put(values(r.Z));
    rows.Put(values(r.Z + 3));
    rows.Put(values(r.radius, 2));
    rows.Put(values(r.radius + 3, 2));
    rows.Put(larger(r.afh));
    rows.Put(larger(r.ib));
    rows.Put(values(r.lb));
    rows.Put(values(r.lb + 3));
    rows.Put(values(r.lambdaB));
    rows.Put(values(r.lambdaB + 3));
    rows.Put(values(r.lk));
    rows.Put(values(r.lambda));
    // Axial force and moments: the interaction's governing rows.
    rows.Put(values(r.N[0]));
    rows.Put(values(r.M[0]));
    rows.Put(values(r.M[0] + 3));
    rows.Put(rows.ShortTerm(FormatCaseNameRow(state, r.governing, f, 3)));
    rows.Put(governed3(r.N, r.governing, 1));
    rows.Put(governed6(r.M, 0, r.governing, 1));
    rows.Put(governed6(r.M, 1, r.governing, 1));
    // Shear: the combined value's governing rows.
    rows.Put(values(r.Q[0]));
    rows.Put(values(r.Q[0] + 3));
    rows.Put(rows.ShortTerm(FormatCaseNameRow(state, r.governingQ, f, 3)));
    rows.Put(governed6(r.Q, 0, r.governingQ, 1));
    rows.Put(governed6(r.Q, 1, r.governingQ, 1));
    rows.PutAllowables(r.ftL, r.ftS, r.fcL, r.fcS, r.fb1, r.fb2, r.fbL, r.fbS);
    rows.Put(values(r.fb1 + 3));
    rows.Put(values(r.fb2 + 3));
    rows.Put(values(r.fbL + 3));
    rows.Put(rows.ShortTerm(values(r.fbS + 3)));
    rows.Put(values(r.fsL));
    rows.Put(rows.ShortTerm(values(r.fsS)));
    rows.Put(values(r.sigma[0]));
    rows.Put(governed3(r.sigma, r.governing, 1));
    rows.Put(values(r.sigmaB[0]));
    rows.Put(values(r.sigmaB[0] + 3));
    rows.Put(governed6(r.sigmaB, 0, r.governing, 1));
    rows.Put(governed6(r.sigmaB, 1, r.governing, 1));
    rows.Put(values(r.tau[0]));
    rows.Put(values(r.tau[0] + 3));
    rows.Put(governed6(r.tau, 0, r.governingQ, 1));
    rows.Put(governed6(r.tau, 1, r.governingQ, 1));
    rows.Put(values(r.interaction[0], 3));
    rows.Put(governed3(r.interaction, r.governing, 3));
    rows.Put(values(r.combined[0], 3));
    rows.Put(governed3(r.combined, r.governingQ, 3));
    rows.Put(L" δcy＝" + FormatNumber(L"%6.3f", r.deflection[0]) + L"cm ＝ Ｌ/" +
             FormatNumber(L"%-8.0f", r.deflectionRatio[0]));
    rows.Put(L" δcx＝" + FormatNumber(L"%6.3f", r.deflection[1]) + L"cm ＝ Ｌ/" +
             FormatNumber(L"%-8.0f", r.deflectionRatio[1]));
    rows.Put(FormatVerdictRow(r.failures, f, 3));
    rows.Finish(r.warnings);
}

const SteelPostResult& SteelPostObject::Check()
{
    CheckSteelPost(m_data, m_length, m_run.sheet, m_result);
    return m_result;
}

void SteelPostObject::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    const DesignSheetState& state = m_run.sheet;
    CheckAndDrawSheetColumn(cursor, GetSheetWidth(state), kSheetLines, state, clip, [this] { Check(); },
                            [&] { DrawSteelPostSheet(dc, cursor, *this, m_data, m_result, state); });
}

void SteelPostObject::PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSteelPostRowLabels(dc, cursor, state);
}
