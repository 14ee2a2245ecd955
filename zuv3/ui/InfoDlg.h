// CInfoDlg: the counts of the model's tables and of the stored results
// ("フレーム情報"); nothing is read back.
#pragma once

#include "framework/ui/Dialog.h"

class CZUV3Doc;

class CInfoDlg : public CDialog {
public:
    explicit CInfoDlg(CWnd* parent = nullptr);

    static constexpr int kCountCount = 19;
    // " %i" of each count, in the order of the dialog's rows: the sixteen
    // input tables, then the node displacement, member end force and support
    // reaction records.
    CString m_strCount[kCountCount];

    // Takes the counts of the document.
    void Fill(const CZUV3Doc& doc);

    BOOL OnInitDialog() override;
};
