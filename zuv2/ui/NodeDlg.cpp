/*
 * Builds and runs the node dialog. FromNode turns a stored node into shown values, DoDataExchange
 * moves them between the fields with range checks, and ToNode writes them back. Clicks on the dX,
 * dZ and uplift boxes re-read the dialog and re-enable the angle and resistance fields. EditNode
 * ties these together over a document record and stores the values only on OK, through
 * StoreRecordEdit.
 */
#include "zuv2/ui/NodeDlg.h"

#include "framework/base/Util.h"
#include "framework/ui/Resources.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Node.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_ui/DialogFields.h"
#include "zuv_ui/TemplateControls.h"

#include <utility>
#include <vector>

namespace zuv2 {

using namespace dlgfields;

namespace {
// The restraint boxes in the order of the restraint bits.
constexpr UINT kNodeFixControls[3] = {nodedlg::IDC_NODE_FIX_X, nodedlg::IDC_NODE_FIX_Z, nodedlg::IDC_NODE_FIX_THETA};
} // namespace

void RegisterNodeDlgTemplate()
{
    using namespace nodedlg;
    std::vector<ControlTemplate> c;
    c.push_back(tmpl::Group(IDC_NODE_NUMBER, L"節点番号", 6, 4, 208, 150));
    c.push_back(tmpl::Label(L"X 座標", 16, 20, 40));
    c.push_back(tmpl::Field(IDC_NODE_X, 58, 18, 70));
    c.push_back(tmpl::Label(L"cm", 132, 20, 20));
    c.push_back(tmpl::Label(L"Z 座標", 16, 36, 40));
    c.push_back(tmpl::Field(IDC_NODE_Z, 58, 34, 70));
    c.push_back(tmpl::Label(L"cm", 132, 36, 20));
    c.push_back(tmpl::Group(0xFFFF, L"拘束", 12, 52, 96, 54));
    static const wchar_t* const fixes[3] = {L"δX", L"δZ", L"θY"};
    for (int i = 0; i < 3; ++i)
        c.push_back(tmpl::Check(kNodeFixControls[i], fixes[i], 20, 64 + i * 13, 40));
    c.push_back(tmpl::Group(0xFFFF, L"傾斜支点角度(度)", 112, 52, 96, 54));
    c.push_back(tmpl::Label(L"θY", 120, 66, 16));
    c.push_back(tmpl::Field(IDC_NODE_ANGLE, 138, 64, 60));
    c.push_back(tmpl::Group(0xFFFF, L"浮き上りの考慮", 12, 110, 196, 38));
    c.push_back(tmpl::Check(IDC_NODE_UPLIFT, L"考慮する。", 20, 122, 70));
    c.push_back(tmpl::Label(L"抵抗荷重", 20, 134, 40));
    c.push_back(tmpl::Field(IDC_NODE_UPLIFT_FORCE, 62, 132, 70));
    c.push_back(Control(ControlKind::Static, IDC_NODE_FORCE_UNIT, L"", 136, 134, 40, 10));
    tmpl::AddOkCancelHelp(c, 52, 160);
    RegisterDialogTemplate(tmpl::Page(IDD_NODE, L"節点の設定", CSize(220, 180), std::move(c)));
}

CNodeDlg::CNodeDlg(CWnd* parent) : CDialog(nodedlg::IDD_NODE, parent) {}

void CNodeDlg::FromNode(const CNode& node, int number)
{
    m_nNumber = number;
    // Stored coordinates are divided by 100 for display, so a stored x of 250000 shows as 2500 cm.
    m_dX = node.x / 100.0;
    m_dZ = node.z / 100.0;
    m_dAngle = node.skewAngle;
    for (int i = 0; i < 3; ++i)
        m_bFix[i] = node.IsRestrained(i) ? 1 : 0;
    // The uplift flag is taken straight from its bit in restraint, apart from the three indexed
    // restraints.
    m_bUplift = (node.restraint >> CNode::kUpliftBit) & 1;
    // The resistance is divided by the current force unit's factor. ToNode multiplies by the same
    // factor, so an unedited round trip returns the stored value up to rounding.
    m_dUplift = node.upliftResistance / UnitSystem::Factor(UnitSystem::Force);
    m_strForceUnit = UnitSystem::Label(UnitSystem::Force);
}

void CNodeDlg::ToNode(const ModelContext& model, CNode& node) const
{
    node.SetCoordsCm(m_dX, m_dZ);
    // The screen position depends on the new coordinates, so it is recomputed right after they are
    // set.
    node.UpdateScreenPos(model);
    // Only bits 0 to 2 and the uplift bit are written; every other restraint bit stays as it was.
    for (int i = 0; i < 3; ++i)
        SetBitFlag(node.restraint, i, m_bFix[i] != 0);
    SetBitFlag(node.restraint, CNode::kUpliftBit, m_bUplift != 0);
    node.skewAngle = m_dAngle;
    // NormalizeSkew runs after the restraint bits are written, so it sees the restraints just
    // chosen.
    node.NormalizeSkew();
    node.upliftResistance = m_dUplift * UnitSystem::Factor(UnitSystem::Force);
}

void CNodeDlg::DeclareCommands(CommandMap& map)
{
    using namespace nodedlg;
    CDialog::DeclareCommands(map);
    // The θ box is not listed because it has no effect on which fields are enabled.
    // UpdateData(TRUE) pulls every field, so that EnableFields sees the tick just clicked.
    for (UINT id : {IDC_NODE_FIX_X, IDC_NODE_FIX_Z, IDC_NODE_UPLIFT})
        map.On(id, [this] {
            UpdateData(TRUE);
            EnableFields();
        });
}

void CNodeDlg::DoDataExchange(CDataExchange* pDX)
{
    using namespace nodedlg;
    CDialog::DoDataExchange(pDX);
    DDX_Value(pDX, IDC_NODE_X, m_dX, -kLengthLimit, kLengthLimit);
    DDX_Value(pDX, IDC_NODE_Z, m_dZ, -kLengthLimit, kLengthLimit);
    DDX_Value(pDX, IDC_NODE_ANGLE, m_dAngle, -kAngleLimit, kAngleLimit);
    for (int i = 0; i < 3; ++i)
        DDX_Check(pDX, kNodeFixControls[i], m_bFix[i]);
    DDX_Check(pDX, IDC_NODE_UPLIFT, m_bUplift);
    DDX_Value(pDX, IDC_NODE_UPLIFT_FORCE, m_dUplift, 0, kValueLimit);
    DDX_Text(pDX, IDC_NODE_FORCE_UNIT, m_strForceUnit);
}

BOOL CNodeDlg::OnInitDialog()
{
    using namespace nodedlg;
    CString title;
    // The group box's template title gets the number appended. For index 11 it reads "節点番号：12".
    // This is done before the base initialisation runs.
    title.Format(L"%s：%i", GetDlgItemTextValue(IDC_NODE_NUMBER).GetString(), m_nNumber);
    SetDlgItemText(IDC_NODE_NUMBER, title);
    const BOOL focus = CDialog::OnInitDialog();
    EnableFields();
    return focus;
}

void CNodeDlg::EnableFields()
{
    using namespace nodedlg;
    // The angle field is enabled only when exactly one of dX and dZ is fixed. With dX fixed and dZ
    // free it is enabled; with both fixed or both free it is disabled.
    Enable(*this, IDC_NODE_ANGLE, (m_bFix[0] != 0) != (m_bFix[1] != 0));
    Enable(*this, IDC_NODE_UPLIFT_FORCE, m_bUplift != 0);
}

BOOL EditNode(CZUV2Doc& doc, int index, CWnd* parent)
{
    // An index without a node yields null, and the edit returns FALSE without opening the dialog.
    const CNode* node = doc.PeekRecord<CNode>(index);
    if (!node)
        return FALSE;
    CNodeDlg dlg(parent);
    // The number shown counts from 1, one above the record index.
    dlg.FromNode(*node, index + 1);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    // The store goes to the node table and asks for the member graph and the extents to be
    // refreshed; ToNode writes into the copy handed to the lambda.
    return StoreRecordEdit<CNode>(doc, index, CZUV2Doc::kGridNodes, kRefreshMemberGraph | kRefreshExtents,
                                  [&](CNode& n, DocumentEdit&) { dlg.ToNode(doc, n); });
}

} // namespace zuv2
