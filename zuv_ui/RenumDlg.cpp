/*
 * Builds the sort dialog's template from the numbers a program registers. It then runs the dialog
 * through RunOnFields, so the radio and check values are copied from a SortDataInput and back. The
 * registered numbers are stored before the template is built, and both the constructor and
 * DoDataExchange read them again. RegisterRenumDlg must therefore run before any CRenumDlg is
 * made.
 */
#include "zuv_ui/RenumDlg.h"

#include "framework/ui/Resources.h"
#include "zuv_ui/RememberedDialog.h"
#include "zuv_ui/RegisteredIds.h"
#include "zuv_ui/TemplateControls.h"

using namespace zuvui;

namespace zuvui {

void RegisterRenumDlg(const RenumDlgIds& ids)
{
    RegisteredIds<RenumDlgIds>() = ids;
    std::vector<ControlTemplate> c;
    c.push_back(tmpl::Group(0xFFFF, L"節点", 8, 6, 130, 52));
    static const wchar_t* const nodes[3] = {L"並び替えしない", L"座標で並び替え", L"フレーム番号で並び替え"};
    static const wchar_t* const members[3] = {L"並び替えしない", L"節点番号で並び替え", L"フレーム番号で並び替え"};
    // Each group's radios take consecutive ids from its first one, because DDX_Radio is given only
    // that first id. The k == 0 argument marks the start of each group.
    for (UINT k = 0; k < 3; ++k)
        c.push_back(tmpl::Radio(ids.nodes + k, nodes[k], 16, 18 + static_cast<int>(k) * 12, k == 0, 118));
    c.push_back(tmpl::Group(0xFFFF, L"部材", 144, 6, 130, 52));
    for (UINT k = 0; k < 3; ++k)
        c.push_back(tmpl::Radio(ids.members + k, members[k], 152, 18 + static_cast<int>(k) * 12, k == 0, 118));
    c.push_back(tmpl::Group(0xFFFF, L"断面", 8, 62, 266, 26));
    c.push_back(tmpl::Check(ids.sections, L"材料番号、断面種別及び断面形状で並び替える。", 16, 74, 250));
    tmpl::AddOkCancelHelp(c, 112, 96);
    RegisterDialogTemplate(tmpl::Page(ids.templateId, L"データの並び替え", CSize(282, 116), std::move(c)));
}

} // namespace zuvui

CRenumDlg::CRenumDlg(CWnd* parent) : CDialog(RegisteredIds<RenumDlgIds>().templateId, parent) {}

void CRenumDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const RenumDlgIds& ids = RegisteredIds<RenumDlgIds>();
    DDX_Radio(pDX, ids.nodes, m_nNodeOrder);
    DDX_Radio(pDX, ids.members, m_nMemberOrder);
    DDX_Check(pDX, ids.sections, m_bSortSections);
}

bool AskSortData(SortDataInput& input, CWnd* parent)
{
    CRenumDlg dlg(parent);
    using D = CRenumDlg;
    using V = SortDataInput;
    // The input's values replace the dialog's defaults before it opens and are written back only
    // when OK closes it.
    return RunOnFields(dlg, input, Shown(&D::m_nNodeOrder, &V::nodeOrder), Shown(&D::m_nMemberOrder, &V::memberOrder),
                       Shown(&D::m_bSortSections, &V::sections));
}
