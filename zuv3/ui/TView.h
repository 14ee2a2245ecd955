// CTView: the tree pane left of the graphic view. It is the switchboard of
// the graphic view and the table chooser of the grid:
//   - "出力荷重": the output load cases; one is the case whose results are
//     drawn (image 1, the others image 0);
//   - "フレーム画面": the drawing groups switched on and off like check boxes
//     (images 2 / 3), and under "応力図" the value kinds and the diagram kind
//     chosen like radio buttons (images 7 / 8);
//   - "架構データ", "計算結果", "設計データ": one item per data table; its
//     icon tells whether the table holds rows (images 5 / 4) and selecting it
//     shows the table in the grid.
// The tree holds no model data: its states are copies of the document's
// values, which the document brings up to date through DocumentObserver;
// its clicks write the document's values and ask it to redraw.
//
// Item data: -1 a group, 0 an output load case, word * 10 + bit a display
// switch (bit of the display flag word m_nGroup[word]), 35 .. 38 the diagram
// kinds, 1000 + table a data table.
#pragma once

#include "framework/ui/TreeCtrl.h"
#include "zuv_common/document/DocumentObserver.h"

#include <functional>

class CZUV3Doc;
class CZUV3DocTarget;

class CTView : public CTreeView, public DocumentObserver {
public:
    // The images of the items, 16 by 15 pixels, drawn at run time.
    enum Image {
        kLoadOff = 0,
        kLoadOn = 1,
        kSwitchOff = 2,
        kSwitchOn = 3,
        kTableEmpty = 4,
        kTableFilled = 5,
        kGroup = 6,
        kDiagramOff = 7,
        kDiagramOn = 8,
        kImageCount = 9,
    };
    static constexpr int kTableData = 1000;

    explicit CTView(CZUV3DocTarget& target);
    ~CTView() override;

    int OnCreate() override;
    void OnDestroy() override;

    // ---- what the document and the display commands ask ----
    // Selects (as the caret) the first visible item of the table; FALSE
    // when there is none.
    BOOL SelectTableItem(int table);
    // Table items show whether their table holds rows.
    void UpdateTableIcons();
    // Every visible item in line with the document, then the table icons.
    void UpdateItemStates();
    // A display switch on or off, with its bit in the document.
    void SetCheckItem(HTREEITEM item, BOOL on);
    // The output-load items.
    void ClearOutputLoads();
    void AddOutputLoad(const CString& name);
    // Marks the index-th case and makes it the document's current one; an
    // index without an item leaves every case unmarked and the current one
    // as it was. The views redraw.
    void SelectOutputLoad(int index);
    // Marks the index-th case without writing the document; FALSE (all
    // unmarked) when there is no such case.
    BOOL MarkOutputLoad(int index);
    void SelectOutputLoadItem(HTREEITEM item);
    // The item's diagram kind becomes the document's (no redraw).
    void SelectDiagramItem(HTREEITEM item);

    // The group item titled text (the first root with exactly that text).
    HTREEITEM FindGroup(const CString& text) const;
    // The first visible item whose data is data; null when none.
    HTREEITEM FindItemByData(DWORD_PTR data) const;

    // ---- handlers ----
    // A button pressed in the tree leaves the graphic view the active one
    // (the tree takes the keys): what the view prints and zooms stays
    // offered whichever button was pressed.
    void ActivateByMouse() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    // Double clicks do nothing: items are neither expanded nor collapsed.
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

    // ---- DocumentObserver ----
    void OnUpdateAllViews() override { UpdateTableIcons(); }
    void OnRefreshTableIcons() override { UpdateTableIcons(); }
    bool OnSelectTableItem(int gridKind) override { return SelectTableItem(gridKind) != FALSE; }
    void OnRefreshTreeItemStates() override { UpdateItemStates(); }
    void OnRefreshOutputLoads(int current) override;

    const CImageList& Images() const { return m_images; }

protected:
    void OnSelChanged(HTREEITEM oldItem, HTREEITEM newItem) override;
    void DeclareCommands(CommandMap& map) override;

private:
    CZUV3Doc& Doc() const;
    int ImageOf(HTREEITEM item) const;
    void SetImage(HTREEITEM item, int image) { SetItemImage(item, image, image); }
    // A click or Space on an item, by its image; true when it changed a
    // display value (the views are to redraw).
    bool ActOn(HTREEITEM item);
    // The graphic view becomes the frame's active view again.
    void ActivateGraphicView();
    void BuildItems();
    // The output-load child chosen gets image 1 and becomes the document's
    // current case; the others get image 0. The views redraw.
    void MarkOutputLoadWhere(const std::function<bool(HTREEITEM child, int count)>& chosen);

    CZUV3DocTarget& m_target;
    CImageList m_images;
};

// The pixels of the tree's images 0 .. 8 (bitmaps 191 .. 199 of the program),
// added in that order, magenta transparent.
void MakeTreeImages(CImageList& images);
