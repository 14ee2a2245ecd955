#include "zuv3/ui/OptionSheet.h"

#include "zuv_ui/TemplateControls.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_ui/ChooseFont.h"
#include "zuv3/resources/strings/DocumentIds.h"
#include "zuv3/resources/strings/FrameIds.h"
#include "zuv_ui/WindowTextIds.h"
#include "zuv3/resources/strings/OptionsIds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace optionsheet;

namespace {

using CK = ControlKind;
using namespace tmpl;

constexpr int kPenStyleCount = 5;
constexpr int kMaxEditorPath = 259;
constexpr int kDefaultLight = 60;
constexpr COLORREF kDefaultRenderColours[5] = {7566335, 13421772, 8355711, 5023436, 16744319};
const wchar_t* const kPenLabels[kPenRows] = {L"節点",   L"部材",   L"剛域",   L"壁",     L"荷重",
                                             L"床荷重", L"床小梁", L"バネ",   L"応力図", L"変位図",
                                             L"寸法線", L"ラベル枠", L"選択部材"};
const wchar_t* const kFontNames[kFontRows] = {L"節点番号", L"部材番号", L"壁番号",     L"バネ定数",
                                              L"荷重値",   L"床名称",   L"同一変位",   L"寸法線数値",
                                              L"変位値",   L"応力値",   L"反力値",     L"ラベル"};
const wchar_t* const kPenStyles[kPenStyleCount] = {L"実線", L"破線", L"点線", L"一点鎖線", L"二点鎖線"};
const wchar_t* const kUnitSystems[2] = {L"tf ,tf.m ,tf/m ,tf/m^2", L"kN ,kN.m ,kN/m ,kN/m^2"};

// ---- templates ----

const CSize kPageSize = CSize(300, 250);

void RegisterPage1()
{
    std::vector<ControlTemplate> c;
    c.push_back(Label(L"線種 / 線幅(0.1pt) / 色", 8, 4, 130));
    for (int r = 0; r < kPenRows; ++r) {
        const int y = 16 + r * 15;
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
    c.push_back(Field(IDC_GRID_X, 188, 148, 32));
    c.push_back(Field(IDC_GRID_Y, 224, 148, 32));
    c.push_back(Field(IDC_GRID_Z, 260, 148, 32));
    c.push_back(Label(L"選択節点の大きさ(0.1mm)", 188, 166, 104));
    c.push_back(Field(IDC_NODE_SIZE, 188, 178, 34));
    c.push_back(Spin(IDC_SPIN_NODE_SIZE, 222, 178));
    c.push_back(Control(CK::CheckBox, IDC_SET_DEFAULT, L"次回起動時の標準\nに設定する。", 188, 200, 104, 20,
                        WS_TABSTOP));
    RegisterDialogTemplate(Page(IDD_PAGE1, L"基本設定", kPageSize, std::move(c)));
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
    c.push_back(Control(CK::RadioButton, IDC_SECTION_TEXT, L"テキスト", 180, 42, 90, 10, WS_DISABLED));
    c.push_back(Label(L"テキストを開くプログラム", 8, 62, 200));
    c.push_back(Field(IDC_REPORT_EDITOR, 8, 74, 230));
    c.push_back(Button(IDC_BROWSE_REPORT, L"参照...", 242, 73, 48));
    c.push_back(Label(L"断面算定表を開くプログラム", 8, 94, 200));
    c.push_back(Field(IDC_SECTION_EDITOR, 8, 106, 230));
    c.push_back(Button(IDC_BROWSE_SECTION, L"参照...", 242, 105, 48));
    c.push_back(Label(L"元に戻す回数", 8, 130, 80));
    c.push_back(Field(IDC_UNDO_COUNT, 90, 128, 34));
    c.push_back(Spin(IDC_SPIN_A, 124, 128));
    RegisterDialogTemplate(Page(IDD_PAGE2, L"ファイル等", kPageSize, std::move(c)));
}

void RegisterPage3()
{
    std::vector<ControlTemplate> c;
    c.push_back(Control(CK::GroupBox, 0xFFFF, L"せん断変形", 8, 4, 280, 52));
    c.push_back(Radio(IDC_SHEAR_NORMAL, L"考慮する", 16, 16, true));
    c.push_back(Radio(IDC_SHEAR_AREA, L"考慮する(せん断断面積)", 16, 28, false));
    c.push_back(Radio(IDC_SHEAR_IGNORED, L"考慮しない", 16, 40, false));
    c.push_back(Label(L"単位系", 8, 64, 80));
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
    RegisterDialogTemplate(Page(IDD_PAGE3, L"計算", kPageSize, std::move(c)));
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
    c.push_back(Control(CK::Slider, IDC_LIGHT, L"", 110, 74, 120, 14, WS_TABSTOP));
    const wchar_t* const colourLabels[5] = {L"S", L"RC", L"SRC", L"WOOD", L"その他"};
    for (int i = 0; i < 5; ++i) {
        c.push_back(Label(colourLabels[i], 8 + i * 56, 96, 28));
        c.push_back(Button(kRenderColorIds[i], L"", 8 + i * 56, 108, 50));
    }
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
    RegisterDialogTemplate(Page(IDD_PAGE4, L"出力と画面", kPageSize, std::move(c)));
}

// A swatch button shows its colour as red, green and blue.
void ShowColour(CDialog& page, UINT id, COLORREF colour)
{
    page.SetDlgItemText(id, CString::Formatted(L"%u,%u,%u", colour & 0xFF, (colour >> 8) & 0xFF,
                                               (colour >> 16) & 0xFF));
}

// The colour chooser from the colour; false (colour unchanged) on cancel.
bool ChooseColour(CWnd* parent, COLORREF& colour)
{
    CColorDialog dlg(colour, 0, parent);
    if (dlg.DoModal() != IDOK)
        return false;
    colour = dlg.GetColor();
    return true;
}

} // namespace

double optionsheet::ShownFontSize(int tenths) { return (tenths / 5) * 0.5; }

int optionsheet::StoredFontSize(double points) { return static_cast<int>(points * 2) * 5; }

void optionsheet::RegisterTemplates()
{
    RegisterPage1();
    RegisterPage2();
    RegisterPage3();
    RegisterPage4();
}

// ---- page 1 ----

COptionPage1::COptionPage1() : CPropertyPage(IDD_PAGE1)
{
    for (LOGFONT& f : m_font)
        f = MakeDefaultFont(90);
}

void COptionPage1::DeclareCommands(CommandMap& map)
{
    CPropertyPage::DeclareCommands(map);
    for (int r = 0; r < kPenRows; ++r)
        map.On(IDC_PEN_COLOR + static_cast<UINT>(r), [this, r] { ChoosePenColour(r); });
    map.OnNotify(IDC_FONT_LIST, LBN_DBLCLK, [this] { ChooseFont(); });
    map.On(IDC_PEN_DEFAULTS, [this] { PenDefaults(); });
    map.On(IDC_FONT_DEFAULTS, [this] { FontDefaults(); });
}

BOOL COptionPage1::OnInitDialog()
{
    if (auto* list = GetDlgItemAs<CListBox>(IDC_FONT_LIST))
        for (const wchar_t* name : kFontNames)
            list->AddString(name);
    for (int r = 0; r < kPenRows; ++r)
        if (auto* combo = GetDlgItemAs<CComboBox>(IDC_PEN_STYLE + static_cast<UINT>(r)))
            for (const wchar_t* style : kPenStyles)
                combo->AddString(style);
    SetSpinRange(*this, IDC_SPIN_NODE_SIZE, 10, 50);
    const BOOL result = CPropertyPage::OnInitDialog();
    ShowPens();
    return result;
}

void COptionPage1::ShowPens()
{
    for (int r = 0; r < kPenRows; ++r) {
        const UINT k = static_cast<UINT>(r);
        if (auto* combo = GetDlgItemAs<CComboBox>(IDC_PEN_STYLE + k))
            combo->SetCurSel(static_cast<int>(m_pen[r].lopnStyle) < kPenStyleCount
                                 ? static_cast<int>(m_pen[r].lopnStyle)
                                 : 0);
        SetDlgItemText(IDC_PEN_WIDTH + k, CString::Formatted(L"%i", m_pen[r].lopnWidth.x));
        ShowColour(*this, IDC_PEN_COLOR + k, m_pen[r].lopnColor);
    }
}

void COptionPage1::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    const UINT grid[3] = {IDC_GRID_X, IDC_GRID_Y, IDC_GRID_Z};
    for (int i = 0; i < 3; ++i) {
        DDX_Text(pDX, grid[i], m_nGridDiv[i]);
        DDV_MinMaxInt(pDX, m_nGridDiv[i], 10, 10000);
    }
    DDX_Text(pDX, IDC_NODE_SIZE, m_nNodeSize);
    DDV_MinMaxInt(pDX, m_nNodeSize, 10, 50);
    DDX_Check(pDX, IDC_SET_DEFAULT, m_bSetDefault);
    if (!pDX->m_bSaveAndValidate)
        return;
    // The pens are taken from their rows only on OK (OnApply); here the
    // widths are checked, so that a wrong width keeps the page.
    for (int r = 0; r < kPenRows; ++r) {
        int width = 0;
        DDX_Text(pDX, IDC_PEN_WIDTH + static_cast<UINT>(r), width);
        DDV_MinMaxInt(pDX, width, 0, 200);
    }
}

