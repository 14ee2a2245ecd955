// Golden files of the tests: written bytes compared with a file checked into
// the tests, or, with ZUV_WRITE_GOLDEN=1, written there instead (a file
// written so must be read and checked before it is committed). UtcClock
// pins the local time to UTC for its lifetime, so that printed times do not
// depend on the machine.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

inline void ExpectGoldenBytes(const std::string& bytes, const std::string& goldenPath)
{
    if (const char* w = std::getenv("ZUV_WRITE_GOLDEN"); w && *w == '1') {
        std::ofstream(goldenPath, std::ios::binary) << bytes;
        return;
    }
    std::ifstream in(goldenPath, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(expected.empty()) << goldenPath;
    EXPECT_TRUE(bytes == expected) << goldenPath << " differs from the output";
}

class UtcClock {
public:
    UtcClock()
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    ~UtcClock()
    {
        ::unsetenv("TZ");
        ::tzset();
    }
    UtcClock(const UtcClock&) = delete;
    UtcClock& operator=(const UtcClock&) = delete;
};
