#include "zuv_common/design/RGrdSet.h"

IMPLEMENT_SERIAL(CRGrdSet, CSetting, VERSIONABLE_SCHEMA | 1)

CRGrdSet::CRGrdSet(int32_t number) : CSetting(kRcBeam, number) {}

void CRGrdSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CSetting::Serialize(ar);
        ar << m_nShearFormula << m_dDeflectionFactor << m_dAlpha << m_dN << m_dSlabBarArea << m_dSlabBarYield;
        ar << m_nMomentPosition[0] << m_nMomentPosition[1] << m_nMomentPosition[2];
        ar << m_dFactorAxial << m_dFactorShear << m_dFactorBending;
        return;
    }
    CheckSchema(ar, ar.GetObjectSchema(), 1, 1);
    CSetting::Serialize(ar);
    ar >> m_nShearFormula >> m_dDeflectionFactor >> m_dAlpha >> m_dN >> m_dSlabBarArea >> m_dSlabBarYield;
    ar >> m_nMomentPosition[0] >> m_nMomentPosition[1] >> m_nMomentPosition[2];
    ar >> m_dFactorAxial >> m_dFactorShear >> m_dFactorBending;
}
