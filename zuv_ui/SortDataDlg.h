// CSortDataDlg: reorders or removes the lines of a list ("データの並び替え
// ダイアログ"); on OK the caller's lines are the remaining ones in their new
// order.
#pragma once

#include "framework/ui/Dialog.h"

#include <vector>

class CSortDataDlg : public CDialog {
public:
    explicit CSortDataDlg(std::vector<CString>& lines, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void UpdateButtons();
    void Move(int delta);
    void Remove();
    CListBox* List() const;
    std::vector<CString>& m_lines;
};
