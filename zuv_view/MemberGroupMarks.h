// The section-check marks of the member groups (design members) of both
// programs: a member group is the chain of members that share one check
// group number; along its route from one open end to the other it shows the
// reference member's buckling factors at mid length, the face and splice
// positions of its end members, the haunches of its section and its
// lateral ties. The route search reads the model through a small adapter
// each program writes; the marks and their drawing on a device or into the
// DXF writer are the same for both programs.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/gdi/GdiTypes.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/DisplayMode.h"

#include <algorithm>
#include <vector>

class CDxfFile;
class CMate;
class CSectBase;
class DrawingContext;
struct DxfPoint;

// One design member with its route along the members.
struct MemberGroupRoute {
    int member = -1;         // the group's first member (its data are used)
    int ends[2] = {-1, -1};  // the end nodes, lower first
    double length = 0;       // L: the summed length of the group's members, cm
    std::vector<int> route;  // node indices from the lower end to the higher
    int firstMember = -1, lastMember = -1;
    // The members of the route's segments and the distance (cm) from the
    // route's start at the end of each (a segment without a member ends the
    // route there).
    std::vector<int> segmentMembers;
    std::vector<double> segmentEnds;
    // Face positions about y and z and the splice position (cm) at the
    // route's first node and at its last node.
    double faceYStart = 0, faceZStart = 0, spliceStart = 0;
    double faceYEnd = 0, faceZEnd = 0, spliceEnd = 0;
};

// A mark of a group: what it shows, the segment it stands on and its
// distance from the route's start (cm; the segment's middle for the note
// that the ties do not fit).
struct MemberGroupMark {
    enum Kind {
        Buckling, FaceYStart, FaceYEnd, FaceZStart, FaceZEnd, SpliceStart, SpliceEnd, HaunchStart, HaunchEnd,
        TieY, TieZ, TiesDoNotFit
    };
    Kind kind;
    int segment;
    double distance;
    CString text;
};

// What the marks read of the group's reference member, its section and
// material, as each program finds them.
struct MemberGroupData {
    bool hasSection = false;
    bool beam = false;             // the section's member kind is a beam
    bool steel = false;            // a steel section that is not tension-only
    int memberKind = 0;            // the section's member kind
    double haunch[2] = {0, 0};     // cm at the start and at the end
    const CDLenb* ties = nullptr;  // the lateral-restraint record, if any
    int tieReference = 0;          // its signed reference
    CString buckling;              // the buckling-factor text of the display
    CDLenb::SecondListEnd secondListEnd = CDLenb::SecondListEnd::Inside;
};

// The data of a reference member with its section (null: none), the
// section's material, its lateral-restraint record (null: none) with the
// member's signed reference and its buckling-factor text.
MemberGroupData MemberGroupDataOf(const CSectBase* sect, const CMate* mate, const CDLenb* ties, int tieReference,
                                  const CString& buckling,
                                  CDLenb::SecondListEnd secondListEnd = CDLenb::SecondListEnd::Inside);

// The design display bits the marks follow (both programs' design word).
namespace groupmarkbit {
using namespace designbit;
constexpr int kBuckling = kBucklingY | kBucklingZ;
constexpr int kTies = kLateralY;
} // namespace groupmarkbit

// The text id of the lateral-restraint spacing that does not fit.
inline constexpr unsigned kGroupTiesTooLongText = 3162;

// The marks of a group for the design display word, segment by segment in
// drawing order.
std::vector<MemberGroupMark> MemberGroupMarks(const MemberGroupRoute& r, const MemberGroupData& data, int design);

