// The data check that runs before every analysis: it refuses a model the
// engine cannot solve with one message naming the first fault, and prepares
// the model on the way (basic load case count, member ends in node order,
// generated loads and fixed-end forces, support and group marks on the
// nodes). The engine steps rely on it having run.
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv3/model/ZUV.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/MemberReversal.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/loads/BasicLoadCount.h"
#include "zuv_common/messages/AnalysisMessageIds.h"
#include "zuv_common/messages/WarningOnceScope.h"
#include "zuv3/resources/strings/CheckIds.h"
#include "zuv3/resources/strings/TreeIds.h"
#include "zuv3/document/FiniteInputs.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// Items of the load kind names (strid::kLoadKindNames).
enum LoadKind : int { kNodalLoad, kForcedDisp, kMemberLoad, kTempLoad, kFloorLoad, kFraming, kFloorRigidLoad };

// Node state bits the check writes: bit 2 the node carries a support, a
// spring or a forced displacement; bits 16..21 the supported components.
constexpr int32_t kSupportState = 1 << 2;
constexpr int kSupportedShift = 16;
constexpr int32_t kDofBits = 0x3F;
constexpr int32_t kZBit = 1 << 2;
constexpr uint32_t kRigidFloorTies = 0x63; // rigid floor: X, Y and rotation about Z tied

bool IsInside(int64_t index, int count)
{
    return index >= 0 && index < count;
}

using Key = std::array<int64_t, 3>;
struct KeyHash {
    size_t operator()(const Key& k) const noexcept
    {
        uint64_t h = 1469598103934665603ull;
        for (int64_t v : k) {
            h ^= static_cast<uint64_t>(v);
            h *= 1099511628211ull;
            h ^= h >> 29;
        }
        return static_cast<size_t>(h);
    }
};

// For each of count elements, the nearest later element with the same key,
// -1 when none: the duplicate tests in one pass instead of comparing every
// pair.
template <class KeyOf>
std::vector<int> NextWithSameKey(int count, KeyOf keyOf)
{
    std::vector<int> next(static_cast<size_t>(std::max(count, 0)), -1);
    std::unordered_map<Key, int, KeyHash> later;
    later.reserve(next.size());
    for (int i = count - 1; i >= 0; --i) {
        auto [it, inserted] = later.try_emplace(keyOf(i), i);
        if (!inserted) {
            next[static_cast<size_t>(i)] = it->second;
            it->second = i;
        }
    }
    return next;
}

class DataCheck {
public:
    DataCheck(CZUV3Doc& doc, std::function<void(const Message&)> notice)
        : m_doc(doc), m_zuv(doc.m_ZUV), m_notice(std::move(notice))
    {
    }

    // The fault that stopped the check.
    const Message& Failure() const { return m_failure; }
    // The undoable changes stay, whether the check passed or not.
    void KeepUndoableChanges()
    {
        if (m_edit)
            m_edit->Commit();
    }

    int Run()
    {
        m_doc.m_nBasicLoadCount = 0;
        m_zuv.m_nFirstHinjiLoad = INT_MAX;
        if (m_zuv.m_nNode <= 0)
            return Refuse(strid::kNoNode);
        if (m_zuv.m_nMemb <= 0)
            return Refuse(strid::kNoMember);
        if (m_zuv.m_nMate <= 0)
            return Refuse(strid::kNoMaterial);
        if (m_zuv.m_nSect <= 0)
            return Refuse(strid::kNoSection);
        if (!CheckFiniteInputs())
            return 0;
        if (!CheckMembers())
            return 0;
        // Walls and member loads find their members over the graph of the
        // members as they now stand; this also places every member load.
        m_doc.BuildMemberLengthGraph();
        if (!CheckWalls())
            return 0;
        if (!HasLoad())
            return Refuse(strid::kNoLoad);
        if (!CheckNodes() || !CheckSections() || !CheckSprings() || !CheckGroups())
            return 0;
        if (!m_bSupports)
            return Refuse(strid::kNoSupport);
        if (m_bSelfWeight) {
            const int32_t load = m_doc.SelfWeightLoadNo();
            if (!IsBasicLoadNumber(load))
                return Refuse(strid::kSelfWeightLoadNumber, load);
            UseLoad(load);
        }
        if (!CheckNodalLoads() || !CheckForcedDisplacements() || !CheckMemberLoads() || !CheckTemperatureLoads() ||
            !CheckFloorLoads() || !CheckFramings() || !CheckFloorRigidLoads() || !CheckRestraintChanges())
            return 0;
        RemoveCombsBeyondLoads();
        return 1;
    }

private:
    // Stops the check at a fault: 0, with the fault's message kept.
    template <class... A>
    int Refuse(unsigned id, const A&... args)
    {
        m_failure = Message::Of(id, args...);
        return 0;
    }
    int Refuse(Message message)
    {
        m_failure = std::move(message);
        return 0;
    }
    // A note that does not stop the check.
    void Note(const Message& message)
    {
        if (m_notice)
            m_notice(message);
    }

