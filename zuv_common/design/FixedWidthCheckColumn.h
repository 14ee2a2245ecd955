// A sheet kind whose check object has one width for every entry: the
// object of a list entry made and handed on as a sheet column.
#pragma once

#include "zuv_common/design/DesignSheetKinds.h"

// Constructs the check object of a list entry, Check(doc, run, entry), and
// hands it to use as a column of its fixed width (Check::GetSheetWidth).
template <class Check, class Doc>
void UseFixedWidthCheckColumn(Doc& doc, const DesignRunState& run, int entry, const UseDesignSheetColumn& use)
{
    Check check(doc, run, entry);
    DesignSheetColumnOf<Check> column(check, Check::GetSheetWidth(run.sheet));
    use(column);
}
