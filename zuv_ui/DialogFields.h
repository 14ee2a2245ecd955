// Small helpers of the record dialogs: fixed list items, enabling a control
// and a number field exchanged with its range.
#pragma once

#include "framework/ui/Controls.h"
#include "framework/ui/Dialog.h"

#include <initializer_list>

namespace dlgfields {

inline void FillCombo(CDialog& dialog, UINT id, std::initializer_list<const wchar_t*> items)
{
    if (auto* combo = dialog.GetDlgItemAs<CComboBox>(id))
        for (const wchar_t* item : items)
            combo->AddString(item);
}

inline void Enable(CDialog& dialog, UINT id, bool on)
{
    if (CWnd* control = dialog.GetDlgItem(id))
        control->EnableWindow(on ? TRUE : FALSE);
}

inline constexpr double kValueLimit = 1e20;
inline constexpr double kLengthLimit = 10000000; // cm
inline constexpr double kAngleLimit = 180;        // degrees

inline void DDX_Value(CDataExchange* pDX, UINT id, double& value, double low = -kValueLimit,
                      double high = kValueLimit)
{
    DDX_Text(pDX, id, value);
    DDV_MinMaxDouble(pDX, value, low, high);
}

} // namespace dlgfields
