// What the plane document's editing commands share: the selection they work
// on, the one-value input read as a number, and the edit that opens its undo
// level at the first change (zuv_common/document/EditCommandKit.h).
#pragma once

#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv_common/document/EditCommandKit.h"
#include "zuv_common/document/ModelFinder.h"

#include <array>
#include <optional>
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
using editkit::NothingChanged;
using editkit::TruncatedCoordinate;
using editkit::CoordinateInRange;

// ---- node and member geometry ----
// How the shared finder (bulk::ModelFinder) reads and makes the nodes and
// members of the plane model: Y is 0.
struct PlaneModelForm {
    using Node = CNode;
    using Memb = CMemb;
    static std::array<int, 3> Point(const CNode& n);
    static std::array<int, 2> Ends(const CMemb& m);
    static int AddNode(CZUV2Doc& doc, const std::array<int, 3>& p);
    static int AddMemb(CZUV2Doc& doc, int i, int j, int section, double weight);
};
// The nodes and members one command finds or adds: the same as the
// document's FindOrAddNode and FindOrAddMemb, through indexes built for the
// command.
class ModelFinder : public bulk::ModelFinder<CZUV2Doc, PlaneModelForm> {
public:
    using bulk::ModelFinder<CZUV2Doc, PlaneModelForm>::ModelFinder;
    int FindOrAddNode(int x, int z) { return bulk::ModelFinder<CZUV2Doc, PlaneModelForm>::FindOrAddNode({x, 0, z}); }
};
// The point (x, z) turned about the centre by the angle (radians), each
// coordinate truncated toward zero; nullopt when one leaves the coordinates'
// range.
std::optional<std::array<int, 2>> RotatePoint(int x, int z, double angle, int cx, int cz);

} // namespace zuv2::editcmd
