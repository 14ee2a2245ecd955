// Controls: windows that hold a value the user changes (text, check, list
// choice, position). Each keeps its value itself; the backend shows it and
// reports the user's changes through the User... functions, which notify the
// parent as the platform's controls do (EN_CHANGE, BN_CLICKED, CBN_SELCHANGE,
// LBN_SELCHANGE, LBN_DBLCLK, scroll messages of spin and slider).
// Programmatic changes notify nobody, except that setting an edit's text
// sends EN_CHANGE, as an edit control does.
#pragma once

#include "framework/ui/Resources.h"
#include "framework/ui/Wnd.h"

#include <memory>
#include <vector>

using DWORD_PTR = uintptr_t;

// Tells the window's backend that one item changed (see WindowPeer::ItemChange).
void SyncPeerItem(const CWnd& wnd, const WindowPeer::ItemChange& change);

// Base of the control classes: the kind the backend shows.
class CControlWnd : public CWnd {
public:
    explicit CControlWnd(ControlKind kind) : m_kind(kind) {}
    WindowKind GetWindowKind() const override { return WindowKind::Control; }
    ControlKind GetControlKind() const { return m_kind; }
    // Creates the control as a child of parent.
    BOOL CreateControl(const wchar_t* text, DWORD style, const CRect& rect, CWnd* parent, UINT id);

protected:
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    // The notifications of gaining and losing the focus (0: none).
    virtual int SetFocusCode() const { return 0; }
    virtual int KillFocusCode() const { return 0; }

private:
    ControlKind m_kind;
};

class CStatic : public CControlWnd {
public:
    CStatic() : CControlWnd(ControlKind::Static) {}
    explicit CStatic(ControlKind kind) : CControlWnd(kind) {}
    BOOL Create(const wchar_t* text, DWORD style, const CRect& rect, CWnd* parent, UINT id = 0xFFFF)
    {
        return CreateControl(text, style, rect, parent, id);
    }
};

// Push buttons, check boxes, radio buttons and group boxes.
class CButton : public CControlWnd {
public:
    explicit CButton(ControlKind kind = ControlKind::PushButton) : CControlWnd(kind) {}
    BOOL Create(const wchar_t* text, DWORD style, const CRect& rect, CWnd* parent, UINT id)
    {
        return CreateControl(text, style, rect, parent, id);
    }
    int GetCheck() const { return m_check; }
    void SetCheck(int check);
    bool IsDefault() const { return (GetStyle() & BS_DEFPUSHBUTTON) != 0; }

    // The user clicked: a check box turns its check, a radio button checks
    // itself and clears its group; the parent gets BN_CLICKED.
    void UserClicked();
    // The radio buttons of this button's group, in order (itself included).
    std::vector<CButton*> RadioGroup() const;

private:
    int m_check = BST_UNCHECKED;
};

class CEdit : public CControlWnd {
public:
    CEdit() : CControlWnd(ControlKind::Edit) {}
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) { return CreateControl(L"", style, rect, parent, id); }

    // Selection in characters; end -1 means the end of the text.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    CString GetSelText() const;
    void ReplaceSel(const wchar_t* text, BOOL canUndo = FALSE);
    // The most characters the user may type; 0: no limit.
    void LimitText(int maxChars = 0) { SetLimitText(static_cast<UINT>(maxChars)); }
    void SetLimitText(UINT maxChars) { m_limit = maxChars; SyncPeer(WindowPeer::Content); }
    UINT GetLimitText() const { return m_limit; }
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    bool IsReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }
    bool IsMultiLine() const { return (GetStyle() & ES_MULTILINE) != 0; }
    // The clipboard operations of the selection.
    void Copy();
    void Cut();
    void Paste();
    void Clear();

    // The user typed: the text becomes text, cut to the limit; EN_CHANGE.
    void UserTyped(const CString& text);
    // The user selected (or the backend moved the caret).
    void UserSelected(int start, int end);

protected:
    // Text set by the program puts the caret before its first character,
    // as on the platform: a field shows a long text from its start.
    void DoSetWindowText(const CString& text) override;
    void OnTextChanged(bool byUser) override;
    int SetFocusCode() const override { return EN_SETFOCUS; }
    int KillFocusCode() const override { return EN_KILLFOCUS; }

private:
    void ClampSelection();
    int m_selStart = 0;
    int m_selEnd = 0;
    UINT m_limit = 0;
};

// The items of a list or combo box.
struct ListItems {
    struct Item {
        CString text;
        DWORD_PTR data = 0;
    };
    std::vector<Item> items;
    bool sorted = false;

    int Count() const { return static_cast<int>(items.size()); }
    bool Valid(int i) const { return i >= 0 && i < Count(); }
    int Add(const CString& text);
    int Insert(int index, const CString& text);
    // Case-insensitive; search starts after start (-1: from the beginning)
    // and wraps around.
    int Find(int start, const CString& text, bool exact) const;
};

