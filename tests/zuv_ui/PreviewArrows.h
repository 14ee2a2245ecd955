// The load arrows on every page of a running print preview, and the check
// that the arrows of a huge value point as those of a small one do, with
// their tails beyond the page: the preview tests of both programs.
#pragma once

#include "framework/gdi/RecordingDC.h"
#include "framework/ui/Print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

struct PreviewArrow {
    CPoint tail, tip;
};

// The six-point polylines (the arrows of DrawArrow) of every page, each of
// which must be drawn.
inline std::vector<PreviewArrow> PreviewArrows(CPreviewView& preview)
{
    std::vector<PreviewArrow> arrows;
    EXPECT_GT(preview.GetPageCount(), 0u);
    for (UINT page = 1; page <= preview.GetPageCount(); ++page) {
        const CRecordingDC* dc = preview.GetPage(page);
        EXPECT_NE(dc, nullptr) << "page " << page;
        if (!dc)
            continue;
        for (const CRecordingDC::Record& r : dc->GetRecords())
            if (r.op == CRecordingDC::Op::Polyline && r.points.size() == 6)
                arrows.push_back({r.points[0], r.points[3]});
    }
    return arrows;
}

// Each arrow of the huge value runs from its tip the way the same arrow of
// the small value does, and farther: beyond the page.
inline void ExpectHugeArrowsAsSmallOnes(const std::vector<PreviewArrow>& small, const std::vector<PreviewArrow>& huge,
                                        CSize page)
{
    ASSERT_FALSE(small.empty());
    ASSERT_EQ(huge.size(), small.size());
    auto sign = [](long long v) { return (v > 0) - (v < 0); };
    for (size_t k = 0; k < small.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "arrow " << k);
        const long long sx = static_cast<long long>(small[k].tail.x) - small[k].tip.x;
        const long long sy = static_cast<long long>(small[k].tail.y) - small[k].tip.y;
        const long long hx = static_cast<long long>(huge[k].tail.x) - huge[k].tip.x;
        const long long hy = static_cast<long long>(huge[k].tail.y) - huge[k].tip.y;
        EXPECT_EQ(sign(hx), sign(sx));
        EXPECT_EQ(sign(hy), sign(sy));
        EXPECT_GT(std::llabs(hx) + std::llabs(hy), std::llabs(sx) + std::llabs(sy));
        EXPECT_GT(std::max(std::llabs(hx), std::llabs(hy)), std::max(page.cx, page.cy));
    }
}
