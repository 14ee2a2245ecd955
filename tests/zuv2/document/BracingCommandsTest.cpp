// The lateral-bracing commands of the plane document with scripted dialogs:
// a new record and the number chosen from the list (each one undo level that
// keeps the results and has the design window build its bracing points anew
// before its sheets are refreshed), the spacings of each record once, and
// clearing and reversing the numbers (the design window closed).
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "tests/support/WindowCalls.h"
#include "zuv2/document/DesignDataDialogs.h"
#include "zuv2/model/Memb.h"
#include "zuv_common/records/DLenb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace zuv2;

namespace {

const CString kBracingNothingChanged = L"変更されたデータはありませんでした。";
const CString kBracingAskNew = L"横つなぎデータを1つ以上作成して下さい。\n作成しますか？";
const CString kBracingNoRecord = L"選択中の部材に横つなぎデータはありません。";

// The window calls, with the rebuilding of the design window's bracing.
class BracingWindow : public WindowCalls {
public:
    void OnRebuildDesignLists() override { calls.push_back("rebuild bracing"); }
    // Whether the bracing is rebuilt once, before the sheets are refreshed.
    bool RebuiltBeforeRefresh() const
    {
        const auto rebuilt = std::find(calls.begin(), calls.end(), "rebuild bracing");
        const auto refreshed = std::find(calls.begin(), calls.end(), "design views");
        return Count("rebuild bracing") == 1 && rebuilt < refreshed && refreshed != calls.end();
    }
};

class BracingCommands : public DocumentFixture {
protected:
    // Members 0 .. 5 in a row; the results are there.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        Frame(7);
        doc.m_bResults = TRUE;
        Settle();
        doc.AddObserver(&windows);
    }
    void TearDown() override
    {
        doc.RemoveObserver(&windows);
        SetDesignDataDialogs(DesignDataDialogs());
    }
    void Settle()
    {
        doc.UndoRecords().clear();
        doc.m_nUndoLevel = 0;
        doc.m_nRedoCount = 0;
        doc.SetModifiedFlag(FALSE);
        windows.calls.clear();
    }
    CMemb& Member(int m) { return *doc.PeekRecord<CMemb>(m); }
    int Ref(int m) { return Member(m).lateralRestraint; }
    void SelectMembers(std::initializer_list<int> members)
    {
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.SetSelected(FALSE); });
        for (int m : members)
            Member(m).SetSelected(TRUE);
        doc.UpdateSelectionFlags();
    }
    // Records whose first spacing is 1000 x its number from 1.
    void Records(int count)
    {
        for (int r = 0; r < count; ++r) {
            CDLenb record;
            record.m_nLb[0] = 1000 * (r + 1);
            doc.AddDLenb(record);
        }
        Settle();
    }
    // The new-record dialog answers with the spacings (or Cancel), the list
    // with the line (or Cancel); what they were shown is kept.
    void Answer(std::vector<int32_t> spacings, bool ok = true)
    {
        dialogs.editNewBracing = [spacings, ok](CDLenb& record) {
            std::copy(spacings.begin(), spacings.end(), record.m_nLb);
            return ok;
        };
        SetDesignDataDialogs(dialogs);
    }
    void Choose(int line, bool ok = true)
    {
        dialogs.chooseBracing = [this, line, ok](const std::vector<CString>& lines, int& chosen) {
            listed = lines;
            chosen = line;
            return ok;
        };
        SetDesignDataDialogs(dialogs);
    }

    BracingWindow windows;
    ScriptedMessageBoxes boxes;
    DesignDataDialogs dialogs;
    std::vector<CString> listed;
};

TEST_F(BracingCommands, ANewRecordGoesToTheSelectedMembersAndTheWindowRebuildsItsBracing)
{
    SelectMembers({0, 1});
    Answer({200000, 500});
    const std::vector<uint8_t> before = TableBytes();
    doc.OnLateralBracingNew();
    ASSERT_EQ(doc.GetRecordCount<CDLenb>(), 1);
    EXPECT_EQ(doc.PeekRecord<CDLenb>(0)->m_nLb[0], 200000);
    EXPECT_EQ(doc.PeekRecord<CDLenb>(0)->m_nLb[1], 500);
    EXPECT_EQ(Ref(0), 1);
    EXPECT_EQ(Ref(1), 1);
    EXPECT_EQ(Ref(2), 0);
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridLateralBracing);
    EXPECT_TRUE(doc.m_bResults) << "the results stay";
    EXPECT_TRUE(windows.RebuiltBeforeRefresh());
    EXPECT_EQ(windows.Count("close design"), 0);
    EXPECT_EQ(doc.m_nUndoLevel, 1u);
    doc.OnEditUndo();
    EXPECT_TRUE(TableBytes() == before) << "the record and the numbers in one step";

    // Cancel: nothing, no undo level.
    Settle();
    Answer({}, false);
    doc.OnLateralBracingNew();
    EXPECT_EQ(doc.GetRecordCount<CDLenb>(), 0);
    EXPECT_EQ(doc.m_nUndoLevel, 0u);
    EXPECT_TRUE(windows.calls.empty());
}

