/*
 * Registers the plane program's option sheet and page-setup dialog. Four sheet pages are built
 * from control lists, and the shared sheet is then registered with an id table that maps each role
 * to this program's control numbers; page setup is registered the same way. The id tables must
 * name the same controls that the templates create, because the shared code finds each control
 * only by its number. EditPlaneOptions runs through the document's OnOptions with two callbacks:
 * one asks for the values, the other applies the two system font sizes.
 */
#include "zuv2/ui/OptionSheet.h"

#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/resources/strings/OptionsIds.h"
#include "zuv_ui/DetailSheetPages.h"
#include "zuv_ui/MainFrameBase.h"
#include "zuv_ui/OptionSheet.h"
#include "zuv_ui/PageSetupDlg.h"
#include "zuv_ui/TemplateControls.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace zuv2 {

namespace {

using CK = ControlKind;
using namespace tmpl;
using detailsheetkit::SheetPage;

// The pen row labels are indexed by row r. The same r selects the row's controls and its default
// string kPenDefaults + r.
const wchar_t* const kPlanePenLabels[planeoptions::kPenRows] = {
    L"節点", L"部材", L"剛域", L"壁", L"荷重", L"バネ", L"応力図", L"変位図", L"寸法線", L"ラベル枠", L"選択部材"};
// These are the font entries offered in IDC_FONT_LIST, handed to the shared sheet in this order.
const wchar_t* const kPlaneFontNames[planeoptions::kFontRows] = {
    L"節点番号", L"部材番号", L"壁番号", L"バネ定数", L"荷重値", L"同一変位",
    L"寸法線数値", L"変位値", L"応力値", L"反力値", L"ラベル"};
// These are the five line styles listed in every pen row's style list; their order is the list
// order.
const wchar_t* const kPlanePenStyles[5] = {L"――――", L"- - - - - ", L"・・・・・・・・", L"-・-・-・-・",
                                           L"・・-・・-・・"};
// All four pages share one size.
const CSize kPlaneOptionPageSize = CSize(300, 236);

void RegisterPlaneOptionPage1()
{
    using namespace planeoptions;
    std::vector<ControlTemplate> c;
    c.push_back(Group(0xFFFF, L"線種・線幅(0.1pt)・色", 4, 4, 176, 228));
    for (int r = 0; r < kPenRows; ++r) {
        // Rows lie 17 units apart from y 16, so row 3 sits at y 67.
        const int y = 16 + r * 17;
        // Each row's style, width and colour controls take consecutive ids from three bases,
        // offset by the row.
        const UINT k = static_cast<UINT>(r);
        c.push_back(FieldLabel(kPlanePenLabels[r], 10, y, 40));
        c.push_back(List(IDC_PEN_STYLE + k, 52, y, 64));
        c.push_back(Field(IDC_PEN_WIDTH + k, 120, y, 24));
        c.push_back(Button(IDC_PEN_COLOR + k, L"", 148, y, 28));
    }
    c.push_back(Button(IDC_PEN_DEFAULTS, L"初期値に戻す。", 52, 208, 80));
    c.push_back(Group(0xFFFF, L"フォント", 186, 4, 110, 110));
    c.push_back(Control(CK::ListBox, IDC_FONT_LIST, L"", 192, 16, 98, 76, WS_VSCROLL | WS_TABSTOP));
    c.push_back(Button(IDC_FONT_DEFAULTS, L"初期値に戻す。", 192, 94, 80));
    c.push_back(Group(0xFFFF, L"グリッド(格子)線(cm)", 186, 118, 110, 34));
    c.push_back(FieldLabel(L"X増分", 192, 132, 24));
    c.push_back(Field(IDC_GRID_X, 216, 132, 26));
    c.push_back(FieldLabel(L"Z増分", 244, 132, 22));
    c.push_back(Field(IDC_GRID_Z, 266, 132, 26));
    c.push_back(Group(0xFFFF, L"選択節点のサイズ", 186, 156, 110, 30));
    c.push_back(Field(IDC_NODE_SIZE, 192, 168, 34));
    c.push_back(Spin(IDC_SPIN_NODE_SIZE, 226, 168));
    c.push_back(FieldLabel(L"(0.1mm)", 240, 168, 40));
    // The check box text breaks into two lines, so its control is 22 units tall.
    c.push_back(Control(CK::CheckBox, IDC_SET_DEFAULT, L"次回起動時の標準\nに設定する。", 188, 196, 108, 22,
                        WS_TABSTOP));
    RegisterDialogTemplate(SheetPage(IDD_PAGE1, L"基本設定", kPlaneOptionPageSize, std::move(c)));
}

void RegisterPlaneOptionPage2()
{
    using namespace planeoptions;
    std::vector<ControlTemplate> c;
    c.push_back(Check(IDC_BACKUP, L"計算実行前に自動保存を行う", 8, 8, 200));
    c.push_back(Group(0xFFFF, L"レポートファイルの出力", 8, 24, 284, 26));
    c.push_back(Radio(IDC_REPORT_HTML, L"html形式で出力", 16, 36, true, 110));
    c.push_back(Radio(IDC_REPORT_TEXT, L"テキスト形式で出力", 140, 36, false, 110));
    c.push_back(Group(0xFFFF, L"応力表ファイルの出力", 8, 54, 284, 26));
    // The section-file radios are created disabled. WS_GROUP starts a new radio group, so they do
    // not share a group with the report radios above.
    c.push_back(Control(CK::RadioButton, IDC_SECTION_HTML, L"html形式で出力", 16, 66, 110, 10,
                        WS_TABSTOP | WS_GROUP | WS_DISABLED));
    c.push_back(Control(CK::RadioButton, IDC_SECTION_TEXT, L"テキスト形式で出力", 140, 66, 110, 10, WS_DISABLED));
    c.push_back(Group(0xFFFF, L"外部プログラム", 8, 84, 284, 74));
    c.push_back(Label(L"テキストファイル読み込み", 16, 96, 200));
    c.push_back(Field(IDC_REPORT_EDITOR, 16, 108, 218));
    c.push_back(Button(IDC_BROWSE_REPORT, L"参照", 238, 107, 46));
    c.push_back(Label(L"応力表ファイル読み込み", 16, 126, 200));
    c.push_back(Field(IDC_SECTION_EDITOR, 16, 138, 218));
    c.push_back(Button(IDC_BROWSE_SECTION, L"参照", 238, 137, 46));
    c.push_back(FieldLabel(L"アンドゥのできる回数", 8, 168, 90));
    c.push_back(Field(IDC_UNDO_COUNT, 100, 168, 34));
    // IDC_SPIN_A recurs on pages 2, 3 and 4, since each page is its own dialog. The id table maps
    // undoSpin, selfWeightSpin and reportLinesSpin all to this one number.
    c.push_back(Spin(IDC_SPIN_A, 134, 168));
    RegisterDialogTemplate(SheetPage(IDD_PAGE2, L"ファイル等", kPlaneOptionPageSize, std::move(c)));
}

void RegisterPlaneOptionPage3()
{
    using namespace planeoptions;
    std::vector<ControlTemplate> c;
    c.push_back(Group(0xFFFF, L"せん断変形", 8, 4, 284, 50));
    c.push_back(Radio(IDC_SHEAR_NORMAL, L"せん断変形考慮（通常)", 16, 16, true, 200));
    c.push_back(Radio(IDC_SHEAR_AREA, L"せん断変形考慮（断面積)", 16, 28, false, 200));
    c.push_back(Radio(IDC_SHEAR_IGNORED, L"せん断変形無視", 16, 40, false, 200));
    c.push_back(Group(0xFFFF, L"単位", 8, 58, 284, 36));
    // The unit system is chosen from a list box; the shared sheet fills it.
    c.push_back(Control(CK::ListBox, IDC_UNIT_SYSTEM, L"", 16, 70, 160, 20, WS_TABSTOP));
    c.push_back(Group(0xFFFF, L"自重を考慮する荷重番号", 8, 98, 284, 28));
    c.push_back(Field(IDC_SELF_WEIGHT, 16, 110, 34));
    c.push_back(Spin(IDC_SPIN_A, 50, 110));
    c.push_back(Check(IDC_WALL_MOMENT, L"壁曲げモーメントの計算に付帯柱の軸力を含める。", 8, 134, 284));
    c.push_back(Group(0xFFFF, L"不安定とみなす値", 8, 150, 284, 46));
    c.push_back(FieldLabel(L"δmax", 16, 162, 30));
    c.push_back(Field(IDC_DISP_LIMIT, 48, 162, 50));
    c.push_back(FieldLabel(L"(cm)", 100, 162, 30));
    c.push_back(FieldLabel(L"θmax", 16, 178, 30));
    c.push_back(Field(IDC_ROTATION_LIMIT, 48, 178, 50));
    c.push_back(FieldLabel(L"(rad)", 100, 178, 30));
    RegisterDialogTemplate(SheetPage(IDD_PAGE3, L"計算", kPlaneOptionPageSize, std::move(c)));
}

void RegisterPlaneOptionPage4()
{
    using namespace planeoptions;
    std::vector<ControlTemplate> c;
    c.push_back(Group(0xFFFF, L"レポート", 8, 4, 284, 82));
    c.push_back(FieldLabel(L"ページ行数※", 16, 16, 60));
    c.push_back(Field(IDC_REPORT_LINES, 78, 16, 44));
    c.push_back(Spin(IDC_SPIN_A, 122, 16));
    c.push_back(FieldLabel(L"ページ初期値", 148, 16, 60));
    c.push_back(Field(IDC_FIRST_PAGE, 210, 16, 44));
    c.push_back(Spin(IDC_SPIN_B, 254, 16));
    c.push_back(Label(L"※10以下の場合は改ページコードを出力しません。", 16, 32, 260));
    c.push_back(Check(IDC_NO_PAGE_BREAK, L"計算結果の前で改ページしない。", 16, 44, 200));
    c.push_back(Check(IDC_FOCUS_STRESS, L"着目点応力値を出力する。", 16, 56, 200));
    c.push_back(FieldLabel(L"htmlの行高さ", 16, 68, 60));
    c.push_back(Field(IDC_HTML_LINE, 78, 68, 30));
    c.push_back(FieldLabel(L"(%)", 110, 68, 16));
    c.push_back(FieldLabel(L"htmlのフォントサイズ", 136, 68, 80));
    c.push_back(Field(IDC_HTML_FONT, 218, 68, 30));
    c.push_back(FieldLabel(L"(%)", 250, 68, 16));
    c.push_back(Group(0xFFFF, L"レンダー表示", 8, 90, 284, 46));
    const wchar_t* const kinds[5] = {L" S", L"RC", L"SRC", L"WOOD", L"その他"};
    for (int i = 0; i < 5; ++i) {
        c.push_back(Label(kinds[i], 16 + i * 54, 102, 40));
        // The five render colour buttons take their ids from kRenderColorIds and lie 54 units
        // apart, each under its kind's label.
        c.push_back(Button(kRenderColorIds[i], L"", 16 + i * 54, 112, 50));
    }
    c.push_back(Button(IDC_RENDER_DEFAULTS, L"初期値に戻す。", 16, 140, 80));
    c.push_back(Group(0xFFFF, L"システムフォントサイズ(pt)", 8, 158, 180, 44));
    c.push_back(FieldLabel(L"メニュー・ツールバー", 16, 170, 90));
    c.push_back(Field(IDC_FONT_SIZE, 110, 170, 34));
    c.push_back(FieldLabel(L"ツリー・グリッド画面", 16, 186, 90));
    c.push_back(Field(IDC_FONT_SIZE1, 110, 186, 34));
    c.push_back(Group(0xFFFF, L"グリッド画面の列幅の表示倍率", 8, 206, 180, 26));
    c.push_back(Field(IDC_COL_WIDTH, 16, 216, 34));
    c.push_back(FieldLabel(L"(%)", 52, 216, 16));
    RegisterDialogTemplate(SheetPage(IDD_PAGE4, L"出力と画面", kPlaneOptionPageSize, std::move(c)));
}

zuvui::OptionSheetIds PlaneOptionIds()
{
    using namespace planeoptions;
    zuvui::OptionSheetIds ids;
    // This array sets the order in which the pages appear in the sheet.
    const UINT pages[4] = {IDD_PAGE1, IDD_PAGE2, IDD_PAGE3, IDD_PAGE4};
    std::copy(std::begin(pages), std::end(pages), ids.pages);
    ids.penStyle = IDC_PEN_STYLE;
    ids.penWidth = IDC_PEN_WIDTH;
    ids.penColor = IDC_PEN_COLOR;
    for (int r = 0; r < kPenRows; ++r)
        ids.penDefaults.push_back(strid::kPenDefaults + static_cast<unsigned>(r));
    ids.penStyles.assign(std::begin(kPlanePenStyles), std::end(kPlanePenStyles));
    ids.fontList = IDC_FONT_LIST;
    ids.fontNames.assign(std::begin(kPlaneFontNames), std::end(kPlaneFontNames));
    // The grid increments are given in X then Z order.
    ids.gridDiv = {IDC_GRID_X, IDC_GRID_Z};
    ids.nodeSize = IDC_NODE_SIZE;
    ids.nodeSizeSpin = IDC_SPIN_NODE_SIZE;
    ids.penDefaultsButton = IDC_PEN_DEFAULTS;
    ids.fontDefaultsButton = IDC_FONT_DEFAULTS;
    ids.setDefault = IDC_SET_DEFAULT;
    ids.backup = IDC_BACKUP;
    ids.reportHtml = IDC_REPORT_HTML;
    ids.sectionHtml = IDC_SECTION_HTML;
    ids.reportEditor = IDC_REPORT_EDITOR;
    ids.sectionEditor = IDC_SECTION_EDITOR;
    ids.browseReport = IDC_BROWSE_REPORT;
    ids.browseSection = IDC_BROWSE_SECTION;
    ids.undoCount = IDC_UNDO_COUNT;
    ids.undoSpin = IDC_SPIN_A;
    ids.shearNormal = IDC_SHEAR_NORMAL;
    ids.unitSystem = IDC_UNIT_SYSTEM;
    ids.selfWeight = IDC_SELF_WEIGHT;
    // The self-weight spin shares the number with the undo and report-line spins, because each
    // lies on a different page.
    ids.selfWeightSpin = IDC_SPIN_A;
    ids.wallMoment = IDC_WALL_MOMENT;
    ids.dispLimit = IDC_DISP_LIMIT;
    ids.rotationLimit = IDC_ROTATION_LIMIT;
    ids.reportLines = IDC_REPORT_LINES;
    ids.reportLinesSpin = IDC_SPIN_A;
    ids.firstPage = IDC_FIRST_PAGE;
    ids.firstPageSpin = IDC_SPIN_B;
    ids.focusStress = IDC_FOCUS_STRESS;
    ids.noPageBreak = IDC_NO_PAGE_BREAK;
    std::copy(std::begin(kRenderColorIds), std::end(kRenderColorIds), ids.renderColours);
    ids.renderDefaults = IDC_RENDER_DEFAULTS;
    ids.fontSize = IDC_FONT_SIZE;
    ids.fontSize1 = IDC_FONT_SIZE1;
    ids.colWidth = IDC_COL_WIDTH;
    ids.htmlLine = IDC_HTML_LINE;
    ids.htmlFont = IDC_HTML_FONT;
    return ids;
}

zuvui::PageSetupIds PlanePageSetupIds()
{
    using namespace planepagesetup;
    zuvui::PageSetupIds ids;
    ids.templateId = IDD_PAGE_SETUP;
    const UINT margins[4] = {IDC_MARGIN_TOP, IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT, IDC_MARGIN_BOTTOM};
    std::copy(std::begin(margins), std::end(margins), ids.margin);
    for (UINT i = 0; i < 4; ++i)
        ids.marginSpin[i] = IDC_SPIN_TOP + i;
    std::copy(std::begin(kOptionIds), std::end(kOptionIds), ids.option);
    ids.displayedOnly = IDC_DISPLAYED_ONLY;
    ids.across = IDC_ACROSS;
    ids.down = IDC_DOWN;
    ids.acrossSpin = IDC_SPIN_ACROSS;
    ids.downSpin = IDC_SPIN_DOWN;
    std::copy(std::begin(kDrawingIds), std::end(kDrawingIds), ids.drawing);
    ids.printerSetup = IDC_PRINTER_SETUP;
    return ids;
}

} // namespace

