#include "zuv3/view/SprgDrawer.h"

#include "zuv3/model/Node.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/view/DrawContext.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv_common/units/UnitSystem.h"

void SprgDrawer::Draw(const CSprg& spring)
{
    const CNode* node = m_ctx.Peek<CNode>(spring.m_nNode);
    if (!node || !node->IsDisplayed() || !m_ctx.InVisible(node->m_ptScreen))
        return;
    const CPoint p = node->m_ptScreen;
    const bool values = (m_ctx.View().m_nGroup[CViewPos::FrameGroup] & framebit::kSpringValues) != 0;
    const double* k = spring.m_dSpringConstant;
    const double kF = UnitSystem::Factor(UnitSystem::Force), kM = UnitSystem::Factor(UnitSystem::Moment);
    for (int i = 0; i < 3; ++i) {
        if (!(k[i] > 0))
            continue;
        const CString label =
            values ? CString::Formatted(L"%g%s/cm", k[i] / kF, UnitSystem::Label(UnitSystem::Force)) : CString();
        double vp, vq;
        m_ctx.Projection().GetAxisScreenVector(i, vp, vq);
        DrawSpringSymbol(m_ctx, vp, vq, label, p.x, p.y);
    }
    if (k[3] > 0 || k[4] > 0 || k[5] > 0)
        DrawSpringLabel(m_ctx, values, UnitSystem::Label(UnitSystem::Moment), p.x, p.y, k[3] / kM, k[4] / kM,
                        k[5] / kM);
}
