#include "zuv3/loads/MLoad.h"

IMPLEMENT_SERIAL(CMLoad, CObject, VERSIONABLE_SCHEMA | 4)

CMLoad& CMLoad::operator=(const CMLoad& other)
{
    if (this == &other)
        return *this;
    m_nMember = other.m_nMember;
    m_nNodeI = other.m_nNodeI;
    m_nNodeJ = other.m_nNodeJ;
    m_nLoadCase = other.m_nLoadCase;
    m_nDirection = other.m_nDirection;
    m_nType = other.m_nType;
    m_dFactor = other.m_dFactor;
    for (int i = 0; i < 6; ++i)
        m_dP[i] = other.m_dP[i];
    m_Cmq = other.m_Cmq;
    for (int i = 0; i < 3; ++i)
        m_dVector[i] = other.m_dVector[i];
    m_bRestraint = other.m_bRestraint;
    m_strName = other.m_strName;
    return *this;
}

void CMLoad::DeletePieces()
{
    m_Pieces.clear();
    m_nPathMembers = 0;
}

void CMLoad::Reset()
{
    const CString name = m_strName;
    DeletePieces();
    *this = CMLoad();
    m_nPiecesFlag = kDefaultPiecesFlag;
    m_strName = name;
}
