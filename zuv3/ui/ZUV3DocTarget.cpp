/*
 * Connects ZUV3's document to its windows. It declares every ZUV3 command on the shared command
 * map, each as a lambda that calls a document operation or a dialog helper with the main window as
 * parent. It holds the grid column titles, which are reloaded when the unit system changes. It
 * also tracks whether the open document came from a plane-frame (zu2) file, so that the first save
 * can ask before it overwrites an existing zu3 file. Importing, generating a frame that empties
 * the document, and saving all clear that flag.
 */
#include "zuv3/ui/ZUV3DocTarget.h"

#include "zuv3/ui/DesignWindow.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Print.h"
#include "framework/ui/WinApp.h"
#include "zuv3/model/Element.h"
#include "zuv3/ui/DisplayCommands.h"
#include "zuv_ui/ChooseFont.h"
#include "zuv_ui/CommandRuleStates.h"
#include "zuv_ui/LabelTracker.h"
#include "zuv_ui/DxfFileDlg.h"
#include "zuv_ui/EditDlg.h"
#include "zuv3/ui/EditCommands.h"
#include "zuv_ui/FrameNameDlg.h"
#include "zuv3/ui/InfoDlg.h"
#include "zuv_ui/InputDlg.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/OptionSheet.h"
#include "zuv3/ui/PageSetupDlg.h"
#include "zuv3/ui/LabelDlg.h"
#include "zuv_ui/ProgressDlg.h"
#include "zuv3/ui/SupportDlgs.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3App.h"
#include "zuv3/view/LabelCommands.h"
#include "zuv3/view/ViewZoom.h"
#include "zuv3/view/dxf/DxfExport.h"
#include "zuv_ui/GridView.h"
#include "zuv_common/document/GroupFrameCommands.h"
#include "zuv_common/report/ReportOutput.h"
#include "zuv3/resources/strings/EngineIds.h"
#include "zuv3/resources/strings/FrameIds.h"

using namespace zuv3ui;

namespace {

// These are MFC file-dialog filters made of description and pattern pairs split by '|' and ended
// by "||". Opening accepts zu3, zu2 or any file, the plane-frame import accepts zu2 or any file,
// and saving offers only zu3.
const wchar_t* const kOpenFilter = L"ZUV3 Files (*.zu3)|*.zu3|ZUV2 Files (*.zu2)|*.zu2|ALL(*.*)|*.*||";
const wchar_t* const kPlaneFilter = L"ZUV2 Files (*.zu2)|*.zu2|ALL(*.*)|*.*||";
const wchar_t* const kSaveFilter = L"ZUV3 Files (*.zu3)|*.zu3||";

// The "ビュー" toolbar's controls of the main frame (none without a frame).
DisplayCombos FrameCombos()
{
    // When the main window is not a CMainFrame, the combos stay default-constructed.
    DisplayCombos combos;
    if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) {
        combos.views = frame->Combo(ID_COMBO_VIEWPOINT);
        combos.frame = frame->Combo(ID_COMBO_FRAME);
        // The five stress combos use consecutive ids that start at ID_COMBO_STRESS_COLUMN.
        for (int i = 0; i < 5; ++i)
            combos.stress[i] = frame->Combo(ID_COMBO_STRESS_COLUMN + static_cast<UINT>(i));
    }
    return combos;
}

} // namespace

void CZUV3DocTarget::OnToolsOptions()
{
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    // The callback applies the chosen font sizes to the frame only when there is one, so the
    // options still work without a CMainFrame.
    EditOptions(m_doc, frame, [frame](int fontSize, int fontSize1) {
        if (frame)
            frame->ApplyFonts(fontSize, fontSize1);
    });
}

void CZUV3DocTarget::OnFilePageSetup()
{
    EditPageSetup(m_doc, AfxGetMainWnd());
}

CZUV3DocTarget::CZUV3DocTarget(CZUV3Doc& doc) : BasicDocTarget(doc, {L"zu3", kOpenFilter, kSaveFilter})
{
    // The design-check template is built with both the document and this target, and the
    // section-check command reaches it through m_design.
    m_design = std::make_unique<DesignWindowTemplate>(doc, *this);
}

