// The node-weight take-off: the self weights of members and walls and the
// vertical components of the loads of one load number gathered at the nodes,
// summed per storey and per rigid floor, with the centres of gravity.
#include "framework/base/TextUtil.h"
#include "zuv_common/text/ShownNumber.h"
#include "zuv3/analysis/ReportHelpers.h"
#include "zuv3/document/FiniteInputs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/document/UnsoundSections.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/messages/AnalysisMessageIds.h"
#include "zuv_common/messages/WarningOnceScope.h"
#include "zuv_common/units/Units.h"
#include "zuv3/resources/strings/CheckIds.h"
#include "zuv3/resources/strings/SeismicIds.h"
#include "zuv3/resources/strings/TreeIds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kMaxStoreys = 100;
constexpr const wchar_t* kCentreUnits =
    L"                (kN)      (kN･cm)      (kN･cm)       (cm)      (cm)\r\n";

// The member of a load whose ends stand at one place: it has no axis, so
// the load has no end forces (its transformation divides by the length).
bool HasNoLength(CZUV3Doc& doc, const CMLoad& load)
{
    const CMemb* member = doc.PeekRecord<CMemb>(load.m_nMember);
    return member && doc.PeekRecord<CNode>(member->m_nNodeI) && doc.PeekRecord<CNode>(member->m_nNodeJ) &&
        member->GetLength(doc) == 0;
}

// The global Z forces that a load on one member puts on the member's ends
// (its fixed-end forces turned by the member's transformation); false when
// they cannot be computed (the load has shown why). The member has a length.
// The load keeps the fixed-end forces it held: the take-off only reads it.
bool EndZForces(CZUV3Doc& doc, CMLoad& load, const CMemb*& member, double& zi, double& zj)
{
    member = doc.PeekRecord<CMemb>(load.m_nMember);
    if (!member || !doc.PeekRecord<CNode>(member->m_nNodeI) || !doc.PeekRecord<CNode>(member->m_nNodeJ))
        return false;
    MemberForceVector f{};
    const MemberForceVector held = load.m_Cmq;
    const bool computed = load.ComputeCmq(doc, f) != 0;
    load.m_Cmq = held;
    if (!computed)
        return false;
    Matrix12 T;
    double G[12];
    member->GetTransformMatrix(doc, T);
    MultiplyMatrix12(T.data(), f.data(), G);
    zi = G[2];
    zj = G[8];
    return true;
}

// Calls visit(piece) for the load, or for each piece of a chain load.
template <class F> void ForEachPart(CMLoad& load, F&& visit)
{
    if (!load.IsChain()) {
        visit(load);
        return;
    }
    for (int p = 0; p < load.GetPieceCount(); ++p)
        visit(*load.GetPiece(p));
}

// The loads a floor load or framing generates from its DL+LLE value, used
// only for the take-off: afterwards it holds again what it held before (the
// loads of its first value that the analysis and the detailed stresses use,
// or none).
template <class Owner> class GeneratedForWeights {
public:
    GeneratedForWeights(ModelContext& model, Owner& owner)
        : m_model(model), m_owner(owner), m_had(owner.GetGeneratedCount() > 0)
    {
        m_count = owner.MakeMemberLoads(model, 3);
    }
    ~GeneratedForWeights()
    {
        if (m_had)
            m_owner.MakeMemberLoads(m_model, 0);
        else
            m_owner.DeleteGenerated();
    }
    GeneratedForWeights(const GeneratedForWeights&) = delete;
    GeneratedForWeights& operator=(const GeneratedForWeights&) = delete;
    int Count() const { return m_count; }

private:
    ModelContext& m_model;
    Owner& m_owner;
    bool m_had;
    int m_count;
};

// The take-off gathers the weights beside the nodes and writes them only
// when every one is a number: a refused take-off changes nothing.
class TakeOff {
public:
    TakeOff(CZUV3Doc& doc, CString& text) : m_doc(doc), m_text(text) {}

