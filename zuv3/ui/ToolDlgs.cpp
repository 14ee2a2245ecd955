/*
 * Runs the rigid-zone dialog. Four boxes are paired by index with four length fields, and each
 * length field is enabled only while its box is ticked. Each box's click re-reads the dialog
 * before it updates that state.
 */
#include "zuv3/ui/ToolDlgs.h"
#include "zuv_ui/DialogFields.h"

#include "framework/ui/Controls.h"
#include "zuv3/ui/UiIds.h"

using namespace zuv3ui;

// ---- rigid zones ----

CRigidDlg::CRigidDlg(CWnd* parent) : CDialog(IDD_RIGID, parent) {}

void CRigidDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    for (UINT id : kRigidChecks)
        map.On(id, [this] {
            // This read must come first, because EnableLengths works from m_v.use rather than from
            // the controls.
            UpdateData(TRUE);
            EnableLengths();
        });
}

BOOL CRigidDlg::OnInitDialog()
{
    const BOOL focus = CDialog::OnInitDialog();
    // This runs after the base class has exchanged the data, so the lengths start enabled
    // according to the boxes held in m_v.
    EnableLengths();
    return focus;
}

void CRigidDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 4; ++k) {
        DDX_Check(pDX, kRigidChecks[k], m_v.use[k]);
        DDX_Text(pDX, kRigidLengths[k], m_v.length[k]);
        DDV_MinMaxDouble(pDX, m_v.length[k], 0, dlgfields::kLengthLimit);
    }
}

void CRigidDlg::EnableLengths()
{
    for (int k = 0; k < 4; ++k)
        dlgfields::Enable(*this, kRigidLengths[k], m_v.use[k] != 0);
}

BOOL AskRigidZones(ToolDialogMemory& memory, CWnd* parent)
{
    CRigidDlg dlg(parent);
    dlg.m_v = memory.rigid;
    for (int& use : dlg.m_v.use)
        use = 0;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    // Memory changes only on OK; a cancelled dialog keeps the previous lengths.
    memory.rigid = dlg.m_v;
    return TRUE;
}

