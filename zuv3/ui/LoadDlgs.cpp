/*
 * Opens the load dialogs on a record and writes the result back. Each EditXValues fills its dialog
 * from a load record, dividing stored values by the current unit factors on the way in and
 * multiplying them back on OK, and returns whether the user pressed OK. Each EditX looks up the
 * indexed record, edits a copy with the matching EditXValues, and only on OK passes the copy to
 * StoreRecordEdit, whose callback replaces the document's record and raises the basic-load count
 * from its load number. The member-load, floor-load and floor-framing stores first call
 * DeletePieces or DeleteGenerated on the record being replaced, and the member load is placed
 * again afterwards.
 */
#include "zuv3/ui/LoadDlgs.h"

#include "framework/base/Services.h"
#include "framework/base/Util.h"
#include "framework/ui/Controls.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/NDisp.h"
#include "framework/base/TextUtil.h"
#include "zuv3/resources/strings/LoadsIds.h"
#include "zuv3/resources/strings/WallsIds.h"
#include "zuv_ui/DialogFields.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>

using namespace zuv3ui;
using namespace dlgfields;

namespace {

// Upper bound of each floor-framing ratio field; since ratios are stored in ten-thousandths, the
// largest stored value is 9990.
constexpr double kMaxRatio = 0.999;

// Stored values are divided by these factors for display and multiplied by them on OK, so a factor
// of 1000 shows a stored 5000 as 5 and stores a typed 5 as 5000.
double ForceFactor() { return UnitSystem::Factor(UnitSystem::Force); }
double MomentFactor() { return UnitSystem::Factor(UnitSystem::Moment); }

// Exchanges the name text and limits it to length characters through DDV_MaxChars.
void DDX_Name(CDataExchange* pDX, UINT id, CString& name, int length)
{
    DDX_Text(pDX, id, name);
    DDV_MaxChars(pDX, name, length);
}

// The display factor of each CMQ slot: forces for N, Qy, Qz, moments for
// T, My, Mz of both ends and the three mid-span values.
double CmqFactor(int slot)
{
    // Slots 0 to 5 are end i and 6 to 11 end j, so slot 7 gives k 1 (end j's Qy, a force), slot 9
    // gives k 3 (a moment), and every slot from 12 up is a moment.
    const int k = slot % 6;
    return slot < 12 && k < 3 ? ForceFactor() : MomentFactor();
}

// The slots of the member load's fixed-end forces in the order of the
// dialog's direct fields: both ends, then Tc, Myc and Mzc.
constexpr int kDirectCount = 15;
// Direct field k of the dialog reads and writes slot kDirectSlots[k] of m_Cmq.
constexpr int kDirectSlots[kDirectCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, kCmqTc, kCmqMyc, kCmqMzc};

// Stores the record's new values into the document's record (its load
// number raising the basic-load count within the edit).
template <class T, auto LoadNo>
BOOL StoreLoadEdit(CZUV3Doc& doc, int index, int gridKind, unsigned refresh, const T& changed)
{
    // LoadNo is a pointer to the record's load-number member, so one template serves records whose
    // number fields have different names.
    return StoreRecordEdit<T>(doc, index, gridKind, refresh, [&](T& r, DocumentEdit& edit) {
        // The whole record is replaced by the edited copy first, so the count is raised from the
        // new load number.
        r = changed;
        doc.RaiseBasicLoadCount(edit, r.*LoadNo);
    });
}

} // namespace

// ---- nodal load ----

bool EditNLoadValues(CZUV3Doc&, CNLoad& load, CWnd* parent)
{
    CNLoadDlg dlg(parent);
    dlg.m_nLoadNo = load.m_nLoadCase;
    // Entries 0 to 2 are forces and 3 to 5 moments, each shown in its current unit.
    for (int i = 0; i < 6; ++i)
        dlg.m_dValue[i] = load.m_dLoad[i] / (i < 3 ? ForceFactor() : MomentFactor());
    dlg.m_strForceUnit = UnitSystem::Label(UnitSystem::Force);
    dlg.m_strMomentUnit = UnitSystem::Label(UnitSystem::Moment);
    if (dlg.DoModal() != IDOK)
        return false;
    load.m_nLoadCase = dlg.m_nLoadNo;
    // The inverse conversion is applied only on OK; Cancel returns before the record is touched.
    for (int i = 0; i < 6; ++i)
        load.m_dLoad[i] = dlg.m_dValue[i] * (i < 3 ? ForceFactor() : MomentFactor());
    return true;
}

