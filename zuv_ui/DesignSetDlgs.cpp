/*
 * Defines the dialogs that edit the five kinds of design-condition record (steel column, beam and
 * brace; RC column and beam) and builds their templates in code. RegisterDesignSetDlgs stores the
 * program's control numbers in one static. Every dialog constructor, data exchange and template
 * builder then reads that static, so registration has to come before any dialog is made. Each Edit
 * function copies a record into its dialog and runs it through RunOnFields, which also takes the
 * Shown pairs of fields that map one to one. On OK it stores the seismic factors and any converted
 * fields by hand. CDesignSetDlg adds the "全て共通" box, which greys the factor fields listed for its
 * dialog.
 */
#include "zuv_ui/DesignSetDlgs.h"

#include "framework/ui/Resources.h"
#include "zuv_common/design/RClmSet.h"
#include "zuv_common/design/RGrdSet.h"
#include "zuv_common/design/SBrcSet.h"
#include "zuv_common/design/SClmSet.h"
#include "zuv_common/design/SGrdSet.h"
#include "zuv_ui/RememberedDialog.h"
#include "zuv_ui/TemplateControls.h"

#include <array>
#include <utility>

using zuvui::DesignSetDlgIds;

namespace {

// A function-local static, so the ids exist (default-constructed) before registration and are
// shared by the dialogs and the templates; RegisterDesignSetDlgs overwrites them in place.
DesignSetDlgIds& RegisteredDesignSetIds()
{
    static DesignSetDlgIds ids;
    return ids;
}

const DesignSetDlgIds& SetIds() { return RegisteredDesignSetIds(); }

// Factor fields accept 1 to 9999. The loss fields are percentages and the labels give k = 1.0 −
// value/100, so the cap of 99.99 keeps k above zero: 1 − 0.9999 = 0.0001.
constexpr double kFactorLowest = 1.0, kFactorHighest = 9999.0;
constexpr double kLossHighest = 99.99;

// A real field with its range test.
void ExchangeRange(CDataExchange* pDX, UINT id, double& value, double lowest, double highest)
{
    DDX_Text(pDX, id, value);
    DDV_MinMaxDouble(pDX, value, lowest, highest);
}

void ExchangeFactor(CDataExchange* pDX, UINT id, double& value)
{
    ExchangeRange(pDX, id, value, kFactorLowest, kFactorHighest);
}

// The factor fields "全て共通" greys: every one but the first (bending, X).
std::vector<UINT> CommonFactors(bool twoDirections, bool axial)
{
    const DesignSetDlgIds& all = SetIds();
    std::vector<UINT> ids = {all.factorX[1]};
    if (axial)
        ids.push_back(all.factorX[2]);
    if (twoDirections)
        ids.insert(ids.end(), std::begin(all.factorY), std::end(all.factorY));
    return ids;
}

// With the box set, the greyed factors take the first one.
void ShareFirstFactor(bool allCommon, double first, std::initializer_list<double*> others)
{
    if (allCommon)
        for (double* v : others)
            *v = first;
}

// The seismic increase factors of a column record (steel or RC): [X, Y]
// [bending, shear, axial].
template <class Record>
std::array<std::array<double*, 3>, 2> ColumnFactorsOf(Record& r)
{
    return {{{&r.m_dFactorBendingX, &r.m_dFactorShearX, &r.m_dFactorAxialX},
             {&r.m_dFactorBendingY, &r.m_dFactorShearY, &r.m_dFactorAxialY}}};
}

// Copies the record's six factors into the dialog's [direction][kind] array before the dialog
// runs.
void ShowColumnFactors(const std::array<std::array<double*, 3>, 2>& f, double (&shown)[2][3])
{
    for (int d = 0; d < 2; ++d)
        for (int k = 0; k < 3; ++k)
            shown[d][k] = *f[d][k];
}

// With "全て共通" every factor takes the first one (bending, X).
void StoreColumnFactors(const std::array<std::array<double*, 3>, 2>& f, const double (&shown)[2][3], bool allCommon)
{
    for (int d = 0; d < 2; ++d)
        for (int k = 0; k < 3; ++k)
            *f[d][k] = allCommon ? shown[0][0] : shown[d][k];
}

// The box and the factor fields of a beam dialog (one row of factors).
void ExchangeBeamFactors(CDataExchange* pDX, int& allCommon, double (&factor)[3])
{
    DDX_Check(pDX, SetIds().allCommon, allCommon);
    for (int k = 0; k < 3; ++k)
        ExchangeFactor(pDX, SetIds().factorX[k], factor[k]);
}

// The box and the factor fields of a column dialog (X, then Y).
void ExchangeColumnFactors(CDataExchange* pDX, int& allCommon, double (&factor)[2][3])
{
    ExchangeBeamFactors(pDX, allCommon, factor[0]);
    for (int k = 0; k < 3; ++k)
        ExchangeFactor(pDX, SetIds().factorY[k], factor[1][k]);
}

} // namespace

