/*
 * Converts the six parameters P1..P6 of member loads between their stored values and what tables,
 * dialogs and reports show. ParameterKind gives each slot of types 0 to 9 a kind, and KindFactor
 * gives that kind's unit factor: getters divide by it and setters multiply, while lengths and
 * counts are never scaled. On input, lengths are stored as absolute values and slab beam counts
 * are capped at 15. Further functions set default parameters for each type, mirror the parameters
 * when a member's ends are reversed, and format report heads and rows as text and HTML.
 */
#include "zuv_common/loads/LoadParameters.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/TextUtil.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace memberload {

namespace {
// The integer part of a stored count, bounded to the range of int.
int CountValue(double v)
{
    // NaN fails both tests and gives 0; values beyond the int range are clamped before the cast,
    // so the conversion cannot overflow.
    if (!(v > 0))
        return v < 0 ? static_cast<int>(std::max(v, -2147483647.0)) : 0;
    return static_cast<int>(std::min(v, 2147483647.0));
}
} // namespace

ParamKind ParameterKind(int type, int k)
{
    static const ParamKind table[10][6] = {
        {kUnused, kUnused, kUnused, kUnused, kUnused, kUnused},           // 0
        {kForce, kLength, kForce, kLength, kUnused, kUnused},             // 1
        {kMomentValue, kLength, kMomentValue, kLength, kUnused, kUnused}, // 2
        {kPerLength, kUnused, kUnused, kUnused, kUnused, kUnused},        // 3
        {kPerLength, kPerLength, kLength, kLength, kUnused, kUnused},     // 4
        {kLength, kCount, kPerArea, kPerLength, kUnused, kUnused},        // 5
        {kPerLength, kLength, kUnused, kUnused, kUnused, kUnused},        // 6
        {kPerLength, kPerLength, kLength, kLength, kUnused, kUnused},     // 7
        {kPerLength, kLength, kLength, kLength, kUnused, kUnused},        // 8
        {kPerLength, kPerLength, kLength, kLength, kLength, kLength},     // 9
    };
    // Types and slot indices outside the table count as unused.
    if (type < 0 || type > 9 || k < 0 || k > 5)
        return kUnused;
    return table[type][k];
}

double KindFactor(ParamKind kind)
{
    switch (kind) {
    case kForce: return UnitSystem::Factor(UnitSystem::Force);
    case kMomentValue: return UnitSystem::Factor(UnitSystem::Moment);
    case kPerLength: return UnitSystem::Factor(UnitSystem::ForcePerLength);
    case kPerArea: return UnitSystem::Factor(UnitSystem::ForcePerArea);
    // Lengths, counts and unused slots keep their stored values.
    default: return 1.0;
    }
}

void GetDisplayParameters(int type, const double P[6], double display[6])
{
    for (int k = 0; k < 6; ++k) {
        const ParamKind kind = ParameterKind(type, k);
        // Unused slots of display keep whatever the caller had in them.
        if (kind == kUnused)
            continue;
        display[k] = P[k] / KindFactor(kind);
    }
}

void SetDisplayParameters(int type, double P[6], const double display[6])
{
    for (int k = 0; k < 6; ++k) {
        const ParamKind kind = ParameterKind(type, k);
        switch (kind) {
        case kUnused: break;
        case kLength: P[k] = std::fabs(display[k]); break;
        // A count is not rounded here, since its integer part is taken where it is used; it is
        // capped at 15, the value of kMaxSlabBeams.
        case kCount: P[k] = std::min(std::fabs(display[k]), 15.0); break;
        default: P[k] = display[k] * KindFactor(kind); break;
        }
    }
}

