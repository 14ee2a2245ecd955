// Dialogs run on values kept elsewhere: the values are copied into the
// dialog before it opens and back when OK closes it; Cancel leaves them as
// they were.
#pragma once

#include "framework/base/Types.h"
#include "framework/ui/Dialog.h"

#include <type_traits>
#include <utility>

// A dialog whose command keeps its values while the program runs. The
// dialog class holds its values as m_v of its Values.
template <class Dlg>
BOOL RunRemembered(Dlg& dlg, typename Dlg::Values& memory)
{
    dlg.m_v = memory;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    memory = dlg.m_v;
    return TRUE;
}

// One value a dialog shows: the dialog's member and the field of the values
// it is taken from and given back to.
template <class DlgMember, class Field>
std::pair<DlgMember, Field> Shown(DlgMember member, Field field)
{
    return {member, field};
}

namespace rememberedfields {
// A value copied between a dialog and its values. A bool or a byte on
// either side is a flag (a check box): any non-zero value is 1.
template <class To, class From>
void Copy(To& to, const From& from)
{
    constexpr bool flag = std::is_same_v<To, bool> || std::is_same_v<From, bool> || std::is_same_v<To, BYTE> ||
                          std::is_same_v<From, BYTE>;
    if constexpr (std::is_same_v<To, From>)
        to = from;
    else if constexpr (flag)
        to = static_cast<To>(from != 0 ? 1 : 0);
    else
        to = static_cast<To>(from);
}
} // namespace rememberedfields

// Runs the dialog on the fields of values (Shown pairs): each copied into
// its member before the dialog opens and back when OK closes it. False on
// Cancel, the values untouched.
template <class Dlg, class Values, class... Fields>
bool RunOnFields(Dlg& dlg, Values& values, const Fields&... fields)
{
    (rememberedfields::Copy(dlg.*(fields.first), values.*(fields.second)), ...);
    if (dlg.DoModal() != IDOK)
        return false;
    (rememberedfields::Copy(values.*(fields.second), dlg.*(fields.first)), ...);
    return true;
}
