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

bool IsElementWithZones(int method)
{
    return method == CWall::kElement || method == CWall::kElementDirect;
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
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_nMaterial = other.m_nMaterial;
    m_byMethod = other.m_byMethod;
    m_dThickness = other.m_dThickness;
    m_dWeightPerArea = other.m_dWeightPerArea;
    m_nLoadRule = other.m_nLoadRule;
    m_dOpeningReduction = other.m_dOpeningReduction;
    std::copy(std::begin(other.m_dReserved), std::end(other.m_dReserved), m_dReserved);
    std::copy(std::begin(other.m_nCorner), std::end(other.m_nCorner), m_nCorner);
    m_nRigidZoneFoot = other.m_nRigidZoneFoot;
    m_nRigidZoneHead = other.m_nRigidZoneHead;
    m_dSectionA = other.m_dSectionA;
    m_dSectionAs = other.m_dSectionAs;
    m_dSectionI = other.m_dSectionI;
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

void CWall::SerializeFields(CArchive& ar, bool withSection)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_byMethod << m_nMaterial << m_dThickness << m_dWeightPerArea << m_nLoadRule;
        for (int32_t c : m_nCorner)
            ar << c;
        ar << m_nRigidZoneFoot << m_nRigidZoneHead;
        ar << m_dOpeningReduction << m_dReserved[0] << m_dReserved[1];
        if (withSection)
            ar << m_dSectionA << m_dSectionAs << m_dSectionI;
        ar << m_nFlags;
        return;
    }
    ar >> m_strName >> m_byMethod >> m_nMaterial >> m_dThickness >> m_dWeightPerArea >> m_nLoadRule;
    for (int32_t& c : m_nCorner)
        ar >> c;
    ar >> m_nRigidZoneFoot >> m_nRigidZoneHead;
    ar >> m_dOpeningReduction >> m_dReserved[0] >> m_dReserved[1];
    if (withSection)
        ar >> m_dSectionA >> m_dSectionAs >> m_dSectionI;
    ar >> m_nFlags;
    m_strName = m_strName.Left(kNameLength);
}

void CWall::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        SerializeFields(ar, true);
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
    SerializeFields(ar, schema == 3);
    m_nFlags |= 1u;
    if (LoadedDataVersion(ar) < 203)
        m_dWeightPerArea *= AreaFactor();
}

void CWall::ReadPlaneRecord(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    SerializeFields(ar, true);
}

// ---- grid ----

int CWall::GetColumnChoiceCount(const ModelContext& model, int column)
{
    switch (column) {
    case kColMethod: case kColLoadRule: return 5;
    case kColMaterial: return model.GetRecordCount<CMate>() + 1;
    case kColOutput: return 2;
    default: return 0;
    }
}

int CWall::GetColumnChoices(const ModelContext& model, int column, ChoiceList& choices)
{
    choices.items.clear();
    switch (column) {
    case kColMethod: LoadResStringList(strid::kMethodNames, choices); break;
    case kColMaterial: return CSect::GetColumnChoices(model, CSect::kColMaterial, choices);
    case kColLoadRule: LoadResStringList(strid::kLoadRuleNames, choices); break;
    case kColOutput: LoadResStringList(strid::kNoYesChoices, choices); break;
    default: break;
    }
    for (CString& item : choices.items)
        item.Truncate(kCellTextLength);
    return choices.GetCount();
}

CString CWall::GetLoadRuleText() const
{
    if (m_nLoadRule < 0 || m_nLoadRule > kIgnore)
        return L"???";
    return LoadResItem(strid::kLoadRuleNames, m_nLoadRule);
}

CString CWall::GetMethodText() const
{
    if (m_byMethod > kElementDirect)
        return L"???";
    return LoadResItem(strid::kMethodNames, m_byMethod);
}