BOOL EditNLoad(CZUV3Doc& doc, int index, CWnd* parent)
{
    // A record that cannot be found ends the edit with FALSE without opening the dialog.
    const CNLoad* load = doc.PeekRecord<CNLoad>(index);
    if (!load)
        return FALSE;
    // The dialog works on a copy, so Cancel leaves the document untouched.
    CNLoad changed(*load);
    if (!EditNLoadValues(doc, changed, parent))
        return FALSE;
    return StoreLoadEdit<CNLoad, &CNLoad::m_nLoadCase>(doc, index, CZUV3Doc::kGridNodalLoads, 0, changed);
}

// ---- forced displacement ----

bool EditNDispValues(CZUV3Doc&, CNDisp& disp, CWnd* parent)
{
    CNDispDlg dlg(parent);
    dlg.m_nLoadNo = disp.m_nLoadNo;
    // The six displacements are copied both ways without any unit conversion.
    std::copy(std::begin(disp.m_dDisplacement), std::end(disp.m_dDisplacement), dlg.m_dValue);
    if (dlg.DoModal() != IDOK)
        return false;
    disp.m_nLoadNo = dlg.m_nLoadNo;
    std::copy(dlg.m_dValue, dlg.m_dValue + 6, disp.m_dDisplacement);
    return true;
}

BOOL EditNDisp(CZUV3Doc& doc, int index, CWnd* parent)
{
    const CNDisp* disp = doc.PeekRecord<CNDisp>(index);
    if (!disp)
        return FALSE;
    CNDisp changed(*disp);
    if (!EditNDispValues(doc, changed, parent))
        return FALSE;
    return StoreLoadEdit<CNDisp, &CNDisp::m_nLoadNo>(doc, index, CZUV3Doc::kGridForcedDisplacements, 0, changed);
}

// ---- rigid-floor load ----

CGLoadDlg::CGLoadDlg(CWnd* parent) : CLoadNumberDlg(IDD_GLOAD, parent) {}

BOOL CGLoadDlg::OnInitDialog()
{
    // The group list is filled before the base initialization, whose data exchange selects
    // m_nGroup in it.
    if (auto* combo = GetDlgItemAs<CComboBox>(IDC_GLOAD_GROUP))
        for (const CString& group : m_groups)
            combo->AddString(group);
    return CLoadNumberDlg::OnInitDialog();
}

void CGLoadDlg::DoDataExchange(CDataExchange* pDX)
{
    CLoadNumberDlg::DoDataExchange(pDX);
    DDX_Name(pDX, IDC_LOAD_NAME, m_strName, CGLoad::kNameLength);
    DDX_CBIndex(pDX, IDC_GLOAD_GROUP, m_nGroup);
    DDX_Value(pDX, IDC_GLOAD_PX, m_dPx);
    DDX_Value(pDX, IDC_GLOAD_PY, m_dPy);
    DDX_Text(pDX, IDC_LOAD_UNIT, m_strForceUnit);
    // Only the two positions are range-checked; the forces accept any value.
    DDX_Value(pDX, IDC_GLOAD_LX, m_dLx, -dlgfields::kLengthLimit, dlgfields::kLengthLimit);
    DDX_Value(pDX, IDC_GLOAD_LY, m_dLy, -dlgfields::kLengthLimit, dlgfields::kLengthLimit);
}