CZUV3DocTarget::~CZUV3DocTarget()
{
    m_design.reset(); // its window goes first
}

// ---- grid column titles ----

GridHeaderLoad CZUV3DocTarget::LoadHeaders() { return LoadGridHeaders(m_headers); }

// The title depends on the document's current grid kind, so the same column index can give
// different titles for different tables.
CString CZUV3DocTarget::GetGridHeaderText(int column) const { return m_headers.Title(m_doc.m_GridKind, column); }

void CZUV3DocTarget::OnUnitSystemChanged()
{
    // Only a Faulty result shows a warning; every other load result passes silently.
    const GridHeaderLoad load = LoadHeaders();
    if (load.result == GridHeaderLoad::Faulty)
        AfxMessageBox(load.message, MB_ICONEXCLAMATION);
}

// ---- commands ----

void CZUV3DocTarget::DeclareCommands(CommandMap& map)
{
    BasicDocTarget::DeclareCommands(map);
    map.On(ID_LABEL_EDIT, [this] { OnEditLabels(); });
    map.On(ID_LABEL_FONT, [this] { OnLabelFont(); });
    // Both label commands are enabled only while at least one label is selected.
    for (UINT id : {ID_LABEL_EDIT, ID_LABEL_FONT})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(HasSelectedLabel(m_doc)); });
    map.On(ID_FILE_IMPORT_ZU2, [this] { OnImportPlaneFrame(); });
    map.On(ID_FILE_DXF, [this] {
        // The DXF export takes the options dialog as a callback, so the export code asks through
        // CDxfFileDlg::Ask with the main window as parent.
        OnDxfExport(m_doc, [](DxfExportRequest& request) { return CDxfFileDlg::Ask(request, AfxGetMainWnd()); });
    });
    map.OnUpdate(ID_FILE_DXF, [this](CCmdUI* ui) { ui->Enable(CanExportDxf(m_doc)); });

    // A generation can both empty the document and build a frame. Emptying counts as a replaced
    // document and clears the plane-frame flag, while building fits the whole model into the view.
    map.On(ID_TOOL_GENERATE_FRAME, [this] {
        bool emptied = false;
        const bool built = m_doc.OnGenerateFrame(&emptied);
        if (emptied) {
            m_bFromPlaneFrame = false;
            NotifyDocumentReplaced();
        }
        if (built)
            FitAllCommand(m_doc);
    });
    map.On(ID_TOOL_RENUMBER_NODES, [this] { m_doc.OnRenumberNodes(); });

    map.On(ID_CALC_NODE_WEIGHTS, [this] { OnNodeWeights(); });
    map.On(ID_DESIGN_CHECK, [this] { m_design->OnSectionCheck(); });
    map.On(ID_CALC_ECCENTRICITY, [this] { ChooseEccentricityCases(m_doc, AfxGetMainWnd()); });
    map.On(ID_CHANGE_RESTRAINT, [this] {
        // The views are updated only when the restraint change reports that something changed.
        if (ChangeRestraintOfSelectedNodes(m_doc, AfxGetMainWnd()))
            m_doc.UpdateAllViews();
    });

    // The view directions (tilt, roll, plan), fitting and redrawing.
    map.On(ID_VIEW_PLAN, [this] { SetViewDirection(m_doc, -90, 0, 0); });
    map.On(ID_VIEW_FROM_BELOW, [this] { SetViewDirection(m_doc, 90, 0, 0); });
    map.On(ID_VIEW_FRONT, [this] { SetViewDirection(m_doc, 0, 0, 0); });
    map.On(ID_VIEW_BACK, [this] { SetViewDirection(m_doc, 0, 0, 180); });
    map.On(ID_VIEW_LEFT, [this] { SetViewDirection(m_doc, 0, 0, -90); });
    map.On(ID_VIEW_RIGHT, [this] { SetViewDirection(m_doc, 0, 0, 90); });
    // The 3D view combines a tilt of -15 with a plan rotation of -15.
    map.On(ID_VIEW_3D, [this] { SetViewDirection(m_doc, -15, 0, -15); });
    map.On(ID_VIEW_FIT_ALL, [this] { FitAllCommand(m_doc); });
    map.On(ID_VIEW_REDRAW, [this] { RedrawCommand(m_doc); });
    // FrameCombos is passed as a function rather than a result, so the toolbar combos are looked
    // up each time the display commands need them.
    DeclareDisplayCommands(map, m_doc, &FrameCombos);
    DeclareEditCommands(map, m_doc);

    map.On(ID_OPTIONS, [this] { OnToolsOptions(); });
    map.On(ID_FILE_PAGE_SETUP_ZUV, [this] { OnFilePageSetup(); });
    map.On(ID_FRAME_INFO, [this] { OnFrameInfo(); });
    map.On(ID_FRAME_NAMES, [this] { OnFrameNames(); });
    map.On(ID_HELP_README, [this] { OnReadme(); });

    // Every command the document's rules govern takes its state from them,
    // whichever pane or window handles it.
    CZUV3Doc* d = &m_doc;
    // The lambda captures the document pointer, so each stated command's state is asked of the
    // document on every update.
    DeclareCommandRuleStates(map, CZUV3Doc::GetStatedCommands(), [d](UINT id) { return d->GetCommandState(id); });
}

