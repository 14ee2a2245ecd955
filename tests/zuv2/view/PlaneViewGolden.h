// What the plane drawing tests share: their golden files in
// tests/zuv2/view/golden and the DXF export command answered with a path.
#pragma once

#include "framework/base/String.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ReportFiles.h"
#include "tests/support/TestPaths.h"
#include "tests/zuv_common/dxf/DxfEntities.h"
#include "zuv2/view/PlaneDxf.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#ifndef ZUV2_VIEW_GOLDEN_DIR
#error "ZUV2_VIEW_GOLDEN_DIR names the folder of the golden files"
#endif

// Compares the bytes with the golden file of the name (ZUV_WRITE_GOLDEN=1
// writes them there instead).
inline void ExpectPlaneGolden(const std::string& name, const std::string& bytes)
{
    ExpectGoldenBytes(bytes, std::string(TestPath(ZUV2_VIEW_GOLDEN_DIR)) + "/" + name);
}

// The DXF export command with its question answered by the path, without
// starting the CAD program; the written file's bytes.
inline std::string ExportPlaneDxfTo(zuv2::CZUV2Doc& doc, const CString& path)
{
    zuv2::OnPlaneDxfExport(doc, [&](DxfExportRequest& r) {
        r.file = path;
        r.openAfter = false;
        return true;
    });
    return ReadBytes(path);
}

// The header's extents of a written file enclose the drawing rectangle lo
// .. hi (x, y), each side at most the margin beyond it.
inline void ExpectPlaneDxfExtentsAbout(const std::string& bytes, DxfPoint lo, DxfPoint hi, double margin)
{
    std::optional<DxfPoint> min, max;
    const std::vector<Tag> tags = Tags(bytes);
    for (size_t k = 0; k + 2 < tags.size(); ++k)
        if (tags[k].code == 9 && (tags[k].value == "$EXTMIN" || tags[k].value == "$EXTMAX"))
            (tags[k].value == "$EXTMIN" ? min : max) =
                DxfPoint{std::stod(tags[k + 1].value), std::stod(tags[k + 2].value), 0};
    ASSERT_TRUE(min && max);
    EXPECT_LE(min->x, lo.x);
    EXPECT_LE(min->y, lo.y);
    EXPECT_GE(max->x, hi.x);
    EXPECT_GE(max->y, hi.y);
    EXPECT_GE(min->x, lo.x - margin);
    EXPECT_GE(min->y, lo.y - margin);
    EXPECT_LE(max->x, hi.x + margin);
    EXPECT_LE(max->y, hi.y + margin);
}
