// Reordering the plane document's tables: the permutation each operation
// computes, every reference following the records, and undo and redo
// giving back the same document. Also the grid of orthogonal stresses.
#include "FileFixture.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/DStrs.h"

using namespace zuv2;

namespace {

class PlaneReorder : public PlaneFileTest {
protected:
    int Node(int x, int z)
    {
        doc->AddNode(CNode(x, z));
        return doc->GetRecordCount<CNode>() - 1;
    }
    CMemb* Memb(int i, int j) { return doc->AddMemb(CMemb(i, j, 0, 0.0)); }

    // Undo gives back the document before the command, redo the one after.
    void ExpectUndoRedo(const std::vector<uint8_t>& before)
    {
        const std::vector<uint8_t> after = State();
        doc->OnEditUndo();
        EXPECT_EQ(State(), before);
        doc->OnEditRedo();
        EXPECT_EQ(State(), after);
    }
};

TEST_F(PlaneReorder, BandwidthRenumbering)
{
    const struct {
        const char* what;
        int nodes;
        std::vector<std::pair<int, int>> members;
        int start;
        std::vector<int> expected;
    } rows[] = {
        // Node 0 in the middle of a chain: the walk starts at its lowest end.
        {"chain", 3, {{1, 0}, {0, 2}}, -1, {1, 0, 2}},
        {"no members", 3, {}, -1, {0, 1, 2}},
        {"free nodes last in their order", 4, {{0, 2}}, -1, {0, 2, 1, 3}},
        {"two parts", 4, {{0, 1}, {2, 3}}, -1, {0, 1, 2, 3}},
        // Two bays, one storey: feet 0-2, heads 3-5; breadth first from node
        // 0, the neighbours of a node in ascending order.
        {"portal frame", 6, {{0, 3}, {1, 4}, {2, 5}, {3, 4}, {4, 5}}, -1, {0, 3, 5, 1, 2, 4}},
        {"given start", 3, {{0, 1}, {1, 2}}, 2, {2, 1, 0}},
    };
    for (const auto& r : rows) {
        doc->OnNewDocument();
        for (int k = 0; k < r.nodes; ++k)
            Node(100 * k, 0);
        for (const auto& m : r.members)
            Memb(m.first, m.second);
        std::vector<int> numbers;
        EXPECT_TRUE(doc->RenumberNodes(numbers, r.start)) << r.what;
        EXPECT_EQ(numbers, r.expected) << r.what;
    }
    std::vector<int> numbers;
    EXPECT_FALSE(doc->RenumberNodes(numbers, 3));
}

TEST_F(PlaneReorder, RenumberingMovesNodesAndTheirReferences)
{
    const int a = Node(0, 0), b = Node(100, 0), c = Node(200, 0);
    Memb(b, a);
    Memb(a, c);
    CSprg spring;
    spring.node = c;
    doc->AddSprg(spring);
    const std::vector<uint8_t> before = State();
    ASSERT_TRUE(doc->RenumberNodesFrom(-1));
    // New numbers 1, 0, 2: the node at x = 100 comes first.
    EXPECT_EQ(doc->m_NodeArray[0]->x, 100);
    EXPECT_EQ(doc->m_NodeArray[0]->number, 1);
    EXPECT_EQ(doc->m_NodeArray[1]->x, 0);
    EXPECT_EQ(doc->m_MembArray[0]->nodeI, 0);
    EXPECT_EQ(doc->m_MembArray[0]->nodeJ, 1);
    EXPECT_EQ(doc->m_MembArray[1]->nodeI, 1);
    EXPECT_EQ(doc->m_MembArray[1]->nodeJ, 2);
    EXPECT_EQ(doc->m_SprgArray[0]->node, 2);
    ExpectUndoRedo(before);
}

// Exchanging the two end nodes of a member turns it, with everything that
// belongs to its ends.
TEST_F(PlaneReorder, SwappingTheEndsOfAMemberTurnsItsEndData)
{
    const int a = Node(0, 0), b = Node(0, 35000);
    Node(600, 0);
    doc->AddDLenb(CDLenb());
    CMemb* m = Memb(a, b);
    m->lateralRestraint = 1;
    m->rigidZone[0] = 30;
    CTLoad t;
    t.m_dTU = 10;
    t.m_dTB = 20;
    doc->AddTLoad(t);
    CHinji h;
    h.factor[2] = 0.5f;
    h.factor[3] = 0.0f;
    doc->AddHinji(h);
    CDStrs d;
    d.qyi = 1;
    d.mzi = 2;
    d.qyj = 3;
    d.mzj = 4;
    d.mzc = 5;
    doc->AddDStrs(d);
    const std::vector<uint8_t> before = State();

    ASSERT_TRUE(doc->SwapNodeNumbers(a, b));
    EXPECT_EQ(doc->m_NodeArray[0]->z, 35000);
    EXPECT_EQ(doc->m_NodeArray[0]->number, 1);
    const CMemb& turned = *doc->m_MembArray[0];
    EXPECT_EQ(turned.nodeI, 0);
    EXPECT_EQ(turned.nodeJ, 1);
    EXPECT_EQ(turned.lateralRestraint, -1);
    EXPECT_EQ(turned.rigidZone[1], 30);
    EXPECT_EQ(doc->m_TLoadArray[0]->m_dTU, 20.0);
    EXPECT_EQ(doc->m_TLoadArray[0]->m_dTB, 10.0);
    EXPECT_EQ(doc->m_HinjiArray[0]->factor[2], 0.0f);
    EXPECT_EQ(doc->m_HinjiArray[0]->factor[3], 0.5f);
    const CDStrs& s = *doc->m_DStrsArray[0];
    EXPECT_EQ(s.qyi, 3.0);
    EXPECT_EQ(s.qyj, 1.0);
    EXPECT_EQ(s.mzi, -4.0);
    EXPECT_EQ(s.mzj, -2.0);
    EXPECT_EQ(s.mzc, 5.0);
    ExpectUndoRedo(before);
    EXPECT_FALSE(doc->SwapNodeNumbers(0, 3));
}

TEST_F(PlaneReorder, DataSortByCoordinatesAndByFrames)
{
    // (x, z, X frame, Z frame)
    const int nodes[5][4] = {{500, 100, 0, 1}, {0, 100, 1, 1}, {500, 0, 0, 0}, {0, 0, 1, 0}, {500, 100, 2, 0}};
    for (const auto& n : nodes) {
        CNode node(n[0], n[1]);
        node.frameX = static_cast<uint8_t>(n[2]);
        node.frameZ = static_cast<uint8_t>(n[3]);
        doc->AddNode(node);
    }
    Memb(2, 3);
    Memb(0, 4);
    const std::vector<uint8_t> before = State();
    doc->SortData(CZUV2Doc::NodeOrder::Coordinates, CZUV2Doc::MembOrder::Keep, false);
    // Lowest Z first, then lowest X; equal points keep their order.
    const int order[5][2] = {{0, 0}, {500, 0}, {0, 100}, {500, 100}, {500, 100}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(doc->m_NodeArray[k]->x, order[k][0]) << k;
        EXPECT_EQ(doc->m_NodeArray[k]->z, order[k][1]) << k;
    }
    EXPECT_EQ(doc->m_NodeArray[3]->frameX, 0); // the first of the two equal points
    // Member 2-3 (old) joined (500,0) and (0,0): now 0-1 in order.
    EXPECT_EQ(doc->m_MembArray[0]->nodeI, 0);
    EXPECT_EQ(doc->m_MembArray[0]->nodeJ, 1);
    EXPECT_EQ(doc->m_MembArray[1]->nodeI, 3);
    EXPECT_EQ(doc->m_MembArray[1]->nodeJ, 4);
    EXPECT_EQ(doc->m_GridKind, CZUV2Doc::kGridNodes);
    ExpectUndoRedo(before);

    doc->SortData(CZUV2Doc::NodeOrder::Frames, CZUV2Doc::MembOrder::Nodes, false);
    // Z frame first, then X frame.
    const int frames[5][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(doc->m_NodeArray[k]->frameX, frames[k][0]) << k;
        EXPECT_EQ(doc->m_NodeArray[k]->frameZ, frames[k][1]) << k;
    }
    // Members by node numbers: end j decides after the section.
    for (int k = 1; k < doc->GetRecordCount<CMemb>(); ++k)
        EXPECT_LE(doc->m_MembArray[k - 1]->nodeJ, doc->m_MembArray[k]->nodeJ);
}

// The design data of a check group stay on its first member; the first
// orthogonal stress of the group moves to that member.
TEST_F(PlaneReorder, CheckGroupsKeepTheirDataOnTheFirstMember)
{
    for (int k = 0; k < 4; ++k)
        Node(100 * k, 0);
    doc->AddDLenb(CDLenb());
    CMemb* m0 = Memb(0, 1);
    CMemb* m1 = Memb(1, 2);
    Memb(2, 3);
    m0->checkGroup = m1->checkGroup = 0;
    m0->buckling[0] = 1500;
    m0->lateralRestraint = 1;
    m1->buckling[0] = 900;
    CDStrs d;
    d.member = 0;
    d.loadNo = 1;
    doc->AddDStrs(d);
    d.loadNo = 2;
    doc->AddDStrs(d);
    doc->m_GridKind = CZUV2Doc::kGridMembers;
    const std::vector<uint8_t> before = State();

    ASSERT_TRUE(doc->SwapGridRows(0, 1));
    // The old second member is first now and carries the group's data.
    EXPECT_EQ(doc->m_MembArray[0]->nodeI, 1);
    EXPECT_EQ(doc->m_MembArray[0]->buckling[0], 1500);
    EXPECT_EQ(doc->m_MembArray[0]->lateralRestraint, 1);
    EXPECT_EQ(doc->m_MembArray[1]->buckling[0], 900);
    EXPECT_EQ(doc->m_MembArray[1]->lateralRestraint, 0);
    // The first stress of the group moved to the first member; the next
    // stays on its member (the old first one).
    EXPECT_EQ(doc->m_DStrsArray[0]->member, 0);
    EXPECT_EQ(doc->m_DStrsArray[1]->member, 1);
    ExpectUndoRedo(before);
}

TEST_F(PlaneReorder, RowExchangesAndColumnSortsOfOtherTables)
{
    for (int k = 0; k < 3; ++k)
        Node(100 * k, 0);
    doc->AddDLenb(CDLenb());
    doc->AddDLenb(CDLenb());
    doc->m_DLenbArray[1]->m_nLb[0] = 7;
    Memb(0, 1)->lateralRestraint = 1;
    Memb(1, 2)->lateralRestraint = -2;
    doc->AddComb(L"B", 0, 1.0);
    doc->AddComb(L"A10", 0, 1.0);
    doc->AddComb(L"A9", 0, 1.0);
    doc->m_bResults = TRUE;

    // Lateral bracings: the members' signed references follow.
    doc->m_GridKind = CZUV2Doc::kGridLateralBracing;
    ASSERT_TRUE(doc->SwapGridRows(1, 0));
    EXPECT_EQ(doc->m_DLenbArray[0]->m_nLb[0], 7);
    EXPECT_EQ(doc->m_MembArray[0]->lateralRestraint, 2);
    EXPECT_EQ(doc->m_MembArray[1]->lateralRestraint, -1);
    EXPECT_TRUE(doc->m_bResults);

    // Output load cases: a row exchange keeps the results, a sort does not.
    doc->m_GridKind = CZUV2Doc::kGridOutputLoads;
    ASSERT_TRUE(doc->SwapGridRows(0, 2));
    EXPECT_TRUE(doc->m_bResults);
    EXPECT_EQ(doc->m_CombArray[0]->GetName(), CString(L"A9"));
    // The names as texts: A10 before A9.
    ASSERT_TRUE(doc->SortGridByColumn(1, false, true));
    EXPECT_FALSE(doc->m_bResults);
    const wchar_t* names[3] = {L"A10", L"A9", L"B"};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(doc->m_CombArray[k]->GetName(), CString(names[k])) << k;
    ASSERT_TRUE(doc->SortGridByColumn(1, true, true));
    EXPECT_EQ(doc->m_CombArray[0]->GetName(), CString(L"B"));

    // Nodes by the number of a column, descending: 200 before 100 before 0.
    doc->m_GridKind = CZUV2Doc::kGridNodes;
    const std::vector<uint8_t> before = State();
    ASSERT_TRUE(doc->SortGridByColumn(CNode::kColX, true, false));
    EXPECT_EQ(doc->m_NodeArray[0]->x, 200);
    EXPECT_EQ(doc->m_NodeArray[2]->x, 0);
    EXPECT_EQ(doc->m_MembArray[0]->nodeI, 1);
    EXPECT_EQ(doc->m_MembArray[0]->nodeJ, 2);
    ExpectUndoRedo(before);

    const struct {
        int kind, a, b;
    } refused[] = {
        {CZUV2Doc::kGridStresses, 0, 1}, {CZUV2Doc::kGridNodes, 1, 1}, {CZUV2Doc::kGridNodes, 0, 3},
        {CZUV2Doc::kGridNodes, -1, 0},   {CZUV2Doc::kGridNone, 0, 1},
    };
    for (const auto& r : refused) {
        doc->m_GridKind = r.kind;
        const std::vector<uint8_t> state = State();
        EXPECT_FALSE(doc->SwapGridRows(r.a, r.b)) << r.kind << " " << r.a << " " << r.b;
        EXPECT_EQ(State(), state);
    }
}

// Sorting a column of a result table tells the user it cannot be sorted and
// changes nothing.
TEST_F(PlaneReorder, SortingAResultTableSaysResultsCannotBeSorted)
{
    for (int k = 0; k < 3; ++k)
        Node(100 * (2 - k), 0);
    Memb(0, 2);
    doc->m_bResults = TRUE;
    for (const int kind : {CZUV2Doc::kGridDisplacements, CZUV2Doc::kGridStresses, CZUV2Doc::kGridReactions}) {
        doc->m_GridKind = kind;
        boxes.Clear();
        const std::vector<uint8_t> state = State();
        EXPECT_FALSE(doc->SortGridByColumn(1, false, false)) << kind;
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"計算結果は並び替えができません。"}) << kind;
        EXPECT_EQ(State(), state) << kind;
    }
}

