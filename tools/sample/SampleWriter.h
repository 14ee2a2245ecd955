// The run of a sample generator: the document built by the program's build
// function and saved to the path of the command line, with a private profile
// (the document reads and writes one) removed afterwards and the program's
// resource folder (its data files) as the program folder from the start.
// 0 when written.
#pragma once

#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "framework/base/Types.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

template <class Doc, class Build>
int WriteSample(int argc, char** argv, const char* usage, const char* programFolder, void (*registerStrings)(),
                Build build)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return 2;
    }
    char profile[] = "/tmp/zuv-sample-profile-XXXXXX";
    const int fd = mkstemp(profile);
    if (fd < 0)
        return 1;
    close(fd);
    SetProfilePath(CString::FromUtf8(profile));
    SetProgramFolder(CString::FromUtf8(programFolder));
    registerStrings();
    int code = 1;
    {
        Doc doc;
        build(doc);
        doc.m_bBackup = FALSE;
        code = doc.OnSaveDocument(CString::FromUtf8(argv[1])) ? 0 : 1;
    }
    std::remove(profile);
    return code;
}
