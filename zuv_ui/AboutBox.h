// CAboutBox: the about box ("バージョン情報"): the program's name, version and
// word size, and two links (the web page and a mail to the maker) that open
// with the desktop's opener, whose failures are told (OpenWithDesktop).
#pragma once

#include "framework/gdi/GdiObject.h"
#include "framework/ui/Dialog.h"

class CAboutBox : public CDialog {
public:
    CAboutBox(CString programName, CString version, CWnd* parent = nullptr);

    // "ZUV3 Version 3.7.4 64bit": the program, its version and the word size
    // of this build.
    static CString VersionText(const CString& programName, const CString& version);
    // The targets of the two links.
    static CString WebPage();
    static CString MailTarget();

    BOOL OnInitDialog() override;
    void OnDestroy() override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    CString m_programName;
    CString m_version;
    CFont m_linkFont;
};
