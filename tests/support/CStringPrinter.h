// Test failures show a CString as its text in quotes.
#pragma once

#include "framework/base/String.h"

#include <ostream>

inline void PrintTo(const CString& s, std::ostream* os) { *os << '"' << s.ToUtf8() << '"'; }
