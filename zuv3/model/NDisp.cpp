/*
 * Loads, stores, edits and reports one forced node displacement record. Serialize writes the node
 * index, the load number and six doubles. On loading it reads either that same layout or, for a
 * plane-frame archive, a plane record converted by ReadPlaneRecord. Grid edits go through
 * GetCellText and SetCellText; SetCellText asks ModelContext for the node count and raises the
 * model's basic load count. The report methods format the same values as fixed-width text or as an
 * HTML table row.
 */
#include "zuv3/model/NDisp.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/units/Units.h"
#include "zuv3/model/Node.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/records/PlaneLayouts.h"

#include <algorithm>
#include <climits>
#include <cmath>

IMPLEMENT_SERIAL(CNDisp, CObject, VERSIONABLE_SCHEMA | 1)

CNDisp& CNDisp::operator=(const CNDisp& other)
{
    if (this == &other)
        return *this;
    m_nNode = other.m_nNode;
    m_nLoadNo = other.m_nLoadNo;
    std::copy(std::begin(other.m_dDisplacement), std::end(other.m_dDisplacement), m_dDisplacement);
    return *this;
}

void CNDisp::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nNode << m_nLoadNo;
        for (double d : m_dDisplacement)
            ar << d;
        return;
    }
    ar.GetObjectSchema();
    if (IsPlaneFrameArchive(ar)) {
        ReadPlaneRecord(ar);
        return;
    }
    ar >> m_nNode >> m_nLoadNo;
    for (double& d : m_dDisplacement)
        ar >> d;
}

void CNDisp::ReadPlaneRecord(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    PlaneNDispFields f;
    f.Read(ar);
    m_nNode = f.node;
    m_nLoadNo = f.loadNo;
    // The plane record's three values go to dX, dZ and the rotation about Y (indices 0, 2, 4),
    // with that rotation's sign reversed. Indices 1, 3 and 5 keep their current values, which are
    // zero on a newly constructed record.
    m_dDisplacement[0] = f.d[0];
    m_dDisplacement[2] = f.d[1];
    // The plane program turns the other way.
    m_dDisplacement[4] = f.d[2] != 0.0 ? -f.d[2] : f.d[2];
}

int CNDisp::GetCellText(int column, CString& text) const
{
    // The node is shown through ShownNumber, while SetCellText stores the typed number minus one.
    if (column == kColNode)
        text.Format(L"%i", ShownNumber(m_nNode));
    else if (column == kColLoadNo)
        text.Format(L"%i", m_nLoadNo);
    else if (column >= kColDx && column <= kColRz)
        text.Format(L"%g", m_dDisplacement[column - kColDx]);
    else
        text.Empty();
    return FinishCellText(text);
}

CellChange CNDisp::SetCellText(ModelContext& model, int column, const CString& text)
{
    const int n = AbsCellInt(text);
    switch (column) {
    case kColNode: {
        const int count = model.GetRecordCount<CNode>();
        // With 10 nodes, typing 4 stores index 3, while 0 or 11 leaves the record as it is.
        if (n <= 0 || n > count || n == ShownNumber(m_nNode))
            return CellChange::Unchanged;
        m_nNode = n - 1;
        return CellChange::ResultsDiscarded;
    }
    case kColLoadNo:
        if (n == m_nLoadNo)
            return CellChange::Unchanged;
        m_nLoadNo = n;
        // The load number is stored as typed, with no upper bound here, and the model's basic load
        // count grows to take it in.
        model.RaiseBasicLoadCount(n);
        return CellChange::ResultsDiscarded;
    case kColDx:
    case kColDy:
    case kColDz:
    case kColRx:
    case kColRy:
    case kColRz: {
        double v = ToDouble(text);
        // Rotations are reduced with std::fmod, which keeps the sign of the typed value;
        // translations are stored as typed.
        if (column >= kColRx)
            v = std::fmod(v, units::kPi14);
        double& d = m_dDisplacement[column - kColDx];
        if (v == d)
            return CellChange::Unchanged;
        d = v;
        return CellChange::ResultsDiscarded;
    }
    default:
        return CellChange::Unchanged;
    }
}

CString CNDisp::GetReportText() const
{
    const double* d = m_dDisplacement;
    // Translations print with four decimals and rotations with six.
    return CString::Formatted(L"%5i %5i %11.4f %11.4f %11.4f %12.6f %12.6f %12.6f\n", ShownNumber(m_nNode), m_nLoadNo, d[0],
                              d[1], d[2], d[3], d[4], d[5]);
}

CString CNDisp::GetReportHtml() const
{
    const double* d = m_dDisplacement;
    return CString::Formatted(L"<tr><td>%i</td><td>%i</td><td>%g</td><td>%g</td><td>%g</td><td>%g</td><td>%g</td>"
                              L"<td>%g</td></tr>\n",
                              ShownNumber(m_nNode), m_nLoadNo, d[0], d[1], d[2], d[3], d[4], d[5]);
}

void CNDisp::WriteReportText(CStdioFile& file) const
{
    file.WriteString(GetReportText());
}

void CNDisp::WriteReportHtml(CStdioFile& file) const
{
    file.WriteString(GetReportHtml());
}

int CNDisp::NonFiniteColumn(double& value) const
{
    // The scan starts at kColDx, so the returned column is a grid column and not an array index.
    return FirstNonFiniteRun(kColDx, m_dDisplacement, 6, value);
}
