// Reads arbitrary bytes as a document file (the first byte chooses the zu3
// or the plane-frame reader) and, when it opens, writes its text report,
// HTML report and stress table into a private folder: the report writers
// on whatever a file may hold (page settings, counts, values, results).
#include "FuzzSupport.h"

#include "framework/base/TextUtil.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/resources/StringTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {
CZUV3Doc* g_doc = nullptr;
CString g_folder;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterZuv3Strings();
    UsePrivateProfile();
    SetMessageBoxHandler([](const CString&, unsigned flags) {
        return (flags & MB_TYPEMASK) == MB_YESNO ? IDNO : DefaultMessageBoxAnswer(flags);
    });
    // The report templates of the program.
    SetProgramFolder(CString::FromUtf8(ZUV_SOURCE_DIR "/zuv3/resources/"));
    g_doc = new CZUV3Doc;
    g_doc->OnNewDocument();
    g_folder = CString::FromUtf8(fuzzsupport::ProfileFolder() + "/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const CString name = (data[0] & 1) != 0 ? L"fuzz.zu2" : L"fuzz.zu3";
    if (!g_doc->OpenDocumentData(std::vector<uint8_t>(data + 1, data + size), name))
        return 0;
    g_doc->WriteTextReport(g_folder + L"report.txt");
    g_doc->WriteHtmlReport(g_folder + L"report.html");
    g_doc->WriteStressTable(g_folder + L"table.csv");
    return 0;
}
