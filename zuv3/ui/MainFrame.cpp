#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/ZUV3GridView.h"

#include "framework/base/File.h"
#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "framework/ui/WinApp.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Version.h"
#include "zuv3/ui/CustomizeDlg.h"
#include "zuv3/ui/FrameFilter.h"
#include "zuv3/ui/InputDlg.h"
#include "zuv3/ui/TView.h"
#include "zuv3/ui/ToolbarCombos.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/UiResources.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv3/view/ZUV3View.h"
#include "zuv3/resources/strings/FrameIds.h"
#include "zuv_common/records/SharedStringIds.h"
#include "zuv3/resources/strings/ViewsIds.h"

using namespace zuv3ui;

// The face of the data grid's font, "ＭＳ 明朝" (a text of the label strings).
constexpr unsigned kGridFontFace = 294;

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

void CEmptyPaneView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(client, RGB(255, 255, 255));
}

CMainFrame::PaneMakers& CMainFrame::Panes()
{
    static PaneMakers makers;
    return makers;
}

std::unique_ptr<CView> CMainFrame::MakeGraphicPane()
{
    // The graphic view unless a test put a pane of its own there.
    if (Panes().graphic)
        return MakePane(Panes().graphic);
    return std::make_unique<CZUV3View>(Doc());
}

std::unique_ptr<CView> CMainFrame::MakeTreePane()
{
    // The tree unless a test put a pane of its own there.
    if (Panes().tree)
        return MakePane(Panes().tree);
    return std::make_unique<CTView>(m_target);
}

std::unique_ptr<CView> CMainFrame::MakeGridPane()
{
    // The data grid unless a test put a pane of its own there.
    if (Panes().grid)
        return MakePane(Panes().grid);
    return std::make_unique<CZUV3GridView>(m_target);
}

CMainFrame::CMainFrame(CZUV3DocTarget& target)
    : m_target(target), m_nAppLook(static_cast<UINT>(GetProfileInt(kWorkspace, L"ApplicationLook", ID_LOOK_DEFAULT)))
{
    if (m_nAppLook < ID_LOOK_FIRST || m_nAppLook > ID_LOOK_LAST)
        m_nAppLook = ID_LOOK_DEFAULT;
    Doc().AddObserver(this);
}

CMainFrame::~CMainFrame()
{
    Doc().RemoveObserver(this);
    if (IsCreated())
        DestroyWindow();
    // The panes held the fonts; they are gone now.
    m_barFont.DeleteObject();
    m_paneFont.DeleteObject();
}

CZUV3Doc& CMainFrame::Doc() const { return m_target.Doc(); }

// ---- creation ----

BOOL CMainFrame::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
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

int CMainFrame::OnCreate()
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

    CreateViewBarControls();
    if (!Combo(ID_COMBO_HEIGHT))
        return -1;
    SetupFunctionBar();
    LoadUserToolBars();
    OnApplicationLook(m_nAppLook);
    DragAcceptFiles(TRUE);
    return 0;
}

BOOL CMainFrame::OnCreateClient(CCreateContext*)
{
    CCreateContext context;
    context.m_pCurrentDoc = &m_target;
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
    if (!CFile::Exists(folder + L"GridHeader3.txt") || !CFile::Exists(folder + L"ReportHeader3.txt")) {
        AfxMessageBox(strid::kMsgMissingFiles, MB_OK);
        return FALSE;
    }

    CZUV3Doc& doc = Doc();
    doc.m_SysFontSize[0] = FontSizeSetting(L"FontSize", strid::kMenuFontSize);
    doc.m_SysFontSize[1] = FontSizeSetting(L"FontSize1", strid::kPaneFontSize);
    ApplyFonts(doc.m_SysFontSize[0], doc.m_SysFontSize[1]);
    int dpiX = 0, dpiY = 0;
    if (GetScreenResolution(dpiX, dpiY)) {
        doc.m_ScreenDpi[0] = dpiX;
        doc.m_ScreenDpi[1] = dpiY;
    }
    return TRUE;
}

