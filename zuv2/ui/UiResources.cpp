/*
 * Builds the plane program's menus, context menus, accelerator table and toolbars as data. It
 * registers them, together with the strings, the shared and plane dialog templates and the preview
 * bar, in one call that does its work only once. Menus are vectors of MenuTemplate items in
 * display order, and a MenuPopup takes the vector of its children. Several builders are reused in
 * more than one place, so changing one changes every menu that calls it. Command ids tie the
 * pieces together: a menu item, a toolbar button and an accelerator with the same id all send that
 * id.
 */
#include "zuv2/ui/UiResources.h"

#include "framework/ui/Resources.h"
#include "zuv2/resources/StringTable.h"
#include "zuv2/ui/DetailSheet.h"
#include "zuv2/ui/DetailStrsDlg.h"
#include "zuv2/ui/LoadDlgs.h"
#include "zuv2/ui/DStrsDlg.h"
#include "zuv2/ui/OptionSheet.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/ui/UiIds.h"
#include "zuv_ui/FrameResources.h"
#include "zuv_ui/SharedDialogs.h"
// section check run: the load-selection dialog
#include "zuv2/ui/DesignStressDlg.h"

namespace zuv2 {

using namespace zuv2ui;

namespace {

using M = MenuTemplate;

// ---- the main menu (131) ----

std::vector<M> PlaneFileMenu()
{
    // The text after a tab is only displayed beside the item. A key works only when the
    // accelerator table binds it, as PlaneAccelerators does for the plane keys.
    return {
        MenuItem(L"新規作成(&N)\tCtrl+N", ID_FILE_NEW),
        MenuItem(L"開く(&O)...\tCtrl+O", ID_FILE_OPEN),
        MenuItem(L"上書き保存(&S)\tCtrl+S", ID_FILE_SAVE),
        MenuItem(L"名前を付けて保存(&A)...", ID_FILE_SAVE_AS),
        MenuSeparator(),
        MenuItem(L"テキストのインポート", ID_FILE_IMPORT_TEXT),
        MenuSeparator(),
        MenuItem(L"レポートファイルを開く", ID_FILE_REPORT),
        MenuItem(L"応力表ファイルを開く", ID_FILE_STRESS_TABLE),
        MenuItem(L"ＤＸＦファイルの作成", ID_FILE_DXF),
        MenuSeparator(),
        MenuPopup(L"印刷範囲", {MenuItem(L"クリア", ID_PRINT_RANGE_CLEAR), MenuItem(L"設定", ID_PRINT_RANGE_SET),
                                MenuItem(L"変更", ID_PRINT_RANGE_CHANGE),
                                MenuItem(L"全視点共通設定", ID_PRINT_RANGE_COMMON)}),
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

std::vector<M> PlaneEditMenu()
{
    // Ctrl+Del on 削除 is bound by the {c, VK_DELETE} entry of PlaneAccelerators. The ダイアログ編集 items
    // of both context menus send the same ID_EDIT_ELEMENT with Ctrl+E.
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
        MenuPopup(L"部材選択", {MenuItem(L"全て選択", ID_SELECT_ALL_MEMBERS),
                                MenuItem(L"選択解除", ID_CLEAR_MEMBER_SELECTION), MenuItem(L"反転", ID_SELECT_INVERT),
                                MenuSeparator(), MenuItem(L"水平部材", ID_SELECT_HORIZONTAL),
                                MenuItem(L"鉛直部材", ID_SELECT_VERTICAL), MenuItem(L"斜め部材", ID_SELECT_DIAGONAL),
                                MenuItem(L"断面部材", ID_SELECT_BY_SECTION)}),
    };
}

std::vector<M> PlaneViewMenu()
{
    // Built as a named vector so the shared bar items and the appearance popup can be appended
    // after the final separator.
    std::vector<M> menu = {
        MenuItem(L"全画面表示\tF8", ID_VIEW_FIT_ALL),
        MenuItem(L"再描画\tF7", ID_VIEW_REDRAW),
        MenuItem(L"指定範囲", ID_ZOOM_WINDOW),
        MenuItem(L"拡大\tPage Down", ID_VIEW_ZOOM_IN),
        MenuItem(L"縮小\tPage Up", ID_VIEW_ZOOM_OUT),
        MenuItem(L"表示倍率(&V)\tCtrl+T", ID_VIEW_SCALE),
        MenuPopup(L"作図スケール", {MenuItem(L"応力図大きく\tCtrl+2", ID_VIEW_STRESS_SCALE_UP),
                                    MenuItem(L"応力図小さく\tCtrl+3", ID_VIEW_STRESS_SCALE_DOWN),
                                    MenuItem(L"変位図大きく\tCtrl+4", ID_VIEW_DISP_SCALE_UP),
                                    MenuItem(L"変位図小さく\tCtrl+5", ID_VIEW_DISP_SCALE_DOWN),
                                    MenuItem(L"フォント大きく", ID_VIEW_FONT_LARGER),
                                    MenuItem(L"フォント小さく", ID_VIEW_FONT_SMALLER)}),
        MenuSeparator(),
        MenuItem(L"視点の登録\tF9", ID_VIEWPOINT_REGISTER),
        MenuItem(L"視点の削除", ID_VIEWPOINT_DELETE),
        MenuItem(L"視点の再設定", ID_VIEWPOINT_EDIT),
        MenuItem(L"視点の差替え", ID_VIEWPOINT_REPLACE),
        MenuItem(L"視点データの並び替え", ID_VIEWPOINT_SORT),
        MenuSeparator(),
        MenuItem(L"詳細設定\tF3", ID_VIEW_SETTINGS),
        MenuItem(L"表示内容を初期化", ID_VIEW_RESET_DISPLAY),
        MenuPopup(L"結果の表示", {MenuItem(L"節点変位値", ID_SHOW_NODE_DISP), MenuItem(L"支点反力値", ID_SHOW_REACTION),
                                  MenuItem(L"部材応力値", ID_SHOW_MEMBER_STRESS)}),
        MenuPopup(L"結果の非表示", {MenuItem(L"節点変位値", ID_HIDE_NODE_DISP), MenuItem(L"支点反力値", ID_HIDE_REACTION),
                                    MenuItem(L"部材応力値", ID_HIDE_MEMBER_STRESS)}),
        MenuItem(L"グリッドの表示(&G)\tCtrl+G", ID_VIEW_GRID),
        MenuItem(L"レンダー表示\tCtrl+R", ID_VIEW_RENDER),
        MenuItem(L"詳細応力図\tCtrl+1", ID_VIEW_DETAIL_STRESS),
        MenuSeparator(),
    };
    // BarsMenuItems returns a temporary vector. Each item is moved out of it into the menu, and
    // the range-for keeps the temporary alive until the loop ends.
    for (M& item : BarsMenuItems())
        menu.push_back(std::move(item));
    // The appearance popup closes the 表示 menu, after the shared bar items.
    menu.push_back(MenuPopup(L"アプリケーションの外観", LookMenuItems()));
    return menu;
}

std::vector<M> PlaneAddMenu()
{
    // The keys shown here (Ctrl+A, B, K, D, F, M, L) are bound in PlaneAccelerators, and most of
    // these command ids also appear on IDR_TOOLBAR1.
    return {
        MenuItem(L"部材", ID_MODE_ADD_MEMBER),
        MenuItem(L"節点(&A)\tCtrl+A", ID_ADD_NODE),
        MenuItem(L"片持部材", ID_ADD_CANTILEVER),
        MenuItem(L"材料", ID_ADD_MATERIAL),
        MenuItem(L"断面(&B)\tCtrl+B", ID_ADD_SECTION),
        MenuItem(L"節点バネ(&K)\tCtrl+K", ID_ADD_SPRING),
        MenuItem(L"壁", ID_ADD_WALL),
        MenuItem(L"同一変位", ID_ADD_GROUP),
        MenuItem(L"剛域", ID_ADD_RIGID_ZONES),
        MenuItem(L"強制変位(&D)\tCtrl+D", ID_ADD_FORCED_DISP),
        MenuPopup(L"荷重要素", {MenuItem(L"節点荷重\tCtrl+F", ID_ADD_NODAL_LOAD),
                                MenuItem(L"部材荷重\tCtrl+M", ID_ADD_MEMBER_LOAD),
                                MenuItem(L"温度荷重", ID_ADD_TEMP_LOAD)}),
        MenuItem(L"出力荷重", ID_ADD_OUTPUT_LOAD),
        MenuSeparator(),
        MenuItem(L"汎用ラベル(&L)\tCtrl+L", ID_ADD_LABEL),
        MenuPopup(L"凡例ラベル", {MenuItem(L"変位図", ID_ADD_DISP_LEGEND), MenuItem(L"応力図", ID_ADD_STRESS_LEGEND),
                                  MenuItem(L"反力図", ID_ADD_REACTION_LEGEND)}),
        MenuItem(L"断面リストラベル", ID_ADD_SECTION_LIST_LABEL),
    };
}

std::vector<M> PlaneLabelMenu()
{
    // Used twice: as the 変更 menu's ラベル popup and as the label menu handed to
    // RegisterGridResources. Each call builds a fresh vector.
    return {MenuItem(L"編集", ID_LABEL_EDIT),          MenuItem(L"削除", ID_LABEL_DELETE),
            MenuItem(L"コピー", ID_LABEL_COPY),        MenuItem(L"最小化サイズ", ID_LABEL_MINIMIZE),
            MenuItem(L"左を合わせる", ID_LABEL_ALIGN_LEFT), MenuItem(L"上を合わせる", ID_LABEL_ALIGN_TOP),
            MenuItem(L"サイズを合わせる", ID_LABEL_SAME_SIZE), MenuItem(L"フォント設定", ID_LABEL_FONT)};
}

std::vector<M> PlaneNodeLoadsMenus()
{
    // Shared by the 節点 popup of the 変更 menu and by the node context menu, so an item changed here
    // changes both.
    return {
        MenuPopup(L"節点荷重", {MenuItem(L"節点荷重の追加", ID_ADD_NODAL_LOAD),
                                MenuItem(L"　　荷重の削除", ID_DELETE_NODAL_LOADS),
                                MenuItem(L"　　荷重の変更", ID_CHANGE_NODAL_LOADS)}),
        MenuPopup(L"強制変位", {MenuItem(L"強制変位の追加", ID_ADD_FORCED_DISP),
                                MenuItem(L"　　変位の削除", ID_DELETE_FORCED_DISP),
                                MenuItem(L"　　変位の変更", ID_CHANGE_FORCED_DISPS)}),
        MenuPopup(L"節点バネ", {MenuItem(L"節点バネの追加", ID_ADD_SPRING), MenuItem(L"　　バネの削除", ID_DELETE_SPRINGS),
                                MenuItem(L"　　バネの変更", ID_CHANGE_SPRINGS)}),
    };
}

std::vector<M> PlaneChangeMenu()
{
    // The node popup is built first so the load popups can be appended, and is then moved into its
    // MenuPopup.
    std::vector<M> node = {
        MenuItem(L"節点拘束の変更", ID_CHANGE_RESTRAINT),
        MenuPopup(L"座標", {MenuItem(L"X座標", ID_CHANGE_NODE_X), MenuItem(L"Z座標", ID_CHANGE_NODE_Z)}),
        MenuPopup(L"移動", {MenuItem(L"X方向", ID_MOVE_NODES_X), MenuItem(L"Z方向", ID_MOVE_NODES_Z)}),
        MenuItem(L"床面までの高さ", ID_CHANGE_FLOOR_HEIGHT),
    };
    for (M& item : PlaneNodeLoadsMenus())
        node.push_back(std::move(item));
    return {
        MenuItem(L"タイトル", ID_CHANGE_TITLE),
        MenuItem(L"標準断面の変更", ID_CHANGE_STANDARD_SECTION),
        MenuPopup(L"節点", std::move(node)),
        MenuPopup(L"部材",
                  {MenuItem(L"断面", ID_CHANGE_SECTION), MenuItem(L"材端拘束", ID_CHANGE_END_RESTRAINT),
                   MenuItem(L"剛域長さ", ID_CHANGE_RIGID_ZONE), MenuItem(L"着目点", ID_CHANGE_FOCUS_POINTS),
                   MenuItem(L"剛性増大率", ID_CHANGE_STIFFNESS_FACTOR), MenuItem(L"部材自重", ID_CHANGE_MEMBER_WEIGHT),
                   MenuItem(L"断面形状", ID_CHANGE_SECTION_SHAPES),
                   MenuPopup(L"移動", {MenuItem(L"X方向", ID_MOVE_MEMBERS_X), MenuItem(L"Z方向", ID_MOVE_MEMBERS_Z)}),
                   MenuPopup(L"部材荷重", {MenuItem(L"部材荷重の追加", ID_ADD_MEMBER_LOAD),
                                           MenuItem(L"　　荷重の削除", ID_DELETE_MEMBER_LOADS),
                                           MenuItem(L"　　荷重の変更", ID_CHANGE_MEMBER_LOADS)})}),
        MenuPopup(L"同一変位",
                  {MenuItem(L"節点の追加・削除", ID_CHANGE_GROUP_NODES), MenuItem(L"削除", ID_CHANGE_GROUP_DELETE)}),
        MenuPopup(L"ラベル", PlaneLabelMenu()),
    };
}

std::vector<M> PlaneToolMenu()
{
    // Ctrl+W here and the 分割 item of the member context menu both send ID_TOOL_DIVIDE_MEMBERS,
    // which also sits on IDR_TOOLBAR2.
    return {
        MenuItem(L"部材分割(&W)\tCtrl+W", ID_TOOL_DIVIDE_MEMBERS),
        MenuItem(L"交差部材の結合", ID_TOOL_JOIN_CROSSING),
        MenuItem(L"部材一本化", ID_TOOL_MERGE_MEMBERS),
        MenuItem(L"節点結合", ID_TOOL_JOIN_NODES),
        MenuItem(L"部材の円弧化", ID_TOOL_ARC_MEMBERS),
        MenuItem(L"節点の平行複写", ID_TOOL_COPY_NODES),
        MenuItem(L"部材の平行複写", ID_TOOL_COPY_MEMBERS),
        MenuItem(L"部材のミラー複写", ID_TOOL_MIRROR_MEMBERS),
        MenuItem(L"部材回転", ID_TOOL_ROTATE_MEMBERS),
        MenuItem(L"ピン節点", ID_TOOL_PIN_NODES),
        MenuItem(L"フレーム番号", ID_CHANGE_FRAME_NUMBER),
        MenuItem(L"節点自動削除", ID_TOOL_DELETE_UNUSED_NODES),
        MenuItem(L"節点番号の入れ替え", ID_TOOL_SWAP_NODES),
        MenuItem(L"節点番号リナンバリング", ID_TOOL_RENUMBER_NODES),
        MenuItem(L"データの並び替え", ID_TOOL_SORT_DATA),
        MenuSeparator(),
        MenuItem(L"フレーム一括作成", ID_TOOL_GENERATE_FRAME),
        MenuItem(L"材料・断面一括作成", ID_TOOL_GENERATE_SECTIONS),
        MenuItem(L"部材自重のセット", ID_TOOL_MEMBER_WEIGHT),
        MenuItem(L"フレーム番号自動設定", ID_TOOL_AUTO_FRAME_NUMBERS),
        MenuSeparator(),
        MenuItem(L"オプション設定\tF4", ID_OPTIONS),
    };
}

std::vector<M> PlaneMainMenu()
{
    // The popups appear on the bar left to right in this order. The グリッド popup comes from the
    // shared GridMenuItems.
    return {
        MenuPopup(L"ファイル(&F)", PlaneFileMenu()),
        MenuPopup(L"編集(&E)", PlaneEditMenu()),
        MenuPopup(L"表示(&V)", PlaneViewMenu()),
        MenuPopup(L"追加(&A)", PlaneAddMenu()),
        MenuPopup(L"変更(&C)", PlaneChangeMenu()),
        MenuPopup(L"ツール(&T)", PlaneToolMenu()),
        MenuPopup(L"計算実行(&S)",
                  {MenuItem(L"応力計算\tF5", ID_CALC_STRESS), MenuItem(L"データチェック\tF6", ID_CALC_DATA_CHECK),
                   MenuItem(L"増分解析\tShift+F5", ID_CALC_INCREMENTAL),
                   MenuItem(L"最大応力部材の検索", ID_CALC_MAX_STRESS),
                   MenuItem(L"鉄骨断面検定", ID_CALC_STEEL_CHECK)}),
        MenuPopup(L"設計ツール(&D)",
                  {MenuItem(L"断面検定\tF10", ID_DESIGN_CHECK), MenuSeparator(),
                   MenuItem(L"グループ化", ID_DESIGN_GROUP_SET), MenuItem(L"グループ解除", ID_DESIGN_GROUP_CLEAR),
                   MenuItem(L"フェイス位置設定", ID_DESIGN_FACES), MenuItem(L"鉄骨造はり継手位置", ID_DESIGN_SPLICES),
                   MenuPopup(L"横つなぎ",
                             {MenuItem(L"データの新規追加", ID_BRACING_NEW),
                              MenuItem(L"設定番号の変更", ID_BRACING_NUMBER),
                              MenuItem(L"設定間隔の変更", ID_BRACING_SPACING),
                              MenuItem(L"設定番号の解除", ID_BRACING_CLEAR),
                              MenuItem(L"位置を反転する", ID_BRACING_REVERSE)}),
                   // design conditions
                   MenuPopup(L"断面検定条件",
                             {MenuItem(L"鉄骨造柱", ID_CONDITIONS_STEEL_COLUMN),
                              MenuItem(L"鉄骨造はり", ID_CONDITIONS_STEEL_BEAM),
                              MenuItem(L"鉄骨造ブレース", ID_CONDITIONS_STEEL_BRACE),
                              MenuItem(L"鉄筋コンクリート造柱", ID_CONDITIONS_RC_COLUMN),
                              MenuItem(L"鉄筋コンクリート造はり", ID_CONDITIONS_RC_BEAM)}),
                   // The automatic computation first: it needs no selection.
                   MenuPopup(L"鉄骨座屈長さ係数", {MenuItem(L"自動計算（鉄骨造柱）", ID_BUCKLING_AUTO),
                                                  MenuItem(L"直接指定（鉄骨部材）", ID_BUCKLING_INPUT)}),
                   MenuItem(L"直交応力", ID_DESIGN_ORTHO_STRESS), MenuSeparator(),
                   MenuItem(L"フレーム名称", ID_FRAME_NAMES)}),
        MenuPopup(L"設計ツール２(&I)",
                  {MenuItem(L"固有値計算", ID_CALC_EIGEN), MenuItem(L"部材耐力の変更", ID_MEMBER_STRENGTH)}),
        MenuPopup(L"グリッド(&G)", GridMenuItems()),
        MenuPopup(L"ヘルプ(&H)",
                  {MenuItem(L"トピックの検索(&H)", ID_HELP_FINDER), MenuSeparator(),
                   MenuItem(L"フレーム情報", ID_FRAME_INFO), MenuSeparator(),
                   MenuItem(L"バージョン情報 ZUV2(&A)...", ID_APP_ABOUT)}),
    };
}

// The graphic view's context menus: on the selected nodes, on the selected
// members.
std::vector<M> PlaneNodeContextMenu()
{
    // Holds node commands that are also found under 変更 → 節点 and ツール, with the same command ids.
    std::vector<M> menu = {
        MenuItem(L"ダイアログ編集\tCtrl+E", ID_EDIT_ELEMENT),
        MenuItem(L"選択要素の削除", ID_DELETE_SELECTED),
        MenuSeparator(),
        MenuItem(L"片持ち部材追加", ID_ADD_CANTILEVER),
        MenuItem(L"節点拘束の変更", ID_CHANGE_RESTRAINT),
        MenuPopup(L"移動", {MenuItem(L"X方向", ID_MOVE_NODES_X), MenuItem(L"Z方向", ID_MOVE_NODES_Z)}),
        MenuItem(L"床面までの高さ", ID_CHANGE_FLOOR_HEIGHT),
        MenuItem(L"フレーム番号", ID_CHANGE_FRAME_NUMBER),
        MenuItem(L"節点の平行複写", ID_TOOL_COPY_NODES),
        MenuItem(L"節点結合", ID_TOOL_JOIN_NODES),
        MenuSeparator(),
    };
    // Appended after the separator, so the load popups form their own block between the node
    // commands and the deselect item.
    for (M& item : PlaneNodeLoadsMenus())
        menu.push_back(std::move(item));
    menu.push_back(MenuSeparator());
    menu.push_back(MenuItem(L"節点の選択を解除", ID_CLEAR_NODE_SELECTION));
    return menu;
}

std::vector<M> PlaneMemberContextMenu()
{
    // The 部材荷重 popup repeats the one in the 変更 menu's 部材 popup item for item, but it is written
    // out separately. A change to either has to be made in both.
    return {
        MenuItem(L"ダイアログ編集\tCtrl+E", ID_EDIT_ELEMENT),
        MenuItem(L"部材の削除", ID_DELETE_SELECTED),
        MenuSeparator(),
        MenuPopup(L"部材荷重", {MenuItem(L"部材荷重の追加", ID_ADD_MEMBER_LOAD),
                                MenuItem(L"　　荷重の削除", ID_DELETE_MEMBER_LOADS),
                                MenuItem(L"　　荷重の変更", ID_CHANGE_MEMBER_LOADS)}),
        MenuItem(L"温度荷重の追加", ID_ADD_TEMP_LOAD),
        MenuSeparator(),
        MenuItem(L"詳細応力図\tCtrl+1", ID_VIEW_DETAIL_STRESS),
        MenuSeparator(),
        MenuItem(L"断面の変更", ID_CHANGE_SECTION),
        MenuItem(L"材端拘束の変更", ID_CHANGE_END_RESTRAINT),
        MenuItem(L"剛域長さの変更", ID_CHANGE_RIGID_ZONE),
        MenuItem(L"断面形状の変更", ID_CHANGE_SECTION_SHAPES),
        MenuItem(L"分割", ID_TOOL_DIVIDE_MEMBERS),
        MenuPopup(L"移動", {MenuItem(L"X方向", ID_MOVE_MEMBERS_X), MenuItem(L"Z方向", ID_MOVE_MEMBERS_Z)}),
    };
}

std::vector<Accelerator> PlaneAccelerators()
{
    // c marks Ctrl with a virtual key, and v a virtual key alone. Letters and digits are given as
    // their uppercase characters, which equal their virtual-key codes.
    const BYTE c = FVIRTKEY | FCONTROL;
    const BYTE v = FVIRTKEY;
    // Starts from the shared table; the plane keys are appended to its end.
    std::vector<Accelerator> keys = SharedAccelerators();
    // Some commands have two keys: ID_VIEW_SCALE on Ctrl+T and F11, and ID_VIEW_RENDER on Ctrl+R
    // and F12.
    keys.insert(keys.end(), {
        {c, 'A', ID_ADD_NODE},
        {c, 'B', ID_ADD_SECTION},
        {c, 'K', ID_ADD_SPRING},
        {c, 'D', ID_ADD_FORCED_DISP},
        {c, 'F', ID_ADD_NODAL_LOAD},
        {c, 'M', ID_ADD_MEMBER_LOAD},
        {c, 'L', ID_ADD_LABEL},
        {c, 'W', ID_TOOL_DIVIDE_MEMBERS},
        {c, 'E', ID_EDIT_ELEMENT},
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
        {FVIRTKEY | FSHIFT, VK_F5, ID_CALC_INCREMENTAL},
        {v, VK_F7, ID_VIEW_REDRAW},
        {v, VK_F8, ID_VIEW_FIT_ALL},
        {v, VK_F9, ID_VIEWPOINT_REGISTER},
        {v, VK_F10, ID_DESIGN_CHECK},
        {v, VK_F11, ID_VIEW_SCALE},
        {v, VK_F12, ID_VIEW_RENDER},
    });
    return keys;
}

// Marks a gap between button groups in the toolbar lists below; each toolbar takes its buttons in
// order inside the inner braces.
constexpr UINT S = ID_SEPARATOR;

void RegisterPlaneToolbars()
{
    RegisterStandardToolbar(ID_FILE_PAGE_SETUP_ZUV);
    RegisterToolbar(IDR_DISPLAYBAR,
                    {{ID_MODE_ADD_MEMBER, ID_MODE_SELECT, ID_DELETE_SELECTED, S, ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT,
                      ID_ZOOM_WINDOW, ID_VIEW_FIT_ALL, ID_VIEW_GRID, S, ID_VIEW_SETTINGS, ID_OPTIONS, ID_FILE_REPORT, S,
                      ID_CALC_STRESS, ID_CALC_DATA_CHECK, ID_VIEW_FONT_LARGER, ID_VIEW_FONT_SMALLER, S,
                      ID_VIEW_DETAIL_STRESS, ID_VIEW_RENDER}});
    // The add commands from nodes through labels. ID_MODE_ADD_MEMBER is on the display bar
    // instead.
    RegisterToolbar(IDR_TOOLBAR1, {{ID_ADD_NODE, ID_ADD_CANTILEVER, ID_ADD_MATERIAL, ID_ADD_SECTION, ID_ADD_SPRING,
                                    ID_ADD_WALL, ID_ADD_NODAL_LOAD, ID_ADD_MEMBER_LOAD, ID_ADD_TEMP_LOAD,
                                    ID_ADD_FORCED_DISP, ID_ADD_GROUP, ID_ADD_OUTPUT_LOAD, ID_ADD_LABEL}});
    // Gathers change and tool commands from the 変更 and ツール menus.
    RegisterToolbar(IDR_TOOLBAR2,
                    {{ID_CHANGE_RESTRAINT, ID_MOVE_NODES_X, ID_MOVE_NODES_Z, S, ID_CHANGE_SECTION, S,
                      ID_CHANGE_END_RESTRAINT, ID_CHANGE_RIGID_ZONE, ID_CHANGE_FOCUS_POINTS, ID_DELETE_NODAL_LOADS, ID_DELETE_MEMBER_LOADS, S,
                      ID_TOOL_DIVIDE_MEMBERS, ID_TOOL_COPY_MEMBERS, ID_TOOL_JOIN_CROSSING, S, ID_TOOL_SWAP_NODES,
                      ID_TOOL_MIRROR_MEMBERS, ID_TOOL_ROTATE_MEMBERS, S, ID_TOOL_ARC_MEMBERS, ID_CHANGE_FLOOR_HEIGHT}});
    // Mixes buttons with combo entries (ID_COMBO_*), each following the button of its kind: views,
    // sections, then the stress combos of columns, beams, braces, others and walls.
    RegisterToolbar(IDR_VIEWBAR,
                    {{ID_VIEWPOINT_REGISTER, ID_COMBO_VIEWPOINT, ID_VIEWPOINT_DELETE, S, ID_SELECT_SECTION_MEMBERS,
                      ID_COMBO_SECTION, S, ID_SELECT_COLUMNS, ID_COMBO_STRESS_COLUMN, ID_SELECT_BEAMS,
                      ID_COMBO_STRESS_BEAM, ID_SELECT_BRACES, ID_COMBO_STRESS_BRACE, ID_SELECT_OTHERS,
                      ID_COMBO_STRESS_OTHER, ID_SELECT_WALLS, ID_COMBO_STRESS_WALL}});
    // Repeats commands from the other bars, among them those bound to F3, F4 and F7 to F12.
    RegisterToolbar(IDR_FUNCTIONBAR, {{ID_HELP_FINDER, ID_GRID_DATA_CHANGE, ID_VIEW_SETTINGS, ID_OPTIONS, S,
                                       ID_CALC_STRESS, ID_CALC_DATA_CHECK, ID_VIEW_REDRAW, ID_VIEW_FIT_ALL, S,
                                       ID_VIEWPOINT_REGISTER, ID_DESIGN_CHECK, ID_VIEW_SCALE, ID_VIEW_RENDER}});
}

} // namespace

void RegisterZuv2UiResources()
{
    // Set before the registrations run, so a second call, even one made from inside a
    // registration, returns at once and nothing is registered twice.
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterZuv2Strings();
    // The main menu and the accelerator table are registered under the same IDR_MAINFRAME.
    RegisterMenu(IDR_MAINFRAME, PlaneMainMenu());
    RegisterAccelerators(IDR_MAINFRAME, PlaneAccelerators());
    RegisterPlaneToolbars();
    RegisterSharedDialogs(PlaneSharedDialogIds());
    RegisterAboutBox(L"ZUV2", L"平面フレーム応力解析プログラム");
    RegisterPlaneDialogTemplates();
    RegisterPlaneLoadDlgs();
    // orthogonal stresses: on the load dialogs' load number
    RegisterDStrsDlg();
    detailsheet::RegisterTemplates();
    planeoptions::RegisterTemplates();
    planepagesetup::RegisterTemplates();
    detailstrs::RegisterResources();
    // The grid pane receives the two context menus and the label menu. PlaneLabelMenu is built a
    // second time here, apart from the copy in the 変更 menu.
    RegisterGridResources(PlaneNodeContextMenu(), PlaneMemberContextMenu(), PlaneLabelMenu());
    // The preview bar takes the same page-setup command id as the standard toolbar and the File
    // menu.
    RegisterPreviewBar(ID_FILE_PAGE_SETUP_ZUV);
    // section check run: the load-selection dialog
    RegisterPlaneDesignStressDlg();
}

} // namespace zuv2
