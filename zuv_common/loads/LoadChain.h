// The spreading of a member load over a chain of members, shared by both
// programs: a load given between two nodes that no single member joins is
// cut into elementary pieces (concentrated loads, uniform and linear line
// loads), and each piece walks the members of the node path and is split
// where it crosses an inner node. The records copy their own fields onto the
// pieces; this part knows only the type and the six parameters.
#pragma once

#include "zuv_common/loads/MemberLoadTypes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// The type and parameters P1..P6 of a load or of one of its pieces.
struct LoadShape {
    int32_t type = memberload::kUniform;
    double P[6] = {0, 0, 0, 0, 0, 0};
};

// The number of elementary pieces of a load over a span of length T (cm);
// 0 when its positions do not fit the span.
int CountSubLoads(const LoadShape& load, double T);
// Appends the elementary pieces of a load over a span of length T: linear
// pieces (type 4: w1, w2, start from the span's start, end from its end) and
// concentrated loads (type 1: P at x); other types as they are.
void DecomposeLoad(const LoadShape& load, double T, std::vector<LoadShape>& out);
// Cuts an elementary piece at the end of a member of length s with R of the
// chain left after it: 0 the piece ends on this member; -1 it lies wholly
// beyond (its positions are moved onto the next member); 1 it was split and
// remainder is the part on the next member; 2 a uniform piece, remainder a
// full copy for the next member.
int SplitShapeAtPosition(LoadShape& piece, LoadShape& remainder, double R, double s);

// An elementary piece placed on the member of path step `step` (the member
// between path nodes step and step + 1), positions measured on that member.
struct ChainPiece {
    LoadShape shape;
    int step = 0;
};
// Walks each elementary piece along the members of the given lengths (whose
// sum is T) and appends the pieces on single members, in order.
void WalkChain(const std::vector<LoadShape>& elementary, const std::vector<double>& lengths, double T,
               std::vector<ChainPiece>& out);

// ---- the same on the load records of both programs ----
// A load record has m_nType, m_dP[6], m_nMember, m_nNodeI, m_nNodeJ, a copy
// assignment that leaves the pieces behind, and ReverseEnds(model, 0).

template <class Load>
LoadShape ShapeOf(const Load& load)
{
    LoadShape shape;
    shape.type = load.m_nType;
    for (int k = 0; k < 6; ++k)
        shape.P[k] = load.m_dP[k];
    return shape;
}

// A copy of the load with the type and parameters of a piece.
template <class Load>
Load WithShape(const Load& load, const LoadShape& shape)
{
    Load piece;
    piece = load;
    piece.m_nType = shape.type;
    for (int k = 0; k < 6; ++k)
        piece.m_dP[k] = shape.P[k];
    return piece;
}

// SplitShapeAtPosition on a load: a piece that moves on, or the remainder,
// goes to the next member.
template <class Load>
int SplitLoadAtPosition(Load& load, int nextMember, Load& remainder, double R, double s)
{
    LoadShape shape = ShapeOf(load), rest;
    const int r = SplitShapeAtPosition(shape, rest, R, s);
    for (int k = 0; k < 6; ++k)
        load.m_dP[k] = shape.P[k];
    if (r == -1)
        load.m_nMember = nextMember;
    if (r == 1 || r == 2) {
        remainder = WithShape(load, rest);
        remainder.m_nMember = nextMember;
    }
    return r;
}

