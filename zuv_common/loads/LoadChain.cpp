/*
 * Cuts a member load given over a chain of members into elementary pieces and walks each piece
 * along the chain. CountSubLoads checks that a load's positions fit the chain length T and
 * predicts how many pieces DecomposeLoad appends, so both must keep the same case split.
 * DecomposeLoad turns triangles, mountains and slab loads into linear line pieces and concentrated
 * loads. WalkChain then calls SplitShapeAtPosition at each inner node, placing the part on the
 * current member and carrying the rest on. A linear piece keeps its start measured from the
 * current member's start and its end measured from the end of the whole chain until it is placed.
 */
#include "zuv_common/loads/LoadChain.h"

#include "zuv_common/loads/EndForceFormulas.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace memberload;

namespace {

// A linear piece (type 4) from w1 at x1 to w2 at x2, positions from the first
// node of a span of length T.
LoadShape LinearPiece(double T, double x1, double x2, double w1, double w2)
{
    LoadShape piece;
    piece.type = kPartial;
    // P4 holds the distance of the end from the span's end, not the end position: for T = 600 and
    // a piece ending at 400 it is 200.
    const double p[6] = {w1, w2, x1, T - x2, 0, 0};
    std::copy(std::begin(p), std::end(p), piece.P);
    return piece;
}

// A concentrated piece (type 1) of force P at x.
LoadShape PointPiece(double x, double P)
{
    LoadShape piece;
    piece.type = kPoint;
    // The second load slot of the point type stays empty, with value 0.
    const double p[6] = {P, x, 0, 0, 0, 0};
    std::copy(std::begin(p), std::end(p), piece.P);
    return piece;
}

// The count of the rising, middle and falling parts of a mountain shape.
int MountainParts(const double* P)
{
    // A rising or falling part exists only when both its end value and its length are non-zero;
    // the middle part is always counted, as DecomposeLoad always appends it.
    const bool rise = P[0] * P[2] != 0, fall = P[1] * P[3] != 0;
    return rise && fall ? 3 : rise || fall ? 2 : 1;
}

} // namespace

int CountSubLoads(const LoadShape& load, double T)
{
    const double* P = load.P;
    switch (load.type) {
    case kPoint:
    // Both load slots must lie on the span; a point or moment load stays one piece carrying both
    // its loads.
    case kMoment: return P[1] < 0 || P[1] > T || P[3] < 0 || P[3] > T ? 0 : 1;
    // The start and end offsets must leave a part of positive length inside the span.
    case kPartial: return P[2] < 0 || P[2] >= T || P[3] < 0 || P[3] >= T || P[2] + P[3] >= T ? 0 : 1;
    case kSlab: {
        const int beams = SlabBeamCount(P[1]);
        // With no area load, or no span, only the secondary-beam point loads remain: one per beam,
        // or none without a line load.
        const bool noArea = P[2] * P[0] == 0 || T == 0;
        if (noArea && P[3] * P[0] == 0)
            return 0;
        if (noArea)
            return beams;
        // The counts follow DecomposeLoad: beams + 1 bays of two triangle or three trapezoid
        // pieces, plus one point load per beam; for T = 600, two beams (bay 200) and d = 300 > 100
        // this gives 3·2 + 2 = 8.
        return P[0] > T / (beams + 1) / 2 ? 3 * beams + 2 : 4 * beams + 3;
    }
    case kTriangle:
        if (P[1] < 0 || P[1] > T)
            return 0;
        // A peak at either end, within 0.01 cm of T, leaves a single sloping piece.
        return P[1] == 0 || std::fabs(T - P[1]) < 0.01 ? 1 : 2;
    case kMountain:
        if (P[2] < 0 || P[3] < 0 || P[2] + P[3] >= T)
            return 0;
        return MountainParts(P);
    case kTriangle2:
        if (P[1] < 0 || P[2] < 0 || P[3] < 0 || P[1] + P[2] + P[3] > T)
            return 0;
        return P[1] == 0 || std::fabs(T - P[1] - P[2] - P[3]) < 0.01 ? 1 : 2;
    case kMountain2:
        if (P[2] < 0 || P[3] < 0 || P[4] < 0 || P[5] < 0 || P[2] + P[3] + P[4] + P[5] >= T)
            return 0;
        return MountainParts(P);
    default: return 1;
    }
}

