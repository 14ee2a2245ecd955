#include "zuv_common/design/RClmSet.h"

IMPLEMENT_SERIAL(CRClmSet, CSetting, VERSIONABLE_SCHEMA | 1)

CRClmSet::CRClmSet(int32_t number) : CSetting(kRcColumn, number) {}

void CRClmSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CSetting::Serialize(ar);
        ar << m_nShearFormula << m_dAlpha << m_dN << m_dAlpha1 << m_dAlpha2 << m_nColumnOption;
        ar << m_nMomentPosition[0] << m_nMomentPosition[1] << m_nMomentPosition[2];
        ar << m_dFactorAxialX << m_dFactorShearX << m_dFactorBendingX;
        ar << m_dFactorAxialY << m_dFactorShearY << m_dFactorBendingY;
        return;
    }
    CheckSchema(ar, ar.GetObjectSchema(), 1, 1);
    CSetting::Serialize(ar);
    ar >> m_nShearFormula >> m_dAlpha >> m_dN >> m_dAlpha1 >> m_dAlpha2 >> m_nColumnOption;
    ar >> m_nMomentPosition[0] >> m_nMomentPosition[1] >> m_nMomentPosition[2];
    ar >> m_dFactorAxialX >> m_dFactorShearX >> m_dFactorBendingX;
    ar >> m_dFactorAxialY >> m_dFactorShearY >> m_dFactorBendingY;
}
