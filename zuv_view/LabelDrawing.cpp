/*
 * Works out a label's DrawText alignment format and either fits the label's stored rectangle to
 * its text or draws the label. DrawTextLabel keeps the label's font and text colour selected on
 * the device for the whole call. In measure mode it writes b.rect in the resolution it was
 * measured at. A drawing pass later scales that rectangle from the recorded screen resolution to
 * the device before drawing the frame, the background and the text.
 */
#include "zuv_view/LabelDrawing.h"

#include "zuv_common/records/LabelBase.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv_view/DrawingContext.h"

UINT LabelTextFormat(const CLabelBase& label)
{
    // Each alignment value indexes these tables directly: 0, 1 and 2 pick left, centre and right,
    // and top, middle and bottom.
    static const UINT kHorizontal[3] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    static const UINT kVertical[3] = {DT_TOP, DT_VCENTER, DT_BOTTOM};
    return kHorizontal[label.GetHorizontalAlignment()] | kVertical[label.GetVerticalAlignment()];
}

CRect DrawTextLabel(DrawingContext& ctx, CLabelBase& label, bool measure, const LabelDrawingSettings& settings)
{
    CDC& dc = ctx.DC();
    LabelDisplayBlock& b = label.m_block;
    // One millimetre in device pixels, since an inch is 25.4 mm; at 96 dpi this is 960 / 254 = 3
    // in integer division.
    const int f = 10 * ctx.DpiX() / 254;
    const UINT format = LabelTextFormat(label);
    CFont font;
    MakeDrawingFont(ctx, b.font, font, b.font.lfEscapement);
    ScopedSelect<CFont> selectFont(dc, &font);
    ScopedTextColour colour(dc, ctx.Colour(b.colour));
    // The sign of lfHeight is dropped and the magnitude is scaled by DpiY / 720; for example,
    // lfHeight -100 at 96 dpi gives 100 * 96 / 720 = 13 pixels.
    const int lineHeight = (b.font.lfHeight < 0 ? -b.font.lfHeight : b.font.lfHeight) * ctx.DpiY() / 720;

    if (measure) {
        // Measuring stores the text size plus f in b.rect and returns a rectangle f larger on
        // every side; a 100 x 20 text at left 10, top 10 with f = 3 stores right 113, bottom 33
        // and returns (7, 7, 116, 36).
        const CSize size = DrawMultilineText(ctx, label.GetText(), format, lineHeight, true, b.rect);
        b.rect.right = b.rect.left + size.cx + f;
        b.rect.bottom = b.rect.top + size.cy + f;
        return CRect(b.rect.left - f, b.rect.top - f, b.rect.left + size.cx + 2 * f, b.rect.top + size.cy + 2 * f);
    }

    if (ctx.IsPrinting() && !settings.printed)
        return CRect();
    // The rectangle is kept in units of the screen at the recorded
    // resolution.
    const int screenX = settings.screenDpi.cx > 0 ? settings.screenDpi.cx : 96;
    const int screenY = settings.screenDpi.cy > 0 ? settings.screenDpi.cy : 96;
    // Stored coordinates are scaled from the recorded screen resolution to the device; left 100
    // recorded at 96 dpi lands at 625 on a 600 dpi printer.
    CRect r(MulDiv(b.rect.left, ctx.DpiX(), screenX), MulDiv(b.rect.top, ctx.DpiY(), screenY),
            MulDiv(b.rect.right, ctx.DpiX(), screenX), MulDiv(b.rect.bottom, ctx.DpiY(), screenY));
    const bool transparent = (b.style & CLabelBase::kTransparent) != 0;
    // A transparent label gets a hollow brush and a transparent background mode, so neither the
    // frame rectangle nor the text paints over what lies below.
    ScopedStock brush(dc, transparent ? HOLLOW_BRUSH : WHITE_BRUSH);
    ScopedBackground background(dc, transparent ? TRANSPARENT : OPAQUE, RGB(255, 255, 255));
    if (b.style & CLabelBase::kFrame) {
        const LOGPEN& framePen = settings.framePen;
        CPen pen;
        // The pen takes its width and colour from the settings but its style from the label.
        MakeDrawingPen(ctx, LOGPEN{static_cast<UINT>(b.framePenStyle), framePen.lopnWidth, framePen.lopnColor}, pen);
        ScopedSelect<CPen> selectPen(dc, &pen);
        dc.Rectangle(r);
    } else if (!transparent) {
        // A framed label is filled by Rectangle with the selected brush, so only an unframed
        // opaque label needs this explicit white fill.
        dc.FillSolidRect(r, RGB(255, 255, 255));
    }
    CRect text = r;
    // The text sits half a millimetre inside the drawn rectangle on each side.
    text.DeflateRect(f / 2, f / 2);
    DrawMultilineText(ctx, label.GetText(), format, lineHeight, false, text);
    return r;
}