class CComboBox : public CControlWnd {
public:
    CComboBox() : CControlWnd(ControlKind::ComboBox) {}
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) { return CreateControl(L"", style, rect, parent, id); }

    int AddString(const wchar_t* text);
    int InsertString(int index, const wchar_t* text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const { return m_items.Count(); }
    int GetCurSel() const { return m_cursel; }
    // -1 clears the selection; an index outside the list clears it and
    // answers CB_ERR.
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const;
    CString GetLBTextValue(int index) const;
    int GetLBTextLen(int index) const;
    int FindString(int start, const wchar_t* prefix) const;
    int FindStringExact(int start, const wchar_t* text) const;
    int SelectString(int start, const wchar_t* prefix);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    BOOL LimitText(int maxChars);
    int GetLimitText() const { return m_limit; }
    bool HasEdit() const { return (GetStyle() & 0x3) == CBS_DROPDOWN; }
    const ListItems& Items() const { return m_items; }

    // The user chose an item: CBN_SELCHANGE (and the edit shows it).
    void UserSelected(int index);
    // The user typed into the edit field: CBN_EDITCHANGE.
    void UserTyped(const CString& text);
    // Enter in the edit field: CBN_SELENDOK.
    void UserConfirmed();

protected:
    CString DoGetWindowText() const override;
    void DoSetWindowText(const CString& text) override;
    int SetFocusCode() const override { return CBN_SETFOCUS; }
    int KillFocusCode() const override { return CBN_KILLFOCUS; }

private:
    ListItems m_items;
    int m_cursel = -1;
    CString m_edit;
    int m_limit = 0;
};

class CListBox : public CControlWnd {
public:
    CListBox() : CControlWnd(ControlKind::ListBox) {}
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) { return CreateControl(L"", style, rect, parent, id); }

    int AddString(const wchar_t* text);
    int InsertString(int index, const wchar_t* text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const { return m_items.Count(); }
    // Single selection: the selected item or LB_ERR. Multiple selection: the
    // item with the caret.
    int GetCurSel() const;
    int SetCurSel(int index);
    void GetText(int index, CString& text) const;
    CString GetTextValue(int index) const;
    int GetTextLen(int index) const;
    int FindString(int start, const wchar_t* prefix) const;
    int FindStringExact(int start, const wchar_t* text) const;
    int SelectString(int start, const wchar_t* prefix);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    // Multiple selection.
    int SetSel(int index, BOOL select = TRUE); // -1: every item
    int GetSel(int index) const;
    int GetSelCount() const;
    int GetSelItems(int maxItems, int* indexes) const;
    std::vector<int> GetSelectedIndexes() const;
    void SetColumnWidth(int width) { m_columnWidth = width; SyncPeer(WindowPeer::Content); }
    int GetColumnWidth() const { return m_columnWidth; }
    int SetTopIndex(int index);
    int GetTopIndex() const { return m_top; }
    bool IsMultipleSelection() const { return (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    const ListItems& Items() const { return m_items; }
    bool IsSelected(int index) const { return m_items.Valid(index) && m_selected[static_cast<size_t>(index)]; }

    // The user selected one item (single selection: the item; multiple: the
    // item alone) or several: LBN_SELCHANGE.
    void UserSelected(int index);
    void UserSelectedSet(const std::vector<int>& indexes);
    // A double click on an item: it is selected, then LBN_DBLCLK.
    void UserDoubleClicked(int index);

protected:
    int SetFocusCode() const override { return LBN_SETFOCUS; }
    int KillFocusCode() const override { return LBN_KILLFOCUS; }

private:
    ListItems m_items;
    std::vector<bool> m_selected;
    int m_caret = -1;
    int m_columnWidth = 0;
    int m_top = 0;
};

class CProgressCtrl : public CControlWnd {
public:
    CProgressCtrl() : CControlWnd(ControlKind::Progress) {}
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) { return CreateControl(L"", style, rect, parent, id); }
    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const { lower = m_lower; upper = m_upper; }
    // Returns the previous position; positions are kept inside the range.
    int SetPos(int pos);
    int GetPos() const { return m_pos; }
    int SetStep(int step);
    int StepIt();
    int OffsetPos(int delta) { return SetPos(m_pos + delta); }

private:
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
    int m_step = 10;
};

// An up-down control. With UDS_SETBUDDYINT its position is written into
// its buddy as an integer, and read from there.
class CSpinButtonCtrl : public CControlWnd {
public:
    CSpinButtonCtrl() : CControlWnd(ControlKind::Spin) {}
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) { return CreateControl(L"", style, rect, parent, id); }
    void SetRange(int lower, int upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const { lower = m_lower; upper = m_upper; }
    int SetPos(int pos) { return SetPos32(pos); }
    int SetPos32(int pos);
    int GetPos() const { return GetPos32(); }
    int GetPos32() const;
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const { return CWnd::IsLive(m_buddy) ? m_buddy : nullptr; }

    // The user pressed an arrow: delta steps up (positive) or down.
    void UserStep(int delta);

private:
    int m_lower = 100; // the platform's default range runs downwards
    int m_upper = 0;
    int m_pos = 0;
    CWnd* m_buddy = nullptr;
};

class CSliderCtrl : public CControlWnd {
public:
    CSliderCtrl() : CControlWnd(ControlKind::Slider) {}
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) { return CreateControl(L"", style, rect, parent, id); }
    void SetRange(int minPos, int maxPos, BOOL redraw = FALSE);
    int GetRangeMin() const { return m_min; }
    int GetRangeMax() const { return m_max; }
    void SetPos(int pos);
    int GetPos() const { return m_pos; }

    // The user moved the thumb: the parent gets OnHScroll (OnVScroll when
    // vertical) with SB_THUMBPOSITION.
    void UserMoved(int pos);

private:
    int m_min = 0;
    int m_max = 100;
    int m_pos = 0;
};

// Creates the control of a template entry in parent, its rectangle converted
// from dialog units with the dialog font's base units.
std::unique_ptr<CWnd> CreateControlFromTemplate(const ControlTemplate& t, CWnd* parent, CSize baseUnits);
// Dialog units to pixels.
CRect DialogUnitsToPixels(const CRect& dialogUnits, CSize baseUnits);
