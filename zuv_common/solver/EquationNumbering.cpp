#include "zuv_common/solver/EquationNumbering.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

void EquationNumbering::Reset(int nodeCount, int unknownsPerNode, int groupUnknownCount)
{
    if (nodeCount < 0 || unknownsPerNode < 1 || groupUnknownCount < 0 ||
        (long long)nodeCount * unknownsPerNode + groupUnknownCount > INT_MAX)
        throw std::bad_alloc();
    m_N = nodeCount;
    m_d = unknownsPerNode;
    m_nb = groupUnknownCount;
    m_kind.assign(size_t(m_N) * size_t(m_d), UnknownKind::Free);
    m_ties.assign(size_t(m_N) * size_t(m_d), {});
    m_axesOf.assign(size_t(m_N), -1);
    m_axes.clear();
    m_couplingStart.assign(1, 0);
    m_couplingNodes.clear();
    m_equationOf.clear();
    m_fullOf.clear();
    m_identity.clear();
    m_layout = BandLayout();
    m_termStart.clear();
    m_terms.clear();
}

void EquationNumbering::SetKind(int node, int dof, UnknownKind kind)
{
    const size_t u = size_t(node) * size_t(m_d) + size_t(dof);
    m_kind[u] = kind;
    if (kind != UnknownKind::Tied)
        m_ties[u].clear();
}

void EquationNumbering::Tie(int node, int dof, int groupUnknown, double factor)
{
    const size_t u = size_t(node) * size_t(m_d) + size_t(dof);
    m_kind[u] = UnknownKind::Tied;
    if (groupUnknown >= 0 && groupUnknown < m_nb)
        m_ties[u].push_back({groupUnknown, factor});
}

void EquationNumbering::SetNodeAxes(int node, const double* R)
{
    if (m_axesOf[size_t(node)] < 0) {
        m_axesOf[size_t(node)] = int(m_axes.size() / size_t(m_d * m_d));
        m_axes.resize(m_axes.size() + size_t(m_d * m_d));
    }
    std::copy(R, R + m_d * m_d, m_axes.begin() + ptrdiff_t(m_axesOf[size_t(node)]) * m_d * m_d);
}

void EquationNumbering::AddCoupling(const int* nodes, int count)
{
    for (int k = 0; k < count; ++k)
        if (nodes[k] >= 0 && nodes[k] < m_N)
            m_couplingNodes.push_back(nodes[k]);
    m_couplingStart.push_back(int(m_couplingNodes.size()));
}

