// The texts of the message boxes a test saw, as wide strings that gtest
// prints and compares.
#pragma once

#include "framework/base/Services.h"

#include <string>
#include <vector>

inline std::vector<std::wstring> BoxTexts(const ScriptedMessageBoxes& boxes)
{
    std::vector<std::wstring> out;
    for (const CString& t : boxes.Texts())
        out.emplace_back(t.GetString());
    return out;
}
