/*
 * Converts a font between tenths of a point and the screen's pixels, using the owner's vertical
 * resolution on the way into the font dialog and the dialog's own size on the way back.
 */
#include "zuv_ui/ChooseFont.h"

#include "framework/ui/WinApp.h"
#include "framework/ui/Wnd.h"

int ScreenPixelsPerInchY(CWnd* owner)
{
    CWnd* wnd = owner ? owner : AfxGetMainWnd();
    int dpi = 0;
    if (wnd && wnd->IsCreated()) {
        if (CDC* dc = wnd->GetDC()) {
            dpi = dc->GetDeviceCaps(LOGPIXELSY);
            wnd->ReleaseDC(dc);
        }
    }
    return dpi > 0 ? dpi : 96;
}

BOOL ChooseFontDlg(LOGFONT& font, COLORREF* colour, CWnd* owner, DWORD flags)
{
    LOGFONT shown = font;
    // For 100 tenths (10 pt) at 96 dpi this gives -(100*96/720) = -13; the negative height asks
    // for a character height, and the 64-bit product keeps large heights from overflowing.
    shown.lfHeight = -static_cast<int32_t>(static_cast<int64_t>(font.lfHeight) * ScreenPixelsPerInchY(owner) / 720);
    CFontDialog dlg(&shown, flags, nullptr, owner);
    if (colour)
        dlg.SetColor(*colour);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    dlg.GetCurrentFont(&font);
    font.lfHeight = dlg.GetSize();
    if (colour)
        *colour = dlg.GetColor();
    return TRUE;
}
