/*
 * Holds the section data shared by both programs and turns it into section-grid texts and back.
 * Dimensions are integers in hundredths of a millimetre. The shape code decides which of them are
 * used, how the depths and the designation are formed, and which cells show a value. Each
 * Set...Cell parses a cell and returns whether the value changed; SetSharedCellText turns that
 * into a SectCellEdit telling the caller whether results are kept and whether to refresh or
 * recompute. Most edits of the shape, a dimension or a property unlink the catalogue by setting
 * its number to -1.
 */
#include "zuv_common/records/SectBase.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/records/SharedStringIds.h"
#include "zuv_common/text/CellText.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CSectBase, CObject)

namespace {
constexpr int kMateNameShown = 11;
} // namespace

CSectBase::CSectBase() : m_strName(LoadResString(strid::kDefaultSectionName)) {}

void CSectBase::CopySharedFrom(const CSectBase& other)
{
    // Copying onto itself returns early. Only the fields declared here are copied.
    if (this == &other)
        return;
    m_strName = other.m_strName;
    m_strCatalogueName = other.m_strCatalogueName;
    m_nCatalogueNumber = other.m_nCatalogueNumber;
    m_nMaterial = other.m_nMaterial;
    m_byMemberKind = other.m_byMemberKind;
    m_byShapeCode = other.m_byShapeCode;
    m_nRotationAngle = other.m_nRotationAngle;
    m_nTensionOnly = other.m_nTensionOnly;
    std::copy(other.m_nDimension, other.m_nDimension + kDimensionCount, m_nDimension);
    m_strDesignText = other.m_strDesignText;
}

// ---- shape ----

void CSectBase::GetDimensionsCm(double P[5]) const
{
    // Only P1-P5 are converted: a stored 30000 gives 30000 / 10 / 100 = 30.0 cm.
    for (int i = 0; i < 5; ++i)
        P[i] = m_nDimension[i] / 10.0 / 100.0;
}

double CSectBase::GetDepthY() const
{
    const double p1 = m_nDimension[0] / 100.0 / 10.0, p2 = m_nDimension[1] / 100.0 / 10.0;
    // Along y: kShapeHWeak uses P2 and the other listed shapes use P1. Only direct input looks at
    // the rotation, and an unknown shape gives 0.
    switch (m_byShapeCode) {
    case kShapeRectangle: case kShapeCircle: case kShapePipe: case kShapeBox: case kShapeH: case kShapeT:
        return p1;
    case kShapeHWeak:
        return p2;
    case kShapeDirect:
        return IsRotated() ? p2 : p1;
    default:
        return 0.0;
    }
}

double CSectBase::GetDepthZ() const
{
    const double p1 = m_nDimension[0] / 100.0 / 10.0, p2 = m_nDimension[1] / 100.0 / 10.0;
    // Along z: for the first group, rotation picks P1 over P2; the second group always uses P1.
    switch (m_byShapeCode) {
    case kShapeRectangle: case kShapeBox: case kShapeH: case kShapeT: case kShapeDirect:
        return IsRotated() ? p1 : p2;
    case kShapeCircle: case kShapePipe: case kShapeHWeak:
        return p1;
    default:
        return 0.0;
    }
}

CString CSectBase::FormatDesignation() const
{
    const double p1 = DimensionMm(0), p2 = DimensionMm(1), p3 = DimensionMm(2), p4 = DimensionMm(3),
                 p5 = DimensionMm(4);
    // Plate shapes print P1 to P4, adding -P5 only when the stored P5 is non-zero and the shape is
    // not T. For example, kShapeH with 400, 200, 8, 13 and P5 0 gives "Ｈ-400x200x8x13".
    auto plate = [&](const wchar_t* code) {
        CString s = CString::Formatted(L"%s-%gx%gx%gx%g", code, p1, p2, p3, p4);
        if (m_nDimension[4] != 0 && m_byShapeCode != kShapeT)
            s.AppendFormat(L"-%g", p5);
        return s;
    };
    CString s;
    switch (m_byShapeCode) {
    case kShapeRectangle: s.Format(L"bD-%gx%g", p2, p1); break;
    case kShapeCircle: s.Format(L"○-%g", p1); break;
    case kShapePipe: s.Format(L"φ-%gx%g", p1, p2); break;
    case kShapeBox: s = plate(L"□"); break;
    case kShapeH: s = plate(L"Ｈ"); break;
    case kShapeHWeak: s = plate(L"Hy"); break;
    case kShapeT: s = plate(L"Ｔ"); break;
    case kShapeDirect:
        // Direct input shows the catalogue name only when it is linked (number 0 or more) and the
        // name is not empty.
        s = m_nCatalogueNumber >= 0 && !m_strCatalogueName.IsEmpty() ? m_strCatalogueName
                                                                     : LoadResString(strid::kDirectInput);
        break;
    default: s = L"?"; break;
    }
    // "[T]" is appended to any designation, "?" included.
    if (m_nTensionOnly != 0)
        s += L"[T]";
    return s;
}

