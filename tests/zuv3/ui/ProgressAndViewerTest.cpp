// The progress window of long operations and the text viewer of lists.
#include "tests/zuv3/ui/UiFixture.h"

#include "framework/base/Cp932.h"
#include "framework/base/File.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Frame.h"
#include "framework/ui/Menu.h"
#include "tests/support/TestFolder.h"
#include "zuv_ui/EditDlg.h"
#include "zuv_ui/ProgressDlg.h"
#include "zuv3/ui/UiIds.h"

#include <fstream>
#include <iterator>
#include <string>

using namespace zuv3ui;

namespace {

// Fixture that gives each test an owner frame, because the progress dialog is created against it
// and several tests read whether that frame is enabled.
class ProgressTest : public Zuv3UiTest {
protected:
    void SetUp() override
    {
        Zuv3UiTest::SetUp();
        // The frame must exist before any test passes it to Create, and before IsWindowEnabled is
        // read on it.
        owner.LoadFrame(0);
    }
    CFrameWnd owner;
};

TEST_F(ProgressTest, PercentagesOfPositionsStayWithinTheRange)
{
    struct Case {
        int pos;
        const wchar_t* shown;
    };
    // Positions outside 0..100 are clamped: 150 and 200 both show 100%, and -5 shows 0%. Position
    // 42 shows 42% unchanged.
    const Case cases[] = {{0, L"0%"}, {42, L"42%"}, {100, L"100%"}, {150, L"100%"}, {200, L"100%"}, {-5, L"0%"}};
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(&owner));
    // Before the first SetPos, the label reads " 0 %" with spaces, which is not the format SetPos
    // writes (0%).
    EXPECT_EQ(dlg.GetDlgItemTextValue(IDC_PROGRESS_PERCENT), CString(L" 0 %"));
    EXPECT_EQ(dlg.GetWindowTextValue(), CString(L"計算中"));
    for (const Case& c : cases) {
        dlg.SetPos(c.pos);
        EXPECT_EQ(dlg.GetDlgItemTextValue(IDC_PROGRESS_PERCENT), CString(c.shown)) << c.pos;
    }
}

// Clicks set a flag rather than adding to a count. CheckCancelButton reports that flag and clears
// it, so any number of clicks between two checks counts as one.
TEST_F(ProgressTest, TwoCancelsBeforeACheckCountOnce)
{
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(&owner));
    auto* cancel = dlg.GetDlgItemAs<CButton>(IDCANCEL);
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(dlg.CheckCancelButton());
    cancel->UserClicked();
    cancel->UserClicked();
    // A click leaves the dialog open, so the running operation decides when to stop.
    EXPECT_TRUE(dlg.IsCreated()); // Cancel only asks
    EXPECT_TRUE(dlg.CheckCancelButton());
    // The previous check consumed both clicks, so no request is left.
    EXPECT_FALSE(dlg.CheckCancelButton());
    cancel->UserClicked();
    EXPECT_TRUE(dlg.CheckCancelButton());
}

// Create disables the owner and destroying the dialog enables it again. If the owner was already
// disabled, the dialog leaves it as it was.
TEST_F(ProgressTest, TheOwnerIsDisabledWhileTheWindowIsUpAndStaysAsItWasFound)
{
    {
        CProgressDlg dlg;
        ASSERT_TRUE(dlg.Create(&owner));
        EXPECT_FALSE(owner.IsWindowEnabled());
        dlg.DestroyWindow();
        EXPECT_TRUE(owner.IsWindowEnabled());
    }
    owner.EnableWindow(FALSE);
    {
        CProgressDlg dlg;
        ASSERT_TRUE(dlg.Create(&owner));
        // The owner was disabled before Create, so the dialog records that it did not disable the
        // owner itself.
        EXPECT_FALSE(dlg.IsOwnerDisabled());
    }
    // The dialog has been destroyed, and the owner stays disabled as it was found.
    EXPECT_FALSE(owner.IsWindowEnabled());
}

