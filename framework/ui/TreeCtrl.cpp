/*
 * Keeps the items of a tree, each owned through a map keyed by its own address, with siblings
 * linked both ways. From them it derives the list of visible rows that hit-testing, item
 * rectangles, scrolling and key navigation use. The row list is built lazily and then patched in
 * place as items come, go, open and close; an item's rowMark less m_rowBase gives its row in
 * constant time. m_shownRows counts the same rows separately, so scroll clamping never needs the
 * list. Every change tells the backend through TreeItemChanged or TreeChanged, and changes made
 * for the user also notify the window through TreeNotify.
 */
#include "framework/ui/TreeCtrl.h"

#include <algorithm>
#include <cstdlib>

CTreeItems::~CTreeItems() = default;

using ItemKind = WindowPeer::ItemChange::Kind;

// ---- items ----

bool CTreeItems::IsWithin(const TreeItem* item, const TreeItem* ancestor)
{
    for (; item; item = item->parent)
        if (item == ancestor)
            return true;
    return false;
}

bool CTreeItems::IsShown(const TreeItem* item)
{
    for (const TreeItem* p = item->parent; p; p = p->parent)
        if (!p->expanded)
            return false;
    return true;
}

int CTreeItems::RowsBelow(const TreeItem* item)
{
    int rows = 0;
    for (const TreeItem* c = item->firstChild; c; c = c->next)
        rows += 1 + (c->expanded ? RowsBelow(c) : 0);
    return rows;
}

bool CTreeItems::IsItem(HTREEITEM item) const
{
    // The sentinels are rejected before the lookup. The handle is only compared as a map key and
    // never read, so the handle of a deleted item answers false.
    if (!item || item == TVI_ROOT || item == TVI_FIRST || item == TVI_LAST)
        return false;
    return m_owned.count(item) != 0;
}

HTREEITEM CTreeItems::InsertItem(const wchar_t* text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after)
{
    if (parent == TVI_ROOT)
        parent = nullptr;
    if (parent && !IsItem(parent))
        return nullptr;
    auto owned = std::make_unique<TreeItem>();
    HTREEITEM made = owned.get();
    made->text = text ? text : L"";
    made->image = image;
    made->selectedImage = selectedImage;
    made->parent = parent;
    // References to the head and tail slots of the sibling list, so that the same splice serves
    // roots and children.
    TreeItem*& first = parent ? parent->firstChild : m_firstRoot;
    TreeItem*& last = parent ? parent->lastChild : m_lastRoot;
    // After a sibling of the item, at the front, or else at the end.
    TreeItem* before = last;
    // TVI_FIRST leaves no sibling before the item; an after that is not an item under the same
    // parent falls back to the end, as TVI_LAST does.
    if (after == TVI_FIRST)
        before = nullptr;
    else if (after != TVI_LAST && IsItem(after) && after->parent == parent)
        before = after;
    made->prev = before;
    // Splicing after A in A, C sets prev to A and next to C, then A's next and C's prev to the new
    // item; with no sibling before it, the list head becomes the new item.
    made->next = before ? before->next : first;
    (made->prev ? made->prev->next : first) = made;
    (made->next ? made->next->prev : last) = made;
    m_owned.emplace(made, std::move(owned));
    // The new item has no children, so it adds exactly one row, and only when every parent is
    // expanded.
    if (IsShown(made)) {
        ++m_shownRows;
        if (m_rowsValid) {
            // After the previous sibling's last shown descendant, else
            // after the parent.
            int row = made->parent ? RowOf(made->parent) + 1 : 0;
            // The row goes below the previous sibling's deepest shown descendant: after A, whose
            // expanded child A1 shows its last child A1b, the new row follows A1b.
            if (HTREEITEM above = made->prev) {
                while (above->expanded && above->lastChild)
                    above = above->lastChild;
                row = RowOf(above) + 1;
            }
            PutRows(row, {&made, 1});
        }
    }
    ++m_structure;
    // One more row leaves the scroll row within the rows: no clamping.
    TreeItemChanged(ItemKind::Inserted, made);
    return made;
}

