// Reordering the tables: the grid's column sort and row moves keep every
// reference on the record it named, and one undo brings the old order back.
#include "DocumentFileFixture.h"

#include "tests/zuv3/support/EveryKindModel.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

// A namespace of its own: the tests build in batches with their neighbours.
namespace zuv3_reorder_test {

namespace {

constexpr RefKind kRefKinds[] = {RefKind::Node, RefKind::Memb, RefKind::Sect,  RefKind::Mate,
                                 RefKind::Group, RefKind::DLenb, RefKind::SLoad, RefKind::Slab};


// What every reference names, as record objects: a member's ends, a member
// load's nodes and a group's list as sets (a member may be turned, a list is
// kept sorted),
// every other reference field by its own address.
struct ReferenceMap {
    std::map<std::pair<int, const int32_t*>, const void*> fields;
    std::map<const void*, std::set<const void*>> sets;
};

ReferenceMap References(CZUV3Doc& d)
{
    ReferenceMap r;
    std::set<const int32_t*> memberEnds;
    d.ForEachRecord<CMemb>([&](CMemb& m, int) {
        memberEnds.insert(&m.m_nNodeI);
        memberEnds.insert(&m.m_nNodeJ);
    });
    std::map<const int32_t*, const void*> groupSlots;
    d.ForEachRecord<CGroup>([&](CGroup& g, int) {
        for (unsigned& n : g.m_Nodes)
            groupSlots[reinterpret_cast<const int32_t*>(&n)] = &g;
    });
    // A member load's nodes and those of its pieces are placed along its
    // member again, which may take them the other way round.
    d.ForEachRecord<CMLoad>([&](CMLoad& l, int) {
        groupSlots[&l.m_nNodeI] = &l;
        groupSlots[&l.m_nNodeJ] = &l;
        for (int k = 0; k < l.GetPieceCount(); ++k) {
            groupSlots[&l.GetPiece(k)->m_nNodeI] = &l;
            groupSlots[&l.GetPiece(k)->m_nNodeJ] = &l;
        }
    });
    for (RefKind kind : kRefKinds) {
        const std::vector<const void*> targets = ReferenceTargets(d, kind);
        d.ForEachReference(kind, [&](int32_t& index) {
            const void* target = index < static_cast<int32_t>(targets.size()) ? targets[static_cast<size_t>(index)] : nullptr;
            if (kind == RefKind::Node && memberEnds.count(&index))
                return;
            if (kind == RefKind::Node && groupSlots.count(&index)) {
                r.sets[groupSlots[&index]].insert(target);
                return;
            }
            r.fields[{static_cast<int>(kind), &index}] = target;
        });
    }
    // Member ends as sets.
    const std::vector<const void*> nodes = ReferenceTargets(d, RefKind::Node);
    d.ForEachRecord<CMemb>([&](CMemb& m, int) {
        for (int32_t n : {m.m_nNodeI, m.m_nNodeJ})
            r.sets[&m].insert(n >= 0 && n < static_cast<int32_t>(nodes.size()) ? nodes[static_cast<size_t>(n)] : nullptr);
    });
    return r;
}

// After a node reordering the member loads find their members again from
// their nodes (the shortest path may then take another member of a tie), so
// their member references are left out there.
void ExpectSameReferences(const ReferenceMap& before, const ReferenceMap& after, bool nodesReordered)
{
    EXPECT_EQ(after.sets, before.sets);
    for (const auto& [field, target] : before.fields) {
        if (nodesReordered && field.first == static_cast<int>(RefKind::Memb))
            continue;
        const auto it = after.fields.find(field);
        ASSERT_NE(it, after.fields.end()) << field.first;
        EXPECT_EQ(it->second, target) << "reference kind " << field.first;
    }
}

class Reorder : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        FillEveryKind(doc);
        // Every table gets a second row (a copy of its first).
        for (int kind : kTables) {
            doc.m_GridKind = kind;
            if (doc.GetGridRowCount() == 1)
                doc.CopyAppendGridRows(0, 0);
        }
        model = doc.SaveDocumentData();
        ASSERT_TRUE(doc.OpenDocumentData(model, L"model.zu3"));
        model = doc.SaveDocumentData();
    }
    static constexpr int kTables[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21};
    ScriptedMessageBoxes boxes;
    CZUV3Doc doc;
    std::vector<uint8_t> model;
};

