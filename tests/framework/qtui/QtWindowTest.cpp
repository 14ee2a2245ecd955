// The framework's windows on real Qt widgets (offscreen): a template dialog
// that refuses a value, menus with update-UI states, accelerators by focus,
// Japanese message boxes, a modeless dialog kept alive by pumping, views that
// receive mouse, paint and size, the clipboard. Pictures of the windows go
// into the build folder for a reviewer.
#include "framework/base/Services.h"
#include "framework/qt/QtUiBackend.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Frame.h"
#include "framework/ui/Print.h"
#include "framework/ui/PropertySheet.h"
#include "framework/ui/TreeCtrl.h"
#include "framework/ui/WinApp.h"
#include "tests/framework/qtui/QtScrolling.h"
#include "tests/support/TestPaths.h"
#include "tests/support/CStringPrinter.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Runs a step inside the modal loop that is about to start.
void Later(std::function<void()> step) { QTimer::singleShot(0, qApp, std::move(step)); }

// Saves a picture of a window for the reviewer.
void SavePicture(QWidget* widget, const char* name)
{
    ASSERT_NE(widget, nullptr);
    QPixmap picture = widget->window()->grab();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QString::fromStdString(TestPath(ZUV_TEST_OUTPUT_DIR "/")) + QString::fromUtf8(name) +
                             QStringLiteral(".png")));
}

template <class W>
W* WidgetOf(CWnd* wnd)
{
    return qobject_cast<W*>(QtUiBackend::WidgetOf(wnd));
}

constexpr UINT kCountDialog = 9700;
enum : UINT { kCount = 1199, kPrompt = 1532, kUnit = 1546, kAll = 1480, kKind = 1151 };

void RegisterCountDialog()
{
    DialogTemplate t;
    t.id = kCountDialog;
    t.caption = L"設定";
    t.fontFace = L"MS UI Gothic";
    t.fontPoints = 9;
    t.size = CSize(190, 96);
    t.controls = {
        Control(ControlKind::Static, kPrompt, L"求める固有値の次数：   10以下", 8, 8, 174, 18),
        Control(ControlKind::Edit, kCount, L"", 8, 30, 80, 12, ES_AUTOHSCROLL),
        Control(ControlKind::Static, kUnit, L"次", 92, 32, 30, 10),
        Control(ControlKind::CheckBox, kAll, L"全て共通", 8, 48, 80, 10),
        Control(ControlKind::ComboBox, kKind, L"", 100, 46, 80, 60, CBS_DROPDOWNLIST),
        Control(ControlKind::PushButton, IDOK, L"OK", 24, 74, 44, 14, BS_DEFPUSHBUTTON),
        Control(ControlKind::PushButton, IDCANCEL, L"キャンセル", 74, 74, 44, 14),
        Control(ControlKind::PushButton, ID_HELP, L"ヘルプ", 124, 74, 44, 14),
    };
    RegisterDialogTemplate(t);
}

class CountDialog : public CDialog {
public:
    CountDialog() : CDialog(kCountDialog) {}
    int count = 3;
    int all = 0;
    int kind = 1;
    BOOL OnInitDialog() override
    {
        auto* combo = GetDlgItemAs<CComboBox>(kKind);
        for (const wchar_t* s : {L"左揃え", L"中央揃え", L"右揃え"})
            combo->AddString(s);
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, kCount, count);
        DDV_MinMaxInt(pDX, count, 1, 10);
        DDX_Check(pDX, kAll, all);
        DDX_CBIndex(pDX, kKind, kind);
    }
};

TEST(QtDialogs, ATemplateDialogRefusesAnOutOfRangeValueAndKeepsTheFocusInTheField)
{
    RegisterCountDialog();
    ScriptedMessageBoxes boxes;
    CountDialog dlg;
    bool ran = false;
    Later([&] {
        ran = true;
        QWidget* window = QtUiBackend::WidgetOf(&dlg)->window();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        auto* edit = WidgetOf<QLineEdit>(dlg.GetDlgItem(kCount));
        auto* ok = WidgetOf<QPushButton>(dlg.GetDlgItem(IDOK));
        auto* check = WidgetOf<QCheckBox>(dlg.GetDlgItem(kAll));
        auto* combo = WidgetOf<QComboBox>(dlg.GetDlgItem(kKind));
        ASSERT_TRUE(edit && ok && check && combo);
        EXPECT_EQ(edit->text(), QStringLiteral("3"));
        EXPECT_EQ(combo->currentText(), QStringLiteral("中央揃え"));
        EXPECT_FALSE(WidgetOf<QPushButton>(dlg.GetDlgItem(ID_HELP))->isEnabled()) << "no help content: grey";
        // Controls stand where the template puts them, in dialog units.
        CSize base = dlg.GetBaseUnits();
        EXPECT_EQ(edit->geometry().topLeft(), QPoint(MulDiv(8, base.cx, 4), MulDiv(30, base.cy, 8)));

        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("20"));
        EXPECT_EQ(dlg.GetDlgItemTextValue(kCount), CString(L"20"));
        QTest::mouseClick(check, Qt::LeftButton, {}, check->rect().center());
        ok->click();
        EXPECT_TRUE(dlg.IsCreated() && !dlg.IsEnded());
        EXPECT_TRUE(edit->window()->isVisible());
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"1 から 10 までの整数を入力してください。"});
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(kCount));
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->selectedText(), QStringLiteral("20"));
        SavePicture(edit, "dialog-refusal");

        QTest::keyClicks(edit, QStringLiteral("7"));
        ok->click();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(ran);
    EXPECT_EQ(dlg.count, 7);
    EXPECT_EQ(dlg.all, 1);
}

