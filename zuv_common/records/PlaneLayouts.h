// The stored layouts of the plane-frame program's node and member records,
// defined once: the plane program's records are made of them and the
// three-dimensional program's import of plane-frame files reads them.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Geometry.h"
#include "framework/base/String.h"

#include <cstdint>

class CSectBase;

// A plane node: coordinates in hundredths of a centimetre in the X-Z plane,
// restraint bits (0 dX, 1 dZ, 2 rotation, 10 uplift check), the skew angle
// of a skewed support in degrees, the two frame numbers, the added and the
// second weight (kN), the uplift resistance (kN), the floor height and the
// state bits.
struct PlaneNodeFields {
    static constexpr unsigned kSchema = 1;
    static constexpr int kUpliftBit = 10;

    int32_t number = 0;
    int32_t x = 0;
    int32_t z = 0;
    int32_t restraint = 0;
    double skewAngle = 0;
    uint8_t frameX = 0;
    uint8_t frameZ = 0;
    double addedWeight = 0;
    double secondWeight = 0;
    double upliftResistance = 0;
    int32_t floorHeight = 0;
    int32_t state = 0;

    void Read(CArchive& ar);
    void Write(CArchive& ar) const;
};

// A plane member: end nodes (indices), section, weight per length (kN/cm),
// the options word, per end (i, j, reserved) the end code, the rigid zone,
// the rotational spring and a stiffness ratio (A, As, I), the focus points
// L1-L6, the design data, and the strengths and yield marks of the
// incremental analysis.
struct PlaneMembFields {
    static constexpr unsigned kSchema = 4;

    int32_t nodeI = 0;
    int32_t nodeJ = 0;
    int32_t section = 0;
    double weight = 0;
    int32_t options = 7;
    int32_t endCode[3] = {};
    int32_t rigidZone[3] = {};
    double spring[3] = {};
    double ratio[3] = {1.0, 1.0, 1.0};
    int32_t focus[6] = {};
    int32_t spliceI = 0;
    int32_t spliceJ = 0;
    int32_t buckling[2] = {2000, 2000};
    int32_t lateralRestraint = 0;
    int32_t checkGroup = -1;
    int32_t face[4] = {}; // face i, face j about y, then about z
    int32_t reserved = 0;
    // Nu compression, Nu tension (negative), Qzu i, Qzu j, Myu+ i, Myu- i
    // (negative), Myu+ j (negative), Myu- j.
    float strength[8] = {1e10f, -1e10f, 1e10f, 1e10f, 5000.0f, -5000.0f, -5000.0f, 5000.0f};
    int32_t yieldMark[4] = {};

    // Reads the layout of the schema (1 to 4; any other reads as 4) without
    // the repairs by data version.
    void Read(CArchive& ar, unsigned schema);
    // Mends what files of older data versions stored differently: focus
    // points and splices of 201 and older, L6 before 220, the lateral
    // restraint counted from 0 up to 350.
    void RepairForDataVersion(unsigned dataVersion);
    void Write(CArchive& ar) const;
};

// The plane model header: project, title, date, comment, the table counts
// in their stored order, the time of the last calculation and the result
// maxima (displacements, end forces, a third group), three of each.
struct PlaneHeaderFields {
    // The counts in their stored order.
    enum Count {
        kNodes, kMembers, kMaterials, kSections, kSprings, kSpare1, kWalls, kOutputLoads, kNodalLoads,
        kMemberLoads, kTemperatureLoads, kForcedDisplacements, kSpare2, kGroups, kResultStride,
        kLateralRestraints, kOrthogonalStresses, kRestraintChanges, kCountCount
    };
    // The first counts that the layout of data version 202 and older holds.
    static constexpr int kLegacyCounts = kResultStride + 1;

    CString project, title, date, comment;
    int32_t count[kCountCount] = {};
    int64_t calcTime = 0;
    double maxDisp[3] = {}, maxForce[3] = {}, maxThird[3] = {};

