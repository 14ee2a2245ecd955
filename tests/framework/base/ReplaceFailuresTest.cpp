// The atomic replacement of a file where the system fails it: the file-size
// limit reached while writing, and a folder that cannot be synced after the
// rename. The folder sync is failed by this test executable's own fsync,
// which passes every other call on to the system.
#include "framework/base/Exception.h"
#include "framework/base/File.h"
#include "framework/base/Process.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// The error the next syncs of a folder fail with; 0 while they succeed.
int g_folderSyncError = 0;
} // namespace

extern "C" int fsync(int fd)
{
    struct stat st;
    if (g_folderSyncError != 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = g_folderSyncError;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

// Once the file is renamed into place the save has succeeded: a folder sync
// that fails afterwards, with any error, is no failure.
TEST(ReplaceAtomically, AFolderThatCannotBeSyncedAfterTheRenameIsNoFailure)
{
    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    TempDir::WriteAll(dir.Path("model.zu3"), "old");
    for (const int error : {EIO, EINVAL, EROFS, ENOSPC}) {
        g_folderSyncError = error;
        EXPECT_NO_THROW(CFile::ReplaceWithBytes(dir.WPath("model.zu3"), "new", 3)) << error;
        g_folderSyncError = 0;
        EXPECT_EQ(TempDir::ReadAll(dir.Path("model.zu3")), "new") << error;
        EXPECT_EQ(dir.EntryCount(), 1) << error;
        TempDir::WriteAll(dir.Path("model.zu3"), "old");
    }
}

// A write beyond the file-size limit: with the program's process set up it
// fails like any other write, the temporary file goes and the old file
// stays. (Without the set-up the signal kills the process mid-write.)
TEST(ReplaceAtomicallyDeathTest, TheFileSizeLimitFailsTheWriteAndLeavesTheOldFile)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDir dir;
    ASSERT_TRUE(dir.Ok());
    TempDir::WriteAll(dir.Path("model.zu3"), "old");
    EXPECT_EXIT(
        {
            PrepareProgramProcess();
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 4096;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const std::string big(100000, 'x');
            bool failed = false;
            try {
                CFile::ReplaceWithBytes(dir.WPath("model.zu3"), big.data(), big.size());
            } catch (const CFileException&) {
                failed = true;
            }
            const bool kept = TempDir::ReadAll(dir.Path("model.zu3")) == "old" && dir.EntryCount() == 1;
            std::_Exit(failed && kept ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
