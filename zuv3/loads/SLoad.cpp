/*
 * Holds a floor-load polygon with its load values and moves it between archives, the table grid
 * and the reports. The corners live in 25 node slots filled from the front, with -1 marking an
 * empty slot; GetNodeCount stops at the first empty one, and the validity, visibility,
 * screen-rectangle, corner and sorting routines all work on that count. Grid edits to load case,
 * distribution, direction, main load, opening ratio or a node discard results, while name and
 * DL+LLE edits keep them. The generated member loads are cleared on reading and are not copied.
 */
#include "zuv3/loads/SLoad.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/units/Units.h"
#include "zuv3/loads/FloorDivision.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv3/model/Node.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/resources/strings/WallsIds.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>

IMPLEMENT_SERIAL(CSLoad, CElement, VERSIONABLE_SCHEMA | 2)

namespace {
// Nodes beyond this count go on one continuation line of the text report.
constexpr int kReportFirstLine = 6;             // nodes on the first line of the text report

double AreaFactor()
{
    return UnitSystem::Factor(UnitSystem::ForcePerArea);
}

int NodeTableCount(ModelContext& model)
{
    return model.GetRecordCount<CNode>();
}

// The list items "%i:%s" of a resource.
void NumberedItems(unsigned id, int count, ChoiceList& choices)
{
    for (int i = 0; i < count; ++i)
        choices.items.push_back(CString::Formatted(L"%i:%s", i, LoadResItem(id, i)));
}

// The nodes of the list from 1: "%i" for the first, "-%i" for the others
// (width 4 in the text report).
CString NodeList(const int32_t* nodes, int from, int to, bool text)
{
    CString s;
    for (int k = from; k < to; ++k) {
        // Only slot 0 lacks the leading dash, so a list started past slot 0 begins with "-".
        if (k == 0)
            s.AppendFormat(text ? L"%4i" : L"%i", ShownNumber(nodes[k]));
        else
            s.AppendFormat(text ? L"-%4i" : L"-%i", ShownNumber(nodes[k]));
    }
    return s;
}
} // namespace

CSLoad::CSLoad()
{
    // Every slot starts empty, so GetNodeCount is 0 until nodes are set.
    std::fill(std::begin(m_nNode), std::end(m_nNode), -1);
    m_strName = L"S1";
}

CSLoad::CSLoad(const ModelContext& model) : CSLoad()
{
    // The count is widened to int64_t to match the format argument; with 4 floor loads the name is
    // "S5".
    m_strName.Format(L"S%i", static_cast<int64_t>(model.GetRecordCount<CSLoad>()) + 1);
}

CSLoad::CSLoad(const CString& name) : CSLoad()
{
    SetName(name);
}

CSLoad::CSLoad(const CString& name, BYTE distribution, int direction, const int* slots, double load, double seismic)
    : CSLoad(name)
{
    m_nDistribution = distribution;
    m_nDirection = direction;
    // A non-null slots array must supply all kSlotCount entries, since that many are copied.
    if (slots)
        std::copy(slots, slots + kSlotCount, m_nNode);
    // The main load goes to m_dLoad[0] and the seismic value to m_dLoad[3], the two values the
    // grid edits.
    m_dLoad[0] = load;
    m_dLoad[3] = seismic;
}

CSLoad& CSLoad::operator=(const CSLoad& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_nDistribution = other.m_nDistribution;
    m_nDirection = other.m_nDirection;
    m_dOpeningRatio = other.m_dOpeningRatio;
    m_nLoadCase = other.m_nLoadCase;
    std::copy(std::begin(other.m_dLoad), std::end(other.m_dLoad), m_dLoad);
    std::copy(std::begin(other.m_nNode), std::end(other.m_nNode), m_nNode);
    return *this;
}

// ---- file layouts ----

