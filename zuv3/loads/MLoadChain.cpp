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

bool CMLoad::IsOnMember(const CMemb& member) const { return LoadLiesOn(*this, member.m_nNodeI, member.m_nNodeJ); }

int CMLoad::CountSubLoads(double T) const { return ::CountSubLoads(ShapeOf(*this), T); }

void CMLoad::Decompose(ModelContext& model, double T, std::vector<CMLoad>& out) const
{
    DecomposeLoadRecord(*this, T, [&] {
        CMemb* memb = GetRecordWarnOnce<CMemb>(model, m_nMember);
        return memb ? memb->GetLength(model) : 0.0;
    }, out);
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
    // The end-i values go to the first member, the end-j values to the last.
    static const int kEndJ[] = {6, 7, 8, 9, 10, 11, 15, 16, 17}, kEndI[] = {0, 1, 2, 3, 4, 5, 15, 16, 17};
    return SpreadLoadOverChain<CMemb>(model, *this, path, findMember, kEndJ, kEndI) ? 1 : 0;
}