TEST(QtDialogs, EscapeAndTheCloseBoxCancel)
{
    RegisterCountDialog();
    CountDialog dlg;
    Later([&] {
        QWidget* window = QtUiBackend::WidgetOf(&dlg)->window();
        QTest::keyClick(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    CountDialog second;
    Later([&] { QtUiBackend::WidgetOf(&second)->window()->close(); });
    EXPECT_EQ(second.DoModal(), IDCANCEL);
}

TEST(QtDialogs, MessageBoxesShowJapaneseStandardButtons)
{
    CString seen;
    Later([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        QAbstractButton* no = box->button(QMessageBox::No);
        ASSERT_TRUE(yes && no);
        seen = CString(yes->text().toStdWString()) + L"/" + CString(no->text().toStdWString());
        EXPECT_EQ(box->defaultButton(), no) << "MB_DEFBUTTON2";
        no->click();
    });
    int answer = AfxMessageBox(L"計算を中止しますか？", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_EQ(answer, IDNO);
    EXPECT_NE(seen.Find(L"はい"), -1) << seen.ToUtf8();
    EXPECT_NE(seen.Find(L"いいえ"), -1) << seen.ToUtf8();
}

// A modeless window with a bar and a cancel button, as a long operation
// shows: the operation pumps the queue and sees the click.
TEST(QtDialogs, AModelessDialogStaysAliveWhileAnOperationPumpsEvents)
{
    constexpr UINT kProgress = 9701;
    DialogTemplate t;
    t.id = kProgress;
    t.caption = L"計算中";
    t.size = CSize(200, 60);
    t.controls = {Control(ControlKind::Static, 1002, L"", 8, 6, 184, 10),
                  Control(ControlKind::Static, 1000, L" 0 %", 8, 18, 184, 10, SS_CENTER),
                  Control(ControlKind::Progress, 1001, L"", 8, 30, 184, 8),
                  Control(ControlKind::PushButton, IDCANCEL, L"キャンセル", 76, 42, 48, 14)};
    RegisterDialogTemplate(t);
    struct Progress : CDialog {
        bool cancel = false;
        void OnCancel() override { cancel = true; }
    } progress;
    ASSERT_TRUE(progress.Create(kProgress));
    auto* bar = progress.GetDlgItemAs<CProgressCtrl>(1001);
    auto* cancel = WidgetOf<QPushButton>(progress.GetDlgItem(IDCANCEL));
    ASSERT_TRUE(bar && cancel);
    int last = -1;
    for (int pos = 0; pos <= 100 && !progress.cancel; ++pos) {
        bar->SetPos(pos);
        progress.SetDlgItemText(1000, CString::Formatted(L"%d%%", pos));
        // The user clicks Cancel while the operation is at 40 %: the click
        // waits in Qt's queue until the operation pumps it.
        if (pos == 40)
            QTimer::singleShot(0, cancel, [cancel] { cancel->click(); });
        EXPECT_FALSE(progress.cancel);
        GetUiBackend().PumpWaitingMessages();
        last = pos;
    }
    EXPECT_TRUE(progress.cancel);
    EXPECT_EQ(last, 40);
    EXPECT_EQ(qobject_cast<QLabel*>(QtUiBackend::WidgetOf(progress.GetDlgItem(1000)))->text(), QStringLiteral("40%"));
    EXPECT_TRUE(progress.IsWindowVisible()) << "Cancel asks; the operation decides";
    SavePicture(cancel, "modeless-progress");
    progress.DestroyWindow();
}

TEST(QtDialogs, APropertySheetShowsItsPagesAsTabs)
{
    RegisterCountDialog();
    struct Page : CPropertyPage {
        Page() : CPropertyPage(kCountDialog) {}
        int count = 4;
        void DoDataExchange(CDataExchange* pDX) override
        {
            DDX_Text(pDX, kCount, count);
            DDV_MinMaxInt(pDX, count, 1, 10);
        }
    } first, second;
    int remembered = 1;
    CPropertySheet sheet(L"オプション");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.RememberActivePageIn(remembered);
    ScriptedMessageBoxes boxes;
    Later([&] {
        auto* tabs = qobject_cast<QTabWidget*>(QtUiBackend::WidgetOf(&sheet));
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->currentIndex(), 1);
        auto* edit = WidgetOf<QLineEdit>(second.GetDlgItem(kCount));
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("99"));
        tabs->setCurrentIndex(0); // refused: the sheet stays on the page
        EXPECT_EQ(tabs->currentIndex(), 1);
        EXPECT_EQ(boxes.Texts().size(), 1u);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("6"));
        tabs->setCurrentIndex(0);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        SavePicture(tabs, "property-sheet");
        sheet.OnCommand(IDOK, BN_CLICKED, nullptr);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(second.count, 6);
    EXPECT_EQ(remembered, 0);
}

// ---- frames, menus, accelerators, views ----

constexpr UINT kFrame = 9710;
constexpr UINT kGridKeys = 9711;
enum : UINT { kSelectMode = 32861, kAddMode = 32786, kNotBuilt = 32999, kRowsAll = 34001, kElementsAll = 32898 };

std::vector<CString> g_ran;

class TestView : public CView {
public:
    const wchar_t* name = L"view";
    std::vector<CString> mouse;
    int draws = 0;
    CSize size;
    bool drewOnQt = false;
    void OnDraw(CDC* dc) override
    {
        ++draws;
        drewOnQt = !dc->IsRecording();
        dc->TextOut(4, 4, name);
    }
    void OnLButtonDown(UINT flags, CPoint p) override
    {
        mouse.push_back(CString::Formatted(L"down %d,%d %s", p.x, p.y, (flags & MK_CONTROL) ? L"ctrl" : L""));
    }
    void OnSize(UINT, int cx, int cy) override { size = CSize(cx, cy); }
    // Printing: the page count given, or found while printing (the
    // preparation of the page after the last ends the printing).
    UINT pages = 1;
    bool openCount = false;
    std::vector<UINT> printed;
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        if (!openCount)
            info->SetMaxPage(pages);
        return DoPreparePrinting(info);
    }
    void OnPrepareDC(CDC*, CPrintInfo* info) override
    {
        if (info && openCount && info->m_nCurPage > pages)
            info->m_bContinuePrinting = FALSE;
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        printed.push_back(info->m_nCurPage);
        dc->TextOut(0, 0, name);
    }
    std::vector<UINT> scrolls; // the codes of both bars
    void OnHScroll(UINT code, UINT, CWnd*) override { scrolls.push_back(code); }
    void OnVScroll(UINT code, UINT pos, CWnd*) override
    {
        scrolls.push_back(code);
        if (code == SB_LINEDOWN)
            SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + 1);
        else if (code == SB_THUMBTRACK)
            SetScrollPos(SB_VERT, static_cast<int>(pos));
    }

protected:
    void DeclareCommands(CommandMap& map) override
    {
        map.On(kRowsAll, [this] { g_ran.push_back(CString(name) + L":rows"); });
    }
};

class TestFrame : public CFrameWnd {
public:
    int mode = 1;

protected:
    void DeclareCommands(CommandMap& map) override
    {
        CFrameWnd::DeclareCommands(map);
        map.On(kSelectMode, [this] { mode = 1; });
        map.On(kAddMode, [this] { mode = 0; });
        map.OnUpdate(kSelectMode, [this](CCmdUI* ui) { ui->SetCheck(mode == 1); });
        map.OnUpdate(kAddMode, [this](CCmdUI* ui) { ui->SetCheck(mode != 1); });
        map.On(kElementsAll, [] { g_ran.push_back(L"frame:elements"); });
        map.On(1003, [] {}); // keeps the coordinate pane enabled
    }
};

class QtFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_ran.clear();
        RegisterMenu(kFrame, {MenuPopup(L"編集(&E)", {MenuItem(L"要素の選択\tCtrl+E", kSelectMode),
                                                       MenuItem(L"部材の追加", kAddMode), MenuSeparator(),
                                                       MenuItem(L"未実装", kNotBuilt),
                                                       MenuItem(L"全て選択\tCtrl+A", kElementsAll)})});
        RegisterAccelerators(kFrame, {{FVIRTKEY | FCONTROL, 'A', kElementsAll}});
        RegisterAccelerators(kGridKeys, {{FVIRTKEY | FCONTROL, 'A', kRowsAll}});
        RegisterToolbar(kFrame, {{kAddMode, kSelectMode, ID_SEPARATOR, kNotBuilt}});
        ASSERT_TRUE(frame.LoadFrame(kFrame));
        ASSERT_TRUE(toolbar.CreateEx(&frame));
        ASSERT_TRUE(toolbar.LoadToolBar(kFrame));
        toolbar.SetButtonStyle(0, TBBS_CHECKGROUP);
        toolbar.SetButtonStyle(1, TBBS_CHECKGROUP);
        toolbar.SetWindowText(L"表示");
        ASSERT_TRUE(status.Create(&frame));
        const UINT panes[] = {ID_SEPARATOR, 1003};
        status.SetIndicators(panes, 2);
        status.SetPaneInfo(1, 1003, SBPS_NORMAL, 200);
        ASSERT_TRUE(splitter.CreateStatic(&frame, 2, 1));
        auto v = std::make_unique<TestView>();
        auto g = std::make_unique<TestView>();
        g->name = L"grid";
        view = v.get();
        grid = g.get();
        ASSERT_TRUE(splitter.CreateView(0, 0, std::move(v), CSize(0, 300), nullptr));
        ASSERT_TRUE(splitter.CreateView(1, 0, std::move(g), CSize(0, 0), nullptr));
        ASSERT_TRUE(grid->LoadAccelTable(kGridKeys));
        frame.InitialUpdateFrame();
        frame.MoveWindow(CRect(0, 0, 800, 600));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        QApplication::processEvents();
    }
    QMainWindow* Main() { return qobject_cast<QMainWindow*>(QtUiBackend::WidgetOf(&frame)->window()); }
    TestFrame frame;
    CToolBar toolbar;
    CStatusBar status;
    CSplitterWnd splitter;
    TestView* view = nullptr;
    TestView* grid = nullptr;
};

