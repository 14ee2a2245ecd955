// The solution of one load case on the band of the free equations:
// triangulation with the unstable-frame tests, reduction and back
// substitution with the displacement limits, prescribed and tied
// displacements, and the displacements of skewed supports turned back to
// global axes.
//
// The messages name the unknown a solver that keeps every unknown (held and
// tied ones as identity rows, the group unknowns after the nodes) would
// name: rows without stiffness are listed in that order, an unstable row is
// the first that order meets, and the displacement limits are tested in the
// order of its back substitution.
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/analysis/ZUVEngineSupport.h"
#include "zuv3/analysis/ZUVWork.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv_common/solver/BandSolver.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/ZUV.h"
#include "zuv3/resources/strings/EngineIds.h"

#include <algorithm>
#include <memory>

namespace {

// The node number shown for unknown e (from 1) and the label of its DOF.
CString NodeUnknownText(const ZUVWork& w, const wchar_t* format, int e)
{
    return CString::Formatted(format, w.nodeOfEquation[size_t(e / 6)] + 1, engine::DofLabel(e % 6));
}

// The group of a group unknown (from 0).
int GroupOf(const ZUVWork& w, int e)
{
    return w.groups[size_t(e - 6 * w.nodeCount)].group;
}

// Message 3163 naming the group of a group unknown.
CString GroupText(const ZUVWork& w, int e)
{
    return CString::Formatted(LoadResString(strid::kMsgUnstableGroup).GetString(), GroupOf(w, e) + 1);
}

// The unstable frame at unknown e: at a node and its degree of freedom, or
// at a group.
Message Unstable(const ZUVWork& w, int e)
{
    if (e < 6 * w.nodeCount)
        return Message::Of(strid::kMsgUnstableNode, w.nodeOfEquation[size_t(e / 6)] + 1, engine::DofLabel(e % 6));
    return Message::Of(strid::kMsgUnstableGroup, GroupOf(w, e) + 1);
}

// The progress of the solver: position, then the cancel question. A
// confirmed cancel stops the solver; the work is released after it returned.
BandProgress SolverProgress(StressCalcRun& run, bool& cancelled)
{
    return [&run, &cancelled](int position) {
        CurrentProgress().SetPos(position);
        if (run.CancelConfirmed()) {
            cancelled = true;
            return false;
        }
        return true;
    };
}

// The unknowns (full indexes) of band equations, in ascending order.
std::vector<int> UnknownsOf(const ZUVWork& w, const std::vector<int>& equations)
{
    std::vector<int> unknowns;
    unknowns.reserve(equations.size());
    for (int e : equations)
        unknowns.push_back(w.numbering.FullOf(e));
    std::sort(unknowns.begin(), unknowns.end());
    return unknowns;
}

} // namespace

StepStatus StressCalcRun::EliminateForward(int /*n*/)
{
    ZUVWork& w = m_work;
    std::vector<int> empty, coupled;
    FindZeroRows(w.band, empty, coupled);
    if (!coupled.empty()) {
        // A zero pivot with a coupling: unstable at the first such unknown.
        const Message unstable = Unstable(w, UnknownsOf(w, coupled).front());
        ReleaseWork();
        return StepStatus::Failed(unstable);
    }
    const std::vector<int> repaired = UnknownsOf(w, empty);
    for (int e : empty)
        w.band.Row(e)[0] = 1.0;
    if (!repaired.empty()) {
        // Rows without any stiffness: listed, and the user decides.
        CString text;
        for (size_t i = 0; i < repaired.size(); ++i) {
            const int e = repaired[i];
            if (e < 6 * w.nodeCount)
                text += NodeUnknownText(w, i == 0 ? LoadResString(strid::kMsgUnstableNode).GetString() : L",%i(%s)", e);
            else
                text += (i == 0 ? CString() : CString(L",")) + GroupText(w, e);
        }
        text += L"\n";
        text += LoadResString(strid::kMsgCancelQuestion);
        if (m_questions.unstableRows && m_questions.unstableRows(Message::Text(text, strid::kMsgUnstableNode))) {
            ReleaseWork();
            return StepStatus::Stopped();
        }
    }
    bool cancelled = false;
    FactorOptions options;
    options.threads = w.threads;
    options.envelope = &w.envelope;
    const BandResult r = FactorBand(w.band, SolverProgress(*this, cancelled), options);
    if (r.ok())
        return StepStatus::Done();
    StepStatus status = StepStatus::Stopped();
    if (r.status == BandStatus::Unstable)
        status = StepStatus::Failed(Unstable(w, UnstableUnknown(r.equation, repaired)));
    ReleaseWork();
    return status;
}

int StressCalcRun::UnstableUnknown(int e, const std::vector<int>& repairedUnknowns)
{
    ZUVWork& w = m_work;
    const int unknown = w.numbering.FullOf(e);
    // Without group unknowns among the nodes both orders are one.
    const int nb = int(w.groups.size()), n = w.numbering.Size();
    bool among = false;
    for (int b = 0; b < nb && !among; ++b)
        among = w.EquationOf(6 * w.nodeCount + b) < n - nb;
    if (!among)
        return unknown;
    // The band of the present state, built again in the other order: the
    // members with their factors of the moment, less those released, the
    // supports as they hold and the rows repaired before.
    try {
        w.band.Release();
        NumberEquations(false, false, true);
        w.band.Allocate(w.numbering.Layout());
        AssembleElements(false);
        ApplySupports();
        for (int full : repairedUnknowns)
            if (const int q = w.EquationOf(full); q >= 0)
                w.band.Row(q)[0] = 1.0;
        FactorOptions options;
        options.threads = w.threads;
        const BandResult r = FactorBand(w.band, {}, options);
        if (r.status == BandStatus::Unstable)
            return w.numbering.FullOf(r.equation);
    } catch (const std::bad_alloc&) {
    }
    return unknown;
}

