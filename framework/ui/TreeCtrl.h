// Tree controls: items in levels, each with a text, an integer, an image
// (and one when selected), a check state and an expanded state; one item is
// the caret (selected) item. CTreeItems holds the items and what the control
// does with clicks and keys; CTreeCtrl is the tree as a control of a dialog
// or window, CTreeView the tree as a view of a document.
//
// Layout: the visible items (roots, and the children of expanded items) are
// rows of GetItemHeight() pixels from the top of the client area, the first
// shown row being the scroll position. A backend shows the rows at exactly
// these places, so that a point means the same item to both: it shows rows
// of a height set with SetItemHeight, and otherwise tells the tree the
// height its rows take (NoteShownItemHeight), which hit-testing, the item
// rectangles and scrolling then use.
//
// Notifications: a selection by the user (a click, a key) tells the window
// TVN_SELCHANGED; so does SelectItem, as on the platform. An expansion by the
// user tells TVN_ITEMEXPANDED. A CTreeCtrl sends them to its parent as
// commands; a CTreeView gets them in its own handlers.
#pragma once

#include "framework/ui/Controls.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/View.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

struct TreeItem;
using HTREEITEM = TreeItem*;

// Insertion places and item relations.
inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<uintptr_t>(-0x10000));
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<uintptr_t>(-0x0FFFF));
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<uintptr_t>(-0x0FFFE));

enum : DWORD {
    TVS_HASBUTTONS = 0x0001,
    TVS_HASLINES = 0x0002,
    TVS_LINESATROOT = 0x0004,
    TVS_SHOWSELALWAYS = 0x0020,
};
enum : UINT {
    TVE_COLLAPSE = 0x0001,
    TVE_EXPAND = 0x0002,
    TVE_TOGGLE = 0x0003,
};
enum : UINT {
    TVIS_SELECTED = 0x0002,
    TVIS_EXPANDED = 0x0020,
};
enum : UINT {
    TVHT_NOWHERE = 0x0001,
    TVHT_ONITEM = 0x0046, // anywhere on the item's row
    TVHT_ABOVE = 0x0100,
    TVHT_BELOW = 0x0200,
};
enum : UINT { TVSIL_NORMAL = 0 };
enum : int {
    TVN_SELCHANGED = -402,
    TVN_ITEMEXPANDED = -406,
};

// One item, owned by its tree. Siblings are linked both ways, so that
// stepping, inserting and deleting take time independent of their number.
struct TreeItem {
    CString text;
    int image = 0;
    int selectedImage = 0;
    DWORD_PTR data = 0;
    bool expanded = false;
    bool checked = false;
    TreeItem* parent = nullptr;
    TreeItem* firstChild = nullptr;
    TreeItem* lastChild = nullptr;
    TreeItem* prev = nullptr;
    TreeItem* next = nullptr;
    // The item's row plus the tree's row base, while the item is in the
    // tree's row list (else stale: the list's row there is another item).
    std::ptrdiff_t rowMark = -1;
};

class CTreeItems {
public:
    virtual ~CTreeItems();

