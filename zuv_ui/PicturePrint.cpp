/*
 * Records drawings as CRecordingDC pictures and plays them back onto printed pages and the
 * clipboard. A caller builds a PictureArea: either the whole plane with no clip, or a normalised
 * print range used as both visible area and clip. RecordPicture then draws into a recording bound
 * to the target's attributes. PrintSingleViewPage places one picture in the page rectangle,
 * shrinking it if asked, and adds the version, title, scale and caption texts. PrintTiledPage
 * fills a grid of cells with the views for one page of a list. Frame gives both the size of the
 * destination and the source rectangle for playback.
 */
#include "zuv_ui/PicturePrint.h"

#include "framework/base/TextUtil.h"
#include "framework/gdi/DCScopes.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/Print.h"
#include "framework/ui/Wnd.h"
#include "zuv_common/records/SharedStringIds.h"

#include <algorithm>
#include <climits>

namespace {

// CreatePointFont takes tenths of a point, so this is 10.5 pt.
constexpr int kPrintTextPoints = 105; // tenths of a point

void TextAt(CDC& dc, UINT align, int x, int y, const CString& text)
{
    // The old alignment is restored, so callers keep whatever alignment they had set.
    const UINT old = dc.SetTextAlign(align);
    dc.TextOut(x, y, text);
    dc.SetTextAlign(old);
}

// The part of the picture a page shows: the clip, or the picture's bounds
// without one.
CRect Frame(const PictureArea& area, const CRecordingDC& picture)
{
    // An empty clip means the whole recorded extent is shown.
    return area.clip.IsRectEmpty() ? picture.GetBounds() : area.clip;
}

// Where a picture lands: the top-left corner of r and the size of its frame.
CRect Destination(const CRect& r, const PictureArea& area, const CRecordingDC& picture)
{
    const CRect frame = Frame(area, picture);
    // SaturatedSum keeps the right and bottom edges from overflowing when the frame is very large.
    return CRect(r.left, r.top, SaturatedSum(r.left, frame.Width()), SaturatedSum(r.top, frame.Height()));
}

// Shrinks d about its top-left corner to fit width x height, never
// enlarging it; the factor used (1 when it fits).
double ShrinkToFit(CRect& d, int width, int height)
{
    // An empty or inverted rectangle is left alone.
    if (d.Width() <= 0 || d.Height() <= 0)
        return 1.0;
    const double s = std::min(static_cast<double>(width) / d.Width(), static_cast<double>(height) / d.Height());
    if (s >= 1.0)
        return 1.0;
    // For example, 1000x500 into 800x800 gives s = min(0.8, 1.6) = 0.8 and a size of 800x400.
    d.right = d.left + static_cast<int>(d.Width() * s);
    d.bottom = d.top + static_cast<int>(d.Height() * s);
    return s;
}

// The bottom of the single view's caption, right-aligned 10 units left of
// the page rectangle's right edge: 10 units above its top, or, where a long
// title centred on the top would reach into it, 10 units above the title.
int CaptionBottom(CDC& dc, const CRect& r, int centre, const CString& title, const CString& caption)
{
    const CSize t = dc.GetTextExtent(title), c = dc.GetTextExtent(caption);
    // The title box is the title's extent centred on centre, resting on r.top, as the title is
    // drawn with TA_CENTER | TA_BOTTOM.
    const CRect titleBox(centre - (t.cx + 1) / 2, r.top - t.cy, centre + (t.cx + 1) / 2, r.top);
    const CRect captionBox(r.right - 10 - c.cx, r.top - 10 - c.cy, r.right - 10, r.top - 10);
    CRect common;
    return common.IntersectRect(titleBox, captionBox) ? titleBox.top - 10 : r.top - 10;
}

} // namespace

PictureArea WholePictureArea()
{
    PictureArea area;
    // The visible area is the whole integer plane, and the clip stays empty, so Frame falls back
    // to the recorded bounds.
    area.visible = CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    return area;
}

PictureArea PrintRangeArea(const CRect& deviceRange)
{
    PictureArea area;
    CRect r = deviceRange;
    // Normalising lets the range be given with either pair of corners first; (100,200,0,0) becomes
    // (0,0,100,200).
    r.NormalizeRect();
    area.visible = area.clip = r;
    return area;
}

