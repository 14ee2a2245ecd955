// The desktop's opener as a test wants it while the scope lasts: a program
// named xdg-open that ends with the given exit status (2 to 4 are the
// opener's failures: no file, no tool, no application), first in PATH; or,
// without a status, a PATH in which no opener is found.
#pragma once

#include "tests/support/TestFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

class ScopedDesktopOpener {
public:
    explicit ScopedDesktopOpener(std::optional<int> exitStatus)
    {
        const char* path = std::getenv("PATH");
        m_had = path != nullptr;
        m_previous = path ? path : "";
        const std::string folder = m_folder.Path().ToUtf8();
        if (exitStatus) {
            const std::string opener = folder + "xdg-open";
            std::ofstream(opener) << "#!/bin/sh\nexit " << *exitStatus << "\n";
            std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
            setenv("PATH", (folder + ":" + m_previous).c_str(), 1);
        } else {
            setenv("PATH", folder.c_str(), 1);
        }
    }
    ~ScopedDesktopOpener()
    {
        if (m_had)
            setenv("PATH", m_previous.c_str(), 1);
        else
            unsetenv("PATH");
    }
    ScopedDesktopOpener(const ScopedDesktopOpener&) = delete;
    ScopedDesktopOpener& operator=(const ScopedDesktopOpener&) = delete;

private:
    TestFolder m_folder;
    std::string m_previous;
    bool m_had = false;
};