TEST_F(PlaneReorder, TheEngineRefusesWhatIsNoPermutationOfTheTable)
{
    for (int k = 0; k < 3; ++k)
        Node(100 * k, 0);
    Memb(0, 2);
    const std::vector<uint8_t> state = State();
    const Permutation bad[] = {{0, 0, 1}, {0, 1}, {0, 1, 2, 3}, {0, 1, 3}};
    for (const Permutation& p : bad) {
        EXPECT_FALSE(doc->ApplyNodePermutation(p));
        EXPECT_FALSE(doc->ApplyTablePermutation(CZUV2Doc::kGridNodes, p));
    }
    EXPECT_FALSE(doc->ApplyMemberPermutation({1}));
    EXPECT_EQ(State(), state);
}

// The grid of orthogonal stresses: rows need a member; edits and deletions
// keep the results.
TEST_F(PlaneReorder, TheOrthogonalStressTable)
{
    doc->m_GridKind = CZUV2Doc::kGridOrthogonalStresses;
    EXPECT_EQ(doc->AppendGridRow(1), 0);
    EXPECT_EQ(doc->GetGridRowCount(), 0);
    boxes.Clear();
    Node(0, 0);
    Node(0, 100);
    Memb(0, 1);
    doc->m_bResults = TRUE;
    ASSERT_EQ(doc->AppendGridRow(1), 1);
    ASSERT_EQ(doc->GetGridRowCount(), 1);
    EXPECT_GT(doc->SetGridCellText(0, CDStrs::kColQyi, L"2.5", 1), 0);
    CString text;
    doc->GetGridCellText(0, CDStrs::kColQyi, text);
    EXPECT_EQ(text, CString(L"2.5"));
    doc->CopyAppendGridRows(0, 0);
    EXPECT_EQ(doc->GetGridRowCount(), 2);
    EXPECT_EQ(doc->DeleteGridRows(0, 1), 1);
    EXPECT_EQ(doc->GetGridRowCount(), 1);
    EXPECT_TRUE(doc->m_bResults);
    // The member's deletion takes its stresses.
    doc->DeleteMemb(0);
    EXPECT_EQ(doc->GetRecordCount<CDStrs>(), 0);
}

} // namespace

