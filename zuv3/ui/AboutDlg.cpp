/*
 * Hands the shared about box this program's name and version string.
 */
#include "zuv3/ui/AboutDlg.h"

#include "zuv3/model/Version.h"

CAboutDlg::CAboutDlg(CWnd* parent) : CAboutBox(L"ZUV3", GetVersionString(), parent) {}

CString CAboutDlg::VersionText() { return CAboutBox::VersionText(L"ZUV3", GetVersionString()); }
