/*
 * Registers the shared load-selection dialog with this program's template and control ids.
 */
#include "zuv3/ui/DesignStressDlg.h"

void designdlg::RegisterTemplates()
{
    zuvui::RegisterDesignStressDlg({IDD_DESIGN_STRESS, IDC_DESIGN_ROW_COUNT, IDC_DESIGN_ROW_SPIN, IDC_DESIGN_LOAD_FIRST,
                                    IDC_DESIGN_KIND_FIRST, true, nullptr});
}
