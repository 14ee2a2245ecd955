// Superposition of the stored basic-load results for an output load case:
// each request sums factor x basic result over the pairs anew.
#include "zuv3/loads/Comb.h"

#include "zuv3/model/ResultRecords.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv_common/units/Units.h"

#include <algorithm>
#include <cstdint>

namespace {

// Calls add(record, factor) with the record of every pair whose factor is not
// 0. The getter shows the warning of its result kind for an index outside the
// results and takes record 0; it gives null when nothing is stored, and the
// pair then adds nothing.
template <class Get, class Add>
void SumPairs(const CComb& comb, long long perLoad, long long element, Get get, Add add)
{
    for (int i = 0; i < CComb::kPairCount; ++i) {
        const double factor = comb.m_dFactor[i];
        if (factor == 0.0)
            continue;
        if (const auto* record = get(ResultIndex(comb.m_nLoad[i], perLoad, element)))
            add(*record, factor);
    }
}

// Forces by the force factor and moments by the moment factor of the current
// unit system; the four further values stay as they are.
void EndForcesToDisplayUnits(MemberForceVector& v)
{
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    const double fm = UnitSystem::Factor(UnitSystem::Moment);
    for (int end = 0; end < 2; ++end)
        for (int i = 0; i < 6; ++i)
            v[static_cast<size_t>(end * 6 + i)] /= i < 3 ? ff : fm;
    v[kCmqMyc] /= fm;
    v[kCmqMzc] /= fm;
}

// The 18 end forces of end-force element e, summed.
void SumEndForces(ModelContext& model, const CComb& comb, long long element, MemberForceVector& out)
{
    out.fill(0.0);
    SumPairs(comb, model.GetStrsPerLoad(), element, [&model](int i) { return model.GetStrs(i); },
             [&out](const CStrs& r, double f) {
                 for (int i = 0; i < CStrs::kStoredCount; ++i)
                     out[static_cast<size_t>(i)] += f * r.m_dValue[i];
             });
    EndForcesToDisplayUnits(out);
}

} // namespace

void CComb::GetNodeDisp(ModelContext& model, int node, double* out6) const
{
    std::fill(out6, out6 + 6, 0.0);
    SumPairs(*this, model.GetRecordCount<CNode>(), node, [&model](int i) { return model.GetDisp(i); },
             [out6](const CDisp& r, double f) {
                 for (int i = 0; i < 6; ++i)
                     out6[i] += f * r.m_dValue[i];
             });
}

void CComb::GetRigidFloorDisp(ModelContext& model, int group, double* out3) const
{
    std::fill(out3, out3 + 3, 0.0);
    const CGroup* floor = model.GetGroup(group);
    // A floor without nodes has no node to take the displacement from.
    if (!floor || floor->m_Nodes.GetSize() == 0)
        return;
    const int first = static_cast<int>(floor->m_Nodes[0]);
    const CNode* node = model.GetNode(first);
    if (!node)
        return;
    double d[6];
    GetNodeDisp(model, first, d);
    const double dy = units::FromHundredths(floor->m_nCentre[1]) - units::FromHundredths(node->m_nY);
    const double dx = units::FromHundredths(floor->m_nCentre[0]) - units::FromHundredths(node->m_nX);
    out3[0] = d[0] - dy * d[5];
    out3[1] = d[1] + dx * d[5];
    out3[2] = d[5];
}

void CComb::GetMembEndDisp(ModelContext& model, int member, double* out12) const
{
    std::fill(out12, out12 + 12, 0.0);
    SumPairs(*this, model.GetStrsPerLoad(), member, [&model](int i) { return model.GetStrs(i); },
             [out12](const CStrs& r, double f) {
                 for (int i = 0; i < 12; ++i)
                     out12[i] += f * r.m_dValue[CStrs::kDerivedFirst + i];
             });
}

void CComb::GetMembStrs(ModelContext& model, int member, MemberForceVector& out) const
{
    SumEndForces(model, *this, member, out);
}

void CComb::GetWallStrs(ModelContext& model, int wallPosition, MemberForceVector& out) const
{
    const long long members = model.GetRecordCount<CMemb>();
    SumEndForces(model, *this, members + wallPosition, out);
}

void CComb::GetReaction(ModelContext& model, int node, double* out6, int& lifted) const
{
    std::fill(out6, out6 + 6, 0.0);
    SumPairs(*this, model.GetRecordCount<CNode>(), node, [&model](int i) { return model.GetSprt(i); },
             [out6, &lifted](const CSprt& r, double f) {
                 for (int i = 0; i < 6; ++i)
                     out6[i] += f * r.m_dValue[i];
                 if (r.IsLifted())
                     lifted = 1;
             });
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    const double fm = UnitSystem::Factor(UnitSystem::Moment);
    for (int i = 0; i < 6; ++i)
        out6[i] /= i < 3 ? ff : fm;
}
