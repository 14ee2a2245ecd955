// What the plane drawing tests share: their golden files in
// tests/zuv2/view/golden and the DXF export command answered with a path.
#pragma once

#include "framework/base/String.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ReportFiles.h"
#include "tests/support/TestPaths.h"
#include "zuv2/view/PlaneDxf.h"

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
