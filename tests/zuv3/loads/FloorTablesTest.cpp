#include "FloorTestModel.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Wall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Walls, floor loads and floor framings in the document: the holders of
// node, material and panel indexes, deletion, undo and the getters.
class FloorTables : public FloorModel {
protected:
    void SetUp() override
    {
        FloorModel::SetUp();
        Polygon({{0, 0}, {400, 0}, {400, 400}, {0, 400}});
    }
    CSlab Framing(std::initializer_list<int> panels, const wchar_t* name = L"F")
    {
        CSlab f(name);
        for (int k = 0; k < 4; ++k)
            f.m_nCorner[k] = k;
        f.m_nBeamCount = 4;
        int k = 0;
        for (int p : panels)
            f.m_nPanel[k++] = p;
        return f;
    }
    std::vector<int> Panels(int slab)
    {
        const CSlab* f = doc.m_SlabArray[slab];
        return std::vector<int>(f->m_nPanel, f->m_nPanel + 3);
    }
};

} // namespace

TEST_F(FloorTables, InsertionsRenumberEveryHolder)
{
    const int corners[4] = {0, 1, 3, 2};
    doc.AddWall(CWall(L"W", 1, 0, corners, 20, 0));
    CSLoad s;
    s.m_nNode[0] = 0;
    s.m_nNode[1] = 2;
    s.m_nNode[2] = 3;
    doc.AddSLoad(s);
    CSlab f = Framing({1, -2});
    f.m_nCorner[3] = -1;
    doc.AddSlab(f);

    CNode node;
    doc.AddNode(node, 0);
    const CWall* w = doc.m_WallArray[0];
    EXPECT_EQ(std::vector<int>(w->m_nCorner, w->m_nCorner + 4), std::vector<int>({1, 2, 4, 3}));
    const CSLoad* sl = doc.m_SLoadArray[0];
    EXPECT_EQ(std::vector<int>(sl->m_nNode, sl->m_nNode + 4), std::vector<int>({1, 3, 4, -1}));
    const CSlab* fr = doc.m_SlabArray[0];
    EXPECT_EQ(std::vector<int>(fr->m_nCorner, fr->m_nCorner + 4), std::vector<int>({1, 2, 3, -1}));

    doc.AddMate(CMate(), 0);
    EXPECT_EQ(w->m_nMaterial, 1);

    // A floor load inserted before the one referred to; one appended raises
    // a reference that pointed past the end.
    doc.m_SlabArray[0]->m_nPanel[2] = 2;
    doc.AddSLoad(CSLoad(), 0);
    EXPECT_EQ(Panels(0), std::vector<int>({2, -2, 3}));
    doc.AddSLoad(CSLoad());
    EXPECT_EQ(Panels(0), std::vector<int>({2, -2, 4}));
    // A framing inserted before the one referred to moves the reference
    // away from zero; an appended one leaves it.
    doc.AddSlab(Framing({}));
    doc.AddSlab(Framing({}), 1);
    EXPECT_EQ(Panels(0), std::vector<int>({2, -3, 4}));
    doc.AddSlab(Framing({}));
    EXPECT_EQ(Panels(0), std::vector<int>({2, -3, 4}));
}

TEST_F(FloorTables, DeletingAFloorLoadClearsAndLowersTheReferencesUndoably)
{
    doc.AddSLoad(CSLoad(L"A"));
    doc.AddSLoad(CSLoad(L"B"));
    doc.AddSlab(Framing({1, 2}));
    doc.PushUndoLevel(0);
    ASSERT_EQ(doc.DeleteSLoad(0), 1);
    EXPECT_EQ(doc.m_ZUV.m_nSLoad, 1);
    EXPECT_EQ(Panels(0), std::vector<int>({0, 1, 0}));
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_ZUV.m_nSLoad, 2);
    EXPECT_EQ(doc.m_SLoadArray[0]->GetName(), CString(L"A"));
    EXPECT_EQ(Panels(0), std::vector<int>({1, 2, 0}));
    doc.OnEditRedo();
    EXPECT_EQ(Panels(0), std::vector<int>({0, 1, 0}));
    EXPECT_EQ(doc.m_SLoadArray[0]->GetName(), CString(L"B"));
}

TEST_F(FloorTables, DeletingAFramingClearsAndLowersTheReferencesUndoably)
{
    doc.AddSLoad(CSLoad(L"A"));
    doc.AddSlab(Framing({-2, -3, 1}, L"F0"));
    doc.AddSlab(Framing({}, L"F1"));
    doc.AddSlab(Framing({-2}, L"F2"));
    doc.PushUndoLevel(0);
    ASSERT_EQ(doc.DeleteSlab(1), 1);
    EXPECT_EQ(doc.m_ZUV.m_nSlab, 2);
    EXPECT_EQ(Panels(0), std::vector<int>({0, -2, 1}));
    EXPECT_EQ(Panels(1), std::vector<int>({0, 0, 0}));
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_ZUV.m_nSlab, 3);
    EXPECT_EQ(doc.m_SlabArray[1]->GetName(), CString(L"F1"));
    EXPECT_EQ(Panels(0), std::vector<int>({-2, -3, 1}));
    EXPECT_EQ(Panels(2), std::vector<int>({-2, 0, 0}));
    doc.OnEditRedo();
    EXPECT_EQ(Panels(0), std::vector<int>({0, -2, 1}));
    EXPECT_EQ(doc.m_SlabArray[1]->GetName(), CString(L"F2"));
}

