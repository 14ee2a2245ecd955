#include "zuv3/loads/DetailStrs.h"

#include "zuv3/model/ModelContext.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_common/units/Units.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Positions = DetailPositions;

// The load number's factor in the case; 0 without a case.
double FactorOf(const CComb* comb, int loadNo)
{
    return comb ? comb->GetFactor(loadNo) : 0.0;
}

// Adds f times the load's simple-span forces at every position.
void AddLoadAtPositions(ModelContext& model, const CMLoad& load, double f, const std::vector<int32_t>& positions, SectionForces* out)
{
    for (size_t k = 0; k < positions.size(); ++k)
        load.AddSectionForces(model, units::FromHundredths(std::abs(positions[k])), f, out[k]);
}

// Calls f for the load itself when it lies on the member, and for each piece
// of a chain load that does.
template <class F>
void ForEachPartOnMember(const CMLoad& load, int member, F&& f)
{
    if (load.IsChain()) {
        for (int i = 0; i < load.GetPieceCount(); ++i)
            if (const CMLoad* piece = load.GetPiece(i); piece && piece->m_nMember == member)
                f(*piece);
    } else if (load.m_nMember == member) {
        f(load);
    }
}

// Calls f(load, load number) for every member load, then every load that
// floor loads and then floor framings generate, in table order.
template <class F>
void ForEachModelLoad(ModelContext& model, F&& f)
{
    model.ForEachRecord<CMLoad>([&](CMLoad& load, int) { f(load, load.m_nLoadCase); });
    model.ForEachRecord<CSLoad>([&](CSLoad& floor, int) {
        for (int i = 0; i < floor.GetGeneratedCount(); ++i)
            f(floor.GetGenerated(i), floor.m_nLoadCase);
    });
    model.ForEachRecord<CSlab>([&](CSlab& slab, int) {
        for (int i = 0; i < slab.GetGeneratedCount(); ++i)
            f(slab.GetGenerated(i), slab.m_nLoadCase);
    });
}

} // namespace

MemberLoadIndex::MemberLoadIndex(ModelContext& model)
{
    ForEachModelLoad(model, [&](const CMLoad& load, int loadNo) { Add(load, loadNo); });
}

void MemberLoadIndex::Add(const CMLoad& load, int loadNo)
{
    const auto add = [&](const CMLoad& part) {
        if (part.m_nMember < 0)
            return;
        const size_t m = static_cast<size_t>(part.m_nMember);
        if (m >= m_ByMember.size())
            m_ByMember.resize(m + 1);
        m_ByMember[m].push_back({&part, loadNo});
    };
    if (load.IsChain()) {
        for (int i = 0; i < load.GetPieceCount(); ++i)
            if (const CMLoad* piece = load.GetPiece(i))
                add(*piece);
    } else {
        add(load);
    }
}

const std::vector<MemberLoadIndex::Entry>* MemberLoadIndex::Find(int m) const
{
    if (m < 0)
        return nullptr;
    return static_cast<size_t>(m) < m_ByMember.size() ? &m_ByMember[static_cast<size_t>(m)] : &m_None;
}

CDetailStrs::CDetailStrs() : m_Font(MakeDefaultFont(80))
{
}

CDetailStrs::CDetailStrs(ModelContext& model, int member, const CComb* comb, Use use, const MemberLoadIndex* index)
    : m_Font(MakeDefaultFont(80))
{
    m_nMember = member;
    m_pComb = comb;
    if (use == kFrameDiagram) {
        BuildPositions(model, 4, index);
        return;
    }
    const double L = GetMemberLength(model);
    AddPosition(0);
    AddPosition(Positions::ToPosition(L * 0.5));
    AddPosition(Positions::ToPosition(L));
    AddFocusPoints(model, L);
    CollectMemberLoads(model, index);
}

CDetailStrs::CDetailStrs(ModelContext& model, int member, const CComb* comb, double position)
    : m_Font(MakeDefaultFont(80))
{
    m_nMember = member;
    m_pComb = comb;
    AppendPosition(0);
    AppendPosition(position);
    AppendPosition(GetMemberLength(model));
    CollectMemberLoads(model);
}

CDetailStrs::CDetailStrs(ModelContext& model, int member, const CComb* comb, double ai, double aj, double bi,
                         double bj, double m)
    : m_Font(MakeDefaultFont(80))
{
    m_nMember = member;
    m_pComb = comb;
    const double L = GetMemberLength(model);
    AppendPosition(0);
    if (bi > 0)
        AppendPosition(bi);
    if (ai > 0)
        AppendPosition(ai);
    if (m > 0)
        AppendPosition(m);
    if (aj > 0)
        AppendPosition(L - aj);
    if (bj > 0)
        AppendPosition(L - bj);
    AppendPosition(L);
    CollectMemberLoads(model);
}

CDetailStrs::~CDetailStrs() = default;

double CDetailStrs::GetMemberLength(ModelContext& model) const
{
    const CMemb* memb = model.GetMemb(m_nMember);
    return memb ? memb->GetLength(model) : 0.0;
}

void CDetailStrs::AppendPosition(double cm)
{
    m_Positions.Append(cm);
}

void CDetailStrs::AddPosition(int position)
{
    m_Positions.Add(position);
}

