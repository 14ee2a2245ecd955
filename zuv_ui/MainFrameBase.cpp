#include "zuv_ui/MainFrameBase.h"

#include "framework/base/File.h"
#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "framework/base/StringTable.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "framework/ui/TreeCtrl.h"
#include "framework/ui/WinApp.h"
#include "zuv_common/document/FlagScope.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/records/SharedStringIds.h"
#include "zuv_ui/CustomizeDlg.h"
#include "zuv_ui/GridView.h"
#include "zuv_ui/InputDlg.h"
#include "zuv_ui/FrameResources.h"
#include "zuv_ui/RecentFileList.h"
#include "zuv_ui/WindowIds.h"
#include "zuv_ui/WindowTextIds.h"

using namespace zuvui;

namespace {

const wchar_t* const kSettings = L"Settings";
const wchar_t* const kWorkspace = L"Workspace";
constexpr UINT kBarResources[5] = {IDR_DISPLAYBAR, IDR_TOOLBAR1, IDR_TOOLBAR2, IDR_VIEWBAR, IDR_FUNCTIONBAR};
constexpr UINT kBarIds[5] = {ID_VIEW_DISPLAYBAR, ID_VIEW_TOOLBAR1, ID_VIEW_TOOLBAR2, ID_VIEW_VIEWBAR,
                             ID_VIEW_FUNCTIONBAR};
constexpr int kFontSizeMin = 60, kFontSizeMax = 150, kFontSizeFallback = 100;

int FontSizeSetting(const wchar_t* key, unsigned defaultId)
{
    const int size = GetProfileInt(kSettings, key, ToInt(LoadResString(defaultId)));
    return size < kFontSizeMin || size > kFontSizeMax ? kFontSizeFallback : size;
}

std::unique_ptr<CView> MakePane(const std::function<std::unique_ptr<CView>()>& maker)
{
    std::unique_ptr<CView> view = maker ? maker() : nullptr;
    return view ? std::move(view) : std::make_unique<CEmptyPaneView>();
}

} // namespace

std::vector<ViewBarCombo> SharedViewBarCombos(unsigned stressItems, unsigned wallStressItems)
{
    return {
        {ID_COMBO_VIEWPOINT, 150, CBS_DROPDOWNLIST | WS_VSCROLL},
        {ID_COMBO_SECTION, 120, CBS_DROPDOWNLIST | WS_VSCROLL},
        {ID_COMBO_STRESS_COLUMN, 100, CBS_DROPDOWNLIST, stressItems, nullptr, true},
        {ID_COMBO_STRESS_BEAM, 100, CBS_DROPDOWNLIST, stressItems, nullptr, true},
        {ID_COMBO_STRESS_BRACE, 100, CBS_DROPDOWNLIST, stressItems, nullptr, true},
        {ID_COMBO_STRESS_OTHER, 100, CBS_DROPDOWNLIST, stressItems, nullptr, true},
        {ID_COMBO_STRESS_WALL, 100, CBS_DROPDOWNLIST, wallStressItems, nullptr, true},
    };
}

void CEmptyPaneView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(client, RGB(255, 255, 255));
}

CMainFrameBase::PaneMakers& CMainFrameBase::Panes()
{
    static PaneMakers makers;
    return makers;
}

// Each pane is the program's own unless a test put a pane of its own there.
std::unique_ptr<CView> CMainFrameBase::MakeGraphicPane()
{
    return Panes().graphic ? MakePane(Panes().graphic) : NewGraphicPane();
}

std::unique_ptr<CView> CMainFrameBase::MakeTreePane() { return Panes().tree ? MakePane(Panes().tree) : NewTreePane(); }

std::unique_ptr<CView> CMainFrameBase::MakeGridPane() { return Panes().grid ? MakePane(Panes().grid) : NewGridPane(); }

CMainFrameBase::CMainFrameBase(CDocument& document, MainFrameLayout layout)
    : m_document(document), m_layout(std::move(layout)),
      m_nAppLook(static_cast<UINT>(GetProfileInt(kWorkspace, L"ApplicationLook", ID_LOOK_DEFAULT)))
{
    if (m_nAppLook < ID_LOOK_FIRST || m_nAppLook > ID_LOOK_LAST)
        m_nAppLook = ID_LOOK_DEFAULT;
}

