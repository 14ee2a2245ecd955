// A member load given between two nodes that no single member joins runs
// along the chain of members of the shortest node path: it is cut into
// elementary pieces (concentrated loads and linear line loads), and each
// piece walks the chain and is split where it crosses an inner node.
#include "zuv3/loads/MLoad.h"

#include "zuv3/model/ModelContext.h"
#include "zuv3/loads/LoadLookups.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv_common/loads/LoadChain.h"

bool CMLoad::IsOnMember(const CMemb& member) const
{
    if (m_nNodeI == member.m_nNodeI && m_nNodeJ == member.m_nNodeJ)
        return true;
    for (const auto& piece : m_Pieces) {
        if ((piece->m_nNodeI == member.m_nNodeI && piece->m_nNodeJ == member.m_nNodeJ) ||
            (piece->m_nNodeI == member.m_nNodeJ && piece->m_nNodeJ == member.m_nNodeI))
            return true;
    }
    return false;
}

int CMLoad::CountSubLoads(double T) const { return ::CountSubLoads(ShapeOf(*this), T); }

void CMLoad::Decompose(ModelContext& model, double T, std::vector<CMLoad>& out) const
{
    if (T == 0) {
        if (CMemb* memb = GetRecordWarnOnce<CMemb>(model, m_nMember))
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

int CMLoad::SplitOverChain(ModelContext& model, const std::vector<int>& path)
{
    return SplitOverChain(model, path, [&model](int a, int b) { return model.FindMembIndex(a, b); });
}

int CMLoad::SplitOverChain(ModelContext& model, const std::vector<int>& path,
                           const std::function<int(int, int)>& findMember)
{
    DeletePieces();
    // The end-i values go to the first member, the end-j values to the last.
    const auto splitDirect = [](CMLoad& piece, bool first) {
        static const int kEndJ[] = {6, 7, 8, 9, 10, 11, 15, 16, 17}, kEndI[] = {0, 1, 2, 3, 4, 5, 15, 16, 17};
        for (int s : first ? kEndJ : kEndI)
            piece.m_Cmq[static_cast<size_t>(s)] = 0;
    };
    std::vector<std::unique_ptr<CMLoad>> pieces;
    if (!SplitLoadOverChain<CMemb>(model, *this, path, findMember, splitDirect, pieces))
        return 0;
    m_Pieces = std::move(pieces);
    m_nPathMembers = static_cast<int32_t>(path.size()) - 1;
    return 1;
}
