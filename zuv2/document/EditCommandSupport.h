// What the plane document's editing commands share: the selection they work
// on, the one-value input read as a number, the edit that opens its undo
// level at the first change and recording fields before a change
// (zuv_common/document/EditCommandKit.h).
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
using editkit::RecordFields;
using editkit::NothingChanged;
using editkit::TruncatedCoordinate;
using editkit::CoordinateInRange;

// ---- node and member geometry ----
// How the shared finder and the geometry commands (bulk::ModelFinder,
// geomedit) read, make and change the records of the plane model: Y is 0.
struct PlaneModelForm {
    using Node = CNode;
    using Memb = CMemb;
    using NLoad = CNLoad;
    using NDisp = CNDisp;
    using MLoad = CMLoad;
    using TLoad = CTLoad;
    static std::array<int, 3> Point(const CNode& n);
    static std::array<int, 2> Ends(const CMemb& m);
    static int AddNode(CZUV2Doc& doc, const std::array<int, 3>& p);
    static int AddMemb(CZUV2Doc& doc, int i, int j, int section, double weight);
    static int Section(const CMemb& m);
    static double Weight(const CMemb& m);
    static int DispNode(const CNDisp& d);
    static void SetDispNode(CNDisp& d, int node);
    static int32_t& FloorHeight(CNode& n);
    static void RecordPoint(DocumentEdit& edit, const CNode& n, int index);
    static void SetPoint(const CZUV2Doc& doc, CNode& n, const std::array<int, 3>& p);
    static void RecordFloorHeight(DocumentEdit& edit, const CNode& n, int index);
    static void CopyRestraint(DocumentEdit& edit, const CNode& from, CNode& to, int index);
    static void TurnTemperatureLoad(CTLoad& load);
    static void PinEnds(DocumentEdit& edit, CMemb& m, int index, bool i, bool j);
    static void SetNumber(CNode& n, int number);
    static int MirrorAxis(int direction);
    static std::array<int, 2> TurnAxes(int axis);
};
// The nodes one bulk command finds or adds (a command that adds members
// without the finder, such as the arc).
class NodeFinder : public bulk::NodeFinder<CZUV2Doc, PlaneModelForm> {
public:
    using bulk::NodeFinder<CZUV2Doc, PlaneModelForm>::NodeFinder;
};

// Commits an edit that recorded something since the mark, making the table
// current; otherwise says that nothing changed (message 3000) and lets the
// edit take its level back.
void CommitIfChanged(CZUV2Doc& doc, DocumentEdit& edit, size_t mark, int gridKind, unsigned refresh);
// What a command that moves or adds nodes and members brings up to date.
inline constexpr unsigned kGeometryRefresh = kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews;
// CommitIfChanged as the finishing step of a geometry command (geomedit).
inline auto ShowingTable(CZUV2Doc& doc, int gridKind, unsigned refresh)
{
    return [&doc, gridKind, refresh](DocumentEdit& edit, size_t mark) {
        CommitIfChanged(doc, edit, mark, gridKind, refresh);
    };
}
// The point (x, z) turned about the centre by the angle (radians), each
// coordinate truncated toward zero; nullopt when one leaves the coordinates'
// range.
std::optional<std::array<int, 2>> RotatePoint(int x, int z, double angle, int cx, int cz);

} // namespace zuv2::editcmd
