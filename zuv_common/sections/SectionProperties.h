// Section properties of the standard shapes, the rounding of steel-table
// values and the reading of designation texts.
#pragma once

#include "framework/base/String.h"

#include <cstdint>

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

// Why dimensions P1..P5 give no section of their shape.
enum class SectionDimensionFault {
    None,
    NotPositive, // the dimension must be above 0
    Negative,    // the dimension must not be below 0
    OverHalf,    // twice the dimension exceeds the bound dimension
    UnknownShape,
};
struct SectionDimensionCheck {
    SectionDimensionFault fault = SectionDimensionFault::None;
    int dimension = -1; // the dimension at fault, 0..4 for P1..P5
    int bound = -1;     // OverHalf: the dimension whose half it exceeds
    bool Valid() const { return fault == SectionDimensionFault::None; }
};

// Whether the dimensions P1..P5 (any one unit) give a section of the shape
// code, and the first condition that fails:
// - rectangle: P1, P2 > 0; circle: P1 > 0;
// - pipe: P1, P2 > 0, 2 P2 <= P1;
// - box with sharp corners (P5 = 0): P1..P4 > 0, 2 P4 <= P1, 2 P3 <= P2;
// - box with rounded corners: P1, P2, P3, P5 > 0, P4 >= 0; the walls, the
//   corners and P4 within half of P1 and of P2 (P4 gives the flanges' shear
//   area and, with P3, the torsion constant);
// - H shapes: P1..P4 > 0, 2 P4 <= P1, 2 P3 <= P2 (any fillet radius);
// - T shape: P1..P4 > 0;
// - the direct shape: always; another code: UnknownShape.
// Dimensions that pass give properties that are all finite, the area above
// 0 and the stiffness values not below 0.
SectionDimensionCheck CheckSectionDimensions(unsigned shape, const double P[5]);

// The largest dimension that can be typed, mm.
constexpr double kSectionDimensionLimitMm = 10000000;

// A typed dimension in mm as a section stores it: the absolute value in
// hundredths of a millimetre. False for a text that is not one number or a
// value beyond kSectionDimensionLimitMm; hundredths then stays.
bool ParseSectionDimension(const CString& text, int32_t& hundredths);

// The properties of shape code with the dimensions P1..P5 in cm. With
// shearAsArea both shear areas are the area. True when the properties were
// written (also for the direct shape 7, which writes nothing); false when
// CheckSectionDimensions refuses the dimensions, with nothing written.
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