    // The changes the user may want to take back (members turned end for
    // end with what depends on their direction, removed output load cases)
    // go into one undo level of their own, opened at the first of them. It
    // is recorded also while the calculation keeps recording suspended, and
    // never joins the level of the user's last command.
    DocumentEdit& UndoableEdit()
    {
        if (!m_edit)
            m_edit.emplace(m_doc, EditResults::Kept, DocumentEdit::RecordingAlways{});
        return *m_edit;
    }

    void UseLoad(int32_t load) { m_doc.m_nBasicLoadCount = RaisedBasicLoadCount(m_doc.m_nBasicLoadCount, load); }

    // The load number of a load that passed its tests: raises the count of
    // basic load cases, or refuses a number that names none.
    bool TakeLoadNumber(int32_t load, LoadKind kind, int index)
    {
        if (!IsBasicLoadNumber(load)) {
            Refuse(strid::kLoadNumber, LoadResItem(strid::kLoadKindNames, kind), index + 1, load);
            return false;
        }
        UseLoad(load);
        return true;
    }

    // Every real value of the model is a number (a file may hold NaN or an
    // infinity): the first that is not names its table, record and column.
    bool CheckFiniteInputs()
    {
        NonFiniteInput found;
        if (!FindNonFiniteModelInput(m_doc, found))
            return true;
        // The model data names of the tree are the tables' names after its own.
        Refuse(NonFiniteInputMessage(LoadResItem(strid::kTreeModelData, found.table + 1), found));
        return false;
    }

    CNode& NodeAt(int i) { return *m_doc.m_NodeArray[i]; }
    CMemb& MembAt(int i) { return *m_doc.m_MembArray[i]; }

    // ---- members ----

    bool CheckMembers()
    {
        const int count = m_zuv.m_nMemb;
        // Members joining the same two nodes, in either order.
        const std::vector<int> duplicate = NextWithSameKey(count, [this](int i) {
            const CMemb& m = MembAt(i);
            return Key{std::min(m.m_nNodeI, m.m_nNodeJ), std::max(m.m_nNodeI, m.m_nNodeJ), 0};
        });
        for (int i = 0; i < count; ++i) {
            CMemb& m = MembAt(i);
            m.m_nNumber = i;
            std::fill(std::begin(m.m_fReleaseFactor), std::end(m.m_fReleaseFactor), 1.0f);
            if (m.m_dWeightPerLength != 0)
                m_bSelfWeight = true;
            if (!IsInside(m.m_nSection, m_zuv.m_nSect))
                return Refuse(strid::kMemberSection, ShownNumber(m.m_nSection));
            // An end that is no node: the document's own report of a bad
            // node reference (the engine must never index with it).
            if (!IsInside(m.m_nNodeI, m_zuv.m_nNode) || !IsInside(m.m_nNodeJ, m_zuv.m_nNode))
                return Refuse(RecordTraits<CNode>::kWarningId);
            if (m.GetLength(m_doc) == 0 || m.GetClearLength(m_doc) <= 0)
                return Refuse(strid::kMemberLength, i + 1);
            if (!m.HasSoundStiffness())
                return Refuse(strid::kMemberParameters, i + 1);
            if (m.m_nNodeI > m.m_nNodeJ) {
                ReverseMember(i);
                Note(Message::Of(strid::kMemberReversed, i + 1));
            }
            if (duplicate[static_cast<size_t>(i)] >= 0)
                return Refuse(strid::kDuplicateMember, duplicate[static_cast<size_t>(i)] + 1);
        }
        return true;
    }