bool EditGLoadValues(CZUV3Doc& doc, CGLoad& load, CWnd* parent)
{
    CGLoadDlg dlg(parent);
    dlg.m_strName = load.GetName();
    dlg.m_nLoadNo = load.m_nLoadCase;
    // Groups are listed in document order and numbered from 1, so a first group named A shows as
    // "1:A" and a list index equals the group's record index, which m_nGroup stores directly.
    doc.ForEachRecord<CGroup>([&dlg](const CGroup& g, int i) {
        CString item;
        item.Format(L"%i:%s", i + 1, static_cast<const wchar_t*>(g.GetName()));
        dlg.m_groups.push_back(item);
    });
    dlg.m_nGroup = load.m_nGroup;
    dlg.m_dPx = load.m_dFx / ForceFactor();
    dlg.m_dPy = load.m_dFy / ForceFactor();
    // Positions are stored in hundredths of a centimetre: a stored 1234 shows as 12.34.
    dlg.m_dLx = load.m_nX / 100.0;
    dlg.m_dLy = load.m_nY / 100.0;
    dlg.m_strForceUnit = UnitSystem::Label(UnitSystem::Force);
    if (dlg.DoModal() != IDOK)
        return false;
    // The name is cut to kNameLength again when it is stored.
    load.m_strName = dlg.m_strName.Left(CGLoad::kNameLength);
    load.m_nLoadCase = dlg.m_nLoadNo;
    load.m_nGroup = dlg.m_nGroup;
    // Rounded back to hundredths, so a typed 12.34 stores as 1234.
    load.m_nX = RoundToInt(dlg.m_dLx * 100);
    load.m_nY = RoundToInt(dlg.m_dLy * 100);
    load.m_dFx = dlg.m_dPx * ForceFactor();
    load.m_dFy = dlg.m_dPy * ForceFactor();
    return true;
}

BOOL EditGLoad(CZUV3Doc& doc, int index, CWnd* parent)
{
    const CGLoad* load = doc.PeekRecord<CGLoad>(index);
    if (!load)
        return FALSE;
    CGLoad changed(*load);
    if (!EditGLoadValues(doc, changed, parent))
        return FALSE;
    return StoreLoadEdit<CGLoad, &CGLoad::m_nLoadCase>(doc, index, CZUV3Doc::kGridRigidFloorLoads, 0, changed);
}

// ---- member load ----

bool EditMLoadValues(CZUV3Doc&, CMLoad& load, CWnd* parent)
{
    CMLoadDlg dlg(parent);
    dlg.m_nLoadNo = load.m_nLoadCase;
    // An out-of-range stored type is shown as the nearest valid one and, since the type is written
    // back unconditionally, is stored that way on OK.
    dlg.m_nType = std::clamp<int>(load.m_nType, 0, CMLoad::kTypeCount - 1);
    // A free direction vector has no item: the list shows none and keeps it.
    dlg.m_nDirection = load.m_nDirection >= 0 && load.m_nDirection <= CMLoad::kMemberZ ? load.m_nDirection : -1;
    // Each fixed-end value goes through its kDirectSlots entry so that it gets the force or moment
    // factor of its own slot.
    for (int k = 0; k < kDirectCount; ++k)
        dlg.m_dDirect[k] = load.m_Cmq[kDirectSlots[k]] / CmqFactor(kDirectSlots[k]);
    // The remaining parameters are filled and read back by the record's own GetParameters and
    // SetParameters.
    load.GetParameters(dlg.m_dP);
    if (dlg.DoModal() != IDOK)
        return false;
    load.m_nLoadCase = dlg.m_nLoadNo;
    if (dlg.m_nDirection >= 0)
        load.m_nDirection = dlg.m_nDirection;
    load.m_nType = dlg.m_nType;
    for (int k = 0; k < kDirectCount; ++k)
        load.m_Cmq[kDirectSlots[k]] = dlg.m_dDirect[k] * CmqFactor(kDirectSlots[k]);
    load.SetParameters(dlg.m_dP);
    return true;
}

BOOL EditMLoad(CZUV3Doc& doc, int index, CWnd* parent)
{
    const CMLoad* load = doc.PeekRecord<CMLoad>(index);
    if (!load)
        return FALSE;
    CMLoad changed(*load);
    if (!EditMLoadValues(doc, changed, parent))
        return FALSE;
    return StoreRecordEdit<CMLoad>(doc, index, CZUV3Doc::kGridMemberLoads, kRefreshMemberGraph,
                                   [&](CMLoad& r, DocumentEdit& edit) {
                                       // The old placement of the document's record is removed
                                       // before the copy overwrites it.
                                       r.DeletePieces();
                                       r = changed;
                                       doc.RaiseBasicLoadCount(edit, r.m_nLoadCase);
                                       // A load that cannot be placed is still stored; the user is
                                       // only shown a message.
                                       if (!r.PlaceAfterEdit(doc))
                                           AfxMessageBox(strid::kMemberLoadUnplaced, MB_OK);
                                   });
}

// ---- temperature load ----

