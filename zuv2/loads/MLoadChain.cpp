// A plane member load between two nodes that no single member joins runs
// along the chain of members of the shortest node path, cut into the
// elementary pieces of the shared chain split.
#include "zuv2/loads/MLoad.h"

#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv_common/loads/LoadChain.h"

#include <algorithm>

namespace zuv2 {

using namespace memberload;

bool CMLoad::IsOnMember(const CMemb& member) const
{
    if (m_nNodeI == member.nodeI && m_nNodeJ == member.nodeJ)
        return true;
    return std::any_of(m_Pieces.begin(), m_Pieces.end(), [&member](const auto& piece) {
        return (piece->m_nNodeI == member.nodeI && piece->m_nNodeJ == member.nodeJ) ||
            (piece->m_nNodeI == member.nodeJ && piece->m_nNodeJ == member.nodeI);
    });
}

int CMLoad::CountSubLoads(double T) const { return ::CountSubLoads(ShapeOf(*this), T); }

void CMLoad::Decompose(ModelContext& model, double T, std::vector<CMLoad>& out) const
{
    if (T == 0) {
        if (const CMemb* memb = model.GetRecordWarnOnce<CMemb>(m_nMember))
            T = memb->GetLength(model);
    }
    std::vector<LoadShape> shapes;
    DecomposeLoad(ShapeOf(*this), T, shapes);
    for (const LoadShape& shape : shapes)
        out.push_back(WithShape(*this, shape));
}

int CMLoad::SplitAtPosition(int nextMember, CMLoad& remainder, double R, double s)
{
    return SplitLoadAtPosition(*this, nextMember, remainder, R, s);
}

bool CMLoad::SplitOverChain(ModelContext& model, const std::vector<int>& path,
                            const std::function<int(int, int)>& findMember)
{
    DeletePieces();
    // Typed end forces: the end-i forces go to the first member, the end-j
    // forces to the last; the mid-span moment belongs to neither.
    const auto splitDirect = [](CMLoad& piece, bool first) {
        static const int kEndJ[] = {kNj, kQj, kCj, kMo}, kEndI[] = {kNi, kQi, kCi, kMo};
        for (int s : first ? kEndJ : kEndI)
            piece.m_Cmq[static_cast<size_t>(s)] = 0;
    };
    std::vector<std::unique_ptr<CMLoad>> pieces;
    if (!SplitLoadOverChain<CMemb>(model, *this, path, findMember, splitDirect, pieces))
        return false;
    m_Pieces = std::move(pieces);
    m_nPathMembers = static_cast<int32_t>(path.size()) - 1;
    return true;
}

} // namespace zuv2
