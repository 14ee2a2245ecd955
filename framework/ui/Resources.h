// Resource data of the windows: dialog templates, menus, accelerator tables
// and toolbars, written as C++ data by each program and registered by id at
// start-up. The window classes look them up by id as they are created.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/ui/UiTypes.h"

#include <functional>
#include <memory>
#include <vector>

class CDC;

// ---- dialog templates ----

enum class ControlKind {
    Static,      // text
    Edit,        // one line, or several with ES_MULTILINE
    PushButton,  // BS_DEFPUSHBUTTON makes it the default button
    CheckBox,    // checks itself when clicked; BS_3STATE cycles three states
    RadioButton, // checks itself and clears the others of its group when clicked
    GroupBox,    // a frame with a title
    ComboBox,    // CBS_DROPDOWN (with an edit field) or CBS_DROPDOWNLIST
    ListBox,     // LBS_MULTIPLESEL, LBS_EXTENDEDSEL, LBS_MULTICOLUMN
    Picture,     // a frame, or an image the dialog draws into
    Progress,    // a progress bar
    Spin,        // an up-down control; UDS_AUTOBUDDY takes the control before it
    Slider,      // a track bar
    Tree,        // items in levels (CTreeCtrl)
};

// One control. Positions and sizes are in dialog units (a quarter of the
// dialog font's average character width, an eighth of its height). A radio
// button with WS_GROUP, or the first radio button after a control that is not
// one, starts a group; the group runs to the next WS_GROUP or non-radio
// control, in template order.
struct ControlTemplate {
    ControlKind kind = ControlKind::Static;
    UINT id = 0;
    CString text;
    CRect rect; // left, top, right, bottom in dialog units
    DWORD style = 0;
};

struct DialogTemplate {
    UINT id = 0;
    CString caption;
    CString fontFace = L"MS UI Gothic";
    int fontPoints = 9;
    CSize size; // client size in dialog units
    DWORD style = 0; // WS_THICKFRAME: resizable
    UINT menuId = 0; // a menu bar of the dialog, or 0
    std::vector<ControlTemplate> controls;

    const ControlTemplate* Find(UINT controlId) const;
};

// Shorthands for template data: Control(kind, id, text, x, y, width, height, style).
inline ControlTemplate Control(ControlKind kind, UINT id, const wchar_t* text, int x, int y, int cx, int cy,
                               DWORD style = 0)
{
    return ControlTemplate{kind, id, CString(text), CRect(x, y, x + cx, y + cy), style};
}

// ---- menus ----

struct MenuTemplate {
    CString text;  // "&" marks the mnemonic; text after "\t" names the key
    UINT id = 0;   // 0 with no text and no items: a separator
    UINT flags = 0; // MF_GRAYED, MF_CHECKED at load
    std::vector<MenuTemplate> items; // a popup when not empty
};

inline MenuTemplate MenuItem(const wchar_t* text, UINT id, UINT flags = 0) { return MenuTemplate{CString(text), id, flags, {}}; }
inline MenuTemplate MenuSeparator() { return MenuTemplate{}; }
inline MenuTemplate MenuPopup(const wchar_t* text, std::vector<MenuTemplate> items)
{
    return MenuTemplate{CString(text), 0, 0, std::move(items)};
}

// ---- accelerators ----

struct Accelerator {
    BYTE modifiers = FVIRTKEY; // FCONTROL, FSHIFT, FALT
    UINT key = 0;              // virtual-key code
    UINT command = 0;
};

// ---- toolbars ----

// A toolbar: its buttons' command ids in order, ID_SEPARATOR for a gap.
struct ToolbarTemplate {
    std::vector<UINT> buttons;
};

// ---- registry ----

void RegisterDialogTemplate(DialogTemplate dialog);
void RegisterMenu(UINT id, std::vector<MenuTemplate> popups);
void RegisterAccelerators(UINT id, std::vector<Accelerator> table);
void RegisterToolbar(UINT id, ToolbarTemplate toolbar);
// A program's cursor by id, shown as one of the standard shapes.
void RegisterCursor(UINT id, UINT standardCursor);
// A program's cursor drawn at run time: its picture drawn on a transparent
// image of the size (device pixels), the hot spot the point of the image
// that the mouse points at.
struct CursorPicture {
    CSize size{32, 32};
    CPoint hotSpot;
    std::function<void(CDC&)> draw;
};
// Registers the picture of a program cursor; a backend without images shows
// the standard shape instead.
void RegisterCursorPicture(UINT id, CursorPicture picture, UINT standardCursor);
// Null when the id has no picture.
const CursorPicture* FindCursorPicture(UINT id);

// Null when the id is not registered.
const DialogTemplate* FindDialogTemplate(UINT id);
const std::vector<MenuTemplate>* FindMenuTemplate(UINT id);
const std::vector<Accelerator>* FindAccelerators(UINT id);
const ToolbarTemplate* FindToolbarTemplate(UINT id);
// The standard shape of a cursor id: itself when standard, the registered
// shape of a program cursor, else IDC_ARROW.
UINT ResolveCursor(UINT id);
