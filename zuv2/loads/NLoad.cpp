/*
 * Holds one nodal load and edits, stores and reports it. The values stay in stored units (kN,
 * kN*cm). Reports and grid cells divide them by the current UnitSystem factors, and grid edits
 * multiply the entered value back. The factored writers scale by f and can add the scaled values
 * to a caller's running sums. SetCellText tells the caller whether an edit changed the data and
 * whether the results must be dropped.
 */
#include "zuv2/loads/NLoad.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/units/UnitSystem.h"

namespace zuv2 {

IMPLEMENT_SERIAL(CNLoad, CElement, VERSIONABLE_SCHEMA | 2)

namespace {
// These factors are read at each call, so the output always follows the current unit setting.
double Force() { return UnitSystem::Factor(UnitSystem::Force); }
double Moment() { return UnitSystem::Factor(UnitSystem::Moment); }
} // namespace

CNLoad& CNLoad::operator=(const CNLoad& other)
{
    m_nNode = other.m_nNode;
    m_nLoadNo = other.m_nLoadNo;
    m_dFactor = other.m_dFactor;
    m_dPX = other.m_dPX;
    m_dPZ = other.m_dPZ;
    m_dMY = other.m_dMY;
    m_strName = other.m_strName;
    return *this;
}

void CNLoad::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The write order must match the read order below. The factor comes after MY, not after
        // the load number.
        ar << m_nNode << m_nLoadNo << m_dPX << m_dPZ << m_dMY << m_dFactor << m_strName;
        return;
    }
    // Schema 1 data ends after the factor. The name is therefore cleared first and read only from
    // schema 2 on.
    const unsigned schema = ReadSchema(ar, 1, 2);
    ar >> m_nNode >> m_nLoadNo >> m_dPX >> m_dPZ >> m_dMY >> m_dFactor;
    m_strName.Empty();
    if (schema >= 2) {
        ar >> m_strName;
        // A name from a file is cut to kNameLength (10) characters, the same limit the grid
        // applies.
        m_strName = m_strName.Left(kNameLength);
    }
}

CString CNLoad::GetReportText() const
{
    // The text row leaves out both the factor and the name. The HTML row below adds the escaped
    // name.
    return CString::Formatted(L"%5i    %5i  %20.2f %20.2f %25.2f   \n", ShownNumber(m_nNode), m_nLoadNo, m_dPX / Force(),
                              m_dPZ / Force(), m_dMY / Moment());
}

CString CNLoad::GetReportHtml() const
{
    return CString::Formatted(L"<tr><td>%i</td><td>%i</td><td>%g</td><td>%g</td><td>%g</td><td>%s</td></tr>\n",
                              ShownNumber(m_nNode), m_nLoadNo, m_dPX / Force(), m_dPZ / Force(), m_dMY / Moment(),
                              HtmlEscape(m_strName));
}

CString CNLoad::GetFactoredText(double f, double* sum) const
{
    // The stored factor plays no part here; only f scales. For example, with f = 1.5, a displayed
    // PX of 20 becomes 30.
    const double px = m_dPX / Force() * f, pz = m_dPZ / Force() * f, my = m_dMY / Moment() * f;
    // When sum is given it must hold three values, in the order PX, PZ, MY.
    if (sum) {
        sum[0] += px;
        sum[1] += pz;
        sum[2] += my;
    }
    return CString::Formatted(L"  %5i         %20.5f %20.5f %25.3f   \n", ShownNumber(m_nNode), px, pz, my);
}

CString CNLoad::GetFactoredHtml(double f, double* sum) const
{
    const double px = m_dPX / Force() * f, pz = m_dPZ / Force() * f, my = m_dMY / Moment() * f;
    if (sum) {
        sum[0] += px;
        sum[1] += pz;
        sum[2] += my;
    }
    return CString::Formatted(L"<tr><td>%i</td><td>%.5f</td><td>%.5f</td><td>%.3f</td></tr>\n", ShownNumber(m_nNode), px, pz,
                              my);
}

void CNLoad::WriteReportText(CStdioFile& file) const { file.WriteString(GetReportText()); }

void CNLoad::WriteReportHtml(CStdioFile& file) const { file.WriteString(GetReportHtml()); }

void CNLoad::WriteFactoredText(double f, CStdioFile& file, double* sum) const
{
    file.WriteString(GetFactoredText(f, sum));
}

void CNLoad::WriteFactoredHtml(double f, CStdioFile& file, double* sum) const
{
    file.WriteString(GetFactoredHtml(f, sum));
}

CString CNLoad::GetCellText(int column) const
{
    CString s;
    switch (column) {
    case kColNode: s.Format(L"%i", ShownNumber(m_nNode)); break;
    case kColLoadNo: s.Format(L"%i", m_nLoadNo); break;
    case kColPX: s.Format(L"%g", m_dPX / Force()); break;
    case kColPZ: s.Format(L"%g", m_dPZ / Force()); break;
    case kColMY: s.Format(L"%g", m_dMY / Moment()); break;
    case kColName: s = m_strName; break;
    default: break;
    }
    FinishCellText(s);
    return s;
}

CellChange CNLoad::SetCellText(ModelContext& model, int column, const CString& text)
{
    // Both parses run up front, and each column uses the one it needs.
    const int n = AbsCellInt(text);
    const double v = ToDouble(text);
    auto changed = [](bool c) { return c ? CellChange::ResultsDiscarded : CellChange::Unchanged; };
    switch (column) {
    case kColNode:
        // The node is entered 1-based and stored 0-based. For example, entering 3 stores 2. A
        // number outside 1..node count leaves the load unchanged.
        if (n < 1 || n > model.GetRecordCountOf(ModelTable::Node))
            return CellChange::Unchanged;
        return changed(AssignIfChanged(m_nNode, static_cast<int32_t>(n - 1)));
    case kColLoadNo:
        // The basic load count is raised only when the load number actually changed, so that count
        // covers this load's case.
        if (!AssignIfChanged(m_nLoadNo, static_cast<int32_t>(n)))
            return CellChange::Unchanged;
        model.RaiseBasicLoadCount(m_nLoadNo);
        return CellChange::ResultsDiscarded;
    case kColPX: return changed(AssignIfChanged(m_dPX, Force() * v));
    case kColPZ: return changed(AssignIfChanged(m_dPZ, Force() * v));
    case kColMY: return changed(AssignIfChanged(m_dMY, Moment() * v));
    // A name edit keeps the results, while every numeric edit that changes a value discards them.
    case kColName: return SetCellName(m_strName, text, kNameLength) ? CellChange::ResultsKept : CellChange::Unchanged;
    default: return CellChange::Unchanged;
    }
}

int CNLoad::NonFiniteColumn(double& value) const
{
    // The factor has no column; a load's values are shown in the PX column.
    return FirstNonFiniteCell({{kColPX, m_dPX}, {kColPZ, m_dPZ}, {kColMY, m_dMY}, {kColPX, m_dFactor}}, value);
}

} // namespace zuv2
