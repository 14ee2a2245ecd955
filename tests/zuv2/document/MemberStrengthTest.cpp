// The member strengths through the document: the command on the selected
// members with its undo and refusals, the one-member edit and the
// member-strength grid table.
#include "tests/zuv2/document/DocumentFixture.h"
#include "framework/base/Services.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using zuv2::CMemb;
using zuv2::StrengthEntry;

namespace {

using Strengths = std::array<float, 8>;

class MemberStrengths : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        UnitSystem::Select(1);
        Frame(4); // members 0, 1, 2
        for (int m = 0; m < 3; ++m)
            for (int k = 0; k < 8; ++k)
                Member(m).strength[k] = static_cast<float>(Sign(k) * (100 * m + k + 1));
    }
    // Tension, Myu- at i and Myu+ at j are stored negative.
    static int Sign(int slot) { return slot == 1 || slot == 5 || slot == 6 ? -1 : 1; }
    CMemb& Member(int m) { return *doc.PeekRecord<CMemb>(m); }
    Strengths Of(int m)
    {
        Strengths s;
        std::copy(Member(m).strength, Member(m).strength + 8, s.begin());
        return s;
    }
    // Answers the question with the entry and keeps what was proposed.
    zuv2::StrengthQuestion Answer(StrengthEntry answer, bool ok = true)
    {
        return [this, answer, ok](StrengthEntry& entry) {
            proposed.push_back(entry);
            if (ok)
                entry = answer;
            return ok;
        };
    }
    static StrengthEntry Checked(int slot, double value)
    {
        StrengthEntry e;
        e.value[slot] = value;
        e.checked[slot] = true;
        return e;
    }

    ScriptedMessageBoxes messages;
    std::vector<StrengthEntry> proposed;
};

// Only the checked slot changes on every selected member, with its sign and
// unit; one undo restores all of them.
TEST_F(MemberStrengths, SetsCheckedSlotsOfSelectedMembersAndUndoesInOneStep)
{
    const Strengths before[3] = {Of(0), Of(1), Of(2)};
    Member(0).SetSelected(TRUE);
    Member(2).SetSelected(TRUE);
    const UINT level = doc.m_nUndoLevel;
    ASSERT_TRUE(doc.OnMemberStrength(Answer(Checked(CMemb::kMyuPlusJ, 300))));
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(doc.m_nUndoLevel, level + 1);
    EXPECT_EQ(doc.m_GridKind, doc.kGridMemberStrengths);
    for (int m : {0, 2}) {
        Strengths expected = before[m];
        expected[CMemb::kMyuPlusJ] = static_cast<float>(-300 * UnitSystem::Factor(UnitSystem::Moment));
        EXPECT_EQ(Of(m), expected) << "member " << m;
    }
    EXPECT_EQ(Of(1), before[1]);
    doc.OnEditUndo();
    for (int m = 0; m < 3; ++m)
        EXPECT_EQ(Of(m), before[m]) << "member " << m;
    EXPECT_EQ(doc.m_nUndoLevel, level);
}

TEST_F(MemberStrengths, SignsAndUnitsOfEverySlot)
{
    const struct {
        int unitOption;
        int slot;
        double stored; // of a value of 2
    } cases[] = {
        {1, CMemb::kNuCompression, 2},       {1, CMemb::kNuTension, -2},
        {1, CMemb::kQzuI, 2},                {1, CMemb::kQzuJ, 2},
        {1, CMemb::kMyuPlusI, 200},          {1, CMemb::kMyuMinusI, -200},
        {1, CMemb::kMyuPlusJ, -200},         {1, CMemb::kMyuMinusJ, 200},
        {0, CMemb::kNuTension, -2 * 9.80665}, {0, CMemb::kMyuMinusJ, 2 * 980.665},
    };
    Member(1).SetSelected(TRUE);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unitOption << " slot " << c.slot);
        UnitSystem::Select(c.unitOption);
        ASSERT_TRUE(doc.OnMemberStrength(Answer(Checked(c.slot, 2))));
        EXPECT_FLOAT_EQ(Member(1).strength[c.slot], static_cast<float>(c.stored));
    }
    UnitSystem::Select(1);
}

