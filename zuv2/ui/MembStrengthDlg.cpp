/*
 * Builds and runs the member-strength dialog. The template is registered from three groups of
 * ticked rows. Each run copies a StrengthEntry's eight values and boxes into the dialog, exchanges
 * them with the controls, and copies them back only on OK. Ticking a box re-enables the edits, and
 * opening does the same once the base initialisation has filled the controls. The two
 * document-facing functions hand AskMembStrengths to the document as the callback that asks for
 * values.
 */
#include "zuv2/ui/MembStrengthDlg.h"

#include "framework/ui/Resources.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv_ui/DialogFields.h"
#include "zuv_ui/TemplateControls.h"

namespace zuv2 {

using namespace strengthdlg;

namespace {

// A strength field: shown with the six significant digits of a single
// precision number; a text left as shown keeps the value it stands for.
void ExchangeStrength(CDataExchange* pDX, UINT id, double& value, CString& shown)
{
    // On showing, the value is formatted with %g, which gives six significant digits, and that
    // text is kept in shown so that a later read can tell whether the user changed it.
    if (!pDX->m_bSaveAndValidate) {
        shown = CString::Formatted(L"%g", value);
        DDX_Text(pDX, id, shown);
        return;
    }
    // On saving, the raw text is read first. Only a text that differs from the shown one is parsed
    // into value. For example, 12345.678 shows as "12345.7"; left alone, it keeps 12345.678
    // instead of being rounded.
    CString text;
    DDX_Text(pDX, id, text);
    if (text != shown)
        DDX_Text(pDX, id, value);
    // The range check applies to every slot, ticked or not, and to untouched values as well as
    // parsed ones.
    DDV_MinMaxDouble(pDX, value, kMinStrength, dlgfields::kValueLimit);
}

} // namespace

void RegisterMembStrengthDlg()
{
    static const wchar_t* const names[8] = {L"Nu（圧縮）",    L"Nu（引張）",    L"Qzu（ｉ 端）",  L"Qzu（ｊ 端）",
                                            L"Myu+（ｉ 端）", L"Myu-（ｉ 端）", L"Myu+（ｊ 端）", L"Myu-（ｊ 端）"};
    // The groups and the slots they hold.
    struct GroupRows {
        const wchar_t* title;
        int first, count;
    };
    static const GroupRows groups[3] = {{L"軸耐力", 0, 2}, {L"せん断耐力", 2, 2}, {L"曲げ耐力", 4, 4}};
    std::vector<ControlTemplate> c;
    // y walks down the page. Each group is 14 + 15 per row tall, and the next one starts 20 + 15
    // per row lower, so 6 units separate groups. For counts 2, 2 and 4, y goes 7, 57, 107, 187.
    int y = 7;
    for (const GroupRows& g : groups) {
        c.push_back(tmpl::Group(0xFFFF, g.title, 7, y, 176, 14 + 15 * g.count));
        for (int k = g.first; k < g.first + g.count; ++k) {
            // Rows start 13 units below their group's top and lie 15 apart. Each box sits 1 unit
            // lower than its edit.
            const int row = y + 13 + 15 * (k - g.first);
            c.push_back(tmpl::Check(kApplyControls[k], names[k], 14, row + 1, 80));
            c.push_back(tmpl::Field(kStrengthControls[k], 100, row, 76));
        }
        y += 20 + 15 * g.count;
    }
    // With y at 187 after the last group, the buttons go at 189 and the page is 211 units tall.
    tmpl::AddOkCancelHelp(c, 15, y + 2);
    RegisterDialogTemplate(tmpl::Page(IDD_MEMB_STRENGTH, L"部材耐力の設定", CSize(190, y + 24), std::move(c)));
}

CMembStrengthDlg::CMembStrengthDlg(CWnd* parent) : CDialog(IDD_MEMB_STRENGTH, parent) {}

void CMembStrengthDlg::FromEntry(const StrengthEntry& entry)
{
    // Slot k here is the same slot k of kApplyControls and kStrengthControls, so the entry's order
    // must match the control order.
    for (int k = 0; k < 8; ++k) {
        m_dStrength[k] = entry.value[k];
        m_bApply[k] = entry.checked[k] ? 1 : 0;
    }
}

void CMembStrengthDlg::ToEntry(StrengthEntry& entry) const
{
    for (int k = 0; k < 8; ++k) {
        entry.value[k] = m_dStrength[k];
        entry.checked[k] = m_bApply[k] != 0;
    }
}

void CMembStrengthDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    // A click on any box re-evaluates all eight edits, not only the one beside it.
    for (UINT id : kApplyControls)
        map.On(id, [this] { EnableByBoxes(); });
}

BOOL CMembStrengthDlg::OnInitDialog()
{
    // The base initialisation runs the exchange first, so the boxes already show the entry's ticks
    // when EnableByBoxes reads them.
    const BOOL focus = CDialog::OnInitDialog();
    EnableByBoxes();
    return focus;
}

void CMembStrengthDlg::EnableByBoxes()
{
    // This reads the boxes' live state rather than m_bApply, so it follows clicks made before any
    // exchange back into the members.
    for (int k = 0; k < 8; ++k)
        dlgfields::Enable(*this, kStrengthControls[k], IsDlgButtonChecked(kApplyControls[k]) == BST_CHECKED);
}

void CMembStrengthDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 8; ++k) {
        DDX_Check(pDX, kApplyControls[k], m_bApply[k]);
        ExchangeStrength(pDX, kStrengthControls[k], m_dStrength[k], m_shown[k]);
    }
}

bool AskMembStrengths(StrengthEntry& entry, CWnd* parent)
{
    CMembStrengthDlg dlg(parent);
    dlg.FromEntry(entry);
    // On Cancel, ToEntry is never called and the entry keeps its values.
    if (dlg.DoModal() != IDOK)
        return false;
    dlg.ToEntry(entry);
    return true;
}

BOOL EditMembStrengths(CZUV2Doc& doc, int index, CWnd* parent)
{
    // The document picks the entry and stores the result; the lambda only runs the dialog on it.
    return doc.EditMembStrengths(index, [parent](StrengthEntry& entry) { return AskMembStrengths(entry, parent); });
}

bool OnMemberStrengthCommand(CZUV2Doc& doc, CWnd* parent)
{
    return doc.OnMemberStrength([parent](StrengthEntry& entry) { return AskMembStrengths(entry, parent); });
}

} // namespace zuv2
