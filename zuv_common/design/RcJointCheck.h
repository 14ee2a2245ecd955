// The reinforced-concrete beam-column joint check of both programs, per
// horizontal direction of the column (X with the beams along the column's
// X axis, Y with those across it): the design joint shear QDj from the
// beams' yield moments against the allowable joint shear QAj, and the joint
// shear at beam yielding QDjU against the ultimate joint shear strength
// Vju, each for the two senses of sway. The check reads no analysis result:
// everything follows from the geometry and the bars of the members at the
// joint, which each program gathers from its document.
//
// Lengths cm, forces kN, moments kN·m, stresses N/mm².
#pragma once

#include "framework/base/String.h"
#include "zuv_common/design/DesignSheet.h"

// A column at the joint: present, its section name, its width and depth at
// the joint (a circular one as the square of equal area), its length and
// its floor-to-floor height.
struct RcJointColumn {
    bool present = false;
    CString name;
    double b = 0, D = 0, length = 0, floorHeight = 0;
};

// A beam at the joint (slots X1, X2, Y1, Y2): present, its section name,
// its width and depth at the joint end, its yield moment and lever arm j =
// 0.875 (D - depth of the tension bars) for each sense of sway, its span and
// its clear span.
struct RcJointBeam {
    bool present = false;
    CString name;
    double b = 0, D = 0;
    double My[2] = {0, 0}, j[2] = {0, 0};
    double span = 0, clearSpan = 0;
};

struct RcJointData {
    // The lower column first, then the one above (absent at a top joint).
    RcJointColumn column[2];
    RcJointBeam beam[4];
    // The concrete grade name of the joint (of the last beam read).
    CString concrete;
    // The directions judged: 2 (X, then Y), or 1 for a plane frame (X
    // alone; Y keeps zeros).
    int axes = 2;
    // What the gathering could not read, one warning line each: nothing is
    // then judged.
    CString causes;
};

// The values of one direction.
struct RcJointAxis {
    double kappaA = 0, kappa = 0, phi = 0;
    double depth = 0, width = 0, bb = 0;
    // ba1 + ba2 and the one-sided width added, bj, QAj and their one-sided
    // variants.
    double ba = 0, baOne = 0, bj = 0, bjOne = 0, QAj = 0, QAjOne = 0;
    double Lbar = 0;
    double sumT[2] = {0, 0}, jbar[2] = {0, 0}, xi[2] = {0, 0}, QDj[2] = {0, 0}, ratio[2] = {0, 0};
    double Dj = 0, bju = 0, Vju = 0, VjuOne = 0;
    double Qcu[2] = {0, 0}, QDjU[2] = {0, 0}, ratioU[2] = {0, 0};
};

struct RcJointResult {
    double Fc = 0, fs = 0, Fj = 0;
    double B = 0, D = 0; // the joint's column width and depth
    double H = 0;        // the mean of the column lengths
    // T = My × 100 / j per beam slot and sense.
    double T[4][2] = {};
    RcJointAxis axis[2];
    CString warnings;
};

// The shape factors of a direction: κA and κ by whether both beam slots of
// the direction are filled and whether a column stands above; φ by whether
// both slots across are filled.
void RcJointShapeFactors(bool twoBeams, bool columnAbove, bool twoBeamsAcross, double& kappaA, double& kappa,
                         double& phi);
// A ratio passes up to 1.0; one that is no number fails.
inline bool RcJointRatioFails(double ratio) { return !(ratio <= 1.0); }

// Judges nothing (every ratio no number, so "*NG*") when the data name a
// cause, when no beam is present, when a column or beam present has no
// width or depth, or when the concrete has no allowables; each with its
// warning.
void CheckRcJoint(const RcJointData& data, RcJointResult& r);

// The joint sheet's row headings and rules, the same in both programs.
const SheetLayout& RcJointSheetLayout();

// No RC beam frames into the joint.
inline constexpr const wchar_t* kRcJointNoBeam = L"接合部に取り付くRCはりがありません。\n\r";
