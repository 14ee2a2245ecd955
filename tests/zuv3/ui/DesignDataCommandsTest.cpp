// The design-data commands through their handlers and the program's real
// dialogs, driven headless: check groups and the chain test, faces, splices,
// lateral bracing, the design-condition dialogs with "全て共通", and the
// buckling-length factors typed in and computed (with the "-lk" list).
#include "tests/support/TestPaths.h"
#include "tests/zuv3/ui/UiFixture.h"

#include "framework/headless/DialogDriver.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ViewerObserver.h"
#include "tests/zuv3/support/ModelBuilder.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/ui/EditCommands.h"
#include "zuv3/ui/RecordEditors.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_common/design/BucklingLength.h"
#include "zuv_common/design/RClmSet.h"
#include "zuv_common/design/RGrdSet.h"
#include "zuv_common/design/SBrcSet.h"
#include "zuv_common/design/SClmSet.h"
#include "zuv_common/design/SGrdSet.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"
#include "zuv_ui/DesignSetDlgs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace zuv3ui;

namespace {

constexpr int32_t kFixed = 0x3F;

// The document of each test with the program's dialogs installed.
class DesignDataTest : public Zuv3UiTest {
protected:
    void SetUp() override
    {
        Zuv3UiTest::SetUp();
        InstallRecordDialogs();
        InstallCommandDialogs();
        doc.OnNewDocument();
        Settle();
    }
    void TearDown() override
    {
        RemoveCommandDialogs();
        RemoveRecordDialogs();
        Zuv3UiTest::TearDown();
    }
    // Forgets the undo history and the modified flag: the start of a test.
    void Settle()
    {
        doc.BuildMemberLengthGraph();
        doc.UndoRecords().clear();
        doc.m_nUndoLevel = 0;
        doc.m_nRedoCount = 0;
        doc.SetModifiedFlag(FALSE);
    }
    void SelectMembers(const std::vector<int>& members)
    {
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.m_bSelected = false; });
        for (int m : members)
            doc.PeekRecord<CMemb>(m)->m_bSelected = true;
        doc.UpdateSelectionFlags();
    }
    std::vector<uint8_t> Bytes()
    {
        const int32_t kind = doc.m_GridKind;
        doc.m_GridKind = 0;
        std::vector<uint8_t> bytes = doc.SaveDocumentData();
        doc.m_GridKind = kind;
        return bytes;
    }
    // Undo gives the bytes before, redo those after.
    void ExpectUndoRedo(const std::vector<uint8_t>& before)
    {
        const std::vector<uint8_t> after = Bytes();
        EXPECT_NE(after, before) << "nothing changed";
        EXPECT_EQ(doc.m_nUndoLevel, 1u);
        doc.OnEditUndo();
        EXPECT_TRUE(Bytes() == before) << "undo";
        doc.OnEditRedo();
        EXPECT_TRUE(Bytes() == after) << "redo";
    }
    void Ok(UINT dialog, std::function<void(DialogDriver&)> fill = {})
    {
        ui.ExpectDialog(dialog, [fill](DialogDriver& d) {
            if (fill)
                fill(d);
            d.PressOK();
        });
    }
    CMemb& Memb(int i) { return *doc.PeekRecord<CMemb>(i); }

    CZUV3Doc doc;
};

// ---- check groups ----

// A row of beams along X through nodes 0..4 (members 0..3), a beam from
// node 2 towards Y (member 4, making a T at node 2) and a ring of three
// beams on nodes 5..7 (members 5..7).
class CheckGroupTest : public DesignDataTest {
protected:
    void SetUp() override
    {
        DesignDataTest::SetUp();
        ModelBuilder b(doc);
        b.Material(20500, 7900);
        b.Section(0, 100, 50, 50, 500, 40000, 3000, L"G1");
        for (int x = 0; x <= 4; ++x)
            b.Node(x * 600.0, 0, 400);
        b.Node(1200, 600, 400);
        b.Node(0, 2000, 400);
        b.Node(600, 2000, 400);
        b.Node(300, 2600, 400);
        for (int k = 0; k < 4; ++k)
            b.Member(k, k + 1);
        b.Member(2, 5);
        b.Member(6, 7);
        b.Member(7, 8);
        b.Member(8, 6);
        Settle();
    }
    std::vector<int> Groups()
    {
        std::vector<int> g;
        doc.ForEachRecord<CMemb>([&g](const CMemb& m, int) { g.push_back(m.m_nDesignGroup); });
        return g;
    }
};

