/*
 * Runs the pushover loop on PlaneStressRun's engine. Run checks the refusals, clears earlier
 * incremental records, resets every member, assembles the intact band and loads the long-term
 * forces. Each pass then calls SolveStep for a unit load, scales the step by the smallest factor
 * to a strength, drift or displacement limit, turns the yielded components into hinges and
 * reassembles their members. StoreRecords appends the accumulated result as one case, and the
 * release lambda frees the work on each exit. The m_ vectors carry the state from one step to the
 * next.
 */
#include "zuv2/analysis/PlaneIncremental.h"

#include "framework/base/Services.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Results.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/resources/strings/DocumentFileIds.h"
#include "zuv2/resources/strings/EngineIds.h"
#include "zuv2/resources/strings/IncrementalIds.h"
#include "zuv_common/solver/BandSolver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

namespace zuv2 {

namespace {

constexpr double kNever = 1e100;   // no strength or limit can be reached
constexpr double kAlready = 1e-5;  // a force already at or beyond its strength
constexpr double kSameStep = 1.001; // components within 0.1 % of the step's factor yield with it

// The stiffness factor and the yield step of each of the six yield factors
// (axial at i and j, shear at i and j, bending at i, bending at j).
constexpr int kComponentOf[6] = {0, 0, 1, 1, 2, 3};

// The factor at which x + a d reaches +limit (d > 0) or -limit (d < 0).
double FactorToLimit(double x, double d, double limit)
{
    // Worked example: x = 2, d = 0.5 and limit = 3 give max(1.5 − 1, −1 − 1.5) / 0.25 = 2, and 2 +
    // 2·0.5 = 3; with d = −0.5 the result is 10, which reaches −3. A value already beyond the
    // limit in the direction of d gives a negative factor.
    return std::max(limit * d - x * d, -x * d - limit * d) / (d * d);
}

} // namespace

PlaneIncrementalRun::PlaneIncrementalRun(CZUV2Doc& doc, IncrementalQuestions questions)
    // The engine asks nothing: the run polls for a cancel itself.
    : m_doc(doc), m_questions(std::move(questions)), m_engine(doc, PlaneQuestions{})
{
}

// True only when a cancel was requested and the cancel question exists and answers yes; with no
// question set, a request never stops the run.
bool PlaneIncrementalRun::CancelConfirmed()
{
    if (!CurrentProgress().CancelRequested())
        return false;
    return m_questions.cancel && m_questions.cancel(Message::Of(strid::kMsgStopCalculation));
}

// Nothing changes here. An uplift support, or no nodal load of the increment number, refuses the
// run; other loads of that number stop it unless ignoreOtherLoads exists and answers yes.
StepStatus PlaneIncrementalRun::CheckRefusals(const IncrementalSettings& s)
{
    CZUV2Doc& doc = m_doc;
    for (int i = 0; i < doc.GetRecordCount<CNode>(); ++i)
        if (m_engine.IsUplift(i))
            return StepStatus::Failed(strid::kMsgNoUpliftInIncremental);
    bool nodal = false;
    doc.ForEachRecord<CNLoad>([&](const CNLoad& l, int) { nodal = nodal || l.m_nLoadNo == s.incrementLoad; });
    if (!nodal)
        return StepStatus::Failed(strid::kMsgNoIncrementLoad);
    bool other = false;
    doc.ForEachRecord<CMLoad>([&](const CMLoad& l, int) { other = other || l.m_nLoadNo == s.incrementLoad; });
    doc.ForEachRecord<CTLoad>([&](const CTLoad& l, int) { other = other || l.m_nLoadNo == s.incrementLoad; });
    doc.ForEachRecord<CNDisp>([&](const CNDisp& d, int) { other = other || d.loadNo == s.incrementLoad; });
    doc.ForEachRecord<CHinji>([&](const CHinji& h, int) { other = other || h.loadNo == s.incrementLoad; });
    if (other && !(m_questions.ignoreOtherLoads && m_questions.ignoreOtherLoads(Message::Of(strid::kMsgIgnoreOtherLoads))))
        return StepStatus::Stopped();
    return StepStatus::Done();
}

// Results lie case by case: C blocks of N node records and C blocks of E element records, with E
// the header stride that StoreRecords sets. Everything past the C blocks is deleted, e.g. C = 3
// and N = 10 keep 30 displacement records.
void PlaneIncrementalRun::DeleteIncrementalRecords()
{
    CZUV2Doc& doc = m_doc;
    const int C = std::max(doc.m_nBasicLoadCount, 0);
    const int N = doc.GetRecordCount<CNode>(), E = doc.m_ZUV.count[PlaneHeaderFields::kResultStride];
    auto cut = [](auto& array, int keep) {
        // The arrays own their records, so each one is deleted before the size drops.
        for (int t = keep; t < array.GetSize(); ++t)
            delete array[t];
        if (array.GetSize() > keep)
            array.SetSize(keep);
    };
    cut(doc.m_DispArray, C * N);
    cut(doc.m_StrsArray, C * E);
    cut(doc.m_SprtArray, C * N);
}

void PlaneIncrementalRun::BuildIncrementLoads(int load)
{
    const int N = m_engine.m_nodeCount;
    m_load.assign(size_t(kNodeDofs * N), 0.0);
    m_doc.ForEachRecord<CNLoad>([&](const CNLoad& l, int) {
        // Several records on one node add up; a record whose node is outside 0..N-1 is skipped.
        if (l.m_nLoadNo != load || l.m_nNode < 0 || l.m_nNode >= N)
            return;
        double* at = &m_load[size_t(kNodeDofs * l.m_nNode)];
        at[0] += l.m_dPX;
        at[1] += l.m_dPZ;
        at[2] += l.m_dMY;
    });
}

bool PlaneIncrementalRun::SolveStep(IncrementalEnd& reason)
{
    PlaneStressRun& g = m_engine;
    const int N = g.m_nodeCount, nb = int(g.m_groupUnknowns.size());
    {
        StepClock clock(m_times.bandCopy);
        // The assembled band stays unfactorised in g.m_band, so later steps can take yielded
        // members out of it and put them back.
        m_factored = g.m_band;
    }
    {
        StepClock clock(m_times.factorisation);
        // A node at which every member end is pinned, by its end code or by
        // a hinge, holds its rotation when nothing else turns it: the
        // frame is no mechanism for that. A moment on such a node is one.
        for (int i = 0; i < N; ++i) {
            // A zero diagonal on a free, untied rotation means no member end stiffens it; held
            // rotations (eq < 0) and tied rotations are left to their constraint.
            const int eq = g.m_numbering.EquationOf(kNodeDofs * g.m_map[size_t(i)] + 2);
            if (eq < 0 || m_factored.Get(eq, eq) != 0.0 || g.m_tieOf[size_t(kNodeDofs * g.m_map[size_t(i)] + 2)] >= 0)
                continue;
            // A moment on such a rotation cannot be resisted, so the step ends as a mechanism;
            // otherwise the copy gets a unit diagonal so that the exact-zero pivot rule does not
            // stop on it.
            if (m_load[size_t(kNodeDofs * i + 2)] != 0.0) {
                reason = IncrementalEnd::Mechanism;
                return false;
            }
            *m_factored.StiffnessAt(eq, eq) = 1.0;
        }
        FactorOptions options;
        options.exactZeroPivot = true;
        bool cancelled = false;
        const BandResult r = FactorBand(
            m_factored,
            [&](int) {
                cancelled = CancelConfirmed();
                return !cancelled;
            },
            options);
        // Cancel is checked first. A zero pivot at the last equation is ZeroDivision and any
        // earlier one is Mechanism, e.g. with 120 equations a failure at 119 is ZeroDivision.
        if (!r.ok()) {
            reason = cancelled ? IncrementalEnd::Cancelled
                     : r.equation == m_factored.Size() - 1 ? IncrementalEnd::ZeroDivision
                                                           : IncrementalEnd::Mechanism;
            return false;
        }
    }

    StepClock clock(m_times.solution);
    // The load over the unknowns: node axes, tied directions on their group.
    const int full = g.m_numbering.FullSize();
    std::vector<double> F(size_t(full), 0.0);
    // Each at[r] is R transposed times P, which turns the node's global load into its own axes.
    for (int i = 0; i < N; ++i) {
        const Matrix3& R = g.Axes(i);
        const double* P = &m_load[size_t(kNodeDofs * i)];
        double* at = &F[size_t(kNodeDofs * g.m_map[size_t(i)])];
        for (int r = 0; r < kNodeDofs; ++r)
            at[r] = R(0, r) * P[0] + R(1, r) * P[1] + R(2, r) * P[2];
    }
    // A tied direction's load moves onto its group's unknown and is then zeroed, so it is counted
    // once.
    for (int u = 0; u < kNodeDofs * N; ++u)
        if (g.m_tieOf[size_t(u)] >= 0) {
            F[size_t(kNodeDofs * N + g.m_tieOf[size_t(u)])] += F[size_t(u)];
            F[size_t(u)] = 0;
        }
    const size_t n = size_t(g.m_numbering.Size());
    std::vector<double> rhs(n), x(n);
    // Gather keeps the band equations of the full vector; Scatter puts the solution back into a
    // vector that starts at zero.
    g.m_numbering.Gather(F.data(), rhs.data());
    bool cancelled = false;
    const BandResult r = SolveBand(m_factored, rhs.data(), x.data(), 0, 0, [&](int) {
        cancelled = CancelConfirmed();
        return !cancelled;
    });
    if (!r.ok()) {
        reason = IncrementalEnd::Cancelled;
        return false;
    }
    std::vector<double> sol(size_t(full), 0.0);
    g.m_numbering.Scatter(x.data(), sol.data());
    // Held directions read 0 and tied ones copy their group's value, so every node direction has a
    // displacement for the limit test.
    for (int p = 0; p < N; ++p)
        for (int d = 0; d < kNodeDofs; ++d) {
            const int u = kNodeDofs * p + d;
            if (g.m_numbering.Kind(p, d) == UnknownKind::Held)
                sol[size_t(u)] = 0.0;
            else if (g.m_tieOf[size_t(u)] >= 0)
                sol[size_t(u)] = sol[size_t(kNodeDofs * N + g.m_tieOf[size_t(u)])];
        }
    // A solution beyond the displacement limits: the frame has become a
    // mechanism (a hinge's stiffness is all that holds it).
    DisplacementLimits limits;
    limits.translation = double(m_doc.m_CalcOption[7]);
    limits.rotation = double(float(m_doc.m_CalcOption[8]) / 1000.0f);
    limits.firstNodeRotation = 2;
    // The spare entry keeps data() valid when nb = 0; a group is rotational when its direction is
    // 2.
    std::vector<char> isRotation(size_t(nb) + 1, 0);
    for (int b = 0; b < nb; ++b)
        isRotation[size_t(b)] = g.m_groupUnknowns[size_t(b)][1] == 2;
    static_assert(sizeof(bool) == sizeof(char));
    limits.groupIsRotation = reinterpret_cast<const bool*>(isRotation.data());
    // Any unknown past its limit, whether node or group, ends the step as a mechanism.
    if (FirstLimitExceeded(sol.data(), kNodeDofs * N, kNodeDofs, nb, limits) >= 0) {
        reason = IncrementalEnd::Mechanism;
        return false;
    }
    m_stepDisp.assign(size_t(kNodeDofs * N), 0.0);
    // Each out[r] is R times the node's own values, which puts the step's displacements back in
    // global axes.
    for (int i = 0; i < N; ++i) {
        const Matrix3& R = g.Axes(i);
        const double* own = &sol[size_t(kNodeDofs * g.m_map[size_t(i)])];
        double* out = &m_stepDisp[size_t(kNodeDofs * i)];
        for (int r = 0; r < kNodeDofs; ++r)
            out[r] = R(r, 0) * own[0] + R(r, 1) * own[1] + R(r, 2) * own[2];
    }
    return true;
}

void PlaneIncrementalRun::StoreRecords(int extraLoad)
{
    // Appends N displacement, N support and E element records with load number extraLoad. All
    // records are allocated before any is added; a bad_alloc deletes them and rethrows to Run.
    StepClock clock(m_times.storage);
    CZUV2Doc& doc = m_doc;
    PlaneStressRun& g = m_engine;
    const int N = g.m_nodeCount, M = int(g.m_members.size()), W = int(g.m_walls.size());
    const int E = M + W;
    // This is the stride DeleteIncrementalRecords uses to find the end of the basic cases.
    doc.m_ZUV.count[PlaneHeaderFields::kResultStride] = E;
    // Reserve first, so that a shortage of memory leaves no half case.
    doc.m_DispArray.vec().reserve(size_t(doc.m_DispArray.GetSize() + N));
    doc.m_SprtArray.vec().reserve(size_t(doc.m_SprtArray.GetSize() + N));
    doc.m_StrsArray.vec().reserve(size_t(doc.m_StrsArray.GetSize() + E));
    std::vector<CDisp*> disp;
    std::vector<CSprt*> sprt;
    std::vector<CStrs*> strs;
    try {
        for (int t = 0; t < N; ++t) {
            disp.push_back(new CDisp());
            sprt.push_back(new CSprt());
        }
        for (int t = 0; t < E; ++t)
            strs.push_back(new CStrs());
    } catch (const std::bad_alloc&) {
        for (CDisp* p : disp)
            delete p;
        for (CSprt* p : sprt)
            delete p;
        for (CStrs* p : strs)
            delete p;
        throw;
    }
    for (CStrs* p : strs)
        doc.m_StrsArray.Add(p);
    for (CDisp* p : disp)
        doc.m_DispArray.Add(p);
    for (CSprt* p : sprt)
        doc.m_SprtArray.Add(p);

    for (int mi = 0; mi < M; ++mi) {
        const auto& e = g.m_members[size_t(mi)];
        CStrs* rec = strs[size_t(mi)];
        rec->m_nElement = e.index;
        rec->m_nLoad = extraLoad;
        // The stored forces are those of the increment alone (m_A), not the long-term sum kept in
        // m_B.
        std::copy(&m_A[size_t(9 * mi)], &m_A[size_t(9 * mi)] + 9, rec->m_dValue);
        double dl[6];
        g.MemberEndDisplacements(e, m_disp, dl);
        rec->FillFromSolution(doc, dl);
    }
    // The walls from the accumulated displacements (their side members'
    // axial forces from the records just made).
    g.m_disp = m_disp;
    for (int t = 0; t < W; ++t) {
        CStrs* rec = strs[size_t(M + t)];
        rec->m_nElement = M + g.m_walls[size_t(t)].index;
        rec->m_nLoad = extraLoad;
        g.CalcWallForces(g.m_walls[size_t(t)].index, extraLoad, rec->m_dValue);
    }
    for (int i = 0; i < N; ++i) {
        CDisp* rec = disp[size_t(i)];
        rec->node = i;
        rec->loadNo = extraLoad;
        for (int d = 0; d < kNodeDofs; ++d) {
            rec->d[d] = m_disp[size_t(kNodeDofs * i + d)];
            // The maximum is only ever raised, so the maxima of the basic cases stay.
            doc.m_ZUV.maxDisp[d] = std::max(doc.m_ZUV.maxDisp[d], std::fabs(rec->d[d]));
        }
    }
    // Reactions as the stress analysis stores them: a direction tied to a
    // group carries none of its own; a spring's force is part of it.
    std::vector<double> R = m_reactions;
    for (int i = 0; i < N; ++i)
        for (int d = 0; d < kNodeDofs; ++d)
            if (g.m_tieOf[size_t(kNodeDofs * g.m_map[size_t(i)] + d)] >= 0)
                R[size_t(kNodeDofs * i + d)] = 0;
    // For a tied direction, already zeroed above, the reaction becomes minus the spring force,
    // e.g. k = 50 and u = 0.2 give −10.
    doc.ForEachRecord<CSprg>([&](const CSprg& s, int) {
        if (s.node < 0 || s.node >= N)
            return;
        for (int d = 0; d < kNodeDofs; ++d)
            if (g.m_tieOf[size_t(kNodeDofs * g.m_map[size_t(s.node)] + d)] >= 0)
                R[size_t(kNodeDofs * s.node + d)] -= s.k[d] * m_disp[size_t(kNodeDofs * s.node + d)];
    });
    for (int i = 0; i < N; ++i) {
        CSprt* rec = sprt[size_t(i)];
        rec->m_nNode = i;
        rec->m_nLoad = extraLoad;
        for (int d = 0; d < kNodeDofs; ++d)
            rec->m_dValue[d] = R[size_t(kNodeDofs * i + d)];
        // No support is lifted, since uplift supports were refused.
        rec->m_nLifted = 0;
    }
}

IncrementalOutcome PlaneIncrementalRun::Run(const IncrementalSettings& s)
{
    CZUV2Doc& doc = m_doc;
    PlaneStressRun& g = m_engine;
    IncrementalOutcome out;
    m_times = Times();
    if (StepStatus refused = CheckRefusals(s); !refused.ok()) {
        out.status = std::move(refused);
        return out;
    }
    // From here on the earlier incremental records are gone, even if the run later fails.
    DeleteIncrementalRecords();
    out.started = true;
    // The new case follows the C basic cases, so its load number is C.
    const int extraLoad = doc.m_nBasicLoadCount;

    auto release = [&] {
        // The hinges live on in the yield steps; the members' stiffness is
        // their own again for whatever is computed next.
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { std::fill(std::begin(m.m_fFactor), std::end(m.m_fFactor), 1.0f); });
        g.ReleaseWork();
        m_factored.Release();
        // Swapping with an empty vector frees the capacity as well as the size.
        for (auto* v : {&m_load, &m_stepDisp, &m_disp, &m_reactions, &m_A, &m_B, &m_step, &m_factors})
            std::vector<double>().swap(*v);
    };
    try {
        StepClock setup(m_times.setup);
        // Every member starts intact.
        doc.ForEachRecord<CMemb>([](CMemb& m, int) {
            m.SetSelected(FALSE);
            std::fill(std::begin(m.m_fFactor), std::end(m.m_fFactor), 1.0f);
            // A yieldMark of 0 means not yielded; a yielded component gets its step number,
            // counted from 1.
            std::fill(std::begin(m.yieldMark), std::end(m.yieldMark), 0);
        });
        // The numbering and the assembled band of the engine; the run keeps
        // the maxima of the basic cases (it only raises the displacements').
        StepStatus built = g.BuildStiffness(false);
        if (!built.ok()) {
            release();
            out.status = std::move(built);
            return out;
        }
        const int N = g.m_nodeCount, M = int(g.m_members.size());
        PlaneStressRun::CaseState intact;
        intact.released.assign(size_t(M), 0);
        intact.lifted.assign(size_t(N), 0);
        g.AssembleBand(intact);
        BuildIncrementLoads(s.incrementLoad);
        m_disp.assign(size_t(kNodeDofs * N), 0.0);
        m_reactions.assign(size_t(kNodeDofs * N), 0.0);
        m_A.assign(size_t(9 * M), 0.0);
        m_B.assign(size_t(9 * M), 0.0);
        m_step.assign(size_t(9 * M), 0.0);
        m_factors.assign(size_t(6 * M), kNever);

        // The long-term forces; a member already beyond a strength is
        // selected and the run makes no step.
        CComb* longTerm = s.longTerm >= 0 ? doc.GetComb(s.longTerm) : nullptr;
        if (longTerm) {
            double smallest = kNever;
            for (int mi = 0; mi < M; ++mi) {
                double* B = &m_B[size_t(9 * mi)];
                double* dF = &m_step[size_t(9 * mi)];
                longTerm->GetMembStrs(doc, g.m_members[size_t(mi)].index, B);
                // Each dF is ±kAlready with the sign of its force, pushing that force further the
                // way it already points; a member whose factor comes back as kAlready is selected.
                for (int t = 0; t < 9; ++t)
                    dF[t] = B[t] < 0 ? -kAlready : kAlready;
                CMemb* m = doc.PeekRecord<CMemb>(g.m_members[size_t(mi)].index);
                const double f = m->CalcYieldFactors(B, dF, &m_factors[size_t(6 * mi)]);
                if (f == kAlready)
                    m->SetSelected(TRUE);
                smallest = std::min(smallest, f);
            }
            // If any member returned kAlready, no step is made and nothing is stored; the members
            // stay selected.
            if (smallest == kAlready) {
                release();
                out.longTermBeyond = true;
                out.reason = IncrementalEnd::Mechanism;
                return out;
            }
        }
    } catch (const std::bad_alloc&) {
        // Setup ran out of memory after the earlier incremental records were deleted; nothing new
        // was stored.
        release();
        out.status = StepStatus::Failed(strid::kFileOutOfMemory);
        return out;
    }

