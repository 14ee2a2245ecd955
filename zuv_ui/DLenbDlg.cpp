/*
 * Registers the lateral-restraint template with a program's ids and rounding rule, then moves a
 * CDLenb record's eight spacings through CDLenbDlg. The record stores thousandths: FromDLenb
 * divides by 1000, the exchange limits each value to 0..1000000, and ToDLenb multiplies by 1000
 * using the registered rule.
 */
#include "zuv_ui/DLenbDlg.h"

#include "framework/base/Util.h"
#include "framework/ui/Resources.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_ui/TemplateControls.h"

#include <cmath>

using namespace zuvui;

namespace {

constexpr double kDLenbSpacingLimit = 1000000;

DLenbDlgIds& RegisteredDLenbIds()
{
    static DLenbDlgIds ids;
    return ids;
}

} // namespace

namespace zuvui {

void RegisterDLenbDlg(const DLenbDlgIds& ids)
{
    RegisteredDLenbIds() = ids;
    using namespace tmpl;
    std::vector<ControlTemplate> c;
    c.push_back(Group(0xFFFF, L"横つなぎ位置(cm)　比率入力(1未満)", 8, 4, 244, 72));
    for (int i = 0; i < 8; ++i) {
        // The fields sit four to a row, 60 units apart, in rows 18 apart: Lb6 (i = 5) is at x 74,
        // y 36.
        const int x = 14 + (i % 4) * 60, y = 18 + (i / 4) * 18;
        c.push_back(Label(CString::Formatted(L"Lb%i", i + 1), x, y + 2, 18));
        c.push_back(Field(ids.spacings[i], x + 18, y, 38));
    }
    c.push_back(Label(L"距離で入力もしくは全長に対する比率入力ができます", 14, 60, 236));
    c.push_back(Label(L"梁：Ｌｂ１～８　部材座標系y方向の横つなぎの間隔", 8, 84, 244));
    c.push_back(Label(L"柱：Ｌｂ１～４　部材座標系y方向の横つなぎの間隔", 8, 96, 244));
    c.push_back(Label(L"　　Ｌｂ５～８　部材座標系z方向の横つなぎの間隔", 8, 108, 244));
    c.push_back(Ok(90, 124));
    c.push_back(Cancel(146, 124));
    c.push_back(Help(202, 124));
    RegisterDialogTemplate(Page(ids.templateId, L"横つなぎ設定", CSize(260, 144), std::move(c)));
}

} // namespace zuvui

CDLenbDlg::CDLenbDlg(CWnd* parent) : CDialog(RegisteredDLenbIds().templateId, parent) {}

void CDLenbDlg::FromDLenb(const CDLenb& record)
{
    for (int i = 0; i < 8; ++i)
        m_dLb[i] = record.m_nLb[i] / 1000.0;
}

void CDLenbDlg::ToDLenb(CDLenb& record) const
{
    // For 0.1237, truncation stores 123 and rounding stores 124.
    const bool round = RegisteredDLenbIds().rounding == DLenbDlgIds::Rounding::HalfAwayFromZero;
    for (int i = 0; i < 8; ++i)
        record.m_nLb[i] = round ? RoundToInt(m_dLb[i] * 1000)
                                : static_cast<int32_t>(std::trunc(std::fabs(m_dLb[i] * 1000)));
}

void CDLenbDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const DLenbDlgIds& ids = RegisteredDLenbIds();
    for (int i = 0; i < 8; ++i) {
        DDX_Text(pDX, ids.spacings[i], m_dLb[i]);
        DDV_MinMaxDouble(pDX, m_dLb[i], 0, kDLenbSpacingLimit);
    }
}

// On Cancel the record is left unchanged.
bool EditNewDLenb(CDLenb& record, CWnd* parent)
{
    CDLenbDlg dlg(parent);
    dlg.FromDLenb(record);
    if (dlg.DoModal() != IDOK)
        return false;
    dlg.ToDLenb(record);
    return true;
}