CMainFrameBase::~CMainFrameBase()
{
    if (IsCreated())
        DestroyWindow();
    // The panes held the fonts; they are gone now.
    m_barFont.DeleteObject();
    m_paneFont.DeleteObject();
}

// ---- creation ----

BOOL CMainFrameBase::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    if (!CFrameWnd::LoadFrame(resourceId, style, parent, context))
        return FALSE;
    // Panes 1 and 2 show the cursor position and the drawing scale.
    m_wndStatusBar.SetPaneInfo(kPaneCoordinates, ID_INDICATOR_PANE, SBPS_NORMAL, 200);
    m_wndStatusBar.SetPaneInfo(kPaneScale, ID_INDICATOR_PANE, SBPS_NORMAL, 80);
    SetMessageText(AFX_IDS_IDLEMESSAGE);
    UpdateTitle();
    return TRUE;
}

int CMainFrameBase::OnCreate()
{
    if (CFrameWnd::OnCreate() == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, CBRS_TOP, AFX_IDW_TOOLBAR) || !m_wndToolBar.LoadToolBar(IDR_MAINTOOLBAR))
        return -1;
    // Rows of the top edge: the standard bar and "表示", then "ビュー" with
    // its controls, then the two tool bars.
    for (int i : {0, 3, 1, 2, 4}) {
        DWORD where = kBarResources[i] == IDR_FUNCTIONBAR ? CBRS_BOTTOM : CBRS_TOP;
        if (kBarResources[i] == IDR_TOOLBAR1 || kBarResources[i] == IDR_VIEWBAR)
            where |= CBRS_ROWBREAK;
        if (!m_bars[i].CreateEx(this, where, kBarIds[i]) || !m_bars[i].LoadToolBar(kBarResources[i]))
            return -1;
    }
    m_wndToolBar.SetWindowText(LoadResString(strid::kStandardTitle));
    const std::vector<CString> titles = ToolbarTitles();
    for (int i = 0; i < 5 && i < static_cast<int>(titles.size()); ++i)
        m_bars[i].SetWindowText(titles[static_cast<size_t>(i)]);
    // The draw-member and select buttons act as a pair of radio buttons.
    for (int i = 0; i < 2; ++i)
        m_bars[0].SetButtonStyle(i, TBBS_CHECKGROUP);

    static const UINT indicators[] = {ID_SEPARATOR,      ID_INDICATOR_COORDS, ID_INDICATOR_SCALE,
                                      ID_INDICATOR_CAPS, ID_INDICATOR_NUM,    ID_INDICATOR_SCRL};
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 6))
        return -1;

    if (!CreateViewBarControls())
        return -1;
    SetupFunctionBar();
    LoadUserToolBars();
    OnApplicationLook(m_nAppLook);
    DragAcceptFiles(TRUE);
    return 0;
}

BOOL CMainFrameBase::OnCreateClient(CCreateContext*)
{
    CCreateContext context;
    context.m_pCurrentDoc = &m_document;
    if (!m_wndSplitter.CreateStatic(this, 1, 2))
        return FALSE;
    const int treeWidth = GetProfileInt(kSettings, L"TreeWidth", 160);
    if (!m_wndSplitter.CreateView(0, 0, MakeTreePane(), CSize(treeWidth, 0), &context))
        return FALSE;
    const int viewHeight = GetProfileInt(kSettings, L"ViewHeight", 300);
    if (!m_wndSplitter2.CreateStatic(&m_wndSplitter, 2, 1, WS_CHILD | WS_VISIBLE | WS_BORDER,
                                     m_wndSplitter.IdFromRowCol(0, 1)))
        return FALSE;
    if (!m_wndSplitter2.CreateView(0, 0, MakeGraphicPane(), CSize(0, viewHeight), &context) ||
        !m_wndSplitter2.CreateView(1, 0, MakeGridPane(), CSize(0, 0), &context))
        return FALSE;
    m_wndSplitter.RecalcLayout();
    SetActiveView(GraphicPane(), FALSE);

    // The data files the program cannot run without.
    const CString folder = GetProgramFolder();
    for (const wchar_t* file : m_layout.requiredFiles) {
        if (!CFile::Exists(folder + file)) {
            AfxMessageBox(strid::kMsgMissingFiles, MB_OK);
            return FALSE;
        }
    }

    int32_t* sizes = SystemFontSizes();
    sizes[0] = FontSizeSetting(L"FontSize", strid::kMenuFontSize);
    sizes[1] = FontSizeSetting(L"FontSize1", strid::kPaneFontSize);
    ApplyFonts(sizes[0], sizes[1]);
    // Until the user sets a width of the tree pane, it shows its items whole.
    if (GetProfileInt(kSettings, L"TreeWidth", 0) <= 0)
        if (auto* tree = dynamic_cast<CTreeView*>(TreePane()); tree && tree->GetShownContentWidth() > treeWidth) {
            m_wndSplitter.SetColumnInfo(0, tree->GetShownContentWidth(), 0);
            m_wndSplitter.RecalcLayout();
        }
    int dpiX = 0, dpiY = 0;
    if (GetScreenResolution(dpiX, dpiY))
        SetScreenDpi(dpiX, dpiY);
    return TRUE;
}