    const int N = g.m_nodeCount, M = int(g.m_members.size());
    const int n = s.driftDenominator;
    const double translationLimit = double(doc.m_CalcOption[7]);
    const double rotationLimit = double(doc.m_CalcOption[8]) / 1000.0;
    std::vector<double> nodeForces(size_t(kNodeDofs * N));
    IncrementalEnd reason = IncrementalEnd::Mechanism;
    try {
        for (;;) {
            const int64_t done = out.steps;
            // Percent done: without a step limit it is one percent per step up to 100, otherwise
            // done·100/limit, e.g. 10 of 40 steps gives 25.
            CurrentProgress().SetPos(
                int(s.stepLimit == 0 ? std::min<int64_t>(done, 100) : std::min<int64_t>(done * 100 / s.stepLimit, 100)));
            if (CancelConfirmed()) {
                reason = IncrementalEnd::Cancelled;
                break;
            }
            if (!SolveStep(reason))
                break;

            StepClock clock(m_times.yieldPass);
            // The step's member forces for factor 1 and the factor at which
            // each component reaches its strength; the storey drifts.
            double least = kNever;
            bool byDrift = false, byDisplacement = false, beyond = false;
            for (int mi = 0; mi < M; ++mi) {
                const auto& e = g.m_members[size_t(mi)];
                CMemb* m = doc.PeekRecord<CMemb>(e.index);
                const CNode* ni = doc.PeekRecord<CNode>(m->nodeI);
                const CNode* nj = doc.PeekRecord<CNode>(m->nodeJ);
                const double* ui = &m_stepDisp[size_t(kNodeDofs * m->nodeI)];
                const double* uj = &m_stepDisp[size_t(kNodeDofs * m->nodeJ)];
                double dl[6];
                // The step's local end forces for factor 1 are e.k times the end displacements;
                // indices 2 and 5 are the end moments, because rotation is each end's third
                // direction.
                g.MemberEndDisplacements(e, m_stepDisp, dl);
                double* S = &m_step[size_t(9 * mi)];
                for (int r = 0; r < 6; ++r) {
                    double v = 0;
                    for (int c = 0; c < 6; ++c)
                        v += e.k(r, c) * dl[c];
                    S[r] = v;
                }
                // Nodal loads only: no load terms between the ends.
                S[6] = S[7] = 0.0;
                // Index 8 comes from the end moments alone, e.g. end moments 10 and 4 give
                // −0.5·(10 − 4) = −3.
                S[8] = -0.5 * (S[2] - S[5]);
                const double f = m->CalcYieldFactors(&m_B[size_t(9 * mi)], S, &m_factors[size_t(6 * mi)]);
                // A new governing member resets the flags, so they name whichever limit set least.
                if (f < least) {
                    least = f;
                    byDrift = byDisplacement = false;
                }
                if (f == kAlready) {
                    m->SetSelected(TRUE);
                    beyond = true;
                }
                // The storey drift of the member's height reaches 1/n.
                const double h = ((double(nj->floorHeight) - ni->floorHeight) + (double(nj->z) - ni->z)) / 100.0;
                const double du = uj[0] - ui[0];
                const double U = m_disp[size_t(kNodeDofs * m->nodeJ)] - m_disp[size_t(kNodeDofs * m->nodeI)];
                // The drift test needs a height, a step movement and n ≠ 0; e.g. h = 3, n = 30, U
                // = 0.04 and du = 0.02 give a = 3, where U reaches 0.1.
                if (h != 0.0 && du != 0.0 && n != 0) {
                    const double a = FactorToLimit(U, du, h / n);
                    // A factor under 1e-20 means the drift is already at its limit: least becomes
                    // 0, and the Drift test below ends the run before the step is applied.
                    if (a < 1e-20) {
                        least = 0.0;
                        byDrift = true;
                        byDisplacement = false;
                    } else if (a < least) {
                        least = a;
                        byDrift = true;
                        byDisplacement = false;
                    }
                }
            }
            // The note is shown only when the governing factor is kAlready and some member was
            // found beyond its strength.
            if (beyond && least == kAlready && m_questions.notice)
                m_questions.notice(Message::Of(strid::kMsgLongTermBeyondStrength));
            // Nothing can reach a strength or a drift any more; displacement limits are not tried
            // in that case.
            if (least >= kNever) {
                reason = IncrementalEnd::NotCollapsed;
                break;
            }
            if (CancelConfirmed()) {
                reason = IncrementalEnd::Cancelled;
                break;
            }
            // The drift limit was reached already: the step adds nothing.
            if (least == 0.0) {
                reason = IncrementalEnd::Drift;
                break;
            }
            // Directions 0 and 1 use the translation limit and direction 2 the rotation limit; a
            // smaller factor makes the step end by displacement.
            for (int i = 0; i < N; ++i)
                for (int d = 0; d < kNodeDofs; ++d) {
                    const double du = m_stepDisp[size_t(kNodeDofs * i + d)];
                    if (du == 0.0)
                        continue;
                    const double a = FactorToLimit(m_disp[size_t(kNodeDofs * i + d)], du, d < 2 ? translationLimit : rotationLimit);
                    if (a < least) {
                        least = a;
                        byDisplacement = true;
                        byDrift = false;
                    }
                }

            // The step is applied with its factor: displacements, reactions
            // (the elements' forces on the nodes less the loads) and forces.
            ++out.steps;
            out.totalFactor += least;
            out.stepFactors.push_back(least);
            // AddElementNodeForces adds into nodeForces, so the vector is cleared on each step.
            std::fill(nodeForces.begin(), nodeForces.end(), 0.0);
            g.AddElementNodeForces(m_stepDisp, nodeForces);
            for (size_t t = 0; t < nodeForces.size(); ++t) {
                m_disp[t] += least * m_stepDisp[t];
                m_reactions[t] += least * (nodeForces[t] - m_load[t]);
            }
            // The components that reach their strength in this step yield:
            // the member leaves the band with its old factors and comes back
            // with the new ones.
            for (int mi = 0; mi < M; ++mi) {
                auto& e = g.m_members[size_t(mi)];
                CMemb* m = doc.PeekRecord<CMemb>(e.index);
                const double* f = &m_factors[size_t(6 * mi)];
                bool yielded = false;
                for (int c = 0; c < 6; ++c) {
                    // With least = 2.0, for example, every component whose factor is below 2.002
                    // yields.
                    if (!(f[c] / least < kSameStep))
                        continue;
                    const int k = kComponentOf[c];
                    // Only a component that was not yet a hinge makes the member reassemble;
                    // yieldMark keeps the first step in which the component yielded.
                    if (m->m_fFactor[k] != kHingeFactor)
                        yielded = true;
                    m->m_fFactor[k] = kHingeFactor;
                    if (m->yieldMark[k] == 0)
                        m->yieldMark[k] = out.steps;
                }
                if (yielded) {
                    const int nodes[2] = {e.p, e.q};
                    // The old kg is subtracted before ComputeMemberStiffness replaces it, so the
                    // band swaps exactly this member's share and keeps every other member's.
                    g.m_numbering.AddElement(g.m_band, nodes, 2, e.kg.data(), -1.0);
                    g.ComputeMemberStiffness(e);
                    g.m_numbering.AddElement(g.m_band, nodes, 2, e.kg.data(), 1.0);
                }
                double* A = &m_A[size_t(9 * mi)];
                double* B = &m_B[size_t(9 * mi)];
                const double* S = &m_step[size_t(9 * mi)];
                // m_A accumulates the increment alone; m_B adds it to the long-term forces from
                // which the next step's yield factors start.
                for (int t = 0; t < 9; ++t) {
                    A[t] += least * S[t];
                    B[t] += least * S[t];
                }
            }

            // The end tests run in this order: step limit, displacement, drift, cancel; a step
            // that hits the step limit reports StepLimit whatever governed it.
            if (s.stepLimit != 0 && out.steps == s.stepLimit) {
                reason = IncrementalEnd::StepLimit;
                break;
            }
            if (byDisplacement) {
                reason = IncrementalEnd::DisplacementLimit;
                break;
            }
            if (byDrift) {
                reason = IncrementalEnd::Drift;
                break;
            }
            if (CancelConfirmed()) {
                reason = IncrementalEnd::Cancelled;
                break;
            }
        }
        CurrentProgress().SetPos(100);
        // Every break path reaches this line, so the records are stored after a cancel or a
        // mechanism too.
        StoreRecords(extraLoad);
    } catch (const std::bad_alloc&) {
        // DeleteIncrementalRecords also removes any records StoreRecords had already added, and
        // the counts are zeroed, so nothing of the run remains.
        release();
        DeleteIncrementalRecords();
        out.status = StepStatus::Failed(strid::kFileOutOfMemory);
        out.steps = 0;
        out.totalFactor = 0.0;
        out.stepFactors.clear();
        return out;
    }
    release();
    out.reason = reason;
    return out;
}

} // namespace zuv2
