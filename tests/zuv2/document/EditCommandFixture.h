// The plane document's editing commands under test: the dialogs the test
// answers (installed for the test, removed after it, with the command memory
// forgotten), the selection, a few records, and the undo level a command
// leaves: one that undo takes back to the bytes before it, or none.
#pragma once

#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/CommandMemory.h"

#include <functional>
#include <utility>
#include <vector>

class EditCommandFixture : public DocumentFixture {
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
    // The model as built is where undo stops.
    void ForgetUndo()
    {
        doc.UndoRecords().clear();
        doc.m_nUndoLevel = 0;
        doc.m_nRedoCount = 0;
        before = TableBytes();
    }
    // One undo gives the model as it was before the command, and there is
    // nothing more to undo.
    void ExpectOneUndoRestores()
    {
        EXPECT_EQ(doc.m_nUndoLevel, 1u);
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before);
        EXPECT_FALSE(doc.CanUndo());
    }
    // The command changed nothing and opened no level.
    void ExpectUnchanged()
    {
        EXPECT_EQ(TableBytes(), before);
        EXPECT_FALSE(doc.CanUndo());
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
    std::vector<uint8_t> before;
};
