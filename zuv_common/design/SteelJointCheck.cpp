#include "zuv_common/design/SteelJointCheck.h"

#include "framework/gdi/DC.h"
#include "zuv_common/design/SteelAllowables.h"
#include "zuv_common/design/SteelCheckSupport.h"

#include <algorithm>
#include <cmath>

bool GetSteelPlasticModulus(const CString& block, double& A, double& Zpx, double& Zpy, CString& grade,
                            CString& warnings)
{
    SteelCheckSection s;
    const bool read = ReadSteelCheckSection(block, s, warnings, [](SteelCheckSection& x) {
        return ReadSteelTableStatus(x.shape, x.text.designation.dims, x.props, 0, x.text.catalogueNumber, 3.5, 1.0,
                                    1.0, 1.0);
    });
    const bool swap = s.shape >= kSteelOther && s.weakAxis;
    A = s.props.m_area;
    Zpx = swap ? s.props.m_plasticY : s.props.m_plasticX;
    Zpy = swap ? s.props.m_plasticX : s.props.m_plasticY;
    grade = s.text.grade.c_str();
    return read;
}

namespace {
// The reduction of a box column's plastic moment for the axial ratio nd.
double JointAxialReduction(double nd)
{
    return nd <= 0.5 ? 1.0 - 4.0 * nd * nd / 3.0 : 4.0 * (1.0 - nd) / 3.0;
}

// Reads a member's block; an unknown grade is warned.
void ReadJointSection(const CString& block, double& A, double& Zpx, double& Zpy, double& F, CString& warnings)
{
    CString grade;
    GetSteelPlasticModulus(block, A, Zpx, Zpy, grade, warnings);
    F = GetSteelF(std::wstring_view(grade.str()));
    if (F <= 0.0)
        AddWarning(warnings, UnknownGradeWarning(grade));
}
} // namespace

int SteelJointSheetWidth(const DesignSheetState& state)
{
    return state.CellWidth(36);
}

void CheckSteelJoint(const SteelJointData& d, const DesignSheetState& state, SteelJointResult& r)
{
    r = SteelJointResult{};
    const int rows = std::clamp(state.rowCount, 1, SteelJointResult::kRows);
    r.hasRatio = rows > 1;

    // ---- columns ----
    for (int c = 0; c < 2; ++c) {
        const SteelJointColumn& col = d.column[c];
        if (!col.present)
            continue;
        double Zp[2];
        ReadJointSection(col.block, r.A[c], Zp[0], Zp[1], r.Fyc[c], r.warnings);
        for (int dir = 0; dir < 2; ++dir)
            r.Zpc[dir][c] = col.flag[dir] ? Zp[dir] : 0.0;
        r.NL[c] = col.axial[0];
        r.NSd[0][c] = r.NL[c];
        for (int k = 1; k < rows; ++k) {
            r.NSd[k][c] = r.NL[c] + (state.rowKind[k] == DesignSheetState::kSnow ? 0.0 : col.axial[k]);
            r.nd[k][c] = r.NSd[k][c] / r.A[c] / r.Fyc[c] * 10.0;
            r.nu[k][c] = JointAxialReduction(r.nd[k][c]);
            const double Mpx = r.nu[k][c] * r.Fyc[c] * r.Zpc[0][c] / 1000.0;
            const double Mpy = r.nu[k][c] * r.Fyc[c] * r.Zpc[1][c] / 1000.0;
            for (int dir = 0; dir < 2; ++dir)
                r.Mpc[k][dir][c] = col.cosine[dir][0] * Mpx + col.cosine[dir][1] * Mpy;
        }
    }

    // ---- beams ----
    for (int b = 0; b < 8; ++b) {
        const SteelJointBeam& beam = d.beam[b];
        if (!beam.present)
            continue;
        double A, Zpy;
        ReadJointSection(beam.block, A, r.Zpb[b], Zpy, r.Fyb[b], r.warnings);
        r.Mpb[b] = r.Fyb[b] * r.Zpb[b] / 1000.0;
        r.Mpbx[b] = r.Mpb[b] * beam.share[0];
        r.Mpby[b] = r.Mpb[b] * beam.share[1];
        r.sumMpb[0] += r.Mpbx[b];
        r.sumMpb[1] += r.Mpby[b];
    }

    // ---- ratios of the short-term rows, the smallest governing ----
    for (int dir = 0; dir < 2; ++dir) {
        // Beams too weak to count give no ratio worth a search.
        const bool weakBeams = r.sumMpb[dir] <= 1.0;
        for (int k = 1; k < rows; ++k) {
            r.ratio[k][dir] = weakBeams ? 100.0 : (r.Mpc[k][dir][0] + r.Mpc[k][dir][1]) / r.sumMpb[dir];
            if (!weakBeams && r.ratio[k][dir] < r.ratio[r.governing[dir]][dir])
                r.governing[dir] = k;
        }
    }
    if (r.hasRatio && d.column[1].present) {
        for (int dir = 0; dir < 2; ++dir) {
            const double ratio = r.ratio[r.governing[dir]][dir];
            // A ratio that is no number is below nothing: warned all the same.
            if (d.column[0].flag[dir] && d.column[1].flag[dir] && !(ratio >= 1.5)) {
                r.warnings += steelwarn::kJointRatio;
                break;
            }
        }
    }
}

