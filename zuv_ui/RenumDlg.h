// CRenumDlg: the data sort ("データの並び替え"): how the nodes (keep, by
// coordinates, by frame numbers) and the members (keep, by node numbers, by
// frame numbers) are ordered, and whether the sections are sorted by
// material, kind and shape. The programs number its controls differently
// and register the template with their numbers.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_common/document/EditInputs.h"

namespace zuvui {

struct RenumDlgIds {
    UINT templateId = 0;
    UINT nodes = 0;   // the first of the three node radios
    UINT members = 0; // the first of the three member radios
    UINT sections = 0;
};

// Registers the template with the numbers and keeps them for the dialog.
void RegisterRenumDlg(const RenumDlgIds& ids);

} // namespace zuvui

class CRenumDlg : public CDialog {
public:
    explicit CRenumDlg(CWnd* parent = nullptr);
    int m_nNodeOrder = 2;   // 0 keep, 1 coordinates, 2 frame numbers
    int m_nMemberOrder = 2; // 0 keep, 1 node numbers, 2 frame numbers
    int m_bSortSections = 1;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The data sort's choices asked on the input's preset: false on Cancel, the
// input untouched.
bool AskSortData(SortDataInput& input, CWnd* parent = nullptr);