    // False when the take-off is refused; Refusal() then names the fault.
    bool Run()
    {
        // The end forces of member loads on members with released ends take
        // the sections' properties: a section the analysis would refuse
        // stops the take-off before anything is gathered.
        const int unsoundSection = unsound::FirstMemberSection<CMemb, CSect>(m_doc);
        if (unsoundSection >= 0) {
            Refuse(Message::Of(strid::kMsgSectionParameters, unsoundSection + 1));
            return false;
        }
        const int loadNo = m_doc.NodeWeightLoadNo();
        m_text += LoadListItem(strid::kWeightsHeading, 0) + LoadListItem(strid::kWeightsHeading, 1);
        m_text.AppendFormat(LoadListItem(strid::kWeightsHeading, 2), loadNo);

        // The weights of the node table's column from zero, and the further
        // weight a plane file or an earlier take-off left beside them: the
        // column then holds the whole mass. The highest storey number.
        m_weights.assign(size_t(std::max(m_doc.m_ZUV.m_nNode, 0)), 0.0);
        int largest = 0;
        m_doc.ForEachRecord<CNode>([&](CNode& node, int) { largest = std::max(largest, int(node.m_byFrame[2])); });
        m_doc.ForEachRecord<CGroup>([&](CGroup& g, int) { largest = std::max(largest, int(g.m_nStoreyNumber)); });

        // Self weights of members and walls when the weight load case is the self-weight one; then its loads.
        if (loadNo != m_doc.SelfWeightLoadNo()) {
            m_text += LoadListItem(strid::kSelfWeightsLeftOut, 0) + LoadListItem(strid::kSelfWeightsLeftOut, 1);
            m_text += LoadListItem(strid::kWallWeightsLeftOut, 0) + LoadListItem(strid::kWallWeightsLeftOut, 1);
        } else {
            MemberSelfWeights();
            WallSelfWeights();
        }
        if (m_doc.m_ZUV.m_nNLoad > 0)
            NodalLoads(loadNo);
        if (m_doc.m_ZUV.m_nMLoad > 0)
            MemberLoads(loadNo);
        if (m_doc.m_ZUV.m_nSLoad > 0)
            FloorLoads(loadNo);
        if (m_doc.m_ZUV.m_nSlab > 0)
            FloorFramings(loadNo);
        if (!m_refusal.IsEmpty() || !StoreWeights())
            return false;

        // Storey summaries, unless there are more storeys than they hold.
        if (largest > kMaxStoreys) {
            m_text += LoadListItem(strid::kWeightsSummary, 0);
            return true;
        }
        Summaries(largest + 1);
        m_text += L"\r\n" + m_errors;
        return true;
    }

    const CString& Refusal() const { return m_refusal; }

private:
    CNode* Node(int index) { return m_doc.PeekRecord<CNode>(index); }
    void AddWeight(int node, double w)
    {
        if (Node(node))
            m_weights[size_t(node)] += w;
    }
    void Refuse(const Message& message)
    {
        if (m_refusal.IsEmpty())
            m_refusal = message.Format();
    }

    // Writes the weights gathered into the nodes, the further weights
    // cleared. A weight that is no number comes of a value of the model that
    // is none: the first such value is named as the data check names it
    // (the node's own weight when none is found), and nothing is written.
    bool StoreWeights()
    {
        for (size_t i = 0; i < m_weights.size(); ++i) {
            if (std::isfinite(m_weights[i]))
                continue;
            NonFiniteInput found{CZUV3Doc::kGridNodes, int(i), CNode::kColWeight, m_weights[i]};
            FindNonFiniteModelInput(m_doc, found);
            Refuse(NonFiniteInputMessage(LoadResItem(strid::kTreeModelData, found.table + 1), found));
            return false;
        }
        m_doc.ForEachRecord<CNode>([&](CNode& node, int i) {
            node.m_dWeight = m_weights[size_t(i)];
            node.m_dCalcWeight = 0;
        });
        return true;
    }
    static double Weight(const CNode& n) { return n.m_dWeight + n.m_dCalcWeight; }

