// Every command of the plane document that changes the model, run on a
// portal frame with a window attached: what the command tells the windows,
// and that one Undo gives back what the command changed: the saved bytes;
// the tables when the document held results, which no undo brings back; for
// the analysis commands the table they change undoably.
#include "tests/support/TestFolder.h"
#include "tests/support/WindowCalls.h"
#include "tests/zuv2/analysis/PlaneFrameFixture.h"

#include "framework/base/Services.h"
#include "zuv_common/document/FlagScope.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zuv2;

namespace {

// The window of the plane program also hears which table the tree selects
// and how the section combo box is refilled.
class PlaneWindowCalls : public WindowCalls {
public:
    bool OnSelectTableItem(int kind) override
    {
        calls.push_back("select " + std::to_string(kind));
        return true;
    }
    void OnRefreshSectionCombo(int index) override { calls.push_back("sections " + std::to_string(index)); }
};

using Calls = std::vector<std::string>;

enum class Restores { SavedBytes, Tables, Members, OutputLoads };

struct Command {
    const char* name;
    // What the document holds before the command: results, a selection.
    std::function<void(CZUV2Doc&)> prepare;
    std::function<void(CZUV2Doc&)> run;
    Calls calls;
    Restores restores = Restores::SavedBytes;
};

class CommandRefresh : public PlaneFrameFixture {
protected:
    // A portal frame with a beam entered from its right end to its left
    // (the data check turns it), a member load on the beam, a nodal load,
    // an output load case, a lateral bracing and a label.
    void Portal()
    {
        doc.OnNewDocument();
        doc.m_bBackup = FALSE;
        doc.SetPathName(folder.Path() + L"portal.zu2");
        AddFrameSection({20500, 7900, 1.2e-5, 100, 100, 20000});
        CSect* beamSection = Sect(L"G1", 0);
        beamSection->m_dProp[kPlanePropA] = 80;
        beamSection->m_dProp[kPlanePropAs] = 80;
        beamSection->m_dProp[kPlanePropI] = 30000;
        const int a = At(0, 0, 7), b = At(600, 0, 7), c = At(0, 400), d = At(600, 400);
        Bar(a, c);
        Bar(b, d);
        const int beam = Bar(c, d);
        doc.GetMemb(beam)->nodeI = d;
        doc.GetMemb(beam)->nodeJ = c;
        CMLoad load(doc, beam, 0);
        const double w[6] = {-0.1, 0, 0, 0, 0, 0};
        load.SetParameters(w);
        doc.AddMLoad(load);
        Force(c, 0, 10, 0);
        doc.AddComb(L"LC", 0, 1.0);
        // The support marks follow the restraints, as the data check leaves them.
        doc.ForEachRecord<CNode>([](CNode& n, int) { n.UpdateSupportBits(); });
        doc.AddDLenb(CDLenb());
        int at = -1;
        doc.InsertLabel(at)->m_strText = L"X1";
        doc.BuildMemberLengthGraph();
        doc.m_GridKind = CZUV2Doc::kGridNodes;
        doc.SetModifiedFlag(FALSE);
    }
    // The tables without the results' count of member forces per load case.
    std::vector<uint8_t> ModelTables()
    {
        FlagScope<int32_t> noResults(doc.m_ZUV.count[PlaneHeaderFields::kResultStride], 0);
        return TableBytes();
    }
    // The records of the table an analysis command changes undoably (the
    // members it turns, the output load case it adds); the rest of what it
    // computes (section properties, fixed-end forces, yield marks) is
    // derived data no undo takes back.
    std::vector<uint8_t> Table(Restores restores)
    {
        CMemFile f;
        {
            CArchive ar(&f, CArchive::store);
            if (restores == Restores::Members)
                doc.m_MembArray.Serialize(ar);
            else if (restores == Restores::OutputLoads)
                doc.m_CombArray.Serialize(ar);
        }
        return f.Data();
    }
    static void SelectMember(CZUV2Doc& d, int m)
    {
        d.GetMemb(m)->SetSelected(TRUE);
        d.UpdateSelectionFlags();
    }
    static void Analysed(CZUV2Doc& d)
    {
        d.OnStressCalc();
        ASSERT_TRUE(d.HasResults());
    }

