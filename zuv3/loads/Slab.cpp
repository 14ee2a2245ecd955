/*
 * Holds a floor framing's stored fields and maps them to the record's file layout, table cells and
 * report rows, with checks on its panel references and corners. Each of the five strip slots holds
 * a panel reference coded 0 for none, k for floor load k - 1 and -k for framing k - 1. The grid
 * choices, cell texts, reports and reference walks all decode this one coding and follow only
 * strips 0 to the secondary-beam count. Grid edits tell the caller whether analysis results must
 * be discarded. Corner-based selection and sorting look up the four corner nodes only after
 * HasValidCorners has confirmed their indices, and loading from a file drops any generated loads.
 */
#include "zuv3/loads/Slab.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/loads/FloorDivision.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv3/model/NDisp.h"
#include "zuv_common/geometry/PlaneMapping.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/model/Node.h"
#include "zuv3/loads/SLoad.h"
#include "zuv_common/units/Units.h"
#include "zuv3/resources/strings/ModelIds.h"
#include "zuv3/resources/strings/WallsIds.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>

// Schema 2 with VERSIONABLE_SCHEMA lets Serialize read schema 1 files through GetObjectSchema.
IMPLEMENT_SERIAL(CSlab, CElement, VERSIONABLE_SCHEMA | 2)

namespace {

// Returns the force-per-length unit factor: beam weights are stored multiplied by it and shown
// divided by it.
double LengthFactor()
{
    return UnitSystem::Factor(UnitSystem::ForcePerLength);
}

int NodeCount(ModelContext& model)
{
    return model.GetRecordCount<CNode>();
}

int SLoadCount(ModelContext& model)
{
    return model.GetRecordCount<CSLoad>();
}

int SlabCount(ModelContext& model)
{
    return model.GetRecordCount<CSlab>();
}

// The nested framing of a reference -k: framing k - 1, or the first framing
// after the getter's warning when the number is out of range.
const CSlab* NestedSlab(ModelContext& model, int32_t reference)
{
    // e.g. reference -1 gives framing 0, and -3 gives framing 2.
    return model.GetSlab(-reference - 1);
}
} // namespace

CSlab::CSlab()
{
    m_strName = L"F001";
}

CSlab::CSlab(const ModelContext& model)
{
    // e.g. a model with 11 framings names the new one "F012".
    m_strName.Format(L"F%03i", static_cast<int64_t>(model.GetRecordCount<CSlab>()) + 1);
}

CSlab::CSlab(const CString& name) : CSlab()
{
    // SetName keeps at most kNameLength (10) characters.
    SetName(name);
}

CSlab& CSlab::operator=(const CSlab& other)
{
    if (this == &other)
        return *this;
    // m_Generated is left untouched, so an assigned framing keeps any generated loads it already
    // held.
    m_strName = other.m_strName;
    m_nLoadCase = other.m_nLoadCase;
    m_nDirection = other.m_nDirection;
    m_nBeamCount = other.m_nBeamCount;
    m_byBeamDirection = other.m_byBeamDirection;
    std::copy(std::begin(other.m_nCorner), std::end(other.m_nCorner), m_nCorner);
    std::copy(std::begin(other.m_nPanel), std::end(other.m_nPanel), m_nPanel);
    std::copy(std::begin(other.m_dBeamWeight), std::end(other.m_dBeamWeight), m_dBeamWeight);
    for (int k = 0; k < kStripSlots; ++k) {
        m_nRatio[k][0] = other.m_nRatio[k][0];
        m_nRatio[k][1] = other.m_nRatio[k][1];
    }
    m_byRestraint = other.m_byRestraint;
    std::copy(std::begin(other.m_nSpare), std::end(other.m_nSpare), m_nSpare);
    return *this;
}

// ---- file layouts ----

