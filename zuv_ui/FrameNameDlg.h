// CFrameNameDlg: the names of the frame lines ("フレーム名称"), 256 for each
// direction the program has (X, Y and Z in space, X and Z in the plane), in
// a list per direction with an edit below it. A selected name goes into the
// edit, "変更" puts the edit's text in its place, a double click gives an
// entry its default name ("X3"). OK checks both edits before it writes any
// name; Cancel writes none. The programs register the template with their
// directions and numbers.
#pragma once

#include "framework/ui/Dialog.h"

#include <cstddef>

namespace zuvui {

struct FrameNameDlgIds {
    static constexpr int kMaxAxes = 3;
    UINT templateId = 0;
    int axisCount = 0;                  // the directions listed
    const wchar_t* letters = L"";       // their letters, one a direction
    UINT lists[kMaxAxes] = {};          // the list of a direction's names
    UINT edits[kMaxAxes] = {};          // the edit below it
    UINT buttons[kMaxAxes] = {};        // its "変更"
    const wchar_t* hint = L"";          // the line about the double click
};

// Registers the template with the numbers and keeps them for the dialog.
void RegisterFrameNameDlg(const FrameNameDlgIds& ids);

} // namespace zuvui

class CFrameNameDlg : public CDialog {
public:
    static constexpr int kFrameCount = 256;
    static constexpr int kNameLength = 10;

    // The names: one table of kFrameCount per direction of the registered
    // dialog, written on OK.
    template <size_t N>
    explicit CFrameNameDlg(CString (&names)[N][kFrameCount], CWnd* parent = nullptr)
        : CFrameNameDlg(names, static_cast<int>(N), parent)
    {
    }

    // The names being edited, one a direction (at most kNameLength).
    CString m_strEdit[zuvui::FrameNameDlgIds::kMaxAxes];

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    CFrameNameDlg(CString (*names)[kFrameCount], int tables, CWnd* parent);
    int AxisCount() const;
    // The selected entry of a direction's list goes into its edit.
    void OnSelChange(int axis);
    // The edit's text replaces the selected entry (after the edits' checks).
    void OnChange(int axis);
    // The selected entry gets its default name.
    void OnDoubleClick(int axis);
    CString (*m_names)[kFrameCount];
    int m_nTables;
};

// The names edited in the dialog: true on OK (the names written), false on
// Cancel (none written).
template <size_t N>
bool AskFrameNames(CString (&names)[N][CFrameNameDlg::kFrameCount], CWnd* parent = nullptr)
{
    CFrameNameDlg dlg(names, parent);
    return dlg.DoModal() == IDOK;
}
