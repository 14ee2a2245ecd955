// Deleting elements: what goes with them, how every reference follows, and
// that one undo brings everything back.
#include "DocumentFileFixture.h"

#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv_common/records/DLenb.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Label.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class Deletion : public ::testing::Test {
protected:
    void SetUp() override { doc.OnNewDocument(); }
    void TearDown() override { UnitSystem::Select(1); }

    ScriptedMessageBoxes boxes;
    CZUV3Doc doc;
};


constexpr RefKind kRefKinds[] = {RefKind::Node, RefKind::Memb,  RefKind::Sect,  RefKind::Mate, RefKind::Group,
                                 RefKind::Comb, RefKind::DLenb, RefKind::SLoad, RefKind::Slab};

// True when the field is an entry of a group's node list: those entries
// move within the list when one is taken out, so they are compared as lists.
bool InGroupList(CZUV3Doc& d, const int32_t* field)
{
    bool in = false;
    d.ForEachRecord<CGroup>([&](CGroup& g, int) {
        const auto* first = reinterpret_cast<const int32_t*>(g.m_Nodes.GetData());
        in = in || (field >= first && field < first + g.m_Nodes.GetSize());
    });
    return in;
}

// Every reference field of the document with the record it points at.
std::map<std::pair<int, const int32_t*>, const void*> References(CZUV3Doc& d)
{
    std::map<std::pair<int, const int32_t*>, const void*> refs;
    for (RefKind kind : kRefKinds) {
        const std::vector<const void*> targets = ReferenceTargets(d, kind);
        d.ForEachReference(kind, [&](int32_t& index) {
            if (kind == RefKind::Node && InGroupList(d, &index))
                return;
            refs[{static_cast<int>(kind), &index}] =
                index < static_cast<int32_t>(targets.size()) ? targets[static_cast<size_t>(index)] : nullptr;
        });
    }
    return refs;
}

// The nodes of every group, as node records.
std::map<const void*, std::vector<const void*>> GroupNodes(CZUV3Doc& d)
{
    std::map<const void*, std::vector<const void*>> groups;
    const std::vector<const void*> nodes = ReferenceTargets(d, RefKind::Node);
    d.ForEachRecord<CGroup>([&](CGroup& g, int) {
        for (unsigned n : g.m_Nodes)
            groups[&g].push_back(n < nodes.size() ? nodes[n] : nullptr);
    });
    return groups;
}

// The model of every kind as it is held after being read.
std::vector<uint8_t> NormalizedModel(CZUV3Doc& d)
{
    FillEveryKind(d);
    d.OpenDocumentData(d.SaveDocumentData(), L"model.zu3");
    return d.SaveDocumentData();
}

} // namespace