// ---- the shared part ----

CDesignSetDlg::CDesignSetDlg(UINT id, std::vector<UINT> commonFactors, CWnd* parent)
    : CDialog(id, parent), m_commonFactors(std::move(commonFactors))
{}

// The click handler is added only when the dialog has fields to grey; the brace passes an empty
// list and its template has no box.
void CDesignSetDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    if (m_commonFactors.empty())
        return;
    map.On(SetIds().allCommon, [this] {
        // Reads the box from the control so EnableFactors sees the state just clicked.
        UpdateData(TRUE);
        EnableFactors();
    });
}

// Greying runs after the base initialisation so the fields follow the box as it was loaded.
BOOL CDesignSetDlg::OnInitDialog()
{
    const BOOL focus = CDialog::OnInitDialog();
    EnableFactors();
    return focus;
}

// A listed id with no control in the template is skipped by the null test.
void CDesignSetDlg::EnableFactors()
{
    for (UINT id : m_commonFactors)
        if (CWnd* field = GetDlgItem(id))
            field->EnableWindow(m_bAllCommon == 0);
}

// ---- steel column ----

CSClmSetDlg::CSClmSetDlg(CWnd* parent) : CDesignSetDlg(SetIds().steelColumn, CommonFactors(true, true), parent) {}

// The order of exchange follows the template: factors, cold-formed tube radios, kAe, web radios,
// then kAs for X and Y.
void CSClmSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const DesignSetDlgIds& ids = SetIds();
    ExchangeColumnFactors(pDX, m_bAllCommon, m_dFactor);
    DDX_Radio(pDX, ids.stkr, m_nStkrIncrease);
    ExchangeRange(pDX, ids.tensionAreaLoss, m_dTensionAreaLoss, 0, kLossHighest);
    DDX_Radio(pDX, ids.webEnd, m_nWebModulus);
    ExchangeRange(pDX, ids.shearLoss[0], m_dShearAreaLoss[0], 0, kLossHighest);
    ExchangeRange(pDX, ids.shearLoss[1], m_dShearAreaLoss[1], 0, kLossHighest);
}

// The shear losses are copied by hand because the dialog keeps them in an array, while the record
// keeps separate X and Y members.
bool EditSClmSet(CSClmSet& r, CWnd* parent)
{
    CSClmSetDlg dlg(parent);
    const auto factors = ColumnFactorsOf(r);
    ShowColumnFactors(factors, dlg.m_dFactor);
    dlg.m_dShearAreaLoss[0] = r.m_dShearAreaLossX;
    dlg.m_dShearAreaLoss[1] = r.m_dShearAreaLossY;
    using D = CSClmSetDlg;
    using R = CSClmSet;
    // On a false result the function returns before the factors and shear losses are stored, so
    // those parts of the record keep their old values.
    if (!RunOnFields(dlg, r, Shown(&D::m_nStkrIncrease, &R::m_nStkrIncrease),
                     Shown(&D::m_dTensionAreaLoss, &R::m_dTensionAreaLoss),
                     Shown(&D::m_nWebModulus, &R::m_nWebModulus)))
        return false;
    // Only reached on OK; the box decides whether the first factor fills all six.
    StoreColumnFactors(factors, dlg.m_dFactor, dlg.m_bAllCommon != 0);
    r.m_dShearAreaLossX = dlg.m_dShearAreaLoss[0];
    r.m_dShearAreaLossY = dlg.m_dShearAreaLoss[1];
    return true;
}

