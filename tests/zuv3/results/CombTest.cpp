#include "framework/base/File.h"
#include "framework/base/TextUtil.h"
#include "support/DocumentArchive.h"
#include "tests/support/ByteFixture.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CombTest : public ::testing::Test {
protected:
    void SetUp() override { doc.OnNewDocument(); }
    CZUV3Doc doc;
};

// A record with every field set apart from the defaults.
CComb SampleComb()
{
    CComb c(L"Case A", 2, 1.25);
    for (int i = 1; i < CComb::kPairCount; ++i) {
        c.m_nLoad[i] = 10 + i;
        c.m_dFactor[i] = i % 3 == 0 ? 0.0 : -0.5 * i;
    }
    c.m_bDataOutput = false;
    c.m_bShareRatio = true;
    c.m_bDrift = true;
    for (int s = 0; s < CComb::kStoryCount; ++s)
        c.m_nStoryFactor[s] = static_cast<int16_t>(10000 + s * 20);
    return c;
}

std::vector<uint8_t> Store(const CComb& c)
{
    CMemFile f;
    f.SetFilePath(L"a.zu3");
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(&c);
    }
    return f.Data();
}

CComb* Load(const std::vector<uint8_t>& bytes, const wchar_t* fileName = L"a.zu3")
{
    LoadingArchive in(bytes, fileName);
    CComb* c = static_cast<CComb*>(in.ar.ReadObject(CComb::GetThisClass()));
    EXPECT_EQ(in.ar.BytesRemaining(), 0u);
    return c;
}

} // namespace

// ---- record ----

TEST_F(CombTest, DefaultsAndTheNamedConstructor)
{
    const CComb d;
    EXPECT_EQ(d.GetName(), CString(L"LoadCase"));
    EXPECT_EQ(d.m_nLoad[0], 0);
    EXPECT_EQ(d.m_dFactor[0], 1.0);
    for (int i = 1; i < CComb::kPairCount; ++i) {
        EXPECT_EQ(d.m_nLoad[i], 0);
        EXPECT_EQ(d.m_dFactor[i], 0.0);
    }
    EXPECT_TRUE(d.m_bDataOutput);
    EXPECT_FALSE(d.m_bShareRatio);
    EXPECT_FALSE(d.m_bDrift);
    for (int16_t f : d.m_nStoryFactor)
        EXPECT_EQ(f, 10000);

    const CComb n(L"LoadCase12345", 4, 0.75);
    EXPECT_EQ(n.GetName(), CString(L"LoadCase12"));
    EXPECT_EQ(n.m_nLoad[0], 4);
    EXPECT_EQ(n.m_dFactor[0], 0.75);
}

TEST_F(CombTest, CopyLeavesTheStoryFactors)
{
    const CComb a = SampleComb();
    CComb b;
    b.m_nStoryFactor[3] = 12345;
    b = a;
    EXPECT_EQ(b.GetName(), a.GetName());
    for (int i = 0; i < CComb::kPairCount; ++i) {
        EXPECT_EQ(b.m_nLoad[i], a.m_nLoad[i]);
        EXPECT_EQ(b.m_dFactor[i], a.m_dFactor[i]);
    }
    EXPECT_EQ(b.m_bDataOutput, a.m_bDataOutput);
    EXPECT_EQ(b.m_bShareRatio, a.m_bShareRatio);
    EXPECT_EQ(b.m_bDrift, a.m_bDrift);
    EXPECT_EQ(b.m_nStoryFactor[3], 12345);
    // A copy made by construction starts with factors of 1.0.
    const CComb c(a);
    EXPECT_EQ(c.m_nStoryFactor[3], 10000);
    b = b;
    EXPECT_EQ(b.GetName(), a.GetName());
}

// ---- file layout ----

