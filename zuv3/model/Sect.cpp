#include "zuv3/model/Sect.h"

#include "framework/base/File.h"
#include "framework/base/Util.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/text/CellText.h"
#include "zuv3/model/Element.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/records/PlaneLayouts.h"
#include "zuv3/model/Lookups.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CSect, CSectBase, VERSIONABLE_SCHEMA | 3)

const DesignTextDefaults CSect::kDesignDefaults = {
    {{L"3-D22", L"2-D22", L"2-D10-200"}, {L"2-D22", L"3-D22", L"2-D10-200"}, {L"3-D22", L"2-D22", L"2-D10-200"}},
    {{L"12-D22", L"12-D22", L"22-D10-100"}, {L"", L"", L""}, {L"10-D22", L"10-D22", L"22-D10-100"}},
    {{L"3-D22", L"3-D22", L"22-D10-100"}, {L"", L"", L""}, {L"3-D22", L"3-D22", L"22-D10-100"}},
    {L"3-D22", L"3-D22", L"2-D10-200"},
    {L"3-D22", L"3-D22", L"22-D10-200"},
    true,
};

namespace {

// The option of the section properties: shear areas as areas.
bool ShearAsArea(const ModelContext* model)
{
    return model && model->GetCalcOption(ModelContext::kShearDeformation) != 0;
}
} // namespace

CSect::CSect() = default;

CSect::CSect(const ModelContext& model, const CString& name, int memberKind) : CSect()
{
    SetName(name);
    m_byMemberKind = static_cast<BYTE>(memberKind);
    UpdateProperties(model);
}

CSect::CSect(const CString& name, int material, double A, double Asy, double Asz, double Ix, double Iy, double Iz)
    : CSect()
{
    SetName(name);
    m_nMaterial = material;
    m_byShapeCode = kShapeDirect;
    m_dProp[kPropA] = A;
    m_dProp[kPropAsy] = Asy;
    m_dProp[kPropAsz] = Asz;
    m_dProp[kPropIx] = Ix;
    m_dProp[kPropIy] = Iy;
    m_dProp[kPropIz] = Iz;
}

CSect& CSect::operator=(const CSect& other)
{
    if (this == &other)
        return *this;
    CopySharedFrom(other);
    std::copy(other.m_dProp, other.m_dProp + kPropertyCount, m_dProp);
    return *this;
}

// ---- properties and designations ----

bool CSect::UpdateProperties(const ModelContext& model)
{
    return UpdateProperties(ShearAsArea(&model));
}

bool CSect::UpdateProperties(bool shearAsArea)
{
    double P[5];
    GetDimensionsCm(P);
    if (m_byShapeCode >= kShapeDirect)
        return true;
    if (m_nCatalogueNumber < 0)
        return SectionProperties(m_byShapeCode, P, m_dProp, shearAsArea);
    if (!SectionProperties(m_byShapeCode, P, m_dProp, shearAsArea))
        return false;
    RoundToSteelTableDigits(m_dProp, kPropertyCount);
    return true;
}

// ---- file layouts ----

void CSect::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_nMaterial << m_byMemberKind << m_byShapeCode << m_nCatalogueNumber << m_strCatalogueName;
        for (int32_t d : m_nDimension)
            ar << d;
        for (double p : m_dProp)
            ar << p;
        ar << m_nReserved << m_nRotationAngle << m_nTensionOnly << m_strDesignText;
        return;
    }
    const unsigned schema = ar.GetObjectSchema();
    if (IsPlaneFrameArchive(ar)) {
        ReadPlaneRecord(ar, schema);
        return;
    }
    CString name, catalogue, text;
    ar >> name >> m_nMaterial >> m_byMemberKind >> m_byShapeCode >> m_nCatalogueNumber >> catalogue;
    for (int32_t& d : m_nDimension)
        ar >> d;
    for (double& p : m_dProp)
        ar >> p;
    ar >> m_nReserved >> m_nRotationAngle;
    if (schema == 1) {
        int32_t dropped;
        for (int i = 0; i < 4; ++i)
            ar >> dropped;
    } else if (schema == 2) {
        ar >> m_nTensionOnly;
        BYTE dropped;
        for (int i = 0; i < 3; ++i)
            ar >> dropped;
    } else {
        ar >> m_nTensionOnly >> text;
    }
    SetName(name);
    m_strCatalogueName = catalogue.Left(kCatalogueNameLength);
    m_strDesignText = text;
    ModelContext* model = ArchiveModel(ar);
    ConvertLoadedDesignText(model ? GetMaterial(*model) : nullptr, LoadedDataVersion(ar), kDesignDefaults);
    m_strDesignText = m_strDesignText.Left(kDesignTextLength);
    UpdateProperties(ShearAsArea(model));
}