BOOL CTreeItems::DeleteItem(HTREEITEM item)
{
    if (item == TVI_ROOT)
        return DeleteAllItems();
    if (!IsItem(item))
        return FALSE;
    // A caret inside the deleted branch is cleared first, with TVN_SELCHANGED, while the items
    // still exist.
    if (IsWithin(m_caret, item))
        SetCaret(nullptr, true);
    // The notification may have taken the item already.
    if (!IsItem(item))
        return TRUE;
    if (IsWithin(m_pendingVisible, item))
        m_pendingVisible = nullptr;
    if (IsShown(item)) {
        // The rows that go are the item's own and, when it is expanded, those of its shown
        // descendants.
        const int rows = 1 + (item->expanded ? RowsBelow(item) : 0);
        m_shownRows -= rows;
        if (m_rowsValid)
            TakeRows(RowOf(item), rows);
    }
    TreeItem*& first = item->parent ? item->parent->firstChild : m_firstRoot;
    TreeItem*& last = item->parent ? item->parent->lastChild : m_lastRoot;
    (item->prev ? item->prev->next : first) = item->next;
    (item->next ? item->next->prev : last) = item->prev;
    // The item and its descendants go.
    std::vector<TreeItem*> stack{item};
    // Children are pushed before their parent's entry is erased, since erasing destroys the item
    // whose links are being read; the explicit stack keeps deep branches off the call stack.
    while (!stack.empty()) {
        TreeItem* gone = stack.back();
        stack.pop_back();
        for (TreeItem* c = gone->firstChild; c; c = c->next)
            stack.push_back(c);
        m_owned.erase(gone);
    }
    ++m_structure;
    const int top = m_top;
    // Fewer rows may pull the scroll row back. The backend hears of the deletion first, then of
    // the scroll move only when there was one.
    ClampScroll();
    TreeItemChanged(ItemKind::Deleted, item);
    if (m_top != top)
        TreeItemChanged(ItemKind::Selection, nullptr);
    return TRUE;
}

BOOL CTreeItems::DeleteAllItems()
{
    // The caret is cleared, with its notification, before the items go.
    if (m_caret)
        SetCaret(nullptr, true);
    m_owned.clear();
    m_firstRoot = m_lastRoot = nullptr;
    m_shownRows = 0;
    m_pendingVisible = nullptr;
    m_top = 0;
    // The row list is dropped and is rebuilt by the next VisibleItems.
    m_rows.clear();
    m_rowsValid = false;
    ++m_structure;
    TreeChanged();
    return TRUE;
}

UINT CTreeItems::GetCount() const { return static_cast<UINT>(m_owned.size()); }

HTREEITEM CTreeItems::GetRootItem() const { return m_firstRoot; }

HTREEITEM CTreeItems::GetChildItem(HTREEITEM item) const
{
    if (item == TVI_ROOT || item == nullptr)
        return m_firstRoot;
    return IsItem(item) ? item->firstChild : nullptr;
}

HTREEITEM CTreeItems::GetNextSiblingItem(HTREEITEM item) const { return IsItem(item) ? item->next : nullptr; }

HTREEITEM CTreeItems::GetPrevSiblingItem(HTREEITEM item) const { return IsItem(item) ? item->prev : nullptr; }

HTREEITEM CTreeItems::GetParentItem(HTREEITEM item) const { return IsItem(item) ? item->parent : nullptr; }

BOOL CTreeItems::ItemHasChildren(HTREEITEM item) const { return IsItem(item) && item->firstChild; }

int CTreeItems::GetLevel(HTREEITEM item) const
{
    int level = 0;
    for (HTREEITEM p = IsItem(item) ? item->parent : nullptr; p; p = p->parent)
        ++level;
    return level;
}

const std::deque<HTREEITEM>& CTreeItems::VisibleItems() const
{
    if (m_rowsValid)
        return m_rows;
    m_rows.clear();
    // Depth first: an item, then its children when it is expanded.
    for (TreeItem* item = m_firstRoot; item;) {
        m_rows.push_back(item);
        if (item->expanded && item->firstChild) {
            item = item->firstChild;
            continue;
        }
        // With no expanded children to enter, the walk climbs until an item has a next sibling;
        // past the last root the item becomes null and the walk ends.
        while (item && !item->next)
            item = item->parent;
        if (item)
            item = item->next;
    }
    m_rowBase = 0;
    MarkRows(0, std::ssize(m_rows));
    m_rowsValid = true;
    return m_rows;
}