// ---- steel beam ----

CSGrdSetDlg::CSGrdSetDlg(CWnd* parent) : CDesignSetDlg(SetIds().steelBeam, CommonFactors(false, true), parent) {}

// The bolt diameter is held to 16 to 24; the other fields follow the template's layout order.
void CSGrdSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const DesignSetDlgIds& ids = SetIds();
    ExchangeBeamFactors(pDX, m_bAllCommon, m_dFactor);
    DDX_Radio(pDX, ids.flangeEnd, m_nFlangeEnd);
    DDX_Radio(pDX, ids.webEndJoint, m_nWebEnd);
    DDX_Radio(pDX, ids.flangeSplice, m_nFlangeSplice);
    DDX_Radio(pDX, ids.webSplice, m_nWebSplice);
    DDX_Text(pDX, ids.bolt, m_nBoltDiameter);
    DDV_MinMaxInt(pDX, m_nBoltDiameter, 16, 24);
    DDX_Radio(pDX, ids.webEnd, m_nWebModulusEnd);
    DDX_Radio(pDX, ids.webJoint, m_nWebModulusSplice);
    ExchangeRange(pDX, ids.shearLoss[0], m_dShearAreaLossEnd, 0, kLossHighest);
    ExchangeRange(pDX, ids.shearLoss[1], m_dShearAreaLossSplice, 0, kLossHighest);
    DDX_Check(pDX, ids.axialConsidered, m_bAxialForce);
    DDX_Check(pDX, ids.lkEqualsLb, m_bLkEqualsLb);
}

// The factors go through a pointer table so the same three pointers serve both loading and
// storing.
bool EditSGrdSet(CSGrdSet& r, CWnd* parent)
{
    CSGrdSetDlg dlg(parent);
    double* f[3] = {&r.m_dFactorBending, &r.m_dFactorShear, &r.m_dFactorAxial};
    for (int k = 0; k < 3; ++k)
        dlg.m_dFactor[k] = *f[k];
    // The record keeps 1 for bolted; the dialog's first button is "ボルト".
    BYTE* joints[4] = {&r.m_byFlangeEndBolted, &r.m_byWebEndBolted, &r.m_byFlangeJointBolted, &r.m_byWebJointBolted};
    // Example: a record byte of 1 shows as choice 0 (bolt); a byte of 0 shows as choice 1 (weld).
    int* choices[4] = {&dlg.m_nFlangeEnd, &dlg.m_nWebEnd, &dlg.m_nFlangeSplice, &dlg.m_nWebSplice};
    for (int k = 0; k < 4; ++k)
        *choices[k] = *joints[k] != 0 ? 0 : 1;
    using D = CSGrdSetDlg;
    using R = CSGrdSet;
    // The dialog's "Splice" members pair with the record's "Joint" members, and the int check
    // states pair with the record's BYTE flags.
    if (!RunOnFields(dlg, r, Shown(&D::m_nBoltDiameter, &R::m_nBoltDiameter),
                     Shown(&D::m_nWebModulusEnd, &R::m_nWebModulusEnd),
                     Shown(&D::m_nWebModulusSplice, &R::m_nWebModulusJoint),
                     Shown(&D::m_dShearAreaLossEnd, &R::m_dShearAreaLossEnd),
                     Shown(&D::m_dShearAreaLossSplice, &R::m_dShearAreaLossJoint),
                     Shown(&D::m_bAxialForce, &R::m_byAxialForce), Shown(&D::m_bLkEqualsLb, &R::m_byLkEqualsLb)))
        return false;
    for (int k = 0; k < 3; ++k)
        *f[k] = dlg.m_dFactor[k];
    // Example: 1.2, 1.5 and 1.0 entered with the box set are stored as 1.2, 1.2 and 1.2.
    ShareFirstFactor(dlg.m_bAllCommon != 0, *f[0], {f[1], f[2]});
    // A choice of −1 (no button of the pair checked) leaves the record's byte as it was; 0 stores
    // 1 and 1 stores 0.
    for (int k = 0; k < 4; ++k)
        if (*choices[k] >= 0)
            *joints[k] = *choices[k] == 0 ? 1 : 0;
    return true;
}

