// CFrameNameDlg: the names of the frame lines along X, Y and Z
// ("フレーム名称"), 256 of each, edited in place in the document's table.
#pragma once

#include "framework/ui/Dialog.h"

class CFrameNameDlg : public CDialog {
public:
    static constexpr int kFrameCount = 256;
    static constexpr int kNameLength = 10;
    using NameTable = CString[3][kFrameCount];

    explicit CFrameNameDlg(NameTable& names, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    // The selected entry of an axis's list goes into its edit.
    void OnSelChange(int axis);
    // The edit's text replaces the selected entry.
    void OnChange(int axis);
    // The selected entry gets its default name ("X3").
    void OnDoubleClick(int axis);
    NameTable& m_names;
};