BOOL COptionPage1::OnApply()
{
    for (int r = 0; r < kPenRows; ++r) {
        const UINT k = static_cast<UINT>(r);
        if (auto* combo = GetDlgItemAs<CComboBox>(IDC_PEN_STYLE + k); combo && combo->GetCurSel() >= 0)
            m_pen[r].lopnStyle = static_cast<UINT>(combo->GetCurSel());
        CString width;
        GetDlgItemText(IDC_PEN_WIDTH + k, width);
        m_pen[r].lopnWidth = CPoint(ToInt(width), 0);
    }
    return CPropertyPage::OnApply();
}

void COptionPage1::ChoosePenColour(int row)
{
    if (ChooseColour(this, m_pen[row].lopnColor))
        ShowColour(*this, IDC_PEN_COLOR + static_cast<UINT>(row), m_pen[row].lopnColor);
}

void COptionPage1::ChooseFont()
{
    if (!UpdateData(TRUE))
        return;
    auto* list = GetDlgItemAs<CListBox>(IDC_FONT_LIST);
    const int i = list ? list->GetCurSel() : -1;
    if (i < 0 || i >= kFontRows)
        return;
    ChooseFontDlg(m_font[i], &m_fontColor[i], this,
                  CF_TTONLY | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS | CF_PRINTERFONTS);
}

