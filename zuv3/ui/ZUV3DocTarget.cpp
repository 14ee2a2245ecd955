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
#include "zuv_ui/LabelTracker.h"
#include "zuv_ui/DxfFileDlg.h"
#include "zuv_ui/EditDlg.h"
#include "zuv3/ui/EditCommands.h"
#include "zuv3/ui/FrameNameDlg.h"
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
#include "zuv_common/report/ReportOutput.h"
#include "zuv3/resources/strings/EngineIds.h"
#include "zuv3/resources/strings/FrameIds.h"

using namespace zuv3ui;

namespace {

const wchar_t* const kOpenFilter = L"ZUV3 Files (*.zu3)|*.zu3|ZUV2 Files (*.zu2)|*.zu2|ALL(*.*)|*.*||";
const wchar_t* const kPlaneFilter = L"ZUV2 Files (*.zu2)|*.zu2|ALL(*.*)|*.*||";
const wchar_t* const kSaveFilter = L"ZUV3 Files (*.zu3)|*.zu3||";

// The "ビュー" toolbar's controls of the main frame (none without a frame).
DisplayCombos FrameCombos()
{
    DisplayCombos combos;
    if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) {
        combos.views = frame->Combo(ID_COMBO_VIEWPOINT);
        combos.frame = frame->Combo(ID_COMBO_FRAME);
        for (int i = 0; i < 5; ++i)
            combos.stress[i] = frame->Combo(ID_COMBO_STRESS_COLUMN + static_cast<UINT>(i));
    }
    return combos;
}

// The data grid of the main frame (null without one).
CGridView* FrameGrid()
{
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    return frame ? dynamic_cast<CGridView*>(frame->GridPane()) : nullptr;
}

} // namespace

void CZUV3DocTarget::OnToolsOptions()
{
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    EditOptions(m_doc, frame, [frame](int fontSize, int fontSize1) {
        if (frame)
            frame->ApplyFonts(fontSize, fontSize1);
    });
}

void CZUV3DocTarget::OnFilePageSetup()
{
    // A running preview stands in the frame's pane: its pages follow the setup.
    CPreviewView* preview = nullptr;
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        preview = dynamic_cast<CPreviewView*>(frame->GetActiveView());
    if (EditPageSetup(m_doc, AfxGetMainWnd(), preview ? &preview->GetPrintInfo() : nullptr) && preview)
        preview->Invalidate();
}

CZUV3DocTarget::CZUV3DocTarget(CZUV3Doc& doc) : m_doc(doc)
{
    m_design = std::make_unique<DesignWindowTemplate>(doc, *this);
    m_recent.Load();
    m_doc.AddObserver(this);
}

CZUV3DocTarget::~CZUV3DocTarget()
{
    m_design.reset(); // its window goes first
    m_doc.RemoveObserver(this);
}

void CZUV3DocTarget::SetGridKind(int kind, int hint)
{
    if (kind < 0 || kind >= CZUV3Doc::kGridKindCount)
        kind = 0;
    m_doc.m_GridKind = kind;
    m_doc.SelectTableItem(kind);
    m_doc.RefreshGrids(hint);
}

// ---- grid column titles ----

GridHeaderLoad CZUV3DocTarget::LoadHeaders() { return LoadGridHeaders(m_headers); }

CString CZUV3DocTarget::GetGridHeaderText(int column) const { return m_headers.Title(m_doc.m_GridKind, column); }

void CZUV3DocTarget::OnUnitSystemChanged()
{
    const GridHeaderLoad load = LoadHeaders();
    if (load.result == GridHeaderLoad::Faulty)
        AfxMessageBox(load.message, MB_ICONEXCLAMATION);
}

// ---- commands ----

