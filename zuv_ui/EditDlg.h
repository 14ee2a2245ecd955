// CEditDlg: the simple text viewer ("簡易テキストビューワ"), a resizable
// modal dialog whose client area is one read-only edit with the text of a
// list, and a small menu: close, save the text, select all, copy.
//
// UpdateMenuPopup is the menu-opening handler of windows that are not frames
// (the viewer, the data grid, the detailed stress window): each item of the
// opening menu gets the state the window's update handlers give it, an item
// nobody handles is greyed.
#pragma once

#include "framework/gdi/GdiObject.h"
#include "framework/ui/Dialog.h"

class CEditDlg : public CDialog {
public:
    CEditDlg();

    CString m_strFileName; // proposed by "保存"; empty greys it
    CString m_strText;
    UINT m_nHelpId = 0;
    int m_nWidth = 800;
    int m_nHeight = 600;

    // The edit holds at most this many characters.
    static constexpr int kTextLimit = 3000000;

    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu) override;
    void OnDestroy() override;

    // Writes the text as a CP932 file with CRLF line ends through a working
    // file that replaces the target once complete. A text with a character
    // CP932 cannot hold is refused with a message naming it, and nothing is
    // written. FALSE after a shown message.
    static BOOL SaveText(const CString& path, const CString& text);

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    // Lists are laid out in columns: the text shows in the fixed-pitch face
    // of the template.
    CFont m_font;
    void OnSave();
    void OnSelectAll();
    void OnCopy();
};

// The state of every item of an opening popup of a window without a frame.
void UpdateMenuPopup(CWnd& wnd, CMenu* popup, UINT index, BOOL systemMenu);
