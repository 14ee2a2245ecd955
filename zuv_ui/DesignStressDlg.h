// CDesignStressDlg: the load-selection dialog of the section check. Ten
// rows each choose an output load case, rows 2 to 10 also their load kind
// ("地震", "積雪", "風圧", "その他"); the count with its up-down control sets
// how many rows are checked (1 to 10) and enables just those rows. Each
// program registers it with its own control numbers.
#pragma once

#include "framework/base/String.h"
#include "framework/ui/Dialog.h"
#include "zuv_common/design/DesignLoadSelection.h"

#include <vector>

namespace zuvui {

struct DesignStressDlgIds {
    UINT dialog = 317;
    UINT rowCount = 0;  // the count field
    UINT rowSpin = 0;   // its up-down control
    UINT loadFirst = 0; // the case lists of rows 1 to 10
    UINT kindFirst = 0; // the kind lists of rows 2 to 10
    // The count is only stepped, never typed.
    bool countReadOnly = false;
    // The frame around the rows' lists, null for none.
    const wchar_t* rowsGroup = nullptr;
};

// Registers the template with the numbers and keeps them for the dialog.
void RegisterDesignStressDlg(const DesignStressDlgIds& ids);
const DesignStressDlgIds& GetDesignStressDlgIds();

} // namespace zuvui

class CDesignStressDlg : public CDialog {
public:
    static constexpr int kRows = DesignSheetState::kRows;
    explicit CDesignStressDlg(CWnd* parent = nullptr);
    ~CDesignStressDlg() override;

    std::vector<CString> m_names; // the output load cases, in table order
    int m_nCount = 0;             // names the lists are filled with
    int m_nLoad[kRows] = {};      // chosen case per row, -1 none
    int m_nKind[kRows] = {};      // kind per row as listed (0 "地震" ...), -1 none; row 1 unused
    int m_nRows = 1;              // 1 to 10

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableRows(int rows);
    bool m_bInitialised = false;
};

// Runs the dialog on a section check run's request; false on Cancel.
bool AskDesignLoadSelection(LoadSelectionRequest& request, CWnd* parent = nullptr);