TEST_F(CombTest, CurrentLayoutIsTheHandBuiltOneAndReadsBack)
{
    const CComb c = SampleComb();
    ByteFixture expected;
    expected.newClass("CComb", 3).str(L"Case A");
    for (int i = 0; i < CComb::kPairCount; ++i)
        expected.i32(c.m_nLoad[i]).f64(c.m_dFactor[i]);
    for (int s = 0; s < CComb::kStoryCount; ++s)
        expected.u16(static_cast<uint16_t>(10000 + s * 20));
    expected.i32(6); // share ratio and drift
    EXPECT_EQ(Store(c), expected.bytes());

    CComb* back = Load(expected.bytes());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetName(), CString(L"Case A"));
    for (int i = 0; i < CComb::kPairCount; ++i) {
        EXPECT_EQ(back->m_nLoad[i], c.m_nLoad[i]);
        EXPECT_EQ(back->m_dFactor[i], c.m_dFactor[i]);
    }
    for (int s = 0; s < CComb::kStoryCount; ++s)
        EXPECT_EQ(back->m_nStoryFactor[s], c.m_nStoryFactor[s]);
    EXPECT_FALSE(back->m_bDataOutput);
    EXPECT_TRUE(back->m_bShareRatio);
    EXPECT_TRUE(back->m_bDrift);
    delete back;
}

TEST_F(CombTest, OlderSchemasReadFourOrTenPairsWithoutStoryFactors)
{
    struct Case {
        uint16_t schema;
        int pairs;
        bool storyFactors;
    } cases[] = {{1, 4, false}, {0, 4, false}, {2, 10, false}, {4, 4, true}};
    for (const Case& k : cases) {
        ByteFixture b;
        b.newClass("CComb", k.schema).str(L"ABCDEFGHIJKLM");
        for (int i = 0; i < k.pairs; ++i)
            b.i32(i + 1).f64(0.5 + i);
        if (k.storyFactors)
            for (int s = 0; s < CComb::kStoryCount; ++s)
                b.u16(12000);
        b.i32(15); // a plane-frame document's fourth option bit is ignored
        CComb* c = Load(b.bytes());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetName(), CString(L"ABCDEFGHIJ"));
        for (int i = 0; i < CComb::kPairCount; ++i) {
            EXPECT_EQ(c->m_nLoad[i], i < k.pairs ? i + 1 : 0) << k.schema << " " << i;
            EXPECT_EQ(c->m_dFactor[i], i < k.pairs ? 0.5 + i : 0.0) << k.schema << " " << i;
        }
        EXPECT_EQ(c->m_nStoryFactor[7], k.storyFactors ? 12000 : 10000);
        EXPECT_TRUE(c->m_bDataOutput);
        EXPECT_TRUE(c->m_bShareRatio);
        EXPECT_TRUE(c->m_bDrift);
        delete c;
    }
}

TEST_F(CombTest, PlaneFrameDocumentsUseTheSameLayout)
{
    const std::vector<uint8_t> bytes = Store(SampleComb());
    CComb* c = Load(bytes, L"frame.zu2");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m_nLoad[4], 14);
    EXPECT_EQ(c->m_nStoryFactor[100], 12000);
    delete c;
}

// ---- queries ----

TEST_F(CombTest, FactorAndLoadQueries)
{
    CComb c(L"C", 1, 1.0);
    c.m_nLoad[1] = 2, c.m_dFactor[1] = 0.5;
    c.m_nLoad[2] = 1, c.m_dFactor[2] = -0.25;
    c.m_nLoad[3] = 3, c.m_dFactor[3] = 0.0;
    // Unused pairs keep load 0 with factor 0.
    EXPECT_EQ(c.GetFactor(1), 0.75);
    EXPECT_EQ(c.GetFactor(2), 0.5);
    EXPECT_EQ(c.GetFactor(3), 0.0);
    EXPECT_EQ(c.GetFactor(0), 0.0);
    EXPECT_EQ(c.GetFactor(9), 0.0);
    EXPECT_TRUE(c.FindLoad(1));
    EXPECT_TRUE(c.FindLoad(2));
    EXPECT_FALSE(c.FindLoad(3));
    EXPECT_FALSE(c.FindLoad(0));
}