void EquationNumbering::Build(GroupPlacement placement, bool keepEveryUnknown)
{
    const int N = m_N, d = m_d, nb = m_nb, full = FullSize();
    auto numbered = [&](size_t u) {
        const UnknownKind k = m_kind[u];
        return keepEveryUnknown || k == UnknownKind::Free || k == UnknownKind::Switchable;
    };
    const int couplingCount = int(m_couplingStart.size()) - 1;

    // The group unknowns each node is tied to (few per node).
    std::vector<int> groupStart(size_t(N) + 1, 0), groupList;
    for (int p = 0; p < N; ++p) {
        const size_t first = groupList.size();
        for (int k = 0; k < d; ++k)
            for (const Tie_& t : m_ties[size_t(p) * size_t(d) + size_t(k)])
                if (std::find(groupList.begin() + ptrdiff_t(first), groupList.end(), t.group) == groupList.end())
                    groupList.push_back(t.group);
        groupStart[size_t(p) + 1] = int(groupList.size());
    }

    // The last node that couples with each group unknown.
    std::vector<int> last(size_t(nb), -1);
    for (int p = 0; p < N; ++p)
        for (int s = groupStart[size_t(p)]; s < groupStart[size_t(p) + 1]; ++s)
            last[size_t(groupList[size_t(s)])] = std::max(last[size_t(groupList[size_t(s)])], p);
    for (int c = 0; c < couplingCount; ++c) {
        const int* nodes = m_couplingNodes.data() + m_couplingStart[size_t(c)];
        const int count = m_couplingStart[size_t(c) + 1] - m_couplingStart[size_t(c)];
        int top = -1;
        for (int k = 0; k < count; ++k)
            top = std::max(top, nodes[k]);
        for (int k = 0; k < count; ++k)
            for (int s = groupStart[size_t(nodes[k])]; s < groupStart[size_t(nodes[k]) + 1]; ++s)
                last[size_t(groupList[size_t(s)])] = std::max(last[size_t(groupList[size_t(s)])], top);
    }

    // Equations: node after node, each group after its last node.
    std::vector<int> groupAfter(size_t(N) + 1, 0), groupOrder(static_cast<size_t>(nb));
    for (int b = 0; b < nb; ++b)
        if (placement == GroupPlacement::AmongNodes && last[size_t(b)] >= 0)
            ++groupAfter[size_t(last[size_t(b)]) + 1];
    for (int p = 0; p < N; ++p)
        groupAfter[size_t(p) + 1] += groupAfter[size_t(p)];
    {
        std::vector<int> fill(groupAfter.begin(), groupAfter.end() - 1);
        for (int b = 0; b < nb; ++b)
            if (placement == GroupPlacement::AmongNodes && last[size_t(b)] >= 0)
                groupOrder[size_t(fill[size_t(last[size_t(b)])]++)] = b;
    }
    m_equationOf.assign(size_t(full), -1);
    m_fullOf.clear();
    m_fullOf.reserve(size_t(full));
    m_identity.clear();
    for (int p = 0; p < N; ++p) {
        for (int k = 0; k < d; ++k) {
            const size_t u = size_t(p) * size_t(d) + size_t(k);
            if (!numbered(u))
                continue;
            const UnknownKind kind = m_kind[u];
            if (kind == UnknownKind::Held || kind == UnknownKind::Tied)
                m_identity.push_back(int(m_fullOf.size()));
            m_equationOf[u] = int(m_fullOf.size());
            m_fullOf.push_back(int(u));
        }
        for (int s = groupAfter[size_t(p)]; s < groupAfter[size_t(p) + 1]; ++s) {
            const int g = N * d + groupOrder[size_t(s)];
            m_equationOf[size_t(g)] = int(m_fullOf.size());
            m_fullOf.push_back(g);
        }
    }
    for (int b = 0; b < nb; ++b) {
        if (placement == GroupPlacement::AmongNodes && last[size_t(b)] >= 0)
            continue;
        const int g = N * d + b;
        m_equationOf[size_t(g)] = int(m_fullOf.size());
        m_fullOf.push_back(g);
    }
    const int n = int(m_fullOf.size());

    // The band: the widest reach between node equations of one element;
    // group equations whose couplings reach further back are tall columns.
    int B = 1;
    std::vector<int> first(static_cast<size_t>(n));
    for (int e = 0; e < n; ++e)
        first[size_t(e)] = e;
    std::vector<int> groupEquations;
    for (int c = 0; c < couplingCount; ++c) {
        const int* nodes = m_couplingNodes.data() + m_couplingStart[size_t(c)];
        const int count = m_couplingStart[size_t(c) + 1] - m_couplingStart[size_t(c)];
        int lo = INT_MAX, hi = -1;
        groupEquations.clear();
        for (int k = 0; k < count; ++k) {
            const int p = nodes[k];
            for (int j = 0; j < d; ++j) {
                const int e = m_equationOf[size_t(p) * size_t(d) + size_t(j)];
                if (e >= 0) {
                    lo = std::min(lo, e);
                    hi = std::max(hi, e);
                }
            }
            for (int s = groupStart[size_t(p)]; s < groupStart[size_t(p) + 1]; ++s)
                groupEquations.push_back(m_equationOf[size_t(N * d + groupList[size_t(s)])]);
        }
        if (hi >= 0)
            B = std::max(B, hi - lo + 1);
        int lowest = lo;
        for (int g : groupEquations)
            lowest = std::min(lowest, g);
        for (int g : groupEquations) {
            first[size_t(g)] = std::min(first[size_t(g)], lowest);
            // A node equation after the group's (none when it was placed
            // after its last node) lies in the group's row.
            if (hi > g)
                B = std::max(B, hi - g + 1);
        }
    }
    m_layout = BandLayout();
    m_layout.size = n;
    m_layout.halfBand = std::min(B, std::max(n, 1));
    for (int e = 0; e < n; ++e)
        if (IsGroupUnknown(m_fullOf[size_t(e)]) && first[size_t(e)] <= e - m_layout.halfBand)
            m_layout.tall.push_back({e, first[size_t(e)]});

    // The terms of every global unknown of every node.
    m_termStart.assign(size_t(N) * size_t(d) + 1, 0);
    m_terms.clear();
    std::vector<Term> local;
    std::vector<int> localStart(size_t(d) + 1);
    for (int p = 0; p < N; ++p) {
        local.clear();
        for (int k = 0; k < d; ++k) {
            const size_t u = size_t(p) * size_t(d) + size_t(k);
            localStart[size_t(k)] = int(local.size());
            if (m_kind[u] == UnknownKind::Tied) {
                for (const Tie_& t : m_ties[u])
                    local.push_back({m_equationOf[size_t(N * d + t.group)], t.factor});
            } else if (m_equationOf[u] >= 0) {
                local.push_back({m_equationOf[u], 1.0});
            }
        }
        localStart[size_t(d)] = int(local.size());
        const int axes = m_axesOf[size_t(p)];
        for (int g = 0; g < d; ++g) {
            const size_t start = m_terms.size();
            for (int k = 0; k < d; ++k) {
                const double r = axes < 0 ? (g == k ? 1.0 : 0.0) : m_axes[size_t(axes * d * d + g * d + k)];
                if (r == 0.0)
                    continue;
                for (int s = localStart[size_t(k)]; s < localStart[size_t(k) + 1]; ++s) {
                    const Term t{local[size_t(s)].equation, r * local[size_t(s)].factor};
                    auto same = std::find_if(m_terms.begin() + ptrdiff_t(start), m_terms.end(),
                                             [&](const Term& x) { return x.equation == t.equation; });
                    if (same != m_terms.end())
                        same->factor += t.factor;
                    else
                        m_terms.push_back(t);
                }
            }
            m_termStart[size_t(p) * size_t(d) + size_t(g) + 1] = int(m_terms.size());
        }
    }
}

