// A plane member load between two nodes that no single member joins runs
// along the chain of members of the shortest node path, cut into the
// elementary pieces of the shared chain split.
#include "zuv2/loads/MLoad.h"

#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv_common/loads/LoadChain.h"


namespace zuv2 {

using namespace memberload;

bool CMLoad::IsOnMember(const CMemb& member) const { return LoadLiesOn(*this, member.nodeI, member.nodeJ); }

int CMLoad::CountSubLoads(double T) const { return ::CountSubLoads(ShapeOf(*this), T); }

void CMLoad::Decompose(ModelContext& model, double T, std::vector<CMLoad>& out) const
{
    DecomposeLoadRecord(*this, T, [&] {
        const CMemb* memb = model.GetRecordWarnOnce<CMemb>(m_nMember);
        return memb ? memb->GetLength(model) : 0.0;
    }, out);
}

int CMLoad::SplitAtPosition(int nextMember, CMLoad& remainder, double R, double s)
{
    return SplitLoadAtPosition(*this, nextMember, remainder, R, s);
}

bool CMLoad::SplitOverChain(ModelContext& model, const std::vector<int>& path,
                            const std::function<int(int, int)>& findMember)
{
    // Typed end forces: the end-i forces go to the first member, the end-j
    // forces to the last; the mid-span moment belongs to neither.
    static const int kEndJ[] = {kNj, kQj, kCj, kMo}, kEndI[] = {kNi, kQi, kCi, kMo};
    return SpreadLoadOverChain<CMemb>(model, *this, path, findMember, kEndJ, kEndI);
}

} // namespace zuv2