void CTreeItems::MarkRows(std::ptrdiff_t from, std::ptrdiff_t to) const
{
    for (std::ptrdiff_t row = from; row < to; ++row)
        m_rows[static_cast<size_t>(row)]->rowMark = row + m_rowBase;
}

// The rows on the shorter side of the change are marked again; when those
// are the rows before it, the base moves so that the rows after it keep
// their marks.
void CTreeItems::PutRows(int row, std::span<const HTREEITEM> items)
{
    const auto count = std::ssize(items);
    m_rows.insert(m_rows.begin() + row, items.begin(), items.end());
    const auto size = std::ssize(m_rows);
    // Example: 2 rows put at row 3 of 10 leave 7 rows after them against 3 before, so the base
    // drops by 2 and rows 0..4 are marked again. An item that was at row 3 with mark 3 is now at
    // row 5, and 3 - (-2) = 5 still finds it.
    if (size - row - count <= row) {
        MarkRows(row, size);
    } else {
        m_rowBase -= count;
        MarkRows(0, row + count);
    }
}

void CTreeItems::TakeRows(int row, int count)
{
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    const auto size = std::ssize(m_rows);
    // Example: 2 rows taken at row 1 of 10 leave 7 rows after against 1 before, so the base grows
    // by 2 and only row 0 is marked again. The item at row 3 with mark 3 moves to row 1, and 3 - 2
    // = 1.
    if (size - row <= row) {
        MarkRows(row, size);
    } else {
        m_rowBase += count;
        MarkRows(0, row);
    }
}

void CTreeItems::AddRowsBelow(const TreeItem* item, std::vector<HTREEITEM>& rows)
{
    for (TreeItem* c = item->firstChild; c; c = c->next) {
        rows.push_back(c);
        if (c->expanded)
            AddRowsBelow(c, rows);
    }
}

int CTreeItems::RowOf(HTREEITEM item) const
{
    if (!IsItem(item))
        return -1;
    const std::deque<HTREEITEM>& rows = VisibleItems();
    const std::ptrdiff_t row = item->rowMark - m_rowBase;
    // The mark of an item that left the list can be stale, so the row it gives is used only when
    // the list holds this item there; otherwise, as for an item under a collapsed parent, the
    // answer is -1.
    return row >= 0 && row < std::ssize(rows) && rows[static_cast<size_t>(row)] == item ? static_cast<int>(row) : -1;
}

HTREEITEM CTreeItems::GetFirstVisibleItem() const
{
    const std::deque<HTREEITEM>& rows = VisibleItems();
    return m_top < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(m_top)] : nullptr;
}

HTREEITEM CTreeItems::GetNextVisibleItem(HTREEITEM item) const
{
    const int row = RowOf(item);
    const std::deque<HTREEITEM>& rows = VisibleItems();
    return row < 0 || row + 1 >= static_cast<int>(rows.size()) ? nullptr : rows[static_cast<size_t>(row + 1)];
}

HTREEITEM CTreeItems::GetPrevVisibleItem(HTREEITEM item) const
{
    const int row = RowOf(item);
    return row <= 0 ? nullptr : VisibleItems()[static_cast<size_t>(row - 1)];
}

CString CTreeItems::GetItemText(HTREEITEM item) const { return IsItem(item) ? item->text : CString(); }

BOOL CTreeItems::SetItemText(HTREEITEM item, const wchar_t* text)
{
    if (!IsItem(item))
        return FALSE;
    item->text = text ? text : L"";
    // Text and image changes reach the backend; SetItemData and SetCheck tell it nothing.
    TreeItemChanged(ItemKind::Updated, item);
    return TRUE;
}

DWORD_PTR CTreeItems::GetItemData(HTREEITEM item) const { return IsItem(item) ? item->data : 0; }

BOOL CTreeItems::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    if (!IsItem(item))
        return FALSE;
    item->data = data;
    return TRUE;
}

BOOL CTreeItems::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    if (!IsItem(item))
        return FALSE;
    image = item->image;
    selectedImage = item->selectedImage;
    return TRUE;
}

BOOL CTreeItems::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    if (!IsItem(item))
        return FALSE;
    if (item->image != image || item->selectedImage != selectedImage) {
        item->image = image;
        item->selectedImage = selectedImage;
        TreeItemChanged(ItemKind::Updated, item);
    }
    return TRUE;
}

BOOL CTreeItems::GetCheck(HTREEITEM item) const { return IsItem(item) && item->checked; }

