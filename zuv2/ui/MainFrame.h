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

#include "zuv_ui/MainFrameBase.h"

namespace zuv2 {

class CZUV2Doc;
class CZUV2DocTarget;

class CMainFrame : public CMainFrameBase {
public:
    explicit CMainFrame(CZUV2DocTarget& target);
    ~CMainFrame() override;

    // What differs in the plane program's frame from the shared one.
    static MainFrameLayout Zuv2Layout();

    CZUV2Doc& Doc() const;
    CZUV2DocTarget& Target() const { return m_target; }

    // ---- DocumentObserver ----
    void OnSaveToolbarCombos() override;
    void OnRestoreToolbarCombos() override;

protected:
    // The tree pane: a plain tree view until the tree of tables takes its
    // place.
    std::unique_ptr<CView> NewTreePane() override;
    std::unique_ptr<CView> NewGraphicPane() override;
    std::unique_ptr<CView> NewGridPane() override;
    CString DocumentTitle() const override;
    CString VersionText() const override;
    int32_t* SystemFontSizes() override;
    void SetScreenDpi(int dpiX, int dpiY) override;
    int MouseMode() const override;
    void SetMouseMode(int mode) override;
    bool SaveModifiedDocument() override;
    BOOL OpenDocument(const CString& path) override;
    CRecentFileList& RecentFiles() override;
    void AddViewpoint(const CString& name) override;
    void RemoveViewpoint(int index) override;
    void FillViewpoints(CComboBox& combo) override;
    void SelectViewpoint(int index) override;
    void FillSections(CComboBox& combo, int index) override;
    void OnSectionChosen(int index) override;
    int32_t* StressChoices() override;
    void RedrawViews() override;

private:
    CZUV2DocTarget& m_target;
    // The viewpoint and section selected before a print preview.
    int m_savedCombos[2] = {-1, -1};
};

} // namespace zuv2
