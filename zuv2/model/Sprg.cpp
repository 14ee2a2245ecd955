/*
 * Serializes, shows and edits node springs (CSprg) and member springs (CMSprg). Reading a node
 * spring with a model on the archive marks the node as supported in each direction that has a
 * non-zero stiffness, so the nodes must be loaded first. Stiffnesses are kept in internal units
 * and divided by the force or moment factor for display and reports.
 */
#include "zuv2/model/Sprg.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/Util.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>

namespace zuv2 {

IMPLEMENT_SERIAL(CSprg, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CMSprg, CObject, VERSIONABLE_SCHEMA | 1)

namespace {
// Index 2, the rotational spring, uses the moment factor; indexes 0 and 1 use the force factor.
double Factor(int k)
{
    return UnitSystem::Factor(k == 2 ? UnitSystem::Moment : UnitSystem::Force);
}
} // namespace

CellChange SetNodeNumberCell(ModelContext& model, int32_t& node, const CString& text)
{
    // Typed numbers count from 1, so "3" selects node index 2. An out-of-range or unchanged number
    // leaves the node as it is.
    const int n = AbsCellInt(text);
    if (n <= 0 || n > model.GetRecordCountOf(ModelTable::Node) || n - 1 == node)
        return CellChange::Unchanged;
    node = n - 1;
    return CellChange::ResultsDiscarded;
}

void CSprg::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        Write(ar);
        return;
    }
    ReadSchema(ar, 1, 1);
    Read(ar);
    if (ModelContext* model = ArchiveModel(ar))
        MarkSupportedNode(*model);
}

void CSprg::MarkSupportedNode(ModelContext& model) const
{
    CNode* n = model.GetNode(node);
    if (!n)
        return;
    // A skewed support couples X and Z, so a spring in either direction marks both. The bits are
    // only set here, never cleared.
    const bool skewed = n->skewAngle != 0 && (n->IsRestrained(0) || n->IsRestrained(1));
    if (k[0] != 0 || skewed)
        SetBitFlag(n->state, CNode::kSupportedX, 1);
    if (k[1] != 0 || skewed)
        SetBitFlag(n->state, CNode::kSupportedZ, 1);
    if (k[2] != 0)
        SetBitFlag(n->state, CNode::kSupportedTheta, 1);
}

CString CSprg::GetCellText(int column) const
{
    CString s;
    if (column == 1)
        s.Format(L"%i", ShownNumber(node));
    else if (column >= 2 && column <= 4)
        s.Format(L"%g", k[column - 2] / Factor(column - 2));
    FinishCellText(s);
    return s;
}

CellChange CSprg::SetCellText(ModelContext& model, int column, const CString& text)
{
    if (column == 1)
        return SetNodeNumberCell(model, node, text);
    if (column < 2 || column > 4)
        return CellChange::Unchanged;
    // The sign is dropped: -500 is stored as 500 times the factor.
    const double v = std::fabs(ToDouble(text)) * Factor(column - 2);
    return AssignIfChanged(k[column - 2], v) ? CellChange::ResultsDiscarded : CellChange::Unchanged;
}

void CMSprg::Serialize(CArchive& ar)
{
    SerializeSchemaOne(ar, static_cast<PlaneSprgFields&>(*this));
}

CString CSprg::GetReportText() const
{
    return CString::Formatted(L"%5i   %20.3f  %20.3f  %23.3f \n", ShownNumber(node), k[0] / Factor(0), k[1] / Factor(1),
                              k[2] / Factor(2));
}

CString CSprg::GetReportHtml() const
{
    return CString::Formatted(L"<tr><td>%i</td><td>%g</td><td>%g</td><td>%g</td></tr>\n", ShownNumber(node), k[0] / Factor(0),
                              k[1] / Factor(1), k[2] / Factor(2));
}

int CSprg::NonFiniteColumn(double& value) const
{
    // Grid columns 2..4 hold k[0..2].
    return FirstNonFiniteRun(2, k, 3, value);
}

} // namespace zuv2
