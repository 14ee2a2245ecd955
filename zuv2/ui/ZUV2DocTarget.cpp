#include "zuv2/ui/ZUV2DocTarget.h"

#include "zuv2/design/SectionCheckRun.h"
#include "zuv2/ui/DesignWindow.h"
#include "zuv2/ui/EditCommands.h"
#include "zuv2/ui/MembStrengthDlg.h"
#include "zuv2/ui/OptionSheet.h"
#include "zuv2/ui/PlaneDisplayCommands.h"
#include "zuv2/ui/SupportDlgs.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZoubunDlg.h"
#include "zuv2/view/PlaneDxf.h"
#include "zuv_ui/DesignStressDlg.h"
#include "zuv_ui/DxfFileDlg.h"

namespace zuv2 {

using namespace zuv2ui;

namespace {
const wchar_t* const kZu2OpenFilter = L"ZUV2 Files (*.zu2)|*.zu2|ALL(*.*)|*.*||";
const wchar_t* const kZu2SaveFilter = L"ZUV2 Files (*.zu2)|*.zu2||";
} // namespace

CZUV2DocTarget::CZUV2DocTarget(CZUV2Doc& doc) : BasicDocTarget(doc, {L"zu2", kZu2OpenFilter, kZu2SaveFilter})
{
    m_design = std::make_unique<PlaneDesignWindow>(doc, *this);
}

CZUV2DocTarget::~CZUV2DocTarget()
{
    m_design.reset(); // its window goes first
}

void CZUV2DocTarget::DeclareCommands(CommandMap& map)
{
    BasicDocTarget::DeclareCommands(map);
    CZUV2Doc* d = &m_doc;
    // The analysis waits while one runs (its progress window lets commands
    // through).
    for (UINT id : {ID_CALC_STRESS, ID_CALC_DATA_CHECK})
        map.OnUpdate(id, [d](CCmdUI* ui) { ui->Enable(d->IsAnalysisCommandEnabled()); });
    map.On(ID_CALC_INCREMENTAL, [d] { OnIncrementalAnalysisCommand(*d, AfxGetMainWnd()); });
    map.OnUpdate(ID_CALC_INCREMENTAL, [d](CCmdUI* ui) { ui->Enable(d->IsAnalysisCommandEnabled()); });
    map.On(ID_MEMBER_STRENGTH, [d] { OnMemberStrengthCommand(*d, AfxGetMainWnd()); });
    map.On(ID_DELETE_SELECTED, [d] { d->OnDeleteSelected(); });
    map.On(ID_TOOL_RENUMBER_NODES, [d] { d->OnRenumberNodes(); });
    map.On(ID_TOOL_SWAP_NODES, [d] { d->OnSwapNodeNumbers(); });
    map.On(ID_FILE_DXF, [d] {
        OnPlaneDxfExport(*d, [](DxfExportRequest& request) { return CDxfFileDlg::Ask(request, AfxGetMainWnd()); });
    });
    map.OnUpdate(ID_FILE_DXF, [d](CCmdUI* ui) { ui->Enable(CanExportPlaneDxf(*d)); });
    // The display commands also while the grid or the tree is the active
    // view (the graphic view takes them first when it is). The editing
    // commands last: their states come from the document's rules, on top of
    // the conditions declared above.
    DeclarePlaneDisplayCommands(map, m_doc);
    DeclareEditCommands(map, m_doc);
    // The page setup and the options, always enabled.
    map.On(ID_FILE_PAGE_SETUP_ZUV, [d] { EditPlanePageSetup(*d, AfxGetMainWnd()); });
    map.On(ID_OPTIONS, [d] { EditPlaneOptions(*d, AfxGetMainWnd()); });
    // ---- frame generation, batch materials and sections, text import ----
    // A frame built on an emptied document brings the frame's boxes and
    // title up as for a new document; the view then shows the whole frame.
    map.On(ID_TOOL_GENERATE_FRAME, [this, d] {
        bool emptied = false;
        const bool built = d->OnGenerateFrame(&emptied);
        if (emptied)
            NotifyDocumentReplaced();
        if (built)
            PlaneFitAllCommand(*d);
    });
    map.On(ID_TOOL_GENERATE_SECTIONS, [d] { d->OnBatchMaterialsSections(); });
    map.On(ID_FILE_IMPORT_TEXT, [d] { d->ImportText(); });
    // The section check: the load rows asked in the load-selection dialog,
    // the design-check window opened when the run passed.
    map.On(ID_DESIGN_CHECK, [this] {
        m_design->OnSectionCheck([](CZUV2Doc& doc, DesignRunState& run) {
            return RunSectionCheck(doc, run, [](LoadSelectionRequest& q) { return AskDesignLoadSelection(q); });
        });
    });
}

} // namespace zuv2
