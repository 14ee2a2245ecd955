/*
 * Builds the output-load-case template from ids a program registers, then moves a CombFields
 * record through CCombDlg's members: FromComb fills them, the data exchange shows and checks them
 * against the caller's load limit, and ToComb writes them back. RegisterCombDlg must run before
 * any dialog is made, because the constructor and every handler read the same stored ids.
 */
#include "zuv_ui/CombDlg.h"

#include "framework/ui/Resources.h"
#include "zuv_ui/DialogFields.h"
#include "zuv_ui/TemplateControls.h"

#include <algorithm>

using namespace zuvui;
using namespace dlgfields;

namespace {

// The top of each spin control's range; the typed load number is checked against m_nLoadLimit on
// its own.
constexpr int kCombSpinLimit = 255;

// Holds the ids RegisterCombDlg stored; a dialog made before registration sees zero for every id.
CombDlgIds& RegisteredCombIds()
{
    static CombDlgIds ids;
    return ids;
}

} // namespace

namespace zuvui {

CombDlgIds::CombDlgIds(UINT templateId, UINT name, const UINT (&loads)[CombFields::kPairCount],
                       const UINT (&spins)[CombFields::kPairCount], const UINT (&factors)[CombFields::kPairCount],
                       const UINT (&options)[3])
    : templateId(templateId), name(name)
{
    std::copy(std::begin(loads), std::end(loads), this->loads);
    std::copy(std::begin(spins), std::end(spins), this->spins);
    std::copy(std::begin(factors), std::end(factors), this->factors);
    std::copy(std::begin(options), std::end(options), this->options);
}

void RegisterCombDlg(const CombDlgIds& ids)
{
    RegisteredCombIds() = ids;
    std::vector<ControlTemplate> c;
    c.push_back(tmpl::Label(L"荷重名称", 8, 10, 40));
    c.push_back(tmpl::Field(ids.name, 48, 8, 70));
    c.push_back(tmpl::Label(L"荷重番号", 56, 26, 50));
    c.push_back(tmpl::Label(L"倍率", 120, 26, 50));
    for (int k = 0; k < CombFields::kPairCount; ++k) {
        // The rows are 15 units apart: the first pair is at 38, the tenth at 173.
        const int y = 38 + k * 15;
        CString title;
        // Full-width digits come from L'１' + k, so k = 2 gives "荷重３"; the tenth row uses "10".
        title.Format(L"荷重%s", k < 9 ? CString(wchar_t(L'１' + k)).GetString() : L"10");
        // An unnumbered label (0xFFFF), never read back.
        c.push_back(Control(ControlKind::Static, 0xFFFF, title, 8, y + 2, 40, 10));
        c.push_back(tmpl::Field(ids.loads[k], 56, y, 40));
        c.push_back(tmpl::Spin(ids.spins[k], 96, y));
        c.push_back(tmpl::Field(ids.factors[k], 120, y, 60));
    }
    static const wchar_t* const options[3] = {L"データ出力", L"分担率計算", L"層間変形\n角の計算"};
    for (int k = 0; k < 3; ++k) {
        // The three options stand 40 units apart, each label 22 units above its list: the first
        // label is at 38 and its list at 60.
        c.push_back(tmpl::Label(options[k], 196, 38 + k * 40, 60, 20));
        c.push_back(tmpl::List(ids.options[k], 196, 60 + k * 40, 60));
    }
    c.push_back(tmpl::Ok(102, 194));
    c.push_back(tmpl::Cancel(158, 194));
    c.push_back(tmpl::Help(214, 194));
    RegisterDialogTemplate(tmpl::Page(ids.templateId, L"出力荷重の設定", CSize(270, 214), std::move(c)));
}

} // namespace zuvui

CCombDlg::CCombDlg(CWnd* parent) : CDialog(RegisteredCombIds().templateId, parent) {}

void CCombDlg::FromComb(const CombFields& comb)
{
    m_strName = comb.m_strName;
    std::copy(std::begin(comb.m_nLoad), std::end(comb.m_nLoad), m_nLoad);
    std::copy(std::begin(comb.m_dFactor), std::end(comb.m_dFactor), m_dFactor);
    // Each flag becomes a combo index: 0 for "しない", 1 for "する".
    m_nOption[0] = comb.m_bDataOutput ? 1 : 0;
    m_nOption[1] = comb.m_bShareRatio ? 1 : 0;
    m_nOption[2] = comb.m_bDrift ? 1 : 0;
}

void CCombDlg::ToComb(CombFields& comb) const
{
    // The name goes through SetName while the arrays are copied as they are; an option index other
    // than 1, such as -1 when nothing is selected, reads as false.
    comb.SetName(m_strName);
    std::copy(std::begin(m_nLoad), std::end(m_nLoad), comb.m_nLoad);
    std::copy(std::begin(m_dFactor), std::end(m_dFactor), comb.m_dFactor);
    comb.m_bDataOutput = m_nOption[0] == 1;
    comb.m_bShareRatio = m_nOption[1] == 1;
    comb.m_bDrift = m_nOption[2] == 1;
}

BOOL CCombDlg::OnInitDialog()
{
    const CombDlgIds& ids = RegisteredCombIds();
    for (UINT id : ids.options)
        FillCombo(*this, id, {L"しない", L"する"});
    // The option lists are filled before this call so they already hold items when the base
    // initialisation runs.
    const BOOL focus = CDialog::OnInitDialog();
    for (UINT id : ids.spins)
        tmpl::SetSpinRange(*this, id, 0, kCombSpinLimit);
    // A nonzero factor is shown again with four decimals, so 1.5 reads "1.5000"; a zero keeps the
    // text the exchange gave it.
    for (int k = 0; k < CombFields::kPairCount; ++k)
        if (m_dFactor[k] != 0.0) {
            CString text;
            text.Format(L"%5.4f", m_dFactor[k]);
            SetDlgItemText(ids.factors[k], text);
        }
    return focus;
}

void CCombDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const CombDlgIds& ids = RegisteredCombIds();
    DDX_Text(pDX, ids.name, m_strName);
    DDV_MaxChars(pDX, m_strName, CombFields::kNameLength);
    for (int k = 0; k < CombFields::kPairCount; ++k) {
        DDX_Text(pDX, ids.loads[k], m_nLoad[k]);
        // With a limit of 0, only load number 0 passes.
        DDV_MinMaxInt(pDX, m_nLoad[k], 0, m_nLoadLimit);
        DDX_Value(pDX, ids.factors[k], m_dFactor[k]);
    }
    for (int k = 0; k < 3; ++k)
        DDX_CBIndex(pDX, ids.options[k], m_nOption[k]);
}

bool AskComb(CombFields& values, int loadLimit, CWnd* parent)
{
    CCombDlg dlg(parent);
    dlg.FromComb(values);
    dlg.m_nLoadLimit = loadLimit;
    if (dlg.DoModal() != IDOK)
        return false;
    dlg.ToComb(values);
    return true;
}
