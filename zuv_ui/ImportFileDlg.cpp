/*
 * Shows the open-file dialog for the text model import and returns the chosen path only when the
 * user confirms.
 */
#include "zuv_ui/ImportFileDlg.h"

#include "framework/ui/CommonDialogs.h"

namespace zuvui {

bool AskTextModelFile(CString& path, CWnd* parent)
{
    CFileDialog dlg(TRUE, nullptr, nullptr, 0, L"txt(*.txt)|*.txt|csv(*.csv)|*.csv|ALL(*.*)|*.*||", parent);
    if (dlg.DoModal() != IDOK)
        return false;
    path = dlg.GetPathName();
    return true;
}

} // namespace zuvui