namespace {

// What the tools menu's numbering commands tell the windows.
class NumberingWindows : public DocumentObserver {
public:
    void OnUpdateAllViews() override { ++updates; }
    void OnRefreshGrids(int) override { ++grids; }
    bool OnSelectTableItem(int kind) override
    {
        tables.push_back(kind);
        return true;
    }
    int updates = 0, grids = 0;
    std::vector<int> tables;
};

// Nodes at x = 0, 300, 100, 200 in a chain 0-2-1-3, the current table the
// walls'.
class NumberingCommands : public PlaneReorder {
protected:
    void BuildChain()
    {
        doc->OnNewDocument();
        for (int x : {0, 30000, 10000, 20000})
            Node(x, 0);
        Memb(0, 2);
        Memb(1, 2);
        Memb(1, 3);
        doc->m_GridKind = CZUV2Doc::kGridWalls;
    }
    void Select(std::initializer_list<int> nodes)
    {
        for (int n : nodes)
            doc->m_NodeArray[n]->m_bSelected = true;
        doc->UpdateSelectionFlags();
    }
    std::vector<int> Xs()
    {
        std::vector<int> xs;
        doc->ForEachRecord<CNode>([&](const CNode& n, int) { xs.push_back(n.x / 100); });
        return xs;
    }
};

const wchar_t kOneNode[] = L"節点が１つしか選択されていない。";
const wchar_t kManyNodes[] = L"３つ以上の節点が選択されています。\nこの操作を続行しますか？";
const wchar_t kNoNumbering[] = L"リナンバリングできませんでした。";

} // namespace