TEST_F(QtFrameTest, AnOpeningMenuShowsTheUpdateStates)
{
    QMainWindow* main = Main();
    ASSERT_NE(main, nullptr);
    QMenu* edit = main->menuBar()->actions().value(0)->menu();
    ASSERT_NE(edit, nullptr);
    emit edit->aboutToShow();
    auto find = [edit](const QString& text) -> QAction* {
        for (QAction* a : edit->actions())
            if (a->text().startsWith(text))
                return a;
        return nullptr;
    };
    ASSERT_TRUE(find(QStringLiteral("要素の選択")) && find(QStringLiteral("部材の追加")) && find(QStringLiteral("未実装")));
    EXPECT_TRUE(find(QStringLiteral("要素の選択"))->isChecked());
    EXPECT_FALSE(find(QStringLiteral("部材の追加"))->isChecked());
    EXPECT_FALSE(find(QStringLiteral("未実装"))->isEnabled()) << "a command not built stays grey";
    EXPECT_TRUE(find(QStringLiteral("全て選択"))->isEnabled());
    // Choosing an item runs its command; the next opening shows the change.
    find(QStringLiteral("部材の追加"))->trigger();
    EXPECT_EQ(frame.mode, 0);
    emit edit->aboutToShow();
    EXPECT_TRUE(find(QStringLiteral("部材の追加"))->isChecked());
    EXPECT_FALSE(find(QStringLiteral("要素の選択"))->isChecked());
}

