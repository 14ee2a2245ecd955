// Story shears of an output load case, the share of braces and walls with the
// stress factor of the steel member checks, and the story drift of the columns.
#include "zuv3/loads/Comb.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/loads/WallEdgeMembers.h"
#include "zuv_common/text/HtmlText.h"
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

// The angle band of the wall element's code angle: X walls up to pi/4 +
// 0.00001, Y walls from pi/4 - 0.00001; both marks in between.
constexpr double kXWallLimit = 0.7854081633974475;
constexpr double kYWallLimit = 0.7853881633974475;
// The largest drift ratio R shown (1/R).
constexpr double kDriftRatioCap = 9999;

// A node that cannot be found gives level 0, which callers treat as having no level and skip.
int LevelOf(ModelContext& model, int node)
{
    const CNode* n = model.PeekRecord<CNode>(node);
    return n ? n->m_byFrame[2] : 0;
}

// Member marks: bit 0 frames an X-direction wall, bit 1 a Y-direction wall.
constexpr unsigned char kXMark = 1, kYMark = 2;

void MarkMember(std::vector<unsigned char>& marks, int member, double angle)
{
    // Member indices outside the mark vector are ignored without marking anything.
    if (member < 0 || member >= static_cast<int>(marks.size()))
        return;
    // An angle near pi/4 passes both tests and so gets both marks.
    if (angle >= -kXWallLimit && angle <= kXWallLimit)
        marks[static_cast<size_t>(member)] |= kXMark;
    if (angle >= kYWallLimit || angle <= -kYWallLimit)
        marks[static_cast<size_t>(member)] |= kYMark;
}

// Horizontal distance between two nodes, cm.
double PlanDistance(ModelContext& model, int a, int b)
{
    const CNode* p = model.PeekRecord<CNode>(a);
    const CNode* q = model.PeekRecord<CNode>(b);
    // A missing node gives a distance of 0.
    if (!p || !q)
        return 0;
    return std::hypot(units::FromHundredths(q->m_nX) - units::FromHundredths(p->m_nX),
                      units::FromHundredths(q->m_nY) - units::FromHundredths(p->m_nY));
}

// Marks the members along a wall's edge from corner a to corner b, measured
// in plan.
void MarkFramingMembers(ModelContext& model, std::vector<unsigned char>& marks, int a, int b, double angle)
{
    ForEachWallEdgeMember(
        model, a, b, [&model](int p, int q) { return PlanDistance(model, p, q); },
        [&](int m) { MarkMember(marks, m, angle); });
}

// The first twelve end forces of a member or wall turned into global axes.
template <class E>
void GlobalEndForces(ModelContext& model, const E& element, const MemberForceVector& f, double* g)
{
    // Row 0 and 1 of g are the global X and Y forces at end i, and rows 6 and 7 those at end j.
    Matrix12 T;
    element.GetTransformMatrix(model, T);
    MultiplyMatrix12(T.data(), f.data(), g);
}

// Adds a horizontal force pair to stories first .. last (1-based numbers).
void AddToStories(std::vector<CComb::StoryShear>& s, int first, int last, double x, double y)
{
    // Stories are 1-based, and numbers outside 1..size are skipped. When first > last, nothing is
    // added.
    for (int k = first; k <= last; ++k) {
        if (k < 1 || k > static_cast<int>(s.size()))
            continue;
        s[static_cast<size_t>(k - 1)].X += x;
        s[static_cast<size_t>(k - 1)].Y += y;
    }
}

} // namespace

// The result is the highest level of any node, or 0 when there are no nodes.
int CComb::GetLevelCount(ModelContext& model)
{
    int levels = 0;
    model.ForEachRecord<CNode>([&](CNode& n, int) { levels = std::max(levels, static_cast<int>(n.m_byFrame[2])); });
    return levels;
}

