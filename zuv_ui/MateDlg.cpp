/*
 * Builds and registers the material dialog's template from a program's control numbers, then runs
 * that dialog over one material. RegisterMateDlg keeps the numbers in a function-local static, and
 * CMateDlg reads the template id and every control id from it, so registration has to happen
 * before any CMateDlg is constructed. FromMate divides E, G and the unit weight by the current
 * force factor and ToMate multiplies them back, while DoDataExchange moves the shown values
 * between controls and members with range checks. A kind radio applies that kind's defaults and
 * recomputes the constants from a standard material, and the catalogue button copies in a picked
 * entry.
 */
#include "zuv_ui/MateDlg.h"

#include "framework/ui/Resources.h"
#include "zuv_ui/CataloguePicker.h"
#include "zuv_ui/DialogFields.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv_ui/TextLengthCheck.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace zuvui;

namespace {

// Holds the numbers last registered; until RegisterMateDlg runs every id is zero.
MateDlgIds& MateIds()
{
    static MateDlgIds ids;
    return ids;
}

// The divisor between stored and shown values: with a factor of 10, a stored 2050 shows as 205 and
// goes back as 2050.
double MateForceFactor() { return UnitSystem::Factor(UnitSystem::Force); }
// Only these kinds enable the recompute button.
bool IsConcrete(int kind) { return kind == CMate::kRC || kind == CMate::kSRC; }

} // namespace

namespace zuvui {

MateDlgIds::MateDlgIds(UINT templateId, UINT name, const UINT (&kinds)[5], UINT strength, UINT young, UINT shear,
                       UINT thermal, UINT weight, const UINT (&units)[3], UINT recompute, UINT catalogue)
    : templateId(templateId), name(name), strength(strength), young(young), shear(shear), thermal(thermal),
      weight(weight), youngUnit(units[0]), shearUnit(units[1]), weightUnit(units[2]), recompute(recompute),
      catalogue(catalogue)
{
    // An array member can't take an array in the initializer list, so the five radio ids are
    // copied here.
    std::copy(std::begin(kinds), std::end(kinds), this->kinds);
}

void RegisterMateDlg(const MateDlgIds& ids)
{
    // Stored first so the dialog and its command map later use the same numbers as this template.
    MateIds() = ids;
    using CK = ControlKind;
    using tmpl::FieldLabel;
    // Fields are 56 units wide unless a width is given, as for the wider name field.
    const auto field = [](UINT id, int x, int y, int cx = 56) { return tmpl::Field(id, x, y, cx); };
    std::vector<ControlTemplate> c;
    c.push_back(FieldLabel(L"材料名称", 8, 8, 60));
    c.push_back(field(ids.name, 70, 8, 70));
    c.push_back(Control(CK::GroupBox, 0xFFFF, L"材料種別", 8, 26, 244, 26));
    static const wchar_t* const kinds[5] = {L"S", L"RC", L"SRC", L"WOOD", L"その他"};
    // The radios sit 46 units apart (SRC, i = 2, at x 108). Only the first starts a group, so the
    // five form one group whose index DDX_Radio reads from kinds[0].
    for (int i = 0; i < 5; ++i)
        c.push_back(Control(CK::RadioButton, ids.kinds[i], kinds[i], 16 + i * 46, 38, 44, 10,
                            i == 0 ? WS_GROUP | WS_TABSTOP : 0));
    c.push_back(FieldLabel(L"基準強度", 8, 58, 60));
    c.push_back(field(ids.strength, 70, 58));
    c.push_back(FieldLabel(L"ヤング係数", 8, 76, 60));
    c.push_back(field(ids.young, 70, 76));
    // Unit labels get ids so DoDataExchange can show the current unit; the thermal label has no id
    // and keeps its fixed text.
    c.push_back(FieldLabel(L"(t/c㎡)", 130, 76, 50, ids.youngUnit));
    c.push_back(FieldLabel(L"せん断弾性係数", 8, 92, 60));
    c.push_back(field(ids.shear, 70, 92));
    c.push_back(FieldLabel(L"(t/c㎡)", 130, 92, 50, ids.shearUnit));
    c.push_back(FieldLabel(L"熱膨張係数", 8, 108, 60));
    c.push_back(field(ids.thermal, 70, 108));
    c.push_back(FieldLabel(L"(1/℃)", 130, 108, 50));
    c.push_back(FieldLabel(L"単位体積重量", 8, 124, 60));
    c.push_back(field(ids.weight, 70, 124));
    c.push_back(FieldLabel(L"(t/m3)", 130, 124, 50, ids.weightUnit));
    c.push_back(Control(CK::PushButton, ids.recompute, L"E,G 再計算", 186, 56, 66, 14, WS_TABSTOP));
    c.push_back(Control(CK::PushButton, ids.catalogue, L"材料の読み込み", 186, 74, 66, 14, WS_TABSTOP));
    c.push_back(tmpl::Ok(90, 146));
    c.push_back(tmpl::Cancel(146, 146));
    c.push_back(tmpl::Help(202, 146));
    RegisterDialogTemplate(tmpl::Page(ids.templateId, L"材料の設定", CSize(260, 166), std::move(c)));
}

} // namespace zuvui

// ---- material dialog ----

CMateDlg::CMateDlg(CWnd* parent) : CDialog(MateIds().templateId, parent) {}

