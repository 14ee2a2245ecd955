// The reinforced-concrete beam check of both programs: the reading of the
// beam's design text into the bars of five positions (i end, i-side
// intermediate position, centre, j-side intermediate position, j end), the
// yield strengths of its ends, and the allowable-stress check of bending
// with compression bars, shear (the seismic design shear raised by formula
// or capped by the end strengths), bond, the anchorage of the top bars, the
// detailing limits and the long-term deflection at mid-span; and its sheet
// column. Each program's CRGrider derives from RcBeamCheckObject and only
// gathers the data from its document (RcBeamGather.h); where the programs'
// rules differ, RcBeamRules says which applies.
//
// Lengths cm, areas cm², forces kN, moments kN·m (positive with the top
// bars in tension), stresses N/mm², stirrup spacing mm.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/RGrdSet.h"
#include "zuv_common/design/RcSection.h"

class CDC;

inline constexpr int kRcBeamPositions = 5;
using RcBeamForceTable = double[DesignSheetState::kRows][kRcBeamPositions][3];

// What a beam check reads of its member: the three design-text blocks (i
// end, centre, j end), the cover, the length, the faces at the two ends and
// the distances of the two intermediate positions from their ends.
struct RcBeamGeometry {
    CString block[3];
    double cover = 0;
    double length = 0;
    double face[2] = {0, 0};
    double position[2] = {0, 0};
};

// The bars of the five positions.
struct RcBeamSection {
    static constexpr int P = kRcBeamPositions;
    double b[P] = {}, D[P] = {};
    // Depth of the top bars' centroid from the top face and of the bottom
    // bars' from the bottom face (not a number without bars).
    double dt[P] = {}, dtb[P] = {};
    double at[P] = {}, ab[P] = {};
    double psiT[P] = {}, psiB[P] = {};
    // Bond splitting factors of the two top layers at positions 0, 2 and 4
    // (1e30 without a second layer).
    double Kt1[P] = {}, Kt2[P] = {};
    CString top1[P], top2[P], bottom1[P], bottom2[P];
    CString stirrup[P];
    double spacing[P] = {};
    CString concrete, barGrade, stirrupGrade;
};
void ParseRcBeamSection(const RcBeamGeometry& g, RcBeamSection& s);

// The ends' yield bending strengths (kN·m: i end top and bottom in
// tension, j end top and bottom), widths, depths (b[0], b[0], b[4], b[4])
// and bar depths (dt and dt' at the i end, at the j end); the slab bars sAt
// (cm²) of yield stress sσy (N/mm²) join the top bars.
struct RcBeamEndStrength {
    double My[4] = {}, b[4] = {}, D[4] = {}, depth[4] = {};
    // The concrete grade name, the main-bar grade, the stirrup grade.
    CString grade[3];
};
RcBeamEndStrength GetRcBeamEndStrength(const RcBeamSection& s, double slabArea, double slabYield);

// Where the two programs' RC beam checks differ.
struct RcBeamRules {
    // The main bars take the allowables of D29 and larger by the largest
    // bar including the stirrups (else by the main bars alone).
    bool stirrupsSetLargestBar = true;
    // A position is freed from the long-term rule on the tension bars (pt
    // at least 0.4 % where the long-term ratio exceeds 0.75) by any
    // short-term row whose bending ratio exceeds the long-term one; else
    // only by a row after the first that becomes the governing bending row
    // with such a ratio.
    bool anyShortTermRowFrees = true;
    // The long-term rule's warning before the stirrup and deflection
    // warnings (else after the stirrup ones).
    bool longTermWarningFirst = false;
    // The Young's modulus ratio of the allowable bending moments; 0 takes
    // it from the concrete's strength (15 up to Fc 27, 13, 11, 9 above).
    double modularRatio = 0;
};

struct RcBeamData {
    RcBeamGeometry geometry;
    RcBeamRules rules;
    CRGrdSet setting;
    CString warnings;
    // Per row and position N, Q, M.
    RcBeamForceTable forces = {};
};