void CZUV3DocTarget::DeclareCommands(CommandMap& map)
{
    CDocument::DeclareCommands(map);
    map.On(ID_FILE_NEW, [this] { OnFileNew(); });
    map.On(ID_LABEL_EDIT, [this] { OnEditLabels(); });
    map.On(ID_LABEL_FONT, [this] { OnLabelFont(); });
    for (UINT id : {ID_LABEL_EDIT, ID_LABEL_FONT})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(HasSelectedLabel(m_doc)); });
    map.On(ID_FILE_OPEN, [this] { OnFileOpen(); });
    map.On(ID_FILE_SAVE, [this] { DoFileSave(); });
    map.On(ID_FILE_SAVE_AS, [this] { DoFileSaveAs(); });
    map.On(ID_FILE_IMPORT_ZU2, [this] { OnImportPlaneFrame(); });
    map.On(ID_FILE_DXF, [this] {
        OnDxfExport(m_doc, [](DxfExportRequest& request) { return CDxfFileDlg::Ask(request, AfxGetMainWnd()); });
    });
    map.OnUpdate(ID_FILE_DXF, [this](CCmdUI* ui) { ui->Enable(CanExportDxf(m_doc)); });
    map.OnRange(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, [this](UINT id) { OnRecentFile(id); });
    map.OnUpdateRange(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, [this](CCmdUI* ui) {
        ui->Enable(static_cast<int>(ui->m_nID - ID_FILE_MRU_FIRST) < m_recent.GetCount());
    });

    map.On(ID_TOOL_GENERATE_FRAME, [this] {
        bool emptied = false;
        const bool built = m_doc.OnGenerateFrame(&emptied);
        if (emptied) {
            m_bFromPlaneFrame = false;
            if (onDocumentReplaced)
                onDocumentReplaced();
        }
        if (built)
            FitAllCommand(m_doc);
    });
    map.On(ID_TOOL_RENUMBER_NODES, [this] { m_doc.OnRenumberNodes(); });
    map.OnUpdate(ID_TOOL_RENUMBER_NODES, [this](CCmdUI* ui) { ui->Enable(m_doc.m_ZUV.m_nMemb > 0); });
    map.On(ID_EDIT_UNDO, [this] { m_doc.OnEditUndo(); });
    map.OnUpdate(ID_EDIT_UNDO, [this](CCmdUI* ui) { ui->Enable(m_doc.CanUndo()); });
    map.On(ID_EDIT_REDO, [this] { m_doc.OnEditRedo(); });
    map.OnUpdate(ID_EDIT_REDO, [this](CCmdUI* ui) { ui->Enable(m_doc.CanRedo()); });

    // F2 in the grid: the in-cell edit of its current cell.
    map.On(ID_GRID_DATA_CHANGE, [] {
        if (CGridView* grid = FrameGrid())
            grid->OnKeyDown(VK_F2, 1, 0);
    });
    map.OnUpdate(ID_GRID_DATA_CHANGE, [](CCmdUI* ui) { ui->Enable(FrameGrid() != nullptr); });
    map.On(ID_CALC_STRESS, [this] { OnStressCalc(); });
    map.On(ID_CALC_DATA_CHECK, [this] { OnDataCheck(); });
    map.On(ID_CALC_EIGEN, [this] { OnEigenvalues(); });
    map.On(ID_CALC_NODE_WEIGHTS, [this] { OnNodeWeights(); });
    auto withResults = [this](CCmdUI* ui) { ui->Enable(m_doc.m_bResults != FALSE); };
    map.On(ID_FILE_REPORT, [this] { OnReportFile(); });
    map.OnUpdate(ID_FILE_REPORT, withResults);
    map.On(ID_FILE_STRESS_TABLE, [this] { OnStressTableFile(); });
    map.OnUpdate(ID_FILE_STRESS_TABLE, withResults);
    map.On(ID_CALC_MAX_STRESS, [this] { OnMaxStressMembers(); });
    map.OnUpdate(ID_CALC_MAX_STRESS, withResults);
    map.On(ID_DESIGN_CHECK, [this] { m_design->OnSectionCheck(); });
    map.OnUpdate(ID_DESIGN_CHECK, withResults);
    map.On(ID_CALC_ECCENTRICITY, [this] { ChooseEccentricityCases(m_doc, AfxGetMainWnd()); });
    map.OnUpdate(ID_CALC_ECCENTRICITY, withResults);
    map.On(ID_CHANGE_RESTRAINT, [this] {
        if (ChangeRestraintOfSelectedNodes(m_doc, AfxGetMainWnd()))
            m_doc.UpdateAllViews();
    });
    map.OnUpdate(ID_CHANGE_RESTRAINT, [this](CCmdUI* ui) { ui->Enable(m_doc.m_nSelNode != 0); });

    // The view directions (tilt, roll, plan), fitting and redrawing.
    map.On(ID_VIEW_PLAN, [this] { SetViewDirection(m_doc, -90, 0, 0); });
    map.On(ID_VIEW_FROM_BELOW, [this] { SetViewDirection(m_doc, 90, 0, 0); });
    map.On(ID_VIEW_FRONT, [this] { SetViewDirection(m_doc, 0, 0, 0); });
    map.On(ID_VIEW_BACK, [this] { SetViewDirection(m_doc, 0, 0, 180); });
    map.On(ID_VIEW_LEFT, [this] { SetViewDirection(m_doc, 0, 0, -90); });
    map.On(ID_VIEW_RIGHT, [this] { SetViewDirection(m_doc, 0, 0, 90); });
    map.On(ID_VIEW_3D, [this] { SetViewDirection(m_doc, -15, 0, -15); });
    map.On(ID_VIEW_FIT_ALL, [this] { FitAllCommand(m_doc); });
    map.On(ID_VIEW_REDRAW, [this] { RedrawCommand(m_doc); });
    DeclareDisplayCommands(map, m_doc, &FrameCombos);
    DeclareEditCommands(map, m_doc);

    map.On(ID_OPTIONS, [this] { OnToolsOptions(); });
    map.On(ID_FILE_PAGE_SETUP_ZUV, [this] { OnFilePageSetup(); });
    map.On(ID_FRAME_INFO, [this] { OnFrameInfo(); });
    map.On(ID_FRAME_NAMES, [this] { OnFrameNames(); });
    map.On(ID_HELP_README, [this] { OnReadme(); });
}