bool CMainFrameBase::CreateViewBarControls()
{
    CToolBar& bar = m_bars[3];
    for (const ViewBarCombo& c : m_layout.viewBarCombos) {
        if (bar.GetComboBox(c.id))
            continue;
        CComboBox* combo = bar.ReplaceWithComboBox(c.id, c.width, c.style);
        if (!combo)
            return false;
        if (c.listId != 0)
            FillComboFromList(*combo, c.listId);
        if (c.item) {
            combo->AddString(c.item);
            combo->SetCurSel(0);
            combo->SetWindowText(c.item);
        }
        if (c.selectFirst)
            combo->SetCurSel(0);
    }
    return true;
}

void CMainFrameBase::SetupFunctionBar()
{
    CToolBar& bar = m_bars[4];
    const int labels = static_cast<int>(m_layout.functionBarLabels.size());
    for (int i = 0; i < bar.GetCount() && i < labels; ++i) {
        if (bar.GetButtonStyle(i) & TBBS_SEPARATOR)
            bar.SetButtonInfo(i, ID_SEPARATOR, TBBS_SEPARATOR, 40);
        else
            bar.SetButtonText(i, m_layout.functionBarLabels[static_cast<size_t>(i)]);
    }
}

void CMainFrameBase::LoadUserToolBars()
{
    for (auto& bar : m_userBars)
        if (bar->IsCreated())
            bar->DestroyWindow();
    m_userBars.clear();
    const std::vector<UserToolbar> bars = LoadUserToolbarSettings();
    for (size_t i = 0; i < bars.size(); ++i) {
        auto bar = std::make_unique<CToolBar>();
        if (!bar->CreateEx(this, CBRS_TOP, ID_VIEW_USERTOOLBAR_FIRST + static_cast<UINT>(i)))
            continue;
        bar->SetButtons(bars[i].commands.data(), static_cast<int>(bars[i].commands.size()));
        // A command without a tooltip string shows its menu text.
        for (int b = 0; b < bar->GetCount(); ++b)
            if (bar->GetButtonTooltip(b).IsEmpty())
                bar->SetButtonText(b, CommandMenuText(bar->GetItemID(b)));
        bar->SetWindowText(bars[i].name);
        m_userBars.push_back(std::move(bar));
    }
    RecalcLayout();
}

// ---- parts ----

CView* CMainFrameBase::TreePane() const { return dynamic_cast<CView*>(m_wndSplitter.GetPane(0, 0)); }
CView* CMainFrameBase::GraphicPane() const { return dynamic_cast<CView*>(m_wndSplitter2.GetPane(0, 0)); }
CView* CMainFrameBase::GridPane() const { return dynamic_cast<CView*>(m_wndSplitter2.GetPane(1, 0)); }

CToolBar* CMainFrameBase::FindBar(UINT resourceId)
{
    if (resourceId == IDR_MAINTOOLBAR)
        return &m_wndToolBar;
    for (int i = 0; i < 5; ++i)
        if (kBarResources[i] == resourceId)
            return &m_bars[i];
    return nullptr;
}

CComboBox* CMainFrameBase::Combo(UINT id) const { return m_bars[3].IsCreated() ? m_bars[3].GetComboBox(id) : nullptr; }

