// The result sections of a plane output load case in the text and HTML
// reports: node displacements, member end forces, member forces along the
// members, wall forces, support reactions, storey shears with the share of
// the walls and braces, and storey drift. Text rows are fixed-width lines;
// HTML rows are one table row per line (a member's positions one line of
// rows), names escaped.
#include "zuv2/model/Comb.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv2/loads/DetailStrs.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Wall.h"
#include "zuv2/resources/strings/ReportsIds.h"
#include "zuv_common/messages/CancelQuestion.h"
#include "zuv_common/report/ReportRows.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zuv2 {

namespace {

// Right-aligned HTML cell with three decimals, shared by the member end force, section force,
// maximum and wall force rows.
constexpr const wchar_t* kCell3 = L"<td class = \"textr\">%.3f</td>";

// Gives an empty name when the member has no section, so its row still prints with a blank section
// column.
CString SectionNameOf(ModelContext& model, const CMemb& memb)
{
    const CSect* sect = memb.GetSection(model);
    return sect ? sect->GetName() : CString();
}

// The member's end forces as the report shows them: end i (-N, Q, -M), end
// j (N, -Q, M) and the mid-span moment, in display units.
struct EndForceRow {
    double i[3], j[3], mc;
};

// Forces divide by the force factor and moments by the moment factor, so f = {12, …} with a factor
// of 1 gives i[0] = -12.
EndForceRow EndForcesOf(ModelContext& model, const CComb& comb, int member)
{
    double f[CComb::kStrsCount];
    comb.GetMembStrs(model, member, f);
    const double ff = UnitSystem::Factor(UnitSystem::Force), fm = UnitSystem::Factor(UnitSystem::Moment);
    // The raw values are read as 0–2 for end i, 3–5 for end j and 8 for the mid-span moment. End i
    // flips N and M, and end j flips Q.
    return {{-f[0] / ff, f[1] / ff, -f[2] / fm}, {f[3] / ff, -f[4] / ff, f[5] / fm}, f[8] / fm};
}

// The forces of a member at the report positions: per position the distance
// (cm) and -N, Q, -M, with the largest absolute value of each.
MemberSectionRows<3> ComputeSectionRows(ModelContext& model, int member, const CComb& comb)
{
    // Each position yields four doubles: the distance, then the three values the lambda fills,
    // with the same signs as end i of the end force rows.
    return ComputeMemberSectionRows<3, CDetailStrs, SectionForces>(model, member, comb,
                                                                   [](const SectionForces& s, double* v) {
                                                                       v[0] = -s.N;
                                                                       v[1] = s.Q;
                                                                       v[2] = -s.M;
                                                                   });
}

} // namespace

CString CComb::ReportName() const
{
    // The name is padded to 11 columns so that the values of every text row line up whatever the
    // load case is called.
    return PadToWidth(m_strName, 11);
}

// ---- node displacements ----

void CComb::WriteNodeDispText(ModelContext& model, CStdioFile& file) const
{
    const CString name = ReportName();
    // One line per node gives the 1-based node number, two displacements with 5 decimals and the
    // third with 8. The last lambda writes the closing |MAX| line from the maxima the helper hands
    // it.
    WriteNodeRowsWithMaxima<CNode, kDispCount>(
        model, [&](int n, double* d) { GetNodeDisp(model, n, d); },
        [&](int n, const double* d) {
            file.WriteString(CString::Formatted(L" %s %5i  %20.5f %20.5f %25.8f\n", name, n + 1, d[0], d[1], d[2]));
        },
        [&](const double* m) {
            file.WriteString(CString::Formatted(L" %s  |MAX|:%20.5f %20.5f %25.8f\n", name, m[0], m[1], m[2]));
        });
}

int CComb::WriteNodeDispHtml(ModelContext& model, CStdioFile& file) const
{
    const CString name = HtmlEscape(m_strName);
    // The cell tail is shared by the node rows and the maximum row, so both keep the text report's
    // 5/5/8 decimal precision.
    const CString cells = CString(L"<td class = \"textr\">%.5f</td><td class = \"textr\">%.5f</td>") +
                          L"<td class = \"textr\">%.8f</td></tr>\n";
    // The count WriteNodeRowsWithMaxima returns goes back unchanged to the caller.
    return WriteNodeRowsWithMaxima<CNode, kDispCount>(
        model, [&](int n, double* d) { GetNodeDisp(model, n, d); },
        [&](int n, const double* d) {
            file.WriteString(CString::Formatted(L"<tr><td>%s</td><td>%i</td>" + cells, name, n + 1, d[0], d[1], d[2]));
        },
        [&](const double* m) {
            file.WriteString(CString::Formatted(L"<tr><td>%s</td><td>|Max|</td>" + cells, name, m[0], m[1], m[2]));
        });
}

