/*
 * Edits a text label through a dialog whose control numbers each program registers.
 * RegisterLabelDlg stores the numbers in a function-static copy and builds the template; every
 * later step reads that copy, so it must run before any CLabelDlg is constructed. AskLabel copies
 * the label into the members with FromLabel, runs the dialog and writes back with ToLabel only on
 * OK. The font button opens the font chooser, and ShowPreview rebuilds the text field's font after
 * each change.
 */
#include "zuv_ui/LabelDlg.h"

#include "framework/ui/Resources.h"
#include "zuv_ui/ChooseFont.h"
#include "zuv_ui/DialogFields.h"
#include "zuv_ui/TemplateControls.h"

using namespace zuvui;

namespace {

// Indexed by the alignment combo's selection (0 to 2), so each combo entry maps to exactly one
// style bit of its triple.
constexpr int32_t kLabelHorizontal[3] = {CLabelBase::kLeft, CLabelBase::kCentre, CLabelBase::kRight};
constexpr int32_t kLabelVertical[3] = {CLabelBase::kTop, CLabelBase::kMiddle, CLabelBase::kBottom};
constexpr LONG kPreviewHeight = 120; // tenths of a point: 12 points

// The dialog constructor takes its template id from here, so it is 0 until RegisterLabelDlg has
// run.
LabelDlgIds& RegisteredLabelIds()
{
    static LabelDlgIds ids;
    return ids;
}

// Sets or clears only the given bits. For example, word 0b0101 with bit 0b0100 turned off gives
// 0b0001.
void SetLabelBit(int32_t& word, int32_t bit, bool on) { word = on ? (word | bit) : (word & ~bit); }

} // namespace

namespace zuvui {

void RegisterLabelDlg(const LabelDlgIds& ids)
{
    RegisteredLabelIds() = ids;
    using CK = ControlKind;
    std::vector<ControlTemplate> c = {
        Control(CK::Edit, ids.text, L"", 8, 8, 254, 62,
                ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP),
        tmpl::Check(ids.frame, L"枠線を表示", 8, 78, 80),
        tmpl::Check(ids.transparent, L"背景を透過", 8, 92, 80),
        tmpl::Group(0xFFFF, L"印刷", 96, 74, 166, 38),
    };
    static const wchar_t* const prints[5] = {L"架構図", L"荷重図", L"変位図", L"応力図", L"反力図"};
    // The five print checks form a grid of three columns, 52 apart, and rows 14 apart. Check 4
    // lands at x 104 + 52 = 156, y 84 + 14 = 98.
    for (int i = 0; i < 5; ++i)
        c.push_back(tmpl::Check(ids.print[i], prints[i], 104 + (i % 3) * 52, 84 + (i / 3) * 14, 48));
    c.push_back(tmpl::Label(L"横", 8, 122, 12));
    c.push_back(Control(CK::ComboBox, ids.hAlign, L"", 22, 120, 64, 60, CBS_DROPDOWNLIST | WS_TABSTOP));
    c.push_back(tmpl::Label(L"縦", 94, 122, 12));
    c.push_back(Control(CK::ComboBox, ids.vAlign, L"", 108, 120, 64, 60, CBS_DROPDOWNLIST | WS_TABSTOP));
    c.push_back(tmpl::Button(ids.font, L"フォント", 206, 119, 56));
    c.push_back(tmpl::Ok(98, 148));
    c.push_back(tmpl::Cancel(154, 148));
    c.push_back(tmpl::Help(210, 148));
    DialogTemplate t = tmpl::Page(ids.templateId, L"ラベルの編集", CSize(270, 170), std::move(c));
    // A null face leaves the template's own font in place.
    if (ids.dialogFont)
        t.fontFace = ids.dialogFont;
    RegisterDialogTemplate(std::move(t));
}

} // namespace zuvui

CLabelDlg::CLabelDlg(CWnd* parent) : CDialog(RegisteredLabelIds().templateId, parent) {}

void CLabelDlg::FromLabel(const CLabelBase& label)
{
    const LabelDisplayBlock& b = label.m_block;
    m_strText = label.GetText();
    m_bFrame = (b.style & CLabelBase::kFrame) ? 1 : 0;
    m_bTransparent = (b.style & CLabelBase::kTransparent) ? 1 : 0;
    // Print-mode bit i becomes check i, so bits above 4 are neither read nor changed.
    for (int i = 0; i < 5; ++i)
        m_bPrint[i] = (b.printModes >> i) & 1;
    m_nHAlign = label.GetHorizontalAlignment();
    m_nVAlign = label.GetVerticalAlignment();
    m_font = b.font;
    m_colour = b.colour;
}