TEST_F(CheckGroupTest, GroupsAPathAndRefusesATeeOneMemberAndARing)
{
    const struct {
        const char* name;
        std::vector<int> members;
        std::vector<CString> messages;
        bool grouped;
    } cases[] = {
        {"path a-b-c-d", {0, 1, 2}, {}, true},
        {"path given out of order", {2, 0, 1, 3}, {}, true},
        {"T at node 2", {1, 2, 4}, {L"選択部材が不連続なため、グループ化できません。"}, false},
        {"one member", {1}, {L"選択部材が一つしかない。\nこの操作は無視されます。"}, false},
        {"no member", {}, {L"選択部材が一つしかない。\nこの操作は無視されます。"}, false},
        {"closed ring", {5, 6, 7}, {L"選択部材が不連続なため、グループ化できません。"}, false},
        {"two pieces", {0, 2}, {L"選択部材が不連続なため、グループ化できません。"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SelectMembers(c.members);
        const std::vector<uint8_t> before = Bytes();
        doc.OnCheckGroupSet();
        EXPECT_EQ(boxes.Texts(), c.messages);
        if (c.grouped) {
            for (int m : c.members)
                EXPECT_EQ(Memb(m).m_nDesignGroup, 0);
            EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridMemberDesign);
            EXPECT_EQ(doc.FindInvalidCheckGroup(), -1);
            ExpectUndoRedo(before);
        } else {
            EXPECT_TRUE(Bytes() == before);
            EXPECT_EQ(doc.m_nUndoLevel, 0u);
        }
        boxes.Clear();
        TearDown();
    }
    SetUp();
}

TEST_F(CheckGroupTest, TheNewGroupTakesTheSmallestFreeNumber)
{
    // Groups 0 and 2 exist, 1 does not: the gap is the first invalid group,
    // and grouping fills it without a message.
    for (int m : {0, 1})
        Memb(m).m_nDesignGroup = 0;
    for (int m : {5, 6})
        Memb(m).m_nDesignGroup = 2;
    EXPECT_EQ(doc.FindInvalidCheckGroup(), 1);
    SelectMembers({2, 3});
    doc.OnCheckGroupSet();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(Groups(), (std::vector<int>{0, 0, 1, 1, -1, 2, 2, -1}));
    EXPECT_EQ(doc.FindInvalidCheckGroup(), -1);
}

TEST_F(CheckGroupTest, RegroupingPartOfAGroupReportsTheGroupLeftBroken)
{
    for (int m : {0, 1, 2})
        Memb(m).m_nDesignGroup = 0;
    SelectMembers({1, 2});
    doc.OnCheckGroupSet();
    // Group 0 keeps member 0 alone: invalid; the new group 1 stays.
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"1 グループが空き番号か、部材の設定に誤りがあります。"}));
    EXPECT_EQ(Groups(), (std::vector<int>{0, 1, 1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(doc.FindInvalidCheckGroup(), 0);
}

TEST_F(CheckGroupTest, FindInvalidCheckGroupTakesOneOpenChainOfTwoOrMoreOnly)
{
    const struct {
        const char* name;
        std::vector<int> group0, group1;
        int invalid;
    } cases[] = {
        {"none", {}, {}, -1},
        {"two paths", {0, 1}, {2, 3}, -1},
        {"a group of one member", {0, 1, 2}, {3}, 1},
        {"a T", {1, 2, 4}, {}, 0},
        {"a ring", {5, 6, 7}, {}, 0},
        {"a path and a ring beside it", {0, 1, 5, 6, 7}, {}, 0},
        {"group 0 unused", {}, {0, 1}, 0},
    };
    for (const auto& c : cases) {
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.m_nDesignGroup = -1; });
        for (int m : c.group0)
            Memb(m).m_nDesignGroup = 0;
        for (int m : c.group1)
            Memb(m).m_nDesignGroup = 1;
        EXPECT_EQ(doc.FindInvalidCheckGroup(), c.invalid) << c.name;
    }
}

TEST_F(CheckGroupTest, ClearingRemovesTheGroupsOfTheSelectionOnly)
{
    for (int m : {0, 1})
        Memb(m).m_nDesignGroup = 0;
    for (int m : {2, 3})
        Memb(m).m_nDesignGroup = 1;
    Settle();
    SelectMembers({1, 2, 4});
    const std::vector<uint8_t> before = Bytes();
    doc.OnCheckGroupClear();
    EXPECT_EQ(Groups(), (std::vector<int>{0, -1, -1, 1, -1, -1, -1, -1}));
    ExpectUndoRedo(before);

    SelectMembers({4});
    doc.OnCheckGroupClear();
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"変更されたデータはありませんでした。"}));
}

// ---- faces and splices ----

// RC: a column at node 0 (600 x 300 mm, turned by 0), a beam along X and one
// along Y at its top (600 x 300 mm), and a steel beam of 600 cm on its own.
class FaceSpliceTest : public DesignDataTest {
protected:
    void SetUp() override
    {
        DesignDataTest::SetUp();
        ModelBuilder b(doc);
        b.Material(20500, 7900);
        CMate rc;
        rc.SetName(L"FC24");
        rc.m_byMaterialKind = CMate::kRC;
        rc.m_dYoungModulus = 2270;
        doc.AddMate(rc);
        doc.AddSect(CSect(doc, L"C1", CSect::kColumn));
        doc.AddSect(CSect(doc, L"G1", CSect::kBeam));
        for (int s : {0, 1})
            doc.PeekRecord<CSect>(s)->m_nMaterial = 1;
        b.Section(0, 100, 50, 50, 500, 40000, 3000, L"SG");
        doc.PeekRecord<CSect>(2)->m_byMemberKind = CSect::kBeam;
        b.Node(0, 0, 0, kFixed);
        b.Node(0, 0, 400);
        b.Node(800, 0, 400);
        b.Node(0, 700, 400);
        b.Node(0, 2000, 400);
        b.Node(600, 2000, 400);
        b.Member(0, 1, 0);
        b.Member(1, 2, 1);
        b.Member(1, 3, 1);
        b.Member(4, 5, 2);
        Settle();
    }
    int Face(int m, int axis, int end) { return (axis == 0 ? Memb(m).m_nFaceY : Memb(m).m_nFaceZ)[end]; }
};

