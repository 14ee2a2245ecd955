// CCombDlg: the dialog of one output load case ("出力荷重の設定"): its name,
// ten pairs of basic load number and factor, and the three options (data
// output, share ratio, story drift). A load number above the bound the
// opener passes is refused.
//
// EditComb is the output load case's dialog edit. Its undo level keeps the
// analysis results, as the grid's edits of the same fields do; when the
// pairs changed and results exist, the case's share factors are computed
// again as the analysis computes them.
#pragma once

#include "framework/ui/Dialog.h"

class CZUV3Doc;

class CCombDlg : public CDialog {
public:
    explicit CCombDlg(CWnd* parent = nullptr);
    CString m_strName;
    int m_nLoad[10] = {};
    double m_dFactor[10] = {1.0};
    int m_nOption[3] = {}; // data output, share ratio, story drift: 0 no, 1 yes
    int m_nLoadLimit = 0;  // the largest load number accepted

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

BOOL EditComb(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