void CLabelDlg::ToLabel(CLabelBase& label) const
{
    LabelDisplayBlock& b = label.m_block;
    // Font and colour are replaced whole, while style and print modes are changed bit by bit so
    // that their other bits survive.
    label.SetText(m_strText);
    b.font = m_font;
    b.colour = m_colour;
    SetLabelBit(b.style, CLabelBase::kFrame, m_bFrame != 0);
    SetLabelBit(b.style, CLabelBase::kTransparent, m_bTransparent != 0);
    for (int i = 0; i < 5; ++i)
        SetLabelBit(b.printModes, 1 << i, m_bPrint[i] != 0);
    // With m_nHAlign 1, kCentre is set and kLeft and kRight are cleared, so exactly one bit of
    // each triple remains.
    for (int i = 0; i < 3; ++i) {
        SetLabelBit(b.style, kLabelHorizontal[i], i == m_nHAlign);
        SetLabelBit(b.style, kLabelVertical[i], i == m_nVAlign);
    }
}

void CLabelDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.On(RegisteredLabelIds().font, [this] { OnFont(); });
}

void CLabelDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const LabelDlgIds& ids = RegisteredLabelIds();
    DDX_Text(pDX, ids.text, m_strText);
    DDX_Check(pDX, ids.frame, m_bFrame);
    DDX_Check(pDX, ids.transparent, m_bTransparent);
    for (int i = 0; i < 5; ++i)
        DDX_Check(pDX, ids.print[i], m_bPrint[i]);
    DDX_CBIndex(pDX, ids.hAlign, m_nHAlign);
    // The 0 to 2 range matches the three combo entries and the size of the bit tables ToLabel
    // indexes. A combo with nothing selected fails here on OK.
    DDV_MinMaxInt(pDX, m_nHAlign, 0, 2);
    DDX_CBIndex(pDX, ids.vAlign, m_nVAlign);
    DDV_MinMaxInt(pDX, m_nVAlign, 0, 2);
}

BOOL CLabelDlg::OnInitDialog()
{
    const LabelDlgIds& ids = RegisteredLabelIds();
    // The combos are filled before the base call exchanges the data, so the stored indexes find
    // their items.
    dlgfields::FillCombo(*this, ids.hAlign, {L"左揃え", L"中央揃え", L"右揃え"});
    dlgfields::FillCombo(*this, ids.vAlign, {L"上詰め", L"中央揃え", L"下詰め"});
    ShowPreview();
    return CDialog::OnInitDialog();
}

void CLabelDlg::ShowPreview()
{
    CWnd* text = GetDlgItem(RegisteredLabelIds().text);
    // The field's font is detached before the old preview font is deleted, so the control never
    // holds a deleted font.
    if (text)
        text->SetFont(nullptr, FALSE);
    m_preview.DeleteObject();
    LOGFONT preview = m_font;
    // Whatever size the label uses, the preview is always 12 points; only the face and effects
    // come from the label.
    preview.lfHeight = kPreviewHeight;
    m_preview.CreatePointFontIndirect(&preview);
    if (text) {
        text->SetFont(&m_preview, FALSE);
        text->SetTextColour(m_colour);
    }
}

void CLabelDlg::OnFont()
{
    // The typed text and checks are saved into the members first, so the exchange that follows
    // does not lose them. Nothing happens when validation fails.
    if (!UpdateData(TRUE))
        return;
    if (ChooseFontDlg(m_font, &m_colour, this, CF_TTONLY | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_PRINTERFONTS)) {
        ShowPreview();
        Invalidate();
    }
}

// The font is detached from the field before the preview font it uses is deleted.
void CLabelDlg::OnDestroy()
{
    if (CWnd* text = GetDlgItem(RegisteredLabelIds().text))
        text->SetFont(nullptr, FALSE);
    m_preview.DeleteObject();
    CDialog::OnDestroy();
}

bool AskLabel(CLabelBase& label, CWnd* parent)
{
    CLabelDlg dlg(parent);
    dlg.FromLabel(label);
    if (dlg.DoModal() != IDOK)
        return false;
    dlg.ToLabel(label);
    return true;
}