CControlBar* CMainFrameBase::BarOfCommand(UINT id)
{
    if (id == AFX_IDW_TOOLBAR)
        return &m_wndToolBar;
    if (id == AFX_IDW_STATUS_BAR)
        return &m_wndStatusBar;
    for (int i = 0; i < 5; ++i)
        if (kBarIds[i] == id)
            return &m_bars[i];
    for (auto& bar : m_userBars)
        if (bar->GetDlgCtrlID() == id)
            return bar.get();
    return nullptr;
}

// ---- commands ----

void CMainFrameBase::DeclareCommands(CommandMap& map)
{
    CFrameWnd::DeclareCommands(map);
    map.OnMessage(WM_APP, [this](WPARAM w, LPARAM l) { return OnCursorPos(w, l); });
    map.OnMessage(WM_APP + 1, [this](WPARAM w, LPARAM l) { return OnScaleChanged(w, l); });

    // The mouse modes of the graphic view: draw members, select elements.
    map.On(ID_MODE_ADD_MEMBER, [this] { SetMouseMode(0); });
    map.On(ID_MODE_SELECT, [this] { SetMouseMode(1); });
    map.OnUpdate(ID_MODE_ADD_MEMBER, [this](CCmdUI* ui) { ui->SetCheck(MouseMode() != 1); });
    map.OnUpdate(ID_MODE_SELECT, [this](CCmdUI* ui) { ui->SetCheck(MouseMode() == 1); });

    map.On(ID_VIEWPOINT_REGISTER, [this] { RegisterViewpoint(); });
    map.On(ID_VIEWPOINT_DELETE, [this] { DeleteViewpoint(); });
    map.OnUpdate(ID_VIEWPOINT_DELETE, [this](CCmdUI* ui) {
        const CComboBox* combo = Combo(ID_COMBO_VIEWPOINT);
        ui->Enable(combo && combo->GetCount() > 0 && combo->GetCurSel() >= 0);
    });
    map.OnUpdate(ID_INDICATOR_PANE, [](CCmdUI*) {});

    map.OnRange(ID_LOOK_FIRST, ID_LOOK_LAST, [this](UINT id) { OnApplicationLook(id); });
    map.OnUpdateRange(ID_LOOK_FIRST, ID_LOOK_LAST, [this](CCmdUI* ui) { ui->SetRadio(ui->m_nID == m_nAppLook); });
    map.On(ID_VIEW_CUSTOMIZE, [this] { OnViewCustomize(); });

    // Showing and hiding the bars.
    auto toggleBar = [this](UINT id) {
        if (CControlBar* bar = BarOfCommand(id)) {
            bar->ShowWindow(bar->IsShownFlag() ? SW_HIDE : SW_SHOW);
            RecalcLayout();
        }
    };
    auto barState = [this](CCmdUI* ui) {
        CControlBar* bar = BarOfCommand(ui->m_nID);
        ui->Enable(bar != nullptr);
        ui->SetCheck(bar && bar->IsShownFlag());
    };
    map.OnRange(AFX_IDW_TOOLBAR, ID_VIEW_FUNCTIONBAR, toggleBar);
    map.OnUpdateRange(AFX_IDW_TOOLBAR, ID_VIEW_FUNCTIONBAR, barState);
    map.OnRange(ID_VIEW_USERTOOLBAR_FIRST, ID_VIEW_USERTOOLBAR_FIRST + 9, toggleBar);
    map.OnUpdateRange(ID_VIEW_USERTOOLBAR_FIRST, ID_VIEW_USERTOOLBAR_FIRST + 9, barState);

    // The controls of the "ビュー" toolbar stay enabled.
    for (const ViewBarCombo& c : m_layout.viewBarCombos)
        map.On(c.id, [] {});
    map.OnNotify(ID_COMBO_VIEWPOINT, CBN_SELCHANGE, [this] { OnViewpointSelChange(); });
    map.OnNotify(ID_COMBO_SECTION, CBN_SELCHANGE, [this] { OnSectionSelChange(); });
    map.OnNotifyRange(ID_COMBO_STRESS_COLUMN, ID_COMBO_STRESS_WALL, CBN_SELCHANGE,
                      [this](UINT) { OnStressKindSelChange(); });

    map.On(ID_APP_EXIT, [this] { OnClose(); });
}

