// CInputDlg: the one-value input of many commands: a prompt, the value as
// text and a unit beside it. It opens with the whole value selected, so that
// typing replaces it; the caller converts the text after OK.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_common/messages/ValueQuestion.h"

class CInputDlg : public CDialog {
public:
    explicit CInputDlg(CWnd* parent = nullptr);

    CString m_strValue;
    CString m_strPrompt;
    CString m_strUnit;
    UINT m_nHelpId = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The commands' one-value question (ValueQuestion) asked with the dialog.
bool AskValueWithDialog(const ValueRequest& request, CString& typed);