void COptionPage1::PenDefaults()
{
    for (int r = 0; r < kPenRows; ++r) {
        std::vector<int> v;
        LoadResInts(strid::kPenDefaults + static_cast<unsigned>(kPenOfRow[r]), v);
        v.resize(3, 0);
        m_pen[r].lopnWidth = CPoint(v[0], 0);
        m_pen[r].lopnStyle = static_cast<UINT>(v[1]);
        m_pen[r].lopnColor = static_cast<COLORREF>(v[2]);
    }
    ShowPens();
}

void COptionPage1::FontDefaults()
{
    for (int i = 0; i < kFontRows; ++i) {
        m_font[i] = MakeDefaultFont(90);
        m_fontColor[i] = 0;
    }
}

// ---- page 2 ----

COptionPage2::COptionPage2() : CPropertyPage(IDD_PAGE2) {}

void COptionPage2::DeclareCommands(CommandMap& map)
{
    CPropertyPage::DeclareCommands(map);
    map.On(IDC_BROWSE_REPORT, [this] { Browse(IDC_REPORT_EDITOR); });
    map.On(IDC_BROWSE_SECTION, [this] { Browse(IDC_SECTION_EDITOR); });
}

BOOL COptionPage2::OnInitDialog()
{
    SetSpinRange(*this, IDC_SPIN_A, 15, 50);
    return CPropertyPage::OnInitDialog();
}

void COptionPage2::Browse(UINT editId)
{
    CString current;
    GetDlgItemText(editId, current);
    CFileDialog dlg(TRUE, L"exe", current.GetString(), OFN_HIDEREADONLY,
                    LoadResString(strid::kProgramFilter).GetString(), this);
    if (dlg.DoModal() == IDOK)
        SetDlgItemText(editId, dlg.GetPathName());
}

