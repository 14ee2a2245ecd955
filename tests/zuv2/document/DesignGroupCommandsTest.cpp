// The plane document's design-data commands of the members with scripted
// dialogs: check groups set (the smallest free number, the refusals, a group
// left broken named) and cleared, face positions from the depths of the
// members of the other kind, steel beam splices and the buckling-length
// factors typed in. Each command is one undo level; a refused or cancelled
// one, or one that changes nothing, opens none.
#include "tests/support/WindowCalls.h"
#include "tests/zuv2/document/UndoCheckedFixture.h"

#include "framework/base/Services.h"
#include "zuv2/document/DesignDataDialogs.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/Mate.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zuv2_design_group_commands_test {

using namespace zuv2;

const CString kGroupsNothingChanged = L"変更されたデータはありませんでした。";
const CString kGroupsOneMember = L"選択部材が一つしかない。\nこの操作は無視されます。";
const CString kGroupsNotChain = L"選択部材が不連続なため、グループ化できません。";

class DesignGroupCommands : public UndoCheckedFixture {
protected:
    void SetUp() override
    {
        UndoCheckedFixture::SetUp();
        CMate steel;
        steel.InitDefaults(L"SN400B", CMate::kSteel, 1, 0);
        doc.AddMate(steel);
        CMate rc;
        rc.InitDefaults(L"FC24", CMate::kRC, 1, 0);
        doc.AddMate(rc);
        doc.AddObserver(&windows);
    }
    void TearDown() override
    {
        doc.RemoveObserver(&windows);
        SetDesignDataDialogs(DesignDataDialogs());
    }
    // Nodes 0 .. n - 1 at x = 300 cm k and members k -> k + 1 of the section.
    void Row(int nodes, int section)
    {
        for (int k = 0; k < nodes; ++k)
            Node(30000 * k, 0);
        for (int k = 0; k + 1 < nodes; ++k)
            Memb(k, k + 1, section);
    }
    int Section(const wchar_t* name, int material, int kind)
    {
        CSect* s = Sect(name, material);
        s->m_byMemberKind = static_cast<BYTE>(kind);
        return doc.GetRecordCount<CSect>() - 1;
    }
    void SelectMembers(const std::vector<int>& members)
    {
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.SetSelected(FALSE); });
        for (int m : members)
            M(m).SetSelected(TRUE);
        doc.UpdateSelectionFlags();
    }
    void Settle()
    {
        ForgetUndo();
        boxes.Clear();
        windows.calls.clear();
    }
    std::vector<int> Groups()
    {
        std::vector<int> groups;
        doc.ForEachRecord<CMemb>([&](const CMemb& m, int) { groups.push_back(m.checkGroup); });
        return groups;
    }
    CMemb& M(int i) { return *doc.PeekRecord<CMemb>(i); }

    ScriptedMessageBoxes boxes;
    WindowCalls windows;
};