LRESULT CMainFrameBase::OnCursorPos(WPARAM wParam, LPARAM lParam)
{
    const double first = static_cast<int32_t>(wParam) / 100.0;
    const double second = static_cast<int32_t>(lParam) / 100.0;
    m_wndStatusBar.SetPaneText(kPaneCoordinates, CString::Formatted(m_layout.cursorFormat, first, second));
    return 0;
}

LRESULT CMainFrameBase::OnScaleChanged(WPARAM, LPARAM lParam)
{
    m_wndStatusBar.SetPaneText(kPaneScale, CString::Formatted(L"1/%i", static_cast<int>(lParam)));
    return 0;
}

void CMainFrameBase::RegisterViewpoint()
{
    CComboBox* combo = Combo(ID_COMBO_VIEWPOINT);
    if (!combo)
        return;
    const int n = combo->GetCount();
    CInputDlg dlg(this);
    dlg.m_strPrompt = LoadResString(strid::kViewpointPrompt);
    dlg.m_strValue = CString::Formatted(LoadResString(strid::kViewpointName), n + 1);
    if (dlg.DoModal() != IDOK)
        return;
    combo->AddString(CString::Formatted(L"%i:%s", n + 1, dlg.m_strValue));
    combo->SetCurSel(n);
    AddViewpoint(dlg.m_strValue);
}

void CMainFrameBase::DeleteViewpoint()
{
    CComboBox* combo = Combo(ID_COMBO_VIEWPOINT);
    const int s = combo ? combo->GetCurSel() : -1;
    if (s < 0)
        return;
    combo->DeleteString(static_cast<UINT>(s));
    RemoveViewpoint(s);
    FillViewpoints(*combo);
}

void CMainFrameBase::OnViewpointSelChange()
{
    CComboBox* combo = Combo(ID_COMBO_VIEWPOINT);
    const int s = combo ? combo->GetCurSel() : -1;
    if (s < 0)
        return;
    SelectViewpoint(s);
    SelectStressCombos();
}

void CMainFrameBase::OnSectionSelChange()
{
    if (m_bFillingSections)
        return;
    const CComboBox* combo = Combo(ID_COMBO_SECTION);
    const int s = combo ? combo->GetCurSel() : -1;
    if (s >= 0)
        OnSectionChosen(s);
}

void CMainFrameBase::OnStressKindSelChange()
{
    int32_t* choices = StressChoices();
    for (int i = 0; i < 5; ++i)
        if (const CComboBox* combo = Combo(ID_COMBO_STRESS_COLUMN + static_cast<UINT>(i)))
            if (combo->GetCurSel() >= 0)
                choices[i] = combo->GetCurSel();
    RedrawViews();
}

void CMainFrameBase::SelectStressCombos()
{
    const int32_t* choices = StressChoices();
    for (int i = 0; i < 5; ++i)
        if (CComboBox* combo = Combo(ID_COMBO_STRESS_COLUMN + static_cast<UINT>(i)))
            combo->SetCurSel(choices[i]);
}

void CMainFrameBase::OnApplicationLook(UINT id)
{
    const HCURSOR previous = ::SetCursor(IDC_WAIT);
    m_nAppLook = id;
    GetUiBackend().ApplyVisualStyle(static_cast<int>(id - ID_LOOK_FIRST));
    Invalidate();
    ::SetCursor(previous);
    WriteProfileInt(kWorkspace, L"ApplicationLook", static_cast<int>(id));
}

void CMainFrameBase::OnViewCustomize()
{
    CCustomizeDlg dlg(this);
    if (dlg.DoModal() == IDOK)
        LoadUserToolBars();
}

// ---- fonts ----