void CSlab::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The stored order is the header fields, the four corners, the restraint, then per strip
        // the panel, beam weight, both ratios and spare; loading reads the same order.
        ar << m_strName << m_nLoadCase << m_nDirection << m_nBeamCount << m_byBeamDirection;
        for (int32_t c : m_nCorner)
            ar << c;
        ar << m_byRestraint;
        for (int k = 0; k < kStripSlots; ++k)
            ar << m_nPanel[k] << m_dBeamWeight[k] << m_nRatio[k][0] << m_nRatio[k][1] << m_nSpare[k];
        return;
    }
    // Schema 1 files have neither the restraint byte nor the spare values, so m_nSpare keeps its
    // current values for them.
    const bool old = ar.GetObjectSchema() == 1;
    // The name is read into a local so that SetName cuts it to kNameLength.
    CString name;
    ar >> name >> m_nLoadCase >> m_nDirection >> m_nBeamCount >> m_byBeamDirection;
    // Five strips and four secondary beams are all a framing has.
    if (m_nBeamCount < 0 || m_nBeamCount > kMaxBeams)
        ar.ThrowException(CArchiveException::badIndex,
                          CString::Formatted(L"floor framing with %i secondary beams", m_nBeamCount));
    for (int32_t& c : m_nCorner)
        ar >> c;
    // Schema 1 framings load with the restraint off, whereas new framings default to 1.
    if (old)
        m_byRestraint = 0;
    else
        ar >> m_byRestraint;
    for (int k = 0; k < kStripSlots; ++k) {
        ar >> m_nPanel[k] >> m_dBeamWeight[k] >> m_nRatio[k][0] >> m_nRatio[k][1];
        if (!old)
            ar >> m_nSpare[k];
    }
    SetName(name);
    // A loaded framing holds no generated loads until MakeMemberLoads runs again.
    m_Generated.clear();
}

// ---- grid ----

int CSlab::GetColumnChoiceCount(ModelContext& model, int column)
{
    // Counts four directions and beam counts 0 to 4. Beam direction and restraint each have two
    // choices. A panel has the none entry plus one entry per floor load and per framing.
    switch (column) {
    case kColDirection: return 4;
    case kColBeamCount: return 5;
    case kColBeamDirection: case kColRestraint: return 2;
    case kColPanel1: case kColPanel2: case kColPanel3: case kColPanel4: case kColPanel5: return SLoadCount(model) + SlabCount(model) + 1;
    default: return 0;
    }
}

// Fills choices with "code:name" items. Panel codes follow m_nPanel's coding, e.g. floor load 0 is
// 1 and framing 2 is -3. Beam directions take items 1 and 2 of kDistributionNames, and every item
// is cut to kCellTextLength.
int CSlab::GetColumnChoices(ModelContext& model, int column, ChoiceList& choices)
{
    choices.items.clear();
    switch (column) {
    case kColDirection:
        for (int i = 0; i < 4; ++i)
            choices.items.push_back(CString::Formatted(L"%i:%s", i, LoadResItem(strid::kDirectionNames, i)));
        break;
    case kColBeamCount:
        for (int i = 0; i <= kMaxBeams; ++i)
            choices.items.push_back(CString::Formatted(L"%i:%s", i, LoadResString(strid::kSlabPieces)));
        break;
    case kColBeamDirection:
        for (int i = 0; i < 2; ++i)
            choices.items.push_back(CString::Formatted(L"%i:%s", i, LoadResItem(strid::kDistributionNames, i + 1)));
        break;
    case kColPanel1: case kColPanel2: case kColPanel3: case kColPanel4: case kColPanel5:
        choices.items.push_back(CString::Formatted(L"0:%s", LoadResString(strid::kSlabNone)));
        model.ForEachRecord<CSLoad>([&](CSLoad& r, int i) {
            choices.items.push_back(CString::Formatted(L"%i:%s", i + 1, r.GetName()));
        });
        model.ForEachRecord<CSlab>([&](CSlab& r, int i) {
            choices.items.push_back(CString::Formatted(L"%i:%s", -(i + 1), r.GetName()));
        });
        break;
    case kColRestraint: LoadResStringList(strid::kNoYesChoices, choices); break;
    default: break;
    }
    for (CString& item : choices.items)
        item.Truncate(kCellTextLength);
    return choices.GetCount();
}

