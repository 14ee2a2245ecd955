// The result sections of an output load case in the text and HTML reports:
// node displacements, member end forces, member forces at positions along the
// members, wall forces, support reactions and rigid-floor displacements.
#include "zuv3/loads/Comb.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "zuv3/loads/DetailStrs.h"
#include "zuv_common/messages/CancelQuestion.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/report/ReportRows.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/units/Units.h"
#include "zuv3/resources/strings/ReportsIds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A value cell of an HTML row.
constexpr const wchar_t* kCell = L"<td class = \"textr\">%.2f</td>";

// Appends one right-aligned cell with two decimals per value, so count 0 gives an empty string and
// v must hold at least count doubles.
CString ValueCells(const double* v, int count)
{
    CString s;
    for (int i = 0; i < count; ++i)
        s.AppendFormat(kCell, v[i]);
    return s;
}

// The section name of a member, empty when its section index names none.
CString SectionNameOf(ModelContext& model, const CMemb& memb)
{
    const CSect* sect = memb.GetSectionOf(model);
    return sect ? sect->GetName() : CString();
}

// The member's node numbers counted from 1.
long long NodeNumberI(const CMemb& m) { return ShownNumber(m.m_nNodeI); }
long long NodeNumberJ(const CMemb& m) { return ShownNumber(m.m_nNodeJ); }

// Signs of the two lines of a member's end forces (f in MemberForceVector
// order): end i -N, -Qy, Qz, T, My, Mz, -Myc; end j N, Qy, -Qz, -T, -My, -Mz,
// -Mzc.
void EndForceLines(const MemberForceVector& f, double* endI, double* endJ)
{
    // Each line holds seven values. The seventh is the mid-span moment, My on the i line and Mz on
    // the j line, both negated. Both output arrays must have room for seven doubles.
    const double i[7] = {-f[kCmqNi], -f[kCmqQyi], f[kCmqQzi], f[kCmqTi], f[kCmqMyi], f[kCmqMzi], -f[kCmqMyc]};
    const double j[7] = {f[kCmqNj], f[kCmqQyj], -f[kCmqQzj], -f[kCmqTj], -f[kCmqMyj], -f[kCmqMzj], -f[kCmqMzc]};
    std::copy(i, i + 7, endI);
    std::copy(j, j + 7, endJ);
}

// The section forces of a member at the report positions: per position x
// (cm) and the six values as the report shows them (-N, -Qy, Qz, T, -My,
// Mz), with the six largest absolute values.
MemberSectionRows<6> ComputeSectionRows(ModelContext& model, int member, const CComb& comb)
{
    // The mapper fills only the six force columns of a row. The sign pattern differs from
    // EndForceLines in My, which is negated here and kept at end i there.
    return ComputeMemberSectionRows<6, CDetailStrs, SectionForces>(model, member, comb,
                                                                   [](const SectionForces& s, double* v) {
                                                                       const double row[6] = {-s.N, -s.Qy, s.Qz,
                                                                                              s.T,  -s.My, s.Mz};
                                                                       std::copy(row, row + 6, v);
                                                                   });
}

} // namespace

// ---- node displacements ----

void CComb::WriteNodeDispText(ModelContext& model, CStdioFile& file) const
{
    // The case name is centred in 11 characters and repeated at the start of every line, including
    // the |MAX| line written after the last node.
    const CString name = CenterToWidth(m_strName, 11);
    WriteNodeRowsWithMaxima<CNode, 6>(
        model, [&](int n, double* d) { GetNodeDisp(model, n, d); },
        [&](int n, const double* d) {
            // Node indices are 0-based, so they are shown as n + 1. Translations are printed with
            // 4 decimals and rotations with 7.
            file.WriteString(CString::Formatted(L"%s %5i %10.04f %10.04f %10.04f  %11.07f %11.07f %11.07f\n", name,
                                                n + 1, d[0], d[1], d[2], d[3], d[4], d[5]));
        },
        [&](const double* m) {
            file.WriteString(CString::Formatted(L"%s |MAX|:%10.04f %10.04f %10.04f  %11.07f %11.07f %11.07f\n", name,
                                                m[0], m[1], m[2], m[3], m[4], m[5]));
        });
}

