#include "zuv3/ui/DLenbDlg.h"

#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_common/records/DLenb.h"

#include <cmath>

using namespace zuv3ui;

namespace {
constexpr double kSpacingLimit = 1000000;
} // namespace

CDLenbDlg::CDLenbDlg(CWnd* parent) : CDialog(IDD_DLENB, parent) {}

void CDLenbDlg::FromDLenb(const CDLenb& record)
{
    for (int i = 0; i < 8; ++i)
        m_dLb[i] = record.m_nLb[i] / 1000.0;
}

void CDLenbDlg::ToDLenb(CDLenb& record) const
{
    for (int i = 0; i < 8; ++i)
        record.m_nLb[i] = static_cast<int32_t>(std::trunc(std::fabs(m_dLb[i] * 1000)));
}

void CDLenbDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < 8; ++i) {
        DDX_Text(pDX, kDLenbControls[i], m_dLb[i]);
        DDV_MinMaxDouble(pDX, m_dLb[i], 0, kSpacingLimit);
    }
}

BOOL EditDLenb(CZUV3Doc& doc, int index, CWnd* parent)
{
    const CDLenb* record = index >= 0 ? doc.PeekRecord<CDLenb>(index) : nullptr;
    if (!record)
        return FALSE;
    CDLenbDlg dlg(parent);
    dlg.FromDLenb(*record);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    return StoreRecordEdit<CDLenb>(
        doc, index, CZUV3Doc::kGridLateralBracing, kRefreshCloseDesignWindow,
        [&](CDLenb& r, DocumentEdit&) { dlg.ToDLenb(r); }, EditResults::Kept);
}
