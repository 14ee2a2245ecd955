// Typed cells of the grid into the model of every kind, each undone and
// redone with its bytes compared (the checks: GridInputFuzz).
#include "FuzzSupport.h"

#include "support/EveryKindModel.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/resources/StringTable.h"

#include <cstddef>
#include <cstdint>

namespace {
GridInputFuzz<CZUV3Doc> g_fuzz;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterZuv3Strings();
    UsePrivateProfile();
    g_fuzz.Initialize([](CZUV3Doc& doc) { FillEveryKind(doc); }, CZUV3Doc::kGridKindCount, L"/fuzz/model.zu3");
    RemovePrivateProfile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_fuzz.TestOne(data, size);
    return 0;
}