namespace {
const SheetLayout& JointLayout()
{
    static const SheetLayout layout = [] {
        SheetLayout l;
        l.headings = {L" 位　　置", L" 柱断面２", L" 柱断面１"};
        for (const wchar_t* h : {L" はり断面１", L" はり断面２", L" はり断面３", L" はり断面４", L" はり断面５",
                                 L" はり断面６", L" はり断面７", L" はり断面８"})
            l.headings.push_back(h);
        for (const wchar_t* group : {L" はり１－４", L" はり５－８"}) {
            l.headings.push_back(group);
            for (const wchar_t* h : {L"   Zpb (cm3)", L"   Fyb (N/mm2)", L"   Mpb (kN･m)", L"   Mpbx(kN･m)",
                                     L"   Mpby(kN･m)"})
                l.headings.push_back(h);
        }
        for (const wchar_t* h : {L" 検討方向", L" 柱　１－２", L" 柱 Ac (cm2)", L"   Zpc (cm3)", L"   Fyc (N/mm2)",
                                 L"    NL (kN)", L" 加力方向", L"   NSd (kN)", L"   ｎd", L"   νi",
                                 L"   Mpc (kN･m)", L" 柱はり耐力比"})
            l.headings.push_back(h);
        l.rulesAfter = {1, 3, 11, 23, 34, 35};
        return l;
    }();
    return layout;
}

// "  %-23s：%s" of the block's designation and grade, counted in bytes.
CString JointSectionRow(const CString& block)
{
    return L"  " + FormatMultiByte(23, SteelBlockDesignation(block), true) + L"：" + SteelBlockGrade(block);
}
} // namespace

void DrawSteelJointRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSheetHeadings(dc, cursor, state, JointLayout());
}

void DrawSteelJointSheet(CDC& dc, CPoint& cursor, const CString& label, const SteelJointData& d,
                         const SteelJointResult& r, const DesignSheetState& state)
{
    SheetColumnRows rows(dc, cursor, SteelJointSheetWidth(state), state, JointLayout(), nullptr, 4);
    const auto four = [](double a, double b, double c, double e, const wchar_t* format) {
        return FormatNumber(format, a) + FormatNumber(format, b) + FormatNumber(format, c) + FormatNumber(format, e);
    };
    const auto dashes = [&](const CString& text) { return rows.ShortTerm(text, L"      ---      ---      ---      ---"); };
    rows.PutIndented(label);
    rows.Put(JointSectionRow(d.column[1].block));
    rows.Put(JointSectionRow(d.column[0].block));
    for (const SteelJointBeam& beam : d.beam)
        rows.Put(beam.present ? JointSectionRow(beam.block) : CString());
    for (int first : {0, 4}) {
        rows.Put(first == 0 ? L"   はり１   はり２   はり３   はり４" : L"   はり５   はり６   はり７   はり８");
        for (const double* v : {r.Zpb, r.Fyb, r.Mpb, r.Mpbx, r.Mpby})
            rows.Put(FormatValueRow(v + first, 1, nullptr, 4));
    }
    rows.Put(L"        Ｘ方向            Ｙ方向");
    rows.Put(L"     柱１     柱２     柱１     柱２");
    rows.Put(four(r.A[0], r.A[1], r.A[0], r.A[1], L" %8.2f"));
    rows.Put(four(r.Zpc[0][0], r.Zpc[0][1], r.Zpc[1][0], r.Zpc[1][1], L" %8.1f"));
    rows.Put(four(r.Fyc[0], r.Fyc[1], r.Fyc[0], r.Fyc[1], L" %8.1f"));
    rows.Put(four(r.NL[0], r.NL[1], r.NL[0], r.NL[1], L" %8.1f"));
    const int gx = r.governing[0], gy = r.governing[1];
    rows.Put(rows.ShortTerm(FitCaseName(14, state.rowName[gx]) + L"    " + FitCaseName(14, state.rowName[gy]),
                            L"           ---               ---"));
    rows.Put(dashes(four(r.NSd[gx][0], r.NSd[gx][1], r.NSd[gy][0], r.NSd[gy][1], L"%9.1f")));
    rows.Put(dashes(four(r.nd[gx][0], r.nd[gx][1], r.nd[gy][0], r.nd[gy][1], L"%9.3f")));
    rows.Put(dashes(four(r.nu[gx][0], r.nu[gx][1], r.nu[gy][0], r.nu[gy][1], L"%9.3f")));
    rows.Put(dashes(four(r.Mpc[gx][0][0], r.Mpc[gx][0][1], r.Mpc[gy][1][0], r.Mpc[gy][1][1], L"%9.1f")));
    rows.Put(rows.ShortTerm(FormatNumber(L"%14.3f", r.ratio[gx][0]) + L"    " + FormatNumber(L"%14.3f", r.ratio[gy][1]),
                            L"           ---               ---"));
    rows.Finish(r.warnings);
}

void SteelJointObject::SetJointLabel(const CString& nodePosition)
{
    m_memberIndex = -1;
    m_position = nodePosition;
    if (m_columns[1] < 0)
        m_position += L"  柱頭/柱脚";
}

const SteelJointResult& SteelJointObject::Check()
{
    Gather();
    CheckSteelJoint(m_data, m_run.sheet, m_result);
    return m_result;
}

void SteelJointObject::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    const DesignSheetState& state = m_run.sheet;
    CheckAndDrawSheetColumn(cursor, GetSheetWidth(state), kSheetLines, state, clip, [this] { Check(); },
                            [&] { DrawSteelJointSheet(dc, cursor, m_position, m_data, m_result, state); });
}

void SteelJointObject::PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSteelJointRowLabels(dc, cursor, state);
}
