// CRGrdSet: design conditions of reinforced-concrete beams (kind 1).
#pragma once

#include "zuv_common/design/Setting.h"

class CRGrdSet : public CSetting {
    DECLARE_SERIAL(CRGrdSet)
public:
    explicit CRGrdSet(int32_t number = 0);

    void Serialize(CArchive& ar) override;

    // Design shear force under seismic load: 0 QL + n QE (formula 1),
    // 1 Qo + alpha sum(BMy) / l' (formula 2), 2 the smaller of both.
    int32_t m_nShearFormula = 2;
    double m_dDeflectionFactor = 8.0; // multiplier of the deflection check
    double m_dAlpha = 1.0;            // alpha of formula 2
    double m_dN = 2.0;                // n of formula 1
    double m_dSlabBarArea = 0.0;      // slab bars taken into BMy, cm2
    double m_dSlabBarYield = 295.0;   // their yield stress, N/mm2
    int32_t m_nMomentPosition[3] = {0, 0, 0}; // stored only
    // Increase factors of the seismic stresses; the axial one stays 1.0.
    double m_dFactorAxial = 1.0;
    double m_dFactorShear = 1.0;
    double m_dFactorBending = 1.0;
};