bool EditTLoadValues(CZUV3Doc&, CTLoad& load, CWnd* parent)
{
    CTLoadDlg dlg(parent);
    dlg.m_nLoadNo = load.m_nLoadCase;
    // Dialog slots 0 to 5 map to depth, width, reference, upper, lower and side, with no unit
    // conversion.
    double* fields[6] = {&load.m_dDepth, &load.m_dWidth, &load.m_dReference,
                         &load.m_dUpper, &load.m_dLower, &load.m_dSide};
    for (int k = 0; k < 6; ++k)
        dlg.m_dValue[k] = *fields[k];
    if (dlg.DoModal() != IDOK)
        return false;
    load.m_nLoadCase = dlg.m_nLoadNo;
    for (int k = 0; k < 6; ++k)
        *fields[k] = dlg.m_dValue[k];
    return true;
}

BOOL EditTLoad(CZUV3Doc& doc, int index, CWnd* parent)
{
    const CTLoad* load = doc.PeekRecord<CTLoad>(index);
    if (!load)
        return FALSE;
    CTLoad changed(*load);
    if (!EditTLoadValues(doc, changed, parent))
        return FALSE;
    return StoreLoadEdit<CTLoad, &CTLoad::m_nLoadCase>(doc, index, CZUV3Doc::kGridTemperatureLoads, 0, changed);
}

// ---- floor load ----

CSLoadDlg::CSLoadDlg(CWnd* parent) : CLoadNumberDlg(IDD_SLOAD, parent) {}

BOOL CSLoadDlg::OnInitDialog()
{
    // Both lists are filled before the base initialization exchanges their indices.
    FillCombo(*this, IDC_LOAD_DIRECTION, {L"基準系 X-", L"基準系 Y-", L"基準系 Z-", L"面法線"});
    FillCombo(*this, IDC_SLOAD_TRANSFER, {L"0:両方向伝達", L"1:X方向伝達", L"2:Y方向伝達"});
    return CLoadNumberDlg::OnInitDialog();
}

void CSLoadDlg::DoDataExchange(CDataExchange* pDX)
{
    CLoadNumberDlg::DoDataExchange(pDX);
    DDX_Name(pDX, IDC_LOAD_NAME, m_strName, CSLoad::kNameLength);
    DDX_CBIndex(pDX, IDC_LOAD_DIRECTION, m_nDirection);
    // The opening ratio must lie between 0 and 1.
    DDX_Value(pDX, IDC_SLOAD_OPENING, m_dOpening, 0, 1);
    DDX_CBIndex(pDX, IDC_SLOAD_TRANSFER, m_nTransfer);
    DDX_Text(pDX, IDC_LOAD_UNIT, m_strUnit);
    DDX_Value(pDX, IDC_SLOAD_LOAD, m_dLoad);
    DDX_Value(pDX, IDC_SLOAD_LOAD2, m_dLoad2);
}

bool EditSLoadValues(CZUV3Doc&, CSLoad& load, CWnd* parent)
{
    // One force-per-area factor serves both load values.
    const double area = UnitSystem::Factor(UnitSystem::ForcePerArea);
    CSLoadDlg dlg(parent);
    dlg.m_strName = load.GetName();
    dlg.m_nLoadNo = load.m_nLoadCase;
    dlg.m_nDirection = load.m_nDirection;
    dlg.m_dOpening = load.m_dOpeningRatio;
    dlg.m_nTransfer = load.m_nDistribution;
    dlg.m_strUnit = UnitSystem::Label(UnitSystem::ForcePerArea);
    // Only slots 0 and 3 of m_dLoad are shown and written back; the other slots keep their stored
    // values.
    dlg.m_dLoad = load.m_dLoad[0] / area;
    dlg.m_dLoad2 = load.m_dLoad[3] / area;
    if (dlg.DoModal() != IDOK)
        return false;
    load.SetName(dlg.m_strName);
    load.m_nLoadCase = dlg.m_nLoadNo;
    load.m_dOpeningRatio = dlg.m_dOpening;
    // A list without a choice keeps what was stored.
    if (dlg.m_nDirection >= 0)
        load.m_nDirection = dlg.m_nDirection;
    if (dlg.m_nTransfer >= 0)
        load.m_nDistribution = dlg.m_nTransfer;
    load.m_dLoad[0] = dlg.m_dLoad * area;
    load.m_dLoad[3] = dlg.m_dLoad2 * area;
    return true;
}

