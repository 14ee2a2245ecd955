#include "zuv3/view/TLoadDrawer.h"

#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Memb.h"
#include "zuv3/view/DrawContext.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv3/view/MembDrawer.h"

CString TemperatureLabel(const CTLoad& load, double f)
{
    if (load.m_dUpper == load.m_dLower)
        return CString::Formatted(L" %g℃", (load.m_dUpper - load.m_dReference) * f);
    return CString::Formatted(L" %g ~ %g℃", (load.m_dUpper - load.m_dReference) * f,
                              (load.m_dLower - load.m_dReference) * f);
}

void TLoadDrawer::Draw(const CTLoad& load, double f)
{
    const CMemb* memb = m_ctx.Peek<CMemb>(load.m_nMember);
    CPoint pi, pj;
    if (!memb || !MembDrawer::IsVisible(m_ctx.Doc(), *memb) || !MembDrawer::GetScreenEnds(m_ctx.Doc(), *memb, pi, pj))
        return;
    DrawLabelVisible(m_ctx, TA_LEFT | TA_BOTTOM, TemperatureLabel(load, f), pi.x + (pj.x - pi.x) / 5,
                     pi.y + (pj.y - pi.y) / 5);
}
