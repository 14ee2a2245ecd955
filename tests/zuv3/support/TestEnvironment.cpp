// Registers the program's string table and points the application profile at
// a private file, so that no test reads or writes the user's settings.
#include "framework/base/Profile.h"
#include "zuv3/resources/StringTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
class Zuv3TestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        RegisterZuv3Strings();
        char path[] = "/tmp/zuv3-test-profile-XXXXXX";
        int fd = mkstemp(path);
        if (fd >= 0) {
            close(fd);
            m_path = path;
            SetProfilePath(CString::FromUtf8(m_path));
        }
    }
    void TearDown() override
    {
        if (!m_path.empty())
            std::remove(m_path.c_str());
    }

private:
    std::string m_path;
};

[[maybe_unused]] ::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new Zuv3TestEnvironment);
} // namespace
