// The output load case's dialog edit of ZUV3 on the shared dialog
// (zuv_ui/CombDlg.h). Its undo level keeps the analysis results, as the
// grid's edits of the same fields do; when the pairs changed and results
// exist, the case's share factors are computed again as the analysis
// computes them.
#pragma once

#include "zuv_ui/CombDlg.h"

class CZUV3Doc;

BOOL EditComb(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