void CMateDlg::FromMate(const CMate& mate, int siFlag)
{
    const double f = MateForceFactor();
    m_strName = mate.GetName();
    m_nKind = mate.m_byMaterialKind;
    m_dStrength = mate.m_dStrength;
    m_dYoung = mate.m_dYoungModulus / f;
    m_dShear = mate.m_dShearModulus / f;
    m_dWeight = mate.m_dUnitWeight / f;
    m_dThermal = mate.m_dThermalCoefficient;
    // Each label is the force label with its length suffix, so a label "tf" shows "tf/cm^2" and
    // "tf/m^3".
    const CString& force = UnitSystem::Label(UnitSystem::Force);
    m_strYoungUnit = force + L"/cm^2";
    m_strShearUnit = force + L"/cm^2";
    m_strWeightUnit = force + L"/m^3";
    // The flag is only passed on to the standard material that Recompute builds.
    m_nSiFlag = siFlag;
}

void CMateDlg::ToMate(CMate& mate) const
{
    // Strength and the thermal coefficient are stored as shown; only E, G and the unit weight are
    // scaled back.
    const double f = MateForceFactor();
    mate.SetName(m_strName);
    mate.m_byMaterialKind = static_cast<BYTE>(m_nKind);
    mate.m_dYoungModulus = m_dYoung * f;
    mate.m_dShearModulus = m_dShear * f;
    mate.m_dUnitWeight = m_dWeight * f;
    mate.m_dThermalCoefficient = m_dThermal;
    mate.m_dStrength = m_dStrength;
}

void CMateDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    // Every radio runs the same handler, which reads the chosen index through DDX.
    for (UINT id : MateIds().kinds)
        map.On(id, [this] { OnKind(); });
    // Typed values are read first, so the recompute uses the strength on screen; a failed
    // validation leaves every field as it is.
    map.On(MateIds().recompute, [this] {
        if (UpdateData(TRUE))
            Recompute();
    });
    map.On(MateIds().catalogue, [this] { OnCatalogue(); });
}

void CMateDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, MateIds().name, m_strName);
    DDV_TextLength(pDX, m_strName, CMate::kNameLength);
    DDX_Radio(pDX, MateIds().kinds[0], m_nKind);
    DDX_Text(pDX, MateIds().strength, m_dStrength);
    // Each value must lie between 0 and kValueLimit, so a negative entry fails validation and
    // keeps the dialog open.
    DDV_MinMaxDouble(pDX, m_dStrength, 0, dlgfields::kValueLimit);
    DDX_Text(pDX, MateIds().young, m_dYoung);
    DDV_MinMaxDouble(pDX, m_dYoung, 0, dlgfields::kValueLimit);
    DDX_Text(pDX, MateIds().shear, m_dShear);
    DDV_MinMaxDouble(pDX, m_dShear, 0, dlgfields::kValueLimit);
    DDX_Text(pDX, MateIds().thermal, m_dThermal);
    DDV_MinMaxDouble(pDX, m_dThermal, 0, dlgfields::kValueLimit);
    DDX_Text(pDX, MateIds().weight, m_dWeight);
    DDV_MinMaxDouble(pDX, m_dWeight, 0, dlgfields::kValueLimit);
    DDX_Text(pDX, MateIds().youngUnit, m_strYoungUnit);
    DDX_Text(pDX, MateIds().shearUnit, m_strShearUnit);
    DDX_Text(pDX, MateIds().weightUnit, m_strWeightUnit);
}

BOOL CMateDlg::OnInitDialog()
{
    // m_nKind already holds the kind FromMate set, so the button state matches the material being
    // edited.
    const BOOL focus = CDialog::OnInitDialog();
    EnableRecompute();
    return focus;
}

void CMateDlg::EnableRecompute()
{
    if (CWnd* button = GetDlgItem(MateIds().recompute))
        button->EnableWindow(IsConcrete(m_nKind));
}

void CMateDlg::OnKind()
{
    if (!UpdateData(TRUE))
        return;
    EnableRecompute();
    // S and RC/SRC set both strength and name, WOOD sets only the strength, and other kinds keep
    // both.
    switch (m_nKind) {
    case CMate::kSteel:
        m_dStrength = 235;
        m_strName = L"SS400";
        break;
    case CMate::kRC:
    case CMate::kSRC:
        m_dStrength = 21;
        m_strName = L"Fc21";
        break;
    case CMate::kWood: m_dStrength = 22.2; break;
    default: break;
    }
    // The defaults are shown here because Recompute returns without writing when the strength
    // isn't positive.
    UpdateData(FALSE);
    Recompute();
}

void CMateDlg::Recompute()
{
    // The negated test also rejects NaN as well as zero and negative strengths.
    if (!(m_dStrength > 0))
        return;
    // A temporary material of this kind, unit flag and strength supplies the constants; its name
    // is never read.
    const CMate standard(L"dummy", m_nKind, m_nSiFlag, m_dStrength);
    const double f = MateForceFactor();
    // Converted to the shown unit exactly as in FromMate.
    m_dYoung = standard.m_dYoungModulus / f;
    m_dShear = standard.m_dShearModulus / f;
    m_dWeight = standard.m_dUnitWeight / f;
    m_dThermal = standard.m_dThermalCoefficient;
    UpdateData(FALSE);
}

void CMateDlg::OnCatalogue()
{
    CMateDlg2 picker(this);
    if (picker.DoModal() != IDOK)
        return;
    // Typed text the picker does not replace is kept.
    UpdateData(TRUE);
    const double f = MateForceFactor();
    // Only indexes 1 to 6 are read, in the order kind, E, G, unit weight, thermal coefficient,
    // strength.
    const double* v = picker.m_dValues;
    m_strName = picker.m_strName;
    // A kind stored as 2.0 becomes radio index 2 (SRC).
    m_nKind = static_cast<int>(std::trunc(v[1]));
    m_dYoung = v[2] / f;
    m_dShear = v[3] / f;
    m_dWeight = v[4] / f;
    m_dThermal = v[5];
    m_dStrength = v[6];
    UpdateData(FALSE);
    // The picked kind may differ, so the recompute button is re-enabled for it.
    EnableRecompute();
}
