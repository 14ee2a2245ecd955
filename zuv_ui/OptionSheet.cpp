/*
 * Runs the four pages of the options sheet over one OptionValues that the sheet owns, and copies
 * those values in and back out for the caller in AskOptionValues. Each page reads the control
 * numbers that a program registered through RegisterOptionSheet, so registration must happen
 * before a sheet is constructed. On every page, DoDataExchange moves the plain fields, and the
 * helper functions skip any control numbered 0. Pen rows and colour swatches are not exchanged
 * with DDX: ShowPens and ShowColours fill them, and the pens are read back in OnApply. The sheet
 * starts on a page kept in a static that lives for the run.
 */
#include "zuv_ui/OptionSheet.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "zuv_common/document/OptionIds.h"
#include "zuv_common/records/GdiRecords.h"
#include "zuv_ui/ChooseFont.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv_ui/WindowTextIds.h"

#include <algorithm>
#include <vector>

using namespace zuvui;

namespace {

// The slider position that Defaults restores, within the slider's range of 0 to 100.
constexpr int kDefaultOptionLight = 60;
// The order of these entries is the index exchanged with m_v.unit by DDX_LBIndex on page 3: 0 for
// the tf units, 1 for the kN units.
const wchar_t* const kOptionUnitSystems[2] = {L"tf ,tf.m ,tf/m ,tf/m^2", L"kN ,kN.m ,kN/m ,kN/m^2"};

// A function-local static that keeps the registered numbers for the run; until RegisterOptionSheet
// runs, every number is 0 and every list is empty.
OptionSheetIds& OptionIdsSlot()
{
    static OptionSheetIds ids;
    return ids;
}

// A swatch is filled with its colour and names it as red, green and blue,
// in black on a light colour and in white on a dark one.
void ShowOptionColour(CDialog& page, UINT id, COLORREF colour)
{
    // A COLORREF keeps red in its low byte, then green, then blue; for example 0x00FF8000 gives
    // r=0, g=128, b=255 and the text "0,128,255".
    const unsigned r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    page.SetDlgItemText(id, CString::Formatted(L"%u,%u,%u", r, g, b));
    if (CWnd* swatch = page.GetDlgItem(id)) {
        swatch->SetFillColour(colour);
        // The weights add up to 1000, so 128000 is a weighted level of 128; yellow (255,255,0)
        // gives 225930 and black text, and pure blue gives 29070 and white text.
        const bool light = 299 * r + 587 * g + 114 * b >= 128000;
        swatch->SetTextColour(light ? RGB(0, 0, 0) : RGB(255, 255, 255));
    }
}

// The colour chooser from the colour; false (colour unchanged) on cancel.
bool ChooseOptionColour(CWnd* parent, COLORREF& colour)
{
    // The chooser opens on the current colour.
    CColorDialog dlg(colour, 0, parent);
    if (dlg.DoModal() != IDOK)
        return false;
    colour = dlg.GetColor();
    return true;
}

// A control numbered 0 is neither read nor checked. A value outside low..high fails the exchange,
// which keeps the page open.
void OptionRangeChecked(CDataExchange* pDX, UINT id, int& value, int low, int high)
{
    if (id == 0)
        return;
    DDX_Text(pDX, id, value);
    DDV_MinMaxInt(pDX, value, low, high);
}

// The floating-point form, used by the rotation limit (0.1 to 3).
void OptionRangeChecked(CDataExchange* pDX, UINT id, double& value, double low, double high)
{
    if (id == 0)
        return;
    DDX_Text(pDX, id, value);
    DDV_MinMaxDouble(pDX, value, low, high);
}

// The check-box counterpart; 0 again means the program has no such control.
void OptionCheckExchanged(CDataExchange* pDX, UINT id, int& value)
{
    if (id != 0)
        DDX_Check(pDX, id, value);
}

} // namespace

// The page constructors read pages[] from these numbers, so this copy must happen before any
// COptionSheet is built.
void zuvui::RegisterOptionSheet(const OptionSheetIds& ids) { OptionIdsSlot() = ids; }

