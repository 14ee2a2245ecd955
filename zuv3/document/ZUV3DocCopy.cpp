// Geometric editing of the selection: a node from the kept template,
// parallel copies of nodes and members, mirror copies, rotation (as copies
// or in place) and pinning the member ends at the selected nodes. Nodes and
// members are found or added through an index built for the command, so a
// copy of many members costs in proportion to what it makes.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "framework/base/Util.h"
#include "zuv3/document/CommandMemory.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/resources/strings/GenerateIds.h"
#include "zuv_common/document/GeometryCommands.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/units/Units.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace editcmd;

namespace {

using geomedit::Point3;

// The copy dialog of the kind; false when cancelled, when every increment
// is 0 (after message 3105) or when one is no coordinate step.
bool AskCopyValues(int kind, CopyInput& input, Point3& step)
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    if (!dialogs.askCopy || !dialogs.askCopy(kind, input))
        return false;
    if (input.increment[0] == 0 && input.increment[1] == 0 && input.increment[2] == 0) {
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
auto CommittingShowing(CZUV3Doc& doc, int gridKind, unsigned refresh)
{
    return [&doc, gridKind, refresh](DocumentEdit& edit, size_t) { CommitShowingTable(doc, edit, gridKind, refresh); };
}

constexpr unsigned kCopyRefresh = kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews;

} // namespace

void RotatePoint(const int (&centre)[3], double angle, int axis, int (&point)[3])
{
    if (axis < 0 || axis > 2)
        return;
    // The plane across the axis, its two axes in the turning sense.
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const PointD turned = TurnPoint(point[u], point[v], centre[u], centre[v], angle);
    auto truncated = [](double value) {
        return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
    };
    point[u] = truncated(turned.x);
    point[v] = truncated(turned.y);
}

void CZUV3Doc::OnAddNode()
{
    std::optional<CNode>& kept = GetCommandMemory().node;
    if (!kept)
        kept.emplace();
    CNode values = *kept;
    // The dialog shows the number the new node will get.
    values.m_nNumber = GetRecordCount<CNode>() + 1;
    if (!EditRecordValues(*this, values, {}))
        return;
    *kept = values;
    DocumentEdit edit(*this, EditResults::Discarded);
    edit.Add<CNode>(values);
    CommitShowingTable(*this, edit, kGridNodes, kRefreshExtents | kRefreshMemberGraph | kRefreshRedraw);
}

void CZUV3Doc::OnCopyNodes()
{
    CopyInput input;
    Point3 step{};
    if (AskCopyValues(0, input, step))
        geomedit::CopyNodes<SpaceModelForm>(*this, SelectedNodes(*this), input, step,
                                            CommittingShowing(*this, kGridNodes, kCopyRefresh));
}

void CZUV3Doc::OnCopyMembers()
{
    CopyInput input;
    Point3 step{};
    if (AskCopyValues(1, input, step))
        geomedit::CopyMembers<SpaceModelForm>(*this, SelectedMembers(*this), input, step,
                                              CommittingShowing(*this, kGridMembers, kCopyRefresh));
}

void CZUV3Doc::OnMirrorMembers()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    MirrorInput input;
    if (!dialogs.askMirror || !dialogs.askMirror(input))
        return;
    const std::optional<int> plane = editkit::RoundedInRange(input.position * 100.0);
    if (!plane) {
        editkit::CoordinateOutOfRange();
        return;
    }
    geomedit::MirrorMembers<SpaceModelForm>(*this, SelectedMembers(*this), std::clamp(input.direction, 0, 2), *plane,
                                            CommittingShowing(*this, kGridMembers, kCopyRefresh));
}

void CZUV3Doc::OnRotateMembers()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    RotationInput input;
    const std::vector<int> nodes = SelectedNodes(*this);
    if (!nodes.empty()) {
        const CNode& first = *PeekRecord<CNode>(nodes.front());
        input.centre[0] = first.m_nX / 100.0;
        input.centre[1] = first.m_nY / 100.0;
        input.centre[2] = first.m_nZ / 100.0;
    }
    if (!dialogs.askRotation || !dialogs.askRotation(!nodes.empty(), input))
        return;
    const double angle = input.angle * units::kPi14 / 180.0;
    if (angle == 0) {
        AfxMessageBox(strid::kZeroAngle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (GetRecordCount<CNode>() == 0)
        return;
    const int axis = std::clamp(input.axis, 0, 2);
    geomedit::RotateMembers<SpaceModelForm>(
        *this, SelectedMembers(*this),
        {TruncatedCoordinate(input.centre[0]), TruncatedCoordinate(input.centre[1]), TruncatedCoordinate(input.centre[2])},
        angle, (axis + 1) % 3, (axis + 2) % 3, input.keep, input.count,
        CommittingShowing(*this, kGridMembers, kCopyRefresh));
}

void CZUV3Doc::OnPinNodes()
{
    geomedit::PinNodes<SpaceModelForm>(*this, SelectedNodes(*this),
                                       CommittingShowing(*this, kGridMembers, kRefreshAllViews));
}