    // Brings node i of the member before node j; what depends on its
    // direction follows (MemberReversal.h).
    void ReverseMember(int member)
    {
        if (!m_Dependents)
            m_Dependents.emplace(m_doc);
        NormalizeMemberWithDependents(UndoableEdit(), m_doc, member, &*m_Dependents);
    }

    // ---- walls ----

    bool CheckWalls()
    {
        for (int w = 0; w < m_zuv.m_nWall; ++w) {
            CWall& wall = *m_doc.m_WallArray[w];
            if (wall.m_dWeightPerArea != 0 && wall.m_nLoadRule < CWall::kIgnore)
                m_bSelfWeight = true;
            if (IsInside(wall.m_nMaterial, m_zuv.m_nMate)) {
                const CMate& mate = *m_doc.m_MateArray[wall.m_nMaterial];
                if (!mate.HasYoungModulus())
                    return Refuse(strid::YoungModulusRefusal(mate.m_dYoungModulus), ShownNumber(wall.m_nMaterial));
            } else if (wall.m_dThickness != 0 || wall.IsEffective()) {
                // The material is used whenever the wall takes part in the
                // analysis, also by the direct methods without a thickness.
                return Refuse(strid::kWallMaterial, w + 1);
            }
            if (!wall.HasSoundStiffness())
                return Refuse(strid::kWallParameters, w + 1);
            const int32_t* c = wall.m_nCorner;
            for (int a = 0; a < 4; ++a) {
                if (!IsInside(c[a], m_zuv.m_nNode))
                    return Refuse(strid::kWallNodes, w + 1);
                for (int b = a + 1; b < 4; ++b)
                    if (c[a] == c[b])
                        return Refuse(strid::kWallNodes, w + 1);
            }
            if (wall.UpdateWeightLoads(m_doc) < 0)
                return Refuse(strid::kWallWeight, w + 1);
        }
        return true;
    }

    // ---- loads present ----

    bool HasLoad()
    {
        if (m_bSelfWeight || m_zuv.m_nNLoad > 0 || m_zuv.m_nMLoad > 0 || m_zuv.m_nTLoad > 0 || m_zuv.m_nNDisp > 0 ||
            m_zuv.m_nGLoad > 0)
            return true;
        bool any = false;
        m_doc.ForEachRecord<CSLoad>([&](const CSLoad& s, int) { any = any || s.IsValid(m_doc); });
        m_doc.ForEachRecord<CSlab>([&](const CSlab& s, int) { any = any || s.HasValidCorners(m_doc); });
        return any;
    }

    // ---- nodes ----

    bool CheckNodes()
    {
        const int count = m_zuv.m_nNode;
        const std::vector<int> sameXyz = NextWithSameKey(count, [this](int i) {
            const CNode& n = NodeAt(i);
            return Key{n.m_nX, n.m_nY, n.m_nZ};
        });
        for (int i = 0; i < count; ++i) {
            CNode& n = NodeAt(i);
            n.m_nAnalysisFlag = 0; // the bits of the node's group
            n.m_nLifted = 0;
            if (n.m_nRestraint > 0) {
                n.m_nState |= kSupportState;
                m_bSupports = true;
                if ((n.m_nRestraint & CNode::kUpliftMask) != 0 && (n.m_nRestraint & kZBit) == 0)
                    return Refuse(strid::kUpliftFree, i + 1);
            } else {
                n.m_nRestraint = 0;
                n.m_nState &= ~kSupportState;
            }
            n.UpdateReactionBits();
            if (sameXyz[static_cast<size_t>(i)] >= 0)
                return Refuse(strid::kDuplicateNode, i + 1, sameXyz[static_cast<size_t>(i)] + 1);
        }
        return true;
    }

    // ---- sections ----

