// Section properties of the standard shapes, the rounding of steel-table
// values and the reading of designation texts.
#pragma once

#include "framework/base/String.h"

// The twelve section properties, in centimetre units.
enum SectionProperty : int {
    kPropA = 0,   // area, cm²
    kPropAsy = 1, // shear area along the local y axis, cm²
    kPropAsz = 2, // shear area along the local z axis, cm²
    kPropIx = 3,  // torsion constant, cm⁴
    kPropIy = 4,  // second moment about y, cm⁴
    kPropIz = 5,  // second moment about z, cm⁴
    kPropZy = 6,  // section modulus about y, cm³
    kPropZz = 7,  // section modulus about z, cm³
    kPropiy = 8,  // radius of gyration about y, cm
    kPropiz = 9,  // radius of gyration about z, cm
    kPropAfh = 10, // 89000 Af / h of H shapes
    kPropEta = 11, // lateral-buckling slenderness term of H shapes
    kPropertyCount = 12
};

// Shape codes.
enum SectionShape : unsigned {
    kShapeRectangle = 0,
    kShapeCircle = 1,
    kShapePipe = 2,
    kShapeBox = 3,
    kShapeH = 4,
    kShapeHWeak = 5,
    kShapeT = 6,
    kShapeDirect = 7,
    kShapeRcRectangle = 8 // designation group "bD" only
};

// The properties of shape code with the dimensions P1..P5 in cm. With
// shearAsArea both shear areas are the area. True when the properties were
// written (also for the direct shape 7, which writes nothing); false when a
// dimension is out of range or the code is unknown, with nothing written.
bool SectionProperties(unsigned shape, const double P[5], double out[12], bool shearAsArea);

// The seven properties of a plane frame's section, bent about its y axis.
enum PlaneSectionProperty : int {
    kPlanePropA = 0,   // area, cm²
    kPlanePropAs = 1,  // shear area, cm²
    kPlanePropI = 2,   // second moment about the bending axis, cm⁴
    kPlanePropZ = 3,   // section modulus, cm³
    kPlanePropi = 4,   // the smaller radius of gyration, cm
    kPlanePropAfh = 5, // 89000 Af / h of an H shape about its strong axis
    kPlanePropEta = 6, // lateral-buckling slenderness term of that H shape
    kPlanePropertyCount = 7
};

// The plane section's properties from those of SectionProperties: A, Asz,
// Iy, Zy and the smaller radius of gyration. An H shape about its weak axis
// takes its flanges' shear area with the rectangle's factor 130/153 and has
// no lateral-buckling values (it cannot buckle sideways about that axis).
// The same answers and the same untouched output as SectionProperties.
bool PlaneSectionProperties(unsigned shape, const double P[5], double out[kPlanePropertyCount], bool shearAsArea);

// x rounded to n significant digits, ties to the even digit judged on the two
// digits after it; 0 for x <= 0.
double RoundSignificant(int n, double x);

// The properties of a catalogue section carry the digits of a steel table:
// the first (the area) four significant digits, the count - 1 others three.
void RoundToSteelTableDigits(double* props, int count);

// Reads the shape group and the first two numbers of a designation text
// (the start of a design-text block). False, outputs unchanged, when the
// first token names no shape group.
bool ParseDesignation(const CString& text, double& width, double& depth);
