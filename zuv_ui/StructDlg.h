// CStructDlg: the data title ("データタイトル"): the project and frame names,
// the date of creation, the person in charge, the structure kind and whether
// the dialog opens at start and for a new document. The programs number its
// controls differently and register the template with their numbers.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_common/messages/DataTitleQuestion.h"

namespace zuvui {

struct StructDlgIds {
    StructDlgIds() = default;
    StructDlgIds(UINT templateId, UINT project, UINT frame, UINT date, UINT person, const UINT (&kinds)[5],
                 UINT showAtStart);

    UINT templateId = 0;
    UINT project = 0, frame = 0, date = 0, person = 0;
    UINT kinds[5] = {}; // radios "S造", "RC造", "SRC造", "木造", "その他"
    UINT showAtStart = 0;
};

// Registers the template with the numbers and keeps them for the dialog.
void RegisterStructDlg(const StructDlgIds& ids);

} // namespace zuvui

class CStructDlg : public CDialog {
public:
    explicit CStructDlg(CWnd* parent = nullptr);
    CString m_strProject, m_strFrame, m_strDate, m_strPerson;
    int m_nKind = 0; // S, RC, SRC, wood, other
    int m_bShowAtStart = 0;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The data-title question answered with the dialog: false on Cancel, the
// input untouched. A kind no radio shows (none checked) is kept.
bool AskDataTitle(DataTitleInput& input, CWnd* parent = nullptr);
