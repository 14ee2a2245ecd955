// The progress window of the plane program's long operations, headless: the
// percentage it shows, and that nothing but its Cancel acts while it is up
// (a key an editor handed the grid waits, the frames take no commands).
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Frame.h"
#include "zuv2/loads/NLoad.h"
#include "zuv_ui/GridEdit.h"
#include "zuv_ui/GridView.h"
#include "zuv_ui/ProgressDlg.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv_ui/SharedDialogs.h"
#include "zuv_ui/WindowIds.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zuv2;

namespace {

class PlaneProgressTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        zuvui::RegisterSharedDialogs(PlaneSharedDialogIds());
        ASSERT_TRUE(main.LoadFrame(0));
        main.ShowWindow(SW_SHOW);
    }
    void TearDown() override { main.DestroyWindow(); }

    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
    CFrameWnd main;
};

TEST_F(PlaneProgressTest, ThePercentageStaysWithinTheRange)
{
    struct Case {
        int pos;
        const wchar_t* shown;
    };
    const Case cases[] = {{0, L"0%"}, {50, L"50%"}, {100, L"100%"}, {105, L"100%"}, {-3, L"0%"}};
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(&main));
    EXPECT_EQ(dlg.GetWindowTextValue(), CString(L"計算中"));
    for (const Case& c : cases) {
        dlg.SetPos(c.pos);
        EXPECT_EQ(dlg.GetDlgItemTextValue(zuvui::IDC_PROGRESS_PERCENT), CString(c.shown)) << c.pos;
    }
}

// An entry the user ended with Enter just before the operation started: the
// key the edit box posted to the grid waits until the window is gone, so the
// table does not change under the operation; Cancel acts meanwhile.
TEST_F(PlaneProgressTest, OnlyCancelActsWhileTheWindowIsUp)
{
    Frame(2);
    CNLoad load;
    load.m_dPX = 10.0;
    doc.AddNLoad(load);
    doc.m_GridKind = CZUV2Doc::kGridNodalLoads;
    CDocument target;
    CFrameWnd gridFrame;
    CCreateContext context;
    context.m_pCurrentDoc = &target;
    context.m_newView = [this] { return std::make_unique<CGridView>(doc); };
    ASSERT_TRUE(gridFrame.LoadFrame(9612, 0, nullptr, &context));
    gridFrame.ShowWindow(SW_SHOW);
    auto* grid = dynamic_cast<CGridView*>(gridFrame.GetActiveView());
    ASSERT_NE(grid, nullptr);
    grid->OnInitialUpdate();
    grid->SetFocus();
    grid->SetSelection(CNLoad::kColPX, 1, CNLoad::kColPX, 1);
    ASSERT_TRUE(grid->BeginCellEdit());
    grid->EditBox().UserTyped(L"77");
    grid->PostMessage(kGridEditorKey, VK_RETURN, 0);

    CString cell;
    {
        ProgressWindow progress(&main);
        EXPECT_FALSE(main.IsWindowEnabled());
        EXPECT_FALSE(gridFrame.IsWindowEnabled()) << "another frame takes no commands either";
        progress.SetPos(40);
        ui.Pump();
        doc.GetGridCellText(0, CNLoad::kColPX, cell);
        EXPECT_EQ(cell, L"10");
        EXPECT_FALSE(doc.CanUndo());
        progress.Dialog().GetDlgItemAs<CButton>(IDCANCEL)->UserClicked();
        EXPECT_TRUE(progress.CancelRequested());
    }
    EXPECT_TRUE(main.IsWindowEnabled());
    EXPECT_TRUE(gridFrame.IsWindowEnabled());
    // Then the grid gets its key.
    ui.Pump();
    doc.GetGridCellText(0, CNLoad::kColPX, cell);
    EXPECT_EQ(cell, L"77");
    EXPECT_TRUE(doc.CanUndo());
    gridFrame.DestroyWindow();
}

} // namespace