void CSect::ReadPlaneRecord(CArchive& ar, unsigned schema)
{
    if (ar.IsStoring())
        return;
    double plane[PlaneSectFields::kPropertyCount] = {};
    PlaneSectFields::Read(ar, schema, *this, plane);
    // The plane section's A, As, I, Z, i, 89000 Af/h and eta, bent about y.
    const int index[PlaneSectFields::kPropertyCount] = {kPropA, kPropAsz, kPropIy, kPropZy, kPropiy, kPropAfh, kPropEta};
    for (int k = 0; k < PlaneSectFields::kPropertyCount; ++k)
        m_dProp[index[k]] = plane[k];
    m_strDesignText = m_strDesignText.Left(kDesignTextLength);
    // A plane frame bends about one axis: the other axis takes its values.
    if (m_byShapeCode == kShapeDirect) {
        m_dProp[kPropAsy] = m_dProp[kPropAsz];
        m_dProp[kPropIz] = m_dProp[kPropIy];
        m_dProp[kPropIx] = m_dProp[kPropIy];
        m_dProp[kPropZz] = m_dProp[kPropZy];
        m_dProp[kPropiz] = m_dProp[kPropiy];
    }
    UpdateProperties(ShearAsArea(ArchiveModel(ar)));
}

// ---- grid ----

int CSect::GetCellText(ModelContext& model, int column, CString& text) const
{
    if (column >= kColA && column <= kColIz)
        text.Format(L"%g", m_dProp[column - kColA]);
    else if (!GetSharedCellText(column, kColTension, GetMaterial(model), text))
        text.Empty();
    text.Truncate(kCellTextLength);
    return text.GetLength();
}

CellChange CSect::SetCellText(ModelContext& model, int column, const CString& text)
{
    if (column >= kColA && column <= kColIz)
        return SetPropertyCell(m_dProp[column - kColA], text) ? CellChange::ResultsDiscarded : CellChange::Unchanged;
    return SetSharedCell(model, column, text, column == kColMaterial ? FindMateByName(model, text) : -1);
}

// ---- reports ----

CString CSect::GetReportText(ModelContext& model, int index) const
{
    CString s = CString::Formatted(L"%5i %s %s %12.2f %11.2f %11.2f %s\n", index + 1, CenterToWidth(m_strName, 11),
                                   CenterToWidth(GetMateName(model), 11), m_dProp[kPropA], m_dProp[kPropAsy],
                                   m_dProp[kPropAsz], FormatDesignation());
    s.AppendFormat(L"                            %12.2f %11.2f %11.2f\n", m_dProp[kPropIx], m_dProp[kPropIy],
                   m_dProp[kPropIz]);
    return s;
}

CString CSect::GetReportHtml(ModelContext& model, int index) const
{
    return CString::Formatted(
        L"<tr><td>%i</td><td>%s</td><td>%s</td><td class = \"textr\">%.2f</td><td class = \"textr\">%.2f</td>"
        L"<td class = \"textr\">%.2f</td><td class = \"textr\">%.1f</td><td class = \"textr\">%.1f</td>"
        L"<td class = \"textr\">%.1f</td><td class = \"textl\">%s</td></tr>\n",
        index + 1, HtmlEscape(m_strName), HtmlEscape(GetMateName(model)), m_dProp[kPropA], m_dProp[kPropAsy],
        m_dProp[kPropAsz], m_dProp[kPropIx], m_dProp[kPropIy], m_dProp[kPropIz], HtmlEscape(FormatDesignation()));
}

void CSect::WriteReportText(ModelContext& model, CStdioFile& file, int index) const
{
    file.WriteString(GetReportText(model, index));
}

void CSect::WriteReportHtml(ModelContext& model, CStdioFile& file, int index) const
{
    file.WriteString(GetReportHtml(model, index));
}

int CSect::NonFiniteColumn(double& value) const
{
    return FirstNonFiniteRun(kColA, m_dProp, kColIz - kColA + 1, value);
}
