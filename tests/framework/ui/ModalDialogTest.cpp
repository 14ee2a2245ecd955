// Modal and modeless dialogs on the headless window system: scripts answer
// them, the owner is disabled while one runs, and the controls notify the
// dialog as a user's actions do on screen.
#include "UiTestSupport.h"

#include "framework/ui/Dialog.h"
#include "framework/ui/WinApp.h"

// A namespace of its own: the tests build in batches with their neighbours.
namespace modal_dialog_test {

namespace {

constexpr UINT kListDialog = 9400;
constexpr UINT kOther = 9401;

enum : UINT {
    kList = 1288,
    kUp = 1043,
    kDown = 1044,
    kDelete = 1045,
    kEdit = 1337,
    kSpin = 1601,
    kSpinBuddy = 1166,
    kRadioA = 1450,
    kRadioB = 1451,
    kRadioC = 1452,
    kRadioD = 1453,
    kCombo = 1151,
};

void RegisterTemplates()
{
    DialogTemplate t;
    t.id = kListDialog;
    t.caption = L"データの並び替えダイアログ";
    t.size = CSize(220, 150);
    t.controls = {
        Control(ControlKind::ListBox, kList, L"", 7, 7, 120, 100),
        Control(ControlKind::PushButton, kUp, L"上へ", 140, 7, 50, 14),
        Control(ControlKind::PushButton, kDown, L"下へ", 140, 25, 50, 14),
        Control(ControlKind::PushButton, kDelete, L"削除", 140, 43, 50, 14),
        Control(ControlKind::Edit, kEdit, L"", 7, 110, 60, 12),
        Control(ControlKind::Edit, kSpinBuddy, L"", 80, 110, 30, 12, ES_NUMBER),
        Control(ControlKind::Spin, kSpin, L"", 110, 110, 10, 12, UDS_AUTOBUDDY | UDS_SETBUDDYINT),
        // Two radio groups: the second starts at a radio with WS_GROUP.
        Control(ControlKind::RadioButton, kRadioA, L"A", 140, 60, 40, 10),
        Control(ControlKind::RadioButton, kRadioB, L"B", 140, 72, 40, 10),
        Control(ControlKind::RadioButton, kRadioC, L"C", 140, 84, 40, 10, WS_GROUP),
        Control(ControlKind::RadioButton, kRadioD, L"D", 140, 96, 40, 10),
        Control(ControlKind::ComboBox, kCombo, L"", 140, 110, 60, 50, CBS_DROPDOWN),
        Control(ControlKind::PushButton, IDOK, L"OK", 40, 130, 50, 14, BS_DEFPUSHBUTTON),
        Control(ControlKind::PushButton, IDCANCEL, L"キャンセル", 100, 130, 50, 14),
    };
    RegisterDialogTemplate(t);
    DialogTemplate other;
    other.id = kOther;
    other.caption = L"選択";
    other.size = CSize(100, 60);
    other.controls = {Control(ControlKind::PushButton, IDOK, L"OK", 10, 40, 40, 14)};
    RegisterDialogTemplate(other);
}

// A list editor whose buttons follow the selection, with a log of the
// notifications it received.
class ListDialog : public CDialog {
public:
    explicit ListDialog(CWnd* parent = nullptr) : CDialog(kListDialog, parent) {}
    std::vector<CString> lines = {L"1 : 視点1", L"2 : 視点2", L"3 : 視点3"};
    std::vector<CString> log;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        auto* spin = GetDlgItemAs<CSpinButtonCtrl>(kSpin);
        spin->SetRange(1, 10);
        spin->SetPos(3);
        for (const CString& line : lines)
            List()->AddString(line);
        List()->SetCurSel(0);
        UpdateButtons();
        return TRUE;
    }
    void OnOK() override
    {
        lines.clear();
        for (int i = 0; i < List()->GetCount(); ++i)
            lines.push_back(List()->GetTextValue(i));
        CDialog::OnOK();
    }

protected:
    void DeclareCommands(CommandMap& map) override
    {
        CDialog::DeclareCommands(map);
        map.OnNotify(kList, LBN_SELCHANGE, [this] { log.push_back(L"selchange"); UpdateButtons(); });
        map.OnNotify(kList, LBN_DBLCLK, [this] { log.push_back(L"dblclk"); });
        map.OnNotify(kEdit, EN_CHANGE, [this] { log.push_back(L"change:" + GetDlgItemTextValue(kEdit)); });
        map.OnNotify(kEdit, EN_KILLFOCUS, [this] { log.push_back(L"killfocus"); });
        map.OnNotify(kSpinBuddy, EN_CHANGE, [this] { log.push_back(L"buddy:" + GetDlgItemTextValue(kSpinBuddy)); });
        map.OnNotify(kCombo, CBN_EDITCHANGE, [this] { log.push_back(L"edit:" + GetDlgItemTextValue(kCombo)); });
        map.On(kUp, [this] { Move(-1); });
        map.On(kDown, [this] { Move(1); });
        map.On(kDelete, [this] {
            List()->DeleteString(static_cast<UINT>(List()->GetCurSel()));
            List()->SetCurSel(0);
            UpdateButtons();
        });
    }

private:
    CListBox* List() const { return GetDlgItemAs<CListBox>(kList); }
    void Move(int step)
    {
        int i = List()->GetCurSel();
        CString text = List()->GetTextValue(i);
        List()->DeleteString(static_cast<UINT>(i));
        List()->InsertString(i + step, text);
        List()->SetCurSel(i + step);
        UpdateButtons();
    }
    void UpdateButtons()
    {
        int n = List()->GetCount(), i = List()->GetCurSel();
        GetDlgItem(kUp)->EnableWindow(n > 1 && i > 0);
        GetDlgItem(kDown)->EnableWindow(n > 1 && i >= 0 && i < n - 1);
        GetDlgItem(kDelete)->EnableWindow(n > 0);
    }
};

class ModalDialogTest : public HeadlessUiTest {
protected:
    void SetUp() override { RegisterTemplates(); }
};

TEST_F(ModalDialogTest, OKAndCancelReturnTheirResultsAndOnlyOKTakesTheValues)
{
    for (int result : {IDOK, IDCANCEL}) {
        ListDialog dlg;
        ui.ExpectDialog(kListDialog, [&](DialogDriver& d) {
            d.Select(kList, 2);
            d.Click(kUp);
            EXPECT_EQ(d.Items(kList), (std::vector<CString>{L"1 : 視点1", L"3 : 視点3", L"2 : 視点2"}));
            EXPECT_EQ(d.Selection(kList), 1);
            if (result == IDOK)
                d.PressOK();
            else
                d.PressCancel();
        });
        EXPECT_EQ(dlg.DoModal(), result);
        std::vector<CString> expected = result == IDOK
            ? std::vector<CString>{L"1 : 視点1", L"3 : 視点3", L"2 : 視点2"}
            : std::vector<CString>{L"1 : 視点1", L"2 : 視点2", L"3 : 視点3"};
        EXPECT_EQ(dlg.lines, expected);
        EXPECT_FALSE(dlg.IsCreated());
    }
}

TEST_F(ModalDialogTest, ButtonsFollowTheSelectionAndADisabledButtonCannotBeClicked)
{
    ListDialog dlg;
    dlg.lines = {L"1 : 視点1"};
    ui.ExpectDialog(kListDialog, [](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(kUp));
        EXPECT_FALSE(d.IsEnabled(kDown));
        EXPECT_TRUE(d.IsEnabled(kDelete));
        d.Click(kDelete);
        EXPECT_TRUE(d.Items(kList).empty());
        EXPECT_FALSE(d.IsEnabled(kDelete));
        d.PressOK();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.lines.empty());
    EXPECT_TRUE(ui.DriverErrors().empty());

    // A script that clicks a greyed button is told so and nothing happens.
    ListDialog second;
    ui.ExpectDialog(kListDialog, [](DialogDriver& d) {
        d.Click(kUp);
        d.PressCancel();
    });
    second.DoModal();
    ASSERT_EQ(ui.DriverErrors().size(), 1u);
    EXPECT_NE(ui.DriverErrors()[0].Find(L"disabled"), -1);
    ui.ClearDriverErrors();
}

TEST_F(ModalDialogTest, ControlsNotifyTheDialogAsOnScreen)
{
    ListDialog dlg;
    ui.ExpectDialog(kListDialog, [](DialogDriver& d) {
        d.Type(kEdit, L"Y1");
        d.DoubleClick(kList, 1);
        d.Step(kSpin, 2);
        d.Type(kCombo, L"0.29");
        d.PressCancel();
    });
    dlg.DoModal();
    std::vector<CString> expected = {
        L"buddy:3",      // the spin writes its position into its buddy at start
        L"change:Y1",    // typing
        L"killfocus",    // the list takes the focus
        L"selchange",    // a double click selects first
        L"dblclk",
        L"buddy:5",      // two steps up
        L"edit:0.29",
    };
    // The initial selection was set by the program: no notification.
    EXPECT_EQ(dlg.log, expected);
}

TEST_F(ModalDialogTest, RadioButtonsClearTheirOwnGroupOnly)
{
    ListDialog dlg;
    ui.ExpectDialog(kListDialog, [](DialogDriver& d) {
        d.Click(kRadioA);
        d.Click(kRadioD);
        EXPECT_EQ(d.Check(kRadioA), 1);
        EXPECT_EQ(d.Check(kRadioD), 1);
        d.Click(kRadioB);
        d.Click(kRadioC);
        EXPECT_EQ(d.Check(kRadioA), 0);
        EXPECT_EQ(d.Check(kRadioB), 1);
        EXPECT_EQ(d.Check(kRadioC), 1);
        EXPECT_EQ(d.Check(kRadioD), 0);
        d.PressCancel();
    });
    dlg.DoModal();
}

TEST_F(ModalDialogTest, TheOwnerIsDisabledWhileTheDialogRunsAndFocusReturnsAfterwards)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(L"frame", 0, CRect(0, 0, 400, 300), nullptr, 0));
    CEdit field;
    ASSERT_TRUE(field.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &frame, 10));
    field.SetFocus();
    ListDialog dlg(&frame);
    ui.ExpectDialog(kListDialog, [&](DialogDriver& d) {
        EXPECT_FALSE(frame.IsWindowEnabled());
        d.PressOK();
    });
    dlg.DoModal();
    EXPECT_TRUE(frame.IsWindowEnabled());
    EXPECT_EQ(CWnd::GetFocus(), &field);
}

