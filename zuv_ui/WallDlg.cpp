/*
 * Builds the wall dialog's layout from the control numbers a program supplies, and moves one
 * wall's values between the record and the dialog's members. RegisterWallDlgTemplate stores a
 * template under ids.templateId, which is the number the constructor hands to CDialog. FromWall
 * fills the members from a wall, data exchange moves the members to and from the controls, and
 * ToWall writes them back into a wall. A change of selection in the method list re-reads the
 * controls and enables only the section and rigid-zone fields that the chosen method uses.
 */
#include "zuv_ui/WallDlg.h"

#include "framework/base/Util.h"
#include "framework/ui/Resources.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_ui/DialogFields.h"
#include "zuv_ui/TemplateControls.h"

#include <utility>

using namespace dlgfields;

namespace zuvui {

namespace {

using WallControls = std::vector<ControlTemplate>;

// A titled field at (x, y) with the title titleWidth wide.
void WallField(WallControls& c, const wchar_t* title, UINT id, int x, int y, int titleWidth, int width)
{
    // The title sits two units lower than the field so that its text lines up with the field's
    // text. The field starts where the title's width ends.
    c.push_back(tmpl::Label(title, x, y + 2, titleWidth));
    c.push_back(tmpl::Field(id, x + titleWidth, y, width));
}

// A static text used for units, placed with the same two-unit drop as a field's title.
ControlTemplate WallUnit(UINT id, const wchar_t* text, int x, int y, int cx)
{
    return Control(ControlKind::Static, id, text, x, y + 2, cx, 10);
}

} // namespace

// The controls go on in tab order: the parameter box on the left, the weight and rigid-zone boxes
// on the right, and the section row along the bottom. 0xFFFF numbers the groups and fixed texts,
// which no code reads.
void RegisterWallDlgTemplate(const WallDlgIds& ids)
{
    WallControls c;
    c.push_back(tmpl::Group(0xFFFF, L"パラメータ", 6, 6, 150, 94));
    WallField(c, L"名　称", ids.name, 14, 18, 50, 70);
    WallField(c, L"壁厚さ", ids.thickness, 14, 34, 50, 50);
    c.push_back(WallUnit(0xFFFF, L"cm", 118, 34, 20));
    c.push_back(tmpl::Label(L"材料番号", 14, 52, 50));
    c.push_back(tmpl::List(ids.material, 64, 50, 86));
    WallField(c, L"開口低減率", ids.opening, 14, 66, 50, 50);
    c.push_back(tmpl::Label(L"置換タイプ", 14, 84, 50));
    c.push_back(tmpl::List(ids.method, 64, 82, 86));
    c.push_back(tmpl::Group(0xFFFF, L"壁自重", 162, 6, 140, 46));
    c.push_back(tmpl::List(ids.rule, 170, 18, 80));
    c.push_back(tmpl::Field(ids.weight, 170, 34, 60));
    // This unit text gets a real number, not 0xFFFF, because DoDataExchange writes m_strWeightUnit
    // into it, so it shows the unit of the current unit system.
    c.push_back(WallUnit(ids.weightUnit, L"kN/m2", 234, 34, 40));
    c.push_back(tmpl::Group(0xFFFF, L"剛域長さ(cm)", 162, 56, 140, 44));
    WallField(c, L"壁頭", ids.head, 170, 68, 30, 60);
    WallField(c, L"壁脚", ids.foot, 170, 84, 30, 60);
    c.push_back(tmpl::Group(0xFFFF, L"断面性能（直接入力）", 6, 104, 296, 30));
    WallField(c, L"A", ids.A, 14, 116, 12, 50);
    c.push_back(WallUnit(0xFFFF, L"cm2", 78, 116, 16));
    WallField(c, L"As", ids.As, 104, 116, 12, 50);
    c.push_back(WallUnit(0xFFFF, L"cm2", 168, 116, 16));
    WallField(c, L"I w", ids.I, 194, 116, 16, 60);
    c.push_back(WallUnit(0xFFFF, L"cm4", 272, 116, 18));
    tmpl::AddOkCancelHelp(c, 140, 140);
    RegisterDialogTemplate(tmpl::Page(ids.templateId, L"壁の設定", CSize(308, 160), std::move(c)));
}

} // namespace zuvui

CWallDlgBase::CWallDlgBase(const zuvui::WallDlgIds& ids, CWnd* parent) : CDialog(ids.templateId, parent), m_ids(ids)
{
}

void CWallDlgBase::FromWall(const WallFields& wall)
{
    // Scales the stored weight into the unit shown on screen. ToWall multiplies by the same
    // factor, so a value that is not edited comes back unchanged, apart from floating-point
    // rounding.
    const double area = UnitSystem::Factor(UnitSystem::ForcePerArea);
    m_strName = wall.m_strName;
    m_dThickness = wall.m_dThickness;
    m_dOpening = wall.m_dOpeningReduction;
    // The record holds the rigid zones in hundredths of a cm, so 2550 shows as 25.5.
    m_dFoot = wall.m_nRigidZoneFoot / 100.0;
    m_dHead = wall.m_nRigidZoneHead / 100.0;
    m_nMethod = wall.m_byMethod;
    m_dWeight = wall.m_dWeightPerArea / area;
    m_strWeightUnit = UnitSystem::Label(UnitSystem::ForcePerArea);
    m_nLoadRule = wall.m_nLoadRule;
}