BOOL EditSLoad(CZUV3Doc& doc, int index, CWnd* parent)
{
    const CSLoad* load = doc.PeekRecord<CSLoad>(index);
    if (!load)
        return FALSE;
    CSLoad changed(*load);
    if (!EditSLoadValues(doc, changed, parent))
        return FALSE;
    return StoreRecordEdit<CSLoad>(doc, index, CZUV3Doc::kGridFloorLoads, 0, [&](CSLoad& r, DocumentEdit& edit) {
        // The old record's generated data is deleted before the edited copy replaces it.
        r.DeleteGenerated();
        r = changed;
        doc.RaiseBasicLoadCount(edit, r.m_nLoadCase);
    });
}

// ---- floor framing ----

CSlabDlg::CSlabDlg(CWnd* parent) : CLoadNumberDlg(IDD_SLAB, parent) {}

void CSlabDlg::DeclareCommands(CommandMap& map)
{
    CLoadNumberDlg::DeclareCommands(map);
    map.OnNotify(IDC_SLAB_BEAM_COUNT, CBN_SELCHANGE, [this] {
        // Every field takes part in the exchange before the count applies.
        for (UINT id : kSlabRatioControls)
            Enable(*this, id, true);
        for (UINT id : kSlabWeightControls)
            Enable(*this, id, true);
        // This reads every field, including the new count into m_nBeamCount, which EnableBeams
        // then uses to disable the unused beams.
        UpdateData(TRUE);
        EnableBeams();
    });
}

BOOL CSlabDlg::OnInitDialog()
{
    FillCombo(*this, IDC_LOAD_DIRECTION, {L"基準系 X", L"基準系 Y", L"基準系 Z", L"面法線"});
    FillCombo(*this, IDC_SLAB_BEAM_DIRECTION, {L"Ｘ方向", L"Ｙ方向"});
    FillCombo(*this, IDC_SLAB_BEAM_COUNT, {L"０本", L"１本", L"２本", L"３本", L"４本"});
    SetDlgItemText(IDC_SLAB_WEIGHT_GROUP, m_strWeightCaption);
    // EnableBeams runs after the base initialization because the exchange there sets m_nBeamCount;
    // the base's focus result is passed on unchanged.
    const BOOL focus = CLoadNumberDlg::OnInitDialog();
    EnableBeams();
    return focus;
}

void CSlabDlg::EnableBeams()
{
    // Beam k owns near ratio k, far ratio k+4 and weight k; with a count of 2, beams 0 and 1 are
    // enabled and beams 2 and 3 are disabled.
    for (int k = 0; k < 4; ++k) {
        const bool on = k < m_nBeamCount;
        Enable(*this, kSlabRatioControls[k], on);
        Enable(*this, kSlabRatioControls[k + 4], on);
        Enable(*this, kSlabWeightControls[k], on);
    }
}

void CSlabDlg::DoDataExchange(CDataExchange* pDX)
{
    CLoadNumberDlg::DoDataExchange(pDX);
    DDX_Name(pDX, IDC_LOAD_NAME, m_strName, CSlab::kNameLength);
    DDX_CBIndex(pDX, IDC_LOAD_DIRECTION, m_nDirection);
    DDX_CBIndex(pDX, IDC_SLAB_BEAM_DIRECTION, m_nBeamDirection);
    DDX_CBIndex(pDX, IDC_SLAB_BEAM_COUNT, m_nBeamCount);
    for (int k = 0; k < 4; ++k) {
        DDX_Text(pDX, kSlabCornerControls[k], m_nCorner[k]);
        // A corner accepts 0 up to the document's node count, with 0 meaning an unset corner.
        DDV_MinMaxInt(pDX, m_nCorner[k], 0, m_nNodeCount);
    }
    for (int k = 0; k < 8; ++k)
        DDX_Value(pDX, kSlabRatioControls[k], m_dRatio[k], 0, kMaxRatio);
    for (int k = 0; k < 4; ++k)
        DDX_Value(pDX, kSlabWeightControls[k], m_dWeight[k]);
}