BOOL CTreeItems::SetCheck(HTREEITEM item, BOOL check)
{
    if (!IsItem(item))
        return FALSE;
    item->checked = check != FALSE;
    return TRUE;
}

UINT CTreeItems::GetItemState(HTREEITEM item, UINT mask) const
{
    if (!IsItem(item))
        return 0;
    // Selected means being the caret; these two are the only states reported.
    UINT state = (item == m_caret ? TVIS_SELECTED : 0u) | (item->expanded ? TVIS_EXPANDED : 0u);
    return state & mask;
}

// ---- expansion, selection, scrolling ----

bool CTreeItems::SetExpanded(HTREEITEM item, bool expanded, bool notify)
{
    // Returns false, and tells nothing, for an unknown item or one already in the asked state.
    if (!IsItem(item) || item->expanded == expanded)
        return false;
    // Rows change only when the item's own row is shown; a hidden item's children are counted
    // later, through RowsBelow, when its ancestors open.
    if (IsShown(item)) {
        const int below = RowsBelow(item);
        m_shownRows += expanded ? below : -below;
        if (m_rowsValid && below > 0) {
            const int row = RowOf(item) + 1;
            if (expanded) {
                std::vector<HTREEITEM> rows;
                rows.reserve(static_cast<size_t>(below));
                AddRowsBelow(item, rows);
                PutRows(row, rows);
            } else {
                TakeRows(row, below);
            }
        }
    }
    item->expanded = expanded;
    // A caret hidden by the collapse moves to the collapsed item.
    if (!expanded && m_caret != item && IsWithin(m_caret, item))
        SetCaret(item, true);
    // Collapsing can shorten the rows and pull the scroll row back; Selection is sent only when it
    // moved.
    const int top = m_top;
    ClampScroll();
    TreeItemChanged(ItemKind::Updated, item);
    if (m_top != top)
        TreeItemChanged(ItemKind::Selection, nullptr);
    // Only user actions notify; Expand and EnsureVisible pass false.
    if (notify)
        TreeNotify(TVN_ITEMEXPANDED, item, item);
    return true;
}

BOOL CTreeItems::Expand(HTREEITEM item, UINT code)
{
    if (!IsItem(item))
        return FALSE;
    // Returns TRUE even when the item already was in the asked state; no code sends a
    // notification.
    switch (code) {
    case TVE_EXPAND: SetExpanded(item, true, false); break;
    case TVE_COLLAPSE: SetExpanded(item, false, false); break;
    case TVE_TOGGLE: SetExpanded(item, !item->expanded, false); break;
    default: return FALSE;
    }
    return TRUE;
}

bool CTreeItems::SetCaret(HTREEITEM item, bool notify)
{
    if (item == m_caret)
        return false;
    HTREEITEM old = m_caret;
    m_caret = item;
    TreeItemChanged(ItemKind::Selection, nullptr);
    if (notify)
        TreeNotify(TVN_SELCHANGED, old, item);
    return true;
}

BOOL CTreeItems::SelectItem(HTREEITEM item)
{
    // Null clears the caret; a handle that is no item of this tree fails without any change.
    if (item && !IsItem(item))
        return FALSE;
    if (item)
        EnsureVisible(item);
    SetCaret(item, true);
    return TRUE;
}

BOOL CTreeItems::EnsureVisible(HTREEITEM item)
{
    if (!IsItem(item))
        return FALSE;
    // Opening from the nearest parent upward still counts rows correctly: a parent opened while
    // hidden adds no rows, and its ancestor's opening later counts them through RowsBelow.
    for (HTREEITEM p = item->parent; p; p = p->parent)
        SetExpanded(p, true, false);
    // A hidden window has no rows to fit, so the item waits for TreeResized.
    if (!TreeWnd().IsWindowVisible()) {
        m_pendingVisible = item;
        return TRUE;
    }
    m_pendingVisible = nullptr;
    const int row = RowOf(item);
    // With 20-pixel rows in a 100-pixel client, 5 rows fit. An item at row 12 with the scroll row
    // at 3 lies beyond the last shown row 7, so the scroll row becomes 8 and the item is the last
    // row shown.
    const int fit = std::max(1, RowsInView());
    if (row < m_top)
        SetScrollRow(row);
    else if (row >= m_top + fit)
        SetScrollRow(row - fit + 1);
    return TRUE;
}

