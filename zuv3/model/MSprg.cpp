#include "zuv3/model/MSprg.h"

#include "zuv3/model/Element.h"

IMPLEMENT_SERIAL(CMSprg, CObject, VERSIONABLE_SCHEMA | 1)

void CMSprg::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nNode << m_dValue[0] << m_dValue[1] << m_dValue[2] << m_nReserved;
        return;
    }
    ar.GetObjectSchema();
    // A plane-frame document stores X, Z and the rotation about Y.
    const int slot[3] = {0, 1, 2};
    const int plane[3] = {0, 2, 4};
    const int* to = IsPlaneFrameArchive(ar) ? plane : slot;
    ar >> m_nNode >> m_dValue[to[0]] >> m_dValue[to[1]] >> m_dValue[to[2]] >> m_nReserved;
}
