// CDLenbDlg: the dialog of one lateral-restraint record ("横つなぎ設定"):
// eight spacings Lb1..Lb8 (0 to 1000000), each a length in cm or, below 1,
// a ratio of the member length. The programs number its controls alike but
// store a typed value differently: the three-dimensional program takes the
// absolute thousandths truncated towards zero, the plane program rounds them
// half away from zero. Each registers the template with its numbers and its
// rule.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_common/records/DLenb.h"

namespace zuvui {

struct DLenbDlgIds {
    enum class Rounding { Truncate, HalfAwayFromZero };
    UINT templateId = 0;
    UINT spacings[8] = {}; // Lb1 .. Lb8
    Rounding rounding = Rounding::Truncate;
};

// Registers the template with the numbers and keeps them for the dialog.
void RegisterDLenbDlg(const DLenbDlgIds& ids);

} // namespace zuvui

class CDLenbDlg : public CDialog {
public:
    explicit CDLenbDlg(CWnd* parent = nullptr);

    double m_dLb[8] = {};

    void FromDLenb(const CDLenb& record);
    // Each spacing in thousandths by the program's rule.
    void ToDLenb(CDLenb& record) const;

    void DoDataExchange(CDataExchange* pDX) override;
};

// A record outside the document (a new one) in the dialog: true on OK with
// the values in the record.
bool EditNewDLenb(CDLenb& record, CWnd* parent);

// The record's dialog edit for either document: on OK one edit level with the
// record as it was; the results stay (the spacings serve the design checks
// only) and the design window closes; the record's table (gridKind) becomes
// current. TRUE on OK.
template <class Doc>
BOOL EditDLenbRecord(Doc& doc, int index, int gridKind, CWnd* parent)
{
    const CDLenb* record = index >= 0 ? doc.template PeekRecord<CDLenb>(index) : nullptr;
    if (!record)
        return FALSE;
    CDLenbDlg dlg(parent);
    dlg.FromDLenb(*record);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    return StoreRecordEdit<CDLenb>(
        doc, index, gridKind, kRefreshCloseDesignWindow,
        [&](CDLenb& r, BasicDocumentEdit<Doc>&) { dlg.ToDLenb(r); }, EditResults::Kept);
}
