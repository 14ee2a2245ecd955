/*
 * Builds and runs the dialog that picks the load cases for the section check. It has a long-term
 * row, further rows that each pair a load list with a kind list, and a count field with a spin
 * that enables the first rows. RegisterDesignStressDlg keeps the ids in a static and registers the
 * template built from them; the constructor and every id lookup read that static, so registration
 * has to come first. AskDesignLoadSelection copies a request into the dialog, runs it modally and
 * on OK copies the chosen indices, kinds and row count back; on Cancel the request stays
 * unchanged.
 */
#include "zuv_ui/DesignStressDlg.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "zuv_common/design/SectionCheckMessageIds.h"
#include "zuv_ui/TemplateControls.h"

#include <algorithm>

namespace {

zuvui::DesignStressDlgIds& RegisteredDesignStressIds()
{
    static zuvui::DesignStressDlgIds ids;
    return ids;
}

// Load list ids run consecutively from loadFirst, and kind list ids run consecutively from
// kindFirst starting at row 1.
UINT DesignStressLoadList(int row) { return RegisteredDesignStressIds().loadFirst + static_cast<UINT>(row); }
// Rows 2 to 10 (row index 1 to 9) have a kind list.
UINT DesignStressKindList(int row) { return RegisteredDesignStressIds().kindFirst + static_cast<UINT>(row - 1); }

} // namespace

const zuvui::DesignStressDlgIds& zuvui::GetDesignStressDlgIds() { return RegisteredDesignStressIds(); }

void zuvui::RegisterDesignStressDlg(const DesignStressDlgIds& ids)
{
    RegisteredDesignStressIds() = ids;
    std::vector<ControlTemplate> c;
    // A titled group around the rows moves them down by 8. Example with ten rows: the count group
    // then starts at 8+8+160+4+6 = 186 and the dialog is 222 high; without the group these are 172
    // and 208.
    const int top = ids.rowsGroup ? 8 : 0;
    if (ids.rowsGroup)
        c.push_back(tmpl::Group(0xFFFF, ids.rowsGroup, 4, 2, 206, 8 + CDesignStressDlg::kRows * 16 + top));
    c.push_back(tmpl::Label(L"長期", 8, top + 10, 40));
    c.push_back(tmpl::List(DesignStressLoadList(0), 50, top + 8, 90));
    for (int r = 1; r < CDesignStressDlg::kRows; ++r) {
        const int y = top + 8 + r * 16;
        CString title;
        title.Format(L"荷重%i", r);
        c.push_back(tmpl::Label(title, 8, y + 2, 40));
        c.push_back(tmpl::List(DesignStressLoadList(r), 50, y, 90));
        c.push_back(tmpl::List(DesignStressKindList(r), 146, y, 60));
    }
    const int y = top + 8 + CDesignStressDlg::kRows * 16 + 4 + (ids.rowsGroup ? 6 : 0);
    c.push_back(tmpl::Group(0xFFFF, L"検討する荷重数 1～10", 6, y, 130, 28));
    ControlTemplate count = tmpl::Field(ids.rowCount, 14, y + 11, 30);
    if (ids.countReadOnly)
        count.style |= ES_READONLY;
    c.push_back(count);
    c.push_back(tmpl::Spin(ids.rowSpin, 44, y + 11));
    c.push_back(tmpl::Ok(214, 8));
    c.push_back(tmpl::Cancel(214, 26));
    c.push_back(tmpl::Help(214, 44));
    RegisterDialogTemplate(tmpl::Page(ids.dialog, L"断面検定", CSize(270, y + 36), std::move(c)));
}

CDesignStressDlg::CDesignStressDlg(CWnd* parent) : CDialog(zuvui::GetDesignStressDlgIds().dialog, parent)
{
    // −1 means no entry chosen in a combo box, so rows start unchosen until AskDesignLoadSelection
    // fills them.
    std::fill(std::begin(m_nLoad), std::end(m_nLoad), -1);
    std::fill(std::begin(m_nKind), std::end(m_nKind), -1);
}

CDesignStressDlg::~CDesignStressDlg() { m_names.clear(); }

void CDesignStressDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    // The rows follow the count as it is typed or stepped; a count outside
    // 1 to 10 is refused on OK only, so typing never raises the message.
    map.OnNotify(RegisteredDesignStressIds().rowCount, EN_CHANGE, [this] {
        // Set only after the first EnableRows, so change notices sent while the base
        // initialisation fills the count field are ignored.
        if (!m_bInitialised)
            return;
        BOOL read = FALSE;
        const int rows = GetDlgItemInt(RegisteredDesignStressIds().rowCount, &read);
        if (read && rows >= 1 && rows <= kRows)
            EnableRows(rows);
    });
}

BOOL CDesignStressDlg::OnInitDialog()
{
    // The lists are filled and the stored indices limited before the base initialisation, which
    // exchanges the members into the controls; a list index needs its strings already in place.
    const int count = std::min(m_nCount, static_cast<int>(m_names.size()));
    ChoiceList kinds;
    LoadResStringList(strid::kDesignLoadKinds, kinds);
    for (int r = 0; r < kRows; ++r) {
        if (auto* list = GetDlgItemAs<CComboBox>(DesignStressLoadList(r)))
            for (int k = 0; k < count; ++k)
                list->AddString(m_names[static_cast<size_t>(k)]);
        // A stored case that is no longer in the table shows as unchosen.
        if (m_nLoad[r] >= count)
            m_nLoad[r] = -1;
        if (r == 0)
            continue;
        // The kind lists skip the first resource string, so list index k shows kinds[k + 1].
        // Example: with 5 kinds there are 4 entries, and a stored 4 becomes −1.
        if (auto* list = GetDlgItemAs<CComboBox>(DesignStressKindList(r)))
            for (int k = 1; k < kinds.GetCount(); ++k)
                list->AddString(kinds[k]);
        if (m_nKind[r] >= kinds.GetCount() - 1)
            m_nKind[r] = -1;
    }
    if (auto* spin = GetDlgItemAs<CSpinButtonCtrl>(RegisteredDesignStressIds().rowSpin))
        spin->SetRange32(1, kRows);
    const BOOL focus = CDialog::OnInitDialog();
    EnableRows(m_nRows);
    m_bInitialised = true;
    return focus;
}

void CDesignStressDlg::EnableRows(int rows)
{
    for (int r = 0; r < kRows; ++r) {
        if (CWnd* list = GetDlgItem(DesignStressLoadList(r)))
            list->EnableWindow(r < rows);
        if (r > 0)
            if (CWnd* list = GetDlgItem(DesignStressKindList(r)))
                list->EnableWindow(r < rows);
    }
}

void CDesignStressDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int r = 0; r < kRows; ++r)
        DDX_CBIndex(pDX, DesignStressLoadList(r), m_nLoad[r]);
    for (int r = 1; r < kRows; ++r)
        DDX_CBIndex(pDX, DesignStressKindList(r), m_nKind[r]);
    DDX_Text(pDX, RegisteredDesignStressIds().rowCount, m_nRows);
    // A count outside 1 to kRows fails here and so blocks OK.
    DDV_MinMaxInt(pDX, m_nRows, 1, kRows);
}

bool AskDesignLoadSelection(LoadSelectionRequest& request, CWnd* parent)
{
    CDesignStressDlg dlg(parent);
    dlg.m_names = request.names;
    dlg.m_nCount = static_cast<int>(request.names.size());
    for (int r = 0; r < CDesignStressDlg::kRows; ++r) {
        dlg.m_nLoad[r] = request.index[r];
        // Row 0 has no kind list, so its kind is fixed at −1 and request.kind[0] is neither read
        // nor written.
        dlg.m_nKind[r] = r > 0 ? request.kind[r] : -1;
    }
    dlg.m_nRows = request.rows;
    if (dlg.DoModal() != IDOK)
        return false;
    for (int r = 0; r < CDesignStressDlg::kRows; ++r) {
        request.index[r] = dlg.m_nLoad[r];
        if (r > 0)
            request.kind[r] = dlg.m_nKind[r];
    }
    request.rows = dlg.m_nRows;
    return true;
}
