// The data grid's in-cell editors: an edit box and a drop-down list, child
// controls of the grid, hidden while nothing is edited. They forward the keys
// that end or move the edit to the grid (posted, so that the grid handles a
// key after the control's own processing of it), and when the focus leaves
// them for anything but the grid (another pane, a dialog, another program)
// they tell the grid at once, which commits the entry: an entry is committed
// only through the grid, and never lost by a click elsewhere. While an input
// method composes, it takes the keys before the controls see them, so arrows
// move within the composition.
#pragma once

#include "framework/ui/Controls.h"

// The message by which an editor hands a key to its grid (wParam: the key).
inline constexpr UINT kGridEditorKey = WM_USER + 0x120;
// The message by which an editor tells its grid that the focus left it for
// another window than the grid (sent, before that window acts on anything;
// wParam 0).
inline constexpr UINT kGridEditorLeft = WM_USER + 0x121;

class CGridEdit : public CEdit {
public:
    // Places the box inside the cell (1 pixel in), takes the text, caret at
    // the end, the focus; arrowExit: Left and Right leave the box (it was
    // opened by typing) instead of moving the caret.
    void ShowAt(const CRect& cell, const CString& text, bool arrowExit);
    bool ArrowExit() const { return m_bArrowExit; }
    // Hides the box and empties it.
    void Drop();

    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnKillFocus(CWnd* newWnd) override;

private:
    bool m_bArrowExit = false;
};

class CGridCombo : public CComboBox {
public:
    // Places the list over the cell (from 1 pixel left and above), fills it
    // with the choices, selects the current one and takes the focus.
    void ShowAt(const CRect& cell, const std::vector<CString>& items, int current);
    void Drop();

    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnKillFocus(CWnd* newWnd) override;
};
