#include "zuv3/ui/AboutDlg.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/model/Version.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/resources/strings/FrameIds.h"
#include "zuv_common/records/SharedStringIds.h"

using namespace zuv3ui;

namespace {} // namespace

CAboutDlg::CAboutDlg(CWnd* parent) : CDialog(IDD_ABOUTBOX, parent) {}

CString CAboutDlg::VersionText()
{
    return CString::Formatted(L"ZUV3 Version %s %ibit", GetVersionString(), static_cast<int>(sizeof(void*) * 8));
}

CString CAboutDlg::WebPage() { return L"https://www.kestrow.example/zuv/"; }

CString CAboutDlg::MailTarget() { return LoadResString(strid::kMailTarget); }

void CAboutDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.OnNotify(IDC_ABOUT_WEB, BN_CLICKED, [] { OpenWithDefaultProgram(WebPage()); });
    map.OnNotify(IDC_ABOUT_MAIL, BN_CLICKED, [] { OpenWithDefaultProgram(MailTarget()); });
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ABOUT_VERSION, VersionText());
    m_linkFont.CreatePointFont(110, LoadResString(strid::kFontFace));
    for (UINT id : {IDC_ABOUT_WEB, IDC_ABOUT_MAIL})
        if (CWnd* link = GetDlgItem(id))
            link->SetFont(&m_linkFont, FALSE);
    return TRUE;
}

void CAboutDlg::OnDestroy()
{
    for (UINT id : {IDC_ABOUT_WEB, IDC_ABOUT_MAIL})
        if (CWnd* link = GetDlgItem(id))
            link->SetFont(nullptr, FALSE);
    m_linkFont.DeleteObject();
    CDialog::OnDestroy();
}

BOOL CAboutDlg::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (wnd && (wnd->GetDlgCtrlID() == IDC_ABOUT_WEB || wnd->GetDlgCtrlID() == IDC_ABOUT_MAIL)) {
        ::SetCursor(LoadCursorId(IDC_LINKCURSOR));
        return TRUE;
    }
    return CDialog::OnSetCursor(wnd, hitTest, message);
}
