// The program cursors of the graphic views of both programs, drawn at run
// time: the pan of the middle button, the zoom window and the copy of a
// text label dragged with Ctrl.
#pragma once

#include "framework/base/Types.h"

enum : UINT {
    kViewPanCursor = 166,  // four arrows, the hot spot at the centre
    kViewZoomCursor = 245, // a magnifier with a plus, the hot spot at the lens' centre
    kViewCopyCursor = 475, // the arrow with a plus in a box, the hot spot at its tip
};

// Registers the three pictures (once; later calls do nothing).
void RegisterViewCursors();