bool CZUV3DocTarget::SaveModified()
{
    if (!m_doc.IsModified())
        return true;
    const int answer = AfxMessageBox(CString::Formatted(LoadResString(strid::kMsgAskSave), m_doc.GetTitle()),
                                     MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    if (answer == IDCANCEL)
        return false;
    if (answer == IDYES)
        return DoFileSave() != FALSE;
    return true;
}

BOOL CZUV3DocTarget::NewDocument()
{
    if (!m_doc.OnNewDocument())
        return FALSE;
    m_bFromPlaneFrame = false;
    if (onDocumentReplaced)
        onDocumentReplaced();
    return TRUE;
}

const CString& CZUV3DocTarget::GetPathName() const { return m_doc.GetPathName(); }

BOOL CZUV3DocTarget::OpenDocumentFile(const CString& path)
{
    if (!m_doc.OnOpenDocument(path))
        return FALSE;
    m_bFromPlaneFrame = IsPlaneFrameFileName(path) != FALSE && !m_doc.GetPathName().IsEmpty();
    m_recent.Add(path);
    m_recent.Save();
    if (onDocumentReplaced)
        onDocumentReplaced();
    return TRUE;
}

void CZUV3DocTarget::OnFileNew()
{
    if (SaveModified())
        NewDocument();
}

void CZUV3DocTarget::OnFileOpen()
{
    if (!SaveModified())
        return;
    CFileDialog dlg(TRUE, L"zu3", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kOpenFilter, AfxGetMainWnd());
    if (dlg.DoModal() == IDOK)
        OpenDocumentFile(dlg.GetPathName());
}

void CZUV3DocTarget::OnRecentFile(UINT id)
{
    const int index = static_cast<int>(id - ID_FILE_MRU_FIRST);
    if (index < 0 || index >= m_recent.GetCount() || !SaveModified())
        return;
    const CString path = m_recent[index];
    if (!OpenDocumentFile(path) && !CFile::Exists(path)) {
        // A file that is gone leaves the list.
        m_recent.Remove(index);
        m_recent.Save();
    }
}

void CZUV3DocTarget::OnImportPlaneFrame()
{
    CFileDialog dlg(TRUE, L"zu2", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kPlaneFilter, AfxGetMainWnd());
    if (dlg.DoModal() != IDOK)
        return;
    if (m_doc.ImportDocument(dlg.GetPathName())) {
        m_bFromPlaneFrame = false;
        if (onDocumentReplaced)
            onDocumentReplaced();
    }
}

BOOL CZUV3DocTarget::DoFileSave()
{
    const CString path = m_doc.GetPathName();
    if (path.IsEmpty())
        return DoFileSaveAs();
    if (m_bFromPlaneFrame && CFile::Exists(path) &&
        AfxMessageBox(CString::Formatted(LoadResString(strid::kMsgReplaceFile), path), MB_YESNO | MB_ICONQUESTION) !=
            IDYES)
        return DoFileSaveAs();
    return SaveTo(path);
}

BOOL CZUV3DocTarget::DoFileSaveAs()
{
    CString proposed = m_doc.GetPathName();
    if (proposed.IsEmpty())
        proposed = GetDocumentsFolder() + m_doc.GetTitle() + L".zu3";
    CFileDialog dlg(FALSE, L"zu3", proposed, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kSaveFilter, AfxGetMainWnd());
    if (dlg.DoModal() != IDOK)
        return FALSE;
    return SaveTo(dlg.GetPathName());
}

BOOL CZUV3DocTarget::SaveTo(const CString& path)
{
    if (!m_doc.OnSaveDocument(path))
        return FALSE;
    m_bFromPlaneFrame = false;
    m_recent.Add(path);
    m_recent.Save();
    return TRUE;
}

bool CZUV3DocTarget::SaveDocumentAs() { return DoFileSaveAs() != FALSE; }

void CZUV3DocTarget::OnStressCalc()
{
    ProgressWindow progress(AfxGetMainWnd());
    m_doc.OnStressCalc();
}

void CZUV3DocTarget::OnDataCheck() { m_doc.OnDataCheck(); }

void CZUV3DocTarget::OnEigenvalues()
{
    ProgressWindow progress(AfxGetMainWnd());
    m_doc.OnEigenvalues(AskValueWithDialog);
}

void CZUV3DocTarget::OnNodeWeights() { m_doc.OnNodeWeights(); }

void CZUV3DocTarget::OnReportFile()
{
    ProgressWindow progress(AfxGetMainWnd());
    m_doc.OnReportFile();
}

void CZUV3DocTarget::OnStressTableFile() { m_doc.OnStressTableFile(); }

void CZUV3DocTarget::OnMaxStressMembers() { m_doc.OnMaxStressMembers(); }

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
    m_doc.FillFrameCombo(-1);
    m_doc.SetModifiedFlag(TRUE);
    m_doc.RedrawViews();
}