TEST_F(BracingCommands, TheNumberChosenFromTheListGoesToTheSelectedMembers)
{
    Records(1);
    Answer({0, 500});
    SelectMembers({2});
    doc.OnLateralBracingNew();
    Settle();

    SelectMembers({0, 2});
    Choose(1);
    doc.OnLateralBracingNumber();
    EXPECT_EQ(listed, (std::vector<CString>{L"1  : 1 0 0 0 0 0 0 0", L"2  : 0 0.5 0 0 0 0 0 0"}));
    EXPECT_EQ(Ref(0), 2);
    EXPECT_EQ(Ref(2), 2);
    EXPECT_EQ(Ref(1), 0);
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMemberDesign);
    EXPECT_TRUE(doc.m_bResults);
    EXPECT_TRUE(windows.RebuiltBeforeRefresh());
    EXPECT_EQ(doc.m_nUndoLevel, 1u);
    EXPECT_TRUE(boxes.Texts().empty());

    // No line chosen, or the number they have already: 3000, no level;
    // Cancel: nothing at all.
    Settle();
    Choose(-1);
    doc.OnLateralBracingNumber();
    Choose(1);
    doc.OnLateralBracingNumber();
    EXPECT_EQ(boxes.Texts(), std::vector<CString>(2, kBracingNothingChanged));
    Choose(0, false);
    doc.OnLateralBracingNumber();
    EXPECT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(doc.m_nUndoLevel, 0u);
    EXPECT_EQ(windows.Count("rebuild bracing"), 0);
}

TEST_F(BracingCommands, TheNumberCommandWithoutRecordsOffersToMakeOne)
{
    SelectMembers({3});
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    bool asked = false;
    dialogs.editNewBracing = [&asked](CDLenb&) { return asked = true; };
    SetDesignDataDialogs(dialogs);

    // No: no record, the bracing table is shown.
    boxes.Plan(IDNO);
    doc.OnLateralBracingNumber();
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{kBracingAskNew});
    EXPECT_FALSE(asked);
    EXPECT_EQ(doc.GetRecordCount<CDLenb>(), 0);
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridLateralBracing);
    EXPECT_EQ(doc.m_nUndoLevel, 0u);

    // Yes: the new record goes to the selected member.
    boxes.Plan(IDYES);
    doc.OnLateralBracingNumber();
    EXPECT_TRUE(asked);
    EXPECT_EQ(doc.GetRecordCount<CDLenb>(), 1);
    EXPECT_EQ(Ref(3), 1);
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridLateralBracing);
}

TEST_F(BracingCommands, TheSpacingsOfEachRecordAreEditedOnce)
{
    // Three members on record 2 (one of them reversed), one on record 5,
    // one on a record beyond the list, one without.
    Records(5);
    for (auto [m, ref] : {std::pair{0, 2}, {1, -2}, {2, 2}, {3, 5}, {4, 9}})
        Member(m).lateralRestraint = ref;
    SelectMembers({0, 1, 2, 3, 4, 5});
    std::vector<int> opened;
    dialogs.editBracing = [&opened](CZUV2Doc&, int index) {
        opened.push_back(index);
        return true;
    };
    SetDesignDataDialogs(dialogs);
    doc.OnLateralBracingSpacing();
    EXPECT_EQ(opened, (std::vector<int>{1, 4}));
    EXPECT_EQ(windows.Count("redraw"), 2);
    EXPECT_TRUE(boxes.Texts().empty());

    // Only members without a record of the list: 3153.
    opened.clear();
    SelectMembers({4, 5});
    doc.OnLateralBracingSpacing();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{kBracingNoRecord});
}

TEST_F(BracingCommands, ReversingAndClearingTheNumbersCloseTheDesignWindow)
{
    Records(2);
    for (auto [m, ref] : {std::pair{0, 1}, {1, -2}})
        Member(m).lateralRestraint = ref;
    Settle();
    SelectMembers({0, 1, 2});

    // Each reversal is one undo step; twice gives the numbers back.
    doc.OnLateralBracingReverse();
    EXPECT_EQ(Ref(0), -1);
    EXPECT_EQ(Ref(1), 2);
    EXPECT_EQ(Ref(2), 0);
    EXPECT_EQ(doc.m_nUndoLevel, 1u);
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMemberDesign);
    EXPECT_EQ(windows.Count("close design"), 1);
    EXPECT_TRUE(doc.m_bResults) << "the results stay";
    doc.OnLateralBracingReverse();
    EXPECT_EQ(Ref(0), 1);
    EXPECT_EQ(Ref(1), -2);
    EXPECT_EQ(doc.m_nUndoLevel, 2u);
    doc.OnEditUndo();
    EXPECT_EQ(Ref(0), -1);
    EXPECT_EQ(Ref(1), 2);
    doc.OnEditRedo();

    doc.OnLateralBracingClear();
    EXPECT_EQ(Ref(0), 0);
    EXPECT_EQ(Ref(1), 0);
    EXPECT_EQ(doc.GetRecordCount<CDLenb>(), 2) << "the records stay";
    doc.OnEditUndo();
    EXPECT_EQ(Ref(0), 1);
    EXPECT_EQ(Ref(1), -2);

    // Members without a number: 3000 for each, and the window stays open.
    Settle();
    SelectMembers({2, 3});
    doc.OnLateralBracingClear();
    doc.OnLateralBracingReverse();
    EXPECT_EQ(boxes.Texts(), std::vector<CString>(2, kBracingNothingChanged));
    EXPECT_EQ(windows.Count("close design"), 0);
    EXPECT_EQ(doc.m_nUndoLevel, 0u);
}

} // namespace