void CWallDlgBase::ToWall(WallFields& wall) const
{
    // Cutting the name here still guards the record when ToWall runs without the DDV check in
    // DoDataExchange.
    wall.m_strName = m_strName.Left(WallFields::kNameLength);
    wall.m_dThickness = m_dThickness;
    wall.m_dOpeningReduction = m_dOpening;
    // 25.5 cm goes back as 2550, which is the inverse of the division in FromWall.
    wall.m_nRigidZoneFoot = RoundToInt(m_dFoot * 100);
    wall.m_nRigidZoneHead = RoundToInt(m_dHead * 100);
    // A negative index means the list has no selection. In that case the wall keeps its stored
    // method, and the same holds for the load rule below.
    if (m_nMethod >= 0)
        wall.m_byMethod = static_cast<BYTE>(m_nMethod);
    wall.m_dWeightPerArea = m_dWeight * UnitSystem::Factor(UnitSystem::ForcePerArea);
    if (m_nLoadRule >= 0)
        wall.m_nLoadRule = m_nLoadRule;
    // The test reads the method as stored in the wall, so a negative dialog index falls back on
    // the wall's earlier method when deciding whether to clear the section.
    const bool none = wall.m_byMethod == WallFields::kNone;
    wall.m_dSectionA = none ? 0 : m_dA;
    wall.m_dSectionAs = none ? 0 : m_dAs;
    wall.m_dSectionI = none ? 0 : m_dI;
}

void CWallDlgBase::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.OnNotify(m_ids.method, CBN_SELCHANGE, [this] {
        // Reading the controls refreshes every member, not only m_nMethod, before EnableByMethod
        // reads the method.
        UpdateData(TRUE);
        EnableByMethod();
    });
}

BOOL CWallDlgBase::OnInitDialog()
{
    // The lists are filled before the base initialisation, which runs the data exchange that
    // selects the stored indices in these combo boxes.
    if (auto* combo = GetDlgItemAs<CComboBox>(m_ids.material))
        for (const CString& m : m_materials)
            combo->AddString(m);
    FillCombo(*this, m_ids.method,
              {L"ブレース置換", L"エレメント置換", L"なし（荷重のみ考慮）", L"ブレース置換（直接入力）",
               L"エレメント置換（直接入力）"});
    FillCombo(*this, m_ids.rule, {L"上下梁端部", L"上下梁", L"左右柱", L"上梁", L"無視"});
    const BOOL focus = CDialog::OnInitDialog();
    // This uses the member value, so the fields first match the method the dialog was opened with.
    EnableByMethod();
    return focus;
}

void CWallDlgBase::EnableByMethod()
{
    // For any other method, such as kNone, all five fields are disabled.
    const int m = m_nMethod;
    Enable(*this, m_ids.A, m == WallFields::kBraceDirect || m == WallFields::kElementDirect);
    Enable(*this, m_ids.As, m == WallFields::kElementDirect);
    Enable(*this, m_ids.I, m == WallFields::kElementDirect);
    const bool element = m == WallFields::kElement || m == WallFields::kElementDirect;
    Enable(*this, m_ids.head, element);
    Enable(*this, m_ids.foot, element);
}

void CWallDlgBase::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, m_ids.name, m_strName);
    // The name is limited to WallFields::kNameLength characters, the same length ToWall cuts to.
    DDV_MaxChars(pDX, m_strName, WallFields::kNameLength);
    DDX_Value(pDX, m_ids.thickness, m_dThickness, 0, kValueLimit);
    DDX_CBIndex(pDX, m_ids.material, m_nMaterial);
    // The opening reduction may be negative but never more than 1. The weight below takes either
    // sign, while thickness, rigid zones and the section values must not be negative.
    DDX_Value(pDX, m_ids.opening, m_dOpening, -kValueLimit, 1);
    DDX_CBIndex(pDX, m_ids.method, m_nMethod);
    DDX_CBIndex(pDX, m_ids.rule, m_nLoadRule);
    DDX_Value(pDX, m_ids.weight, m_dWeight, -kValueLimit, kValueLimit);
    DDX_Text(pDX, m_ids.weightUnit, m_strWeightUnit);
    DDX_Value(pDX, m_ids.head, m_dHead, 0, kLengthLimit);
    DDX_Value(pDX, m_ids.foot, m_dFoot, 0, kLengthLimit);
    DDX_Value(pDX, m_ids.A, m_dA, 0, kValueLimit);
    DDX_Value(pDX, m_ids.As, m_dAs, 0, kValueLimit);
    DDX_Value(pDX, m_ids.I, m_dI, 0, kValueLimit);
}
