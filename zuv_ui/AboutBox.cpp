#include "zuv_ui/AboutBox.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/records/SharedStringIds.h"
#include "zuv_common/report/ReportOutput.h"
#include "zuv_ui/WindowIds.h"
#include "zuv_ui/WindowTextIds.h"

#include <utility>

using namespace zuvui;

CAboutBox::CAboutBox(CString programName, CString version, CWnd* parent)
    : CDialog(IDD_ABOUTBOX, parent), m_programName(std::move(programName)), m_version(std::move(version))
{
}

CString CAboutBox::VersionText(const CString& programName, const CString& version)
{
    return CString::Formatted(L"%s Version %s %ibit", programName, version, static_cast<int>(sizeof(void*) * 8));
}

CString CAboutBox::WebPage() { return L"https://www.kestrow.example/zuv/"; }

CString CAboutBox::MailTarget() { return LoadResString(strid::kMailTarget); }

void CAboutBox::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    // The desktop's opener is watched as for reports: a desktop without it,
    // or without an application for the address, is told (3976, 3977).
    map.OnNotify(IDC_ABOUT_WEB, BN_CLICKED, [] { OpenWithDesktop(WebPage()); });
    map.OnNotify(IDC_ABOUT_MAIL, BN_CLICKED, [] { OpenWithDesktop(MailTarget()); });
}

BOOL CAboutBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ABOUT_VERSION, VersionText(m_programName, m_version));
    m_linkFont.CreatePointFont(110, LoadResString(strid::kFontFace));
    for (UINT id : {IDC_ABOUT_WEB, IDC_ABOUT_MAIL})
        if (CWnd* link = GetDlgItem(id))
            link->SetFont(&m_linkFont, FALSE);
    return TRUE;
}

void CAboutBox::OnDestroy()
{
    for (UINT id : {IDC_ABOUT_WEB, IDC_ABOUT_MAIL})
        if (CWnd* link = GetDlgItem(id))
            link->SetFont(nullptr, FALSE);
    m_linkFont.DeleteObject();
    CDialog::OnDestroy();
}

BOOL CAboutBox::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (wnd && (wnd->GetDlgCtrlID() == IDC_ABOUT_WEB || wnd->GetDlgCtrlID() == IDC_ABOUT_MAIL)) {
        ::SetCursor(LoadCursorId(IDC_LINKCURSOR));
        return TRUE;
    }
    return CDialog::OnSetCursor(wnd, hitTest, message);
}
