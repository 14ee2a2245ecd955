/*
 * Implements the member dialog and its record edit. FromMemb copies a member into display fields
 * (1-based node numbers, converted weight and spring, section names), and DoDataExchange moves
 * those fields to and from the controls within their ranges. ToMemb writes them back into a
 * member, refusing rigid zones or focus points the member cannot take. EditMemb runs the dialog
 * with a check that tries ToMemb on a copy when OK is pressed, then applies ToMemb to the stored
 * record in one edit. RegisterMembDlgTemplate builds the dialog's controls in code.
 */
#include "zuv2/ui/MembDlg.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/ui/Controls.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Sect.h"
#include "zuv2/resources/strings/MembersIds.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_ui/DialogFields.h"
#include "zuv_ui/TemplateControls.h"

#include <algorithm>
#include <cmath>

namespace zuv2 {

using namespace membdlg;

namespace {
// The lower limit of each stiffness ratio field, so zero and negative ratios are refused.
constexpr double kSmallestMembDlgRatio = 1e-20;
constexpr int kMembEndCodes = 3; // rigid, pin, semi-rigid
} // namespace

CMembDlg::CMembDlg(CWnd* parent) : CDialog(IDD_MEMB, parent) {}

void CMembDlg::FromMemb(ModelContext& model, const CMemb& memb, int number)
{
    m_nNumber = number;
    // Nodes are shown 1-based; for example, index 0 shows as 1.
    m_nNodeI = memb.nodeI + 1;
    m_nNodeJ = memb.nodeJ + 1;
    m_strLength.Format(L"%7.3f (cm)", memb.GetLength(model));
    m_sections.clear();
    // The combo lists every section in table order, so its index is the section index.
    model.ForEachRecord<CSect>([this](const CSect& s, int) { m_sections.push_back(s.GetName()); });
    m_nSection = memb.section;
    // The weight is shown in the current force-per-length unit and converted back in ToMemb.
    m_dWeight = memb.weight / UnitSystem::Factor(UnitSystem::ForcePerLength);
    m_strWeightUnit = UnitSystem::Label(UnitSystem::ForcePerLength);
    const double moment = UnitSystem::Factor(UnitSystem::Moment);
    for (int e = 0; e < 2; ++e) {
        const int code = memb.endCode[e];
        // An end code outside 0 to 2 shows as -1 (no radio button), and ToMemb then keeps the
        // stored code.
        m_nEnd[e] = code >= 0 && code < kMembEndCodes ? code : -1;
        m_dSpring[e] = memb.spring[e] / moment;
        m_dRigidZone[e] = memb.rigidZone[e] / 100.0;
    }
    std::copy(std::begin(memb.ratio), std::end(memb.ratio), m_dRatio);
    for (int k = 0; k < 6; ++k)
        m_dFocus[k] = memb.focus[k] / 100.0;
}

CMembDlg::Fit CMembDlg::ToMemb(ModelContext& model, CMemb& memb) const
{
    // Both lengths are tried on a copy first, so that a refusal stores
    // nothing.
    CMemb trial(memb);
    if (!trial.SetRigidZones(model, m_dRigidZone[0], m_dRigidZone[1]))
        return kRigidZonesTooLong;
    if (!trial.SetFocusPoints(model, m_dFocus))
        return kFocusPointsTooFar;
    // The setters run on the member itself only after both trials pass.
    memb.SetRigidZones(model, m_dRigidZone[0], m_dRigidZone[1]);
    memb.SetFocusPoints(model, m_dFocus);
    memb.weight = m_dWeight * UnitSystem::Factor(UnitSystem::ForcePerLength);
    // No section chosen (-1) stores section 0.
    memb.section = std::max(m_nSection, 0);
    const double moment = UnitSystem::Factor(UnitSystem::Moment);
    for (int e = 0; e < 2; ++e) {
        if (m_nEnd[e] >= 0)
            memb.endCode[e] = m_nEnd[e];
        // The spring is stored as a magnitude in the internal moment unit.
        memb.spring[e] = std::fabs(m_dSpring[e] * moment);
    }
    std::copy(std::begin(m_dRatio), std::end(m_dRatio), memb.ratio);
    return kFits;
}

void CMembDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    // Each end's three radio buttons are numbered first, first + 1 and first + 2; a click reads
    // the controls and updates which springs can be edited.
    for (UINT first : kMembEndRadios)
        for (int r = 0; r < kMembEndCodes; ++r)
            map.On(first + r, [this] {
                UpdateData(TRUE);
                EnableSprings();
            });
}