void CComb::CalcStoryShears(ModelContext& model, std::vector<StoryShear>& s1, std::vector<StoryShear>& s2) const
{
    // With n levels there are n - 1 stories; for example, 4 levels give stories 1 to 3. No levels
    // gives empty vectors.
    const int stories = std::max(GetLevelCount(model) - 1, 0);
    s1.assign(static_cast<size_t>(stories), StoryShear{});
    s2.assign(static_cast<size_t>(stories), StoryShear{});
    // One mark byte per member, all starting with no wall direction.
    std::vector<unsigned char> marks(static_cast<size_t>(std::max(model.GetRecordCount<CMemb>(), 0)), 0);

    // Walls: their shear goes to s2; the members that frame them are marked.
    int position = 0;
    model.ForEachRecord<CWall>([&](CWall& wall, int) {
        if (!wall.IsEffective())
            return;
        // The position advances before the level tests, so it stays in step with the wall order
        // that GetWallStrs expects.
        const int p = position++;
        // t is the level of corner 2 and r the level of corner 0. A wall is taken only when t > 1,
        // r is known and the two differ.
        const int t = LevelOf(model, wall.m_nCorner[2]);
        const int r = LevelOf(model, wall.m_nCorner[0]);
        if (t <= 1 || r == 0 || r == t)
            return;
        MemberForceVector f{};
        GetWallStrs(model, p, f);
        double g[12];
        GlobalEndForces(model, wall, f, g);
        // The end-j force goes to story t - 1. A wall spanning more levels also adds it to stories
        // r to t - 2. For example, r = 2 and t = 5 add it to stories 4, then 2 and 3.
        AddToStories(s2, t - 1, t - 1, g[6], g[7]);
        if (t - r >= 2)
            AddToStories(s2, r, t - 2, g[6], g[7]);
        const double angle = wall.GetLocalAngle(model);
        // The members along both vertical edges, from corner 0 to 2 and from corner 1 to 3, get
        // the wall's direction mark.
        MarkFramingMembers(model, marks, wall.m_nCorner[0], wall.m_nCorner[2], angle);
        MarkFramingMembers(model, marks, wall.m_nCorner[1], wall.m_nCorner[3], angle);
    });

    // Members: the horizontal forces at the upper end.
    model.ForEachRecord<CMemb>([&](CMemb& memb, int m) {
        const int li = LevelOf(model, memb.m_nNodeI), lj = LevelOf(model, memb.m_nNodeJ);
        const int lo = std::min(li, lj), hi = std::max(li, lj);
        if (hi <= 1 || lo == 0 || hi == lo)
            return;
        const CNode* ni = model.PeekRecord<CNode>(memb.m_nNodeI);
        const CNode* nj = model.PeekRecord<CNode>(memb.m_nNodeJ);
        // Members whose two ends are at the same height carry no story shear and are skipped.
        if (!ni || !nj || units::FromHundredths(nj->m_nZ) - units::FromHundredths(ni->m_nZ) == 0)
            return;
        MemberForceVector f{};
        GetMembStrs(model, m, f);
        double g[12];
        GlobalEndForces(model, memb, f, g);
        // The force is taken at the higher end: at end i when node j lies below node i, otherwise
        // at end j.
        const bool upperIsI = nj->m_nZ < ni->m_nZ;
        const double x = upperIsI ? g[0] : g[6];
        const double y = upperIsI ? g[1] : g[7];
        const unsigned char mark = marks[static_cast<size_t>(m)];
        double toS1[2] = {0, 0}, toS2[2] = {0, 0};
        // A member framing only an X wall sends its X force to s2 and its Y force to s1. A member
        // with both marks sends both to s2.
        if (mark != 0) {
            ((mark & kXMark) ? toS2 : toS1)[0] = x;
            ((mark & kYMark) ? toS2 : toS1)[1] = y;
        } else {
            const CSect* sect = memb.GetSectionOf(model);
            // Unmarked braces go wholly to s2, and every other member goes to s1.
            double* to = sect && sect->m_byMemberKind == CSect::kBrace ? toS2 : toS1;
            to[0] = x;
            to[1] = y;
        }
        // A member from level lo to hi adds to stories lo to hi - 1; for example, a column from
        // level 2 to 3 adds to story 2 only.
        AddToStories(s1, lo, hi - 1, toS1[0], toS1[1]);
        AddToStories(s2, lo, hi - 1, toS2[0], toS2[1]);
    });
}