    void MemberSelfWeights()
    {
        m_text += LoadListItem(strid::kMemberSelfWeights, 0) + LoadListItem(strid::kMemberSelfWeights, 1);
        bool any = false;
        m_doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
            const CSect* section = m.GetSectionOf(m_doc);
            const CNode* ni = Node(m.m_nNodeI);
            const CNode* nj = Node(m.m_nNodeJ);
            if (!section || m.m_dWeightPerLength == 0.0 || !ni || !nj)
                return;
            const double L = std::hypot(double(nj->m_nX) - ni->m_nX, double(nj->m_nY) - ni->m_nY,
                                        double(nj->m_nZ) - ni->m_nZ) /
                             100.0;
            const double W = m.m_dWeightPerLength * L / 2;
            AddWeight(m.m_nNodeI, W);
            AddWeight(m.m_nNodeJ, W);
            m_text.AppendFormat(L"       %5i   Ｗ ＝%7.2f×%7.2f／２＝%7.2f [%i-%i %s]\r\n", ShownNumber(m.m_nNodeI),
                                m.m_dWeightPerLength * 100, L / 100, W, ShownNumber(m.m_nNodeI), ShownNumber(m.m_nNodeJ),
                                section->GetName());
            m_text.AppendFormat(L"       %5i                            ＝%7.2f\r\n", ShownNumber(m.m_nNodeJ), W);
            any = true;
        });
        if (!any)
            m_text += LoadListItem(strid::kMemberSelfWeights, 2);
    }

    void WallSelfWeights()
    {
        m_text += LoadListItem(strid::kWallSelfWeights, 0) + LoadListItem(strid::kWallSelfWeights, 1);
        bool any = false;
        m_doc.ForEachRecord<CWall>([&](CWall& wall, int index) {
            if (wall.m_dWeightPerArea == 0.0)
                return;
            const double A = wall.GetArea(m_doc);
            if (A == 0.0) {
                const CString message = CString::Formatted(LoadResString(strid::kWallWeight), index + 1);
                m_text += L"\r\n***ERROR! " + message + L"\r\n";
                m_errors += message + L"\r\n";
            }
            const double W = wall.m_dWeightPerArea * A / 4;
            for (int32_t c : wall.m_nCorner)
                AddWeight(c, W);
            const int32_t* c = wall.m_nCorner;
            m_text.AppendFormat(L"       %5i   Ｗ ＝%7.2f×%7.2f／４＝%7.2f [%i-%i-%i-%i %s]\r\n", ShownNumber(c[0]),
                                wall.m_dWeightPerArea * 10000, A / 10000, W, ShownNumber(c[0]), ShownNumber(c[1]), ShownNumber(c[2]), ShownNumber(c[3]),
                                wall.GetName());
            for (int k = 1; k < 4; ++k)
                m_text.AppendFormat(L"       %5i                            ＝%7.2f\r\n", c[k] + 1, W);
            any = true;
        });
        if (!any)
            m_text += LoadListItem(strid::kWallSelfWeights, 2);
    }

    void NodalLoads(int loadNo)
    {
        m_text += LoadListItem(strid::kNodalLoads, 0) + LoadListItem(strid::kNodalLoads, 1);
        bool any = false;
        m_doc.ForEachRecord<CNLoad>([&](CNLoad& load, int) {
            if (load.m_nLoadCase != loadNo || !Node(load.m_nNode))
                return;
            const double Pz = load.m_dLoad[2], k = load.m_dFactor;
            const double W = -(Pz * k);
            if (W == 0.0)
                return;
            AddWeight(load.m_nNode, W);
            m_text.AppendFormat(L"       %5i   Ｗ ＝%9.2f×%7.2f  ＝%7.2f\r\n", ShownNumber(load.m_nNode), -Pz, k, W);
            any = true;
        });
        if (!any)
            m_text += LoadListItem(strid::kNodalLoads, 2);
    }

    // Adds the end shears of a load on one member, times the mass factor,
    // to the weights of the member's nodes; false when they cannot be had.
    // A load on a member of length zero refuses the take-off, naming the
    // member as the data check does.
    bool TakeEndShears(CMLoad& part, double k, const CMemb*& m, double& zi, double& zj)
    {
        if (!m_refusal.IsEmpty())
            return false;
        if (HasNoLength(m_doc, part)) {
            Refuse(Message::Of(strid::kMemberLength, part.m_nMember + 1));
            return false;
        }
        if (!EndZForces(m_doc, part, m, zi, zj))
            return false;
        AddWeight(m->m_nNodeI, -zi * k);
        AddWeight(m->m_nNodeJ, -zj * k);
        return true;
    }

    void MemberLoads(int loadNo)
    {
        m_text += LoadListItem(strid::kMemberLoads, 0) + LoadListItem(strid::kMemberLoads, 1);
        bool any = false;
        m_doc.ForEachRecord<CMLoad>([&](CMLoad& load, int) {
            if (load.m_nLoadCase != loadNo)
                return;
            const double k = load.m_dFactor;
            ForEachPart(load, [&](CMLoad& part) {
                const CMemb* m = nullptr;
                double zi = 0, zj = 0;
                if (!TakeEndShears(part, k, m, zi, zj))
                    return;
                m_text.AppendFormat(L"       %5i   Ｗ ＝%9.2f×%7.2f  ＝%7.2f [%i-%i ﾀｲﾌﾟ%s]\r\n", ShownNumber(m->m_nNodeI), -zi, k,
                                    -zi * k, ShownNumber(m->m_nNodeI), ShownNumber(m->m_nNodeJ), part.GetTypeName());
                m_text.AppendFormat(L"       %5i   Ｗ ＝%9.2f×%7.2f  ＝%7.2f\r\n", ShownNumber(m->m_nNodeJ), -zj, k, -zj * k);
                any = true;
            });
        });
        if (!any)
            m_text += LoadListItem(strid::kMemberLoads, 2);
    }

    // The end shears of the generated loads of a floor load or framing.
    template <class Owner> void GeneratedLoads(Owner& owner, bool& any)
    {
        GeneratedForWeights<Owner> generated(m_doc, owner);
        bool first = true;
        for (int g = 0; g < generated.Count(); ++g) {
            ForEachPart(owner.GetGenerated(g), [&](CMLoad& part) {
                const CMemb* m = nullptr;
                double zi = 0, zj = 0;
                if (!TakeEndShears(part, 1.0, m, zi, zj))
                    return;
                if (first)
                    m_text.AppendFormat(L"       %5i   Ｗ                       ＝%7.2f [%s]\r\n", ShownNumber(m->m_nNodeI), -zi,
                                        owner.GetName());
                else
                    m_text.AppendFormat(L"       %5i   Ｗ                       ＝%7.2f\r\n", ShownNumber(m->m_nNodeI), -zi);
                m_text.AppendFormat(L"       %5i   Ｗ                       ＝%7.2f\r\n", ShownNumber(m->m_nNodeJ), -zj);
                first = false;
                any = true;
            });
        }
    }

    void FloorLoads(int loadNo)
    {
        m_text += LoadListItem(strid::kFloorLoads, 0) + LoadListItem(strid::kFloorLoads, 1);
        bool any = false;
        m_doc.ForEachRecord<CSLoad>([&](CSLoad& floor, int) {
            if (floor.m_nLoadCase != loadNo || floor.m_nNode[0] < 0)
                return;
            for (int k = 0; k < floor.GetNodeCount(); ++k)
                if (floor.m_nNode[k] >= m_doc.m_ZUV.m_nNode)
                    return;
            GeneratedLoads(floor, any);
        });
        if (!any)
            m_text += LoadListItem(strid::kFloorLoads, 2);
    }

    void FloorFramings(int loadNo)
    {
        m_text += LoadListItem(strid::kFloorFramings, 0) + LoadListItem(strid::kFloorFramings, 1);
        bool any = false;
        m_doc.ForEachRecord<CSlab>([&](CSlab& slab, int) {
            if (slab.m_nLoadCase == loadNo && slab.HasValidCorners(m_doc))
                GeneratedLoads(slab, any);
        });
        if (!any)
            m_text += LoadListItem(strid::kFloorFramings, 2);
    }

    // The nodes of a group's list, none when one of them is not a node.
    std::vector<const CNode*> ListedNodes(const CGroup& g)
    {
        std::vector<const CNode*> nodes;
        if (g.CheckNodes(m_doc) > 0)
            for (unsigned p : g.m_Nodes)
                nodes.push_back(Node(int(p)));
        return nodes;
    }

    // A centre of gravity, or "--" in its field when the weight is 0.
    static CString Centre(double moment, double W)
    {
        return W != 0.0 ? CString::Formatted(L"%9.2f", moment / W) : CString::Formatted(L"%9s", L"--");
    }

    void Summaries(int S)
    {
        std::vector<double> W(size_t(S), 0.0), MX(size_t(S), 0.0), MY(size_t(S), 0.0);
        // Weight of every node, five to a line.
        m_text += L"\r\n" + LoadListItem(strid::kWeightsSummary, 1) + LoadListItem(strid::kWeightsSummary, 2);
        const int N = m_doc.m_ZUV.m_nNode;
        m_doc.ForEachRecord<CNode>([&](CNode& node, int i) {
            const double w = Weight(node);
            m_text.AppendFormat(L" %5i:%9.2f", i + 1, w);
            if ((i + 1) % 5 == 0 || i == N - 1)
                m_text += L"\r\n";
            W[node.m_byFrame[2]] += w;
        });
        m_text += L"\r\n";
        // Weight of every storey.
        m_text += LoadListItem(strid::kWeightsSummary, 3);
        for (int s = 0; s < S; ++s) {
            m_text.AppendFormat(L" %5i:%9.2f ", s, W[size_t(s)]);
            if (s % 5 == 4 || s == S - 1)
                m_text += L"\r\n";
        }
        // Weight of every rigid floor, with its nodes.
        const bool groups = m_doc.m_ZUV.m_nGroup > 0;
        if (groups) {
            m_text += L"\r\n" + LoadResString(strid::kWeightsPerRigidFloor);
            m_doc.ForEachRecord<CGroup>([&](CGroup& g, int) {
                if (!g.IsRigidFloor())
                    return;
                const std::vector<const CNode*> nodes = ListedNodes(g);
                double sum = 0;
                CString list;
                for (size_t k = 0; k < nodes.size(); ++k) {
                    sum += Weight(*nodes[k]);
                    const bool end = (k + 1) % 15 == 0 || k + 1 == nodes.size();
                    list.AppendFormat(end ? L"%4u\r\n" : L"%4u-", g.m_Nodes[int(k)] + 1);
                }
                g.m_dWeight = sum;
                m_text.AppendFormat(L"%s:%9.2f (kN)\r\n%s", CenterToWidth(g.GetName(), 11), sum, list);
            });
        }
        // Centres of weight of the storeys, from the top down.
        m_text += L"\r\n" + LoadResString(strid::kCentresHeading) + LoadListItem(strid::kStoreyCentres, 0) +
            LoadListItem(strid::kStoreyCentres, 1) + kCentreUnits;
        m_doc.ForEachRecord<CNode>([&](CNode& node, int) {
            const double w = Weight(node);
            MX[node.m_byFrame[2]] += units::FromHundredths(node.m_nX) * w;
            MY[node.m_byFrame[2]] += units::FromHundredths(node.m_nY) * w;
        });
        for (int s = S - 1; s >= 0; --s) {
            const size_t i = size_t(s);
            if (W[i] != 0.0)
                m_text.AppendFormat(L" %10i:%9.2f %12.2E %12.2E %9.2f %9.2f\r\n", s, W[i], MX[i], MY[i], MX[i] / W[i],
                                    MY[i] / W[i]);
        }
        // Centres of weight of the rigid floors.
        if (groups) {
            m_text +=
                L"\r\n" + LoadListItem(strid::kFloorCentres, 0) + LoadListItem(strid::kFloorCentres, 1) + kCentreUnits;
            m_doc.ForEachRecord<CGroup>([&](CGroup& g, int) {
                if (!g.IsRigidFloor())
                    return;
                double SX = 0, SY = 0;
                for (const CNode* node : ListedNodes(g)) {
                    SX += units::FromHundredths(node->m_nX) * Weight(*node);
                    SY += units::FromHundredths(node->m_nY) * Weight(*node);
                }
                const double Wg = g.m_dWeight;
                m_text.AppendFormat(L" %s:%9.2f %12.2E %12.2E %s %s\r\n", CenterToWidth(g.GetName(), 11), Wg, SX, SY,
                                    Centre(SX, Wg), Centre(SY, Wg));
            });
        }
    }

    CZUV3Doc& m_doc;
    CString& m_text;
    CString m_errors;
    std::vector<double> m_weights; // per node, written by StoreWeights
    CString m_refusal;
};

} // namespace

bool CZUV3Doc::TakeOffNodeWeights(CString& text)
{
    CWarningOnceScope warnings;
    // Wall areas and the generated loads follow the members as they now stand.
    BuildMemberLengthGraph();
    CString list;
    TakeOff takeOff(*this, list);
    if (!takeOff.Run()) {
        text = takeOff.Refusal();
        return false;
    }
    SetModifiedFlag(TRUE);
    text = list;
    return true;
}