const OptionSheetIds& zuvui::OptionSheetIdsInUse() { return OptionIdsSlot(); }

// Reads item 2 of the string numbered n past strid::kGlColor0 as an integer; Defaults asks for n
// from 0 to 4.
COLORREF zuvui::DefaultRenderColour(int n)
{
    return static_cast<COLORREF>(ToInt(LoadResItem(strid::kGlColor0 + static_cast<unsigned>(n), 2)));
}

// ---- page 1 ----

COptionPage1::COptionPage1(OptionValues& values) : CPropertyPage(OptionSheetIdsInUse().pages[0]), m_v(values) {}

// Each pen row's colour swatch is a button numbered penColor + row; the row is captured by value
// so each handler knows its row.
void COptionPage1::DeclareCommands(CommandMap& map)
{
    CPropertyPage::DeclareCommands(map);
    const OptionSheetIds& ids = OptionSheetIdsInUse();
    for (int r = 0; r < ids.PenRows(); ++r)
        map.On(ids.penColor + static_cast<UINT>(r), [this, r] { ChoosePenColour(r); });
    // Double-clicking a font name opens the font chooser for that entry.
    map.OnNotify(ids.fontList, LBN_DBLCLK, [this] { ChooseFont(); });
    map.On(ids.penDefaultsButton, [this] { PenDefaults(); });
    map.On(ids.fontDefaultsButton, [this] { FontDefaults(); });
}

// The vectors are sized to the registered counts before the base OnInitDialog runs DDX, so later
// indexing by row or by font stays in range. resize keeps existing entries and only pads new ones:
// a blank pen, the default font with colour 0, and a grid increment of 100.
BOOL COptionPage1::OnInitDialog()
{
    const OptionSheetIds& ids = OptionSheetIdsInUse();
    m_v.pens.resize(static_cast<size_t>(ids.PenRows()), LOGPEN{});
    m_v.fonts.resize(ids.fontNames.size(), MakeDefaultFont(90));
    m_v.fontColours.resize(ids.fontNames.size(), 0);
    m_v.gridDiv.resize(ids.gridDiv.size(), 100);
    // Names are added in fontNames order, so list index i is m_v.fonts[i].
    if (auto* list = GetDlgItemAs<CListBox>(ids.fontList))
        for (const CString& name : ids.fontNames)
            list->AddString(name);
    for (int r = 0; r < ids.PenRows(); ++r)
        if (auto* combo = GetDlgItemAs<CComboBox>(ids.penStyle + static_cast<UINT>(r)))
            for (const CString& style : ids.penStyles)
                combo->AddString(style);
    // The spin range matches the 10 to 50 check in DoDataExchange.
    tmpl::SetSpinRange(*this, ids.nodeSizeSpin, 10, 50);
    const BOOL result = CPropertyPage::OnInitDialog();
    // Pens are not part of DDX, so their rows are filled only after the base call has exchanged
    // the other fields.
    ShowPens();
    return result;
}

void COptionPage1::ShowPens()
{
    const OptionSheetIds& ids = OptionSheetIdsInUse();
    const int styles = static_cast<int>(ids.penStyles.size());
    for (int r = 0; r < ids.PenRows(); ++r) {
        const UINT k = static_cast<UINT>(r);
        const LOGPEN& pen = m_v.pens[static_cast<size_t>(r)];
        if (auto* combo = GetDlgItemAs<CComboBox>(ids.penStyle + k))
            combo->SetCurSel(static_cast<int>(pen.lopnStyle) < styles ? static_cast<int>(pen.lopnStyle) : 0);
        // Only the x of lopnWidth holds the width; ToInt reads it back in OnApply.
        SetDlgItemText(ids.penWidth + k, CString::Formatted(L"%i", pen.lopnWidth.x));
        ShowOptionColour(*this, ids.penColor + k, pen.lopnColor);
    }
}