void CMainFrame::CreateViewBarControls()
{
    CToolBar& bar = m_bars[3];
    struct Control {
        UINT id;
        int width;
        DWORD style;
    };
    static const Control controls[] = {
        {ID_COMBO_VIEWPOINT, 150, CBS_DROPDOWNLIST | WS_VSCROLL}, {ID_COMBO_SECTION, 120, CBS_DROPDOWNLIST | WS_VSCROLL},
        {ID_COMBO_STRESS_COLUMN, 100, CBS_DROPDOWNLIST},         {ID_COMBO_STRESS_BEAM, 100, CBS_DROPDOWNLIST},
        {ID_COMBO_STRESS_BRACE, 100, CBS_DROPDOWNLIST},          {ID_COMBO_STRESS_OTHER, 100, CBS_DROPDOWNLIST},
        {ID_COMBO_STRESS_WALL, 100, CBS_DROPDOWNLIST},           {ID_COMBO_FRAME, 100, CBS_DROPDOWNLIST | WS_VSCROLL},
        {ID_COMBO_HEIGHT, 80, CBS_DROPDOWN | WS_VSCROLL},
    };
    for (const Control& c : controls) {
        if (bar.GetComboBox(c.id))
            continue;
        CComboBox* combo = bar.ReplaceWithComboBox(c.id, c.width, c.style);
        if (!combo)
            return;
        if (c.id >= ID_COMBO_STRESS_COLUMN && c.id <= ID_COMBO_STRESS_OTHER)
            FillComboFromList(*combo, strid::kStressItems);
        else if (c.id == ID_COMBO_STRESS_WALL)
            FillComboFromList(*combo, strid::kWallStressItems);
        else if (c.id == ID_COMBO_HEIGHT)
            combo->AddString(L"0.00");
        if (c.id >= ID_COMBO_STRESS_COLUMN && c.id <= ID_COMBO_STRESS_WALL)
            combo->SetCurSel(0);
        if (c.id == ID_COMBO_HEIGHT) {
            combo->SetCurSel(0);
            combo->SetWindowText(L"0.00");
        }
    }
}

void CMainFrame::SetupFunctionBar()
{
    CToolBar& bar = m_bars[4];
    for (int i = 0; i < bar.GetCount() && i < 14; ++i) {
        if (bar.GetButtonStyle(i) & TBBS_SEPARATOR)
            bar.SetButtonInfo(i, ID_SEPARATOR, TBBS_SEPARATOR, 40);
        else
            bar.SetButtonText(i, kFunctionBarLabels[i]);
    }
}

void CMainFrame::LoadUserToolBars()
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

CView* CMainFrame::TreePane() const { return dynamic_cast<CView*>(m_wndSplitter.GetPane(0, 0)); }
CView* CMainFrame::GraphicPane() const { return dynamic_cast<CView*>(m_wndSplitter2.GetPane(0, 0)); }
CView* CMainFrame::GridPane() const { return dynamic_cast<CView*>(m_wndSplitter2.GetPane(1, 0)); }

CToolBar* CMainFrame::FindBar(UINT resourceId)
{
    if (resourceId == IDR_MAINTOOLBAR)
        return &m_wndToolBar;
    for (int i = 0; i < 5; ++i)
        if (kBarResources[i] == resourceId)
            return &m_bars[i];
    return nullptr;
}

CComboBox* CMainFrame::Combo(UINT id) const
{
    return m_bars[3].IsCreated() ? m_bars[3].GetComboBox(id) : nullptr;
}

CControlBar* CMainFrame::BarOfCommand(UINT id)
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