TEST_F(Reorder, EveryTableSortedOrMovedKeepsItsReferencesAndUndoRestoresTheOrder)
{
    enum class Op { MoveFirstToLast, SortDescending, SortAscendingByText };
    for (int kind : kTables) {
        for (Op op : {Op::MoveFirstToLast, Op::SortDescending, Op::SortAscendingByText}) {
            SCOPED_TRACE("grid kind " + std::to_string(kind) + " op " + std::to_string(static_cast<int>(op)));
            ASSERT_TRUE(doc.OpenDocumentData(model, L"model.zu3"));
            doc.ClearResults(); // undo discards them
            doc.m_GridKind = kind;
            const int rows = doc.GetGridRowCount();
            ASSERT_GE(rows, 2);
            const std::vector<uint8_t> before = doc.SaveDocumentData();
            const ReferenceMap refs = References(doc);
            const int32_t standard = doc.m_nCurSect;
            if (op == Op::MoveFirstToLast)
                ASSERT_TRUE(doc.SwapGridRows(0, rows - 1));
            else
                doc.SortGridTable(1, op == Op::SortDescending, op == Op::SortAscendingByText);
            EXPECT_TRUE(boxes.Texts().empty());
            ExpectSameReferences(refs, References(doc), kind == CZUV3Doc::kGridNodes);
            for (int i = 0; i < doc.m_ZUV.m_nNode; ++i)
                EXPECT_EQ(doc.m_NodeArray[i]->m_nNumber, i + 1);
            const int32_t standardAfter = doc.m_nCurSect;
            const std::vector<uint8_t> after = doc.SaveDocumentData();
            doc.OnEditUndo();
            doc.m_nCurSect = standard;
            EXPECT_EQ(FirstDifference(doc.SaveDocumentData(), before), "");
            EXPECT_FALSE(doc.CanUndo()) << "one step";
            doc.OnEditRedo();
            doc.m_nCurSect = standardAfter;
            EXPECT_EQ(FirstDifference(doc.SaveDocumentData(), after), "");
        }
    }
}

TEST_F(Reorder, MovingNodeFourAboveNodeThreeExchangesThemAndTheirReferences)
{
    doc.m_GridKind = CZUV3Doc::kGridNodes;
    CNode* three = doc.m_NodeArray[2];
    CNode* four = doc.m_NodeArray[3];
    ASSERT_TRUE(doc.SwapGridRows(3, 2));
    EXPECT_EQ(doc.m_NodeArray[2], four);
    EXPECT_EQ(doc.m_NodeArray[3], three);
    EXPECT_EQ(four->m_nNumber, 3);
    EXPECT_EQ(three->m_nNumber, 4);
    // The group held nodes 2, 3 and 5 (from 0): still the same records, sorted.
    const CGroup* g = doc.m_GroupArray[0];
    std::vector<unsigned> list(g->m_Nodes.begin(), g->m_Nodes.end());
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_NodeArray[2], three);
    EXPECT_EQ(three->m_nNumber, 3);
}

TEST_F(Reorder, RefusedMovesAndTheResultTables)
{
    const int32_t table = doc.m_GridKind;
    struct Case {
        int kind, a, b;
    } const cases[] = {
        {CZUV3Doc::kGridNodes, 1, 1},          {CZUV3Doc::kGridNodes, -1, 0},
        {CZUV3Doc::kGridNodes, 0, 1000},       {CZUV3Doc::kGridDisplacements, 0, 1},
        {CZUV3Doc::kGridStresses, 0, 1},       {CZUV3Doc::kGridReactions, 1, 0},
    };
    for (const Case& c : cases) {
        doc.m_GridKind = c.kind;
        EXPECT_FALSE(doc.SwapGridRows(c.a, c.b)) << c.kind << " " << c.a << " " << c.b;
        EXPECT_FALSE(doc.CanUndo());
    }
    doc.m_GridKind = table; // the file keeps the current table
    EXPECT_EQ(FirstDifference(doc.SaveDocumentData(), model), "");
    // No table: accepted, nothing changes and nothing is recorded.
    doc.m_GridKind = CZUV3Doc::kGridNone;
    EXPECT_TRUE(doc.SwapGridRows(0, 1));
    EXPECT_FALSE(doc.CanUndo());
    // The sort of a result table says why it does nothing.
    doc.m_GridKind = CZUV3Doc::kGridStresses;
    doc.SortGridTable(1, FALSE, false);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"計算結果は並び替えができません。"));
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(Reorder, SortingTheSectionsMakesTheFirstTheStandardSection)
{
    doc.m_GridKind = CZUV3Doc::kGridSections;
    doc.m_nCurSect = 0;
    const CSect* second = doc.m_SectArray[1];
    doc.SortGridTable(1, TRUE, true); // names descending: "G1" before "C1"
    EXPECT_EQ(doc.m_SectArray[0], second);
    EXPECT_EQ(doc.m_nCurSect, 0);
}

