/*
 * Binds the ZUV3 node group record to the shared node-group dialog. The base handles the name, the
 * six tie boxes and the node list; this class adds the rigid-floor and invalid flags and the
 * floor's centre of gravity. FromGroup fills the members before the dialog runs, DoDataExchange
 * moves them to and from the controls, and ToGroup writes them back. EditGroup and EditNewGroup
 * run that cycle through the shared record editors.
 */
#include "zuv3/ui/GroupDlg.h"

#include "framework/base/Util.h"
#include "framework/ui/Controls.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/UndoInfo.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/model/Node.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv3/ui/UiIds.h"

#include <algorithm>

using namespace zuv3ui;

namespace {
// GX and GY must lie within ±10,000,000 cm, or data exchange rejects them.
constexpr double kCoordinateLimit = 10000000; // cm
// ToGroup rewrites only these low eight bits, so any higher flag bits of the group survive an
// edit.
constexpr uint32_t kKindBits = 0xFF; // ties, rigid floor, invalid

zuvui::NodeEditDlgIds Zuv3NodeEditIds()
{
    const auto& t = kGroupTieControls;
    // The six entries after the count are the tie boxes in dX, dY, dZ, rX, rY, rZ order, matching
    // flag bits 0 to 5.
    return {IDD_NODEEDIT, IDC_GROUP_NAME, IDC_GROUP_NODES, IDC_GROUP_TAKE_SELECTION, IDC_GROUP_RESTORE, 6,
            {t[0], t[1], t[2], t[3], t[4], t[5]}, CGroup::kNameLength};
}
} // namespace

CNodeEditDlg::CNodeEditDlg(CWnd* parent) : CNodeEditDlgBase(Zuv3NodeEditIds(), parent) {}

void CNodeEditDlg::FromGroup(const ModelContext& model, const CGroup& group)
{
    m_strName = group.GetName();
    for (int i = 0; i < 6; ++i)
        m_bTie[i] = (group.m_nFlags >> i) & 1;
    m_bRigidFloor = (group.m_nFlags & CGroup::kRigidFloorBit) != 0 ? 1 : 0;
    m_bInvalid = (group.m_nFlags & CGroup::kInvalidBit) != 0 ? 1 : 0;
    // The centre is stored in hundredths of a cm, so 12345 shows as 123.45.
    m_dGX = group.m_nCentre[0] / 100.0;
    m_dGY = group.m_nCentre[1] / 100.0;
    FromGroupNodes<CNode>(model, group);
}

void CNodeEditDlg::ToGroup(CGroup& group) const
{
    group.SetName(m_strName);
    uint32_t flags = 0;
    for (int i = 0; i < 6; ++i)
        if (m_bTie[i] != 0)
            flags |= 1u << i;
    if (m_bRigidFloor != 0)
        flags |= CGroup::kRigidFloorBit;
    if (m_bInvalid != 0)
        flags |= CGroup::kInvalidBit;
    group.m_nFlags = (group.m_nFlags & ~kKindBits) | flags;
    // Rounded back to hundredths: 123.456 cm is stored as 12346.
    group.m_nCentre[0] = RoundToInt(m_dGX * 100);
    group.m_nCentre[1] = RoundToInt(m_dGY * 100);
}

void CNodeEditDlg::DeclareCommands(CommandMap& map)
{
    CNodeEditDlgBase::DeclareCommands(map);
    map.On(IDC_GROUP_RIGID_FLOOR, [this] {
        // UpdateData(TRUE) pulls the box's new state into m_bRigidFloor before EnableByKind reads
        // it.
        UpdateData(TRUE);
        EnableByKind();
    });
}

void CNodeEditDlg::DoDataExchange(CDataExchange* pDX)
{
    CNodeEditDlgBase::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_GROUP_RIGID_FLOOR, m_bRigidFloor);
    DDX_Check(pDX, IDC_GROUP_INVALID, m_bInvalid);
    DDX_Text(pDX, IDC_GROUP_GX, m_dGX);
    DDV_MinMaxDouble(pDX, m_dGX, -kCoordinateLimit, kCoordinateLimit);
    DDX_Text(pDX, IDC_GROUP_GY, m_dGY);
    DDV_MinMaxDouble(pDX, m_dGY, -kCoordinateLimit, kCoordinateLimit);
}

BOOL CNodeEditDlg::OnInitDialog()
{
    const BOOL focus = CNodeEditDlgBase::OnInitDialog();
    // Runs after the base has filled the controls, so the first enabling matches the loaded flag.
    EnableByKind();
    return focus;
}

void CNodeEditDlg::EnableByKind()
{
    const bool floor = m_bRigidFloor != 0;
    for (UINT id : kGroupTieControls)
        if (CWnd* box = GetDlgItem(id))
            box->EnableWindow(!floor);
    for (UINT id : {IDC_GROUP_GX, IDC_GROUP_GY})
        if (CWnd* field = GetDlgItem(id))
            field->EnableWindow(floor);
}

BOOL EditGroup(CZUV3Doc& doc, int index, CWnd* parent)
{
    // Only the nodes handed to the dialog leave the list.
    return EditGroupRecord<CNodeEditDlg, CGroup>(doc, index, CZUV3Doc::kGridGroups, true, parent);
}

BOOL EditNewGroup(CZUV3Doc& doc, CGroup& group, CWnd* parent)
{
    return EditNewGroupRecord<CNodeEditDlg>(doc, group, parent);
}