TEST_F(CombTest, BasicOnlyAsksForResultsOfEveryLoadNumber)
{
    CComb c(L"C", 1, 1.0);
    c.m_nLoad[6] = 5; // pair 7, factor 0
    EXPECT_TRUE(c.IsBasicOnly(doc)); // no results
    for (int i = 0; i < 2; ++i) {
        CNode n;
        n.m_nX = i;
        doc.AddNode(n);
    }
    for (int k = 0; k < 6; ++k) // three load cases of two nodes
        doc.m_DispArray.Add(new CDisp);
    doc.m_bResults = TRUE;
    EXPECT_FALSE(c.IsBasicOnly(doc));
    c.m_nLoad[6] = 2;
    EXPECT_TRUE(c.IsBasicOnly(doc));
    doc.m_DispArray.Add(new CDisp); // a partial case counts for nothing
    c.m_nLoad[6] = 3;
    EXPECT_FALSE(c.IsBasicOnly(doc));
}

// ---- grid ----

TEST_F(CombTest, CellTexts)
{
    CComb c(L"Wind+X", 3, 1.5);
    c.m_nLoad[1] = 4; // factor 0: the load shows, the factor cell is empty
    c.m_bShareRatio = true;
    struct Case {
        int column;
        const wchar_t* text;
    } cases[] = {{1, L"Wind+X"}, {2, L"3"},       {3, L"1.5000 "},  {4, L"4"},  {5, L""},
                 {20, L"0"},     {21, L""},        {22, L"1:する"}, {23, L"1:する"}, {24, L"0:しない"},
                 {25, L""},      {0, L""}};
    for (const Case& k : cases) {
        CString text;
        const int n = c.GetCellText(k.column, text);
        EXPECT_EQ(text, CString(k.text)) << k.column;
        EXPECT_EQ(n, text.GetLength());
    }
}

