// Equal-displacement groups of the plane model: the stored layout, the node
// list and the grid.
#include "tests/support/ByteFixture.h"
#include "tests/zuv2/support/CellRows.h"
#include "tests/zuv2/support/TestModel.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/RecordArchive.h"

#include <gtest/gtest.h>

#include <memory>

using zuv2::CGroup;

namespace {

std::vector<uint8_t> GroupRecord(std::initializer_list<int32_t> nodes, int32_t count)
{
    ByteFixture b;
    b.newClass("CGroup", 1).str(L"とても長いグループの名前").i32(1).i32(0).i32(7).i32(count);
    for (int32_t n : nodes)
        b.i32(n);
    return b.bytes();
}

std::unique_ptr<CGroup> Read(const std::vector<uint8_t>& bytes)
{
    LoadingArchive in(bytes, L"a.zu2");
    return std::unique_ptr<CGroup>(static_cast<CGroup*>(in.ar.ReadObject(RUNTIME_CLASS(CGroup))));
}

TEST(PlaneGroup, ReadsItsNodesOnceInTheStoredOrder)
{
    auto g = Read(GroupRecord({4, 1, 3}, 3));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetName(), CString(L"とても長いグループの"));
    EXPECT_TRUE(g->IsTied(0));
    EXPECT_FALSE(g->IsTied(1));
    EXPECT_TRUE(g->IsTied(2));
    ASSERT_EQ(g->m_Nodes.GetSize(), 3);
    EXPECT_EQ(g->m_Nodes[0], 4u);
    EXPECT_EQ(g->m_Nodes[2], 3u);

    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(g.get());
    }
    auto back = Read(f.Data());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nFlags, 5);
    EXPECT_EQ(back->m_Nodes.GetSize(), 3);
}

TEST(PlaneGroup, ANodeCountBeyondTheBytesLeftEndsTheLoad)
{
    EXPECT_THROW(Read(GroupRecord({1, 2}, 1000000)), CArchiveException);
    EXPECT_THROW(Read(GroupRecord({}, -1)), CArchiveException);
}

TEST(PlaneGroup, NodeListOperations)
{
    TestModel model;
    for (int i = 0; i < 5; ++i)
        model.AddNode(i, 0);
    CGroup g;
    EXPECT_EQ(g.GetName(), CString(L"同一変位"));
    EXPECT_FALSE(g.SortNodes());
    for (int n : {3, 1, 3, 4})
        g.AddNode(n);
    EXPECT_EQ(g.CheckNodes(model), 3);
    EXPECT_TRUE(g.HasNode(model, 1));
    EXPECT_FALSE(g.RemoveNode(model, 2));
    EXPECT_TRUE(g.RemoveNode(model, 3));
    EXPECT_TRUE(g.SortNodes());
    EXPECT_EQ(g.m_Nodes[0], 1u);
    g.AddNode(9); // not a node of the model: the list counts as empty
    EXPECT_EQ(g.CheckNodes(model), 0);
    EXPECT_FALSE(g.HasNode(model, 1));
    EXPECT_FALSE(g.RemoveNode(model, 1));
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
    b = a;
    EXPECT_EQ(b.GetName(), CString(L"G"));
    EXPECT_EQ(b.m_nFlags, 2);
    EXPECT_EQ(b.m_Nodes.GetSize(), 0);
}

TEST(PlaneGroup, GridColumns)
{
    CGroup g;
    using C = CellChange;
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
    EXPECT_EQ(g.GetColumnChoices(3, list), 1);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(g.GetColumnChoices(1, list), -1);
}

} // namespace
