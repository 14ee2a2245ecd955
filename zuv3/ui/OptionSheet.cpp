/*
 * Builds the four option-sheet pages as registered dialog templates, gives their control ids to
 * the shared option sheet, and moves values between the document and that sheet. EditOptions reads
 * the values through OptionValuesOf and asks the user. On OK it writes the shared settings and the
 * three-dimensional extras (pens, grid spacing, node-weight load number, light) through one
 * settings edit, then refreshes all views and commits.
 */
#include "zuv3/ui/OptionSheet.h"

#include "zuv_ui/TemplateControls.h"

#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/resources/strings/OptionsIds.h"

#include <algorithm>
#include <iterator>
#include <vector>

using namespace optionsheet;

namespace {

using CK = ControlKind;
using namespace tmpl;

// Number of pen-style choices, the size of kPenStyles.
constexpr int kPenStyleCount = 5;
// One label per pen row, in row order; the pen that each row edits comes from kPenOfRow.
const wchar_t* const kPenLabels[kPenRows] = {L"節点",   L"部材",   L"剛域",   L"壁",     L"荷重",
                                             L"床荷重", L"床小梁", L"バネ",   L"応力図", L"変位図",
                                             L"寸法線", L"ラベル枠", L"選択部材"};
const wchar_t* const kFontNames[kFontRows] = {L"節点番号", L"部材番号", L"壁番号",     L"バネ定数",
                                              L"荷重値",   L"床名称",   L"同一変位",   L"寸法線数値",
                                              L"変位値",   L"応力値",   L"反力値",     L"ラベル"};
// Choices of every pen-style combo, handed to the shared sheet in this order.
const wchar_t* const kPenStyles[kPenStyleCount] = {L"実線", L"破線", L"点線", L"一点鎖線", L"二点鎖線"};

// ---- templates ----

const CSize kOptionPageSize = CSize(300, 250);

void RegisterPage1()
{
    std::vector<ControlTemplate> c;
    // Page 1 puts the pen table on the left and the fonts, grid and node size on the right, from x
    // 188.
    c.push_back(Label(L"線種 / 線幅(0.1pt) / 色", 8, 4, 130));
    for (int r = 0; r < kPenRows; ++r) {
        // Each pen row lies 15 units below the last, starting at y 16, so the thirteenth row sits
        // at 196, above the defaults button at 214.
        const int y = 16 + r * 15;
        // Each column's ids run on from the column's base id, one per row: row 3's width field is
        // IDC_PEN_WIDTH + 3. Only the base ids are handed to the shared sheet.
        const UINT k = static_cast<UINT>(r);
        c.push_back(Label(kPenLabels[r], 8, y + 2, 36));
        c.push_back(Control(CK::ComboBox, IDC_PEN_STYLE + k, L"", 44, y, 54, 80, CBS_DROPDOWNLIST | WS_TABSTOP));
        c.push_back(Field(IDC_PEN_WIDTH + k, 100, y, 26));
        c.push_back(Button(IDC_PEN_COLOR + k, L"", 128, y, 52));
    }
    c.push_back(Button(IDC_PEN_DEFAULTS, L"初期値に戻す。", 44, 214, 80));
    c.push_back(Label(L"フォント", 188, 4, 60));
    c.push_back(Control(CK::ListBox, IDC_FONT_LIST, L"", 188, 16, 104, 96, WS_VSCROLL | WS_TABSTOP));
    c.push_back(Button(IDC_FONT_DEFAULTS, L"初期値に戻す。", 188, 114, 80));
    c.push_back(Label(L"グリッド間隔 X Y Z (cm)", 188, 136, 104));
    // Three grid-spacing fields side by side, for X, Y and Z in cm.
    c.push_back(Field(IDC_GRID_X, 188, 148, 32));
    c.push_back(Field(IDC_GRID_Y, 224, 148, 32));
    c.push_back(Field(IDC_GRID_Z, 260, 148, 32));
    c.push_back(Label(L"選択節点の大きさ(0.1mm)", 188, 166, 104));
    c.push_back(Field(IDC_NODE_SIZE, 188, 178, 34));
    // The spin sits right after its 34-wide field, at x 188 + 34.
    c.push_back(Spin(IDC_SPIN_NODE_SIZE, 222, 178));
    c.push_back(Control(CK::CheckBox, IDC_SET_DEFAULT, L"次回起動時の標準\nに設定する。", 188, 200, 104, 20,
                        WS_TABSTOP));
    // Every page uses the same kOptionPageSize, so the sheet's pages line up.
    RegisterDialogTemplate(Page(IDD_PAGE1, L"基本設定", kOptionPageSize, std::move(c)));
}

void RegisterPage2()
{
    std::vector<ControlTemplate> c;
    c.push_back(Check(IDC_BACKUP, L"計算前に自動保存する。", 8, 8, 200));
    c.push_back(Label(L"計算書の形式", 8, 26, 80));
    c.push_back(Radio(IDC_REPORT_HTML, L"HTML", 90, 26, true));
    c.push_back(Radio(IDC_REPORT_TEXT, L"テキスト", 180, 26, false));
    c.push_back(Label(L"断面算定表の形式", 8, 42, 80));
    c.push_back(Radio(IDC_SECTION_HTML, L"HTML", 90, 42, true));
    // The text form of the section table is placed but disabled, and its id is not handed to the
    // sheet.
    c.push_back(Control(CK::RadioButton, IDC_SECTION_TEXT, L"テキスト", 180, 42, 90, 10, WS_DISABLED));
    c.push_back(Label(L"テキストを開くプログラム", 8, 62, 200));
    c.push_back(Field(IDC_REPORT_EDITOR, 8, 74, 230));
    c.push_back(Button(IDC_BROWSE_REPORT, L"参照...", 242, 73, 48));
    c.push_back(Label(L"断面算定表を開くプログラム", 8, 94, 200));
    c.push_back(Field(IDC_SECTION_EDITOR, 8, 106, 230));
    c.push_back(Button(IDC_BROWSE_SECTION, L"参照...", 242, 105, 48));
    c.push_back(Label(L"元に戻す回数", 8, 130, 80));
    c.push_back(Field(IDC_UNDO_COUNT, 90, 128, 34));
    // IDC_SPIN_A and IDC_SPIN_B recur on several pages; each page is its own dialog, so the ids
    // only have to differ within a page.
    c.push_back(Spin(IDC_SPIN_A, 124, 128));
    RegisterDialogTemplate(Page(IDD_PAGE2, L"ファイル等", kOptionPageSize, std::move(c)));
}

void RegisterPage3()
{
    std::vector<ControlTemplate> c;
    // 0xFFFF gives the group box no id of its own.
    c.push_back(Control(CK::GroupBox, 0xFFFF, L"せん断変形", 8, 4, 280, 52));
    c.push_back(Radio(IDC_SHEAR_NORMAL, L"考慮する", 16, 16, true));
    c.push_back(Radio(IDC_SHEAR_AREA, L"考慮する(せん断断面積)", 16, 28, false));
    c.push_back(Radio(IDC_SHEAR_IGNORED, L"考慮しない", 16, 40, false));
    c.push_back(Label(L"単位系", 8, 64, 80));
    // The unit systems are chosen from a list box 24 units high.
    c.push_back(Control(CK::ListBox, IDC_UNIT_SYSTEM, L"", 90, 62, 150, 24, WS_TABSTOP));
    c.push_back(Label(L"自重の荷重番号", 8, 94, 80));
    c.push_back(Field(IDC_SELF_WEIGHT, 90, 92, 34));
    c.push_back(Spin(IDC_SPIN_B, 124, 92));
    c.push_back(Label(L"節点重量の荷重番号", 8, 112, 80));
    c.push_back(Field(IDC_NODE_WEIGHT, 90, 110, 34));
    c.push_back(Spin(IDC_SPIN_A, 124, 110));
    c.push_back(Check(IDC_WALL_MOMENT, L"壁の曲げモーメントに境界柱の軸力を含める。", 8, 130, 280));
    c.push_back(Label(L"不安定とみなす変位 δmax (cm)", 8, 150, 140));
    c.push_back(Field(IDC_DISP_LIMIT, 150, 148, 50));
    c.push_back(Label(L"不安定とみなす回転角 θmax (rad)", 8, 168, 140));
    c.push_back(Field(IDC_ROTATION_LIMIT, 150, 166, 50));
    RegisterDialogTemplate(Page(IDD_PAGE3, L"計算", kOptionPageSize, std::move(c)));
}

void RegisterPage4()
{
    std::vector<ControlTemplate> c;
    c.push_back(Label(L"計算書の１頁の行数", 8, 8, 100));
    c.push_back(Field(IDC_REPORT_LINES, 110, 6, 44));
    c.push_back(Spin(IDC_SPIN_A, 154, 6));
    c.push_back(Label(L"計算書の開始頁番号", 8, 26, 100));
    c.push_back(Field(IDC_FIRST_PAGE, 110, 24, 44));
    c.push_back(Spin(IDC_SPIN_B, 154, 24));
    c.push_back(Check(IDC_FOCUS_STRESS, L"着目点の応力を出力する。", 8, 42, 200));
    c.push_back(Check(IDC_NO_PAGE_BREAK, L"結果の前で改頁しない。", 8, 56, 200));
    c.push_back(Label(L"レンダリングの明るさ", 8, 76, 100));
    // The rendering light is set with a slider.
    c.push_back(Control(CK::Slider, IDC_LIGHT, L"", 110, 74, 120, 14, WS_TABSTOP));
    const wchar_t* const colourLabels[5] = {L"S", L"RC", L"SRC", L"WOOD", L"その他"};
    // Five colour columns, 56 units apart from x 8. The buttons take their ids from
    // kRenderColorIds, in the order of the labels.
    for (int i = 0; i < 5; ++i) {
        c.push_back(Label(colourLabels[i], 8 + i * 56, 96, 28));
        c.push_back(Button(kRenderColorIds[i], L"", 8 + i * 56, 108, 50));
    }
    // IDC_PEN_DEFAULTS is used again on this page; ids.renderDefaults names it as the render
    // colours' defaults button.
    c.push_back(Button(IDC_PEN_DEFAULTS, L"初期値に戻す。", 8, 128, 80));
    c.push_back(Label(L"メニューとツールバーの文字(pt)", 8, 152, 150));
    c.push_back(Field(IDC_FONT_SIZE, 160, 150, 34));
    c.push_back(Label(L"ツリーとグリッドの文字(pt)", 8, 170, 150));
    c.push_back(Field(IDC_FONT_SIZE1, 160, 168, 34));
    c.push_back(Label(L"グリッドの列幅の倍率(%)", 8, 188, 150));
    c.push_back(Field(IDC_COL_WIDTH, 160, 186, 34));
    c.push_back(Label(L"HTMLの行の高さ(%)", 8, 206, 150));
    c.push_back(Field(IDC_HTML_LINE, 160, 204, 34));
    c.push_back(Label(L"HTMLの文字の大きさ(%)", 8, 224, 150));
    c.push_back(Field(IDC_HTML_FONT, 160, 222, 34));
    RegisterDialogTemplate(Page(IDD_PAGE4, L"出力と画面", kOptionPageSize, std::move(c)));
}

} // namespace

