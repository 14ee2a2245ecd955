// Registers the plane program's string table for its record tests.
#include "zuv2/resources/StringTable.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

namespace {
class Zuv2TestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        zuv2::RegisterZuv2Strings();
        UnitSystem::Select(1);
    }
};

[[maybe_unused]] ::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new Zuv2TestEnvironment);
} // namespace
