// CDesignDlg: the cases of the steel member check list ("断面設計"): the
// long-term and the seismic output load case, each chosen from the names the
// caller gives, and the detailed output. Its OK button, "作成", writes the
// list.
#pragma once

#include "framework/ui/Dialog.h"

#include <vector>

namespace zuv2 {

struct SteelCheckCasesInput;

namespace designdlg {
enum : UINT {
    IDD_DESIGN = 315,
    IDC_DESIGN_LONG_TERM = 1299, // list in "長期の出力荷重"
    IDC_DESIGN_SEISMIC = 1300,   // list in "地震時の出力荷重"
    IDC_DESIGN_DETAILED = 1182,  // "詳細出力"
};
} // namespace designdlg

// Registers the template; calling it again registers the same.
void RegisterDesignDlg();

class CDesignDlg : public CDialog {
public:
    explicit CDesignDlg(CWnd* parent = nullptr);

    std::vector<CString> m_outputLoads; // the lists' items
    int m_nLongTerm = -1;               // index into m_outputLoads; -1 none
    int m_nSeismic = -1;
    int m_nDetailed = 1;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// Runs the dialog on the input (a stored index that is not below the number
// of cases selects nothing); on "作成" the choices are stored back. False on
// Cancel, the input untouched.
bool AskSteelCheckCases(SteelCheckCasesInput& input, CWnd* parent = nullptr);

} // namespace zuv2
