/*
 * Holds one nodal load record and moves it between archives, the table grid and the reports.
 * Components are stored in internal units; the grid and reports divide the first three by the unit
 * system's force factor and the last three by its moment factor, and SetCellText multiplies back
 * by the same factor. Archives in the plane-frame layout are read by ReadPlaneRecord, which fills
 * only three of the six components.
 */
#include "zuv3/loads/NLoad.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/loads/LoadCells.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/model/Node.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CNLoad, CObject, VERSIONABLE_SCHEMA | 2)

namespace {
// The display factor of component k: forces, then moments.
double ComponentFactor(int k)
{
    // Indices 0 to 2 are forces and 3 to 5 moments, the order of m_dLoad.
    return UnitSystem::Factor(k < 3 ? UnitSystem::Force : UnitSystem::Moment);
}
} // namespace

CNLoad& CNLoad::operator=(const CNLoad& other)
{
    // Self-assignment returns at once.
    if (this == &other)
        return *this;
    m_nNode = other.m_nNode;
    m_nLoadCase = other.m_nLoadCase;
    std::copy(std::begin(other.m_dLoad), std::end(other.m_dLoad), m_dLoad);
    m_dFactor = other.m_dFactor;
    m_strName = other.m_strName;
    return *this;
}

void CNLoad::Serialize(CArchive& ar)
{
    // Storing always writes the full layout, name included.
    if (ar.IsStoring()) {
        ar << m_nNode << m_nLoadCase;
        for (double v : m_dLoad)
            ar << v;
        ar << m_dFactor << m_strName;
        return;
    }
    // Schema 1 records carry no name, so such a load keeps the name it had before reading.
    const unsigned schema = ar.GetObjectSchema();
    if (IsPlaneFrameArchive(ar)) {
        ReadPlaneRecord(ar);
        return;
    }
    ar >> m_nNode >> m_nLoadCase;
    for (double& v : m_dLoad)
        ar >> v;
    ar >> m_dFactor;
    if (schema != 1)
        ar >> m_strName;
    // A longer stored name is cut to kNameLength characters.
    m_strName = m_strName.Left(kNameLength);
}

void CNLoad::ReadPlaneRecord(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    // Only Px, Pz and My are present in a plane record; Py, Mx and Mz keep their prior values.
    ar >> m_nNode >> m_nLoadCase >> m_dLoad[0] >> m_dLoad[2] >> m_dLoad[4] >> m_dFactor >> m_strName;
    m_strName = m_strName.Left(kNameLength);
    // The plane frame turns about Y the other way.
    if (m_dLoad[4] != 0)
        m_dLoad[4] = -m_dLoad[4];
}

int CNLoad::GetCellText(int column, CString& text) const
{
    switch (column) {
    case kColNode: text.Format(L"%i", ShownNumber(m_nNode)); break;
    case kColLoadCase: text.Format(L"%i", m_nLoadCase); break;
    case kColPx: case kColPy: case kColPz: case kColMx: case kColMy: case kColMz:
        // The columns follow m_dLoad, so kColMy gives index 4 and the moment factor.
        text.Format(L"%g", m_dLoad[column - kColPx] / ComponentFactor(column - kColPx));
        break;
    case kColFactor: text.Format(L"%g", m_dFactor); break;
    case kColName: text = m_strName; break;
    default: text.Empty(); break;
    }
    return FinishCellText(text);
}

CellChange CNLoad::SetCellText(ModelContext& model, int column, const CString& text)
{
    const int n = AbsCellInt(text);
    const double v = ToDouble(text);
    switch (column) {
    case kColNode: {
        const int count = model.GetRecordCount<CNode>();
        // A node outside 1 to the node count, or the one already shown, is refused; a new entry is
        // stored as n - 1 and discards results.
        if (n < 1 || n > count || n == ShownNumber(m_nNode))
            return CellChange::Unchanged;
        m_nNode = n - 1;
        return CellChange::ResultsDiscarded;
    }
    case kColLoadCase:
        return StoreLoadCaseCell(model, m_nLoadCase, n);
    case kColPx: case kColPy: case kColPz: case kColMx: case kColMy: case kColMz:
        return StoreCellValue(m_dLoad[column - kColPx], v * ComponentFactor(column - kColPx));
    case kColFactor:
        // The factor is kept as an absolute value, so -2 becomes 2, and a change leaves results in
        // place.
        return StoreCellValue(m_dFactor, std::fabs(v), CellChange::ResultsKept);
    case kColName:
        return StoreNameCell(m_strName, text, kNameLength);
    default:
        return CellChange::Unchanged;
    }
}

CString CNLoad::GetReportText() const
{
    const double F = UnitSystem::Factor(UnitSystem::Force), M = UnitSystem::Factor(UnitSystem::Moment);
    const double* p = m_dLoad;
    // Fixed widths keep the columns of the text report aligned, unlike the %g cells of the HTML
    // row.
    return CString::Formatted(L"%5i %5i %11.2f %11.2f %11.2f %12.2f %12.2f %12.2f\n", ShownNumber(m_nNode), m_nLoadCase,
                              p[0] / F, p[1] / F, p[2] / F, p[3] / M, p[4] / M, p[5] / M);
}

CString CNLoad::GetReportHtml() const
{
    const double F = UnitSystem::Factor(UnitSystem::Force), M = UnitSystem::Factor(UnitSystem::Moment);
    const double* p = m_dLoad;
    return CString::Formatted(L"<tr><td>%i</td><td>%i</td><td>%g</td><td>%g</td><td>%g</td><td>%g</td><td>%g</td>"
                              L"<td>%g</td></tr>\n",
                              ShownNumber(m_nNode), m_nLoadCase, p[0] / F, p[1] / F, p[2] / F, p[3] / M, p[4] / M, p[5] / M);
}

void CNLoad::WriteReportText(CStdioFile& file) const
{
    file.WriteString(GetReportText());
}

void CNLoad::WriteReportHtml(CStdioFile& file) const
{
    file.WriteString(GetReportHtml());
}

int CNLoad::NonFiniteColumn(double& value) const
{
    // The six components are checked as a run from kColPx before the factor, so a bad component is
    // reported ahead of a bad factor.
    if (const int column = FirstNonFiniteRun(kColPx, m_dLoad, 6, value))
        return column;
    return FirstNonFiniteCell({{kColFactor, m_dFactor}}, value);
}
