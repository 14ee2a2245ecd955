#include "zuv3/ui/SupportDlgs.h"

#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "framework/ui/Controls.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/UndoInfo.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv3/resources/strings/DocumentIds.h"
#include "zuv_ui/DialogFields.h"
#include "zuv3/ui/MateDlg.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <functional>
#include <optional>

using namespace zuv3ui;
using namespace dlgfields;

namespace {

constexpr int kPatternCount = 4;

// The six restraint bits of a support pattern, X to Z rotation.
constexpr int kPatternBits[kPatternCount] = {0, 0x3F, 0x07, 0x04};

} // namespace

// ---- nodal spring ----

CSprgDlg::CSprgDlg(CWnd* parent) : CDialog(IDD_SPRG, parent) {}

BOOL CSprgDlg::OnInitDialog()
{
    const BOOL focus = CDialog::OnInitDialog();
    m_picture.CreateAxesOver(*this, IDC_LOAD_PICTURE, AxesPicture::Springs);
    return focus;
}

void CSprgDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LOAD_FORCE_UNIT, m_strForceUnit);
    DDX_Text(pDX, IDC_LOAD_MOMENT_UNIT, m_strMomentUnit);
    for (int k = 0; k < 6; ++k)
        DDX_Value(pDX, kSprgControls[k], m_dSpring[k], 0, dlgfields::kValueLimit);
}

bool EditSprgValues(CZUV3Doc&, CSprg& spring, CWnd* parent)
{
    const double factor[2] = {UnitSystem::Factor(UnitSystem::Force), UnitSystem::Factor(UnitSystem::Moment)};
    CSprgDlg dlg(parent);
    for (int k = 0; k < 6; ++k)
        dlg.m_dSpring[k] = spring.m_dSpringConstant[k] / factor[k / 3];
    dlg.m_strForceUnit = UnitSystem::Label(UnitSystem::Force) + L"/cm";
    dlg.m_strMomentUnit = UnitSystem::Label(UnitSystem::Moment) + L"/rad";
    if (dlg.DoModal() != IDOK)
        return false;
    for (int k = 0; k < 6; ++k)
        spring.m_dSpringConstant[k] = dlg.m_dSpring[k] * factor[k / 3];
    return true;
}

BOOL EditSprg(CZUV3Doc& doc, int index, CWnd* parent)
{
    const CSprg* spring = doc.PeekRecord<CSprg>(index);
    if (!spring)
        return FALSE;
    CSprg changed(*spring);
    if (!EditSprgValues(doc, changed, parent))
        return FALSE;
    return StoreRecordEdit<CSprg>(doc, index, CZUV3Doc::kGridSprings, 0,
                                  [&](CSprg& r, DocumentEdit&) { r = changed; });
}

// ---- wall ----

CWallDlg::CWallDlg(CWnd* parent) : CDialog(IDD_WALL, parent) {}

void CWallDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.OnNotify(IDC_WALL_METHOD, CBN_SELCHANGE, [this] {
        UpdateData(TRUE);
        EnableByMethod();
    });
}

BOOL CWallDlg::OnInitDialog()
{
    if (auto* combo = GetDlgItemAs<CComboBox>(IDC_WALL_MATERIAL))
        for (const CString& m : m_materials)
            combo->AddString(m);
    FillCombo(*this, IDC_WALL_METHOD,
              {L"ブレース置換", L"エレメント置換", L"なし（荷重のみ考慮）", L"ブレース置換（直接入力）",
               L"エレメント置換（直接入力）"});
    FillCombo(*this, IDC_WALL_RULE, {L"上下梁端部", L"上下梁", L"左右柱", L"上梁", L"無視"});
    const BOOL focus = CDialog::OnInitDialog();
    EnableByMethod();
    return focus;
}

void CWallDlg::EnableByMethod()
{
    const int m = m_nMethod;
    Enable(*this, IDC_WALL_A, m == CWall::kBraceDirect || m == CWall::kElementDirect);
    Enable(*this, IDC_WALL_AS, m == CWall::kElementDirect);
    Enable(*this, IDC_WALL_I, m == CWall::kElementDirect);
    const bool element = m == CWall::kElement || m == CWall::kElementDirect;
    Enable(*this, IDC_WALL_HEAD, element);
    Enable(*this, IDC_WALL_FOOT, element);
}

void CWallDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LOAD_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, CWall::kNameLength);
    DDX_Value(pDX, IDC_WALL_THICKNESS, m_dThickness, 0, dlgfields::kValueLimit);
    DDX_CBIndex(pDX, IDC_WALL_MATERIAL, m_nMaterial);
    DDX_Value(pDX, IDC_WALL_OPENING, m_dOpening, -dlgfields::kValueLimit, 1);
    DDX_CBIndex(pDX, IDC_WALL_METHOD, m_nMethod);
    DDX_CBIndex(pDX, IDC_WALL_RULE, m_nLoadRule);
    DDX_Value(pDX, IDC_WALL_WEIGHT, m_dWeight, -dlgfields::kValueLimit, dlgfields::kValueLimit);
    DDX_Text(pDX, IDC_LOAD_UNIT, m_strWeightUnit);
    DDX_Value(pDX, IDC_WALL_HEAD, m_dHead, 0, dlgfields::kLengthLimit);
    DDX_Value(pDX, IDC_WALL_FOOT, m_dFoot, 0, dlgfields::kLengthLimit);
    DDX_Value(pDX, IDC_WALL_A, m_dA, 0, dlgfields::kValueLimit);
    DDX_Value(pDX, IDC_WALL_AS, m_dAs, 0, dlgfields::kValueLimit);
    DDX_Value(pDX, IDC_WALL_I, m_dI, 0, dlgfields::kValueLimit);
}

bool EditWallValues(CZUV3Doc& doc, CWall& wall, const std::function<DocumentEdit&()>& editAfterOK, CWnd* parent)
{
    const double area = UnitSystem::Factor(UnitSystem::ForcePerArea);
    CWallDlg dlg(parent);
    dlg.m_strName = wall.GetName();
    dlg.m_dThickness = wall.m_dThickness;
    dlg.m_dOpening = wall.m_dOpeningReduction;
    dlg.m_materials = MaterialChoices(doc);
    dlg.m_nMaterial = MaterialChoiceOf(doc, wall.m_nMaterial);
    dlg.m_dFoot = wall.m_nRigidZoneFoot / 100.0;
    dlg.m_dHead = wall.m_nRigidZoneHead / 100.0;
    dlg.m_nMethod = wall.m_byMethod;
    dlg.m_dWeight = wall.m_dWeightPerArea / area;
    dlg.m_strWeightUnit = UnitSystem::Label(UnitSystem::ForcePerArea);
    dlg.m_nLoadRule = wall.m_nLoadRule;
    if (wall.m_byMethod == CWall::kBraceDirect || wall.m_byMethod == CWall::kElementDirect) {
        dlg.m_dA = wall.m_dSectionA;
        dlg.m_dAs = wall.m_dSectionAs;
        dlg.m_dI = wall.m_dSectionI;
    } else if (wall.m_nMaterial >= 0 && wall.m_nMaterial < doc.m_ZUV.m_nMate) {
        // The equivalent section of the wall as it stands, worked out on a
        // copy: opening the dialog changes nothing.
        CWall copy(wall);
        CSect section;
        copy.GetEquivalentSection(doc, section);
        dlg.m_dA = section.m_dProp[kPropA];
        dlg.m_dAs = section.m_dProp[kPropAsz];
        dlg.m_dI = section.m_dProp[kPropIy];
    }
    if (dlg.DoModal() != IDOK)
        return false;
    wall.m_nMaterial = ChosenMaterial(doc, editAfterOK(), dlg.m_nMaterial, wall.m_nMaterial, parent);
    wall.SetName(dlg.m_strName);
    wall.m_dThickness = dlg.m_dThickness;
    wall.m_dOpeningReduction = dlg.m_dOpening;
    wall.m_nRigidZoneFoot = RoundToInt(dlg.m_dFoot * 100);
    wall.m_nRigidZoneHead = RoundToInt(dlg.m_dHead * 100);
    if (dlg.m_nMethod >= 0)
        wall.m_byMethod = static_cast<BYTE>(dlg.m_nMethod);
    wall.m_dWeightPerArea = dlg.m_dWeight * area;
    if (dlg.m_nLoadRule >= 0)
        wall.m_nLoadRule = dlg.m_nLoadRule;
    const bool none = wall.m_byMethod == CWall::kNone;
    wall.m_dSectionA = none ? 0 : dlg.m_dA;
    wall.m_dSectionAs = none ? 0 : dlg.m_dAs;
    wall.m_dSectionI = none ? 0 : dlg.m_dI;
    return true;
}

BOOL EditWall(CZUV3Doc& doc, int index, CWnd* parent)
{
    const CWall* wall = doc.PeekRecord<CWall>(index);
    if (!wall)
        return FALSE;
    CWall changed(*wall);
    std::optional<DocumentEdit> edit;
    const auto open = [&]() -> DocumentEdit& {
        if (!edit)
            edit.emplace(doc, EditResults::Discarded);
        return *edit;
    };
    if (!EditWallValues(doc, changed, open, parent))
        return FALSE;
    CWall* target = open().Modify<CWall>(index);
    target->ReleaseLoadChains();
    *target = changed;
    target->UpdateWeightLoads(doc);
    return CommitRecordEdit(doc, *edit, CZUV3Doc::kGridWalls, kRefreshAllViews);
}

// ---- support state ----

CSprtDlg::CSprtDlg(CWnd* parent) : CDialog(IDD_SPRT, parent) {}