void planeoptions::RegisterTemplates()
{
    RegisterPlaneOptionPage1();
    RegisterPlaneOptionPage2();
    RegisterPlaneOptionPage3();
    RegisterPlaneOptionPage4();
    // The pages are registered before the sheet that refers to them.
    zuvui::RegisterOptionSheet(PlaneOptionIds());
}

void planepagesetup::RegisterTemplates()
{
    std::vector<ControlTemplate> c;
    c.push_back(Group(0xFFFF, L"余白　(mm)", 8, 4, 100, 78));
    const wchar_t* const sides[4] = {L"上", L"左", L"右", L"下"};
    // The ids are computed first, so the template and the dialog registration use the same margin
    // and spin numbers.
    const zuvui::PageSetupIds ids = PlanePageSetupIds();
    for (int i = 0; i < 4; ++i) {
        c.push_back(FieldLabel(sides[i], 18, 16 + i * 16, 16));
        c.push_back(Field(ids.margin[i], 40, 16 + i * 16, 44));
        c.push_back(Spin(ids.marginSpin[i], 84, 16 + i * 16));
    }
    c.push_back(Group(0xFFFF, L"オプション", 116, 4, 156, 78));
    const wchar_t* const options[4] = {L"カラー印刷", L"枠線を印刷", L"タイトルを印刷", L"縮小して全体を印刷"};
    for (int i = 0; i < 4; ++i)
        c.push_back(Check(kOptionIds[i], options[i], 124, 16 + i * 13, 140));
    c.push_back(Check(IDC_DISPLAYED_ONLY, L"表示画面のみ印刷", 124, 68, 140));
    c.push_back(Group(0xFFFF, L"連続（分割）印刷　　　　印刷項目", 8, 86, 264, 112));
    c.push_back(FieldLabel(L"横分割数", 16, 100, 40));
    c.push_back(Field(IDC_ACROSS, 58, 100, 30));
    c.push_back(Spin(IDC_SPIN_ACROSS, 88, 100));
    c.push_back(FieldLabel(L"縦分割数", 16, 118, 40));
    c.push_back(Field(IDC_DOWN, 58, 118, 30));
    c.push_back(Spin(IDC_SPIN_DOWN, 88, 118));
    const wchar_t* const drawings[7] = {L"架構形状図", L"荷重作用図", L"変位図", L"軸力図",
                                        L"せん断力図", L"モーメント図", L"反力図"};
    // The drawing boxes fall into two columns of four. For example, i = 5 goes to x 198 and y 113.
    for (int i = 0; i < 7; ++i)
        c.push_back(Check(kDrawingIds[i], drawings[i], 124 + (i / 4) * 74, 100 + (i % 4) * 13, 70));
    // kOptionIds entries 4 and 5 lie outside the options group, under the split fields, so the
    // array holds at least six ids.
    c.push_back(Check(kOptionIds[4], L"全図で寸法線を印刷", 16, 156, 120));
    c.push_back(Check(kOptionIds[5], L"全図で支点状態を印刷", 16, 170, 120));
    c.push_back(Button(IDC_PRINTER_SETUP, L"プリンタの設定", 8, 206, 70));
    AddOkCancelHelp(c, 106, 206);
    DialogTemplate t = Page(IDD_PAGE_SETUP, L"ページ設定", CSize(280, 228), std::move(c));
    // The font size is set on the built template before registration, overriding whatever Page
    // gave.
    t.fontPoints = 12;
    RegisterDialogTemplate(t);
    // The template is registered before the dialog that uses it.
    zuvui::RegisterPageSetupDlg(ids);
}

bool EditPlaneOptions(CZUV2Doc& doc, CWnd* frame)
{
    // dynamic_cast gives null when the frame is not a CMainFrameBase. The options are still
    // edited, but the font sizes are then not applied.
    auto* main = dynamic_cast<CMainFrameBase*>(frame);
    return doc.OnOptions([frame](OptionValues& values) { return AskOptionValues(values, frame); },
                         [main](int fontSize, int fontSize1) {
                             if (main)
                                 main->ApplyFonts(fontSize, fontSize1);
                         });
}

bool EditPlanePageSetup(CZUV2Doc& doc, CWnd* frame)
{
    // The page setup is stored under this document's kPageSetupForm.
    return zuvui::RunPageSetup(doc, frame, CZUV2Doc::kPageSetupForm);
}

} // namespace zuv2
