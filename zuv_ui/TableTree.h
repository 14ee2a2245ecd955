// CTableTree: the tree pane left of the graphic view, as both programs have
// it. It is the switchboard of the graphic view and the table chooser of the
// grid:
//   - "出力荷重": the output load cases; one is the case whose results are
//     drawn (image 1, the others image 0);
//   - "フレーム画面": the drawing groups switched on and off like check boxes
//     (images 2 / 3), and under "応力図" the value kinds and the diagram kind
//     chosen like radio buttons (images 7 / 8);
//   - the table groups ("架構データ", "計算結果", "設計データ"): one item per
//     data table; its icon tells whether the table holds rows (images 5 / 4)
//     and selecting it shows the table in the grid.
// The tree holds no model data: its states are copies of the document's
// values, which the document brings up to date through DocumentObserver;
// its clicks write the document's values and ask it to redraw.
//
// Item data: -1 a group, 0 an output load case, word * 10 + bit a display
// switch (bit of the display flag word groups[word]), 35 .. 38 the diagram
// kinds, 1000 + table a data table.
//
// A program gives its texts and tables as TableTreeLayout and derives its
// CTView, which answers the calls about its document (the pure virtual
// functions below).
#pragma once

#include "framework/ui/TreeCtrl.h"
#include "zuv_common/document/DocumentObserver.h"

#include <cstdint>
#include <functional>
#include <vector>

struct TableTreeLayout {
    // One group of table items: the comma list whose first item is the
    // group's title and whose next `items` items name the tables.
    struct TableGroup {
        unsigned list = 0;
        int items = 0;
    };
    unsigned outputLoadsTitle = 0;       // the title of the output-load group
    unsigned displayList = 0;            // the display group's title and its six switches
    std::vector<TableGroup> tableGroups; // tables numbered on from 0 through the groups
    int gridKindCount = 0;               // table numbers 0 .. count - 1; others show table 0
};

// The document's display values the tree shows and writes.
struct TreeDisplayValues {
    int32_t* groups = nullptr; // the display flag words
    int groupCount = 0;
    int32_t* diagramKind = nullptr; // 0 N, 1 Q, 2 M, 3 none
    int32_t* outputLoad = nullptr;  // the current output load case, -1 none
};

// The values of a program's display settings (its CViewPos).
template <class ViewPos>
TreeDisplayValues TreeDisplayValuesOf(ViewPos& view)
{
    return {view.m_nGroup, ViewPos::kGroupCount, &view.m_nStressComponent, &view.m_nOutputLoad};
}

class CTableTree : public CTreeView, public DocumentObserver {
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

    CTableTree(ObservedDocument& document, TableTreeLayout layout);
    ~CTableTree() override;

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
    // ---- the program's document ----
    // The rows of a table.
    virtual int GetTableRowCount(int table) = 0;
    // The table the grid shows.
    virtual int GetCurrentTable() const = 0;
    // The grid shows the table (a number within the layout's count): it
    // becomes the current table, its item is selected and the grids refresh.
    virtual void ChooseTable(int table) = 0;
    virtual TreeDisplayValues GetDisplayValues() = 0;
    // The names of the output load cases, in order.
    virtual std::vector<CString> GetOutputLoadNames() = 0;

    void OnSelChanged(HTREEITEM oldItem, HTREEITEM newItem) override;
    void DeclareCommands(CommandMap& map) override;

private:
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

    ObservedDocument& m_document;
    TableTreeLayout m_layout;
    CImageList m_images;
};

// The pixels of the tree's images 0 .. 8, added in that order, magenta
// transparent.
void MakeTreeImages(CImageList& images);