int CSprtDlg::PatternOf(const int fix[6])
{
    int bits = 0;
    for (int k = 0; k < 6; ++k)
        if (fix[k] != 0)
            bits |= 1 << k;
    for (int p = 0; p < kPatternCount; ++p)
        if (kPatternBits[p] == bits)
            return p;
    return -1;
}

void CSprtDlg::BoxesOf(int pattern, int fix[6])
{
    if (pattern < 0 || pattern >= kPatternCount)
        return;
    for (int k = 0; k < 6; ++k)
        fix[k] = (kPatternBits[pattern] >> k) & 1;
}

void CSprtDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    for (UINT id : kSprtControls)
        map.On(id, [this] {
            UpdateData(TRUE);
            m_nPattern = PatternOf(m_bFix);
            UpdateData(FALSE);
        });
    for (int p = 0; p < kPatternCount; ++p)
        map.On(IDC_SPRT_PATTERN + p, [this] {
            UpdateData(TRUE);
            BoxesOf(m_nPattern, m_bFix);
            UpdateData(FALSE);
        });
}

void CSprtDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SPRT_NODES, m_strNodes);
    DDX_Radio(pDX, IDC_SPRT_PATTERN, m_nPattern);
    for (int k = 0; k < 6; ++k)
        DDX_Check(pDX, kSprtControls[k], m_bFix[k]);
}

BOOL ChangeRestraintOfSelectedNodes(CZUV3Doc& doc, CWnd* parent)
{
    CSprtDlg dlg(parent);
    dlg.m_strNodes = LoadResString(strid::kNodeWord);
    std::vector<int> selected;
    doc.ForEachRecord<CNode>([&](const CNode& node, int i) {
        if (node.IsSelected()) {
            selected.push_back(i);
            CString number;
            number.Format(L",%i ", i + 1);
            dlg.m_strNodes += number;
        }
    });
    if (dlg.DoModal() != IDOK)
        return FALSE;
    int bits = 0;
    for (int k = 0; k < 6; ++k)
        if (dlg.m_bFix[k] != 0)
            bits |= 1 << k;
    DocumentEdit edit(doc, EditResults::Discarded);
    for (int i : selected) {
        CNode* node = doc.PeekRecord<CNode>(i);
        if (!node)
            continue;
        edit.Record(kUndoNodeRestraint, node->m_nRestraint, i);
        node->m_nRestraint = (node->m_nRestraint & ~0x3F) | bits;
    }
    return CommitRecordEdit(doc, edit, CZUV3Doc::kGridNodes, kRefreshAllViews);
}

// ---- output load cases of the eccentricity calculation ----

CSelectCombDlg::CSelectCombDlg(CWnd* parent) : CDialog(IDD_SELECTCOMB, parent) {}

namespace {
constexpr UINT kSelectCombControls[5] = {IDC_SELCOMB_VERTICAL, IDC_SELCOMB_X, IDC_SELCOMB_Y, IDC_SELCOMB_NEG_X,
                                         IDC_SELCOMB_NEG_Y};
}

void CSelectCombDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.On(IDC_SELCOMB_NEGATIVE, [this] {
        UpdateData(TRUE);
        EnableNegative();
    });
}

BOOL CSelectCombDlg::OnInitDialog()
{
    for (UINT id : kSelectCombControls)
        if (auto* combo = GetDlgItemAs<CComboBox>(id))
            for (const CString& name : m_names)
                combo->AddString(name);
    // An index outside the list selects nothing.
    const int count = static_cast<int>(m_names.size());
    for (int& c : m_nCase)
        if (c >= count)
            c = -1;
    const BOOL focus = CDialog::OnInitDialog();
    EnableNegative();
    return focus;
}

void CSelectCombDlg::EnableNegative()
{
    Enable(*this, IDC_SELCOMB_NEG_X, m_bNegative != 0);
    Enable(*this, IDC_SELCOMB_NEG_Y, m_bNegative != 0);
}

void CSelectCombDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 5; ++k)
        DDX_CBIndex(pDX, kSelectCombControls[k], m_nCase[k]);
    DDX_Check(pDX, IDC_SELCOMB_NEGATIVE, m_bNegative);
}

void ChooseEccentricityCases(CZUV3Doc& doc, CWnd* parent)
{
    CSelectCombDlg dlg(parent);
    doc.ForEachRecord<CComb>([&dlg](const CComb& c, int) { dlg.m_names.push_back(c.GetName()); });
    dlg.m_bNegative = doc.m_EccChoices[0] != 0 ? 1 : 0;
    for (int k = 0; k < 5; ++k)
        dlg.m_nCase[k] = doc.m_EccChoices[k + 1];
    if (dlg.DoModal() != IDOK)
        return;
    EccentricityChoices choices;
    choices.value[0] = dlg.m_bNegative != 0 ? 1 : 0;
    for (int k = 0; k < 5; ++k)
        choices.value[k + 1] = dlg.m_nCase[k];
    doc.OnEccentricity(choices);
}
