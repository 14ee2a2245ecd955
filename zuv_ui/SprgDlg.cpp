/*
 * Shows a spring's constants converted to the current units, next to an axes picture, and converts
 * them back on OK. The registered numbers are copied into the dialog and drive both the picture
 * and the field exchange.
 */
#include "zuv_ui/SprgDlg.h"

#include "zuv_common/units/UnitSystem.h"
#include "zuv_ui/DialogFields.h"

CSprgDlgBase::CSprgDlgBase(const zuvui::SprgDlgIds& ids, CWnd* parent) : CDialog(ids.templateId, parent), m_ids(ids)
{
}

BOOL CSprgDlgBase::OnInitDialog()
{
    const BOOL focus = CDialog::OnInitDialog();
    // The axes picture is drawn only when the numbers name a frame for it.
    if (m_ids.picture != 0)
        m_picture.CreateAxesOver(*this, m_ids.picture, AxesPicture::Springs, m_ids.frame);
    return focus;
}

void CSprgDlgBase::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < m_ids.count; ++k) {
        // The unit static exists only where its id is non-zero. Constants before `translational`
        // show the force unit; the rest show the moment unit.
        if (m_ids.units[k] != 0)
            DDX_Text(pDX, m_ids.units[k], k < m_ids.translational ? m_strForceUnit : m_strMomentUnit);
        dlgfields::DDX_Value(pDX, m_ids.values[k], m_dSpring[k], 0, dlgfields::kValueLimit);
    }
}

namespace zuvui {

bool AskSpringConstants(CSprgDlgBase& dlg, double* constants)
{
    const SprgDlgIds& ids = dlg.Ids();
    const auto factor = [&ids](int k) {
        return UnitSystem::Factor(k < ids.translational ? UnitSystem::Force : UnitSystem::Moment);
    };
    for (int k = 0; k < ids.count; ++k)
        dlg.m_dSpring[k] = constants[k] / factor(k);
    dlg.m_strForceUnit = UnitSystem::Label(UnitSystem::Force) + L"/cm";
    dlg.m_strMomentUnit = UnitSystem::Label(UnitSystem::Moment) + L"/rad";
    if (dlg.DoModal() != IDOK)
        return false;
    for (int k = 0; k < ids.count; ++k)
        constants[k] = dlg.m_dSpring[k] * factor(k);
    return true;
}

} // namespace zuvui
