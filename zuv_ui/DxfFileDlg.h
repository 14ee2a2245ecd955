// CDxfFileDlg: the DXF file to write and the CAD program to open it with
// ("ＤＸＦファイルの作成"). Each "参照" button asks the file dialog and shows
// the chosen path.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_common/dxf/DxfExportQuestion.h"

class CDxfFileDlg : public CDialog {
public:
    explicit CDxfFileDlg(CWnd* parent = nullptr);

    CString m_strFile;
    int m_bOpen = 0;
    CString m_strProgram;

    void DoDataExchange(CDataExchange* pDX) override;

    // The export question answered with the dialog.
    static bool Ask(DxfExportRequest& request, CWnd* parent = nullptr);

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void OnBrowseFile();
    void OnBrowseProgram();
};
