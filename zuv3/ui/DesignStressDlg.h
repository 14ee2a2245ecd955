// CDesignStressDlg: the load-selection dialog of the section check. Ten
// rows each choose an output load case, rows 2 to 10 also their load kind
// ("地震", "積雪", "風圧", "その他"); the up-down control sets how many
// rows are checked (1 to 10) and enables just those rows.
#pragma once

#include "framework/base/String.h"
#include "framework/ui/Dialog.h"
#include "zuv3/design/SectionCheckRun.h"

#include <vector>

class CZUV3Doc;

namespace designdlg {
enum : UINT {
    IDD_DESIGN_STRESS = 317,
    IDC_DESIGN_ROW_COUNT = 1051,
    IDC_DESIGN_ROW_SPIN = 1506,
    IDC_DESIGN_LOAD_FIRST = 1129, // 1129 to 1138: the load rows
    IDC_DESIGN_KIND_FIRST = 1139, // 1139 to 1147: the kinds of rows 2 to 10
};
// Registers the dialog's template.
void RegisterTemplates();
} // namespace designdlg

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
    void EnableRows();
    bool m_bInitialised = false;
};

// Runs the dialog on a section check run's request; false on Cancel.
bool AskDesignLoadSelection(LoadSelectionRequest& request, CWnd* parent = nullptr);