void CZUV3DocTarget::OnReadme()
{
    const CString path = GetProgramFolder() + L"Readme.txt";
    if (!CFile::Exists(path)) {
        AfxMessageBox(strid::kMsgReadmeMissing);
        return;
    }
    OpenWithDesktop(path);
}

// ---- shown for the document ----

void CZUV3DocTarget::OnShowTextList(const CString& text, const CString& saveStem)
{
    OnShowTextViewer(text, saveStem, 800, 600, 0);
}

void CZUV3DocTarget::OnShowTextViewer(const CString& text, const CString& saveStem, int width, int height,
                                      unsigned helpContext)
{
    CEditDlg dlg;
    dlg.m_strText = text;
    dlg.m_strFileName = saveStem.IsEmpty() ? CString() : saveStem + L".txt";
    dlg.m_nHelpId = helpContext;
    if (width > 0)
        dlg.m_nWidth = width;
    if (height > 0)
        dlg.m_nHeight = height;
    dlg.DoModal();
}

void CZUV3DocTarget::GetPrinterPaper(WORD& orientation, WORD& paperSize)
{
    short o = 0, p = 0;
    if (!CZUV3App::GetPrinterPaper(o, p))
        return;
    orientation = static_cast<WORD>(o);
    paperSize = static_cast<WORD>(p);
}

void CZUV3DocTarget::SetPrinterPaper(WORD orientation, WORD paperSize)
{
    if (orientation == 0 || paperSize == 0)
        return;
    PrinterSettings settings;
    GetPrinterDeviceDefaults(settings);
    settings.orientation = static_cast<short>(orientation);
    settings.paperSize = static_cast<short>(paperSize);
    SetPrinterSettings(settings);
}

// ---- labels of the graphic view ----

void CZUV3DocTarget::OnEditLabels()
{
    for (int i : SelectedLabels(m_doc))
        EditLabel(m_doc, i, AfxGetMainWnd());
    m_doc.RedrawViews();
}

void CZUV3DocTarget::OnLabelFont()
{
    if (!HasSelectedLabel(m_doc))
        return;
    ChooseSelectedLabelsFont(m_doc, AfxGetMainWnd());
    m_doc.RedrawViews();
}
