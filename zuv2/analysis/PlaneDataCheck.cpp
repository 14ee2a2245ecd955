#include "zuv2/analysis/PlaneDataCheck.h"
#include "zuv2/analysis/PlaneFiniteInputs.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv2/resources/strings/DataCheckIds.h"
#include "zuv_common/messages/AnalysisMessageIds.h"
#include "zuv_common/document/FlagScope.h"
#include "zuv_common/loads/BasicLoadCount.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/text/ShownNumber.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace zuv2 {

namespace {

// Two 32-bit keys as one hash key.
uint64_t PairKey(int32_t a, int32_t b)
{
    return (uint64_t(uint32_t(a)) << 32) | uint32_t(b);
}

constexpr int kUpliftMask = 1 << PlaneNodeFields::kUpliftBit;
constexpr int kRestraintBits = 7; // X, Z, rotation

// What the checks of the record kinds share: the table sizes, what they found
// so far and what they hand on to the engine.
struct CheckRun {
    CZUV2Doc& doc;
    const std::function<void(const Message&)>& notice;
    PlaneCheckResult& result;
    int nodes = 0, members = 0, materials = 0, sections = 0;
    bool memberWeights = false; // some member has a self weight
    bool wallWeights = false;   // some wall passes its weight on
    std::optional<DocumentEdit> turnEdit; // the edit of the turned members
    std::vector<char> supported;
    int loadCount = 0;
};

// A member entered from the higher to the lower node is turned end for end.
// The turns of one check share an undo level of their own, recorded even
// while the caller suspended recording.
void TurnMember(CheckRun& run, int index)
{
    if (!run.turnEdit)
        run.turnEdit.emplace(run.doc, EditResults::Kept, DocumentEdit::RecordingAlways{});
    FlagScope<BOOL> recording(run.doc.m_bUndoSuspended, FALSE);
    run.doc.ReverseMember(index);
    ++run.result.reversedMembers;
    if (run.notice)
        run.notice(Message::Of(strid::kMsgMemberReversed, index + 1));
}

// Members, one after the other: number, factors, section, flexible length,
// stiffness ratios and end springs, the ends put in order, then a member on
// the same two nodes as an earlier one.
StepStatus WalkMembers(CheckRun& run)
{
    CZUV2Doc& doc = run.doc;
    std::unordered_map<uint64_t, int> ends;
    ends.reserve(size_t(run.members));
    for (int i = 0; i < run.members; ++i) {
        CMemb* m = doc.PeekRecord<CMemb>(i);
        m->m_nIndex = i;
        std::fill(std::begin(m->m_fFactor), std::end(m->m_fFactor), 1.0f);
        run.memberWeights = run.memberWeights || m->weight != 0.0;
        if (m->section < 0 || m->section >= run.sections)
            return StepStatus::Failed(strid::kMsgSectionUndefined, ShownNumber(m->section));
        const double length = m->GetLength(doc);
        if (length <= 0 || length - (m->rigidZone[0] + m->rigidZone[1]) / 100.0 <= 0)
            return StepStatus::Failed(strid::kMsgZeroLength, i + 1);
        if (!m->HasSoundStiffness())
            return StepStatus::Failed(strid::kMsgMemberParameters, i + 1);
        if (m->nodeI > m->nodeJ)
            TurnMember(run, i);
        if (!ends.emplace(PairKey(m->nodeI, m->nodeJ), i).second)
            return StepStatus::Failed(strid::kMsgSameEnds, i + 1);
    }
    return StepStatus::Done();
}

// The members turned before a fault stay turned.
StepStatus CheckMembers(CheckRun& run)
{
    const StepStatus status = WalkMembers(run);
    if (run.turnEdit)
        run.turnEdit->Commit();
    return status;
}

// Walls: material, stiffness values, corners, weight loads.
StepStatus CheckWalls(CheckRun& run)
{
    CZUV2Doc& doc = run.doc;
    for (int i = 0; i < doc.GetRecordCount<CWall>(); ++i) {
        CWall* w = doc.PeekRecord<CWall>(i);
        if (w->m_dWeightPerArea != 0.0 && w->m_nLoadRule < CWall::kIgnore)
            run.wallWeights = true;
        const bool hasMaterial = w->m_nMaterial >= 0 && w->m_nMaterial < run.materials;
        if (!hasMaterial && w->m_dThickness != 0.0)
            return StepStatus::Failed(strid::kMsgWallMaterial, i + 1);
        const CMate* mate = hasMaterial ? doc.PeekRecord<CMate>(w->m_nMaterial) : nullptr;
        if (mate && !mate->HasYoungModulus())
            return StepStatus::Failed(strid::YoungModulusRefusal(mate->m_dYoungModulus), ShownNumber(w->m_nMaterial));
        if (!w->HasSoundStiffness())
            return StepStatus::Failed(strid::kMsgWallParameters, i + 1);
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                if (w->m_nCorner[a] == w->m_nCorner[b])
                    return StepStatus::Failed(strid::kMsgWallCorners, i + 1);
        if (w->UpdateWeightLoads(doc) < 0)
            return StepStatus::Failed(strid::kMsgWallWeight, i + 1);
    }
    return StepStatus::Done();
}

// Loads present at all.
StepStatus CheckAnyLoads(CheckRun& run)
{
    CZUV2Doc& doc = run.doc;
    const bool loads = run.memberWeights || run.wallWeights || doc.GetRecordCount<CNLoad>() > 0 ||
                       doc.GetRecordCount<CMLoad>() > 0 || doc.GetRecordCount<CTLoad>() > 0 ||
                       doc.GetRecordCount<CNDisp>() > 0;
    return loads ? StepStatus::Done() : StepStatus::Failed(strid::kMsgNoLoads);
}

// Nodes: supports, uplift, coincident points.
StepStatus CheckNodes(CheckRun& run)
{
    CZUV2Doc& doc = run.doc;
    run.supported.assign(size_t(run.nodes), 0);
    std::unordered_map<uint64_t, int> points;
    points.reserve(size_t(run.nodes));
    for (int i = 0; i < run.nodes; ++i) {
        CNode* n = doc.PeekRecord<CNode>(i);
        if (n->restraint > 0) {
            if ((n->restraint & kUpliftMask) && !n->IsRestrained(1))
                return StepStatus::Failed(strid::kMsgUpliftNotHeld, i + 1);
            run.supported[size_t(i)] = (n->restraint & kRestraintBits) != 0;
        } else {
            n->restraint = 0;
        }
        // The support marks follow the restraints (a skewed support shows X
        // and Z); springs add theirs below.
        n->UpdateSupportBits();
        const auto [at, fresh] = points.emplace(PairKey(n->x, n->z), i);
        if (!fresh)
            return StepStatus::Failed(strid::kMsgSamePoint, at->second + 1, i + 1);
    }
    return StepStatus::Done();
}

// Sections: material, properties computed and not negative.
StepStatus CheckSections(CheckRun& run)
{
    CZUV2Doc& doc = run.doc;
    for (int i = 0; i < run.sections; ++i) {
        CSect* sect = doc.PeekRecord<CSect>(i);
        if (sect->m_nMaterial < 0 || sect->m_nMaterial >= run.materials)
            return StepStatus::Failed(strid::kMsgSectionMaterial, i + 1);
        const CMate* mate = doc.PeekRecord<CMate>(sect->m_nMaterial);
        if (!mate->HasYoungModulus())
            return StepStatus::Failed(strid::YoungModulusRefusal(mate->m_dYoungModulus), ShownNumber(sect->m_nMaterial));
        // The shapes' properties are recomputed; typed ones are taken as
        // stored.
        if (!sect->UpdateProperties(doc) || !sect->HasSoundStiffness())
            return StepStatus::Failed(strid::kMsgSectionParameters, i + 1);
    }
    return StepStatus::Done();
}

// Springs: on a node, never in a held direction.
StepStatus CheckSprings(CheckRun& run)
{
    CZUV2Doc& doc = run.doc;
    for (int i = 0; i < doc.GetRecordCount<CSprg>(); ++i) {
        const CSprg* s = doc.PeekRecord<CSprg>(i);
        if (s->node < 0 || s->node >= run.nodes)
            return StepStatus::Failed(strid::kMsgSpringNode, ShownNumber(s->node));
        const CNode* n = doc.PeekRecord<CNode>(s->node);
        const bool skewed = n->IsSkewSupport();
        for (int d = 0; d < 3; ++d) {
            const bool checked = d == 2 || !skewed;
            if (checked && s->k[d] != 0.0 && n->restraint > 0 && n->IsRestrained(d))
                return StepStatus::Failed(strid::kMsgSpringHeld, ShownNumber(s->node));
        }
        s->MarkSupportedNode(doc);
        run.supported[size_t(s->node)] = 1;
    }
    return StepStatus::Done();
}

// Equal-displacement groups: each direction of a node in one group only,
// never on a skewed or held node.
StepStatus CheckGroups(CheckRun& run)
{
    CZUV2Doc& doc = run.doc;
    std::vector<int> tied(size_t(run.nodes), 0);
    for (int g = 0; g < doc.GetRecordCount<CGroup>(); ++g) {
        const CGroup* group = doc.PeekRecord<CGroup>(g);
        const int dirs = group->m_nFlags & kRestraintBits;
        if (dirs == 0)
            return StepStatus::Failed(strid::kMsgGroupNoDirection, g + 1);
        if (group->CheckNodes(doc) < 2)
            return StepStatus::Failed(strid::kMsgGroupNodes, g + 1);
        for (int k = 0; k < group->m_Nodes.GetSize(); ++k) {
            const int node = int(group->m_Nodes[k]);
            const CNode* n = doc.PeekRecord<CNode>(node);
            if (n->IsSkewSupport())
                return StepStatus::Failed(strid::kMsgGroupSkewed, g + 1, ShownNumber(node));
            if (tied[size_t(node)] & dirs)
                return StepStatus::Failed(strid::kMsgGroupTwice, g + 1, ShownNumber(node));
            if (n->restraint > 0 && (n->restraint & dirs))
                return StepStatus::Failed(strid::kMsgGroupHeld, g + 1, ShownNumber(node));
            tied[size_t(node)] |= dirs;
        }
    }
    return StepStatus::Done();
}

// Some node held by a restraint or a spring. A forced displacement needs a
// restraint in its direction, so it adds no support of its own.
StepStatus CheckAnySupport(CheckRun& run)
{
    const bool any = std::find(run.supported.begin(), run.supported.end(), 1) != run.supported.end();
    return any ? StepStatus::Done() : StepStatus::Failed(strid::kMsgNoSupport);
}

StepStatus CheckNodalLoads(CheckRun& run)
{
    CZUV2Doc& doc = run.doc;
    for (int i = 0; i < doc.GetRecordCount<CNLoad>(); ++i) {
        const CNLoad* l = doc.PeekRecord<CNLoad>(i);
        if (l->m_nNode < 0 || l->m_nNode >= run.nodes)
            return StepStatus::Failed(strid::kMsgLoadNode, ShownNumber(l->m_nNode));
        run.loadCount = RaisedBasicLoadCount(run.loadCount, l->m_nLoadNo);
    }
    return StepStatus::Done();
}

// Forced displacements: on a node, once per node and load case, in held
// directions only, never on a skewed support.
StepStatus CheckForcedDisplacements(CheckRun& run)
{
    CZUV2Doc& doc = run.doc;
    std::unordered_map<uint64_t, int> seen;
    for (int i = 0; i < doc.GetRecordCount<CNDisp>(); ++i) {
        const CNDisp* d = doc.PeekRecord<CNDisp>(i);
        if (d->node < 0 || d->node >= run.nodes)
            return StepStatus::Failed(strid::kMsgDispNode, ShownNumber(d->node));
        const auto [at, fresh] = seen.emplace(PairKey(d->node, d->loadNo), i);
        if (!fresh) {
            CString text = Message::Of(strid::kMsgDispTwice).Format();
            CString pair;
            pair.Format(L"\n %i , %i", at->second + 1, i + 1);
            return StepStatus::Failed(Message::Text(text + pair, strid::kMsgDispTwice));
        }
        const CNode* n = doc.PeekRecord<CNode>(d->node);
        for (int k = 0; k < 3; ++k)
            if (d->d[k] != 0.0 && !(n->restraint > 0 && n->IsRestrained(k)))
                return StepStatus::Failed(strid::kMsgDispFree, ShownNumber(d->node));
        if (n->restraint > 0 && n->skewAngle != 0.0)
            return StepStatus::Failed(strid::kMsgDispSkewed, ShownNumber(d->node));
        run.loadCount = RaisedBasicLoadCount(run.loadCount, d->loadNo);
    }
    return StepStatus::Done();
}

// Member loads: placed on their member or chain, with fixed-end values.
StepStatus CheckMemberLoads(CheckRun& run)
{
    CZUV2Doc& doc = run.doc;
    for (int i = 0; i < doc.GetRecordCount<CMLoad>(); ++i) {
        CMLoad* l = doc.PeekRecord<CMLoad>(i);
        if (!doc.ResolveLoadPaths(l))
            return StepStatus::Failed(strid::kMsgMemberLoadPath, i + 1);
        if (l->m_nMember >= 0) {
            if (l->m_nMember >= run.members)
                return StepStatus::Failed(strid::kMsgMemberLoadMember, i + 1);
            if (!l->ComputeCmq(doc))
                return StepStatus::Failed(strid::kMsgMemberLoadValues, i + 1);
        }
        // A load along a chain: each of its parts on a member of the model,
        // with fixed-end values.
        for (int t = 0; l->m_nMember < 0 && t < l->GetPieceCount(); ++t) {
            CMLoad* piece = l->GetPiece(t);
            if (!piece || piece->m_nMember < 0 || piece->m_nMember >= run.members)
                return StepStatus::Failed(strid::kMsgChainLoadMember, i + 1);
            if (!piece->ComputeCmq(doc))
                return StepStatus::Failed(strid::kMsgChainLoadValues, i + 1);
        }
        run.loadCount = RaisedBasicLoadCount(run.loadCount, l->m_nLoadNo);
    }
    return StepStatus::Done();
}

// Temperature loads: on a member whose material expands, with fixed-end
// values.
StepStatus CheckTemperatureLoads(CheckRun& run)
{
    CZUV2Doc& doc = run.doc;
    for (int i = 0; i < doc.GetRecordCount<CTLoad>(); ++i) {
        CTLoad* t = doc.PeekRecord<CTLoad>(i);
        if (t->m_nMember < 0 || t->m_nMember >= run.members)
            return StepStatus::Failed(strid::kMsgTempMember, ShownNumber(t->m_nMember));
        const CMemb* m = doc.PeekRecord<CMemb>(t->m_nMember);
        const CSect* s = doc.PeekRecord<CSect>(m->section);
        const CMate* mate = s ? doc.PeekRecord<CMate>(s->m_nMaterial) : nullptr;
        if (mate && mate->m_dThermalCoefficient == 0.0)
            return StepStatus::Failed(strid::kMsgNoExpansion, ShownNumber(s->m_nMaterial));
        if (!t->ComputeCmq(doc))
            return StepStatus::Failed(strid::kMsgTempValues, i + 1);
        run.loadCount = RaisedBasicLoadCount(run.loadCount, t->m_nLoadNo);
    }
    return StepStatus::Done();
}

// Restraint changes: on a member that is not tension-only, once per member
// and load case; the smallest first load case is kept.
StepStatus CheckRestraintChanges(CheckRun& run)
{
    CZUV2Doc& doc = run.doc;
    std::unordered_map<uint64_t, int> seen;
    for (int i = 0; i < doc.GetRecordCount<CHinji>(); ++i) {
        const CHinji* h = doc.PeekRecord<CHinji>(i);
        if (h->member < 0 || h->member >= run.members)
            return StepStatus::Failed(strid::kMsgChangeMember, ShownNumber(h->member));
        const CSect* s = doc.PeekRecord<CSect>(doc.PeekRecord<CMemb>(h->member)->section);
        if (s && s->m_nTensionOnly == 1)
            return StepStatus::Failed(strid::kMsgChangeTension, i + 1);
        const auto [at, fresh] = seen.emplace(PairKey(h->member, h->loadNo), i);
        if (!fresh)
            return StepStatus::Failed(strid::kMsgChangeTwice, at->second + 1, i + 1);
        run.result.firstChangeLoad = std::min(run.result.firstChangeLoad, int(h->loadNo));
    }
    return StepStatus::Done();
}

} // namespace

