// CDetailStrs: the section forces N, Q, M of one plane member under one
// output load case at a list of positions along it. The stored results hold
// the member end forces; between the ends this adds the simple-span effect of
// the case's member loads on the member (chain pieces included), of the
// member's self weight and of the weights of the walls that the member
// carries. A caller builds one for one member and one case, reads the forces
// and destroys it.
#pragma once

#include "zuv2/loads/MLoad.h"
#include "zuv_common/loads/DetailPositions.h"

#include <memory>
#include <vector>

namespace zuv2 {

class CComb;
class ModelContext;

class CDetailStrs {
public:
    // Which positions a construction with a member and a case lists.
    enum Use {
        // Diagrams: ends, rigid-zone faces, mid-point, focus points, load
        // points and the quarter points.
        kFrameDiagram,
        // Report rows: ends, mid-point and focus points.
        kReport,
    };

    CDetailStrs(ModelContext& model, int member, const CComb* comb, Use use);
    // One position x (cm): 0, x, L in this order, neither sorted nor made
    // unique, so that index 1 is x.
    CDetailStrs(ModelContext& model, double x, int member, const CComb* comb);
    // Check positions: 0, then of second.a, first.a, x, L - first.b,
    // L - second.b, L those above 0, in this order; a pair that is null or a
    // value of 0 in it gives none.
    CDetailStrs(ModelContext& model, int member, const CComb* comb, const double* first, const double* second,
                double x);
    // For the detailed stress window: the member, no case and no positions
    // yet; BuildPositions without a case then collects every load on it.
    explicit CDetailStrs(int member) : m_nMember(member) {}
    virtual ~CDetailStrs() = default;

    // Another case for the positions built: the collected loads stay, each
    // weighted by the case's factor, and the walls' weights follow the case.
    void SetComb(ModelContext& model, const CComb* comb);

    // Rebuilds the positions and the collected loads.
    void BuildPositions(ModelContext& model, int divisions);
    void AddPosition(int position) { m_Positions.Add(position); }
    // Appends the member loads on the member (and chain pieces on it); with a
    // case only those whose load number the case holds with a factor other
    // than 0, each setting the has-loads flag. Then takes again the walls'
    // weight loads on the member when the case holds the self-weight load.
    void CollectMemberLoads(ModelContext& model);
    // The simple-span effect of the loads at every position (display units).
    void SumLoadEffects(ModelContext& model, SectionForces* out) const;
    // The section forces at every position (display units). maxima (N, Q, M)
    // receive each one's largest absolute value where it exceeds the
    // caller's, maxPositions the distance (cm) of its first position; either
    // may be null.
    void CalcStresses(ModelContext& model, SectionForces* out, double* maxima, double* maxPositions) const;

    int GetPositionCount() const { return m_Positions.Count(); }
    int GetPosition(int i) const { return m_Positions.At(i); }
    int GetMember() const { return m_nMember; }
    const CComb* GetComb() const { return m_pComb; }
    bool HasLoads() const { return m_bHasLoads; }
    int GetLoadCount() const { return static_cast<int>(m_Loads.size()); }
    // The walls' weight loads (or their chain pieces) on the member.
    int GetWallWeightCount() const { return static_cast<int>(m_WallParts.size()); }
    // The decimals of stress values in diagrams, from the current view.
    wchar_t GetDecimalsDigit() const { return m_cDecimals; }

private:
    struct CollectedLoad {
        const CMLoad* load;
        int loadNo;
    };
    double MemberLength(ModelContext& model) const;
    void Take(const CMLoad& part, int loadNo);
    void CollectWallWeights(ModelContext& model);

    wchar_t m_cDecimals = L'2';
    const CComb* m_pComb = nullptr;
    std::vector<CollectedLoad> m_Loads;
    // The weight loads of the walls as the analysis places them (owned), and
    // those of them, or of their pieces, that lie on the member.
    std::vector<std::unique_ptr<CMLoad>> m_WallLoads;
    std::vector<const CMLoad*> m_WallParts;
    DetailPositions m_Positions;
    int m_nMember = -1;
    bool m_bHasLoads = false;
};

} // namespace zuv2
