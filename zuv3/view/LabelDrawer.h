// The drawer of text labels (CLabel) on the shared label drawing
// (zuv_view/LabelDrawing.h): the frame pen, the screen resolution and the
// drawings a label is printed with come from the document.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/Types.h"
#include "zuv_view/LabelDrawing.h"

class CLabel;
class DrawContext;

class LabelDrawer {
public:
    explicit LabelDrawer(DrawContext& ctx) : m_ctx(ctx) {}

    // measure: fits the label's rectangle to its text (one millimetre of
    // room) and returns the rectangle with a millimetre more on every side.
    // Otherwise draws the label (on paper only in the drawings its print
    // modes name) and returns the rectangle drawn on the device; an empty
    // rectangle when it is not printed.
    CRect Draw(CLabel& label, bool measure);

private:
    DrawContext& m_ctx;
};