TEST_F(FloorTables, WallsAreAddedChangedAndDeletedWithUndo)
{
    const int corners[4] = {0, 1, 3, 2};
    CWall wall(L"W1", 1, 0, corners, 20, 0);
    wall.m_dWeightPerArea = 0.0003;
    doc.PushUndoLevel(0);
    doc.AddWall(wall);
    doc.BuildMemberLengthGraph();
    EXPECT_EQ(doc.m_WallArray[0]->m_nWeightLoadCount, 2);

    doc.PushUndoLevel(0);
    doc.RecordChange<CWall>(0);
    doc.m_WallArray[0]->m_dThickness = 35;
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_WallArray[0]->m_dThickness, 20);
    doc.OnEditRedo();
    EXPECT_EQ(doc.m_WallArray[0]->m_dThickness, 35);

    doc.PushUndoLevel(0);
    ASSERT_EQ(doc.DeleteWall(0), 1);
    EXPECT_EQ(doc.m_ZUV.m_nWall, 0);
    doc.OnEditUndo();
    ASSERT_EQ(doc.m_ZUV.m_nWall, 1);
    EXPECT_EQ(doc.m_WallArray[0]->GetName(), CString(L"W1"));
    EXPECT_EQ(doc.m_WallArray[0]->m_nWeightLoadCount, 2); // rebuilt with the load paths

    doc.m_WallArray[0]->m_bSelected = true;
    doc.UpdateSelectionFlags();
    EXPECT_EQ(doc.m_nSelWall, 1);
}

TEST_F(FloorTables, GettersLookupsAndDiscardedResults)
{
    doc.AddWall(CWall());
    doc.AddSLoad(CSLoad(L"SAME"));
    doc.AddSlab(Framing({1}, L"SAME"));
    doc.AddSlab(Framing({}, L"OTHER"));
    EXPECT_EQ(doc.FindPanelReferenceByName(L"SAME"), 1);
    EXPECT_EQ(doc.FindPanelReferenceByName(L"OTHER"), -2);
    EXPECT_EQ(doc.FindPanelReferenceByName(L"none"), 0);

    boxes.Clear();
    EXPECT_EQ(doc.GetWall(3), doc.m_WallArray[0]);
    EXPECT_EQ(doc.GetSLoad(-1), doc.m_SLoadArray[0]);
    EXPECT_EQ(doc.GetSlab(2), doc.m_SlabArray[0]);
    ASSERT_EQ(boxes.Texts().size(), 3u);
    EXPECT_NE(boxes.Texts()[0].Find(L"(壁)"), -1);
    EXPECT_NE(boxes.Texts()[1].Find(L"(床荷重)"), -1);
    EXPECT_NE(boxes.Texts()[2].Find(L"(床組荷重)"), -1);

    // Discarding the results frees the generated loads.
    CSLoad* s = doc.m_SLoadArray[0];
    for (int k = 0; k < 4; ++k)
        s->m_nNode[k] = k;
    s->m_dLoad[0] = 0.0005;
    ASSERT_EQ(s->MakeMemberLoads(doc, 0), 4);
    ASSERT_GT(doc.m_SlabArray[0]->MakeMemberLoads(doc, 0), 0);
    doc.ClearResults();
    EXPECT_EQ(s->GetGeneratedCount(), 0);
    EXPECT_EQ(doc.m_SlabArray[0]->GetGeneratedCount(), 0);
}

TEST_F(FloorTables, NewRecordsAreNamedAfterTheCountWithoutOverflow)
{
    // The header may hold any count (a file read but not yet checked).
    const struct {
        int32_t count;
        const wchar_t *framing, *load;
    } cases[] = {{0, L"F001", L"S1"}, {41, L"F042", L"S42"}, {INT32_MAX, L"F2147483648", L"S2147483648"}};
    const int32_t framings = doc.m_ZUV.m_nSlab, loads = doc.m_ZUV.m_nSLoad;
    for (const auto& c : cases) {
        doc.m_ZUV.m_nSlab = doc.m_ZUV.m_nSLoad = c.count;
        EXPECT_EQ(CSlab(doc).GetName(), CString(c.framing)) << c.count;
        EXPECT_EQ(CSLoad(doc).GetName(), CString(c.load)) << c.count;
    }
    doc.m_ZUV.m_nSlab = framings;
    doc.m_ZUV.m_nSLoad = loads;
}
