/*
 * Hand-entered perpendicular member forces are stored, edited as table cells, mirrored when a
 * member's ends are exchanged, and looked up by member and basic load number. Values are kept in
 * internal units. Cell text divides them by the UnitSystem factor, and edits multiply back, using
 * the force factor for the two shear columns and the moment factor for the rest.
 */
#include "zuv2/model/DStrs.h"
#include "zuv_common/text/ShownNumber.h"

#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/loads/BasicLoadCount.h"
#include "zuv_common/units/UnitSystem.h"

#include <utility>

namespace zuv2 {

IMPLEMENT_SERIAL(CDStrs, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// The section name a cell shows at most.
constexpr int kSectionNameCells = 10;

bool IsForceColumn(int column)
{
    // Only the two shear columns count as forces, and every other value column uses the moment
    // factor.
    return column == CDStrs::kColQyi || column == CDStrs::kColQyj;
}

double& ValueOf(CDStrs& d, int column)
{
    // Any column other than the first four value columns maps to mzc, so callers pass value
    // columns only.
    switch (column) {
    case CDStrs::kColQyi: return d.qyi;
    case CDStrs::kColMzi: return d.mzi;
    case CDStrs::kColQyj: return d.qyj;
    case CDStrs::kColMzj: return d.mzj;
    default: return d.mzc;
    }
}

double UnitFactor(int column)
{
    return UnitSystem::Factor(IsForceColumn(column) ? UnitSystem::Force : UnitSystem::Moment);
}

} // namespace

bool CDStrs::operator==(const CDStrs& o) const
{
    // The values are compared exactly, with no tolerance.
    return member == o.member && loadNo == o.loadNo && qyi == o.qyi && mzi == o.mzi && qyj == o.qyj &&
           mzj == o.mzj && mzc == o.mzc;
}

void CDStrs::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The read order must match the write order: member, load number, then the five values.
        ar << member << loadNo << qyi << mzi << qyj << mzj << mzc;
    } else {
        ReadSchema(ar, 1, 1);
        ar >> member >> loadNo >> qyi >> mzi >> qyj >> mzj >> mzc;
    }
}

void CDStrs::ExchangeEnds()
{
    std::swap(qyi, qyj);
    std::swap(mzi, mzj);
    // After the swap both moments change sign, so mzi = 5 and mzj = -3 become mzi = 3 and mzj =
    // -5. The shears only swap.
    mzi = -mzi;
    mzj = -mzj;
}

CString CDStrs::GetCellText(ModelContext& model, int column) const
{
    CString s;
    if (column == kColMember) {
        if (const CMemb* m = model.PeekRecord<CMemb>(member)) {
            const CSect* sect = m->GetSection(model);
            // The member cell shows "i-j(section)" with at most 10 characters of the section name,
            // or " ?" when there is no section. It stays empty when the member is missing.
            s.Format(L"%i-%i(%s)", ShownNumber(m->nodeI), ShownNumber(m->nodeJ),
                     sect ? sect->GetName().Left(kSectionNameCells).GetString() : L" ?");
        }
    } else if (column == kColLoadNo) {
        s.Format(L"%i", loadNo);
    } else if (column >= kColQyi && column <= kColMzc) {
        const double values[] = {qyi, mzi, qyj, mzj, mzc};
        // The array follows the column order, so column - kColQyi selects the value. Mzi shows as
        // mzi divided by the moment factor.
        s.Format(L"%g", values[column - kColQyi] / UnitFactor(column));
    }
    FinishCellText(s);
    return s;
}

CellChange CDStrs::SetCellText(ModelContext& model, int column, const CString& text)
{
    switch (column) {
    case kColMember: {
        const int found = FindMembByCellText(model, text);
        // The member changes only when the text finds a member (index ≥ 0) different from the
        // current one.
        return found >= 0 && AssignIfChanged(member, static_cast<int32_t>(found)) ? CellChange::ResultsKept
                                                                                   : CellChange::Unchanged;
    }
    case kColLoadNo: {
        // Typed as in the dialog: one slip must not size the results for
        // thousands of load cases.
        const int typed = AbsCellInt(text);
        if (typed > kTypedLoadNumberLimit || !AssignIfChanged(loadNo, static_cast<int32_t>(typed)))
            return CellChange::Unchanged;
        model.RaiseBasicLoadCount(loadNo);
        return CellChange::ResultsKept;
    }
    case kColQyi:
    case kColMzi:
    case kColQyj:
    case kColMzj:
    case kColMzc:
        // The typed value is read in display units and stored multiplied by the column's factor.
        return AssignIfChanged(ValueOf(*this, column), ToDouble(text) * UnitFactor(column)) ? CellChange::ResultsKept
                                                                                              : CellChange::Unchanged;
    default:
        return CellChange::Unchanged;
    }
}

int CDStrs::NonFiniteColumn(double& value) const
{
    return FirstNonFiniteCell({{kColQyi, qyi}, {kColMzi, mzi}, {kColQyj, qyj}, {kColMzj, mzj}, {kColMzc, mzc}}, value);
}

CDStrs* FindDStrs(ModelContext& model, int member, int loadNo)
{
    const int count = model.GetRecordCount<CDStrs>();
    // The scan is linear, and the first match wins when several records share the member and load
    // number.
    for (int i = 0; i < count; ++i)
        if (CDStrs* d = model.PeekRecord<CDStrs>(i); d && d->member == member && d->loadNo == loadNo)
            return d;
    return nullptr;
}

} // namespace zuv2
