#include "zuv3/ui/MateDlg.h"
#include "zuv_ui/DialogFields.h"

#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_ui/TextLengthCheck.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_common/design/SteelCatalogue.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/records/SharedStringIds.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>

using namespace zuv3ui;

namespace {
constexpr UINT kMateDlg2Help = 0x20000 + IDD_MATEPICK;
constexpr unsigned kNewMaterialItem = 2501; // "新規材料"
constexpr int kMaterialNameShown = 11;
constexpr UINT kKindRadios[5] = {IDC_MATE_KIND_S, IDC_MATE_KIND_RC, IDC_MATE_KIND_SRC, IDC_MATE_KIND_WOOD,
                                 IDC_MATE_KIND_OTHER};

double MateForceFactor() { return UnitSystem::Factor(UnitSystem::Force); }
bool IsConcrete(int kind) { return kind == CMate::kRC || kind == CMate::kSRC; }
} // namespace

// ---- catalogue picker ----

CMateDlg2::CMateDlg2(CWnd* parent) : CCataloguePicker(IDD_MATEPICK, kMaterialCatalogueStem, kMateDlg2Help, parent) {}

void CMateDlg2::OnOK()
{
    int file = 0, entry = 0;
    CString line;
    if (!ReadChosen(file, entry, line, m_strName))
        return;
    ReadCatalogueNumbers(line, m_dValues, kValueCount);
    m_nFile = file;
    m_nEntry = entry;
    EndDialog(IDOK);
}

// ---- material dialog ----

CMateDlg::CMateDlg(CWnd* parent) : CDialog(IDD_MATE, parent) {}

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
    const CString& force = UnitSystem::Label(UnitSystem::Force);
    m_strYoungUnit = force + L"/cm^2";
    m_strShearUnit = force + L"/cm^2";
    m_strWeightUnit = force + L"/m^3";
    m_nSiFlag = siFlag;
}

void CMateDlg::ToMate(CMate& mate) const
{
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
    for (UINT id : kKindRadios)
        map.On(id, [this] { OnKind(); });
    map.On(IDC_MATE_RECOMPUTE, [this] {
        if (UpdateData(TRUE))
            Recompute();
    });
    map.On(IDC_MATE_CATALOGUE, [this] { OnCatalogue(); });
}

void CMateDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MATE_NAME, m_strName);
    DDV_TextLength(pDX, m_strName, CMate::kNameLength);
    DDX_Radio(pDX, IDC_MATE_KIND_S, m_nKind);
    DDX_Text(pDX, IDC_MATE_STRENGTH, m_dStrength);
    DDV_MinMaxDouble(pDX, m_dStrength, 0, dlgfields::kValueLimit);
    DDX_Text(pDX, IDC_MATE_YOUNG, m_dYoung);
    DDV_MinMaxDouble(pDX, m_dYoung, 0, dlgfields::kValueLimit);
    DDX_Text(pDX, IDC_MATE_SHEAR, m_dShear);
    DDV_MinMaxDouble(pDX, m_dShear, 0, dlgfields::kValueLimit);
    DDX_Text(pDX, IDC_MATE_THERMAL, m_dThermal);
    DDV_MinMaxDouble(pDX, m_dThermal, 0, dlgfields::kValueLimit);
    DDX_Text(pDX, IDC_MATE_WEIGHT, m_dWeight);
    DDV_MinMaxDouble(pDX, m_dWeight, 0, dlgfields::kValueLimit);
    DDX_Text(pDX, IDC_MATE_YOUNG_UNIT, m_strYoungUnit);
    DDX_Text(pDX, IDC_MATE_SHEAR_UNIT, m_strShearUnit);
    DDX_Text(pDX, IDC_MATE_WEIGHT_UNIT, m_strWeightUnit);
}

BOOL CMateDlg::OnInitDialog()
{
    const BOOL focus = CDialog::OnInitDialog();
    EnableRecompute();
    return focus;
}

void CMateDlg::EnableRecompute()
{
    if (CWnd* button = GetDlgItem(IDC_MATE_RECOMPUTE))
        button->EnableWindow(IsConcrete(m_nKind));
}

void CMateDlg::OnKind()
{
    if (!UpdateData(TRUE))
        return;
    EnableRecompute();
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
    UpdateData(FALSE);
    Recompute();
}

void CMateDlg::Recompute()
{
    if (!(m_dStrength > 0))
        return;
    const CMate standard(L"dummy", m_nKind, m_nSiFlag, m_dStrength);
    const double f = MateForceFactor();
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
    const double* v = picker.m_dValues;
    m_strName = picker.m_strName;
    m_nKind = static_cast<int>(std::trunc(v[1]));
    m_dYoung = v[2] / f;
    m_dShear = v[3] / f;
    m_dWeight = v[4] / f;
    m_dThermal = v[5];
    m_dStrength = v[6];
    UpdateData(FALSE);
    EnableRecompute();
}

// ---- the record's edit ----

bool EditNewMate(CZUV3Doc& doc, CMate& mate, CWnd* parent)
{
    CMateDlg dlg(parent);
    dlg.FromMate(mate, doc.m_Unit[0]);
    if (dlg.DoModal() != IDOK)
        return false;
    dlg.ToMate(mate);
    return true;
}

BOOL EditMate(CZUV3Doc& doc, int index, CWnd* parent)
{
    const CMate* mate = index >= 0 ? doc.PeekRecord<CMate>(index) : nullptr;
    if (!mate)
        return FALSE;
    CMate changed(*mate);
    if (!EditNewMate(doc, changed, parent))
        return FALSE;
    return StoreRecordEdit<CMate>(doc, index, CZUV3Doc::kGridMaterials, 0,
                                  [&](CMate& r, DocumentEdit&) { r = changed; });
}

int AddNewMate(CZUV3Doc& doc, DocumentEdit& edit, CWnd* parent)
{
    CMate mate(LoadResString(strid::kDefaultMaterialName), doc.m_byStructKind, doc.m_Unit[0], 0.0);
    if (!EditNewMate(doc, mate, parent))
        return -1;
    if (!edit.Add<CMate>(mate))
        return -1;
    return doc.GetRecordCount<CMate>() - 1;
}

std::vector<CString> MaterialChoices(CZUV3Doc& doc)
{
    std::vector<CString> items;
    doc.ForEachRecord<CMate>([&items](const CMate& mate, int i) {
        items.push_back(CString::Formatted(L"%i:%s", i + 1, mate.GetNameLeft(kMaterialNameShown)));
    });
    items.push_back(LoadResString(kNewMaterialItem));
    return items;
}

int MaterialChoiceOf(CZUV3Doc& doc, int material)
{
    return material >= 0 && material < doc.GetRecordCount<CMate>() ? material : -1;
}

int ChosenMaterial(CZUV3Doc& doc, DocumentEdit& edit, int choice, int held, CWnd* parent)
{
    if (choice < 0)
        return held;
    if (choice < doc.GetRecordCount<CMate>())
        return choice;
    const int added = AddNewMate(doc, edit, parent);
    return added >= 0 ? added : held;
}