StepStatus StressCalcRun::SolveBand(int k, int /*n*/, int base, int span)
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    DisplacementLimits limits;
    limits.translation = double(doc.m_CalcOption[7]);
    const float rotation = float(doc.m_CalcOption[8]) / 1000.0f;
    limits.rotation = double(rotation);
    limits.firstNodeRotation = 3;
    std::unique_ptr<bool[]> isRotation(new bool[w.groups.size() + 1]);
    for (size_t t = 0; t < w.groups.size(); ++t)
        isRotation[t] = w.groups[t].dof >= 3;
    limits.groupIsRotation = isRotation.get();

    // The case's loads at the equations; the displacements back at their
    // unknowns, 0 at every other.
    w.numbering.Gather(w.Load(k), w.rhs.data());
    bool cancelled = false;
    const bool envelope = w.envelope.size() == size_t(w.band.Size());
    const BandResult r = ::SolveBand(w.band, w.rhs.data(), w.displacement.data(), double(base), double(span),
                                     SolverProgress(*this, cancelled), envelope ? w.envelope.data() : nullptr);
    if (!r.ok()) {
        ReleaseWork();
        return StepStatus::Stopped();
    }
    std::fill(w.solution.begin(), w.solution.end(), 0.0);
    w.numbering.Scatter(w.displacement.data(), w.solution.data());

    const int Nn = 6 * w.nodeCount;
    const int beyond = FirstLimitExceeded(w.solution.data(), Nn, 6, int(w.groups.size()), limits);
    if (beyond < 0)
        return StepStatus::Done();
    StepStatus status = beyond < Nn
        ? StepStatus::Failed(strid::kMsgLimitExceeded, float(doc.m_CalcOption[7]), rotation,
                             w.nodeOfEquation[size_t(beyond / 6)] + 1, engine::DofLabel(beyond % 6))
        : StepStatus::Failed(strid::kMsgUnstableGroup, GroupOf(w, beyond) + 1);
    ReleaseWork();
    return status;
}

StepStatus StressCalcRun::SolveLoadCase(int k, int base, int span)
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    if (StepStatus solved = SolveBand(k, w.band.Size(), base, span); !solved.ok())
        return solved;
    double* d = w.solution.data();

    // Prescribed displacements (not at a lifted support's free Z).
    doc.ForEachRecord<CNDisp>([&](CNDisp& f, int) {
        if (f.m_nLoadNo != k || f.m_nNode < 0 || f.m_nNode >= w.nodeCount)
            return;
        const CNode* node = doc.PeekRecord<CNode>(f.m_nNode);
        for (int dof = 0; dof < 6; ++dof)
            if (f.m_dDisplacement[dof] != 0.0 && (!node || engine::IsFixedDof(*node, dof)))
                d[6 * w.nodeMap[size_t(f.m_nNode)] + dof] = f.m_dDisplacement[dof];
    });

    // Tied displacements from the group unknowns.
    const int Nn = 6 * w.nodeCount;
    for (size_t t = 0; t < w.groups.size(); ++t) {
        const GroupUnknown& u = w.groups[t];
        const CGroup* g = doc.PeekRecord<CGroup>(u.group);
        if (!g)
            continue;
        const bool rigid = g->IsRigidFloor();
        // A rigid floor sets X, Y and Rz of its nodes once, at its first unknown.
        if (rigid && u.dof != 0)
            continue;
        const int bx = rigid ? engine::GroupUnknownIndex(w, u.group, 0) : -1;
        const int by = rigid ? engine::GroupUnknownIndex(w, u.group, 1) : -1;
        const int br = rigid ? engine::GroupUnknownIndex(w, u.group, 5) : -1;
        for (int s = 0; s < g->m_Nodes.GetSize(); ++s) {
            const int p = int(g->m_Nodes[s]);
            const CNode* node = doc.PeekRecord<CNode>(p);
            if (!node || p >= w.nodeCount)
                continue;
            const int e0 = 6 * w.nodeMap[size_t(p)];
            if (!rigid) {
                d[e0 + u.dof] = d[Nn + int(t)];
                continue;
            }
            const double theta = br >= 0 ? d[br] : 0.0;
            const double X = node->m_nX / 100.0, Y = node->m_nY / 100.0;
            d[e0] = (bx >= 0 ? d[bx] : 0.0) - Y * theta;
            d[e0 + 1] = (by >= 0 ? d[by] : 0.0) + X * theta;
            d[e0 + 5] = theta;
        }
    }

    if (CheckCancel())
        return StepStatus::Stopped();
    return StepStatus::Done();
}

void StressCalcRun::RestoreSkewDisplacements()
{
    ZUVWork& w = m_work;
    for (const SkewSupport& s : w.skew)
        engine::ToGlobalAxes(s.Ts, w.solution.data() + 6 * w.nodeMap[size_t(s.node)]);
}
