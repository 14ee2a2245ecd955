// The DXF export command of both programs: it proposes the document's file
// name (its output file stem with ".dxf" the first time), its CAD program
// (the desktop's opener when none is set) and its open flag, and asks; the
// answers become the document's. An existing file is replaced only after
// 3182 is answered Yes (No asks again). After a successful write with the
// open flag set the CAD program starts with the file as its one argument
// (OpenInEditor: a program that cannot start or that fails is reported).
#pragma once

#include "framework/base/String.h"
#include "zuv_common/dxf/DxfExportQuestion.h"
#include "zuv_common/dxf/DxfFile.h"

#include <cstdint>
#include <functional>

// What the command reads and keeps in the program's document.
struct DxfExportState {
    CString& file;       // the file of the last export, empty at first
    CString& program;    // the CAD program
    int32_t& openAfter;  // non-zero: open the file after writing it
    CString outputStem;  // the document's output file stem
};

// Draws the export and writes the file (beside the target, renamed over it).
using DxfFileWriter = std::function<DxfStatus(const CString& path)>;

// The message of a failed export: the message of the status id with the
// text that has no CP932 form, or the file error's description.
CString DxfFailureMessage(const DxfStatus& status);

void RunDxfExport(DxfExportState state, const DxfExportQuestion& ask, const DxfFileWriter& write);