// ---- member end forces ----

bool CComb::WriteMembStrsText(ModelContext& model, CStdioFile& file) const
{
    const CString name = ReportName();
    // The polled loop's result is returned as is. The Html writer turns a false result into
    // kReportCancelled.
    return ForEachMemberPolled(model, model.GetRecordCount<CMemb>(), [&](const CMemb& memb, int m) {
        const EndForceRow r = EndForcesOf(model, *this, m);
        // Each member takes two lines. The first holds the name, the padded section, node i and
        // the end i values. The second is indented under the node column and holds node j, the end
        // j values and the mid-span moment.
        file.WriteString(CString::Formatted(L" %s %s%5i %11.3f %15.3f %15.3f\n", name,
                                            PadToWidth(SectionNameOf(model, memb), 11), ShownNumber(memb.nodeI), r.i[0],
                                            r.i[1], r.i[2]));
        file.WriteString(CString::Formatted(L"                       %5i%11.3f %15.3f %15.3f %14.3f\n",
                                            ShownNumber(memb.nodeJ), r.j[0], r.j[1], r.j[2], r.mc));
    });
}

int CComb::WriteMembStrsHtml(ModelContext& model, CStdioFile& file) const
{
    const CString name = HtmlEscape(m_strName);
    int rows = 0;
    // Each member writes one table row but adds 2 to the count. A loop that did not finish returns
    // kReportCancelled instead of the count.
    const bool finished = ForEachMemberPolled(model, model.GetRecordCount<CMemb>(), [&](const CMemb& memb, int m) {
        const EndForceRow r = EndForcesOf(model, *this, m);
        CString row = CString::Formatted(L"<tr><td>%s</td><td>%i</td><td>%i</td><td>%s</td>", name, ShownNumber(memb.nodeI),
                                         ShownNumber(memb.nodeJ), HtmlEscape(SectionNameOf(model, memb)));
        // Seven value cells follow: end i (3), end j (3) and the mid-span moment.
        for (double v : {r.i[0], r.i[1], r.i[2], r.j[0], r.j[1], r.j[2], r.mc})
            row.AppendFormat(kCell3, v);
        file.WriteString(row + L"</tr>\n");
        rows += 2;
    });
    return finished ? rows : kReportCancelled;
}

// ---- member forces along the members ----

bool CComb::WriteMembDetailStrsText(ModelContext& model, CStdioFile& file) const
{
    const CString name = ReportName();
    const int count = model.GetRecordCount<CMemb>();
    const CString maximum = LoadResString(strid::kMaximumWord);
    return ForEachMemberPolled(model, model.GetRecordCount<CMemb>(), [&](const CMemb& memb, int m) {
        const MemberSectionRows<3> r = ComputeSectionRows(model, m, *this);
        // Only the first position line carries the name and node numbers. Later positions are
        // indented so their distance and forces fall in the same columns.
        for (int k = 0; k < r.count; ++k) {
            // The rows are flat with four doubles per position, so position k = 2 starts at
            // rows[8]: distance, then -N, Q, -M.
            const double* v = &r.rows[static_cast<size_t>(k) * 4];
            if (k == 0)
                file.WriteString(CString::Formatted(L" %s %5i %5i %14.2f %15.3f %15.3f %15.3f\n", name,
                                                    ShownNumber(memb.nodeI), ShownNumber(memb.nodeJ), v[0], v[1], v[2], v[3]));
            else
                file.WriteString(
                    CString::Formatted(L"                        %14.2f %15.3f %15.3f %15.3f\n", v[0], v[1], v[2], v[3]));
        }
        // The closing line of each member holds the padded section name and the three maxima under
        // the maximum label.
        file.WriteString(CString::Formatted(L"               %s      |%s|%15.3f %15.3f %15.3f\n",
                                            PadToWidth(SectionNameOf(model, memb), 11), maximum, r.maxima[0],
                                            r.maxima[1], r.maxima[2]));
        // Progress is reported after each member with a 1-based count, e.g. 3 of 10.
        ShowMemberProgress(m_strName, m + 1, count);
    });
}

