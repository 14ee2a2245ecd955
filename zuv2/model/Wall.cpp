/*
 * Gives a wall record its storage, its table cells and its report rows. Loading maps the stored
 * schema to one of three WallFields layouts, and storing always writes through WriteFields. The
 * material column lists and shows the model's materials by number and name, while the other
 * columns go through the shared WallFields helpers with kLabelsBit as the labels flag. An edit
 * that discards the results also rebuilds the wall's generated weight loads, so they follow the
 * new values.
 */
#include "zuv2/model/Wall.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "framework/base/Util.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv2/resources/strings/ModelIds.h"
#include "zuv2/resources/strings/WallsIds.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/records/SectBase.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>

namespace zuv2 {

// Schema 3 is written; Serialize maps schemas 1 to 3 to the matching read layout.
IMPLEMENT_SERIAL(CWall, CElement, VERSIONABLE_SCHEMA | 3)

namespace {
// Passed to the shared cell helpers so that the last column reads and sets bit 0 of the flags.
constexpr int kLabelsBit = 0;                // the flag of the last column
constexpr unsigned kNewMaterialChoiceId = 2583; // "0:新規"
} // namespace

CWall::CWall(const CString& name)
{
    // Names longer than kNameLength characters are cut off.
    m_strName = name.Left(kNameLength);
}

CWall::CWall(const CString& name, int method, int material, double thickness, double reduction, const int* corners)
    : CWall(name)
{
    m_byMethod = static_cast<BYTE>(method);
    m_nMaterial = material;
    m_dThickness = thickness;
    m_dOpeningReduction = reduction;
    // With null corners the four corner indices keep their defaults. Otherwise four ints are read
    // from the pointer.
    if (corners)
        std::copy(corners, corners + 4, m_nCorner);
}

CWall& CWall::operator=(const CWall& other)
{
    // Self-assignment is skipped; CopyFields decides what is copied.
    if (this != &other)
        CopyFields(other);
    return *this;
}

void CWall::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteFields(ar);
        return;
    }
    static constexpr Layout kLayouts[] = {Layout::Oldest, Layout::NoSection, Layout::Full};
    ReadFields(ar, kLayouts[ReadSchema(ar, 1, 3) - 1]);
}

// ---- texts ----

CString CWall::GetMateName(ModelContext& model) const
{
    const CMate* mate = model.PeekRecord<CMate>(m_nMaterial);
    // PeekRecord gives no record for an index outside the materials, so the fallback name is
    // shown.
    return mate ? mate->GetName() : CString(L"Undefined");
}

// ---- grid ----

int CWall::GetColumnChoiceCount(ModelContext& model, int column)
{
    // The material column's choice count grows with the number of materials; the shared helper
    // counts the other columns.
    return WallFields::GetColumnChoiceCount(column, model.GetRecordCount<CMate>());
}

int CWall::GetColumnChoices(ModelContext& model, int column, ChoiceList& choices)
{
    choices.items.clear();
    // The first choice is the "new material" item, so material i sits at list position i + 1.
    if (column == kColMaterial) {
        choices.items.push_back(LoadResString(kNewMaterialChoiceId));
        model.ForEachRecord<CMate>(
            [&choices](const CMate& mate, int i) { choices.items.push_back(CSectBase::MaterialChoice(i, mate)); });
    } else {
        GetFixedColumnChoices(column, choices);
    }
    // Every item, fixed choices included, is cut to the cell width before the count is returned.
    for (CString& item : choices.items)
        item.Truncate(kCellTextLength);
    return choices.GetCount();
}

CString CWall::GetCellText(ModelContext& model, int column) const
{
    if (column != kColMaterial)
        return GetFieldCellText(column, kLabelsBit);
    const CMate* mate = model.PeekRecord<CMate>(m_nMaterial);
    // Shows the material's number as "number:name", or "number: ?" when the index names no
    // material.
    CString text = mate ? CString::Formatted(L"%i:%s", ShownNumber(m_nMaterial), mate->GetName())
                        : CString::Formatted(L"%i: ?", ShownNumber(m_nMaterial));
    FinishCellText(text);
    return text;
}

CellChange CWall::SetCellText(ModelContext& model, int column, const CString& text)
{
    // A new material comes from the material dialog of the edit command;
    // here a name or a number selects one.
    const CellChange change =
        column == kColMaterial
            ? (SetMaterialCell(text, model.FindRecordByName<CMate>(text)) ? CellChange::ResultsDiscarded
                                                                           : CellChange::Unchanged)
            : SetFieldCellText(column, text, model.GetRecordCount<CNode>(), kLabelsBit);
    // Only an edit that discards the results rebuilds the weight loads.
    if (change == CellChange::ResultsDiscarded)
        UpdateWeightLoads(model);
    return change;
}

// ---- reports ----

CString CWall::GetReportText(ModelContext& model)
{
    // A wall without substitution has no section to report, so it writes no row.
    if (m_byMethod == kNone)
        return CString();
    const SectionStiffness e = GetEquivalentSection(model);
    return FormatReportText(GetMateName(model), {e.A, e.As, e.I}, &PadToWidth);
}

CString CWall::GetReportHtml(ModelContext& model)
{
    if (m_byMethod == kNone)
        return CString();
    const SectionStiffness e = GetEquivalentSection(model);
    return FormatReportHtml(GetMateName(model), {e.A, e.As, e.I}, 1);
}

namespace {
// Returns 2 after writing the text and 0 for an empty one, so a wall without substitution adds
// nothing to the file or to the count.
int WriteRows(CStdioFile& file, const CString& rows)
{
    if (rows.IsEmpty())
        return 0;
    file.WriteString(rows);
    return 2;
}
} // namespace

int CWall::WriteReportText(ModelContext& model, CStdioFile& file)
{
    return WriteRows(file, GetReportText(model));
}

int CWall::WriteReportHtml(ModelContext& model, CStdioFile& file)
{
    return WriteRows(file, GetReportHtml(model));
}

} // namespace zuv2
