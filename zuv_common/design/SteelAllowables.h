// The allowable-stress rules of the steel member checks: the design strength
// F of a grade, the allowable stresses of tension, compression with
// buckling, bending with lateral buckling and shear, and the acting stresses
// of one position. Units: forces kN, moments kN·m, lengths and section
// properties in cm, stresses N/mm².
#pragma once

#include <string_view>

// The design strength F (N/mm²) of a steel grade: the named grades first
// (BCR295 295, BCP235 235, BCP325 325, SS490 275, SS540 375, SM520 355,
// SM570 400, STK490 325, STK500 355, STKT540 390, STKT590 440), otherwise
// by the strength class in the name's last three characters (400 235,
// 490 325, 520 355, 550 385, 590 440). A trailing quality letter A, B or C
// (SN400B, SM490A) is not part of the class. 0 for any other name.
double GetSteelF(std::wstring_view grade);

// The allowables that follow from F alone.
struct SteelBasicAllowables {
    double F = 0;
    double ftL = 0, ftS = 0;  // tension: F / 1.5, F
    double fsL = 0, fsS = 0;  // shear: F / (1.5 √3), F / √3
    double Lambda = 0;        // critical slenderness 1500 / √(F / 1.5)
};
SteelBasicAllowables GetSteelBasicAllowables(double F);

// The long-term compression allowable at the slenderness λ: F (1 − 0.4 μ²) /
// (3/2 + 2/3 μ²) up to Λ, 18 F / (65 μ²) beyond (μ = λ / Λ). The short-term
// one is 1.5 times it. Without Λ the sheets' 1500 / √(F / 1.5).
double GetCompressionAllowable(double F, double lambda);
double GetCompressionAllowable(double F, double lambda, double Lambda);

// The critical slenderness Λ from Euler's load at 0.6 F with E = 205000
// N/mm²: π √(E / (0.6 F)), for a check that takes Λ so rather than as the
// sheets' 1500 / √(F / 1.5).
double GetEulerCriticalSlenderness(double F);

// Bending with lateral buckling at an unbraced length lb (cm), with the
// section's ib (cm) and 89000·Af/h: λb = lb / ib (0 without ib); fb1 =
// 89000·Af/h / lb up to ftL (ftL without the value); fb2 = F (2/3 − 4/15
// (λb / Λ)² / C) up to ftL (0 when λb or C is 0); fbL the larger, fbS 1.5
// fbL up to F. The sheets take the moment gradient factor C as 1. lb, ib and
// 89000·Af/h only need one length unit.
struct SteelBendingAllowables {
    double lambdaB = 0, fb1 = 0, fb2 = 0, fbL = 0, fbS = 0;
};
SteelBendingAllowables GetBendingAllowables(const SteelBasicAllowables& basic, double lb, double ib, double afh,
                                            double C = 1.0);

// The moment gradient factor C of a segment from its moments at the start,
// the middle and the end (one sign convention along the member): 1 when the
// middle governs or the diagram is not a straight gradient between the
// ends; otherwise 1.75 − 1.05 (M2 / M1) + 0.3 (M2 / M1)², at most 2.3, with
// M1 the end moment of the larger magnitude (the start on a tie).
double CalcBendingCoefficient(double Ma, double Mm, double Mb);

// Acting stresses: σ = N / A x 10 in compression (N > 0), N / Ae x 10 in
// tension; σb = M / Z x 1000; τ = Q / As x 10.
double GetAxialStress(double N, double A, double Ae);
double GetBendingStress(double M, double Z);
double GetShearStress(double Q, double As);