// ProgressWindow installs itself as the current sink while it exists. Status, position and cancel
// requests made through CurrentProgress reach its dialog, and the previous sink returns when it is
// destroyed.
TEST_F(ProgressTest, AProgressWindowIsTheCurrentSinkOfTheOperation)
{
    ProgressSink& before = CurrentProgress();
    {
        ProgressWindow progress(&owner);
        EXPECT_EQ(&CurrentProgress(), &progress);
        CurrentProgress().SetStatus(L"剛性マトリクスの作成中");
        CurrentProgress().SetPos(30);
        EXPECT_EQ(progress.Dialog().GetDlgItemTextValue(IDC_PROGRESS_STATUS), CString(L"剛性マトリクスの作成中"));
        EXPECT_EQ(progress.Dialog().GetDlgItemTextValue(IDC_PROGRESS_PERCENT), CString(L"30%"));
        progress.Dialog().GetDlgItemAs<CButton>(IDCANCEL)->UserClicked();
        EXPECT_TRUE(CurrentProgress().CancelRequested());
        EXPECT_FALSE(owner.IsWindowEnabled());
    }
    EXPECT_EQ(&CurrentProgress(), &before);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

// ---- text viewer ----

class ViewerTest : public Zuv3UiTest {};

// A text of 2 MB: Japanese lines with LF line ends.
CString BigText()
{
    // The loop stops at the first length of at least 2,097,152 characters, so the text always ends
    // with a whole line and its LF.
    std::wstring line = L"節点番号   12   X=1200.00  Y= 500.00  応力 My=-123.45 kN･m\n";
    std::wstring text;
    while (text.size() < 2 * 1024 * 1024)
        text += line;
    return CString(text.c_str());
}

std::string ReadBytes(const CString& path)
{
    // Binary mode keeps the CR LF bytes untranslated. The path is passed as UTF-8.
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(ViewerTest, ATwoMegabyteTextIsShownWholeAndSavedInCp932WithCrLf)
{
    TestFolder folder;
    const CString target = folder.Path() + L"一覧.txt";
    // This handler replaces the save-file dialog. It checks that the viewer offers its file name
    // and the txt extension, then answers with the target. The previous handler is restored after
    // DoModal.
    SaveFileHandler previous = SetSaveFileHandler([&](const SaveFileRequest& r, CString& chosen) {
        EXPECT_EQ(r.initialPath, CString(L"/data/model-eig.txt"));
        EXPECT_EQ(r.defaultExtension, CString(L"txt"));
        chosen = target;
        return true;
    });
    const CString text = BigText();
    CEditDlg dlg;
    dlg.m_strText = text;
    dlg.m_strFileName = L"/data/model-eig.txt";
    ui.ExpectDialog(IDD_TEXTVIEWER, [&](DialogDriver& d) {
        // Equal lengths show that the edit control holds the whole text, not a truncated part.
        EXPECT_EQ(d.Text(IDC_TEXT).GetLength(), text.GetLength());
        EXPECT_TRUE(ui.ChooseMenuCommand(d.Dialog(), ID_VIEWER_SAVE));
        EXPECT_TRUE(ui.ChooseMenuCommand(d.Dialog(), ID_VIEWER_CLOSE));
    });
    dlg.DoModal();
    SetSaveFileHandler(previous);

    // Expected bytes: a CR is inserted before each LF, then the text is converted to CP932.
    // Reserving twice the length covers a text made only of LFs.
    std::wstring crlf;
    crlf.reserve(text.GetLength() * 2);
    for (const wchar_t* c = text.GetString(); *c; ++c) {
        if (*c == L'\n')
            crlf += L'\r';
        crlf += *c;
    }
    EXPECT_EQ(ReadBytes(target), cp932::FromWide(crlf));
}

TEST_F(ViewerTest, ATextWithoutACp932FormIsRefusedAndNothingIsWritten)
{
    TestFolder folder;
    const CString target = folder.Path() + L"list.txt";
    // The Hangul line has no CP932 form. SaveText returns false, shows one message box that names
    // a Hangul character, and creates no file.
    EXPECT_FALSE(CEditDlg::SaveText(target, L"荷重一覧\n한국어 행\n"));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_GE(boxes.Texts()[0].Find(L"한"), 0);
    EXPECT_FALSE(CFile::Exists(target));
}

// With no m_strFileName set, Save is grey. Copy stays grey until Select All makes a selection.
TEST_F(ViewerTest, SaveIsGreyWithoutANameAndCopyUntilTextIsSelected)
{
    CEditDlg dlg;
    dlg.m_strText = L"固有周期\n";
    ui.ExpectDialog(IDD_TEXTVIEWER, [&](DialogDriver& d) {
        CMenu* bar = d.Dialog().GetMenu();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->GetMenuState(ID_VIEWER_SAVE, MF_BYCOMMAND) & MF_GRAYED);
        EXPECT_FALSE(ui.ChooseMenuCommand(d.Dialog(), ID_VIEWER_SAVE));
        // Nobody handles help (there are no topics): grey.
        EXPECT_TRUE(bar->GetMenuState(ID_HELP, MF_BYCOMMAND) & MF_GRAYED);
        // Menu index 2 is the one holding Copy. Opening it brings its item states up to date.
        CMenu* edit = ui.OpenMenu(d.Dialog(), 2);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->GetMenuState(ID_VIEWER_COPY, MF_BYCOMMAND) & MF_GRAYED);
        EXPECT_TRUE(ui.ChooseMenuCommand(d.Dialog(), ID_VIEWER_SELECT_ALL));
        // The menu is opened again so that the selection is reflected in the same edit pointer
        // read below.
        ui.OpenMenu(d.Dialog(), 2);
        EXPECT_FALSE(edit->GetMenuState(ID_VIEWER_COPY, MF_BYCOMMAND) & MF_GRAYED);
        EXPECT_TRUE(ui.ChooseMenuCommand(d.Dialog(), ID_VIEWER_COPY));
        EXPECT_EQ(ui.GetClipboard().text, CString(L"固有周期\n"));
        d.Close();
    });
    dlg.DoModal();
}

TEST_F(ViewerTest, TheViewerTakesTheSizeAskedForCentredOnTheDesktop)
{
    CEditDlg dlg;
    dlg.m_nWidth = 640;
    dlg.m_nHeight = 480;
    ui.ExpectDialog(IDD_TEXTVIEWER, [&](DialogDriver& d) {
        CRect r;
        d.Dialog().GetWindowRect(&r);
        const CRect desktop = ui.GetDesktopRect();
        EXPECT_EQ(r.Width(), 640);
        EXPECT_EQ(r.Height(), 480);
        // Example: on a desktop from 0 to 1920, left is (1920 - 640 - 0) / 2 = 640.
        EXPECT_EQ(r.left, (desktop.right - 640 - desktop.left) / 2);
        CRect edit;
        d.Control(IDC_TEXT)->GetClientRect(&edit);
        CRect client;
        d.Dialog().GetClientRect(&client);
        // The edit control fills the whole client area.
        EXPECT_EQ(edit.Size(), client.Size());
        d.Close();
    });
    dlg.DoModal();
}

} // namespace