void COptionPage2::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_BACKUP, m_bBackup);
    DDX_Radio(pDX, IDC_REPORT_HTML, m_nRepOut);
    DDX_Radio(pDX, IDC_SECTION_HTML, m_nSecOut);
    DDX_Text(pDX, IDC_REPORT_EDITOR, m_strReportEditor);
    DDX_Text(pDX, IDC_SECTION_EDITOR, m_strSectionEditor);
    DDX_Text(pDX, IDC_UNDO_COUNT, m_nUndoCount);
    DDV_MinMaxInt(pDX, m_nUndoCount, 15, 100);
}

// ---- page 3 ----

COptionPage3::COptionPage3() : CPropertyPage(IDD_PAGE3) {}

BOOL COptionPage3::OnInitDialog()
{
    SetSpinRange(*this, IDC_SPIN_A, 0, 100);
    SetSpinRange(*this, IDC_SPIN_B, 0, 100);
    if (auto* list = GetDlgItemAs<CListBox>(IDC_UNIT_SYSTEM))
        for (const wchar_t* units : kUnitSystems)
            list->AddString(units);
    return CPropertyPage::OnInitDialog();
}

void COptionPage3::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_SHEAR_NORMAL, m_nShear);
    DDX_LBIndex(pDX, IDC_UNIT_SYSTEM, m_nUnit);
    DDX_Text(pDX, IDC_SELF_WEIGHT, m_nSelfWeight);
    DDV_MinMaxInt(pDX, m_nSelfWeight, 0, 100);
    DDX_Text(pDX, IDC_NODE_WEIGHT, m_nNodeWeight);
    DDV_MinMaxInt(pDX, m_nNodeWeight, 0, 100);
    DDX_Check(pDX, IDC_WALL_MOMENT, m_bWallMoment);
    DDX_Text(pDX, IDC_DISP_LIMIT, m_nDispLimit);
    DDV_MinMaxInt(pDX, m_nDispLimit, 1000, 10000);
    DDX_Text(pDX, IDC_ROTATION_LIMIT, m_dRotationLimit);
    DDV_MinMaxDouble(pDX, m_dRotationLimit, 0.1, 3);
}

// ---- page 4 ----

COptionPage4::COptionPage4() : CPropertyPage(IDD_PAGE4) {}

void COptionPage4::DeclareCommands(CommandMap& map)
{
    CPropertyPage::DeclareCommands(map);
    for (int i = 0; i < 5; ++i)
        map.On(kRenderColorIds[i], [this, i] {
            if (ChooseColour(this, m_color[i]))
                ShowColour(*this, kRenderColorIds[i], m_color[i]);
        });
    map.On(IDC_PEN_DEFAULTS, [this] { Defaults(); });
}

BOOL COptionPage4::OnInitDialog()
{
    SetSpinRange(*this, IDC_SPIN_A, 0, 999999);
    SetSpinRange(*this, IDC_SPIN_B, 1, 999999);
    if (auto* slider = GetDlgItemAs<CSliderCtrl>(IDC_LIGHT))
        slider->SetRange(0, 100);
    const BOOL result = CPropertyPage::OnInitDialog();
    ShowColours();
    return result;
}

void COptionPage4::ShowColours()
{
    for (int i = 0; i < 5; ++i)
        ShowColour(*this, kRenderColorIds[i], m_color[i]);
}

void COptionPage4::Defaults()
{
    UpdateData(TRUE);
    m_nLight = kDefaultLight;
    std::copy(std::begin(kDefaultRenderColours), std::end(kDefaultRenderColours), m_color);
    UpdateData(FALSE);
    ShowColours();
}

