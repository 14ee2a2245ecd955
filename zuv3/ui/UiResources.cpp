/*
 * Builds the program's user-interface resources in code and passes each one to a registration
 * call: the main and edit menus, the accelerator table, the toolbars, and the node, member,
 * information, label, frame-name and section dialog templates. The builder functions in the
 * anonymous namespace keep no state and return fresh vectors of MenuTemplate or ControlTemplate
 * values on every call, so one list can be registered in more than one place.
 * RegisterZuv3UiResources is the entry point; a static flag makes it do its work only once, and it
 * runs the registrations in a fixed order, starting with the strings. RegisterSectionDialogs lives
 * in zuv3ui rather than the anonymous namespace, so code outside this translation unit can call it
 * too.
 */
#include "zuv3/ui/UiResources.h"

#include "framework/base/StringTable.h"
#include "framework/ui/Print.h"
#include "framework/ui/Resources.h"
#include "zuv3/resources/StringTable.h"
#include "zuv3/ui/DesignDataCommands.h"
#include "zuv3/ui/DesignWindow.h"
#include "zuv3/ui/DetailSheet.h"
#include "zuv3/ui/OptionSheet.h"
#include "zuv3/ui/PageSetupDlg.h"
#include "zuv3/ui/ToolDlgs.h"
#include "zuv3/ui/LoadDlgTemplates.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_ui/DLenbDlg.h"
#include "zuv_ui/FrameInfoDlg.h"
#include "zuv_ui/FrameNameDlg.h"
#include "zuv_ui/FrameResources.h"
#include "zuv_ui/CataloguePicker.h"
#include "zuv_ui/LabelDlg.h"
#include "zuv_ui/MateDlg.h"
#include "zuv_ui/SectDlg.h"
#include "zuv_ui/SectionDlg.h"
#include "zuv_ui/SharedDialogs.h"
#include "zuv3/view/DetailStrsDlg.h"
#include "zuv_ui/GridCommands.h"
#include "zuv3/resources/strings/FrameIds.h"

#include <algorithm>
#include <functional>
#include <iterator>

using namespace zuv3ui;