TEST_F(DesignGroupCommands, GroupsTakeTheSmallestFreeNumberAndRefusalsChangeNothing)
{
    Row(8, Section(L"G1", 0, CSect::kBeam));
    // Groups 1 and 2 (numbers 0 and 1).
    SelectMembers({0, 1});
    doc.OnCheckGroupSet();
    SelectMembers({2, 3});
    doc.OnCheckGroupSet();
    EXPECT_EQ(Groups(), (std::vector<int>{0, 0, 1, 1, -1, -1, -1}));

    // Ungrouping group 1 and grouping three other members gives them 0.
    SelectMembers({0, 1});
    Settle();
    doc.OnCheckGroupClear();
    ExpectOneUndoRestores();
    doc.OnEditRedo();
    SelectMembers({4, 5, 6});
    Settle();
    doc.OnCheckGroupSet();
    EXPECT_EQ(Groups(), (std::vector<int>{-1, -1, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(boxes.Texts().empty());
    // The design window closed, the member design table shown.
    EXPECT_EQ(windows.Count("close design"), 1);
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMemberDesign);
    ExpectOneUndoRestores();

    // Refusals: one member, members apart, a Y; and clearing nothing.
    Node(30000, 30000);
    Memb(1, 8, 0);
    const struct {
        const char* name;
        std::vector<int> members;
        CString message;
        bool clear;
    } cases[] = {
        {"one member", {0}, kGroupsOneMember, false},
        {"members apart", {0, 5}, kGroupsNotChain, false},
        {"a Y of three members", {0, 1, 7}, kGroupsNotChain, false},
        {"clearing members without a group", {0, 1}, kGroupsNothingChanged, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SelectMembers(c.members);
        Settle();
        c.clear ? doc.OnCheckGroupClear() : doc.OnCheckGroupSet();
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{c.message}));
        ExpectUnchanged();
    }
}

TEST_F(DesignGroupCommands, RegroupingPartOfAGroupNamesTheGroupLeftBroken)
{
    Row(5, Section(L"G1", 0, CSect::kBeam));
    SelectMembers({0, 1, 2});
    doc.OnCheckGroupSet();
    // Members 1 and 2 become group 2 (number 1): group 1 keeps member 0
    // alone; the grouping stays.
    SelectMembers({1, 2});
    Settle();
    doc.OnCheckGroupSet();
    EXPECT_EQ(Groups(), (std::vector<int>{0, 1, 1, -1}));
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"1 グループが空き番号か、部材の設定に誤りがあります。"}));
    ExpectOneUndoRestores();
}

// An RC portal: columns 0 (0 -> 1) and 1 (2 -> 3) of 600 mm depth, the beam
// 2 (1 -> 3) of 800 mm depth.
class FacePositionCommands : public DesignGroupCommands {
protected:
    void SetUp() override
    {
        DesignGroupCommands::SetUp();
        const int column = Section(L"C1", 1, CSect::kColumn);
        const int beam = Section(L"G1", 1, CSect::kBeam);
        doc.PeekRecord<CSect>(beam)->m_nDimension[0] = 80000;
        Node(0, 0);
        Node(0, 40000);
        Node(60000, 0);
        Node(60000, 40000);
        Memb(0, 1, column);
        Memb(2, 3, column);
        Memb(1, 3, beam);
        doc.m_bResults = TRUE;
        Settle();
    }
    void Scope(int scope)
    {
        DesignDataDialogs d;
        d.askFaceScope = [scope] { return scope; };
        SetDesignDataDialogs(std::move(d));
    }
    std::vector<int32_t> Faces(int m) { return {M(m).face[0], M(m).face[1], M(m).face[2], M(m).face[3]}; }
};

TEST_F(FacePositionCommands, HalfTheDepthOfTheMembersOfTheOtherKindAtEachEnd)
{
    M(2).face[2] = 500; // a face about z goes
    Settle();
    Scope(1);
    doc.OnFacePositions();
    EXPECT_EQ(Faces(2), (std::vector<int32_t>{3000, 3000, 0, 0}));
    EXPECT_EQ(Faces(0), (std::vector<int32_t>{0, 4000, 0, 0}));
    EXPECT_EQ(Faces(1), (std::vector<int32_t>{0, 4000, 0, 0}));
    // The results stay; the member design table is shown.
    EXPECT_TRUE(doc.HasResults());
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMemberDesign);
    ExpectOneUndoRestores();

    // The second time nothing changes: 3000, no level.
    doc.OnEditRedo();
    Settle();
    doc.OnFacePositions();
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{kGroupsNothingChanged}));
    ExpectUnchanged();
}

TEST_F(FacePositionCommands, SelectionScopeCancelAndAMemberWithoutSection)
{
    // The selected members only; none selected: 3000.
    Scope(0);
    doc.OnFacePositions();
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{kGroupsNothingChanged}));
    ExpectUnchanged();
    SelectMembers({2});
    Settle();
    doc.OnFacePositions();
    EXPECT_EQ(Faces(2), (std::vector<int32_t>{3000, 3000, 0, 0}));
    EXPECT_EQ(Faces(0), (std::vector<int32_t>{0, 0, 0, 0}));

    // Cancel: nothing.
    Settle();
    Scope(-1);
    doc.OnFacePositions();
    EXPECT_TRUE(boxes.Texts().empty());
    ExpectUnchanged();

    // Member 1 without a section ends the walk with 3117; member 0's faces,
    // set before, stay in one level.
    M(1).section = 5;
    Settle();
    Scope(1);
    doc.OnFacePositions();
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"断面が定義されていない部材があります。"}));
    EXPECT_EQ(Faces(0), (std::vector<int32_t>{0, 4000, 0, 0}));
    EXPECT_EQ(Faces(1), (std::vector<int32_t>{0, 0, 0, 0}));
    ExpectOneUndoRestores();
}

