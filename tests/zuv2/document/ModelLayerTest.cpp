#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/text/ElementName.h"

#include <string>
#include <utility>

using namespace zuv2;

namespace {
class ModelLayer : public DocumentFixture {};
} // namespace

// Inserting a node before others moves every node reference at or after it
// and renumbers the nodes; appending moves none.
TEST_F(ModelLayer, NodeInsertionRaisesEveryNodeReference)
{
    Frame(4);
    CSprg sprg;
    sprg.node = 2;
    doc.AddSprg(sprg);
    CNLoad nload;
    nload.m_nNode = 1;
    doc.AddNLoad(nload);
    CNDisp ndisp;
    ndisp.node = 3;
    doc.AddNDisp(ndisp);
    CMLoad mload;
    mload.m_nNodeI = 0;
    mload.m_nNodeJ = 2;
    doc.AddMLoad(mload);
    CWall wall;
    const int32_t corners[4] = {0, 1, 3, 2};
    std::copy(std::begin(corners), std::end(corners), wall.m_nCorner);
    doc.AddWall(wall);
    CGroup group;
    group.m_Nodes.Add(0);
    group.m_Nodes.Add(2);
    doc.AddGroup(group);

    Node(50, 0, 1); // insert before node 1
    EXPECT_EQ(doc.GetMemb(0)->nodeI, 0);
    EXPECT_EQ(doc.GetMemb(0)->nodeJ, 2);
    EXPECT_EQ(doc.GetMemb(2)->nodeJ, 4);
    EXPECT_EQ(doc.GetSprg(0)->node, 3);
    EXPECT_EQ(doc.GetNLoad(0)->m_nNode, 2);
    EXPECT_EQ(doc.GetNDisp(0)->node, 4);
    EXPECT_EQ(doc.GetMLoad(0)->m_nNodeI, 0);
    EXPECT_EQ(doc.GetMLoad(0)->m_nNodeJ, 3);
    const int32_t moved[4] = {0, 2, 4, 3};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(doc.GetWall(0)->m_nCorner[k], moved[k]);
    ASSERT_EQ(doc.GetGroup(0)->m_Nodes.GetSize(), 2);
    EXPECT_EQ(doc.GetGroup(0)->m_Nodes[0], 0u);
    EXPECT_EQ(doc.GetGroup(0)->m_Nodes[1], 3u);
    for (int i = 0; i < doc.GetRecordCount<CNode>(); ++i)
        EXPECT_EQ(doc.GetNode(i)->number, i + 1);

    Node(900, 0); // appended: nothing moves
    EXPECT_EQ(doc.GetSprg(0)->node, 3);
    EXPECT_EQ(doc.GetNode(5)->number, 6);
}

TEST_F(ModelLayer, InsertionsRaiseTheReferencesOfTheirTable)
{
    Frame(3);
    CMate mate;
    doc.AddMate(mate);
    doc.AddMate(mate);
    Sect(L"C1", 1);
    Sect(L"C2", 0);
    doc.GetMemb(0)->section = 1;
    CWall wall;
    wall.m_nMaterial = 1;
    doc.AddWall(wall);
    CHinji hinji;
    hinji.member = 1;
    doc.AddHinji(hinji);
    CTLoad tload;
    tload.m_nMember = 0;
    doc.AddTLoad(tload);
    doc.AddDLenb(CDLenb());
    doc.AddDLenb(CDLenb());
    doc.GetMemb(0)->lateralRestraint = -2;
    doc.GetMemb(1)->lateralRestraint = 1;

    doc.AddMate(mate, 1);
    EXPECT_EQ(doc.GetSect(0)->m_nMaterial, 2);
    EXPECT_EQ(doc.GetSect(1)->m_nMaterial, 0);
    EXPECT_EQ(doc.GetWall(0)->m_nMaterial, 2);

    Sect(L"C0", 0);
    doc.AddSect(*doc.GetSect(0), 0);
    EXPECT_EQ(doc.GetMemb(0)->section, 2);
    EXPECT_EQ(doc.GetMemb(1)->section, 1);
    EXPECT_EQ(doc.m_nCurSect, 0);

    Memb(0, 2, 0, 0);
    EXPECT_EQ(doc.GetHinji(0)->member, 2);
    EXPECT_EQ(doc.GetTLoad(0)->m_nMember, 1);

    // Lateral bracings: a member's number at or beyond the insertion moves
    // one further from zero with its sign.
    doc.AddDLenb(CDLenb(), 1);
    EXPECT_EQ(doc.GetMemb(1)->lateralRestraint, -3);
    EXPECT_EQ(doc.GetMemb(2)->lateralRestraint, 1);
}

