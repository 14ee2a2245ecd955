// Equal-displacement groups of the plane model: the stored layout, the node
// list and the grid.
#include "tests/support/ByteFixture.h"
#include "tests/zuv2/support/CellRows.h"
#include "tests/zuv2/support/TestModel.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/RecordArchive.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using zuv2::CGroup;

namespace {

// Builds a schema 1 CGroup record: the name, three ties 1, 0 and 7, the stored node count and then
// the nodes. The count is passed apart from the nodes so that a test can claim more nodes than the
// bytes hold.
std::vector<uint8_t> GroupRecord(std::initializer_list<int32_t> nodes, int32_t count)
{
    ByteFixture b;
    b.newClass("CGroup", 1).str(L"とても長いグループの名前").i32(1).i32(0).i32(7).i32(count);
    for (int32_t n : nodes)
        b.i32(n);
    return b.bytes();
}

// Loads one object through the archive and takes ownership of it. The cast relies on ReadObject
// having been asked for CGroup.
std::unique_ptr<CGroup> Read(const std::vector<uint8_t>& bytes)
{
    LoadingArchive in(bytes, L"a.zu2");
    return std::unique_ptr<CGroup>(static_cast<CGroup*>(in.ar.ReadObject(RUNTIME_CLASS(CGroup))));
}

TEST(PlaneGroup, ReadsItsNodesOnceInTheStoredOrder)
{
    auto g = Read(GroupRecord({4, 1, 3}, 3));
    ASSERT_NE(g, nullptr);
    // The stored name has twelve characters and is kept to its first ten.
    EXPECT_EQ(g->GetName(), CString(L"とても長いグループの"));
    // The stored 1 and 7 both tie their direction, and the 0 leaves direction 1 free.
    EXPECT_TRUE(g->IsTied(0));
    EXPECT_FALSE(g->IsTied(1));
    EXPECT_TRUE(g->IsTied(2));
    ASSERT_EQ(g->m_Nodes.GetSize(), 3);
    // The nodes keep their stored order 4, 1, 3 and are not sorted on load.
    EXPECT_EQ(g->m_Nodes[0], 4u);
    EXPECT_EQ(g->m_Nodes[2], 3u);

    // Writing and reading back checks that the layout round-trips. The braces close the storing
    // archive before its bytes are read.
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(g.get());
    }
    auto back = Read(f.Data());
    ASSERT_NE(back, nullptr);
    // Flags 5 has bits 0 and 2 set, the two tied directions of the stored 1, 0, 7.
    EXPECT_EQ(back->m_nFlags, 5);
    EXPECT_EQ(back->m_Nodes.GetSize(), 3);
}

TEST(PlaneGroup, ANodeCountBeyondTheBytesLeftEndsTheLoad)
{
    // Both end in the archive exception instead of a partial group: a count of a million with two
    // nodes behind it, and a negative count.
    EXPECT_THROW(Read(GroupRecord({1, 2}, 1000000)), CArchiveException);
    EXPECT_THROW(Read(GroupRecord({}, -1)), CArchiveException);
}

TEST(PlaneGroup, NodeListOperations)
{
    // The model has five nodes, numbered 0 to 4, so the 9 added later is the only entry outside
    // the model.
    TestModel model;
    for (int i = 0; i < 5; ++i)
        model.AddNode(i, 0);
    CGroup g;
    EXPECT_EQ(g.GetName(), CString(L"同一変位"));
    // Sorting an empty list reports false.
    EXPECT_FALSE(g.SortNodes());
    for (int n : {3, 1, 3, 4})
        g.AddNode(n);
    // Four entries with 3 given twice check as three nodes.
    EXPECT_EQ(g.CheckNodes(model), 3);
    EXPECT_TRUE(g.HasNode(model, 1));
    // 2 is a model node but is not in the list, so nothing is removed.
    EXPECT_FALSE(g.RemoveNode(model, 2));
    EXPECT_TRUE(g.RemoveNode(model, 3));
    EXPECT_TRUE(g.SortNodes());
    EXPECT_EQ(g.m_Nodes[0], 1u);
    g.AddNode(9); // not a node of the model: the list counts as empty
    EXPECT_EQ(g.CheckNodes(model), 0);
    // Lookups follow the check, so node 1, still listed, is neither found nor removed.
    EXPECT_FALSE(g.HasNode(model, 1));
    EXPECT_FALSE(g.RemoveNode(model, 1));
    // -1 removes every entry, even while the check answers 0.
    EXPECT_TRUE(g.RemoveNode(model, -1));
    EXPECT_EQ(g.m_Nodes.GetSize(), 0);
}

TEST(PlaneGroup, CopyLeavesTheNodeList)
{
    CGroup a;
    a.SetName(L"G");
    a.m_nFlags = 2;
    a.AddNode(1);
    CGroup b;
    // Assignment copies the name and the flags but leaves the target's own, here empty, node list.
    b = a;
    EXPECT_EQ(b.GetName(), CString(L"G"));
    EXPECT_EQ(b.m_nFlags, 2);
    EXPECT_EQ(b.m_Nodes.GetSize(), 0);
}