// Returns whatever WriteNodeRowsWithMaxima returns for the six-column rows, with the same getter
// and row order as the text version.
int CComb::WriteNodeDispHtml(ModelContext& model, CStdioFile& file) const
{
    static constexpr const wchar_t* kRow =
        L"<td class = \"textr\">%.5f</td><td class = \"textr\">%.5f</td><td class = \"textr\">%.5f</td>"
        L"<td class = \"textr\">%.8f</td><td class = \"textr\">%.8f</td><td class = \"textr\">%.8f</td></tr>\n";
    // The case name is escaped because it is placed inside table markup; the text version centres
    // it instead.
    const CString name = HtmlEscape(m_strName);
    // Each caller supplies the opening cells in head; the lambda appends the three translations at
    // 5 decimals and the three rotations at 8 decimals, then closes the row.
    const auto write = [&](const CString& head, const double* v) {
        CString s = head;
        s.AppendFormat(kRow, v[0], v[1], v[2], v[3], v[4], v[5]);
        file.WriteString(s);
    };
    return WriteNodeRowsWithMaxima<CNode, 6>(
        model, [&](int n, double* d) { GetNodeDisp(model, n, d); },
        [&](int n, const double* d) { write(CString::Formatted(L"<tr><td>%s</td><td>%i</td>", name, n + 1), d); },
        [&](const double* m) { write(CString::Formatted(L"<tr><td>%s</td><td>|Max|</td>", name), m); });
}

// ---- member end forces ----

int CComb::WriteMembStrsText(ModelContext& model, CStdioFile& file) const
{
    const CString name = CenterToWidth(m_strName, 11);
    // ForEachMemberPolled gives false when the run stops before the last member. The HTML writer
    // maps that to kReportCancelled; this text writer turns finished into 1 and stopped into 0.
    return ForEachMemberPolled(model, model.GetRecordCount<CMemb>(), [&](const CMemb& memb, int m) {
        MemberForceVector f{};
        GetMembStrs(model, m, f);
        double a[7], b[7];
        EndForceLines(f, a, b);
        // Each member takes two lines. The first has the case name and node i with the end-i
        // values. The second puts the section name, padded to 10, where the case name was, and
        // shows node j with the end-j values.
        file.WriteString(CString::Formatted(L"%s %5i %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f\n", name,
                                            NodeNumberI(memb), a[0], a[1], a[2], a[3], a[4], a[5], a[6]));
        file.WriteString(CString::Formatted(L" %s %5i%9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f\n",
                                            PadToWidth(SectionNameOf(model, memb), 10), NodeNumberJ(memb), b[0], b[1],
                                            b[2], b[3], b[4], b[5], b[6]));
    }) ? 1 : 0;
}

int CComb::WriteMembStrsHtml(ModelContext& model, CStdioFile& file) const
{
    const CString name = HtmlEscape(m_strName);
    int rows = 0;
    const bool finished = ForEachMemberPolled(model, model.GetRecordCount<CMemb>(), [&](const CMemb& memb, int m) {
        MemberForceVector f{};
        GetMembStrs(model, m, f);
        double a[7], b[7];
        EndForceLines(f, a, b);
        // The four leading cells span both rows, so the second row, opened by "</tr><tr>", holds
        // only the seven end-j value cells.
        CString s = CString::Formatted(L"<tr><td rowspan=\"2\">%s</td><td rowspan=\"2\">%i</td><td rowspan=\"2\">%i</td>"
                                       L"<td rowspan=\"2\">%s</td>",
                                       name, NodeNumberI(memb), NodeNumberJ(memb), HtmlEscape(SectionNameOf(model, memb)));
        s += ValueCells(a, 7) + L"</tr><tr>" + ValueCells(b, 7) + L"</tr>\n";
        file.WriteString(s);
        // The count grows by two per member, matching the two table rows. It is returned only when
        // every member was visited.
        rows += 2;
    });
    return finished ? rows : kReportCancelled;
}

