// CRClmSet: design conditions of reinforced-concrete columns (kind 0).
#pragma once

#include "zuv_common/design/Setting.h"

class CRClmSet : public CSetting {
    DECLARE_SERIAL(CRClmSet)
public:
    explicit CRClmSet(int32_t number = 0);

    void Serialize(CArchive& ar) override;

    // Design shear force under seismic load: 0 QL + n QE (formula 1),
    // 1 alpha sum(cMy) / h' (formula 2), 2 the smaller of both (formula 3).
    int32_t m_nShearFormula = 2;
    double m_dAlpha = 1.0;  // alpha of formula 2
    double m_dN = 2.0;      // n of formula 1
    double m_dAlpha1 = 2.0; // axial-force multiplier used for My
    double m_dAlpha2 = 1.0; // main-bar strength multiplier used for My
    int32_t m_nColumnOption = 1;              // stored only
    int32_t m_nMomentPosition[3] = {0, 0, 0}; // stored only
    // Increase factors of the seismic stresses.
    double m_dFactorAxialX = 1.0;
    double m_dFactorShearX = 1.0;
    double m_dFactorBendingX = 1.0;
    double m_dFactorAxialY = 1.0;
    double m_dFactorShearY = 1.0;
    double m_dFactorBendingY = 1.0;
};
