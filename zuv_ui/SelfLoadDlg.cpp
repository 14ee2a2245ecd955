/*
 * Builds the self-weight factor dialog from the numbers one program registers, and runs it on the
 * factors kept between uses. RegisterSelfLoadDlg must run before any CSelfLoadDlg is constructed,
 * because the constructor takes its template id from the registered numbers.
 */
#include "zuv_ui/SelfLoadDlg.h"

#include "framework/ui/Resources.h"
#include "zuv_ui/DialogFields.h"
#include "zuv_ui/RememberedDialog.h"
#include "zuv_ui/RegisteredIds.h"
#include "zuv_ui/TemplateControls.h"

using namespace zuvui;

namespace {

constexpr int kSelfLoadKinds = 5;
constexpr int kSelfLoadWall = 4;

} // namespace

namespace zuvui {

void RegisterSelfLoadDlg(const SelfLoadDlgIds& ids)
{
    RegisteredIds<SelfLoadDlgIds>() = ids;
    std::vector<ControlTemplate> c;
    c.push_back(tmpl::Group(0xFFFF, L"自重の割増し率", 8, 6, 150, 96));
    static const wchar_t* const kinds[kSelfLoadKinds] = {L"柱", L"梁", L"ブレース", L"その他", L"壁"};
    // Each kind gets one row, 16 units below the one before it: row k sits at y = 18 + 16k, so the
    // wall (k = 4) sits at 82. The "倍" label is 2 lower, to line up with its field.
    for (int k = 0; k < kSelfLoadKinds; ++k) {
        c.push_back(tmpl::FieldLabel(kinds[k], 16, 18 + k * 16, 40));
        c.push_back(tmpl::Field(ids.factors[k], 56, 18 + k * 16, 60));
        c.push_back(tmpl::Label(L"倍", 120, 20 + k * 16, 16));
    }
    tmpl::AddOkCancelHelp(c, 8, 110);
    RegisterDialogTemplate(tmpl::Page(ids.templateId, L"自重の割増率", CSize(176, 130), std::move(c)));
}

} // namespace zuvui

CSelfLoadDlg::CSelfLoadDlg(CWnd* parent) : CDialog(RegisteredIds<SelfLoadDlgIds>().templateId, parent) {}

BOOL CSelfLoadDlg::OnInitDialog()
{
    // The base initialisation fills the fields first, then the wall field is disabled.
    const BOOL focus = CDialog::OnInitDialog();
    // The wall factor is shown, not typed.
    dlgfields::Enable(*this, RegisteredIds<SelfLoadDlgIds>().factors[kSelfLoadWall], false);
    return focus;
}

void CSelfLoadDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Every factor, the disabled wall one included, is exchanged and bounded to 0 to kValueLimit.
    for (int k = 0; k < kSelfLoadKinds; ++k)
        dlgfields::DDX_Value(pDX, RegisteredIds<SelfLoadDlgIds>().factors[k], m_v.factor[k], 0, dlgfields::kValueLimit);
}

bool AskSelfWeightFactors(SelfWeightFactors& factors, CWnd* parent)
{
    CSelfLoadDlg dlg(parent);
    // True only when RunRemembered returns anything but FALSE.
    return RunRemembered(dlg, factors) != FALSE;
}
