// Reads arbitrary bytes as a plane-frame document (*.zu2) and, when it
// opens, writes its text report, HTML report and stress table into a
// private folder: the report writers on whatever a file may hold.
#include "FuzzSupport.h"

#include "framework/base/TextUtil.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/resources/StringTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {
zuv2::CZUV2Doc* g_doc = nullptr;
CString g_folder;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zuv2::RegisterZuv2Strings();
    UsePrivateProfile();
    SetMessageBoxHandler([](const CString&, unsigned flags) {
        return (flags & MB_TYPEMASK) == MB_YESNO ? IDNO : DefaultMessageBoxAnswer(flags);
    });
    // The report templates (and the grid header) of the program.
    SetProgramFolder(CString::FromUtf8(ZUV_SOURCE_DIR "/zuv2/resources/"));
    g_doc = new zuv2::CZUV2Doc;
    g_doc->OnNewDocument();
    g_folder = CString::FromUtf8(fuzzsupport::ProfileFolder() + "/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!g_doc->OpenDocumentData(std::vector<uint8_t>(data, data + size), L"fuzz.zu2"))
        return 0;
    g_doc->WriteTextReport(g_folder + L"report.txt");
    g_doc->WriteHtmlReport(g_folder + L"report.html");
    g_doc->WriteStressTable(g_folder + L"table.csv");
    return 0;
}