// The member groups of a model, each with its route; groups without two
// ends used once, without a route or without members at the route's ends
// are left out. The adapter answers MemberCount(), NodeCount(), Member(i)
// (null for a missing one; CheckGroup, NodeIndex, FaceDistance and
// SpliceDistance of the design vocabulary), NodeDistance(a, b) in cm,
// NodePath(a, b, nodes), FindMember(a, b) (an index, -1 for none) and
// MemberLength(i) in cm.
template <class Model>
std::vector<MemberGroupRoute> FindMemberGroupRoutes(Model& model)
{
    std::vector<MemberGroupRoute> routes;
    const int M = model.MemberCount(), N = model.NodeCount();
    std::vector<char> done(static_cast<size_t>(M > 0 ? M : 0), 0);
    std::vector<int> uses(static_cast<size_t>(N > 0 ? N : 0), 0);
    auto count = [&](int node) {
        if (node >= 0 && node < N)
            ++uses[static_cast<size_t>(node)];
    };
    for (int i = 0; i < M; ++i) {
        const auto* m = model.Member(i);
        if (!m || done[static_cast<size_t>(i)] || m->GetCheckGroup() < 0)
            continue;
        const int group = m->GetCheckGroup();
        std::fill(uses.begin(), uses.end(), 0);
        done[static_cast<size_t>(i)] = 1;
        count(m->GetNodeIndex(0));
        count(m->GetNodeIndex(1));
        MemberGroupRoute r;
        r.member = i;
        r.length = model.NodeDistance(m->GetNodeIndex(0), m->GetNodeIndex(1));
        for (int k = 0; k < M; ++k) {
            const auto* other = model.Member(k);
            if (!other || done[static_cast<size_t>(k)] || other->GetCheckGroup() != group)
                continue;
            done[static_cast<size_t>(k)] = 1;
            count(other->GetNodeIndex(0));
            count(other->GetNodeIndex(1));
            r.length += model.NodeDistance(other->GetNodeIndex(0), other->GetNodeIndex(1));
        }
        int found = 0;
        for (int n = 0; n < N && found < 2; ++n)
            if (uses[static_cast<size_t>(n)] == 1)
                r.ends[found++] = n;
        if (found < 2)
            continue;
        model.NodePath(r.ends[0], r.ends[1], r.route);
        if (r.route.size() < 2)
            continue;
        const size_t last = r.route.size() - 1;
        r.firstMember = model.FindMember(r.route[0], r.route[1]);
        r.lastMember = model.FindMember(r.route[last - 1], r.route[last]);
        if (r.firstMember < 0 || r.lastMember < 0)
            continue;
        auto endValues = [&](int index, int node, double& faceY, double& faceZ, double& splice) {
            const auto* e = model.Member(index);
            const int end = e->GetNodeIndex(0) == node ? 0 : 1;
            faceY = e->GetFaceDistance(0, end);
            faceZ = e->GetFaceDistance(1, end);
            splice = e->GetSpliceDistance(end);
        };
        endValues(r.firstMember, r.route[0], r.faceYStart, r.faceZStart, r.spliceStart);
        endValues(r.lastMember, r.route[last], r.faceYEnd, r.faceZEnd, r.spliceEnd);
        double at = 0;
        for (size_t k = 0; k < last; ++k) {
            const int s = model.FindMember(r.route[k], r.route[k + 1]);
            if (s < 0)
                break;
            at += model.MemberLength(s);
            r.segmentMembers.push_back(s);
            r.segmentEnds.push_back(at);
        }
        routes.push_back(std::move(r));
    }
    return routes;
}

// Draws a group's marks along its route: points holds the device point of
// every route node, turns the angle of the tie marks on each segment (as
// DrawRotatedSquareMark takes it); the texts in the font (stored record)
// turned along each segment. Beams show one tie list as hollow bow-ties;
// other members the y list hollow and the z list grey and turned a further
// quarter.
void DrawMemberGroupMarks(DrawingContext& ctx, const LOGFONT& font, const MemberGroupRoute& r,
                          const std::vector<MemberGroupMark>& marks, bool beam, const std::vector<CPoint>& points,
                          const std::vector<double>& turns);
// The same into the DXF writer: texts on "design_t" in colour 2 (the note
// that ties do not fit on the current layer), the text rotation along each
// segment, ties as bow-ties 135 wide on "yokox" (y list) and "yokoy" (z
// list) in colour 6; turns counter-clockwise in radians.
void DrawMemberGroupMarksDxf(CDxfFile& dxf, const MemberGroupRoute& r, const std::vector<MemberGroupMark>& marks,
                             bool beam, const std::vector<DxfPoint>& points, const std::vector<double>& turns);
