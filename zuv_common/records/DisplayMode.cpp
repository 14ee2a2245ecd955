#include "zuv_common/records/DisplayMode.h"

#include "framework/base/Util.h"

namespace {
enum { kFrame = 0, kLoads, kDisplacements, kStresses, kReactions, kDesign };
} // namespace

bool ApplyDisplayMode(int code, int32_t* groupWords, int32_t& stressComponent)
{
    int group;
    switch (code) {
    case 0: group = kFrame; break;
    case 10: group = kLoads; break;
    case 20: group = kDisplacements; break;
    case 31: case 33: case 35: group = kStresses; break;
    case 50: group = kReactions; break;
    case 60: group = kDesign; break;
    default: return false;
    }
    for (int g = kFrame; g <= kDesign; ++g)
        SetBitFlag(groupWords[g], 0, g == group);
    if (group == kStresses) {
        stressComponent = (code - 31) / 2;
        for (int bit = 1; bit <= 3; ++bit)
            SetBitFlag(groupWords[kStresses], bit, bit == stressComponent + 1);
    }
    return true;
}