TEST_F(Deletion, EveryElementOfEveryTableKeepsTheReferencesAndUndoRestoresIt)
{
    const std::vector<uint8_t> model = NormalizedModel(doc);
    int deletions = 0;
    ForEachRecordKind(CountedRecordKinds{}, [&]<class T>() {
        using Tr = RecordTraits<T>;
        ASSERT_TRUE(doc.OpenDocumentData(model, L"model.zu3"));
        const int count = Tr::Count(doc);
        for (int a = 0; a < count; ++a) {
            SCOPED_TRACE(std::string(T::GetThisClass()->m_lpszClassName) + " " + std::to_string(a));
            ASSERT_TRUE(doc.OpenDocumentData(model, L"model.zu3"));
            doc.PushUndoLevel(1);
            const std::vector<uint8_t> before = doc.SaveDocumentData();
            const int32_t standardSection = doc.m_nCurSect;
            const auto refs = References(doc);
            auto groups = GroupNodes(doc);
            const void* deleted = Tr::Array(doc)[a];
            // Sections and materials in use are deleted all the same, and so
            // are groups with rigid-floor loads.
            boxes.Clear();
            boxes.Plan(std::is_same_v<T, CSect> || std::is_same_v<T, CMate> ? IDNO : IDOK);
            ASSERT_EQ(Tr::Delete(doc, a), 1);
            ++deletions;
            EXPECT_EQ(Tr::Count(doc), count - 1);
            EXPECT_EQ(std::find(Tr::Array(doc).begin(), Tr::Array(doc).end(), deleted), Tr::Array(doc).end());

            // A reference that is still there points at the same record, or,
            // when that was the deleted section or material, at the one before
            // it; an output load case shown by a view is followed by the next.
            for (RefKind kind : kRefKinds) {
                const std::vector<const void*> targets = ReferenceTargets(doc, kind);
                doc.ForEachReference(kind, [&](int32_t& index) {
                    const auto it = refs.find({static_cast<int>(kind), &index});
                    if (it == refs.end() || kind == RefKind::Comb || (kind == RefKind::Node && InGroupList(doc, &index)))
                        return;
                    ASSERT_LT(index, static_cast<int32_t>(targets.size()));
                    if (it->second == deleted)
                        EXPECT_TRUE((kind == RefKind::Sect || kind == RefKind::Mate) && index == std::max(a - 1, 0))
                            << static_cast<int>(kind) << " " << index;
                    else
                        EXPECT_EQ(targets[static_cast<size_t>(index)], it->second) << static_cast<int>(kind);
                });
            }
            for (int i = 0; i < doc.m_ZUV.m_nNode; ++i)
                EXPECT_EQ(doc.m_NodeArray[i]->m_nNumber, i + 1);
            // Groups hold the same nodes, less the deleted one.
            for (auto& [group, nodes] : groups)
                nodes.erase(std::remove(nodes.begin(), nodes.end(), deleted), nodes.end());
            for (const auto& [group, nodes] : GroupNodes(doc))
                EXPECT_EQ(nodes, groups[group]);

            // The standard section follows the add and delete operations of
            // the section table; it is a choice of the toolbar, not model data.
            const int32_t standardAfter = doc.m_nCurSect;
            const std::vector<uint8_t> after = doc.SaveDocumentData();
            doc.OnEditUndo();
            doc.m_nCurSect = standardSection;
            EXPECT_EQ(FirstDifference(doc.SaveDocumentData(), before), "");
            doc.OnEditRedo();
            doc.m_nCurSect = standardAfter;
            EXPECT_EQ(FirstDifference(doc.SaveDocumentData(), after), "");
        }
    });
    EXPECT_GT(deletions, 30);
}

TEST_F(Deletion, TheFirstNodeOfATwoNodeModelTakesItsMemberAndLoadsAlong)
{
    CNode n;
    doc.AddNode(n);
    n.SetCoords(doc, 30000, 0, 0);
    doc.AddNode(n);
    doc.AddMemb(CMemb(0, 1, 0, 0.0));
    CMLoad load(doc, 0, 1, 3);
    doc.AddMLoad(load);
    CTLoad t;
    doc.AddTLoad(t);
    CHinji h;
    doc.AddHinji(h);
    CNLoad nl;
    nl.m_nNode = 1;
    doc.AddNLoad(nl);
    doc.PushUndoLevel(1);
    ASSERT_EQ(doc.DeleteNode(0), 1);
    EXPECT_EQ(doc.m_ZUV.m_nNode, 1);
    EXPECT_EQ(doc.m_NodeArray[0]->m_nX, 30000);
    EXPECT_EQ(doc.m_NodeArray[0]->m_nNumber, 1);
    EXPECT_EQ(doc.m_ZUV.m_nMemb, 0);
    EXPECT_EQ(doc.m_ZUV.m_nMLoad, 0);
    EXPECT_EQ(doc.m_ZUV.m_nTLoad, 0);
    EXPECT_EQ(doc.m_ZUV.m_nHinji, 0);
    EXPECT_EQ(doc.m_NLoadArray[0]->m_nNode, 0);
    // The node itself is the last step recorded.
    EXPECT_EQ(doc.GetUndoList().back()->m_nCode, 33);
}

TEST_F(Deletion, FloorLoadsAndFloorFramingsOnTheNodeLoseTheirNodes)
{
    const std::vector<uint8_t> model = NormalizedModel(doc);
    doc.PushUndoLevel(1);
    const std::vector<uint8_t> before = doc.SaveDocumentData();
    ASSERT_EQ(doc.DeleteNode(6), 1);
    const CSLoad& load = *doc.m_SLoadArray[0];
    EXPECT_TRUE(std::all_of(std::begin(load.m_nNode), std::end(load.m_nNode), [](int32_t n) { return n == -1; }));
    EXPECT_FALSE(load.IsValid(doc));
    const CSlab& slab = *doc.m_SlabArray[0];
    EXPECT_TRUE(std::all_of(std::begin(slab.m_nCorner), std::end(slab.m_nCorner), [](int32_t n) { return n == -1; }));
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_SLoadArray[0]->m_nNode[2], 6);
    EXPECT_EQ(doc.m_SlabArray[0]->m_nCorner[2], 6);
    EXPECT_EQ(FirstDifference(doc.SaveDocumentData(), before), "");
}