TEST_F(FaceSpliceTest, FacesComeFromTheMembersOfTheOtherKindAtTheEnds)
{
    ui.ExpectDialog(IDD_SELECT, [](DialogDriver& d) {
        d.Click(IDC_SELECT_ALL);
        d.PressOK();
    });
    const std::vector<uint8_t> before = Bytes();
    doc.OnFacePositions();
    // The X beam runs across the column's depth (s = 0): D / 2 = 30 cm; the
    // Y beam along its width (s = 1): B / 2 = 15 cm; nothing at the far ends.
    EXPECT_EQ(Face(1, 0, 0), 3000);
    EXPECT_EQ(Face(1, 0, 1), 0);
    EXPECT_EQ(Face(2, 0, 0), 1500);
    // The column's top: the X beam's depth about y, the Y beam's about z.
    EXPECT_EQ(Face(0, 0, 1), 3000);
    EXPECT_EQ(Face(0, 1, 1), 3000);
    EXPECT_EQ(Face(0, 0, 0), 0);
    EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridMemberDesign);
    ExpectUndoRedo(before);

    // Again: every face stays (within 0.01 cm), so nothing changed.
    ui.ExpectDialog(IDD_SELECT, [](DialogDriver& d) {
        d.Click(IDC_SELECT_ALL);
        d.PressOK();
    });
    doc.OnFacePositions();
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"変更されたデータはありませんでした。"}));
    EXPECT_EQ(doc.m_nUndoLevel, 1u);
}

TEST_F(FaceSpliceTest, FacesOfTheSelectionOnlyAndOfAMemberWithoutSection)
{
    SelectMembers({2});
    ui.ExpectDialog(IDD_SELECT, [](DialogDriver& d) { d.PressOK(); });
    doc.OnFacePositions();
    EXPECT_EQ(Face(2, 0, 0), 1500);
    EXPECT_EQ(Face(1, 0, 0), 0);

    // A member with a section index outside the table stops the computation
    // with 3117; what was computed before it stays.
    Memb(3).m_nSection = 9;
    ui.ExpectDialog(IDD_SELECT, [](DialogDriver& d) {
        d.Click(IDC_SELECT_ALL);
        d.PressOK();
    });
    doc.OnFacePositions();
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"断面が定義されていない部材があります。"}));
    EXPECT_EQ(Face(1, 0, 0), 3000);
}

TEST_F(FaceSpliceTest, SplicesLongerThanTheBeamAreRefusedForThatBeamAlone)
{
    SelectMembers({1, 3});
    auto splices = [this](const wchar_t* start, const wchar_t* end) {
        Ok(IDD_JOINT, [start, end](DialogDriver& d) {
            d.SetCheck(IDC_JOINT_START_ON, 1);
            d.Type(IDC_JOINT_START, start);
            d.SetCheck(IDC_JOINT_END_ON, 1);
            d.Type(IDC_JOINT_END, end);
        });
    };
    splices(L"300", L"400");
    const std::vector<uint8_t> before = Bytes();
    doc.OnBeamJointPositions();
    // 700 cm on the 600 cm steel beam: refused; the 800 cm beam takes them.
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"両端の継手位置の合計が部材長を越えています。"}));
    EXPECT_EQ(Memb(1).m_nSpliceI, 30000);
    EXPECT_EQ(Memb(1).m_nSpliceJ, 40000);
    EXPECT_EQ(Memb(3).m_nSpliceI, 0);
    ExpectUndoRedo(before);

    // The dialog opens on the values last confirmed, both boxes clear; a
    // box left clear keeps the stored value.
    boxes.Clear();
    Ok(IDD_JOINT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_JOINT_START), L"300");
        EXPECT_EQ(d.Check(IDC_JOINT_START_ON), 0);
        EXPECT_FALSE(d.IsEnabled(IDC_JOINT_START));
        d.SetCheck(IDC_JOINT_END_ON, 1);
        d.Type(IDC_JOINT_END, L"150");
    });
    doc.OnBeamJointPositions();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(Memb(1).m_nSpliceI, 30000);
    EXPECT_EQ(Memb(1).m_nSpliceJ, 15000);
    EXPECT_EQ(Memb(3).m_nSpliceI, 0);
    EXPECT_EQ(Memb(3).m_nSpliceJ, 15000);

    // Neither box set: nothing, not even a message.
    Ok(IDD_JOINT);
    const std::vector<uint8_t> unchanged = Bytes();
    doc.OnBeamJointPositions();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(Bytes() == unchanged);
}

// ---- lateral bracing ----