TEST_F(CombTest, SetCellTextParsesAndRefuses)
{
    doc.m_nBasicLoadCount = 4;
    CComb c(L"C", 0, 1.0);
    struct Case {
        int column;
        const wchar_t* text;
        int result;
    } cases[] = {
        {1, L"C", 0},           {1, L"Earthquake+X", 2}, {2, L"-3", 2},  {2, L"3", 0},
        {4, L"4", 0},           {4, L"x", 0},            {6, L"2", 2},   {3, L"0.75", 2},
        {3, L".75", 0},         {21, L"-1e-1", 2},       {22, L"0", 2},  {22, L"-0", 0},
        {23, L"-2", 2},         {24, L"1:する", 2},     {25, L"1", 0},  {0, L"1", 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.SetCellText(doc, k.column, k.text), static_cast<CellChange>(k.result)) << k.column << " " << CString(k.text).ToUtf8();
    EXPECT_EQ(c.GetName(), CString(L"Earthquake"));
    EXPECT_EQ(c.m_nLoad[0], 3);
    EXPECT_EQ(c.m_nLoad[1], 0);
    EXPECT_EQ(c.m_nLoad[2], 2);
    EXPECT_EQ(c.m_dFactor[0], 0.75);
    EXPECT_EQ(c.m_dFactor[9], -0.1);
    EXPECT_FALSE(c.m_bDataOutput);
    EXPECT_TRUE(c.m_bShareRatio);
    EXPECT_TRUE(c.m_bDrift);
}

TEST_F(CombTest, ChoicesOfTheOptionColumns)
{
    EXPECT_EQ(CComb::GetColumnChoiceCount(21), 0);
    for (int column = 22; column <= 24; ++column) {
        EXPECT_EQ(CComb::GetColumnChoiceCount(column), 2);
        ChoiceList list;
        CComb::GetColumnChoices(column, list);
        ASSERT_EQ(list.GetCount(), 2);
        EXPECT_EQ(list.items[0], CString(L"0:しない"));
        EXPECT_EQ(list.items[1], CString(L"1:する"));
    }
    ChoiceList none;
    CComb::GetColumnChoices(2, none);
    EXPECT_EQ(none.GetCount(), 0);
}

// ---- definition report ----

TEST_F(CombTest, DefinitionRowsOfOneAndOfSixPairs)
{
    CComb c(L"LC1", 2, 1.5);
    EXPECT_EQ(c.GetDefinitionText(), CString(L"    LC1    ") + L"    2    1.5000" +
                                         CString(L' ', 60) + L"\n" + CString(L' ', 86) + L"\n");
    int rows = 0;
    EXPECT_EQ(c.GetDefinitionHtml(&rows),
              CString(L"<tr><td>LC1</td><td>2</td><td>1.5000</td>") + L"<td></td><td></td><td></td><td></td>"
                  L"<td></td><td></td><td></td><td></td></tr>\n");
    EXPECT_EQ(rows, 1);

    c.SetName(L"地震<X>");
    c.m_nLoad[5] = 12, c.m_dFactor[5] = -0.25;
    EXPECT_EQ(c.GetDefinitionText(), CString(L"  地震<X>  ") + L"    2    1.5000" + CString(L' ', 60) +
                                         L"\n" + CString(L' ', 11) + L"   12   -0.2500" + CString(L' ', 60) +
                                         L"\n");
    const CString html = c.GetDefinitionHtml(&rows);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(html, CString(L"<tr><td rowspan=\"2\">地震&lt;X&gt;</td><td>2</td><td>1.5000</td>") +
                        L"<td></td><td></td><td></td><td></td><td></td><td></td><td></td><td></td></tr>\n"
                        L"<tr><td>12</td><td>-0.2500</td><td></td><td></td><td></td><td></td>"
                        L"<td></td><td></td><td></td><td></td></tr>\n");
}

// ---- document table ----

namespace {
struct TreeSpy : DocumentObserver {
    std::vector<int> outputLoads;
    int designClosed = 0;
    void OnRefreshOutputLoads(int current) override { outputLoads.push_back(current); }
    void OnCloseDesignWindow() override { designClosed++; }
};
} // namespace

TEST_F(CombTest, AddInsertAndDeleteKeepViewsOnTheirCases)
{
    TreeSpy spy;
    doc.AddObserver(&spy);
    doc.m_ViewPos.m_nOutputLoad = 1;
    {
        DocumentEdit edit(doc);
        CComb* a = doc.AddComb(L"LoadCase12345", 0, 1.0);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->GetName(), CString(L"LoadCase12"));
        doc.AddComb(L"B", 1, 0.5);
        edit.Commit();
    }
    EXPECT_EQ(doc.m_ZUV.m_nComb, 2);
    // The tree lists the cases once, at the commit, with the shown one.
    EXPECT_EQ(spy.outputLoads, (std::vector<int>{1}));
    ASSERT_EQ(doc.GetUndoList().size(), 2u);
    EXPECT_EQ(doc.GetUndoList()[0]->m_nCode, 12);

    // Registered views showing case 1 (B) and case 0 (A).
    doc.AddViewPos(L"v1")->m_nOutputLoad = 1;
    doc.AddViewPos(L"v0")->m_nOutputLoad = 0;
    doc.InsertComb(CComb(L"New", 2, 1.0), 1);
    EXPECT_EQ(doc.GetOutputLoadName(1), CString(L"New"));
    EXPECT_EQ(doc.GetOutputLoadName(2), CString(L"B"));
    EXPECT_EQ(doc.m_ViewPosArray[0]->m_nOutputLoad, 2);
    EXPECT_EQ(doc.m_ViewPosArray[1]->m_nOutputLoad, 0);

    // Appending moves no view.
    doc.InsertComb(CComb(L"Last", 0, 1.0), -1);
    EXPECT_EQ(doc.m_ViewPosArray[0]->m_nOutputLoad, 2);
    EXPECT_EQ(doc.GetOutputLoadName(3), CString(L"Last"));

    {
        DocumentEdit edit(doc);
        EXPECT_EQ(doc.DeleteComb(1), 1);
        edit.Commit();
    }
    EXPECT_EQ(doc.GetOutputLoadName(1), CString(L"B"));
    EXPECT_EQ(doc.m_ViewPosArray[0]->m_nOutputLoad, 1);
    // The tree lists the cases again, B (now case 1) still the case shown.
    EXPECT_EQ(spy.outputLoads.back(), 1);
    EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, 1);
    EXPECT_EQ(spy.designClosed, 1);
    EXPECT_EQ(doc.DeleteComb(7), 0);
    doc.RemoveObserver(&spy);
}