TEST_F(Deletion, UndoPutsANodeBackInItsPlaceInAGroup)
{
    for (int k = 0; k < 4; ++k) {
        CNode n;
        n.SetCoords(doc, 1000 * k, 0, 0);
        doc.AddNode(n);
    }
    CGroup g(L"1F", CGroup::kRigidFloorBit);
    for (unsigned k : {2u, 0u, 3u})
        g.m_Nodes.Add(k);
    doc.AddGroup(g);
    doc.PushUndoLevel(1);
    doc.DeleteNode(2);
    EXPECT_EQ(doc.m_GroupArray[0]->m_Nodes.vec(), (std::vector<unsigned>{0, 2}));
    doc.OnEditUndo();
    // The first node of a rigid floor is its reference: it is first again.
    EXPECT_EQ(doc.m_GroupArray[0]->m_Nodes.vec(), (std::vector<unsigned>{2, 0, 3}));
    doc.OnEditRedo();
    EXPECT_EQ(doc.m_GroupArray[0]->m_Nodes.vec(), (std::vector<unsigned>{0, 2}));
}

TEST_F(Deletion, GroupsLeftWithoutNodesGo)
{
    CNode n;
    doc.AddNode(n);
    n.SetCoords(doc, 100, 0, 0);
    doc.AddNode(n);
    CGroup g(L"A", 0);
    g.m_Nodes.Add(1);
    doc.AddGroup(g);
    g.SetName(L"B");
    doc.AddGroup(g);
    g.m_Nodes.RemoveAll();
    g.m_Nodes.Add(0);
    g.m_Nodes.Add(1);
    g.SetName(L"C");
    doc.AddGroup(g);
    doc.DeleteNode(1);
    ASSERT_EQ(doc.m_ZUV.m_nGroup, 1);
    EXPECT_EQ(doc.m_GroupArray[0]->m_strName, CString(L"C"));
    EXPECT_EQ(doc.m_GroupArray[0]->m_Nodes.vec(), std::vector<unsigned>{0});
}

TEST_F(Deletion, ASectionInUseIsDeletedOnlyWhenTheUserInsists)
{
    doc.AddMate(CMate(L"SS400", 0, 1, 235.0));
    doc.AddSect(CSect(L"A", 0, 1, 1, 1, 1, 1, 1));
    doc.AddSect(CSect(L"B", 0, 1, 1, 1, 1, 1, 1));
    CNode n;
    for (int k = 0; k < 3; ++k) {
        n.SetCoords(doc, 100 * k, 0, 0);
        doc.AddNode(n);
    }
    doc.AddMemb(CMemb(0, 1, 0, 0.0));
    doc.AddMemb(CMemb(1, 2, 1, 0.0));
    doc.m_MembArray[1]->m_nFlags |= 1;

    // Yes: the members of the section are selected and nothing is deleted.
    boxes.Plan(IDYES);
    EXPECT_EQ(doc.DeleteSect(0), 0);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{LoadResString(3095)});
    EXPECT_EQ(doc.m_ZUV.m_nSect, 2);
    EXPECT_TRUE(doc.m_MembArray[0]->m_bSelected);
    EXPECT_FALSE(doc.m_MembArray[1]->m_bSelected);
    EXPECT_EQ(doc.m_nSelMemb, 1);

    // No: deleted; members of section 0 stay on 0 (the former section 1).
    boxes.Plan(IDNO);
    EXPECT_EQ(doc.DeleteSect(0), 1);
    EXPECT_EQ(doc.m_ZUV.m_nSect, 1);
    EXPECT_EQ(doc.m_SectArray[0]->m_strName, CString(L"B"));
    EXPECT_EQ(doc.m_MembArray[0]->m_nSection, 0);
    EXPECT_EQ(doc.m_MembArray[1]->m_nSection, 0);
}

