/*
 * Builds and runs the dialog that edits one group of nodes tied to the same displacement.
 * RegisterGroupDlg keeps the control ids in a function-local static and registers a template laid
 * out from them, and every dialog method reads that same copy, so the optional controls (rigid
 * floor, invalid, centre fields) take part only when their id is non-zero. SetGroup must run
 * before the dialog opens: it splits the flag word into check states and keeps the group's nodes,
 * which OnInitDialog selects in a list of every node number. On save, DoDataExchange reads the
 * list's selected indexes into m_nodes, and GetFlags rebuilds the word limited to the registered
 * controls.
 */
#include "zuv_ui/GroupDlg.h"

#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "zuv_ui/DialogFields.h"
#include "zuv_ui/TemplateControls.h"

using namespace zuvui;

namespace {

constexpr int kGroupListColumnWidth = 40;

// A function-local static gives registration and every dialog one shared copy, created on first
// use.
GroupDlgIds& RegisteredGroupIds()
{
    static GroupDlgIds ids;
    return ids;
}

} // namespace

namespace zuvui {

void RegisterGroupDlg(const GroupDlgIds& ids)
{
    RegisteredGroupIds() = ids;
    using namespace tmpl;
    std::vector<ControlTemplate> c;
    c.push_back(Label(L"名称", 10, 10, 30));
    c.push_back(Field(ids.name, 40, 8, 70));
    // The directions three to a row, the flags below them.
    const int rows = (ids.tieCount + 2) / 3;
    c.push_back(Group(0xFFFF, L"同一変位", 8, 26, 150, 16 + rows * 14));
    for (int i = 0; i < ids.tieCount; ++i)
        c.push_back(Check(ids.ties[i], ids.tieTitles[i], 16 + (i % 3) * 46, 38 + (i / 3) * 14, 44));
    // The flags sit 12 below the last check row: one row gives 38 + 14 + 12 = 64.
    const int flagRow = 38 + rows * 14 + 12;
    if (ids.rigidFloor != 0)
        c.push_back(Check(ids.rigidFloor, L"剛床", 16, flagRow, 50));
    if (ids.invalid != 0)
        c.push_back(Check(ids.invalid, L"無効", 80, flagRow, 50));
    if (ids.centre[0] != 0) {
        c.push_back(Group(0xFFFF, L"重心位置(cm)", 8, 94, 150, 44));
        static const wchar_t* const centre[2] = {L"GX", L"GY"};
        for (int k = 0; k < 2; ++k) {
            c.push_back(Label(centre[k], 16, 108 + k * 16, 20));
            c.push_back(Field(ids.centre[k], 36, 106 + k * 16, 60));
        }
    }
    c.push_back(Label(L"節点", 166, 8, 60));
    c.push_back(Control(ControlKind::ListBox, ids.nodes, L"", 166, 20, 150, 100,
                        LBS_MULTIPLESEL | LBS_MULTICOLUMN | WS_HSCROLL | WS_TABSTOP));
    c.push_back(Button(ids.takeSelection, L"選択中の節点に変更", 166, 124, 90));
    c.push_back(Button(ids.restore, L"元に戻す", 262, 124, 54));
    AddOkCancelHelp(c, 154, 146);
    RegisterDialogTemplate(Page(ids.templateId, L"同一変位グループの変更", CSize(324, 166), std::move(c)));
}

} // namespace zuvui

// The template id comes from the registration, so RegisterGroupDlg must have run before a dialog
// is constructed.
CNodeEditDlg::CNodeEditDlg(CWnd* parent) : CDialog(RegisteredGroupIds().templateId, parent) {}

void CNodeEditDlg::SetGroup(const CString& name, uint32_t flags, const CUIntArray& nodes, int nodeCount,
                            std::vector<int> selected)
{
    m_strName = name;
    // Bit i is direction i for every one of the kMaxTies slots; bits past tieCount are dropped
    // again by GetFlags.
    for (int i = 0; i < GroupDlgIds::kMaxTies; ++i)
        m_bTie[i] = (flags >> i) & 1;
    m_bRigidFloor = (flags & kRigidFloorBit) != 0 ? 1 : 0;
    m_bInvalid = (flags & kInvalidBit) != 0 ? 1 : 0;
    m_nNodeCount = nodeCount;
    m_groupNodes.clear();
    // The group's nodes are kept only when CheckGroupNodes accepts all of them; otherwise the
    // dialog starts with an empty group.
    if (CheckGroupNodes(nodes, nodeCount) == nodes.GetSize())
        for (unsigned n : nodes)
            m_groupNodes.push_back(static_cast<int>(n));
    std::sort(m_groupNodes.begin(), m_groupNodes.end());
    m_selectedNodes = std::move(selected);
    // m_nodes starts as the group, so it stays unchanged when the list is absent on save.
    m_nodes = m_groupNodes;
}

