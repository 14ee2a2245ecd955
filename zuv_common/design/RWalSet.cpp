#include "zuv_common/design/RWalSet.h"

IMPLEMENT_SERIAL(CRWalSet, CSetting, VERSIONABLE_SCHEMA | 1)

CRWalSet::CRWalSet(int32_t number) : CSetting(kRcWall, number) {}

void CRWalSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CSetting::Serialize(ar);
        ar << m_dWallValue1 << m_dWallValue2;
        return;
    }
    CheckSchema(ar, ar.GetObjectSchema(), 1, 1);
    CSetting::Serialize(ar);
    ar >> m_dWallValue1 >> m_dWallValue2;
}