// ---- steel brace ----

CSBrcSetDlg::CSBrcSetDlg(CWnd* parent) : CDesignSetDlg(SetIds().steelBrace, {}, parent) {}

// The only factor here is the axial one, exchanged under factorX[2], which is the id FactorGroup
// gives its single row (firstRow 2).
void CSBrcSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const DesignSetDlgIds& ids = SetIds();
    ExchangeFactor(pDX, ids.factorX[2], m_dFactorAxial);
    ExchangeRange(pDX, ids.compressionLoss, m_dCompressionAreaLoss, 0, kLossHighest);
    ExchangeRange(pDX, ids.tensionLoss, m_dTensionAreaLoss, 0, kLossHighest);
}

// Every brace field maps one to one, so the whole edit is one RunOnFields call.
bool EditSBrcSet(CSBrcSet& r, CWnd* parent)
{
    CSBrcSetDlg dlg(parent);
    using D = CSBrcSetDlg;
    using R = CSBrcSet;
    return RunOnFields(dlg, r, Shown(&D::m_dFactorAxial, &R::m_dFactorAxial),
                       Shown(&D::m_dCompressionAreaLoss, &R::m_dCompressionAreaLoss),
                       Shown(&D::m_dTensionAreaLoss, &R::m_dTensionAreaLoss));
}

// ---- RC column ----

CRClmSetDlg::CRClmSetDlg(CWnd* parent) : CDesignSetDlg(SetIds().rcColumn, CommonFactors(true, true), parent) {}

void CRClmSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const DesignSetDlgIds& ids = SetIds();
    ExchangeColumnFactors(pDX, m_bAllCommon, m_dFactor);
    DDX_Radio(pDX, ids.shearFormula, m_nShearFormula);
    ExchangeFactor(pDX, ids.n, m_dN);
    ExchangeFactor(pDX, ids.alpha, m_dAlpha);
    ExchangeFactor(pDX, ids.alpha1, m_dAlpha1);
    ExchangeFactor(pDX, ids.alpha2, m_dAlpha2);
}

// Same path as the steel column, but without the shear-loss fields, which this record lacks.
bool EditRClmSet(CRClmSet& r, CWnd* parent)
{
    CRClmSetDlg dlg(parent);
    const auto factors = ColumnFactorsOf(r);
    ShowColumnFactors(factors, dlg.m_dFactor);
    using D = CRClmSetDlg;
    using R = CRClmSet;
    if (!RunOnFields(dlg, r, Shown(&D::m_nShearFormula, &R::m_nShearFormula), Shown(&D::m_dN, &R::m_dN),
                     Shown(&D::m_dAlpha, &R::m_dAlpha), Shown(&D::m_dAlpha1, &R::m_dAlpha1),
                     Shown(&D::m_dAlpha2, &R::m_dAlpha2)))
        return false;
    // Only reached on OK.
    StoreColumnFactors(factors, dlg.m_dFactor, dlg.m_bAllCommon != 0);
    return true;
}

// ---- RC beam ----

CRGrdSetDlg::CRGrdSetDlg(CWnd* parent) : CDesignSetDlg(SetIds().rcBeam, CommonFactors(false, false), parent) {}