TEST_F(ModelLayer, AddMembOrdersTheEndsAndKeepsTheOwnIndex)
{
    Frame(3);
    CMemb* m = Memb(2, 0, 0, 0);
    EXPECT_EQ(m->nodeI, 0);
    EXPECT_EQ(m->nodeJ, 2);
    for (int i = 0; i < doc.GetRecordCount<CMemb>(); ++i)
        EXPECT_EQ(doc.GetMemb(i)->m_nIndex, i);
}

// A node is reused when both coordinates differ by less than 0.1 cm.
TEST_F(ModelLayer, FindOrAddNodeReusesNodesWithinOneTenthOfACentimetre)
{
    Node(1000, 2000);
    const struct {
        int x, z;
        bool reused;
    } cases[] = {
        {1000, 2000, true}, {1009, 2000, true}, {991, 1991, true},
        {1010, 2000, false}, {1000, 1990, false}, {990, 2000, false},
    };
    for (const auto& c : cases) {
        const int before = doc.GetRecordCount<CNode>();
        CNode* n = doc.FindOrAddNode(c.x, c.z);
        ASSERT_NE(n, nullptr);
        if (c.reused) {
            EXPECT_EQ(n, doc.GetNode(0)) << c.x << "," << c.z;
            EXPECT_EQ(doc.GetRecordCount<CNode>(), before);
        } else {
            EXPECT_EQ(doc.GetRecordCount<CNode>(), before + 1) << c.x << "," << c.z;
            EXPECT_EQ(n->x, c.x);
            EXPECT_EQ(n->z, c.z);
            doc.DeleteNode(doc.GetRecordCount<CNode>() - 1);
        }
    }
}

