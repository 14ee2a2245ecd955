/*
 * Holds a wall's stored fields and everything worked from them: reading and writing the archive,
 * the equivalent brace or element section, corner ordering, tracing the boundary through the
 * nodes, the own-weight loads, the grid cells and the report rows. The computed methods (brace,
 * element) write their equivalent section into m_dSectionA/As/I. The direct methods read those
 * same fields as typed values and only apply the opening reduction to them. Node numbers are
 * stored from 0 and shown through ShownNumber. Rigid zones are stored in 1/100 units. A typed cell
 * tells the caller, through CellChange, whether the analysis results must be discarded.
 */
#include "zuv_common/records/WallFields.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/Util.h"
#include "zuv_common/stiffness/StiffnessInputs.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

void WallFields::ReadFields(CArchive& ar, Layout layout)
{
    // The read order must match WriteFields, which always writes the full layout.
    ar >> m_strName >> m_byMethod >> m_nMaterial >> m_dThickness >> m_dWeightPerArea;
    // The oldest layout has no load rule and no rigid zones, so those fields keep the values they
    // held before reading. Only the full layout carries the typed section.
    if (layout != Layout::Oldest)
        ar >> m_nLoadRule;
    for (int32_t& c : m_nCorner)
        ar >> c;
    if (layout != Layout::Oldest)
        ar >> m_nRigidZoneFoot >> m_nRigidZoneHead;
    ar >> m_dOpeningReduction >> m_dReserved[0] >> m_dReserved[1];
    if (layout == Layout::Full)
        ar >> m_dSectionA >> m_dSectionAs >> m_dSectionI;
    ar >> m_nFlags;
    // A name read from the file is cut to the stored length just as a typed one is.
    m_strName = m_strName.Left(kNameLength);
}

void WallFields::WriteFields(CArchive& ar) const
{
    ar << m_strName << m_byMethod << m_nMaterial << m_dThickness << m_dWeightPerArea << m_nLoadRule;
    for (int32_t c : m_nCorner)
        ar << c;
    ar << m_nRigidZoneFoot << m_nRigidZoneHead;
    ar << m_dOpeningReduction << m_dReserved[0] << m_dReserved[1];
    ar << m_dSectionA << m_dSectionAs << m_dSectionI;
    ar << m_nFlags;
}

void WallFields::CopyFields(const WallFields& other)
{
    // Every field is copied except the flags, which stay this record's own, the output flag among
    // them.
    const uint32_t flags = m_nFlags;
    *this = other;
    m_nFlags = flags;
}

// A method with no thickness or no typed section gives no stiffness. kNone and any unknown method
// are never effective.
bool WallFields::IsEffective() const
{
    switch (m_byMethod) {
    case kBrace:
    case kElement: return m_dThickness != 0;
    case kBraceDirect: return m_dSectionA != 0;
    case kElementDirect: return m_dSectionA != 0 || m_dSectionAs != 0 || m_dSectionI != 0;
    default: return false;
    }
}

// Exchanges the two nodes wherever a corner holds one of them. Corners {3,5,7,9} with a = 5, b = 9
// become {3,9,7,5}, which returns true. When a == b, every match rewrites the same value and the
// result stays false.
bool WallFields::SwapNodes(int a, int b)
{
    bool changed = false;
    for (int32_t& c : m_nCorner) {
        if (c == a) {
            c = b;
            changed = changed || a != b;
        } else if (c == b) {
            c = a;
            changed = true;
        }
    }
    return changed;
}

bool WallFields::HasSoundStiffness() const
{
    const double r = m_dOpeningReduction;
    // The reduction is tested both as r and as 1 - r, the factor ComputeEquivalentSection
    // multiplies by.
    if (!IsSoundStiffness(m_dThickness) || !IsSoundStiffness(r) || !IsSoundStiffness(1 - r))
        return false;
    if (m_byMethod != kBraceDirect && m_byMethod != kElementDirect)
        return true;
    const double typed[3] = {m_dSectionA, m_dSectionAs, m_dSectionI};
    return AreSoundStiffnesses(typed, 3);
}

