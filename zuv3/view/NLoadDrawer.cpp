#include "zuv3/view/NLoadDrawer.h"

#include "zuv3/loads/NLoad.h"
#include "zuv3/model/Node.h"
#include "zuv3/view/DrawContext.h"
#include "zuv3/view/DrawPrimitives.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>

namespace {
// Load display bit 1: values of nodal and rigid-floor loads.
constexpr int kNodalLoadValues = 1 << 1;
} // namespace

void NLoadDrawer::Draw(const CNLoad& load, double f)
{
    const CNode* node = m_ctx.Peek<CNode>(load.m_nNode);
    if (!node || !node->IsDisplayed() || !m_ctx.InVisible(node->m_ptScreen))
        return;
    const CPoint p = node->m_ptScreen;
    const bool values = (m_ctx.View().m_nGroup[CViewPos::LoadGroup] & kNodalLoadValues) != 0;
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