TEST_F(QtFrameTest, TheFocusedWindowsAcceleratorTableWinsOverTheFrames)
{
    QWidget* gridHost = QtUiBackend::WidgetOf(grid)->parentWidget();
    QWidget* viewHost = QtUiBackend::WidgetOf(view)->parentWidget();
    grid->SetFocus();
    QTest::keyClick(gridHost, Qt::Key_A, Qt::ControlModifier);
    view->SetFocus();
    QTest::keyClick(viewHost, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(g_ran, (std::vector<CString>{L"grid:rows", L"frame:elements"}));
}

TEST_F(QtFrameTest, AKeyOfTheGridsTableTypedInAnEditorOfTheGridGoesToTheGrid)
{
    // The in-cell editor has no table of its own: Ctrl+A is the grid's
    // command, not the editor's select-all, and not the frame's.
    CEdit editor;
    ASSERT_TRUE(editor.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), grid, 1));
    editor.SetWindowText(L"600*2");
    editor.SetSel(0, 0);
    editor.SetFocus();
    auto* line = WidgetOf<QLineEdit>(&editor);
    ASSERT_NE(line, nullptr);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(g_ran, std::vector<CString>{L"grid:rows"});
    EXPECT_FALSE(line->hasSelectedText());
    // Other keys are the editor's.
    QTest::keyClicks(line, QStringLiteral("0"));
    EXPECT_EQ(editor.GetWindowTextValue(), CString(L"0600*2"));
}

