// The controls the window layer's dialog templates are made of, in dialog
// units, with the styles the program's pages and dialogs share.
#pragma once

#include "framework/ui/Controls.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Resources.h"

#include <utility>
#include <vector>

namespace tmpl {

// A dialog template (a page of a sheet or a dialog) of the size and controls.
inline DialogTemplate Page(UINT id, const wchar_t* caption, CSize size, std::vector<ControlTemplate> controls)
{
    DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.size = size;
    t.controls = std::move(controls);
    return t;
}

inline ControlTemplate Check(UINT id, const wchar_t* text, int x, int y, int cx = 118)
{
    return Control(ControlKind::CheckBox, id, text, x, y, cx, 10, WS_TABSTOP);
}
inline ControlTemplate Label(const wchar_t* text, int x, int y, int cx, int cy = 10)
{
    return Control(ControlKind::Static, 0xFFFF, text, x, y, cx, cy);
}
// The label of a field on the same line (y: the field's top).
inline ControlTemplate FieldLabel(const wchar_t* text, int x, int y, int cx, UINT id = 0xFFFF)
{
    return Control(ControlKind::Static, id, text, x, y + 2, cx, 10);
}
inline ControlTemplate Field(UINT id, int x, int y, int cx = 40)
{
    return Control(ControlKind::Edit, id, L"", x, y, cx, 12, ES_AUTOHSCROLL | WS_TABSTOP);
}
inline ControlTemplate Spin(UINT id, int x, int y)
{
    return Control(ControlKind::Spin, id, L"", x, y, 10, 12, UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT);
}
// A drop-down list.
inline ControlTemplate List(UINT id, int x, int y, int cx = 40)
{
    return Control(ControlKind::ComboBox, id, L"", x, y, cx, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP);
}
// A radio button; first starts its group.
inline ControlTemplate Radio(UINT id, const wchar_t* text, int x, int y, bool first, int cx = 90)
{
    return Control(ControlKind::RadioButton, id, text, x, y, cx, 10, WS_TABSTOP | (first ? WS_GROUP : 0));
}
inline ControlTemplate Button(UINT id, const wchar_t* text, int x, int y, int cx = 60)
{
    return Control(ControlKind::PushButton, id, text, x, y, cx, 14, WS_TABSTOP);
}

inline ControlTemplate Group(UINT id, const wchar_t* text, int x, int y, int cx, int cy)
{
    return Control(ControlKind::GroupBox, id, text, x, y, cx, cy);
}
// The OK button (the default one), "キャンセル" and "ヘルプ".
inline ControlTemplate Ok(int x, int y, const wchar_t* text = L"OK")
{
    return Control(ControlKind::PushButton, IDOK, text, x, y, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP);
}
inline ControlTemplate Cancel(int x, int y)
{
    return Control(ControlKind::PushButton, IDCANCEL, L"キャンセル", x, y, 50, 14, WS_TABSTOP);
}
inline ControlTemplate Help(int x, int y, UINT id = ID_HELP)
{
    return Control(ControlKind::PushButton, id, L"ヘルプ", x, y, 50, 14, WS_TABSTOP);
}
// OK, "キャンセル" and "ヘルプ" in a row from (x, y).
inline void AddOkCancelHelp(std::vector<ControlTemplate>& c, int x, int y)
{
    c.push_back(Ok(x, y));
    c.push_back(Cancel(x + 56, y));
    c.push_back(Help(x + 112, y));
}

// The range of a spin control of a created dialog, when it has one.
inline void SetSpinRange(CDialog& dialog, UINT id, int lower, int upper)
{
    if (auto* spin = dialog.GetDlgItemAs<CSpinButtonCtrl>(id))
        spin->SetRange32(lower, upper);
}

} // namespace tmpl
