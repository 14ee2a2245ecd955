#include "zuv3/model/Wall.h"

#include "framework/base/File.h"
#include "framework/base/Util.h"
#include "zuv3/model/Lookups.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/resources/strings/ModelIds.h"
#include "zuv3/resources/strings/WallsIds.h"
#include "zuv_common/geometry/ScreenShapes.h"

#include <algorithm>
#include <climits>
#include <cmath>

IMPLEMENT_SERIAL(CWall, CElement, VERSIONABLE_SCHEMA | 3)

namespace {
constexpr int kMateNameShown = 11;

double AreaFactor()
{
    return UnitSystem::Factor(UnitSystem::ForcePerArea);
}
} // namespace

CWall::CWall(const CString& name)
{
    SetName(name);
}

CWall::CWall(const CString& name, int method, int material, const int* corners, double thickness, double reduction)
{
    SetName(name);
    m_byMethod = static_cast<BYTE>(method);
    m_nMaterial = material;
    if (corners)
        std::copy(corners, corners + 4, m_nCorner);
    m_dThickness = thickness;
    m_dOpeningReduction = reduction;
}

CWall& CWall::operator=(const CWall& other)
{
    if (this != &other)
        CopyFields(other);
    return *this;
}

CWall::~CWall()
{
    ReleaseLoadChains();
}

void CWall::ReleaseLoadChains()
{
    m_nWeightLoadCount = 0;
    for (CMLoad& load : m_WeightLoad)
        load.DeletePieces();
}

// ---- file layouts ----

void CWall::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteFields(ar);
        return;
    }
    const unsigned schema = ar.GetObjectSchema();
    if (IsPlaneFrameArchive(ar)) {
        ReadPlaneRecord(ar);
        return;
    }
    // A schema whose layout is not known cannot be skipped: the bytes of the
    // following records would be misread.
    if (schema != 1 && schema != 3)
        ar.ThrowException(CArchiveException::badSchema, CString::Formatted(L"CWall schema %u", schema));
    ReadFields(ar, schema == 3 ? Layout::Full : Layout::NoSection);
    m_nFlags |= 1u;
    if (LoadedDataVersion(ar) < 203)
        m_dWeightPerArea *= AreaFactor();
}

void CWall::ReadPlaneRecord(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    ReadFields(ar, Layout::Full);
}

// ---- grid ----

int CWall::GetColumnChoiceCount(const ModelContext& model, int column)
{
    return WallFields::GetColumnChoiceCount(column, model.GetRecordCount<CMate>());
}

int CWall::GetColumnChoices(const ModelContext& model, int column, ChoiceList& choices)
{
    choices.items.clear();
    if (column == kColMaterial)
        return CSect::GetColumnChoices(model, CSect::kColMaterial, choices);
    GetFixedColumnChoices(column, choices);
    for (CString& item : choices.items)
        item.Truncate(kCellTextLength);
    return choices.GetCount();
}

int CWall::GetCellText(ModelContext& model, int column, CString& text) const
{
    if (column != kColMaterial) {
        text = GetFieldCellText(column, 1);
        return text.GetLength();
    }
    // The same text as the material column of the section table.
    CSect probe;
    probe.m_nMaterial = m_nMaterial;
    probe.GetCellText(model, CSect::kColMaterial, text);
    return FinishCellText(text);
}

CellChange CWall::SetCellText(ModelContext& model, int column, const CString& text)
{
    // Choosing "0:新規" adds a material through the material dialog of the
    // grid; here a name or a number selects an existing one.
    const CellChange change = column == kColMaterial
                                  ? (SetMaterialCell(text, FindMateByName(model, text)) ? CellChange::ResultsDiscarded
                                                                                        : CellChange::Unchanged)
                                  : SetFieldCellText(column, text, model.GetRecordCount<CNode>(), 1);
    if (change == CellChange::ResultsDiscarded)
        UpdateWeightLoads(model);
    return change;
}

// ---- reports ----

CString CWall::GetMaterialName(const ModelContext& model) const
{
    if (const CMate* mate = model.PeekRecord<CMate>(m_nMaterial))
        return mate->GetNameLeft(kMateNameShown);
    return L"Undefined";
}

CWall::EquivalentSection CWall::GetReportSection(ModelContext& model)
{
    CSect section;
    GetEquivalentSection(model, section);
    return {section.m_dProp[kPropA], section.m_dProp[kPropAsz], section.m_dProp[kPropIy]};
}

CString CWall::GetReportText(ModelContext& model)
{
    if (m_byMethod == kNone)
        return CString();
    return FormatReportText(GetMaterialName(model), GetReportSection(model), &CenterToWidth);
}

CString CWall::GetReportHtml(ModelContext& model)
{
    if (m_byMethod == kNone)
        return CString();
    return FormatReportHtml(GetMaterialName(model), GetReportSection(model), 0);
}

int CWall::WriteReportText(ModelContext& model, CStdioFile& file)
{
    const CString s = GetReportText(model);
    if (s.IsEmpty())
        return 0;
    file.WriteString(s);
    return 2;
}

int CWall::WriteReportHtml(ModelContext& model, CStdioFile& file)
{
    const CString s = GetReportHtml(model);
    if (s.IsEmpty())
        return 0;
    file.WriteString(s);
    return 2;
}

// ---- screen ----

bool CWall::IsVisible(ModelContext& model) const
{
    if (!TestBit(m_nFlags, 0))
        return false;
    const CRect& visible = model.GetVisibleRect();
    for (int32_t c : m_nCorner) {
        const CNode* node = model.GetNode(c);
        if (!node || !node->IsDisplayed() || !visible.PtInRect(node->m_ptScreen))
            return false;
    }
    return true;
}

CPoint CWall::GetScreenCenter(ModelContext& model) const
{
    return NodeScreenPoints<4>(model, m_nCorner).Center();
}

CRect CWall::GetScreenRect(ModelContext& model) const
{
    return NodeScreenPoints<4>(model, m_nCorner).Rect();
}