// Ctrl+A is the frame's "全て選択"; typed into a field of a modal dialog
// over the frame (Qt's file dialog, a dialog of the program) it selects the
// field's text and runs nothing behind the dialog.
TEST_F(QtFrameTest, CtrlATypedInAFieldOfAModalDialogSelectsItsTextAndRunsNoCommandOfTheFrame)
{
    QMainWindow* main = Main();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    view->SetFocus();
    auto typeCtrlA = [](QLineEdit* field, const char* dialogName) {
        ASSERT_NE(field, nullptr) << dialogName;
        QWidget* dialog = field->window();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog)) << dialogName;
        field->setFocus(Qt::OtherFocusReason);
        field->setText(QStringLiteral("abc"));
        field->deselect();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(field->selectedText(), QStringLiteral("abc")) << dialogName;
        EXPECT_TRUE(dialog->isVisible()) << dialogName;
    };

    Later([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(qobject_cast<QFileDialog*>(dialog), nullptr);
        typeCtrlA(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), "file dialog");
        dialog->close();
    });
    CString chosen;
    EXPECT_FALSE(AskOpenFileName({}, chosen));
    EXPECT_TRUE(g_ran.empty()) << g_ran.front().ToUtf8();

    RegisterCountDialog();
    CountDialog dlg;
    Later([&] {
        typeCtrlA(WidgetOf<QLineEdit>(dlg.GetDlgItem(kCount)), "template dialog");
        QtUiBackend::WidgetOf(&dlg)->window()->close();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(g_ran.empty()) << g_ran.front().ToUtf8();
}

// A modal dialog disables its owner, as a running operation does: the frame
// takes no click and no key meanwhile (activated, it hands the activation to
// the dialog), and its toolbar still shows which buttons are grey.
TEST_F(QtFrameTest, WhileAModalDialogIsUpTheToolbarShowsItsGreyButtonsGreyAndTakesNoClick)
{
    RunIdleUpdate();
    QToolBar* bar = Main()->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    QWidget* add = bar->widgetForAction(bar->actions().value(0));
    QWidget* notBuilt = bar->widgetForAction(bar->actions().value(3));
    ASSERT_TRUE(add && notBuilt);
    QWidget* viewHost = QtUiBackend::WidgetOf(view)->parentWidget();
    auto frameIgnoresTheUser = [&](const char* when) {
        EXPECT_FALSE(frame.IsWindowEnabled()) << when;
        RunIdleUpdate();
        EXPECT_TRUE(add->isEnabled()) << when << ": an enabled button looks enabled";
        EXPECT_FALSE(notBuilt->isEnabled()) << when << ": a grey button looks grey";
        QTest::mouseClick(add, Qt::LeftButton);
        EXPECT_EQ(frame.mode, 1) << when << ": the click ran nothing";
        QTest::keyClick(viewHost, Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(g_ran.empty()) << when << ": the key ran nothing";
    };

    RegisterCountDialog();
    struct OwnedDialog : CountDialog {
        explicit OwnedDialog(CWnd* owner) { m_pParentWnd = owner; }
    } dlg(&frame);
    bool escaped = false;
    Later([&] {
        frameIgnoresTheUser("a modal dialog");
        SavePicture(bar, "frame-under-modal-dialog");
        // A click on the frame activates it: the dialog takes the
        // activation back, and Esc reaches it.
        QWidget* dialog = QtUiBackend::WidgetOf(&dlg)->window();
        Main()->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == dialog)
            QTest::keyClick(focus, Qt::Key_Escape);
        escaped = !dialog->isVisible();
        if (!escaped)
            dialog->close();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(escaped) << "Esc typed after the click on the frame closed the dialog";

    // A running operation disables the frame without a modal loop.
    frame.EnableWindow(FALSE);
    frameIgnoresTheUser("a disabled frame");
    frame.EnableWindow(TRUE);
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(frame.mode, 0) << "enabled again, the frame takes the click";
}

TEST_F(QtFrameTest, AContextMenuShowsItsUpdateStatesAndReturnsTheChoice)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, kSelectMode, L"要素の選択");
    popup.AppendMenu(MF_STRING, kNotBuilt, L"未実装");
    QString states;
    QTimer::singleShot(0, qApp, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            states += a->text() + (a->isEnabled() ? u'+' : u'-') + (a->isChecked() ? u'v' : u' ');
        menu->actions().first()->trigger();
        menu->close();
    });
    CPoint at(20, 20);
    view->ClientToScreen(&at);
    UINT chosen = popup.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, &frame);
    EXPECT_EQ(chosen, static_cast<UINT>(kSelectMode));
    EXPECT_EQ(states, QStringLiteral("要素の選択+v未実装- "));
}

TEST_F(QtFrameTest, ToolbarsAndStatusPanesFollowTheIdleUpdate)
{
    RunIdleUpdate();
    QToolBar* bar = Main()->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    QList<QAction*> actions = bar->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_TRUE(actions[1]->isChecked());
    EXPECT_FALSE(actions[3]->isEnabled());
    actions[0]->trigger();
    EXPECT_EQ(frame.mode, 0);
    RunIdleUpdate();
    EXPECT_TRUE(actions[0]->isChecked());
    EXPECT_FALSE(actions[1]->isChecked());
    status.SetPaneText(1, L"X:   +1.00 Y:   -2.50");
    SavePicture(bar, "frame");
}