// ---- member forces at positions ----

int CComb::WriteMembDetailStrsText(ModelContext& model, CStdioFile& file) const
{
    const CString name = CenterToWidth(m_strName, 11);
    const CString maximum = LoadResString(strid::kMaximumWord);
    // count feeds only ShowMemberProgress; the loop bound is read from the model again.
    const int count = model.GetRecordCount<CMemb>();
    return ForEachMemberPolled(model, model.GetRecordCount<CMemb>(), [&](const CMemb& memb, int m) {
        const MemberSectionRows<6> r = ComputeSectionRows(model, m, *this);
        // The first position row carries the case name and node i, and the last carries the
        // section name and node j. Rows in between start with 17 spaces. With a single position
        // only the first branch runs, so node j is not shown.
        for (int k = 0; k < r.count; ++k) {
            // Each row is seven doubles: the position first, then the six forces. Row k therefore
            // starts at k * 7; for example, row 2 starts at index 14.
            const double* v = &r.rows[static_cast<size_t>(k) * 7];
            CString line;
            if (k == 0)
                line.Format(L"%s %5i ", name, NodeNumberI(memb));
            else if (k == r.count - 1)
                line.Format(L" %s%5i ", PadToWidth(SectionNameOf(model, memb), 10), NodeNumberJ(memb));
            else
                line = CString(L' ', 17);
            line.AppendFormat(L"%9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f\n", v[0], v[1], v[2], v[3], v[4], v[5],
                              v[6]);
            file.WriteString(line);
        }
        const double* x = r.maxima;
        // The maxima line has six values and no position, so its label takes the place of the
        // position column.
        file.WriteString(CString::Formatted(L"                   |%s|%9.2f %9.2f %9.2f %9.2f %9.2f %9.2f\n", maximum,
                                            x[0], x[1], x[2], x[3], x[4], x[5]));
        ShowMemberProgress(m_strName, m, count);
    }) ? 1 : 0;
}

int CComb::WriteMembDetailStrsHtml(ModelContext& model, CStdioFile& file) const
{
    const CString name = HtmlEscape(m_strName);
    const CString maximum = HtmlEscape(LoadResString(strid::kMaximumWord));
    const int count = model.GetRecordCount<CMemb>();
    int rows = 0;
    const bool finished = ForEachMemberPolled(model, model.GetRecordCount<CMemb>(), [&](const CMemb& memb, int m) {
        const MemberSectionRows<6> r = ComputeSectionRows(model, m, *this);
        // The identifying cells span every position row plus the maxima row. For example, 5
        // positions give a rowspan of 6.
        const int span = r.count + 1;
        CString s;
        for (int k = 0; k < r.count; ++k) {
            if (k == 0)
                s.AppendFormat(L"<tr><td rowspan=\"%i\">%s</td><td rowspan=\"%i\">%i</td><td rowspan=\"%i\">%i</td>"
                               L"<td rowspan=\"%i\">%s</td>",
                               span, name, span, NodeNumberI(memb), span, NodeNumberJ(memb), span,
                               HtmlEscape(SectionNameOf(model, memb)));
            else
                s += L"<tr>";
            s += ValueCells(&r.rows[static_cast<size_t>(k) * 7], 7) + L"</tr>";
        }
        // The maxima row starts under the position column, because the four spanning cells already
        // cover the leading columns of this row.
        s.AppendFormat(L"<tr><td class = \"textr\">%s</td>", maximum);
        s += ValueCells(r.maxima, 6) + L"</tr>\n";
        file.WriteString(s);
        // rows adds span for each member, which counts the position rows plus one maxima row.
        rows += span;
        ShowMemberProgress(m_strName, m, count);
    });
    return finished ? rows : kReportCancelled;
}