WallFields::EquivalentSection WallFields::ComputeEquivalentSection(double L, double H, double E, double G)
{
    const double r = m_dOpeningReduction, t = m_dThickness;
    EquivalentSection s;
    switch (m_byMethod) {
    // A diagonal brace of the same shear stiffness. L = 3, H = 4, r = 0, t = 1 and G/E = 0.4 give
    // 125 × 0.4 / (2 × 4 × 3) ≈ 2.08. A zero height, length or Young's modulus leaves A at 0, and
    // that 0 is still stored.
    case kBrace:
        if (H * E * L != 0)
            s.A = std::pow(L * L + H * H, 1.5) * (1 - r) * G * t / (2 * E * H * L);
        m_dSectionA = s.A;
        m_dSectionAs = 0;
        m_dSectionI = 0;
        break;
    case kElement:
        // An element of length L. t = 20, L = 500 and r = 0.25 give A = 7500, As = 7500 × 130/153
        // ≈ 6372.5 and I = 0.75 × 20 × 500³ / 12 = 1.5625e8.
        s.A = (1 - r) * t * L;
        s.As = s.A * 130.0 / 153.0;
        s.I = (1 - r) * t * L * L * L / 12.0;
        m_dSectionA = s.A;
        m_dSectionAs = s.As;
        m_dSectionI = s.I;
        break;
    // The direct methods reduce the typed values for the result only. The stored fields stay as
    // typed.
    case kBraceDirect:
        s.A = (1 - r) * m_dSectionA;
        break;
    case kElementDirect:
        s.A = (1 - r) * m_dSectionA;
        s.As = (1 - r) * m_dSectionAs;
        s.I = (1 - r) * m_dSectionI;
        break;
    default:
        break;
    }
    return s;
}

