// CMainFrame: the one main window of ZUV3, on the frame both programs share
// (CMainFrameBase: splitters, bars, status panes, function keys, looks, the
// data files it cannot start without). ZUV3's "ビュー" toolbar adds the frame
// shown and the working height to the registered viewpoints, the standard
// section and the stress components shown per member kind; the status bar
// shows the cursor's X and Y.
//
// The three panes are the tree (CTView), the graphic view and the data grid,
// unless a test put its own there (Panes()). A pane that wants to hear from
// the document attaches itself to it as a DocumentObserver (the frame
// itself answers the calls about its combo boxes and the screen).
#pragma once

#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv_ui/BasicMainFrame.h"

class CMainFrame : public BasicMainFrame<CZUV3DocTarget, CZUV3Doc> {
public:
    explicit CMainFrame(CZUV3DocTarget& target);

    // What differs in ZUV3's frame from the shared one.
    static MainFrameLayout Zuv3Layout();

    // Selects in the frame combo box the item of the text's frame; its index
    // or -1.
    int SelectDisplayFrame(const CString& text);

    // ---- DocumentObserver ----
    void OnRefreshFrameCombo(int select) override;
    void OnSaveToolbarCombos() override;
    void OnRestoreToolbarCombos() override;

protected:
    void DeclareCommands(CommandMap& map) override;

    std::unique_ptr<CView> NewTreePane() override;
    std::unique_ptr<CView> NewGraphicPane() override;
    std::unique_ptr<CView> NewGridPane() override;
    CString VersionText() const override;
    int MouseMode() const override;
    void SetMouseMode(int mode) override;
    void FillViewpoints(CComboBox& combo) override;
    void SelectViewpoint(int index) override;
    void FillSections(CComboBox& combo, int index) override;
    void OnSectionChosen(int index) override;
    void ApplyCurrentDisplay() override;

private:
    void OnDisplayFrameChange();
    void OnHeightChange(bool fromEdit);
};