CString CSlab::GetPanelCellText(ModelContext& model, int k) const
{
    // A strip past the beam count is unused: with 2 beams, strips 3 and 4 show " - ".
    if (k > m_nBeamCount)
        return L" - ";
    const int32_t r = m_nPanel[k];
    if (r == 0)
        return CString::Formatted(L"0:%s", LoadResString(strid::kSlabNone));
    CString name;
    if (r > 0) {
        if (const CSLoad* load = model.GetSLoad(r - 1))
            name = load->GetName();
    } else if (const CSlab* slab = NestedSlab(model, r)) {
        name = slab->GetName();
    }
    // A reference whose record is not found still shows its code, with an empty name.
    return CString::Formatted(L"%i:%s", r, name);
}

int CSlab::GetCellText(ModelContext& model, int column, CString& text) const
{
    switch (column) {
    case kColName: text = m_strName; break;
    case kColLoadCase: text.Format(L"%i", m_nLoadCase); break;
    case kColDirection:
        text = m_nDirection < 0 || m_nDirection > 3
            ? CString(L"??")
            : CString::Formatted(L"%i:%s", m_nDirection, LoadResItem(strid::kDirectionNames, m_nDirection));
        break;
    case kColBeamCount: text.Format(L"%i:%s", m_nBeamCount, LoadResString(strid::kSlabPieces)); break;
    case kColBeamDirection:
        text.Format(L"%i:%s", m_byBeamDirection ? 1 : 0,
                    LoadResItem(strid::kDistributionNames, m_byBeamDirection ? 2 : 1));
        break;
    case kColPanel1: case kColPanel2: case kColPanel3: case kColPanel4: case kColPanel5: text = GetPanelCellText(model, column - kColPanel1); break;
    case kColBeamWeight1: case kColBeamWeight2: case kColBeamWeight3: case kColBeamWeight4: {
        const int j = column - kColBeamWeight1;
        // Beam weight j exists only for j < m_nBeamCount and is shown converted back by the unit
        // factor.
        text = j >= m_nBeamCount ? CString(L"-") : CString::Formatted(L"%g", m_dBeamWeight[j] / LengthFactor());
        break;
    }
    case kColCorner1: case kColCorner2: case kColCorner3: case kColCorner4: {
        const int32_t c = m_nCorner[column - kColCorner1];
        // Corners show 1-based, or "-" when unset.
        text = c < 0 ? CString(L"-") : CString::Formatted(L"%i", c + 1);
        break;
    }
    case kColRestraint: text = LoadResItem(strid::kNoYesChoices, m_byRestraint ? 1 : 0); break;
    default: text.Empty(); break;
    }
    return FinishCellText(text);
}

// Accepts a number, or, when the text reads as 0, a name resolved by FindPanelReferenceByName.
// Returns Unchanged for the same reference, for an index past the floor loads or framings, or for
// a framing that is this one or already reaches it.
CellChange CSlab::SetPanelCellText(ModelContext& model, int k, const CString& text)
{
    // Clamping to ±INT_MAX keeps a long number from wrapping before it is compared with the record
    // counts.
    int ref = static_cast<int>(std::clamp<long long>(ToInt(text), -INT_MAX, INT_MAX));
    if (ref == 0)
        ref = model.FindPanelReferenceByName(text);
    if (ref == m_nPanel[k])
        return CellChange::Unchanged;
    if (ref > 0 && ref > SLoadCount(model))
        return CellChange::Unchanged;
    if (ref < 0) {
        if (-ref > SlabCount(model))
            return CellChange::Unchanged;
        // A framing laid into itself, directly or through others, would
        // never end.
        const CSlab* nested = model.PeekRecord<CSlab>(-ref - 1);
        if (!nested || nested == this || nested->RefersToSlab(model, this))
            return CellChange::Unchanged;
    }
    m_nPanel[k] = ref;
    return CellChange::ResultsDiscarded;
}

