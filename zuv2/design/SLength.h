// CSLength: the buckling and lateral-bracing lengths of the steel member
// list's checks, shared by all members of one list: the bracing intervals
// from the i end, the end zones and the buckling-length factors of the two
// radii of gyration.
#pragma once

#include "framework/base/Object.h"

namespace zuv2 {

class CSLength : public CObject {
public:
    static constexpr int kIntervalSlots = 6;

    // The zone of a position x (mm) on a member of length L: 0 within the
    // i-end zone, 2 within the j-end zone, else 1.
    int ZoneAt(double x, double L) const { return x < m_nZoneI ? 0 : x >= L - m_nZoneJ ? 2 : 1; }

    int m_nIntervals = 0;                     // bracing intervals in use
    int m_nZoneI = 0, m_nZoneJ = 0;           // end-zone lengths, mm
    int m_nFactorX = 1000, m_nFactorY = 1000; // buckling-length factors x 1000 (i, i2)
    int m_nInterval[kIntervalSlots] = {};     // interval lengths from the i end, mm
};

} // namespace zuv2
