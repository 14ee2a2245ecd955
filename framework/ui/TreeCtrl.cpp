#include "framework/ui/TreeCtrl.h"

#include <algorithm>
#include <cstdlib>

CTreeItems::~CTreeItems() = default;

// ---- items ----

CTreeItems::Children& CTreeItems::ChildrenOf(HTREEITEM parent)
{
    return parent == TVI_ROOT || parent == nullptr ? m_roots : parent->children;
}

const CTreeItems::Children* CTreeItems::ChildrenOf(HTREEITEM parent) const
{
    if (parent == TVI_ROOT || parent == nullptr)
        return &m_roots;
    return IsItem(parent) ? &parent->children : nullptr;
}

bool CTreeItems::Contains(const Children& list, const TreeItem* item) const
{
    // The last items first: a tree is filled at its end, so that the parent
    // of the next item is found at once.
    for (auto child = list.rbegin(); child != list.rend(); ++child)
        if (child->get() == item || Contains((*child)->children, item))
            return true;
    return false;
}

bool CTreeItems::IsItem(HTREEITEM item) const
{
    if (!item || item == TVI_ROOT || item == TVI_FIRST || item == TVI_LAST)
        return false;
    return Contains(m_roots, item);
}

HTREEITEM CTreeItems::InsertItem(const wchar_t* text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after)
{
    if (parent != TVI_ROOT && parent != nullptr && !IsItem(parent))
        return nullptr;
    Children& list = ChildrenOf(parent);
    auto item = std::make_unique<TreeItem>();
    item->text = text ? text : L"";
    item->image = image;
    item->selectedImage = selectedImage;
    item->parent = parent == TVI_ROOT ? nullptr : parent;
    auto at = list.end();
    if (after == TVI_FIRST) {
        at = list.begin();
    } else if (after != TVI_LAST) {
        auto sibling = std::find_if(list.begin(), list.end(), [after](const auto& c) { return c.get() == after; });
        if (sibling != list.end())
            at = sibling + 1;
    }
    HTREEITEM made = item.get();
    list.insert(at, std::move(item));
    ++m_structure;
    // One more row leaves the scroll row within the rows: no clamping (which
    // counts every row) is needed.
    TreeItemChanged(true, made);
    return made;
}

BOOL CTreeItems::DeleteItem(HTREEITEM item)
{
    if (item == TVI_ROOT)
        return DeleteAllItems();
    if (!IsItem(item))
        return FALSE;
    if (m_caret && (m_caret == item || Contains(item->children, m_caret)))
        SetCaret(nullptr, true);
    if (m_pendingVisible && (m_pendingVisible == item || Contains(item->children, m_pendingVisible)))
        m_pendingVisible = nullptr;
    Children& list = ChildrenOf(item->parent);
    list.erase(std::find_if(list.begin(), list.end(), [item](const auto& c) { return c.get() == item; }));
    ++m_structure;
    const int top = m_top;
    ClampScroll();
    if (m_top == top)
        TreeItemChanged(false, item);
    else
        TreeChanged();
    return TRUE;
}

BOOL CTreeItems::DeleteAllItems()
{
    if (m_caret)
        SetCaret(nullptr, true);
    m_roots.clear();
    m_pendingVisible = nullptr;
    m_top = 0;
    ++m_structure;
    TreeChanged();
    return TRUE;
}

UINT CTreeItems::GetCount() const
{
    UINT count = 0;
    std::vector<const Children*> stack{&m_roots};
    while (!stack.empty()) {
        const Children* list = stack.back();
        stack.pop_back();
        count += static_cast<UINT>(list->size());
        for (const auto& c : *list)
            stack.push_back(&c->children);
    }
    return count;
}

HTREEITEM CTreeItems::GetRootItem() const { return m_roots.empty() ? nullptr : m_roots.front().get(); }

HTREEITEM CTreeItems::GetChildItem(HTREEITEM item) const
{
    const Children* list = ChildrenOf(item);
    return list && !list->empty() ? list->front().get() : nullptr;
}

HTREEITEM CTreeItems::GetNextSiblingItem(HTREEITEM item) const
{
    if (!IsItem(item))
        return nullptr;
    // From the end: an item just inserted is found at once.
    const Children& list = *ChildrenOf(item->parent);
    for (size_t i = list.size(); i-- > 1;)
        if (list[i - 1].get() == item)
            return list[i].get();
    return nullptr;
}

HTREEITEM CTreeItems::GetPrevSiblingItem(HTREEITEM item) const
{
    if (!IsItem(item))
        return nullptr;
    const Children& list = *ChildrenOf(item->parent);
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i].get() == item)
            return list[i - 1].get();
    return nullptr;
}

HTREEITEM CTreeItems::GetParentItem(HTREEITEM item) const { return IsItem(item) ? item->parent : nullptr; }

BOOL CTreeItems::ItemHasChildren(HTREEITEM item) const { return IsItem(item) && !item->children.empty(); }

int CTreeItems::GetLevel(HTREEITEM item) const
{
    int level = 0;
    for (HTREEITEM p = IsItem(item) ? item->parent : nullptr; p; p = p->parent)
        ++level;
    return level;
}

std::vector<HTREEITEM> CTreeItems::VisibleItems() const
{
    std::vector<HTREEITEM> rows;
    // Depth first: an item, then its children when it is expanded.
    std::vector<std::pair<const Children*, size_t>> stack{{&m_roots, 0}};
    while (!stack.empty()) {
        auto& [list, next] = stack.back();
        if (next >= list->size()) {
            stack.pop_back();
            continue;
        }
        TreeItem* item = (*list)[next++].get();
        rows.push_back(item);
        if (item->expanded && !item->children.empty())
            stack.push_back({&item->children, 0});
    }
    return rows;
}

