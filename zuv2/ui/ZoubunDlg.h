// CZoubunDlg: the settings of one incremental (pushover) run ("増分解析"):
// the long-term output load, chosen among the names the caller gives; the
// number of the basic load that is raised step by step (0 to 100, with its
// up-down control); n of the storey drift angle 1/n that ends the run (1 to
// 9999); and the step count that ends it (0 to 2147483647, 0: no limit). Its
// OK button, "計算", starts the run.
//
// OnIncrementalAnalysisCommand is the program's command "増分解析"
// (Shift+F5): the document's run with its settings asked in the dialog, the
// run itself under a progress window.
#pragma once

#include "framework/ui/Dialog.h"

#include <vector>

namespace zuv2 {

class CZUV2Doc;
struct IncrementalEntry;

namespace zoubundlg {
enum : UINT {
    IDD_ZOUBUN = 442,
    IDC_ZOUBUN_LONG_TERM = 1298, // combo in "長期の出力荷重"
    IDC_ZOUBUN_LOAD = 1053,      // "増分荷重番号"
    IDC_ZOUBUN_LOAD_SPIN = 1530,
    IDC_ZOUBUN_DRIFT = 1468, // "計算を終了する層間変形角 1/n"
    IDC_ZOUBUN_STEPS = 1550, // "計算を終了するステップ数"
};
inline constexpr int kMaxIncrementLoad = 100;
inline constexpr int kMaxDriftDenominator = 9999;
} // namespace zoubundlg

// Registers the template; calling it again registers the same.
void RegisterZoubunDlg();

class CZoubunDlg : public CDialog {
public:
    explicit CZoubunDlg(CWnd* parent = nullptr);

    std::vector<CString> m_outputLoads; // the combo's items
    int m_nLongTerm = -1;               // index into m_outputLoads; -1 none
    int m_nIncrementLoad = 0;
    int m_nDriftDenominator = 1;
    int m_nStepLimit = 0;

    void FromEntry(const IncrementalEntry& entry);
    void ToEntry(IncrementalEntry& entry) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// Runs the dialog on the entry; on "計算" the four values are stored back.
// False on Cancel, the entry untouched.
bool AskIncremental(IncrementalEntry& entry, CWnd* parent = nullptr);

// The command: the settings asked (Cancel: nothing), then the document's
// run under a progress window. The run's step count (0: none).
int OnIncrementalAnalysisCommand(CZUV2Doc& doc, CWnd* parent = nullptr);

} // namespace zuv2