int CWall::GetCellText(ModelContext& model, int column, CString& text) const
{
    const bool zones = IsElementWithZones(m_byMethod);
    switch (column) {
    case kColName: text = m_strName; break;
    case kColMethod: text = GetMethodText(); break;
    case kColMaterial: {
        // The same text as the material column of the section table.
        CSect probe;
        probe.m_nMaterial = m_nMaterial;
        probe.GetCellText(model, CSect::kColMaterial, text);
        break;
    }
    case kColThickness: text.Format(L"%g", m_dThickness); break;
    case kColNode1: case kColNode2: case kColNode3: case kColNode4: text.Format(L"%i", m_nCorner[column - kColNode1] + 1); break;
    case kColRigidZoneFoot:
        text = zones ? CString::Formatted(L"%.2f", m_nRigidZoneFoot / 100.0) : CString(L"-");
        break;
    case kColRigidZoneHead:
        text = zones ? CString::Formatted(L"%.2f", m_nRigidZoneHead / 100.0) : CString(L"-");
        break;
    case kColOpeningReduction: text.Format(L"%g", m_dOpeningReduction); break;
    case kColWeight: text.Format(L"%g", m_dWeightPerArea / AreaFactor()); break;
    case kColLoadRule: text = GetLoadRuleText(); break;
    case kColSectionA: text.Format(L"%g", m_dSectionA); break;
    case kColSectionAs: text.Format(L"%g", m_dSectionAs); break;
    case kColSectionI: text.Format(L"%g", m_dSectionI); break;
    case kColOutput: text = LoadResItem(strid::kNoYesChoices, TestBit(m_nFlags, 1) ? 1 : 0); break;
    default: text.Empty(); break;
    }
    return FinishCellText(text);
}

CellChange CWall::SetCellText(ModelContext& model, int column, const CString& text)
{
    const double v = ToDouble(text);
    const int n = AbsCellInt(text);
    bool changed = false;
    switch (column) {
    case kColName:
        return SetCellName(m_strName, text, kNameLength) ? CellChange::ResultsKept : CellChange::Unchanged;
    case kColMethod:
        changed = n <= kElementDirect && AssignIfChanged(m_byMethod, static_cast<BYTE>(n));
        break;
    case kColMaterial: {
        // Choosing "0:新規" adds a material through the material dialog of
        // the grid; here a name or a number selects an existing one.
        int material = FindMateByName(model, text);
        if (material < 0) {
            if (n == 0)
                return CellChange::Unchanged;
            material = n - 1;
        }
        changed = AssignIfChanged(m_nMaterial, material);
        break;
    }
    case kColThickness: changed = AssignIfChanged(m_dThickness, std::fabs(v)); break;
    case kColNode1: case kColNode2: case kColNode3: case kColNode4: {
        const int nodes = model.GetRecordCount<CNode>();
        changed = n >= 1 && n <= nodes && AssignIfChanged(m_nCorner[column - kColNode1], n - 1);
        break;
    }
    case kColRigidZoneFoot: case kColRigidZoneHead:
        changed = AssignIfChanged(column == kColRigidZoneFoot ? m_nRigidZoneFoot : m_nRigidZoneHead, RoundToInt(std::fabs(v) * 100.0));
        break;
    case kColOpeningReduction: changed = AssignIfChanged(m_dOpeningReduction, std::min(v, 1.0)); break;
    case kColWeight: changed = AssignIfChanged(m_dWeightPerArea, v * AreaFactor()); break;
    case kColLoadRule:
        changed = n <= kIgnore && AssignIfChanged(m_nLoadRule, n);
        break;
    case kColSectionA:
        if (m_byMethod != kBraceDirect && m_byMethod != kElementDirect)
            return CellChange::Unchanged;
        changed = AssignIfChanged(m_dSectionA, std::fabs(v));
        break;
    case kColSectionAs: case kColSectionI:
        if (m_byMethod != kElementDirect)
            return CellChange::Unchanged;
        changed = AssignIfChanged(column == kColSectionAs ? m_dSectionAs : m_dSectionI, std::fabs(v));
        break;
    case kColOutput:
        if (TestBit(m_nFlags, 1) == (n != 0))
            return CellChange::Unchanged;
        SetBitFlag(m_nFlags, 1, n);
        return CellChange::ResultsKept;
    default:
        return CellChange::Unchanged;
    }
    if (!changed)
        return CellChange::Unchanged;
    UpdateWeightLoads(model);
    return CellChange::ResultsDiscarded;
}

// ---- reports ----

CString CWall::GetMaterialName(const ModelContext& model) const
{
    if (const CMate* mate = model.PeekRecord<CMate>(m_nMaterial))
        return mate->GetNameLeft(kMateNameShown);
    return L"Undefined";
}

