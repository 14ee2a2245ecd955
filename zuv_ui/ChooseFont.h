// The font chooser of records and dialogs: a LOGFONT whose height holds the
// size in tenths of a point goes to the font dialog at the screen's size and
// comes back in tenths of a point, with its colour.
#pragma once

#include "framework/gdi/GdiTypes.h"
#include "framework/ui/CommonDialogs.h"

class CWnd;

// TRUE after OK: the chosen font (height = its size in tenths of a point) and
// colour; on Cancel nothing changes.
BOOL ChooseFontDlg(LOGFONT& font, COLORREF* colour, CWnd* owner, DWORD flags);

// The vertical resolution of the owner's screen (96 without one).
int ScreenPixelsPerInchY(CWnd* owner);
