/*
 * Builds the templates, menu and cursor that the shared dialogs use, from the control numbers a
 * program passes in. RegisterSharedDialogs stores those numbers in one function-local instance,
 * then registers every template with them. The dialog classes later read the same instance through
 * DialogIds(), so a control is found under the number it was created with. Registering again
 * replaces the numbers. The about box is registered on its own, from the program's name and
 * description.
 */
#include "zuv_ui/SharedDialogs.h"

#include "framework/ui/Resources.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv_ui/WindowIds.h"

namespace zuvui {

namespace {

using CK = ControlKind;
using tmpl::Cancel;
using tmpl::Help;
using tmpl::Ok;

// One instance for the whole process; until the first registration every number in it is 0.
SharedDialogIds& Registered()
{
    static SharedDialogIds ids;
    return ids;
}

} // namespace

// The dialogs only read the numbers; only RegisterSharedDialogs writes them.
const SharedDialogIds& DialogIds() { return Registered(); }

void RegisterSharedDialogs(const SharedDialogIds& ids)
{
    // The numbers are stored first, so DialogIds() agrees with the templates built just below.
    Registered() = ids;
    // Progress window of long operations.
    {
        // The percent line starts at " 0 %", and Cancel is the only button.
        DialogTemplate t = tmpl::Page(IDD_PROGRESS, L"計算中", CSize(200, 74),
                                      {Control(CK::Static, IDC_PROGRESS_STATUS, L"", 8, 8, 184, 10),
                                       Control(CK::Static, IDC_PROGRESS_PERCENT, L" 0 %", 8, 22, 184, 10, SS_CENTER),
                                       Control(CK::Progress, IDC_PROGRESS_BAR, L"", 8, 36, 184, 10),
                                       Control(CK::PushButton, IDCANCEL, L"キャンセル", 75, 54, 50, 14, WS_TABSTOP)});
        // The progress window uses 12-point text instead of the page's default font size.
        t.fontPoints = 12;
        RegisterDialogTemplate(t);
    }
    // Text viewer: one read-only edit over the whole client area, and its menu.
    {
        // The edit fills the whole 400 × 300 page, so the text covers the client area.
        DialogTemplate t = tmpl::Page(IDD_TEXTVIEWER, L"簡易テキストビューワ", CSize(400, 300),
                                      {Control(CK::Edit, ids.viewerText, L"", 0, 0, 400, 300,
                                               ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_READONLY |
                                                   WS_VSCROLL | WS_HSCROLL | WS_TABSTOP)});
        t.fontFace = L"ＭＳ ゴシック";
        t.fontPoints = 12;
        // A thick frame lets the user resize the viewer.
        t.style = WS_THICKFRAME;
        // The template names its menu by id; the menu itself is registered next.
        t.menuId = IDR_VIEWERMENU;
        RegisterDialogTemplate(t);
    }
    // The templates that follow use the program's numbers where DialogIds() is read: the input
    // fields, the selection radios (the first has WS_GROUP, so DDX_Radio counts from it), the
    // selection-list list and the DXF controls. The sort buttons and the customisation lists use
    // fixed ids instead. The selection-list Help button is IDHELP, which CSelListDlg disables.
    RegisterMenu(
        IDR_VIEWERMENU,
        {MenuItem(L"閉じる", ID_VIEWER_CLOSE), MenuItem(L"保存", ID_VIEWER_SAVE),
         MenuPopup(L"編集", {MenuItem(L"全てを選択", ID_VIEWER_SELECT_ALL), MenuItem(L"コピー", ID_VIEWER_COPY)}),
         MenuItem(L"ヘルプ", ID_HELP)});
    // One-value input.
    RegisterDialogTemplate(
        tmpl::Page(IDD_INPUT, L"設定", CSize(210, 86),
                   {Control(CK::Static, ids.inputPrompt, L"", 8, 8, 194, 30),
                    Control(CK::Edit, ids.inputValue, L"", 8, 42, 130, 12, ES_AUTOHSCROLL | WS_TABSTOP),
                    Control(CK::Static, ids.inputUnit, L"単位", 144, 44, 58, 10), Ok(24, 64), Cancel(80, 64),
                    Help(136, 64, ids.inputHelp)}));
    // Members selected or all.
    RegisterDialogTemplate(tmpl::Page(
        IDD_SELECT, L"選択ダイアログ", CSize(180, 80),
        {Control(CK::GroupBox, 0xFFFF, L"選択", 8, 4, 164, 44),
         Control(CK::RadioButton, ids.selectSelected, L"選択された部材のみ", 16, 16, 148, 10, WS_GROUP | WS_TABSTOP),
         Control(CK::RadioButton, ids.selectAll, L"全ての部材", 16, 30, 148, 10), Ok(36, 58), Cancel(94, 58)}));
    // One entry of a list.
    RegisterDialogTemplate(
        tmpl::Page(IDD_SELLIST, L"選択", CSize(180, 140),
                   {Control(CK::ListBox, ids.selListList, L"", 8, 8, 164, 102, WS_VSCROLL | WS_TABSTOP), Ok(8, 118),
                    Cancel(65, 118), Help(122, 118, IDHELP)}));
    // DXF file and the program that opens it.
    RegisterDialogTemplate(
        tmpl::Page(IDD_DXFFILE, L"ＤＸＦファイルの作成", CSize(262, 96),
                   {Control(CK::Static, 0xFFFF, L"ＤＸＦファイル名", 8, 8, 120, 10),
                    Control(CK::Edit, ids.dxfFile, L"", 8, 20, 200, 12, ES_AUTOHSCROLL | WS_TABSTOP),
                    Control(CK::PushButton, ids.dxfBrowse, L"参照", 212, 19, 42, 14, WS_TABSTOP),
                    Control(CK::CheckBox, ids.dxfOpen, L"指定アプリで開く", 8, 42, 120, 10, WS_TABSTOP),
                    Control(CK::Edit, ids.dxfProgram, L"", 8, 54, 200, 12, ES_AUTOHSCROLL | WS_TABSTOP),
                    Control(CK::PushButton, ids.dxfBrowseProgram, L"参照", 212, 53, 42, 14, WS_TABSTOP), Ok(96, 76),
                    Cancel(152, 76)}));
    // Reordering the lines of a list.
    RegisterDialogTemplate(tmpl::Page(IDD_SORTDATA, L"データの並び替えダイアログ", CSize(230, 150),
                                      {Control(CK::ListBox, ids.sortList, L"", 8, 8, 156, 134, WS_VSCROLL | WS_TABSTOP),
                                       Control(CK::PushButton, IDC_BUTTON_1, L"上へ", 172, 8, 50, 14, WS_TABSTOP),
                                       Control(CK::PushButton, IDC_BUTTON_2, L"下へ", 172, 26, 50, 14, WS_TABSTOP),
                                       Control(CK::PushButton, IDC_BUTTON_3, L"削除", 172, 44, 50, 14, WS_TABSTOP),
                                       Ok(172, 110), Cancel(172, 128)}));
    // Toolbar customisation: the user's own toolbars and their buttons.
    RegisterDialogTemplate(
        tmpl::Page(ids.customizeTemplate, L"カスタマイズ", CSize(330, 200),
                   {Control(CK::Static, 0xFFFF, L"ユーザー ツール バー", 8, 8, 100, 10),
                    Control(CK::ListBox, IDC_CUSTOM_TOOLBARS, L"", 8, 20, 100, 120, WS_VSCROLL | WS_TABSTOP),
                    Control(CK::Edit, IDC_CUSTOM_NAME, L"", 8, 144, 100, 12, ES_AUTOHSCROLL | WS_TABSTOP),
                    Control(CK::PushButton, IDC_CUSTOM_NEW, L"新規作成", 8, 160, 48, 14, WS_TABSTOP),
                    Control(CK::PushButton, IDC_CUSTOM_DELETE, L"削除", 60, 160, 48, 14, WS_TABSTOP),
                    Control(CK::Static, 0xFFFF, L"コマンド", 116, 8, 100, 10),
                    Control(CK::ListBox, IDC_CUSTOM_COMMANDS, L"", 116, 20, 100, 154, WS_VSCROLL | WS_TABSTOP),
                    Control(CK::PushButton, IDC_CUSTOM_ADD, L"追加 >>", 220, 60, 30, 14, WS_TABSTOP),
                    Control(CK::PushButton, IDC_CUSTOM_REMOVE, L"<< 削除", 220, 80, 30, 14, WS_TABSTOP),
                    Control(CK::Static, 0xFFFF, L"ボタン", 254, 8, 68, 10),
                    Control(CK::ListBox, IDC_CUSTOM_BUTTONS, L"", 254, 20, 68, 154, WS_VSCROLL | WS_TABSTOP),
                    Ok(216, 180), Cancel(272, 180)}));
    // The link cursor id is mapped to the system hand cursor.
    RegisterCursor(IDC_LINKCURSOR, IDC_HAND);
}

// Kept apart from RegisterSharedDialogs because it needs the program's name and description.
void RegisterAboutBox(const wchar_t* programName, const wchar_t* description)
{
    // A program named "ABC" gets the first line "ABC Version".
    const CString version = CString(programName) + L" Version";
    RegisterDialogTemplate(
        tmpl::Page(IDD_ABOUTBOX, L"バージョン情報", CSize(230, 92),
                   {Control(CK::Static, IDC_ABOUT_VERSION, version, 12, 10, 206, 10),
                    Control(CK::Static, 0xFFFF, description, 12, 24, 206, 10),
                    Control(CK::Static, 0xFFFF, L"Copyright (C) Kestrow", 12, 38, 206, 10),
                    Control(CK::PushButton, IDC_ABOUT_WEB, L"ホームページ", 12, 52, 110, 14, WS_TABSTOP),
                    Control(CK::PushButton, IDC_ABOUT_MAIL, L"お問い合わせ（メール）", 12, 70, 110, 14, WS_TABSTOP),
                    Ok(168, 70)}));
}

} // namespace zuvui
