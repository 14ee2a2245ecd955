// The profile of one test: a new file, the previous one restored after. It
// holds one setting: a new document opens no data title dialog, so that a
// program started without a file comes up without a modal dialog (tests of
// that dialog switch it on again with ShowTitleAtNewDocument).
#pragma once

#include "framework/base/Profile.h"

#include <cstdio>
#include <string>
#include <unistd.h>

class ScopedProfile {
public:
    ScopedProfile() : m_previous(GetProfilePath())
    {
        char path[] = "/tmp/zuv-ui-profile-XXXXXX";
        const int fd = mkstemp(path);
        if (fd >= 0) {
            close(fd);
            m_path = path;
            SetProfilePath(CString::FromUtf8(m_path));
            ShowTitleAtNewDocument(false);
        }
    }
    static void ShowTitleAtNewDocument(bool show) { WriteProfileInt(L"Option", L"SetTitle", show ? 1 : 0); }
    ~ScopedProfile()
    {
        SetProfilePath(m_previous);
        if (!m_path.empty())
            std::remove(m_path.c_str());
    }
    ScopedProfile(const ScopedProfile&) = delete;
    ScopedProfile& operator=(const ScopedProfile&) = delete;

private:
    CString m_previous;
    std::string m_path;
};
