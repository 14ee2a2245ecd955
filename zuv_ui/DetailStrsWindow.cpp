/*
 * Runs the detailed member-stress window: a case list on the left and a child drawing area beside
 * it, whose paint handler asks the window to draw the selected row's case. OnInitDialog creates
 * the area, fills the list from the derived class's cases, turns every switch on and calls
 * BuildDetail before the first layout. Selection changes, switch toggles and font changes all end
 * in Redraw, which invalidates both windows so the area repaints through DrawPicture. Copying
 * replays DrawPicture into a recording device context for the clipboard, and closing the window
 * releases the cases.
 */
#include "zuv_ui/DetailStrsWindow.h"

#include "framework/gdi/RecordingDC.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/Controls.h"
#include "zuv_ui/ChooseFont.h"

#include <memory>

namespace {
// The chooser shows printer fonts, TrueType ones only, from the window font.
constexpr DWORD kDetailFontFlags = 0x40042;
} // namespace

DialogTemplate DetailStrsTemplate(UINT dialogId, UINT menuId, UINT caseListId)
{
    DialogTemplate t;
    t.id = dialogId;
    t.caption = L"詳細な部材応力図";
    t.fontFace = L"MS UI Gothic";
    t.fontPoints = 12;
    t.size = CSize(360, 240);
    t.style = WS_THICKFRAME;
    t.menuId = menuId;
    t.controls = {Control(ControlKind::ListBox, caseListId, L"", 0, 0, 60, 240, WS_VSCROLL | WS_TABSTOP)};
    return t;
}

void CDetailStrsArea::OnPaint(CDC* dc)
{
    CRect rect;
    GetClientRect(&rect);
    // The area is filled white before drawing, so with no row selected it is plain white.
    dc->FillSolidRect(rect, RGB(255, 255, 255));
    m_owner.DrawPicture(*dc, rect);
}

// There is one switch byte per switch id, each starting at 1 (on), and m_area keeps a reference
// back to this window for painting.
CDetailStrsWindow::CDetailStrsWindow(const Ids& ids, CWnd* parent)
    : CDialog(ids.dialog, parent), m_bySwitch(ids.switches.size(), 1), m_ids(ids), m_area(*this)
{}

int CDetailStrsWindow::SelectedRow() const
{
    const auto* list = GetDlgItemAs<CListBox>(m_ids.caseList);
    const int row = list ? list->GetCurSel() : -1;
    // A selection past the case count counts as none: with 3 cases, a selection of 3 gives -1.
    return row >= 0 && row < GetCaseCount() ? row : -1;
}

bool CDetailStrsWindow::DrawPicture(CDC& dc, const CRect& rect)
{
    const int row = SelectedRow();
    if (row < 0)
        return false;
    DrawCase(dc, row, rect);
    return true;
}

BOOL CDetailStrsWindow::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    // The area must exist before Layout and Redraw run, since both skip it until IsCreated is
    // true.
    m_area.Create(L"", WS_CHILD | WS_VISIBLE, CRect(kListWidth, 0, client.right, client.bottom), this, m_ids.area);
    if (auto* list = GetDlgItemAs<CListBox>(m_ids.caseList)) {
        for (int row = 0; row < GetCaseCount(); ++row)
            list->AddString(GetCaseName(row));
        // The opener must set m_nInitialRow before the window opens.
        list->SetCurSel(m_nInitialRow);
    }
    // The switches are forced on at each opening, whatever earlier toggles left.
    for (BYTE& s : m_bySwitch)
        s = 1;
    BuildDetail();
    Layout(client.Width(), client.Height());
    return TRUE;
}

void CDetailStrsWindow::Layout(int cx, int cy)
{
    if (CWnd* list = GetDlgItem(m_ids.caseList))
        list->MoveWindow(0, 0, kListWidth, cy);
    if (m_area.IsCreated())
        m_area.MoveWindow(kListWidth, 0, cx > kListWidth ? cx - kListWidth : 0, cy);
}

void CDetailStrsWindow::Redraw()
{
    Invalidate();
    if (m_area.IsCreated())
        m_area.Invalidate();
}

void CDetailStrsWindow::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    Redraw();
    Layout(cx, cy);
}

void CDetailStrsWindow::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.OnNotify(m_ids.caseList, LBN_SELCHANGE, [this] { Redraw(); });
    for (size_t i = 0; i < m_ids.switches.size(); ++i) {
        map.On(m_ids.switches[i], [this, i] {
            // The byte flips between 0 and 1, and the update handler below shows the check mark
            // from the same byte.
            m_bySwitch[i] = m_bySwitch[i] ? 0 : 1;
            Redraw();
        });
        map.OnUpdate(m_ids.switches[i], [this, i](CCmdUI* ui) { ui->SetCheck(m_bySwitch[i] != 0); });
    }
    map.On(m_ids.copy, [this] { OnCopy(); });
    map.On(m_ids.font, [this] { OnFont(); });
}

void CDetailStrsWindow::OnFont()
{
    LOGFONT font = GetDiagramFont();
    if (!ChooseFontDlg(font, nullptr, this, kDetailFontFlags))
        return;
    SetDiagramFont(font);
    Redraw();
}

void CDetailStrsWindow::OnCopy()
{
    if (SelectedRow() < 0 || !m_area.IsCreated())
        return; // nothing to copy
    CRect rect;
    m_area.GetClientRect(&rect);
    // Sizes follow the drawing area's device; no background.
    CDC* reference = m_area.GetDC();
    auto picture = reference ? std::make_unique<CRecordingDC>(*reference) : std::make_unique<CRecordingDC>();
    // The recording takes the area's screen DC as its attribute DC, so sizes measure as on screen;
    // it is detached before that DC is released.
    picture->SetAttribDC(reference);
    DrawPicture(*picture, rect);
    picture->SetAttribDC(nullptr);
    if (reference)
        m_area.ReleaseDC(reference);
    CClipboard clipboard;
    // The picture goes to the clipboard only if the clipboard opens and empties; otherwise the
    // recording is destroyed with picture.
    if (clipboard.Open(this) && clipboard.Empty())
        clipboard.SetPicture(std::move(picture), rect);
}

BOOL CDetailStrsWindow::DestroyWindow()
{
    ReleaseCases();
    return CDialog::DestroyWindow();
}
