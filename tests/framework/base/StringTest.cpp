#include "framework/base/String.h"

#include <gtest/gtest.h>

TEST(StringFormat, MatchesCLibrary)
{
    EXPECT_EQ(CString::Formatted(L"X:%+8.02f", 12.345), L"X:  +12.35");
    EXPECT_EQ(CString::Formatted(L"%g", 0.0001), L"0.0001");
    EXPECT_EQ(CString::Formatted(L"%12.3e", 12345.678), L"   1.235e+04");
    EXPECT_EQ(CString::Formatted(L"%-5i|", 42), L"42   |");
    EXPECT_EQ(CString::Formatted(L"%03i", 7), L"007");
    EXPECT_EQ(CString::Formatted(L"%s-%s", CString(L"節点"), L"x"), L"節点-x");
}
