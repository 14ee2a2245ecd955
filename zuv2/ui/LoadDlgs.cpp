/*
 * Gives the plane program's four single-load dialogs their layouts and runs them on load records.
 * RegisterPlaneLoadDlgs fills one zuvui::LoadDlgLayouts with control numbers, value rows, ranges,
 * units and picture painters, and registers it. The Edit...Values functions run one dialog on a
 * record through RunLoadDialog, converting between stored values and the current unit system where
 * a value has a unit. The Edit... record edits wrap them in EditRecordCopy and store the changed
 * copy in one edit that also raises the basic load count.
 */
#include "zuv2/ui/LoadDlgs.h"

#include "framework/base/Services.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/resources/strings/LoadsIds.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_common/units/Units.h"
#include "zuv_ui/LoadDlgs.h"

#include <algorithm>
#include <iterator>

namespace zuv2 {

using namespace loaddlg;

namespace {

// The factor between stored and shown values: stored values are divided by it for the dialog and
// entered values are multiplied back. With a factor of 10, a stored 50 shows as 5 and an entered 5
// stores 50.
double PlaneForceFactor() { return UnitSystem::Factor(UnitSystem::Force); }
double PlaneMomentFactor() { return UnitSystem::Factor(UnitSystem::Moment); }

// The fixed-end force of each direct field of the member load (Nl, Ql, Cl,
// Mo, Nr, Qr, Cr) and whether it is a moment.
constexpr ForceSlot kDirectSlots[7] = {kNi, kQi, kCi, kMo, kNj, kQj, kCj};
constexpr bool kDirectIsMoment[7] = {false, false, true, true, false, false, true};

// k indexes kDirectSlots; for example, k = 3 is Mo and uses the moment factor, while k = 4 is Nr
// and uses the force factor.
double DirectFactor(int k) { return kDirectIsMoment[k] ? PlaneMomentFactor() : PlaneForceFactor(); }

// Stores the changed copy into the document's record, its load number
// raising the count of basic load cases within the same undo level.
template <class T, class LoadNo>
BOOL StorePlaneLoad(CZUV2Doc& doc, int index, int gridKind, const T& changed, LoadNo loadNo)
{
    // The whole record is replaced by the copy first, so RaiseBasicLoadCount reads the edited load
    // number.
    return StoreRecordEdit<T>(doc, index, gridKind, 0, [&](T& r, DocumentEdit&) {
        r = changed;
        doc.RaiseBasicLoadCount(r.*loadNo);
    });
}

} // namespace

void RegisterPlaneLoadDlgs()
{
    using zuvui::LoadUnit;
    using zuvui::LoadValueRow;
    zuvui::LoadDlgLayouts l;
    l.loadNumber = IDC_LOAD_NUMBER;
    l.loadSpin = IDC_LOAD_SPIN;

    // Each row gives a title, a control, the lower and upper limits, a unit kind and the control
    // that shows the unit's label.
    l.nodal = {IDD_NLOAD,
               L"節点荷重",
               L"荷重値",
               {{L"PX", kNLoadControls[0], -dlgfields::kValueLimit, dlgfields::kValueLimit, LoadUnit::Force,
                 IDC_NLOAD_PX_UNIT},
                {L"PZ", kNLoadControls[1], -dlgfields::kValueLimit, dlgfields::kValueLimit, LoadUnit::Force,
                 IDC_NLOAD_PZ_UNIT},
                {L"MY", kNLoadControls[2], -dlgfields::kValueLimit, dlgfields::kValueLimit, LoadUnit::Moment,
                 IDC_NLOAD_MY_UNIT}},
               20,
               70,
               IDC_LOAD_PICTURE,
               [](CDC& dc, const CRect& r) { DrawAxesPicture(dc, r, AxesPicture::Forces, AxesFrame::Plane); }};

    // The displacements have fixed units with no unit control (0xFFFF) and show cm or rad; the
    // rotation row has its own limits.
    l.forcedDisp = {
        IDD_NDISP,
        L"強制変位",
        L"変位値",
        {{L"δX", kNDispControls[0], -dlgfields::kValueLimit, dlgfields::kValueLimit, LoadUnit::Fixed, 0xFFFF, L"cm"},
         {L"δZ", kNDispControls[1], -dlgfields::kValueLimit, dlgfields::kValueLimit, LoadUnit::Fixed, 0xFFFF, L"cm"},
         {L"θY", kNDispControls[2], -units::kPi14, units::kPi14, LoadUnit::Fixed, 0xFFFF, L"rad"}},
        20,
        70,
        IDC_LOAD_PICTURE,
        [](CDC& dc, const CRect& r) { DrawAxesPicture(dc, r, AxesPicture::Displacements, AxesFrame::Plane); }};

    static const wchar_t* const temperatures[4] = {L"断面成 D", L"標準温度", L"TU 温度", L"TB 温度"};
    l.temperature = {
        IDD_TLOAD, L"温度荷重", L"設定",          {},
        40,        60,          IDC_LOAD_PICTURE, [](CDC& dc, const CRect& r) { DrawTemperaturePicture(dc, r, true); }};
    // Only the depth row (k = 0) gets limits, 0 to kLengthLimit; the three temperature rows keep
    // LoadValueRow's defaults. The depth shows cm and the rest show ℃.
    for (int k = 0; k < 4; ++k) {
        LoadValueRow row{temperatures[k], kTLoadControls[k]};
        if (k == 0)
            row.low = 0, row.high = dlgfields::kLengthLimit;
        row.unit = LoadUnit::Fixed;
        row.unitText = k == 0 ? L"cm" : L"℃";
        l.temperature.rows.push_back(row);
    }

    zuvui::MLoadLayout& m = l.member;
    m.templateId = IDD_MLOAD;
    m.type = IDC_MLOAD_TYPE;
    m.direction = IDC_MLOAD_DIRECTION;
    m.directions = {L"基準系 X", L"基準系 Z", L"部材系 X", L"部材系 Z"};
    // The six parameter controls, P1 to P6, in order.
    std::copy(std::begin(kMLoadParamControls), std::end(kMLoadParamControls), m.parameters);
    // End i on the left, end j on the right, the mid-span moment under them.
    static const wchar_t* const direct[7] = {L"Nl", L"Ql", L"Cl", L"Mo", L"Nr", L"Qr", L"Cr"};
    // Dialog positions of the seven direct fields: Nl, Ql and Cl run down the left at x 8, and Nr,
    // Qr and Cr down the right at x 154, on rows at y 12, 28 and 44. Mo sits centred at x 81,
    // below them at y 64.
    const int column[7] = {8, 8, 8, 81, 154, 154, 154};
    const int line[7] = {12, 28, 44, 64, 12, 28, 44};
    for (int k = 0; k < 7; ++k)
        m.direct.push_back({direct[k], kMLoadDirectControls[k], column[k], line[k]});
    m.directHeight = 84;
    m.picture = IDC_MLOAD_PICTURE;
    zuvui::RegisterLoadDlgs(l);
}

// ---- the record edits ----

namespace {

// Runs the dialog on a record: show fills the dialog from the record, take
// reads it back into the record after OK. False on Cancel.
template <class Dlg, class T, class Show, class Take>
bool RunLoadDialog(T& record, CWnd* parent, Show show, Take take)
{
    Dlg dlg(parent);
    // Show runs before DoModal and take runs only after OK, so Cancel leaves the record as it was.
    show(record, dlg);
    if (dlg.DoModal() != IDOK)
        return false;
    take(dlg, record);
    return true;
}

} // namespace

bool EditNLoadValues(CZUV2Doc&, CNLoad& load, CWnd* parent)
{
    return RunLoadDialog<CNLoadDlg>(
        load, parent,
        [](const CNLoad& l, CNLoadDlg& dlg) {
            dlg.m_nLoadNo = l.m_nLoadNo;
            dlg.m_dValue[0] = l.m_dPX / PlaneForceFactor();
            dlg.m_dValue[1] = l.m_dPZ / PlaneForceFactor();
            dlg.m_dValue[2] = l.m_dMY / PlaneMomentFactor();
            // The labels of the current force and moment units, for the dialog's unit texts.
            dlg.m_strForceUnit = UnitSystem::Label(UnitSystem::Force);
            dlg.m_strMomentUnit = UnitSystem::Label(UnitSystem::Moment);
        },
        [](const CNLoadDlg& dlg, CNLoad& l) {
            l.m_nLoadNo = dlg.m_nLoadNo;
            l.m_dPX = dlg.m_dValue[0] * PlaneForceFactor();
            l.m_dPZ = dlg.m_dValue[1] * PlaneForceFactor();
            l.m_dMY = dlg.m_dValue[2] * PlaneMomentFactor();
        });
}

bool EditNDispValues(CZUV2Doc&, CNDisp& disp, CWnd* parent)
{
    return RunLoadDialog<CNDispDlg>(
        disp, parent,
        [](const CNDisp& d, CNDispDlg& dlg) {
            dlg.m_nLoadNo = d.loadNo;
            // Displacements have fixed units, so the values are copied unconverted both ways.
            std::copy(std::begin(d.d), std::end(d.d), dlg.m_dValue);
        },
        [](const CNDispDlg& dlg, CNDisp& d) {
            d.loadNo = dlg.m_nLoadNo;
            std::copy(dlg.m_dValue, dlg.m_dValue + 3, d.d);
        });
}

bool EditMLoadValues(CZUV2Doc&, CMLoad& load, CWnd* parent)
{
    return RunLoadDialog<CMLoadDlg>(
        load, parent,
        [](const CMLoad& l, CMLoadDlg& dlg) {
            dlg.m_nLoadNo = l.m_nLoadNo;
            // A type or direction outside the lists shows no item; the
            // direction is then kept, the type must be chosen.
            dlg.m_nType = l.m_nType >= 0 && l.m_nType < memberload::kTypeCount ? l.m_nType : -1;
            dlg.m_nDirection =
                l.m_nDirection >= CMLoad::kGlobalX && l.m_nDirection <= CMLoad::kMemberZ ? l.m_nDirection : -1;
            l.GetParameters(dlg.m_dP);
            for (int k = 0; k < 7; ++k)
                dlg.m_dDirect[k] = l.m_Cmq[kDirectSlots[k]] / DirectFactor(k);
        },
        [](const CMLoadDlg& dlg, CMLoad& l) {
            l.m_nLoadNo = dlg.m_nLoadNo;
            // A direction left at -1 keeps the stored one; the type is copied without such a test.
            if (dlg.m_nDirection >= 0)
                l.m_nDirection = dlg.m_nDirection;
            l.m_nType = dlg.m_nType;
            // The direct end forces go back through the same per-slot factor they were shown with.
            for (int k = 0; k < 7; ++k)
                l.m_Cmq[kDirectSlots[k]] = dlg.m_dDirect[k] * DirectFactor(k);
            // The parameters are stored after the type and direction.
            l.SetParameters(dlg.m_dP);
        });
}

bool EditTLoadValues(CZUV2Doc&, CTLoad& load, CWnd* parent)
{
    return RunLoadDialog<CTLoadDlg>(
        load, parent,
        [](const CTLoad& l, CTLoadDlg& dlg) {
            dlg.m_nLoadNo = l.m_nLoadNo;
            // The depth and temperatures have fixed units and go across unconverted.
            const double values[4] = {l.m_dDepth, l.m_dT0, l.m_dTU, l.m_dTB};
            std::copy(std::begin(values), std::end(values), dlg.m_dValue);
        },
        [](const CTLoadDlg& dlg, CTLoad& l) {
            l.m_nLoadNo = dlg.m_nLoadNo;
            l.m_dDepth = dlg.m_dValue[0];
            l.m_dT0 = dlg.m_dValue[1];
            l.m_dTU = dlg.m_dValue[2];
            l.m_dTB = dlg.m_dValue[3];
        });
}

BOOL EditNLoad(CZUV2Doc& doc, int index, CWnd* parent)
{
    // The first lambda runs the dialog on the record EditRecordCopy hands it; the second gets the
    // changed record and stores it into the nodal load table's row.
    return EditRecordCopy<CNLoad>(
        doc, index, [parent](CZUV2Doc& d, CNLoad& r) { return EditNLoadValues(d, r, parent); },
        [&](const CNLoad& changed) {
            return StorePlaneLoad(doc, index, CZUV2Doc::kGridNodalLoads, changed, &CNLoad::m_nLoadNo);
        });
}

BOOL EditNDisp(CZUV2Doc& doc, int index, CWnd* parent)
{
    return EditRecordCopy<CNDisp>(
        doc, index, [parent](CZUV2Doc& d, CNDisp& r) { return EditNDispValues(d, r, parent); },
        [&](const CNDisp& changed) {
            return StorePlaneLoad(doc, index, CZUV2Doc::kGridForcedDisplacements, changed, &CNDisp::loadNo);
        });
}

BOOL EditMLoad(CZUV2Doc& doc, int index, CWnd* parent)
{
    return EditRecordCopy<CMLoad>(
        doc, index, [parent](CZUV2Doc& d, CMLoad& r) { return EditMLoadValues(d, r, parent); },
        [&](const CMLoad& changed) {
            // The load leaves its pieces and lies on its member or chain again.
            return StoreRecordEdit<CMLoad>(doc, index, CZUV2Doc::kGridMemberLoads, 0, [&](CMLoad& r, DocumentEdit&) {
                // The stored record's pieces are deleted before the copy overwrites it. After the
                // load count is raised, the load is placed again, and a failed placement only
                // shows a message.
                r.DeletePieces();
                r = changed;
                doc.RaiseBasicLoadCount(r.m_nLoadNo);
                if (!r.PlaceAfterEdit(doc))
                    AfxMessageBox(strid::kLoadNotPlaced, MB_OK);
            });
        });
}

BOOL EditTLoad(CZUV2Doc& doc, int index, CWnd* parent)
{
    return EditRecordCopy<CTLoad>(
        doc, index, [parent](CZUV2Doc& d, CTLoad& r) { return EditTLoadValues(d, r, parent); },
        [&](const CTLoad& changed) {
            return StorePlaneLoad(doc, index, CZUV2Doc::kGridTemperatureLoads, changed, &CTLoad::m_nLoadNo);
        });
}

} // namespace zuv2
