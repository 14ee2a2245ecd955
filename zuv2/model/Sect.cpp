#include "zuv2/model/Sect.h"

#include "zuv2/model/ModelContext.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/text/HtmlText.h"

#include <algorithm>
#include <cmath>

namespace zuv2 {

IMPLEMENT_SERIAL(CSect, CSectBase, VERSIONABLE_SCHEMA | PlaneSectFields::kSchema)

static_assert(PlaneSectFields::kPropertyCount == kPlanePropertyCount);

// Passed to ConvertLoadedDesignText each time a section is read.
const DesignTextDefaults CSect::kDesignDefaults = {
    {{L"2-D19", L"2-D19", L"2-D10-200"}, {L"2-D19", L"2-D19", L"2-D10-200"}, {L"2-D19", L"2-D19", L"2-D10-200"}},
    {{L"8-D19", L"8-D19", L"22-D10-100"}, {L"", L"", L""}, {L"8-D19", L"8-D19", L"22-D10-100"}},
    {{L"2-D19", L"2-D19", L"22-D10-100"}, {L"", L"", L""}, {L"2-D19", L"2-D19", L"22-D10-100"}},
    {L"2-D19", L"2-D19", L"2-D10-200"},
    {L"2-D19", L"2-D19", L"22-D10-200"},
    false,
};

namespace {
bool ShearAsArea(const ModelContext* model)
{
    // True only with a model whose option is not kShearWithShapeFactor.
    return model && model->GetShearDeformationOption() != ModelContext::kShearWithShapeFactor;
}
} // namespace

CSect::CSect(const ModelContext& model, const CString& name, int memberKind)
{
    SetName(name);
    m_byMemberKind = static_cast<BYTE>(memberKind);
    // Computed at once, so a new section has properties before it is ever edited.
    UpdateProperties(model);
}

CSect::CSect(const CString& name, double A, double As, double I)
{
    SetName(name);
    m_strCatalogueName.Empty();
    m_byShapeCode = kShapeDirect;
    m_dProp[kPlanePropA] = A;
    m_dProp[kPlanePropAs] = As;
    m_dProp[kPlanePropI] = I;
}

CSect& CSect::operator=(const CSect& other)
{
    if (this == &other)
        return *this;
    CopySharedFrom(other);
    // CopySharedFrom takes the shared fields; the property array is copied here.
    std::copy(std::begin(other.m_dProp), std::end(other.m_dProp), m_dProp);
    return *this;
}

void CSect::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        PlaneSectFields::Write(ar, *this, m_dProp);
        return;
    }
    // Any schema from 1 to the current kSchema is accepted, and Read gets the schema to choose its
    // layout.
    PlaneSectFields::Read(ar, ReadSchema(ar, 1, PlaneSectFields::kSchema), *this, m_dProp);
    ModelContext* model = ArchiveModel(ar);
    // The design text is converted with the material (none without a model) and the file's data
    // version, and only then cut to kDesignTextLength.
    ConvertLoadedDesignText(model ? GetMaterial(*model) : nullptr, LoadedDataVersion(ar), kDesignDefaults);
    m_strDesignText = m_strDesignText.Left(kDesignTextLength);
    // The properties are recomputed on every load from the shape and dimensions just read; a
    // direct section keeps its stored values.
    UpdateProperties(ShearAsArea(model));
}

bool CSect::UpdateProperties(const ModelContext& model)
{
    return UpdateProperties(ShearAsArea(&model));
}

bool CSect::UpdateProperties(bool shearAsArea)
{
    if (m_byShapeCode == kShapeDirect)
        return true;
    double P[5];
    GetDimensionsCm(P);
    if (!PlaneSectionProperties(m_byShapeCode, P, m_dProp, shearAsArea))
        return false;
    // Catalogue numbers of 0 or more mark a catalogue shape; -1 means there is none.
    if (m_nCatalogueNumber >= 0)
        RoundToSteelTableDigits(m_dProp, kPlanePropertyCount);
    return true;
}

CString CSect::GetCellText(ModelContext& model, int column) const
{
    CString s;
    // Columns kColA..kColI show A, As and I, the first three slots of m_dProp.
    if (column >= kColA && column <= kColI)
        s.Format(L"%g", m_dProp[column - kColA]);
    else
        GetSharedCellText(column, kColTension, GetMaterial(model), s);
    FinishCellText(s);
    return s;
}

CellChange CSect::SetCellText(ModelContext& model, int column, const CString& text)
{
    if (column >= kColA && column <= kColI) {
        // A typed property makes the section a direct one; the properties
        // that follow from the shape no longer hold.
        if (!SetPropertyCell(m_dProp[column - kColA], text))
            return CellChange::Unchanged;
        for (int k = kPlanePropZ; k < kPlanePropertyCount; ++k)
            m_dProp[k] = 0;
        return CellChange::ResultsDiscarded;
    }
    // Only the material column looks up a record by name; every other column passes -1.
    return SetSharedCell(model, column, text,
                         column == kColMaterial ? model.FindRecordByNameIn(ModelTable::Mate, text) : -1);
}

// ---- report rows ----

CString CSect::GetReportText(ModelContext& model, int row) const
{
    return CString::Formatted(L"%5i %s %s %10.2f %10.2f %12.2f   %s\n", row + 1, CenterToWidth(m_strName, 11),
                              CenterToWidth(GetMateName(model), 11), m_dProp[kPlanePropA], m_dProp[kPlanePropAs],
                              m_dProp[kPlanePropI], FormatDesignation());
}

CString CSect::GetReportHtml(ModelContext& model, int row) const
{
    return CString::Formatted(
        L"<tr><td>%i</td><td>%s</td><td>%s</td><td class = \"textr\">%.2f</td><td class = \"textr\">%.2f</td>"
        L"<td class = \"textr\">%.2f</td><td class = \"textl\">%s</td></tr>\n",
        row + 1, HtmlEscape(m_strName), HtmlEscape(GetMateName(model)), m_dProp[kPlanePropA], m_dProp[kPlanePropAs],
        m_dProp[kPlanePropI], HtmlEscape(FormatDesignation()));
}

int CSect::NonFiniteColumn(double& value) const
{
    // Checks the three stiffness properties and gives the column of the first value that is not
    // finite.
    return FirstNonFiniteRun(kColA, m_dProp, kColI - kColA + 1, value);
}

} // namespace zuv2
