// Picks from what a model has, for the tests of both programs that must not
// depend on the numbering of a sample: columns, beams, a loaded beam, the
// supported and the highest nodes, a bay framed by a beam and two columns.
// A Form describes the program's records:
//   Doc, Node, Memb, MLoad, NLoad, Wall, Comb   the record classes
//   NodeI(memb), NodeJ(memb)                    a member's end nodes
//   Height(node)                                its vertical coordinate
//   SamePlan(a, b)                              one above the other
//   Supported(node)                             restrained
//   LoadCase(nload), LoadCase(mload)            a load's basic load case
//   AddBeamLoad(doc, memb, loadCase)            a uniform load added
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/SelectionRecordCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <vector>

template <class F>
struct ModelPicks {
    using Doc = typename F::Doc;
    using Node = typename F::Node;
    using Memb = typename F::Memb;

    static const Node& NodeOf(Doc& d, int i) { return *d.template PeekRecord<Node>(i); }
    static bool IsVertical(Doc& d, const Memb& m) { return F::SamePlan(NodeOf(d, F::NodeI(m)), NodeOf(d, F::NodeJ(m))); }
    static bool IsHorizontal(Doc& d, const Memb& m)
    {
        return F::Height(NodeOf(d, F::NodeI(m))) == F::Height(NodeOf(d, F::NodeJ(m)));
    }

    template <class T>
    static std::vector<int> Where(Doc& d, size_t count, const std::function<bool(const T&)>& test)
    {
        std::vector<int> found;
        d.template ForEachRecord<T>([&](T& r, int i) {
            if (found.size() < count && test(r))
                found.push_back(i);
        });
        return found;
    }
    template <class T>
    static int CountWhere(Doc& d, const std::function<bool(const T&)>& test)
    {
        return static_cast<int>(Where<T>(d, SIZE_MAX, test).size());
    }

    static std::vector<int> Columns(Doc& d, size_t count)
    {
        return Where<Memb>(d, count, [&d](const Memb& m) { return IsVertical(d, m); });
    }
    static std::vector<int> Beams(Doc& d, size_t count)
    {
        return Where<Memb>(d, count, [&d](const Memb& m) { return IsHorizontal(d, m); });
    }
    // Whether the view shows the loads of a basic load case: the commands on
    // the loads of the selection offer only those.
    static bool Shown(Doc& d, int loadCase)
    {
        return selrec::ShownLoads::Of<typename F::Comb>(d).Shows(loadCase);
    }
    // A beam that carries a member load of its own, of a case the view shows.
    static std::vector<int> LoadedBeam(Doc& d)
    {
        std::vector<int> found;
        d.template ForEachRecord<typename F::MLoad>([&](auto& l, int) {
            if (found.empty() && l.m_nMember >= 0 && Shown(d, F::LoadCase(l)) &&
                IsHorizontal(d, *d.template PeekRecord<Memb>(l.m_nMember)))
                found.push_back(l.m_nMember);
        });
        return found;
    }
    // LoadedBeam; in a model without one the first beam is given a uniform
    // load of the first case the view shows.
    static std::vector<int> MakeLoadedBeam(Doc& d)
    {
        if (LoadedBeam(d).empty()) {
            const std::vector<int> beam = Beams(d, 1);
            int loadCase = 0;
            while (!Shown(d, loadCase) && loadCase < 1000)
                ++loadCase;
            if (!beam.empty())
                F::AddBeamLoad(d, beam[0], loadCase);
        }
        return LoadedBeam(d);
    }
    // The member loads of a case the view shows on a member.
    static int ShownMemberLoads(Doc& d, int member)
    {
        return CountWhere<typename F::MLoad>(
            d, [&d, member](const auto& l) { return l.m_nMember == member && Shown(d, F::LoadCase(l)); });
    }
    // A node that carries a nodal load of a case the view shows (-1: none).
    static int LoadedNode(Doc& d)
    {
        int found = -1;
        d.template ForEachRecord<typename F::NLoad>([&](auto& l, int) {
            if (found < 0 && Shown(d, F::LoadCase(l)))
                found = l.m_nNode;
        });
        return found;
    }
    // The nodal loads of a case the view shows on a node.
    static int ShownNodalLoads(Doc& d, int node)
    {
        return CountWhere<typename F::NLoad>(
            d, [&d, node](const auto& l) { return l.m_nNode == node && Shown(d, F::LoadCase(l)); });
    }
    static std::vector<int> SupportedNodes(Doc& d, size_t count)
    {
        return Where<Node>(d, count, [](const Node& n) { return F::Supported(n); });
    }
    // Nodes of the highest level that has count of them (a rooftop post's
    // top alone does not serve a request for two), else of the highest.
    static std::vector<int> TopNodes(Doc& d, size_t count)
    {
        std::vector<int> heights;
        d.template ForEachRecord<Node>([&](Node& n, int) { heights.push_back(F::Height(n)); });
        std::sort(heights.begin(), heights.end(), std::greater<int>());
        heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
        for (int h : heights) {
            std::vector<int> level = Where<Node>(d, count, [h](const Node& n) { return F::Height(n) == h; });
            if (level.size() == count)
                return level;
        }
        return heights.empty() ? std::vector<int>()
                               : Where<Node>(d, count, [&](const Node& n) { return F::Height(n) == heights[0]; });
    }
    // The corners of the first bay: a beam with a column below each end,
    // the feet on one level (foot i, foot j, top j, top i).
    static std::vector<int> Bay(Doc& d)
    {
        std::vector<int> bay;
        d.template ForEachRecord<Memb>([&](Memb& beam, int) {
            if (!bay.empty() || !IsHorizontal(d, beam))
                return;
            int below[2] = {-1, -1};
            d.template ForEachRecord<Memb>([&](Memb& c, int) {
                if (!IsVertical(d, c))
                    return;
                for (int e = 0; e < 2; ++e) {
                    const int top = e == 0 ? F::NodeI(beam) : F::NodeJ(beam);
                    if (F::NodeJ(c) == top && F::Height(NodeOf(d, F::NodeI(c))) < F::Height(NodeOf(d, top)))
                        below[e] = F::NodeI(c);
                }
            });
            if (below[0] >= 0 && below[1] >= 0 && F::Height(NodeOf(d, below[0])) == F::Height(NodeOf(d, below[1])))
                bay = {below[0], below[1], F::NodeJ(beam), F::NodeI(beam)};
        });
        return bay;
    }