int CTreeItems::RowsInView() const
{
    CRect client;
    TreeWnd().GetClientRect(&client);
    // Only whole rows count: 110 pixels of 20-pixel rows give 5.
    return client.Height() / GetItemHeight();
}

// The scroll row stays between 0 and the shown rows less those that fit, counting at least one: 30
// rows with 5 fitting allow scroll rows up to 25.
void CTreeItems::ClampScroll() { m_top = std::clamp(m_top, 0, std::max(0, m_shownRows - std::max(1, RowsInView()))); }

void CTreeItems::SetScrollRow(int row)
{
    const int before = m_top;
    m_top = row;
    ClampScroll();
    if (m_top != before)
        TreeItemChanged(ItemKind::Selection, nullptr);
}

// ---- images and geometry ----

CImageList* CTreeItems::SetImageList(CImageList* images, int which)
{
    if (which != TVSIL_NORMAL)
        return nullptr;
    CImageList* old = m_images;
    m_images = images;
    // The whole tree is shown again, since the images take part in the derived row height.
    TreeChanged();
    return old;
}

CImageList* CTreeItems::GetImageList(int which) const { return which == TVSIL_NORMAL ? m_images : nullptr; }

int CTreeItems::GetItemHeight() const
{
    if (m_itemHeight > 0)
        return m_itemHeight;
    if (m_shownHeight > 0)
        return m_shownHeight;
    // A line of the font with a little room, and never less than an image.
    int height = 16;
    if (CFont* font = TreeWnd().GetFont(); font && font->IsCreated())
        height = std::max(height, std::abs(static_cast<int>(font->GetDesc().lfHeight)) + 4);
    if (m_images)
        height = std::max(height, m_images->GetImageSize().cy + 1);
    return height;
}

int CTreeItems::SetItemHeight(int height)
{
    const int old = GetItemHeight();
    // A height of zero or less goes back to the derived one; the height in use before the call is
    // returned.
    m_itemHeight = height > 0 ? height : -1;
    ClampScroll();
    TreeChanged();
    return old;
}

void CTreeItems::SetIndent(int indent)
{
    m_indent = std::max(0, indent);
    TreeChanged();
}

BOOL CTreeItems::GetItemRect(HTREEITEM item, CRect* rect) const
{
    const int row = RowOf(item);
    if (row < 0 || !rect)
        return FALSE;
    CRect client;
    TreeWnd().GetClientRect(&client);
    const int h = GetItemHeight();
    *rect = CRect(0, (row - m_top) * h, client.Width(), (row - m_top + 1) * h);
    return TRUE;
}

HTREEITEM CTreeItems::HitTest(CPoint point, UINT* flags) const
{
    CRect client;
    TreeWnd().GetClientRect(&client);
    UINT where = TVHT_NOWHERE;
    HTREEITEM item = nullptr;
    // A client of zero height or width does not bound the point from below or on the right.
    if (point.y < 0) {
        where = TVHT_ABOVE;
    } else if (point.y >= client.Height() && client.Height() > 0) {
        where = TVHT_BELOW;
    } else if (point.x >= 0 && (point.x < client.Width() || client.Width() <= 0)) {
        const std::deque<HTREEITEM>& rows = VisibleItems();
        // y = 45 with 20-pixel rows and scroll row 3 falls on row 3 + 2 = 5.
        const int row = m_top + point.y / GetItemHeight();
        if (row < static_cast<int>(rows.size())) {
            item = rows[static_cast<size_t>(row)];
            where = TVHT_ONITEM;
        }
    }
    if (flags)
        *flags = where;
    return item;
}

// ---- the user ----

void CTreeItems::UserSelected(HTREEITEM item)
{
    if (item && !IsItem(item))
        return;
    if (item)
        EnsureVisible(item);
    SetCaret(item, true);
}

void CTreeItems::UserExpanded(HTREEITEM item, bool expanded) { SetExpanded(item, expanded, true); }

void CTreeItems::UserScrolled(int row) { SetScrollRow(row); }

void CTreeItems::TreeResized()
{
    const int before = m_top;
    ClampScroll();
    if (m_top != before)
        TreeItemChanged(ItemKind::Selection, nullptr);
    // A waiting item is scrolled into view only once the window is visible and at least one row
    // tall; EnsureVisible then clears the wait.
    if (m_pendingVisible && TreeWnd().IsWindowVisible()) {
        CRect client;
        TreeWnd().GetClientRect(&client);
        if (client.Height() >= GetItemHeight())
            EnsureVisible(m_pendingVisible);
    }
}

