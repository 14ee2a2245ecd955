// The record dialogs the application installs for the plane document's grid
// services (the row edit, "0:新規").
#pragma once

#include "zuv2/document/ZUV2Doc.h"
#include "zuv_common/document/RecordDialogs.h"

namespace zuv2 {
using RecordDialogs = BasicRecordDialogs<CZUV2Doc>;
} // namespace zuv2