void CSLoad::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // A zero int32_t fills the reserved place, and the load case is written as in schema 2.
        ar << m_strName << m_nDistribution << int32_t(0) << m_nDirection << m_nLoadCase;
        for (double v : m_dLoad)
            ar << v;
        ar << m_dOpeningRatio;
        for (int32_t n : m_nNode)
            ar << n;
        return;
    }
    const unsigned schema = ar.GetObjectSchema();
    // Only schemas 1 and 2 are read; any other schema throws through the archive.
    if (schema != 1 && schema != 2)
        ar.ThrowException(CArchiveException::badSchema, CString::Formatted(L"CSLoad schema %u", schema));
    int32_t reserved;
    ar >> m_strName >> m_nDistribution >> reserved >> m_nDirection;
    // Schema 1 has no load case, so m_nLoadCase keeps its prior value.
    if (schema == 2)
        ar >> m_nLoadCase;
    for (double& v : m_dLoad)
        ar >> v;
    ar >> m_dOpeningRatio;
    for (int32_t& n : m_nNode)
        ar >> n;
    m_strName = m_strName.Left(kNameLength);
    // Generated loads from before the read no longer match the stored fields.
    m_Generated.clear();
}

// ---- texts ----

CString CSLoad::GetDistributionName() const
{
    // Codes outside 0 to kYDirection show a placeholder rather than reading past the resource
    // list.
    if (m_nDistribution < 0 || m_nDistribution > kYDirection)
        return L"  ??? ";
    return CString::Formatted(L"%i:%s", m_nDistribution, LoadResItem(strid::kDistributionNames, m_nDistribution));
}

CString CSLoad::GetDirectionName() const
{
    if (m_nDirection < 0 || m_nDirection > kFaceNormal)
        return L"??";
    return CString::Formatted(L"%i:%s", m_nDirection, LoadResItem(strid::kDirectionNames, m_nDirection));
}

// ---- grid ----

int CSLoad::GetColumnChoiceCount(ModelContext& model, int column)
{
    // Only the distribution and direction columns offer choice lists, with 3 and 4 items.
    return column == kColDistribution ? 3 : column == kColDirection ? 4 : 0;
}

int CSLoad::GetColumnChoices(ModelContext& model, int column, ChoiceList& choices)
{
    choices.items.clear();
    if (column == kColDistribution)
        NumberedItems(strid::kDistributionNames, 3, choices);
    else if (column == kColDirection)
        NumberedItems(strid::kDirectionNames, 4, choices);
    for (CString& item : choices.items)
        item.Truncate(kCellTextLength);
    return choices.GetCount();
}

int CSLoad::GetCellText(ModelContext& model, int column, CString& text) const
{
    switch (column) {
    case kColName: text = m_strName; break;
    case kColLoadCase: text.Format(L"%i", m_nLoadCase); break;
    case kColDistribution: text = GetDistributionName(); break;
    case kColDirection: text = GetDirectionName(); break;
    case kColLoad: text.Format(L"%g", m_dLoad[0] / AreaFactor()); break;
    case kColLoadLle: text.Format(L"%g", m_dLoad[3] / AreaFactor()); break;
    case kColOpeningRatio: text.Format(L"%g", m_dOpeningRatio); break;
    default:
        if (column >= kColNode1 && column <= kColNode10) {
            const int32_t n = m_nNode[column - kColNode1];
            // Slots hold node indices, so index 6 shows as 7 and an empty slot as "-".
            text = n < 0 ? CString(L"-") : CString::Formatted(L"%i", n + 1);
        } else {
            text.Empty();
        }
        break;
    }
    return FinishCellText(text);
}

CellChange CSLoad::SetCellText(ModelContext& model, int column, const CString& text)
{
    const int n = AbsCellInt(text);
    const double v = ToDouble(text);
    switch (column) {
    case kColName:
        // A name change keeps results.
        return SetCellName(m_strName, text, kNameLength) ? CellChange::ResultsKept : CellChange::Unchanged;
    case kColLoadCase:
        if (!AssignIfChanged(m_nLoadCase, n))
            return CellChange::Unchanged;
        // A load case above the model's basic load count raises that count.
        model.RaiseBasicLoadCount(n);
        return CellChange::ResultsDiscarded;
    case kColDistribution:
        // Only values up to kYDirection are accepted.
        return n <= kYDirection && AssignIfChanged(m_nDistribution, n) ? CellChange::ResultsDiscarded : CellChange::Unchanged;
    case kColDirection:
        return n <= kFaceNormal && AssignIfChanged(m_nDirection, n) ? CellChange::ResultsDiscarded : CellChange::Unchanged;
    case kColLoad: case kColLoadLle:
        // Both load columns share the area-load factor; only the main load discards results, and a
        // DL+LLE change keeps them.
        if (!AssignIfChanged(m_dLoad[column == kColLoad ? 0 : 3], v * AreaFactor()))
            return CellChange::Unchanged;
        return column == kColLoad ? CellChange::ResultsDiscarded : CellChange::ResultsKept;
    case kColOpeningRatio: {
        // A number beyond the double range is refused as any above 1.
        const double ratio = std::fabs(ToDoubleSaturated(text));
        // The ratio is taken as an absolute value and must lie in 0 to 1; -0.3 is stored as 0.3.
        return ratio <= 1 && AssignIfChanged(m_dOpeningRatio, ratio) ? CellChange::ResultsDiscarded : CellChange::Unchanged;
    }
    default:
        if (column >= kColNode1 && column <= kColNode10)
            return n <= NodeTableCount(model) && AssignIfChanged(m_nNode[column - kColNode1], n - 1) ? CellChange::ResultsDiscarded : CellChange::Unchanged;
        return CellChange::Unchanged;
    }
}