std::unique_ptr<CRecordingDC> RecordPicture(CDC& dc, const PictureArea& area, const PictureDrawing& draw)
{
    auto picture = std::make_unique<CRecordingDC>(dc);
    // Text and font metrics are measured on the target DC, so the recording lays out text as it
    // will print.
    picture->SetAttribDC(&dc);
    picture->SetBkMode(TRANSPARENT);
    const bool clipped = !area.clip.IsRectEmpty();
    CRgn region;
    if (clipped) {
        region.CreateRectRgnIndirect(&area.clip);
        picture->SelectClipRgn(&region);
        // The picture covers the whole range.
        ScopedStock pen(*picture, WHITE_PEN);
        // The null brush leaves the inside of the rectangle unfilled, so it draws nothing over the
        // picture.
        ScopedStock brush(*picture, NULL_BRUSH);
        picture->Rectangle(area.clip);
    }
    draw(*picture, area);
    // The clip is removed before the function returns, which is also when region goes out of
    // scope.
    if (clipped)
        picture->SelectClipRgn(nullptr);
    return picture;
}

int CountPrintViews(const int32_t* items, int count)
{
    int n = 0;
    // Counting stops at the first negative entry or the first entry equal to the one before it;
    // {3,5,5,-1} with count 4 gives 2.
    while (n < count && items[n] >= 0 && (n == 0 || items[n] != items[n - 1]))
        ++n;
    return n;
}

CString PrintVersionLine(const CString& programTitle, unsigned version)
{
    // The version is read as three decimal parts; 123 gives "1.2.3" and 1234 gives "12.3.4".
    return CString::Formatted(L"%s ; Version %u.%u.%u", programTitle, version / 100, (version / 10) % 10, version % 10);
}

CString PrintTitleLine(const CString& project, const CString& title)
{
    return CString::Formatted(L"%s：%s", project, title);
}

void MakePrintTextFont(const CDC& dc, CFont& font)
{
    font.CreatePointFont(kPrintTextPoints, LoadResString(strid::kFontFace), &dc);
}

void PrintSingleViewPage(CDC& dc, const PrintPageLayout& layout, const PictureArea& area,
                         std::unique_ptr<CRecordingDC> picture, const SingleViewTexts& texts)
{
    const CRect& r = layout.page;
    // With no picture, d is an empty rectangle at the page's corner, and the texts are still
    // printed.
    CRect d = picture ? Destination(r, area, *picture) : CRect(r.left, r.top, r.left, r.top);
    if (layout.frameLines)
        dc.Rectangle(r);
    double s = 1.0;
    if (layout.shrinkToFit)
        s = ShrinkToFit(d, r.Width() - 50, r.Height() - 50);

    CFont font;
    MakePrintTextFont(dc, font);
    {
        ScopedSelect<CFont> selectFont(dc, &font);
        if (texts.overlay)
            texts.overlay(dc);
        TextAt(dc, TA_LEFT | TA_TOP, r.left, r.bottom + 1, layout.versionLine);
        if (layout.title) {
            const int centre = r.left + r.Width() / 2;
            TextAt(dc, TA_CENTER | TA_BOTTOM, centre, r.top, layout.titleLine);
            // The scale line is printed only when the picture was not shrunk, since a shrunk
            // picture no longer matches it.
            if (s == 1.0)
                TextAt(dc, TA_RIGHT | TA_TOP, r.right, r.bottom, CString::Formatted(L"SCALE : 1 / %i", texts.scale));
            if (texts.caption)
                if (const std::optional<CString> caption = texts.caption())
                    TextAt(dc, TA_RIGHT | TA_BOTTOM, r.right - 10,
                           CaptionBottom(dc, r, centre, layout.titleLine, *caption), *caption);
        }
    }
    if (!picture)
        return;
    // d still sits at the page's top-left corner here, so this offset centres it in the page
    // rectangle.
    d.OffsetRect((r.Width() - d.Width()) / 2, (r.Height() - d.Height()) / 2);
    picture->Play(dc, d, Frame(area, *picture));
}

std::optional<int> SingleViewCaptionMode(const ShownDiagrams& shown)
{
    if (!shown.outputLoad)
        return std::nullopt;
    if (shown.results && shown.stress) {
        static const int kStressModes[3] = {31, 33, 35};
        const int k = shown.stressComponent;
        // A stress component outside 0 to 2 gives -1.
        return k >= 0 && k < 3 ? kStressModes[k] : -1;
    }
    if ((shown.results && shown.dispOrReaction) || shown.loads)
        return -1;
    return std::nullopt;
}

