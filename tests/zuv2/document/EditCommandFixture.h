// The plane document's editing commands under test: the dialogs the test
// answers (installed for the test, removed after it, with the command memory
// forgotten), the selection, a few records, and the undo level a command
// leaves (UndoCheckedFixture).
#pragma once

#include "tests/zuv2/document/UndoCheckedFixture.h"

#include "framework/base/Services.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/CommandMemory.h"

#include <functional>
#include <utility>
#include <vector>

class EditCommandFixture : public UndoCheckedFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        zuv2::ResetCommandMemory();
    }
    void TearDown() override
    {
        zuv2::SetCommandDialogs(zuv2::CommandDialogs());
        zuv2::ResetCommandMemory();
    }

    void Dialogs(const std::function<void(zuv2::CommandDialogs&)>& fill)
    {
        zuv2::CommandDialogs d;
        fill(d);
        zuv2::SetCommandDialogs(std::move(d));
    }
    // Exactly these nodes and members selected.
    void Select(const std::vector<int>& nodes, const std::vector<int>& members = {})
    {
        doc.ForEachRecord<zuv2::CNode>([](zuv2::CNode& n, int) { n.m_bSelected = false; });
        doc.ForEachRecord<zuv2::CMemb>([](zuv2::CMemb& m, int) { m.m_bSelected = false; });
        for (int n : nodes)
            doc.PeekRecord<zuv2::CNode>(n)->m_bSelected = true;
        for (int m : members)
            doc.PeekRecord<zuv2::CMemb>(m)->m_bSelected = true;
        doc.UpdateSelectionFlags();
    }
    zuv2::CNode& N(int i) { return *doc.PeekRecord<zuv2::CNode>(i); }
    zuv2::CMemb& M(int i) { return *doc.PeekRecord<zuv2::CMemb>(i); }
    int Nodes() { return doc.GetRecordCount<zuv2::CNode>(); }
    int Members() { return doc.GetRecordCount<zuv2::CMemb>(); }
    std::pair<int, int> At(int node) { return {N(node).x, N(node).z}; }
    // A temperature load on the member: upper face 10, lower face 20.
    void TemperatureLoad(int member)
    {
        zuv2::CTLoad t;
        t.m_nMember = member;
        t.m_dTU = 10;
        t.m_dTB = 20;
        doc.AddTLoad(t);
    }
    void NodalLoad(int node, double pz)
    {
        zuv2::CNLoad l;
        l.m_nNode = node;
        l.m_dPZ = pz;
        doc.AddNLoad(l);
    }

    ScriptedMessageBoxes boxes;
};
