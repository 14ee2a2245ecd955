// The plane program's selection, ordering and naming dialogs on the Qt
// backend (offscreen) with its templates: a picture of each in the build
// folder for a reviewer.
#include "tests/framework/qtui/QtPictures.h"

#include "zuv2/ui/SelectionDlgs.h"
#include "zuv2/ui/UiResources.h"
#include "zuv_ui/FrameNameDlg.h"
#include "zuv_ui/RenumDlg.h"
#include "zuv_ui/SelListDlg.h"
#include "zuv_ui/SelectDlg.h"
#include "zuv_ui/SelfLoadDlg.h"
#include "zuv_ui/SortDataDlg.h"

#include <vector>

namespace {

TEST(QtPlaneSelectionDialogs, PicturesOfEveryDialog)
{
    // The program's UI resources are registered before any of the dialogs below is built.
    zuv2::RegisterZuv2UiResources();
    {
        // Each dialog lives in its own block, so it is destroyed before the next one is built and
        // pictured under its own name.
        CSelListDlg dlg;
        dlg.m_names = {L"C1", L"C2", L"G1", L"G2", L"V1"};
        SaveModalPicture(dlg, "zuv2-dialog-select-list");
    }
    {
        CSelectDlg dlg;
        dlg.m_strCaption1 = L"選択された鉄骨造柱部材";
        dlg.m_strCaption2 = L"全ての鉄骨造柱部材";
        SaveModalPicture(dlg, "zuv2-dialog-select");
    }
    {
        std::vector<CString> lines = {L"1 : 南面", L"2 : 東面", L"3 : 俯瞰"};
        CSortDataDlg dlg(lines);
        SaveModalPicture(dlg, "zuv2-dialog-sort-list");
    }
    {
        CRenumDlg dlg;
        dlg.m_nNodeOrder = 1;
        dlg.m_nMemberOrder = 1;
        SaveModalPicture(dlg, "zuv2-dialog-data-sort");
    }
    {
        CSelfLoadDlg dlg;
        SaveModalPicture(dlg, "zuv2-dialog-self-weight");
    }
    {
        // Each axis gets kFrameCount names from its letter in "XZ" and the index, so a=1, i=2
        // gives "Z2"; names[1][1] is then replaced with a Japanese floor name.
        CString names[2][CFrameNameDlg::kFrameCount];
        for (int a = 0; a < 2; ++a)
            for (int i = 0; i < CFrameNameDlg::kFrameCount; ++i)
                names[a][i].Format(L"%c%i", L"XZ"[a], i);
        names[1][1] = L"1階";
        CFrameNameDlg dlg(names);
        SaveModalPicture(dlg, "zuv2-dialog-frame-names");
    }
}

} // namespace
