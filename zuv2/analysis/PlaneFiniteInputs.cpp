/*
 * Turns the scan for a non-finite model value into a step status: Done when none is found,
 * otherwise Failed with a message naming the value's table.
 */
#include "zuv2/analysis/PlaneFiniteInputs.h"

#include "framework/base/TextUtil.h"
#include "zuv2/document/FiniteInputs.h"
#include "zuv2/resources/strings/DataCheckIds.h"

namespace zuv2 {

StepStatus CheckFiniteInputs(CZUV2Doc& doc)
{
    NonFiniteInput found;
    if (!FindNonFiniteModelInput(doc, found))
        return StepStatus::Done();
    return StepStatus::Failed(NonFiniteInputMessage(LoadResItem(strid::kGridTableNames, found.table), found));
}

} // namespace zuv2