uint32_t CNodeEditDlg::FlagMask()
{
    const GroupDlgIds& ids = RegisteredGroupIds();
    // This covers the low tieCount bits, e.g. 3 directions give 0b111; the flag bits are added
    // only when their check boxes exist.
    uint32_t mask = (1u << ids.tieCount) - 1;
    if (ids.rigidFloor != 0)
        mask |= kRigidFloorBit;
    if (ids.invalid != 0)
        mask |= kInvalidBit;
    return mask;
}

uint32_t CNodeEditDlg::GetFlags() const
{
    uint32_t flags = 0;
    for (int i = 0; i < GroupDlgIds::kMaxTies; ++i)
        if (m_bTie[i] != 0)
            flags |= 1u << i;
    if (m_bRigidFloor != 0)
        flags |= kRigidFloorBit;
    if (m_bInvalid != 0)
        flags |= kInvalidBit;
    return flags & FlagMask();
}

void CNodeEditDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    const GroupDlgIds& ids = RegisteredGroupIds();
    if (ids.rigidFloor != 0)
        map.On(ids.rigidFloor, [this] {
            UpdateData(TRUE);
            EnableByKind();
        });
    // The button replaces the list's selection with the nodes given to SetGroup as selected;
    // Restore puts back the group's own nodes.
    map.On(ids.takeSelection, [this] { SelectNodes(m_selectedNodes); });
    map.On(ids.restore, [this] { SelectNodes(m_groupNodes); });
}

void CNodeEditDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const GroupDlgIds& ids = RegisteredGroupIds();
    DDX_Text(pDX, ids.name, m_strName);
    DDV_MaxChars(pDX, m_strName, kNameLength);
    for (int i = 0; i < ids.tieCount; ++i)
        DDX_Check(pDX, ids.ties[i], m_bTie[i]);
    if (ids.rigidFloor != 0)
        DDX_Check(pDX, ids.rigidFloor, m_bRigidFloor);
    if (ids.invalid != 0)
        DDX_Check(pDX, ids.invalid, m_bInvalid);
    if (ids.centre[0] != 0) {
        DDX_Text(pDX, ids.centre[0], m_dGX);
        DDV_MinMaxDouble(pDX, m_dGX, -dlgfields::kLengthLimit, dlgfields::kLengthLimit);
        DDX_Text(pDX, ids.centre[1], m_dGY);
        DDV_MinMaxDouble(pDX, m_dGY, -dlgfields::kLengthLimit, dlgfields::kLengthLimit);
    }
    // The list is read only when saving; its selected indexes (item i shows node i + 1) become the
    // result.
    if (pDX->m_bSaveAndValidate)
        if (const auto* list = GetDlgItemAs<CListBox>(ids.nodes))
            m_nodes = list->GetSelectedIndexes();
}

BOOL CNodeEditDlg::OnInitDialog()
{
    const GroupDlgIds& ids = RegisteredGroupIds();
    if (auto* list = GetDlgItemAs<CListBox>(ids.nodes)) {
        list->SetColumnWidth(kGroupListColumnWidth);
        CString item;
        for (int i = 0; i < m_nNodeCount; ++i) {
            item.Format(L"%i", i + 1);
            list->AddString(item);
        }
    }
    // The group's nodes are selected before the base class initialises, and its focus result is
    // returned unchanged.
    SelectNodes(m_groupNodes);
    const BOOL focus = CDialog::OnInitDialog();
    // Taking the selection is possible only when SetGroup was given selected nodes.
    if (CWnd* take = GetDlgItem(ids.takeSelection))
        take->EnableWindow(!m_selectedNodes.empty());
    EnableByKind();
    return focus;
}

void CNodeEditDlg::EnableByKind()
{
    const GroupDlgIds& ids = RegisteredGroupIds();
    if (ids.rigidFloor == 0)
        return;
    // A rigid floor disables the direction checks and enables the centre fields, and unchecking
    // reverses this; without a rigid-floor control, nothing is changed.
    const bool floor = m_bRigidFloor != 0;
    for (int i = 0; i < ids.tieCount; ++i)
        dlgfields::Enable(*this, ids.ties[i], !floor);
    for (UINT id : ids.centre)
        if (id != 0)
            dlgfields::Enable(*this, id, floor);
}

void CNodeEditDlg::SelectNodes(const std::vector<int>& nodes)
{
    auto* list = GetDlgItemAs<CListBox>(RegisteredGroupIds().nodes);
    if (!list)
        return;
    // An index of -1 clears every item before the given nodes are selected.
    list->SetSel(-1, FALSE);
    for (int n : nodes)
        list->SetSel(n, TRUE);
}
