#include "zuv3/view/NLoadDrawer.h"

#include "zuv3/loads/NLoad.h"
#include "zuv3/model/Node.h"
#include "zuv3/view/DrawContext.h"
#include "zuv3/view/FrameSymbols.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>

void NLoadDrawer::Draw(const CNLoad& load, double f)
{
    const CNode* node = m_ctx.Peek<CNode>(load.m_nNode);
    if (!node || !node->IsDisplayed() || !m_ctx.InVisible(node->m_ptScreen))
        return;
    const CPoint p = node->m_ptScreen;
    const bool values = (m_ctx.View().m_nGroup[CViewPos::LoadGroup] & loadbit::kNodalValues) != 0;
    const double kF = UnitSystem::Factor(UnitSystem::Force), kM = UnitSystem::Factor(UnitSystem::Moment);
    const double* v = load.m_dLoad;
    for (int i = 0; i < 3; ++i) {
        if (v[i] == 0)
            continue;
        DrawAxisLoadArrow(m_ctx, i, v[i] * f, values,
                          CString::Formatted(L"%g%s", std::fabs(v[i] / kF * f), UnitSystem::Label(UnitSystem::Force)),
                          kArrowBase, p.x, p.y);
    }
    DrawNodalMoment(m_ctx, values, UnitSystem::Label(UnitSystem::Moment), p.x, p.y, v[3] / kM * f, v[4] / kM * f,
                    v[5] / kM * f);
}
