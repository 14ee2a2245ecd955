// The record dialogs the application installs for the 3-D document's grid
// services (the row edit, "0:新規").
#pragma once

#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/document/RecordDialogs.h"

using RecordDialogs = BasicRecordDialogs<CZUV3Doc>;