class JointValueCommands : public DesignGroupCommands {
protected:
    void Answer(bool ok, bool useStart, double start, bool useEnd, double end, bool buckling = false)
    {
        DesignDataDialogs d;
        auto answer = [=](OptionalValuePair& input) {
            input.use[0] = useStart;
            input.use[1] = useEnd;
            input.value[0] = start;
            input.value[1] = end;
            return ok;
        };
        (buckling ? d.askBucklingFactors : d.askSplicePositions) = answer;
        SetDesignDataDialogs(std::move(d));
    }
};

TEST_F(JointValueCommands, SplicesThatDoNotFitTheBeamAreRefusedForThatBeamAlone)
{
    // Beams of 600 cm and 300 cm.
    const int beam = Section(L"G1", 0, CSect::kBeam);
    Node(0, 0);
    Node(60000, 0);
    Node(90000, 0);
    Memb(0, 1, beam);
    Memb(1, 2, beam);
    doc.m_bResults = TRUE;
    SelectMembers({0, 1});
    Settle();
    // 300 and 400 cm: too long together for the 600 cm beam, too long each
    // for the 300 cm one.
    Answer(true, true, 300, true, 400);
    doc.OnBeamJointPositions();
    const CString tooLong = L"両端の継手位置の合計が部材長を越えています。";
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{tooLong, tooLong, kGroupsNothingChanged}));
    ExpectUnchanged();
    EXPECT_TRUE(doc.HasResults());

    // Only the start: 120 cm on both, the ends kept; the results go.
    Answer(true, true, 120, false, 400);
    Settle();
    doc.OnBeamJointPositions();
    EXPECT_EQ(M(0).spliceI, 12000);
    EXPECT_EQ(M(1).spliceI, 12000);
    EXPECT_EQ(M(0).spliceJ, 0);
    EXPECT_FALSE(doc.HasResults());
    ExpectOneUndoRestores();

    // Cancel, and OK without a box: nothing, no message.
    for (bool ok : {false, true}) {
        Answer(ok, false, 100, false, 100);
        Settle();
        doc.OnBeamJointPositions();
        EXPECT_TRUE(boxes.Texts().empty());
        ExpectUnchanged();
    }
}

TEST_F(JointValueCommands, TypedBucklingFactorsForSteelMembersOnly)
{
    // Steel members 0 and 1, an RC member 2.
    const int steel = Section(L"C1", 0, CSect::kColumn);
    const int rc = Section(L"RC1", 1, CSect::kColumn);
    Row(4, steel);
    M(2).section = rc;
    SelectMembers({0, 2});
    Settle();
    // -1 is stored as 0.001, 1.005 as typed; the RC member keeps its own.
    Answer(true, true, -1, true, 1.005, true);
    doc.OnBucklingFactorInput();
    EXPECT_EQ(M(0).buckling[0], 1);
    EXPECT_EQ(M(0).buckling[1], 1005);
    EXPECT_EQ(M(1).buckling[0], 2000);
    EXPECT_EQ(M(2).buckling[0], 2000);
    ExpectOneUndoRestores();

    // The same values again, Cancel, OK without a box: 3000 each, no level.
    doc.OnEditRedo();
    const struct {
        const char* name;
        bool ok, use;
    } cases[] = {{"unchanged", true, true}, {"cancel", false, true}, {"no box", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(c.ok, c.use, -1, c.use, 1.005, true);
        Settle();
        doc.OnBucklingFactorInput();
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{kGroupsNothingChanged}));
        ExpectUnchanged();
    }
}

} // namespace zuv2_design_group_commands_test
