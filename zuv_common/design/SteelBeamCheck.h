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
#include "zuv_common/design/DesignRunState.h"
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
    double deflection = 0;      // shown: -δ, cm
    double deflectionRatio = 0; // shown: L / (-δ), 9999 beyond 10000
    int requiredBraces = 0;
    CString warnings;
};

// The mid-span deflection of a beam of length L (cm) and moment of inertia
// I (cm⁴) from its long-term moments at the i end, the centre and the j end
// (kN·m), E = 20500 kN/cm²: the deflection shown (-δ, cm),
// the ratio L / deflection (9999 beyond 10000) and whether it is below the
// limit L/250. Without a moment of inertia the deflection is no number, the
// ratio neither, and the limit counts as exceeded.
struct SteelBeamDeflection {
    double deflection = 0;
    double ratio = 0;
    bool exceedsLimit = false;
};
SteelBeamDeflection GetSteelBeamDeflection(double Mi, double Mc, double Mj, double L, double I);
// The lateral braces a beam of length L needs at uniform spacing for the
// radius iy and the design strength F: ⌈(L / iy - 170) / 20⌉ (130 above F =
// 235), never below 0; 0 without a radius.
int RequiredLateralBraces(double L, double iy, double F);

void CheckSteelBeam(const SteelBeamData& data, double length, const DesignSheetState& state, SteelBeamResult& r);

inline constexpr int kSteelBeamSheetLines = 53;
// 27 characters and nine more for each haunch or splice shown.
int SteelBeamSheetWidth(const SteelBeamData& data, const DesignSheetState& state);

void DrawSteelBeamSheet(CDC& dc, CPoint& cursor, const CDMemb& head, const SteelBeamData& data,
                        const SteelBeamResult& r, const DesignSheetState& state);
void DrawSteelBeamRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

// What the steel beam check objects (CSGrider) of both programs are beyond
// their gathering: the head, the data and the result of one beam for one
// drawing pass of the run, its sheet width, check and drawing.
class SteelBeamCheckObject : public CDMemb {
public:
    explicit SteelBeamCheckObject(const DesignRunState& run) : m_run(run) {}

    // The width of the beam's sheet column: 27 characters and nine for each
    // haunch or splice position shown.
    int GetSheetWidth() const { return SteelBeamSheetWidth(m_data, m_run.sheet); }
    // Checks the beam and draws its sheet column at the cursor; a column
    // wholly outside the clip is neither checked nor drawn, the cursor moves
    // all the same.
    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip);
    static void PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
    {
        DrawSteelBeamRowLabels(dc, cursor, state);
    }

    const SteelBeamData& GetData() const { return m_data; }
    const SteelBeamResult& GetResult() const { return m_result; }
    const SteelBeamResult& Check();

protected:
    const DesignRunState& m_run;
    SteelBeamData m_data;
    SteelBeamResult m_result;
};
