#include "zuv3/loads/GLoad.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "framework/base/Util.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/loads/LoadCells.h"
#include "zuv3/loads/LoadLookups.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_common/units/Units.h"
#include "zuv3/resources/strings/LoadsIds.h"

IMPLEMENT_SERIAL(CGLoad, CObject, VERSIONABLE_SCHEMA | 1)

CGLoad::CGLoad() : m_strName(LoadResString(strid::kDefaultGLoadName).Left(kNameLength)) {}

CGLoad& CGLoad::operator=(const CGLoad& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_nLoadCase = other.m_nLoadCase;
    m_nGroup = other.m_nGroup;
    m_nReserved = other.m_nReserved;
    m_nX = other.m_nX;
    m_nY = other.m_nY;
    m_dFx = other.m_dFx;
    m_dFy = other.m_dFy;
    m_dFz = other.m_dFz;
    return *this;
}

void CGLoad::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_nLoadCase << m_nGroup << m_nReserved << m_nX << m_nY << m_dFx << m_dFy << m_dFz;
        return;
    }
    ar.GetObjectSchema();
    ar >> m_strName >> m_nLoadCase >> m_nGroup >> m_nReserved >> m_nX >> m_nY >> m_dFx >> m_dFy >> m_dFz;
    m_strName = m_strName.Left(kNameLength);
}

int CGLoad::GetColumnChoiceCount(const ModelContext& model, int column)
{
    return column == kColGroup ? model.GetRecordCount<CGroup>() : 0;
}

int CGLoad::GetColumnChoices(const ModelContext& model, int column, ChoiceList& choices)
{
    choices.items.clear();
    if (column != kColGroup)
        return 0;
    model.ForEachRecord<CGroup>([&](const CGroup& g, int i) {
        CString item = CString::Formatted(L"%i:%s", i + 1, g.GetName());
        item.Truncate(kCellTextLength);
        choices.items.push_back(item);
    });
    return choices.GetCount();
}

CString CGLoad::GroupName(ModelContext& model) const
{
    CGroup* g = GetRecordWarnOnce<CGroup>(model, m_nGroup);
    return g ? g->GetName() : CString();
}

int CGLoad::GetCellText(const ModelContext& model, int column, CString& text) const
{
    const double F = UnitSystem::Factor(UnitSystem::Force);
    switch (column) {
    case kColName: text = m_strName; break;
    case kColGroup: {
        const CGroup* g = model.PeekRecord<CGroup>(m_nGroup);
        if (g && m_nGroup >= 0)
            text.Format(L"%i:%s", ShownNumber(m_nGroup), g->GetName());
        else
            text.Format(L"%i: ?", ShownNumber(m_nGroup));
        break;
    }
    case kColLoadCase: text.Format(L"%i", m_nLoadCase); break;
    case kColX: text.Format(L"%g", units::FromHundredths(m_nX)); break;
    case kColY: text.Format(L"%g", units::FromHundredths(m_nY)); break;
    case kColFx: text.Format(L"%g", m_dFx / F); break;
    case kColFy: text.Format(L"%g", m_dFy / F); break;
    default: text.Empty(); break;
    }
    return FinishCellText(text);
}

CellChange CGLoad::SetCellText(ModelContext& model, int column, const CString& text)
{
    const int n = AbsCellInt(text);
    const double v = ToDouble(text);
    switch (column) {
    case kColName:
        return StoreNameCell(m_strName, text, kNameLength);
    case kColGroup: {
        const int count = model.GetRecordCount<CGroup>();
        if (n < 1 || n > count || n == ShownNumber(m_nGroup))
            return CellChange::Unchanged;
        m_nGroup = n - 1;
        return CellChange::ResultsDiscarded;
    }
    case kColLoadCase:
        return StoreLoadCaseCell(model, m_nLoadCase, n);
    case kColX: case kColY:
        return StoreCellValue(column == kColX ? m_nX : m_nY, RoundToInt(v * 100.0));
    case kColFx: case kColFy:
        return StoreCellValue(column == kColFx ? m_dFx : m_dFy, v * UnitSystem::Factor(UnitSystem::Force));
    default:
        return CellChange::Unchanged;
    }
}

CString CGLoad::GetReportText(ModelContext& model) const
{
    const double F = UnitSystem::Factor(UnitSystem::Force);
    return CString::Formatted(L"  %s   %s  %5i  %10.2f  %10.2f  %10.2f  %10.2f     \n", CenterToWidth(m_strName, 11),
                              PadToWidth(GroupName(model), 11), m_nLoadCase, units::FromHundredths(m_nX),
                              units::FromHundredths(m_nY), m_dFx / F, m_dFy / F);
}

CString CGLoad::GetReportHtml(ModelContext& model) const
{
    const double F = UnitSystem::Factor(UnitSystem::Force);
    return CString::Formatted(L"<tr><td>%s</td><td>%s</td><td>%i</td><td>%.2f</td><td>%.2f</td><td>%g</td><td>%g</td>"
                              L"</tr>\n",
                              HtmlEscape(m_strName), HtmlEscape(GroupName(model)), m_nLoadCase,
                              units::FromHundredths(m_nX), units::FromHundredths(m_nY), m_dFx / F, m_dFy / F);
}

void CGLoad::WriteReportText(ModelContext& model, CStdioFile& file) const
{
    file.WriteString(GetReportText(model));
}

void CGLoad::WriteReportHtml(ModelContext& model, CStdioFile& file) const
{
    file.WriteString(GetReportHtml(model));
}

int CGLoad::NonFiniteColumn(double& value) const
{
    return FirstNonFiniteCell({{kColFx, m_dFx}, {kColFy, m_dFy}}, value);
}