TEST_F(QtFrameTest, AViewReceivesMousePaintAndSize)
{
    QWidget* viewport = QtUiBackend::WidgetOf(view);
    ASSERT_NE(viewport, nullptr);
    EXPECT_EQ(view->size, CSize(viewport->width(), viewport->height()));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, QPoint(12, 34));
    ASSERT_EQ(view->mouse.size(), 1u);
    EXPECT_EQ(view->mouse[0], CString(L"down 12,34 ctrl"));
    EXPECT_EQ(frame.GetActiveView(), view) << "a click makes the view active";
    view->draws = 0;
    viewport->grab();
    EXPECT_GE(view->draws, 1);
    EXPECT_TRUE(view->drewOnQt);
    // The scroll bar asks the view, which decides where it stands.
    view->ShowScrollBar(SB_VERT, TRUE);
    view->SetScrollRange(SB_VERT, 1, 50);
    view->SetScrollPos(SB_VERT, 1);
    auto* host = qobject_cast<QAbstractScrollArea*>(viewport->parentWidget());
    ASSERT_NE(host, nullptr);
    host->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(view->GetScrollPos(SB_VERT), 2);
    EXPECT_EQ(host->verticalScrollBar()->value(), 2);
}

// A click on an arrow or in the trough of a view's bar, as a drag of its
// thumb, ends with the end of the scroll when the button is released.
TEST_F(QtFrameTest, EveryScrollOfAViewsBarEndsWhenTheButtonIsReleased)
{
    auto* host = qobject_cast<QAbstractScrollArea*>(QtUiBackend::WidgetOf(view)->parentWidget());
    ASSERT_NE(host, nullptr);
    for (int bar : {SB_HORZ, SB_VERT}) {
        view->ShowScrollBar(bar, TRUE);
        view->SetScrollRange(bar, 0, 100);
        view->SetScrollPos(bar, 50);
    }
    QApplication::processEvents();
    const struct {
        QStyle::SubControl part;
        UINT step;
    } clicks[] = {{QStyle::SC_ScrollBarAddPage, SB_PAGEDOWN},
                  {QStyle::SC_ScrollBarSubPage, SB_PAGEUP},
                  {QStyle::SC_ScrollBarAddLine, SB_LINEDOWN},
                  {QStyle::SC_ScrollBarSubLine, SB_LINEUP}};
    for (int bar : {SB_HORZ, SB_VERT}) {
        QScrollBar* sb = bar == SB_HORZ ? host->horizontalScrollBar() : host->verticalScrollBar();
        ASSERT_TRUE(sb->isVisible());
        for (const auto& c : clicks) {
            SCOPED_TRACE(testing::Message() << "bar " << bar << ", part " << c.part);
            const QRect part = ScrollBarPart(sb, c.part);
            ASSERT_FALSE(part.isEmpty());
            view->scrolls.clear();
            PressAndRelease(sb, part.center());
            EXPECT_EQ(view->scrolls, (std::vector<UINT>{c.step, SB_ENDSCROLL}));
        }
        // The thumb's drag ends once, when the thumb is released.
        view->scrolls.clear();
        const QRect thumb = ScrollBarPart(sb, QStyle::SC_ScrollBarSlider);
        PressAndRelease(sb, thumb.center(), bar == SB_HORZ ? QPoint(30, 0) : QPoint(0, 30));
        ASSERT_FALSE(view->scrolls.empty());
        EXPECT_EQ(view->scrolls.front(), static_cast<UINT>(SB_THUMBTRACK));
        EXPECT_EQ(view->scrolls.back(), static_cast<UINT>(SB_ENDSCROLL));
        EXPECT_EQ(std::count(view->scrolls.begin(), view->scrolls.end(), static_cast<UINT>(SB_ENDSCROLL)), 1);
    }
}

// On Qt, where the bars take their room from the pane, the zoomed page of a
// preview is seen to its right and bottom edges with the thumbs dragged to
// the end, and from its top left with them dragged back.
TEST_F(QtFrameTest, AZoomedPreviewIsSeenToEveryEdgeOfItsPage)
{
    frame.MoveWindow(CRect(0, 0, 800, 1000));
    QApplication::processEvents();
    ASSERT_TRUE(StartPrintPreview(*view, 0));
    CPreviewView* preview = GetPrintPreview(frame);
    ASSERT_NE(preview, nullptr);
    QApplication::processEvents();
    preview->OnZoomIn();
    QApplication::processEvents();
    auto* host = qobject_cast<QAbstractScrollArea*>(QtUiBackend::WidgetOf(preview)->parentWidget());
    ASSERT_NE(host, nullptr);
    const QWidget* pane = host->viewport();
    for (int toEnd : {1, -1}) {
        SCOPED_TRACE(toEnd > 0 ? "dragged to the end" : "dragged back");
        for (QScrollBar* sb : {host->horizontalScrollBar(), host->verticalScrollBar()}) {
            ASSERT_TRUE(sb->isVisible());
            const QRect thumb = ScrollBarPart(sb, QStyle::SC_ScrollBarSlider);
            const int far = 4 * std::max(pane->width(), pane->height()) * toEnd;
            PressAndRelease(sb, thumb.center(), sb->orientation() == Qt::Horizontal ? QPoint(far, 0) : QPoint(0, far));
        }
        const CRect page = preview->PageRectInWindow(0);
        if (toEnd > 0) {
            EXPECT_LE(page.right, pane->width());
            EXPECT_LE(page.bottom, pane->height());
        } else {
            EXPECT_GE(page.left, 0);
            EXPECT_GE(page.top, 0);
        }
    }
    EndPrintPreview(frame);
}

