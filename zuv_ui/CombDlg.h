// CCombDlg: one output load case ("出力荷重の設定"): its name, ten pairs of
// basic load number and factor, and the three options (data output, share
// ratio, story drift). A load number above the bound the opener passes and a
// name over 10 characters are refused. The programs number its controls
// differently and register the template with their numbers.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_common/records/CombFields.h"

namespace zuvui {

struct CombDlgIds {
    CombDlgIds() = default;
    // The numbers from the program's tables.
    CombDlgIds(UINT templateId, UINT name, const UINT (&loads)[CombFields::kPairCount],
               const UINT (&spins)[CombFields::kPairCount], const UINT (&factors)[CombFields::kPairCount],
               const UINT (&options)[3]);

    UINT templateId = 0;
    UINT name = 0;
    UINT loads[CombFields::kPairCount] = {};   // "荷重１" .. "荷重10"
    UINT spins[CombFields::kPairCount] = {};   // their up-down controls
    UINT factors[CombFields::kPairCount] = {}; // "倍率"
    UINT options[3] = {};                      // "データ出力", "分担率計算", "層間変形\n角の計算"
};

// Registers the template with the numbers and keeps them for the dialog.
void RegisterCombDlg(const CombDlgIds& ids);

} // namespace zuvui

class CCombDlg : public CDialog {
public:
    explicit CCombDlg(CWnd* parent = nullptr);
    CString m_strName;
    int m_nLoad[CombFields::kPairCount] = {};
    double m_dFactor[CombFields::kPairCount] = {1.0};
    int m_nOption[3] = {}; // data output, share ratio, story drift: 0 no, 1 yes
    int m_nLoadLimit = 0;  // the largest load number accepted

    // The name, pairs and options of an output load case, and back into it
    // (the name cut to 10 characters).
    void FromComb(const CombFields& comb);
    void ToComb(CombFields& comb) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// Runs the dialog on the name, pairs and options of the values, load
// numbers accepted up to loadLimit; on OK they are stored back. False on
// Cancel, the values untouched.
bool AskComb(CombFields& values, int loadLimit, CWnd* parent = nullptr);
