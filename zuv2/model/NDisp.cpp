/*
 * Holds a node's forced displacement in one basic load case and shows it in the
 * forced-displacement grid and report, while CMDisp shares the field layout and only serializes
 * it. Grid edits go through SetCellText, which tells the caller whether stored results must go. A
 * load number typed in raises the model's basic load count so that the case exists.
 */
#include "zuv2/model/NDisp.h"
#include "zuv_common/text/ShownNumber.h"

#include "zuv2/model/ModelContext.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv2/model/Sprg.h"

#include <cmath>
#include <numbers>

namespace zuv2 {

IMPLEMENT_SERIAL(CNDisp, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CMDisp, CObject, VERSIONABLE_SCHEMA | 1)

void CNDisp::Serialize(CArchive& ar)
{
    // Both classes read and write the same plane field layout under schema 1.
    SerializeSchemaOne(ar, static_cast<PlaneNDispFields&>(*this));
}

void CMDisp::Serialize(CArchive& ar)
{
    SerializeSchemaOne(ar, static_cast<PlaneNDispFields&>(*this));
}

CString CNDisp::GetCellText(int column) const
{
    CString s;
    if (column == kColNode)
        s.Format(L"%i", ShownNumber(node));
    else if (column == kColLoadNo)
        s.Format(L"%i", loadNo);
    else if (column >= kColDx && column <= kColRotation)
        s.Format(L"%g", d[column - kColDx]);
    FinishCellText(s);
    return s;
}

CellChange CNDisp::SetCellText(ModelContext& model, int column, const CString& text)
{
    switch (column) {
    case kColNode:
        return SetNodeNumberCell(model, node, text);
    case kColLoadNo: {
        if (!AssignIfChanged(loadNo, static_cast<int32_t>(AbsCellInt(text))))
            return CellChange::Unchanged;
        // Raised after the change so that a new load number, say 7 with 5 cases counted, is taken
        // into the count.
        model.RaiseBasicLoadCount(loadNo);
        return CellChange::ResultsDiscarded;
    }
    // kColDx and kColDz index d[0] and d[1]; any changed value discards the results.
    case kColDx:
    case kColDz:
        return AssignIfChanged(d[column - kColDx], ToDouble(text)) ? CellChange::ResultsDiscarded
                                                                   : CellChange::Unchanged;
    case kColRotation:
        // A rotation is kept below pi in magnitude, its sign kept.
        return AssignIfChanged(d[2], std::fmod(ToDouble(text), std::numbers::pi)) ? CellChange::ResultsDiscarded
                                                                                   : CellChange::Unchanged;
    default:
        return CellChange::Unchanged;
    }
}

CString CNDisp::GetReportText() const
{
    return CString::Formatted(L"%5i    %5i  %20.4f %20.4f %25.6f   \n", ShownNumber(node), loadNo, d[0], d[1], d[2]);
}

CString CNDisp::GetReportHtml() const
{
    return CString::Formatted(L"<tr><td>%i</td><td>%i</td><td>%g</td><td>%g</td><td>%g</td></tr>\n", ShownNumber(node), loadNo,
                              d[0], d[1], d[2]);
}

int CNDisp::NonFiniteColumn(double& value) const
{
    // Only the three displacements are checked: d[0] maps to column kColDx, so a NaN in d[2]
    // reports kColRotation.
    return FirstNonFiniteRun(kColDx, d, 3, value);
}

} // namespace zuv2