// The slab bar area and yield may be 0; the other reals are factors and must be at least 1.
void CRGrdSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const DesignSetDlgIds& ids = SetIds();
    ExchangeBeamFactors(pDX, m_bAllCommon, m_dFactor);
    DDX_Radio(pDX, ids.shearFormula, m_nShearFormula);
    ExchangeFactor(pDX, ids.n, m_dN);
    ExchangeFactor(pDX, ids.alpha, m_dAlpha);
    ExchangeRange(pDX, ids.slabBars, m_dSlabBarArea, 0, kFactorHighest);
    ExchangeRange(pDX, ids.slabYield, m_dSlabBarYield, 0, kFactorHighest);
    ExchangeFactor(pDX, ids.deflection, m_dDeflectionFactor);
}

// The axial field is filled with 1.0 for display only and is never read back. Only bending and
// shear are stored.
bool EditRGrdSet(CRGrdSet& r, CWnd* parent)
{
    CRGrdSetDlg dlg(parent);
    dlg.m_dFactor[0] = r.m_dFactorBending;
    dlg.m_dFactor[1] = r.m_dFactorShear;
    dlg.m_dFactor[2] = 1.0; // shown only: the axial force is never increased
    using D = CRGrdSetDlg;
    using R = CRGrdSet;
    if (!RunOnFields(dlg, r, Shown(&D::m_nShearFormula, &R::m_nShearFormula), Shown(&D::m_dN, &R::m_dN),
                     Shown(&D::m_dAlpha, &R::m_dAlpha), Shown(&D::m_dSlabBarArea, &R::m_dSlabBarArea),
                     Shown(&D::m_dSlabBarYield, &R::m_dSlabBarYield),
                     Shown(&D::m_dDeflectionFactor, &R::m_dDeflectionFactor)))
        return false;
    r.m_dFactorBending = dlg.m_dFactor[0];
    // With the box set, shear takes the bending factor, since shear is the only field the box
    // greys here.
    r.m_dFactorShear = dlg.m_bAllCommon != 0 ? dlg.m_dFactor[0] : dlg.m_dFactor[1];
    return true;
}

// The first cast that matches decides which dialog runs. A record of any other kind returns false,
// the same result as Cancel.
bool EditSetting(CSetting& record, CWnd* parent)
{
    if (auto* r = dynamic_cast<CSClmSet*>(&record))
        return EditSClmSet(*r, parent);
    if (auto* r = dynamic_cast<CSGrdSet*>(&record))
        return EditSGrdSet(*r, parent);
    if (auto* r = dynamic_cast<CSBrcSet*>(&record))
        return EditSBrcSet(*r, parent);
    if (auto* r = dynamic_cast<CRClmSet*>(&record))
        return EditRClmSet(*r, parent);
    if (auto* r = dynamic_cast<CRGrdSet*>(&record))
        return EditRGrdSet(*r, parent);
    return false;
}

// ---- templates ----