TEST_F(ModalDialogTest, ADialogWithoutAScriptIsCancelledAndReported)
{
    ListDialog dlg;
    ui.ExpectDialog(kOther, [](DialogDriver& d) { d.PressOK(); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(ui.Unscripted(), std::vector<CString>{L"dialog 9400"});
    // The script waits for its own dialog.
    EXPECT_EQ(ui.PendingScripts(), 1u);
    CDialog other(kOther);
    EXPECT_EQ(other.DoModal(), IDOK);
    EXPECT_EQ(ui.PendingScripts(), 0u);
}

TEST_F(ModalDialogTest, AMissingTemplateCannotRun)
{
    CDialog missing(9499);
    EXPECT_EQ(missing.DoModal(), -1);
}

TEST_F(ModalDialogTest, AModelessDialogLivesUntilItIsDestroyed)
{
    ListDialog dlg;
    ASSERT_TRUE(dlg.Create(kListDialog));
    EXPECT_TRUE(dlg.IsWindowVisible());
    auto* list = dlg.GetDlgItemAs<CListBox>(kList);
    ASSERT_NE(list, nullptr);
    list->UserSelected(2);
    EXPECT_EQ(dlg.log.back(), CString(L"selchange"));
    // Cancel hides a modeless dialog; its window stays until destroyed.
    dlg.OnCommand(IDCANCEL, BN_CLICKED, nullptr);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_TRUE(dlg.IsCreated());
    dlg.DestroyWindow();
    EXPECT_EQ(dlg.GetDlgItem(kList), nullptr);
}

TEST_F(ModalDialogTest, SettingAnEditsTextNotifiesAndATypedTextStopsAtTheLimit)
{
    ListDialog dlg;
    ui.ExpectDialog(kListDialog, [&](DialogDriver& d) {
        auto* edit = d.Dialog().GetDlgItemAs<CEdit>(kEdit);
        edit->LimitText(10);
        edit->SetWindowText(L"programmatic text over ten");
        EXPECT_EQ(dlg.log.back(), CString(L"change:programmatic text over ten"));
        d.Type(kEdit, L"ABCDEFGHIJKL");
        EXPECT_EQ(d.Text(kEdit), CString(L"ABCDEFGHIJ"));
        d.PressCancel();
    });
    dlg.DoModal();
}

// A dialog's own menu gets the states of the dialog's update handlers when
// it opens, as a frame's menu does; what nobody handles is grey.
TEST_F(ModalDialogTest, ADialogsMenuTakesTheStatesOfItsUpdateHandlers)
{
    constexpr UINT kViewerMenu = 9410, kViewer = 9411;
    enum : UINT { kClose = 34052, kSave = 34051, kSelectAll = 34004, kCopy = 34003, kOrphan = 34099 };
    RegisterMenu(kViewerMenu, {MenuPopup(L"ファイル", {MenuItem(L"保存", kSave), MenuItem(L"閉じる", kClose)}),
                               MenuPopup(L"編集", {MenuItem(L"全てを選択", kSelectAll), MenuItem(L"コピー", kCopy),
                                                   MenuItem(L"無い", kOrphan)})});
    DialogTemplate t;
    t.id = kViewer;
    t.caption = L"簡易テキストビューワ";
    t.size = CSize(300, 200);
    t.style = WS_THICKFRAME;
    t.menuId = kViewerMenu;
    t.controls = {Control(ControlKind::Edit, 1199, L"", 0, 0, 300, 200, ES_MULTILINE | ES_READONLY)};
    RegisterDialogTemplate(t);

    struct Viewer : CDialog {
        Viewer() : CDialog(9411) {}
        CString fileName;
        void DeclareCommands(CommandMap& map) override
        {
            CDialog::DeclareCommands(map);
            map.On(34052, [this] { EndDialog(IDOK); });
            map.On(34051, [] {});
            map.OnUpdate(34051, [this](CCmdUI* ui) { ui->Enable(!fileName.IsEmpty()); });
            map.On(34004, [this] { GetDlgItemAs<CEdit>(1199)->SetSel(0, -1); });
            map.On(34003, [] {});
            map.OnUpdate(34003, [this](CCmdUI* ui) {
                int a = 0, b = 0;
                GetDlgItemAs<CEdit>(1199)->GetSel(a, b);
                ui->Enable(b > a);
            });
        }
    } viewer;
    ui.ExpectDialog(kViewer, [&](DialogDriver& d) {
        d.Dialog().SetDlgItemText(1199, L"節点重量\r\n");
        d.Dialog().GetDlgItemAs<CEdit>(1199)->SetSel(0, 0);
        MenuSnapshot file = SnapshotMenu(*ui.OpenMenu(d.Dialog(), 0));
        EXPECT_FALSE(file.Find(kSave)->enabled) << "no file name";
        EXPECT_TRUE(file.Find(kClose)->enabled);
        MenuSnapshot edit = SnapshotMenu(*ui.OpenMenu(d.Dialog(), 1));
        EXPECT_FALSE(edit.Find(kCopy)->enabled) << "nothing selected";
        EXPECT_FALSE(edit.Find(kOrphan)->enabled) << "no handler";
        EXPECT_TRUE(ui.ChooseMenuCommand(d.Dialog(), kSelectAll));
        edit = SnapshotMenu(*ui.OpenMenu(d.Dialog(), 1));
        EXPECT_TRUE(edit.Find(kCopy)->enabled);
        EXPECT_TRUE(ui.ChooseMenuCommand(d.Dialog(), kClose));
    });
    EXPECT_EQ(viewer.DoModal(), IDOK);
}

TEST_F(ModalDialogTest, AWindowsDeviceContextMeasuresUntilItIsGivenBack)
{
    ListDialog dlg;
    ASSERT_TRUE(dlg.Create(kListDialog));
    CDC* dc = dlg.GetDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_GT(dc->GetTextExtent(L"節点").cx, 0);
    EXPECT_EQ(dlg.ReleaseDC(dc), 1);
    EXPECT_EQ(dlg.ReleaseDC(dc), 0);
    dlg.DestroyWindow();
}

} // namespace

} // namespace modal_dialog_test
