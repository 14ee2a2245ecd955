/*
 * Builds the data-title dialog's template at run time from control numbers that a program
 * registers, and keeps those numbers in one shared store. The dialog's constructor and its data
 * exchange both read that store, so RegisterStructDlg must run before any CStructDlg is
 * constructed. AskDataTitle runs the dialog over a DataTitleInput and puts the previous kind back
 * when no radio ends up checked.
 */
#include "zuv_ui/StructDlg.h"

#include "framework/ui/Resources.h"
#include "zuv_ui/RememberedDialog.h"
#include "zuv_ui/TemplateControls.h"

#include <algorithm>

using namespace zuvui;

namespace {

// A function-local static, so the store exists on first use whatever the order of static
// initialization; each registration overwrites the previous numbers.
StructDlgIds& RegisteredStructIds()
{
    static StructDlgIds ids;
    return ids;
}

} // namespace

namespace zuvui {

StructDlgIds::StructDlgIds(UINT templateId, UINT project, UINT frame, UINT date, UINT person, const UINT (&kinds)[5],
                           UINT showAtStart)
    : templateId(templateId), project(project), frame(frame), date(date), person(person), showAtStart(showAtStart)
{
    std::copy(std::begin(kinds), std::end(kinds), this->kinds);
}

void RegisterStructDlg(const StructDlgIds& ids)
{
    RegisteredStructIds() = ids;
    std::vector<ControlTemplate> c;
    static const wchar_t* const labels[4] = {L"物件名称", L"架構名称", L"作成年月日", L"担当者名"};
    const UINT fields[4] = {ids.project, ids.frame, ids.date, ids.person};
    for (int k = 0; k < 4; ++k) {
        // Each label sits 2 units below its field's top so the text lines up with the edit box:
        // for k = 3 the label is at y 58 and the field at 56.
        c.push_back(tmpl::Label(labels[k], 10, 10 + k * 16, 50));
        c.push_back(tmpl::Field(fields[k], 60, 8 + k * 16, 200));
    }
    c.push_back(tmpl::Group(0xFFFF, L"種別", 8, 74, 260, 26));
    static const wchar_t* const kinds[5] = {L"S造", L"RC造", L"SRC造", L"木造", L"その他"};
    for (int k = 0; k < 5; ++k)
        c.push_back(tmpl::Radio(ids.kinds[k], kinds[k], 16 + k * 50, 86, k == 0, 46));
    c.push_back(tmpl::Check(ids.showAtStart, L"起動時および新規作成時にこのダイアログを表示する。", 10, 106, 250));
    // The buttons land at x 106, 162 and 218, each 50 wide, so the last ends at 268 on the
    // 276-wide page.
    tmpl::AddOkCancelHelp(c, 106, 124);
    RegisterDialogTemplate(tmpl::Page(ids.templateId, L"データタイトル", CSize(276, 144), std::move(c)));
}

} // namespace zuvui

CStructDlg::CStructDlg(CWnd* parent) : CDialog(RegisteredStructIds().templateId, parent) {}

void CStructDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const StructDlgIds& ids = RegisteredStructIds();
    DDX_Text(pDX, ids.project, m_strProject);
    DDX_Text(pDX, ids.frame, m_strFrame);
    DDX_Text(pDX, ids.date, m_strDate);
    DDX_Text(pDX, ids.person, m_strPerson);
    DDX_Radio(pDX, ids.kinds[0], m_nKind);
    DDX_Check(pDX, ids.showAtStart, m_bShowAtStart);
}

bool AskDataTitle(DataTitleInput& input, CWnd* parent)
{
    CStructDlg dlg(parent);
    using D = CStructDlg;
    using V = DataTitleInput;
    const int kindBefore = input.kind;
    if (!RunOnFields(dlg, input, Shown(&D::m_strProject, &V::project), Shown(&D::m_strFrame, &V::frame),
                     Shown(&D::m_strDate, &V::date), Shown(&D::m_strPerson, &V::person), Shown(&D::m_nKind, &V::kind),
                     Shown(&D::m_bShowAtStart, &V::showAtStart)))
        return false;
    // An incoming kind that matches no radio, such as 7, left all five unchecked, so DDX_Radio
    // stored -1; the earlier value is restored.
    if (input.kind < 0)
        input.kind = kindBefore;
    return true;
}