int CTreeItems::GetShownContentWidth() const
{
    // Pending peer updates are synced first, and only then is the width the backend noted read.
    if (WindowPeer* peer = TreeWnd().GetPeer(); peer && TreeWnd().IsCreated())
        peer->SyncPending();
    return m_shownContentWidth;
}

void CTreeItems::NoteShownItemHeight(int height)
{
    // Heights of zero or less, or unchanged ones, are ignored. A new height changes the rows that
    // fit, so the scroll row is clamped again, without a Selection notice.
    if (height <= 0 || height == m_shownHeight)
        return;
    m_shownHeight = height;
    ClampScroll();
}

void CTreeItems::DefaultLButtonDown(CPoint point)
{
    if (HTREEITEM item = HitTest(point))
        UserSelected(item);
}

void CTreeItems::DefaultLButtonDblClk(CPoint point)
{
    HTREEITEM item = HitTest(point);
    // Only items with children toggle, and this toggle notifies as a user action.
    if (item && item->firstChild)
        SetExpanded(item, !item->expanded, true);
}

bool CTreeItems::DefaultKeyDown(UINT key)
{
    // Each key reads the rows before it moves the caret (which may open
    // the caret's parents and so change them).
    const std::deque<HTREEITEM>& rows = VisibleItems();
    // With no rows the navigation keys are still claimed, so they do nothing rather than reach the
    // window.
    if (rows.empty())
        return key == VK_UP || key == VK_DOWN || key == VK_HOME || key == VK_END || key == VK_LEFT || key == VK_RIGHT;
    HTREEITEM caret = m_caret;
    switch (key) {
    case VK_UP:
        // With no caret, Up and Down start at the first row; at either end the caret stays where
        // it is.
        if (!caret)
            UserSelected(rows.front());
        else if (HTREEITEM prev = GetPrevVisibleItem(caret))
            UserSelected(prev);
        return true;
    case VK_DOWN:
        if (!caret)
            UserSelected(rows.front());
        else if (HTREEITEM next = GetNextVisibleItem(caret))
            UserSelected(next);
        return true;
    case VK_HOME: UserSelected(rows.front()); return true;
    case VK_END: UserSelected(rows.back()); return true;
    case VK_LEFT:
        // Left closes an open item, and otherwise moves to its parent.
        if (caret && caret->expanded && caret->firstChild)
            SetExpanded(caret, false, true);
        else if (caret && caret->parent)
            UserSelected(caret->parent);
        return true;
    case VK_RIGHT:
        // Right opens a closed item, and otherwise moves to its first child; on a leaf it does
        // nothing.
        if (caret && caret->firstChild) {
            if (!caret->expanded)
                SetExpanded(caret, true, true);
            else
                UserSelected(caret->firstChild);
        }
        return true;
    default:
        return false;
    }
}

// ---- CTreeCtrl ----

void CTreeCtrl::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    DefaultLButtonDown(point);
}

void CTreeCtrl::OnLButtonDblClk(UINT, CPoint point) { DefaultLButtonDblClk(point); }

void CTreeCtrl::OnSize(UINT type, int cx, int cy)
{
    CControlWnd::OnSize(type, cx, cy);
    TreeResized();
}

void CTreeCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // Keys the tree leaves alone go to the base class.
    if (!DefaultKeyDown(key))
        CControlWnd::OnKeyDown(key, repeat, flags);
}

// ---- CTreeView ----

void CTreeView::OnLButtonDown(UINT, CPoint point) { DefaultLButtonDown(point); }

void CTreeView::OnLButtonDblClk(UINT, CPoint point) { DefaultLButtonDblClk(point); }

void CTreeView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    TreeResized();
}

void CTreeView::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (!DefaultKeyDown(key))
        CView::OnKeyDown(key, repeat, flags);
}

void CTreeView::TreeNotify(int code, HTREEITEM oldItem, HTREEITEM newItem)
{
    if (code == TVN_SELCHANGED)
        OnSelChanged(oldItem, newItem);
    else if (code == TVN_ITEMEXPANDED)
        OnItemExpanded(newItem);
}