    bool CheckSections()
    {
        for (int s = 0; s < m_zuv.m_nSect; ++s) {
            CSect& sect = *m_doc.m_SectArray[s];
            if (!IsInside(sect.m_nMaterial, m_zuv.m_nMate))
                return Refuse(strid::kSectionMaterial, s + 1);
            const CMate& mate = *m_doc.m_MateArray[sect.m_nMaterial];
            if (!mate.HasYoungModulus())
                return Refuse(strid::YoungModulusRefusal(mate.m_dYoungModulus), ShownNumber(sect.m_nMaterial));
            // The shapes' properties are recomputed; typed ones are taken as
            // stored.
            if (!sect.UpdateProperties(m_doc) || !sect.HasSoundStiffness())
                return Refuse(strid::kMsgSectionParameters, s + 1);
        }
        return true;
    }

    // ---- springs ----

    bool CheckSprings()
    {
        for (int k = 0; k < m_zuv.m_nSprg; ++k) {
            const CSprg& spring = *m_doc.m_SprgArray[k];
            if (!IsInside(spring.m_nNode, m_zuv.m_nNode))
                return Refuse(strid::kSpringNode, ShownNumber(spring.m_nNode));
            CNode& n = NodeAt(spring.m_nNode);
            const bool skewed = n.IsSkewSupport();
            for (int d = 0; d < 6; ++d) {
                // A skewed support holds its translations in its own axes,
                // where a spring may act beside the restraints.
                if (skewed && d < 3)
                    continue;
                if ((n.m_nRestraint & (1 << d)) != 0 && spring.m_dSpringConstant[d] != 0)
                    return Refuse(strid::kSpringRestrained, ShownNumber(spring.m_nNode));
            }
            for (int d = 0; d < 6; ++d)
                if (spring.m_dSpringConstant[d] != 0 || (skewed && d < 3))
                    n.m_nState |= 1 << (kSupportedShift + d);
            n.m_nState |= kSupportState;
            m_bSupports = true;
        }
        return true;
    }

    // ---- node groups ----

    bool CheckGroups()
    {
        // The degrees of freedom each node has tied in the groups so far: a
        // node may take part in several groups, but a degree of freedom
        // belongs to one of them only.
        std::vector<uint32_t> tied(static_cast<size_t>(m_zuv.m_nNode), 0);
        for (int g = 0; g < m_zuv.m_nGroup; ++g) {
            CGroup& group = *m_doc.m_GroupArray[g];
            if (group.IsInvalid())
                continue;
            if ((group.m_nFlags & CGroup::kRigidFloorBit) != 0)
                group.m_nFlags = kRigidFloorTies;
            const uint32_t ties = group.m_nFlags & kDofBits;
            if (ties == 0 && (group.m_nFlags & CGroup::kRigidFloorBit) == 0)
                return Refuse(strid::kGroupTiesNothing, g + 1);
            if (group.CheckNodes(m_doc) < 2)
                return Refuse(strid::kGroupNodes, g + 1);
            for (unsigned node : group.m_Nodes) {
                CNode& n = NodeAt(static_cast<int>(node));
                const int shown = static_cast<int>(node) + 1;
                if (n.IsSkewSupport())
                    return Refuse(strid::kGroupSkewed, g + 1, shown);
                if ((tied[node] & ties) != 0)
                    return Refuse(strid::kGroupShared, g + 1, shown);
                if ((static_cast<uint32_t>(n.m_nRestraint) & ties) != 0)
                    return Refuse(strid::kGroupRestrained, g + 1, shown);
                tied[node] |= ties;
                n.m_nAnalysisFlag = static_cast<int32_t>(group.m_nFlags);
            }
            if (group.m_nWeightSource != 0)
                std::fill(std::begin(group.m_nCentre), std::end(group.m_nCentre), 0);
        }
        return true;
    }

    // ---- loads ----

    bool CheckNodalLoads()
    {
        for (int k = 0; k < m_zuv.m_nNLoad; ++k) {
            const CNLoad& load = *m_doc.m_NLoadArray[k];
            if (!IsInside(load.m_nNode, m_zuv.m_nNode))
                return Refuse(strid::kNodalLoadNode, ShownNumber(load.m_nNode));
            if (!TakeLoadNumber(load.m_nLoadCase, kNodalLoad, k))
                return false;
        }
        return true;
    }