void optionsheet::RegisterTemplates()
{
    // The pages are registered first; the ids below tell the shared sheet which controls of them
    // hold which value.
    RegisterPage1();
    RegisterPage2();
    RegisterPage3();
    RegisterPage4();

    zuvui::OptionSheetIds ids;
    const UINT pages[4] = {IDD_PAGE1, IDD_PAGE2, IDD_PAGE3, IDD_PAGE4};
    // The four page ids are copied in page order.
    std::copy(std::begin(pages), std::end(pages), ids.pages);
    ids.penStyle = IDC_PEN_STYLE;
    ids.penWidth = IDC_PEN_WIDTH;
    ids.penColor = IDC_PEN_COLOR;
    // One pen-default string id per row, offset from strid::kPenDefaults by the pen that row
    // edits: a row of pen 4 uses kPenDefaults + 4.
    for (int row : kPenOfRow)
        ids.penDefaults.push_back(strid::kPenDefaults + static_cast<unsigned>(row));
    ids.penStyles.assign(std::begin(kPenStyles), std::end(kPenStyles));
    ids.fontList = IDC_FONT_LIST;
    ids.fontNames.assign(std::begin(kFontNames), std::end(kFontNames));
    ids.gridDiv = {IDC_GRID_X, IDC_GRID_Y, IDC_GRID_Z};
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
    // The spin ids repeat across pages, so undoSpin, nodeWeightSpin and reportLinesSpin are all
    // IDC_SPIN_A.
    ids.undoSpin = IDC_SPIN_A;
    ids.shearNormal = IDC_SHEAR_NORMAL;
    ids.unitSystem = IDC_UNIT_SYSTEM;
    ids.selfWeight = IDC_SELF_WEIGHT;
    ids.selfWeightSpin = IDC_SPIN_B;
    ids.nodeWeight = IDC_NODE_WEIGHT;
    ids.nodeWeightSpin = IDC_SPIN_A;
    ids.wallMoment = IDC_WALL_MOMENT;
    ids.dispLimit = IDC_DISP_LIMIT;
    ids.rotationLimit = IDC_ROTATION_LIMIT;
    ids.reportLines = IDC_REPORT_LINES;
    ids.reportLinesSpin = IDC_SPIN_A;
    ids.firstPage = IDC_FIRST_PAGE;
    ids.firstPageSpin = IDC_SPIN_B;
    ids.focusStress = IDC_FOCUS_STRESS;
    ids.noPageBreak = IDC_NO_PAGE_BREAK;
    ids.light = IDC_LIGHT;
    // The render colour buttons are handed over in the order of kRenderColorIds.
    std::copy(std::begin(kRenderColorIds), std::end(kRenderColorIds), ids.renderColours);
    ids.renderDefaults = IDC_PEN_DEFAULTS;
    ids.fontSize = IDC_FONT_SIZE;
    ids.fontSize1 = IDC_FONT_SIZE1;
    ids.colWidth = IDC_COL_WIDTH;
    ids.htmlLine = IDC_HTML_LINE;
    ids.htmlFont = IDC_HTML_FONT;
    // The shared sheet is registered with this complete set of ids.
    zuvui::RegisterOptionSheet(ids);
}