int CComb::CalcShareFactors(ModelContext& model)
{
    const int levels = GetLevelCount(model);
    // Without levels nothing is stored and 0 is returned; otherwise 1 is returned after storing.
    if (levels == 0)
        return 0;
    std::vector<StoryShear> s1, s2;
    CalcStoryShears(model, s1, s2);
    StoreStoryFactors(levels, [&](int k) {
        const StoryShear& a = s1[static_cast<size_t>(k - 1)];
        const StoryShear& b = s2[static_cast<size_t>(k - 1)];
        // The story factor is the larger of the X and Y factors.
        return std::max(StoryShare::Of(a.X, b.X).factor, StoryShare::Of(a.Y, b.Y).factor);
    });
    return 1;
}

namespace {

// Calls row(story, 'X' or 'Y', share) for every story, top story first, X
// then Y, where the story's total shear exceeds 1.0 in magnitude; stores the
// story factors on the way (and slot levels from slot levels - 1).
template <class Row>
void ForEachStoryShare(ModelContext& model, CComb& comb, int levels, Row&& row)
{
    std::vector<CComb::StoryShear> s1, s2;
    comb.CalcStoryShears(model, s1, s2);
    comb.StoreStoryFactors(levels, [&](int k) {
        const CComb::StoryShear& a = s1[static_cast<size_t>(k - 1)];
        const CComb::StoryShear& b = s2[static_cast<size_t>(k - 1)];
        const StoryShare x = StoryShare::Of(a.X, b.X), y = StoryShare::Of(a.Y, b.Y);
        // A direction with a total story shear of 1.0 or less gets no row, but its factor still
        // counts.
        if (std::fabs(x.total) > 1.0)
            row(k, L'X', x, a.X, b.X);
        if (std::fabs(y.total) > 1.0)
            row(k, L'Y', y, a.Y, b.Y);
        return std::max(x.factor, y.factor);
    });
}

} // namespace

void CComb::WriteStoryShearText(ModelContext& model, CStdioFile& file)
{
    const CString name = CenterToWidth(m_strName, 11);
    const int levels = GetLevelCount(model);
    if (levels == 0) {
        file.WriteString(CString::Formatted(LoadResString(strid::kNoStoriesMessage), name) + L"\n");
        return;
    }
    ForEachStoryShare(model, *this, levels, [&](int k, wchar_t axis, const StoryShare& s, double s1, double s2) {
        // frame and beta are fractions shown as percentages, so 0.35 is printed as 35.0.
        file.WriteString(CString::Formatted(L" %s %4i%c %10.1f %10.1f %10.1f %10.1f %10.1f %10.4f\n", name, k, axis,
                                            s.total, s1, s2, 100 * s.frame, 100 * s.beta, s.factor));
    });
}

int CComb::WriteStoryShearHtml(ModelContext& model, CStdioFile& file)
{
    const CString name = HtmlEscape(m_strName);
    const int levels = GetLevelCount(model);
    if (levels == 0) {
        // The centred name passed here is the HTML-escaped one.
        file.WriteString(CString::Formatted(LoadResString(strid::kNoStoriesMessage), CenterToWidth(name, 11)) + L"\n");
        return 0;
    }
    ForEachStoryShare(model, *this, levels, [&](int k, wchar_t axis, const StoryShare& s, double s1, double s2) {
        file.WriteString(CString::Formatted(
            L"<tr><td>%s</td><td>%i(%c)</td><td class = \"textr\">%.2f</td><td class = \"textr\">%.2f</td>"
            L"<td class = \"textr\">%.2f</td><td class = \"textr\">%.1f</td><td class = \"textr\">%.1f</td>"
            L"<td class = \"textr\">%.4f</td></tr>\n",
            name, k, axis, s.total, s1, s2, 100 * s.frame, 100 * s.beta, s.factor));
    });
    // Returns the story count, even when some directions were left out.
    return levels - 1;
}