void CZUV3DocTarget::OnDocumentOpened(const CString& path)
{
    // The flag is set only for a non-empty plane-frame path, and only once the document has a path
    // name of its own.
    m_bFromPlaneFrame = !path.IsEmpty() && IsPlaneFrameFileName(path) != FALSE && !m_doc.GetPathName().IsEmpty();
}

bool CZUV3DocTarget::SaveNeedsNewName(const CString& path)
{
    // A new name is needed only for a document opened from zu2 whose target file exists and whose
    // owner does not answer Yes. Answering No, or closing the box, returns true; a path that does
    // not exist returns false without asking.
    return m_bFromPlaneFrame && CFile::Exists(path) &&
           AfxMessageBox(CString::Formatted(LoadResString(strid::kMsgReplaceFile), path),
                         MB_YESNO | MB_ICONQUESTION) != IDYES;
}

void CZUV3DocTarget::OnImportPlaneFrame()
{
    CFileDialog dlg(TRUE, L"zu2", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kPlaneFilter, AfxGetMainWnd());
    if (dlg.DoModal() != IDOK)
        return;
    // Any print previews are closed before the import replaces the document they show.
    EndPrintPreviews();
    // When the import fails, the plane-frame flag and the views are left as they were.
    if (m_doc.ImportDocument(dlg.GetPathName())) {
        m_bFromPlaneFrame = false;
        NotifyDocumentReplaced();
    }
}

void CZUV3DocTarget::OnNodeWeights() { m_doc.OnNodeWeights(); }

void CZUV3DocTarget::OnFrameInfo()
{
    CInfoDlg dlg(AfxGetMainWnd());
    dlg.Fill(m_doc);
    dlg.DoModal();
}

void CZUV3DocTarget::OnFrameNames()
{
    CFrameNameDlg dlg(m_doc.m_FrameNames, AfxGetMainWnd());
    if (dlg.DoModal() != IDOK)
        return;
    // The frame names are committed only after OK; a cancel commits nothing.
    groupframe::CommitFrameNames(m_doc);
}

void CZUV3DocTarget::OnReadme()
{
    // The Readme is looked up in the program folder; when it is missing, a message appears instead
    // of the desktop open.
    const CString path = GetProgramFolder() + L"Readme.txt";
    if (!CFile::Exists(path)) {
        AfxMessageBox(strid::kMsgReadmeMissing);
        return;
    }
    OpenWithDesktop(path);
}

// ---- labels of the graphic view ----

void CZUV3DocTarget::OnEditLabels()
{
    // Each selected label gets its own dialog, one after another, and the views repaint once after
    // the last.
    for (int i : SelectedLabels(m_doc))
        EditLabel(m_doc, i, AfxGetMainWnd());
    m_doc.RedrawViews();
}

void CZUV3DocTarget::OnLabelFont()
{
    // Without a selected label there is no font dialog and no repaint.
    if (!HasSelectedLabel(m_doc))
        return;
    ChooseSelectedLabelsFont(m_doc, AfxGetMainWnd());
    m_doc.RedrawViews();
}
