/*
 * Registers the plane program's control numbers with three shared dialogs and offers a list
 * chooser built on CSelListDlg.
 */
#include "zuv2/ui/SelectionDlgs.h"

#include "framework/ui/WinApp.h"
#include "zuv_ui/FrameNameDlg.h"
#include "zuv_ui/RenumDlg.h"
#include "zuv_ui/SelListDlg.h"
#include "zuv_ui/SelfLoadDlg.h"

#include <algorithm>
#include <iterator>

namespace zuv2 {

using namespace selectiondlg;

void RegisterPlaneSelectionDialogs()
{
    zuvui::RegisterRenumDlg({IDD_RENUM, IDC_RENUM_NODES, IDC_RENUM_MEMBERS, IDC_RENUM_SECTIONS});
    zuvui::SelfLoadDlgIds selfLoad;
    selfLoad.templateId = IDD_SELFLOAD;
    // Copies all five self-weight factor ids into the registration's factors array.
    std::copy(std::begin(kSelfLoadControls), std::end(kSelfLoadControls), selfLoad.factors);
    zuvui::RegisterSelfLoadDlg(selfLoad);
    // The count 2 and the letters "XZ" go with the two-element list, edit and button id pairs, X
    // first and Z second.
    zuvui::RegisterFrameNameDlg({IDD_FRAMENAME,
                                 2,
                                 L"XZ",
                                 {IDC_FRAME_LIST_X, IDC_FRAME_LIST_Z},
                                 {IDC_FRAME_EDIT_X, IDC_FRAME_EDIT_Z},
                                 {IDC_FRAME_CHANGE_X, IDC_FRAME_CHANGE_Z},
                                 L"リストをダブルクリックするとXn,Znに戻します。"});
}

int ChooseInListDialog(const std::vector<CString>& names, unsigned helpContext)
{
    CSelListDlg dlg(AfxGetMainWnd());
    dlg.m_names = names;
    dlg.m_nHelpId = helpContext;
    // The chosen index is returned only on IDOK; any other result gives -1.
    return dlg.DoModal() == IDOK ? dlg.m_nIndex : -1;
}

} // namespace zuv2
