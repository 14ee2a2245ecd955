/*
 * Turns the backup folder setting into a '/'-terminated path, making each missing level one prefix
 * at a time.
 */
#include "zuv_common/document/BackupCopy.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>

CString PrepareBackupFolder(const CString& folder)
{
    if (folder.IsEmpty())
        return CString();
    CString slashed = folder;
    if (slashed[slashed.GetLength() - 1] != L'/')
        slashed += L"/";
    const std::string dir = slashed.ToUtf8();
    for (size_t k = 1; k < dir.size(); ++k) {
        if (dir[k] != '/')
            continue;
        const std::string part = dir.substr(0, k);
        // An existing level is fine; any other failure gives up with the empty result.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return CString();
    }
    return slashed;
}