void DecomposeLoad(const LoadShape& load, double T, std::vector<LoadShape>& out)
{
    const double* P = load.P;
    switch (load.type) {
    case kSlab: {
        // The panel count follows the integer part of the secondary-beam
        // count, as the fixed-end forces take it.
        const int beams = SlabBeamCount(P[1]);
        // p is the bay width between secondary beams; A and W are the area load and the
        // secondary-beam line load.
        const double d = P[0], p = T / (beams + 1), A = P[2], W = P[3];
        if (A * d == 0) {
            if (beams <= 0 || W * d == 0)
                return;
            for (int k = 1; k <= beams; ++k)
                out.push_back(PointPiece(k * p, W * d));
            return;
        }
        // When the tributary depth exceeds half a bay, the load on each bay becomes a triangle
        // peaking at mid-bay with A·p/2; otherwise it is a trapezoid rising over d from each end
        // of the bay.
        const bool pointed = d > p / 2;
        // C is the point load each secondary beam brings; for T = 600, p = 200 and d = 300 it is
        // (600 - 100)·A·100 + 300·W.
        const double C = pointed ? (2 * d - p / 2) * A * p / 2 + W * d : d * A * d + W * d;
        for (int j = 0; j <= beams; ++j) {
            const double u = j * p;
            if (pointed) {
                out.push_back(LinearPiece(T, u, u + p / 2, 0, A * p / 2));
                out.push_back(LinearPiece(T, u + p / 2, u + p, A * p / 2, 0));
            } else {
                out.push_back(LinearPiece(T, u, u + d, 0, A * d));
                out.push_back(LinearPiece(T, u + d, u + p - d, A * d, A * d));
                out.push_back(LinearPiece(T, u + p - d, u + p, A * d, 0));
            }
            // Inside the loop the point loads land at 2p up to beams·p, and the one at p is
            // appended after it, so every beam gets one load.
            if (j >= 1 && j < beams)
                out.push_back(PointPiece((j + 1) * p, C));
        }
        if (beams > 0)
            out.push_back(PointPiece(p, C));
        return;
    }
    case kTriangle:
        // The same end cases as in CountSubLoads: an interior peak gives two pieces, a peak at T
        // rises over the whole span, a peak at 0 falls from it.
        if (P[1] != 0 && std::fabs(T - P[1]) >= 0.01) {
            out.push_back(LinearPiece(T, 0, P[1], 0, P[0]));
            out.push_back(LinearPiece(T, P[1], T, P[0], 0));
        } else if (P[1] != 0) {
            out.push_back(LinearPiece(T, 0, T, 0, P[0]));
        } else {
            out.push_back(LinearPiece(T, 0, T, P[0], 0));
        }
        return;
    case kMountain:
    case kMountain2: {
        // Only type 9 has the offsets P5 and P6 of the shape from the two span ends; type 7 runs
        // from end to end.
        const double s = load.type == kMountain2 ? P[4] : 0, e = load.type == kMountain2 ? P[5] : 0;
        if (P[0] * P[2] != 0)
            out.push_back(LinearPiece(T, s, s + P[2], 0, P[0]));
        out.push_back(LinearPiece(T, s + P[2], T - e - P[3], P[0], P[1]));
        if (P[1] * P[3] != 0)
            out.push_back(LinearPiece(T, T - e - P[3], T - e, P[1], 0));
        return;
    }
    case kTriangle2:
        // P3 and P4 offset the triangle from the span ends, and P2 places the peak from the
        // triangle's start.
        if (P[1] != 0 && std::fabs(T - P[1] - P[2] - P[3]) >= 0.01) {
            out.push_back(LinearPiece(T, P[2], P[2] + P[1], 0, P[0]));
            out.push_back(LinearPiece(T, P[2] + P[1], T - P[3], P[0], 0));
        } else if (P[1] != 0) {
            out.push_back(LinearPiece(T, P[2], T - P[3], 0, P[0]));
        } else {
            out.push_back(LinearPiece(T, P[2], T - P[3], P[0], 0));
        }
        return;
    default: out.push_back(load); return;
    }
}

