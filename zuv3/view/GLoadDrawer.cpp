#include "zuv3/view/GLoadDrawer.h"

#include "zuv3/loads/GLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Node.h"
#include "zuv3/view/DrawContext.h"
#include "zuv3/view/FrameSymbols.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>

bool GetRigidFloorLoadPoint(CZUV3Doc& doc, const CGLoad& load, ModelPoint& point)
{
    const CGroup* group = doc.PeekRecord<CGroup>(load.m_nGroup);
    if (!group || !group->IsAllVisible(doc))
        return false;
    const int n = group->CheckNodes(doc);
    if (n == 0)
        return false;
    long long z = 0;
    for (int k = 0; k < n; ++k)
        z += doc.PeekRecord<CNode>(static_cast<int>(group->m_Nodes[k]))->m_nZ;
    point = {SaturatedSum(group->m_nCentre[0], load.m_nX), SaturatedSum(group->m_nCentre[1], load.m_nY),
             static_cast<int>(z / n)};
    return true;
}

void GLoadDrawer::Draw(const CGLoad& load, double f)
{
    ModelPoint at;
    if (!GetRigidFloorLoadPoint(m_ctx.Doc(), load, at))
        return;
    const CPoint p = m_ctx.Project(at.x, at.y, at.z);
    if (!m_ctx.InVisible(p))
        return;
    const bool values = (m_ctx.View().m_nGroup[CViewPos::LoadGroup] & loadbit::kNodalValues) != 0;
    const double kF = UnitSystem::Factor(UnitSystem::Force);
    const double forces[3] = {load.m_dFx, load.m_dFy, load.m_dFz};
    for (int i = 0; i < 3; ++i) {
        if (forces[i] == 0)
            continue;
        // The blank at the end gives the arrow its fixed length.
        DrawAxisLoadArrow(m_ctx, i, forces[i] * f, values,
                          CString::Formatted(L"%g%s ", std::fabs(forces[i] / kF * f),
                                             UnitSystem::Label(UnitSystem::Force)),
                          kArrowBase, p.x, p.y);
    }
}
