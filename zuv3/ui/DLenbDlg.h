// CDLenbDlg: the dialog of one lateral-restraint record ("横つなぎ設定"):
// eight spacings Lb1..Lb8, each a length in cm or, below 1, a ratio of the
// member length.
//
// EditDLenb is the record's dialog edit: OK stores each value as the
// absolute thousandths truncated towards zero through one DocumentEdit that
// keeps the results; the lateral-restraint table becomes the current table.
#pragma once

#include "framework/ui/Dialog.h"

class CDLenb;
class CZUV3Doc;

class CDLenbDlg : public CDialog {
public:
    explicit CDLenbDlg(CWnd* parent = nullptr);

    double m_dLb[8] = {};

    void FromDLenb(const CDLenb& record);
    void ToDLenb(CDLenb& record) const;

    void DoDataExchange(CDataExchange* pDX) override;
};

// Edits the record at the index in its dialog; TRUE when the user pressed OK.
BOOL EditDLenb(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
