// The load-selection dialog of the section check (CDesignStressDlg,
// zuv_ui/DesignStressDlg.h) with this program's control numbers.
#pragma once

#include "zuv_ui/DesignStressDlg.h"

namespace designdlg {
enum : UINT {
    IDD_DESIGN_STRESS = 317,
    IDC_DESIGN_ROW_COUNT = 1051,
    IDC_DESIGN_ROW_SPIN = 1506,
    IDC_DESIGN_LOAD_FIRST = 1129, // 1129 to 1138: the load rows
    IDC_DESIGN_KIND_FIRST = 1139, // 1139 to 1147: the kinds of rows 2 to 10
};
// Registers the dialog's template.
void RegisterTemplates();
} // namespace designdlg
