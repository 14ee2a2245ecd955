#include "zuv3/ui/PageSetupDlg.h"

#include "zuv_ui/TemplateControls.h"

#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Print.h"
#include "framework/ui/Resources.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/view/ViewPrinting.h"

#include <cmath>
#include <vector>

using namespace pagesetup;

namespace {

using CK = ControlKind;
using namespace tmpl;

constexpr UINT kMarginIds[4] = {IDC_MARGIN_TOP, IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT, IDC_MARGIN_BOTTOM};
constexpr double kMaxMargin = 300;

// The margins in hundredths of a millimetre in the order of the dialog's
// fields (top, left, right, bottom).
int32_t* MarginOf(CRect& r, int i)
{
    int32_t* fields[4] = {&r.top, &r.left, &r.right, &r.bottom};
    return fields[i];
}

} // namespace

void pagesetup::RegisterTemplates()
{
    std::vector<ControlTemplate> c;
    c.push_back(Control(CK::GroupBox, 0xFFFF, L"余白(mm)", 8, 4, 130, 76));
    const wchar_t* const names[4] = {L"上", L"左", L"右", L"下"};
    for (int i = 0; i < 4; ++i) {
        c.push_back(Label(names[i], 16, 18 + i * 15, 20));
        c.push_back(Field(kMarginIds[i], 40, 16 + i * 15, 34));
        c.push_back(Spin(IDC_SPIN_TOP + static_cast<UINT>(i), 74, 16 + i * 15));
    }
    const wchar_t* const options[6] = {L"カラー印刷",         L"枠線を印刷",         L"タイトルを印刷",
                                       L"縮小して全体を印刷", L"全図で寸法線を印刷", L"全図で支点状態を印刷"};
    for (int i = 0; i < 6; ++i)
        c.push_back(Check(kOptionIds[i], options[i], 148, 8 + i * 13, 120));
    c.push_back(Check(IDC_DISPLAYED_ONLY, L"表示画面のみ印刷", 8, 88, 120));
    c.push_back(Control(CK::GroupBox, 0xFFFF, L"複数図の印刷", 8, 102, 260, 96));
    c.push_back(Label(L"横分割数", 16, 116, 40));
    c.push_back(Field(IDC_ACROSS, 60, 114, 34));
    c.push_back(Spin(IDC_SPIN_ACROSS, 94, 114));
    c.push_back(Label(L"縦分割数", 116, 116, 40));
    c.push_back(Field(IDC_DOWN, 160, 114, 34));
    c.push_back(Spin(IDC_SPIN_DOWN, 194, 114));
    const wchar_t* const drawings[7] = {L"架構形状図",   L"荷重作用図", L"変位図", L"軸力図",
                                        L"せん断力図", L"モーメント図", L"反力図"};
    for (int i = 0; i < 7; ++i)
        c.push_back(Check(kDrawingIds[i], drawings[i], 16 + (i % 2) * 120, 134 + (i / 2) * 14, 110));
    c.push_back(Control(CK::PushButton, IDC_PRINTER_SETUP, L"プリンタの設定", 8, 206, 70, 14, WS_TABSTOP));
    c.push_back(Control(CK::PushButton, IDOK, L"OK", 100, 206, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON));
    c.push_back(Control(CK::PushButton, IDCANCEL, L"キャンセル", 156, 206, 50, 14, WS_TABSTOP));
    c.push_back(Control(CK::PushButton, ID_HELP, L"ヘルプ", 212, 206, 50, 14, WS_TABSTOP));
    RegisterDialogTemplate(Page(IDD_PAGE_SETUP, L"ページ設定", CSize(276, 226), std::move(c)));
}

CPrintDlg::CPrintDlg(CWnd* parent) : CDialog(IDD_PAGE_SETUP, parent) {}

void CPrintDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.On(IDC_DISPLAYED_ONLY, [this] { ApplyDisplayedOnlyRule(); });
    map.On(IDC_PRINTER_SETUP, [this] { OnPrinterSetup(); });
}

