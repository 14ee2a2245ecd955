#include "zuv3/ui/MembToolDlgs.h"
#include "zuv_ui/DialogFields.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "zuv3/resources/strings/ToolsIds.h"
#include "zuv3/ui/UiIds.h"

#include "framework/gdi/DC.h"
#include "framework/gdi/GdiObject.h"

#include <algorithm>

using namespace zuv3ui;

namespace {
constexpr double kSmallestRatio = 1e-20;
constexpr int kPresetCount = 4;
// The Y and Z pins of the i and the j end of each preset.
constexpr bool kPresetPins[kPresetCount][2] = {{false, false}, {true, false}, {true, true}, {false, true}};
} // namespace

// ---- member-end pins ----

void DrawPinPreset(CDC& dc, const CRect& rect, int preset)
{
    dc.FillSolidRect(rect, RGB(255, 255, 255));
    if (preset < 0 || preset >= kPresetCount)
        return;
    const int r = std::max(2, rect.Height() / 6);
    const int y = rect.CenterPoint().y;
    const int ends[2] = {rect.left + 2 * r, rect.right - 2 * r};
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush white(RGB(255, 255, 255));
    CBrush* oldBrush = dc.SelectObject(&white);
    // The member between the two joints.
    dc.MoveTo(ends[0] + (kPresetPins[preset][0] ? r : 0), y);
    dc.LineTo(ends[1] - (kPresetPins[preset][1] ? r : 0), y);
    for (int e = 0; e < 2; ++e) {
        const int x = ends[e];
        if (kPresetPins[preset][e]) {
            dc.Ellipse(x - r, y - r, x + r, y + r);
        } else {
            // A rigid joint: the member meets a column drawn across it.
            dc.MoveTo(x, y - 2 * r);
            dc.LineTo(x, y + 2 * r);
        }
    }
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CPinPresetPicture::OnPaint(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    DrawPinPreset(*dc, client, m_nPreset);
}

CMembPinDlg::CMembPinDlg(CWnd* parent) : CDialog(IDD_MEMBPIN, parent) {}

CString CMembPinDlg::EndCode(int end) const
{
    CString code;
    code.Format(L"%i%i%i", m_bPin[end][0] != 0 ? 1 : 0, m_bPin[end][1] != 0 ? 1 : 0, m_bPin[end][2] != 0 ? 1 : 0);
    return code;
}

int CMembPinDlg::MatchingPreset() const
{
    const CString i = EndCode(0), j = EndCode(1);
    for (int p = 0; p < kPresetCount; ++p) {
        const CString bend[2] = {kPresetPins[p][0] ? L"011" : L"000", kPresetPins[p][1] ? L"011" : L"000"};
        if (i == bend[0] && j == bend[1])
            return p;
    }
    return -1;
}

void CMembPinDlg::ApplyPreset()
{
    if (m_nPreset < 0 || m_nPreset >= kPresetCount)
        return;
    for (int e = 0; e < 2; ++e) {
        m_bPin[e][0] = 0;
        m_bPin[e][1] = m_bPin[e][2] = kPresetPins[m_nPreset][e] ? 1 : 0;
    }
}

void CMembPinDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    for (int p = 0; p < kPresetCount; ++p)
        map.On(IDC_PIN_PRESET + p, [this] {
            UpdateData(TRUE);
            ApplyPreset();
            UpdateData(FALSE);
        });
    for (const auto& end : kPinControls)
        for (UINT id : end)
            map.On(id, [this] {
                UpdateData(TRUE);
                m_nPreset = MatchingPreset();
                UpdateData(FALSE);
            });
}

void CMembPinDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_PIN_PRESET, m_nPreset);
    for (int e = 0; e < 2; ++e)
        for (int a = 0; a < 3; ++a)
            DDX_Check(pDX, kPinControls[e][a], m_bPin[e][a]);
}

BOOL CMembPinDlg::OnInitDialog()
{
    CString text = LoadResString(strid::kMemberWord);
    for (int number : m_members) {
        CString item;
        item.Format(L",%i ", number);
        text += item;
    }
    SetDlgItemText(IDC_PIN_MEMBERS, text);
    // Each preset's picture over its radio button.
    for (int p = 0; p < kPresetCount; ++p) {
        CRect place = PinPresetPlace(p);
        MapDialogRect(&place);
        m_pictures[p].m_nPreset = p;
        m_pictures[p].Create(L"", WS_CHILD | WS_VISIBLE, place, this, 0xFFFF);
    }
    m_nPreset = 0;
    ApplyPreset();
    return CDialog::OnInitDialog();
}

// ---- stiffness increase ratios ----

