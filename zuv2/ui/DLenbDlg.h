// The plane program's lateral-restraint dialog ("横つなぎ設定"): the shared
// dialog (zuv_ui/DLenbDlg.h) with this program's numbers, the typed spacings
// rounded half away from zero; and the record's dialog edit.
#pragma once

#include "framework/ui/UiTypes.h"
#include "zuv_ui/DLenbDlg.h"

class CWnd;

namespace zuv2 {

class CZUV2Doc;

namespace dlenbdlg {
enum : UINT { IDD_DLENB = 335 };
// Lb1 .. Lb8.
inline constexpr UINT kDLenbControls[8] = {1274, 1275, 1276, 1277, 1278, 1279, 1280, 1281};
} // namespace dlenbdlg

// Registers the template with the plane program's numbers and rule.
void RegisterPlaneDLenbDlg();

// The lateral-restraint record at the index in its dialog: on OK one undo
// level with the record as it was, the results kept and the design window
// closed; the lateral-bracing table current. TRUE on OK.
BOOL EditDLenb(CZUV2Doc& doc, int index, CWnd* parent);

} // namespace zuv2