BOOL CPrintDlg::OnInitDialog()
{
    SetSpinRange(*this, IDC_SPIN_ACROSS, 1, 10);
    SetSpinRange(*this, IDC_SPIN_DOWN, 1, 10);
    for (UINT i = 0; i < 4; ++i)
        SetSpinRange(*this, IDC_SPIN_TOP + i, 0, 300);
    const BOOL result = CDialog::OnInitDialog();
    if (CWnd* button = GetDlgItem(IDC_PRINTER_SETUP))
        button->EnableWindow(m_bPrinterSetupEnabled ? TRUE : FALSE);
    ApplyDisplayedOnlyRule();
    return result;
}

void CPrintDlg::ApplyDisplayedOnlyRule()
{
    UpdateData(TRUE);
    const BOOL tiled = m_bDisplayedOnly ? FALSE : TRUE;
    std::vector<UINT> ids(std::begin(kDrawingIds), std::end(kDrawingIds));
    ids.insert(ids.end(), {kOptionIds[4], kOptionIds[5], IDC_ACROSS, IDC_DOWN});
    for (UINT id : ids)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(tiled);
}

void CPrintDlg::OnPrinterSetup()
{
    // The chosen printer becomes the program's printer.
    CPrintDialog dlg(TRUE, 0, this);
    dlg.DoModal();
}

void CPrintDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < 4; ++i) {
        DDX_Text(pDX, kMarginIds[i], m_dMargin[i]);
        DDV_MinMaxDouble(pDX, m_dMargin[i], 0, kMaxMargin);
    }
    for (int i = 0; i < 6; ++i)
        DDX_Check(pDX, kOptionIds[i], m_bOption[i]);
    DDX_Check(pDX, IDC_DISPLAYED_ONLY, m_bDisplayedOnly);
    DDX_Text(pDX, IDC_ACROSS, m_nAcross);
    DDV_MinMaxInt(pDX, m_nAcross, 1, 10);
    DDX_Text(pDX, IDC_DOWN, m_nDown);
    DDV_MinMaxInt(pDX, m_nDown, 1, 10);
    for (int i = 0; i < 7; ++i)
        DDX_Check(pDX, kDrawingIds[i], m_bDrawing[i]);
}

BOOL EditPageSetup(CZUV3Doc& doc, CWnd* parent, CPrintInfo* running)
{
    PageSetupValues values = doc.GetPageSetup();
    CPrintDlg dlg(parent);
    for (int i = 0; i < 4; ++i)
        dlg.m_dMargin[i] = *MarginOf(values.margin, i) / 100.0;
    for (int i = 0; i < 6; ++i)
        dlg.m_bOption[i] = (values.options >> i) & 1;
    dlg.m_bDisplayedOnly = values.displayedOnly ? 1 : 0;
    dlg.m_nAcross = values.division[0];
    dlg.m_nDown = values.division[1];
    for (int32_t code : values.items) {
        if (code < 0)
            break;
        for (int k = 0; k < 7; ++k)
            if (kDrawingCodes[k] == code)
                dlg.m_bDrawing[k] = 1;
    }
    dlg.m_bPrinterSetupEnabled = running == nullptr;
    if (dlg.DoModal() != IDOK)
        return FALSE;

    const PageSetupValues before = values;
    for (int i = 0; i < 4; ++i)
        *MarginOf(values.margin, i) = static_cast<int32_t>(dlg.m_dMargin[i] * 100);
    for (int i = 0; i < 6; ++i)
        values.options = dlg.m_bOption[i] ? values.options | (1 << i) : values.options & ~(1 << i);
    values.displayedOnly = dlg.m_bDisplayedOnly ? TRUE : FALSE;
    values.division = {dlg.m_nAcross, dlg.m_nDown};
    values.items.fill(-1);
    size_t n = 0;
    for (int k = 0; k < 7; ++k)
        if (dlg.m_bDrawing[k])
            values.items[n++] = kDrawingCodes[k];

    DocumentEdit edit(doc);
    edit.Record(kUndoPageSetup, before, 0);
    doc.SetPageSetup(values);
    if (running)
        running->SetMaxPage(static_cast<UINT>(CountPrintPages(doc)));
    edit.Refresh(kRefreshAllViews);
    edit.Commit();
    return TRUE;
}
