// The reinforced-concrete formula library of the RC member and joint checks
// of both programs: bar tables and bar texts ("4-D25": count,
// hyphen, letter, size), the concrete values of a grade name ("FC24"),
// the allowable stresses of reinforcing steel by grade, and the allowable
// and ultimate bending moments of rectangular and circular column sections
// under an axial force. No state; every input is an argument.
//
// Units: the material functions give stresses in N/mm² and Young's modulus
// in kN/cm²; bar areas in cm², perimeters in cm. The section capacities work
// in kN and m (lengths m, areas m², stresses kN/m², forces kN, moments kN·m),
// axial forces positive in compression.
#pragma once

#include "framework/base/String.h"

// ---- bars ----
// One deformed bar ("D") of a nominal size: area (cm²) and perimeter (cm);
// 0 for a size not in the table.
double GetBarArea(int size);
double GetBarPerimeter(int size);
// One plain bar of a diameter (mm): area and perimeter; 0 for a diameter not
// in the table.
double GetRoundBarArea(int size);
double GetRoundBarPerimeter(int size);

// A bar text read: the count before the first "-", the letter
// right after it ("D" selects the deformed bars, any other the plain bars)
// and the size from two characters after it. A part that cannot be read
// (no hyphen, more than 9 characters, no digits) reads 0.
struct BarSpec {
    int count = 0;
    int size = 0;
    bool deformed = false;
    bool hasHyphen = false;
};
BarSpec ReadBarSpec(const CString& spec);

// count × the area of one bar (cm²); the count through count when given
// (also for a text without hyphen, which gives area 0).
double GetBarTotalArea(const CString& spec, int* count = nullptr);
// The area of one bar (cm²), with the count and the size.
double ParseBarSpec(const CString& spec, int& count, int& size);
// count × the perimeter of one bar (cm).
double GetBarTotalPerimeter(const CString& spec);

// ---- concrete ("FC" normal, "LC" lightweight, then Fc in N/mm²) ----
// The design strength Fc of a concrete grade name: the number in the three
// characters after the first two (FC22.5 gives 22); 0 when there is none.
double GetConcreteStrength(const CString& spec);
// True when the grade name begins with "FC" (any case): only these have
// allowable stresses.
bool IsNormalConcrete(const CString& spec);
// Young's modulus Ec (kN/cm²): 3.35 × 1000 × (γ/24)² × (Fc/60)^(1/3) with
// the unit weight γ by kind and strength; 0 beyond the table.
double GetConcreteYoung(const CString& spec);
// Fc and the allowable compression (long-term Fc/3, short-term 2Fc/3); the
// Young's modulus ratio n (15, 13, 11, 9 by Fc) when n is given. All 0 (n
// 15) unless "FC".
void GetConcreteCompressionAllowable(const CString& spec, double& Fc, double& longTerm, double& shortTerm,
                                     double* n = nullptr);
// Allowable shear: long-term Fc/30 up to Fc 21, else 0.49 + Fc/100;
// short-term 1.5 times.
void GetConcreteShearAllowable(const CString& spec, double& longTerm, double& shortTerm);
// Allowable bond, long-term and short-term, for top bars and other bars.
void GetConcreteBondAllowable(const CString& spec, double& longTop, double& longOther, double& shortTop,
                              double& shortOther);
// Bond strength for anchorage: other bars Fc/40 + 0.9, top bars 0.8 times.
void GetConcreteBondStrength(const CString& spec, double& top, double& other);

// ---- reinforcing steel (the first of "295", "345", "390" in the grade) ----
// Main bars: 195/295, 215/345, 215/390; 0/0 for any other grade.
void GetRebarAllowable(const CString& grade, double& longTerm, double& shortTerm);
// Shear reinforcement (and main bars of D29 and larger): long-term 195,
// short-term 295, 345 or 390; 0/0 for any other grade.
void GetHoopAllowable(const CString& grade, double& longTerm, double& shortTerm);

// ---- section capacities (kN, m) ----
// The column section of bar layers s1 and s2: width b, depth D (b = 0: a
// circular section of diameter D with the bars of s1 in a ring), dt the
// distance of a face to the bars near it. Allowable moment with the
// allowable concrete compression fc, the bar tension ft and the Young's
// modulus ratio n; ultimate moment with Fc and the bar strength σy.
double CalcColumnAllowableMoment(const CString& s1, const CString& s2, double b, double D, double dt, double fc,
                                 double ft, double N, double n);
double CalcColumnUltimateMoment(const CString& s1, const CString& s2, double b, double D, double dt, double Fc,
                                double sigmaY, double N);

// Rectangular section with the tension bars at and the compression bars ac
// (dt 0: D/10); moments about the section's centre.
double CalcRectAllowableMoment(double b, double D, double dt, double at, double ac, double fc, double ft, double N,
                               double n);
// Rectangular section with at the bars of one face.
double CalcRectUltimateMoment(double b, double D, double at, double Fc, double sigmaY, double N);
// Circular section of nb bars of the area ab each in a ring dt inside the
// face. The halving searches give 0 when they do not settle.
double CalcCircleAllowableMoment(double D, double dt, int nb, double ab, double fc, double ft, double N, double n);
double CalcCircleUltimateMoment(double D, double dt, int nb, double ab, double Fc, double sigmaY, double N, double Es,
                                double ecu, double e0);