void EquationNumbering::AddElement(BandMatrix& band, const int* nodes, int count, const double* K, double sign) const
{
    const int d = m_d, D = d * count;
    // Each row of K as a run of (slot, factor); the slots are the element's
    // equations in ascending order.
    thread_local std::vector<int> eqScratch;
    int termCount = 0;
    for (int j = 0; j < count; ++j) {
        if (nodes[j] < 0 || nodes[j] >= m_N)
            continue;
        termCount += m_termStart[size_t(nodes[j] + 1) * size_t(d)] - m_termStart[size_t(nodes[j]) * size_t(d)];
    }
    eqScratch.resize(size_t(termCount));
    int* eqs = eqScratch.data();
    int m = 0;
    for (int j = 0; j < count; ++j) {
        if (nodes[j] < 0 || nodes[j] >= m_N)
            continue;
        for (int s = m_termStart[size_t(nodes[j]) * size_t(d)]; s < m_termStart[size_t(nodes[j] + 1) * size_t(d)]; ++s)
            eqs[m++] = m_terms[size_t(s)].equation;
    }
    std::sort(eqs, eqs + m);
    m = int(std::unique(eqs, eqs + m) - eqs);
    auto slotOf = [&](int e) { return int(std::lower_bound(eqs, eqs + m, e) - eqs); };

    thread_local std::vector<double> scratchK;
    scratchK.assign(size_t(m) * size_t(m), 0.0);
    double* Kp = scratchK.data();
    struct SlotTerm {
        int slot;
        double factor;
    };
    // Scratch kept by the thread: no allocation per element.
    thread_local std::vector<SlotTerm> rowTerms;
    thread_local std::vector<int> rowStart;
    rowTerms.clear();
    rowStart.assign(size_t(D) + 1, 0);
    for (int r = 0; r < D; ++r) {
        const int p = nodes[r / d];
        if (p >= 0 && p < m_N) {
            const size_t u = size_t(p) * size_t(d) + size_t(r % d);
            for (int s = m_termStart[u]; s < m_termStart[u + 1]; ++s)
                rowTerms.push_back({slotOf(m_terms[size_t(s)].equation), m_terms[size_t(s)].factor});
        }
        rowStart[size_t(r) + 1] = int(rowTerms.size());
    }
    for (int r = 0; r < D; ++r) {
        for (int c = r; c < D; ++c) {
            const double k = K[r * D + c];
            if (k == 0.0)
                continue;
            for (int a = rowStart[size_t(r)]; a < rowStart[size_t(r) + 1]; ++a) {
                const SlotTerm ta = rowTerms[size_t(a)];
                const double ka = ta.factor * k;
                for (int b = rowStart[size_t(c)]; b < rowStart[size_t(c) + 1]; ++b) {
                    const SlotTerm tb = rowTerms[size_t(b)];
                    const double v = ka * tb.factor;
                    Kp[ta.slot * m + tb.slot] += v;
                    if (r != c)
                        Kp[tb.slot * m + ta.slot] += v;
                }
            }
        }
    }
    for (int a = 0; a < m; ++a)
        for (int b = a; b < m; ++b)
            if (Kp[a * m + b] != 0.0 && band.Holds(eqs[a], eqs[b]))
                *band.StiffnessAt(eqs[a], eqs[b]) += sign * Kp[a * m + b];
}

void EquationNumbering::Gather(const double* full, double* equations) const
{
    for (size_t e = 0; e < m_fullOf.size(); ++e)
        equations[e] = full[m_fullOf[e]];
}

void EquationNumbering::Scatter(const double* equations, double* full) const
{
    for (size_t e = 0; e < m_fullOf.size(); ++e)
        full[m_fullOf[e]] = equations[e];
}
