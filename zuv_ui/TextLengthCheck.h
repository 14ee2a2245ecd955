// The check of a typed text's length when a dialog is read: a longer text
// is refused with a message and the focus stays in its field, so that the
// user shortens it (a text put in by the program can be longer than the
// field lets the user type).
#pragma once

#include "framework/base/Services.h"
#include "framework/ui/Dialog.h"

inline void DDV_TextLength(CDataExchange* pDX, const CString& value, int maxChars)
{
    DDV_MaxChars(pDX, value, maxChars);
    if (pDX->m_bSaveAndValidate && value.GetLength() > maxChars) {
        AfxMessageBox(CString::Formatted(L"%i 文字以内で入力してください。", maxChars), MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}