// Name and restraint edits keep analysis results, and every other accepted edit discards them. An
// equal or rejected value returns Unchanged.
CellChange CSlab::SetCellText(ModelContext& model, int column, const CString& text)
{
    const int n = AbsCellInt(text);
    switch (column) {
    case kColName:
        if (!SetCellName(m_strName, text, kNameLength))
            return CellChange::Unchanged;
        return CellChange::ResultsKept;
    case kColLoadCase:
        if (!AssignIfChanged(m_nLoadCase, n))
            return CellChange::Unchanged;
        // The model's basic load-case count is raised to cover the new load case.
        model.RaiseBasicLoadCount(n);
        return CellChange::ResultsDiscarded;
    case kColDirection:
        return n <= 3 && AssignIfChanged(m_nDirection, n) ? CellChange::ResultsDiscarded : CellChange::Unchanged;
    case kColBeamCount:
        // Counts above kMaxBeams are cut, e.g. 7 stores 4.
        return AssignIfChanged(m_nBeamCount, std::min(n, kMaxBeams)) ? CellChange::ResultsDiscarded : CellChange::Unchanged;
    case kColBeamDirection:
        return AssignIfChanged(m_byBeamDirection, static_cast<BYTE>(ToInt(text) != 0 ? 1 : 0)) ? CellChange::ResultsDiscarded : CellChange::Unchanged;
    case kColPanel1: case kColPanel2: case kColPanel3: case kColPanel4: case kColPanel5: return SetPanelCellText(model, column - kColPanel1, text);
    case kColBeamWeight1: case kColBeamWeight2: case kColBeamWeight3: case kColBeamWeight4:
        // Weights are stored in internal units: the typed value times the unit factor.
        return AssignIfChanged(m_dBeamWeight[column - kColBeamWeight1], ToDouble(text) * LengthFactor()) ? CellChange::ResultsDiscarded : CellChange::Unchanged;
    case kColCorner1: case kColCorner2: case kColCorner3: case kColCorner4:
        // Corners are typed 1-based and stored 0-based, so n = 0 stores -1, the unset value.
        return n <= NodeCount(model) && AssignIfChanged(m_nCorner[column - kColCorner1], n - 1) ? CellChange::ResultsDiscarded : CellChange::Unchanged;
    case kColRestraint:
        return AssignIfChanged(m_byRestraint, static_cast<BYTE>(ToInt(text) != 0 ? 1 : 0)) ? CellChange::ResultsKept : CellChange::Unchanged;
    default:
        return CellChange::Unchanged;
    }
}

// ---- reports ----

CString CSlab::GetStripText(ModelContext& model, int k, bool html) const
{
    if (k > m_nBeamCount)
        return CString();
    const int32_t r = m_nPanel[k];
    if (r == 0)
        return html ? L"-" : L" - ";
    if (r > 0) {
        const CSLoad* load = model.GetSLoad(r - 1);
        return load ? load->GetName() : CString();
    }
    const CSlab* slab = NestedSlab(model, r);
    return slab ? CString::Formatted(L"[%s]", slab->GetName()) : CString();
}

namespace {
// These give the same "code:name" forms as the grid cells.
CString DirectionText(int32_t code)
{
    if (code < 0 || code > 3)
        return L"??";
    return CString::Formatted(L"%i:%s", code, LoadResItem(strid::kDirectionNames, code));
}

CString BeamDirectionText(BYTE dir)
{
    return CString::Formatted(L"%i:%s", dir ? 1 : 0, LoadResItem(strid::kDistributionNames, dir ? 2 : 1));
}
} // namespace

