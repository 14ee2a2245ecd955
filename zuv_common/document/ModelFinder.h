// The nodes and members one command finds or adds, through indexes built for
// the command: the same records as the documents' searches through their
// tables (FindOrAddNode: the first node less than 0.1 cm, 10 units, away on
// every axis; FindOrAddMemb: the member from the lower to the higher node),
// without their cost per search, so that a command that copies many members
// costs in proportion to what it makes.
//
// The form of the model is a parameter: a struct naming the document's node
// and member classes and how to read and make them,
//   using Node, Memb;
//   static std::array<int, 3> Point(const Node&)   the coordinates (a plane
//                                                  model puts 0 for Y)
//   static std::array<int, 2> Ends(const Memb&)    the end nodes as stored
//   static int AddNode(Doc&, const std::array<int, 3>&, extra...)
//   static int AddMemb(Doc&, int i, int j, int section, double weight)
// where the adds append (one undo step each) and answer the new index, -1
// when nothing was added. A negative section is the document's current one.
#pragma once

#include "zuv_common/document/BulkInput.h"

#include <array>
#include <cstdlib>

namespace bulk {

// The first node of the document, in index order, within the tolerance
// (kSameNodeTolerance) of the point on every axis; -1 when none: the search
// of the documents' own FindOrAddNode.
template <class Form, class Doc>
int FindNodeAt(Doc& doc, const std::array<int, 3>& p)
{
    const int count = doc.template GetRecordCount<typename Form::Node>();
    for (int i = 0; i < count; ++i)
        if (const auto* n = doc.template PeekRecord<typename Form::Node>(i)) {
            const std::array<int, 3> q = Form::Point(*n);
            bool near = true;
            for (size_t a = 0; a < 3; ++a)
                near = near && std::llabs(static_cast<long long>(q[a]) - p[a]) < kSameNodeTolerance;
            if (near)
                return i;
        }
    return -1;
}

// The nodes one command finds or adds (NodeFinder) and also its members
// (ModelFinder). The indexes know what the finder itself adds; a command
// that moves a member's ends itself tells the ModelFinder
// (MemberEndsChanged), and one that adds members without it uses only a
// NodeFinder. Nodes never move while a finder is in use.
template <class Doc, class Form>
class NodeFinder {
public:
    using Point = std::array<int, 3>;

    explicit NodeFinder(Doc& doc) : m_doc(doc)
    {
        doc.template ForEachRecord<typename Form::Node>([this](const typename Form::Node& n, int i) {
            const Point p = Form::Point(n);
            m_nodes.Add(i, p[0], p[1], p[2]);
        });
    }

    // The first node within the tolerance, else a new node at the point (the
    // extra arguments go to the form's AddNode); its index, -1 when none
    // could be added.
    template <class... Extra>
    int FindOrAddNode(const Point& p, const Extra&... extra)
    {
        const int found = m_nodes.Find(p[0], p[1], p[2]);
        if (found >= 0)
            return found;
        const int index = Form::AddNode(m_doc, p, extra...);
        if (index >= 0)
            m_nodes.Add(index, p[0], p[1], p[2]);
        return index;
    }

protected:
    Doc& m_doc;

private:
    NodeLocator m_nodes;
};

template <class Doc, class Form>
class ModelFinder : public NodeFinder<Doc, Form> {
public:
    explicit ModelFinder(Doc& doc) : NodeFinder<Doc, Form>(doc)
    {
        doc.template ForEachRecord<typename Form::Memb>([this](const typename Form::Memb& m, int i) {
            const std::array<int, 2> ends = Form::Ends(m);
            m_members.Add(i, ends[0], ends[1]);
        });
    }

    // The member from the lower to the higher node, else a new member
    // between them on the section (the current one when negative) with the
    // weight; its index, -1 when i equals j.
    int FindOrAddMemb(int i, int j, int section = -1, double weight = 0.0)
    {
        if (i == j)
            return -1;
        const int found = m_members.Find(i, j);
        if (found >= 0)
            return found;
        Doc& doc = this->m_doc;
        const int index = Form::AddMemb(doc, i, j, section, weight);
        if (index >= 0)
            if (const auto* added = doc.template PeekRecord<typename Form::Memb>(index)) {
                const std::array<int, 2> ends = Form::Ends(*added);
                m_members.Add(index, ends[0], ends[1]);
            }
        return index;
    }
    // The member joining the nodes, -1 when none.
    int FindMemb(int a, int b) const { return m_members.Find(a, b); }
    // The command stored other ends (i, j as stored) in the member.
    void MemberEndsChanged(int index, const std::array<int, 2>& before, const std::array<int, 2>& after)
    {
        m_members.Move(index, before[0], before[1], after[0], after[1]);
    }

private:
    MemberPairIndex m_members;
};

} // namespace bulk
