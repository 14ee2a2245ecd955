/*
 * Builds materials with the standard constants of their kind, stores them, and edits and reports
 * them as rows of the material table. E, G and the unit weight are kept in internal units. Grid
 * and report text divide them by the current force factor, and SetCellText multiplies entered
 * values by it, so what is shown follows the unit system while what is stored does not.
 * InitDefaults, loading and name edits all go through SetName, so the 10-character limit holds on
 * each of those paths.
 */
#include "zuv_common/records/Mate.h"

#include "framework/base/File.h"
#include "zuv_common/records/SharedStringIds.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>

IMPLEMENT_SERIAL(CMate, CObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr double kGravity = 9.80665;

// Young's modulus of concrete in the kN system (kN/cm², untruncated): the
// unit weight 23 kN/m³ taken against 24, and Fc in N/mm².
double ConcreteYoungKn(double fc)
{
    // For fc 21: 21/60 = 0.35, whose cube root is about 0.7047; times 3350 × 0.9184 this gives
    // about 2168.1.
    return 3350.0 * 0.9583333333333334 * 0.9583333333333334 * std::pow(fc / 60.0, 0.3333333333333333);
}

// Young's modulus of concrete in the tf system (tf/cm², untruncated) for a
// unit weight ratio of 1.
double ConcreteYoungTf(double fc)
{
    // pow(1.0, 1.5) is 1, so this is 210·√(fc/20); fc 21 gives about 215.19.
    return 210.0 * std::sqrt(fc / 20.0) * std::pow(1.0, 1.5);
}
} // namespace

CMate::CMate() : m_strName(LoadResString(strid::kDefaultMaterialName)) {}

CMate::CMate(const CString& name, int kind, int siFlag, double strength)
{
    InitDefaults(name, kind, siFlag, strength);
}

CMate& CMate::operator=(const CMate& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_byMaterialKind = other.m_byMaterialKind;
    m_dYoungModulus = other.m_dYoungModulus;
    m_dShearModulus = other.m_dShearModulus;
    m_dUnitWeight = other.m_dUnitWeight;
    m_dThermalCoefficient = other.m_dThermalCoefficient;
    m_dStrength = other.m_dStrength;
    return *this;
}

void CMate::InitDefaults(const CString& name, int kind, int siFlag, double strength)
{
    double E = 0, G = 0, gamma = 0, alpha = 0, F = 0;
    const bool si = siFlag != 0;
    switch (kind) {
    case kSteel:
        E = si ? 20500.0 : 20593.965;
        G = si ? 7900.0 : 7943.3865;
        gamma = si ? 78.5 : 76.9822025;
        alpha = 0.000012;
        // A strength of 0 picks the kind's default; any other value, even a negative one, is kept.
        F = strength != 0 ? strength : 235.0;
        break;
    case kRC:
    case kSRC: {
        F = strength != 0 ? strength : 21.0;
        if (si) {
            const double e = ConcreteYoungKn(F);
            // In this system E and G are truncated to whole kN/cm². For fc 21, E is 2168 and G is
            // trunc(2168.1 / 2.4) = 903.
            E = std::trunc(e);
            G = std::trunc(e / 2.4);
            gamma = kind == kRC ? 24.0 : 25.0;
        } else {
            const double e = ConcreteYoungTf(F);
            // Here truncation happens in tf/cm², before the 9.80665 factor. For fc 21, E is 215 ×
            // 9.80665 ≈ 2108.4, and G is trunc(215.19 × 6/14) = 92, which gives ≈ 902.2.
            E = std::trunc(e) * kGravity;
            G = std::trunc(e * 6.0 / 14.0) * kGravity;
            gamma = kind == kRC ? 23.53596 : 24.516625;
        }
        alpha = 0.00001;
        break;
    }
    // Wood leaves G and the thermal coefficient at 0.
    case kWood:
        E = 980.0;
        gamma = 6.0;
        F = strength != 0 ? strength : 22.2;
        break;
    default:
        // Other kinds (4 and above): no standard constants, no strength.
        break;
    }
    m_dYoungModulus = E;
    m_dShearModulus = G;
    m_dUnitWeight = gamma;
    m_dThermalCoefficient = alpha;
    m_dStrength = F;
    SetName(name);
    m_byMaterialKind = static_cast<BYTE>(kind);
}

CString CMate::GetKindName() const
{
    if (m_byMaterialKind > kOther)
        return L"???";
    return LoadResItem(strid::kMaterialKinds, m_byMaterialKind);
}

// ---- file layout ----

void CMate::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The field order must match the load below; the constants are written as held, in
        // internal units.
        ar << m_strName << m_byMaterialKind;
        ar << m_dYoungModulus << m_dShearModulus << m_dUnitWeight << m_dThermalCoefficient << m_dStrength;
        return;
    }
    // One layout for every schema and for plane-frame documents.
    CString name;
    // The kind is not range-checked on load, so it may exceed kOther. The name passes through
    // SetName and is cut to 10 characters.
    ar >> name >> m_byMaterialKind;
    ar >> m_dYoungModulus >> m_dShearModulus >> m_dUnitWeight >> m_dThermalCoefficient >> m_dStrength;
    SetName(name);
}