// Builds a header line with the corners, a line with the five strip texts centred to width 13,
// and, with beams, the weights. The weights are preceded by the strip fractions unless
// GetStripRatios reports equal spacing.
CString CSlab::GetReportText(ModelContext& model) const
{
    const int n = std::clamp<int>(m_nBeamCount, 0, kMaxBeams);
    CString corners;
    // Corners are written only when corners 1 to 3 are set; corner 0 is not checked.
    if (m_nCorner[1] >= 0 && m_nCorner[2] >= 0 && m_nCorner[3] >= 0)
        corners.Format(L"%i-%4i-%4i-%4i", ShownNumber(m_nCorner[0]), ShownNumber(m_nCorner[1]), ShownNumber(m_nCorner[2]), ShownNumber(m_nCorner[3]));
    CString s;
    s.Format(L" %s %5i      %-8s     %-i%s    %5s   %-29s\n", CenterToWidth(m_strName, 11), m_nLoadCase,
             DirectionText(m_nDirection), m_nBeamCount, LoadResItem(strid::kSlabReportLabels, 2),
             BeamDirectionText(m_byBeamDirection), corners);
    s.AppendFormat(L"           %s＝ %s %s %s %s %s\n", LoadResItem(strid::kSlabReportLabels, 0),
                   CenterToWidth(GetStripText(model, 0, false), 13), CenterToWidth(GetStripText(model, 1, false), 13),
                   CenterToWidth(GetStripText(model, 2, false), 13), CenterToWidth(GetStripText(model, 3, false), 13),
                   CenterToWidth(GetStripText(model, 4, false), 13));
    if (n > 0) {
        double fractions[kStripSlots][2];
        const int equal = GetStripRatios(fractions);
        // Entries of w past the beam count stay empty, so the four weight columns keep their
        // widths.
        CString w[4];
        for (int j = 0; j < n; ++j)
            w[j].Format(L"%10.2f", m_dBeamWeight[j] / LengthFactor());
        const CString unit = UnitSystem::Label(UnitSystem::ForcePerLength);
        if (equal) {
            s.AppendFormat(L"   %s:%s  %s＝ %10s %10s %10s %10s    (%5s)\n", LoadResItem(strid::kSlabReportLabels, 3),
                           LoadResItem(strid::kSlabReportLabels, 4), LoadResItem(strid::kSlabReportLabels, 1), w[0],
                           w[1], w[2], w[3], unit);
        } else {
            s.AppendFormat(L"   %s:%s", LoadResItem(strid::kSlabReportLabels, 3),
                           LoadResItem(strid::kSlabReportLabels, 5));
            for (int j = 0; j < n; ++j)
                s.AppendFormat(L"  %6.4f/%6.4f", fractions[j][0], fractions[j][1]);
            s += L"\n";
            s.AppendFormat(L"                    %s＝ %10s %10s %10s %10s    (%5s)\n",
                           LoadResItem(strid::kSlabReportLabels, 1), w[0], w[1], w[2], w[3], unit);
        }
    }
    return s;
}

CString CSlab::GetReportHtml(ModelContext& model, int& rows) const
{
    const int n = std::clamp<int>(m_nBeamCount, 0, kMaxBeams);
    // rows is 3 with beams and 2 without; it becomes the rowspan of the name cell.
    rows = n > 0 ? 3 : 2;
    CString s;
    // Corner numbers are held at 0 or above by std::max.
    s.Format(L"<tr><td rowspan=\"%u\">%s</td><td>%i</td><td>%s</td><td>%i%s</td><td>%s</td><td>%i</td><td>%i</td>"
             L"<td>%i</td><td>%i</td></tr>",
             static_cast<unsigned>(rows), HtmlEscape(m_strName), m_nLoadCase, HtmlEscape(DirectionText(m_nDirection)),
             m_nBeamCount, LoadResItem(strid::kSlabReportLabels, 2), BeamDirectionText(m_byBeamDirection),
             std::max(ShownNumber(m_nCorner[0]), 0LL), std::max(ShownNumber(m_nCorner[1]), 0LL), std::max(ShownNumber(m_nCorner[2]), 0LL),
             std::max(ShownNumber(m_nCorner[3]), 0LL));
    const wchar_t* open = L"<tr><td class = \"textr\">%s:</td><td class = \"textl\" colspan = \"7\">";
    s.AppendFormat(open, LoadResItem(strid::kSlabReportLabels, 0));
    if (n > 0) {
        // The n + 1 used strips are joined by " : ".
        for (int j = 0; j < n; ++j)
            s.AppendFormat(L"%s : ", HtmlEscape(GetStripText(model, j, true)));
        s.AppendFormat(L"%s</td></tr>", HtmlEscape(GetStripText(model, n, true)));
        double fractions[kStripSlots][2];
        GetStripRatios(fractions);
        s.AppendFormat(open, LoadResItem(strid::kSlabReportLabels, 3));
        // Each beam shows its fraction pair followed by its weight in brackets.
        for (int j = 0; j < n; ++j)
            s.AppendFormat(L"%.3f/%.3f [%.2f] ", fractions[j][0], fractions[j][1], m_dBeamWeight[j] / LengthFactor());
        s.AppendFormat(L": [%s:%s]</td></tr>\n", LoadResItem(strid::kSlabReportLabels, 1),
                       UnitSystem::Label(UnitSystem::ForcePerLength));
    } else {
        s.AppendFormat(L"%s </td></tr>", HtmlEscape(GetStripText(model, 0, true)));
    }
    return s;
}

