// CSMemb: the allowable-stress check of one steel member of the plane frame
// for the steel member list. It reads a compact description of the member
// (a row of names and a row of values, cm units), takes the member end
// forces of a long-term and a seismic case (kN, kN·m), and checks the i end,
// the centre and the j end in N and mm: moments along the member from the
// end and centre moments, the moment gradient factor C of the unbraced
// segment, the allowable compression, bending and shear stresses, eleven
// ratios per position and their largest values. The allowables are the
// design library's (SteelAllowables) with this list's critical slenderness.
// A ratio that a zero section value makes incomputable is written as '#'
// with a line naming the zero values, and the member counts as failing.
#pragma once

#include "zuv2/design/Member.h"
#include "zuv2/design/SDesign.h"
#include "zuv2/design/SLength.h"

namespace zuv2 {

class CSMemb : public CMember {
public:
    static constexpr int kZones = 3;                   // i-end zone, general, j-end zone
    static constexpr int kRatios = 11;                 // as the ratio table's columns
    static constexpr int kNameSlots[3] = {10, 10, 21}; // material, section, designation

    // The records are the caller's and outlive this one.
    CSMemb(const CSDesign& design, const CSLength& length, int detailed = 1);

    int GetKindCode() const override { return 6000; }

    // The name row (material, section and designation, blank-separated) and
    // the value row ("%i,%i,%i,%i,%i,%lf x 13": member number, node i, node j,
    // member kind, material kind, F, L (m), two unused lengths, the rigid
    // zones of the ends, A, As, I, Z, i (cm units), 89000·Af/h (cm) and
    // ib·h/Af). False, and the member left as it was, unless the name row
    // holds exactly three words within their slots and the value row all
    // eighteen values.
    bool ReadCsvRow(const CString& names, const CString& values);
    // The forces of a slot (0 long-term, 1 seismic) from the nine member
    // values in kN and kN·m: N, Q, M at the i end, N, Q, M at the j end, two
    // unread values and the moment at the centre. True.
    bool SetForces(int slot, const double values[9]);

    // The values of one check position.
    struct Position {
        double Ml = 0, Me = 0, Ms1 = 0, Ms2 = 0; // N·mm
        double Nl = 0, Ne = 0, Ns1 = 0, Ns2 = 0; // N
        double Ql = 0, Qe = 0, Qs = 0;           // N
        double lb = 0, lambdaB = 0, lambdaK = 0; // mm, -, -
        double CL = 0, CS1 = 0, CS2 = 0;
        double fbl = 0, fcl = 0, fsl = 0, fbs1 = 0, fbs2 = 0, fcs1 = 0, fcs2 = 0, fss = 0; // N/mm²
        double ratio[kRatios] = {}; // NaN where a ratio cannot be computed
    };
    struct Result {
        Position at[kPositions];
        double maxima[kRatios] = {}; // NaN where a position's ratio is NaN
        double largest = 0;          // of the computed maxima
        bool incomputable = false;   // some ratio could not be computed
    };
    Result Check() const;
    // The member's lines: the header, with detailed output the section
    // constants, forces, stresses and allowables, then the ratio table and
    // its notes, and two blank lines.
    CString FormatCheckSheet(const Result& result) const;
    // Writes FormatCheckSheet; true when the largest ratio exceeds 1.0 or a
    // ratio could not be computed.
    bool WriteCheckSheet(CStdioFile& file) override;

    // ---- the steps of the check (N, mm) ----
    struct Segment {
        double start = 0, end = 0, length = 0;
    };
    // The unbraced segment holding x: the whole member without bracing
    // intervals; else the intervals laid from the i end (a point on a
    // bracing point belongs to the segment after it), the rest of the
    // member the last one.
    Segment GetUnbracedSegment(double x) const;
    double GetAllowableCompression(double x) const;
    double GetAllowableBending(double x, double lb, double C) const;
    // C of the seismic directions 0 (S1) and 1 (S2) at x, from the long-term
    // moments plus or minus the seismic ones (without kM); 0 without ib.
    double GetShortTermC(double x, int direction) const;
    double GetLongTermC(double x) const;
    // π √(E / (0.6 F)).
    double GetLambda() const;

    // Per zone: A, As (mm²), I (mm⁴), Z (mm³), i, i2, ib, 89000·Af/h (mm).
    double m_dA[kZones] = {}, m_dAs[kZones] = {}, m_dI[kZones] = {}, m_dZ[kZones] = {};
    double m_di[kZones] = {}, m_di2[kZones] = {}, m_dib[kZones] = {}, m_dAfh[kZones] = {};

private:
    // Moments of a slot along the member: the straight line between the end
    // moments and the parabola through the centre moment.
    double Linear(int slot, double x) const;
    double Parabola(int slot, double x) const;
    // The seismic case has no span load: its shears are equal and opposite.
    bool SeismicWithoutSpanLoad() const;
    double SeismicLinear(double x) const;
    double SeismicParabola(double x) const;
    int NearerEnd(double x) const { return x < m_dLength / 2.0 ? 0 : 2; }
    int Zone(double x) const { return m_pLength->ZoneAt(x, m_dLength); }

    const CSDesign* m_pDesign;
    const CSLength* m_pLength;
};

} // namespace zuv2