OptionValues OptionValuesOf(const CZUV3Doc& doc)
{
    OptionValues v;
    // The values the programs share come from ReadOptionValues; the lines below add the
    // three-dimensional ones.
    ReadOptionValues(doc, v);
    for (int r = 0; r < kPenRows; ++r)
        v.pens.push_back(doc.m_Pen[kPenOfRow[r]]);
    v.gridDiv.assign(std::begin(doc.m_GridDiv), std::end(doc.m_GridDiv));
    // Slot 2 of the calculation options feeds the node-weight field.
    v.nodeWeight = doc.m_CalcOption[2];
    v.light = doc.m_nGlLight;
    return v;
}

BOOL EditOptions(CZUV3Doc& doc, CWnd* parent, const ApplyFontsCallback& applyFonts)
{
    OptionValues v = OptionValuesOf(doc);
    // On cancel nothing is written to the document.
    if (!AskOptionValues(v, parent))
        return FALSE;

    // Every write from here to Commit belongs to one settings edit.
    BasicSettingsEdit<CZUV3Doc> edit(doc);
    StoreOptionValues(doc, edit, v, applyFonts);
    // Bounded by both the row count and the returned vector, so a shorter vector leaves the
    // remaining pens unchanged.
    for (int r = 0; r < kPenRows && r < static_cast<int>(v.pens.size()); ++r)
        doc.m_Pen[kPenOfRow[r]] = v.pens[static_cast<size_t>(r)];
    // At most three spacings are written back, one each for X, Y and Z.
    for (int i = 0; i < 3 && i < static_cast<int>(v.gridDiv.size()); ++i)
        doc.m_GridDiv[i] = v.gridDiv[static_cast<size_t>(i)];
    doc.m_CalcOption[2] = v.nodeWeight;
    doc.m_nGlLight = v.light;

    SetUnitSystem(doc);
    // Pen styles and options are saved as the startup defaults only when the set-default box is
    // ticked.
    if (v.setDefault) {
        doc.SavePenStyles();
        doc.SaveDefaultOptions();
    }
    // All views are refreshed before the edit is committed.
    edit.Refresh(kRefreshAllViews);
    edit.Commit();
    return TRUE;
}