    void Read(CArchive& ar);
    void Write(CArchive& ar) const;
    // The layout of data version 202 and older: the old view scale and
    // origin (screen units of 96 per inch) between the texts and the
    // counts, no calculation time, the last three counts missing.
    void ReadLegacy(CArchive& ar, int32_t& oldScale, int32_t (&oldOrigin)[2]);
};

// A nodal spring: the node (index), the spring constants along X and Z
// (kN/cm) and about the rotation (kN cm/rad), and a reserved word.
struct PlaneSprgFields {
    int32_t node = 0;
    double k[3] = {};
    int32_t reserved = 0;

    void Read(CArchive& ar) { ar >> node >> k[0] >> k[1] >> k[2] >> reserved; }
    void Write(CArchive& ar) const { ar << node << k[0] << k[1] << k[2] << reserved; }
};

// A forced displacement: the node (index), the basic load number and the
// displacements along X and Z (cm) and the rotation (rad).
struct PlaneNDispFields {
    int32_t node = 0;
    int32_t loadNo = 0;
    double d[3] = {};

    void Read(CArchive& ar) { ar >> node >> loadNo >> d[0] >> d[1] >> d[2]; }
    void Write(CArchive& ar) const { ar << node << loadNo << d[0] << d[1] << d[2]; }
};

// A restraint change: the member (index), the first basic load number and
// the factors of the axial and shear stiffness and of the bending restraint
// at end i and end j.
struct PlaneHinjiFields {
    int32_t member = 0;
    int32_t loadNo = 1;
    float factor[4] = {1.0f, 1.0f, 1.0f, 1.0f};

    void Read(CArchive& ar) { ar >> member >> loadNo >> factor[0] >> factor[1] >> factor[2] >> factor[3]; }
    void Write(CArchive& ar) const { ar << member << loadNo << factor[0] << factor[1] << factor[2] << factor[3]; }
};

// The plane program's display settings as the current layout stores them:
// name, origin (tenths of a millimetre), scale, output load, ten rows of a
// stress choice, a flag word (nine group words, then the stress component)
// and a decimal-places digit byte, the minima of stresses, displacements
// and reactions, fifteen lengths and the print rectangle.
struct PlaneViewFields {
    static constexpr int kRows = 10;
    static constexpr int kLengths = 15;

    CString name;
    int32_t origin[2] = {};
    int32_t scale = 100;
    int32_t outputLoad = -1;
    int32_t choice[kRows] = {};
    int32_t word[kRows] = {};
    uint8_t digit[kRows] = {};
    double minStress[3] = {}, minDisp[3] = {}, minReact[3] = {};
    int32_t length[kLengths] = {};
    CRect print;

    void Read(CArchive& ar);
    void Write(CArchive& ar) const;
};

// A plane section: the shared section fields and the seven plane
// properties (A, As, I, Z, i, 89000 Af/h, eta). Schema 3 (written): name,
// material, kind, shape, P1-P6, rotation, the properties, the catalogue
// number and name, the tension switch and the design text. Schema 1 ends
// after the catalogue name (the tension switch and the design text keep
// what the section holds); schema 2 adds two further texts, read and
// dropped. Reading leaves the design text as stored (older layouts are
// converted by the caller, then cut) and cuts the name and the catalogue
// name to their fields.
struct PlaneSectFields {
    static constexpr unsigned kSchema = 3;
    static constexpr int kPropertyCount = 7;

    static void Read(CArchive& ar, unsigned schema, CSectBase& sect, double (&props)[kPropertyCount]);
    static void Write(CArchive& ar, const CSectBase& sect, const double (&props)[kPropertyCount]);
};

// Writes or reads a layout of one form in both directions.
template <class Fields>
void SerializeFields(CArchive& ar, Fields& fields)
{
    if (ar.IsStoring())
        fields.Write(ar);
    else
        fields.Read(ar);
}
