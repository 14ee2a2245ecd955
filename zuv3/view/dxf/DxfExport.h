// The DXF export of the frame window's drawing: the file under the current
// display settings (frame, loads of the output load case shown, result
// diagrams, section-check information and dimension lines), and the command
// that asks for the file, writes it and opens it with a CAD program.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/dxf/DxfExportCommand.h"
#include "zuv_common/report/ReportOutput.h"
#include "zuv_common/dxf/DxfExportQuestion.h"
#include "zuv_common/dxf/DxfFile.h"

class CZUV3Doc;

// The default CAD program: the desktop's opener of the file's type.
inline constexpr const wchar_t* kDefaultCadProgram = kDesktopOpener;

// Clears the current output load case (and tells the tree) when it names no
// case, a missing one or one with a load number that is not a basic load
// case with results. True when one stays current.
bool ValidateDxfOutputLoad(CZUV3Doc& doc);
// Draws the whole export into the writer (its line type scale becomes the
// view's scale denominator). The output load case is validated first.
void DrawDxf(CZUV3Doc& doc, CDxfFile& dxf);
// Draws and writes the file in one step (beside the target, then renamed
// over it); on failure an existing file stays as it was.
DxfStatus WriteDxf(CZUV3Doc& doc, const CString& path);
// The command is offered while the model has a node.
bool CanExportDxf(const CZUV3Doc& doc);
// The command: proposes the document's DXF file name (its output file stem
// with ".dxf" the first time), its CAD program (the desktop's opener when
// none is set) and its open flag, and asks; the answers become the
// document's. An existing file is replaced only after 3182 is answered Yes
// (No asks again). After a successful write with the open flag set the CAD
// program starts with the file as its one argument (OpenInEditor: a
// program that cannot start or that fails is reported).
void OnDxfExport(CZUV3Doc& doc, const DxfExportQuestion& ask);
