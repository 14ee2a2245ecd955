// The loop over the basic load cases of a stress calculation: each case is
// solved, re-solved while tension-only members are released or supports lift
// off, and stored.
//
// The band a case is solved on must be the stiffness of that case: the
// restraint changes that apply to it and nothing else. The triangulated band
// of the case before is reused only when the same changes apply and that case
// was solved in one pass; otherwise the case starts from the assembled band.
// The load vector of a case is always built for the band it is solved on.
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/analysis/ZUVEngineSupport.h"
#include "zuv3/analysis/ZUVWork.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/ZUV.h"
#include "zuv3/resources/strings/EngineIds.h"

namespace {

bool HasForcedDisplacements(CZUV3Doc& doc, int k)
{
    bool any = false;
    doc.ForEachRecord<CNDisp>([&](CNDisp& f, int) { any = any || f.m_nLoadNo == k; });
    return any;
}

bool HasUpliftSupports(CZUV3Doc& doc)
{
    bool any = false;
    doc.ForEachRecord<CNode>([&](CNode& n, int) { any = any || (n.m_nRestraint & CNode::kUpliftMask) != 0; });
    return any;
}

// Sets the members' restraint-change factors of the changes in effect,
// without touching the band (which already holds them).
void SetChangeFactors(CZUV3Doc& doc, const std::vector<int>& changes)
{
    for (int h : changes) {
        const CHinji* change = doc.PeekRecord<CHinji>(h);
        if (CMemb* m = change ? doc.PeekRecord<CMemb>(change->m_nMember) : nullptr)
            std::copy(std::begin(change->m_fFactor), std::end(change->m_fFactor), m->m_fReleaseFactor);
    }
}

} // namespace

StepStatus StressCalcRun::SolveLoadCases()
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    try {
        const int L = w.loadCount;
        const size_t n = size_t(w.FullSize());
        ApplyForcedDisplacements();
        const bool uplift = HasUpliftSupports(doc);
        // On: the band is the assembled one and the case builds its system.
        bool rebuild = true;
        // The restraint changes held by the triangulated band.
        std::vector<int> inBand;

        for (int k = 0; k < L; ++k) {
            int t = 0, u = 0;
            const std::vector<int> changes = engine::ApplicableChanges(doc, k);
            const bool reuse = !rebuild && changes == inBand && (changes.empty() || !HasForcedDisplacements(doc, k));
            if (reuse) {
                SetChangeFactors(doc, changes);
                engine::ReadDoubles(w.file[ZUVWork::kPreparedLoads], w.Load(k), n, size_t(k) * n);
            } else if (!changes.empty()) {
                ApplyRestraintChanges(k, !rebuild);
                engine::PrepareCaseLoads(*this, k);
            } else {
                if (!rebuild)
                    engine::ReadDoubles(w.file[ZUVWork::kAssembled], w.band.Data(), w.band.ValueCount());
                engine::ReadDoubles(w.file[ZUVWork::kPreparedLoads], w.Load(k), n, size_t(k) * n);
            }
            rebuild = rebuild || !reuse;
            inBand = changes;

            // Passes: the displacements in the solution are global once the
            // skewed supports were turned back.
            bool global = true;
            for (;;) {
                if (t + u > 2) {
                    if (m_questions.reSolution &&
                        m_questions.reSolution(Message::Of(strid::kMsgRetryQuestion, 2, t + u))) {
                        // The results come from the last solution: the members
                        // and supports its test changed are as they were in it.
                        for (int m : w.newlyReleased)
                            if (CMemb* memb = doc.PeekRecord<CMemb>(m))
                                memb->m_byReleased = 0;
                        for (int p : w.newlyLifted)
                            if (CNode* node = doc.PeekRecord<CNode>(p))
                                node->m_nLifted = 0;
                        if (!global)
                            RestoreSkewDisplacements();
                        break;
                    }
                }
                CurrentProgress().SetStatus(LoadResString(strid::kStatusLoadCase) +
                                            CString::Formatted(L":%i/%i Retry:%i", k, L, t + u));
                ClearRestrainedLoads(k);
                CondenseGroupLoads(w.Load(k));
                if (rebuild) {
                    ApplySupports();
                    if (CheckCancel())
                        return StepStatus::Stopped();
                    if (StepStatus eliminated = EliminateForward(int(n)); !eliminated.ok())
                        return eliminated;
                }
                if (StepStatus solved = SolveLoadCase(k, 40 * k / L + 40, 40 / L); !solved.ok())
                    return solved;
                global = false;
                w.newlyLifted.clear();
                if (CheckTensionMembers(k)) {
                    ++t;
                    rebuild = true;
                    continue;
                }
                RestoreSkewDisplacements();
                global = true;
                if (uplift && CheckUplift(k)) {
                    ++u;
                    rebuild = true;
                    continue;
                }
                break;
            }

            const bool reSolved = t + u != 0;
            rebuild = reSolved;
            StoreDisplacements(k);
            StoreMemberEndForces(k);
            StoreWallForces(k);
            StoreReactions(k, reSolved);
        }
        return StepStatus::Done();
    } catch (const engine::WorkFileFailure& failure) {
        ReleaseWork();
        return StepStatus::Failed(failure.message);
    }
}
