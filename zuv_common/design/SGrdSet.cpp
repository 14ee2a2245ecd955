#include "zuv_common/design/SGrdSet.h"

IMPLEMENT_SERIAL(CSGrdSet, CSetting, VERSIONABLE_SCHEMA | 2)

CSGrdSet::CSGrdSet(int32_t number) : CSetting(kSteelBeam, number) {}

void CSGrdSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CSetting::Serialize(ar);
        ar << m_nBoltDiameter << m_dBeamValue << m_nWebModulusEnd << m_nWebModulusJoint;
        ar << m_dShearAreaLossEnd << m_dShearAreaLossJoint;
        ar << m_byBeamFlag << m_byAxialForce << m_byLkEqualsLb;
        ar << m_byFlangeEndBolted << m_byFlangeJointBolted << m_byWebEndBolted << m_byWebJointBolted;
        ar << m_nMomentPosition[0] << m_nMomentPosition[1] << m_nMomentPosition[2];
        ar << m_dFactorAxial << m_dFactorShear << m_dFactorBending;
        return;
    }
    const unsigned schema = ar.GetObjectSchema();
    CheckSchema(ar, schema, 1, 2);
    CSetting::Serialize(ar);
    ar >> m_nBoltDiameter >> m_dBeamValue >> m_nWebModulusEnd >> m_nWebModulusJoint;
    ar >> m_dShearAreaLossEnd >> m_dShearAreaLossJoint;
    ar >> m_byBeamFlag >> m_byAxialForce;
    // Schema 1 has no lk = lb switch.
    if (schema >= 2)
        ar >> m_byLkEqualsLb;
    else
        m_byLkEqualsLb = 0;
    ar >> m_byFlangeEndBolted >> m_byFlangeJointBolted >> m_byWebEndBolted >> m_byWebJointBolted;
    ar >> m_nMomentPosition[0] >> m_nMomentPosition[1] >> m_nMomentPosition[2];
    ar >> m_dFactorAxial >> m_dFactorShear >> m_dFactorBending;
}
