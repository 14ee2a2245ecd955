// The unit system of displayed values. Stored values are in kN and cm; a
// displayed value is the stored value divided by the factor of its quantity
// and a typed value is multiplied by it. Process-wide: one set of factors and
// labels, chosen by the document's unit option.
#pragma once

#include "framework/base/String.h"

class UnitSystem {
public:
    enum Quantity { Force = 0, Moment = 1, ForcePerLength = 2, ForcePerArea = 3, PerVolume = 4, kCount = 5 };

    // Unit option 1 selects the kN system, 0 the tf system; any other value
    // keeps the current factors and labels.
    static void Select(int unitOption);
    // Factor of a quantity (1.0 for an index outside 0..4).
    static double Factor(int quantity);
    // Label of a quantity (empty for an index outside 0..4, and before the
    // first selection).
    static const CString& Label(int quantity);
};

// A copy of the label of the current unit system: 0 force, 1 moment, 2 force
// per length, 3 force per area, 4 per volume.
CString GetUnitLabel(int index);

// v rounded to n decimals (0..15), halves away from zero, judged on its
// digits at 15 significant digits: 0.785, which a double holds as
// 0.78499999..., gives 0.79. Infinite and NaN values are returned as they are.
double RoundShownValue(double v, int decimals);

// The self weight per length (kN/cm) of a member whose section has the area
// (cm²) and whose material has the unit weight (kN/m³), times the factor: the
// value shown in the current per-length unit is rounded to hundredths.
double MemberSelfWeight(double unitWeight, double area, double factor);