void CSlab::WriteReportText(ModelContext& model, CStdioFile& file) const
{
    file.WriteString(GetReportText(model));
}

// Returns the row count so the caller can count table rows.
int CSlab::WriteReportHtml(ModelContext& model, CStdioFile& file) const
{
    int rows = 0;
    file.WriteString(GetReportHtml(model, rows));
    return rows;
}

// ---- references ----

bool CSlab::HasValidCorners(ModelContext& model) const
{
    // All four corners must index an existing node; the selection methods call this check before
    // PeekRecord.
    const int nodes = NodeCount(model);
    for (int32_t c : m_nCorner)
        if (c < 0 || c >= nodes)
            return false;
    return true;
}

bool CSlab::RefersToSlab(ModelContext& model, const CSlab* other) const
{
    return RefersToSlab(model, other, 0);
}

bool CSlab::RefersToSlab(ModelContext& model, const CSlab* other, int depth) const
{
    // A chain of nested framings longer than their number runs in a circle
    // that does not pass the one sought.
    if (depth > SlabCount(model))
        return false;
    const int n = std::clamp<int>(m_nBeamCount, 0, kMaxBeams);
    // Only the used strips 0..n are followed; empty and floor-load references are skipped.
    for (int k = 0; k <= n; ++k) {
        if (m_nPanel[k] >= 0)
            continue;
        const CSlab* nested = NestedSlab(model, m_nPanel[k]);
        if (!nested)
            continue;
        if (nested == other || nested->RefersToSlab(model, other, depth + 1))
            return true;
    }
    return false;
}

bool CSlab::RefersToFloorLoad(ModelContext& model, int floorLoad) const
{
    return RefersToFloorLoad(model, floorLoad, 0);
}

// floorLoad is 0-based and matches the stored code floorLoad + 1, e.g. floor load 2 is stored as
// 3. Depth is bounded as in RefersToSlab.
bool CSlab::RefersToFloorLoad(ModelContext& model, int floorLoad, int depth) const
{
    if (depth > SlabCount(model))
        return false;
    const int n = std::clamp<int>(m_nBeamCount, 0, kMaxBeams);
    for (int k = 0; k <= n; ++k) {
        const int32_t r = m_nPanel[k];
        if (r == floorLoad + 1)
            return true;
        if (r < 0)
            if (const CSlab* nested = model.GetSlab(-r - 1); nested && nested->RefersToFloorLoad(model, floorLoad, depth + 1))
                return true;
    }
    return false;
}