namespace {

using M = MenuTemplate;

// ---- the main menu (131) ----

std::vector<M> FileMenu()
{
    // Items appear in vector order, and each MenuSeparator draws a dividing line. Text after a \t
    // is only the shortcut shown at the right edge of the item; the keys themselves are bound in
    // MainAccelerators. The last item of the 印刷範囲 popup carries the command number 34039 directly
    // rather than a named id.
    return {
        MenuItem(L"新規作成(&N)\tCtrl+N", ID_FILE_NEW),
        MenuItem(L"開く(&O)...\tCtrl+O", ID_FILE_OPEN),
        MenuItem(L"上書き保存(&S)\tCtrl+S", ID_FILE_SAVE),
        MenuItem(L"名前を付けて保存(&A)...", ID_FILE_SAVE_AS),
        MenuSeparator(),
        MenuItem(L"ZUV2データのインポート", ID_FILE_IMPORT_ZU2),
        MenuItem(L"テキストのインポート", ID_FILE_IMPORT_TEXT),
        MenuSeparator(),
        MenuItem(L"レポートファイルを開く", ID_FILE_REPORT),
        MenuItem(L"応力表ファイルを開く", ID_FILE_STRESS_TABLE),
        MenuItem(L"ＤＸＦファイルの作成", ID_FILE_DXF),
        MenuSeparator(),
        MenuPopup(L"印刷範囲", {MenuItem(L"クリア", ID_PRINT_RANGE_CLEAR), MenuItem(L"設定", ID_PRINT_RANGE_SET),
                                MenuItem(L"変更", ID_PRINT_RANGE_CHANGE), MenuItem(L"全視点共通設定", 34039)}),
        MenuItem(L"ページ設定", ID_FILE_PAGE_SETUP_ZUV),
        MenuItem(L"印刷(&P)...\tCtrl+P", ID_FILE_PRINT),
        MenuItem(L"印刷プレビュー(&V)", ID_FILE_PRINT_PREVIEW),
        MenuItem(L"プリンタの設定(&R)...", ID_FILE_PRINT_SETUP),
        MenuSeparator(),
        MenuItem(L"最近使ったファイル", ID_FILE_MRU_FIRST, MF_GRAYED),
        MenuSeparator(),
        MenuItem(L"アプリケーションの終了(&X)", ID_APP_EXIT),
    };
}

// EditMenu is called twice, once for the main menu and once for IDR_EDITMENU. Each call builds a
// new vector, so both menus get their own copy, and an item added here appears in both.
std::vector<M> EditMenu()
{
    // ID_DELETE_SELECTED and ID_EDIT_ELEMENT also appear in both graphic-view context menus, so
    // the same commands can be reached from several places.
    return {
        MenuItem(L"元に戻す(&U)\tCtrl+Z", ID_EDIT_UNDO),
        MenuItem(L"やり直し(&R)\tCtrl+Y", ID_EDIT_REDO),
        MenuSeparator(),
        MenuItem(L"切り取り(&T)\tCtrl+X", ID_EDIT_CUT),
        MenuItem(L"コピー(&C)\tCtrl+C", ID_EDIT_COPY),
        MenuItem(L"貼り付け(&P)\tCtrl+V", ID_EDIT_PASTE),
        MenuSeparator(),
        MenuItem(L"削除(&D)\tCtrl+Del", ID_DELETE_SELECTED),
        MenuItem(L"選択要素の設定\tCtrl+E", ID_EDIT_ELEMENT),
        MenuItem(L"グリッドデータ変更\tF2", ID_GRID_DATA_CHANGE),
        MenuSeparator(),
        MenuPopup(L"部材選択", {MenuItem(L"全部材", ID_SELECT_ALL_MEMBERS), MenuItem(L"選択解除", ID_CLEAR_MEMBER_SELECTION),
                                MenuItem(L"反転", ID_SELECT_INVERT), MenuSeparator(),
                                MenuItem(L"水平部材", ID_SELECT_HORIZONTAL), MenuItem(L"水平(X)部材", ID_SELECT_X_MEMBERS),
                                MenuItem(L"水平(Y)部材", ID_SELECT_Y_MEMBERS), MenuItem(L"鉛直部材", ID_SELECT_VERTICAL),
                                MenuItem(L"斜め部材", ID_SELECT_DIAGONAL), MenuItem(L"断面部材", ID_SELECT_BY_SECTION)}),
    };
}

// The graphic view's context menus (popups 1 to 3 of menu 104): the
// commands on the selected nodes, on the selected members, on the labels.
std::vector<M> NodeContextMenu()
{
    // The full-width spaces at the start of the nested 荷重の削除 and 荷重の変更 labels are part of the
    // strings and indent those entries inside their popups.
    return {
        MenuItem(L"ダイアログ編集\tCtrl+E", ID_EDIT_ELEMENT),
        MenuItem(L"選択要素の削除", ID_DELETE_SELECTED),
        MenuSeparator(),
        MenuItem(L"節点荷重の追加", ID_ADD_NODAL_LOAD),
        MenuItem(L"強制変位の追加", ID_ADD_FORCED_DISP),
        MenuItem(L"節点バネの追加", ID_ADD_SPRING),
        MenuItem(L"片持部材の追加", ID_ADD_CANTILEVER),
        MenuItem(L"壁の追加", ID_ADD_WALL),
        MenuItem(L"床荷重の追加", ID_ADD_FLOOR_LOAD),
        MenuItem(L"床組荷重の追加", ID_ADD_FLOOR_FRAMING),
        MenuItem(L"同一変位の追加", ID_ADD_GROUP),
        MenuItem(L"剛域の設定", ID_ADD_RIGID_ZONES),
        MenuSeparator(),
        MenuItem(L"節点拘束の変更", ID_CHANGE_RESTRAINT),
        MenuItem(L"フレーム番号の変更", ID_CHANGE_FRAME_NUMBER),
        MenuPopup(L"座標の変更", {MenuItem(L"X座標", ID_CHANGE_NODE_X), MenuItem(L"Y座標", ID_CHANGE_NODE_Y),
                                  MenuItem(L"Z座標", ID_CHANGE_NODE_Z)}),
        MenuPopup(L"節点の移動", {MenuItem(L"X方向移動", ID_MOVE_NODES_X), MenuItem(L"Y方向移動", ID_MOVE_NODES_Y),
                                  MenuItem(L"Z方向移動", ID_MOVE_NODES_Z)}),
        MenuItem(L"床面までの高さ", ID_CHANGE_FLOOR_HEIGHT),
        MenuItem(L"節点結合", ID_TOOL_JOIN_NODES),
        MenuSeparator(),
        MenuPopup(L"節点荷重", {MenuItem(L"　　荷重の削除", ID_DELETE_NODAL_LOADS), MenuItem(L"　　荷重の変更", ID_CHANGE_NODAL_LOADS)}),
        MenuPopup(L"強制変位", {MenuItem(L"　　変位の削除", ID_DELETE_FORCED_DISP), MenuItem(L"　　変位の変更", ID_CHANGE_FORCED_DISPS)}),
        MenuPopup(L"節点バネ", {MenuItem(L"　　バネの削除", ID_DELETE_SPRINGS), MenuItem(L"　　バネの変更", ID_CHANGE_SPRINGS)}),
        MenuSeparator(),
        MenuItem(L"節点の選択を解除", ID_CLEAR_NODE_SELECTION),
    };
}

// This has the same shape as NodeContextMenu: dialog edit and delete at the top, and clearing the
// selection at the bottom. The member-only commands sit in between, and several of them share ids
// with ChangeMenu's 部材 popup.
std::vector<M> MemberContextMenu()
{
    return {
        MenuItem(L"ダイアログ編集\tCtrl+E", ID_EDIT_ELEMENT),
        MenuItem(L"部材の削除", ID_DELETE_SELECTED),
        MenuSeparator(),
        MenuItem(L"部材荷重の追加", ID_ADD_MEMBER_LOAD),
        MenuItem(L"温度荷重の追加", ID_ADD_TEMP_LOAD),
        MenuSeparator(),
        MenuItem(L"詳細応力図\tCtrl+1", ID_VIEW_DETAIL_STRESS),
        MenuSeparator(),
        MenuItem(L"断面の変更", ID_CHANGE_SECTION),
        MenuItem(L"材端拘束の変更", ID_CHANGE_END_RESTRAINT),
        MenuItem(L"剛域長さの変更", ID_CHANGE_RIGID_ZONE),
        MenuItem(L"着目点", ID_CHANGE_FOCUS_POINTS),
        MenuItem(L"剛性増大率", ID_CHANGE_STIFFNESS_FACTOR),
        MenuItem(L"部材自重", ID_CHANGE_MEMBER_WEIGHT),
        MenuItem(L"断面形状", ID_CHANGE_SECTION_SHAPES),
        MenuItem(L"部材分割\tCtrl+W", ID_TOOL_DIVIDE_MEMBERS),
        MenuPopup(L"部材の移動", {MenuItem(L"X方向移動", ID_MOVE_MEMBERS_X), MenuItem(L"Y方向移動", ID_MOVE_MEMBERS_Y),
                                  MenuItem(L"Z方向移動", ID_MOVE_MEMBERS_Z)}),
        MenuSeparator(),
        MenuPopup(L"部材荷重", {MenuItem(L"　　荷重の削除", ID_DELETE_MEMBER_LOADS), MenuItem(L"　　荷重の変更", ID_CHANGE_MEMBER_LOADS)}),
        MenuSeparator(),
        MenuItem(L"部材の選択解除", ID_CLEAR_MEMBER_SELECTION),
    };
}

// The ChangeMenu ラベル popup repeats these eight labels with the same eight command numbers, so a
// change to one list has to be made in the other as well.
std::vector<M> LabelContextMenu()
{
    // Every item here uses a plain command number from the 34030–34045 range instead of a named
    // id.
    return {MenuItem(L"編集", 34044),        MenuItem(L"削除", 34030),          MenuItem(L"コピー", 34031),
            MenuItem(L"最小化サイズ", 34035), MenuItem(L"左を合わせる", 34033), MenuItem(L"上を合わせる", 34032),
            MenuItem(L"サイズを合わせる", 34034), MenuItem(L"フォント設定", 34045)};
}

// The list ends with a separator, so the bar and look items that WithBarsAndLooks appends start
// after a divider. The F8 to F12 labels match the virtual-key entries in MainAccelerators.
std::vector<M> ViewMenu()
{
    // The 視点切り替え popup offers seven views, but only four have keys: F9 for 3D, F10 for plan, F11
    // for front and F12 for right.
    return {
        MenuPopup(L"視点切り替え", {MenuItem(L"３Ｄ表示\tF9", ID_VIEW_3D), MenuItem(L"平面(X-Y)\tF10", ID_VIEW_PLAN),
                                    MenuItem(L"見上げ(X-Y)", ID_VIEW_FROM_BELOW), MenuItem(L"前面(X-Z)\tF11", ID_VIEW_FRONT),
                                    MenuItem(L"背面(X-Z)", ID_VIEW_BACK), MenuItem(L"左立面(Y-Z)", ID_VIEW_LEFT),
                                    MenuItem(L"右立面(Y-Z)\tF12", ID_VIEW_RIGHT)}),
        MenuItem(L"全画面表示\tF8", ID_VIEW_FIT_ALL),
        MenuItem(L"再描画\tF7", ID_VIEW_REDRAW),
        MenuItem(L"指定範囲", ID_ZOOM_WINDOW),
        MenuItem(L"画面の拡大", ID_VIEW_ZOOM_IN),
        MenuItem(L"画面の縮小", ID_VIEW_ZOOM_OUT),
        MenuItem(L"表示倍率(&V)\tCtrl+T", ID_VIEW_SCALE),
        MenuPopup(L"作図スケール", {MenuItem(L"応力図大きく\tCtrl+2", ID_VIEW_STRESS_SCALE_UP),
                                    MenuItem(L"応力図小さく\tCtrl+3", ID_VIEW_STRESS_SCALE_DOWN),
                                    MenuItem(L"変位図大きく\tCtrl+4", ID_VIEW_DISP_SCALE_UP),
                                    MenuItem(L"変位図小さく\tCtrl+5", ID_VIEW_DISP_SCALE_DOWN)}),
        MenuSeparator(),
        MenuItem(L"視点の登録", ID_VIEWPOINT_REGISTER),
        MenuItem(L"視点の削除", ID_VIEWPOINT_DELETE),
        MenuItem(L"視点の再設定", ID_VIEWPOINT_EDIT),
        MenuItem(L"視点の差替え", ID_VIEWPOINT_REPLACE),
        MenuItem(L"視点データの並び替え", ID_VIEWPOINT_SORT),
        MenuSeparator(),
        MenuItem(L"フレーム表示の設定\tF3", ID_VIEW_SETTINGS),
        MenuItem(L"表示内容を初期化", ID_VIEW_RESET_DISPLAY),
        MenuPopup(L"結果の表示", {MenuItem(L"節点変位値", ID_SHOW_NODE_DISP), MenuItem(L"支点反力値", ID_SHOW_REACTION),
                                  MenuItem(L"部材応力値", ID_SHOW_MEMBER_STRESS)}),
        MenuPopup(L"結果の非表示", {MenuItem(L"節点変位値", ID_HIDE_NODE_DISP), MenuItem(L"支点反力値", ID_HIDE_REACTION),
                                    MenuItem(L"部材応力値", ID_HIDE_MEMBER_STRESS)}),
        MenuPopup(L"部材表示の一次設定", {MenuItem(L"選択部材のみ表示", ID_SHOW_SELECTED_MEMBERS),
                                          MenuItem(L"全ての部材を表示", ID_SHOW_ALL_MEMBERS)}),
        MenuItem(L"グリッドの表示(&G)\tCtrl+G", ID_VIEW_GRID),
        MenuItem(L"部材軸の表示", ID_VIEW_MEMBER_AXES),
        MenuItem(L"レンダリング表示\tCtrl+R", ID_VIEW_RENDER),
        MenuItem(L"詳細応力の表示\tCtrl+1", ID_VIEW_DETAIL_STRESS),
        MenuItem(L"フォントサイズを大きく", ID_VIEW_FONT_LARGER),
        MenuItem(L"フォントサイズを小さく", ID_VIEW_FONT_SMALLER),
        MenuSeparator(),
    };
}

// The view menu ends with the bars, the status bar and the looks.
std::vector<M> WithBarsAndLooks(std::vector<M> menu)
{
    // The range-for keeps the vector returned by BarsMenuItems alive for the whole loop, so each
    // item can be moved out of it into menu.
    for (M& item : BarsMenuItems())
        menu.push_back(std::move(item));
    // The looks popup goes in last, after all the bar items.
    menu.push_back(MenuPopup(L"アプリケーションの外観", LookMenuItems()));
    // The menu was taken by value, so returning it hands the caller the extended list without
    // copying ViewMenu's result again.
    return menu;
}

// Many of these ids reappear as buttons on IDR_TOOLBAR1 and in the node and member context menus,
// so a command handler serves all of those entry points.
std::vector<M> AddMenu()
{
    // The &A, &B, &K, &D, &F and &L mnemonics sit inside the labels, while the Ctrl shortcuts
    // shown after \t are the ones MainAccelerators binds.
    return {
        MenuItem(L"節点(&A)\tCtrl+A", ID_ADD_NODE),
        MenuItem(L"片持部材", ID_ADD_CANTILEVER),
        MenuItem(L"材料", ID_ADD_MATERIAL),
        MenuItem(L"断面(&B)\tCtrl+B", ID_ADD_SECTION),
        MenuItem(L"節点バネ(&K)\tCtrl+K", ID_ADD_SPRING),
        MenuItem(L"壁", ID_ADD_WALL),
        MenuItem(L"同一変位", ID_ADD_GROUP),
        MenuItem(L"剛域", ID_ADD_RIGID_ZONES),
        MenuItem(L"強制変位(&D)\tCtrl+D", ID_ADD_FORCED_DISP),
        MenuPopup(L"荷重要素", {MenuItem(L"節点荷重", ID_ADD_NODAL_LOAD), MenuItem(L"部材荷重\tCtrl+M", ID_ADD_MEMBER_LOAD),
                                MenuItem(L"温度荷重", ID_ADD_TEMP_LOAD), MenuItem(L"剛床荷重", ID_ADD_RIGID_FLOOR_LOAD)}),
        MenuItem(L"床荷重(&F)", ID_ADD_FLOOR_LOAD),
        MenuItem(L"床組荷重", ID_ADD_FLOOR_FRAMING),
        MenuItem(L"出力荷重", ID_ADD_OUTPUT_LOAD),
        MenuSeparator(),
        MenuItem(L"汎用ラベル(&L)\tCtrl+L", ID_ADD_LABEL),
        MenuPopup(L"凡例", {MenuItem(L"変位図", ID_ADD_DISP_LEGEND), MenuItem(L"応力図", ID_ADD_STRESS_LEGEND),
                            MenuItem(L"反力図", ID_ADD_REACTION_LEGEND)}),
        MenuItem(L"断面リストラベル", ID_ADD_SECTION_LIST_LABEL),
    };
}

// Popups nest two levels deep here, for example 節点 > 節点荷重 > 荷重の削除.
std::vector<M> ChangeMenu()
{
    // Some of the nested change items (34015, 34017, 34018, 34020, 34021, 34022) pass command
    // numbers directly, while the matching context-menu items use named ids.
    return {
        MenuItem(L"タイトル", ID_CHANGE_TITLE),
        MenuItem(L"標準断面の変更", ID_CHANGE_STANDARD_SECTION),
        MenuPopup(L"節点",
                  {MenuItem(L"節点拘束の変更", ID_CHANGE_RESTRAINT), MenuItem(L"フレーム番号", ID_CHANGE_FRAME_NUMBER),
                   MenuItem(L"X座標", ID_CHANGE_NODE_X), MenuItem(L"Y座標", ID_CHANGE_NODE_Y),
                   MenuItem(L"Z座標", ID_CHANGE_NODE_Z), MenuItem(L"X方向移動", ID_MOVE_NODES_X),
                   MenuItem(L"Y方向移動", ID_MOVE_NODES_Y), MenuItem(L"Z方向移動", ID_MOVE_NODES_Z),
                   MenuItem(L"床面までの高さ", ID_CHANGE_FLOOR_HEIGHT),
                   MenuPopup(L"節点荷重", {MenuItem(L"　　荷重の削除", ID_DELETE_NODAL_LOADS), MenuItem(L"　　荷重の変更", 34015)}),
                   MenuPopup(L"強制変位", {MenuItem(L"　　変位の削除", ID_DELETE_FORCED_DISP), MenuItem(L"　　変位の変更", 34018)}),
                   MenuPopup(L"節点バネ", {MenuItem(L"　　バネの削除", ID_DELETE_SPRINGS), MenuItem(L"　　バネの変更", 34017)})}),
        MenuPopup(L"部材",
                  {MenuItem(L"断面", ID_CHANGE_SECTION), MenuItem(L"材端拘束", ID_CHANGE_END_RESTRAINT),
                   MenuItem(L"剛域長さ", ID_CHANGE_RIGID_ZONE), MenuItem(L"主軸の回転", ID_CHANGE_AXIS_ANGLE),
                   MenuItem(L"着目点", ID_CHANGE_FOCUS_POINTS), MenuItem(L"剛性増大率", ID_CHANGE_STIFFNESS_FACTOR),
                   MenuItem(L"部材自重", 34021), MenuItem(L"断面形状", 34022), MenuItem(L"X方向移動", ID_MOVE_MEMBERS_X),
                   MenuItem(L"Y方向移動", ID_MOVE_MEMBERS_Y), MenuItem(L"Z方向移動", ID_MOVE_MEMBERS_Z),
                   MenuPopup(L"部材荷重", {MenuItem(L"　　荷重の削除", ID_DELETE_MEMBER_LOADS), MenuItem(L"　　荷重の変更", 34020)})}),
        MenuPopup(L"同一変位", {MenuItem(L"節点の追加・削除", ID_CHANGE_GROUP_NODES),
                                MenuItem(L"同一変位の削除", ID_CHANGE_GROUP_DELETE)}),
        MenuPopup(L"ラベル", {MenuItem(L"編集", 34044), MenuItem(L"削除", 34030), MenuItem(L"コピー", 34031),
                              MenuItem(L"最小化サイズ", 34035), MenuItem(L"左を合わせる", 34033),
                              MenuItem(L"上を合わせる", 34032), MenuItem(L"サイズを合わせる", 34034),
                              MenuItem(L"フォント設定", 34045)}),
    };
}

// The last item's F4 label is backed by the {v, VK_F4, ID_OPTIONS} accelerator entry.
std::vector<M> ToolMenu()
{
    // ID_TOOL_DIVIDE_MEMBERS and ID_TOOL_JOIN_NODES also appear on IDR_TOOLBAR2 and in the context
    // menus.
    return {
        MenuItem(L"部材分割(&W)\tCtrl+W", ID_TOOL_DIVIDE_MEMBERS),
        MenuItem(L"節点結合", ID_TOOL_JOIN_NODES),
        MenuItem(L"部材の平行複写", ID_TOOL_COPY_MEMBERS),
        MenuItem(L"節点の平行複写", ID_TOOL_COPY_NODES),
        MenuItem(L"交差部材の結合", ID_TOOL_JOIN_CROSSING),
        MenuItem(L"節点番号の入れ替え", ID_TOOL_SWAP_NODES),
        MenuItem(L"部材のミラー複写", ID_TOOL_MIRROR_MEMBERS),
        MenuItem(L"部材回転", ID_TOOL_ROTATE_MEMBERS),
        MenuItem(L"部材一本化", ID_TOOL_MERGE_MEMBERS),
        MenuItem(L"部材の円弧化", ID_TOOL_ARC_MEMBERS),
        MenuItem(L"ピン節点", ID_TOOL_PIN_NODES),
        MenuItem(L"節点自動削除", ID_TOOL_DELETE_UNUSED_NODES),
        MenuItem(L"節点番号リナンバリング", ID_TOOL_RENUMBER_NODES),
        MenuItem(L"データの並び替え", ID_TOOL_SORT_DATA),
        MenuSeparator(),
        MenuItem(L"フレーム一括作成", ID_TOOL_GENERATE_FRAME),
        MenuItem(L"材料・断面一括作成", ID_TOOL_GENERATE_SECTIONS),
        MenuItem(L"地震時節点荷重", ID_TOOL_SEISMIC_LOADS),
        MenuItem(L"部材自重のセット", ID_TOOL_MEMBER_WEIGHT),
        MenuItem(L"フレーム番号自動設定", ID_TOOL_AUTO_FRAME_NUMBERS),
        MenuSeparator(),
        MenuItem(L"オプション設定\tF4", ID_OPTIONS),
    };
}

// "設計ツール(&D)": the section check, the design data of the members, the
// design conditions and the buckling lengths.
std::vector<M> DesignMenu()
{
    return {
        MenuItem(L"断面検定", ID_DESIGN_CHECK),
        MenuSeparator(),
        MenuItem(L"グループ化", ID_DESIGN_GROUP_SET),
        MenuItem(L"グループ解除", ID_DESIGN_GROUP_CLEAR),
        MenuItem(L"フェイス位置設定", ID_DESIGN_FACES),
        MenuItem(L"鉄骨造はり継手位置", ID_DESIGN_SPLICES),
        MenuPopup(L"横つなぎ",
                  {MenuItem(L"データの新規追加", ID_BRACING_NEW), MenuItem(L"設定番号の変更", ID_BRACING_NUMBER),
                   MenuItem(L"設定間隔の変更", ID_BRACING_SPACING), MenuItem(L"設定番号の解除", ID_BRACING_CLEAR),
                   MenuItem(L"位置を反転する", ID_BRACING_REVERSE)}),
        MenuSeparator(),
        MenuPopup(L"断面検定条件",
                  {MenuItem(L"鉄筋コンクリート造柱", ID_CONDITIONS_RC_COLUMN),
                   MenuItem(L"鉄筋コンクリート造はり", ID_CONDITIONS_RC_BEAM),
                   MenuItem(L"鉄骨造柱", ID_CONDITIONS_STEEL_COLUMN), MenuItem(L"鉄骨造はり", ID_CONDITIONS_STEEL_BEAM),
                   MenuItem(L"鉄骨造ブレース", ID_CONDITIONS_STEEL_BRACE)}),
        // The automatic computation first: it needs no selection.
        MenuPopup(L"鉄骨座屈長さ係数",
                  {MenuItem(L"自動計算（鉄骨造柱）", ID_BUCKLING_AUTO),
                   MenuItem(L"直接指定（鉄骨部材）", ID_BUCKLING_INPUT)}),
        MenuSeparator(),
        MenuItem(L"フレーム名称", ID_FRAME_NAMES),
    };
}

// The order of this vector is the left-to-right order of the menu bar. The 計算実行 and 設計ツール２ popups
// are built inline because they are short, and the グリッド popup takes its items from GridMenuItems.
std::vector<M> MainMenu()
{
    // The view popup goes through WithBarsAndLooks, so the bar toggles and the looks popup are
    // appended after ViewMenu's own items.
    return {
        MenuPopup(L"ファイル(&F)", FileMenu()),
        MenuPopup(L"編集(&E)", EditMenu()),
        MenuPopup(L"表示(&V)", WithBarsAndLooks(ViewMenu())),
        MenuPopup(L"追加(&A)", AddMenu()),
        MenuPopup(L"変更(&C)", ChangeMenu()),
        MenuPopup(L"ツール(&T)", ToolMenu()),
        MenuPopup(L"計算実行(&S)",
                  {MenuItem(L"応力計算\tF5", ID_CALC_STRESS), MenuItem(L"データチェック\tF6", ID_CALC_DATA_CHECK),
                   MenuItem(L"最大応力部材の検索", ID_CALC_MAX_STRESS)}),
        MenuPopup(L"設計ツール(&D)", DesignMenu()),
        MenuPopup(L"設計ツール２(&I)",
                  {MenuItem(L"固有値計算", ID_CALC_EIGEN), MenuItem(L"偏心率の計算", ID_CALC_ECCENTRICITY),
                   MenuItem(L"節点重量の計算", ID_CALC_NODE_WEIGHTS)}),
        MenuPopup(L"グリッド(&G)", GridMenuItems()),
        MenuPopup(L"ヘルプ(&H)",
                  {MenuItem(L"トピックの検索(&H)", ID_HELP_FINDER), MenuSeparator(),
                   MenuItem(L"フレーム情報", ID_FRAME_INFO), MenuItem(L"「お読み下さい」を開く", ID_HELP_README),
                   MenuSeparator(), MenuItem(L"バージョン情報 ZUV3(&A)...", ID_APP_ABOUT)}),
    };
}

// The table starts from the entries returned by SharedAccelerators and appends this program's keys
// after them.
std::vector<Accelerator> MainAccelerators()
{
    // Ctrl plus a virtual-key code; FVIRTKEY makes the key field a virtual-key code rather than a
    // character.
    const BYTE c = FVIRTKEY | FCONTROL;
    // A virtual-key code with no modifier, used for the function keys.
    const BYTE v = FVIRTKEY;
    std::vector<Accelerator> keys = SharedAccelerators();
    // Letters are written in upper case and digits as characters because the virtual-key codes for
    // A–Z and 0–9 equal those characters' codes; for example, '1' with c means Ctrl+1, which the
    // menus show for ID_VIEW_DETAIL_STRESS.
    keys.insert(keys.end(), {
        {c, 'A', ID_ADD_NODE},
        {c, 'B', ID_ADD_SECTION},
        {c, 'K', ID_ADD_SPRING},
        {c, 'D', ID_ADD_FORCED_DISP},
        {c, 'M', ID_ADD_MEMBER_LOAD},
        {c, 'L', ID_ADD_LABEL},
        {c, 'E', ID_EDIT_ELEMENT},
        {c, 'W', ID_TOOL_DIVIDE_MEMBERS},
        {c, VK_DELETE, ID_DELETE_SELECTED},
        {c, 'R', ID_VIEW_RENDER},
        {c, 'T', ID_VIEW_SCALE},
        {c, '1', ID_VIEW_DETAIL_STRESS},
        {c, 'G', ID_VIEW_GRID},
        {c, '2', ID_VIEW_STRESS_SCALE_UP},
        {c, '3', ID_VIEW_STRESS_SCALE_DOWN},
        {c, '4', ID_VIEW_DISP_SCALE_UP},
        {c, '5', ID_VIEW_DISP_SCALE_DOWN},
        {v, VK_F3, ID_VIEW_SETTINGS},
        {v, VK_F4, ID_OPTIONS},
        {v, VK_F7, ID_VIEW_REDRAW},
        {v, VK_F8, ID_VIEW_FIT_ALL},
        {v, VK_F9, ID_VIEW_3D},
        {v, VK_F10, ID_VIEW_PLAN},
        {v, VK_F11, ID_VIEW_FRONT},
        {v, VK_F12, ID_VIEW_RIGHT},
    });
    // The vector is returned by value, so the caller owns the combined table.
    return keys;
}

// ---- toolbars ----

constexpr UINT S = ID_SEPARATOR;

// Each list gives the button order of one bar, and every S entry puts a separator at that spot.
// Some commands, such as ID_VIEW_FIT_ALL and ID_CALC_STRESS, sit on more than one bar.
void RegisterToolbars()
{
    // The standard bar is given the page-setup command id used in the file menu,
    // ID_FILE_PAGE_SETUP_ZUV.
    RegisterStandardToolbar(ID_FILE_PAGE_SETUP_ZUV);
    // The display bar starts with the two mode commands, then zoom, settings, calculation and
    // font-size groups, split by separators.
    RegisterToolbar(IDR_DISPLAYBAR,
                    {{ID_MODE_ADD_MEMBER, ID_MODE_SELECT, ID_DELETE_SELECTED, S, ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT,
                      ID_ZOOM_WINDOW, ID_VIEW_FIT_ALL, ID_VIEW_GRID, ID_VIEW_MEMBER_AXES, S, ID_VIEW_SETTINGS, ID_OPTIONS,
                      ID_FILE_REPORT, S, ID_CALC_STRESS, ID_CALC_DATA_CHECK, ID_VIEW_FONT_LARGER, ID_VIEW_FONT_SMALLER,
                      S, ID_VIEW_DETAIL_STRESS, ID_VIEW_RENDER}});
    // IDR_TOOLBAR1 follows the order of AddMenu closely and has no separators.
    RegisterToolbar(IDR_TOOLBAR1, {{ID_ADD_NODE, ID_ADD_CANTILEVER, ID_ADD_MATERIAL, ID_ADD_SECTION, ID_ADD_SPRING,
                                    ID_ADD_WALL, ID_ADD_NODAL_LOAD, ID_ADD_MEMBER_LOAD, ID_ADD_TEMP_LOAD,
                                    ID_ADD_FLOOR_LOAD, ID_ADD_FLOOR_FRAMING, ID_ADD_FORCED_DISP, ID_ADD_GROUP,
                                    ID_ADD_OUTPUT_LOAD, ID_ADD_LABEL}});
    // The change-and-tool bar groups node edits, section, member ends and loads, then the tool
    // commands, in blocks split by S.
    RegisterToolbar(IDR_TOOLBAR2,
                    {{ID_CHANGE_RESTRAINT, ID_MOVE_NODES_X, ID_MOVE_NODES_Y, ID_MOVE_NODES_Z, S, ID_CHANGE_SECTION, S,
                      ID_CHANGE_END_RESTRAINT, ID_CHANGE_RIGID_ZONE, ID_DELETE_NODAL_LOADS, ID_DELETE_MEMBER_LOADS, S,
                      ID_TOOL_DIVIDE_MEMBERS, ID_TOOL_JOIN_NODES, ID_TOOL_COPY_MEMBERS, ID_TOOL_JOIN_CROSSING, S,
                      ID_TOOL_SWAP_NODES, ID_TOOL_MIRROR_MEMBERS, ID_TOOL_ROTATE_MEMBERS, ID_TOOL_MERGE_MEMBERS, S,
                      ID_TOOL_ARC_MEMBERS, ID_CHANGE_FLOOR_HEIGHT}});
    // Command ids and ID_COMBO_ ids are mixed in one list, and each takes its slot in the bar in
    // the order given.
    RegisterToolbar(IDR_VIEWBAR,
                    {{ID_VIEWPOINT_REGISTER, ID_COMBO_VIEWPOINT, ID_VIEWPOINT_DELETE, S, ID_SELECT_SECTION_MEMBERS,
                      ID_COMBO_SECTION, S, ID_SELECT_COLUMNS, ID_COMBO_STRESS_COLUMN, ID_SELECT_BEAMS,
                      ID_COMBO_STRESS_BEAM, ID_SELECT_BRACES, ID_COMBO_STRESS_BRACE, ID_SELECT_OTHERS,
                      ID_COMBO_STRESS_OTHER, ID_SELECT_WALLS, ID_COMBO_STRESS_WALL, S, ID_COMBO_FRAME, ID_HEIGHT_LABEL,
                      ID_COMBO_HEIGHT}});
    // The function bar ends with the four view commands that F9 to F12 also reach.
    RegisterToolbar(IDR_FUNCTIONBAR, {{ID_HELP_FINDER, ID_GRID_DATA_CHANGE, ID_VIEW_SETTINGS, ID_OPTIONS, S,
                                       ID_CALC_STRESS, ID_CALC_DATA_CHECK, ID_VIEW_REDRAW, ID_VIEW_FIT_ALL, S,
                                       ID_VIEW_3D, ID_VIEW_PLAN, ID_VIEW_FRONT, ID_VIEW_RIGHT}});
}

// ---- dialog templates ----

using CK = ControlKind;

// ZUV3's numbering of the shared dialogs' controls.
constexpr SharedDialogIds kSharedDialogIds{
    .viewerText = IDC_TEXT,
    .inputPrompt = IDC_INPUT_PROMPT,
    .inputValue = IDC_TEXT,
    .inputUnit = IDC_INPUT_UNIT,
    .inputHelp = ID_HELP,
    .selectSelected = IDC_SELECT_SELECTED,
    .selectAll = IDC_SELECT_ALL,
    .selListList = IDC_LIST,
    .sortList = IDC_LIST,
    .dxfFile = IDC_DXF_FILE,
    .dxfBrowse = IDC_DXF_BROWSE,
    .dxfOpen = IDC_DXF_OPEN,
    .dxfProgram = IDC_DXF_PROGRAM,
    .dxfBrowseProgram = IDC_DXF_BROWSE_PROGRAM,
    .customizeTemplate = IDD_CUSTOMIZE,
};

using tmpl::Cancel;
using tmpl::Help;
using tmpl::Ok;

// Fills a DialogTemplate from its id, caption, size and control list. The controls are moved in,
// so the vector the caller passes is left empty afterward.
DialogTemplate Dialog(UINT id, const wchar_t* caption, int cx, int cy, std::vector<ControlTemplate> controls)
{
    DialogTemplate t;
    t.id = id;
    t.caption = caption;
    // The size is stored exactly as given and uses the same units as the control coordinates
    // passed to Control.
    t.size = CSize(cx, cy);
    t.controls = std::move(controls);
    return t;
}

// Builds the node and member dialogs control by control and registers the information, label and
// frame-name dialogs through their own helpers. Each block is scoped so its local control vector
// and lambdas don't leak into the next one.
void RegisterDialogs()
{
    // Frame information: the counts of the model and of the results.
    {
        // Static storage keeps this array of 19 captions alive after the block ends. It lists the
        // model items first and the three result kinds (節点変位, 部材応力, 支点反力) last.
        static const wchar_t* const names[19] = {L"節点",     L"部材",     L"材料",     L"断面",    L"節点バネ",
                                                 L"壁",       L"剛床・同一変位", L"拘束変更", L"節点荷重", L"部材荷重",
                                                 L"温度荷重", L"強制変位", L"床荷重",   L"床組荷重", L"剛床荷重",
                                                 L"出力荷重", L"節点変位", L"部材応力", L"支点反力"};
        RegisterInfoDlg(IDD_INFO, names, kInfoControls);
    }
    // Label editor.
    RegisterLabelDlg({IDD_LABEL, IDC_TEXT, IDC_LABEL_FRAME, IDC_LABEL_TRANSPARENT,
                      {IDC_LABEL_PRINT_FRAME, IDC_LABEL_PRINT_LOAD, IDC_LABEL_PRINT_DISP, IDC_LABEL_PRINT_STRESS,
                       IDC_LABEL_PRINT_REACTION},
                      IDC_LABEL_HALIGN, IDC_LABEL_VALIGN, IDC_LABEL_FONT, nullptr});
    // One node: coordinates, restraints, skewed support and uplift.
    {
        // Controls are pushed in the order they are to be created, so the order of these calls
        // also sets the order of the controls in the template.
        std::vector<ControlTemplate> c;
        // The outer group box, 268 wide from x 6, frames every field in the dialog. It carries
        // IDC_NODE_NUMBER rather than the 0xFFFF shared by the plain captions.
        c.push_back(Control(CK::GroupBox, IDC_NODE_NUMBER, L"節点番号", 6, 4, 268, 154));
        // A title and three named fields in a row at y.
        const auto threeFields = [&c](int titleX, const wchar_t* title, int y, const wchar_t* const (&names)[3],
                                      const UINT (&ids)[3]) {
            // The title is moved down by 2 so its 10-high text lines up with the 12-high edit
            // boxes of the same row.
            c.push_back(Control(CK::Static, 0xFFFF, title, titleX, y + 2, 44, 10));
            for (int i = 0; i < 3; ++i) {
                // Each column takes 68: a 12-wide letter, a 52-wide edit and a 4 gap. For example,
                // i = 0 puts the letter at 66 and the edit at 78–130, and i = 2 puts the letter at
                // 202 and the edit at 214–266.
                const int x = 66 + i * 68;
                c.push_back(Control(CK::Static, 0xFFFF, names[i], x, y + 2, 12, 10));
                // The edit takes its id from ids[i], so the order of the names and the ids must
                // match.
                c.push_back(Control(CK::Edit, ids[i], L"", x + 12, y, 52, 12, ES_AUTOHSCROLL | WS_TABSTOP));
            }
        };
        // The parameter type in the lambda requires exactly three entries, so a longer or shorter
        // array fails to compile.
        static const wchar_t* const axes[3] = {L"X", L"Y", L"Z"};
        static const UINT coords[3] = {IDC_NODE_X, IDC_NODE_Y, IDC_NODE_Z};
        // The coordinate row sits at y 16.
        threeFields(14, L"座標(cm)", 16, axes, coords);
        c.push_back(Control(CK::Static, 0xFFFF, L"拘束", 14, 38, 50, 10));
        static const wchar_t* const fixes[6] = {L"δX", L"δY", L"δZ", L"θX", L"θY", L"θZ"};
        // The six restraint checkboxes are 34 apart: i = 5 lands at 236 and ends at 268, inside
        // the outer box, which ends at 274.
        for (int i = 0; i < 6; ++i)
            c.push_back(Control(CK::CheckBox, kNodeRestraintControls[i], fixes[i], 66 + i * 34, 38, 32, 10, WS_TABSTOP));
        c.push_back(Control(CK::GroupBox, 0xFFFF, L"傾斜支点", 12, 54, 256, 50));
        c.push_back(Control(CK::Static, 0xFFFF, L"回転順序", 20, 68, 44, 10));
        // The 100 height includes the dropped-down list; CBS_DROPDOWNLIST lets the user only pick
        // from the list, not type.
        c.push_back(Control(CK::ComboBox, IDC_NODE_SKEW_ORDER, L"", 66, 66, 80, 100, CBS_DROPDOWNLIST | WS_TABSTOP));
        static const wchar_t* const angles[3] = {L"rx", L"ry", L"rz"};
        // The angle row at y 84 and the title at x 20 keep these fields inside the 傾斜支点 box, which
        // spans y 54 to 104.
        threeFields(20, L"角度(度)", 84, angles, kNodeSkewControls);
        c.push_back(Control(CK::GroupBox, 0xFFFF, L"浮き上がり", 12, 110, 256, 40));
        // The uplift checkbox and the force field below it share the 浮き上がり box, which spans y 110
        // to 150.
        c.push_back(Control(CK::CheckBox, IDC_NODE_UPLIFT, L"考慮する。", 20, 122, 70, 10, WS_TABSTOP));
        c.push_back(Control(CK::Static, 0xFFFF, L"浮き上がり抵抗力", 20, 136, 70, 10));
        c.push_back(Control(CK::Edit, IDC_NODE_UPLIFT_FORCE, L"", 92, 134, 70, 12, ES_AUTOHSCROLL | WS_TABSTOP));
        // This is an empty static with its own id, unlike the other captions, so its text can be
        // set by id after the dialog is created.
        c.push_back(Control(CK::Static, IDC_NODE_FORCE_UNIT, L"", 166, 136, 40, 10));
        // OK, Cancel and Help sit 56 apart on one row at y 164, below the outer box, which ends at
        // 158.
        c.push_back(Ok(112, 164));
        c.push_back(Cancel(168, 164));
        c.push_back(Help(224, 164));
        // At 280 by 184, the dialog leaves 6 units to the right of the outer box and 8 below the
        // buttons.
        RegisterDialogTemplate(Dialog(IDD_NODE, L"節点の設定", 280, 184, std::move(c)));
    }
    // One member: section, weight, angle, end conditions, rigid zones, ratios
    // and points of interest.
    {
        std::vector<ControlTemplate> c;
        // The field lambda pushes a caption and a 56-wide edit. The edit starts where the caption
        // ends (x + titleWidth), so titleWidth sets the gap; it defaults to 40.
        const auto field = [&c](const wchar_t* title, UINT id, int x, int y, int titleWidth = 40) {
            c.push_back(Control(CK::Static, 0xFFFF, title, x, y + 2, titleWidth, 10));
            c.push_back(Control(CK::Edit, id, L"", x + titleWidth, y, 56, 12, ES_AUTOHSCROLL | WS_TABSTOP));
        };
        c.push_back(Control(CK::Static, 0xFFFF, L"部材番号", 8, 8, 40, 10));
        // This is an empty static with its own id, so the member number can be written into it.
        c.push_back(Control(CK::Static, IDC_MEMB_NUMBER, L"", 50, 8, 40, 10));
        c.push_back(Control(CK::Static, 0xFFFF, L"部材長", 100, 8, 30, 10));
        // This is also filled in by id and holds the member length; the user can't edit it.
        c.push_back(Control(CK::Static, IDC_MEMB_LENGTH, L"", 132, 8, 80, 10));
        c.push_back(Control(CK::Static, 0xFFFF, L"断面", 8, 24, 40, 10));
        c.push_back(
            Control(CK::ComboBox, IDC_MEMB_SECTION, L"", 48, 22, 96, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP));
        // A title width of 24 puts the edit at 180–236, and the unit static just after it at 238.
        field(L"自重", IDC_MEMB_WEIGHT, 156, 22, 24);
        c.push_back(Control(CK::Static, IDC_MEMB_WEIGHT_UNIT, L"", 238, 24, 36, 10));
        field(L"主軸角(度)", IDC_MEMB_ANGLE, 8, 40);
        static const wchar_t* const conditions[3] = {L"剛接", L"ピン接", L"半剛接"};
        static const wchar_t* const axes[3] = {L"x軸回り", L"y軸回り", L"z軸回り"};
        static const UINT ends[2] = {IDC_MEMB_END_I, IDC_MEMB_END_J};
        // The i end and the j end are built side by side: e = 0 at x 8 and e = 1 at x 162. Each
        // box is 150 wide, so the right box ends at 312, inside the 320-wide dialog.
        for (int e = 0; e < 2; ++e) {
            const int x = 8 + e * 154;
            // The group box for each end carries its own id (IDC_MEMB_END_I or IDC_MEMB_END_J) and
            // empty text.
            c.push_back(Control(CK::GroupBox, ends[e], L"", x, 58, 150, 146));
            for (int a = 0; a < 3; ++a) {
                // The axis rows fall at y 70, 84 and 98.
                const int y = 70 + a * 14;
                c.push_back(Control(CK::Static, 0xFFFF, axes[a], x + 6, y, 34, 10));
                // The x-axis row (a == 0) gets only the first two conditions, rigid and pinned;
                // the y and z rows also get semi-rigid.
                for (int r = 0; r < (a == 0 ? 2 : 3); ++r)
                    c.push_back(Control(CK::RadioButton, kMembEndRadios[e][a] + r, conditions[r], x + 38 + r * 36, y,
                                        36, 10, r == 0 ? WS_GROUP | WS_TABSTOP : 0));
            }
            // The Ky, Kz and rigid-zone fields take their ids from tables indexed by end, then by
            // direction; their 30-wide titles put the edits at x + 36.
            field(L"Ky", kMembSpringControls[e][0], x + 6, 114, 30);
            field(L"Kz", kMembSpringControls[e][1], x + 6, 130, 30);
            field(L"剛域Ly", kMembRigidZoneControls[e][0], x + 6, 150, 30);
            field(L"剛域Lz", kMembRigidZoneControls[e][1], x + 6, 166, 30);
        }
        static const wchar_t* const ratios[6] = {L"φA", L"φAsy", L"φAsz", L"φIx", L"φIy", L"φIz"};
        c.push_back(Control(CK::GroupBox, 0xFFFF, L"剛性増大率", 8, 208, 304, 46));
        // Six ratio fields form a 3-by-2 grid: k % 3 picks the column, 96 apart, and k / 3 picks
        // the row, 16 apart. For example, k = 4 lands at x 110, y 236.
        for (int k = 0; k < 6; ++k)
            field(ratios[k], kMembRatioControls[k], 14 + (k % 3) * 96, 220 + (k / 3) * 16, 28);
        static const wchar_t* const focus[6] = {L"L1", L"L2", L"L3", L"L4", L"L5", L"L6"};
        // The caption states the rule for the focus points: L1 to L3 are measured from the i end
        // and L4 to L6 from the j end.
        c.push_back(Control(CK::GroupBox, 0xFFFF, L"着目点(cm)　L1～L3: i端から, L4～L6: j端から", 8, 258, 304, 46));
        // These use the same grid arithmetic as the ratios, starting at y 270.
        for (int k = 0; k < 6; ++k)
            field(focus[k], kMembFocusControls[k], 14 + (k % 3) * 96, 270 + (k / 3) * 16, 28);
        // The buttons at y 312 sit below the focus box, which ends at 304, inside the 332-high
        // dialog.
        c.push_back(Ok(150, 312));
        c.push_back(Cancel(206, 312));
        c.push_back(Help(262, 312));
        // The control vector is moved into the template, so c is not used after this line.
        RegisterDialogTemplate(Dialog(IDD_MEMB, L"部材の設定", 320, 332, std::move(c)));
    }
    // Frame names of the three axes.
    zuvui::RegisterFrameNameDlg({IDD_FRAMENAME,
                                 3,
                                 L"XYZ",
                                 {IDC_FRAME_LIST_X, IDC_FRAME_LIST_Y, IDC_FRAME_LIST_Z},
                                 {IDC_FRAME_EDIT_X, IDC_FRAME_EDIT_Y, IDC_FRAME_EDIT_Z},
                                 {IDC_BUTTON_1, IDC_BUTTON_2, IDC_BUTTON_3},
                                 L"リストをダブルクリックすると Xn, Yn ,Zn に戻します。"});
}

} // namespace