void PrintTiledPage(CDC& dc, const PrintPageLayout& layout, int page, int count, const int32_t* list,
                    const TiledViews& views)
{
    const CRect& r = layout.page;
    // Zero or negative counts are treated as 1, which keeps the divisions below defined.
    const int columns = std::max(1, views.columns), rows = std::max(1, views.rows);
    const int cw = r.Width() / columns, ch = r.Height() / rows;
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX), dpiY = dc.GetDeviceCaps(LOGPIXELSY);

    CFont font;
    MakePrintTextFont(dc, font);
    ScopedSelect<CFont> selectFont(dc, &font);
    if (layout.frameLines) {
        // 10/720 inch is one point; at 600 dpi MulDiv gives 8 pixels.
        CPen pen(PS_SOLID, MulDiv(10, dpiX, 720), RGB(0, 0, 0));
        ScopedSelect<CPen> selectPen(dc, &pen);
        dc.Rectangle(r);
        for (int k = 1; k < columns; ++k) {
            dc.MoveTo(r.left + k * cw, r.top);
            dc.LineTo(r.left + k * cw, r.bottom);
        }
        for (int k = 1; k < rows; ++k) {
            dc.MoveTo(r.left, r.top + k * ch);
            dc.LineTo(r.right, r.top + k * ch);
        }
    }
    // 25.4 mm per inch; at 600 dpi MulDiv(10, 600, 254) rounds 23.6 to 24.
    const int captionGap = MulDiv(10, dpiY, 254); // 1 mm
    // Each page starts one full grid further into the list; with 2x2 cells, page 1 begins at
    // list[4].
    int index = page * columns * rows;
    for (int i = 0; i < rows && index < count; ++i) {
        for (int j = 0; j < columns && index < count; ++j, ++index) {
            PictureArea area;
            std::unique_ptr<CRecordingDC> picture = views.picture(list[index], area);
            const CString caption = views.caption(list[index]);
            // The caption stands 1 mm above the cell's bottom. The picture
            // fits the room from 40 units below the cell's top to 1 mm above
            // the caption and is centred in the cell, or raised to that line
            // when centring would bring it nearer: what runs along its
            // bottom (the dimension lines below the frame) never meets the
            // caption, whatever the cell's shape.
            const int captionBottom = static_cast<int>((i + 1) * ch - dpiY * 10 / 254.0);
            // The positions from here on are relative to the page rectangle's top-left corner, as
            // Destination puts d there.
            const int pictureBottom = captionBottom - dc.GetTextExtent(caption).cy - captionGap;
            if (picture) {
                CRect d = Destination(r, area, *picture);
                // The height is kept at least 1, so a cell too short for its caption still gives
                // ShrinkToFit a positive room.
                ShrinkToFit(d, cw - 80, std::max(1, std::min(ch - 80, pictureBottom - i * ch - 40)));
                const int top = std::min(i * ch + (ch - d.Height()) / 2, pictureBottom - d.Height());
                d.OffsetRect((cw - d.Width()) / 2 + j * cw, top);
                picture->Play(dc, d, Frame(area, *picture));
            }
            // The caption is centred in column j, at r.top + captionBottom.
            TextAt(dc, TA_CENTER | TA_BOTTOM, r.left + static_cast<int>((j + 0.5) * cw), r.top + captionBottom, caption);
        }
    }
    if (layout.title)
        TextAt(dc, TA_CENTER | TA_BOTTOM, r.left + r.Width() / 2, r.top, layout.titleLine);
    TextAt(dc, TA_LEFT | TA_TOP, r.left, r.bottom + 1, layout.versionLine);
}

bool CopyPictureToClipboard(CClipboard& clipboard, CWnd& window, const PictureMaker& make)
{
    std::unique_ptr<CDC> reference;
    PrinterSettings printer;
    CDC* windowDC = nullptr;
    // When a default printer is found, the picture is recorded against its page capabilities, so
    // it matches printed output; otherwise the window's DC is used, and only the lack of one fails
    // the call.
    if (GetPrinterDeviceDefaults(printer)) {
        reference = std::make_unique<CPageRecordingDC>(PrinterPageCaps(printer));
    } else {
        windowDC = window.GetDC();
        if (!windowDC)
            return false;
    }
    CDC& dc = reference ? *reference : *windowDC;
    PictureArea area;
    if (std::unique_ptr<CRecordingDC> picture = make(dc, area)) {
        // The reference DC or the window DC does not outlive this call, so the picture is detached
        // from it before it is handed to the clipboard.
        picture->SetAttribDC(nullptr);
        const CRect frame = area.clip.IsRectEmpty() ? picture->GetBounds() : area.clip;
        clipboard.SetPicture(std::move(picture), frame);
    }
    if (windowDC)
        window.ReleaseDC(windowDC);
    // True also when make produced no picture; the clipboard is then left untouched.
    return true;
}