// Each value's slot is the count of values below it, with equal values ranked by index, so the
// slots always form a permutation of 0..3. v = {7,3,7,1} gives {2,1,3,0}.
std::array<int, 4> WallAscendingSlots(const int* v)
{
    std::array<int, 4> slot{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (v[j] < v[i] || (v[j] == v[i] && j < i))
                ++slot[static_cast<size_t>(i)];
    return slot;
}

std::array<int, 4> WallCornerSlots(bool brace, const int* v)
{
    if (!brace)
        return WallAscendingSlots(v);
    std::array<int, 4> slot{};
    // For braces, corners 0 and 3 share slots 0 and 3, and corners 1 and 2 share slots 1 and 2.
    // Each pair is swapped so the smaller node comes first. v = {9,2,5,4} gives the order
    // {4,2,5,9}.
    const bool swap03 = v[3] < v[0], swap12 = v[2] < v[1];
    slot[swap03 ? 3 : 0] = 0;
    slot[swap12 ? 2 : 1] = 1;
    slot[swap12 ? 1 : 2] = 2;
    slot[swap03 ? 0 : 3] = 3;
    return slot;
}

void WallCornerOrder(bool brace, const int* v, int* order)
{
    const std::array<int, 4> slot = WallCornerSlots(brace, v);
    for (int i = 0; i < 4; ++i)
        order[slot[static_cast<size_t>(i)]] = v[i];
}

int WallNodeSpan(bool brace, const int* v)
{
    // For braces, the span is the larger gap inside the pairs 0-3 and 1-2. Otherwise it is the
    // largest minus the smallest of all four.
    if (brace)
        return std::max(std::abs(v[0] - v[3]), std::abs(v[1] - v[2]));
    return *std::max_element(v, v + 4) - *std::min_element(v, v + 4);
}

int TraceWallBoundary(const int32_t corner[4], int nodeCount, const WallNodePath& pathOf,
                      const WallNodeDistance& distance, std::vector<int>& nodes, int bounds[4])
{
    nodes.clear();
    for (int i = 0; i < 4; ++i) {
        // A corner outside 0..nodeCount-1, or any corner repeated, gives 0 with no nodes.
        if (corner[i] < 0 || corner[i] >= nodeCount)
            return 0;
        for (int j = i + 1; j < 4; ++j)
            if (corner[i] == corner[j])
                return 0;
    }
    // Sides 0 -> 1, 1 -> 3, 3 -> 2, 2 -> 0, each avoiding the other corners.
    static const int kSide[4][4] = {{0, 1, 2, 3}, {1, 3, 0, 2}, {3, 2, 0, 1}, {2, 0, 1, 3}};
    int steps = 0;
    std::vector<int> path;
    for (int s = 0; s < 4; ++s) {
        const int from = corner[kSide[s][0]], to = corner[kSide[s][1]];
        const int avoidA = corner[kSide[s][2]], avoidB = corner[kSide[s][3]];
        path.clear();
        // A side fails when the path has fewer than two nodes or runs through another corner. It
        // also fails when its length reaches twice the straight distance between its corners. On
        // failure the node list is emptied and 0 returned. bounds may then be written only in
        // part.
        if (pathOf(from, to, path) < 2 || path.size() < 2) {
            nodes.clear();
            return 0;
        }
        const double limit = 2 * distance(from, to);
        double run = 0;
        for (size_t k = 0; k + 1 < path.size(); ++k) {
            if (path[k] == avoidA || path[k] == avoidB) {
                nodes.clear();
                return 0;
            }
            run += distance(path[k], path[k + 1]);
            if (run >= limit) {
                nodes.clear();
                return 0;
            }
            // The last node of each path is left out, because it is the next side's first node, so
            // each corner appears once.
            nodes.push_back(path[k]);
            ++steps;
        }
        // bounds[s] is the node count after side s. The four values rise, and the last equals the
        // returned count.
        bounds[s] = steps;
    }
    // Closes the loop, so the list holds one node more than the returned count.
    nodes.push_back(corner[0]);
    return steps;
}

int PlanWallWeightLoads(int rule, double w, double area, const double side[4], WallWeightLoad out[2])
{
    // side[] holds the foot (corners 0-1), right, head (corners 2-3) and left lengths. Every rule
    // spreads the total weight w × area with a negative sign.
    const double foot = side[0], right = side[1], head = side[2], left = side[3];
    auto uniform = [](WallWeightLoad& load, int a, int b, double q) {
        load = WallWeightLoad{};
        load.cornerA = a;
        load.cornerB = b;
        load.kind = WallWeightLoad::kUniform;
        load.P[0] = q;
    };
    auto point = [](WallWeightLoad& load, int a, int b, double v, double L) {
        load = WallWeightLoad{};
        load.cornerA = a;
        load.cornerB = b;
        load.kind = WallWeightLoad::kPoint;
        // Each beam gets v × L at 0.01 and again at L - 0.01. Summed over both beams that is
        // 2v(foot + head) = -w × area. w = 2, area = 12, foot = head = 4 give v = -1.5 and four
        // loads of -6, in all -24.
        load.P[0] = v * L;
        load.P[1] = 0.01;
        load.P[2] = v * L;
        load.P[3] = L - 0.01;
    };
    switch (rule) {
    case WallFields::kBeamEnds: {
        const double v = -0.5 * w * area / (foot + head);
        point(out[0], 0, 1, v, foot);
        point(out[1], 2, 3, v, head);
        return 2;
    }
    case WallFields::kBeams: {
        // q × foot + q × head equals -w × area.
        const double q = -w * area / (foot + head);
        uniform(out[0], 0, 1, q);
        uniform(out[1], 2, 3, q);
        return 2;
    }
    case WallFields::kColumns: {
        const double q = -w * area / (right + left);
        // The two column sides join corners 0-2 and 1-3.
        uniform(out[0], 0, 2, q);
        uniform(out[1], 1, 3, q);
        return 2;
    }
    case WallFields::kHeadBeam:
        uniform(out[0], 2, 3, -w * area / head);
        return 1;
    // The ignore rule plans no loads. An unknown rule returns -1.
    case WallFields::kIgnore: return 0;
    default: return -1;
    }
}

// ---- texts, grid cells and report rows ----

CString WallFields::GetMethodText() const
{
    return m_byMethod > kElementDirect ? CString(L"???") : LoadResItem(kMethodNamesId, m_byMethod);
}

CString WallFields::GetLoadRuleText() const
{
    return m_nLoadRule < 0 || m_nLoadRule > kIgnore ? CString(L"???") : LoadResItem(kLoadRuleNamesId, m_nLoadRule);
}

// The material column offers one more choice than there are materials.
int WallFields::GetColumnChoiceCount(int column, int materialCount)
{
    switch (column) {
    case kColMethod: case kColLoadRule: return 5;
    case kColMaterial: return materialCount + 1;
    case kColOutput: return 2;
    default: return 0;
    }
}

void WallFields::GetFixedColumnChoices(int column, ChoiceList& choices)
{
    switch (column) {
    case kColMethod: LoadResStringList(kMethodNamesId, choices); break;
    case kColLoadRule: LoadResStringList(kLoadRuleNamesId, choices); break;
    case kColOutput: LoadResStringList(kNoYesChoicesId, choices); break;
    default: break;
    }
}

CString WallFields::GetFieldCellText(int column, int flagBit) const
{
    const double areaFactor = UnitSystem::Factor(UnitSystem::ForcePerArea);
    // Rigid zones are stored in 1/100 units and shown with two decimals for the element methods
    // only. 35 shows as "0.35", otherwise "-".
    auto zone = [this](int32_t z) { return IsElementMethod() ? CString::Formatted(L"%.2f", z / 100.0) : CString(L"-"); };
    CString text;
    switch (column) {
    case kColName: text = m_strName; break;
    case kColMethod: text = GetMethodText(); break;
    case kColThickness: text.Format(L"%g", m_dThickness); break;
    case kColNode1: case kColNode2: case kColNode3: case kColNode4:
        text.Format(L"%i", ShownNumber(m_nCorner[column - kColNode1]));
        break;
    case kColRigidZoneFoot: text = zone(m_nRigidZoneFoot); break;
    case kColRigidZoneHead: text = zone(m_nRigidZoneHead); break;
    case kColOpeningReduction: text.Format(L"%g", m_dOpeningReduction); break;
    // The weight is stored in the base unit and shown in the current unit system.
    case kColWeight: text.Format(L"%g", m_dWeightPerArea / areaFactor); break;
    case kColLoadRule: text = GetLoadRuleText(); break;
    case kColSectionA: text.Format(L"%g", m_dSectionA); break;
    case kColSectionAs: text.Format(L"%g", m_dSectionAs); break;
    case kColSectionI: text.Format(L"%g", m_dSectionI); break;
    case kColOutput: text = LoadResItem(kNoYesChoicesId, TestBit(m_nFlags, flagBit) ? 1 : 0); break;
    default: break;
    }
    FinishCellText(text);
    return text;
}

CellChange WallFields::SetFieldCellText(int column, const CString& text, int nodeCount, int flagBit)
{
    const double v = ToDouble(text);
    const int n = AbsCellInt(text);
    bool changed = false;
    switch (column) {
    case kColName:
        // A name edit and the output switch keep the results. Every other change returns
        // ResultsDiscarded.
        return SetCellName(m_strName, text, kNameLength) ? CellChange::ResultsKept : CellChange::Unchanged;
    case kColMethod: changed = n <= kElementDirect && AssignIfChanged(m_byMethod, static_cast<BYTE>(n)); break;
    case kColThickness: changed = AssignIfChanged(m_dThickness, std::fabs(v)); break;
    case kColNode1: case kColNode2: case kColNode3: case kColNode4:
        // Nodes are typed from 1 and stored from 0, so typing 5 stores 4. A number above the node
        // count is refused.
        changed = n >= 1 && n <= nodeCount && AssignIfChanged(m_nCorner[column - kColNode1], n - 1);
        break;
    case kColRigidZoneFoot:
    case kColRigidZoneHead:
        changed = AssignIfChanged(column == kColRigidZoneFoot ? m_nRigidZoneFoot : m_nRigidZoneHead,
                                  RoundToInt(std::fabs(v) * 100.0));
        break;
    case kColOpeningReduction:
        // At most 1: a number beyond the double range is 1 too.
        changed = AssignIfChanged(m_dOpeningReduction, std::min(ToDoubleSaturated(text), 1.0));
        break;
    case kColWeight:
        changed = AssignIfChanged(m_dWeightPerArea, v * UnitSystem::Factor(UnitSystem::ForcePerArea));
        break;
    case kColLoadRule: changed = n <= kIgnore && AssignIfChanged(m_nLoadRule, n); break;
    case kColSectionA:
        changed = (m_byMethod == kBraceDirect || m_byMethod == kElementDirect) &&
                  AssignIfChanged(m_dSectionA, std::fabs(v));
        break;
    case kColSectionAs:
    case kColSectionI:
        changed = m_byMethod == kElementDirect &&
                  AssignIfChanged(column == kColSectionAs ? m_dSectionAs : m_dSectionI, std::fabs(v));
        break;
    case kColOutput:
        if (TestBit(m_nFlags, flagBit) == (n != 0))
            return CellChange::Unchanged;
        SetBitFlag(m_nFlags, flagBit, n);
        return CellChange::ResultsKept;
    default: return CellChange::Unchanged;
    }
    return changed ? CellChange::ResultsDiscarded : CellChange::Unchanged;
}

// A material found by name wins. Otherwise the typed number counts from 1, so "3" stores index 2.
// A 0 is refused.
bool WallFields::SetMaterialCell(const CString& text, int foundByName)
{
    int material = foundByName;
    if (material < 0) {
        const int n = AbsCellInt(text);
        if (n == 0)
            return false;
        material = n - 1;
    }
    return AssignIfChanged(m_nMaterial, material);
}

CString WallFields::FormatReportText(const CString& mateName, const EquivalentSection& e,
                                     CString (*fit)(const CString&, int)) const
{
    // A wall without a method writes no report row.
    if (m_byMethod == kNone)
        return CString();
    const bool brace = IsBraceMethod();
    const CString name = fit(m_strName, 11), mate = fit(mateName, 11);
    const long long c1 = ShownNumber(m_nCorner[0]), c2 = ShownNumber(m_nCorner[1]), c3 = ShownNumber(m_nCorner[2]), c4 = ShownNumber(m_nCorner[3]);
    CString s;
    // Brace rows show "--" for the rigid zones, which braces do not use. The second line adds the
    // method word and the section label with A, As and Iw.
    if (brace)
        s.Format(L" %s %6i-%6i-%6i-%6i  %s %7.2f      --      --   %7.4f\n", name, c1, c2, c3, c4, mate,
                 m_dThickness, m_dOpeningReduction);
    else
        s.Format(L" %s %6i-%6i-%6i-%6i  %s %7.2f %8.2f%8.2f  %7.4f\n", name, c1, c2, c3, c4, mate, m_dThickness,
                 m_nRigidZoneFoot / 100.0, m_nRigidZoneHead / 100.0, m_dOpeningReduction);
    s.AppendFormat(L"  %s    %s A=%8.1f(cm2)   As=%8.1f(cm2)   Iw=%12.0f(cm4)\n",
                   fit(LoadResItem(kMethodWordsId, brace ? 0 : 1), 11), LoadResItem(kReportLabelsId, 1), e.A, e.As,
                   e.I);
    return s;
}

CString WallFields::FormatReportHtml(const CString& mateName, const EquivalentSection& e, int areaDecimals) const
{
    if (m_byMethod == kNone)
        return CString();
    const bool brace = IsBraceMethod();
    const CString label = LoadResItem(kReportLabelsId, 0), props = LoadResItem(kReportLabelsId, 1);
    const CString word = LoadResItem(kMethodWordsId, brace ? 0 : 1);
    const CString name = HtmlEscape(m_strName), mate = HtmlEscape(mateName);
    const long long c1 = ShownNumber(m_nCorner[0]), c2 = ShownNumber(m_nCorner[1]), c3 = ShownNumber(m_nCorner[2]), c4 = ShownNumber(m_nCorner[3]);
    CString s;
    // The brace row shows only A. The element row adds As with the same areaDecimals decimals as
    // A, and Iw with none.
    if (brace) {
        s.Format(L"<tr><td rowspan=\"2\">%s</td><td>%i</td><td>%i</td><td>%i</td><td>%i</td><td>%s</td><td>%g</td>"
                 L"<td>-</td><td>-</td><td>%.4f</td></tr>",
                 name, c1, c2, c3, c4, mate, m_dThickness, m_dOpeningReduction);
        s.AppendFormat(L"<tr><td colspan=\"4\">%s：%s</td><td colspan=\"5\" class = \"textl\">%s "
                       L"A=%.1f(cm<sup>2</sup>)</td></tr>\n",
                       label, word, props, e.A);
        return s;
    }
    s.Format(L"<tr><td rowspan=\"2\">%s</td><td>%i</td><td>%i</td><td>%i</td><td>%i</td><td>%s</td><td>%g</td>"
             L"<td>%g</td><td>%g</td><td>%.4f</td></tr>",
             name, c1, c2, c3, c4, mate, m_dThickness, m_nRigidZoneFoot / 100.0, m_nRigidZoneHead / 100.0,
             m_dOpeningReduction);
    const int d = areaDecimals;
    s.AppendFormat(L"<tr><td colspan=\"4\">%s：%s</td><td colspan=\"5\" class = \"textl\">%s "
                   L"A=%.*f(cm<sup>2</sup>)、As=%.*f(cm<sup>2</sup>)、Iw=%.0f(cm<sup>4</sup>)</td></tr>\n",
                   label, word, props, d, e.A, d, e.As, e.I);
    return s;
}

int WallFields::NonFiniteColumn(double& value) const
{
    // The fields are checked in this order, and the column of the first non-finite one is
    // reported, with its value in value.
    return FirstNonFiniteCell({{kColThickness, m_dThickness},
                               {kColOpeningReduction, m_dOpeningReduction},
                               {kColWeight, m_dWeightPerArea},
                               {kColSectionA, m_dSectionA},
                               {kColSectionAs, m_dSectionAs},
                               {kColSectionI, m_dSectionI}},
                              value);
}
