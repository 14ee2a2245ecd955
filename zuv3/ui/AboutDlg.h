// CAboutDlg: ZUV3's about box, the shared one with this program's name and
// version.
#pragma once

#include "zuv_ui/AboutBox.h"

class CAboutDlg : public CAboutBox {
public:
    explicit CAboutDlg(CWnd* parent = nullptr);

    // "ZUV3 Version 3.7.4 64bit".
    static CString VersionText();
};
