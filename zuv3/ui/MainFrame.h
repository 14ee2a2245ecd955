// CMainFrame: the one main window of ZUV3. Its client area is a splitter of
// one row and two columns: the tree on the left, and on the right a splitter
// of two rows with the graphic view above the data grid. It carries the menu
// bar, six toolbars (the function-key bar at the bottom), the status bar with
// the cursor coordinates and the drawing scale, and the controls of the
// "ビュー" toolbar: registered viewpoints, the standard section, the stress
// components shown per member kind, the frame shown and the working height.
//
// The three panes are made by the makers in Panes(); without a maker the
// tree pane is the tree (CTView), the graphic pane the graphic view and the
// grid pane, until the grid exists, an empty view. A pane that wants to
// hear from the document attaches itself to it as a DocumentObserver (the
// frame itself answers the calls about its combo boxes and the screen).
#pragma once

#include "framework/gdi/GdiObject.h"
#include "framework/ui/Frame.h"
#include "zuv_common/document/DocumentObserver.h"

#include <functional>
#include <memory>
#include <vector>

class CZUV3Doc;
class CZUV3DocTarget;

// A pane that shows nothing yet.
class CEmptyPaneView : public CView {
public:
    void OnDraw(CDC* pDC) override;
};

class CMainFrame : public CFrameWnd, public DocumentObserver {
public:
    explicit CMainFrame(CZUV3DocTarget& target);
    ~CMainFrame() override;

    // The makers of the three panes (null: an empty view; the graphic pane
    // is then the graphic view).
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
    // Unsaved changes are asked about; then the pane sizes, font sizes and
    // version go to the profile and the program ends.
    void OnClose() override;
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu) override;
    // The bars' update, and the title of the document.
    void OnIdleUpdateCmdUI() override;
    void OnDropFiles(const std::vector<CString>& paths) override;

    CZUV3Doc& Doc() const;
    CZUV3DocTarget& Target() const { return m_target; }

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
    // The combo box of a toolbar control 40001 .. 40009.
    CComboBox* Combo(UINT id) const;
    // The user's own toolbars.
    const std::vector<std::unique_ptr<CToolBar>>& UserToolBars() const { return m_userBars; }

    // ---- operations ----
    // Applies the menu/toolbar and tree/grid font sizes (tenths of a point);
    // FALSE when no device context could be had.
    BOOL ApplyFonts(int fontSize, int fontSize1);
    const CFont& BarFont() const { return m_barFont; }
    const CFont& PaneFont() const { return m_paneFont; }
    // Selects in the frame combo box the item of the text's frame; its index
    // or -1.
    int SelectDisplayFrame(const CString& text);
    void RegisterViewpoint();
    void DeleteViewpoint();
    // Brings the combo boxes and the title in line with a document that was
    // replaced as a whole.
    void OnDocumentReplaced();
    // The look of the command 450 .. 464.
    void OnApplicationLook(UINT id);
    UINT GetApplicationLook() const { return m_nAppLook; }
    // Rebuilds the user toolbars from the profile.
    void LoadUserToolBars();

    // ---- DocumentObserver ----
    void OnRefreshFrameCombo(int select) override;
    void OnRefreshSectionCombo(int index) override;
    void OnSaveToolbarCombos() override;
    void OnRestoreToolbarCombos() override;
    bool GetScreenResolution(int& dpiX, int& dpiY) const override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    std::unique_ptr<CView> MakeGraphicPane();
    std::unique_ptr<CView> MakeTreePane();
    std::unique_ptr<CView> MakeGridPane();
    LRESULT OnCursorPos(WPARAM wParam, LPARAM lParam);
    LRESULT OnScaleChanged(WPARAM wParam, LPARAM lParam);
    void OnViewpointSelChange();
    void OnSectionSelChange();
    void OnStressKindSelChange();
    void OnDisplayFrameChange();
    void OnHeightChange(bool fromEdit);
    void OnViewCustomize();
    void CreateViewBarControls();
    void SetupFunctionBar();
    void UpdateTitle();
    CControlBar* BarOfCommand(UINT id);

    CZUV3DocTarget& m_target;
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
