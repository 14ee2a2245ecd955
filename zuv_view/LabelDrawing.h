// The drawing of a text label (CLabelBase) of either program: its frame and
// background and its text of several lines in the label's font, colour and
// alignment; and the fitting of its rectangle to the text.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/Types.h"
#include "framework/gdi/GdiTypes.h"

class CLabelBase;
class DrawingContext;

// The DrawText format of a label's alignment.
UINT LabelTextFormat(const CLabelBase& label);

// What the program gives for a label's drawing: the pen of its frame line
// (the style is the label's own), the screen resolution its rectangle is
// kept in (0: 96 dpi), and whether it is printed with the drawing of this
// pass (asked only when the pass prints).
struct LabelDrawingSettings {
    LOGPEN framePen{};
    CSize screenDpi;
    bool printed = true;
};

// measure: fits the label's rectangle to its text (one millimetre of room)
// and returns the rectangle with a millimetre more on every side. Otherwise
// draws the label (on paper only when printed) and returns the rectangle
// drawn on the device; an empty rectangle when it is not printed.
CRect DrawTextLabel(DrawingContext& ctx, CLabelBase& label, bool measure, const LabelDrawingSettings& settings);
