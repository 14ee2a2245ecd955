/*
 * Implements the progress dialog and its scoped wrapper. Create disables the top-level owner and
 * records that it did so. Both the failed-create path and DestroyWindow re-enable the owner only
 * when that flag is set and the owner is still live. SetPos and CheckCancelButton pump waiting
 * messages first, which is how a Cancel click reaches m_bCancel. ProgressWindow creates the dialog
 * in its constructor and forwards calls only while the dialog exists.
 */
#include "zuv_ui/ProgressDlg.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/WinApp.h"
#include "zuv_ui/WindowIds.h"

using namespace zuvui;

CProgressDlg::CProgressDlg(UINT captionId) : CDialog(IDD_PROGRESS), m_nCaptionId(captionId) {}

CProgressDlg::~CProgressDlg()
{
    if (IsCreated())
        DestroyWindow();
}

BOOL CProgressDlg::Create(CWnd* owner)
{
    // A child window given as owner is replaced by its top-level parent, so the whole frame is
    // blocked. An owner that is already disabled is left alone and is not enabled again
    // afterwards.
    m_pOwner = owner ? owner->GetTopLevelParent() : AfxGetMainWnd();
    if (m_pOwner && m_pOwner->IsCreated() && m_pOwner->IsWindowEnabled()) {
        m_pOwner->EnableWindow(FALSE);
        m_bOwnerDisabled = true;
    }
    if (!CDialog::Create(IDD_PROGRESS, m_pOwner)) {
        if (m_bOwnerDisabled && CWnd::IsLive(m_pOwner))
            m_pOwner->EnableWindow(TRUE);
        m_bOwnerDisabled = false;
        return FALSE;
    }
    return TRUE;
}

BOOL CProgressDlg::DestroyWindow()
{
    if (m_bOwnerDisabled && CWnd::IsLive(m_pOwner))
        m_pOwner->EnableWindow(TRUE);
    m_bOwnerDisabled = false;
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
    // With the default range 0..100, pos 150 gives 150, which wraps to 50, while pos 100 gives
    // exactly 100 and is kept. Pos 200 would wrap to 0, and a zero range always shows 0%.
    int percent = range != 0 ? (pos - m_nLower) * 100 / range : 0;
    if (percent != 100)
        percent %= 100;
    // Comparing with the current text spares the control a redraw on every step that leaves the
    // percentage unchanged.
    const CString text = CString::Formatted(L"%d%c", percent, L'%');
    if (IsCreated() && GetDlgItemTextValue(IDC_PROGRESS_PERCENT) != text)
        SetDlgItemText(IDC_PROGRESS_PERCENT, text);
}

bool CProgressDlg::CheckCancelButton()
{
    PumpMessages();
    // The flag is read and then cleared, so one press of Cancel answers one check only.
    const bool requested = m_bCancel;
    m_bCancel = false;
    return requested;
}

// ---- ProgressWindow ----

ProgressWindow::ProgressWindow(CWnd* owner, UINT captionId) : m_dlg(captionId), m_scope(*this)
{
    // When Create fails, m_shown stays false and every forwarding method does nothing, so the
    // operation runs without a window.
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
