/*
 * Computes the axial force, shear and moment at chosen distances along one member for a load
 * combination. Each constructor fills the position list and then collects the member loads that
 * act on the member: direct loads, pieces of chain loads and wall weight loads. SumLoadEffects
 * adds these loads' effects at every position, weighted by the combination factors. CalcStresses
 * then adds the member-end forces of the combination on top of those effects and can track the
 * largest absolute values. SetComb swaps the combination and rebuilds only the wall weights, so
 * the loads already collected stay as they were.
 */
#include "zuv2/loads/DetailStrs.h"

#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/model/Wall.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>

namespace zuv2 {

namespace {

// With no combination every factor is 0, so SumLoadEffects adds no load at all.
double FactorOf(const CComb* comb, int loadNo)
{
    return comb ? comb->GetFactor(loadNo) : 0.0;
}

} // namespace

CDetailStrs::CDetailStrs(ModelContext& model, int member, const CComb* comb, Use use)
    : m_pComb(comb), m_nMember(member)
{
    // The frame diagram uses the rigid-zone, load-point and division positions of BuildPositions
    // instead of the fixed ends, midpoint and focus points below.
    if (use == kFrameDiagram) {
        BuildPositions(model, 4);
        return;
    }
    const double L = MemberLength(model);
    m_Positions.Add(0);
    m_Positions.Add(DetailPositions::ToPosition(L / 2));
    m_Positions.Add(DetailPositions::ToPosition(L));
    if (const CMemb* m = model.PeekRecord<CMemb>(member))
        m_Positions.AddFocusPoints(m->focus, L);
    CollectMemberLoads(model);
}

CDetailStrs::CDetailStrs(ModelContext& model, double x, int member, const CComb* comb)
    : m_pComb(comb), m_nMember(member)
{
    m_Positions.Append(0);
    m_Positions.Append(x);
    m_Positions.Append(MemberLength(model));
    CollectMemberLoads(model);
}

// Positions are appended from end i to end j. Entries of zero or less are skipped. Example: L=6,
// first={1,2}, second={0.5,0.5}, x=3 gives 0, 0.5, 1, 3, 4, 5.5, 6.
CDetailStrs::CDetailStrs(ModelContext& model, int member, const CComb* comb, const double* first,
                         const double* second, double x)
    : m_pComb(comb), m_nMember(member)
{
    const double L = MemberLength(model);
    auto fromI = [&](const double* pair) {
        if (pair && pair[0] > 0)
            m_Positions.Append(pair[0]);
    };
    auto fromJ = [&](const double* pair) {
        if (pair && pair[1] != 0 && L - pair[1] > 0)
            m_Positions.Append(L - pair[1]);
    };
    m_Positions.Append(0);
    fromI(second);
    fromI(first);
    if (x > 0)
        m_Positions.Append(x);
    fromJ(first);
    fromJ(second);
    if (L > 0)
        m_Positions.Append(L);
    CollectMemberLoads(model);
}

double CDetailStrs::MemberLength(ModelContext& model) const
{
    const CMemb* m = model.PeekRecord<CMemb>(m_nMember);
    return m ? m->GetLength(model) : 0.0;
}

void CDetailStrs::BuildPositions(ModelContext& model, int divisions)
{
    const double L = MemberLength(model);
    m_Loads.clear();
    m_Positions.Clear();
    // Only a digits string longer than one character changes m_cDecimals; its second character is
    // used.
    const CString& digits = model.GetCurrentView().m_strDigits;
    if (digits.GetLength() > 1)
        m_cDecimals = digits[1];
    const CMemb* m = model.PeekRecord<CMemb>(m_nMember);
    if (m)
        m_Positions.AddFocusPoints(m->focus, L);
    // Rigid zones are stored in hundredths, so a stored 50 becomes 0.5. A missing member gives
    // zones of 0.
    const double rigidI = m ? m->rigidZone[0] / 100.0 : 0, rigidJ = m ? m->rigidZone[1] / 100.0 : 0;
    m_Positions.Add(0);
    m_Positions.Add(DetailPositions::ToPosition(rigidI));
    m_Positions.Add(DetailPositions::ToPosition(L / 2));
    m_Positions.Add(DetailPositions::ToPosition(L - rigidJ));
    m_Positions.Add(DetailPositions::ToPosition(L));
    CollectMemberLoads(model);
    // The load points need the loads, so the collection must come before this loop.
    for (const CollectedLoad& c : m_Loads)
        m_Positions.AddLoadPoints(c.load->m_nType, c.load->m_dP, L);
    m_Positions.AddDivisions(divisions, L);
}

void CDetailStrs::SetComb(ModelContext& model, const CComb* comb)
{
    m_pComb = comb;
    CollectWallWeights(model);
}

void CDetailStrs::Take(const CMLoad& part, int loadNo)
{
    // With a combination, load numbers it lacks are dropped. Without one, every load is kept but
    // m_bHasLoads stays unset.
    if (m_pComb && !m_pComb->FindLoad(loadNo))
        return;
    m_Loads.push_back({&part, loadNo});
    if (m_pComb)
        m_bHasLoads = true;
}

void CDetailStrs::CollectMemberLoads(ModelContext& model)
{
    if (m_nMember < 0)
        return;
    model.ForEachRecord<CMLoad>([&](const CMLoad& load, int) {
        // A load with a member number sits on that member alone. A negative number marks a chain,
        // whose placed pieces are checked one by one.
        if (load.m_nMember >= 0) {
            if (load.m_nMember == m_nMember)
                Take(load, load.m_nLoadNo);
            return;
        }
        for (int i = 0; i < load.GetPieceCount(); ++i)
            if (const CMLoad* piece = load.GetPiece(i); piece && piece->m_nMember == m_nMember)
                Take(*piece, load.m_nLoadNo);
    });
    CollectWallWeights(model);
}

void CDetailStrs::CollectWallWeights(ModelContext& model)
{
    m_WallLoads.clear();
    m_WallParts.clear();
    const CMemb* member = model.PeekRecord<CMemb>(m_nMember);
    // Both lists are cleared first, so a combination whose self-weight factor is 0 leaves no wall
    // loads behind.
    if (!member || FactorOf(m_pComb, model.GetSelfWeightLoad()) == 0)
        return;
    model.ForEachRecord<CWall>([&](const CWall& wall, int) {
        if (!wall.HasWeightLoads() || !wall.MayCarryWeightOn(model, *member))
            return;
        std::vector<std::unique_ptr<CMLoad>> loads;
        // A wall whose loads cannot be placed gives none; the analysis
        // refuses such a frame.
        if (wall.MakeWeightMemberLoads(model, loads) <= 0)
            return;
        // m_WallParts points into these loads and their pieces. Moving the unique_ptr keeps each
        // load at its address, so those pointers stay valid while m_WallLoads holds the loads.
        for (auto& load : loads) {
            if (load->m_nMember == m_nMember)
                m_WallParts.push_back(load.get());
            for (int i = 0; i < load->GetPieceCount(); ++i)
                if (const CMLoad* piece = load->GetPiece(i); piece && piece->m_nMember == m_nMember)
                    m_WallParts.push_back(piece);
            m_WallLoads.push_back(std::move(load));
        }
    });
}

void CDetailStrs::SumLoadEffects(ModelContext& model, SectionForces* out) const
{
    const int n = m_Positions.Count();
    // out must have room for one entry per position.
    std::fill(out, out + n, SectionForces{});
    auto addAtPositions = [&](const CMLoad& load, double f) {
        for (int k = 0; k < n; ++k)
            load.AddSectionForces(model, m_Positions.DistanceAt(k), f, out[k]);
    };
    for (const CollectedLoad& c : m_Loads) {
        const double f = FactorOf(m_pComb, c.loadNo);
        if (f != 0)
            addAtPositions(*c.load, f);
    }
    const int selfWeightLoad = model.GetSelfWeightLoad();
    const double fs = FactorOf(m_pComb, selfWeightLoad);
    if (const CMemb* m = model.PeekRecord<CMemb>(m_nMember); m && fs != 0 && m->weight != 0) {
        // The member's weight acts as a uniform load along global Z with its sign reversed, scaled
        // by the self-weight factor.
        CMLoad weight(model, m_nMember, selfWeightLoad);
        weight.m_nType = memberload::kUniform;
        weight.m_nDirection = CMLoad::kGlobalZ;
        weight.m_dP[0] = -m->weight;
        addAtPositions(weight, fs);
    }
    if (fs != 0)
        for (const CMLoad* part : m_WallParts)
            addAtPositions(*part, fs);
    const double F = UnitSystem::Factor(UnitSystem::Force), M = UnitSystem::Factor(UnitSystem::Moment);
    for (int k = 0; k < n; ++k) {
        out[k].N /= F;
        out[k].Q /= F;
        out[k].M /= M;
    }
}

void CDetailStrs::CalcStresses(ModelContext& model, SectionForces* out, double* maxima, double* maxPositions) const
{
    const int n = m_Positions.Count();
    if (n == 0)
        return;
    double E[CComb::kStrsCount] = {};
    if (m_pComb)
        m_pComb->GetMembStrs(model, m_nMember, E);
    SumLoadEffects(model, out);
    // Copied before the loop, because the loop overwrites out[0] first.
    const SectionForces start = out[0];
    const double L = MemberLength(model);
    const double F = UnitSystem::Factor(UnitSystem::Force), M = UnitSystem::Factor(UnitSystem::Moment);
    const double Mi = E[kCi] / M, Mj = E[kCj] / M;
    for (int k = 0; k < n; ++k) {
        const double t = m_Positions.DistanceAt(k);
        SectionForces& s = out[k];
        // N and Q are shifted so that the value at out[0] equals the combination's end-i force,
        // and the load effects are kept relative to that point.
        s.N = E[kNi] / F - start.N + s.N;
        s.Q = E[kQi] / F - start.Q + s.Q;
        // The end moments run linearly from Mi at t=0 to -Mj at t=L. Example: Mi=10, Mj=4, L=5,
        // t=2.5 gives 10-14*0.5=3, plus the load moment.
        s.M = Mi - (Mj + Mi) * (L > 0 ? t / L : 0) + s.M;
        if (!maxima)
            continue;
        const double values[3] = {s.N, s.Q, s.M};
        for (int c = 0; c < 3; ++c) {
            // The caller's starting maxima are the threshold. Only a strict increase moves a
            // maximum, so on ties the first position is kept.
            if (std::fabs(values[c]) > maxima[c]) {
                maxima[c] = std::fabs(values[c]);
                if (maxPositions)
                    maxPositions[c] = t;
            }
        }
    }
}

} // namespace zuv2
