#include "zuv_ui/GridEdit.h"

namespace {

void PostToGrid(CWnd& editor, UINT key)
{
    if (CWnd* grid = editor.GetParent())
        grid->PostMessage(kGridEditorKey, key, 0);
}

// The focus went from an open editor to another window than the grid: the
// grid commits the entry now, while its table is still the one edited (a
// click on the tree goes on to switch the table).
void FocusLeft(CWnd& editor, CWnd* newWnd)
{
    CWnd* grid = editor.GetParent();
    if (grid && newWnd != grid && editor.IsShownFlag())
        grid->SendMessage(kGridEditorLeft, 0, 0);
}

} // namespace

// ---- CGridEdit ----

void CGridEdit::ShowAt(const CRect& cell, const CString& text, bool arrowExit)
{
    CRect r = cell;
    r.DeflateRect(1, 1);
    MoveWindow(r);
    SetWindowText(text);
    m_bArrowExit = arrowExit;
    ShowWindow(SW_SHOW);
    SetFocus();
    SetSel(text.GetLength(), text.GetLength());
}

void CGridEdit::Drop()
{
    m_bArrowExit = false;
    if (!IsCreated())
        return;
    SetWindowText(L"");
    ShowWindow(SW_HIDE);
}

void CGridEdit::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    switch (ch) {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_TAB:
        // The grid ends the edit; the box does nothing with these keys.
        PostToGrid(*this, ch);
        return;
    case VK_UP:
    case VK_DOWN:
        PostToGrid(*this, ch);
        break;
    case VK_LEFT:
    case VK_RIGHT:
        if (m_bArrowExit)
            PostToGrid(*this, ch);
        break;
    default: break;
    }
    CEdit::OnKeyDown(ch, repeat, flags);
}

void CGridEdit::OnKillFocus(CWnd* newWnd)
{
    CEdit::OnKillFocus(newWnd);
    // To the grid the entry stays open: a click in the grid commits it, a
    // key there ends it. Anywhere else the grid commits it at once.
    FocusLeft(*this, newWnd);
}

// ---- CGridCombo ----

void CGridCombo::ShowAt(const CRect& cell, const std::vector<CString>& items, int current)
{
    CRect r(cell.left - 1, cell.top - 1, cell.right, cell.bottom);
    MoveWindow(r);
    ResetContent();
    for (const CString& item : items)
        AddString(item);
    SetCurSel(current >= 0 && current < GetCount() ? current : -1);
    ShowWindow(SW_SHOW);
    SetFocus();
}

void CGridCombo::Drop()
{
    if (!IsCreated())
        return;
    ShowWindow(SW_HIDE);
}

void CGridCombo::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    if (ch == VK_RETURN || ch == VK_ESCAPE || ch == VK_TAB) {
        PostToGrid(*this, ch);
        return;
    }
    CComboBox::OnKeyDown(ch, repeat, flags);
}

void CGridCombo::OnKillFocus(CWnd* newWnd)
{
    CComboBox::OnKillFocus(newWnd);
    FocusLeft(*this, newWnd);
}