// Spreads a load over the node path (the members between its nodes found by
// findMember, of the record class Memb): the pieces in order, each on its
// member with that member's path nodes, expressed from the member's lower
// node. A direct-input load gives two copies, on the first and on the last
// member, whose other end's values splitDirect(piece, isFirst) clears. False
// (no pieces) when a member is missing or the positions do not fit.
template <class Memb, class Model, class Load, class SplitDirect>
bool SplitLoadOverChain(Model& model, const Load& load, const std::vector<int>& path,
                        const std::function<int(int, int)>& findMember, SplitDirect splitDirect,
                        std::vector<std::unique_ptr<Load>>& pieces)
{
    pieces.clear();
    const int n = static_cast<int>(path.size()) - 1;
    if (n < 1)
        return false;
    std::vector<int> members(static_cast<size_t>(n));
    std::vector<double> lengths(static_cast<size_t>(n));
    double T = 0;
    for (size_t k = 0; k < members.size(); ++k) {
        const int m = findMember(path[k], path[k + 1]);
        const Memb* memb = model.template PeekRecord<Memb>(m);
        if (!memb)
            return false;
        members[k] = m;
        lengths[k] = memb->GetLength(model);
        T += lengths[k];
    }
    auto place = [&](const Load& piece, int step) {
        auto owned = std::make_unique<Load>();
        *owned = piece;
        owned->m_nMember = members[static_cast<size_t>(step)];
        owned->m_nNodeI = path[static_cast<size_t>(step)];
        owned->m_nNodeJ = path[static_cast<size_t>(step) + 1];
        pieces.push_back(std::move(owned));
    };
    if (load.m_nType == memberload::kDirect) {
        Load first;
        first = load;
        splitDirect(first, true);
        place(first, 0);
        Load last;
        last = load;
        splitDirect(last, false);
        place(last, n - 1);
    } else {
        const LoadShape shape = ShapeOf(load);
        if (CountSubLoads(shape, T) == 0)
            return false;
        std::vector<LoadShape> elementary;
        DecomposeLoad(shape, T, elementary);
        std::vector<ChainPiece> placed;
        WalkChain(elementary, lengths, T, placed);
        for (const ChainPiece& p : placed)
            place(WithShape(load, p.shape), p.step);
    }
    for (auto& piece : pieces)
        if (piece->m_nNodeJ < piece->m_nNodeI)
            piece->ReverseEnds(model, 0);
    return true;
}

// Whether the load lies on the member from node a to node b: the load
// itself, or one of its pieces either way round.
template <class Load>
bool LoadLiesOn(const Load& load, int a, int b)
{
    if (load.m_nNodeI == a && load.m_nNodeJ == b)
        return true;
    for (int k = 0; k < load.GetPieceCount(); ++k) {
        const Load* piece = load.GetPiece(k);
        if ((piece->m_nNodeI == a && piece->m_nNodeJ == b) || (piece->m_nNodeI == b && piece->m_nNodeJ == a))
            return true;
    }
    return false;
}

// Appends the elementary pieces of a load record over a span of length T
// (0: the length of its member, memberLength(), which answers 0 without one).
template <class Load, class MemberLength>
void DecomposeLoadRecord(const Load& load, double T, MemberLength&& memberLength, std::vector<Load>& out)
{
    if (T == 0)
        T = memberLength();
    std::vector<LoadShape> shapes;
    DecomposeLoad(ShapeOf(load), T, shapes);
    for (const LoadShape& shape : shapes)
        out.push_back(WithShape(load, shape));
}

// Spreads a load record over the node path (SplitLoadOverChain) and gives it
// the pieces (SetPieces with the number of path members). A direct-input
// load's first piece loses the fixed-end-force slots endJ, its last the
// slots endI. False, with no pieces, when it cannot be spread.
template <class Memb, class Model, class Load>
bool SpreadLoadOverChain(Model& model, Load& load, const std::vector<int>& path,
                         const std::function<int(int, int)>& findMember, std::span<const int> endJ,
                         std::span<const int> endI)
{
    load.DeletePieces();
    const auto splitDirect = [&](Load& piece, bool first) {
        for (int s : first ? endJ : endI)
            piece.m_Cmq[static_cast<size_t>(s)] = 0;
    };
    std::vector<std::unique_ptr<Load>> pieces;
    if (!SplitLoadOverChain<Memb>(model, load, path, findMember, splitDirect, pieces))
        return false;
    load.SetPieces(std::move(pieces), static_cast<int32_t>(path.size()) - 1);
    return true;
}
