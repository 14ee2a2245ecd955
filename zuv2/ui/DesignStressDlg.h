// The load-selection dialog of the section check (CDesignStressDlg,
// zuv_ui/DesignStressDlg.h) with the plane program's control numbers: the
// row count is typed or stepped.
#pragma once

#include "zuv_ui/DesignStressDlg.h"

namespace zuv2 {

namespace planedesigndlg {
enum : UINT {
    IDD_DESIGN_STRESS = 317,
    IDC_DESIGN_ROW_COUNT = 1053,
    IDC_DESIGN_ROW_SPIN = 1530,
    IDC_DESIGN_LOAD_FIRST = 1133, // 1133 to 1142: the load rows
    IDC_DESIGN_KIND_FIRST = 1143, // 1143 to 1151: the kinds of rows 2 to 10
};
} // namespace planedesigndlg

// Registers the dialog's template.
void RegisterPlaneDesignStressDlg();

} // namespace zuv2