void CMainFrame::DeclareCommands(CommandMap& map)
{
    CFrameWnd::DeclareCommands(map);
    map.OnMessage(WM_APP, [this](WPARAM w, LPARAM l) { return OnCursorPos(w, l); });
    map.OnMessage(WM_APP + 1, [this](WPARAM w, LPARAM l) { return OnScaleChanged(w, l); });

    // The mouse modes of the graphic view: draw members, select elements.
    auto setMode = [this](int mode) {
        if (CZUV3View::s_nPrevMouseMode >= 2)
            CZUV3View::s_nPrevMouseMode = 0;
        Doc().m_nPickMode = mode;
    };
    map.On(ID_MODE_ADD_MEMBER, [setMode] { setMode(0); });
    map.On(ID_MODE_SELECT, [setMode] { setMode(1); });
    map.OnUpdate(ID_MODE_ADD_MEMBER, [this](CCmdUI* ui) { ui->SetCheck(Doc().m_nPickMode != 1); });
    map.OnUpdate(ID_MODE_SELECT, [this](CCmdUI* ui) { ui->SetCheck(Doc().m_nPickMode == 1); });

    map.On(ID_VIEWPOINT_REGISTER, [this] { RegisterViewpoint(); });
    map.On(ID_VIEWPOINT_DELETE, [this] { DeleteViewpoint(); });
    map.OnUpdate(ID_VIEWPOINT_DELETE, [this](CCmdUI* ui) {
        const CComboBox* combo = Combo(ID_COMBO_VIEWPOINT);
        ui->Enable(combo && combo->GetCount() > 0 && combo->GetCurSel() >= 0);
    });
    map.OnUpdate(ID_HEIGHT_LABEL, [](CCmdUI* ui) { ui->Enable(FALSE); });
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

    // The controls of the "ビュー" toolbar.
    for (UINT id = ID_COMBO_VIEWPOINT; id <= ID_COMBO_HEIGHT; ++id)
        map.On(id, [] {});
    map.OnNotify(ID_COMBO_VIEWPOINT, CBN_SELCHANGE, [this] { OnViewpointSelChange(); });
    map.OnNotify(ID_COMBO_SECTION, CBN_SELCHANGE, [this] { OnSectionSelChange(); });
    map.OnNotifyRange(ID_COMBO_STRESS_COLUMN, ID_COMBO_STRESS_WALL, CBN_SELCHANGE,
                      [this](UINT) { OnStressKindSelChange(); });
    map.OnNotify(ID_COMBO_FRAME, CBN_SELCHANGE, [this] { OnDisplayFrameChange(); });
    map.OnNotify(ID_COMBO_HEIGHT, CBN_SELENDOK, [this] { OnHeightChange(true); });
    map.OnNotify(ID_COMBO_HEIGHT, CBN_SELCHANGE, [this] { OnHeightChange(false); });
    map.OnNotify(ID_COMBO_HEIGHT, CBN_KILLFOCUS, [this] { OnHeightChange(true); });

    map.On(ID_APP_EXIT, [this] { OnClose(); });
}

LRESULT CMainFrame::OnCursorPos(WPARAM wParam, LPARAM lParam)
{
    const double x = static_cast<int32_t>(wParam) / 100.0;
    const double y = static_cast<int32_t>(lParam) / 100.0;
    m_wndStatusBar.SetPaneText(kPaneCoordinates, CString::Formatted(L"X:%+8.02f Y:%+8.02f", x, y));
    return 0;
}

LRESULT CMainFrame::OnScaleChanged(WPARAM, LPARAM lParam)
{
    m_wndStatusBar.SetPaneText(kPaneScale, CString::Formatted(L"1/%i", static_cast<int>(lParam)));
    return 0;
}

void CMainFrame::RegisterViewpoint()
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
    Doc().AddViewPos(dlg.m_strValue);
}

void CMainFrame::DeleteViewpoint()
{
    CComboBox* combo = Combo(ID_COMBO_VIEWPOINT);
    const int s = combo ? combo->GetCurSel() : -1;
    if (s < 0)
        return;
    combo->DeleteString(static_cast<UINT>(s));
    CZUV3Doc& doc = Doc();
    if (CViewPos* view = doc.GetViewPos(s)) {
        doc.m_ViewPosArray.RemoveAt(s);
        delete view;
    }
    FillViewPosCombo(doc, *combo);
}

void CMainFrame::OnViewpointSelChange()
{
    CComboBox* combo = Combo(ID_COMBO_VIEWPOINT);
    const int s = combo ? combo->GetCurSel() : -1;
    if (s < 0)
        return;
    SelectViewPos(Doc(), s, Combo(ID_COMBO_FRAME));
    CComboBox* stress[5];
    for (int i = 0; i < 5; ++i)
        stress[i] = Combo(ID_COMBO_STRESS_COLUMN + static_cast<UINT>(i));
    SelectStressCombos(Doc(), stress);
}

