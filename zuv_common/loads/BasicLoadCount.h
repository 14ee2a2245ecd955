// The count of basic load cases that the load numbers of a model's loads
// require, shared by both programs' documents and data checks.
#pragma once

#include <algorithm>
#include <cstdint>

// A number that can name a basic load case (numbers count from 0; the
// largest int would need one more case than an int holds).
constexpr bool IsBasicLoadNumber(int64_t loadNo)
{
    return loadNo >= 0 && loadNo < INT32_MAX;
}

// The largest load number a user may type for a record (the load dialogs'
// field and spinner, the orthogonal stresses' table).
inline constexpr int32_t kTypedLoadNumberLimit = 100;

// The count raised to hold load number loadNo; a number that can name no
// case (a negative one from a file, the largest int typed in a cell) leaves
// it as it is.
constexpr int32_t RaisedBasicLoadCount(int32_t count, int64_t loadNo)
{
    return IsBasicLoadNumber(loadNo) ? std::max(count, static_cast<int32_t>(loadNo + 1)) : count;
}