// ---- wall forces ----

void CComb::WriteWallStrsText(ModelContext& model, CStdioFile& file) const
{
    const CString name = CenterToWidth(m_strName, 11);
    // position counts only effective walls. GetWallStrs uses it to find the wall's results, which
    // follow those of all members.
    ForEachEffectiveWall<CWall>(model, [&](const CWall& wall, int position) {
        MemberForceVector f{};
        GetWallStrs(model, position, f);
        const int* c = wall.m_nCorner;
        // The first line shows corners 2 and 3 with -N and Qz at end i, My at end i and -My at end
        // j. The second line shows corners 0 and 1 only.
        file.WriteString(CString::Formatted(L" %s %5i %5i %15.3f %15.3f %15.3f%15.3f\n", name, ShownNumber(c[2]), ShownNumber(c[3]),
                                            -f[kCmqNi], f[kCmqQzi], f[kCmqMyi], -f[kCmqMyj]));
        file.WriteString(CString::Formatted(L"            %5i %5i\n", ShownNumber(c[0]), ShownNumber(c[1])));
    });
}

// Returns the number of walls written, which equals the number of table rows, one per wall.
int CComb::WriteWallStrsHtml(ModelContext& model, CStdioFile& file) const
{
    const CString name = HtmlEscape(m_strName);
    int walls = 0;
    ForEachEffectiveWall<CWall>(model, [&](const CWall& wall, int position) {
        MemberForceVector f{};
        GetWallStrs(model, position, f);
        const int* c = wall.m_nCorner;
        const double v[4] = {-f[kCmqNi], f[kCmqQzi], f[kCmqMyi], -f[kCmqMyj]};
        CString s = CString::Formatted(L"<tr><td>%s</td><td>%i</td><td>%i</td><td>%i</td><td>%i</td>", name,
                                       ShownNumber(c[0]), ShownNumber(c[1]), ShownNumber(c[2]), ShownNumber(c[3]));
        s += ValueCells(v, 4) + L"</tr>\n";
        file.WriteString(s);
        ++walls;
    });
    return walls;
}

// ---- support reactions ----

namespace {

// Calls f(node, reactions, lifted) for every node that is written: a support,
// or a node with a reaction; sums receives the force sums over all nodes.
template <class F>
void ForEachReaction(ModelContext& model, const CComb& comb, double* sums, F&& f)
{
    // The three force sums are reset here, so the caller's array need not be initialised.
    std::fill(sums, sums + 3, 0.0);
    model.ForEachRecord<CNode>([&](CNode& node, int n) {
        double r[6];
        // lifted starts at 0 for each node, because GetReaction only ever sets it to 1 and never
        // clears it.
        int lifted = 0;
        comb.GetReaction(model, n, r, lifted);
        // The sums include every node, also the ones skipped below, so the total line covers all
        // reactions.
        for (int i = 0; i < 3; ++i)
            sums[i] += r[i];
        double magnitude = 0;
        for (double v : r)
            magnitude += std::fabs(v);
        // A node is skipped when it has no restraint and the absolute values of its six reactions
        // add up to less than 1e-5. A free node with all zeros is dropped; a restrained node with
        // zero reaction is still written.
        if (node.m_nRestraint == 0 && magnitude < 1e-5)
            return;
        f(n, r, lifted != 0);
    });
}

} // namespace