bool EditSlabValues(CZUV3Doc& doc, CSlab& slab, CWnd* parent)
{
    const double perLength = UnitSystem::Factor(UnitSystem::ForcePerLength);
    CSlabDlg dlg(parent);
    dlg.m_strName = slab.GetName();
    ChoiceList words;
    LoadResStringList(strid::kSlabReportLabels, words);
    // The caption is the second entry of the report label list, or empty when the list has fewer
    // than two entries, followed by the per-length unit label.
    dlg.m_strWeightCaption.Format(L"%s:%s", words.GetCount() > 1 ? static_cast<const wchar_t*>(words[1]) : L"",
                                  static_cast<const wchar_t*>(UnitSystem::Label(UnitSystem::ForcePerLength)));
    dlg.m_nDirection = slab.m_nDirection;
    dlg.m_nLoadNo = slab.m_nLoadCase;
    // Any nonzero stored beam direction shows as Y.
    dlg.m_nBeamDirection = slab.m_byBeamDirection != 0 ? 1 : 0;
    dlg.m_nBeamCount = std::clamp<int>(slab.m_nBeamCount, 0, 4);
    for (int k = 0; k < 4; ++k) {
        // Ratios are stored in ten-thousandths: a stored 2500 shows as 0.25.
        dlg.m_dRatio[k] = slab.m_nRatio[k][0] / 10000.0;
        dlg.m_dRatio[k + 4] = slab.m_nRatio[k][1] / 10000.0;
        dlg.m_dWeight[k] = slab.m_dBeamWeight[k] / perLength;
        // Corners are stored from 0 and shown from 1, so a stored -1 shows as 0.
        dlg.m_nCorner[k] = slab.m_nCorner[k] + 1;
    }
    // The node count becomes the upper bound of the corner fields.
    dlg.m_nNodeCount = doc.m_ZUV.m_nNode;
    if (dlg.DoModal() != IDOK)
        return false;
    slab.SetName(dlg.m_strName);
    slab.m_nLoadCase = dlg.m_nLoadNo;
    if (dlg.m_nDirection >= 0)
        slab.m_nDirection = dlg.m_nDirection;
    slab.m_byBeamDirection = dlg.m_nBeamDirection != 0 ? CSlab::kBeamsAlongY : CSlab::kBeamsAlongX;
    slab.m_nBeamCount = std::clamp(dlg.m_nBeamCount, 0, 4);
    for (int k = 0; k < 4; ++k)
        slab.m_nCorner[k] = dlg.m_nCorner[k] - 1;
    // Only the first m_nBeamCount beams are written; the ratios and weights of the beams beyond
    // keep their stored values.
    for (int j = 0; j < slab.m_nBeamCount; ++j) {
        slab.m_nRatio[j][0] = RoundToInt(dlg.m_dRatio[j] * 10000);
        slab.m_nRatio[j][1] = RoundToInt(dlg.m_dRatio[j + 4] * 10000);
        slab.m_dBeamWeight[j] = dlg.m_dWeight[j] * perLength;
    }
    return true;
}

BOOL EditSlab(CZUV3Doc& doc, int index, CWnd* parent)
{
    const CSlab* slab = doc.PeekRecord<CSlab>(index);
    if (!slab)
        return FALSE;
    CSlab changed(*slab);
    if (!EditSlabValues(doc, changed, parent))
        return FALSE;
    return StoreRecordEdit<CSlab>(doc, index, CZUV3Doc::kGridFloorFramings, kRefreshAllViews,
                                  [&](CSlab& r, DocumentEdit& edit) {
                                      // The old record's generated data is deleted before the copy
                                      // replaces it, and every view is refreshed.
                                      r.DeleteGenerated();
                                      r = changed;
                                      doc.RaiseBasicLoadCount(edit, r.m_nLoadCase);
                                  });
}

// ---- node seismic loads ----

CNodeKDlg::CNodeKDlg(CWnd* parent) : CDialog(IDD_NODEK, parent) {}

// Exchanges the X and Y switches with their coefficients and load numbers, with no range checks.
void CNodeKDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_NODEK_X, m_bX);
    DDX_Check(pDX, IDC_NODEK_Y, m_bY);
    DDX_Text(pDX, IDC_NODEK_COEFF_X, m_dCoeffX);
    DDX_Text(pDX, IDC_NODEK_COEFF_Y, m_dCoeffY);
    DDX_Text(pDX, IDC_NODEK_LOAD_X, m_nLoadX);
    DDX_Text(pDX, IDC_NODEK_LOAD_Y, m_nLoadY);
}