void SetDefaultParameters(int type, double P[6])
{
    const double F = UnitSystem::Factor(UnitSystem::Force), M = UnitSystem::Factor(UnitSystem::Moment);
    const double W = UnitSystem::Factor(UnitSystem::ForcePerLength), A = UnitSystem::Factor(UnitSystem::ForcePerArea);
    // All six slots are written, so slots a type does not use end up 0, and an unknown type gets
    // all zeros.
    double p[6] = {0, 0, 0, 0, 0, 0};
    switch (type) {
    case kPoint:
        // Load values are given in the shown unit and scaled by its factor; positions are in cm.
        p[0] = -3 * F;
        p[1] = 100;
        p[2] = -3 * F;
        p[3] = 200;
        break;
    case kMoment:
        p[0] = 3 * M;
        p[1] = 100;
        p[2] = 3 * M;
        p[3] = 200;
        break;
    case kUniform: p[0] = -3 * W; break;
    case kPartial:
    case kMountain:
        p[0] = -3 * W;
        p[1] = -4 * W;
        p[2] = 100;
        p[3] = 100;
        break;
    case kSlab:
        p[0] = 300;
        p[1] = 2;
        p[2] = -10 * A;
        p[3] = -5 * W;
        break;
    case kTriangle:
        p[0] = -3 * W;
        p[1] = 100;
        break;
    case kTriangle2:
        p[0] = -3 * W;
        p[1] = 100;
        p[2] = 100;
        p[3] = 100;
        break;
    case kMountain2:
        p[0] = -3 * W;
        p[1] = -4 * W;
        p[2] = 30;
        p[3] = 30;
        p[4] = 50;
        p[5] = 50;
        break;
    default: break;
    }
    std::copy(std::begin(p), std::end(p), P);
}

CString GetParameterCellText(int type, const double P[6], int k)
{
    CString text;
    const ParamKind kind = ParameterKind(type, k);
    // A count shows its integer part: a stored 2.7 shows as 2.
    if (kind == kUnused)
        text = L"-";
    else if (kind == kCount)
        text.Format(L"%i", CountValue(P[k]));
    else
        text.Format(L"%g", P[k] / KindFactor(kind));
    return text;
}

bool SetParameterCell(int type, double P[6], int k, const CString& text)
{
    const ParamKind kind = ParameterKind(type, k);
    const double v = ToDouble(text);
    switch (kind) {
    // An unused slot takes no input, and P is left unchanged.
    case kUnused: return false;
    case kLength: P[k] = std::fabs(v); return true;
    case kCount: P[k] = std::min(AbsCellInt(text), 15); return true;
    default: P[k] = KindFactor(kind) * v; return true;
    }
}

// L is the member length used to mirror positions; flip also negates the load values.
void ReverseParameters(int type, double P[6], double L, bool flip)
{
    switch (type) {
    case kPoint:
    case kMoment:
        // A slot with value 0 holds no load, so its position is left as it is.
        if (P[0] != 0)
            P[1] = L - P[1];
        if (P[2] != 0)
            P[3] = L - P[3];
        if (flip) {
            P[0] = -P[0];
            P[2] = -P[2];
        }
        break;
    case kUniform:
        if (flip)
            P[0] = -P[0];
        break;
    case kPartial:
    case kMountain:
        // Swapping turns the start offset from node i into the end offset from node j and back,
        // and the end values follow.
        std::swap(P[0], P[1]);
        std::swap(P[2], P[3]);
        if (flip) {
            P[0] = -P[0];
            P[1] = -P[1];
        }
        break;
    case kSlab:
        // A slab load is symmetric on its member, so only its loads change sign.
        if (flip) {
            P[2] = -P[2];
            P[3] = -P[3];
        }
        break;
    case kTriangle:
        // The peak position is mirrored about the member's middle.
        P[1] = L - P[1];
        if (flip)
            P[0] = -P[0];
        break;
    case kTriangle2:
        // With L = 600, P3 = 100, P4 = 50 and P2 = 100, the peak lies 200 from node i, which is
        // 400 from node j; after the swap P3 = 50 and P2 = 600 - 100 - 100 - 50 = 350, and 50 +
        // 350 = 400.
        std::swap(P[2], P[3]);
        P[1] = L - P[1] - P[2] - P[3];
        if (flip)
            P[0] = -P[0];
        break;
    case kMountain2:
        std::swap(P[0], P[1]);
        std::swap(P[2], P[3]);
        std::swap(P[4], P[5]);
        if (flip) {
            P[0] = -P[0];
            P[1] = -P[1];
        }
        break;
    default: break;
    }
}