CString CWall::GetReportText(ModelContext& model)
{
    if (m_byMethod == kNone)
        return CString();
    const bool brace = m_byMethod == kBrace || m_byMethod == kBraceDirect;
    CString s;
    if (brace)
        s.Format(L" %s %6i-%6i-%6i-%6i  %s %7.02f      --      --   %7.04f\n", CenterToWidth(m_strName, 11),
                 m_nCorner[0] + 1, m_nCorner[1] + 1, m_nCorner[2] + 1, m_nCorner[3] + 1,
                 CenterToWidth(GetMaterialName(model), 11), m_dThickness, m_dOpeningReduction);
    else
        s.Format(L" %s %6i-%6i-%6i-%6i  %s %7.02f %8.02f%8.02f  %7.04f\n", CenterToWidth(m_strName, 11),
                 m_nCorner[0] + 1, m_nCorner[1] + 1, m_nCorner[2] + 1, m_nCorner[3] + 1,
                 CenterToWidth(GetMaterialName(model), 11), m_dThickness, m_nRigidZoneFoot / 100.0,
                 m_nRigidZoneHead / 100.0, m_dOpeningReduction);
    CSect section;
    GetEquivalentSection(model, section);
    s.AppendFormat(L"  %s    %s A=%8.01f(cm2)   As=%8.01f(cm2)   Iw=%12.0f(cm4)\n",
                   CenterToWidth(LoadResItem(strid::kMethodWords, brace ? 0 : 1), 11),
                   LoadResItem(strid::kWallReportLabels, 1), section.m_dProp[kPropA], section.m_dProp[kPropAsz],
                   section.m_dProp[kPropIy]);
    return s;
}

CString CWall::GetReportHtml(ModelContext& model)
{
    if (m_byMethod == kNone)
        return CString();
    const bool brace = m_byMethod == kBrace || m_byMethod == kBraceDirect;
    CSect section;
    GetEquivalentSection(model, section);
    const CString label = LoadResItem(strid::kWallReportLabels, 0);
    const CString word = LoadResItem(strid::kMethodWords, brace ? 0 : 1);
    const CString props = LoadResItem(strid::kWallReportLabels, 1);
    const CString name = HtmlEscape(m_strName), mate = HtmlEscape(GetMaterialName(model));
    CString s;
    if (brace) {
        s.Format(L"<tr><td rowspan=\"2\">%s</td><td>%i</td><td>%i</td><td>%i</td><td>%i</td><td>%s</td><td>%g</td>"
                 L"<td>-</td><td>-</td><td>%.4f</td></tr>",
                 name, m_nCorner[0] + 1, m_nCorner[1] + 1, m_nCorner[2] + 1, m_nCorner[3] + 1, mate, m_dThickness,
                 m_dOpeningReduction);
        s.AppendFormat(L"<tr><td colspan=\"4\">%s：%s</td><td colspan=\"5\" class = \"textl\">%s "
                       L"A=%.1f(cm<sup>2</sup>)</td></tr>\n",
                       label, word, props, section.m_dProp[kPropA]);
    } else {
        s.Format(L"<tr><td rowspan=\"2\">%s</td><td>%i</td><td>%i</td><td>%i</td><td>%i</td><td>%s</td><td>%g</td>"
                 L"<td>%g</td><td>%g</td><td>%.4f</td></tr>",
                 name, m_nCorner[0] + 1, m_nCorner[1] + 1, m_nCorner[2] + 1, m_nCorner[3] + 1, mate, m_dThickness,
                 m_nRigidZoneFoot / 100.0, m_nRigidZoneHead / 100.0, m_dOpeningReduction);
        s.AppendFormat(L"<tr><td colspan=\"4\">%s：%s</td><td colspan=\"5\" class = \"textl\">%s "
                       L"A=%.0f(cm<sup>2</sup>)、As=%.0f(cm<sup>2</sup>)、Iw=%.0f(cm<sup>4</sup>)</td></tr>\n",
                       label, word, props, section.m_dProp[kPropA], section.m_dProp[kPropAsz],
                       section.m_dProp[kPropIy]);
    }
    return s;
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
    int sx = 0, sy = 0;
    for (int32_t c : m_nCorner)
        if (const CNode* node = model.GetNode(c)) {
            sx += node->m_ptScreen.x;
            sy += node->m_ptScreen.y;
        }
    return CPoint(sx / 4, sy / 4);
}

CRect CWall::GetScreenRect(ModelContext& model) const
{
    CRect r(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int32_t c : m_nCorner)
        if (const CNode* node = model.GetNode(c)) {
            r.left = std::min(r.left, node->m_ptScreen.x);
            r.top = std::min(r.top, node->m_ptScreen.y);
            r.right = std::max(r.right, node->m_ptScreen.x);
            r.bottom = std::max(r.bottom, node->m_ptScreen.y);
        }
    if (r.left > r.right)
        return CRect();
    return r;
}
