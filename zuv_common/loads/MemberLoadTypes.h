// The load types of a member load, shared by both programs: their numbers are
// stored in the files and name the items of the type list (string 2539).
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

namespace memberload {

enum Type : int32_t {
    kDirect = 0,    // fixed-end forces typed by the user
    kPoint = 1,     // two concentrated loads P1 at P2, P3 at P4
    kMoment = 2,    // two concentrated moments
    kUniform = 3,   // P1 over the whole length
    kPartial = 4,   // linear from P1 at P3 (from node i) to P2 at P4 (from node j)
    kSlab = 5,      // strip depth P1, P2 secondary beams, area load P3, beam line load P4
    kTriangle = 6,  // peak P1 at P2
    kMountain = 7,  // rise to P1 at P3, fall from P2 at P4 before node j
    kTriangle2 = 8, // rise over P2 from P3 to the peak P1, fall to P4 before node j
    kMountain2 = 9, // as kMountain with offsets P5, P6 from the nodes
};
inline constexpr int kTypeCount = 10;

// Texts the load formulas show; each program's string table holds them.
inline constexpr unsigned kMsgMemberLoadTypes = 2539;      // "0:直接入力,1:集中荷重,…"
inline constexpr unsigned kMsgMemberLoadFaultWords = 2571; // "部材荷重タイプ,エラー"
inline constexpr unsigned kMsgLoadPositionFault = 3127;    // "%sの作用位置に誤りがある。"

} // namespace memberload

// What the undo step of a member load's parameters keeps: P1..P6 and the
// fixed-end forces (Cmq: each program's own force vector).
template <class Cmq>
struct MemberLoadParametersOf {
    double p[6] = {};
    Cmq cmq{};
};

// The parameters of a load record (m_dP, m_Cmq), and a record given them.
template <class Load>
auto ParametersOf(const Load& load)
{
    MemberLoadParametersOf<std::decay_t<decltype(load.m_Cmq)>> v;
    std::copy(std::begin(load.m_dP), std::end(load.m_dP), v.p);
    v.cmq = load.m_Cmq;
    return v;
}
template <class Load, class Parameters>
void SetParametersOf(Load& load, const Parameters& v)
{
    std::copy(std::begin(v.p), std::end(v.p), load.m_dP);
    load.m_Cmq = v.cmq;
}

// The pieces a chain load is spread into over the members of its node path
// (Load: the program's member-load record, which derives from this). Kept in
// memory only; a copy of the load has none.
template <class Load>
class MemberLoadPieces {
public:
    int GetPieceCount() const { return static_cast<int>(m_Pieces.size()); }
    Load* GetPiece(int i) const { return m_Pieces.at(static_cast<size_t>(i)).get(); }
    void DeletePieces()
    {
        m_Pieces.clear();
        m_nPathMembers = 0;
    }
    // The pieces as the chain split made them, over that many members of
    // the node path.
    void SetPieces(std::vector<std::unique_ptr<Load>>&& pieces, int32_t pathMembers)
    {
        m_Pieces = std::move(pieces);
        m_nPathMembers = pathMembers;
    }

    // What own(load) answers for a load on one member; for a chain load the
    // answers of its pieces one after another (a report's rows).
    template <class Own>
    auto OwnOrPieces(Own&& own) const
    {
        const Load& load = static_cast<const Load&>(*this);
        if (load.m_nMember >= 0)
            return own(load);
        decltype(own(load)) joined{};
        for (const auto& piece : m_Pieces)
            joined += own(*piece);
        return joined;
    }

    int32_t m_nPathMembers = 0; // members of the node path of a chain load

protected:
    std::vector<std::unique_ptr<Load>> m_Pieces;
};