// ---- grid columns ----

CString CSectBase::MaterialChoice(int index, const CMate& mate)
{
    // Materials are counted from 1 in the grid: index 2 gives "3:" followed by the name, cut to 11
    // characters.
    return CString::Formatted(L"%i:%s", index + 1, mate.GetNameLeft(kMateNameShown));
}

CString CSectBase::NewMaterialChoice()
{
    return LoadResString(strid::kNewMaterialChoice);
}

void CSectBase::GetFixedChoices(int column, int tensionColumn, ChoiceList& choices)
{
    // The list is cleared first, so any other column, the material column included, gets an empty
    // list.
    choices.items.clear();
    if (column == kColMemberKind)
        LoadResStringList(strid::kMemberKinds, choices);
    else if (column == kColShape)
        LoadResStringList(strid::kShapeNames, choices);
    else if (column == tensionColumn)
        LoadResStringList(strid::kTensionNames, choices);
}

int CSectBase::GetSharedChoiceCount(int column, int tensionColumn, int materialCount)
{
    if (column == kColMaterial)
        return materialCount + 1;
    if (column == kColMemberKind)
        return 4;
    if (column == kColShape)
        return 8;
    return column == tensionColumn ? 2 : 0;
}

bool CSectBase::GetSharedCellText(int column, int tensionColumn, const CMate* mate, CString& text) const
{
    // The tension column is tested before the fixed columns. A false result means the column is
    // not a shared one and is left to the caller.
    if (column == tensionColumn) {
        text = GetTensionCellText();
        return true;
    }
    switch (column) {
    case kColName: text = m_strName; return true;
    case kColMaterial: text = GetMaterialCellText(mate); return true;
    case kColMemberKind: text = GetKindCellText(); return true;
    case kColShape: text = GetShapeCellText(); return true;
    case kColP1: case kColP2: case kColP3: case kColP4: case kColP5:
        text = GetDimensionCellText(column - kColP1);
        return true;
    default: return false;
    }
}

SectCellEdit CSectBase::SetSharedCellText(int column, int tensionColumn, const CString& text, int materialFoundByName)
{
    SectCellEdit e;
    if (column == tensionColumn) {
        if (SetTensionCell(text))
            e.change = CellChange::ResultsDiscarded;
        return e;
    }
    // A rename keeps the results. A material change discards them and asks for a refresh. A kind
    // change asks to close the design window. A shape or dimension change discards results and
    // asks for both a recompute and a refresh. With no change, e stays as constructed.
    switch (column) {
    case kColName:
        if (SetNameCell(text))
            e.change = CellChange::ResultsKept;
        break;
    case kColMaterial:
        if (SetMaterialCell(text, materialFoundByName)) {
            e.change = CellChange::ResultsDiscarded;
            e.refresh = true;
        }
        break;
    case kColMemberKind:
        if (SetKindCell(text))
            e.change = CellChange::CloseDesignWindow;
        break;
    case kColShape: case kColP1: case kColP2: case kColP3: case kColP4: case kColP5:
        if (column == kColShape ? SetShapeCell(text) : SetDimensionCell(column - kColP1, text)) {
            e.change = CellChange::ResultsDiscarded;
            e.recompute = e.refresh = true;
        }
        break;
    default: break;
    }
    return e;
}

CString CSectBase::GetMateName(const CMate* mate)
{
    return mate ? mate->GetNameLeft(kMateNameShown) : CString(L"Undefined");
}

CString CSectBase::GetMaterialCellText(const CMate* mate) const
{
    // Without a material, the number is still shown, with "?" in place of the name.
    return mate ? MaterialChoice(m_nMaterial, *mate) : CString::Formatted(L"%i: ?", ShownNumber(m_nMaterial));
}

CString CSectBase::GetKindCellText() const
{
    // Kinds above kOtherMember show "?" instead of a resource item; shapes above kShapeDirect do
    // the same below.
    return m_byMemberKind > kOtherMember ? CString(L"?") : LoadResItem(strid::kMemberKinds, m_byMemberKind);
}

CString CSectBase::GetShapeCellText() const
{
    return m_byShapeCode > kShapeDirect ? CString(L"?") : LoadResItem(strid::kShapeNames, m_byShapeCode);
}

CString CSectBase::GetTensionCellText() const
{
    return LoadResItem(strid::kTensionNames, m_nTensionOnly != 0 ? 1 : 0);
}

