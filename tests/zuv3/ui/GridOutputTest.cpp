// The grid of the running program over the real document: Ctrl+V pastes a
// block as one undo step, Ctrl+C copies it back, and the printed table
// carries the document's title line and the program line.
#include "tests/zuv3/ui/UiFixture.h"

#include "framework/ui/Clipboard.h"
#include "framework/ui/Print.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Node.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv3/ui/ZUV3GridView.h"
#include "zuv3/view/ViewPrinting.h"
#include "zuv_ui/GridCommands.h"

#include <algorithm>

namespace {

// Every test starts with the program running, the node table shown in the grid, the grid active,
// and one empty node row added.
class GridOutputTest : public Zuv3ProgramTest {
protected:
    void SetUp() override
    {
        Zuv3ProgramTest::SetUp();
        Start();
        ASSERT_NE(frame, nullptr);
        grid = dynamic_cast<CZUV3GridView*>(frame->GridPane());
        ASSERT_NE(grid, nullptr);
        frame->Target().SetGridKind(CZUV3Doc::kGridNodes);
        frame->SetActiveView(grid); // as a click into the grid makes it
        // The single row added here is what the paste test's undo returns to.
        ASSERT_TRUE(grid->OnCommand(gridcmd::kNewRow, CN_COMMAND, nullptr));
    }
    void TearDown() override
    {
        // The print handler is cleared so the one the print test installs does not outlive that
        // test.
        SetPrintDialogHandler(nullptr);
        Zuv3ProgramTest::TearDown();
    }
    void Key(UINT vk, BYTE modifiers = 0)
    {
        // Pumping after the key lets its handlers run before the test checks the result.
        ui.PressKey(vk, modifiers);
        ui.Pump();
    }
    CZUV3GridView* grid = nullptr;
};

} // namespace

TEST_F(GridOutputTest, CtrlVPastesRowsAsOneStepAndCtrlCCopiesThemBack)
{
    // A 3 by 3 block with tabs between cells; the last cell is a formula that evaluates to 900.
    ASSERT_TRUE(CopyTextToClipboard(L"100\t200\t300\r\n400\t500\t600\r\n700\t800\t=3*300\r\n"));
    // Grid row 1 is the first record, because row 0 of the grid holds the titles.
    grid->SetSelection(CNode::kColX, 1, CNode::kColX, 1);
    const UINT level = doc->m_nUndoLevel;
    Key('V', FCONTROL);
    ASSERT_EQ(doc->GetGridRowCount(), 3);
    // Values are typed in cm and stored times 100, so 500 becomes 50000.
    EXPECT_EQ(doc->PeekRecord<CNode>(1)->m_nY, 50000) << "500 cm";
    EXPECT_EQ(doc->PeekRecord<CNode>(2)->m_nZ, 90000) << "=3*300 cm";
    // The two rows added and all the cells written count as a single undo step.
    EXPECT_EQ(doc->m_nUndoLevel, level + 1);
    // After the paste, the selection covers the pasted block, ending at grid row 3 in the Z
    // column.
    EXPECT_EQ(grid->GetCornerRow(), 3);
    EXPECT_EQ(grid->GetCornerColumn(), CNode::kColZ);

    Key('C', FCONTROL);
    CString copied;
    ASSERT_TRUE(PasteTextFromClipboard(copied));
    CString expected;
    // The expected text is built from the document's own cell text, with tabs between columns and
    // CRLF after each row.
    for (int row = 0; row < 3; ++row) {
        for (int column = CNode::kColX; column <= CNode::kColZ; ++column) {
            CString cell;
            doc->GetGridCellText(row, column, cell);
            expected += (column > CNode::kColX ? L"\t" : L"") + cell;
        }
        expected += L"\r\n";
    }
    EXPECT_EQ(copied, expected);

    // One undo takes back the whole paste, leaving the single row with x equal to 0.
    doc->OnEditUndo();
    EXPECT_EQ(doc->GetGridRowCount(), 1);
    EXPECT_EQ(doc->PeekRecord<CNode>(0)->m_nX, 0);
}

TEST_F(GridOutputTest, ThePrintedTableCarriesTheDocumentsLines)
{
    doc->m_ZUV.m_strProject = L"事務所";
    doc->m_ZUV.m_strTitle = L"Ａ棟";
    doc->m_nProgramDataVersion = 374;
    // The handler accepts the print dialog without a user.
    SetPrintDialogHandler([](PrintDialogRequest&) { return true; });
    for (const bool title : {false, true}) {
        // The project and title line is drawn only when the kTitle option is set, while the
        // version line and the page counter are drawn either way.
        doc->m_nPageOptions = title ? printopt::kTitle : 0;
        const size_t jobs = ui.PrintedJobs().size();
        ASSERT_TRUE(grid->OnCommand(ID_FILE_PRINT, CN_COMMAND, nullptr));
        ASSERT_EQ(ui.PrintedJobs().size(), jobs + 1);
        const PrintedJob& job = *ui.PrintedJobs().back();
        // One row, the node table's columns in bands across the pages.
        ASSERT_GE(job.pages.size(), 2u);
        std::vector<CString> texts;
        for (const auto& r : job.pages[0]->GetRecords())
            if (r.op == CRecordingDC::Op::DrawText)
                texts.push_back(r.text);
        auto drew = [&](const CString& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
        EXPECT_EQ(drew(L"事務所：Ａ棟"), title);
        EXPECT_TRUE(drew(PrintVersionLine(*doc))) << title;
        // The page counter shows page 1 of the page count, left-aligned in 4 places and followed
        // by two spaces.
        EXPECT_TRUE(drew(CString::Formatted(L"1/%-4u  ", static_cast<unsigned>(job.pages.size())))) << title;
    }
}

TEST_F(GridOutputTest, APreviewOfTheGridKeepsTheToolbarCombos)
{
    CComboBox* sections = frame->Combo(zuv3ui::ID_COMBO_SECTION);
    ASSERT_TRUE(sections);
    const int selected = sections->GetCurSel();
    ASSERT_TRUE(grid->OnCommand(ID_FILE_PRINT_PREVIEW, CN_COMMAND, nullptr));
    CPreviewView* preview = GetPrintPreview(*frame);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->GetPrintView(), grid);
    EXPECT_GE(preview->GetPageCount(), 2u) << "the node table's bands";
    EndPrintPreview(*frame);
    ui.Pump();
    EXPECT_FALSE(GetPrintPreview(*frame));
    // Opening and closing the preview must leave the section combo's selection unchanged.
    EXPECT_EQ(sections->GetCurSel(), selected);
    EXPECT_TRUE(boxes.Texts().empty());
}
