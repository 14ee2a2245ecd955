// CSBrcSet: design conditions of steel braces (kind 12).
#pragma once

#include "zuv_common/design/Setting.h"

class CSBrcSet : public CSetting {
    DECLARE_SERIAL(CSBrcSet)
public:
    explicit CSBrcSet(int32_t number = 0);

    void Serialize(CArchive& ar) override;

    // Section losses in per cent (kAec, kAet).
    double m_dCompressionAreaLoss = 0.0;
    double m_dTensionAreaLoss = 0.0;
    double m_dFactorAxial = 1.0; // increase factor of the seismic axial force
};
