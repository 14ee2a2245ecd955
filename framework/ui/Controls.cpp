/*
 * Holds the state of the framework's standard controls (buttons, edits, combo and list boxes,
 * progress bars, spin buttons and sliders) in their own members, and pushes each change to the
 * window's backend through SyncPeer or SyncPeerItem. Programmatic setters change state and resync
 * the backend. The User... entry points run when the backend reports input; they apply the change
 * through the same setters, then send the parent the matching notification. CComboBox and CListBox
 * share ListItems for item storage, sorted insertion and wrap-around search, and CListBox keeps
 * m_selected parallel to those items. CreateControlFromTemplate converts a template's dialog-unit
 * rectangle to pixels and builds the control class that matches the template's kind.
 */
#include "framework/ui/Controls.h"

#include "framework/ui/Clipboard.h"
#include "framework/ui/TreeCtrl.h"

#include <algorithm>
#include <cwctype>

// ---- CControlWnd ----

void SyncPeerItem(const CWnd& wnd, const WindowPeer::ItemChange& change)
{
    // The backend is told only when a peer exists and the window has been created; before
    // creation, a change updates only the control's own state.
    if (WindowPeer* peer = wnd.GetPeer(); peer && wnd.IsCreated())
        peer->SyncItem(change);
}

BOOL CControlWnd::CreateControl(const wchar_t* text, DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    // WS_CHILD is always added, so every control is created as a child of parent whatever style
    // the caller passes.
    return CreateCommon(CString(text), style | WS_CHILD, rect, parent, id);
}

void CControlWnd::OnSetFocus(CWnd* oldWnd)
{
    CWnd::OnSetFocus(oldWnd);
    // The base handler runs first. A nonzero code from the subclass, such as EN_SETFOCUS for an
    // edit, then goes to the parent; kinds that keep the default 0 send nothing.
    if (int code = SetFocusCode())
        NotifyParent(code);
}

void CControlWnd::OnKillFocus(CWnd* newWnd)
{
    CWnd::OnKillFocus(newWnd);
    // Same pattern as gaining the focus, with the subclass's KillFocusCode.
    if (int code = KillFocusCode())
        NotifyParent(code);
}

// ---- CButton ----

void CButton::SetCheck(int check)
{
    // Values outside BST_UNCHECKED..BST_INDETERMINATE fall back to unchecked. Setting the current
    // value again returns without resyncing the backend.
    if (check < BST_UNCHECKED || check > BST_INDETERMINATE)
        check = BST_UNCHECKED;
    if (check == m_check)
        return;
    m_check = check;
    SyncPeer(WindowPeer::Content);
}

std::vector<CButton*> CButton::RadioGroup() const
{
    std::vector<CButton*> group;
    CWnd* parent = GetParent();
    // A non-radio button, or one without a parent, forms a group of itself alone; so does one
    // missing from its parent's children.
    if (GetControlKind() != ControlKind::RadioButton || !parent)
        return {const_cast<CButton*>(this)};
    auto isRadio = [](CWnd* w) {
        auto* b = dynamic_cast<CButton*>(w);
        return b && b->GetControlKind() == ControlKind::RadioButton ? b : nullptr;
    };
    const std::vector<CWnd*>& siblings = parent->GetChildren();
    auto self = std::find(siblings.begin(), siblings.end(), this);
    if (self == siblings.end())
        return {const_cast<CButton*>(this)};
    // Back to the start of the group.
    auto first = self;
    // Walks back while the current sibling lacks WS_GROUP and the one before it is a radio button.
    // Example: siblings A (radio, WS_GROUP), B (radio), C (radio), D (edit); starting from C, the
    // walk stops at A.
    while (first != siblings.begin() && !((*first)->GetStyle() & WS_GROUP) && isRadio(*(first - 1)))
        --first;
    for (auto it = first; it != siblings.end(); ++it) {
        CButton* b = isRadio(*it);
        // Collects forward until a non-radio sibling or another WS_GROUP sibling; the first
        // member's own WS_GROUP does not end the group. From A in the example, the group is A, B,
        // C, and it stops at D.
        if (!b || (it != first && ((*it)->GetStyle() & WS_GROUP)))
            break;
        group.push_back(b);
    }
    return group;
}

