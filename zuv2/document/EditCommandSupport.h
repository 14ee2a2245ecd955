// What the plane document's editing commands share: the selection they work
// on, the one-value input read as a number, the edit that opens its undo
// level at the first change and recording fields before a change
// (zuv_common/document/EditCommandKit.h).
#pragma once

#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv_common/document/EditCommandKit.h"

#include <vector>

namespace zuv2::editcmd {

// The nodes that are selected, in index order.
std::vector<int> SelectedNodes(CZUV2Doc& doc);
// The members that are selected, in index order.
std::vector<int> SelectedMembers(CZUV2Doc& doc);

// The one-value input of the installed dialogs (editkit::AskText, AskNumber).
bool AskText(const ValueRequest& request, CString& typed);
bool AskNumber(ValueRequest request, double& value);

using LazyEdit = editkit::LazyEdit<CZUV2Doc>;
using editkit::EditOpener;
using editkit::RecordFields;
using editkit::NothingChanged;
using editkit::TruncatedCoordinate;
using editkit::CoordinateInRange;

} // namespace zuv2::editcmd
