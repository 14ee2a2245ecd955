// CSelListDlg: picks one entry of a list of names ("選択"): a section, a node
// group, a registered view. Cancel leaves no choice.
#pragma once

#include "framework/ui/Dialog.h"

#include <vector>

class CSelListDlg : public CDialog {
public:
    explicit CSelListDlg(CWnd* parent = nullptr);

    std::vector<CString> m_names;
    int m_nIndex = 0; // the chosen entry (-1 none)
    UINT m_nHelpId = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The list with no entry chosen: false on Cancel, else true with the entry
// chosen (-1 none).
bool ChooseListLine(const std::vector<CString>& lines, int& chosen, CWnd* parent);