TEST_F(CombTest, LookupsOutsideTheTableGiveNothing)
{
    EXPECT_EQ(doc.GetComb(0), nullptr); // presized slots are empty
    doc.AddComb(L"A", 0, 1.0);
    EXPECT_NE(doc.GetComb(0), nullptr);
    EXPECT_EQ(doc.GetComb(1), nullptr);
    EXPECT_EQ(doc.GetComb(-1), nullptr);
    EXPECT_EQ(doc.GetOutputLoadName(-1), CString());
    EXPECT_EQ(doc.GetOutputLoadName(1), CString());
    EXPECT_EQ(doc.FindRecordByName<CComb>(L"A"), 0);
}

TEST_F(CombTest, UndoAndRedoOfAddChangeAndDelete)
{
    doc.PushUndoLevel(0);
    doc.AddComb(L"A", 0, 1.0);
    doc.AddComb(L"B", 1, 2.0);

    doc.PushUndoLevel(0);
    doc.RecordChange<CComb>(1);
    ASSERT_EQ(doc.GetUndoList().back()->m_nCode, 76);
    doc.GetComb(1)->SetName(L"B2");
    doc.GetComb(1)->m_dFactor[0] = 3.0;

    doc.PushUndoLevel(0);
    doc.DeleteComb(0);
    ASSERT_EQ(doc.GetUndoList().back()->m_nCode, 44);
    EXPECT_EQ(doc.m_ZUV.m_nComb, 1);

    doc.OnEditUndo(); // the deletion
    ASSERT_EQ(doc.m_ZUV.m_nComb, 2);
    EXPECT_EQ(doc.GetOutputLoadName(0), CString(L"A"));
    doc.OnEditUndo(); // the change
    EXPECT_EQ(doc.GetOutputLoadName(1), CString(L"B"));
    EXPECT_EQ(doc.GetComb(1)->m_dFactor[0], 2.0);
    doc.OnEditUndo(); // the additions
    EXPECT_EQ(doc.m_ZUV.m_nComb, 0);

    doc.OnEditRedo();
    doc.OnEditRedo();
    EXPECT_EQ(doc.GetOutputLoadName(1), CString(L"B2"));
    EXPECT_EQ(doc.GetComb(1)->m_dFactor[0], 3.0);
    doc.OnEditRedo();
    EXPECT_EQ(doc.m_ZUV.m_nComb, 1);
    EXPECT_EQ(doc.GetOutputLoadName(0), CString(L"B2"));
}

TEST_F(CombTest, ClearResultsDeletesTheResultRecords)
{
    doc.m_DispArray.Add(new CDisp);
    doc.m_StrsArray.Add(new CStrs);
    doc.m_SprtArray.Add(new CSprt);
    doc.m_bResults = TRUE;
    EXPECT_TRUE(doc.ClearResults());
    EXPECT_EQ(doc.m_DispArray.GetSize(), 0);
    EXPECT_EQ(doc.m_StrsArray.GetSize(), 0);
    EXPECT_EQ(doc.m_SprtArray.GetSize(), 0);
    EXPECT_FALSE(doc.ClearResults());
}