int CComb::WriteMembDetailStrsHtml(ModelContext& model, CStdioFile& file) const
{
    const CString name = HtmlEscape(m_strName);
    const int count = model.GetRecordCount<CMemb>();
    const CString maximum = HtmlEscape(LoadResString(strid::kMaximumWord));
    int rows = 0;
    const bool finished = ForEachMemberPolled(model, model.GetRecordCount<CMemb>(), [&](const CMemb& memb, int m) {
        const MemberSectionRows<3> r = ComputeSectionRows(model, m, *this);
        // The rows are the positions plus one maximum row, so five positions give span 6. The four
        // identifying cells span all six table rows.
        const int span = r.count + 1;
        // One line holds every row of the member, so that a page break
        // never splits the cells that span them.
        CString line;
        for (int k = 0; k < r.count; ++k) {
            const double* v = &r.rows[static_cast<size_t>(k) * 4];
            if (k == 0)
                line.AppendFormat(L"<tr><td rowspan=\"%i\">%s</td><td rowspan=\"%i\">%i</td><td rowspan=\"%i\">%i</td>"
                                  L"<td rowspan=\"%i\">%s</td>",
                                  span, name, span, ShownNumber(memb.nodeI), span, ShownNumber(memb.nodeJ), span,
                                  HtmlEscape(SectionNameOf(model, memb)));
            else
                line += L"<tr>";
            // The distance is shown with 2 decimals, like the text report. The three forces use 3.
            line.AppendFormat(L"<td class = \"textr\">%.2f</td>", v[0]);
            for (int c = 1; c < 4; ++c)
                line.AppendFormat(kCell3, v[c]);
            line += L"</tr>";
        }
        // The maximum row begins directly with its label, because the rowspan cells of the first
        // row already cover its identifying columns.
        line.AppendFormat(L"<tr><td class = \"textr\">%s</td>", maximum);
        for (double v : r.maxima)
            line.AppendFormat(kCell3, v);
        file.WriteString(line + L"</tr>\n");
        // The count advances by span, so it counts table rows and not members.
        rows += span;
        ShowMemberProgress(m_strName, m + 1, count);
    });
    return finished ? rows : kReportCancelled;
}

// ---- wall forces ----

void CComb::WriteWallStrsText(ModelContext& model, CStdioFile& file) const
{
    const CString name = ReportName();
    // The position passed in indexes the wall forces in GetWallStrs. It is not the wall's record
    // index.
    ForEachEffectiveWall<CWall>(model, [&](const CWall& wall, int position) {
        double w[kStrsCount];
        GetWallStrs(model, position, w);
        const int* c = wall.m_nCorner;
        // The first line shows corners 2 and 3 with -w[0], w[1], -w[2] and w[5]. The second line
        // holds corners 0 and 1 under them.
        file.WriteString(CString::Formatted(L" %s %5i %5i %15.3f %15.3f %15.3f%15.3f\n", name, ShownNumber(c[2]), ShownNumber(c[3]),
                                            -w[0], w[1], -w[2], w[5]));
        file.WriteString(CString::Formatted(L"            %5i %5i\n", ShownNumber(c[0]), ShownNumber(c[1])));
    });
}

int CComb::WriteWallStrsHtml(ModelContext& model, CStdioFile& file) const
{
    const CString name = HtmlEscape(m_strName);
    int rows = 0;
    ForEachEffectiveWall<CWall>(model, [&](const CWall& wall, int position) {
        double w[kStrsCount];
        GetWallStrs(model, position, w);
        const int* c = wall.m_nCorner;
        // The HTML row holds all four corners in order 0 to 3, then the same four signed values as
        // the text report.
        CString row = CString::Formatted(L"<tr><td>%s</td><td>%i</td><td>%i</td><td>%i</td><td>%i</td>", name,
                                         ShownNumber(c[0]), ShownNumber(c[1]), ShownNumber(c[2]), ShownNumber(c[3]));
        for (double v : {-w[0], w[1], -w[2], w[5]})
            row.AppendFormat(kCell3, v);
        file.WriteString(row + L"</tr>\n");
        ++rows;
    });
    return rows;
}

// ---- support reactions ----