void CMembDlg::DoDataExchange(CDataExchange* pDX)
{
    using dlgfields::DDX_Value;
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_MEMB_SECTION, m_nSection);
    DDX_Value(pDX, IDC_MEMB_WEIGHT, m_dWeight);
    for (int e = 0; e < 2; ++e) {
        DDX_Radio(pDX, kMembEndRadios[e], m_nEnd[e]);
        DDX_Value(pDX, kMembSpringControls[e], m_dSpring[e], 0, dlgfields::kValueLimit);
        DDX_Value(pDX, kMembRigidZoneControls[e], m_dRigidZone[e], 0, dlgfields::kLengthLimit);
    }
    for (int k = 0; k < 3; ++k)
        DDX_Value(pDX, kMembRatioControls[k], m_dRatio[k], kSmallestMembDlgRatio, dlgfields::kValueLimit);
    for (int k = 0; k < 6; ++k)
        DDX_Value(pDX, kMembFocusControls[k], m_dFocus[k], 0, dlgfields::kLengthLimit);
}

BOOL CMembDlg::OnInitDialog()
{
    const CString end = LoadResString(strid::kEndWord);
    CString text;
    text.Format(L" i %s:%i", end.GetString(), m_nNodeI);
    SetDlgItemText(IDC_MEMB_END_I, text);
    text.Format(L" j %s:%i", end.GetString(), m_nNodeJ);
    SetDlgItemText(IDC_MEMB_END_J, text);
    SetDlgItemText(IDC_MEMB_LENGTH, m_strLength);
    text.Format(L"%u", static_cast<unsigned>(m_nNumber));
    SetDlgItemText(IDC_MEMB_NUMBER, text);
    SetDlgItemText(IDC_MEMB_WEIGHT_UNIT, m_strWeightUnit);
    if (auto* combo = GetDlgItemAs<CComboBox>(IDC_MEMB_SECTION))
        for (const CString& name : m_sections)
            combo->AddString(name);
    // A section index beyond the list selects nothing.
    if (m_nSection >= static_cast<int>(m_sections.size()))
        m_nSection = -1;
    // The section index is corrected before the base OnInitDialog moves the fields into the
    // controls. The springs are enabled after that, so they follow the radio buttons.
    const BOOL focus = CDialog::OnInitDialog();
    EnableSprings();
    return focus;
}

void CMembDlg::EnableSprings()
{
    // A spring can be edited only for a semi-rigid end (code 2).
    for (int e = 0; e < 2; ++e)
        dlgfields::Enable(*this, kMembSpringControls[e], m_nEnd[e] == 2);
}

void CMembDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Without a check set, OK always closes the dialog.
    const Fit fit = m_fit ? m_fit(*this) : kFits;
    if (fit != kFits) {
        const bool rigid = fit == kRigidZonesTooLong;
        AfxMessageBox(rigid ? strid::kRigidZonesTooLong : strid::kFocusPointsTooFar, MB_OK | MB_ICONEXCLAMATION);
        // The first field of the failing group gets the focus, and the dialog stays open.
        if (CWnd* first = GetDlgItem(rigid ? kMembRigidZoneControls[0] : kMembFocusControls[0]))
            GotoDlgCtrl(first);
        return;
    }
    EndDialog(IDOK);
}

