// The result records of the plane analysis, one per element and basic load
// case: CDisp (node displacements), CStrs (member and wall end forces) and
// CSprt (support reactions). The record of element e for basic load case k
// lies at k x count + e of its document array: count is the node count for
// CDisp and CSprt, and for CStrs the member count plus the number of
// effective walls (members first, then the effective walls in wall order).
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "zuv_common/records/PlaneLayouts.h"

#include <cstdint>

namespace zuv2 {

class ModelContext;

// The index load x perLoad + element of a result array; -1, which lies
// outside every array, when it is negative or does not fit an int.
int ResultIndex(long long load, long long perLoad, long long element);

// CDisp: the displacements of one node under one basic load case in global
// axes: dX, dZ (cm) and the rotation (rad). The stored body is that of a
// forced displacement: node, load case, three values.
class CDisp : public CObject, public PlaneNDispFields {
    DECLARE_SERIAL(CDisp)
public:
    CDisp() = default;
    CDisp(const CDisp& other) : CObject(), PlaneNDispFields(other) {}
    CDisp& operator=(const CDisp& other) = default;

    void Serialize(CArchive& ar) override;
    // Columns 1..5: node number, load case, dX, dZ ("%.5f"), rotation
    // ("%.5e"); any other column is empty.
    CString GetCellText(int column) const;
};

// CStrs: the end forces of one member or effective wall under one basic
// load case: N, Q, M at end i, N, Q, M at end j (member axes; for a wall at
// its foot and head edge), two further values and the mid-span moment (kN,
// kN cm). For a member also six derived values, never stored: X, Z and the
// member's own rotation at the face of each end, in global axes.
class CStrs : public CObject {
    DECLARE_SERIAL(CStrs)
public:
    static constexpr int kValueCount = 9;
    static constexpr int kDerivedCount = 6;
    enum Value { kNi = 0, kQi, kMi, kNj, kQj, kMj, kFurther1, kFurther2, kMidMoment };

    CStrs() = default;
    CStrs(const CStrs& other) : CObject() { *this = other; }
    CStrs& operator=(const CStrs& other) = default;

    // Schema 2: element, load case, nine values. Schema 1 held six end
    // values and the mid-span moment. Reading rebuilds the derived values of
    // a member from the displacement records already read.
    void Serialize(CArchive& ar) override;

    // The derived values from the end displacements of the record's member
    // in member axes (u, w, rotation at i, then at j): the translations at
    // the faces of the rigid zones and the rotations on the member side of
    // an end pin or spring, turned to global axes. Nothing changes without
    // the member or its section.
    void FillFromSolution(ModelContext& model, const double endDisplacements[6]);

    // Columns 1..10: member "i-j" or wall "W-n", section or wall name, load
    // case, the six end forces and the mid-span moment ("%.2f", display
    // units); any other column is empty.
    CString GetCellText(ModelContext& model, int column) const;

    int32_t m_nElement = 0;
    int32_t m_nLoad = 0;
    double m_dValue[kValueCount] = {};
    double m_dDerived[kDerivedCount] = {};

private:
    void RebuildDerivedValues(ModelContext& model);
};

// CSprt: the reaction of one support under one basic load case, K d - P in
// global axes (RX, RZ in kN, M in kN cm), and whether it lifted off.
class CSprt : public CObject {
    DECLARE_SERIAL(CSprt)
public:
    static constexpr int kValueCount = 3;

    CSprt() = default;
    CSprt(const CSprt& other) : CObject() { *this = other; }
    CSprt& operator=(const CSprt& other) = default;

    // Schema 2 with the lifted flag, schema 1 without it (not lifted).
    void Serialize(CArchive& ar) override;
    // Columns 1..5: node number, load case, RX, RZ, M ("%.3f", display
    // units); any other column is empty.
    CString GetCellText(int column) const;
    bool IsLifted() const { return m_nLifted != 0; }

    int32_t m_nNode = 0;
    int32_t m_nLoad = 0;
    double m_dValue[kValueCount] = {};
    int32_t m_nLifted = 0;
};

} // namespace zuv2
