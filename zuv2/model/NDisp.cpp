#include "zuv2/model/NDisp.h"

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
    SerializeSchemaOne(ar, static_cast<PlaneNDispFields&>(*this));
}

void CMDisp::Serialize(CArchive& ar)
{
    SerializeSchemaOne(ar, static_cast<PlaneNDispFields&>(*this));
}

CString CNDisp::GetCellText(int column) const
{
    CString s;
    if (column == 1)
        s.Format(L"%i", node + 1);
    else if (column == 2)
        s.Format(L"%i", loadNo);
    else if (column >= 3 && column <= 5)
        s.Format(L"%g", d[column - 3]);
    FinishCellText(s);
    return s;
}

CellChange CNDisp::SetCellText(ModelContext& model, int column, const CString& text)
{
    switch (column) {
    case 1:
        return SetNodeNumberCell(model, node, text);
    case 2: {
        if (!AssignIfChanged(loadNo, static_cast<int32_t>(AbsCellInt(text))))
            return CellChange::Unchanged;
        model.RaiseBasicLoadCount(loadNo);
        return CellChange::ResultsDiscarded;
    }
    case 3: case 4:
        return AssignIfChanged(d[column - 3], ToDouble(text)) ? CellChange::ResultsDiscarded : CellChange::Unchanged;
    case 5:
        // A rotation is kept below pi in magnitude, its sign kept.
        return AssignIfChanged(d[2], std::fmod(ToDouble(text), std::numbers::pi)) ? CellChange::ResultsDiscarded
                                                                                   : CellChange::Unchanged;
    default:
        return CellChange::Unchanged;
    }
}

CString CNDisp::GetReportText() const
{
    return CString::Formatted(L"%5i    %5i  %20.4f %20.4f %25.6f   \n", node + 1, loadNo, d[0], d[1], d[2]);
}

CString CNDisp::GetReportHtml() const
{
    return CString::Formatted(L"<tr><td>%i</td><td>%i</td><td>%g</td><td>%g</td><td>%g</td></tr>\n", node + 1, loadNo,
                              d[0], d[1], d[2]);
}

} // namespace zuv2
