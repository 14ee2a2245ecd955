// CSGrdSet: design conditions of steel beams (kind 11).
#pragma once

#include "framework/base/Types.h"
#include "zuv_common/design/Setting.h"

class CSGrdSet : public CSetting {
    DECLARE_SERIAL(CSGrdSet)
public:
    explicit CSGrdSet(int32_t number = 0);

    void Serialize(CArchive& ar) override;

    int32_t m_nBoltDiameter = 20; // mm, 16 to 24
    double m_dBeamValue = 0.0;    // stored only
    // Web in the section modulus of H-shapes at the ends and at splices:
    // 0 included, 1 included less the scallops, 2 left out.
    int32_t m_nWebModulusEnd = 2;
    int32_t m_nWebModulusJoint = 2;
    // Shear area reductions of H-shapes in per cent.
    double m_dShearAreaLossEnd = 15.0;
    double m_dShearAreaLossJoint = 15.0;
    BYTE m_byBeamFlag = 0;   // stored only
    BYTE m_byAxialForce = 1; // 1: the axial force is considered
    BYTE m_byLkEqualsLb = 0; // 1: lk = lb
    // Connections of H-shapes: 1 bolted, 0 welded.
    BYTE m_byFlangeEndBolted = 0;
    BYTE m_byFlangeJointBolted = 1;
    BYTE m_byWebEndBolted = 0;
    BYTE m_byWebJointBolted = 1;
    int32_t m_nMomentPosition[3] = {0, 0, 0}; // stored only
    // Increase factors of the seismic stresses.
    double m_dFactorAxial = 1.0;
    double m_dFactorShear = 1.0;
    double m_dFactorBending = 1.0;
};