    bool CheckForcedDisplacements()
    {
        const int count = m_zuv.m_nNDisp;
        const std::vector<int> same = NextWithSameKey(count, [this](int k) {
            const CNDisp& d = *m_doc.m_NDispArray[k];
            return Key{d.m_nNode, d.m_nLoadNo, 0};
        });
        for (int k = 0; k < count; ++k) {
            const CNDisp& disp = *m_doc.m_NDispArray[k];
            if (!IsInside(disp.m_nNode, m_zuv.m_nNode))
                return Refuse(strid::kForcedNode, ShownNumber(disp.m_nNode));
            if (same[static_cast<size_t>(k)] >= 0) {
                CString text = LoadResString(strid::kDuplicateForced);
                text.AppendFormat(L"\n %i , %i", k + 1, same[static_cast<size_t>(k)] + 1);
                return Refuse(Message::Text(text, strid::kDuplicateForced));
            }
            CNode& n = NodeAt(disp.m_nNode);
            for (int d = 0; d < 6; ++d)
                if (disp.m_dDisplacement[d] != 0 && (n.m_nRestraint & (1 << d)) == 0)
                    return Refuse(strid::kForcedFree, ShownNumber(disp.m_nNode));
            if (n.m_nRestraint != 0 && (n.m_nSkew[0] != 0 || n.m_nSkew[1] != 0 || n.m_nSkew[2] != 0))
                return Refuse(strid::kForcedSkewed, ShownNumber(disp.m_nNode));
            if (!TakeLoadNumber(disp.m_nLoadNo, kForcedDisp, k))
                return false;
            n.m_nState |= kSupportState;
        }
        return true;
    }

    // The paths were resolved with the member-length graph; here each load is
    // tested and its fixed-end forces, or those of its pieces, computed.
    bool CheckMemberLoads()
    {
        for (int k = 0; k < m_zuv.m_nMLoad; ++k) {
            CMLoad& load = *m_doc.m_MLoadArray[k];
            MemberForceVector cmq{};
            if (load.m_nMember < 0 && load.GetPieceCount() == 0)
                return Refuse(strid::kMemberLoadPath, k + 1);
            if (load.m_nMember >= 0) {
                if (load.m_nMember >= m_zuv.m_nMemb)
                    return Refuse(strid::kMemberLoadMember, k + 1);
                if (!load.ComputeCmq(m_doc, cmq))
                    return Refuse(strid::kMemberLoadCmq, k + 1);
            } else {
                for (int p = 0; p < load.GetPieceCount(); ++p) {
                    CMLoad& piece = *load.GetPiece(p);
                    if (!IsInside(piece.m_nMember, m_zuv.m_nMemb))
                        return Refuse(strid::kChainPieceMember, k + 1);
                    if (!piece.ComputeCmq(m_doc, cmq))
                        return Refuse(strid::kChainPieceCmq, k + 1);
                }
            }
            if (!TakeLoadNumber(load.m_nLoadCase, kMemberLoad, k))
                return false;
        }
        return true;
    }

    bool CheckTemperatureLoads()
    {
        for (int k = 0; k < m_zuv.m_nTLoad; ++k) {
            const CTLoad& load = *m_doc.m_TLoadArray[k];
            if (load.m_nMember >= m_zuv.m_nMemb)
                return Refuse(strid::kTempLoadMember, ShownNumber(load.m_nMember));
            if (load.m_nMember < 0)
                return Refuse(strid::kTempLoadFault, k + 1);
            const CSect& sect = *m_doc.m_SectArray[MembAt(load.m_nMember).m_nSection];
            if (m_doc.m_MateArray[sect.m_nMaterial]->m_dThermalCoefficient == 0)
                return Refuse(strid::kThermalZero, ShownNumber(sect.m_nMaterial));
            MemberForceVector q{};
            if (!load.ComputeCmq(m_doc, q))
                return Refuse(strid::kTempLoadFault, k + 1);
            if (!TakeLoadNumber(load.m_nLoadCase, kTempLoad, k))
                return false;
        }
        return true;
    }

    bool CheckFloorLoads()
    {
        for (int k = 0; k < m_zuv.m_nSLoad; ++k) {
            CSLoad& load = *m_doc.m_SLoadArray[k];
            if (load.MakeMemberLoads(m_doc, 0) < 0)
                return Refuse(strid::kFloorLoadFault, k + 1);
            if (!TakeLoadNumber(load.m_nLoadCase, kFloorLoad, k))
                return false;
        }
        return true;
    }

