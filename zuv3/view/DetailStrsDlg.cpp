#include "zuv3/view/DetailStrsDlg.h"

#include "framework/gdi/RecordingDC.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv_ui/ChooseFont.h"

#include <memory>

using namespace detailstrs;

namespace {
constexpr int kListWidth = 90;
// The chooser shows printer fonts, TrueType ones only, from the window font.
constexpr DWORD kFontFlags = 0x40042;
// Divisions of the member between its focus and load points.
constexpr int kDivisions = 8;
} // namespace

void detailstrs::RegisterResources()
{
    DialogTemplate t;
    t.id = IDD_DETAIL_STRESS;
    t.caption = L"詳細な部材応力図";
    t.fontFace = L"MS UI Gothic";
    t.fontPoints = 12;
    t.size = CSize(360, 240);
    t.style = WS_THICKFRAME;
    t.menuId = IDR_DETAIL_STRESS_MENU;
    t.controls = {Control(ControlKind::ListBox, IDC_CASE_LIST, L"", 0, 0, 60, 240, WS_VSCROLL | WS_TABSTOP)};
    RegisterDialogTemplate(t);
    RegisterMenu(IDR_DETAIL_STRESS_MENU,
                 {MenuPopup(L"編集", {MenuItem(L"コピー", ID_DETAIL_COPY)}),
                  MenuPopup(L"表示", {MenuItem(L"軸力図(N)", ID_DETAIL_SHOW_N), MenuItem(L"せん断力図(Qy)", ID_DETAIL_SHOW_QY),
                                      MenuItem(L"せん断力図(Qz)", ID_DETAIL_SHOW_QZ), MenuItem(L"捻れ図(T)", ID_DETAIL_SHOW_T),
                                      MenuItem(L"モーメント図(My)", ID_DETAIL_SHOW_MY),
                                      MenuItem(L"モーメント図(Mz)", ID_DETAIL_SHOW_MZ), MenuSeparator(),
                                      MenuItem(L"最大応力値", ID_DETAIL_SHOW_MAXIMUM),
                                      MenuItem(L"最大の位置(x)", ID_DETAIL_SHOW_POSITION)}),
                  MenuPopup(L"設定", {MenuItem(L"フォント", ID_DETAIL_FONT)}), MenuItem(L"ヘルプ", ID_HELP)});
}

void CDetailStrsArea::OnPaint(CDC* dc)
{
    CRect rect;
    GetClientRect(&rect);
    dc->FillSolidRect(rect, RGB(255, 255, 255));
    m_owner.DrawPicture(*dc, rect);
}

CDetailStrsDlg::CDetailStrsDlg(CZUV3Doc& doc, CWnd* parent)
    : CDialog(IDD_DETAIL_STRESS, parent), m_doc(doc), m_area(*this)
{
}

const CComb* CDetailStrsDlg::SelectedCase() const
{
    const auto* list = GetDlgItemAs<CListBox>(IDC_CASE_LIST);
    const int row = list ? list->GetCurSel() : -1;
    return row >= 0 && row < static_cast<int>(m_cases.size()) ? m_cases[static_cast<size_t>(row)] : nullptr;
}

bool CDetailStrsDlg::DrawPicture(CDC& dc, const CRect& rect)
{
    const CComb* comb = SelectedCase();
    if (!comb)
        return false;
    m_detail.SetComb(comb);
    DetailStrsDrawer::DrawDiagrams(dc, m_doc, m_detail, m_bySwitch, rect);
    return true;
}

BOOL CDetailStrsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    m_area.Create(L"", WS_CHILD | WS_VISIBLE, CRect(kListWidth, 0, client.right, client.bottom), this,
                  IDC_DRAWING_AREA);
    if (auto* list = GetDlgItemAs<CListBox>(IDC_CASE_LIST)) {
        for (const CComb* comb : m_cases)
            list->AddString(comb ? comb->GetName() : CString());
        list->SetCurSel(m_nInitialRow);
    }
    for (BYTE& s : m_bySwitch)
        s = 1;
    m_detail.SetMember(m_nMember);
    m_detail.SetComb(nullptr);
    m_detail.BuildPositions(m_doc, kDivisions);
    Layout(client.Width(), client.Height());
    return TRUE;
}

void CDetailStrsDlg::Layout(int cx, int cy)
{
    if (CWnd* list = GetDlgItem(IDC_CASE_LIST))
        list->MoveWindow(0, 0, kListWidth, cy);
    if (m_area.IsCreated())
        m_area.MoveWindow(kListWidth, 0, cx > kListWidth ? cx - kListWidth : 0, cy);
}

void CDetailStrsDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    Invalidate();
    if (m_area.IsCreated())
        m_area.Invalidate();
    Layout(cx, cy);
}

void CDetailStrsDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.OnNotify(IDC_CASE_LIST, LBN_SELCHANGE, [this] {
        Invalidate();
        m_area.Invalidate();
    });
    for (int i = 0; i < DetailStrsDrawer::kSwitchCount; ++i) {
        map.On(kSwitchCommands[i], [this, i] {
            m_bySwitch[i] = m_bySwitch[i] ? 0 : 1;
            Invalidate();
            m_area.Invalidate();
        });
        map.OnUpdate(kSwitchCommands[i], [this, i](CCmdUI* ui) { ui->SetCheck(m_bySwitch[i] != 0); });
    }
    map.On(ID_DETAIL_COPY, [this] { OnCopy(); });
    map.On(ID_DETAIL_FONT, [this] { OnFont(); });
}

void CDetailStrsDlg::OnFont()
{
    LOGFONT font = m_detail.GetWindowFont();
    if (!ChooseFontDlg(font, nullptr, this, kFontFlags))
        return;
    m_detail.SetWindowFont(font);
    Invalidate();
    m_area.Invalidate();
}

void CDetailStrsDlg::OnCopy()
{
    if (!SelectedCase() || !m_area.IsCreated())
        return; // nothing to copy
    CRect rect;
    m_area.GetClientRect(&rect);
    // Sizes follow the drawing area's device; no background.
    CDC* reference = m_area.GetDC();
    auto picture = reference ? std::make_unique<CRecordingDC>(*reference) : std::make_unique<CRecordingDC>();
    picture->SetAttribDC(reference);
    DrawPicture(*picture, rect);
    picture->SetAttribDC(nullptr);
    if (reference)
        m_area.ReleaseDC(reference);
    CClipboard clipboard;
    if (clipboard.Open(this) && clipboard.Empty())
        clipboard.SetPicture(std::move(picture), rect);
}

BOOL CDetailStrsDlg::DestroyWindow()
{
    m_cases.clear();
    return CDialog::DestroyWindow();
}
