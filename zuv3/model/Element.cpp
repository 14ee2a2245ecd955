#include "zuv3/model/Element.h"

IMPLEMENT_DYNAMIC(CElement, CObject)

BOOL CElement::SetSelected(BOOL state)
{
    const bool s = state != 0;
    if (s == m_bSelected)
        return FALSE;
    m_bSelected = s;
    return TRUE;
}

BOOL IsPlaneFrameFileName(const CString& name)
{
    const CString tail = name.Right(3);
    return tail == L"zu2" || tail == L"ZU2";
}

BOOL IsPlaneFrameArchive(const CArchive& ar)
{
    return IsPlaneFrameFileName(ar.GetFileName());
}