void COptionPage4::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_REPORT_LINES, m_nReportLines);
    DDV_MinMaxInt(pDX, m_nReportLines, 0, 999999);
    DDX_Text(pDX, IDC_FIRST_PAGE, m_nFirstPage);
    DDV_MinMaxInt(pDX, m_nFirstPage, 1, 999999);
    DDX_Check(pDX, IDC_FOCUS_STRESS, m_bFocusStress);
    DDX_Check(pDX, IDC_NO_PAGE_BREAK, m_bNoPageBreak);
    DDX_Slider(pDX, IDC_LIGHT, m_nLight);
    DDX_Text(pDX, IDC_FONT_SIZE, m_dFontSize);
    DDV_MinMaxDouble(pDX, m_dFontSize, 6, 15);
    DDX_Text(pDX, IDC_FONT_SIZE1, m_dFontSize1);
    DDV_MinMaxDouble(pDX, m_dFontSize1, 6, 15);
    DDX_Text(pDX, IDC_COL_WIDTH, m_nColWidth);
    DDV_MinMaxInt(pDX, m_nColWidth, 100, 200);
    DDX_Text(pDX, IDC_HTML_LINE, m_nHtmlLine);
    DDV_MinMaxInt(pDX, m_nHtmlLine, 80, 200);
    DDX_Text(pDX, IDC_HTML_FONT, m_nHtmlFont);
    DDV_MinMaxInt(pDX, m_nHtmlFont, 50, 200);
}

// ---- the sheet ----

COptionSheet::COptionSheet(CWnd* parent) : CPropertySheet(L"オプション", parent)
{
    // The page the sheet was last closed on with OK, for this run.
    static int startPage = 0;
    RememberActivePageIn(startPage);
    AddPage(&m_page1);
    AddPage(&m_page2);
    AddPage(&m_page3);
    AddPage(&m_page4);
}

void COptionSheet::FromDocument(const CZUV3Doc& doc)
{
    for (int r = 0; r < kPenRows; ++r)
        m_page1.m_pen[r] = doc.m_Pen[kPenOfRow[r]];
    for (int i = 0; i < kFontRows; ++i) {
        m_page1.m_font[i] = doc.m_Font[i];
        m_page1.m_fontColor[i] = doc.m_FontColor[i];
    }
    for (int i = 0; i < 3; ++i)
        m_page1.m_nGridDiv[i] = doc.m_GridDiv[i];
    m_page1.m_nNodeSize = doc.m_nNodeSize;

    m_page2.m_bBackup = doc.m_bBackup ? 1 : 0;
    m_page2.m_nRepOut = doc.m_nRepOut;
    m_page2.m_nSecOut = doc.m_nSecOut;
    m_page2.m_strReportEditor = doc.m_strReportEditor;
    m_page2.m_strSectionEditor = doc.m_strSectionEditor;
    m_page2.m_nUndoCount = doc.m_nUndoCount;

    m_page3.m_nShear = doc.m_CalcOption[0];
    m_page3.m_nSelfWeight = doc.m_CalcOption[1];
    m_page3.m_nNodeWeight = doc.m_CalcOption[2];
    m_page3.m_bWallMoment = doc.m_CalcOption[4] ? 1 : 0;
    m_page3.m_nDispLimit = doc.m_CalcOption[7];
    m_page3.m_dRotationLimit = doc.m_CalcOption[8] / 1000.0;
    m_page3.m_nUnit = doc.m_Unit[0];

    m_page4.m_nReportLines = doc.m_nReportLines;
    m_page4.m_nFirstPage = doc.m_nReportFirstPage;
    m_page4.m_bFocusStress = doc.m_bReportFocusStress ? 1 : 0;
    m_page4.m_bNoPageBreak = doc.m_bReportNoBreak ? 1 : 0;
    m_page4.m_nLight = doc.m_nGlLight;
    std::copy(std::begin(doc.m_GlColor), std::end(doc.m_GlColor), m_page4.m_color);
    m_page4.m_dFontSize = ShownFontSize(doc.m_SysFontSize[0]);
    m_page4.m_dFontSize1 = ShownFontSize(doc.m_SysFontSize[1]);
    m_page4.m_nColWidth = doc.m_nGridColWidthScale;
    m_page4.m_nHtmlLine = doc.m_nHtmlLineHeight;
    m_page4.m_nHtmlFont = doc.m_nHtmlFontSize;
}