int CTreeItems::RowOf(HTREEITEM item) const
{
    const std::vector<HTREEITEM> rows = VisibleItems();
    auto it = std::find(rows.begin(), rows.end(), item);
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

HTREEITEM CTreeItems::GetFirstVisibleItem() const
{
    const std::vector<HTREEITEM> rows = VisibleItems();
    return m_top < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(m_top)] : nullptr;
}

HTREEITEM CTreeItems::GetNextVisibleItem(HTREEITEM item) const
{
    const std::vector<HTREEITEM> rows = VisibleItems();
    auto it = std::find(rows.begin(), rows.end(), item);
    return it == rows.end() || it + 1 == rows.end() ? nullptr : *(it + 1);
}

HTREEITEM CTreeItems::GetPrevVisibleItem(HTREEITEM item) const
{
    const std::vector<HTREEITEM> rows = VisibleItems();
    auto it = std::find(rows.begin(), rows.end(), item);
    return it == rows.end() || it == rows.begin() ? nullptr : *(it - 1);
}

CString CTreeItems::GetItemText(HTREEITEM item) const { return IsItem(item) ? item->text : CString(); }

BOOL CTreeItems::SetItemText(HTREEITEM item, const wchar_t* text)
{
    if (!IsItem(item))
        return FALSE;
    item->text = text ? text : L"";
    TreeChanged();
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
        TreeChanged();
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
    UINT state = (item == m_caret ? TVIS_SELECTED : 0u) | (item->expanded ? TVIS_EXPANDED : 0u);
    return state & mask;
}

// ---- expansion, selection, scrolling ----

bool CTreeItems::SetExpanded(HTREEITEM item, bool expanded, bool notify)
{
    if (!IsItem(item) || item->expanded == expanded)
        return false;
    item->expanded = expanded;
    // A caret hidden by the collapse moves to the collapsed item.
    if (!expanded && m_caret && Contains(item->children, m_caret))
        SetCaret(item, true);
    ClampScroll();
    TreeChanged();
    if (notify)
        TreeNotify(TVN_ITEMEXPANDED, item, item);
    return true;
}

BOOL CTreeItems::Expand(HTREEITEM item, UINT code)
{
    if (!IsItem(item))
        return FALSE;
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
    TreeChanged();
    if (notify)
        TreeNotify(TVN_SELCHANGED, old, item);
    return true;
}

BOOL CTreeItems::SelectItem(HTREEITEM item)
{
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
    for (HTREEITEM p = item->parent; p; p = p->parent)
        SetExpanded(p, true, false);
    if (!TreeWnd().IsWindowVisible()) {
        m_pendingVisible = item;
        return TRUE;
    }
    m_pendingVisible = nullptr;
    const int row = RowOf(item);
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
    return client.Height() / GetItemHeight();
}

void CTreeItems::ClampScroll()
{
    const int rows = static_cast<int>(VisibleItems().size());
    m_top = std::clamp(m_top, 0, std::max(0, rows - std::max(1, RowsInView())));
}

void CTreeItems::SetScrollRow(int row)
{
    const int before = m_top;
    m_top = row;
    ClampScroll();
    if (m_top != before)
        TreeChanged();
}

// ---- images and geometry ----

CImageList* CTreeItems::SetImageList(CImageList* images, int which)
{
    if (which != TVSIL_NORMAL)
        return nullptr;
    CImageList* old = m_images;
    m_images = images;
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
    if (point.y < 0) {
        where = TVHT_ABOVE;
    } else if (point.y >= client.Height() && client.Height() > 0) {
        where = TVHT_BELOW;
    } else if (point.x >= 0 && (point.x < client.Width() || client.Width() <= 0)) {
        const std::vector<HTREEITEM> rows = VisibleItems();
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
        TreeChanged();
    if (m_pendingVisible && TreeWnd().IsWindowVisible()) {
        CRect client;
        TreeWnd().GetClientRect(&client);
        if (client.Height() >= GetItemHeight())
            EnsureVisible(m_pendingVisible);
    }
}

int CTreeItems::GetShownContentWidth() const
{
    if (WindowPeer* peer = TreeWnd().GetPeer(); peer && TreeWnd().IsCreated())
        peer->SyncPending();
    return m_shownContentWidth;
}

void CTreeItems::NoteShownItemHeight(int height)
{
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
    if (item && !item->children.empty())
        SetExpanded(item, !item->expanded, true);
}

bool CTreeItems::DefaultKeyDown(UINT key)
{
    const std::vector<HTREEITEM> rows = VisibleItems();
    if (rows.empty())
        return key == VK_UP || key == VK_DOWN || key == VK_HOME || key == VK_END || key == VK_LEFT || key == VK_RIGHT;
    HTREEITEM caret = m_caret;
    switch (key) {
    case VK_UP:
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
        if (caret && caret->expanded && !caret->children.empty())
            SetExpanded(caret, false, true);
        else if (caret && caret->parent)
            UserSelected(caret->parent);
        return true;
    case VK_RIGHT:
        if (caret && !caret->children.empty()) {
            if (!caret->expanded)
                SetExpanded(caret, true, true);
            else
                UserSelected(caret->children.front().get());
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
