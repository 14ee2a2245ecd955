// CMainFrame: the one main window of the plane program, on the frame both
// programs share (CMainFrameBase: splitters, bars, status panes, function
// keys, fonts, looks, the data files it cannot start without). Its "ビュー"
// toolbar holds the registered viewpoints, the standard section and the
// stress components shown per member kind; the status bar shows the
// cursor's X and Z.
//
// The three panes are the tree, the graphic view (CZUV2View) and the data
// grid (CZUV2GridView), unless a test put its own there (Panes()).
#pragma once

#include "zuv2/ui/ZUV2DocTarget.h"
#include "zuv_ui/BasicMainFrame.h"

namespace zuv2 {

class CMainFrame : public BasicMainFrame<CZUV2DocTarget, CZUV2Doc> {
public:
    explicit CMainFrame(CZUV2DocTarget& target);

    // What differs in the plane program's frame from the shared one.
    static MainFrameLayout Zuv2Layout();

    // ---- DocumentObserver ----
    // The display settings changed (the tree follows them): the stress
    // components' combo boxes follow too.
    void OnRefreshTreeItemStates() override { SelectStressCombos(); }
    void OnSaveToolbarCombos() override;
    void OnRestoreToolbarCombos() override;

protected:
    // The tree pane: a plain tree view until the tree of tables takes its
    // place.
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

private:
    // The viewpoint and section selected before a print preview.
    int m_savedCombos[2] = {-1, -1};
    // The section box is being refilled.
};

} // namespace zuv2
