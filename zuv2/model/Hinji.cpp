/*
 * Converts a restraint-change record to and from grid cell text and report rows. GetCellText and
 * SetCellText handle the member, the load number and the four factor columns. Both report methods
 * look up the member's shown end numbers and section name through MemberTexts before formatting.
 * Every edit that changes a stored value returns CellChange::ResultsDiscarded, and an edit that
 * changes nothing returns CellChange::Unchanged.
 */
#include "zuv2/model/Hinji.h"
#include "zuv_common/text/ShownNumber.h"

#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/report/FactorText.h"
#include "zuv_common/text/HtmlText.h"

#include <cmath>

namespace zuv2 {

IMPLEMENT_SERIAL(CHinji, CObject, VERSIONABLE_SCHEMA | 1)

void CHinji::Serialize(CArchive& ar)
{
    SerializeSchemaOne(ar, static_cast<PlaneHinjiFields&>(*this));
}

CString CHinji::GetCellText(ModelContext& model, int column) const
{
    CString s;
    if (column == kColMember) {
        if (const CMemb* m = model.GetMemb(member))
            s = m->FormatEndsAndSection(model, L"?");
    } else if (column == kColLoadNo) {
        // Load number 0 shows bare, while 1 or more carries the mark: 3 shows as "3 ～".
        s.Format(loadNo < 1 ? L"%i" : L"%i ～", loadNo);
    } else if (column >= kColAxial && column <= kColEndJ) {
        s.Format(L"%g", static_cast<double>(factor[column - kColAxial]));
    }
    FinishCellText(s);
    return s;
}

CellChange CHinji::SetCellText(ModelContext& model, int column, const CString& text)
{
    switch (column) {
    case kColMember: {
        // The text may be a row number or a node pair such as "3-4". A text that matches no
        // member, or that names the current one, leaves the record as it is.
        const int found = FindMembByCellText(model, text);
        if (found < 0 || found == member)
            return CellChange::Unchanged;
        member = found;
        return CellChange::ResultsDiscarded;
    }
    case kColLoadNo:
        if (!AssignIfChanged(loadNo, static_cast<int32_t>(AbsCellInt(text))))
            return CellChange::Unchanged;
        // The model hears of the load number only after it actually changed.
        model.RaiseBasicLoadCount(loadNo);
        return CellChange::ResultsDiscarded;
    case kColAxial:
    case kColShear:
    case kColEndI:
    case kColEndJ: {
        // At most 1: a number beyond the double range is 1 too.
        const float f = static_cast<float>(std::fmin(std::fabs(ToDoubleSaturated(text)), 1.0));
        // Signs are dropped before the cap: "-0.5" stores 0.5 and "2" stores 1.
        return AssignIfChanged(factor[column - kColAxial], f) ? CellChange::ResultsDiscarded : CellChange::Unchanged;
    }
    default:
        return CellChange::Unchanged;
    }
}

namespace {
// When the member is missing, i and j are 0 and section keeps the caller's empty string. When only
// the section is missing, the node numbers are still filled in.
void MemberTexts(ModelContext& model, int member, long long& i, long long& j, CString& section)
{
    i = j = 0;
    if (const CMemb* m = model.GetMemb(member)) {
        i = ShownNumber(m->nodeI);
        j = ShownNumber(m->nodeJ);
        if (const CSect* s = m->GetSection(model))
            section = s->GetName();
    }
}
} // namespace

CString CHinji::GetReportText(ModelContext& model) const
{
    long long i, j;
    CString section;
    MemberTexts(model, member, i, j, section);
    // The trailing two spaces keep a row with load number 0 as wide as one that ends in "～".
    CString s = CString::Formatted(loadNo >= 1 ? L"%5i-%5i %s %5i～" : L"%5i-%5i %s %5i  ", i, j,
                                   CenterToWidth(section, 11).GetString(), loadNo);
    // The three formats cover a factor of 1, a factor of 0 and any other value; for example, 0.25
    // prints in the 12.5e form.
    s += FormatFactors(factor, 4, {L"        -     ", L"        0     ", L"  %12.5e"});
    s += L"\n";
    return s;
}

CString CHinji::GetReportHtml(ModelContext& model) const
{
    long long i, j;
    CString section;
    MemberTexts(model, member, i, j, section);
    CString s = CString::Formatted(loadNo >= 1 ? L"<tr><td>%i</td><td>%i</td><td>%s</td><td>%i～</td>"
                                               : L"<tr><td>%i</td><td>%i</td><td>%s</td><td>%i</td>",
                                   i, j, HtmlEscape(section).GetString(), loadNo);
    s += FormatFactors(factor, 4, kFactorHtmlCells);
    s += L"</tr>\n";
    return s;
}

int CHinji::NonFiniteColumn(double& value) const
{
    // Starting the run at kColAxial makes the returned index the factor's own grid column, e.g.
    // the shear factor reports column 4.
    return FirstNonFiniteRun(kColAxial, factor, 4, value);
}

} // namespace zuv2
