// CMainFrameBase: what the main windows of both programs share. Its client
// area is a splitter of one row and two columns: the tree on the left, and
// on the right a splitter of two rows with the graphic view above the data
// grid. It carries the menu bar, the standard toolbar, the toolbars 106, 107,
// 108, 109 ("ビュー", with the combo boxes) and 103 (the function-key bar at
// the bottom), the user's own toolbars, the status bar with the cursor
// position and the drawing scale, and the looks. It refuses to open when a
// data file the program cannot run without is missing, and keeps the pane
// sizes and the two font sizes in the profile.
//
// Each program gives what differs as data (MainFrameLayout: its name, its
// data files, the cursor text, the function-key labels, the combo boxes of
// "ビュー") and derives its CMainFrame, which makes the three panes and
// answers the calls about its document (the virtual functions below). Its
// menus, keys and toolbars are the program's resources of the same ids.
#pragma once

#include "framework/gdi/GdiObject.h"
#include "framework/ui/Frame.h"
#include "zuv_common/document/DocumentObserver.h"

#include <functional>
#include <memory>
#include <vector>

class CRecentFileList;

// A pane that shows nothing yet.
class CEmptyPaneView : public CView {
public:
    void OnDraw(CDC* pDC) override;
};

// A combo box that replaces the button of its id on the "ビュー" toolbar.
struct ViewBarCombo {
    UINT id = 0;
    int width = 0;
    DWORD style = 0;
    unsigned listId = 0;           // its items: a comma-separated list text (0: none)
    const wchar_t* item = nullptr; // or one item, selected and shown
    bool selectFirst = false;      // the first item selected
};

// The combo boxes of "ビュー" both programs have: the registered viewpoints,
// the sections, and the stress components of columns, beams, braces, other
// members (the list text stressItems) and walls (wallStressItems).
std::vector<ViewBarCombo> SharedViewBarCombos(unsigned stressItems, unsigned wallStressItems);

struct MainFrameLayout {
    const wchar_t* programName = L"";              // the title: "<document> - <program>"
    std::vector<const wchar_t*> requiredFiles;     // beside the program, else message 3148
    const wchar_t* cursorFormat = L"";             // status pane 1: the cursor's two coordinates in cm
    std::vector<const wchar_t*> functionBarLabels; // one per button of toolbar 103 (separators too)
    std::vector<ViewBarCombo> viewBarCombos;
};

class CMainFrameBase : public CFrameWnd, public DocumentObserver {
public:
    CMainFrameBase(CDocument& document, MainFrameLayout layout);
    ~CMainFrameBase() override;

    // The makers of the three panes that tests put in place of the
    // program's own (null: the program's pane).
    struct PaneMakers {
        std::function<std::unique_ptr<CView>()> tree;
        std::function<std::unique_ptr<CView>()> graphic;
        std::function<std::unique_ptr<CView>()> grid;
    };
    static PaneMakers& Panes();

    // The frame with the main menu, its keys and the title; afterwards the
    // status panes 1 and 2 become the coordinate and scale panes. FALSE when
    // the frame could not be made (a bar failed, a data file is missing).
    BOOL LoadFrame(UINT resourceId, DWORD style = 0, CWnd* parent = nullptr,
                   CCreateContext* context = nullptr) override;
    int OnCreate() override;
    BOOL OnCreateClient(CCreateContext* context) override;
    // Unsaved changes are asked about; then the pane sizes, whether the
    // window is maximised, the font sizes and the version go to the profile
    // and the program ends.
    void OnClose() override;
    // Shows the frame maximised when it was closed maximised.
    void ShowAsLastClosed();
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu) override;
    // The bars' update, and the title of the document.
    void OnIdleUpdateCmdUI() override;
    void OnDropFiles(const std::vector<CString>& paths) override;

    const MainFrameLayout& Layout() const { return m_layout; }

    // ---- parts ----
    CSplitterWnd& OuterSplitter() { return m_wndSplitter; }
    CSplitterWnd& InnerSplitter() { return m_wndSplitter2; }
    CView* TreePane() const;
    CView* GraphicPane() const;
    CView* GridPane() const;
    CStatusBar& StatusBar() { return m_wndStatusBar; }
    CToolBar& MainToolBar() { return m_wndToolBar; }
    // Toolbars 106, 107, 108, 109, 103 by position 0 .. 4.
    CToolBar& Bar(int index) { return m_bars[index]; }
    CToolBar* FindBar(UINT resourceId);
    // The combo box of a control of the "ビュー" toolbar.
    CComboBox* Combo(UINT id) const;
    // The user's own toolbars.
    const std::vector<std::unique_ptr<CToolBar>>& UserToolBars() const { return m_userBars; }

    // ---- operations ----
    // Applies the menu/toolbar and tree/grid font sizes (tenths of a point);
    // FALSE when no device context could be had.
    BOOL ApplyFonts(int fontSize, int fontSize1);
    const CFont& BarFont() const { return m_barFont; }
    const CFont& PaneFont() const { return m_paneFont; }
    void RegisterViewpoint();
    void DeleteViewpoint();
    // Brings the combo boxes and the title in line with a document that was
    // replaced as a whole.
    virtual void OnDocumentReplaced();
    // The look of the command 450 .. 464.
    void OnApplicationLook(UINT id);
    UINT GetApplicationLook() const { return m_nAppLook; }
    // Rebuilds the user toolbars from the profile.
    void LoadUserToolBars();

    // ---- DocumentObserver ----
    void OnRefreshSectionCombo(int index) override;
    bool GetScreenResolution(int& dpiX, int& dpiY) const override;