CString CSectBase::GetDimensionCellText(int i) const
{
    const unsigned shape = m_byShapeCode;
    bool used = true;
    // P1 is always shown. P2 is shown for every shape but the circle, and P3 and P4 for the codes
    // from kShapeBox to kShapeT. P5 is shown from kShapeBox to kShapeHWeak, so a T shows "-"
    // there, matching its designation.
    if (i == 1)
        used = shape != kShapeCircle;
    else if (i == 2 || i == 3)
        used = shape >= kShapeBox && shape <= kShapeT;
    else if (i == 4)
        used = shape >= kShapeBox && shape <= kShapeHWeak;
    return used ? CString::Formatted(L"%g", DimensionMm(i)) : CString(L"-");
}

bool CSectBase::SetNameCell(const CString& text)
{
    // The text is compared after being cut to the name length, so a longer text that starts with
    // the name counts as no change.
    if (text.Left(kNameLength) == m_strName)
        return false;
    SetName(text);
    return true;
}

bool CSectBase::SetMaterialCell(const CString& text, int foundByName)
{
    // A material found by name wins. Otherwise the typed number counts from 1: "3" selects index
    // 2, and 0 is refused.
    int material = foundByName;
    if (material < 0) {
        const int n = AbsCellInt(text);
        if (n <= 0)
            return false;
        material = n - 1;
    }
    return AssignIfChanged(m_nMaterial, static_cast<int32_t>(material));
}

bool CSectBase::SetKindCell(const CString& text)
{
    const int kind = AbsCellInt(text);
    if (kind > kOtherMember)
        return false;
    return AssignIfChanged(m_byMemberKind, static_cast<BYTE>(kind));
}

bool CSectBase::SetShapeCell(const CString& text)
{
    const int shape = AbsCellInt(text);
    if (shape > static_cast<int>(kShapeDirect) || shape == m_byShapeCode)
        return false;
    // Switching between kShapeH and kShapeHWeak keeps the catalogue number, while any other shape
    // change unlinks it. Every shape change clears the design text.
    const bool betweenH = (shape == kShapeH && m_byShapeCode == kShapeHWeak) ||
                          (shape == kShapeHWeak && m_byShapeCode == kShapeH);
    if (!betweenH)
        m_nCatalogueNumber = -1;
    m_byShapeCode = static_cast<BYTE>(shape);
    m_strDesignText.Empty();
    return true;
}

bool CSectBase::SetDimensionCell(int i, const CString& text)
{
    int32_t value = 0;
    // A text that fails to parse or equals the stored value changes nothing; any other value
    // unlinks the catalogue.
    if (!ParseSectionDimension(text, value) || value == m_nDimension[i])
        return false;
    m_nDimension[i] = value;
    m_nCatalogueNumber = -1;
    // A box with a corner radius has one wall thickness.
    if (m_byShapeCode == kShapeBox) {
        // Making P3 and P4 differ clears P5, and setting a non-zero P5 copies P3 into P4. For
        // example, with P3 and P4 both 9 and P5 set, typing 12 into P4 sets P5 to 0.
        if ((i == 2 || i == 3) && m_nDimension[2] != m_nDimension[3])
            m_nDimension[4] = 0;
        if (i == 4)
            KeepRoundedBoxWall();
    }
    return true;
}

SectionDimensionCheck CSectBase::CheckDimensions() const
{
    double P[5];
    GetDimensionsCm(P);
    return CheckSectionDimensions(m_byShapeCode, P);
}

void CSectBase::KeepRoundedBoxWall()
{
    if (m_byShapeCode == kShapeBox && m_nDimension[4] != 0)
        m_nDimension[3] = m_nDimension[2];
}

bool CSectBase::SetTensionCell(const CString& text)
{
    // Any non-zero number is stored as 1.
    return AssignIfChanged(m_nTensionOnly, static_cast<int32_t>(AbsCellInt(text) != 0 ? 1 : 0));
}

bool CSectBase::SetPropertyCell(double& property, const CString& text)
{
    // The typed value is stored as its absolute value, so "-12.5" gives 12.5. Any changed property
    // turns the section into direct input and unlinks the catalogue.
    const double value = std::fabs(ToDouble(text));
    if (value == property)
        return false;
    property = value;
    m_byShapeCode = kShapeDirect;
    m_nCatalogueNumber = -1;
    return true;
}

void CSectBase::GetDesignCellText(int column, CString& text) const
{
    switch (column) {
    case kDesignColName: text = m_strName; break;
    case kDesignColDesignation: text = FormatDesignation(); break;
    case kDesignColHint: text = LoadResString(strid::kDesignTableHint); break;
    default: text.Empty(); break;
    }
    // Every design cell, the name and designation included, is cut to kCellTextLength.
    text.Truncate(kCellTextLength);
}
