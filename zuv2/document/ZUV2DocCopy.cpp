// Geometric editing of the plane frame's selection: a node from the kept
// template, parallel copies of nodes and members, mirror copies, rotation
// (as copies or in place) and pinning the member ends at the selected
// nodes. New points become nodes through the command's finder, so copies
// join the nodes and members already at their places. Every coordinate a
// command computes is checked before the first change: one outside the
// range of the stored integers refuses the command.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "framework/base/Util.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/resources/strings/GeometryIds.h"
#include "zuv_common/document/GeometryCommands.h"
#include "zuv_common/units/Units.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zuv2 {

using namespace editcmd;

namespace {

using geomedit::Point3;

// The copy dialog of the kind on what it showed last, which keeps what was
// confirmed. False when cancelled, when both increments are 0 (message
// 3105) or when an increment is no coordinate step (the range message).
bool AskPlaneCopy(int kind, Point3& step, CopyInput& input)
{
    CopyInput& kept = kind == 0 ? GetCommandMemory().nodeCopy : GetCommandMemory().memberCopy;
    input = kept;
    const CommandDialogs& dialogs = GetCommandDialogs();
    if (!dialogs.askCopy || !dialogs.askCopy(kind, input))
        return false;
    kept = input;
    // The plane's increments are X and Z.
    input.increment[1] = 0;
    if (input.increment[0] == 0 && input.increment[2] == 0) {
        AfxMessageBox(strid::kZeroIncrement, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const std::optional<Point3> steps = geomedit::CopySteps(input);
    if (!steps) {
        editkit::CoordinateOutOfRange();
        return false;
    }
    step = *steps;
    return true;
}

// Commits the edit of a command, making the table current.
auto ShowingTable(CZUV2Doc& doc, int gridKind, unsigned refresh)
{
    return [&doc, gridKind, refresh](DocumentEdit& edit, size_t mark) {
        CommitIfChanged(doc, edit, mark, gridKind, refresh);
    };
}

constexpr unsigned kGeometryRefresh = kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews;

} // namespace

void CZUV2Doc::OnAddNode()
{
    std::optional<CNode>& kept = GetCommandMemory().node;
    if (!kept)
        kept.emplace();
    CNode values = *kept;
    // The dialog shows the number the new node will get.
    values.number = GetRecordCount<CNode>() + 1;
    const CommandDialogs& dialogs = GetCommandDialogs();
    if (!dialogs.editRecord || !dialogs.editRecord(*this, ModelTable::Node, values, {}))
        return;
    *kept = values;
    DocumentEdit edit(*this, EditResults::Discarded);
    edit.Add<CNode>(values);
    ShowGridTable(edit, kGridNodes);
    edit.Refresh(kRefreshExtents | kRefreshMemberGraph | kRefreshRedraw);
    edit.Commit();
}

void CZUV2Doc::OnCopyNodes()
{
    CopyInput input;
    Point3 step{};
    if (AskPlaneCopy(0, step, input))
        geomedit::CopyNodes<PlaneModelForm>(*this, SelectedNodes(*this), input, step,
                                            ShowingTable(*this, kGridNodes, kGeometryRefresh));
}

void CZUV2Doc::OnCopyMembers()
{
    CopyInput input;
    Point3 step{};
    if (AskPlaneCopy(1, step, input))
        geomedit::CopyMembers<PlaneModelForm>(*this, SelectedMembers(*this), input, step,
                                              ShowingTable(*this, kGridMembers, kGeometryRefresh));
}

void CZUV2Doc::OnMirrorMembers()
{
    MirrorInput& kept = GetCommandMemory().mirror;
    MirrorInput input = kept;
    const CommandDialogs& dialogs = GetCommandDialogs();
    if (!dialogs.askMirror || !dialogs.askMirror(input))
        return;
    kept = input;
    const std::optional<int> plane = editkit::RoundedInRange(input.position * 100.0);
    if (!plane) {
        editkit::CoordinateOutOfRange();
        return;
    }
    // Direction 0 mirrors X; any other Z (the plane dialog's second choice).
    geomedit::MirrorMembers<PlaneModelForm>(*this, SelectedMembers(*this), input.direction == 0 ? 0 : 2, *plane,
                                            ShowingTable(*this, kGridMembers, kGeometryRefresh));
}

void CZUV2Doc::OnRotateMembers()
{
    RotationInput& kept = GetCommandMemory().rotation;
    const CNode* first = FindFirstSelectedNode();
    if (first) {
        kept.centre[0] = first->x / 100.0;
        kept.centre[2] = first->z / 100.0;
    }
    RotationInput input = kept;
    const CommandDialogs& dialogs = GetCommandDialogs();
    if (!dialogs.askRotation || !dialogs.askRotation(first != nullptr, input))
        return;
    kept = input;
    const double angle = units::DegToRad(input.angle, units::kPi14);
    if (angle == 0) {
        AfxMessageBox(strid::kZeroAngle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (GetRecordCount<CNode>() == 0)
        return;
    const std::optional<int> cx = CoordinateInRange(input.centre[0]), cz = CoordinateInRange(input.centre[2]);
    if (!cx || !cz) {
        editkit::CoordinateOutOfRange();
        return;
    }
    // In the X-Z plane, turning from X towards Z.
    geomedit::RotateMembers<PlaneModelForm>(*this, SelectedMembers(*this), {*cx, 0, *cz}, angle, 0, 2, input.keep,
                                            input.count, ShowingTable(*this, kGridMembers, kGeometryRefresh));
}

void CZUV2Doc::OnPinNodes()
{
    geomedit::PinNodes<PlaneModelForm>(*this, SelectedNodes(*this), [this](DocumentEdit& edit, size_t mark) {
        // The all-ends-pinned marks follow the members' ends (a rigid zone
        // at a pinned end keeps its node's rotation).
        UpdatePinnedNodeMarks();
        CommitIfChanged(*this, edit, mark, kGridMembers, kRefreshAllViews);
    });
}

} // namespace zuv2