// ---- reports ----

CString CSLoad::GetReportText(ModelContext& model) const
{
    const int count = GetNodeCount();
    // With 9 nodes, 6 go on the first line and 3 on the continuation line.
    const int first = std::min(count, kReportFirstLine);
    CString s;
    s.Format(L" %s  %-5i %-6s %-8s %7.02f %7.04f %-29s\n", CenterToWidth(m_strName, 11), m_nLoadCase,
             CenterToWidth(GetDistributionName(), 9), GetDirectionName(), m_dLoad[0] / AreaFactor(), m_dOpeningRatio,
             NodeList(m_nNode, 0, first, true));
    if (count > kReportFirstLine)
        s.AppendFormat(L" %54s %-30s\n", L" ", NodeList(m_nNode, kReportFirstLine, count, true));
    return s;
}

CString CSLoad::GetReportHtml(ModelContext& model) const
{
    return CString::Formatted(L"<tr><td>%s</td><td>%i</td><td>%s</td><td>%s</td><td>%g</td><td>%.4f</td>"
                              L"<td class = \"textl\">%s</td></tr>\n",
                              HtmlEscape(m_strName), m_nLoadCase, HtmlEscape(GetDistributionName()),
                              HtmlEscape(GetDirectionName()), m_dLoad[0] / AreaFactor(), m_dOpeningRatio,
                              NodeList(m_nNode, 0, GetNodeCount(), false));
}

void CSLoad::WriteReportText(ModelContext& model, CStdioFile& file) const
{
    file.WriteString(GetReportText(model));
}

void CSLoad::WriteReportHtml(ModelContext& model, CStdioFile& file) const
{
    file.WriteString(GetReportHtml(model));
}

// ---- polygon ----

int CSLoad::GetNodeCount() const
{
    int n = 0;
    // Counting stops at the first empty slot, so {3, 7, 9, -1, 4} gives 3 and the later 4 is
    // ignored.
    while (n < kSlotCount && m_nNode[n] >= 0)
        ++n;
    return n;
}

void CSLoad::ClearNodes()
{
    std::fill(std::begin(m_nNode), std::end(m_nNode), -1);
}

bool CSLoad::IsValid(ModelContext& model) const
{
    const int count = GetNodeCount();
    // A polygon needs at least three corners.
    if (count < 3)
        return false;
    for (int k = 0; k < count; ++k)
        if (m_nNode[k] >= NodeTableCount(model))
            return false;
    return true;
}

bool CSLoad::IsVisible(ModelContext& model) const
{
    if (GetNodeCount() < 3)
        return false;
    for (int k = 0; k < GetNodeCount(); ++k) {
        const CNode* node = model.PeekRecord<CNode>(m_nNode[k]);
        // Every corner must exist, be displayed and lie in the visible rectangle.
        if (!node || !node->IsDisplayed() || !model.GetVisibleRect().PtInRect(node->m_ptScreen))
            return false;
    }
    return true;
}