BOOL EditMemb(CZUV2Doc& doc, int index, CWnd* parent)
{
    // An index outside the member table edits nothing.
    const CMemb* memb = index >= 0 && index < doc.GetRecordCount<CMemb>() ? doc.PeekRecord<CMemb>(index) : nullptr;
    if (!memb)
        return FALSE;
    CMembDlg dlg(parent);
    dlg.FromMemb(doc, *memb, index + 1);
    // The check tries ToMemb on a fresh copy of the member at each OK, so a refusal shows while
    // the dialog is still open.
    dlg.m_fit = [&doc, memb](const CMembDlg& d) {
        CMemb trial(*memb);
        return d.ToMemb(doc, trial);
    };
    if (dlg.DoModal() != IDOK)
        return FALSE;
    return StoreRecordEdit<CMemb>(doc, index, CZUV2Doc::kGridMembers, kRefreshNothing,
                                  [&](CMemb& r, DocumentEdit&) {
                                      // The same fields are applied to the stored record; a
                                      // refusal here returns false from the edit.
                                      if (dlg.ToMemb(doc, r) != CMembDlg::kFits)
                                          return false;
                                      // The end conditions may have changed.
                                      doc.UpdatePinnedNodeMarks();
                                      return true;
                                  });
}

void RegisterMembDlgTemplate()
{
    using namespace tmpl;
    std::vector<ControlTemplate> c;
    // Places a title with a field to its right, the title set 2 units lower to line up with the
    // field.
    const auto field = [&c](const wchar_t* title, UINT id, int x, int y, int titleWidth, int fieldWidth = 56) {
        c.push_back(Label(title, x, y + 2, titleWidth));
        c.push_back(Field(id, x + titleWidth, y, fieldWidth));
    };
    c.push_back(Label(L"部材番号", 8, 8, 36));
    c.push_back(Control(ControlKind::Static, IDC_MEMB_NUMBER, L"", 46, 8, 40, 10));
    c.push_back(Label(L"部材長", 156, 8, 30));
    c.push_back(Control(ControlKind::Static, IDC_MEMB_LENGTH, L"", 188, 8, 100, 10));
    c.push_back(Label(L"断  面", 8, 26, 30));
    c.push_back(Control(ControlKind::ComboBox, IDC_MEMB_SECTION, L"", 40, 24, 104, 120,
                        CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP));
    field(L"自　重", IDC_MEMB_WEIGHT, 156, 24, 30);
    c.push_back(Control(ControlKind::Static, IDC_MEMB_WEIGHT_UNIT, L"", 244, 26, 44, 10));
    static const wchar_t* const conditions[3] = {L"剛接", L"ピン接", L"半剛接"};
    static const UINT ends[2] = {IDC_MEMB_END_I, IDC_MEMB_END_J};
    for (int e = 0; e < 2; ++e) {
        // End i's group starts at x 8 and end j's at x 156.
        const int x = 8 + e * 148;
        c.push_back(Group(ends[e], L"", x, 42, 140, 72));
        for (int r = 0; r < 3; ++r)
            c.push_back(Radio(kMembEndRadios[e] + r, conditions[r], x + 6 + r * 44, 56, r == 0, 42));
        field(L"Ky", kMembSpringControls[e], x + 6, 74, 40, 70);
        field(L"Ly(cm)", kMembRigidZoneControls[e], x + 6, 92, 40, 70);
    }
    static const wchar_t* const ratios[3] = {L"φA", L"φAsz", L"φIy"};
    c.push_back(Group(0xFFFF, L"剛性増大率", 8, 118, 288, 30));
    for (int k = 0; k < 3; ++k)
        field(ratios[k], kMembRatioControls[k], 14 + k * 94, 130, 28, 56);
    static const wchar_t* const focus[6] = {L"L1", L"L2", L"L3", L"L4", L"L5", L"L6"};
    c.push_back(Group(IDC_MEMB_FOCUS_GROUP, L"着目点(cm)　L1～L3: i端から, L4～L6: j端から", 8, 152, 288, 46));
    // The focus fields sit in three columns and two rows; for example, k = 4 (L5) sits at x 108, y
    // 180.
    for (int k = 0; k < 6; ++k)
        field(focus[k], kMembFocusControls[k], 14 + (k % 3) * 94, 164 + (k / 3) * 16, 28, 56);
    AddOkCancelHelp(c, 128, 206);
    RegisterDialogTemplate(Page(IDD_MEMB, L"部材の設定", CSize(304, 228), std::move(c)));
}

} // namespace zuv2
