// Frame windows and their parts: the menu bar, toolbars (buttons by command
// id, text buttons, combo boxes in place of buttons), the status bar with its
// panes, and static splitters that hold the views.
#pragma once

#include "framework/ui/Controls.h"
#include "framework/ui/Menu.h"
#include "framework/ui/View.h"
#include "framework/ui/Wnd.h"

#include <memory>
#include <vector>

class CControlBar;
class CStatusBar;

// Where a bar stands in its frame.
inline constexpr DWORD CBRS_TOP = 0x1000;
inline constexpr DWORD CBRS_BOTTOM = 0x2000;
// The bar starts a new row along its edge.
inline constexpr DWORD CBRS_ROWBREAK = 0x4000;

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    WindowKind GetWindowKind() const override { return WindowKind::Frame; }

    // Creates the frame with the menu and accelerator table of the resource
    // id (when registered) and the title of its string; OnCreate builds the
    // client area through OnCreateClient.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = 0, CWnd* parent = nullptr, CCreateContext* context = nullptr);
    UINT GetResourceId() const { return m_nIDResource; }
    int OnCreate() override;
    // The default makes the context's view as the frame's pane.
    virtual BOOL OnCreateClient(CCreateContext* context);
    // Every view of the frame runs OnInitialUpdate; the frame is shown.
    void InitialUpdateFrame(BOOL makeVisible = TRUE);

    CView* GetActiveView() const;
    void SetActiveView(CView* view, BOOL notify = TRUE);
    CDocument* GetActiveDocument() const;

    // Places the bars and the pane in the client area.
    virtual void RecalcLayout();
    void OnSize(UINT type, int cx, int cy) override;
    // Closing the main frame ends the program's event loop.
    void OnClose() override;

    // The bars of the frame, in creation order.
    const std::vector<CControlBar*>& GetControlBars() const { return m_bars; }
    CStatusBar* GetStatusBar() const;
    // The message pane (pane 0) of the status bar.
    void SetMessageText(const wchar_t* text);
    void SetMessageText(UINT stringId);

    // Update-UI of every bar: buttons, combo boxes and panes without a
    // handler are disabled.
    virtual void OnIdleUpdateCmdUI();

    // Frames alive, for the idle update.
    static const std::vector<CFrameWnd*>& LiveFrames();

    CMenu m_menuDefault;

protected:
    void DeclareCommands(CommandMap& map) override;
    // A frame that goes while it shows a preview ends the preview first.
    void DestroyCommon() override;

public:
    // The active view (and its document), then the frame, then the
    // application.
    bool OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe) override;
private:
    friend class CControlBar;
    UINT m_nIDResource = 0;
    CCreateContext* m_pContext = nullptr;
    CView* m_pViewActive = nullptr;
    std::vector<CControlBar*> m_bars;
};

// A bar along an edge of a frame.
class CControlBar : public CWnd {
public:
    ~CControlBar() override;
    DWORD GetBarStyle() const { return m_barStyle; }
    bool IsBottom() const { return (m_barStyle & CBRS_BOTTOM) != 0; }
    CFrameWnd* GetFrame() const { return m_pFrame; }
    // The height the bar takes in its frame.
    virtual int GetBarHeight() const = 0;
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) = 0;
    // Commands and notifications of the bar's controls go to the frame.
    BOOL OnCommand(UINT id, int code, CWnd* control) override;

protected:
    BOOL CreateBar(CFrameWnd* frame, DWORD barStyle, UINT id);
    void DestroyCommon() override;

private:
    CFrameWnd* m_pFrame = nullptr;
    DWORD m_barStyle = CBRS_TOP;
};

// Toolbar button styles and states.
enum : UINT {
    TBBS_BUTTON = 0x0000,
    TBBS_SEPARATOR = 0x0001,
    TBBS_CHECKBOX = 0x0002,
    TBBS_GROUP = 0x0004,
    TBBS_CHECKGROUP = TBBS_GROUP | TBBS_CHECKBOX,
    TBBS_CHECKED = 0x0100,
    TBBS_INDETERMINATE = 0x0200,
    TBBS_DISABLED = 0x0400,
};

class CToolBar : public CControlBar {
public:
    CToolBar();
    ~CToolBar() override;