void CMainFrame::OnSectionSelChange()
{
    const CComboBox* combo = Combo(ID_COMBO_SECTION);
    const int s = combo ? combo->GetCurSel() : -1;
    if (s < 0)
        return;
    Doc().m_nCurSect = s;
    // The selected members may take the section too.
    Doc().ApplyComboSection(s);
}

void CMainFrame::OnStressKindSelChange()
{
    CZUV3Doc& doc = Doc();
    for (int i = 0; i < 5; ++i)
        if (const CComboBox* combo = Combo(ID_COMBO_STRESS_COLUMN + static_cast<UINT>(i)))
            if (combo->GetCurSel() >= 0)
                doc.m_ViewPos.m_nStressShown[i] = combo->GetCurSel();
    doc.RedrawViews();
}

void CMainFrame::OnDisplayFrameChange()
{
    if (CComboBox* combo = Combo(ID_COMBO_FRAME))
        SetFrameFilter(Doc(), combo->GetWindowTextValue(), combo);
}

void CMainFrame::OnHeightChange(bool fromEdit)
{
    CComboBox* combo = Combo(ID_COMBO_HEIGHT);
    if (!combo)
        return;
    const int sel = combo->GetCurSel();
    const CString typed = !fromEdit && sel >= 0 ? combo->GetLBTextValue(sel) : combo->GetWindowTextValue();
    const CString shown = CString::Formatted(L"%.2f", ToDouble(typed));
    if (combo->GetWindowTextValue() != shown)
        combo->SetWindowText(shown);
    // Centimetres to hundredths, rounded: "0.29" is 29, not 28.
    Doc().m_nWorkZ = RoundToInt(ToDouble(shown) * 100.0);
}

int CMainFrame::SelectDisplayFrame(const CString& text)
{
    CComboBox* combo = Combo(ID_COMBO_FRAME);
    return combo ? ::SelectDisplayFrame(*combo, text) : -1;
}

void CMainFrame::OnApplicationLook(UINT id)
{
    const HCURSOR previous = ::SetCursor(IDC_WAIT);
    m_nAppLook = id;
    GetUiBackend().ApplyVisualStyle(static_cast<int>(id - ID_LOOK_FIRST));
    Invalidate();
    ::SetCursor(previous);
    WriteProfileInt(kWorkspace, L"ApplicationLook", static_cast<int>(id));
}

void CMainFrame::OnViewCustomize()
{
    CCustomizeDlg dlg(this);
    if (dlg.DoModal() == IDOK)
        LoadUserToolBars();
}

// ---- fonts ----

BOOL CMainFrame::ApplyFonts(int fontSize, int fontSize1)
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
    // The grid keeps a font of its own (its editors and row height follow it).
    if (auto* grid = dynamic_cast<CGridView*>(GridPane())) {
        LOGFONT gridFont = lf;
        gridFont.SetFaceName(LoadResString(kGridFontFace));
        grid->SetGridFont(gridFont);
    }
    return TRUE;
}

bool CMainFrame::GetScreenResolution(int& dpiX, int& dpiY) const
{
    auto* self = const_cast<CMainFrame*>(this);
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

void CMainFrame::OnRefreshFrameCombo(int select)
{
    if (CComboBox* combo = Combo(ID_COMBO_FRAME))
        FillFrameCombo(Doc(), *combo, select);
}

void CMainFrame::OnRefreshSectionCombo(int index)
{
    if (CComboBox* combo = Combo(ID_COMBO_SECTION))
        FillSectionCombo(Doc(), *combo, index);
}

void CMainFrame::OnDocumentReplaced()
{
    CZUV3Doc& doc = Doc();
    if (CComboBox* views = Combo(ID_COMBO_VIEWPOINT))
        FillViewPosCombo(doc, *views);
    if (CComboBox* sections = Combo(ID_COMBO_SECTION))
        FillSectionCombo(doc, *sections, 0);
    SelectViewPos(doc, -1, Combo(ID_COMBO_FRAME));
    CComboBox* stress[5];
    for (int i = 0; i < 5; ++i)
        stress[i] = Combo(ID_COMBO_STRESS_COLUMN + static_cast<UINT>(i));
    SelectStressCombos(doc, stress);
    if (CComboBox* height = Combo(ID_COMBO_HEIGHT))
        height->SetWindowText(CString::Formatted(L"%.2f", doc.m_nWorkZ / 100.0));
    UpdateTitle();
}

void CMainFrame::UpdateTitle()
{
    const CString title = Doc().GetTitle() + L" - ZUV3";
    if (title != m_lastTitle) {
        m_lastTitle = title;
        SetWindowText(title);
    }
}

void CMainFrame::OnIdleUpdateCmdUI()
{
    CFrameWnd::OnIdleUpdateCmdUI();
    if (IsCreated())
        UpdateTitle();
}

// ---- menus, files, closing ----

void CMainFrame::OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu)
{
    if (popup && !systemMenu)
        m_target.RecentFiles().UpdateMenu(*popup, ID_FILE_MRU_FIRST, LoadResString(strid::kRecentPlaceholder));
    CFrameWnd::OnInitMenuPopup(popup, index, systemMenu);
}