protected:
    void DeclareCommands(CommandMap& map) override;

    // ---- what the program's frame answers ----
    // Its own panes.
    virtual std::unique_ptr<CView> NewTreePane() = 0;
    virtual std::unique_ptr<CView> NewGraphicPane() = 0;
    virtual std::unique_ptr<CView> NewGridPane() = 0;
    // The document's title and the program's version text.
    virtual CString DocumentTitle() const = 0;
    virtual CString VersionText() const = 0;
    // The document's two font sizes (menus and bars, tree and grid) and the
    // screen's resolution.
    virtual int32_t* SystemFontSizes() = 0;
    virtual void SetScreenDpi(int dpiX, int dpiY) = 0;
    // The graphic view's mouse mode (0 draw members, 1 select elements).
    virtual int MouseMode() const = 0;
    virtual void SetMouseMode(int mode) = 0;
    // The files: unsaved changes asked about, a file opened, the recent files.
    virtual bool SaveModifiedDocument() = 0;
    virtual BOOL OpenDocument(const CString& path) = 0;
    virtual CRecentFileList& RecentFiles() = 0;
    // The registered views: one added under the name (the current display),
    // one removed, the combo box filled with all of them, one made current.
    virtual void AddViewpoint(const CString& name) = 0;
    virtual void RemoveViewpoint(int index) = 0;
    virtual void FillViewpoints(CComboBox& combo) = 0;
    virtual void SelectViewpoint(int index) = 0;
    // The sections listed with the item of the index selected; a section
    // chosen in the combo box.
    virtual void FillSections(CComboBox& combo, int index) = 0;
    virtual void OnSectionChosen(int index) = 0;
    // The current display's stress components of columns, beams, braces,
    // other members and walls; the views drawn again after they changed.
    virtual int32_t* StressChoices() = 0;
    virtual void RedrawViews() = 0;
    // What else the program shows of a replaced document's current display.
    virtual void ApplyCurrentDisplay() {}

    // Combo boxes 40003 .. 40007 select the current display's stress
    // components.
    void SelectStressCombos();
    // Lists the document's sections in the toolbar's section box, the item
    // of the index selected (FillSections). The refill notifies its
    // selection, which is no choice of the user's: it neither asks nor gives
    // the selected members a section (OnSectionChosen is not called).
    void RefillSections(int index);

private:
    std::unique_ptr<CView> MakeGraphicPane();
    std::unique_ptr<CView> MakeTreePane();
    std::unique_ptr<CView> MakeGridPane();
    LRESULT OnCursorPos(WPARAM wParam, LPARAM lParam);
    LRESULT OnScaleChanged(WPARAM wParam, LPARAM lParam);
    void OnViewpointSelChange();
    void OnSectionSelChange();
    void OnStressKindSelChange();
    void OnViewCustomize();
    bool CreateViewBarControls();
    void SetupFunctionBar();
    void UpdateTitle();
    CControlBar* BarOfCommand(UINT id);

    CDocument& m_document;
    MainFrameLayout m_layout;
    bool m_bFillingSections = false;
    UINT m_nAppLook;
    CSplitterWnd m_wndSplitter;
    CSplitterWnd m_wndSplitter2;
    CToolBar m_wndToolBar;
    CToolBar m_bars[5];
    CStatusBar m_wndStatusBar;
    std::vector<std::unique_ptr<CToolBar>> m_userBars;
    CFont m_barFont;
    CFont m_paneFont;
    CString m_lastTitle;
};