StepStatus CheckPlaneData(CZUV2Doc& doc, const std::function<void(const Message&)>& notice, PlaneCheckResult& result)
{
    result = PlaneCheckResult();
    CheckRun run{doc, notice, result};
    run.nodes = doc.GetRecordCount<CNode>();
    run.members = doc.GetRecordCount<CMemb>();
    run.materials = doc.GetRecordCount<CMate>();
    run.sections = doc.GetRecordCount<CSect>();
    if (run.nodes == 0)
        return StepStatus::Failed(strid::kMsgNoNodes);
    if (run.members == 0)
        return StepStatus::Failed(strid::kMsgNoMembers);
    if (run.materials == 0)
        return StepStatus::Failed(strid::kMsgNoMaterials);
    if (run.sections == 0)
        return StepStatus::Failed(strid::kMsgNoSections);
    if (StepStatus finite = CheckFiniteInputs(doc); !finite.ok())
        return finite;

    // The record kinds in this order, each record by record; the first fault
    // ends the check.
    using Check = StepStatus (*)(CheckRun&);
    static constexpr Check kChecks[] = {CheckMembers, CheckWalls, CheckAnyLoads, CheckNodes, CheckSections,
                                         CheckSprings, CheckGroups, CheckAnySupport};
    for (Check check : kChecks)
        if (StepStatus s = check(run); !s.ok())
            return s;
    // The basic load cases: the self weight of members and walls, then
    // every load's case.
    if (run.memberWeights || run.wallWeights)
        run.loadCount = RaisedBasicLoadCount(0, doc.GetSelfWeightLoad());
    static constexpr Check kLoadChecks[] = {CheckNodalLoads, CheckForcedDisplacements, CheckMemberLoads,
                                             CheckTemperatureLoads, CheckRestraintChanges};
    for (Check check : kLoadChecks)
        if (StepStatus s = check(run); !s.ok())
            return s;
    result.loadCount = run.loadCount;
    // Output load cases that name a load case the model lacks.
    const int count = run.loadCount;
    doc.ForEachRecord<CComb>(
        [count](CComb& comb, int) { comb.m_bBeyondLoadCases = !comb.AllLoadsBelow(count, false); });
    return StepStatus::Done();
}

} // namespace zuv2