int SplitShapeAtPosition(LoadShape& piece, LoadShape& remainder, double R, double s)
{
    double* P = piece.P;
    switch (piece.type) {
    case kPoint:
    case kMoment: {
        // Both loads lie at or before the member's end, so the piece ends here.
        if (P[1] <= s && P[3] <= s)
            return 0;
        if (P[1] >= s && P[3] >= s) {
            P[1] -= s;
            P[3] -= s;
            return -1;
        }
        // A slot with value 0 holds no load, so its position does not keep the piece on this
        // member.
        if (P[1] >= s && P[3] < s && P[2] == 0) {
            P[1] -= s;
            return -1;
        }
        if (P[1] < s && P[3] >= s && P[0] == 0) {
            P[3] -= s;
            return -1;
        }
        // One load on each side of the inner node: the one beyond goes on,
        // the one before stays as this piece's only load.
        const bool firstBeyond = P[1] > s;
        const double beyondValue = firstBeyond ? P[0] : P[2], beyondAt = firstBeyond ? P[1] : P[3];
        const double withinValue = firstBeyond ? P[2] : P[0], withinAt = firstBeyond ? P[3] : P[1];
        remainder = piece;
        remainder.P[0] = beyondValue;
        remainder.P[1] = beyondAt - s;
        remainder.P[2] = remainder.P[3] = 0;
        P[0] = withinValue;
        P[1] = withinAt;
        P[2] = P[3] = 0;
        return 1;
    }
    // A uniform load covers every member, so each member gets a full copy.
    case kUniform: remainder = piece; return 2;
    case kPartial: {
        // P4 counts from the chain's end. A piece that starts on this member and whose end offset
        // is R or more (0.01 cm tolerance) ends here; its offset then becomes a distance from the
        // member's end, snapped to 0 when the two coincide.
        if (P[2] < s && P[3] >= R - 0.01) {
            P[3] = std::fabs(P[3] - R) < 0.01 ? 0 : P[3] - R;
            return 0;
        }
        // A piece that starts at or after the member's end moves on, with its start now counted
        // from the next member.
        if (P[2] >= s - 0.01 && R > P[3]) {
            P[2] = std::fabs(P[2] - s) < 0.01 ? 0 : P[2] - s;
            return -1;
        }
        // Split at the member end with the value the line reaches there.
        const double span = s + R - P[2] - P[3];
        // span is the piece's length, since the member's start lies s + R before the chain's end.
        // Members of 300 and 300 with a piece 0→10 over all 600 give v = 5: the piece here runs
        // 0→5 and the remainder 5→10.
        const double v = span != 0 ? P[0] + (s - P[2]) * (P[1] - P[0]) / span : P[0];
        remainder = piece;
        remainder.P[0] = v;
        remainder.P[2] = 0;
        P[1] = v;
        P[3] = 0;
        return 1;
    }
    // Other types are not split and stay on the member where they are.
    default: return 0;
    }
}

void WalkChain(const std::vector<LoadShape>& elementary, const std::vector<double>& lengths, double T,
               std::vector<ChainPiece>& out)
{
    const int n = static_cast<int>(lengths.size());
    if (n < 1)
        return;
    for (const LoadShape& e : elementary) {
        ChainPiece current{e, 0};
        double passed = 0;
        // passed is the length of the members up to and including step k.
        for (int k = 0;; ++k) {
            if (k == n - 1) {
                // A piece that reaches the last member stays there.
                current.step = k;
                out.push_back(current);
                break;
            }
            passed += lengths[static_cast<size_t>(k)];
            LoadShape remainder;
            // R = T - passed is the part of the chain after member k, the reference for the end
            // offset of a linear piece.
            const int r = SplitShapeAtPosition(current.shape, remainder, T - passed, lengths[static_cast<size_t>(k)]);
            if (r == 0) {
                current.step = k;
                out.push_back(current);
                break;
            }
            // On a split the part on this member is recorded and the remainder goes on; for -1 the
            // moved piece goes on without being placed.
            if (r == 1 || r == 2) {
                current.step = k;
                out.push_back(current);
                current.shape = remainder;
            }
        }
    }
}