namespace {

// Every node that is a support or carries a reaction, with the sums of the
// horizontal and vertical reactions over all nodes.
template <class F>
void ForEachReaction(ModelContext& model, const CComb& comb, double& sumX, double& sumZ, F&& row)
{
    // The sums are reset here, so callers pass uninitialised totals.
    sumX = sumZ = 0;
    model.ForEachRecord<CNode>([&](CNode& node, int n) {
        double r[CComb::kReactionCount];
        int lifted = 0;
        comb.GetReaction(model, n, r, lifted);
        // The totals take every node's reaction, including nodes that are not printed.
        sumX += r[0];
        sumZ += r[1];
        // A node prints when it is restrained in any of the three directions or when
        // |r0|+|r1|+|r2| ≥ 1e-5. A free node with 0.000003, 0.000004 and 0 sums to 7e-6 and is
        // skipped.
        const bool support = node.IsRestrained(0) || node.IsRestrained(1) || node.IsRestrained(2);
        if (support || std::fabs(r[0]) + std::fabs(r[1]) + std::fabs(r[2]) >= 1e-5)
            row(n, r, lifted != 0);
    });
}

} // namespace

void CComb::WriteReactionsText(ModelContext& model, CStdioFile& file) const
{
    const CString name = ReportName();
    double sumX, sumZ;
    ForEachReaction(model, *this, sumX, sumZ, [&](int n, const double* r, bool lifted) {
        // For a lifted support, an asterisk takes the place of the space after the second value,
        // so the columns keep their width.
        file.WriteString(CString::Formatted(lifted ? L" %s %5i  %20.5f %20.5f*%25.8f\n" : L" %s %5i  %20.5f %20.5f %25.8f\n",
                                            name, n + 1, r[0], r[1], r[2]));
    });
    // The third column shows dashes because the moments are not summed.
    file.WriteString(CString::Formatted(L" %s   合計 %20.5f %20.5f                    --    \n", name, sumX, sumZ));
}

int CComb::WriteReactionsHtml(ModelContext& model, CStdioFile& file) const
{
    const CString name = HtmlEscape(m_strName);
    double sumX, sumZ;
    int rows = 0;
    ForEachReaction(model, *this, sumX, sumZ, [&](int n, const double* r, bool lifted) {
        file.WriteString(CString::Formatted(lifted ? L"<tr><td>%s</td><td>%i</td><td class = \"textr\">%.5f</td>"
                                                     L"<td class = \"textr\">%.5f*</td><td class = \"textr\">%.8f</td></tr>\n"
                                                   : L"<tr><td>%s</td><td>%i</td><td class = \"textr\">%.5f</td>"
                                                     L"<td class = \"textr\">%.5f</td><td class = \"textr\">%.8f</td></tr>\n",
                                            name, n + 1, r[0], r[1], r[2]));
        // The count covers only the node rows. The sum row written after the loop is not included.
        ++rows;
    });
    file.WriteString(CString::Formatted(L"<tr><td>%s</td><td>Sum</td><td class = \"textr\">%.5f</td>"
                                        L"<td class = \"textr\">%.5f</td><td>-</td></tr>\n",
                                        name, sumX, sumZ));
    return rows;
}

// ---- storey shears ----

std::vector<CComb::StoryShareRow> CComb::CalcStoryShareRows(ModelContext& model)
{
    std::vector<StoryShareRow> rows;
    // The result is empty when CalcShareFactors returns 0, which happens when the model has no
    // floors. Otherwise that call also stores the per-floor factors.
    if (CalcShareFactors(model) == 0)
        return rows;
    std::vector<double> frame, wall;
    CalcStoryShears(model, frame, wall);
    // Storeys are listed from the top down, so three storeys give rows 3, 2 and 1.
    for (int s = static_cast<int>(frame.size()); s >= 1; --s) {
        const double f = frame[static_cast<size_t>(s - 1)], w = wall[static_cast<size_t>(s - 1)];
        rows.push_back({s, f, w, StoryShare::Of(f, w)});
    }
    return rows;
}