    // ---- items ----
    // Inserts an item under parent (TVI_ROOT: a root) after the sibling
    // after (TVI_FIRST, TVI_LAST or an item of parent); null when parent is
    // no item of this tree.
    HTREEITEM InsertItem(const wchar_t* text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(const wchar_t* text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST)
    {
        return InsertItem(text, 0, 0, parent, after);
    }
    // Deletes the item and its children (a caret among them is cleared).
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    // Whether the handle is an item of this tree now.
    bool IsItem(HTREEITEM item) const;
    UINT GetCount() const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    BOOL ItemHasChildren(HTREEITEM item) const;
    // The visible items in row order: the first row shown, the next and
    // previous visible item (null at the ends).
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const;
    HTREEITEM GetPrevVisibleItem(HTREEITEM item) const;

    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, const wchar_t* text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    BOOL GetCheck(HTREEITEM item) const;
    BOOL SetCheck(HTREEITEM item, BOOL check = TRUE);
    // TVIS_SELECTED and TVIS_EXPANDED of the item, masked.
    UINT GetItemState(HTREEITEM item, UINT mask) const;

    // ---- expansion, selection, scrolling ----
    BOOL Expand(HTREEITEM item, UINT code);
    // Makes the item the caret item (null clears it); TVN_SELCHANGED when
    // the caret changed. Its parents are expanded and it is scrolled into
    // view.
    BOOL SelectItem(HTREEITEM item);
    HTREEITEM GetSelectedItem() const { return m_caret; }
    // Expands the item's parents and scrolls it into view; before the tree
    // is shown (its rows have no room yet) the scrolling waits for the
    // first size it is shown at.
    BOOL EnsureVisible(HTREEITEM item);
    // The first row shown (0 the top).
    int GetScrollRow() const { return m_top; }
    void SetScrollRow(int row);

    // ---- images and geometry ----
    // The image list of the items (kept by pointer; null: none).
    CImageList* SetImageList(CImageList* images, int which = TVSIL_NORMAL);
    CImageList* GetImageList(int which = TVSIL_NORMAL) const;
    // The height of a row: set, else the one the backend shows, else from
    // the font and the images.
    int GetItemHeight() const;
    int SetItemHeight(int height);
    bool HasSetItemHeight() const { return m_itemHeight > 0; }
    // The indent of a level in pixels.
    int GetIndent() const { return m_indent; }
    void SetIndent(int indent);
    // The rectangle of the item's row in client coordinates; FALSE when the
    // item is not visible (a parent collapsed).
    BOOL GetItemRect(HTREEITEM item, CRect* rect) const;
    // The item whose row holds the point; flags (may be null) tell where
    // the point was.
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    // The depth of an item (0 for a root).
    int GetLevel(HTREEITEM item) const;
    // Grows with every change of the items' structure (insertions,
    // deletions), so that a backend knows when to rebuild its rows. A
    // backend walks the whole tree from GetRootItem through the items'
    // links without looking each item up.
    unsigned GetStructureVersion() const { return m_structure; }

    // ---- for the backend and tests: what the user did ----
    // The user made the item the caret item.
    void UserSelected(HTREEITEM item);
    // The user expanded or collapsed the item.
    void UserExpanded(HTREEITEM item, bool expanded);
    // The user scrolled to a row.
    void UserScrolled(int row);
    // The backend shows rows of this height (its font and images decide).
    void NoteShownItemHeight(int height);
    // The width a window needs to show every item whole, as the backend
    // lays the rows out (indentation, images, texts, its frame and a
    // vertical scroll bar); 0 until a backend told it.
    void NoteShownContentWidth(int width) { m_shownContentWidth = std::max(width, 0); }
    int GetShownContentWidth() const;
    // The client area changed its size: the scroll row stays within the
    // rows, and an item waiting to be scrolled into view is.
    void TreeResized();

protected:
    // The window of the tree.
    virtual CWnd& TreeWnd() = 0;
    const CWnd& TreeWnd() const { return const_cast<CTreeItems*>(this)->TreeWnd(); }
    // The backend shows the changed items.
    virtual void TreeChanged() = 0;
    // The backend shows the one item inserted, deleted (with its children)
    // or updated, or the caret and scroll row (Selection, no item);
    // nothing else changed.
    virtual void TreeItemChanged(WindowPeer::ItemChange::Kind kind, HTREEITEM item) = 0;
    // A notification (TVN_...) about the caret or an expanded item.
    virtual void TreeNotify(int code, HTREEITEM oldItem, HTREEITEM newItem) = 0;

    // What the tree itself does with a click, a double click and a key;
    // DefaultKeyDown answers false for keys it leaves alone.
    void DefaultLButtonDown(CPoint point);
    void DefaultLButtonDblClk(CPoint point);
    bool DefaultKeyDown(UINT key);

private:
    // Whether item is within (or is) ancestor.
    static bool IsWithin(const TreeItem* item, const TreeItem* ancestor);
    // Whether every parent of the item is expanded (its row is shown).
    static bool IsShown(const TreeItem* item);
    // The rows of the item's children and their shown descendants, as when
    // the item is expanded.
    static int RowsBelow(const TreeItem* item);
    // The visible items in row order. Kept while items come, go, open and
    // close: rows taken or put at either end of the list, or near it, take
    // time independent of the number of rows.
    const std::deque<HTREEITEM>& VisibleItems() const;
    // Marks the rows [from, to) with their places in the list.
    void MarkRows(std::ptrdiff_t from, std::ptrdiff_t to) const;
    // The list gains the items' rows at row, or loses count rows there.
    void PutRows(int row, std::span<const HTREEITEM> items);
    void TakeRows(int row, int count);
    // The item's visible descendants in row order, as when it is expanded.
    static void AddRowsBelow(const TreeItem* item, std::vector<HTREEITEM>& rows);
    int RowOf(HTREEITEM item) const;
    int RowsInView() const;
    void ClampScroll();
    bool SetCaret(HTREEITEM item, bool notify);
    bool SetExpanded(HTREEITEM item, bool expanded, bool notify);

    std::unordered_map<const TreeItem*, std::unique_ptr<TreeItem>> m_owned;
    TreeItem* m_firstRoot = nullptr;
    TreeItem* m_lastRoot = nullptr;
    int m_shownRows = 0;
    mutable std::deque<HTREEITEM> m_rows;
    mutable bool m_rowsValid = false;
    mutable std::ptrdiff_t m_rowBase = 0; // an item's row is its rowMark less this
    HTREEITEM m_caret = nullptr;
    int m_shownContentWidth = 0;
    CImageList* m_images = nullptr;
    int m_itemHeight = -1;
    int m_shownHeight = 0;
    int m_indent = 19;
    int m_top = 0;
    HTREEITEM m_pendingVisible = nullptr;
    unsigned m_structure = 0;
};

// A tree as a control (ControlKind::Tree).
class CTreeCtrl : public CControlWnd, public CTreeItems {
public:
    CTreeCtrl() : CControlWnd(ControlKind::Tree) {}
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) { return CreateControl(L"", style, rect, parent, id); }

    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnSize(UINT type, int cx, int cy) override;

protected:
    CWnd& TreeWnd() override { return *this; }
    void TreeChanged() override { SyncPeer(WindowPeer::Content); }
    void TreeItemChanged(WindowPeer::ItemChange::Kind kind, HTREEITEM item) override
    {
        SyncPeerItem(*this, {kind, -1, item});
    }
    void TreeNotify(int code, HTREEITEM, HTREEITEM) override { NotifyParent(code); }
};

// A tree as a view: the whole client area is the tree. The notifications
// reach its handlers.
class CTreeView : public CView, public CTreeItems {
public:
    // The backend's tree draws the items.
    void OnDraw(CDC*) override {}

    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnSize(UINT type, int cx, int cy) override;

protected:
    // The caret item changed (the new one may be null).
    virtual void OnSelChanged(HTREEITEM /*oldItem*/, HTREEITEM /*newItem*/) {}
    virtual void OnItemExpanded(HTREEITEM /*item*/) {}

    CWnd& TreeWnd() override { return *this; }
    void TreeChanged() override { SyncPeer(WindowPeer::Content); }
    void TreeItemChanged(WindowPeer::ItemChange::Kind kind, HTREEITEM item) override
    {
        SyncPeerItem(*this, {kind, -1, item});
    }
    void TreeNotify(int code, HTREEITEM oldItem, HTREEITEM newItem) override;
};
