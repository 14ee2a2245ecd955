// The profile of one test: a new empty file, the previous one restored after.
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
        }
    }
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
