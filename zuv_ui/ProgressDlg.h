// CProgressDlg: the modeless progress window of a long operation on the
// user's thread (the stress calculation, the eigenvalue analysis, reports).
// It shows a status line, a percentage and a bar, keeps its owner disabled
// while it is up and lets the user ask for a cancel. Every position update
// first handles the pending input, so the window (its Cancel button above
// all) stays alive while the operation runs.
//
// ProgressWindow puts one up for a command and makes it the current progress
// sink, so that the document's steps report to it through CurrentProgress().
#pragma once

#include "framework/base/Services.h"
#include "framework/ui/Dialog.h"
#include "zuv_ui/WindowTextIds.h"

class CProgressDlg : public CDialog {
public:
    explicit CProgressDlg(UINT captionId = strid::kProgressCaption);
    ~CProgressDlg() override;

    // Disables the owner (the main window when none is given) when it is
    // enabled and creates the window; FALSE with the owner enabled again
    // when the window cannot be made.
    BOOL Create(CWnd* owner = nullptr);
    BOOL DestroyWindow() override;

    void SetStatus(const CString& text);
    // Handles pending input, moves the bar, shows the percentage; the
    // previous position.
    int SetPos(int pos);
    void PumpMessages();
    // Shows the percentage of a position: a position beyond the range wraps
    // (150 of 0..100 shows 50%), the upper bound itself shows 100%. The text
    // is only replaced when it changes.
    void UpdatePercent(int pos);
    // Handles pending input, then tells whether Cancel was pressed since the
    // last check and clears the request.
    bool CheckCancelButton();

    BOOL OnInitDialog() override;
    // The Cancel button (and Esc) only asks for a cancel; the window stays.
    void OnCancel() override { m_bCancel = true; }
    void OnOK() override {}

    bool IsOwnerDisabled() const { return m_bOwnerDisabled; }

private:
    UINT m_nCaptionId;
    short m_nLower = 0;
    short m_nUpper = 100;
    int m_nStep = 10;
    bool m_bCancel = false;
    CWnd* m_pOwner = nullptr;
    bool m_bOwnerDisabled = false;
};

// A progress window as the current progress sink for the lifetime of the
// object; without a window (it could not be made) the operation runs without
// progress display.
class ProgressWindow : public ProgressSink {
public:
    explicit ProgressWindow(CWnd* owner = nullptr, UINT captionId = strid::kProgressCaption);
    ~ProgressWindow() override;
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void SetPos(int percent) override;
    void SetStatus(const CString& text) override;
    bool CancelRequested() override;
    CProgressDlg& Dialog() { return m_dlg; }

private:
    CProgressDlg m_dlg;
    bool m_shown = false;
    ProgressScope m_scope;
};