class BracingTest : public CheckGroupTest {
protected:
    int Ref(int m) { return Memb(m).m_nLateralRestraint; }
};

TEST_F(BracingTest, NewRecordNumberClearAndReverseEachOneUndoStep)
{
    SelectMembers({0, 1});
    Ok(IDD_DLENB, [](DialogDriver& d) { d.Type(kDLenbControls[0], L"200"); });
    std::vector<uint8_t> before = Bytes();
    doc.OnLateralBracingNew();
    ASSERT_EQ(doc.GetRecordCount<CDLenb>(), 1);
    EXPECT_EQ(doc.PeekRecord<CDLenb>(0)->m_nLb[0], 200000);
    EXPECT_EQ(Ref(0), 1);
    EXPECT_EQ(Ref(1), 1);
    EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridLateralBracing);
    ExpectUndoRedo(before);

    // A second record; the number command lists both and sets the chosen.
    SelectMembers({2});
    Ok(IDD_DLENB, [](DialogDriver& d) { d.Type(kDLenbControls[1], L"0.5"); });
    doc.OnLateralBracingNew();
    SelectMembers({0, 2});
    ui.ExpectDialog(IDD_SELLIST, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_LIST), (std::vector<CString>{L"1  : 200 0 0 0 0 0 0 0", L"2  : 0 0.5 0 0 0 0 0 0"}));
        d.Select(IDC_LIST, 1);
        d.PressOK();
    });
    doc.OnLateralBracingNumber();
    EXPECT_EQ(Ref(0), 2);
    EXPECT_EQ(Ref(1), 1);
    EXPECT_EQ(Ref(2), 2);

    // Reversing twice gives the references back; clearing keeps the old
    // ones for undo.
    SelectMembers({0, 1, 3});
    before = Bytes();
    doc.OnLateralBracingReverse();
    EXPECT_EQ(Ref(0), -2);
    EXPECT_EQ(Ref(1), -1);
    doc.OnLateralBracingReverse();
    EXPECT_TRUE(Bytes() == before);
    doc.OnLateralBracingClear();
    EXPECT_EQ(Ref(0), 0);
    EXPECT_EQ(Ref(1), 0);
    doc.OnEditUndo();
    EXPECT_TRUE(Bytes() == before);

    // Nothing to clear or reverse in the selection.
    SelectMembers({3});
    doc.OnLateralBracingClear();
    doc.OnLateralBracingReverse();
    EXPECT_EQ(boxes.Texts(),
              (std::vector<CString>{L"変更されたデータはありませんでした。", L"変更されたデータはありませんでした。"}));
}

TEST_F(BracingTest, SpacingsAreEditedOncePerRecordAndTheNumberAsksForARecordFirst)
{
    // No record yet: question 3120; Yes runs the new-record command.
    SelectMembers({0});
    boxes.Plan(IDYES);
    Ok(IDD_DLENB, [](DialogDriver& d) { d.Type(kDLenbControls[0], L"300"); });
    doc.OnLateralBracingNumber();
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"横つなぎデータを1つ以上作成して下さい。\n作成しますか？"}));
    EXPECT_EQ(Ref(0), 1);
    EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridLateralBracing);

    // Two members on record 1 (one reversed): one dialog.
    Memb(1).m_nLateralRestraint = -1;
    SelectMembers({0, 1, 2});
    boxes.Clear();
    Ok(IDD_DLENB, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(kDLenbControls[0]), L"300");
        d.Type(kDLenbControls[0], L"250");
    });
    doc.OnLateralBracingSpacing();
    EXPECT_EQ(doc.PeekRecord<CDLenb>(0)->m_nLb[0], 250000);
    EXPECT_TRUE(boxes.Texts().empty());

    SelectMembers({3});
    doc.OnLateralBracingSpacing();
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"選択中の部材に横つなぎデータはありません。"}));
}

// ---- design conditions ----

