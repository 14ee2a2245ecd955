/*
 * Builds and runs the orthogonal-stress dialog. RegisterDStrsDlg lays out the template. CDStrsDlg
 * exchanges five values but reads back only the first four. EditDStrsValues converts between
 * stored and display units around the modal run. EditDStrs runs that on a copy of the table row
 * and stores an accepted copy as one table edit that also raises the basic load count.
 */
#include "zuv2/ui/DStrsDlg.h"

#include "framework/ui/Resources.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/DStrs.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_ui/DialogFields.h"
#include "zuv_ui/TemplateControls.h"

namespace zuv2 {

using namespace dstrsdlg;

namespace {

// The unit factor of each value: the shears in the force unit, the moments
// in the moment unit.
double DStrsDlgFactor(int k) { return UnitSystem::Factor(k == 0 || k == 2 ? UnitSystem::Force : UnitSystem::Moment); }

// Index of Mzc in m_dValue and kValueControls; the loops that read values back stop below it, so
// Mzc is shown but never written.
constexpr int kDStrsMzc = 4;

} // namespace

void RegisterDStrsDlg()
{
    std::vector<ControlTemplate> c;
    zuvui::AddLoadNumberControls(c, 8, 8);
    static const wchar_t* const titles[5] = {L"Qyi", L"Mzi", L"Qyj", L"Mzj", L"Mzc"};
    c.push_back(tmpl::Group(0xFFFF, L"直交応力", 6, 26, 170, 100));
    for (int k = 0; k < 5; ++k) {
        // The rows are 16 apart from y 40: Qyi is at 40 and Mzc, the fifth, at 104.
        const int y = 40 + k * 16;
        c.push_back(tmpl::Label(titles[k], 14, y + 2, 24));
        c.push_back(tmpl::Field(kValueControls[k], 40, y, 80));
    }
    // One unit text beside the shears, one beside the moments.
    c.push_back(Control(ControlKind::Static, IDC_DSTRS_FORCE_UNIT, L"kN", 126, 42, 44, 10));
    c.push_back(Control(ControlKind::Static, IDC_DSTRS_MOMENT_UNIT, L"kN・m", 126, 58, 44, 10));
    zuvui::AddLoadDialogButtons(c, 182, 132);
    RegisterDialogTemplate(tmpl::Page(IDD_DSTRS, L"直交応力の設定", CSize(182, 152), std::move(c)));
}

CDStrsDlg::CDStrsDlg(CWnd* parent) : CLoadNumberDlg(IDD_DSTRS, parent) {}

BOOL CDStrsDlg::OnInitDialog()
{
    const BOOL focus = CLoadNumberDlg::OnInitDialog();
    // Disabled after the base init, so the user cannot type into Mzc, whose value the exchange
    // never reads.
    dlgfields::Enable(*this, kValueControls[kDStrsMzc], false);
    return focus;
}

void CDStrsDlg::DoDataExchange(CDataExchange* pDX)
{
    CLoadNumberDlg::DoDataExchange(pDX);
    for (int k = 0; k < kDStrsMzc; ++k)
        dlgfields::DDX_Value(pDX, kValueControls[k], m_dValue[k]);
    // Mzc goes only into the control, never out of it, so saving leaves m_dValue[4] as it was
    // loaded.
    if (!pDX->m_bSaveAndValidate)
        dlgfields::DDX_Value(pDX, kValueControls[kDStrsMzc], m_dValue[kDStrsMzc]);
    DDX_Text(pDX, IDC_DSTRS_FORCE_UNIT, m_strForceUnit);
    DDX_Text(pDX, IDC_DSTRS_MOMENT_UNIT, m_strMomentUnit);
}

bool EditDStrsValues(CZUV2Doc&, CDStrs& record, CWnd* parent)
{
    CDStrsDlg dlg(parent);
    dlg.m_nLoadNo = record.loadNo;
    double* const values[5] = {&record.qyi, &record.mzi, &record.qyj, &record.mzj, &record.mzc};
    for (int k = 0; k < 5; ++k)
        dlg.m_dValue[k] = *values[k] / DStrsDlgFactor(k);
    dlg.m_strForceUnit = UnitSystem::Label(UnitSystem::Force);
    dlg.m_strMomentUnit = UnitSystem::Label(UnitSystem::Moment);
    if (dlg.DoModal() != IDOK)
        return false;
    record.loadNo = dlg.m_nLoadNo;
    for (int k = 0; k < kDStrsMzc; ++k)
        *values[k] = dlg.m_dValue[k] * DStrsDlgFactor(k);
    return true;
}

BOOL EditDStrs(CZUV2Doc& doc, int index, CWnd* parent)
{
    // The dialog edits a copy of the row; only when it returns true does the second callback write
    // the copy into the row.
    return EditRecordCopy<CDStrs>(
        doc, index, [parent](CZUV2Doc& d, CDStrs& r) { return EditDStrsValues(d, r, parent); },
        [&](const CDStrs& changed) {
            return StoreRecordEdit<CDStrs>(doc, index, CZUV2Doc::kGridOrthogonalStresses, 0,
                                           [&](CDStrs& r, DocumentEdit&) {
                                               r = changed;
                                               // Runs after the copy is assigned, so the count is
                                               // raised with the load number the user just
                                               // accepted.
                                               doc.RaiseBasicLoadCount(r.loadNo);
                                           });
        });
}

} // namespace zuv2
