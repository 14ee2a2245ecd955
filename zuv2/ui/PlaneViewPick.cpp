/*
 * Turns a click or a dragged rectangle in the plane view into selected flags on nodes, members and
 * walls. Both entry points walk the document's records one kind at a time through ForEachRecord.
 * They judge a hit from screen positions: node screen points, member hit distances, and wall
 * screen centres or rectangles. Flags are written through SetPlaneSelected so that only real
 * changes are counted. Each entry point ends with UpdateSelectionFlags and reports whether any
 * flag changed.
 */
#include "zuv2/ui/PlaneViewPick.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Wall.h"

#include <cmath>

namespace zuv2 {

namespace {

// Sets an element's selected flag; true when it changed.
template <class T>
bool SetPlaneSelected(T& element, bool selected)
{
    // Returning false when the flag already matches lets callers OR the results together to learn
    // whether anything changed.
    if (element.IsSelected() == selected)
        return false;
    element.m_bSelected = selected;
    return true;
}

// The distance of a device point from a wall's screen centre, truncated.
int WallCentreDistance(CZUV2Doc& doc, const CWall& wall, CPoint point)
{
    const CPoint c = wall.GetScreenCenter(doc);
    // Example: an offset of (3, 4) gives 5, which is not below kPlanePickRadius and so is no hit;
    // 4.9 truncates to 4 and is a hit.
    return static_cast<int>(std::hypot(static_cast<double>(point.x - c.x), static_cast<double>(point.y - c.y)));
}

// A negative distance is never a hit, and a limit of 0 rejects every distance, which the click
// code uses to keep members and walls unselected.
bool WithinPickDistance(int d, int limit) { return d >= 0 && d < limit; }

} // namespace

bool PlanePickAt(CZUV2Doc& doc, unsigned flags, CPoint point)
{
    // The box is a square of side 10 centred on the click.
    const CRect box(point.x - kPlanePickRadius, point.y - kPlanePickRadius, point.x + kPlanePickRadius,
                    point.y + kPlanePickRadius);
    bool changed = false;
    if (flags & kPlanePickToggle) {
        // Only the first element hit changes, the nodes looked at first.
        doc.ForEachRecord<CNode>([&](CNode& node, int) {
            // The !changed test stops after the first flip, so later nodes and every member and
            // wall are skipped once anything has switched.
            if (!changed && box.PtInRect(node.m_ptScreen))
                changed = SetPlaneSelected(node, !node.IsSelected());
        });
        doc.ForEachRecord<CMemb>([&](CMemb& memb, int) {
            if (!changed && WithinPickDistance(memb.HitDistance(doc, point), kPlanePickRadius))
                changed = SetPlaneSelected(memb, !memb.IsSelected());
        });
        doc.ForEachRecord<CWall>([&](CWall& wall, int) {
            if (!changed && WithinPickDistance(WallCentreDistance(doc, wall, point), kPlanePickRadius))
                changed = SetPlaneSelected(wall, !wall.IsSelected());
        });
    } else {
        bool nodeChanged = false;
        doc.ForEachRecord<CNode>(
            [&](CNode& node, int) { nodeChanged = SetPlaneSelected(node, box.PtInRect(node.m_ptScreen)) || nodeChanged; });
        // A click that changed a node selects no member or wall.
        const int limit = nodeChanged ? 0 : kPlanePickRadius;
        changed = nodeChanged;
        doc.ForEachRecord<CMemb>([&](CMemb& memb, int) {
            // The call comes first so that every member is written even after an earlier change.
            changed = SetPlaneSelected(memb, WithinPickDistance(memb.HitDistance(doc, point), limit)) || changed;
        });
        doc.ForEachRecord<CWall>([&](CWall& wall, int) {
            changed = SetPlaneSelected(wall, WithinPickDistance(WallCentreDistance(doc, wall, point), limit)) || changed;
        });
    }
    // Runs in both modes, after all the flags are final.
    doc.UpdateSelectionFlags();
    return changed;
}

bool PlaneSelectInRect(CZUV2Doc& doc, unsigned flags, CRect rect)
{
    // The band may be dragged in any direction; normalising keeps the PtInRect tests valid for
    // corners in any order.
    rect.NormalizeRect();
    const bool toggle = (flags & kPlanePickToggle) != 0;
    bool changed = false;
    // In toggle mode only matching elements flip and the rest keep their flag; otherwise every
    // element takes the match value, which deselects whatever lies outside.
    const auto apply = [&](auto& element, bool match) {
        if (toggle) {
            if (match)
                changed = SetPlaneSelected(element, !element.IsSelected()) || changed;
        } else {
            changed = SetPlaneSelected(element, match) || changed;
        }
    };
    doc.ForEachRecord<CMemb>([&](CMemb& memb, int) {
        bool match = false;
        CPoint pi, pj;
        // A member that is hidden or has no screen ends never matches, so replace mode deselects
        // it.
        if (memb.IsVisible(doc) && memb.GetScreenEnds(doc, pi, pj)) {
            match = rect.PtInRect(pi) && rect.PtInRect(pj);
            // The centre test is only a fallback when the two-end test has failed.
            if (!match && (flags & kPlanePickByCentre))
                match = rect.PtInRect(memb.GetScreenRect(doc).CenterPoint());
        }
        apply(memb, match);
    });
    doc.ForEachRecord<CWall>([&](CWall& wall, int) {
        CRect r = wall.GetScreenRect(doc);
        r.NormalizeRect();
        r.InflateRect(1, 1);
        apply(wall, rect.PtInRect(r.CenterPoint()));
    });
    const CRect& visible = doc.m_rcVisible;
    doc.ForEachRecord<CNode>([&](CNode& node, int) {
        // A node must also lie in the visible rectangle, so a band reaching past the window picks
        // no off-screen node.
        apply(node, visible.PtInRect(node.m_ptScreen) && rect.PtInRect(node.m_ptScreen));
    });
    doc.UpdateSelectionFlags();
    return changed;
}

} // namespace zuv2