CRect CSLoad::GetScreenRect(ModelContext& model) const
{
    const int count = GetNodeCount();
    if (count < 3)
        return CRect();
    // The box starts inverted so the first node sets all four sides; missing nodes are skipped.
    CRect r(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int k = 0; k < count; ++k)
        if (const CNode* node = model.PeekRecord<CNode>(m_nNode[k])) {
            r.left = std::min(r.left, node->m_ptScreen.x);
            r.top = std::min(r.top, node->m_ptScreen.y);
            r.right = std::max(r.right, node->m_ptScreen.x);
            r.bottom = std::max(r.bottom, node->m_ptScreen.y);
        }
    // An inverted box means no node was found, which gives an empty rectangle.
    if (r.left > r.right)
        return CRect();
    // The box is grown by one pixel on each side.
    return CRect(r.left - 1, r.top - 1, r.right + 1, r.bottom + 1);
}

bool CSLoad::IsInRect(ModelContext& model, const CRect& rect) const
{
    const int count = GetNodeCount();
    if (count < 3)
        return false;
    for (int k = 0; k < count; ++k) {
        const CNode* node = model.GetNode(m_nNode[k]);
        if (!node || !rect.PtInRect(node->m_ptScreen))
            return false;
    }
    return true;
}

bool CSLoad::ReadCorners(ModelContext& model, std::vector<Point3D>& corners) const
{
    corners.clear();
    const int count = GetNodeCount();
    for (int k = 0; k < count; ++k) {
        const CNode* node = model.PeekRecord<CNode>(m_nNode[k]);
        if (!node)
            return false;
        corners.push_back(
            {units::FromHundredths(node->m_nX), units::FromHundredths(node->m_nY), units::FromHundredths(node->m_nZ)});
    }
    return true;
}

int CSLoad::SortNodesByAngle(ModelContext& model)
{
    // Sorting needs the first three slots filled; otherwise the slots are left unchanged and 0 is
    // returned.
    if (m_nNode[0] < 0 || m_nNode[1] < 0 || m_nNode[2] < 0)
        return 0;
    std::vector<Point3D> pts;
    if (!ReadCorners(model, pts))
        return 0;
    const int n = static_cast<int>(pts.size());
    std::vector<PointD> plane(static_cast<size_t>(n));
    double angles[3];
    // The corners are mapped onto their own plane so that angles can be measured in 2D.
    if (!MapPolygonToPlane(pts.data(), n, plane.data(), angles, true))
        return 0;
    std::vector<int> order(static_cast<size_t>(n));
    OrderByAngle(plane.data(), n, order.data());
    std::vector<PointD> p(static_cast<size_t>(n));
    std::vector<int32_t> nodes(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        // Points and node numbers are reordered together so each point keeps its node.
        p[static_cast<size_t>(k)] = plane[static_cast<size_t>(order[static_cast<size_t>(k)])];
        nodes[static_cast<size_t>(k)] = m_nNode[order[static_cast<size_t>(k)]];
    }
    // Every corner turns left, or not at all; a straight corner is dropped.
    auto direction = [&](int from, int to) {
        const PointD& a = p[static_cast<size_t>(from)];
        const PointD& b = p[static_cast<size_t>(to)];
        double d = std::atan2(b.y - a.y, b.x - a.x);
        // Each edge direction is wrapped into 0 to 2π.
        return d < 0 ? d + units::kTwoPi14 : d;
    };
    std::vector<int32_t> kept;
    for (int k = 0; k < n; ++k) {
        const int prev = (k + n - 1) % n, next = (k + 1) % n;
        // Turn is the outgoing minus the incoming direction, wrapped into 0 to 2π; a square's
        // corners turn π/2 each.
        double turn = direction(k, next) - direction(prev, k);
        if (turn < 0)
            turn += units::kTwoPi14;
        // A turn above π is a right turn, so the polygon is not convex and the slots stay as they
        // were.
        if (turn > units::kPi14)
            return 0;
        // Turns under 1e-5 radians are straight corners and are dropped.
        if (turn >= 1e-5)
            kept.push_back(nodes[static_cast<size_t>(k)]);
    }
    // Clearing first empties the slots beyond the kept corners.
    ClearNodes();
    std::copy(kept.begin(), kept.end(), m_nNode);
    return 1;
}

int CSLoad::NonFiniteColumn(double& value) const
{
    // Load, DL+LLE load and opening ratio are checked in that order, and the first non-finite one
    // is reported.
    return FirstNonFiniteCell({{kColLoad, m_dLoad[0]}, {kColLoadLle, m_dLoad[3]}, {kColOpeningRatio, m_dOpeningRatio}},
                              value);
}
