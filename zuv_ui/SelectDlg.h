// CSelectDlg: whether a command acts on the selected members only (0) or on
// all members (1); the caller may give the two choices other captions.
#pragma once

#include "framework/ui/Dialog.h"

class CSelectDlg : public CDialog {
public:
    explicit CSelectDlg(CWnd* parent = nullptr);

    int m_nChoice = 0;
    CString m_strCaption1; // replaces "選択された部材のみ" when not empty
    CString m_strCaption2; // replaces "全ての部材" when not empty

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