void COptionPage1::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    const OptionSheetIds& ids = OptionSheetIdsInUse();
    // The loop is bounded by both sizes, so a short values vector is never overrun.
    for (size_t i = 0; i < ids.gridDiv.size() && i < m_v.gridDiv.size(); ++i)
        OptionRangeChecked(pDX, ids.gridDiv[i], m_v.gridDiv[i], 10, 10000);
    OptionRangeChecked(pDX, ids.nodeSize, m_v.nodeSize, 10, 50);
    OptionCheckExchanged(pDX, ids.setDefault, m_v.setDefault);
    // On loading, the pen rows are left to ShowPens.
    if (!pDX->m_bSaveAndValidate)
        return;
    // The pens are taken from their rows only on OK (OnApply); here the
    // widths are checked, so that a wrong width keeps the page.
    for (int r = 0; r < ids.PenRows(); ++r) {
        int width = 0;
        OptionRangeChecked(pDX, ids.penWidth + static_cast<UINT>(r), width, 0, 200);
    }
}

BOOL COptionPage1::OnApply()
{
    const OptionSheetIds& ids = OptionSheetIdsInUse();
    for (int r = 0; r < ids.PenRows(); ++r) {
        const UINT k = static_cast<UINT>(r);
        LOGPEN& pen = m_v.pens[static_cast<size_t>(r)];
        // With no style selected (-1), the pen keeps its old style.
        if (auto* combo = GetDlgItemAs<CComboBox>(ids.penStyle + k); combo && combo->GetCurSel() >= 0)
            pen.lopnStyle = static_cast<UINT>(combo->GetCurSel());
        CString width;
        GetDlgItemText(ids.penWidth + k, width);
        // The width goes into x with y 0, as ShowPens reads it.
        pen.lopnWidth = CPoint(ToInt(width), 0);
    }
    return CPropertyPage::OnApply();
}

void COptionPage1::ChoosePenColour(int row)
{
    LOGPEN& pen = m_v.pens[static_cast<size_t>(row)];
    // The swatch is redrawn only when the chooser was confirmed.
    if (ChooseOptionColour(this, pen.lopnColor))
        ShowOptionColour(*this, OptionSheetIdsInUse().penColor + static_cast<UINT>(row), pen.lopnColor);
}

void COptionPage1::ChooseFont()
{
    // The page's fields are checked and stored first; if any of them fails, no chooser opens.
    if (!UpdateData(TRUE))
        return;
    auto* list = GetDlgItemAs<CListBox>(OptionSheetIdsInUse().fontList);
    const int i = list ? list->GetCurSel() : -1;
    // No selection (-1) or an index past the fonts does nothing.
    if (i < 0 || i >= static_cast<int>(m_v.fonts.size()))
        return;
    // The chooser edits the font and its colour in place; the flags start it from the LOGFONT and
    // offer TrueType screen and printer fonts with effects, which is what makes the colour
    // editable.
    ChooseFontDlg(m_v.fonts[static_cast<size_t>(i)], &m_v.fontColours[static_cast<size_t>(i)], this,
                  CF_TTONLY | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS | CF_PRINTERFONTS);
}

void COptionPage1::PenDefaults()
{
    const OptionSheetIds& ids = OptionSheetIdsInUse();
    for (int r = 0; r < ids.PenRows(); ++r) {
        std::vector<int> v;
        // Each entry is a resource string "width,style,colour". resize pads missing items with 0,
        // so "1,0" gives width 1, style 0 and colour 0.
        LoadResInts(ids.penDefaults[static_cast<size_t>(r)], v);
        v.resize(3, 0);
        LOGPEN& pen = m_v.pens[static_cast<size_t>(r)];
        pen.lopnWidth = CPoint(v[0], 0);
        pen.lopnStyle = static_cast<UINT>(v[1]);
        pen.lopnColor = static_cast<COLORREF>(v[2]);
    }
    // The pen rows are not exchanged with DDX, so they must be redrawn here.
    ShowPens();
}

void COptionPage1::FontDefaults()
{
    // No control changes here, because the list shows only the names.
    for (size_t i = 0; i < m_v.fonts.size(); ++i) {
        m_v.fonts[i] = MakeDefaultFont(90);
        m_v.fontColours[i] = 0;
    }
}