namespace {

using namespace tmpl;
using Controls = std::vector<ControlTemplate>;

// The label sits 2 units lower than the field to line up with its text, and the field starts right
// after the label's width.
void SetLabelledField(Controls& c, const wchar_t* label, UINT id, int x, int y, int labelWidth, int fieldWidth = 50)
{
    c.push_back(Label(label, x, y + 2, labelWidth));
    c.push_back(Field(id, x + labelWidth, y, fieldWidth));
}

// The group of the seismic increase factors: rows bending, shear, axial
// (those given), a column per direction, with or without "全て共通".
void FactorGroup(Controls& c, int x, int y, bool twoDirections, bool allCommon, int firstRow = 0, int rows = 3)
{
    static const wchar_t* const kRows[3] = {L"曲　　げ", L"せん断力", L"軸　　力"};
    const int height = 30 + rows * 14;
    c.push_back(Group(0xFFFF, L"地震時応力の割増し", x, y, twoDirections ? 180 : 124, height));
    if (allCommon)
        c.push_back(Check(SetIds().allCommon, L"全て共通", x + (twoDirections ? 116 : 62), y + 10, 56));
    if (twoDirections) {
        c.push_back(Label(L"X方向", x + 60, y + 22, 40));
        c.push_back(Label(L"Y方向", x + 116, y + 22, 40));
    }
    for (int k = 0; k < rows; ++k) {
        const int row = firstRow + k, ry = y + 32 + k * 14;
        c.push_back(Label(kRows[row], x + 8, ry + 2, 48));
        c.push_back(Field(SetIds().factorX[row], x + 58, ry, 50));
        if (twoDirections)
            c.push_back(Field(SetIds().factorY[row], x + 114, ry, 50));
    }
}

// A group of radio buttons from the first id, one under the other.
void RadioGroup(Controls& c, const wchar_t* title, UINT first, std::initializer_list<const wchar_t*> texts, int x,
                int y, int width)
{
    // The group's height is 16 plus 12 per button, so four buttons give 64.
    c.push_back(Group(0xFFFF, title, x, y, width, 16 + static_cast<int>(texts.size()) * 12));
    int k = 0;
    for (const wchar_t* t : texts) {
        // Ids run on from the first, and only the first button carries the group flag, so
        // DDX_Radio counts the buttons from it as indices 0, 1, 2 and so on.
        c.push_back(Radio(first + static_cast<UINT>(k), t, x + 8, y + 12 + k * 12, k == 0, width - 16));
        ++k;
    }
}

// The disabled group of the bending-moment positions.
void MomentPositionGroup(Controls& c, int x, int y)
{
    static const wchar_t* const kRowNames[3] = {L"長　期", L"短期算定用：長期", L"短期算定用：地震"};
    static const wchar_t* const kPlaces[3] = {L"節点（軸心）", L"剛域", L"フェイス"};
    c.push_back(Group(0xFFFF, L"曲げモーメント算定位置", x, y, 370, 56));
    for (int r = 0; r < 3; ++r) {
        const int ry = y + 12 + r * 14;
        c.push_back(Label(kRowNames[r], x + 8, ry, 80));
        for (int k = 0; k < 3; ++k)
            c.push_back(Control(ControlKind::RadioButton, SetIds().momentPositions[r] + static_cast<UINT>(k),
                                kPlaces[k], x + 96 + k * 90, ry, 86, 10, WS_DISABLED | (k == 0 ? WS_GROUP : 0)));
    }
}

// Shared by the column web group and both beam web groups; their order sets the radio index stored
// in the web-modulus members.
const wchar_t* const kWebChoices[3] = {L"考慮する", L"ｽｶﾗｯﾌﾟ欠損を考慮する", L"考慮しない"};

// Lays out the steel column dialog: factors and tube radios on the left, kAe, web radios and kAs
// on the right, the moment positions below them.
void RegisterSteelColumnTemplate()
{
    const DesignSetDlgIds& ids = SetIds();
    Controls c;
    FactorGroup(c, 8, 6, true, true);
    RadioGroup(c, L"冷間成形角形鋼管応力の割増し（地震）", ids.stkr,
               {L"割増さない", L"内ダイヤフラムの割増率", L"通し（外）ダイヤフラムの割増率", L"STKR材の柱脚のみ割増す"},
               8, 86, 180);
    c.push_back(Label(L"引張断面積低減率 kAe", 196, 8, 120));
    c.push_back(Field(ids.tensionAreaLoss, 196, 20, 50));
    c.push_back(Label(L"％   kAe＝(1.0－入力値/100)", 250, 22, 130));
    RadioGroup(c, L"Ｈ形綱の断面係数へのウェブ考慮", ids.webEnd, {kWebChoices[0], kWebChoices[1], kWebChoices[2]}, 196,
               38, 182);
    c.push_back(Group(0xFFFF, L"せん断断面積低減率 kAs", 196, 94, 182, 50));
    SetLabelledField(c, L"X方向", ids.shearLoss[0], 204, 106, 36);
    SetLabelledField(c, L"Ｙ方向", ids.shearLoss[1], 204, 122, 36);
    c.push_back(Label(L"％   kAs＝(1.0－入力値/100)", 294, 114, 80, 20));
    MomentPositionGroup(c, 8, 152);
    AddOkCancelHelp(c, 210, 214);
    RegisterDialogTemplate(Page(ids.steelColumn, L"鉄骨造柱", CSize(386, 234), std::move(c)));
}

// The joint radios are laid by hand with "ボルト" first and flagged as the start of each pair. Index
// 0 is bolt, which is the index EditSGrdSet converts to a record byte of 1.
void RegisterSteelBeamTemplate()
{
    const DesignSetDlgIds& ids = SetIds();
    Controls c;
    FactorGroup(c, 8, 6, false, true);
    c.push_back(Group(0xFFFF, L"接合方法（Ｈ形鋼のみ参照されます）", 140, 6, 238, 72));
    c.push_back(Label(L"フランジ", 196, 16, 80));
    c.push_back(Label(L"ウェブ", 290, 16, 80));
    const struct {
        const wchar_t* place;
        UINT flange, web;
    } rows[2] = {{L"端　部", ids.flangeEnd, ids.webEndJoint}, {L"継　手", ids.flangeSplice, ids.webSplice}};
    for (int r = 0; r < 2; ++r) {
        const int ry = 30 + r * 22;
        c.push_back(Label(rows[r].place, 148, ry, 40));
        c.push_back(Radio(rows[r].flange, L"ボルト", 196, ry, true, 40));
        c.push_back(Radio(rows[r].flange + 1, L"溶接", 238, ry, false, 40));
        c.push_back(Radio(rows[r].web, L"ボルト", 290, ry, true, 40));
        c.push_back(Radio(rows[r].web + 1, L"溶接", 332, ry, false, 40));
    }
    SetLabelledField(c, L"ボルト径", ids.bolt, 8, 84, 40, 40);
    RadioGroup(c, L"Ｈ形綱の断面係数へのウェブ考慮（端部）", ids.webEnd,
               {kWebChoices[0], kWebChoices[1], kWebChoices[2]}, 8, 100, 180);
    RadioGroup(c, L"Ｈ形綱の断面係数へのウェブ考慮（継手）", ids.webJoint,
               {kWebChoices[0], kWebChoices[1], kWebChoices[2]}, 196, 100, 182);
    c.push_back(Group(0xFFFF, L"Ｈ形綱のせん断面積低減率 kAs", 8, 156, 370, 30));
    SetLabelledField(c, L"端部", ids.shearLoss[0], 16, 168, 30);
    SetLabelledField(c, L"継手", ids.shearLoss[1], 110, 168, 30);
    c.push_back(Label(L"％   kAs＝(1.0－入力値/100)", 200, 170, 170));
    c.push_back(Label(L"軸力の考慮", 8, 194, 50));
    c.push_back(Check(ids.axialConsidered, L"考慮する", 60, 194, 60));
    c.push_back(Check(ids.lkEqualsLb, L"lk=lb", 130, 194, 60));
    MomentPositionGroup(c, 8, 208);
    AddOkCancelHelp(c, 210, 270);
    RegisterDialogTemplate(Page(ids.steelBeam, L"鉄骨造はり", CSize(386, 290), std::move(c)));
}

// The factor group holds only the axial row and has no "全て共通" box, which matches the brace's empty
// list of fields to grey.
void RegisterSteelBraceTemplate()
{
    const DesignSetDlgIds& ids = SetIds();
    Controls c;
    FactorGroup(c, 8, 6, false, false, 2, 1);
    c.push_back(Group(0xFFFF, L"断面積低減率 kAec,kAet", 8, 56, 260, 46));
    SetLabelledField(c, L"圧縮断面欠損率", ids.compressionLoss, 16, 68, 64);
    c.push_back(Label(L"％   kAec＝(1.0－入力値/100)", 134, 70, 130));
    SetLabelledField(c, L"引張断面欠損率", ids.tensionLoss, 16, 84, 64);
    c.push_back(Label(L"％   kAet＝(1.0－入力値/100)", 134, 86, 130));
    AddOkCancelHelp(c, 100, 110);
    RegisterDialogTemplate(Page(ids.steelBrace, L"鉄骨造ブレース", CSize(276, 130), std::move(c)));
}

void RegisterRcColumnTemplate()
{
    const DesignSetDlgIds& ids = SetIds();
    Controls c;
    FactorGroup(c, 8, 6, true, true);
    RadioGroup(c, L"設計用せん断力式（地震）", ids.shearFormula,
               {L"QSd=QL + n・QE", L"QSd=α・ΣcMy/h'", L"QSd=min(①式、②式)"}, 196, 6, 182);
    SetLabelledField(c, L"ｎ＝", ids.n, 204, 62, 20);
    SetLabelledField(c, L"α＝", ids.alpha, 290, 62, 20);
    c.push_back(Group(0xFFFF, L"My計算に考慮するパラメータ", 8, 86, 370, 30));
    SetLabelledField(c, L"軸力倍率α1", ids.alpha1, 16, 98, 56);
    SetLabelledField(c, L"主筋強度倍率α2", ids.alpha2, 190, 98, 70);
    MomentPositionGroup(c, 8, 122);
    AddOkCancelHelp(c, 210, 184);
    RegisterDialogTemplate(Page(ids.rcColumn, L"鉄筋コンクリート造柱", CSize(386, 204), std::move(c)));
}

// The disabling loop has to run after FactorGroup, because it searches the controls FactorGroup
// has just added for the axial field's id.
void RegisterRcBeamTemplate()
{
    const DesignSetDlgIds& ids = SetIds();
    Controls c;
    FactorGroup(c, 8, 6, false, true);
    // The axial factor is shown, never edited.
    for (ControlTemplate& t : c)
        if (t.id == ids.factorX[2])
            t.style |= WS_DISABLED;
    RadioGroup(c, L"設計用せん断力式（地震）", ids.shearFormula,
               {L"QSd = QL + n・QE", L"QSd = Qo+α・ΣBMy/l'", L"QSd = min(①式、②式)"}, 140, 6, 238);
    SetLabelledField(c, L"ｎ＝", ids.n, 148, 62, 20);
    SetLabelledField(c, L"α＝", ids.alpha, 240, 62, 20);
    c.push_back(Group(0xFFFF, L"BMy計算に考慮するスラブ筋", 8, 86, 370, 30));
    SetLabelledField(c, L"sAt", ids.slabBars, 16, 98, 24);
    c.push_back(Label(L"cm^2", 94, 100, 30));
    SetLabelledField(c, L"sσy", ids.slabYield, 190, 98, 24);
    c.push_back(Label(L"N/mm^2", 268, 100, 40));
    SetLabelledField(c, L"撓み検討用倍率", ids.deflection, 8, 124, 70);
    MomentPositionGroup(c, 8, 142);
    AddOkCancelHelp(c, 210, 204);
    RegisterDialogTemplate(Page(ids.rcBeam, L"鉄筋コンクリート造はり", CSize(386, 224), std::move(c)));
}

} // namespace

void zuvui::RegisterDesignSetDlgs(const DesignSetDlgIds& ids)
{
    // The ids are stored before the templates are built, since every builder below reads them
    // through SetIds.
    RegisteredDesignSetIds() = ids;
    RegisterSteelColumnTemplate();
    RegisterSteelBeamTemplate();
    RegisterSteelBraceTemplate();
    RegisterRcColumnTemplate();
    RegisterRcBeamTemplate();
}