TEST_F(DesignDataTest, AllCommonGreysTheFactorsThatTakeTheFirstOne)
{
    const struct {
        const char* name;
        UINT dialog;
        std::function<void()> run;
        std::vector<UINT> greyed; // by "全て共通"
        std::vector<UINT> alwaysOff;
    } cases[] = {
        {"steel column",
         IDD_SCLMSET,
         [this] { doc.OnSteelColumnConditions(); },
         {kSetFactorX[1], kSetFactorX[2], kSetFactorY[0], kSetFactorY[1], kSetFactorY[2]},
         {}},
        {"RC column",
         IDD_RCLMSET,
         [this] { doc.OnRcColumnConditions(); },
         {kSetFactorX[1], kSetFactorX[2], kSetFactorY[0], kSetFactorY[1], kSetFactorY[2]},
         {}},
        {"steel beam", IDD_SGRDSET, [this] { doc.OnSteelBeamConditions(); }, {kSetFactorX[1], kSetFactorX[2]}, {}},
        {"RC beam", IDD_RGRDSET, [this] { doc.OnRcBeamConditions(); }, {kSetFactorX[1]}, {kSetFactorX[2]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ok(c.dialog, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Check(IDC_SET_ALL_COMMON), 0);
            for (UINT id : c.greyed)
                EXPECT_TRUE(d.IsEnabled(id)) << id;
            for (UINT id : c.alwaysOff)
                EXPECT_FALSE(d.IsEnabled(id)) << id;
            d.Click(IDC_SET_ALL_COMMON);
            for (UINT id : c.greyed)
                EXPECT_FALSE(d.IsEnabled(id)) << id;
            EXPECT_TRUE(d.IsEnabled(kSetFactorX[0]));
            d.Click(IDC_SET_ALL_COMMON);
            for (UINT id : c.greyed)
                EXPECT_TRUE(d.IsEnabled(id)) << id;
            for (UINT id : c.alwaysOff)
                EXPECT_FALSE(d.IsEnabled(id)) << id;
            d.Type(kSetFactorX[0], L"1.5");
            d.Type(kSetFactorX[1], L"1.2");
            d.Click(IDC_SET_ALL_COMMON);
        });
        c.run();
        EXPECT_TRUE(doc.IsModified());
        doc.SetModifiedFlag(FALSE);
    }
    const auto* sc = static_cast<CSClmSet*>(doc.FindSetting(CSetting::kSteelColumn, 0));
    for (double f : {sc->m_dFactorBendingX, sc->m_dFactorShearX, sc->m_dFactorAxialX, sc->m_dFactorBendingY,
                     sc->m_dFactorShearY, sc->m_dFactorAxialY})
        EXPECT_EQ(f, 1.5);
    const auto* rc = static_cast<CRClmSet*>(doc.FindSetting(CSetting::kRcColumn, 0));
    EXPECT_EQ(rc->m_dFactorAxialY, 1.5);
    const auto* sg = static_cast<CSGrdSet*>(doc.FindSetting(CSetting::kSteelBeam, 0));
    EXPECT_EQ(sg->m_dFactorShear, 1.5);
    EXPECT_EQ(sg->m_dFactorAxial, 1.5);
    const auto* rg = static_cast<CRGrdSet*>(doc.FindSetting(CSetting::kRcBeam, 0));
    EXPECT_EQ(rg->m_dFactorShear, 1.5);
    EXPECT_EQ(rg->m_dFactorAxial, 1.0);
    // No undo step for the conditions.
    EXPECT_EQ(doc.m_nUndoLevel, 0u);
}

TEST_F(DesignDataTest, ConditionDialogsShowAndStoreEveryField)
{
    // Steel beam: the joints (record 1 bolted, the dialog's first button
    // "ボルト"), the bolt, the web choices, the shear losses and the boxes.
    Ok(IDD_SGRDSET, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_SET_FLANGE_END), 0); // welded by default
        EXPECT_EQ(d.Check(IDC_SET_FLANGE_END + 1), 1);
        EXPECT_EQ(d.Check(IDC_SET_FLANGE_SPLICE), 1); // bolted by default
        EXPECT_EQ(d.Text(IDC_SET_BOLT), L"20");
        EXPECT_EQ(d.Check(IDC_SET_AXIAL_CONSIDERED), 1);
        d.Click(IDC_SET_FLANGE_END);
        d.Click(IDC_SET_WEB_SPLICE + 1);
        d.Type(IDC_SET_BOLT, L"22");
        d.Click(IDC_SET_WEB_JOINT + 1);
        d.Type(IDC_SET_SHEAR_LOSS_2, L"12.5");
        d.Click(IDC_SET_LK_LB);
        d.Click(IDC_SET_AXIAL_CONSIDERED);
    });
    doc.OnSteelBeamConditions();
    const auto* sg = static_cast<CSGrdSet*>(doc.FindSetting(CSetting::kSteelBeam, 0));
    EXPECT_EQ(sg->m_byFlangeEndBolted, 1);
    EXPECT_EQ(sg->m_byWebJointBolted, 0);
    EXPECT_EQ(sg->m_nBoltDiameter, 22);
    EXPECT_EQ(sg->m_nWebModulusJoint, 1);
    EXPECT_EQ(sg->m_dShearAreaLossJoint, 12.5);
    EXPECT_EQ(sg->m_byLkEqualsLb, 1);
    EXPECT_EQ(sg->m_byAxialForce, 0);

    // Brace: no "全て共通"; its three fields.
    Ok(IDD_SBRCSET, [](DialogDriver& d) {
        d.Type(kSetFactorX[2], L"1.25");
        d.Type(IDC_SET_COMPRESSION_LOSS, L"10");
        d.Type(IDC_SET_TENSION_LOSS, L"20");
    });
    doc.OnSteelBraceConditions();
    const auto* sb = static_cast<CSBrcSet*>(doc.FindSetting(CSetting::kSteelBrace, 0));
    EXPECT_EQ(sb->m_dFactorAxial, 1.25);
    EXPECT_EQ(sb->m_dCompressionAreaLoss, 10);
    EXPECT_EQ(sb->m_dTensionAreaLoss, 20);

    // RC column and beam: formula and parameters.
    Ok(IDD_RCLMSET, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_SET_SHEAR_FORMULA + 2), 1);
        d.Click(IDC_SET_SHEAR_FORMULA);
        d.Type(IDC_SET_N, L"1.5");
        d.Type(IDC_SET_ALPHA1, L"1.25");
    });
    doc.OnRcColumnConditions();
    const auto* rc = static_cast<CRClmSet*>(doc.FindSetting(CSetting::kRcColumn, 0));
    EXPECT_EQ(rc->m_nShearFormula, 0);
    EXPECT_EQ(rc->m_dN, 1.5);
    EXPECT_EQ(rc->m_dAlpha1, 1.25);
    Ok(IDD_RGRDSET, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(kSetFactorX[2]), L"1");
        d.Type(IDC_SET_SLAB_BARS, L"3.87");
        d.Type(IDC_SET_DEFLECTION, L"10");
    });
    doc.OnRcBeamConditions();
    const auto* rg = static_cast<CRGrdSet*>(doc.FindSetting(CSetting::kRcBeam, 0));
    EXPECT_EQ(rg->m_dSlabBarArea, 3.87);
    EXPECT_EQ(rg->m_dDeflectionFactor, 10);
}

