// Registers the program's string table and points the application profile at
// a private file, so that no test reads or writes the user's settings. Every
// test starts without settings but one: a new document opens no data title
// dialog. This holds also when several tests run in one process.
#include "framework/base/Profile.h"
#include "zuv3/resources/StringTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool IsFolder(const char* path)
{
    struct stat st {};
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode) && access(path, W_OK) == 0;
}

// Removes the private profile before each test: the settings an earlier test
// saved must not change what a later one sees.
class FreshProfile : public ::testing::EmptyTestEventListener {
public:
    explicit FreshProfile(const std::string& path) : m_path(path) {}
    void OnTestStart(const ::testing::TestInfo&) override
    {
        std::remove(m_path.c_str());
        // A new document opens no data title dialog unless a test asks so.
        WriteProfileInt(L"Option", L"SetTitle", 0);
    }

private:
    std::string m_path;
};

class Zuv3TestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        RegisterZuv3Strings();
        // In memory where the system has such a folder: the document writes
        // its settings key by key, each write a synced save, and on a busy
        // disk those syncs would take most of a test's time.
        std::string pattern = (IsFolder("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/zuv3-test-profile-XXXXXX");
        char* path = pattern.data();
        int fd = mkstemp(path);
        if (fd >= 0) {
            close(fd);
            m_path = path;
            SetProfilePath(CString::FromUtf8(m_path));
            ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProfile(m_path));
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
