// What the design-force routines of both programs share: the size of a load
// row's force table by the member's kind, the seven check positions of a
// beam and their slots, the output load cases of the chosen rows, and the
// walk along a check group's chain to the member that holds a position.
// Each program reads its own results into these layouts.
#pragma once

#include "zuv_common/design/DesignLoadSelection.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

// Values per row of each force table by the member's section kind.
enum DesignForceLayout : int {
    kColumnForceValues = 12,    // end i N, Qy, Qz, 0, My, Mz; end j the same
    kRcBeamForceValues = 15,    // N, Qz, My at i end, haunch i, centre, haunch j, j end
    kSteelBeamForceValues = 21, // ... i end, haunch i, joint i, centre, joint j, haunch j, j end
    kBraceForceValues = 2,      // N at end i, N at end j
    kOtherForceValues = 18,     // N, Qy, Qz, T, My, Mz at i end, centre, j end
};

// The check positions of a beam along it, in this order.
enum BeamCheckPosition : int {
    kBeamAtI = 0,
    kBeamHaunchI,
    kBeamJointI,
    kBeamCentre,
    kBeamJointJ,
    kBeamHaunchJ,
    kBeamAtJ,
    kBeamCheckPositions
};
// The first slot of each position's (N, Q, M) in a steel and an RC beam's
// row; -1 where the RC layout has none (no joints).
inline constexpr int kSteelBeamSlots[kBeamCheckPositions] = {0, 3, 6, 9, 12, 15, 18};
inline constexpr int kRcBeamSlots[kBeamCheckPositions] = {0, 3, -1, 6, -1, 9, 12};

// One position's axial force, shear and moment in the plane of bending.
struct DesignSectionValues {
    double N = 0, Q = 0, M = 0;
};

// Writes the values of the present positions, taken in position order (the
// order in which the section forces were asked), each times factor, into
// the row's slots of the layout; positions without a slot are passed over.
void PlaceBeamValues(const std::vector<DesignSectionValues>& values, const bool (&present)[kBeamCheckPositions],
                     bool rc, double factor, double* row);

// The output load cases of the chosen rows: row 1 up to the first row
// without a case, a case index outside the count ending the rows too.
std::vector<int> DesignRowCases(const DesignLoadSelection& rows, int caseCount);

// The member of a check group's chain that holds the position p (cm from
// the chain's start; a position on a joint of two members belongs to the
// next one) and the distance of p from that member's own i end.
struct ChainPoint {
    int member = -1;
    double local = 0;
    bool reversed = false; // laid against the chain
};
// lengthOf(member index) gives the member's length (cm). Nothing when p lies
// beyond the chain.
template <class LengthOf>
std::optional<ChainPoint> LocateOnChain(const std::vector<int32_t>& chain, LengthOf&& lengthOf, double p)
{
    double reached = 0.0;
    for (int32_t ref : chain) {
        const int m = std::abs(ref) - 1;
        const double length = lengthOf(m);
        reached += length;
        if (reached > p)
            return ChainPoint{m, ref > 0 ? p - (reached - length) : reached - p, ref < 0};
    }
    return std::nullopt;
}