// Walks iteratively and returns a framing met again while it is still on the current path. e.g. if
// framing 0 refers to -2 and framing 1 to -1, the walk goes from 0 to 1, meets 0 in state 1 and
// returns 0.
int CSlab::FindReferenceCycle(const CTypedPtrArray<CSlab>& slabs, int count)
{
    count = std::min(count, slabs.GetSize());
    // Depth-first walk over the used references: 0 unseen, 1 on the current
    // path, 2 finished.
    std::vector<int> state(static_cast<size_t>(std::max(count, 0)), 0);
    std::vector<std::pair<int, int>> stack; // framing, next strip to look at
    for (int root = 0; root < count; ++root) {
        if (state[static_cast<size_t>(root)] != 0)
            continue;
        stack.push_back({root, 0});
        state[static_cast<size_t>(root)] = 1;
        while (!stack.empty()) {
            auto& [slab, strip] = stack.back();
            const CSlab* s = slabs[slab];
            // A framing that is not found gets n = -1, so its first visit finishes it at once.
            const int n = s ? std::clamp<int>(s->m_nBeamCount, 0, kMaxBeams) : -1;
            if (strip > n) {
                state[static_cast<size_t>(slab)] = 2;
                stack.pop_back();
                continue;
            }
            // strip++ advances the stack entry, so the walk resumes at the next strip after a
            // deeper framing finishes.
            const int32_t r = s->m_nPanel[strip++];
            // References to framings at or past count are ignored.
            if (r >= 0 || -r - 1 >= count)
                continue;
            const int next = -r - 1;
            if (state[static_cast<size_t>(next)] == 1)
                return next;
            if (state[static_cast<size_t>(next)] == 0) {
                state[static_cast<size_t>(next)] = 1;
                stack.push_back({next, 0});
            }
        }
    }
    return -1;
}

// ---- selection ----

bool CSlab::SortCornersByAngle(ModelContext& model)
{
    // Reorders the corners by OrderByAngle in the plane of their node coordinates. Returns false,
    // with the corners unchanged, when a corner is invalid or the mapping fails.
    if (!HasValidCorners(model))
        return false;
    Point3D pts[4];
    for (int k = 0; k < 4; ++k) {
        const CNode* node = model.PeekRecord<CNode>(m_nCorner[k]);
        // Node coordinates are stored in hundredths.
        pts[k] = {units::FromHundredths(node->m_nX), units::FromHundredths(node->m_nY),
                  units::FromHundredths(node->m_nZ)};
    }
    PointD plane[4];
    double angles[3];
    if (!MapPolygonToPlane(pts, 4, plane, angles, true))
        return false;
    int order[4];
    OrderByAngle(plane, 4, order);
    // The old copy lets every new corner read the unpermuted values.
    const int32_t old[4] = {m_nCorner[0], m_nCorner[1], m_nCorner[2], m_nCorner[3]};
    for (int k = 0; k < 4; ++k)
        m_nCorner[k] = old[order[k]];
    return true;
}

bool CSlab::IsVisible(ModelContext& model) const
{
    if (!HasValidCorners(model))
        return false;
    // A framing is visible only when every corner node is displayed and its screen point lies in
    // the model's visible rectangle.
    for (int32_t c : m_nCorner) {
        const CNode* node = model.PeekRecord<CNode>(c);
        if (!node->IsDisplayed() || !model.GetVisibleRect().PtInRect(node->m_ptScreen))
            return false;
    }
    return true;
}

// Returns the bounding box of the corner screen points grown by one pixel on each side, e.g. x
// from 10 to 50 gives 9 to 51. Returns an empty rectangle when the corners are invalid.
CRect CSlab::GetScreenRect(ModelContext& model) const
{
    if (!HasValidCorners(model))
        return CRect();
    CRect r(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int32_t c : m_nCorner) {
        const CPoint p = model.PeekRecord<CNode>(c)->m_ptScreen;
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    return CRect(r.left - 1, r.top - 1, r.right + 1, r.bottom + 1);
}

bool CSlab::IsInRect(ModelContext& model, const CRect& rect) const
{
    if (!HasValidCorners(model))
        return false;
    // Every one of the four corner screen points must lie in rect.
    for (int32_t c : m_nCorner)
        if (!rect.PtInRect(model.PeekRecord<CNode>(c)->m_ptScreen))
            return false;
    return true;
}

int CSlab::NonFiniteColumn(double& value) const
{
    // Only the four beam-weight columns are checked, starting at kColBeamWeight1; the fifth slot
    // of m_dBeamWeight is not.
    return FirstNonFiniteRun(kColBeamWeight1, m_dBeamWeight, kColBeamWeight4 - kColBeamWeight1 + 1, value);
}