TEST_F(Reorder, ADesignGroupKeepsItsDesignDataOnItsFirstMember)
{
    doc.m_GridKind = CZUV3Doc::kGridMembers;
    const int count = doc.GetGridRowCount();
    ASSERT_GE(count, 3);
    for (int i = 0; i < count; ++i)
        doc.m_MembArray[i]->m_nDesignGroup = i < 3 ? 7 : -1;
    doc.m_MembArray[0]->m_nLateralRestraint = 1;
    doc.m_MembArray[0]->m_nBucklingFactor[0] = 1500;
    doc.m_MembArray[1]->m_nLateralRestraint = 0;
    doc.m_MembArray[2]->m_nLateralRestraint = 0;
    CMemb* third = doc.m_MembArray[2];
    CMemb* first = doc.m_MembArray[0];
    // Member 3 becomes the group's first member.
    ASSERT_TRUE(doc.SwapGridRows(0, 2));
    EXPECT_EQ(doc.m_MembArray[0], third);
    EXPECT_EQ(third->m_nLateralRestraint, 1);
    EXPECT_EQ(third->m_nBucklingFactor[0], 1500);
    EXPECT_EQ(first->m_nLateralRestraint, 0);
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_MembArray[0], first);
    EXPECT_EQ(first->m_nLateralRestraint, 1);
    EXPECT_EQ(first->m_nBucklingFactor[0], 1500);
}

TEST_F(Reorder, MovingOutputLoadsKeepsTheResultsAndTheShownCase)
{
    struct Case {
        int kind;
        bool resultsKept;
    } const cases[] = {{CZUV3Doc::kGridOutputLoads, true}, {CZUV3Doc::kGridLateralBracing, true},
                       {CZUV3Doc::kGridNodalLoads, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(doc.OpenDocumentData(model, L"model.zu3"));
        doc.m_bResults = TRUE; // the rows copied in SetUp discarded the calculated ones
        doc.m_ViewPos.m_nOutputLoad = 1;
        doc.m_GridKind = c.kind;
        ASSERT_TRUE(doc.SwapGridRows(0, 1));
        EXPECT_EQ(doc.HasResults(), c.resultsKept) << c.kind;
        // The case shown moves with its row.
        EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, c.kind == CZUV3Doc::kGridOutputLoads ? 0 : 1);
    }
    ASSERT_TRUE(doc.OpenDocumentData(model, L"model.zu3"));
    doc.m_bResults = TRUE;
    doc.m_GridKind = CZUV3Doc::kGridOutputLoads;
    doc.SortGridTable(1, FALSE, true);
    EXPECT_FALSE(doc.HasResults()) << "a sort always discards them";
}

TEST_F(Reorder, RenumberingTheNodesKeepsTheReferencesAsOneUndoStep)
{
    doc.ClearResults();
    doc.m_GridKind = CZUV3Doc::kGridMaterials;
    const std::vector<uint8_t> before = doc.SaveDocumentData();
    const ReferenceMap refs = References(doc);
    doc.OnRenumberNodes();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridNodes);
    ExpectSameReferences(refs, References(doc), true);
    for (int i = 0; i < doc.m_ZUV.m_nNode; ++i)
        EXPECT_EQ(doc.m_NodeArray[i]->m_nNumber, i + 1);
    doc.OnEditUndo();
    doc.m_GridKind = CZUV3Doc::kGridMaterials;
    EXPECT_EQ(FirstDifference(doc.SaveDocumentData(), before), "");
    EXPECT_FALSE(doc.CanUndo());

    // A member on a node that does not exist: no numbering, nothing changes.
    doc.m_MembArray[0]->m_nNodeJ = 1000;
    const std::vector<uint8_t> damaged = doc.SaveDocumentData();
    doc.OnRenumberNodes();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"リナンバリングできませんでした。"));
    EXPECT_EQ(FirstDifference(doc.SaveDocumentData(), damaged), "");
    EXPECT_FALSE(doc.CanUndo());
}

} // namespace

} // namespace zuv3_reorder_test
