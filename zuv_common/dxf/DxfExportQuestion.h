// The question of a DXF export: the file to write, whether to open it
// afterwards and the CAD program that opens it. The export command asks it
// through a callback the window layer supplies (its dialog), so the command
// runs headless in tests.
#pragma once

#include "framework/base/String.h"

#include <functional>

struct DxfExportRequest {
    CString file;        // the DXF file to write
    bool openAfter = false;
    CString program;     // the CAD program that opens it
};
// Asks with the request's values as proposed; false when the user cancelled,
// else true with the request holding the answers.
using DxfExportQuestion = std::function<bool(DxfExportRequest& request)>;