TEST_F(DesignDataTest, ConditionDialogsRefuseValuesOutsideTheirRanges)
{
    const struct {
        const char* name;
        UINT dialog, field;
        const wchar_t* text;
        CString message;
        std::function<void()> run;
    } cases[] = {
        {"factor below 1", IDD_SCLMSET, kSetFactorY[1], L"0.5", L"1 から 9999 までの数字を入力してください。",
         [this] { doc.OnSteelColumnConditions(); }},
        {"loss of 100 %", IDD_SCLMSET, IDC_SET_AREA_LOSS, L"100", L"0 から 99.99 までの数字を入力してください。",
         [this] { doc.OnSteelColumnConditions(); }},
        {"bolt of 25 mm", IDD_SGRDSET, IDC_SET_BOLT, L"25", L"16 から 24 までの整数を入力してください。",
         [this] { doc.OnSteelBeamConditions(); }},
        {"not a number", IDD_RGRDSET, IDC_SET_N, L"two", L"数字を入力してください。",
         [this] { doc.OnRcBeamConditions(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
            d.Type(c.field, c.text);
            d.PressOK();
            EXPECT_TRUE(d.IsOpen());
            d.PressCancel();
        });
        c.run();
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{c.message}));
        EXPECT_FALSE(doc.IsModified());
    }
    const auto* sc = static_cast<CSClmSet*>(doc.FindSetting(CSetting::kSteelColumn, 0));
    EXPECT_EQ(sc->m_dFactorShearY, 1.0);
    EXPECT_EQ(sc->m_dTensionAreaLoss, 0.0);
}

// ---- buckling-length factors ----

// Steel: columns 0 (0..300) and 1 (300..600) one above the other at X = 0
// with no beam at 300, column 2 (0..600) at X = 600, fixed feet, a beam 3 at
// 600 between their tops; an RC column 4 on top of column 1 (600..950) and
// a steel column 5 on top of column 2 pinned at its top, with a beam 6 at
// 950; a beam 7 towards Y at the top of column 1, pinned at its far end.
class BucklingTest : public DesignDataTest {
protected:
    void SetUp() override
    {
        DesignDataTest::SetUp();
        ModelBuilder b(doc);
        b.Material(20500, 7900);
        doc.PeekRecord<CMate>(0)->SetName(L"SN400B");
        CMate rc;
        rc.SetName(L"FC24");
        rc.m_byMaterialKind = CMate::kRC;
        rc.m_dYoungModulus = 2270;
        doc.AddMate(rc);
        b.Section(0, 120, 60, 60, 50000, 20000, 15000, L"C1");
        b.Section(0, 80, 40, 40, 300, 40000, 2000, L"G1");
        doc.PeekRecord<CSect>(1)->m_byMemberKind = CSect::kBeam;
        b.Section(1, 3600, 3000, 3000, 500000, 300000, 300000, L"RC1");
        b.Node(0, 0, 0, kFixed);   // 0
        b.Node(0, 0, 300);         // 1
        b.Node(0, 0, 600);         // 2
        b.Node(600, 0, 0, kFixed); // 3
        b.Node(600, 0, 600);       // 4
        b.Node(0, 0, 950);         // 5
        b.Node(600, 0, 950);       // 6
        b.Node(0, 500, 600);       // 7
        b.Member(0, 1, 0);
        b.Member(1, 2, 0);
        b.Member(3, 4, 0);
        b.Member(2, 4, 1);
        b.Member(2, 5, 2);
        b.Member(4, 6, 0);
        b.Member(5, 6, 1);
        b.Member(2, 7, 1);
        std::copy_n("011", 4, Memb(5).m_szEndCodeJ);
        std::copy_n("011", 4, Memb(7).m_szEndCodeJ);
        Settle();
    }
    void ChooseAll(int choice = 1)
    {
        ui.ExpectDialog(IDD_SELECT, [choice](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_SELECT_SELECTED), L"選択された鉄骨造柱部材");
            EXPECT_EQ(d.Text(IDC_SELECT_ALL), L"全ての鉄骨造柱部材");
            d.Click(choice == 1 ? IDC_SELECT_ALL : IDC_SELECT_SELECTED);
            d.PressOK();
        });
    }
    int32_t Factor(int m, int axis) { return Memb(m).m_nBucklingFactor[axis]; }
    static int32_t Coefficient(double k, double lengthRatio)
    {
        return static_cast<int32_t>(k * lengthRatio * 1000 + 0.5);
    }
};

