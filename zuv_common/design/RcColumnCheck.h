// The reinforced-concrete column check of both programs: the reading of the
// column's design text into its four check ends (end i and end j, each in
// the X and the Y direction), and the allowable-stress check of bending
// with axial force, shear (the seismic design shear raised by formula or
// limited by the ultimate strengths of the column and of the beams that
// frame into its top), bond, anchorage and development lengths, the
// slenderness amplification of the forces and the detailing limits; and its
// sheet column. Each program's CRColumn gathers the data (the beams at the
// column's ends among them) from its document.
//
// The check ends in order: 0 end i X, 1 end j X, 2 end i Y, 3 end j Y; X is
// bending about the column's y axis (My, Qz), Y about its z axis (Mz, Qy).
// Lengths cm, areas cm², forces kN, moments kN·m, stresses N/mm², hoop
// spacing mm.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/RClmSet.h"
#include "zuv_common/design/RcSection.h"

class CDC;

inline constexpr int kRcColumnEnds = 4;
// Per row: N, Qy, Qz, T, My, Mz at end i, then the same at end j (section
// signs, compression positive).
using RcColumnForceTable = double[DesignSheetState::kRows][12];

// What a column check reads of its member: the design-text blocks of end i
// and end j, the cover, the length, the floor-to-floor height, the faces
// (X at i, X at j, Y at i, Y at j) and which end is lower (0 end i, 1 end
// j, -1 both at one height).
struct RcColumnGeometry {
    CString block[2];
    double cover = 0;
    double length = 0;
    double height = 0;
    double face[4] = {0, 0, 0, 0};
    int lowerEnd = -1;
};

// The bars of the four check ends.
struct RcColumnSection {
    static constexpr int K = kRcColumnEnds;
    bool circular = false;
    // The side of the square of equal area of a circular section, per end.
    double side[2] = {0, 0};
    // Width across and depth along the bending direction (b 0 for a
    // circular section, D its diameter), effective depth, tension bars,
    // their perimeter and the bond splitting factor of the first layer.
    double b[K] = {}, D[K] = {}, d[K] = {}, at[K] = {}, psi[K] = {}, K1[K] = {};
    double pg[K] = {}; // %, of the whole section at the end
    CString layer1[K], layer2[K], hoop[K];
    double spacing[K] = {};
    CString concrete, barGrade, hoopGrade;
};
void ParseRcColumnSection(const RcColumnGeometry& g, RcColumnSection& s);

// The beams at the column's ends: per end (i, j) whether the X pair (0, 1)
// and the Y pair (2, 3) hold a beam, whether an RC column continues there,
// the sums of the beams' yield strengths at the top end ([sense][check
// end], kN·m) and the largest depth of the beams at each check end (cm).
struct RcColumnJoint {
    bool beam[2][4] = {};
    bool column[2] = {false, false};
    double sumMy[2][4] = {};
    double depth[4] = {};
};

struct RcColumnData {
    RcColumnGeometry geometry;
    RcColumnJoint joint;
    CRClmSet setting;
    CString warnings;
    RcColumnForceTable forces = {};
};

struct RcColumnResult {
    static constexpr int R = DesignSheetState::kRows;
    static constexpr int K = kRcColumnEnds;
    RcColumnSection section;
    double Fc = 0, lfc = 0, sfc = 0, nE = 0, lfs = 0, sfs = 0;
    double lfaTop = 0, lfaOther = 0, sfaTop = 0, sfaOther = 0, fbTop = 0, fbOther = 0;
    double lft = 0, sft = 0, lwft = 0, swft = 0, sigmaY = 0;
    double dbMax = 0, dwMax = 0, hx = 0, hy = 0;
    double factor = 1; // the slenderness amplification of N and M
    double hPrime[K] = {}, dt[K] = {}, b[K] = {}, d[K] = {}, j[K] = {}, pt[K] = {}, pw[K] = {}, ratio[K] = {},
           A[K] = {};
    double lb[K] = {}, La[K] = {}, Db[K] = {}, db[K] = {}, ld[K] = {}, Ld[K] = {};
    double Nmax[K] = {}, axialRatio[K] = {};
    double N[R][K] = {}, M[R][K] = {}, QS[R][K] = {}, QSd[R][K] = {}, Qc[R][K] = {}, alpha[R][K] = {};
    double Ma[R][K] = {}, Qa[R][K] = {}, NbD[R][K] = {}, MbD2[R][K] = {};
    double rM[R][K] = {}, rQ[R][K] = {}, rB[R][K] = {};
    // Seismic rows: the axial force of the ultimate strengths, the ultimate
    // end moments (capped at the top), and ΣgMyu, ΣcMyu, ΣcMyb of the
    // direction.
    double Nu[R][K] = {}, Mu[R][K] = {}, sumG[R][K] = {}, sumC[R][K] = {}, sumB[R][K] = {};
    // n and α of the design shear as the last seismic row left them, X and Y.
    double shownN[2] = {1, 1}, shownAlpha[2] = {0, 0};
    // Governing rows: M/Ma, Q/Qa and bond from row 1, |QS| from row 0, the
    // development length's (0 when none raised it above 30 cm).
    int gM[K] = {1, 1, 1, 1}, gQ[K] = {1, 1, 1, 1}, gB[K] = {1, 1, 1, 1}, gS[K] = {}, gLd[K] = {};
    int failures[K] = {};
    CString warnings;
};

// The slenderness amplification at min(b, D) / h = q: 1 from 1/15, 1 + (1/15
// - q) 15 from 0.05, 1.25 + (0.05 - q) 50 from 0.04, 99.9 below.
double RcSlendernessFactor(double q);
// The concrete's shear crack strength (kN) of a column end under N (kN)
// with the area A, width b, lever arm j, clear height h' and depth d.
double RcColumnShearCrack(double Fc, double N, double A, double b, double j, double hPrime, double d);
// The anchorage length of the column bars (diameter db) into the beams of
// a direction: 1.25 sft db / (10 fb) with a beam on one side, 0.7 times it
// with beams on both sides, 0 without a beam.
double RcColumnAnchorage(bool firstBeam, bool secondBeam, double sft, double db, double fb);

void CheckRcColumn(const RcColumnData& data, const DesignSheetState& state, RcColumnResult& r);

inline constexpr int kRcColumnSheetLines = 63;
// 36 characters.
int RcColumnSheetWidth(const DesignSheetState& state);

void DrawRcColumnSheet(CDC& dc, CPoint& cursor, const CDMemb& head, const RcColumnData& data, const RcColumnResult& r,
                       const DesignSheetState& state);
void DrawRcColumnRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);