TEST(PlaneGroup, GridColumns)
{
    CGroup g;
    using C = CellChange;
    // Each row sets a column, expects the reported change and then the shown text. Column 1 keeps
    // ten characters, so typing the long name a second time changes nothing. Column 5 lies beyond
    // the grid and shows nothing.
    ExpectCellRows(
        {
            {1, L"同一変位", C::Unchanged, L"同一変位"},
            {1, L"柱頭をつなぐ同一変位の組", C::ResultsKept, L"柱頭をつなぐ同一変位"},
            {1, L"柱頭をつなぐ同一変位の組", C::Unchanged, L"柱頭をつなぐ同一変位"},
            {3, L"1", C::ResultsDiscarded, L"1:従属"},
            {3, L"1", C::Unchanged, L"1:従属"},
            {4, L"0", C::Unchanged, L"0:独立"},
            {5, L"1", C::Unchanged, L""},
        },
        [&](int column, const CString& text) { return g.SetCellText(column, text); },
        [&](int column) { return g.GetCellText(column); });
    ChoiceList list;
    // Column 3 answers the index of its current value, the 1 set above, and lists two choices. The
    // name column has no choices and answers -1.
    EXPECT_EQ(g.GetColumnChoices(3, list), 1);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(g.GetColumnChoices(1, list), -1);
}

// The text row: ten nodes to a line; a list with a node outside the model
// shows its first node only; an empty list ends the row all the same.
TEST(PlaneGroup, ReportTextRows)
{
    TestModel model;
    for (int i = 0; i < 50; ++i)
        model.AddNode(i * 100, 0);
    // The row head shows index 1 as 2 in five places, then the name centred in eleven places, then
    // the three ties of flags 5.
    const CString head = CString(L"    2 ") + CenterToWidth(L"柱頭", 11) + L" 1 - 0 - 1 ";
    std::wstring twelve;
    // Builds the expected list for nodes 0 to 11. Each node is shown 1-based, right-aligned in
    // five places after a comma, and a line break with 26 spaces comes before the eleventh.
    for (int n = 1; n <= 12; ++n) {
        if (n == 11)
            twelve += L"\n" + std::wstring(26, L' ');
        twelve += (n == 1 ? L"" : L",") + std::wstring(n < 10 ? 4 : 3, L' ') + std::to_wstring(n);
    }
    const struct {
        const char* name;
        std::vector<unsigned> nodes;
        std::wstring list;
    } rows[] = {
        {"three nodes", {4, 0, 9}, L"    5,    1,   10"},
        {"twelve nodes", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, twelve},
        {"a node outside the model", {2, 50, 3}, L"    3"},
        {"empty", {}, L""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        CGroup g;
        g.SetName(L"柱頭");
        g.m_nFlags = 5;
        for (unsigned n : r.nodes)
            g.m_Nodes.Add(n);
        // The list follows the stored order, so 4, 0, 9 shows as 5, 1, 10. Node 50 lies outside
        // the 50-node model, so that row shows its first node only. Every row ends with one
        // newline.
        EXPECT_EQ(g.GetReportText(model, 1), head + r.list.c_str() + L"\n");
    }
}

// The HTML row breaks after 22 nodes up to 99 nodes in the model, after 17
// up to 999, after 12 up to 9999, never after its last node.
TEST(PlaneGroup, ReportHtmlRows)
{
    const struct {
        int modelNodes, groupNodes, lines;
        const wchar_t* breaksAt; // the text around the first break
    } rows[] = {
        {50, 30, 2, L", 22<br>, 23"},
        {50, 22, 1, nullptr},
        {500, 30, 2, L", 17<br>, 18"},
        {1000, 30, 3, L", 12<br>, 13"},
        {1000, 24, 2, L", 12<br>, 13"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.modelNodes << " nodes, group of " << r.groupNodes);
        TestModel model;
        for (int i = 0; i < r.modelNodes; ++i)
            model.AddNode(i, 0);
        CGroup g;
        g.SetName(L"A<B>");
        g.m_nFlags = 2;
        for (int n = 0; n < r.groupNodes; ++n)
            g.m_Nodes.Add(static_cast<unsigned>(n));
        int lines = 0;
        // lines receives the count of output lines, one more than the number of breaks.
        const CString row = g.GetReportHtml(model, 0, &lines);
        EXPECT_EQ(lines, r.lines);
        // Index 0 is shown as 1, the name has < and > escaped, and the ties of flags 2 show as 0,
        // 1, 0.
        const CString start(L"<tr><td>1</td><td>A&lt;B&gt;</td><td>0</td><td>1</td><td>0</td><td class = \"textl\">");
        EXPECT_EQ(row.Left(start.GetLength()), start);
        // Nodes are shown 1-based, each after a space, with commas between them.
        EXPECT_EQ(row.Mid(start.GetLength(), 7), CString(L" 1, 2, "));
        EXPECT_EQ(row.Right(11), CString(L"</td></tr>\n"));
        if (r.breaksAt)
            EXPECT_NE(row.Find(r.breaksAt), -1);
        else
            EXPECT_EQ(row.Find(L"<br>"), -1);
    }

    TestModel model;
    model.AddNode(0, 0);
    // The model has one node, so the 7 lies outside it and only the first node, shown 1, remains.
    CGroup outside;
    outside.m_Nodes.Add(0);
    outside.m_Nodes.Add(7);
    const CString firstOnly(L"\"textl\"> 1</td></tr>\n");
    EXPECT_EQ(outside.GetReportHtml(model, 0).Right(firstOnly.GetLength()), firstOnly);
    int lines = 0;
    const CString none(L"class = \"textl\"></td></tr>\n");
    // An empty group gives an empty cell and still counts one line.
    EXPECT_EQ(CGroup().GetReportHtml(model, 0, &lines).Right(none.GetLength()), none);
    EXPECT_EQ(lines, 1);
}

} // namespace