void CMainFrame::OnDropFiles(const std::vector<CString>& paths)
{
    if (!paths.empty() && m_target.SaveModified())
        m_target.OpenDocumentFile(paths.front());
}

void CMainFrame::OnClose()
{
    if (!m_target.SaveModified())
        return;
    int current = 0, minimum = 0;
    m_wndSplitter.GetColumnInfo(0, current, minimum);
    if (current > 0)
        WriteProfileInt(kSettings, L"TreeWidth", current);
    m_wndSplitter2.GetRowInfo(0, current, minimum);
    if (current > 0)
        WriteProfileInt(kSettings, L"ViewHeight", current);
    WriteProfileString(kSettings, L"Version", GetVersionString());
    WriteProfileInt(kSettings, L"FontSize", Doc().m_SysFontSize[0]);
    WriteProfileInt(kSettings, L"FontSize1", Doc().m_SysFontSize[1]);
    CFrameWnd::OnClose();
}

// ---- toolbar combos over a print preview ----

void CMainFrame::OnSaveToolbarCombos()
{
    CZUV3Doc& doc = Doc();
    static const UINT kKept[4] = {ID_COMBO_VIEWPOINT, ID_COMBO_SECTION, ID_COMBO_FRAME, ID_COMBO_HEIGHT};
    for (int k = 0; k < 4; ++k) {
        const CComboBox* combo = Combo(kKept[k]);
        doc.m_SavedToolbar[k] = combo ? combo->GetCurSel() : -1;
    }
    doc.m_SavedHeightItems.clear();
    if (const CComboBox* height = Combo(ID_COMBO_HEIGHT))
        for (int i = 0; i < height->GetCount(); ++i)
            doc.m_SavedHeightItems.push_back(RoundToInt(ToDouble(height->GetLBTextValue(i)) * 100.0));
    doc.m_SavedToolbar[4] = static_cast<int32_t>(doc.m_SavedHeightItems.size());
}

void CMainFrame::OnRestoreToolbarCombos()
{
    CZUV3Doc& doc = Doc();
    if (CComboBox* views = Combo(ID_COMBO_VIEWPOINT))
        FillViewPosCombo(doc, *views);
    // The kept section is selected as the current section too, so that the
    // combo box and the section of new members agree.
    if (CComboBox* sections = Combo(ID_COMBO_SECTION))
        FillSectionCombo(doc, *sections, std::max(0, doc.m_SavedToolbar[1]));
    CComboBox* stress[5];
    for (int i = 0; i < 5; ++i)
        stress[i] = Combo(ID_COMBO_STRESS_COLUMN + static_cast<UINT>(i));
    SelectStressCombos(doc, stress);
    if (CComboBox* frames = Combo(ID_COMBO_FRAME))
        FillFrameCombo(doc, *frames, doc.m_SavedToolbar[2]);
    if (CComboBox* views = Combo(ID_COMBO_VIEWPOINT))
        views->SetCurSel(doc.m_SavedToolbar[0]);
    if (CComboBox* height = Combo(ID_COMBO_HEIGHT)) {
        height->ResetContent();
        for (int32_t value : doc.m_SavedHeightItems)
            height->AddString(CString::Formatted(L"%.2f", value / 100.0));
        height->SetCurSel(doc.m_SavedToolbar[3]);
    }
}