void CComb::WriteStoryShearText(ModelContext& model, CStdioFile& file)
{
    const CString name = ReportName();
    const std::vector<StoryShareRow> rows = CalcStoryShareRows(model);
    // The floor check comes after the rows are computed. With exactly one floor, CalcStoryShears
    // yields no storeys, so neither rows nor the message are written.
    if (GetFloorCount(model) == 0) {
        file.WriteString(CString::Formatted(LoadResString(strid::kNoStoriesMessage), name) + L"\n");
        return;
    }
    // The frame and beta shares are printed as percentages, so a share of 0.634 shows as 63.4.
    for (const StoryShareRow& r : rows)
        file.WriteString(CString::Formatted(L" %s %5i %10.1f %10.1f %10.1f %10.1f %10.1f  %10.4f\n", name, r.storey,
                                            r.share.total, r.frame, r.wall, 100 * r.share.frame, 100 * r.share.beta,
                                            r.share.factor));
}

int CComb::WriteStoryShearHtml(ModelContext& model, CStdioFile& file)
{
    const CString name = HtmlEscape(m_strName);
    const std::vector<StoryShareRow> rows = CalcStoryShareRows(model);
    if (GetFloorCount(model) == 0) {
        file.WriteString(L"<tr><td colspan=\"8\">" +
                         CString::Formatted(LoadResString(strid::kNoStoriesMessage), name) + L"</td></tr>\n");
        // The one message row is the only row of this section.
        return 1;
    }
    for (const StoryShareRow& r : rows)
        file.WriteString(CString::Formatted(
            L"<tr><td>%s</td><td>%i</td><td class = \"textr\">%.2f</td><td class = \"textr\">%.2f</td>"
            L"<td class = \"textr\">%.2f</td><td class = \"textr\">%.1f</td><td class = \"textr\">%.1f</td>"
            L"<td class = \"textr\">%.4f</td></tr>\n",
            name, r.storey, r.share.total, r.frame, r.wall, 100 * r.share.frame, 100 * r.share.beta, r.share.factor));
    return static_cast<int>(rows.size());
}

// ---- storey drift ----

void CComb::WriteStoryDriftText(ModelContext& model, CStdioFile& file) const
{
    const CString name = ReportName();
    std::vector<ColumnDrift> columns;
    // The ratio is height over relative displacement, so the worst drift is the smallest ratio. It
    // starts from kTextDriftStart and is printed as 1/n.
    const double smallest = CalcStoryDrift(model, kTextDriftStart, columns);
    for (const ColumnDrift& c : columns) {
        // A missing member record leaves the section column blank instead of stopping the report.
        const CMemb* memb = model.PeekRecord<CMemb>(c.member);
        file.WriteString(CString::Formatted(L" %s %5i %5i   %s %8.02f %12.05f %12.05f      1/%-6.0f\n", name,
                                            ShownNumber(c.nodeI), ShownNumber(c.nodeJ),
                                            PadToWidth(memb ? SectionNameOf(model, *memb) : CString(), 11), c.height,
                                            c.ui, c.uj, c.ratio));
    }
    file.WriteString(CString::Formatted(L" %s                                                  %s: 1/%-6.0f\n", name,
                                        LoadResString(strid::kLargestDriftWord), smallest));
}

int CComb::WriteStoryDriftHtml(ModelContext& model, CStdioFile& file) const
{
    const CString name = HtmlEscape(m_strName);
    std::vector<ColumnDrift> columns;
    const double smallest = CalcStoryDrift(model, kHtmlDriftStart, columns);
    for (const ColumnDrift& c : columns) {
        const CMemb* memb = model.PeekRecord<CMemb>(c.member);
        file.WriteString(CString::Formatted(
            L"<tr><td>%s</td><td>%i</td><td>%i</td><td>%s</td><td class = \"textr\">%.2f</td>"
            L"<td class = \"textr\">%.5f</td><td class = \"textr\">%.5f</td><td class = \"textr\">1/%.0f</td></tr>\n",
            name, ShownNumber(c.nodeI), ShownNumber(c.nodeJ), HtmlEscape(memb ? SectionNameOf(model, *memb) : CString()), c.height, c.ui,
            c.uj, c.ratio));
    }
    file.WriteString(CString::Formatted(
        L"<tr><td class = \"textr\" colspan=\"7\">%s :</td><td class = \"textr\">1/%.0f</td></tr>\n",
        HtmlEscape(LoadResString(strid::kLargestDriftWord)), smallest));
    // The count is the column rows plus the closing largest-drift row.
    return static_cast<int>(columns.size()) + 1;
}

} // namespace zuv2
