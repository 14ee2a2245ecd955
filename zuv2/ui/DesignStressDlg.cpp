/*
 * Registers the shared section-check load-selection dialog with this program's template and row,
 * spinner, load and kind control numbers and its caption text.
 */
#include "zuv2/ui/DesignStressDlg.h"

void zuv2::RegisterPlaneDesignStressDlg()
{
    using namespace planedesigndlg;
    zuvui::RegisterDesignStressDlg({IDD_DESIGN_STRESS, IDC_DESIGN_ROW_COUNT, IDC_DESIGN_ROW_SPIN, IDC_DESIGN_LOAD_FIRST,
                                    IDC_DESIGN_KIND_FIRST, false, L"出力荷重・荷重種類"});
}
