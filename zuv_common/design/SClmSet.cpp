#include "zuv_common/design/SClmSet.h"

IMPLEMENT_SERIAL(CSClmSet, CSetting, VERSIONABLE_SCHEMA | 1)

CSClmSet::CSClmSet(int32_t number) : CSetting(kSteelColumn, number) {}

void CSClmSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CSetting::Serialize(ar);
        ar << m_nWebModulus << m_dTensionAreaLoss << m_dShearAreaLossX << m_dShearAreaLossY;
        ar << m_nColumnOption << m_nStkrIncrease;
        ar << m_nMomentPosition[0] << m_nMomentPosition[1] << m_nMomentPosition[2];
        ar << m_dFactorAxialX << m_dFactorShearX << m_dFactorBendingX;
        ar << m_dFactorAxialY << m_dFactorShearY << m_dFactorBendingY;
        return;
    }
    CheckSchema(ar, ar.GetObjectSchema(), 1, 1);
    CSetting::Serialize(ar);
    ar >> m_nWebModulus >> m_dTensionAreaLoss >> m_dShearAreaLossX >> m_dShearAreaLossY;
    ar >> m_nColumnOption >> m_nStkrIncrease;
    ar >> m_nMomentPosition[0] >> m_nMomentPosition[1] >> m_nMomentPosition[2];
    ar >> m_dFactorAxialX >> m_dFactorShearX >> m_dFactorBendingX;
    ar >> m_dFactorAxialY >> m_dFactorShearY >> m_dFactorBendingY;
}