namespace zuv3ui {

// The section, material, design-section and lateral-restraint dialogs and
// the catalogue pickers.
void RegisterSectionDialogs()
{
    const auto label = [](const wchar_t* text, int x, int y, int cx, UINT id = 0xFFFF) {
        return Control(CK::Static, id, text, x, y + 2, cx, 10);
    };
    const auto field = [](UINT id, int x, int y, int cx = 56) { return tmpl::Field(id, x, y, cx); };
    // One material, the catalogue pickers, one section and its design data:
    // the shared dialogs with this program's numbers.
    zuvui::RegisterMateDlg({IDD_MATE, IDC_MATE_NAME,
                            {IDC_MATE_KIND_S, IDC_MATE_KIND_RC, IDC_MATE_KIND_SRC, IDC_MATE_KIND_WOOD, IDC_MATE_KIND_OTHER},
                            IDC_MATE_STRENGTH, IDC_MATE_YOUNG, IDC_MATE_SHEAR, IDC_MATE_THERMAL, IDC_MATE_WEIGHT,
                            {IDC_MATE_YOUNG_UNIT, IDC_MATE_SHEAR_UNIT, IDC_MATE_WEIGHT_UNIT}, IDC_MATE_RECOMPUTE,
                            IDC_MATE_CATALOGUE});
    // One registration sets up both picker templates, one for materials and one for sections, with
    // a shared set of control ids.
    zuvui::RegisterCataloguePickers({IDD_MATEPICK, IDD_SECTPICK, IDC_PICK_FILES, IDC_PICK_ENTRIES, IDC_PICK_TURNED});
    // A, Asy, Asz, Ix, Iy, Iz typed; Zy, Zz, iy, iz, 89000/(h/Af), eta for
    // the stress file; the catalogue fields as listed and turned.
    const UINT* p = kSectPropertyControls;
    // Each entry pairs a property control with its caption, an optional unit and two catalogue
    // field numbers. For the y/z pairs the two numbers swap (Asy 19, 18 against Asz 18, 19), while
    // A and Ix use the same number twice. The last two entries have -1 as their second number.
    // Static storage keeps the array alive after this function returns.
    static const zuvui::SectDlgProperty properties[12] = {
        {p[0], L"A", nullptr, 9, 9},        {p[1], L"Asy", nullptr, 19, 18},  {p[2], L"Asz", L"(cm2)", 18, 19},
        {p[3], L"Ix", nullptr, 12, 12},     {p[4], L"Iy", nullptr, 10, 11},   {p[5], L"Iz", L"(cm4)", 11, 10},
        {p[6], L"Zy", L"(cm3)", 16, 17},    {p[7], L"Zz", L"(cm3)", 17, 16},  {p[8], L"iy", L"(cm)", 13, 14},
        {p[9], L"iz", L"(cm)", 14, 13},     {p[10], L"89000", L"h／Ａｆ (cm)", 23, -1}, {p[11], L"η", L"(cm)", 20, -1},
    };
    // The properties table is passed together with the dimension controls, the picture and
    // catalogue ids, and the counts 6 and 2.
    zuvui::RegisterSectDlg({IDD_SECT, IDC_SECT_NAME, IDC_SECT_SHAPE, IDC_SECT_KIND, IDC_SECT_MATERIAL,
                            IDC_SECT_TENSION, kSectDimensionControls, IDC_SECT_DESIGNATION, IDC_SECT_PICTURE,
                            IDC_SECT_CATALOGUE, properties, 6, 2});
    zuvui::RegisterSectionDlg({IDD_SECTION, kSectionShapeControls, kSectionPickButtons, kSectionWidthControls,
                               kSectionDepthControls, kSectionTopBarControls, kSectionBottomBarControls,
                               kSectionStirrupControls, kSectionRowLabels, IDC_SECTION_GRADE, IDC_SECTION_HAUNCH_I,
                               IDC_SECTION_HAUNCH_J, IDC_SECTION_COVER, IDC_SECTION_RESTORE, IDC_SECTION_DEFAULT, 0,
                               999.9});
    // One lateral-restraint record: the typed spacings truncated.
    zuvui::DLenbDlgIds dlenb;
    // Only the template id and the spacing controls are set here; the other members of dlenb keep
    // whatever DLenbDlgIds gives them by default.
    dlenb.templateId = IDD_DLENB;
    // std::copy writes every entry of kDLenbControls into spacings, so spacings must have room for
    // at least that many ids.
    std::copy(std::begin(kDLenbControls), std::end(kDLenbControls), dlenb.spacings);
    zuvui::RegisterDLenbDlg(dlenb);
}

} // namespace zuv3ui

