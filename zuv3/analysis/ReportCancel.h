// The cancel poll of the report writers: keeps the progress window responsive
// and, when the user pressed its Cancel button, asks whether to stop.
#pragma once

// 1 when the user pressed Cancel and confirmed "計算を中止しますか？", else 0.
int CheckReportCancel();