struct RcBeamResult {
    static constexpr int R = DesignSheetState::kRows;
    static constexpr int P = kRcBeamPositions;
    RcBeamSection section;
    BYTE shown[P] = {};
    double distance[P] = {};
    double clearSpan = 0;
    // nE: the Young's modulus ratio of the allowable bending moments.
    double Fc = 0, lfc = 0, sfc = 0, nE = 0, lfs = 0, sfs = 0;
    double lfaTop = 0, lfaOther = 0, sfaTop = 0, sfaOther = 0, fbTop = 0, fbOther = 0;
    double lft = 0, sft = 0, lwft = 0, swft = 0, Ec = 0, sPu = 0;
    double My[4] = {}; // i top, i bottom, j top, j bottom in tension
    double du[P] = {}, dd[P] = {}, ju[P] = {}, jd[P] = {}, dm[P] = {}, jm[P] = {};
    double ptT[P] = {}, ptB[P] = {}, pw[P] = {}, Qc[P] = {};
    double ML[P] = {}, QL[P] = {}, Qo[P] = {};
    double Mt[R][P] = {}, QS[R][P] = {}, QSd[R][P] = {};
    double Qmax[R] = {}, Mmax[R] = {};
    double CL[P] = {}, CSu[P] = {}, CSd[P] = {}, MaL[P] = {}, MaSu[P] = {}, MaSd[P] = {};
    double alpha[R][P] = {}, Qa[R][P] = {};
    double rMu[R][P] = {}, rMd[R][P] = {}, rM[R][P] = {}, rQ[R][P] = {}, rB[R][P] = {};
    // Governing short-term rows: -1 none (gU, gD), from row 1 (gM, gQ, gB),
    // from row 0 (gS).
    int gU[P] = {-1, -1, -1, -1, -1}, gD[P] = {-1, -1, -1, -1, -1};
    int gM[P] = {1, 1, 1, 1, 1}, gQ[P] = {1, 1, 1, 1, 1}, gB[P] = {1, 1, 1, 1, 1}, gS[P] = {};
    int failures[P] = {};
    // Anchorage of the top layers: i end layer 1, i end layer 2, j end
    // layer 1, j end layer 2.
    double ld[4] = {}, Ld[4] = {};
    double deflection = 0;      // δc, cm (sagging positive)
    double deflectionRatio = 0; // L / δc, 9999 beyond 10000
    double spanDepth = 0;       // L / D at the centre
    CString warnings;
};

// The allowable bending moment (kN·m) of a rectangular section b x d (cm)
// with the tension bars at and compression bars ac (cm²) at a tenth of d,
// allowable stresses fc and ft (N/mm²) and the Young's modulus ratio n; 0
// when b, D, fc or ft is not positive or there are no tension bars.
double CalcRcBeamAllowableMoment(double b, double D, double d, double at, double ac, double fc, double ft, double n);

void CheckRcBeam(const RcBeamData& data, const DesignSheetState& state, RcBeamResult& r);

inline constexpr int kRcBeamSheetLines = 64;
// 27 characters and nine for each intermediate position shown.
int RcBeamSheetWidth(const RcBeamGeometry& g, const DesignSheetState& state);

void DrawRcBeamSheet(CDC& dc, CPoint& cursor, const CDMemb& head, const RcBeamData& data, const RcBeamResult& r,
                     const DesignSheetState& state);
void DrawRcBeamRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

// Negates every moment of the table (a member or chain drawn against the
// sheet's direction).
void NegateRcBeamMoments(RcBeamForceTable& forces);

// The check object of an RC beam (or of the check group it stands for) on
// the RC beam sheet, for one drawing pass or one query of its end
// strengths; each program's CRGrider fills the data from its document.
class RcBeamCheckObject : public CDMemb {
public:
    explicit RcBeamCheckObject(const DesignRunState& run) : m_run(run) {}

    // The intermediate positions' distances from their ends (cm); 0 is not
    // shown.
    double GetPosition(int side) const { return m_data.geometry.position[side]; }
    // 27 characters and nine for each intermediate position shown.
    int GetSheetWidth() const { return RcBeamSheetWidth(m_data.geometry, m_run.sheet); }
    // The yield strengths, widths, depths and bar depths of the two ends.
    RcBeamEndStrength GetEndStrength() const;
    // The face positions at the two ends (cm).
    double GetFace(int end) const { return m_data.geometry.face[end]; }

    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip);
    static void PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

    const RcBeamData& GetData() const { return m_data; }
    const RcBeamResult& GetResult() const { return m_result; }
    const RcBeamResult& Check();

protected:
    const DesignRunState& m_run;
    RcBeamData m_data;
    RcBeamResult m_result;
};