TEST_F(ModelLayer, FindOrAddMembRefusesOneNodeAndFindsEitherDirection)
{
    Frame(3);
    EXPECT_EQ(doc.FindOrAddMemb(1, 1), nullptr);
    EXPECT_EQ(doc.FindOrAddMemb(1, 0), doc.GetMemb(0));
    doc.m_nCurSect = 4;
    CMemb* m = doc.FindOrAddMemb(2, 0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(doc.GetRecordCount<CMemb>(), 3);
    EXPECT_EQ(m->section, 4);
}

// The getters warn about an index outside the table and carry on with the
// first element; on an empty table they give nothing.
TEST_F(ModelLayer, GettersOnAnEmptyTableGiveNothing)
{
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(doc.GetNode(0), nullptr);
    EXPECT_EQ(doc.GetMemb(3), nullptr);
    EXPECT_EQ(doc.GetSect(0), nullptr);
    EXPECT_EQ(doc.GetHinji(0), nullptr);
    EXPECT_EQ(doc.GetComb(0), nullptr);
    EXPECT_EQ(doc.GetDisp(0), nullptr);
    Frame(2);
    boxes.Clear();
    EXPECT_EQ(doc.GetNode(5), doc.GetNode(0));
    EXPECT_FALSE(boxes.Texts().empty());
    EXPECT_EQ(doc.GetComb(-1), nullptr);
}

TEST_F(ModelLayer, ClearResultsTellsWhetherThereWereAny)
{
    EXPECT_FALSE(doc.ClearResults());
    doc.m_bResults = TRUE;
    doc.m_DispArray.Add(new CDisp);
    doc.m_ZUV.count[PlaneHeaderFields::kResultStride] = 4;
    doc.m_nIncrementSteps = 3;
    doc.SetModifiedFlag(FALSE);
    EXPECT_TRUE(doc.ClearResults());
    EXPECT_EQ(doc.m_DispArray.GetSize(), 0);
    EXPECT_EQ(doc.GetStrsPerLoad(), 0);
    EXPECT_EQ(doc.m_nIncrementSteps, 0);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ModelLayer, ANewDocumentHasTheDefaultsOfANewModel)
{
    EXPECT_EQ(doc.m_CalcOption[4], 1);
    EXPECT_EQ(doc.m_CalcOption[7], 1000);
    EXPECT_EQ(doc.m_CalcOption[8], 500);
    EXPECT_EQ(doc.m_SettingList.GetCount(), 6);
    EXPECT_EQ(doc.m_FrameNames[0][12], CString(L"X12"));
    EXPECT_EQ(doc.m_FrameNames[1][255], CString(L"Z255"));
    EXPECT_EQ(doc.m_DesignLoads.index[0], 0);
    EXPECT_EQ(doc.m_DesignLoads.index[1], -1);
    EXPECT_EQ(doc.m_IncSettings[0][0], 0);
    EXPECT_EQ(doc.m_IncSettings[0][1], 1);
    EXPECT_EQ(doc.m_IncSettings[0][2], -1);
    EXPECT_EQ(doc.m_IncSettings[2][5], 30);
    // The tables have their empty slots.
    EXPECT_EQ(doc.m_NodeArray.GetSize(), 100);
    EXPECT_EQ(doc.m_MateArray.GetSize(), 3);
    EXPECT_EQ(doc.m_DStrsArray.GetSize(), 30);
    // A second new document starts with the design conditions once.
    doc.OnNewDocument();
    EXPECT_EQ(doc.m_SettingList.GetCount(), 6);
}

TEST_F(ModelLayer, LookupsByNameAndByEnds)
{
    Frame(3);
    Sect(L"C1");
    Sect(L"c1");
    EXPECT_EQ(doc.FindSectByName(L"c1"), 1);
    EXPECT_EQ(doc.FindSectByName(L"C"), -1);
    // Stored ends in the opposite order are not found by the ordered
    // lookup, but by the index lookup.
    doc.GetMemb(1)->nodeI = 2;
    doc.GetMemb(1)->nodeJ = 1;
    EXPECT_EQ(doc.FindMembByNodes(2, 1), nullptr);
    EXPECT_EQ(doc.FindMembByNodes(1, 0), doc.GetMemb(0));
    EXPECT_EQ(doc.FindMembIndex(1, 2), 1);
    EXPECT_EQ(doc.FindMembIndex(0, 2), -1);
}

// A node is pinned when every member end at it is a pin without a rigid
// zone; a node without members is too.
TEST_F(ModelLayer, PinnedNodesAreThoseWhereEveryEndIsAFreePin)
{
    for (int k = 0; k < 5; ++k)
        Node(100 * k, 0);
    CMemb* a = Memb(0, 1);
    a->endCode[0] = CMemb::kPin;
    a->endCode[1] = CMemb::kPin;
    CMemb* b = Memb(1, 2);
    b->endCode[0] = CMemb::kPin;
    CMemb* c = Memb(2, 3);
    c->endCode[1] = CMemb::kPin;
    c->rigidZone[1] = 50;
    doc.UpdatePinnedNodeMarks();
    const bool expected[] = {true, true, false, false, true};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(doc.IsNodePinned(n), expected[n]) << "node " << n;
    EXPECT_FALSE(doc.IsNodePinned(5));
}

// A group's nodes are added one by one, each once, and only when every one
// of them is a node of the model.
TEST_F(ModelLayer, AGroupTakesItsNodesOnlyWhenAllAreNodes)
{
    Frame(3);
    const struct {
        std::vector<unsigned> nodes;
        std::vector<unsigned> kept;
    } cases[] = {
        {{2, 0, 2, 1}, {2, 0, 1}},
        {{0, 3}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        CGroup g;
        for (unsigned n : c.nodes)
            g.m_Nodes.Add(n);
        doc.PushUndoLevel(0);
        CGroup* added = doc.AddGroup(g);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->m_Nodes.vec(), c.kept);
        const int count = doc.GetRecordCount<CGroup>();
        doc.OnEditUndo();
        EXPECT_EQ(doc.GetRecordCount<CGroup>(), count - 1);
        doc.OnEditRedo();
        ASSERT_EQ(doc.GetRecordCount<CGroup>(), count);
        EXPECT_EQ(doc.GetGroup(count - 1)->m_Nodes.vec(), c.kept);
    }
}

namespace {
// Adds a record when the table is empty; then the getter asked for the
// element one beyond the table, and the first element.
template <class T, class Getter>
std::pair<const void*, const void*> BeyondTheTable(CZUV2Doc& doc, Getter get)
{
    if (doc.GetRecordCount<T>() == 0)
        RecordTraits<T>::Add(doc, T(), -1);
    return {(doc.*get)(doc.GetRecordCount<T>()), doc.PeekRecord<T>(0)};
}
} // namespace

// Each getter names its own kind when the index lies outside its table and
// carries on with the first element.
TEST_F(ModelLayer, EachGetterWarnsWithItsKind)
{
    Frame(2);
    const struct {
        const char* kind;
        std::pair<const void*, const void*> (*get)(CZUV2Doc&);
        const wchar_t* text;
    } rows[] = {
        {"node", [](CZUV2Doc& d) { return BeyondTheTable<CNode>(d, &CZUV2Doc::GetNode); },
         L"不正なデータが検出されました。(節点)\n一度ファイルを閉じてください。"},
        {"member", [](CZUV2Doc& d) { return BeyondTheTable<CMemb>(d, &CZUV2Doc::GetMemb); },
         L"不正なデータが検出されました。(部材)\n一度ファイルを閉じてください。"},
        {"lateral bracing", [](CZUV2Doc& d) { return BeyondTheTable<CDLenb>(d, &CZUV2Doc::GetDLenb); },
         L"不正なデータが検出されました。(横つなぎ)\n一度ファイルを閉じてください。"},
        {"orthogonal stress", [](CZUV2Doc& d) { return BeyondTheTable<CDStrs>(d, &CZUV2Doc::GetDStrs); },
         L"不正なデータが検出されました。(直行応力)\n一度ファイルを閉じてください。"},
        {"restraint change", [](CZUV2Doc& d) { return BeyondTheTable<CHinji>(d, &CZUV2Doc::GetHinji); },
         L"不正なデータが検出されました。(拘束変更)\n一度ファイルを閉じてください。"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        ScriptedMessageBoxes boxes;
        const auto [got, first] = r.get(doc);
        EXPECT_EQ(got, first);
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(std::wstring(boxes.Texts()[0].GetString()), r.text);
    }
}

// The position of a member names its end nodes and, per axis, the frame of
// both ends or the two frames joined by "-"; a node's names its frames.
TEST_F(ModelLayer, PositionTextsNameTheFramesOfTheEnds)
{
    for (int k = 0; k < 7; ++k)
        Node(100 * k, 0);
    doc.m_FrameNames[1][7] = L"RF";
    const struct {
        int frameA[2], frameB[2]; // X, Z of the nodes numbered 4 and 7
        int a, b;
        const wchar_t* text;
    } rows[] = {
        {{1, 3}, {2, 3}, 3, 6, L"4-7(X1-X2/Z3)"},
        {{1, 3}, {1, 3}, 3, 6, L"4-7(X1/Z3)"},
        {{1, 2}, {1, 3}, 3, 6, L"4-7(X1/Z2-Z3)"},
        {{1, 2}, {4, 3}, 3, 6, L"4-7(X1-X4/Z2-Z3)"},
        {{1, 2}, {4, 3}, 6, 3, L"7-4(X4-X1/Z3-Z2)"},
        {{0, 7}, {0, 7}, 3, 6, L"4-7(X0/RF)"},
    };
    for (const auto& r : rows) {
        CNode* a = doc.GetNode(3);
        CNode* b = doc.GetNode(6);
        a->frameX = uint8_t(r.frameA[0]);
        a->frameZ = uint8_t(r.frameA[1]);
        b->frameX = uint8_t(r.frameB[0]);
        b->frameZ = uint8_t(r.frameB[1]);
        EXPECT_EQ(std::wstring(doc.FormatMemberPosition(r.a, r.b).GetString()), r.text);
    }
    EXPECT_EQ(std::wstring(doc.FormatNodePosition(3).GetString()), L"節点:4(X0/RF)");
}
