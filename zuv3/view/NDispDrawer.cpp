#include "zuv3/view/NDispDrawer.h"

#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/view/DrawContext.h"
#include "zuv3/view/FrameSymbols.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_view/DrawPrimitives.h"

#include <cmath>

namespace {
// Arrows of forced displacements are based on 1 cm.
} // namespace

void NDispDrawer::Draw(const CNDisp& disp, double f)
{
    const CNode* node = m_ctx.Peek<CNode>(disp.m_nNode);
    if (!node || !node->IsDisplayed() || !m_ctx.InVisible(node->m_ptScreen))
        return;
    const CPoint p = node->m_ptScreen;
    const bool values = (m_ctx.View().m_nGroup[CViewPos::LoadGroup] & loadbit::kForcedDispValues) != 0;
    const double* d = disp.m_dDisplacement;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0)
            continue;
        DrawAxisLoadArrow(m_ctx, i, d[i] * f, values, CString::Formatted(L"%g%s", std::fabs(d[i] * 10 * f), L"mm"),
                          kArrowBase, p.x, p.y);
    }
    DrawNodalMoment(m_ctx, values, L"rad", p.x, p.y, d[3] * f, d[4] * f, d[5] * f);
}