bool CMembFaiDlg::Values::AnyUsed() const
{
    for (int u : use)
        if (u != 0)
            return true;
    return false;
}

CMembFaiDlg::CMembFaiDlg(CWnd* parent) : CDialog(IDD_MEMBFAI, parent) {}

void CMembFaiDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    for (UINT id : kFaiChecks)
        map.On(id, [this] {
            UpdateData(TRUE);
            EnableRatios();
        });
}

void CMembFaiDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 6; ++k) {
        DDX_Check(pDX, kFaiChecks[k], m_v.use[k]);
        DDX_Text(pDX, kFaiRatios[k], m_v.ratio[k]);
        DDV_MinMaxDouble(pDX, m_v.ratio[k], kSmallestRatio, dlgfields::kValueLimit);
    }
}

BOOL CMembFaiDlg::OnInitDialog()
{
    const BOOL focus = CDialog::OnInitDialog();
    EnableRatios();
    return focus;
}

void CMembFaiDlg::EnableRatios()
{
    for (int k = 0; k < 6; ++k)
        if (CWnd* field = GetDlgItem(kFaiRatios[k]))
            field->EnableWindow(m_v.use[k] != 0);
}

BOOL AskStiffnessRatios(CMembFaiDlg::Values& memory, int selectedMembers, CWnd* parent)
{
    CMembFaiDlg dlg(parent);
    if (!RunRemembered(dlg, memory))
        return FALSE;
    if (!memory.AnyUsed() || selectedMembers <= 0) {
        AfxMessageBox(strid::kNoDataChanged, MB_OK | MB_ICONINFORMATION);
        return FALSE;
    }
    return TRUE;
}

// ---- mirror copy ----

int CMirrorDlg::Values::StoredPosition() const { return RoundToInt(position * 100); }

CMirrorDlg::CMirrorDlg(CWnd* parent) : CDialog(IDD_MIRROR, parent) {}

void CMirrorDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_MIRROR_X, m_v.direction);
    DDX_Text(pDX, IDC_MIRROR_POSITION, m_v.position);
    DDV_MinMaxDouble(pDX, m_v.position, -dlgfields::kLengthLimit, dlgfields::kLengthLimit);
}

// ---- splice positions and buckling length factors ----

CJointDlg::CJointDlg(CWnd* parent) : CDialog(IDD_JOINT, parent) {}

void CJointDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    for (UINT id : {IDC_JOINT_START_ON, IDC_JOINT_END_ON})
        map.On(id, [this] {
            UpdateData(TRUE);
            EnableValues();
        });
}

void CJointDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_JOINT_START_ON, m_v.useStart);
    DDX_Text(pDX, IDC_JOINT_START, m_v.start);
    DDV_MinMaxDouble(pDX, m_v.start, 0, dlgfields::kLengthLimit);
    DDX_Check(pDX, IDC_JOINT_END_ON, m_v.useEnd);
    DDX_Text(pDX, IDC_JOINT_END, m_v.end);
    DDV_MinMaxDouble(pDX, m_v.end, 0, dlgfields::kLengthLimit);
}

BOOL CJointDlg::OnInitDialog()
{
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    if (!m_strStartTitle.IsEmpty())
        SetDlgItemText(IDC_JOINT_START_TITLE, m_strStartTitle);
    if (!m_strEndTitle.IsEmpty())
        SetDlgItemText(IDC_JOINT_END_TITLE, m_strEndTitle);
    const BOOL focus = CDialog::OnInitDialog();
    EnableValues();
    return focus;
}

void CJointDlg::EnableValues()
{
    if (CWnd* field = GetDlgItem(IDC_JOINT_START))
        field->EnableWindow(m_v.useStart != 0);
    if (CWnd* field = GetDlgItem(IDC_JOINT_END))
        field->EnableWindow(m_v.useEnd != 0);
}

namespace {
BOOL AskJoint(CJointDlg& dlg, CJointDlg::Values& memory)
{
    dlg.m_v = memory;
    dlg.m_v.useStart = dlg.m_v.useEnd = 0;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    memory = dlg.m_v;
    return TRUE;
}
} // namespace

BOOL AskSplicePositions(JointMemory& memory, CWnd* parent)
{
    CJointDlg dlg(parent);
    return AskJoint(dlg, memory.splice);
}

BOOL AskBucklingFactors(JointMemory& memory, CWnd* parent)
{
    CJointDlg dlg(parent);
    dlg.m_strCaption = LoadResString(strid::kBucklingCaption);
    dlg.m_strStartTitle = LoadResString(strid::kBucklingTitleZ);
    dlg.m_strEndTitle = LoadResString(strid::kBucklingTitleY);
    return AskJoint(dlg, memory.buckling);
}