// ---- page 2 ----

COptionPage2::COptionPage2(OptionValues& values) : CPropertyPage(OptionSheetIdsInUse().pages[1]), m_v(values) {}

void COptionPage2::DeclareCommands(CommandMap& map)
{
    CPropertyPage::DeclareCommands(map);
    const OptionSheetIds& ids = OptionSheetIdsInUse();
    // The numbers are copied into locals so that the handlers capture them by value.
    const UINT report = ids.reportEditor, section = ids.sectionEditor;
    map.On(ids.browseReport, [this, report] { Browse(report); });
    map.On(ids.browseSection, [this, section] { Browse(section); });
}

BOOL COptionPage2::OnInitDialog()
{
    // The spin steps up to 50; the field takes up to 100.
    tmpl::SetSpinRange(*this, OptionSheetIdsInUse().undoSpin, 15, 50);
    return CPropertyPage::OnInitDialog();
}

void COptionPage2::Browse(UINT editId)
{
    CString current;
    // The current path becomes the dialog's starting file name.
    GetDlgItemText(editId, current);
    // The working folder never changes with a file dialog here.
    CFileDialog dlg(TRUE, L"exe", current.GetString(), OFN_HIDEREADONLY,
                    LoadResString(strid::kProgramFilter).GetString(), this);
    if (dlg.DoModal() == IDOK)
        SetDlgItemText(editId, dlg.GetPathName());
}

void COptionPage2::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    const OptionSheetIds& ids = OptionSheetIdsInUse();
    OptionCheckExchanged(pDX, ids.backup, m_v.backup);
    // DDX_Radio stores the index within the group that starts at reportHtml; 0 is that first
    // button.
    DDX_Radio(pDX, ids.reportHtml, m_v.repOut);
    DDX_Radio(pDX, ids.sectionHtml, m_v.secOut);
    DDX_Text(pDX, ids.reportEditor, m_v.reportEditor);
    DDX_Text(pDX, ids.sectionEditor, m_v.sectionEditor);
    // Depths from 15 to 100 are accepted, more than the spin offers.
    OptionRangeChecked(pDX, ids.undoCount, m_v.undoCount, 15, 100);
}

// ---- page 3 ----

COptionPage3::COptionPage3(OptionValues& values) : CPropertyPage(OptionSheetIdsInUse().pages[2]), m_v(values) {}

BOOL COptionPage3::OnInitDialog()
{
    const OptionSheetIds& ids = OptionSheetIdsInUse();
    // Both spin ranges match the 0 to 100 checks in DoDataExchange.
    tmpl::SetSpinRange(*this, ids.selfWeightSpin, 0, 100);
    tmpl::SetSpinRange(*this, ids.nodeWeightSpin, 0, 100);
    // The list is filled before the base call, so DDX_LBIndex can select the stored index.
    if (auto* list = GetDlgItemAs<CListBox>(ids.unitSystem))
        for (const wchar_t* units : kOptionUnitSystems)
            list->AddString(units);
    return CPropertyPage::OnInitDialog();
}

void COptionPage3::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    const OptionSheetIds& ids = OptionSheetIdsInUse();
    DDX_Radio(pDX, ids.shearNormal, m_v.shear);
    DDX_LBIndex(pDX, ids.unitSystem, m_v.unit);
    OptionRangeChecked(pDX, ids.selfWeight, m_v.selfWeight, 0, 100);
    OptionRangeChecked(pDX, ids.nodeWeight, m_v.nodeWeight, 0, 100);
    OptionCheckExchanged(pDX, ids.wallMoment, m_v.wallMoment);
    OptionRangeChecked(pDX, ids.dispLimit, m_v.dispLimit, 1000, 10000);
    OptionRangeChecked(pDX, ids.rotationLimit, m_v.rotationLimit, 0.1, 3);
}

// ---- page 4 ----

COptionPage4::COptionPage4(OptionValues& values) : CPropertyPage(OptionSheetIdsInUse().pages[3]), m_v(values) {}

