/*
 * Moves one member's values between its record and the dialog, converting units on the way:
 * FromMemb fills the fields from a record, DoDataExchange moves and range-checks them against the
 * controls, and ToMemb writes them back. EditMemb ties these together. It fills the dialog and
 * installs a check that runs ToMemb on a copy, so OnOK can refuse rigid zones that do not fit. On
 * OK it stores the values through StoreRecordEdit. Changing any end radio button re-reads the
 * fields and re-enables the spring fields.
 */
#include "zuv3/ui/MembDlg.h"
#include "zuv_ui/DialogFields.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/resources/strings/MembersIds.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>

using namespace zuv3ui;

namespace {
// Lower bound of every stiffness ratio in DoDataExchange, so a ratio of zero or below is refused
// while any positive value from 1e-20 up passes.
constexpr double kSmallestRatio = 1e-20;
constexpr int kMemberTable = 1;     // the grid kind of the member table
// The end-spring slot of [i, j][Ky, Kz] and of the rigid zones alike.
constexpr int kEndSlots[2][2] = {{1, 2}, {4, 5}};

// The radio index of an end-code character; about x only rigid and pin.
int EndIndex(char code, int axis)
{
    // A character outside '0'..'2' shows as rigid (0). On the torsion axis the index is capped at
    // 1, so a stored '2' there shows as pin.
    const int index = (code >= '0' && code <= '2') ? code - '0' : 0;
    return axis == CMemb::kSlotTorsion ? std::min(index, 1) : index;
}
} // namespace

CMembDlg::CMembDlg(CWnd* parent) : CDialog(IDD_MEMB, parent) {}

void CMembDlg::FromMemb(ModelContext& model, const CMemb& memb, int number)
{
    m_nNumber = number;
    // Node indices are stored from 0 and shown from 1: node index 4 shows as 5.
    m_nNodeI = memb.m_nNodeI + 1;
    m_nNodeJ = memb.m_nNodeJ + 1;
    m_dLength = memb.GetLength(model);
    m_sections.clear();
    // Section names are collected in table order, so the combo index equals the section index that
    // m_nSection holds.
    model.ForEachRecord<CSect>([this](const CSect& s, int) { m_sections.push_back(s.GetName()); });
    m_nSection = memb.m_nSection;
    // The stored weight is divided by the current unit's factor for display; ToMemb multiplies it
    // back by the same factor.
    m_dWeight = memb.m_dWeightPerLength / UnitSystem::Factor(UnitSystem::ForcePerLength);
    m_strWeightUnit = UnitSystem::Label(UnitSystem::ForcePerLength);
    // The angle is stored in hundredths of a degree: 4500 shows as 45.00.
    m_dAngle = memb.m_nAxisAngle / 100.0;
    const char* codes[2] = {memb.m_szEndCodeI, memb.m_szEndCodeJ};
    const double moment = UnitSystem::Factor(UnitSystem::Moment);
    for (int e = 0; e < 2; ++e) {
        for (int a = 0; a < 3; ++a)
            m_nEnd[e][a] = EndIndex(codes[e][a], a);
        for (int k = 0; k < 2; ++k) {
            // kEndSlots picks the Ky and Kz slots of each end: slots 1 and 2 for the i end, 4 and
            // 5 for the j end. The rigid zones use the same slots.
            m_dSpring[e][k] = memb.m_dEndSpring[kEndSlots[e][k]] / moment;
            // Rigid zones are stored in hundredths of a cm.
            m_dRigidZone[e][k] = memb.m_nRigidZone[kEndSlots[e][k]] / 100.0;
        }
    }
    for (int k = 0; k < 6; ++k) {
        // Ratios are copied as they are; points of interest are stored in hundredths of a cm.
        m_dRatio[k] = memb.m_dStiffnessFactor[k];
        m_dFocus[k] = memb.m_nFocusPoint[k] / 100.0;
    }
}

bool CMembDlg::ToMemb(ModelContext& model, CMemb& memb) const
{
    // Rigid zones are tried first, so a refusal returns before any other field of the member is
    // written.
    if (!memb.SetRigidZones(model, m_dRigidZone[0][0], m_dRigidZone[0][1], m_dRigidZone[1][0], m_dRigidZone[1][1]))
        return false;
    memb.m_dWeightPerLength = m_dWeight * UnitSystem::Factor(UnitSystem::ForcePerLength);
    // A combo with no selection gives -1, which is stored as section 0.
    memb.m_nSection = std::max(m_nSection, 0);
    // Rounds to hundredths of a degree: 45.004 is stored as 4500.
    memb.m_nAxisAngle = RoundToInt(m_dAngle * 100);
    char* codes[2] = {memb.m_szEndCodeI, memb.m_szEndCodeJ};
    const double moment = UnitSystem::Factor(UnitSystem::Moment);
    for (int e = 0; e < 2; ++e) {
        for (int a = 0; a < 3; ++a)
            codes[e][a] = static_cast<char>('0' + m_nEnd[e][a]);
        codes[e][3] = 0;
        for (int k = 0; k < 2; ++k)
            memb.m_dEndSpring[kEndSlots[e][k]] = m_dSpring[e][k] * moment;
    }
    for (int k = 0; k < 6; ++k) {
        memb.m_dStiffnessFactor[k] = m_dRatio[k];
        memb.m_nFocusPoint[k] = RoundToInt(m_dFocus[k] * 100);
    }
    return true;
}

void CMembDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    // Every end radio button (two about x, three about y and z) re-reads the fields, so that
    // EnableSprings sees the new condition. The ids of a group are taken as consecutive from the
    // group's first id.
    for (const auto& end : kMembEndRadios)
        for (int a = 0; a < 3; ++a)
            for (int r = 0; r < (a == 0 ? 2 : 3); ++r)
                map.On(end[a] + r, [this] {
                    UpdateData(TRUE);
                    EnableSprings();
                });
}

void CMembDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The combo's selected index is exchanged; with nothing selected it reads -1, which ToMemb
    // stores as 0.
    DDX_CBIndex(pDX, IDC_MEMB_SECTION, m_nSection);
    DDX_Text(pDX, IDC_MEMB_WEIGHT, m_dWeight);
    // A self weight may be negative; only its size is bounded.
    DDV_MinMaxDouble(pDX, m_dWeight, -dlgfields::kValueLimit, dlgfields::kValueLimit);
    DDX_Text(pDX, IDC_MEMB_WEIGHT_UNIT, m_strWeightUnit);
    DDX_Text(pDX, IDC_MEMB_ANGLE, m_dAngle);
    DDV_MinMaxDouble(pDX, m_dAngle, -dlgfields::kAngleLimit, dlgfields::kAngleLimit);
    for (int e = 0; e < 2; ++e) {
        for (int a = 0; a < 3; ++a)
            DDX_Radio(pDX, kMembEndRadios[e][a], m_nEnd[e][a]);
        for (int k = 0; k < 2; ++k) {
            DDX_Text(pDX, kMembSpringControls[e][k], m_dSpring[e][k]);
            // Springs must not be negative.
            DDV_MinMaxDouble(pDX, m_dSpring[e][k], 0, dlgfields::kValueLimit);
        }
    }
    for (int e = 0; e < 2; ++e)
        for (int k = 0; k < 2; ++k) {
            DDX_Text(pDX, kMembRigidZoneControls[e][k], m_dRigidZone[e][k]);
            DDV_MinMaxDouble(pDX, m_dRigidZone[e][k], 0, dlgfields::kLengthLimit);
        }
    for (int k = 0; k < 6; ++k) {
        DDX_Text(pDX, kMembRatioControls[k], m_dRatio[k]);
        DDV_MinMaxDouble(pDX, m_dRatio[k], kSmallestRatio, dlgfields::kValueLimit);
    }
    for (int k = 0; k < 6; ++k) {
        DDX_Text(pDX, kMembFocusControls[k], m_dFocus[k]);
        DDV_MinMaxDouble(pDX, m_dFocus[k], 0, dlgfields::kLengthLimit);
    }
}

BOOL CMembDlg::OnInitDialog()
{
    // The texts are written and the combo filled before the base OnInitDialog, so the data
    // exchange there can select m_nSection.
    const CString end = LoadResString(strid::kEndWord);
    CString title;
    // The node number is left-aligned in five columns after the end word.
    title.Format(L" i %s:%-5i", end, m_nNodeI);
    SetDlgItemText(IDC_MEMB_END_I, title);
    title.Format(L" j %s:%-5i", end, m_nNodeJ);
    SetDlgItemText(IDC_MEMB_END_J, title);
    title.Format(L"%7.3f (cm)", m_dLength);
    SetDlgItemText(IDC_MEMB_LENGTH, title);
    title.Format(L"%i", m_nNumber);
    SetDlgItemText(IDC_MEMB_NUMBER, title);
    if (auto* combo = GetDlgItemAs<CComboBox>(IDC_MEMB_SECTION))
        for (const CString& name : m_sections)
            combo->AddString(name);
    const BOOL focus = CDialog::OnInitDialog();
    // Spring fields start enabled or disabled to match the end conditions loaded by FromMemb.
    EnableSprings();
    return focus;
}

void CMembDlg::EnableSprings()
{
    // Spring k belongs to axis k + 1: Ky to y, Kz to z. It is enabled only while that axis is
    // semi-rigid (2).
    for (int e = 0; e < 2; ++e)
        for (int k = 0; k < 2; ++k)
            if (CWnd* field = GetDlgItem(kMembSpringControls[e][k]))
                field->EnableWindow(m_nEnd[e][k + 1] == 2);
}

void CMembDlg::OnOK()
{
    // A field that fails its range check keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    // The check runs on the exchanged values. On refusal, the focus moves to the first rigid-zone
    // field and the dialog stays open.
    if (m_rigidZonesFit && !m_rigidZonesFit(*this)) {
        AfxMessageBox(strid::kRigidZonesTooLong, MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* first = GetDlgItem(kMembRigidZoneControls[0][0]))
            GotoDlgCtrl(first);
        return;
    }
    EndDialog(IDOK);
}

BOOL EditMemb(CZUV3Doc& doc, int index, CWnd* parent)
{
    // A negative index, one past the member count, or a missing record opens nothing and returns
    // FALSE.
    const CMemb* memb = index >= 0 && index < doc.m_ZUV.m_nMemb ? doc.PeekRecord<CMemb>(index) : nullptr;
    if (!memb)
        return FALSE;
    CMembDlg dlg(parent);
    dlg.FromMemb(doc, *memb, index + 1);
    // The check works on a copy of the record, so the document is untouched until OK.
    dlg.m_rigidZonesFit = [&doc, memb](const CMembDlg& d) {
        CMemb trial(*memb);
        return d.ToMemb(doc, trial);
    };
    if (dlg.DoModal() != IDOK)
        return FALSE;
    // Refused rigid zones take the level back; the dialog refused them already.
    return StoreRecordEdit<CMemb>(doc, index, kMemberTable, kRefreshMemberGraph,
                                  [&](CMemb& r, DocumentEdit&) { return dlg.ToMemb(doc, r); });
}