TEST_F(Deletion, AMaterialUsedByAWallOnlyIsAskedFor)
{
    doc.AddMate(CMate(L"SS400", 0, 1, 235.0));
    doc.AddMate(CMate(L"Fc21", 1, 1, 21.0));
    const int corners[4] = {0, 0, 0, 0};
    doc.AddWall(CWall(L"W", CWall::kBrace, 1, corners, 15.0, 1.0));
    boxes.Plan(IDYES);
    EXPECT_EQ(doc.DeleteMate(1), 0);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{LoadResString(3096)});
    boxes.Plan(IDNO);
    EXPECT_EQ(doc.DeleteMate(1), 1);
    EXPECT_EQ(doc.m_WallArray[0]->m_nMaterial, 0);
}

TEST_F(Deletion, AGroupWithRigidFloorLoadsIsAskedFor)
{
    doc.AddGroup(CGroup(L"2F", CGroup::kRigidFloorBit));
    CGLoad load;
    doc.AddGLoad(load);
    boxes.Plan(IDCANCEL);
    EXPECT_EQ(doc.DeleteGroup(0), 0);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{LoadResString(3167)});
    EXPECT_EQ(doc.m_ZUV.m_nGLoad, 1);
    boxes.Plan(IDOK);
    EXPECT_EQ(doc.DeleteGroup(0), 1);
    EXPECT_EQ(doc.m_ZUV.m_nGLoad, 0);
    EXPECT_EQ(doc.m_ZUV.m_nGroup, 0);
}

TEST_F(Deletion, MemberLoadsFollowTheirMembers)
{
    CNode n;
    for (int k = 0; k < 4; ++k) {
        n.SetCoords(doc, 100 * k, 0, 0);
        doc.AddNode(n);
    }
    for (int k = 0; k < 3; ++k)
        doc.AddMemb(CMemb(k, k + 1, 0, 0.0));
    for (int k = 0; k < 3; ++k)
        doc.AddMLoad(CMLoad(doc, k, 0, 3));
    doc.DeleteMemb(1);
    ASSERT_EQ(doc.m_ZUV.m_nMLoad, 2);
    EXPECT_EQ(doc.m_MLoadArray[0]->m_nMember, 0);
    EXPECT_EQ(doc.m_MLoadArray[1]->m_nMember, 1);
    EXPECT_EQ(doc.m_MLoadArray[1]->m_nNodeI, 2);
}

TEST_F(Deletion, TheDeleteCommand)
{
    const std::vector<uint8_t> model = NormalizedModel(doc);

    // A selected floor load wins over selected members: its nodes go.
    doc.m_SLoadArray[0]->m_bSelected = true;
    doc.m_nSelSLoad = 1;
    doc.m_MembArray[0]->m_bSelected = true;
    doc.m_nSelMemb = 1;
    doc.OnDeleteSelected();
    EXPECT_EQ(doc.m_SLoadArray[0]->GetNodeCount(), 0);
    EXPECT_EQ(doc.m_ZUV.m_nMemb, 7);
    EXPECT_EQ(doc.m_nSelSLoad, 0);
    EXPECT_FALSE(doc.m_bResults);
    // Then the selected member goes, with the undo of one level.
    doc.OnDeleteSelected();
    EXPECT_EQ(doc.m_ZUV.m_nMemb, 6);
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_ZUV.m_nMemb, 7);

    // Only a label selected: the results stay.
    ASSERT_TRUE(doc.OpenDocumentData(model, L"model.zu3"));
    ASSERT_TRUE(doc.m_bResults);
    doc.m_LabelArray[0]->m_bSelected = true;
    doc.OnDeleteSelected();
    EXPECT_EQ(doc.m_LabelArray.GetSize(), 0);
    EXPECT_TRUE(doc.m_bResults);

    // Selected nodes go with what stands on them.
    doc.m_NodeArray[6]->m_bSelected = true;
    doc.m_nSelNode = 1;
    doc.OnDeleteSelected();
    EXPECT_EQ(doc.m_ZUV.m_nNode, 6);
    EXPECT_EQ(doc.m_ZUV.m_nMemb, 5);
    EXPECT_EQ(doc.m_nSelNode, 0);

    // Nothing selected: nothing happens, not even an undo level.
    const UINT level = doc.m_nUndoLevel;
    doc.OnDeleteSelected();
    EXPECT_EQ(doc.m_nUndoLevel, level);
}
