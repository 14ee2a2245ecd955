// The frames of a bundled sample as either program's automatic frame
// numbering leaves them: running the command changes no node's frame
// numbers, and no frame name stands twice on one axis of the name table.
#pragma once

#include "framework/base/String.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

// frames gives every node's frame numbers; run runs the automatic frame
// numbering through its menu command (false when the command did not run).
template <class Frames, class Run>
void ExpectFramesNumberedAutomatically(Frames frames, Run run)
{
    const std::vector<std::vector<int>> before = frames();
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(run());
    EXPECT_EQ(frames(), before);
}

template <size_t Axes, size_t Count>
void ExpectEveryFrameNameOnce(const CString (&names)[Axes][Count])
{
    for (size_t a = 0; a < Axes; ++a) {
        std::set<std::wstring> seen;
        for (size_t i = 0; i < Count; ++i)
            EXPECT_TRUE(seen.insert(std::wstring(names[a][i].GetString())).second)
                << "axis " << a << ", frame " << i << ": " << names[a][i].ToUtf8();
    }
}
