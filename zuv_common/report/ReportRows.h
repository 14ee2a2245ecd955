// What the result sections of both programs' output load cases share: the
// rows of the nodes with the row of their largest values, the member loop
// that polls the user's cancel after every member, the forces along a member
// at the report positions, the walls that take part in the analysis with
// their running positions, and the progress line of the member being
// written.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/messages/CancelQuestion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

// Calls write(member, index) for the members 0 .. count - 1 and polls the
// user's cancel after each; false when the user confirmed it.
template <class Model, class F>
bool ForEachMemberPolled(Model& model, int count, F&& write)
{
    for (int m = 0; m < count; ++m) {
        const auto* memb = model.GetMemb(m);
        if (!memb)
            break;
        write(*memb, m);
        if (ConfirmCancelRequest())
            return false;
    }
    return true;
}

// Calls f(wall, position) for every effective wall, position counting the
// effective walls from 0.
template <class Wall, class Model, class F>
void ForEachEffectiveWall(Model& model, F&& f)
{
    int position = 0;
    model.template ForEachRecord<Wall>([&](Wall& wall, int) {
        if (wall.IsEffective())
            f(wall, position++);
    });
}

// "部材応力出力 <case> <member>/<count>" in the progress line.
void ShowMemberProgress(const CString& caseName, int member, int count);

// The rows of the nodes and then the row of the largest absolute values:
// values(node, v) gives the N values of a node (Node: the record class),
// row(node, v) writes its row, maxRow(maxima) the last row. The number of
// rows written.
template <class Node, int N, class Model, class Values, class Row, class MaxRow>
int WriteNodeRowsWithMaxima(Model& model, Values&& values, Row&& row, MaxRow&& maxRow)
{
    double maxima[N] = {};
    int rows = 0;
    model.template ForEachRecord<Node>([&](Node&, int n) {
        double v[N];
        values(n, v);
        for (int k = 0; k < N; ++k)
            maxima[k] = std::max(maxima[k], std::fabs(v[k]));
        row(n, v);
        ++rows;
    });
    maxRow(maxima);
    return rows + 1;
}

// The forces of a member at the report positions of its detailed forces
// (Detail: the program's detailed member forces): per position the distance
// from end i in cm and the N values forceRow(forces, v) gives, with the
// largest absolute values the detail computes.
template <int N>
struct MemberSectionRows {
    std::vector<double> rows; // 1 + N values per position
    double maxima[N] = {};
    int count = 0;
};
template <int N, class Detail, class Forces, class Model, class Comb, class ForceRow>
MemberSectionRows<N> ComputeMemberSectionRows(Model& model, int member, const Comb& comb, ForceRow&& forceRow)
{
    Detail detail(model, member, &comb, Detail::kReport);
    MemberSectionRows<N> r;
    r.count = detail.GetPositionCount();
    std::vector<Forces> forces(static_cast<size_t>(r.count));
    detail.CalcStresses(model, forces.data(), r.maxima, nullptr);
    r.rows.reserve(static_cast<size_t>(r.count) * (N + 1));
    for (int k = 0; k < r.count; ++k) {
        double row[N + 1];
        row[0] = std::abs(detail.GetPosition(k)) / 100.0;
        forceRow(forces[static_cast<size_t>(k)], row + 1);
        r.rows.insert(r.rows.end(), row, row + N + 1);
    }
    return r;
}