void CDetailStrs::BuildPositions(ModelContext& model, int divisions, const MemberLoadIndex* index)
{
    m_Loads.clear();
    m_Positions.Clear();
    if (model.GetCurrentView().m_strDecimals.GetLength() > 1)
        m_szDecimals[0] = model.GetCurrentView().m_strDecimals[1];
    const double L = GetMemberLength(model);
    AddFocusPoints(model, L);
    AddPosition(0);
    AddPosition(Positions::ToPosition(L * 0.5));
    AddPosition(Positions::ToPosition(L));
    CollectMemberLoads(model, index);
    for (const CollectedLoad& c : m_Loads)
        AddLoadPositions(*c.load, L);
    m_Positions.AddDivisions(divisions, L);
}

void CDetailStrs::AddFocusPoints(ModelContext& model, double L)
{
    if (const CMemb* memb = model.GetMemb(m_nMember))
        m_Positions.AddFocusPoints(memb->m_nFocusPoint, L);
}

void CDetailStrs::AddLoadPositions(const CMLoad& load, double L)
{
    double P[6] = {0, 0, 0, 0, 0, 0};
    load.GetParameters(P);
    m_Positions.AddLoadPoints(load.m_nType, P, L);
}

void CDetailStrs::CollectLoad(const CMLoad& load, int loadNo)
{
    if (m_pComb && !m_pComb->FindLoad(loadNo))
        return;
    ForEachPartOnMember(load, m_nMember, [&](const CMLoad& part) {
        m_Loads.push_back({&part, loadNo});
        if (m_pComb)
            m_bHasLoads = true;
    });
}

void CDetailStrs::CollectMemberLoads(ModelContext& model, const MemberLoadIndex* index)
{
    if (const std::vector<MemberLoadIndex::Entry>* loads = index ? index->Find(m_nMember) : nullptr) {
        for (const MemberLoadIndex::Entry& e : *loads) {
            if (m_pComb && !m_pComb->FindLoad(e.loadNo))
                continue;
            m_Loads.push_back({e.load, e.loadNo});
            if (m_pComb)
                m_bHasLoads = true;
        }
        return;
    }
    ForEachModelLoad(model, [&](const CMLoad& load, int loadNo) { CollectLoad(load, loadNo); });
}

void CDetailStrs::SumLoadEffects(ModelContext& model, SectionForces* out) const
{
    std::fill(out, out + m_Positions.Values().size(), SectionForces{});
    for (const CollectedLoad& c : m_Loads) {
        const double f = FactorOf(m_pComb, c.loadNo);
        if (f != 0)
            AddLoadAtPositions(model, *c.load, f, m_Positions.Values(), out);
    }
    const int selfWeightLoad = model.GetCalcOption(ModelContext::kSelfWeightLoad);
    const double fs = FactorOf(m_pComb, selfWeightLoad);
    if (fs != 0) {
        if (const CMemb* memb = model.GetMemb(m_nMember); memb && memb->m_dWeightPerLength != 0) {
            CMLoad weight(model, m_nMember, selfWeightLoad, CMLoad::kUniform);
            weight.m_nDirection = CMLoad::kGlobalZ;
            weight.m_dP[0] = -memb->m_dWeightPerLength;
            AddLoadAtPositions(model, weight, fs, m_Positions.Values(), out);
        }
        model.ForEachRecord<CWall>([&](CWall& wall, int) {
            if (wall.m_dWeightPerArea == 0 || wall.m_nLoadRule == CWall::kIgnore)
                return;
            const int count = std::clamp(static_cast<int>(wall.m_nWeightLoadCount), 0, 2);
            for (int i = 0; i < count; ++i)
                ForEachPartOnMember(wall.m_WeightLoad[i], m_nMember,
                                    [&](const CMLoad& part) { AddLoadAtPositions(model, part, fs, m_Positions.Values(), out); });
        });
    }
    const double F = UnitSystem::Factor(UnitSystem::Force);
    const double M = UnitSystem::Factor(UnitSystem::Moment);
    for (size_t k = 0; k < m_Positions.Values().size(); ++k) {
        SectionForces& s = out[k];
        s.N /= F;
        s.Qy /= F;
        s.Qz /= F;
        s.T /= M;
        s.My /= M;
        s.Mz /= M;
    }
}

void CDetailStrs::CalcStresses(ModelContext& model, SectionForces* out, double* maxima, double* maxPositions) const
{
    if (m_Positions.Count() == 0)
        return;
    MemberForceVector V{};
    if (m_pComb)
        m_pComb->GetMembStrs(model, m_nMember, V);
    SumLoadEffects(model, out);
    const SectionForces E0 = out[0];
    const double L = GetMemberLength(model);
    for (size_t k = 0; k < m_Positions.Values().size(); ++k) {
        const double x = units::FromHundredths(std::abs(m_Positions.Values()[k]));
        SectionForces& s = out[k];
        s.N = V[kCmqNi] + s.N - E0.N;
        s.Qy = V[kCmqQyi] + s.Qy - E0.Qy;
        s.Qz = V[kCmqQzi] + s.Qz - E0.Qz;
        s.T = V[kCmqTi] + s.T - E0.T;
        s.My = (V[kCmqMyi] + V[kCmqMyj]) * x / L - V[kCmqMyi] + s.My;
        s.Mz = V[kCmqMzi] - (V[kCmqMzi] + V[kCmqMzj]) * x / L + s.Mz;
        if (!maxima)
            continue;
        const double values[6] = {s.N, s.Qy, s.Qz, s.T, s.My, s.Mz};
        for (int c = 0; c < 6; ++c) {
            if (std::fabs(values[c]) > maxima[c]) {
                maxima[c] = std::fabs(values[c]);
                if (maxPositions)
                    maxPositions[c] = x;
            }
        }
    }
}
