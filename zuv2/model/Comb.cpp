/*
 * Superposes the stored basic results for an output load case. SumPairs is the shared loop: for
 * each pair with a nonzero factor it derives a record index from the load number, the per-load
 * count and the element. It checks that index against the model's array of that kind, fetches the
 * record and lets a lambda add factor times its values. Each getter zeroes its output first.
 * Reactions, wall values and orthogonal stresses are then divided into display units; node
 * displacements, member end forces and end displacements stay in stored units. Serialize carries
 * the incremental flag inside the options word.
 */
#include "zuv2/model/Comb.h"

#include "zuv2/model/DStrs.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Results.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>

namespace zuv2 {

IMPLEMENT_SERIAL(CComb, CObject, VERSIONABLE_SCHEMA | 3)

CComb::CComb(const CString& name, int load, double factor)
{
    SetName(name);
    m_nLoad[0] = load;
    m_dFactor[0] = factor;
}

CComb& CComb::operator=(const CComb& other)
{
    // The self-assignment guard skips the field copy.
    if (this != &other) {
        CopyFields(other);
        m_bIncremental = other.m_bIncremental;
    }
    return *this;
}

void CComb::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The incremental flag travels as kIncrementalBit of the options word, and reading masks
        // it back out.
        WriteFields(ar, m_bIncremental ? kIncrementalBit : 0);
        return;
    }
    m_bIncremental = (ReadFields(ar, ar.GetObjectSchema()) & kIncrementalBit) != 0;
}

bool CComb::IsBasicOnly(ModelContext& model) const
{
    // With no results, every case counts as basic. Otherwise the used load numbers must all lie
    // below the stored load count.
    return !model.HasResults() || AllLoadsBelow(model.GetStoredLoadCount(), true);
}

void CComb::UpdateIncrementalFlag(int basicLoadCount)
{
    // The flag is set exactly when some used pair names a load at or beyond basicLoadCount.
    m_bIncremental = !AllLoadsBelow(basicLoadCount, true);
}

namespace {
using ResultKind = ModelContext::ResultKind;

// Calls add(record, factor) with the record of every used pair. An index
// outside the array warns and adds nothing; so does a pair whose product
// overflows (a huge load number read from a file).
template <class Peek, class Add>
void SumPairs(ModelContext& model, const CComb& comb, ResultKind kind, long long perLoad, long long element,
              Peek peek, Add add)
{
    const int size = model.GetResultCount(kind);
    for (int i = 0; i < CComb::kPairCount; ++i) {
        const double factor = comb.m_dFactor[i];
        // A zero-factor pair is skipped before its index is formed, so a stale load number in an
        // empty pair never warns.
        if (factor == 0.0)
            continue;
        const int index = ResultIndex(comb.m_nLoad[i], perLoad, element);
        // The lower bound also rejects the negative index that an overflowing product yields.
        if (index < 0 || index >= size) {
            model.WarnBadResultIndex(kind);
            continue;
        }
        // An empty slot (null record) adds nothing and does not warn.
        if (const auto* record = peek(index))
            add(*record, factor);
    }
}

void SumEndForces(ModelContext& model, const CComb& comb, long long element, double* out)
{
    // Zeroing first makes the output the sum over the used pairs, and all zero when no pair is
    // used.
    std::fill(out, out + CComb::kStrsCount, 0.0);
    SumPairs(model, comb, ResultKind::Strs, model.GetStrsPerLoad(), element,
             [&model](int i) { return model.PeekStrs(i); },
             [out](const CStrs& r, double f) {
                 for (int k = 0; k < CComb::kStrsCount; ++k)
                     out[k] += f * r.m_dValue[k];
             });
}
} // namespace

void CComb::GetNodeDisp(ModelContext& model, int node, double out[kDispCount]) const
{
    std::fill(out, out + kDispCount, 0.0);
    SumPairs(model, *this, ResultKind::Disp, model.GetRecordCount<CNode>(), node,
             [&model](int i) { return model.PeekDisp(i); },
             [out](const CDisp& r, double f) {
                 for (int k = 0; k < kDispCount; ++k)
                     out[k] += f * r.d[k];
             });
}

void CComb::GetMembStrs(ModelContext& model, int member, double out[kStrsCount]) const
{
    SumEndForces(model, *this, member, out);
}

void CComb::GetMembEndDisp(ModelContext& model, int member, double out[kEndDispCount]) const
{
    std::fill(out, out + kEndDispCount, 0.0);
    // End displacements come from the same end-force records as GetMembStrs, read from m_dDerived
    // instead of m_dValue.
    SumPairs(model, *this, ResultKind::Strs, model.GetStrsPerLoad(), member,
             [&model](int i) { return model.PeekStrs(i); },
             [out](const CStrs& r, double f) {
                 for (int k = 0; k < kEndDispCount; ++k)
                     out[k] += f * r.m_dDerived[k];
             });
}

void CComb::GetReaction(ModelContext& model, int node, double out[kReactionCount], int& lifted) const
{
    std::fill(out, out + kReactionCount, 0.0);
    SumPairs(model, *this, ResultKind::Sprt, model.GetRecordCount<CNode>(), node,
             [&model](int i) { return model.PeekSprt(i); },
             [out, &lifted](const CSprt& r, double f) {
                 for (int k = 0; k < kReactionCount; ++k)
                     out[k] += f * r.m_dValue[k];
                 // lifted is only ever set, so the caller must clear it beforehand.
                 if (r.IsLifted())
                     lifted = 1;
             });
    const double ff = UnitSystem::Factor(UnitSystem::Force), fm = UnitSystem::Factor(UnitSystem::Moment);
    out[0] /= ff;
    out[1] /= ff;
    out[2] /= fm;
}

void CComb::GetWallStrs(ModelContext& model, int wallPosition, double out[kStrsCount]) const
{
    // Wall records follow all member records in the end-force array. For example, with 40 members,
    // wall position 2 uses element 42. The sum is formed in long long.
    SumEndForces(model, *this, static_cast<long long>(model.GetRecordCount<CMemb>()) + wallPosition, out);
    const double ff = UnitSystem::Factor(UnitSystem::Force), fm = UnitSystem::Factor(UnitSystem::Moment);
    for (int k = 0; k < kStrsCount; ++k)
        out[k] /= k % 3 == 2 ? fm : ff;
}

void CComb::GetOrthoStrs(ModelContext& model, int member, double out[kOrthoCount]) const
{
    std::fill(out, out + kOrthoCount, 0.0);
    for (int i = 0; i < kPairCount; ++i) {
        const double factor = m_dFactor[i];
        if (factor == 0.0)
            continue;
        // The record is found by member and load number rather than by an array index, so no range
        // warning applies here.
        if (const CDStrs* d = FindDStrs(model, member, m_nLoad[i])) {
            const double values[kOrthoCount] = {d->qyi, d->mzi, d->qyj, d->mzj, d->mzc};
            for (int k = 0; k < kOrthoCount; ++k)
                out[k] += factor * values[k];
        }
    }
    const double ff = UnitSystem::Factor(UnitSystem::Force), fm = UnitSystem::Factor(UnitSystem::Moment);
    for (int k = 0; k < kOrthoCount; ++k)
        out[k] /= k == 0 || k == 2 ? ff : fm;
}

} // namespace zuv2
