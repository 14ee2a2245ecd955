// Reads arbitrary bytes as a document file: the first byte chooses the zu3
// or the plane-frame reader, the rest is the file. Any input must end in an
// open or in a reported failure that leaves the open document as it was; a
// document that was read must save and read back. A failure the reader's own
// checks did not catch (reported as unexpected data) is a finding.
#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/resources/StringTable.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

CZUV3Doc* g_doc = nullptr;
CString g_unexpected;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterZuv3Strings();
    // The document reads and writes its options in a profile of its own.
    char path[] = "/tmp/zuv3-fuzz-profile-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd >= 0) {
        ::close(fd);
        SetProfilePath(CString::FromUtf8(path));
    }
    g_unexpected = LoadResString(3906);
    SetMessageBoxHandler([](const CString& text, unsigned flags) {
        if (text.Find(g_unexpected) >= 0)
            __builtin_trap();
        // A newer file is read on, to reach what lies behind its header.
        return (flags & MB_TYPEMASK) == MB_YESNO ? IDNO : DefaultMessageBoxAnswer(flags);
    });
    g_doc = new CZUV3Doc;
    g_doc->OnNewDocument();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const CString name = (data[0] & 1) != 0 ? L"fuzz.zu2" : L"fuzz.zu3";
    const std::vector<uint8_t> bytes(data + 1, data + size);
    const std::vector<uint8_t> before = g_doc->SaveDocumentData();
    if (!g_doc->OpenDocumentData(bytes, name)) {
        if (g_doc->SaveDocumentData() != before)
            __builtin_trap();
        return 0;
    }
    // What was read is written and must read back.
    const std::vector<uint8_t> saved = g_doc->SaveDocumentData();
    if (!g_doc->OpenDocumentData(saved, L"again.zu3"))
        __builtin_trap();
    g_doc->OnNewDocument();
    return 0;
}