namespace {

// The drift of one column: its height H (cm), the relative horizontal
// displacements and the ratios R of 1/R, at most 9999.
struct ColumnDrift {
    // The ratios default to the cap, so a column with no relative displacement shows 1/9999.
    double H = 0, dx = 0, dy = 0, Rx = kDriftRatioCap, Ry = kDriftRatioCap;
};

double DriftRatio(double H, double difference)
{
    if (difference == 0)
        return kDriftRatioCap;
    // For example, H = 300 and a difference of 1.5 give 200. A difference of 0.01 would give
    // 30000, which is capped to 9999.
    return std::min(std::fabs(H / difference), kDriftRatioCap);
}

// Calls f(member, drift) for every member whose section is a column, in
// member order; minRx and minRy receive the smallest ratios (9999 without
// columns).
template <class F>
void ForEachColumnDrift(ModelContext& model, const CComb& comb, double& minRx, double& minRy, F&& f)
{
    // Both minima start at the cap, so the summary shows 9999 when no column is found.
    minRx = minRy = kDriftRatioCap;
    model.ForEachRecord<CMemb>([&](CMemb& memb, int) {
        const CSect* sect = memb.GetSectionOf(model);
        // Members without a section, or whose section is not a column, are skipped.
        if (!sect || sect->m_byMemberKind != CSect::kColumn)
            return;
        const CNode* ni = model.GetNode(memb.m_nNodeI);
        const CNode* nj = model.GetNode(memb.m_nNodeJ);
        if (!ni || !nj)
            return;
        double di[6], dj[6];
        comb.GetNodeDisp(model, memb.m_nNodeI, di);
        comb.GetNodeDisp(model, memb.m_nNodeJ, dj);
        ColumnDrift d;
        // The height is the Z difference of the two nodes plus the difference of their floor
        // heights, taken as an absolute value.
        d.H = std::fabs(units::FromHundredths(nj->m_nZ) - units::FromHundredths(ni->m_nZ) +
                        units::FromHundredths(nj->m_nFloorHeight - ni->m_nFloorHeight));
        d.dx = std::fabs(dj[0] - di[0]);
        d.dy = std::fabs(dj[1] - di[1]);
        // The sign of the difference does not matter, because DriftRatio takes the absolute value
        // of the ratio.
        d.Rx = DriftRatio(d.H, di[0] - dj[0]);
        d.Ry = DriftRatio(d.H, di[1] - dj[1]);
        minRx = std::min(minRx, d.Rx);
        minRy = std::min(minRy, d.Ry);
        f(memb, d);
    });
}

} // namespace

void CComb::WriteStoryDriftText(ModelContext& model, CStdioFile& file) const
{
    const CString name = CenterToWidth(m_strName, 11);
    double minRx, minRy;
    ForEachColumnDrift(model, *this, minRx, minRy, [&](const CMemb& memb, const ColumnDrift& d) {
        // Each ratio is rounded to an integer and left-aligned after "1/".
        file.WriteString(CString::Formatted(L" %s %5i %5i %s %8.02f %12.05f  1/%-4.0f %12.05f  1/%-4.0f\n", name,
                                            ShownNumber(memb.m_nNodeI), ShownNumber(memb.m_nNodeJ),
                                            CenterToWidth(memb.GetSectionOf(model)->GetName(), 11), d.H, d.dx, d.Rx, d.dy,
                                            d.Ry));
    });
    // The summary line gives the smallest X and Y ratios over all columns.
    file.WriteString(CString::Formatted(L" %s                               %s: 1/%-6.0f             1/%-4.0f\n", name,
                                        LoadResString(strid::kLargestDriftWord), minRx, minRy));
}

int CComb::WriteStoryDriftHtml(ModelContext& model, CStdioFile& file) const
{
    const CString name = HtmlEscape(m_strName);
    double minRx, minRy;
    int rows = 0;
    ForEachColumnDrift(model, *this, minRx, minRy, [&](const CMemb& memb, const ColumnDrift& d) {
        file.WriteString(CString::Formatted(
            L"<tr><td>%s</td><td>%i</td><td>%i</td><td>%s</td><td class = \"textr\">%.2f</td>"
            L"<td class = \"textr\">%.5f</td><td class = \"textr\">1/%.0f</td><td class = \"textr\">%.5f</td>"
            L"<td class = \"textr\">1/%.0f</td></tr>\n",
            name, ShownNumber(memb.m_nNodeI), ShownNumber(memb.m_nNodeJ), HtmlEscape(memb.GetSectionOf(model)->GetName()), d.H, d.dx, d.Rx,
            d.dy, d.Ry));
        ++rows;
    });
    file.WriteString(CString::Formatted(L"<tr><td class = \"textr\" colspan=\"6\">%s :</td><td class = \"textr\">"
                                        L"1/%.0f</td><td></td><td class = \"textr\">1/%.0f</td></tr>\n",
                                        HtmlEscape(LoadResString(strid::kLargestDriftWord)), minRx, minRy));
    // The count includes the summary row.
    return rows + 1;
}
