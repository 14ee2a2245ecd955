// The steel beam check of both programs: the allowable-stress check of a
// beam (or a check group of beams) at up to seven positions (i end, haunch,
// splice, centre, splice, haunch, j end) under the long-term row and every
// further design load row, the mid-span deflection against L/250, the
// number of lateral braces for uniform spacing and the width-thickness ranks
// of the end and centre sections; and its sheet column. Each program's
// CSGrider gathers the data from its document.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/SGrdSet.h"
#include "zuv_common/design/SteelCheckSupport.h"

#include <string>

class CDC;

struct SteelBeamData {
    static constexpr int kRows = DesignSheetState::kRows;
    // The i-end, centre and j-end blocks of the design text.
    CString block[3];
    CSGrdSet setting;
    CString warnings;
    // Per row and position N, Q, M (kN, kN·m).
    BeamForceTable forces = {};
    double lkx = 0, lky = 0;
    // Splices from the i end and from the j end; haunch check positions
    // from each end (face included); 0 for none.
    double joint[2] = {0, 0};
    double haunch[2] = {0, 0};
    double lb[kBeamPositions] = {};
    // The share factor of each seismic row (1 for other rows).
    double shareFactor[kRows] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Bracing points of the member's bracing record (the designed number).
    int bracingPoints = 0;
};

struct SteelBeamResult {
    static constexpr int kRows = DesignSheetState::kRows;
    static constexpr int P = kBeamPositions;
    BYTE shown[P] = {};
    double distance[P] = {};
    SteelCheckSection section[3];
    std::wstring rankText[3];
    int rank = 0;
    CString grade[P];
    double A[P] = {}, As[P] = {}, Z[P] = {}, ix[P] = {}, iy[P] = {}, ib[P] = {}, afh[P] = {};
    double I = 0; // centre
    double lkx = 0, lky = 0;
    double F[P] = {}, ftL[P] = {}, ftS[P] = {}, fcL[P] = {}, fcS[P] = {}, fsL[P] = {}, fsS[P] = {};
    double lb[P] = {}, lambdaB[P] = {}, fb1[P] = {}, fb2[P] = {}, fbL[P] = {}, fbS[P] = {};
    double lk[P] = {}, radius[P] = {}, lambda[P] = {};
    double phi[kRows] = {};
    BeamCombinedTable N = {}, Q = {}, M = {};
    BeamCombinedTable sigma = {}, sigmaB = {}, tau = {}, combined = {}, shear = {};
    int governing[P] = {1, 1, 1, 1, 1, 1, 1};
    int governingQ[P] = {1, 1, 1, 1, 1, 1, 1};
    int failures[P] = {};
    double deflection = 0;    // shown: -δ, cm
    double deflectionRatio = 0; // shown: L / (-δ), 9999 beyond 10000
    int requiredBraces = 0;
    CString warnings;
};

void CheckSteelBeam(const SteelBeamData& data, double length, const DesignSheetState& state, SteelBeamResult& r);

inline constexpr int kSteelBeamSheetLines = 53;
// 27 characters and nine more for each haunch or splice shown.
int SteelBeamSheetWidth(const SteelBeamData& data, const DesignSheetState& state);

void DrawSteelBeamSheet(CDC& dc, CPoint& cursor, const CDMemb& head, const SteelBeamData& data,
                        const SteelBeamResult& r, const DesignSheetState& state);
void DrawSteelBeamRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);
// Checks the beam and draws its sheet column at the cursor (a check
// object's CheckAndPrint); a column wholly outside the clip is neither
// checked nor drawn, the cursor moves all the same.
void CheckAndPrintSteelBeam(CDC& dc, CPoint& cursor, const CRect* clip, const CDMemb& head, const SteelBeamData& data,
                            SteelBeamResult& result, const DesignSheetState& state);