// The preview's toolbar: the page buttons and the close button.
constexpr UINT kPreviewBar = 9712;

void RegisterPreviewBar()
{
    DialogTemplate bar;
    bar.id = kPreviewBar;
    bar.size = CSize(200, 16);
    bar.controls = {Control(ControlKind::PushButton, AFX_ID_PREVIEW_NEXT, L"次ページ(&N)", 0, 2, 45, 12),
                    Control(ControlKind::PushButton, AFX_ID_PREVIEW_PREV, L"前ページ(&V)", 48, 2, 45, 12),
                    Control(ControlKind::PushButton, AFX_ID_PREVIEW_CLOSE, L"閉じる(&C)", 96, 2, 45, 12)};
    RegisterDialogTemplate(bar);
}

// The preview's toolbar of the frame.
CToolBar* PreviewBar(CFrameWnd& frame, const CToolBar& own)
{
    for (CControlBar* b : frame.GetControlBars())
        if (b != &own)
            if (auto* bar = dynamic_cast<CToolBar*>(b))
                return bar;
    return nullptr;
}

// What the program does after a command: its events (the paints among
// them), the idle update, and the events that follow.
void UntilIdle()
{
    QApplication::processEvents();
    RunIdleUpdate();
    QApplication::processEvents();
}

// A preview of two pages records the page it shows, and the next one when
// that is shown; the next button goes grey on the last page, also for a view
// whose page count is found while printing (its preparation of the page
// after the last ends the printing).
TEST_F(QtFrameTest, APreviewRecordsOnlyThePagesItShows)
{
    RegisterPreviewBar();
    view->pages = 2;
    for (bool openCount : {false, true}) {
        SCOPED_TRACE(openCount ? "page count found while printing" : "page count given");
        view->openCount = openCount;
        view->printed.clear();
        ASSERT_TRUE(StartPrintPreview(*view, kPreviewBar));
        CToolBar* bar = PreviewBar(frame, toolbar);
        ASSERT_NE(bar, nullptr);
        const auto enabled = [bar](UINT id) { return bar->IsButtonEnabled(bar->CommandToIndex(id)); };
        UntilIdle();
        EXPECT_EQ(view->printed, std::vector<UINT>{1});
        EXPECT_TRUE(enabled(AFX_ID_PREVIEW_NEXT));
        EXPECT_FALSE(enabled(AFX_ID_PREVIEW_PREV));

        bar->UserClicked(bar->CommandToIndex(AFX_ID_PREVIEW_NEXT));
        UntilIdle();
        EXPECT_EQ(view->printed, (std::vector<UINT>{1, 2}));
        EXPECT_FALSE(enabled(AFX_ID_PREVIEW_NEXT));
        EXPECT_TRUE(enabled(AFX_ID_PREVIEW_PREV));
        EXPECT_EQ(GetPrintPreview(frame)->GetCurrentPage(), 2u);
        bar->UserClicked(bar->CommandToIndex(AFX_ID_PREVIEW_CLOSE));
        UntilIdle();
    }
}

// Closing the preview brings the frame's panes back with one paint each.
TEST_F(QtFrameTest, ClosingAPreviewPaintsEachPaneOnce)
{
    RegisterPreviewBar();
    view->pages = 2;
    ASSERT_TRUE(StartPrintPreview(*view, kPreviewBar));
    UntilIdle();
    CToolBar* bar = PreviewBar(frame, toolbar);
    ASSERT_NE(bar, nullptr);
    view->draws = grid->draws = 0;
    bar->UserClicked(bar->CommandToIndex(AFX_ID_PREVIEW_CLOSE));
    for (int turn = 0; turn < 3; ++turn)
        UntilIdle();
    EXPECT_EQ(view->draws, 1);
    EXPECT_EQ(grid->draws, 1);
}

TEST_F(QtFrameTest, VisualStylesChangeTheLookOfEveryWindow)
{
    EXPECT_FALSE(GetUiBackend().ApplyVisualStyle(UiBackend::VisualStyleCount));
    ASSERT_TRUE(GetUiBackend().ApplyVisualStyle(11));
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 100);
    SavePicture(Main(), "frame-black-style");
    ASSERT_TRUE(GetUiBackend().ApplyVisualStyle(5));
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 150);
}

