#include "zuv3/view/ViewPrinting.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/Print.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/ViewPos.h"
#include "zuv_common/records/SharedStringIds.h"
#include "zuv3/resources/strings/ViewCommandsIds.h"
#include "zuv3/view/DrawContext.h"
#include "zuv3/view/ModelLayers.h"
#include "zuv3/view/ZUVDrawer.h"

#include <climits>

namespace {

constexpr int kPrintTextPoints = 105; // tenths of a point
constexpr int kAxisSymbolBit = 1 << 11;
constexpr int kMaxPrintViews = 10;

int ScreenDpi(const CZUV3Doc& doc, int axis) { return doc.m_ScreenDpi[axis] > 0 ? doc.m_ScreenDpi[axis] : 96; }

} // namespace

CString PrintVersionLine(const CZUV3Doc& doc)
{
    const UINT v = doc.m_nProgramDataVersion;
    return CString::Formatted(L"%s ; Version %u.%u.%u", LoadResString(strid::kProgramTitle), v / 100, (v / 10) % 10,
                              v % 10);
}

CString PrintTitleLine(const CZUV3Doc& doc)
{
    return CString::Formatted(L"%s：%s", doc.m_ZUV.m_strProject, doc.m_ZUV.m_strTitle);
}

namespace {

void TextAt(CDC& dc, UINT align, int x, int y, const CString& text)
{
    const UINT old = dc.SetTextAlign(align);
    dc.TextOut(x, y, text);
    dc.SetTextAlign(old);
}

// Where a picture lands: the top-left corner of r and the size of the clip,
// or of the picture's bounds without one.
CRect Destination(const CRect& r, const PictureArea& area, const CRecordingDC& picture)
{
    const CRect frame = area.clip.IsRectEmpty() ? picture.GetBounds() : area.clip;
    return CRect(r.left, r.top, r.left + frame.Width(), r.top + frame.Height());
}

CRect Frame(const PictureArea& area, const CRecordingDC& picture)
{
    return area.clip.IsRectEmpty() ? picture.GetBounds() : area.clip;
}

// Shrinks d about its top-left corner to fit width x height, never
// enlarging it; the factor used (1 when it fits).
double ShrinkToFit(CRect& d, int width, int height)
{
    if (d.Width() <= 0 || d.Height() <= 0)
        return 1.0;
    const double s = std::min(static_cast<double>(width) / d.Width(), static_cast<double>(height) / d.Height());
    if (s >= 1.0)
        return 1.0;
    d.right = d.left + static_cast<int>(d.Width() * s);
    d.bottom = d.top + static_cast<int>(d.Height() * s);
    return s;
}

} // namespace

int CountPrintViews(const CZUV3Doc& doc)
{
    int n = 0;
    while (n < kMaxPrintViews && doc.m_PrintItems[n] >= 0 && (n == 0 || doc.m_PrintItems[n] != doc.m_PrintItems[n - 1]))
        ++n;
    return n;
}

int CountPrintPages(const CZUV3Doc& doc)
{
    if (doc.m_bPrintDisplayedOnly)
        return 1;
    const int cells = std::max(1, doc.m_PrintDiv[0]) * std::max(1, doc.m_PrintDiv[1]);
    const int pages = (CountPrintViews(doc) + cells - 1) / cells;
    return std::max(1, pages);
}

CRect GetPrintRect(const CZUV3Doc& doc, const CDC& dc) { return PrintableRect(doc.m_rcMargin, dc.GetCaps()); }

PictureArea GetPictureArea(const CZUV3Doc& doc, int dpiX, int dpiY)
{
    PictureArea area;
    const CRect& range = doc.m_ViewPos.m_rcPrint;
    if (range.IsRectEmpty()) {
        area.visible = CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        return area;
    }
    CRect r(MulDiv(range.left, dpiX, ScreenDpi(doc, 0)), MulDiv(range.top, dpiY, ScreenDpi(doc, 1)),
            MulDiv(range.right, dpiX, ScreenDpi(doc, 0)), MulDiv(range.bottom, dpiY, ScreenDpi(doc, 1)));
    r.NormalizeRect();
    area.visible = area.clip = r;
    return area;
}

std::unique_ptr<CRecordingDC> DrawToMetafile(CZUV3Doc& doc, CDC& dc, const PictureArea& area, bool printing)
{
    if (doc.m_ZUV.m_nNode <= 0)
        return nullptr;
    auto picture = std::make_unique<CRecordingDC>(dc);
    picture->SetAttribDC(&dc);
    picture->SetBkMode(TRANSPARENT);
    const bool clipped = !area.clip.IsRectEmpty();
    CRgn region;
    if (clipped) {
        region.CreateRectRgnIndirect(&area.clip);
        picture->SelectClipRgn(&region);
        // The picture covers the whole range.
        ScopedStock pen(*picture, WHITE_PEN);
        ScopedStock brush(*picture, NULL_BRUSH);
        picture->Rectangle(area.clip);
    }
    {
        DrawContext ctx(doc, *picture, area.visible, printing);
        DrawModel(ctx);
    }
    if (clipped)
        picture->SelectClipRgn(nullptr);
    return picture;
}

