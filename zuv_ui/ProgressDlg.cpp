#include "zuv_ui/ProgressDlg.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/Frame.h"
#include "framework/ui/WinApp.h"
#include "zuv_ui/WindowIds.h"

#include <algorithm>

using namespace zuvui;

namespace {

// Whether a window takes its posted messages while a progress window is up:
// not when it lies in a disabled window (a frame the progress window
// disabled), looked for up to the first dialog (the progress window itself,
// a question the operation asks, a viewer), which the user can reach.
bool ReachableWhileRunning(const CWnd* target)
{
    for (const CWnd* w = target; w; w = w->GetParent()) {
        if (!w->IsWindowEnabled())
            return false;
        if (dynamic_cast<const CDialog*>(w))
            return true;
    }
    return true;
}

} // namespace

CProgressDlg::CProgressDlg(UINT captionId) : CDialog(IDD_PROGRESS), m_nCaptionId(captionId) {}

CProgressDlg::~CProgressDlg()
{
    if (IsCreated())
        DestroyWindow();
    Release();
}

BOOL CProgressDlg::Create(CWnd* owner)
{
    // Messages waiting for other windows stay queued from now on, also
    // while the frames are disabled and the window is made.
    m_previousGate = SetPostedMessageGate(ReachableWhileRunning);
    m_bGated = true;
    m_pOwner = owner ? owner->GetTopLevelParent() : AfxGetMainWnd();
    if (m_pOwner && m_pOwner->IsCreated() && m_pOwner->IsWindowEnabled()) {
        m_pOwner->EnableWindow(FALSE);
        m_bOwnerDisabled = true;
    }
    // The other frames (a design-check window) take no commands either.
    for (CFrameWnd* frame : CFrameWnd::LiveFrames()) {
        if (frame != m_pOwner && frame->IsCreated() && frame->IsWindowEnabled()) {
            frame->EnableWindow(FALSE);
            m_disabledFrames.push_back(frame);
        }
    }
    if (!CDialog::Create(IDD_PROGRESS, m_pOwner)) {
        Release();
        return FALSE;
    }
    return TRUE;
}

void CProgressDlg::Release()
{
    if (m_bOwnerDisabled && CWnd::IsLive(m_pOwner))
        m_pOwner->EnableWindow(TRUE);
    m_bOwnerDisabled = false;
    for (CWnd* frame : m_disabledFrames)
        if (CWnd::IsLive(frame))
            frame->EnableWindow(TRUE);
    m_disabledFrames.clear();
    if (m_bGated) {
        m_bGated = false;
        SetPostedMessageGate(std::move(m_previousGate));
    }
}

BOOL CProgressDlg::DestroyWindow()
{
    Release();
    return CDialog::DestroyWindow();
}

BOOL CProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* bar = GetDlgItemAs<CProgressCtrl>(IDC_PROGRESS_BAR)) {
        bar->SetRange(m_nLower, m_nUpper);
        bar->SetStep(m_nStep);
        bar->SetPos(m_nLower);
    }
    SetWindowText(LoadResString(m_nCaptionId));
    return TRUE;
}

void CProgressDlg::SetStatus(const CString& text)
{
    if (IsCreated())
        SetDlgItemText(IDC_PROGRESS_STATUS, text);
}

int CProgressDlg::SetPos(int pos)
{
    PumpMessages();
    int previous = 0;
    if (auto* bar = GetDlgItemAs<CProgressCtrl>(IDC_PROGRESS_BAR))
        previous = bar->SetPos(pos);
    UpdatePercent(pos);
    return previous;
}

void CProgressDlg::PumpMessages() { ::PumpWaitingMessages(); }

void CProgressDlg::UpdatePercent(int pos)
{
    const int range = m_nUpper - m_nLower;
    int percent = range > 0 ? (pos - m_nLower) * 100 / range : (pos >= m_nUpper ? 100 : 0);
    percent = std::clamp(percent, 0, 100);
    const CString text = CString::Formatted(L"%d%c", percent, L'%');
    if (IsCreated() && GetDlgItemTextValue(IDC_PROGRESS_PERCENT) != text)
        SetDlgItemText(IDC_PROGRESS_PERCENT, text);
}

bool CProgressDlg::CheckCancelButton()
{
    PumpMessages();
    const bool requested = m_bCancel;
    m_bCancel = false;
    return requested;
}

// ---- ProgressWindow ----

ProgressWindow::ProgressWindow(CWnd* owner, UINT captionId) : m_dlg(captionId), m_scope(*this)
{
    m_shown = m_dlg.Create(owner) != FALSE;
}

ProgressWindow::~ProgressWindow()
{
    if (m_dlg.IsCreated())
        m_dlg.DestroyWindow();
}

void ProgressWindow::SetPos(int percent)
{
    if (m_shown && m_dlg.IsCreated())
        m_dlg.SetPos(percent);
}

void ProgressWindow::SetStatus(const CString& text)
{
    if (m_shown && m_dlg.IsCreated())
        m_dlg.SetStatus(text);
}

bool ProgressWindow::CancelRequested() { return m_shown && m_dlg.IsCreated() && m_dlg.CheckCancelButton(); }
