#include "zuv3/ui/LabelDlg.h"

#include "zuv3/document/UndoInfo.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_ui/ChooseFont.h"
#include "zuv3/ui/UiIds.h"

using namespace zuv3ui;

namespace {
// Print-mode bit of each check box: frame, load, displacement, stress and
// reaction drawings.
constexpr int kPrintBits[5] = {0, 1, 2, 4, 3};
constexpr UINT kPrintControls[5] = {IDC_LABEL_PRINT_FRAME, IDC_LABEL_PRINT_LOAD, IDC_LABEL_PRINT_DISP,
                                    IDC_LABEL_PRINT_STRESS, IDC_LABEL_PRINT_REACTION};
constexpr int32_t kHorizontal[3] = {CLabel::kLeft, CLabel::kCentre, CLabel::kRight};
constexpr int32_t kVertical[3] = {CLabel::kTop, CLabel::kMiddle, CLabel::kBottom};
} // namespace

CLabelDlg::CLabelDlg(CWnd* parent) : CDialog(IDD_LABEL, parent) {}

void CLabelDlg::FromLabel(const CLabel& label)
{
    const LabelDisplayBlock& b = label.m_block;
    m_strText = label.GetText();
    m_bFrame = (b.style & CLabel::kFrame) ? 1 : 0;
    m_bTransparent = (b.style & CLabel::kTransparent) ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        m_bPrint[i] = (b.printModes >> kPrintBits[i]) & 1;
    m_nHAlign = label.GetHorizontalAlignment();
    m_nVAlign = label.GetVerticalAlignment();
    m_font = b.font;
    m_colour = b.colour;
}

void CLabelDlg::ToLabel(CLabel& label) const
{
    LabelDisplayBlock& b = label.m_block;
    label.SetText(m_strText);
    b.font = m_font;
    b.colour = m_colour;
    auto setBit = [](int32_t& word, int32_t bit, bool on) { word = on ? (word | bit) : (word & ~bit); };
    setBit(b.style, CLabel::kFrame, m_bFrame != 0);
    setBit(b.style, CLabel::kTransparent, m_bTransparent != 0);
    for (int i = 0; i < 5; ++i)
        setBit(b.printModes, 1 << kPrintBits[i], m_bPrint[i] != 0);
    for (int i = 0; i < 3; ++i) {
        setBit(b.style, kHorizontal[i], i == m_nHAlign);
        setBit(b.style, kVertical[i], i == m_nVAlign);
    }
}

void CLabelDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.On(IDC_LABEL_FONT, [this] { OnFont(); });
}

void CLabelDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TEXT, m_strText);
    DDX_Check(pDX, IDC_LABEL_FRAME, m_bFrame);
    DDX_Check(pDX, IDC_LABEL_TRANSPARENT, m_bTransparent);
    for (int i = 0; i < 5; ++i)
        DDX_Check(pDX, kPrintControls[i], m_bPrint[i]);
    DDX_CBIndex(pDX, IDC_LABEL_HALIGN, m_nHAlign);
    DDV_MinMaxInt(pDX, m_nHAlign, 0, 2);
    DDX_CBIndex(pDX, IDC_LABEL_VALIGN, m_nVAlign);
    DDV_MinMaxInt(pDX, m_nVAlign, 0, 2);
}

BOOL CLabelDlg::OnInitDialog()
{
    if (auto* h = GetDlgItemAs<CComboBox>(IDC_LABEL_HALIGN))
        for (const wchar_t* s : {L"左揃え", L"中央揃え", L"右揃え"})
            h->AddString(s);
    if (auto* v = GetDlgItemAs<CComboBox>(IDC_LABEL_VALIGN))
        for (const wchar_t* s : {L"上詰め", L"中央揃え", L"下詰め"})
            v->AddString(s);
    MakePreviewFont();
    return CDialog::OnInitDialog();
}

void CLabelDlg::MakePreviewFont()
{
    if (CWnd* text = GetDlgItem(IDC_TEXT))
        text->SetFont(nullptr, FALSE);
    m_preview.DeleteObject();
    LOGFONT preview = m_font;
    preview.lfHeight = 120; // 12 points
    m_preview.CreatePointFontIndirect(&preview);
    if (CWnd* text = GetDlgItem(IDC_TEXT))
        text->SetFont(&m_preview, TRUE);
}

void CLabelDlg::OnFont()
{
    if (!UpdateData(TRUE))
        return;
    if (ChooseFontDlg(m_font, &m_colour, this, CF_TTONLY | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_PRINTERFONTS)) {
        MakePreviewFont();
        Invalidate();
    }
}

void CLabelDlg::OnDestroy()
{
    if (CWnd* text = GetDlgItem(IDC_TEXT))
        text->SetFont(nullptr, FALSE);
    m_preview.DeleteObject();
    CDialog::OnDestroy();
}

BOOL EditLabel(CZUV3Doc& doc, int index, CWnd* parent)
{
    if (index < 0 || index >= doc.m_LabelArray.GetSize() || !doc.m_LabelArray[index])
        return FALSE;
    CLabel& label = *doc.m_LabelArray[index];
    CLabelDlg dlg(parent);
    dlg.FromLabel(label);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    doc.PushUndoLevel(0);
    doc.AddUndoValue(kUndoLabelBlock, label.m_block, index);
    doc.AddUndoValue(kUndoLabelText, label.m_strText, index);
    dlg.ToLabel(label);
    doc.SetModifiedFlag(TRUE);
    return TRUE;
}
