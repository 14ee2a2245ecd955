#include "zuv_common/records/Element.h"

IMPLEMENT_DYNAMIC(CElement, CObject)

BOOL CElement::SetSelected(BOOL state)
{
    const bool s = state != 0;
    if (s == m_bSelected)
        return FALSE;
    m_bSelected = s;
    return TRUE;
}