BOOL CMainFrameBase::ApplyFonts(int fontSize, int fontSize1)
{
    CDC* dc = GetDC();
    if (!dc)
        return FALSE;
    const int dpiY = dc->GetDeviceCaps(LOGPIXELSY);
    ReleaseDC(dc);

    // Menu bar and toolbars.
    SetFont(nullptr, FALSE);
    m_barFont.DeleteObject();
    m_barFont.CreatePointFont(fontSize, L"MS UI Gothic");
    SetFont(&m_barFont, TRUE);

    // Tree and grid.
    LOGFONT lf;
    lf.lfHeight = -MulDiv(fontSize1, dpiY, 720);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = static_cast<BYTE>(ToInt(LoadResString(strid::kFontCharSet)));
    lf.lfPitchAndFamily = 0x30; // modern family
    lf.SetFaceName(LoadResString(strid::kPaneFontFace));
    for (CView* pane : {TreePane(), GridPane()})
        if (pane)
            pane->SetFont(nullptr, FALSE);
    m_paneFont.DeleteObject();
    m_paneFont.CreateFontIndirect(&lf);
    for (CView* pane : {TreePane(), GridPane()})
        if (pane)
            pane->SetFont(&m_paneFont, TRUE);
    // The grid keeps a font of its own (its editors and row height follow
    // it), in the face of the drawing fonts.
    if (auto* grid = dynamic_cast<CGridView*>(GridPane())) {
        LOGFONT gridFont = lf;
        gridFont.SetFaceName(LoadResString(strid::kFontFace));
        grid->SetGridFont(gridFont);
        // The column widths follow the size; the document keeps them as
        // they are.
        grid->SetWidthScale(fontSize1, ToInt(LoadResString(strid::kPaneFontSize)));
    }
    return TRUE;
}

bool CMainFrameBase::GetScreenResolution(int& dpiX, int& dpiY) const
{
    auto* self = const_cast<CMainFrameBase*>(this);
    if (!self->IsCreated())
        return false;
    CDC* dc = self->GetDC();
    if (!dc)
        return false;
    dpiX = dc->GetDeviceCaps(LOGPIXELSX);
    dpiY = dc->GetDeviceCaps(LOGPIXELSY);
    self->ReleaseDC(dc);
    return dpiX > 0 && dpiY > 0;
}

// ---- the document's calls ----

void CMainFrameBase::OnRefreshSectionCombo(int index) { RefillSections(index); }

void CMainFrameBase::RefillSections(int index)
{
    CComboBox* combo = Combo(ID_COMBO_SECTION);
    if (!combo)
        return;
    const FlagScope<bool> filling(m_bFillingSections, true);
    FillSections(*combo, index);
}

void CMainFrameBase::OnDocumentReplaced()
{
    if (CComboBox* views = Combo(ID_COMBO_VIEWPOINT))
        FillViewpoints(*views);
    RefillSections(0);
    ApplyCurrentDisplay();
    SelectStressCombos();
    UpdateTitle();
}

void CMainFrameBase::UpdateTitle()
{
    const CString title = DocumentTitle() + L" - " + m_layout.programName;
    if (title != m_lastTitle) {
        m_lastTitle = title;
        SetWindowText(title);
    }
}

void CMainFrameBase::OnIdleUpdateCmdUI()
{
    CFrameWnd::OnIdleUpdateCmdUI();
    if (IsCreated())
        UpdateTitle();
}

// ---- menus, files, closing ----

void CMainFrameBase::OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu)
{
    if (popup && !systemMenu)
        RecentFiles().UpdateMenu(*popup, ID_FILE_MRU_FIRST, LoadResString(strid::kRecentPlaceholder));
    CFrameWnd::OnInitMenuPopup(popup, index, systemMenu);
}

void CMainFrameBase::ShowAsLastClosed()
{
    if (GetProfileInt(kWorkspace, L"Maximized", 0) != 0)
        ShowWindow(SW_SHOWMAXIMIZED);
}

void CMainFrameBase::OnDropFiles(const std::vector<CString>& paths)
{
    if (!paths.empty() && SaveModifiedDocument())
        OpenDocument(paths.front());
}

void CMainFrameBase::OnClose()
{
    if (!SaveModifiedDocument())
        return;
    int current = 0, minimum = 0;
    m_wndSplitter.GetColumnInfo(0, current, minimum);
    if (current > 0)
        WriteProfileInt(kSettings, L"TreeWidth", current);
    m_wndSplitter2.GetRowInfo(0, current, minimum);
    if (current > 0)
        WriteProfileInt(kSettings, L"ViewHeight", current);
    WriteProfileInt(kWorkspace, L"Maximized", IsZoomed() ? 1 : 0);
    WriteProfileString(kSettings, L"Version", VersionText());
    const int32_t* sizes = SystemFontSizes();
    WriteProfileInt(kSettings, L"FontSize", sizes[0]);
    WriteProfileInt(kSettings, L"FontSize1", sizes[1]);
    CFrameWnd::OnClose();
}
