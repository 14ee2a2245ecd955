#include "zuv3/ui/ToolDlgs.h"
#include "zuv_ui/DialogFields.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/ui/Controls.h"
#include "zuv3/resources/strings/ToolsIds.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv3/ui/UiIds.h"

using namespace zuv3ui;

namespace {
constexpr int kSpanChars = 200;
constexpr int kConcreteChars = 14;
constexpr int kNamesChars = 100;
constexpr int kPrefixChars = 2;
constexpr double kSmallestRadius = 100;
constexpr int kArchCounts[2] = {2, 999};
constexpr int kCopyCounts[2] = {1, 100};
constexpr int kDivideCounts[2] = {2, 100};

// Enables each field while its box is ticked.
void EnableTicked(CDialog& dlg, const int* use, const UINT* fields, int count)
{
    for (int k = 0; k < count; ++k)
        if (CWnd* field = dlg.GetDlgItem(fields[k]))
            field->EnableWindow(use[k] != 0);
}
} // namespace

// ---- frame generation ----

CAutoMakeDlg::CAutoMakeDlg(CWnd* parent) : CDialog(IDD_AUTOMAKE, parent) {}

void CAutoMakeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 3; ++k) {
        DDX_Text(pDX, kAutoBaseControls[k], m_v.base[k]);
        DDV_MinMaxDouble(pDX, m_v.base[k], -dlgfields::kLengthLimit, dlgfields::kLengthLimit);
    }
    for (int k = 0; k < 3; ++k) {
        DDX_Text(pDX, kAutoSpanControls[k], m_v.spans[k]);
        DDV_MaxChars(pDX, m_v.spans[k], kSpanChars);
    }
    DDX_Check(pDX, IDC_AUTO_ERASE, m_v.eraseExisting);
    DDX_Check(pDX, IDC_AUTO_MEMBERS, m_v.makeMembers);
}

// ---- materials and sections ----

CAutoMake2Dlg::CAutoMake2Dlg(CWnd* parent) : CDialog(IDD_AUTOMAKE2, parent) {}

void CAutoMake2Dlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_AUTO2_FC, m_v.concrete);
    DDV_MaxChars(pDX, m_v.concrete, kConcreteChars);
    for (int k = 0; k < 11; ++k)
        DDX_Check(pDX, kAuto2SteelControls[k], m_v.steel[k]);
    for (int k = 0; k < 5; ++k) {
        DDX_Text(pDX, kAuto2SectionControls[k], m_v.sections[k]);
        DDV_MaxChars(pDX, m_v.sections[k], kNamesChars);
    }
    DDX_Text(pDX, IDC_AUTO2_PREFIX, m_v.prefix);
    DDV_MaxChars(pDX, m_v.prefix, kPrefixChars);
    DDX_Text(pDX, IDC_AUTO2_PREFIX_NAMES, m_v.prefixSections);
    DDV_MaxChars(pDX, m_v.prefixSections, kNamesChars);
    DDX_Check(pDX, IDC_AUTO2_ERASE_MATERIALS, m_v.eraseMaterials);
    DDX_Check(pDX, IDC_AUTO2_ERASE_SECTIONS, m_v.eraseSections);
}

// ---- arcs ----

CArchDlg::CArchDlg(CWnd* parent) : CDialog(IDD_ARCH, parent) {}

BOOL CArchDlg::OnInitDialog()
{
    tmpl::SetSpinRange(*this, IDC_TOOL_SPIN, kArchCounts[0], kArchCounts[1]);
    return CDialog::OnInitDialog();
}

void CArchDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ARCH_RADIUS, m_v.radius);
    DDV_MinMaxDouble(pDX, m_v.radius, kSmallestRadius, dlgfields::kLengthLimit);
    DDX_Text(pDX, IDC_ARCH_COUNT, m_v.count);
    DDV_MinMaxInt(pDX, m_v.count, kArchCounts[0], kArchCounts[1]);
    DDX_Radio(pDX, IDC_ARCH_MODE, m_v.mode);
}

// ---- cantilever ----

CCantiDlg::CCantiDlg(CWnd* parent) : CDialog(IDD_CANTI, parent) {}

