// Record lookups of the load computations. They run inside the loops of
// reports and drawings, so a bad index is reported through the command's
// CWarningOnceScope: once per command, then element 0 as the getters do.
#pragma once

#include "zuv3/model/ModelContext.h"
#include "zuv_common/messages/WarningOnceScope.h"

// The element at the index; outside the table the kind's warning (once per
// open scope) and element 0; null when the table is empty.
template <class T>
T* GetRecordWarnOnce(ModelContext& model, int index)
{
    return model.GetRecordWarnOnce<T>(index);
}