    WindowKind GetWindowKind() const override { return WindowKind::ToolBar; }
    BOOL CreateEx(CFrameWnd* frame, DWORD barStyle = CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
    // The buttons of a registered toolbar resource.
    BOOL LoadToolBar(UINT resourceId);
    BOOL SetButtons(const UINT* ids, int count);
    UINT GetResourceId() const { return m_nIDResource; }

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    // Style with the state bits (TBBS_CHECKED, TBBS_DISABLED).
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    void SetButtonInfo(int index, UINT id, UINT style, int width);
    // A button with a text shows the text instead of an image.
    BOOL SetButtonText(int index, const wchar_t* text);
    CString GetButtonText(int index) const;
    // The tooltip of a button: the part after "\n" of its command's string.
    CString GetButtonTooltip(int index) const;
    // The width of a separator (pixels; 0 for the default).
    int GetSeparatorWidth(int index) const;

    // Puts a combo box in place of the button of a command; the combo box
    // sends its notifications with that id to the frame. Null when the
    // toolbar has no such button.
    CComboBox* ReplaceWithComboBox(UINT id, int width, DWORD comboStyle);
    CComboBox* GetComboBox(UINT id) const;
    int GetControlWidth(int index) const;

    bool IsButtonEnabled(int index) const { return !(GetButtonStyle(index) & TBBS_DISABLED); }
    bool IsButtonChecked(int index) const { return (GetButtonStyle(index) & TBBS_CHECKED) != 0; }

    int GetBarHeight() const override { return 26; }
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

    // The user clicked a button: its command goes to the frame.
    void UserClicked(int index);

private:
    struct Button {
        UINT id = 0;
        UINT style = TBBS_BUTTON;
        CString text;
        int width = 0;
        std::unique_ptr<CComboBox> combo;
    };
    std::vector<Button> m_buttons;
    UINT m_nIDResource = 0;
};

// Status bar pane styles.
enum : UINT {
    SBPS_NORMAL = 0x0000,
    SBPS_NOBORDERS = 0x0100,
    SBPS_POPOUT = 0x0200,
    SBPS_DISABLED = 0x04000000,
    SBPS_STRETCH = 0x08000000,
};

class CStatusBar : public CControlBar {
public:
    WindowKind GetWindowKind() const override { return WindowKind::StatusBar; }
    BOOL Create(CFrameWnd* frame, DWORD barStyle = CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
    // Panes by command id: ID_SEPARATOR is the stretching message pane; the
    // others show the string of their id.
    BOOL SetIndicators(const UINT* ids, int count);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    UINT GetPaneStyle(int index) const;
    void SetPaneStyle(int index, UINT style);
    BOOL SetPaneText(int index, const wchar_t* text, BOOL update = TRUE);
    CString GetPaneText(int index) const;
    // What a pane shows: nothing while it is disabled.
    CString GetShownText(int index) const;

    int GetBarHeight() const override { return 22; }
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

private:
    struct Pane {
        UINT id = 0;
        UINT style = SBPS_NORMAL;
        int width = 0;
        CString text;
    };
    std::vector<Pane> m_panes;
};

// A static splitter: a grid of panes (views or nested splitters) whose
// column widths and row heights the user drags. A pane's window has the id
// IdFromRowCol(row, col).
class CSplitterWnd : public CWnd {
public:
    WindowKind GetWindowKind() const override { return WindowKind::Splitter; }
    BOOL CreateStatic(CWnd* parent, int rows, int cols, DWORD style = WS_CHILD | WS_VISIBLE,
                      UINT id = AFX_IDW_PANE_FIRST);
    // Creates a view in a pane (the splitter keeps it); size is its ideal
    // width and height.
    BOOL CreateView(int row, int col, std::unique_ptr<CView> view, CSize size, CCreateContext* context);
    int GetRowCount() const { return m_rows; }
    int GetColumnCount() const { return m_cols; }
    UINT IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + static_cast<UINT>(row * 16 + col); }
    CWnd* GetPane(int row, int col) const;

    // Ideal and minimum sizes; the last column and row take what is left.
    void SetColumnInfo(int col, int ideal, int minimum);
    void GetColumnInfo(int col, int& current, int& minimum) const;
    void SetRowInfo(int row, int ideal, int minimum);
    void GetRowInfo(int row, int& current, int& minimum) const;
    void RecalcLayout();
    void OnSize(UINT type, int cx, int cy) override;

    void SetActivePane(int row, int col);

    // The backend's layout: the sizes the user dragged the panes to.
    void NoteColumnSizes(const std::vector<int>& widths);
    void NoteRowSizes(const std::vector<int>& heights);

    static constexpr int kBarSize = 6;

private:
    struct Info {
        int ideal = 0;
        int minimum = 0;
        int current = 0;
    };
    void Distribute(std::vector<Info>& infos, int total);
    int m_rows = 0;
    int m_cols = 0;
    std::vector<Info> m_rowInfo;
    std::vector<Info> m_colInfo;
};
