// A dialog whose command keeps its values while the program runs: the dialog
// starts from the kept values and OK keeps the confirmed ones; Cancel leaves
// them as they were. The dialog class holds its values as m_v of its Values.
#pragma once

#include "framework/ui/Dialog.h"

template <class Dlg>
BOOL RunRemembered(Dlg& dlg, typename Dlg::Values& memory)
{
    dlg.m_v = memory;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    memory = dlg.m_v;
    return TRUE;
}
