// CSClmSet: design conditions of steel columns (kind 10).
#pragma once

#include "zuv_common/design/Setting.h"

class CSClmSet : public CSetting {
    DECLARE_SERIAL(CSClmSet)
public:
    explicit CSClmSet(int32_t number = 0);

    void Serialize(CArchive& ar) override;

    // Web in the section modulus of H-shapes: 0 included, 1 included less
    // the scallops, 2 left out.
    int32_t m_nWebModulus = 2;
    // Area reductions in per cent (factor 1 - value / 100).
    double m_dTensionAreaLoss = 0.0;
    double m_dShearAreaLossX = 0.0;
    double m_dShearAreaLossY = 0.0;
    int32_t m_nColumnOption = 1; // stored only
    // Seismic increase of cold-formed square tubes: 0 none, 1 inner
    // diaphragm factor, 2 through (outer) diaphragm factor, 3 column bases
    // of STKR material only.
    int32_t m_nStkrIncrease = 2;
    int32_t m_nMomentPosition[3] = {0, 0, 0}; // stored only
    // Increase factors of the seismic stresses.
    double m_dFactorAxialX = 1.0;
    double m_dFactorShearX = 1.0;
    double m_dFactorBendingX = 1.0;
    double m_dFactorAxialY = 1.0;
    double m_dFactorShearY = 1.0;
    double m_dFactorBendingY = 1.0;
};
