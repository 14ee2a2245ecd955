// CSprgDlgBase: the dialog of one nodal spring ("節点バネ"): its spring
// constants, the translational ones in the force unit per cm and the
// rotational ones in the moment unit per rad, each from 0 to 1e20, beside the
// picture of the axes with their springs. The programs differ in the number
// of constants and in the numbering of the controls; each derives its
// CSprgDlg with its numbers and registers its own template.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_ui/DialogPicture.h"

namespace zuvui {

struct SprgDlgIds {
    static constexpr int kMaxConstants = 6;
    UINT templateId = 0;
    int count = 0;         // constants shown
    int translational = 0; // the first ones in force/cm, the rest in moment/rad
    UINT values[kMaxConstants] = {};
    // The static that shows a constant's unit; 0 where a neighbour's shows it.
    UINT units[kMaxConstants] = {};
    UINT picture = 0; // the frame the axes picture covers
    AxesFrame frame = AxesFrame::Space;
};

} // namespace zuvui

class CSprgDlgBase : public CDialog {
public:
    CSprgDlgBase(const zuvui::SprgDlgIds& ids, CWnd* parent);

    double m_dSpring[zuvui::SprgDlgIds::kMaxConstants] = {};
    CString m_strForceUnit, m_strMomentUnit; // with "/cm" and "/rad"

    const zuvui::SprgDlgIds& Ids() const { return m_ids; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    CPictureArea m_picture;

private:
    zuvui::SprgDlgIds m_ids;
};

namespace zuvui {

// Runs the dialog on a spring's stored constants (kN/cm, kN·cm/rad), shown
// in the current unit system; on OK they are stored back converted. False on
// Cancel, the constants untouched.
bool AskSpringConstants(CSprgDlgBase& dlg, double* constants);

} // namespace zuvui
