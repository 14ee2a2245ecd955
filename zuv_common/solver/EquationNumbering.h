// The equations a frame is solved for: only its free unknowns.
//
// A frame has d unknowns per node (6 in space, 3 in a plane), in the node's
// own axes, and nb group unknowns: the translations and rotation of rigid
// floors and the common displacements of equal-displacement groups. Each is
// known by its full index, the order of the model: node unknown k of
// equation node p is d * p + k, group unknown b is d * N + b. The nodes come
// in band order (the bandwidth numbering of the program).
//
// Each node unknown is
//   Free        an equation of its own;
//   Held        held by a support: no equation;
//   Switchable  an equation of its own that a support may hold (a support
//               that may lift off): the caller makes it an identity row
//               while it holds;
//   Tied        carried by group unknowns, u = sum factor * g (a rigid
//               floor's X = U - (Y - y0) theta, Y = V + (X - x0) theta,
//               Rz = theta; an equal-displacement group's u = g): no
//               equation.
// Group unknowns always have an equation.
//
// The equations follow the nodes: the node's free unknowns in order, and the
// unknowns of a group right after the last node that couples with it (its
// own nodes and their elements' nodes), so that they lie among their nodes,
// inside the band, and not in a border that every row would carry. Their
// couplings with the first nodes of their floor reach further back than the
// band: those become tall columns of the band matrix. With
// GroupPlacement::AtEnd they follow all nodes instead, the order in which a
// bordered solver eliminates them.
//
// Elements are assembled in global axes: AddElement forms T^T K T, T taking
// the element's equations to its nodes' global unknowns (the turn of a node
// with axes of its own, and the ties), and adds it into the band. The
// program supplies the kinds, ties, axes and the elements' nodes; the rest
// is the same for both programs.
#pragma once

#include "zuv_common/solver/BandMatrix.h"

#include <cstdint>
#include <vector>

enum class UnknownKind : uint8_t { Free, Held, Switchable, Tied };

enum class GroupPlacement {
    AmongNodes, // after the last node that couples with the group
    AtEnd,      // after all nodes
};

class EquationNumbering {
public:
    // Starts a numbering: every node unknown Free, no ties, global axes,
    // no couplings.
    void Reset(int nodeCount, int unknownsPerNode, int groupUnknownCount);
    void SetKind(int node, int dof, UnknownKind kind);
    // Makes the node unknown Tied and adds factor * group unknown to it.
    void Tie(int node, int dof, int groupUnknown, double factor);
    // The node's own axes: R (d x d, row-major) turns them into global axes,
    // global = R own.
    void SetNodeAxes(int node, const double* R);
    // An element coupling the unknowns of its nodes (nodes < 0 are skipped).
    void AddCoupling(const int* nodes, int count);
    // Numbers the equations and lays out the band. keepEveryUnknown numbers
    // Held and Tied node unknowns too (rows the caller makes identity rows),
    // for the layout of a solver that keeps every unknown.
    void Build(GroupPlacement placement = GroupPlacement::AmongNodes, bool keepEveryUnknown = false);

    int NodeCount() const { return m_N; }
    int UnknownsPerNode() const { return m_d; }
    int GroupUnknownCount() const { return m_nb; }
    int FullSize() const { return m_N * m_d + m_nb; }
    int Size() const { return int(m_fullOf.size()); }
    UnknownKind Kind(int node, int dof) const { return m_kind[size_t(node * m_d + dof)]; }
    // The equation of a full index, -1 when it has none.
    int EquationOf(int full) const { return m_equationOf[size_t(full)]; }
    int FullOf(int equation) const { return m_fullOf[size_t(equation)]; }
    bool IsGroupUnknown(int full) const { return full >= m_N * m_d; }
    const BandLayout& Layout() const { return m_layout; }
    // The equations carried by a tie of the band's rows to nothing (Tied and
    // Held unknowns numbered with keepEveryUnknown), in ascending order.
    const std::vector<int>& IdentityEquations() const { return m_identity; }

    // Adds sign * T^T K T into the band; K is the element's stiffness in
    // global axes, order d * count (node after node), row-major, of which
    // the upper triangle is read.
    void AddElement(BandMatrix& band, const int* nodes, int count, const double* K, double sign = 1.0) const;

    // equations[e] = full[FullOf(e)].
    void Gather(const double* full, double* equations) const;
    // full[FullOf(e)] = equations[e]; the other entries are left alone.
    void Scatter(const double* equations, double* full) const;

private:
    struct Term {
        int equation;
        double factor;
    };
    struct Tie_ {
        int group;
        double factor;
    };

    int m_N = 0, m_d = 6, m_nb = 0;
    std::vector<UnknownKind> m_kind;
    std::vector<std::vector<Tie_>> m_ties; // per node unknown (empty unless Tied)
    std::vector<int> m_axesOf;             // per node, index into m_axes or -1
    std::vector<double> m_axes;
    std::vector<int> m_couplingStart{0}, m_couplingNodes;

    std::vector<int> m_equationOf, m_fullOf, m_identity;
    BandLayout m_layout;
    // Per node and global unknown: its terms in the equations.
    std::vector<int> m_termStart;
    std::vector<Term> m_terms;
};