BOOL CCantiDlg::OnInitDialog()
{
    if (auto* combo = GetDlgItemAs<CComboBox>(IDC_CANTI_SECTION))
        for (const CString& name : m_sections)
            combo->AddString(name);
    return CDialog::OnInitDialog();
}

void CCantiDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CANTI_LENGTH, m_dLength);
    DDV_MinMaxDouble(pDX, m_dLength, -dlgfields::kLengthLimit, dlgfields::kLengthLimit);
    DDX_CBIndex(pDX, IDC_CANTI_SECTION, m_nSection);
    DDX_Radio(pDX, IDC_CANTI_DIRECTION, m_nDirection);
}

// ---- parallel copies ----

CCopyDlg::CCopyDlg(int kind, CWnd* parent) : CDialog(IDD_COPY, parent), m_nKind(kind) {}

BOOL CCopyDlg::OnInitDialog()
{
    if (m_nKind == kNodeCopy)
        SetDlgItemText(IDC_COPY_SAME, LoadResString(strid::kSameSupportState));
    else if (m_nKind == kMemberCopy)
        SetDlgItemText(IDC_COPY_SAME, LoadResString(strid::kSameSection));
    tmpl::SetSpinRange(*this, IDC_TOOL_SPIN, kCopyCounts[0], kCopyCounts[1]);
    return CDialog::OnInitDialog();
}

void CCopyDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 3; ++k) {
        DDX_Text(pDX, kToolXyzControls[k], m_v.increment[k]);
        DDV_MinMaxDouble(pDX, m_v.increment[k], -dlgfields::kLengthLimit, dlgfields::kLengthLimit);
    }
    DDX_Text(pDX, IDC_COPY_COUNT, m_v.count);
    DDV_MinMaxInt(pDX, m_v.count, kCopyCounts[0], kCopyCounts[1]);
    DDX_Check(pDX, IDC_COPY_LOADS, m_v.copyLoads);
    DDX_Check(pDX, IDC_COPY_SAME, m_v.keepSame);
}

BOOL AskCopy(ToolDialogMemory& memory, int kind, CWnd* parent)
{
    CCopyDlg dlg(kind, parent);
    return RunRemembered(dlg, kind == CCopyDlg::kNodeCopy ? memory.nodeCopy : memory.memberCopy);
}

// ---- member division ----

CDivideDlg::CDivideDlg(CWnd* parent) : CDialog(IDD_DIVIDE, parent) {}

void CDivideDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    for (UINT id : {IDC_DIVIDE_EQUAL, IDC_DIVIDE_POSITIONS_MODE})
        map.On(id, [this] {
            UpdateData(TRUE);
            EnableByMode();
        });
}

BOOL CDivideDlg::OnInitDialog()
{
    tmpl::SetSpinRange(*this, IDC_TOOL_SPIN, kDivideCounts[0], kDivideCounts[1]);
    const BOOL focus = CDialog::OnInitDialog();
    EnableByMode();
    return focus;
}

void CDivideDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_DIVIDE_EQUAL, m_v.mode);
    DDX_Text(pDX, IDC_DIVIDE_COUNT, m_v.count);
    DDV_MinMaxInt(pDX, m_v.count, kDivideCounts[0], kDivideCounts[1]);
    DDX_Text(pDX, IDC_DIVIDE_POSITIONS, m_v.positions);
    DDV_MaxChars(pDX, m_v.positions, kNamesChars);
}

void CDivideDlg::EnableByMode()
{
    if (CWnd* count = GetDlgItem(IDC_DIVIDE_COUNT))
        count->EnableWindow(m_v.mode == 0);
    if (CWnd* spin = GetDlgItem(IDC_TOOL_SPIN))
        spin->EnableWindow(m_v.mode == 0);
    if (CWnd* positions = GetDlgItem(IDC_DIVIDE_POSITIONS))
        positions->EnableWindow(m_v.mode == 1);
}

// ---- rigid zones ----

CRigidDlg::CRigidDlg(CWnd* parent) : CDialog(IDD_RIGID, parent) {}

void CRigidDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    for (UINT id : kRigidChecks)
        map.On(id, [this] {
            UpdateData(TRUE);
            EnableLengths();
        });
}

BOOL CRigidDlg::OnInitDialog()
{
    const BOOL focus = CDialog::OnInitDialog();
    EnableLengths();
    return focus;
}

void CRigidDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 4; ++k) {
        DDX_Check(pDX, kRigidChecks[k], m_v.use[k]);
        DDX_Text(pDX, kRigidLengths[k], m_v.length[k]);
        DDV_MinMaxDouble(pDX, m_v.length[k], 0, dlgfields::kLengthLimit);
    }
}

void CRigidDlg::EnableLengths() { EnableTicked(*this, m_v.use, kRigidLengths, 4); }

BOOL AskRigidZones(ToolDialogMemory& memory, CWnd* parent)
{
    CRigidDlg dlg(parent);
    dlg.m_v = memory.rigid;
    for (int& use : dlg.m_v.use)
        use = 0;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    memory.rigid = dlg.m_v;
    return TRUE;
}

// ---- rotation ----

CRoutDlg::CRoutDlg(CWnd* parent) : CDialog(IDD_ROUT, parent) {}

void CRoutDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.On(IDC_ROUT_KEEP, [this] {
        UpdateData(TRUE);
        EnableCount();
    });
}

BOOL CRoutDlg::OnInitDialog()
{
    tmpl::SetSpinRange(*this, IDC_TOOL_SPIN, kCopyCounts[0], kCopyCounts[1]);
    const BOOL focus = CDialog::OnInitDialog();
    EnableCount();
    return focus;
}

void CRoutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 3; ++k) {
        DDX_Text(pDX, kToolXyzControls[k], m_v.centre[k]);
        DDV_MinMaxDouble(pDX, m_v.centre[k], -dlgfields::kLengthLimit, dlgfields::kLengthLimit);
    }
    DDX_Radio(pDX, IDC_ROUT_AXIS, m_v.axis);
    DDX_Text(pDX, IDC_ROUT_ANGLE, m_v.angle);
    DDV_MinMaxDouble(pDX, m_v.angle, -dlgfields::kAngleLimit, dlgfields::kAngleLimit);
    DDX_Text(pDX, IDC_ROUT_COUNT, m_v.count);
    DDV_MinMaxInt(pDX, m_v.count, kCopyCounts[0], kCopyCounts[1]);
    DDX_Check(pDX, IDC_ROUT_KEEP, m_v.keep);
}

void CRoutDlg::EnableCount()
{
    for (UINT id : {IDC_ROUT_COUNT, IDC_TOOL_SPIN})
        if (CWnd* field = GetDlgItem(id))
            field->EnableWindow(m_v.keep != 0);
}

BOOL AskRotation(ToolDialogMemory& memory, const double* firstSelectedNode, CWnd* parent)
{
    for (int k = 0; k < 3; ++k)
        memory.rotation.centre[k] = firstSelectedNode ? firstSelectedNode[k] : 0;
    CRoutDlg dlg(parent);
    return RunRemembered(dlg, memory.rotation);
}

// ---- points of interest ----

CChakuDlg::CChakuDlg(CWnd* parent) : CDialog(IDD_CHAKU, parent) {}

void CChakuDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    for (UINT id : kChakuChecks)
        map.On(id, [this] {
            UpdateData(TRUE);
            EnablePositions();
        });
}

BOOL CChakuDlg::OnInitDialog()
{
    const BOOL focus = CDialog::OnInitDialog();
    EnablePositions();
    return focus;
}

void CChakuDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 6; ++k) {
        DDX_Check(pDX, kChakuChecks[k], m_v.use[k]);
        DDX_Text(pDX, kChakuPositions[k], m_v.position[k]);
        DDV_MinMaxDouble(pDX, m_v.position[k], 0, dlgfields::kLengthLimit);
    }
}

void CChakuDlg::EnablePositions() { EnableTicked(*this, m_v.use, kChakuPositions, 6); }

BOOL AskPointsOfInterest(ToolDialogMemory& memory, CWnd* parent)
{
    CChakuDlg dlg(parent);
    dlg.m_v = memory.focus;
    for (int k = 0; k < 6; ++k)
        dlg.m_v.use[k] = k == 0 ? 1 : 0;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    memory.focus = dlg.m_v;
    for (int use : dlg.m_v.use)
        if (use != 0)
            return TRUE;
    AfxMessageBox(strid::kMsgNoDataChanged, MB_OK | MB_ICONINFORMATION);
    return FALSE;
}

