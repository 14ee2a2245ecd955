/*
 * Draws the strip in two passes over the same band axes. The first pass writes the titles, the end
 * node numbers and the axes with the upright font and the axis pen. The second draws each band's
 * curve with its own pen and writes the turned value labels. The device context's font, pen,
 * background mode and alignment are restored at the end.
 */
#include "zuv_view/DetailDiagramStrip.h"

#include "framework/gdi/DC.h"
#include "framework/gdi/GdiObject.h"
#include "zuv_view/StressText.h"

#include <cmath>
#include <cstdlib>

void DrawDetailDiagramStrip(CDC& dc, const DetailDiagramStrip& strip, const CRect& rect)
{
    const int n = static_cast<int>(strip.bands.size());
    if (n == 0)
        return;
    const int R = strip.font.lfHeight / 2;
    const bool centred = strip.spacing == DetailDiagramStrip::Spacing::Centred;
    // With a 500-unit height and three bands, Centred gives h = 166 and axes at 83, 249 and 415
    // below the top. QuarterAbove gives h = trunc(500 / 3.5) = 142 and axes at 107, 249 and 391.
    const int h = centred ? (rect.bottom - rect.top) / n : TruncToDevice((rect.bottom - rect.top) / (n + 0.5));
    const int W = rect.right - rect.left - 2 * R;
    const double L = strip.length;
    auto bandAxis = [&](int band) {
        return centred ? rect.top + (2 * band + 1) * h / 2 : rect.top - h / 4 + (band + 1) * h;
    };

    CFont font, turned;
    font.CreatePointFontIndirect(&strip.font, &dc);
    LOGFONT turnedFont = strip.font;
    // An escapement of 900 tenths of a degree turns the labels by 90 degrees.
    turnedFont.lfEscapement = turnedFont.lfOrientation = 900;
    turned.CreatePointFontIndirect(&turnedFont, &dc);
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX);
    // The pen widths are in 1/720 inch. At 96 dpi the axis pen is MulDiv(15, 96, 720) = 2 device
    // units wide, and a curve pen is MulDiv(5, 96, 720) = 1.
    CPen axisPen(PS_SOLID, MulDiv(15, dpiX, 720), RGB(0, 0, 0));
    CFont* oldFont = dc.SelectObject(&font);
    CPen* oldPen = dc.SelectObject(&axisPen);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const UINT oldAlign = dc.SetTextAlign(TA_CENTER | TA_TOP);
    const CString valueFormat = FormatWithDecimals(L"%.2f", strip.digit);

    // Titles and axes.
    for (int band = 0; band < n; ++band) {
        const DetailDiagramBand& b = strip.bands[static_cast<size_t>(band)];
        const int y = bandAxis(band);
        CString title = b.title;
        if (strip.showMaximum)
            title += b.maxPrefix + CString::Formatted(valueFormat.GetString(), b.maximum);
        if (strip.showPosition)
            title += CString::Formatted(L" x=%.0f", b.maxPosition);
        // Each title is written centred, 0.4 of a band below its axis.
        dc.TextOut((rect.left + rect.right) / 2, y + TruncToDevice(0.4 * h), title);
        if (b.nodeNumbers) {
            dc.TextOut(rect.left + R, y, CString::Formatted(L"%i", strip.nodeI));
            dc.TextOut(rect.right - R, y, CString::Formatted(L"%i", strip.nodeJ));
        }
        dc.MoveTo(rect.left + R, y);
        dc.LineTo(rect.right - R, y);
    }

    // Curves and their value labels.
    dc.SelectObject(&turned);
    const int count = static_cast<int>(strip.positions.size());
    for (int band = 0; band < n; ++band) {
        const DetailDiagramBand& b = strip.bands[static_cast<size_t>(band)];
        const int y = bandAxis(band);
        // A band is skipped when its maximum is not above 1e-5 (NaN included, since the comparison
        // fails) or when it has fewer values than there are positions.
        if (!(b.maximum > 1e-5) || static_cast<int>(b.values.size()) < count)
            continue;
        CPen pen(PS_SOLID, MulDiv(5, dpiX, 720), b.colour);
        dc.SelectObject(&pen);
        // The curve starts and ends on the axis at the margins, so the outline closes back onto
        // the axis.
        dc.MoveTo(rect.left + R, y);
        CString last;
        bool first = true;
        for (int k = 0; k < count; ++k) {
            const int p = strip.positions[static_cast<size_t>(k)];
            const double x = std::abs(p) / 100.0;
            const double v = b.values[static_cast<size_t>(k)];
            // With a zero length every point falls at the left margin, and with a zero scale on
            // the axis. The y value is subtracted because device y grows downward, so a value
            // equal to the scale lies amplitude units above the axis.
            const CPoint point(rect.left + TruncToDevice(R + (L > 0 ? W * x / L : 0.0)),
                               TruncToDevice(y - (b.scale > 0 ? v / b.scale : 0.0) * strip.amplitude));
            dc.LineTo(point);
            if (p < 0) {
                // A division point bends the curve only.
                if (strip.divisionClearsLabel) {
                    last.Empty();
                    first = true;
                }
                continue;
            }
            CString label = CString::Formatted(valueFormat.GetString(), std::fabs(v));
            if (b.axial)
                label += v >= 0 ? L"C" : L"T";
            // A label that reads the same as the one before is skipped, except at the first point
            // and the last. Values 1.00, 1.00, 2.00, 2.00 get labels at the first, third and
            // fourth points.
            if (first || label != last || k == count - 1) {
                const UINT align = dc.SetTextAlign(v < 0 ? TA_RIGHT | TA_BOTTOM : TA_LEFT | TA_TOP);
                dc.TextOut(point.x, point.y, label);
                dc.SetTextAlign(align);
            }
            last = label;
            first = false;
        }
        dc.LineTo(rect.right - R, y);
        // The axis pen is selected again before the band's pen is destroyed at the end of the
        // loop, so the DC never holds a deleted pen.
        dc.SelectObject(&axisPen);
    }

    // The DC's objects are restored before font, turned and axisPen go out of scope, which
    // releases the turned font that is still selected.
    dc.SetTextAlign(oldAlign);
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}
