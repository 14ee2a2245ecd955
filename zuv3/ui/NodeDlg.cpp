/*
 * Moves one node's values between its record and its dialog. FromNode turns stored hundredths and
 * the force unit into shown values, DoDataExchange range-checks them, and ToNode turns them back.
 * EditNode opens the dialog on an existing node or, at an index equal to the node count, on a
 * default node that OK appends. The change is committed through one DocumentEdit. The uplift check
 * box re-reads the fields and enables the resistance field.
 */
#include "zuv3/ui/NodeDlg.h"
#include "zuv_ui/DialogFields.h"

#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Node.h"
#include "zuv3/resources/strings/ModelIds.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_common/units/UnitSystem.h"

using namespace zuv3ui;

namespace {
// Bound of each coordinate field, in cm.
constexpr double kCoordinateLimit = 10000000; // cm
constexpr double kForceLimit = 1e20;
// The skew-order combo accepts indices 0 to 6.
constexpr int kSkewOrderCount = 7;
} // namespace

CNodeDlg::CNodeDlg(CWnd* parent) : CDialog(IDD_NODE, parent) {}

void CNodeDlg::FromNode(const CNode& node, int number)
{
    m_nNumber = number;
    // Coordinates are stored in hundredths of a cm: 12345 shows as 123.45.
    m_dX = node.m_nX / 100.0;
    m_dY = node.m_nY / 100.0;
    m_dZ = node.m_nZ / 100.0;
    for (int i = 0; i < 6; ++i)
        m_bRestraint[i] = (node.m_nRestraint >> i) & 1;
    m_bUplift = (node.m_nRestraint & CNode::kUpliftMask) != 0 ? 1 : 0;
    m_nSkewOrder = node.m_bySkewOrder;
    for (int i = 0; i < 3; ++i)
        m_dSkew[i] = node.m_nSkew[i] / 100.0;
    m_dUplift = node.m_dUplift / UnitSystem::Factor(UnitSystem::Force);
    m_strForceUnit = UnitSystem::Label(UnitSystem::Force);
}

void CNodeDlg::ToNode(const ModelContext& model, CNode& node) const
{
    // Coordinates are rounded to hundredths of a cm and set through SetCoords with the model.
    node.SetCoords(model, RoundToInt(m_dX * 100), RoundToInt(m_dY * 100), RoundToInt(m_dZ * 100));
    // The word is rebuilt from zero, so any bit outside the six restraints and the uplift mask is
    // cleared.
    int32_t restraint = 0;
    for (int i = 0; i < 6; ++i)
        if (m_bRestraint[i] != 0)
            restraint |= 1 << i;
    if (m_bUplift != 0)
        restraint |= CNode::kUpliftMask;
    node.m_nRestraint = restraint;
    // DDV keeps the order within 0..6, so it fits the byte.
    node.m_bySkewOrder = static_cast<BYTE>(m_nSkewOrder);
    for (int i = 0; i < 3; ++i)
        node.m_nSkew[i] = RoundToInt(m_dSkew[i] * 100);
    // The shown resistance is multiplied back by the force unit's factor.
    node.m_dUplift = UnitSystem::Factor(UnitSystem::Force) * m_dUplift;
}

void CNodeDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.On(IDC_NODE_UPLIFT, [this] {
        // The check box is re-read so that the resistance field follows its new state.
        UpdateData(TRUE);
        EnableUpliftResistance();
    });
}

void CNodeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NODE_X, m_dX);
    DDV_MinMaxDouble(pDX, m_dX, -kCoordinateLimit, kCoordinateLimit);
    DDX_Text(pDX, IDC_NODE_Y, m_dY);
    DDV_MinMaxDouble(pDX, m_dY, -kCoordinateLimit, kCoordinateLimit);
    DDX_Text(pDX, IDC_NODE_Z, m_dZ);
    DDV_MinMaxDouble(pDX, m_dZ, -kCoordinateLimit, kCoordinateLimit);
    for (int i = 0; i < 6; ++i)
        DDX_Check(pDX, kNodeRestraintControls[i], m_bRestraint[i]);
    DDX_CBIndex(pDX, IDC_NODE_SKEW_ORDER, m_nSkewOrder);
    // A combo with no selection gives -1 and is refused, as is any index above 6.
    DDV_MinMaxInt(pDX, m_nSkewOrder, 0, kSkewOrderCount - 1);
    for (int i = 0; i < 3; ++i) {
        DDX_Text(pDX, kNodeSkewControls[i], m_dSkew[i]);
        DDV_MinMaxDouble(pDX, m_dSkew[i], -dlgfields::kAngleLimit, dlgfields::kAngleLimit);
    }
    DDX_Check(pDX, IDC_NODE_UPLIFT, m_bUplift);
    DDX_Text(pDX, IDC_NODE_UPLIFT_FORCE, m_dUplift);
    // Uplift resistance must not be negative.
    DDV_MinMaxDouble(pDX, m_dUplift, 0, kForceLimit);
    DDX_Text(pDX, IDC_NODE_FORCE_UNIT, m_strForceUnit);
}

BOOL CNodeDlg::OnInitDialog()
{
    CString title;
    // The control's own label gets the node number appended: number 7 adds "：7" after it.
    title.Format(L"%s：%i", GetDlgItemTextValue(IDC_NODE_NUMBER), m_nNumber);
    SetDlgItemText(IDC_NODE_NUMBER, title);
    if (auto* combo = GetDlgItemAs<CComboBox>(IDC_NODE_SKEW_ORDER)) {
        ChoiceList orders;
        LoadResStringList(strid::kSkewOrderChoices, orders);
        for (int i = 0; i < orders.GetCount(); ++i)
            combo->AddString(orders[i]);
    }
    // The base call comes after the combo is filled, so the exchange can select m_nSkewOrder.
    const BOOL focus = CDialog::OnInitDialog();
    EnableUpliftResistance();
    return focus;
}

void CNodeDlg::EnableUpliftResistance()
{
    if (CWnd* field = GetDlgItem(IDC_NODE_UPLIFT_FORCE))
        field->EnableWindow(m_bUplift != 0);
}

BOOL EditNode(CZUV3Doc& doc, int index, CWnd* parent)
{
    const int count = doc.m_ZUV.m_nNode;
    // An index equal to the node count stands for a new node.
    const bool isNew = index == count;
    // A negative index, an index beyond the count, or an existing slot without a record opens
    // nothing.
    if (index < 0 || index > count || (!isNew && !doc.PeekRecord<CNode>(index)))
        return FALSE;
    CNodeDlg dlg(parent);
    // A new node starts from CNode's defaults and is numbered count + 1.
    dlg.FromNode(isNew ? CNode() : *doc.PeekRecord<CNode>(index), index + 1);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    DocumentEdit edit(doc, EditResults::Discarded);
    if (isNew) {
        CNode node;
        dlg.ToNode(doc, node);
        // If Add refuses the node, FALSE returns without a commit.
        if (!edit.Add<CNode>(node))
            return FALSE;
    } else {
        dlg.ToNode(doc, *edit.Modify<CNode>(index));
    }
    // Commits the edit and makes the node table the current table.
    return CommitRecordEdit(doc, edit, CZUV3Doc::kGridNodes, kRefreshMemberGraph);
}