void MakePrintTextFont(const CDC& dc, CFont& font)
{
    font.CreatePointFont(kPrintTextPoints, LoadResString(strid::kFontFace), &dc);
}

void PrintSingleView(CZUV3Doc& doc, CDC& dc)
{
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX), dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    const CRect r = GetPrintRect(doc, dc);
    const PictureArea area = GetPictureArea(doc, dpiX, dpiY);
    std::unique_ptr<CRecordingDC> picture = DrawToMetafile(doc, dc, area, true);
    CRect d = picture ? Destination(r, area, *picture) : CRect(r.left, r.top, r.left, r.top);

    if (doc.m_nPageOptions & printopt::kFrameLines)
        dc.Rectangle(r);
    double s = 1.0;
    if (doc.m_nPageOptions & printopt::kShrinkToFit)
        s = ShrinkToFit(d, r.Width() - 50, r.Height() - 50);

    CFont font;
    MakePrintTextFont(dc, font);
    {
        ScopedSelect<CFont> selectFont(dc, &font);
        const CViewPos& view = doc.m_ViewPos;
        if (view.m_nGroup[CViewPos::FrameGroup] & kAxisSymbolBit) {
            CPen pen(PS_SOLID, 3, RGB(0, 0, 0));
            ScopedSelect<CPen> selectPen(dc, &pen);
            DrawContext ctx(doc, dc, r, true);
            const int a = MulDiv(100, dpiX, 254);
            ZUVDrawer(ctx).DrawAxisTriad(r.left + a, r.bottom - a);
        }
        TextAt(dc, TA_LEFT | TA_TOP, r.left, r.bottom + 1, PrintVersionLine(doc));
        if (doc.m_nPageOptions & printopt::kTitle) {
            TextAt(dc, TA_CENTER | TA_BOTTOM, r.left + r.Width() / 2, r.top, PrintTitleLine(doc));
            if (s == 1.0)
                TextAt(dc, TA_RIGHT | TA_TOP, r.right, r.bottom, CString::Formatted(L"SCALE : 1 / %i", view.m_nScale));
            if (view.m_nOutputLoad != -1) {
                const bool results = doc.m_bResults != FALSE;
                int code = -2;
                if (results && view.IsGroupActive(CViewPos::StressGroup)) {
                    static const int kStressCodes[3] = {31, 33, 35};
                    const int k = view.m_nStressComponent;
                    code = k >= 0 && k < 3 ? kStressCodes[k] : -1;
                } else if ((results && (view.IsGroupActive(CViewPos::DispGroup) ||
                                        view.IsGroupActive(CViewPos::ReactionGroup))) ||
                           view.IsGroupActive(CViewPos::LoadGroup)) {
                    code = -1;
                }
                if (code != -2)
                    TextAt(dc, TA_RIGHT | TA_BOTTOM, r.right - 10, r.top - 10, view.GetCaption(doc, code));
            }
        }
    }
    if (!picture)
        return;
    d.OffsetRect((r.Width() - d.Width()) / 2, (r.Height() - d.Height()) / 2);
    picture->Play(dc, d, Frame(area, *picture));
}

void PrintViewTiles(CZUV3Doc& doc, CDC& dc, int page, int count, const int32_t* list)
{
    const CRect r = GetPrintRect(doc, dc);
    const int columns = std::max(1, doc.m_PrintDiv[0]), rows = std::max(1, doc.m_PrintDiv[1]);
    const int cw = r.Width() / columns, ch = r.Height() / rows;
    const CViewPos kept = doc.m_ViewPos;
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX), dpiY = dc.GetDeviceCaps(LOGPIXELSY);

    CFont font;
    MakePrintTextFont(dc, font);
    {
        ScopedSelect<CFont> selectFont(dc, &font);
        if (doc.m_nPageOptions & printopt::kFrameLines) {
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
        int index = page * columns * rows;
        for (int i = 0; i < rows && index < count; ++i) {
            for (int j = 0; j < columns && index < count; ++j, ++index) {
                doc.m_ViewPos.SetDisplayMode(list[index]);
                const PictureArea area = GetPictureArea(doc, dpiX, dpiY);
                if (std::unique_ptr<CRecordingDC> picture = DrawToMetafile(doc, dc, area, true)) {
                    CRect d = Destination(r, area, *picture);
                    ShrinkToFit(d, cw - 80, ch - 80);
                    d.OffsetRect((cw - d.Width()) / 2 + j * cw, i * ch + (ch - d.Height()) / 2);
                    picture->Play(dc, d, Frame(area, *picture));
                }
                TextAt(dc, TA_CENTER | TA_BOTTOM, r.left + static_cast<int>((j + 0.5) * cw),
                       r.top + static_cast<int>((i + 1) * ch - dpiY * 10 / 254.0),
                       doc.m_ViewPos.GetCaption(doc, list[index]));
            }
        }
        if (doc.m_nPageOptions & printopt::kTitle)
            TextAt(dc, TA_CENTER | TA_BOTTOM, r.left + r.Width() / 2, r.top, PrintTitleLine(doc));
        TextAt(dc, TA_LEFT | TA_TOP, r.left, r.bottom + 1, PrintVersionLine(doc));
    }
    doc.m_ViewPos = kept;
}
