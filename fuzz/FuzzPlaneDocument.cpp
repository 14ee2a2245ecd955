// Reads arbitrary bytes as a plane-frame document (*.zu2) into a plane
// document that holds a model of every kind (the checks: DocumentFuzz).
#include "FuzzSupport.h"

#include "framework/base/TextUtil.h"
#include "tests/zuv2/support/EveryKindPlane.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/resources/StringTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {
DocumentFuzz<zuv2::CZUV2Doc> g_fuzz;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zuv2::RegisterZuv2Strings();
    UsePrivateProfile();
    g_fuzz.Initialize(L"/fuzz/model.zu2", LoadResString(3906), [](zuv2::CZUV2Doc& doc) { FillEveryPlaneKind(doc); });
    RemovePrivateProfile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_fuzz.TestOne(std::vector<uint8_t>(data, data + size), L"fuzz.zu2", L"again.zu2");
    return 0;
}
