/*
 * Supplies the plane program's control numbers and template for the shared
 * equal-displacement-group dialog. It also moves a group's name and its three tie flags in and
 * out. Filling the node list is left to the base class's FromGroupNodes.
 */
#include "zuv2/ui/NodeEditDlg.h"

#include "framework/base/Util.h"
#include "framework/ui/Resources.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/Node.h"
#include "zuv_ui/TemplateControls.h"

#include <utility>
#include <vector>

namespace zuv2 {

namespace {

zuvui::NodeEditDlgIds PlaneNodeEditIds()
{
    using namespace nodeeditdlg;
    // The 3 is the count of tie boxes, matched by the three ids that follow it. The name field is
    // bounded by CGroup::kNameLength.
    return {IDD_NODEEDIT, IDC_GROUP_NAME, IDC_GROUP_NODES, IDC_GROUP_TAKE_SELECTION, IDC_GROUP_RESTORE, 3,
            {IDC_GROUP_TIE_X, IDC_GROUP_TIE_Z, IDC_GROUP_TIE_THETA}, CGroup::kNameLength};
}

} // namespace

void RegisterNodeEditDlgTemplate()
{
    using namespace nodeeditdlg;
    std::vector<ControlTemplate> c;
    c.push_back(tmpl::Label(L"名称", 10, 10, 30));
    c.push_back(tmpl::Field(IDC_GROUP_NAME, 40, 8, 70));
    c.push_back(tmpl::Group(0xFFFF, L"同一変位", 8, 26, 110, 58));
    c.push_back(tmpl::Check(IDC_GROUP_TIE_X, L"δＸ方向", 16, 38, 60));
    c.push_back(tmpl::Check(IDC_GROUP_TIE_Z, L"δZ方向", 16, 52, 60));
    c.push_back(tmpl::Check(IDC_GROUP_TIE_THETA, L"θY回転", 16, 66, 60));
    c.push_back(tmpl::Label(L"節点", 126, 8, 60));
    // The node list allows several selections and wraps into columns with horizontal scrolling, so
    // many nodes fit in its fixed box.
    c.push_back(Control(ControlKind::ListBox, IDC_GROUP_NODES, L"", 126, 20, 150, 100,
                        LBS_MULTIPLESEL | LBS_MULTICOLUMN | WS_HSCROLL | WS_TABSTOP));
    c.push_back(tmpl::Button(IDC_GROUP_TAKE_SELECTION, L"選択中の節点に変更", 126, 124, 90));
    c.push_back(tmpl::Button(IDC_GROUP_RESTORE, L"元に戻す", 222, 124, 54));
    tmpl::AddOkCancelHelp(c, 114, 146);
    RegisterDialogTemplate(tmpl::Page(IDD_NODEEDIT, L"同一変位グループの変更", CSize(284, 166), std::move(c)));
}

CNodeEditDlg::CNodeEditDlg(CWnd* parent) : CNodeEditDlgBase(PlaneNodeEditIds(), parent) {}

void CNodeEditDlg::FromGroup(ModelContext& model, const CGroup& group)
{
    m_strName = group.GetName();
    for (int i = 0; i < 3; ++i)
        m_bTie[i] = group.IsTied(i) ? 1 : 0;
    FromGroupNodes<CNode>(model, group);
}

void CNodeEditDlg::ToGroup(CGroup& group) const
{
    group.SetName(m_strName);
    // Only bits 0 to 2 of m_nFlags are set or cleared, and the group's node list is not touched
    // here.
    for (int i = 0; i < 3; ++i)
        SetBitFlag(group.m_nFlags, i, m_bTie[i] != 0);
}

} // namespace zuv2