void CComb::WriteReactionsText(ModelContext& model, CStdioFile& file) const
{
    const CString name = CenterToWidth(m_strName, 11);
    double sums[3];
    ForEachReaction(model, *this, sums, [&](int n, const double* r, bool lifted) {
        // A lifted node gets a '*' right after its third force value.
        file.WriteString(CString::Formatted(lifted ? L"%s %5i %10.2f %10.2f %10.2f*%11.2f %11.2f %11.2f \n"
                                                   : L"%s %5i %10.2f %10.2f %10.2f %11.2f %11.2f %11.2f \n",
                                            name, n + 1, r[0], r[1], r[2], r[3], r[4], r[5]));
    });
    // The total line shows the three force sums, with dashes in the three moment columns.
    file.WriteString(CString::Formatted(L"%s   合計%10.2f %10.2f %10.2f         --          --          --  \n", name,
                                        sums[0], sums[1], sums[2]));
}

int CComb::WriteReactionsHtml(ModelContext& model, CStdioFile& file) const
{
    const CString name = HtmlEscape(m_strName);
    double sums[3];
    int rows = 0;
    ForEachReaction(model, *this, sums, [&](int n, const double* r, bool lifted) {
        CString s = CString::Formatted(L"<tr><td>%s</td><td>%i</td>", name, n + 1);
        s += ValueCells(r, 2);
        // Only the third force cell carries the lifted mark; kCell formats it unmarked.
        s.AppendFormat(lifted ? L"<td class = \"textr\">%.2f*</td>" : kCell, r[2]);
        s += ValueCells(r + 3, 3) + L"</tr>\n";
        file.WriteString(s);
        ++rows;
    });
    CString s = CString::Formatted(L"<tr><td>%s</td><td>Sum</td>", name);
    s += ValueCells(sums, 3) + L"<td>-</td><td>-</td><td>-</td></tr>\n";
    file.WriteString(s);
    // The count includes the sum row, so a model with no written nodes still returns 1.
    return rows + 1;
}

// ---- rigid-floor displacements ----

void CComb::WriteRigidFloorDispText(ModelContext& model, CStdioFile& file) const
{
    const CString name = CenterToWidth(m_strName, 11);
    const CString invalid = LoadResString(strid::kInvalidGroupText);
    // Here a group that is not a rigid floor gets the resource text in place of its three values.
    model.ForEachRecord<CGroup>([&](CGroup& group, int g) {
        const CString groupName = CenterToWidth(group.GetName(), 11);
        if (!group.IsRigidFloor()) {
            file.WriteString(CString::Formatted(L"  %s   %s   %s\n", name, groupName, invalid));
            return;
        }
        double d[3];
        GetRigidFloorDisp(model, g, d);
        // The values are the X and Y translations at the floor centre and the rotation, as
        // computed by GetRigidFloorDisp.
        file.WriteString(CString::Formatted(L"  %s   %s   %12.4f         %12.4f         %12.8f\n", name, groupName, d[0],
                                            d[1], d[2]));
    });
}

int CComb::WriteRigidFloorDispHtml(ModelContext& model, CStdioFile& file) const
{
    const CString name = HtmlEscape(m_strName);
    const CString invalid = HtmlEscape(LoadResString(strid::kInvalidGroupText));
    int rows = 0;
    model.ForEachRecord<CGroup>([&](CGroup& group, int g) {
        const CString groupName = HtmlEscape(group.GetName());
        // Every group counts one row, whether it shows values or the invalid-group text.
        ++rows;
        // The HTML writer tests IsInvalid, while the text writer tests IsRigidFloor.
        if (group.IsInvalid()) {
            file.WriteString(CString::Formatted(
                L"<tr><td>%s</td><td>%s</td><td class=\"textl\" colspan =\"3\">%s</td></tr>\n", name, groupName,
                invalid));
            return;
        }
        double d[3];
        GetRigidFloorDisp(model, g, d);
        file.WriteString(CString::Formatted(L"<tr><td>%s</td><td>%s</td><td class=\"textr\">%.4f</td>"
                                            L"<td class=\"textr\">%.4f</td><td class=\"textr\">%.8f</td></tr>\n",
                                            name, groupName, d[0], d[1], d[2]));
    });
    return rows;
}