TEST_F(BucklingTest, SwayFactorsOfTheColumnsFromTheirEndRestraints)
{
    ViewerObserver viewer;
    doc.AddObserver(&viewer);
    ChooseAll();
    const std::vector<uint8_t> before = Bytes();
    doc.ComputeBucklingFactors();
    doc.RemoveObserver(&viewer);
    ASSERT_EQ(viewer.shown, 1);
    EXPECT_EQ(viewer.width, 1000);
    EXPECT_EQ(viewer.height, 600);
    EXPECT_TRUE(viewer.saveStem.Right(3) == L"-lk");

    // By hand, pass X: beam 3 at the top of column 2 gives 40000 / 600 x 2/3
    // = 44.44 cm3 (the far end rigid), column 5 continues it (rigid at its
    // foot): GA = (20000 / 600 + 20000 / 350) / 44.44 = 2.036, the fixed
    // foot GB = 1 (9999 limited).
    const double ga2 = (20000.0 / 600 + 20000.0 / 350) / (40000.0 / 600 * 2 / 3);
    EXPECT_EQ(Factor(2, 0), Coefficient(BucklingLengthFactor(ga2, 1.0), 1.0));
    // Columns 0 and 1 are one column of 600 cm: the RC column 4 continues
    // it and beam 3 restrains it at 600, both lengths 300 cm take the
    // factor of the whole.
    const double ga01 = (20000.0 / 600 + 300000.0 / 350) / (40000.0 / 600 * 2 / 3);
    const int32_t whole = Coefficient(BucklingLengthFactor(std::clamp(ga01, 1.0, 10.0), 1.0), 2.0);
    EXPECT_EQ(Factor(0, 0), whole);
    EXPECT_EQ(Factor(1, 0), whole);
    // Column 5 is pinned at its top: GA limited to 10; at its foot column 2
    // continues it below beam 3.
    const double gb5 = (20000.0 / 350 + 20000.0 / 600) / (40000.0 / 600 * 2 / 3);
    EXPECT_EQ(Factor(5, 0), Coefficient(BucklingLengthFactor(10.0, gb5), 1.0));
    // The RC column gets no factor.
    EXPECT_EQ(Factor(4, 0), 2000);
    EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridMemberDesign);
    ExpectUndoRedo(before);

    // The list: its golden file (a small frame of both passes).
    ExpectGoldenBytes(viewer.text.ToCp932(), std::string(TestPath(ZUV3_UI_GOLDEN_DIR)) + "/buckling-lk.txt");
}

TEST_F(BucklingTest, SelectedColumnsOnlyAndRefusals)
{
    // No selected column: the two header lines and no change.
    ViewerObserver viewer;
    doc.AddObserver(&viewer);
    ChooseAll(0);
    const std::vector<uint8_t> before = Bytes();
    doc.ComputeBucklingFactors();
    EXPECT_EQ(viewer.text.Find(L"\r\nX:"), -1);
    int lines = 0;
    for (int at = 0; (at = viewer.text.Find(L"\r\n", at)) >= 0; ++at)
        ++lines;
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(Bytes() == before);

    // The choice is kept for the next use; a column selected gets its line.
    SelectMembers({2});
    ui.ExpectDialog(IDD_SELECT, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_SELECT_SELECTED), 1);
        d.PressOK();
    });
    doc.ComputeBucklingFactors();
    EXPECT_NE(viewer.text.Find(L"X:  4-5  "), -1) << viewer.text.ToUtf8();
    EXPECT_NE(Factor(2, 0), 2000);
    EXPECT_EQ(Factor(0, 0), 2000);

    // A member whose section lies outside the table: 3126, nothing changes.
    Memb(6).m_nSection = 7;
    const std::vector<uint8_t> broken = Bytes();
    ChooseAll();
    doc.ComputeBucklingFactors();
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"7:番目の部材の断面あるいは材料が未定義です。"}));
    EXPECT_TRUE(Bytes() == broken);
    doc.RemoveObserver(&viewer);
}

