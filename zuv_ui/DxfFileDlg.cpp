/*
 * Asks for the DXF file to write, whether to open it afterwards and which program opens it. Ask
 * copies a request into the dialog's fields, runs the dialog modally and copies the fields back
 * only on OK, so a cancelled dialog leaves the request as it was. Each browse button lets the file
 * dialog change one path and then writes every field back to the controls.
 */
#include "zuv_ui/DxfFileDlg.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/CommonDialogs.h"
#include "zuv_ui/SharedDialogs.h"
#include "zuv_ui/WindowIds.h"
#include "zuv_ui/WindowTextIds.h"

using namespace zuvui;

CDxfFileDlg::CDxfFileDlg(CWnd* parent) : CDialog(IDD_DXFFILE, parent) {}

void CDxfFileDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.On(DialogIds().dxfBrowse, [this] { OnBrowseFile(); });
    map.On(DialogIds().dxfBrowseProgram, [this] { OnBrowseProgram(); });
}

void CDxfFileDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, DialogIds().dxfFile, m_strFile);
    DDX_Check(pDX, DialogIds().dxfOpen, m_bOpen);
    DDX_Text(pDX, DialogIds().dxfProgram, m_strProgram);
}

void CDxfFileDlg::OnBrowseFile()
{
    // The controls are read into the fields first, so that text typed before browsing survives the
    // UpdateData(FALSE) that writes all fields back afterwards.
    UpdateData(TRUE);
    CFileDialog dlg(FALSE, L"dxf", m_strFile, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LoadResString(strid::kDxfFilter),
                    this);
    if (dlg.DoModal() == IDOK)
        m_strFile = dlg.GetPathName();
    UpdateData(FALSE);
}

void CDxfFileDlg::OnBrowseProgram()
{
    UpdateData(TRUE);
    // Programs on this system have no extension of their own.
    CFileDialog dlg(TRUE, nullptr, m_strProgram, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                    LoadResString(strid::kProgramFilter), this);
    if (dlg.DoModal() == IDOK)
        m_strProgram = dlg.GetPathName();
    UpdateData(FALSE);
}

bool CDxfFileDlg::Ask(DxfExportRequest& request, CWnd* parent)
{
    CDxfFileDlg dlg(parent);
    dlg.m_strFile = request.file;
    dlg.m_bOpen = request.openAfter ? 1 : 0;
    dlg.m_strProgram = request.program;
    if (dlg.DoModal() != IDOK)
        return false;
    request.file = dlg.m_strFile;
    request.openAfter = dlg.m_bOpen != 0;
    request.program = dlg.m_strProgram;
    return true;
}