void CButton::UserClicked()
{
    if (!IsWindowEnabled())
        return;
    switch (GetControlKind()) {
    case ControlKind::CheckBox:
        // BS_3STATE boxes cycle through unchecked, checked and indeterminate via (m_check + 1) %
        // 3, so 2 becomes 0. Two-state boxes go to unchecked only from checked; an indeterminate
        // one becomes checked.
        if (GetStyle() & BS_3STATE)
            SetCheck((m_check + 1) % 3);
        else
            SetCheck(m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case ControlKind::RadioButton:
        // Every group member is set: the clicked button ends checked and the others unchecked.
        // SetCheck skips members already in that state.
        for (CButton* b : RadioGroup())
            b->SetCheck(b == this ? BST_CHECKED : BST_UNCHECKED);
        break;
    default:
        break;
    }
    // BN_CLICKED goes out for every enabled click, including push buttons and group boxes whose
    // state does not change.
    NotifyParent(BN_CLICKED);
}

// ---- CEdit ----

void CEdit::ClampSelection()
{
    // Keeps both ends within 0..text length but does not reorder them.
    int n = GetWindowTextLength();
    m_selStart = std::clamp(m_selStart, 0, n);
    m_selEnd = std::clamp(m_selEnd, 0, n);
}

void CEdit::DoSetWindowText(const CString& text)
{
    // Only a different text resets the selection to 0; setting the same text keeps the caret and
    // the selection.
    if (text != m_strText)
        m_selStart = m_selEnd = 0;
    CWnd::DoSetWindowText(text);
}

void CEdit::SetSel(int start, int end, BOOL)
{
    int n = GetWindowTextLength();
    // A start of -1 collapses the selection onto m_selStart, whatever end is.
    if (start == -1) {
        // No selection: the caret stays where the selection began.
        m_selEnd = m_selStart;
    } else {
        m_selStart = start;
        // A negative end means the end of the text, and reversed ends are swapped. Example: on a
        // 10-character text, SetSel(5, 2) gives 2..5 and SetSel(3, -1) gives 3..10.
        m_selEnd = end < 0 ? n : end;
        if (m_selStart > m_selEnd)
            std::swap(m_selStart, m_selEnd);
    }
    ClampSelection();
    SyncPeer(WindowPeer::Content);
}

void CEdit::GetSel(int& start, int& end) const
{
    start = m_selStart;
    end = m_selEnd;
}

DWORD CEdit::GetSel() const
{
    // Start goes in the low 16 bits and end in the high 16 bits; the masks truncate positions
    // above 65535. Example: 3..7 packs to 0x00070003.
    return static_cast<DWORD>(m_selStart & 0xFFFF) | (static_cast<DWORD>(m_selEnd & 0xFFFF) << 16);
}

CString CEdit::GetSelText() const { return m_strText.Mid(m_selStart, m_selEnd - m_selStart); }

void CEdit::ReplaceSel(const wchar_t* text, BOOL)
{
    CString insert = text ? text : L"";
    // Builds the part before the selection, then the inserted text, then the part after it.
    // Example: hello with selection 1..3 and insert XY gives hXYlo, with the caret at 3.
    CString next = m_strText.Left(m_selStart) + insert + m_strText.Mid(m_selEnd);
    int caret = m_selStart + insert.GetLength();
    // DoSetWindowText resets the selection when the text differs, so the caret is computed first
    // and applied afterwards.
    DoSetWindowText(next);
    m_selStart = m_selEnd = caret;
    ClampSelection();
    SyncPeer(WindowPeer::Content);
    // OnTextChanged clamps again and sends EN_CHANGE, so a programmatic replacement notifies the
    // parent as typing does.
    OnTextChanged(false);
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    DWORD flag = ES_READONLY;
    // Sets or clears ES_READONLY, which IsReadOnly reads back; the answer is always TRUE.
    ModifyStyle(readOnly ? 0u : flag, readOnly ? flag : 0u);
    return TRUE;
}

void CEdit::Copy()
{
    // Nothing is copied for an empty selection or from a password field.
    if (m_selEnd > m_selStart && !(GetStyle() & ES_PASSWORD))
        CopyTextToClipboard(GetSelText(), this);
}

void CEdit::Cut()
{
    // Read-only edits and empty selections leave both the text and the clipboard untouched.
    if (IsReadOnly() || m_selEnd <= m_selStart)
        return;
    Copy();
    Clear();
}

void CEdit::Paste()
{
    if (IsReadOnly())
        return;
    CString text;
    // A failed clipboard read leaves the text unchanged.
    if (!PasteTextFromClipboard(text))
        return;
    if (!IsMultiLine()) {
        // One line: the text up to the first line break.
        int br = text.FindOneOf(L"\r\n");
        // Example: a\r\nb pasted into a single-line edit inserts only a.
        if (br >= 0)
            text = text.Left(br);
    }
    ReplaceSel(text);
}

void CEdit::Clear()
{
    // Clearing is replacing the selection with empty text, so it sends EN_CHANGE through
    // ReplaceSel.
    if (!IsReadOnly())
        ReplaceSel(L"");
}

void CEdit::UserTyped(const CString& text)
{
    CString next = text;
    // A nonzero m_limit cuts the typed text to that many characters; with limit 3, abcde becomes
    // abc.
    if (m_limit > 0 && next.GetLength() > static_cast<int>(m_limit))
        next = next.Left(static_cast<int>(m_limit));
    bool changed = next != m_strText;
    DoSetWindowText(next);
    // The caret moves to the end of the new text, after DoSetWindowText may have reset it to 0.
    m_selStart = m_selEnd = next.GetLength();
    // EN_CHANGE goes out only when the stored text actually changed.
    if (changed)
        OnTextChanged(true);
}

void CEdit::UserSelected(int start, int end)
{
    // A selection the backend reports is ordered and clamped, but it is neither synced back nor
    // notified.
    m_selStart = start;
    m_selEnd = end;
    if (m_selStart > m_selEnd)
        std::swap(m_selStart, m_selEnd);
    ClampSelection();
}

void CEdit::OnTextChanged(bool)
{
    ClampSelection();
    NotifyParent(EN_CHANGE);
}

// ---- ListItems ----

int ListItems::Add(const CString& text)
{
    // Unsorted lists append.
    if (!sorted) {
        items.push_back({text, 0});
        return Count() - 1;
    }
    int at = 0;
    // Sorted lists insert after the last item that compares case-insensitively equal or lower, so
    // equal items keep their adding order. Example: with apple and Cherry, adding banana stops at
    // Cherry and goes in at 1.
    while (at < Count() && items[static_cast<size_t>(at)].text.CompareNoCase(text) <= 0)
        ++at;
    return Insert(at, text);
}

int ListItems::Insert(int index, const CString& text)
{
    // An index outside 0..Count appends; the return is the index actually used.
    if (index < 0 || index > Count())
        index = Count();
    items.insert(items.begin() + index, Item{text, 0});
    return index;
}

int ListItems::Find(int start, const CString& text, bool exact) const
{
    int n = Count();
    if (n == 0)
        return -1;
    // The search begins after start, or at 0 when start is -1 or out of range, and visits each
    // item once, wrapping. Example: with 4 items and start 2, it checks 3, 0, 1, 2.
    int from = (start < 0 || start >= n) ? 0 : start + 1;
    CString key = text;
    key.MakeLower();
    for (int k = 0; k < n; ++k) {
        int i = (from + k) % n;
        CString item = items[static_cast<size_t>(i)].text;
        item.MakeLower();
        // Prefix mode compares only the item's first key-length characters, so an empty key
        // matches the first item visited.
        if (exact ? item == key : item.Left(key.GetLength()) == key)
            return i;
    }
    return -1;
}

// ---- CComboBox ----

int CComboBox::AddString(const wchar_t* text)
{
    // CBS_SORT is read again at each add, so a style change applies from the next added item on.
    m_items.sorted = (GetStyle() & CBS_SORT) != 0;
    int at = m_items.Add(CString(text));
    // The selection index moves up when an item lands at or before it, so it still names the same
    // item; -1 stays -1.
    if (m_cursel >= at)
        ++m_cursel;
    SyncPeerItem(*this, {WindowPeer::ItemChange::Inserted, at});
    return at;
}

int CComboBox::InsertString(int index, const wchar_t* text)
{
    // An index past the end fails with CB_ERR; a negative index reaches Insert, which appends.
    if (index > GetCount())
        return CB_ERR;
    int at = m_items.Insert(index, CString(text));
    if (m_cursel >= at)
        ++m_cursel;
    SyncPeerItem(*this, {WindowPeer::ItemChange::Inserted, at});
    return at;
}

int CComboBox::DeleteString(UINT index)
{
    int i = static_cast<int>(index);
    if (!m_items.Valid(i))
        return CB_ERR;
    m_items.items.erase(m_items.items.begin() + i);
    // Deleting the selected item clears the selection, and a later selection moves down by one.
    // The return is the new count.
    if (m_cursel == i)
        m_cursel = -1;
    else if (m_cursel > i)
        --m_cursel;
    SyncPeerItem(*this, {WindowPeer::ItemChange::Deleted, i});
    return GetCount();
}

void CComboBox::ResetContent()
{
    m_items.items.clear();
    m_cursel = -1;
    m_edit.Empty();
    SyncPeer(WindowPeer::Content | WindowPeer::Text);
}

int CComboBox::SetCurSel(int index)
{
    // Any invalid index, -1 included, clears the selection and, in an edit combo, the edit text;
    // the answer is CB_ERR.
    if (!m_items.Valid(index)) {
        m_cursel = -1;
        if (HasEdit())
            m_edit.Empty();
        SyncPeerItem(*this, {WindowPeer::ItemChange::Selection});
        return CB_ERR;
    }
    m_cursel = index;
    // An edit combo shows the chosen item's text in its edit field.
    if (HasEdit())
        m_edit = m_items.items[static_cast<size_t>(index)].text;
    SyncPeerItem(*this, {WindowPeer::ItemChange::Selection, index});
    return index;
}

void CComboBox::GetLBText(int index, CString& text) const { text = GetLBTextValue(index); }

CString CComboBox::GetLBTextValue(int index) const
{
    return m_items.Valid(index) ? m_items.items[static_cast<size_t>(index)].text : CString();
}

int CComboBox::GetLBTextLen(int index) const
{
    return m_items.Valid(index) ? m_items.items[static_cast<size_t>(index)].text.GetLength() : CB_ERR;
}

int CComboBox::FindString(int start, const wchar_t* prefix) const { return m_items.Find(start, CString(prefix), false); }

int CComboBox::FindStringExact(int start, const wchar_t* text) const { return m_items.Find(start, CString(text), true); }

int CComboBox::SelectString(int start, const wchar_t* prefix)
{
    // No match leaves the selection unchanged.
    int i = FindString(start, prefix);
    if (i < 0)
        return CB_ERR;
    return SetCurSel(i);
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    if (!m_items.Valid(index))
        return CB_ERR;
    m_items.items[static_cast<size_t>(index)].data = data;
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    // An invalid index yields CB_ERR converted to DWORD_PTR.
    return m_items.Valid(index) ? m_items.items[static_cast<size_t>(index)].data : static_cast<DWORD_PTR>(CB_ERR);
}

BOOL CComboBox::LimitText(int maxChars)
{
    if (!HasEdit())
        return FALSE;
    // A negative limit becomes 0, which means no limit; a combo without an edit refuses with
    // FALSE.
    m_limit = maxChars < 0 ? 0 : maxChars;
    SyncPeer(WindowPeer::Content);
    return TRUE;
}

CString CComboBox::DoGetWindowText() const
{
    if (HasEdit())
        return m_edit;
    // Without an edit the text is the selected item's, empty when nothing is selected.
    return GetLBTextValue(m_cursel);
}

void CComboBox::DoSetWindowText(const CString& text)
{
    if (HasEdit()) {
        m_edit = text;
        SyncPeer(WindowPeer::Text);
        return;
    }
    // A list without an edit shows only its items: the text selects the
    // item that has it.
    int i = m_items.Find(-1, text, true);
    // No exact match leaves the selection as it was. The change goes through SetCurSel, so no
    // CBN_SELCHANGE is sent.
    if (i >= 0)
        SetCurSel(i);
}

void CComboBox::UserSelected(int index)
{
    // Disabled combos and invalid indexes ignore the choice.
    if (!m_items.Valid(index) || !IsWindowEnabled())
        return;
    SetCurSel(index);
    NotifyParent(CBN_SELCHANGE);
}

void CComboBox::UserTyped(const CString& text)
{
    if (!HasEdit())
        return;
    CString next = text;
    // m_limit 0 means no limit.
    if (m_limit > 0 && next.GetLength() > m_limit)
        next = next.Left(m_limit);
    // Unchanged text sends no notification and keeps the selection.
    if (next == m_edit)
        return;
    m_edit = next;
    // Typing leaves no item chosen.
    m_cursel = -1;
    SyncPeer(WindowPeer::Text);
    NotifyParent(CBN_EDITCHANGE);
}

void CComboBox::UserConfirmed() { NotifyParent(CBN_SELENDOK); }

// ---- CListBox ----

int CListBox::AddString(const wchar_t* text)
{
    m_items.sorted = (GetStyle() & LBS_SORT) != 0;
    int at = m_items.Add(CString(text));
    // An unselected entry at the same index keeps m_selected parallel to the items.
    m_selected.insert(m_selected.begin() + at, false);
    // The caret shifts up when an item lands at or before it.
    if (m_caret >= at)
        ++m_caret;
    SyncPeerItem(*this, {WindowPeer::ItemChange::Inserted, at});
    return at;
}

int CListBox::InsertString(int index, const wchar_t* text)
{
    if (index > GetCount())
        return LB_ERR;
    int at = m_items.Insert(index, CString(text));
    m_selected.insert(m_selected.begin() + at, false);
    if (m_caret >= at)
        ++m_caret;
    SyncPeerItem(*this, {WindowPeer::ItemChange::Inserted, at});
    return at;
}

int CListBox::DeleteString(UINT index)
{
    int i = static_cast<int>(index);
    if (!m_items.Valid(i))
        return LB_ERR;
    m_items.items.erase(m_items.items.begin() + i);
    m_selected.erase(m_selected.begin() + i);
    // Deleting the caret's item leaves no caret; a later caret moves down by one.
    if (m_caret == i)
        m_caret = -1;
    else if (m_caret > i)
        --m_caret;
    // The top index is pulled back inside the list, to 0 when the list becomes empty.
    if (m_top >= GetCount())
        m_top = std::max(0, GetCount() - 1);
    SyncPeerItem(*this, {WindowPeer::ItemChange::Deleted, i});
    return GetCount();
}

void CListBox::ResetContent()
{
    m_items.items.clear();
    m_selected.clear();
    m_caret = -1;
    m_top = 0;
    SyncPeer(WindowPeer::Content);
}

int CListBox::GetCurSel() const
{
    // With single selection the selected item, if any, is the caret's.
    if (IsMultipleSelection() || IsSelected(m_caret))
        return m_caret;
    // With single selection and no selected caret item the answer is LB_ERR. Multiple selection
    // returns the caret even when its item is unselected, or -1 when there is none.
    return LB_ERR;
}

int CListBox::SetCurSel(int index)
{
    // Multiple-selection lists reject SetCurSel with LB_ERR and change nothing.
    if (IsMultipleSelection())
        return LB_ERR;
    // The previous selection sits at the caret and is cleared first, so at most one item stays
    // selected.
    if (IsSelected(m_caret))
        m_selected[static_cast<size_t>(m_caret)] = false;
    if (!m_items.Valid(index)) {
        m_caret = -1;
        SyncPeerItem(*this, {WindowPeer::ItemChange::Selection});
        return LB_ERR;
    }
    m_selected[static_cast<size_t>(index)] = true;
    m_caret = index;
    SyncPeerItem(*this, {WindowPeer::ItemChange::Selection, index});
    return index;
}

void CListBox::GetText(int index, CString& text) const { text = GetTextValue(index); }

CString CListBox::GetTextValue(int index) const
{
    return m_items.Valid(index) ? m_items.items[static_cast<size_t>(index)].text : CString();
}

int CListBox::GetTextLen(int index) const
{
    return m_items.Valid(index) ? m_items.items[static_cast<size_t>(index)].text.GetLength() : LB_ERR;
}

int CListBox::FindString(int start, const wchar_t* prefix) const { return m_items.Find(start, CString(prefix), false); }

int CListBox::FindStringExact(int start, const wchar_t* text) const { return m_items.Find(start, CString(text), true); }

int CListBox::SelectString(int start, const wchar_t* prefix)
{
    int i = FindString(start, prefix);
    if (i < 0 || IsMultipleSelection())
        return LB_ERR;
    return SetCurSel(i);
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    if (!m_items.Valid(index))
        return LB_ERR;
    m_items.items[static_cast<size_t>(index)].data = data;
    return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const
{
    return m_items.Valid(index) ? m_items.items[static_cast<size_t>(index)].data : static_cast<DWORD_PTR>(LB_ERR);
}

int CListBox::SetSel(int index, BOOL select)
{
    if (!IsMultipleSelection())
        return LB_ERR;
    if (index == -1) {
        // -1 sets every item to select and leaves the caret where it is; a single index also moves
        // the caret to it.
        std::fill(m_selected.begin(), m_selected.end(), select != FALSE);
    } else {
        if (!m_items.Valid(index))
            return LB_ERR;
        m_selected[static_cast<size_t>(index)] = select != FALSE;
        m_caret = index;
    }
    SyncPeerItem(*this, {WindowPeer::ItemChange::Selection, index});
    return 0;
}

int CListBox::GetSel(int index) const { return IsSelected(index) ? 1 : 0; }

int CListBox::GetSelCount() const
{
    if (!IsMultipleSelection())
        return LB_ERR;
    return static_cast<int>(std::count(m_selected.begin(), m_selected.end(), true));
}

std::vector<int> CListBox::GetSelectedIndexes() const
{
    std::vector<int> out;
    // m_selected is indexed in step with the items, so each item's flag is read at its own index.
    for (int i = 0; i < GetCount(); ++i)
        if (m_selected[static_cast<size_t>(i)])
            out.push_back(i);
    return out;
}

int CListBox::GetSelItems(int maxItems, int* indexes) const
{
    if (!IsMultipleSelection())
        return LB_ERR;
    int n = 0;
    for (int i : GetSelectedIndexes()) {
        // At most maxItems indexes are written, in ascending order, so indexes must hold at least
        // maxItems entries. The return is the number written.
        if (n >= maxItems)
            break;
        indexes[n++] = i;
    }
    return n;
}

int CListBox::SetTopIndex(int index)
{
    if (!m_items.Valid(index))
        return LB_ERR;
    m_top = index;
    // The backend hears of the new top index through a Selection change.
    SyncPeerItem(*this, {WindowPeer::ItemChange::Selection, index});
    return 0;
}

void CListBox::UserSelected(int index)
{
    if (!m_items.Valid(index) || !IsWindowEnabled())
        return;
    if (IsMultipleSelection()) {
        // In a multiple-selection list a plain user selection replaces the whole set with this one
        // item and moves the caret there.
        std::fill(m_selected.begin(), m_selected.end(), false);
        m_selected[static_cast<size_t>(index)] = true;
        m_caret = index;
        SyncPeerItem(*this, {WindowPeer::ItemChange::Selection, index});
    } else {
        SetCurSel(index);
    }
    // LBN_SELCHANGE is sent even when the item was already selected.
    NotifyParent(LBN_SELCHANGE);
}

void CListBox::UserSelectedSet(const std::vector<int>& indexes)
{
    if (!IsWindowEnabled())
        return;
    if (!IsMultipleSelection()) {
        // A single-selection list takes only the last index of the set.
        if (!indexes.empty())
            UserSelected(indexes.back());
        return;
    }
    std::fill(m_selected.begin(), m_selected.end(), false);
    // Invalid indexes are skipped, and the caret ends on the last valid one. Example: {2, 9, 4} in
    // a five-item list selects 2 and 4 with the caret at 4.
    for (int i : indexes)
        if (m_items.Valid(i)) {
            m_selected[static_cast<size_t>(i)] = true;
            m_caret = i;
        }
    SyncPeerItem(*this, {WindowPeer::ItemChange::Selection});
    NotifyParent(LBN_SELCHANGE);
}

void CListBox::UserDoubleClicked(int index)
{
    if (!m_items.Valid(index) || !IsWindowEnabled())
        return;
    // The item is selected first, so the parent gets LBN_SELCHANGE before LBN_DBLCLK.
    UserSelected(index);
    NotifyParent(LBN_DBLCLK);
}

// ---- CProgressCtrl ----

void CProgressCtrl::SetRange32(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    // Either end may be the larger; the position is clamped into the span between them. Example:
    // range 100..0 with position 150 gives 100.
    m_pos = std::clamp(m_pos, std::min(lower, upper), std::max(lower, upper));
    SyncPeer(WindowPeer::Content);
}

int CProgressCtrl::SetPos(int pos)
{
    int previous = m_pos;
    int next = std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    // The backend is synced only on a real change; the previous position is returned either way.
    if (next != m_pos) {
        m_pos = next;
        SyncPeer(WindowPeer::Content);
    }
    return previous;
}

int CProgressCtrl::SetStep(int step)
{
    int previous = m_step;
    m_step = step;
    return previous;
}

int CProgressCtrl::StepIt()
{
    // Stepping past the end starts again at the beginning.
    int previous = m_pos;
    int next = m_pos + m_step;
    // The overshoot continues from the low end. Example: range 0..100, position 95, step 10: 105
    // becomes 0 + 5 = 5. A negative step is not wrapped, so SetPos clamps it.
    if (next > std::max(m_lower, m_upper))
        next = std::min(m_lower, m_upper) + (next - std::max(m_lower, m_upper));
    SetPos(next);
    return previous;
}

// ---- CSpinButtonCtrl ----

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    // Changing the range does not clamp the stored position.
    SyncPeer(WindowPeer::Content);
}

int CSpinButtonCtrl::SetPos32(int pos)
{
    // The previous value is read through GetPos32, so with a buddy it is the buddy's number.
    int previous = GetPos32();
    m_pos = std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    // With UDS_SETBUDDYINT and a live buddy, the clamped position is written into the buddy as
    // decimal text.
    if ((GetStyle() & UDS_SETBUDDYINT) && GetBuddy())
        GetBuddy()->SetWindowText(CString::Formatted(L"%d", m_pos));
    SyncPeer(WindowPeer::Content);
    return previous;
}

int CSpinButtonCtrl::GetPos32() const
{
    if ((GetStyle() & UDS_SETBUDDYINT) && GetBuddy()) {
        CString text = GetBuddy()->GetWindowTextValue();
        text.Trim();
        wchar_t* end = nullptr;
        long v = std::wcstol(text.GetString(), &end, 10);
        // The buddy's text is used only when it trims to a whole decimal number with nothing after
        // it. Empty or partly numeric text such as 12a falls back to m_pos, and a parsed value is
        // clamped into the range.
        if (!text.IsEmpty() && end && *end == 0)
            return std::clamp(static_cast<int>(v), std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    }
    return m_pos;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    // The previous buddy is returned only if it is still live.
    CWnd* previous = GetBuddy();
    m_buddy = buddy;
    return previous;
}

void CSpinButtonCtrl::UserStep(int delta)
{
    if (!IsWindowEnabled())
        return;
    // The up arrow moves towards the upper end of the range.
    int direction = m_upper >= m_lower ? 1 : -1;
    // Example: with the default range, lower 100 and upper 0, direction is -1, so one step from 40
    // goes to 39.
    int before = GetPos32();
    SetPos32(before + delta * direction);
    // The parent gets SB_THUMBPOSITION with the clamped position, horizontal with UDS_HORZ and
    // vertical otherwise. It is sent even when the position did not move.
    if (CWnd* parent = GetParent()) {
        if (GetStyle() & UDS_HORZ)
            parent->DispatchScrollFrom(this, SB_HORZ, SB_THUMBPOSITION, m_pos);
        else
            parent->DispatchScrollFrom(this, SB_VERT, SB_THUMBPOSITION, m_pos);
    }
}

// ---- CSliderCtrl ----

void CSliderCtrl::SetRange(int minPos, int maxPos, BOOL)
{
    m_min = minPos;
    // A max below min is raised to min, so the range is never reversed; SetRange(50, 10) gives
    // 50..50.
    m_max = std::max(minPos, maxPos);
    m_pos = std::clamp(m_pos, m_min, m_max);
    SyncPeer(WindowPeer::Content);
}

void CSliderCtrl::SetPos(int pos)
{
    int next = std::clamp(pos, m_min, m_max);
    // An unchanged position returns without resyncing the backend.
    if (next == m_pos)
        return;
    m_pos = next;
    SyncPeer(WindowPeer::Content);
}

void CSliderCtrl::UserMoved(int pos)
{
    if (!IsWindowEnabled())
        return;
    SetPos(pos);
    // The parent gets the clamped position, even when it did not change.
    if (CWnd* parent = GetParent())
        parent->DispatchScrollFrom(this, (GetStyle() & TBS_VERT) ? SB_VERT : SB_HORZ, SB_THUMBPOSITION, m_pos);
}

// ---- creation from templates ----

CRect DialogUnitsToPixels(const CRect& du, CSize base)
{
    // Horizontal values scale by base.cx/4 and vertical ones by base.cy/8. Example: with base
    // 8x16, a left of 10 and a top of 10 both become 20 pixels.
    return CRect(MulDiv(du.left, base.cx, 4), MulDiv(du.top, base.cy, 8), MulDiv(du.right, base.cx, 4),
                 MulDiv(du.bottom, base.cy, 8));
}

std::unique_ptr<CWnd> CreateControlFromTemplate(const ControlTemplate& t, CWnd* parent, CSize base)
{
    CRect rect = DialogUnitsToPixels(t.rect, base);
    // Template controls are always visible children, on top of their own style bits.
    DWORD style = t.style | WS_CHILD | WS_VISIBLE;
    std::unique_ptr<CControlWnd> control;
    // Static and Picture share CStatic, and the four button kinds share CButton, each constructed
    // with its kind.
    switch (t.kind) {
    case ControlKind::Static:
    case ControlKind::Picture:
        control = std::make_unique<CStatic>(t.kind);
        break;
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
        control = std::make_unique<CButton>(t.kind);
        break;
    case ControlKind::Edit: control = std::make_unique<CEdit>(); break;
    case ControlKind::ComboBox: control = std::make_unique<CComboBox>(); break;
    case ControlKind::ListBox: control = std::make_unique<CListBox>(); break;
    case ControlKind::Progress: control = std::make_unique<CProgressCtrl>(); break;
    case ControlKind::Spin: control = std::make_unique<CSpinButtonCtrl>(); break;
    case ControlKind::Slider: control = std::make_unique<CSliderCtrl>(); break;
    case ControlKind::Tree: control = std::make_unique<CTreeCtrl>(); break;
    }
    // A failed creation destroys the new control and returns null; on success, ownership passes to
    // the caller as a CWnd.
    if (!control->CreateControl(t.text, style, rect, parent, t.id))
        return nullptr;
    return control;
}