// The stiffness of the beams and columns is read from their sections: G1
// turned into a box whose corners do not fit, beside the properties it
// held, is refused as the data check refuses it; nothing changes.
TEST_F(BucklingTest, ASectionWhoseDimensionsGiveNoSectionIsRefused)
{
    CSect& g1 = *doc.PeekRecord<CSect>(1);
    g1.m_byShapeCode = kShapeBox;
    const int32_t dims[5] = {10000, 6000, 500, 500, 3100};
    std::copy(dims, dims + 5, g1.m_nDimension);
    ViewerObserver viewer;
    doc.AddObserver(&viewer);
    const std::vector<uint8_t> before = Bytes();
    ChooseAll();
    doc.ComputeBucklingFactors();
    doc.RemoveObserver(&viewer);
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"断面(2番目)のパラメータに誤りがある。"}));
    EXPECT_EQ(viewer.shown, 0);
    EXPECT_TRUE(Bytes() == before);
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(DesignDataTest, ARingOfContinuingColumnsIsWalkedOnce)
{
    // Three columns in a triangle, rigid everywhere, no beam, no support:
    // each continues the next; the walk visits each once.
    ModelBuilder b(doc);
    b.Material(20500, 7900);
    b.Section(0, 120, 60, 60, 50000, 20000, 15000, L"C1");
    b.Node(0, 0, 0);
    b.Node(0, 0, 300);
    b.Node(300, 0, 150);
    b.Member(0, 1);
    b.Member(1, 2);
    b.Member(2, 0);
    double total = 0;
    for (int m = 0; m < 3; ++m)
        total += Memb(m).GetLength(doc);
    for (int d = 0; d < 2; ++d) {
        CZUV3Doc::ColumnRestraint r;
        EXPECT_FALSE(doc.CalcColumnEndRestraint(0, d, r));
        EXPECT_NEAR(r.length, total, 1e-9);
        EXPECT_EQ(r.sum[0], 1.0e-5);
        EXPECT_EQ(r.sum[1], 1.0e-5);
    }
}

TEST_F(DesignDataTest, ABeamOfLengthZeroKeepsTheRestraintRatiosWithinTheirLimits)
{
    // A column of 400 cm fixed at its foot; at its top a beam whose far node
    // lies on the same point (no length, no axes). Whatever its sums, G
    // stays within 1 to 10, so K lies between K(1, 1) and K(10, 1) and never
    // takes the 10.0 of a failed bisection; pinned at the column the beam
    // adds nothing: GA = 10.
    ModelBuilder b(doc);
    b.Material(20500, 7900);
    b.Section(0, 120, 60, 60, 50000, 20000, 15000, L"C1");
    b.Section(0, 80, 40, 40, 300, 40000, 2000, L"G1");
    doc.PeekRecord<CSect>(1)->m_byMemberKind = CSect::kBeam;
    b.Node(0, 0, 0, kFixed);
    b.Node(0, 0, 400);
    b.Node(0, 0, 400);
    b.Member(0, 1, 0);
    b.Member(1, 2, 1);
    const int beamEnd = Memb(1).m_nNodeI == 1 ? 0 : 1;
    const int32_t lowest = static_cast<int32_t>(BucklingLengthFactor(1.0, 1.0) * 1000 + 0.5);
    const int32_t highest = static_cast<int32_t>(BucklingLengthFactor(10.0, 1.0) * 1000 + 0.5);
    for (const char* code : {"000", "011"}) {
        std::copy_n(code, 4, beamEnd == 0 ? Memb(1).m_szEndCodeI : Memb(1).m_szEndCodeJ);
        ui.ExpectDialog(IDD_SELECT, [](DialogDriver& d) {
            d.Click(IDC_SELECT_ALL);
            d.PressOK();
        });
        doc.ComputeBucklingFactors();
        for (int axis = 0; axis < 2; ++axis) {
            EXPECT_GE(Memb(0).m_nBucklingFactor[axis], lowest) << code;
            EXPECT_LE(Memb(0).m_nBucklingFactor[axis], highest) << code;
        }
    }
    EXPECT_EQ(Memb(0).m_nBucklingFactor[0], highest);
}

TEST_F(BucklingTest, TypedFactorsForSteelMembersOnly)
{
    SelectMembers({0, 3, 4});
    Ok(IDD_JOINT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_JOINT_START), L"2.1");
        d.SetCheck(IDC_JOINT_START_ON, 1);
        d.Type(IDC_JOINT_START, L"0");
        d.SetCheck(IDC_JOINT_END_ON, 1);
        d.Type(IDC_JOINT_END, L"1.005");
    });
    const std::vector<uint8_t> before = Bytes();
    doc.OnBucklingFactorInput();
    // 0 is stored as 0.001; 1.005 as typed; the RC column keeps its own.
    EXPECT_EQ(Factor(0, 0), 1);
    EXPECT_EQ(Factor(0, 1), 1005);
    EXPECT_EQ(Factor(3, 0), 1);
    EXPECT_EQ(Factor(4, 0), 2000);
    ExpectUndoRedo(before);

    SelectMembers({0});
    Ok(IDD_JOINT, [](DialogDriver& d) {
        d.SetCheck(IDC_JOINT_START_ON, 1);
        d.Type(IDC_JOINT_START, L"2.1");
    });
    doc.OnBucklingFactorInput();
    EXPECT_EQ(Factor(0, 0), 2100);
    EXPECT_EQ(Factor(0, 1), 1005);

    // Cancel and OK without a box: 3000 each time.
    ui.ExpectDialog(IDD_JOINT, [](DialogDriver& d) { d.PressCancel(); });
    doc.OnBucklingFactorInput();
    Ok(IDD_JOINT);
    doc.OnBucklingFactorInput();
    EXPECT_EQ(boxes.Texts(),
              (std::vector<CString>{L"変更されたデータはありませんでした。", L"変更されたデータはありませんでした。"}));
}

} // namespace
