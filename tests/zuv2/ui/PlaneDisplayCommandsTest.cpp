// The plane document's display commands through the view's command map: the
// value display of the selected nodes and members (one undo step per element,
// recorded also when the word stays), render mode, the fit, the reset that
// keeps the zoom and the print range, a registered view replaced under its
// own name, and the detailed stress window opened on the shown case's entry
// of the list it offers.
#include "tests/zuv2/ui/PlaneViewFixture.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Results.h"
#include "zuv2/ui/PlaneDisplayCommands.h"
#include "zuv_ui/DisplayCommandKit.h"

namespace {

using namespace zuv2;

class PlaneDisplayCommands : public PlaneViewFixture {
protected:
    void Command(UINT id) { view->OnCommand(id, 0, nullptr); }
    CNode& NodeRecord(int i) { return *doc.PeekRecord<CNode>(i); }
    CMemb& Member(int i) { return *doc.PeekRecord<CMemb>(i); }

    ScriptedMessageBoxes boxes;
};

TEST_F(PlaneDisplayCommands, ValueDisplayRecordsEachElementButChangesTheWordOnce)
{
    NodeRecord(0).m_bSelected = true;
    NodeRecord(0).state = 0;
    const size_t before = doc.GetUndoList().size();
    Command(32972);
    EXPECT_EQ(NodeRecord(0).state, 0x1);
    Command(32972);
    EXPECT_EQ(NodeRecord(0).state, 0x1) << "the word changed once";
    EXPECT_EQ(doc.GetUndoList().size(), before + 2) << "two undo entries";
    EXPECT_EQ(doc.m_nUndoLevel, 2u);
    const struct {
        UINT command;
        int32_t state;
    } nodeCases[] = {{32974, 0x3}, {32973, 0x2}, {32975, 0x0}};
    for (const auto& c : nodeCases) {
        Command(c.command);
        EXPECT_EQ(NodeRecord(0).state, c.state) << c.command;
    }
    // Members: all three values, or none; undo gives the word back.
    Member(0).m_bSelected = true;
    Member(0).options = 3;
    Command(32977);
    EXPECT_EQ(Member(0).options, 0);
    Command(32976);
    EXPECT_EQ(Member(0).options, 7);
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(Member(0).options, 3);
    // Nothing selected: no level is opened.
    NodeRecord(0).m_bSelected = Member(0).m_bSelected = false;
    const UINT levels = doc.m_nUndoLevel;
    Command(32972);
    Command(32976);
    EXPECT_EQ(doc.m_nUndoLevel, levels);
}

TEST_F(PlaneDisplayCommands, RenderFitAndRedraw)
{
    Command(32968);
    EXPECT_EQ(doc.m_ViewPos.m_nRendering, 1);
    ui.Paint(*view); // the render form draws
    Command(32968);
    EXPECT_EQ(doc.m_ViewPos.m_nRendering, 0);
    Command(32987);
    EXPECT_NE(doc.m_ViewPos.m_nScale, 100);
    // With one node the fit does nothing.
    doc.DeleteMemb(0);
    doc.DeleteNode(1);
    doc.m_ViewPos.m_nScale = 100;
    Command(32987);
    EXPECT_EQ(doc.m_ViewPos.m_nScale, 100);
}

TEST_F(PlaneDisplayCommands, ResetKeepsZoomAndPrintRangeAndAReplacedViewKeepsItsName)
{
    doc.m_ViewPos.m_nScale = 250;
    doc.m_ViewPos.m_ptOrigin = CPoint(-120, 300);
    doc.m_ViewPos.m_rcPrint = CRect(100, -2000, 30000, 5000);
    doc.m_ViewPos.m_nOutputLoad = 0;
    doc.m_ViewPos.m_strDigits = L"555222222";
    boxes.Plan(IDNO);
    Command(34037);
    EXPECT_EQ(doc.m_ViewPos.m_strDigits, CString(L"555222222"));
    boxes.Plan(IDYES);
    Command(34037);
    EXPECT_EQ(boxes.Texts().back(), LoadResString(3174));
    const CViewPos defaults;
    EXPECT_EQ(doc.m_ViewPos.m_strDigits, defaults.m_strDigits);
    EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, -1);
    EXPECT_EQ(doc.m_ViewPos.m_nScale, 250);
    EXPECT_EQ(doc.m_ViewPos.m_ptOrigin, CPoint(-120, 300));
    EXPECT_EQ(doc.m_ViewPos.m_rcPrint, CRect(100, -2000, 30000, 5000));

    doc.AddViewPos(L"南面");
    doc.AddViewPos(L"東面の長い名前");
    doc.m_ViewPos.SetName(L"現在");
    display_commands::ReplaceViewPos(doc, 1);
    EXPECT_EQ(doc.m_ViewPosArray[1]->GetName(), CString(L"東面の長い名前"));
    EXPECT_EQ(doc.m_ViewPosArray[1]->m_nScale, 250);
    EXPECT_EQ(doc.m_ViewPosArray[0]->GetName(), CString(L"南面"));

    // Without registered views the commands only say so.
    for (CViewPos* v : doc.m_ViewPosArray)
        delete v;
    doc.m_ViewPosArray.RemoveAll();
    boxes.Clear();
    Command(32989);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], LoadResString(3169));
}

TEST_F(PlaneDisplayCommands, TheDetailedStressWindowOpensOnTheShownCasesEntry)
{
    // Cases on basic loads 0, 5 (without results) and 1.
    doc.AddComb(L"A", 0, 1.0);
    doc.AddComb(L"B", 5, 1.0);
    doc.AddComb(L"C", 1, 1.0);
    for (int load = 0; load < 2; ++load)
        for (int n = 0; n < doc.GetRecordCount<CNode>(); ++n)
            doc.m_DispArray.Add(new CDisp);
    doc.m_bResults = TRUE;
    ASSERT_EQ(doc.GetStoredLoadCount(), 2);

    std::vector<DetailStressRequest> opened;
    SetDetailStressOpener([&](CZUV2Doc&, const DetailStressRequest& r, CWnd*) { opened.push_back(r); });
    Command(32960);
    EXPECT_TRUE(opened.empty()) << "no member selected";
    Member(0).m_bSelected = true;
    doc.UpdateSelectionFlags();
    const struct {
        int shown;
        int row;
    } cases[] = {{2, 1}, {0, 0}, {-1, 0}, {1, 0}};
    for (const auto& c : cases) {
        doc.m_ViewPos.m_nOutputLoad = c.shown;
        Command(32960);
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back().member, 0);
        ASSERT_EQ(opened.back().cases.size(), 2u) << "A and C";
        EXPECT_EQ(opened.back().initialRow, c.row) << "shown " << c.shown;
    }
    SetDetailStressOpener(nullptr);
    doc.m_bResults = FALSE; // the displacements were not made by an analysis
    for (CDisp* d : doc.m_DispArray)
        delete d;
    doc.m_DispArray.RemoveAll();
}

} // namespace
