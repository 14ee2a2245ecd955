#include "zuv3/view/GroupDrawer.h"

#include "zuv3/model/Group.h"
#include "zuv3/model/Node.h"
#include "zuv3/view/DrawContext.h"
#include "zuv_view/DrawPrimitives.h"

void GroupDrawer::Draw(const CGroup& group)
{
    CZUV3Doc& doc = m_ctx.Doc();
    const int n = group.m_Nodes.GetSize();
    if (n > 0 && group.CheckNodes(doc) == 0)
        return;
    const int r = MulDiv(10, m_ctx.DpiX(), 254);
    for (int k = 0; k < n; ++k) {
        const CNode* node = doc.PeekRecord<CNode>(static_cast<int>(group.m_Nodes[k]));
        if (!node || !node->IsDisplayed() || !m_ctx.InVisible(node->m_ptScreen))
            continue;
        DrawNodeGroupMark(m_ctx, node->m_ptScreen, r, group.GetName());
    }
}