TEST_F(QtFrameTest, AViewsDeviceContextMeasuresWithTheScreensFonts)
{
    CDC* dc = view->GetDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_FALSE(dc->IsRecording());
    EXPECT_GT(dc->GetTextExtent(L"節点番号").cx, dc->GetTextExtent(L"節点").cx);
    view->ReleaseDC(dc);
}

TEST_F(QtFrameTest, FilesDroppedOnTheFrameReachItWhenItTakesThem)
{
    struct DropFrame : CFrameWnd {
        std::vector<CString> dropped;
        void OnDropFiles(const std::vector<CString>& paths) override { dropped = paths; }
    } target;
    ASSERT_TRUE(target.LoadFrame(kFrame));
    target.ShowWindow(SW_SHOW);
    QWidget* window = QtUiBackend::WidgetOf(&target)->window();
    auto drop = [window] {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/建物.zu3"))});
        // As a drag arrives: it enters, then it is dropped.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    };
    drop();
    EXPECT_TRUE(target.dropped.empty()) << "the frame does not take files yet";
    target.DragAcceptFiles();
    EXPECT_TRUE(window->acceptDrops());
    drop();
    EXPECT_EQ(target.dropped, std::vector<CString>{L"/tmp/建物.zu3"});
    target.DestroyWindow();
}

TEST(QtClipboard, TextGoesThroughTheSystemClipboard)
{
    ASSERT_TRUE(CopyTextToClipboard(L"節点\r\n部材"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("節点\r\n部材"));
    QGuiApplication::clipboard()->setText(QStringLiteral("X1"));
    CString text;
    ASSERT_TRUE(PasteTextFromClipboard(text));
    EXPECT_EQ(text, CString(L"X1"));
}

} // namespace

// ---- the tree control ----

namespace {

TEST_F(QtFrameTest, ATreeShowsItsItemsOnTheRowsItsClicksAndKeysMean)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                            CRect(0, 0, 200, 250), view, 500));
    tree.SetItemHeight(20);
    // Two images: a red square and a blue one on the transparent colour.
    CImageList images;
    images.Create(16, 15, RGB(255, 0, 255));
    std::vector<COLORREF> pixels(32 * 15, RGB(255, 0, 255));
    for (int y = 3; y < 12; ++y)
        for (int x = 3; x < 12; ++x) {
            pixels[static_cast<size_t>(y * 32 + x)] = RGB(255, 0, 0);
            pixels[static_cast<size_t>(y * 32 + x + 16)] = RGB(0, 0, 255);
        }
    CBitmap strip;
    strip.CreateBitmap(32, 15, pixels.data());
    images.Add(strip);
    tree.SetImageList(&images);
    HTREEITEM a = tree.InsertItem(L"構造", 0, 0);
    HTREEITEM a1 = tree.InsertItem(L"節点", 1, 1, a);
    HTREEITEM a2 = tree.InsertItem(L"部材", 1, 1, a);
    HTREEITEM b = tree.InsertItem(L"結果", 0, 0);
    tree.Expand(a, TVE_EXPAND);
    QApplication::processEvents();

    QWidget* viewport = QtUiBackend::WidgetOf(&tree);
    ASSERT_NE(viewport, nullptr);
    auto* widget = qobject_cast<QTreeWidget*>(viewport->parentWidget());
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->topLevelItemCount(), 2);
    QTreeWidgetItem* top = widget->topLevelItem(0);
    EXPECT_EQ(top->text(0), QStringLiteral("構造"));
    EXPECT_TRUE(top->isExpanded());
    EXPECT_FALSE(top->icon(0).isNull());
    // The rows stand where the control's layout puts them.
    for (HTREEITEM item : {a, a1, a2, b}) {
        CRect row;
        ASSERT_TRUE(tree.GetItemRect(item, &row));
        QTreeWidgetItem* shown = nullptr;
        QTreeWidgetItemIterator it(widget);
        for (; *it; ++it)
            if ((*it)->text(0) == QString::fromStdString(tree.GetItemText(item).ToUtf8()))
                shown = *it;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(widget->visualItemRect(shown).top(), row.top) << tree.GetItemText(item).ToUtf8();
    }

    // A click on the third row selects "部材"; Down moves to "結果".
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(60, 50));
    EXPECT_EQ(tree.GetSelectedItem(), a2);
    EXPECT_EQ(widget->currentItem()->text(0), QStringLiteral("部材"));
    QTest::keyClick(widget, Qt::Key_Down);
    EXPECT_EQ(tree.GetSelectedItem(), b);
    EXPECT_EQ(widget->currentItem()->text(0), QStringLiteral("結果"));
    // Collapsing in the control closes the row in the widget.
    tree.Expand(a, TVE_COLLAPSE);
    QApplication::processEvents();
    EXPECT_FALSE(top->isExpanded());
    EXPECT_EQ(widget->visualItemRect(widget->topLevelItem(1)).top(), 20);
    tree.Expand(a, TVE_EXPAND);
    SavePicture(widget, "tree_control");
    tree.DestroyWindow();
}

} // namespace