// Nothing checked, or nothing selected: message 3000, no change and no undo
// level; Cancel and a refused value change nothing either.
TEST_F(MemberStrengths, RefusalsChangeNothing)
{
    StrengthEntry none;
    StrengthEntry zero = Checked(CMemb::kQzuI, 0);
    const struct {
        const char* name;
        bool select;
        StrengthEntry answer;
        bool ok;
        size_t messages;
    } cases[] = {
        {"no box checked", true, none, true, 1},
        {"no member selected", false, Checked(CMemb::kQzuI, 5), true, 1},
        {"cancelled", true, Checked(CMemb::kQzuI, 5), false, 0},
        {"value out of range", true, zero, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        Member(0).SetSelected(c.select ? TRUE : FALSE);
        const Strengths before = Of(0);
        const UINT level = doc.m_nUndoLevel;
        const size_t undoRecords = doc.GetUndoList().size();
        EXPECT_FALSE(doc.OnMemberStrength(Answer(c.answer, c.ok)));
        EXPECT_EQ(Of(0), before);
        EXPECT_EQ(doc.m_nUndoLevel, level);
        EXPECT_EQ(doc.GetUndoList().size(), undoRecords);
        ASSERT_EQ(messages.Texts().size(), c.messages);
        if (c.messages) {
            EXPECT_EQ(messages.Texts()[0], CString(L"変更されたデータはありませんでした。"));
        }
    }
}

// The entry proposed is the one confirmed last; the first is every value
// 10000 with no box checked.
TEST_F(MemberStrengths, ProposesTheLastEntry)
{
    Member(0).SetSelected(TRUE);
    StrengthEntry first = Checked(CMemb::kQzuJ, 12.5);
    first.checked[CMemb::kNuTension] = true;
    first.value[CMemb::kNuTension] = 7;
    doc.OnMemberStrength(Answer(first));
    doc.OnMemberStrength(Answer(first, false));
    ASSERT_EQ(proposed.size(), 2u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(proposed[0].value[k], 10000.0);
        EXPECT_FALSE(proposed[0].checked[k]);
        EXPECT_EQ(proposed[1].value[k], first.value[k]);
        EXPECT_EQ(proposed[1].checked[k], first.checked[k]);
    }
}

// Changing strengths by the command discards the results.
TEST_F(MemberStrengths, CommandDiscardsTheResults)
{
    doc.m_bResults = TRUE;
    Member(0).SetSelected(TRUE);
    ASSERT_TRUE(doc.OnMemberStrength(Answer(Checked(CMemb::kNuCompression, 9))));
    EXPECT_FALSE(doc.m_bResults);
}

// One member's edit shows its eight strengths positive, all checked, and
// stores what comes back; undo restores them.
TEST_F(MemberStrengths, EditsOneMember)
{
    const Strengths before = Of(1);
    StrengthEntry answer;
    zuv2::StrengthQuestion ask = [&](StrengthEntry& entry) {
        proposed.push_back(entry);
        entry.value[CMemb::kMyuMinusI] = 42;
        answer = entry;
        return true;
    };
    ASSERT_TRUE(doc.EditMembStrengths(1, ask));
    ASSERT_EQ(proposed.size(), 1u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(proposed[0].checked[k]);
        EXPECT_DOUBLE_EQ(proposed[0].value[k], (100 + k + 1) / (k < 4 ? 1.0 : 100.0)) << "slot " << k;
    }
    Strengths expected = before;
    expected[CMemb::kMyuMinusI] = static_cast<float>(-42 * UnitSystem::Factor(UnitSystem::Moment));
    EXPECT_EQ(Of(1), expected);
    doc.OnEditUndo();
    EXPECT_EQ(Of(1), before);
    EXPECT_FALSE(doc.EditMembStrengths(1, Answer(StrengthEntry{}, false)));
    EXPECT_FALSE(doc.EditMembStrengths(7, ask));
    EXPECT_EQ(Of(1), before);
}

// The member-strength table shows and takes the strengths; a typed change is
// undone through the grid.
TEST_F(MemberStrengths, GridTable)
{
    doc.m_GridKind = doc.kGridMemberStrengths;
    EXPECT_EQ(doc.GetGridRowCount(), 3);
    CString text;
    ASSERT_EQ(doc.GetGridCellText(1, 3, text), 1);
    EXPECT_EQ(text, CString(L"102")); // tension stored negative, shown positive
    ASSERT_EQ(doc.GetGridCellText(0, 1, text), 1);
    EXPECT_EQ(text.Left(4), CString(L"1-2("));
    const Strengths before = Of(2);
    doc.m_bResults = TRUE;
    ASSERT_EQ(doc.SetGridCellText(2, 8, L"3", 1), 1);
    EXPECT_FLOAT_EQ(Member(2).strength[CMemb::kMyuPlusJ], -300.0f);
    EXPECT_TRUE(doc.m_bResults);
    doc.OnEditUndo();
    EXPECT_EQ(Of(2), before);
}

} // namespace