// ---- grid ----

int CMate::GetColumnChoiceCount(int column)
{
    // Returns 5 for the kind column, matching kinds 0 to 4; every other column offers no choices.
    return column == kColKind ? 5 : 0;
}

int CMate::GetColumnChoices(int column, ChoiceList& choices)
{
    choices.items.clear();
    if (column != kColKind)
        return 0;
    // Items are cut to the cell length, as GetCellText cuts the kind name it shows.
    LoadResStringList(strid::kMaterialKinds, choices);
    for (CString& item : choices.items)
        item.Truncate(kCellTextLength);
    return choices.GetCount();
}

int CMate::GetCellText(int column, CString& text) const
{
    // E, G and the unit weight are divided by the force factor; the thermal coefficient and the
    // strength are shown as stored.
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    switch (column) {
    case kColName: text = m_strName; break;
    case kColKind: text = GetKindName(); break;
    case kColYoungModulus: text.Format(L"%g", m_dYoungModulus / ff); break;
    case kColShearModulus: text.Format(L"%g", m_dShearModulus / ff); break;
    case kColUnitWeight: text.Format(L"%g", m_dUnitWeight / ff); break;
    case kColThermalCoefficient: text.Format(L"%g", m_dThermalCoefficient); break;
    case kColStrength: text.Format(L"%g", m_dStrength); break;
    default: text.Empty(); break;
    }
    text.Truncate(kCellTextLength);
    return text.GetLength();
}

CellChange CMate::SetCellText(int column, const CString& text, CellChange unitWeightChange)
{
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    // A value equal to the stored one leaves the field and reports Unchanged; any other value is
    // written and returns the given change.
    auto setValue = [](double& field, double value, CellChange changed) {
        if (value == field)
            return CellChange::Unchanged;
        field = value;
        return changed;
    };
    switch (column) {
    case kColName:
        // The name is compared on its first 10 characters, as SetName would store them; a rename
        // keeps the analysis results.
        if (text.Left(kNameLength) == m_strName)
            return CellChange::Unchanged;
        SetName(text);
        return CellChange::ResultsKept;
    case kColKind: {
        // A kind above kOther is refused as Unchanged; a new kind closes the design-check window.
        const int kind = AbsCellInt(text);
        if (kind > kOther || kind == m_byMaterialKind)
            return CellChange::Unchanged;
        m_byMaterialKind = static_cast<BYTE>(kind);
        return CellChange::CloseDesignWindow;
    }
    case kColYoungModulus:
        // The sign is dropped and the value multiplied by the force factor, so entering "-3"
        // stores 3 × factor.
        return setValue(m_dYoungModulus, std::fabs(ToDouble(text)) * ff, CellChange::ResultsDiscarded);
    case kColShearModulus:
        return setValue(m_dShearModulus, std::fabs(ToDouble(text)) * ff, CellChange::ResultsDiscarded);
    case kColUnitWeight: return setValue(m_dUnitWeight, std::fabs(ToDouble(text)) * ff, unitWeightChange);
    case kColThermalCoefficient:
        return setValue(m_dThermalCoefficient, std::fabs(ToDouble(text)), CellChange::ResultsDiscarded);
    case kColStrength: return setValue(m_dStrength, std::fabs(ToDouble(text)), CellChange::CloseDesignWindow);
    default: return CellChange::Unchanged;
    }
}

// ---- reports ----

CString CMate::GetReportText(int index) const
{
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    // Rows are numbered from 1. The name is centred in 11 columns and the kind padded to 8, with
    // values in the same units as the grid.
    return CString::Formatted(L"%5i %s %s%12.3f%12.3f%12.3f   %12.3e %8.1f\n", index + 1, CenterToWidth(m_strName, 11),
                              PadToWidth(GetKindName(), 8), m_dYoungModulus / ff, m_dShearModulus / ff,
                              m_dUnitWeight / ff, m_dThermalCoefficient, m_dStrength);
}

CString CMate::GetReportHtml(int index) const
{
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    return CString::Formatted(L"<tr><td>%i</td><td>%s</td><td>%s</td><td>%g</td><td>%g</td><td>%g</td><td>%.3e</td>"
                              L"<td>%g</td></tr>\n",
                              index + 1, HtmlEscape(m_strName), HtmlEscape(GetKindName()), m_dYoungModulus / ff,
                              m_dShearModulus / ff, m_dUnitWeight / ff, m_dThermalCoefficient, m_dStrength);
}

void CMate::WriteReportText(CStdioFile& file, int index) const
{
    file.WriteString(GetReportText(index));
}

void CMate::WriteReportHtml(CStdioFile& file, int index) const
{
    file.WriteString(GetReportHtml(index));
}

int CMate::NonFiniteColumn(double& value) const
{
    // Only the five real constants are checked.
    return FirstNonFiniteCell({{kColYoungModulus, m_dYoungModulus},
                               {kColShearModulus, m_dShearModulus},
                               {kColUnitWeight, m_dUnitWeight},
                               {kColThermalCoefficient, m_dThermalCoefficient},
                               {kColStrength, m_dStrength}},
                              value);
}