    bool CheckFramings()
    {
        for (int k = 0; k < m_zuv.m_nSlab; ++k) {
            CSlab& slab = *m_doc.m_SlabArray[k];
            if (!slab.HasValidCorners(m_doc))
                continue;
            if (slab.MakeMemberLoads(m_doc, 0) < 0)
                return Refuse(strid::kFramingFault, k + 1);
            if (!TakeLoadNumber(slab.m_nLoadCase, kFraming, k))
                return false;
        }
        return true;
    }

    bool CheckFloorRigidLoads()
    {
        for (int k = 0; k < m_zuv.m_nGLoad; ++k) {
            const CGLoad& load = *m_doc.m_GLoadArray[k];
            if (!IsInside(load.m_nGroup, m_zuv.m_nGroup))
                return Refuse(strid::kFloorLoadGroup, ShownNumber(load.m_nGroup));
            const CGroup& group = *m_doc.m_GroupArray[load.m_nGroup];
            if (group.IsInvalid())
                return Refuse(strid::kFloorLoadInvalidGroup, ShownNumber(load.m_nGroup));
            if ((group.m_nFlags & CGroup::kRigidFloorBit) == 0)
                return Refuse(strid::kFloorLoadNotRigid, ShownNumber(load.m_nGroup));
            if (!TakeLoadNumber(load.m_nLoadCase, kFloorRigidLoad, k))
                return false;
        }
        return true;
    }

    // ---- restraint changes ----

    bool CheckRestraintChanges()
    {
        const int count = m_zuv.m_nHinji;
        const std::vector<int> same = NextWithSameKey(count, [this](int k) {
            const CHinji& h = *m_doc.m_HinjiArray[k];
            return Key{h.m_nMember, h.m_nLoadNo, 0};
        });
        for (int k = 0; k < count; ++k) {
            const CHinji& change = *m_doc.m_HinjiArray[k];
            m_zuv.m_nFirstHinjiLoad = std::min(m_zuv.m_nFirstHinjiLoad, change.m_nLoadNo);
            if (!IsInside(change.m_nMember, m_zuv.m_nMemb))
                return Refuse(strid::kHinjiMember, ShownNumber(change.m_nMember));
            if (m_doc.m_SectArray[MembAt(change.m_nMember).m_nSection]->m_nTensionOnly != 0)
                return Refuse(strid::kHinjiTensionOnly, k + 1);
            if (same[static_cast<size_t>(k)] >= 0)
                return Refuse(strid::kDuplicateHinji, k + 1, same[static_cast<size_t>(k)] + 1);
        }
        return true;
    }

    // ---- output load cases ----

    // An output load case that names a basic load case beyond the model's is
    // removed, with a warning; the check goes on.
    void RemoveCombsBeyondLoads()
    {
        const int loads = m_doc.m_nBasicLoadCount;
        for (int k = 0; k < m_zuv.m_nComb;) {
            const CComb& comb = *m_doc.m_CombArray[k];
            if (std::none_of(std::begin(comb.m_nLoad), std::end(comb.m_nLoad), [loads](int32_t l) { return l >= loads; })) {
                ++k;
                continue;
            }
            Note(Message::Of(strid::kCombRemoved));
            if (!UndoableEdit().Remove<CComb>(k))
                ++k;
        }
    }

    CZUV3Doc& m_doc;
    CZUV& m_zuv;
    std::function<void(const Message&)> m_notice;
    Message m_failure;
    bool m_bSelfWeight = false;
    bool m_bSupports = false;
    std::optional<DocumentEdit> m_edit;
    std::optional<MemberDependents> m_Dependents;
};

} // namespace

StepStatus StressCalcRun::CheckData()
{
    // A fault that the record lookups meet on many records is shown once.
    CWarningOnceScope warnings;
    DataCheck check(m_doc, m_questions.notice);
    const int passed = check.Run();
    check.KeepUndoableChanges();
    if (!passed)
        return StepStatus::Failed(check.Failure());
    return StepStatus::Done();
}