void COptionPage4::DeclareCommands(CommandMap& map)
{
    CPropertyPage::DeclareCommands(map);
    const OptionSheetIds& ids = OptionSheetIdsInUse();
    // Five render-colour swatches; each handler captures its index and control number.
    for (int i = 0; i < 5; ++i) {
        const UINT id = ids.renderColours[i];
        map.On(id, [this, i, id] {
            if (ChooseOptionColour(this, m_v.renderColours[i]))
                ShowOptionColour(*this, id, m_v.renderColours[i]);
        });
    }
    map.On(ids.renderDefaults, [this] { Defaults(); });
}

BOOL COptionPage4::OnInitDialog()
{
    const OptionSheetIds& ids = OptionSheetIdsInUse();
    tmpl::SetSpinRange(*this, ids.reportLinesSpin, 0, 999999);
    tmpl::SetSpinRange(*this, ids.firstPageSpin, 1, 999999);
    // The range is set before the base call runs DDX_Slider.
    if (auto* slider = GetDlgItemAs<CSliderCtrl>(ids.light))
        slider->SetRange(0, 100);
    const BOOL result = CPropertyPage::OnInitDialog();
    // Render colours are not part of DDX, so the swatches are painted after it.
    ShowColours();
    return result;
}

void COptionPage4::ShowColours()
{
    const OptionSheetIds& ids = OptionSheetIdsInUse();
    for (int i = 0; i < 5; ++i)
        ShowOptionColour(*this, ids.renderColours[i], m_v.renderColours[i]);
}

void COptionPage4::Defaults()
{
    // The typed fields are stored first, so the UpdateData(FALSE) below does not overwrite them
    // with older values.
    UpdateData(TRUE);
    // The light level is reset only for a program whose page has the slider.
    if (OptionSheetIdsInUse().light != 0)
        m_v.light = kDefaultOptionLight;
    for (int i = 0; i < 5; ++i)
        m_v.renderColours[i] = DefaultRenderColour(i);
    UpdateData(FALSE);
    // UpdateData(FALSE) does not touch the swatches, so they are repainted from the defaults.
    ShowColours();
}

void COptionPage4::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    const OptionSheetIds& ids = OptionSheetIdsInUse();
    OptionRangeChecked(pDX, ids.reportLines, m_v.reportLines, 0, 999999);
    OptionRangeChecked(pDX, ids.firstPage, m_v.firstPage, 1, 999999);
    OptionCheckExchanged(pDX, ids.focusStress, m_v.focusStress);
    OptionCheckExchanged(pDX, ids.noPageBreak, m_v.noPageBreak);
    if (ids.light != 0)
        DDX_Slider(pDX, ids.light, m_v.light);
    OptionRangeChecked(pDX, ids.fontSize, m_v.fontSize, 6, 15);
    OptionRangeChecked(pDX, ids.fontSize1, m_v.fontSize1, 6, 15);
    OptionRangeChecked(pDX, ids.colWidth, m_v.colWidth, 100, 200);
    OptionRangeChecked(pDX, ids.htmlLine, m_v.htmlLine, 80, 200);
    OptionRangeChecked(pDX, ids.htmlFont, m_v.htmlFont, 50, 200);
}

// ---- the sheet ----

COptionSheet::COptionSheet(CWnd* parent) : CPropertySheet(L"オプション", parent)
{
    // The page the sheet was last closed on with OK, for this run.
    static int startPage = 0;
    // startPage is one static shared by every sheet in the run.
    RememberActivePageIn(startPage);
    AddPage(&m_page1);
    AddPage(&m_page2);
    AddPage(&m_page3);
    AddPage(&m_page4);
}

bool AskOptionValues(OptionValues& values, CWnd* parent)
{
    COptionSheet sheet(parent);
    // The pages hold references to m_values, so the copy goes in after construction and before
    // DoModal; the caller's values change only on OK.
    sheet.m_values = values;
    if (sheet.DoModal() != IDOK)
        return false;
    values = sheet.m_values;
    return true;
}
