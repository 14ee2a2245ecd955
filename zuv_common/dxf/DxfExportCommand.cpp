/*
 * Runs the DXF export: it proposes the stored file name (the output stem plus ".dxf" when none is
 * stored) and program (the desktop opener when none is set), asks until the user cancels or gives
 * a usable answer, writes the file, reports a failure, and opens the file when asked.
 */
#include "zuv_common/dxf/DxfExportCommand.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/report/ReportOutput.h"

CString DxfFailureMessage(const DxfStatus& status)
{
    if (status.kind == DxfStatus::Kind::TextNotWritable)
        return CString::Formatted(LoadResString(status.messageId), status.detail);
    return status.detail;
}

void RunDxfExport(DxfExportState state, const DxfExportQuestion& ask, const DxfFileWriter& write)
{
    if (state.file.IsEmpty())
        state.file = state.outputStem + L".dxf";
    if (state.program.IsEmpty())
        state.program = kDesktopOpener;
    for (;;) {
        DxfExportRequest request;
        request.file = state.file;
        request.openAfter = state.openAfter != 0;
        request.program = state.program;
        // A missing callback counts as a cancel, and a cancel returns at once, so the document
        // keeps the answers of any earlier pass of this loop.
        if (!ask || !ask(request))
            return;
        // The answers are stored through the state's references before they are checked, so an
        // empty name or a refused overwrite is proposed again as the user typed it.
        state.file = request.file;
        state.openAfter = request.openAfter ? 1 : 0;
        state.program = request.program;
        if (request.file.IsEmpty())
            continue;
        if (CFile::Exists(request.file) &&
            AfxMessageBox(CString::Formatted(LoadResString(strid::kOverwrite), request.file),
                          MB_YESNO | MB_ICONQUESTION) != IDYES)
            continue;
        break;
    }
    // The write runs only after an accepted answer, and the editor opens only after the write
    // succeeds.
    const DxfStatus status = write(state.file);
    if (!status.Ok()) {
        AfxMessageBox(DxfFailureMessage(status), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (state.openAfter)
        OpenInEditor(state.program, state.file);
}
