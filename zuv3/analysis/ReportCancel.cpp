/*
 * Returns 1 only when progress reports a cancel request and the user then answers Yes to the stop
 * question, else 0.
 */
#include "zuv3/analysis/ReportCancel.h"

#include "framework/base/Services.h"

namespace {
constexpr unsigned kConfirmStop = 3003; // "計算を中止しますか？"
} // namespace

int CheckReportCancel()
{
    if (!CurrentProgress().CancelRequested())
        return 0;
    return AfxMessageBox(kConfirmStop, MB_YESNO | MB_ICONQUESTION) == IDYES ? 1 : 0;
}