    // Only these nodes, members and labels are selected.
    static void Select(Doc& d, const std::vector<int>& nodes, const std::vector<int>& members = {},
                       const std::vector<int>& labels = {})
    {
        d.template ForEachRecord<Node>([](Node& n, int) { n.m_bSelected = false; });
        d.template ForEachRecord<Memb>([](Memb& m, int) { m.m_bSelected = false; });
        d.template ForEachRecord<typename F::Wall>([](auto& w, int) { w.m_bSelected = false; });
        for (auto* l : d.m_LabelArray)
            l->m_bSelected = false;
        ASSERT_FALSE(std::count(nodes.begin(), nodes.end(), -1)) << "the model has no such node";
        for (int n : nodes)
            d.template PeekRecord<Node>(n)->m_bSelected = true;
        for (int m : members)
            d.template PeekRecord<Memb>(m)->m_bSelected = true;
        for (int l : labels)
            d.m_LabelArray[l]->m_bSelected = true;
        d.UpdateSelectionFlags();
    }
    static void SelectNodes(Doc& d, const std::vector<int>& nodes)
    {
        ASSERT_FALSE(nodes.empty()) << "the model has no such nodes";
        Select(d, nodes);
    }
    static void SelectMembers(Doc& d, const std::vector<int>& members)
    {
        ASSERT_FALSE(members.empty()) << "the model has no such members";
        Select(d, {}, members);
    }
    // Two labels far larger than their texts, both selected.
    static void AddLabels(Doc& d)
    {
        d.AddLabel(L"A", CRect(10, 10, 260, 130), nullptr);
        d.AddLabel(L"BB", CRect(300, 150, 480, 390), nullptr);
        Select(d, {}, {}, {0, 1});
    }
    // One label, selected.
    static void AddLabel(Doc& d)
    {
        d.AddLabel(L"A", CRect(10, 10, 260, 130), nullptr);
        Select(d, {}, {}, {0});
    }
    // A member divided in two at its middle: a node with two members in
    // line (the new node is the last).
    static int DivideAtMiddle(Doc& d, int member)
    {
        BasicDocumentEdit<Doc> edit(d);
        const double length = d.template PeekRecord<Memb>(member)->GetLength(d);
        d.SplitMember(edit, member, length / 2);
        edit.Commit();
        return d.template GetRecordCount<Node>() - 1;
    }
};
