#include "zuv2/ui/PlaneDialogTemplates.h"

#include "zuv2/ui/MembDlg.h"
#include "zuv2/ui/MembToolDlgs.h"
#include "zuv2/ui/MembStrengthDlg.h"
#include "zuv2/ui/DLenbDlg.h"
#include "zuv2/ui/SectDlg.h"
#include "zuv2/ui/SelectionDlgs.h"
#include "zuv2/ui/NodeDlg.h"
#include "zuv2/ui/NodeEditDlg.h"
#include "zuv2/ui/SupportDlgs.h"
#include "zuv2/ui/ToolDlgs.h"
#include "zuv2/ui/ZoubunDlg.h"
// design conditions
#include "zuv2/ui/DesignDataCommands.h"
#include "zuv2/ui/UiIds.h"

#include "zuv_ui/CombDlg.h"
#include "zuv_ui/FrameInfoDlg.h"
#include "zuv_ui/LabelDlg.h"
#include "zuv_ui/StructDlg.h"
// steel member check list
#include "zuv2/ui/DesignDlg.h"

namespace zuv2 {

using namespace smalldlg;

void RegisterPlaneDialogTemplates()
{
    static const wchar_t* const names[16] = {
        L"節点",     L"部材",     L"材料",     L"断面",     L"節点バネ", L"壁",       L"同一変位", L"出力荷重",
        L"節点荷重", L"部材荷重", L"温度荷重", L"強制変位", L"拘束変更", L"節点変位", L"部材応力", L"支点反力"};
    zuvui::RegisterInfoDlg(IDD_INFO, names, kInfoControls);

    zuvui::RegisterStructDlg({IDD_STRUCT, IDC_STRUCT_PROJECT, IDC_STRUCT_FRAME, IDC_STRUCT_DATE, IDC_STRUCT_PERSON,
                              kStructKindControls, IDC_STRUCT_SHOW});
    zuvui::RegisterCombDlg({IDD_COMB,
                            IDC_COMB_NAME,
                            kCombLoadControls,
                            kCombSpinControls,
                            kCombFactorControls,
                            {IDC_COMB_DATA_OUTPUT, IDC_COMB_SHARE, IDC_COMB_DRIFT}});
    // The print checks stand for the drawing modes in their order.
    zuvui::RegisterLabelDlg({IDD_LABEL,
                             IDC_TEXT,
                             IDC_LABEL_FRAME,
                             IDC_LABEL_TRANSPARENT,
                             {IDC_LABEL_PRINT_FRAME, IDC_LABEL_PRINT_LOAD, IDC_LABEL_PRINT_DISP, IDC_LABEL_PRINT_STRESS,
                              IDC_LABEL_PRINT_REACTION},
                             IDC_LABEL_HALIGN,
                             IDC_LABEL_VALIGN,
                             IDC_LABEL_FONT,
                             L"ＭＳ ゴシック"});
    // The node, group, spring, support and wall dialogs.
    RegisterNodeDlgTemplate();
    RegisterNodeEditDlgTemplate();
    RegisterSupportDlgTemplates();
    // The member dialogs.
    RegisterMembDlgTemplate();
    RegisterMembToolDlgTemplates();
    // The incremental analysis and the member strengths.
    RegisterZoubunDlg();
    RegisterMembStrengthDlg();
    // The lateral restraint.
    RegisterPlaneDLenbDlg();
    // The material, section and design-section dialogs and the pickers.
    RegisterPlaneSectionDialogs();
    // The generation and geometric editing dialogs.
    RegisterPlaneToolDlgTemplates();
    // The data sort, self-weight factors and frame names.
    RegisterPlaneSelectionDialogs();
    // The cases of the steel member check list.
    RegisterDesignDlg();
    // The design conditions.
    RegisterPlaneDesignSetDlgs();
}

void SetPlaneSmallDialogIds(zuvui::SharedDialogIds& ids)
{
    ids.viewerText = IDC_TEXT;
    ids.inputPrompt = IDC_INPUT_PROMPT;
    ids.inputValue = IDC_TEXT;
    ids.inputUnit = IDC_INPUT_UNIT;
    ids.inputHelp = IDHELP;
    ids.dxfFile = IDC_TEXT;
    ids.dxfBrowse = IDC_DXF_BROWSE;
    ids.dxfOpen = IDC_DXF_OPEN;
    ids.dxfProgram = IDC_DXF_PROGRAM;
    ids.dxfBrowseProgram = IDC_DXF_BROWSE_PROGRAM;
}

zuvui::SharedDialogIds PlaneSharedDialogIds()
{
    zuvui::SharedDialogIds ids;
    SetPlaneSmallDialogIds(ids);
    ids.selectSelected = zuv2ui::IDC_SELECT_SELECTED;
    ids.selectAll = zuv2ui::IDC_SELECT_ALL;
    ids.selListList = zuv2ui::IDC_LIST;
    ids.sortList = zuv2ui::IDC_LIST;
    ids.customizeTemplate = zuv2ui::IDD_CUSTOMIZE;
    return ids;
}

} // namespace zuv2