BOOL EditOptions(CZUV3Doc& doc, CWnd* parent, const ApplyFontsCallback& applyFonts)
{
    COptionSheet sheet(parent);
    sheet.FromDocument(doc);
    if (sheet.DoModal() != IDOK)
        return FALSE;
    const COptionPage1& p1 = sheet.m_page1;
    const COptionPage2& p2 = sheet.m_page2;
    const COptionPage3& p3 = sheet.m_page3;
    const COptionPage4& p4 = sheet.m_page4;

    DocumentEdit edit(doc);
    for (int i = 0; i < kFontRows; ++i) {
        doc.m_Font[i] = p1.m_font[i];
        doc.m_FontColor[i] = p1.m_fontColor[i];
    }
    for (int r = 0; r < kPenRows; ++r)
        doc.m_Pen[kPenOfRow[r]] = p1.m_pen[r];
    for (int i = 0; i < 3; ++i)
        doc.m_GridDiv[i] = p1.m_nGridDiv[i];
    doc.m_nNodeSize = p1.m_nNodeSize;

    doc.m_bBackup = p2.m_bBackup ? TRUE : FALSE;
    doc.m_nRepOut = p2.m_nRepOut;
    doc.m_nSecOut = p2.m_nSecOut;
    doc.m_strReportEditor = p2.m_strReportEditor.Left(kMaxEditorPath);
    doc.m_strSectionEditor = p2.m_strSectionEditor.Left(kMaxEditorPath);
    doc.m_nUndoCount = p2.m_nUndoCount;

    // The calculation options and the unit choice are model data: undoable.
    std::array<int32_t, 10> calc;
    std::copy(std::begin(doc.m_CalcOption), std::end(doc.m_CalcOption), calc.begin());
    std::array<int32_t, 10> units;
    std::copy(std::begin(doc.m_Unit), std::end(doc.m_Unit), units.begin());
    edit.Record(kUndoCalcOptions, calc, 0);
    edit.Record(kUndoUnitChoices, units, 0);
    const int32_t wallMoment = p3.m_bWallMoment ? 1 : 0;
    if (doc.m_CalcOption[0] != p3.m_nShear || doc.m_CalcOption[1] != p3.m_nSelfWeight ||
        doc.m_CalcOption[4] != wallMoment)
        edit.DiscardResults();
    doc.m_CalcOption[0] = p3.m_nShear;
    doc.m_CalcOption[1] = p3.m_nSelfWeight;
    doc.m_CalcOption[4] = wallMoment;
    doc.m_CalcOption[2] = p3.m_nNodeWeight;
    doc.m_CalcOption[7] = p3.m_nDispLimit;
    doc.m_CalcOption[8] = static_cast<int32_t>(p3.m_dRotationLimit * 1000);
    doc.m_Unit[0] = p3.m_nUnit;

    doc.m_nReportLines = p4.m_nReportLines;
    doc.m_nReportFirstPage = p4.m_nFirstPage;
    doc.m_bReportFocusStress = p4.m_bFocusStress ? TRUE : FALSE;
    doc.m_bReportNoBreak = p4.m_bNoPageBreak ? TRUE : FALSE;
    doc.m_nGlLight = p4.m_nLight;
    std::copy(std::begin(p4.m_color), std::end(p4.m_color), doc.m_GlColor);
    doc.m_nGridColWidthScale = p4.m_nColWidth;
    doc.m_nHtmlLineHeight = p4.m_nHtmlLine;
    doc.m_nHtmlFontSize = p4.m_nHtmlFont;
    const int fontSize = StoredFontSize(p4.m_dFontSize);
    const int fontSize1 = StoredFontSize(p4.m_dFontSize1);
    if (fontSize != doc.m_SysFontSize[0] || fontSize1 != doc.m_SysFontSize[1]) {
        doc.m_SysFontSize[0] = fontSize;
        doc.m_SysFontSize[1] = fontSize1;
        if (applyFonts)
            applyFonts(fontSize, fontSize1);
    }

    SetUnitSystem(doc);
    if (p1.m_bSetDefault) {
        doc.SavePenStyles();
        doc.SaveDefaultOptions();
    }
    edit.Refresh(kRefreshAllViews);
    edit.Commit();
    return TRUE;
}
