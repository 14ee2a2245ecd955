// What the editing commands of the document share: the selection they work
// on, the one-value input read as a number, making a table current after a
// commit, and recording fields before a change.
#pragma once

#include "zuv3/document/CommandDialogs.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/document/BulkInput.h"
#include "zuv_common/document/EditCommandKit.h"
#include "zuv_common/document/ModelFinder.h"
#include "zuv_common/document/UndoSteps.h"

#include <array>
#include <optional>
#include <vector>

// Added to a command id: the id of its help text (the prompt of a question).
inline constexpr unsigned kHelpOfCommand = 0x10000;

namespace editcmd {

// The nodes that are displayed and selected, in index order.
std::vector<int> SelectedNodes(CZUV3Doc& doc);
// The members that are displayed and selected, in index order.
std::vector<int> SelectedMembers(CZUV3Doc& doc);

// Asks the one-value input until the text typed is a number (a text that is
// not one is refused with the framework's message and asked again, showing
// what was typed). False when cancelled or when there is no dialog.
bool AskNumber(ValueRequest request, double& value);
// The text typed; false when cancelled or when there is no dialog.
bool AskText(const ValueRequest& request, CString& typed);

// Tells that no data was changed (message 3000).
void NothingChanged();

// Makes a table current: the grid kind, its tree item, the grids refreshed.
void ShowTable(CZUV3Doc& doc, int gridKind);
// Commits the edit (with the refreshes asked for), then makes the table current.
void CommitShowingTable(CZUV3Doc& doc, DocumentEdit& edit, int gridKind, unsigned refresh);

// The edit of a command that opens its undo level only at its first change.
using LazyEdit = editkit::LazyEdit<CZUV3Doc>;
using editkit::EditOpener;

// Records the fields of a record as the undo step of the code keeps them.
using editkit::RecordFields;

// How the shared finder and the geometry commands (bulk::ModelFinder,
// geomedit) read, make and change the records of the three-dimensional
// model.
struct SpaceModelForm {
    using Node = CNode;
    using Memb = CMemb;
    using NLoad = CNLoad;
    using NDisp = CNDisp;
    using MLoad = CMLoad;
    using TLoad = CTLoad;
    static std::array<int, 3> Point(const CNode& n);
    static std::array<int, 2> Ends(const CMemb& m);
    static int AddNode(CZUV3Doc& doc, const std::array<int, 3>& p, const BYTE* frames = nullptr);
    static int AddMemb(CZUV3Doc& doc, int i, int j, int section, double weight);
    static int Section(const CMemb& m);
    static double Weight(const CMemb& m);
    static int DispNode(const CNDisp& d);
    static void SetDispNode(CNDisp& d, int node);
    static int32_t& FloorHeight(CNode& n);
    static void RecordPoint(DocumentEdit& edit, const CNode& n, int index);
    static void SetPoint(const CZUV3Doc& doc, CNode& n, const std::array<int, 3>& p);
    static void RecordFloorHeight(DocumentEdit& edit, const CNode& n, int index);
    static void CopyRestraint(DocumentEdit& edit, const CNode& from, CNode& to, int index);
    static void TurnTemperatureLoad(CTLoad& load);
    static void PinEnds(DocumentEdit& edit, CMemb& m, int index, bool i, bool j);
    static void SetNumber(CNode& n, int number);
    static int MirrorAxis(int direction);
    static std::array<int, 2> TurnAxes(int axis);
};

// The nodes and members one bulk command finds or adds, through indexes
// built for the command: the same records as the document's searches
// through its tables (FindOrAddNode, FindOrAddMemb), without their cost per
// search.
class ModelFinder : public bulk::ModelFinder<CZUV3Doc, SpaceModelForm> {
public:
    using bulk::ModelFinder<CZUV3Doc, SpaceModelForm>::ModelFinder;
    // The first node within 0.1 cm (10 units) on every axis, else a new node
    // at the point (with the frame numbers when given); its index.
    int FindOrAddNode(int x, int y, int z, const BYTE* frames = nullptr)
    {
        return bulk::ModelFinder<CZUV3Doc, SpaceModelForm>::FindOrAddNode({x, y, z}, frames);
    }
};

// The nodes one bulk command finds or adds (a command that adds members
// without the finder, such as the arc).
class NodeFinder : public bulk::NodeFinder<CZUV3Doc, SpaceModelForm> {
public:
    using bulk::NodeFinder<CZUV3Doc, SpaceModelForm>::NodeFinder;
};

// A length in cm as a node coordinate (hundredths of a cm), truncated
// toward zero and kept within the coordinates' range.
int TruncatedCoordinate(double cm);

} // namespace editcmd
