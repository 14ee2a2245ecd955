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
    if (bytes == expected)
        return;
    // The first line that differs, to read the difference quickly.
    size_t at = 0, start = 0;
    int line = 1;
    while (at < bytes.size() && at < expected.size() && bytes[at] == expected[at]) {
        if (bytes[at++] == '\n') {
            ++line;
            start = at;
        }
    }
    auto lineAt = [start](const std::string& s) { return s.substr(start, s.find('\n', start) - start); };
    ADD_FAILURE() << goldenPath << " differs from the output from line " << line << ":\n  golden: "
                  << lineAt(expected) << "\n  output: " << lineAt(bytes);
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