// Each command through its handler: the order of the nodes after it, what it
// said, and, when it changed the model, the node table shown, the grids and
// views refreshed, one undo giving back the saved bytes and redo the result.
TEST_F(NumberingCommands, SwapRenumberAndSortThroughTheirCommands)
{
    using Entry = CZUV2Doc::SortDataEntry;
    const auto swap = [](CZUV2Doc& d) { return d.OnSwapNodeNumbers(); };
    const auto renumber = [](CZUV2Doc& d) { return d.OnRenumberNodes(); };
    const struct {
        const char* what;
        std::vector<int> selected;
        int answer; // to the question, 0: none planned
        std::function<void(CZUV2Doc&)> damage;
        std::function<bool(CZUV2Doc&)> command;
        bool changed;
        std::vector<int> xs;
        std::vector<std::wstring> said;
    } rows[] = {
        {"swap of two selected nodes", {1, 3}, 0, nullptr, swap, true, {0, 200, 100, 300}, {}},
        {"swap with three selected, go on", {0, 2, 3}, IDYES, nullptr, swap, true, {100, 300, 0, 200}, {kManyNodes}},
        {"swap with three selected, stop", {0, 2, 3}, IDNO, nullptr, swap, false, {0, 300, 100, 200}, {kManyNodes}},
        {"swap with one selected", {2}, 0, nullptr, swap, false, {0, 300, 100, 200}, {kOneNode}},
        {"swap with none selected", {}, 0, nullptr, swap, false, {0, 300, 100, 200}, {kOneNode}},
        // The chain's end of lowest position starts the numbering.
        {"renumbering from the chosen start", {}, 0, nullptr, renumber, true, {0, 100, 300, 200}, {}},
        {"renumbering from the first selected node", {3, 0}, 0, nullptr, renumber, true, {0, 100, 300, 200}, {}},
        {"renumbering from the selected far end", {3}, 0, nullptr, renumber, true, {200, 300, 100, 0}, {}},
        {"renumbering of a member to no node", {}, 0, [](CZUV2Doc& d) { d.m_MembArray[1]->nodeJ = 9; }, renumber,
         false, {0, 300, 100, 200}, {kNoNumbering}},
        {"data sort as preset: nodes by coordinates", {}, 0, nullptr,
         [](CZUV2Doc& d) {
             return d.OnSortData([](Entry& e) {
                 EXPECT_EQ(e.nodes, CZUV2Doc::NodeOrder::Coordinates);
                 EXPECT_EQ(e.members, CZUV2Doc::MembOrder::Nodes);
                 EXPECT_TRUE(e.sections);
                 return true;
             });
         },
         true, {0, 100, 200, 300}, {}},
        {"data sort cancelled", {}, 0, nullptr, [](CZUV2Doc& d) { return d.OnSortData([](Entry&) { return false; }); },
         false, {0, 300, 100, 200}, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        BuildChain();
        Select({});
        for (int n : r.selected)
            doc->m_NodeArray[n]->m_bSelected = true;
        doc->UpdateSelectionFlags();
        if (r.damage)
            r.damage(*doc);
        if (r.answer)
            boxes.Plan(r.answer);
        boxes.Clear();
        const std::vector<uint8_t> before = State();
        NumberingWindows windows;
        doc->AddObserver(&windows);
        EXPECT_EQ(r.command(*doc), r.changed);
        doc->RemoveObserver(&windows);

        EXPECT_EQ(Xs(), r.xs);
        std::vector<std::wstring> said;
        for (const CString& t : boxes.Texts())
            said.emplace_back(t.GetString());
        EXPECT_EQ(said, r.said);
        EXPECT_EQ(doc->CanUndo() != FALSE, r.changed);
        if (!r.changed) {
            EXPECT_EQ(State(), before);
            EXPECT_EQ(doc->m_GridKind, CZUV2Doc::kGridWalls);
            continue;
        }
        EXPECT_EQ(doc->m_GridKind, CZUV2Doc::kGridNodes);
        EXPECT_EQ(windows.tables, std::vector<int>{CZUV2Doc::kGridNodes});
        EXPECT_GE(windows.grids, 1);
        EXPECT_GE(windows.updates, 1);
        // The current table is saved with the file, but it is the user's
        // view, which undo leaves alone.
        doc->m_GridKind = CZUV2Doc::kGridWalls;
        ExpectUndoRedo(before);
        doc->OnEditUndo();
        EXPECT_FALSE(doc->CanUndo());
    }
}

// The data sort with nothing to sort still discards the results and opens
// an undo level; the node exchange and the renumbering discard them too.
TEST_F(NumberingCommands, TheCommandsDiscardTheResults)
{
    const std::function<bool(CZUV2Doc&)> commands[] = {
        [](CZUV2Doc& d) {
            return d.OnSortData([](CZUV2Doc::SortDataEntry& e) {
                e = {CZUV2Doc::NodeOrder::Keep, CZUV2Doc::MembOrder::Keep, false};
                return true;
            });
        },
        [](CZUV2Doc& d) { return d.OnSwapNodeNumbers(); },
        [](CZUV2Doc& d) { return d.OnRenumberNodes(); },
    };
    for (const auto& command : commands) {
        BuildChain();
        Select({0, 1});
        doc->m_bResults = TRUE;
        doc->SetModifiedFlag(FALSE);
        EXPECT_TRUE(command(*doc));
        EXPECT_FALSE(doc->m_bResults);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_TRUE(doc->CanUndo());
    }
}

// The command states: the swap while a node is selected, the renumbering
// while the model has a member.
TEST_F(NumberingCommands, CommandStates)
{
    BuildChain();
    EXPECT_FALSE(doc->IsNodeSwapEnabled());
    EXPECT_TRUE(doc->IsRenumberEnabled());
    Select({2});
    EXPECT_TRUE(doc->IsNodeSwapEnabled());
    doc->OnNewDocument();
    Node(0, 0);
    EXPECT_FALSE(doc->IsRenumberEnabled());
}
