// Reads arbitrary bytes as a document file: the first byte chooses the zu3
// or the plane-frame reader, the rest is the file. The open document holds a
// model with records of every kind (the checks: DocumentFuzz).
#include "FuzzSupport.h"

#include "framework/base/TextUtil.h"
#include "support/EveryKindModel.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/resources/StringTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {
DocumentFuzz<CZUV3Doc> g_fuzz;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterZuv3Strings();
    UsePrivateProfile();
    g_fuzz.Initialize(L"/fuzz/model.zu3", LoadResString(3906), [](CZUV3Doc& doc) { FillEveryKind(doc); });
    RemovePrivateProfile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const CString name = (data[0] & 1) != 0 ? L"fuzz.zu2" : L"fuzz.zu3";
    g_fuzz.TestOne(std::vector<uint8_t>(data + 1, data + size), name, L"again.zu3");
    return 0;
}