CString FormatParameterReportText(int type, const double d[6])
{
    switch (type) {
    // Unused columns are filled with dashes padded to the same 10-character width.
    case kUniform: return CString::Formatted(L"%10.2f %s\n", d[0], L"       -          -          -  ");
    case kTriangle: return CString::Formatted(L"%10.2f %10.2f %s\n", d[0], d[1], L"       -          -  ");
    case kMountain2:
        // Type 9 puts P5 and P6 on a second line, indented so they sit under the last columns.
        return CString::Formatted(L"%10.2f %10.2f %10.2f %10.2f\n%64s %10.2f %10.2f\n", d[0], d[1], d[2], d[3], L"",
                                  d[4], d[5]);
    case kPoint:
    case kMoment:
    case kPartial:
    case kSlab:
    case kMountain:
    case kTriangle2: return CString::Formatted(L"%10.2f %10.2f %10.2f %10.2f\n", d[0], d[1], d[2], d[3]);
    // Other types, type 0 among them, print no values.
    default: return L"\n";
    }
}

CString FormatParameterReportHtml(int type, const double d[6])
{
    switch (type) {
    case kUniform:
        return CString::Formatted(L"<td>%g</td><td>-</td><td>-</td><td>-</td><td>-</td><td>-</td></tr>\n", d[0]);
    case kTriangle:
        return CString::Formatted(L"<td>%g</td><td>%g</td><td>-</td><td>-</td><td>-</td><td>-</td></tr>\n", d[0], d[1]);
    case kMountain2:
        return CString::Formatted(L"<td>%g</td><td>%g</td><td>%g</td><td>%g</td><td>%g</td><td>%g</td></tr>\n", d[0],
                                  d[1], d[2], d[3], d[4], d[5]);
    // Every other type shows four values and two dashes, so each row has six cells.
    default:
        return CString::Formatted(L"<td>%g</td><td>%g</td><td>%g</td><td>%g</td><td>-</td><td>-</td></tr>\n", d[0],
                                  d[1], d[2], d[3]);
    }
}

CString GetTypeName(int type)
{
    if (type < 0 || type > 9)
        return L"??";
    return LoadResItem(kMsgMemberLoadTypes, type);
}

CString GetDirectionName(int type, int direction, unsigned directionsId, int count)
{
    // A direct-input load has no direction; the dash keeps the 7-character column width.
    if (type == kDirect)
        return L"   -   ";
    if (direction < 0 || direction >= count)
        return L"??";
    return LoadResItem(directionsId, direction);
}

int GetChoiceItems(unsigned id, int count, ChoiceList& choices)
{
    choices.items.clear();
    LoadResStringList(id, choices);
    // A negative count keeps no items, and the list never grows beyond what the resource gives.
    choices.items.resize(std::min<size_t>(choices.items.size(), static_cast<size_t>(std::max(count, 0))));
    for (CString& item : choices.items)
        item.Truncate(kCellTextLength);
    return choices.GetCount();
}

CString FormatReportHeadText(int nodeI, int nodeJ, int loadNo, const CString& type, const CString& direction)
{
    // Type and direction are padded to 13 and 7 characters so the text columns line up.
    return CString::Formatted(L"%5i %5i %5i  %-s %s ", ShownNumber(nodeI), ShownNumber(nodeJ), loadNo, PadToWidth(type, 13),
                              PadToWidth(direction, 7));
}

CString FormatReportHeadHtml(int nodeI, int nodeJ, int loadNo, const CString& type, const CString& direction)
{
    // The names are HTML-escaped; the row is left open for the parameter cells, which
    // FormatParameterReportHtml closes.
    return CString::Formatted(L"<tr><td>%i</td><td>%i</td><td>%i</td><td>%s</td><td>%s</td>", ShownNumber(nodeI), ShownNumber(nodeJ),
                              loadNo, HtmlEscape(type), HtmlEscape(direction));
}

} // namespace memberload