// This is the one call that registers every resource the program's UI uses.
void RegisterZuv3UiResources()
{
    // The flag is static, so it keeps its value across calls: the first call sets it and runs
    // every registration, and any later call returns at once.
    static bool done = false;
    if (done)
        return;
    // The flag is set before the work starts, so a call that re-enters this function during the
    // registrations returns without doing them again.
    done = true;
    // The strings are registered first, before any menu, dialog or bar.
    RegisterZuv3Strings();
    // The main frame menu and the accelerator table below share the id IDR_MAINFRAME.
    RegisterMenu(IDR_MAINFRAME, MainMenu());
    // The edit menu as a context menu of its own ("編集").
    RegisterMenu(IDR_EDITMENU, {MenuPopup(L"編集", EditMenu())});
    RegisterAccelerators(IDR_MAINFRAME, MainAccelerators());
    RegisterToolbars();
    // The shared dialogs receive this program's control numbers through kSharedDialogIds. In that
    // table, the viewer text and the input value both use IDC_TEXT, and both lists use IDC_LIST.
    RegisterSharedDialogs(kSharedDialogIds);
    // The about box gets the program name and its Japanese description as plain strings.
    RegisterAboutBox(L"ZUV3", L"立体フレーム応力解析プログラム");
    RegisterDialogs();
    RegisterSectionDialogs();
    // The sheet, page-setup, detail-stress, tool, design and load templates are registered in the
    // order shown.
    detailsheet::RegisterTemplates();
    optionsheet::RegisterTemplates();
    pagesetup::RegisterTemplates();
    detailstrs::RegisterResources();
    RegisterToolDialogTemplates();
    RegisterDesignSetTemplates();
    loaddlgs::RegisterTemplates();
    // The grid resources receive the three graphic-view context menus, each built fresh here.
    RegisterGridResources(NodeContextMenu(), MemberContextMenu(), LabelContextMenu());
    RegisterDesignWindowResources();
    // The preview bar gets the same page-setup command id that was given to the standard toolbar.
    RegisterPreviewBar(ID_FILE_PAGE_SETUP_ZUV);
}