    ScriptedMessageBoxes boxes;
    TestFolder folder;
};

void Cell(CZUV2Doc& d, int row, int column, const wchar_t* text)
{
    ASSERT_EQ(d.SetGridCellText(row, column, text, 1), 1);
}

// The grid shows a table, then the command runs on it.
std::function<void(CZUV2Doc&)> Showing(int kind, std::function<void(CZUV2Doc&)> more = {})
{
    return [kind, more](CZUV2Doc& d) {
        if (more)
            more(d);
        d.m_GridKind = kind;
    };
}

bool Strengths(StrengthEntry& e)
{
    e.checked[4] = true;
    e.value[4] = 70;
    return true;
}

} // namespace

TEST_F(CommandRefresh, EveryCommandTellsItsWindowsAndOneUndoTakesItBack)
{
    const auto none = [](CZUV2Doc&) {};
    const Command commands[] = {
        {"node cell", Showing(CZUV2Doc::kGridNodes), [](CZUV2Doc& d) { Cell(d, 3, CNode::kColX, L"650"); },
         {"close design", "redraw"}},
        {"node cell with results", Showing(CZUV2Doc::kGridNodes, Analysed),
         [](CZUV2Doc& d) { Cell(d, 3, CNode::kColX, L"650"); }, {"close design", "update"}, Restores::Tables},
        {"member cell", Showing(CZUV2Doc::kGridMembers), [](CZUV2Doc& d) { Cell(d, 0, 13, L"0.5"); },
         {"close design", "redraw"}},
        {"section name", Showing(CZUV2Doc::kGridSections), [](CZUV2Doc& d) { Cell(d, 1, CSect::kColName, L"G2"); },
         {"sections -1", "redraw", "design views"}},
        {"section member kind", Showing(CZUV2Doc::kGridSections),
         [](CZUV2Doc& d) { Cell(d, 1, CSect::kColMemberKind, L"2"); }, {"close design", "redraw"}},
        {"row appended", Showing(CZUV2Doc::kGridNodes), [](CZUV2Doc& d) { ASSERT_EQ(d.AppendGridRow(1), 1); },
         {"close design", "update"}},
        {"rows inserted", Showing(CZUV2Doc::kGridNodalLoads),
         [](CZUV2Doc& d) { ASSERT_EQ(d.InsertGridRow(0, 2), 1); }, {"close design", "update"}},
        {"rows copied", Showing(CZUV2Doc::kGridMembers), [](CZUV2Doc& d) { d.CopyAppendGridRows(0, 1); },
         {"close design", "update"}},
        {"rows deleted", Showing(CZUV2Doc::kGridNodes), [](CZUV2Doc& d) { ASSERT_EQ(d.DeleteGridRows(2, 1), 1); },
         {"close design", "update"}},
        {"output load deleted", Showing(CZUV2Doc::kGridOutputLoads),
         [](CZUV2Doc& d) { ASSERT_EQ(d.DeleteGridRows(0, 1), 1); }, {"close design", "loads -1", "update"}},
        {"cells pasted", Showing(CZUV2Doc::kGridNodes),
         [](CZUV2Doc& d) {
             auto batch = d.BeginGridEdits();
             batch->SetCellText(2, CNode::kColX, L"10");
             batch->SetCellText(3, CNode::kColX, L"610");
             batch->AppendRow();
             batch->Commit();
         },
         {"close design", "update", "redraw"}},
        {"selected member deleted", [](CZUV2Doc& d) { SelectMember(d, 2); },
         [](CZUV2Doc& d) { d.OnDeleteSelected(); }, {"close design", "update"}},
        {"selected label deleted", [](CZUV2Doc& d) { d.m_LabelArray[0]->SetSelected(TRUE); },
         [](CZUV2Doc& d) { d.OnDeleteSelected(); }, {"redraw"}},
        {"member strengths", [](CZUV2Doc& d) { SelectMember(d, 0); },
         [](CZUV2Doc& d) { ASSERT_TRUE(d.OnMemberStrength(&Strengths)); },
         {"select 20", "close design", "grids", "update"}},
        {"one member's strengths", none, [](CZUV2Doc& d) { ASSERT_TRUE(d.EditMembStrengths(1, &Strengths)); },
         {"update", "redraw", "select 20", "grids"}},
        {"nodes renumbered", none, [](CZUV2Doc& d) { ASSERT_TRUE(d.RenumberNodesFrom(3)); },
         {"select 0", "close design", "grids", "update"}},
        {"node numbers exchanged", none, [](CZUV2Doc& d) { ASSERT_TRUE(d.SwapNodeNumbers(0, 3)); },
         {"select 0", "close design", "grids", "update"}},
        {"data sorted", none,
         [](CZUV2Doc& d) { d.SortData(CZUV2Doc::NodeOrder::Frames, CZUV2Doc::MembOrder::Nodes, true); },
         // The section box is refilled once, when the edit is committed.
         {"select 0", "sections 1", "close design", "grids", "update"}},
        {"column sorted", Showing(CZUV2Doc::kGridNodes),
         [](CZUV2Doc& d) { ASSERT_TRUE(d.SortGridByColumn(CNode::kColX, true, false)); }, {"close design", "update"}},
        {"output load rows exchanged",
         Showing(CZUV2Doc::kGridOutputLoads,
                 [](CZUV2Doc& d) {
                     d.AddComb(L"LC2", 0, 2.0);
                     d.m_ViewPos.m_nOutputLoad = 1;
                 }),
         [](CZUV2Doc& d) { ASSERT_TRUE(d.SwapGridRows(0, 1)); }, {"loads 1", "update"}},
        {"data check", none, [](CZUV2Doc& d) { d.OnDataCheck(); }, {"close design"}, Restores::Members},
        {"stress calculation", none, [](CZUV2Doc& d) { d.OnStressCalc(); },
         {"close design", "grids", "close design", "loads 0", "update"}, Restores::Members},
        {"incremental analysis", Analysed,
         [](CZUV2Doc& d) {
             ASSERT_GT(d.OnIncrementalAnalysis([](IncrementalEntry& e) {
                 e.longTerm = -1;
                 e.incrementLoad = 0;
                 e.driftDenominator = 50;
                 e.stepLimit = 5;
                 return true;
             }),
                       0);
         },
         {"update", "select 12", "loads 1", "grids"}, Restores::OutputLoads},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        Portal();
        c.prepare(doc);
        const int shown = doc.m_GridKind;
        const std::vector<uint8_t> saved = doc.SaveDocumentData();
        const std::vector<uint8_t> tables = ModelTables();
        const std::vector<uint8_t> table = Table(c.restores);
        PlaneWindowCalls windows;
        doc.AddObserver(&windows);
        c.run(doc);
        EXPECT_EQ(windows.calls, c.calls);
        EXPECT_TRUE(doc.IsModified());
        // The command changed what its undo is to give back.
        if (c.restores == Restores::Members || c.restores == Restores::OutputLoads)
            EXPECT_NE(Table(c.restores), table);
        else
            EXPECT_NE(ModelTables(), tables);
        ASSERT_TRUE(doc.CanUndo());
        windows.calls.clear();
        doc.OnEditUndo();
        // Undo discards the results; the windows are updated.
        EXPECT_FALSE(doc.HasResults());
        ASSERT_FALSE(windows.calls.empty());
        EXPECT_EQ(windows.calls.back(), "update");
        // The table a command showed stays current (a view state).
        doc.m_GridKind = shown;
        if (c.restores == Restores::SavedBytes)
            EXPECT_EQ(doc.SaveDocumentData(), saved);
        else if (c.restores == Restores::Tables)
            EXPECT_EQ(ModelTables(), tables);
        else
            EXPECT_EQ(Table(c.restores), table);
        doc.RemoveObserver(&windows);
    }
}
