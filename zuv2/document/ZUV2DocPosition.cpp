// The position texts of members and nodes: the element numbers and the
// names of the X and Z frames the element lies on.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/TextUtil.h"
#include "zuv2/model/Node.h"
#include "zuv2/resources/strings/DocumentIds.h"
#include "zuv_common/text/PositionText.h"

namespace zuv2 {

CString CZUV2Doc::FormatMemberPosition(int nodeA, int nodeB)
{
    const CNode* a = GetNode(nodeA);
    const CNode* b = GetNode(nodeB);
    if (!a || !b)
        return CString();
    const FrameSpan x{m_FrameNames[0][a->frameX], m_FrameNames[0][b->frameX], a->frameX != b->frameX};
    const FrameSpan z{m_FrameNames[1][a->frameZ], m_FrameNames[1][b->frameZ], a->frameZ != b->frameZ};
    return MemberPositionText(a->number, b->number, {x, z});
}

CString CZUV2Doc::FormatNodePosition(int node)
{
    const CNode* n = GetNode(node);
    if (!n)
        return CString();
    return NodePositionText(LoadResString(strid::kNodeWord), n->number,
                            {m_FrameNames[0][n->frameX], m_FrameNames[1][n->frameZ]});
}

} // namespace zuv2
