/*
 * Writes the input part of a report through the walker and offers the user a stop before the
 * results.
 */
#include "zuv_common/report/ReportResults.h"

#include "zuv_common/messages/CancelQuestion.h"

bool WriteInputPart(CReportWalker& walker, const InputPartLines& lines, const ReportBlockLines* blocks, int count,
                    const std::function<bool(int)>& isWritten, const std::function<void(int)>& rows,
                    const std::function<void()>& combRows)
{
    ShowReportSection(0, 0);
    walker.Write(lines.title);
    for (int b = 0; b < count; ++b) {
        if (isWritten(b))
            walker.Block(blocks[b], [&] { rows(b); });
    }
    walker.Block(lines.combs, combRows);
    // The question is asked only when the template allows it, and the results heading is written
    // only when the user goes on.
    if (lines.cancelBeforeResults && ConfirmCancelRequest())
        return false;
    walker.Write(lines.resultsHeading);
    return true;
}
