#include "zuv_common/report/MaxStressList.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/TextUtil.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The bytes of a case name's field in a heading (CenterToWidth of one more).
constexpr int kCaseFieldBytes = 10;

double Value(const double* forces, const SignedSlot& s)
{
    return s.sign * forces[s.slot];
}

// The extreme of one quantity found so far and its member (-1 none).
struct Tracker {
    double value = 0;
    int found = -1;
    void Offer(MaxStressLine::Rule rule, double candidate, int index)
    {
        if (rule == MaxStressLine::kLargestAbs)
            candidate = std::fabs(candidate);
        bool better = rule == MaxStressLine::kSmallest ? candidate < value : candidate > value;
        // Values equal to round-off are a tie: the first member stays, on
        // every machine and build.
        if (better && found >= 0 &&
            std::fabs(candidate - value) <= 1e-9 * std::max(std::fabs(candidate), std::fabs(value)))
            better = false;
        if (better) {
            value = candidate;
            found = index;
        }
    }
};

void AppendCase(CString& text, const MaxStressLayout& layout, const MaxStressCase& c, bool cutName,
                const std::vector<MaxStressMember>& members)
{
    text += MaxStressCaseHeading(layout, c.name, cutName);
    std::vector<Tracker> trackers(layout.lines.size());
    std::vector<double> forces(static_cast<size_t>(layout.valueCount));
    for (size_t i = 0; i < members.size(); ++i) {
        std::fill(forces.begin(), forces.end(), 0.0);
        c.endForces(members[i].member, forces.data());
        for (size_t q = 0; q < layout.lines.size(); ++q)
            for (const SignedSlot& s : layout.lines[q].candidates)
                trackers[q].Offer(layout.lines[q].rule, Value(forces.data(), s), static_cast<int>(i));
    }
    for (size_t q = 0; q < layout.lines.size(); ++q) {
        const Tracker& t = trackers[q];
        if (t.found < 0 || std::fabs(t.value) < 0.01)
            continue;
        const MaxStressMember& m = members[static_cast<size_t>(t.found)];
        std::fill(forces.begin(), forces.end(), 0.0);
        c.endForces(m.member, forces.data());
        text.AppendFormat(L"%s(%4i-%4i) ", layout.lines[q].label, ShownNumber(m.nodeI), ShownNumber(m.nodeJ));
        for (const MaxStressColumn& col : layout.columns)
            text.AppendFormat(L"%9.2f ", Value(forces.data(), col.value));
        text += L"\r\n";
    }
}

} // namespace

CString MaxStressCaseHeading(const MaxStressLayout& layout, const CString& name, bool cutName)
{
    const CString F = GetUnitLabel(0), M = GetUnitLabel(1);
    // The name centred in its field of ten bytes, or whole; where it fills
    // the field and the nodes' heading begins without a blank, a blank
    // follows it.
    CString field = cutName || name.Cp932Length() <= kCaseFieldBytes ? CenterToWidth(name, kCaseFieldBytes + 1) : name;
    const CString nodes = layout.nodesHeading;
    if (!field.IsEmpty() && field[field.GetLength() - 1] != L' ' && (nodes.IsEmpty() || nodes[0] != L' '))
        field += L" ";
    CString s = field + layout.nodesHeading;
    for (const MaxStressColumn& c : layout.columns) {
        const CString label = CString::Formatted(L"%s(%s)", c.label, c.moment ? M : F);
        const int pad = c.width - label.Cp932Length();
        s += CString(L' ', pad > 0 ? pad : 1) + label;
    }
    return s + L"\r\n";
}

CString BuildMaxStressList(const MaxStressLayout& layout, const CString& title,
                           const std::vector<MaxStressSection>& sections, const std::vector<MaxStressMember>& members,
                           const std::vector<MaxStressCase>& cases)
{
    CString text = title;
    // A name is cut to its field unless another case's name is cut to the
    // same text: the headings of two cases always differ.
    std::vector<CString> fields;
    for (const MaxStressCase& c : cases)
        fields.push_back(CenterToWidth(c.name, kCaseFieldBytes + 1));
    std::vector<bool> cut(cases.size(), true);
    for (size_t a = 0; a < cases.size(); ++a)
        for (size_t b = 0; b < cases.size(); ++b)
            if (fields[a] == fields[b] && cases[a].name != cases[b].name)
                cut[a] = false;
    std::vector<MaxStressMember> ofSection;
    for (const MaxStressSection& section : sections) {
        ofSection.clear();
        std::copy_if(members.begin(), members.end(), std::back_inserter(ofSection),
                     [&section](const MaxStressMember& m) { return m.section == section.index; });
        text.AppendFormat(L"%s：%s\r\n", section.name, section.designation);
        for (size_t k = 0; k < cases.size(); ++k)
            AppendCase(text, layout, cases[k], cut[k], ofSection);
        text += L"\r\n";
    }
    return text;
}
