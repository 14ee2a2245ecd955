#include "framework/qt/QtDC.h"

#include "framework/qt/QtString.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

bool IsPrinter(const QPaintDevice* device)
{
    // Printers and PDF writers are the paged devices.
    return dynamic_cast<const QPagedPaintDevice*>(device) != nullptr;
}

QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// Figures take the rectangle's right and bottom edges as outside: the
// outline of a one-unit pen runs on the last pixels inside.
QRect FigureRect(const CRect& r) { return QRect(r.left, r.top, r.Width() - 1, r.Height() - 1); }

QPen MakePen(const PenDesc& p, int dpi)
{
    if (p.style == PS_NULL)
        return QPen(Qt::NoPen);
    const QColor color = ToQColor(p.color);
    if (!p.geometric) {
        // One device unit wide, dashes in pixels of a 96 dpi screen so that a
        // printed dash looks as it does on the screen.
        QPen pen(color, 0);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        QList<qreal> dashes;
        switch (p.style) {
        case PS_DASH: dashes = {18, 6}; break;
        case PS_DOT: dashes = {3, 3}; break;
        case PS_DASHDOT: dashes = {9, 6, 3, 6}; break;
        case PS_DASHDOTDOT: dashes = {9, 3, 3, 3, 3, 3}; break;
        default: break;
        }
        if (!dashes.isEmpty()) {
            const qreal s = std::max(1.0, dpi / 96.0);
            for (qreal& d : dashes)
                d *= s;
            pen.setDashPattern(dashes);
        }
        return pen;
    }
    QPen pen(color, std::max(1, p.width));
    pen.setCapStyle(p.endCap == PS_ENDCAP_FLAT ? Qt::FlatCap : p.endCap == PS_ENDCAP_SQUARE ? Qt::SquareCap : Qt::RoundCap);
    pen.setJoinStyle(p.join == PS_JOIN_BEVEL ? Qt::BevelJoin : p.join == PS_JOIN_MITER ? Qt::MiterJoin : Qt::RoundJoin);
    switch (p.style) {
    case PS_DASH: pen.setStyle(Qt::DashLine); break;
    case PS_DOT: pen.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: pen.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: pen.setStyle(Qt::DashDotDotLine); break;
    default: break;
    }
    return pen;
}

QBrush MakeBrush(const BrushDesc& b)
{
    if (b.style == BS_NULL)
        return QBrush(Qt::NoBrush);
    const QColor color = ToQColor(b.color);
    if (b.style == BS_HATCHED) {
        static const Qt::BrushStyle patterns[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(color, b.hatch >= HS_HORIZONTAL && b.hatch <= HS_DIAGCROSS ? patterns[b.hatch] : Qt::SolidPattern);
    }
    return QBrush(color);
}

QPolygon ToPolygon(const CPoint* points, int count)
{
    QPolygon poly(count);
    for (int i = 0; i < count; ++i)
        poly[i] = QPoint(points[i].x, points[i].y);
    return poly;
}

} // namespace

DeviceCaps QtDeviceCaps(const QPaintDevice* device)
{
    DeviceCaps c;
    if (!device)
        return c;
    c.logPixelsX = device->logicalDpiX();
    c.logPixelsY = device->logicalDpiY();
    if (const auto* printer = dynamic_cast<const QPrinter*>(device)) {
        const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
        const QRectF page = printer->pageRect(QPrinter::DevicePixel);
        c.physicalWidth = static_cast<int>(std::lround(paper.width()));
        c.physicalHeight = static_cast<int>(std::lround(paper.height()));
        c.horzRes = static_cast<int>(std::lround(page.width()));
        c.vertRes = static_cast<int>(std::lround(page.height()));
        c.physicalOffsetX = static_cast<int>(std::lround(page.left() - paper.left()));
        c.physicalOffsetY = static_cast<int>(std::lround(page.top() - paper.top()));
    } else {
        c.horzRes = c.physicalWidth = device->width();
        c.vertRes = c.physicalHeight = device->height();
    }
    return c;
}

CQtDC::CQtDC(QPaintDevice* device) : CDC(QtDeviceCaps(device), IsPrinter(device), false), m_device(device)
{
    BeginPainting();
}

CQtDC::CQtDC(QPainter* painter)
    : CDC(QtDeviceCaps(painter ? painter->device() : nullptr), painter && IsPrinter(painter->device()), false),
      m_device(painter ? painter->device() : nullptr), m_painter(painter), m_givenPainter(true)
{
    if (IsActive()) {
        m_painter->save();
        m_hasBaseClip = m_painter->hasClipping();
        if (m_hasBaseClip)
            m_baseClip = m_painter->clipRegion();
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    }
}

CQtDC::CQtDC(QPaintDevice* device, bool printing) : CDC(QtDeviceCaps(device), printing, false), m_device(device) {}

CQtDC::~CQtDC()
{
    if (m_givenPainter) {
        if (IsActive())
            m_painter->restore();
    } else {
        EndPainting();
    }
}

bool CQtDC::IsActive() const { return m_painter && m_painter->isActive(); }

bool CQtDC::BeginPainting()
{
    if (m_givenPainter || !m_device)
        return false;
    EndPainting();
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(m_device))
        return false;
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    m_ownPainter = std::move(painter);
    m_painter = m_ownPainter.get();
    m_applied = false;
    return true;
}

void CQtDC::EndPainting()
{
    if (m_ownPainter) {
        if (m_ownPainter->isActive())
            m_ownPainter->end();
        m_ownPainter.reset();
    }
    if (!m_givenPainter)
        m_painter = nullptr;
    m_applied = false;
}

bool CQtDC::Prepare()
{
    if (!IsActive())
        return false;
    const DCState& s = GetState();
    if (!m_applied || m_penHoldsText || !(s.pen == m_pen)) {
        m_painter->setPen(MakePen(s.pen, GetCaps().logPixelsX));
        m_pen = s.pen;
        m_penHoldsText = false;
    }
    if (!m_applied || !(s.brush == m_brush)) {
        m_painter->setBrush(MakeBrush(s.brush));
        m_brush = s.brush;
    }
    if (!m_applied || s.bkMode != m_bkMode || s.bkColor != m_bkColor) {
        m_painter->setBackgroundMode(s.bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
        m_painter->setBackground(QBrush(ToQColor(s.bkColor)));
        m_bkMode = s.bkMode;
        m_bkColor = s.bkColor;
    }
    if (!m_applied || s.rop2 != m_rop) {
        const QPaintEngine* engine = m_painter->paintEngine();
        const bool rasterOps = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
        const bool blending = engine && engine->hasFeature(QPaintEngine::BlendModes);
        QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
        if (s.rop2 == R2_MASKPEN)
            mode = rasterOps ? QPainter::RasterOp_SourceAndDestination
                             : blending ? QPainter::CompositionMode_Multiply : QPainter::CompositionMode_SourceOver;
        else if (s.rop2 == R2_NOTXORPEN && rasterOps)
            mode = QPainter::RasterOp_NotSourceXorDestination;
        m_painter->setCompositionMode(mode);
        m_rop = s.rop2;
    }
    ApplyClip();
    m_applied = true;
    return true;
}

void CQtDC::ApplyClip()
{
    const DCState& s = GetState();
    if (m_applied && s.hasClip == m_hasClip && (!s.hasClip || s.clip == m_clip))
        return;
    if (s.hasClip) {
        if (m_hasBaseClip) {
            m_painter->setClipRegion(m_baseClip);
            m_painter->setClipRect(ToQRect(s.clip), Qt::IntersectClip);
        } else {
            m_painter->setClipRect(ToQRect(s.clip), Qt::ReplaceClip);
        }
    } else if (m_hasBaseClip) {
        m_painter->setClipRegion(m_baseClip);
    } else {
        m_painter->setClipping(false);
    }
    m_hasClip = s.hasClip;
    m_clip = s.clip;
}

void CQtDC::DoLine(CPoint from, CPoint to)
{
    if (Prepare())
        m_painter->drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void CQtDC::DoPolyline(const CPoint* points, int count)
{
    if (Prepare())
        m_painter->drawPolyline(ToPolygon(points, count));
}

void CQtDC::DoPolyBezier(const CPoint* points, int count)
{
    if (!Prepare())
        return;
    QPainterPath path(QPointF(points[0].x, points[0].y));
    for (int i = 1; i + 2 < count; i += 3)
        path.cubicTo(QPointF(points[i].x, points[i].y), QPointF(points[i + 1].x, points[i + 1].y),
                     QPointF(points[i + 2].x, points[i + 2].y));
    m_painter->strokePath(path, m_painter->pen());
}

void CQtDC::DoArc(const CRect& rect, CPoint start, CPoint end)
{
    if (!Prepare())
        return;
    const QRect r = FigureRect(rect);
    const double cx = r.left() + r.width() / 2.0;
    const double cy = r.top() + r.height() / 2.0;
    const double rx = r.width() / 2.0;
    const double ry = r.height() / 2.0;
    // The angle on the ellipse where the ray from the centre through the
    // point meets it, counter-clockwise from the right, y up.
    auto angleOf = [&](CPoint p) {
        const double dx = p.x - cx;
        const double dy = cy - p.y;
        if (rx > 0 && ry > 0)
            return std::atan2(dy / ry, dx / rx) * 180.0 / std::numbers::pi;
        return std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    };
    const double a1 = angleOf(start);
    double span = angleOf(end) - a1;
    while (span <= 0)
        span += 360.0;
    m_painter->drawArc(r, static_cast<int>(std::lround(a1 * 16)), static_cast<int>(std::lround(span * 16)));
}

void CQtDC::DoPolygon(const CPoint* points, int count)
{
    if (Prepare())
        m_painter->drawPolygon(ToPolygon(points, count), Qt::OddEvenFill);
}

void CQtDC::DoEllipse(const CRect& rect)
{
    if (Prepare())
        m_painter->drawEllipse(FigureRect(rect));
}

void CQtDC::DoRectangle(const CRect& rect)
{
    if (Prepare())
        m_painter->drawRect(FigureRect(rect));
}

void CQtDC::FillWith(const CRect& rect, const QBrush& brush)
{
    if (!Prepare())
        return;
    // Fills copy whatever the raster operation.
    const QPainter::CompositionMode mode = m_painter->compositionMode();
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->fillRect(ToQRect(rect), brush);
    m_painter->setCompositionMode(mode);
}

void CQtDC::DoFillRect(const CRect& rect, const BrushDesc& brush) { FillWith(rect, MakeBrush(brush)); }

void CQtDC::DoFillSolidRect(const CRect& rect, COLORREF color) { FillWith(rect, QBrush(ToQColor(color))); }

CQtDC::FontEntry& CQtDC::EntryFor(const LOGFONT& font) const
{
    for (auto& entry : m_fonts) {
        if (entry->logFont == font)
            return *entry;
    }
    if (m_fonts.size() >= 16)
        m_fonts.erase(m_fonts.begin());
    m_fonts.push_back(std::make_unique<FontEntry>(FontEntry{font, QtFontFromLogFont(font, m_device), {}}));
    return *m_fonts.back();
}

const CQtDC::ShapedText& CQtDC::Shape(FontEntry& entry, const QString& line, bool glyphs) const
{
    auto found = entry.shaped.find(line);
    if (found == entry.shaped.end()) {
        // A bound on what one pass keeps.
        constexpr qsizetype kMostShaped = 50000;
        if (entry.shaped.size() >= kMostShaped)
            entry.shaped.clear();
        ShapedText text;
        text.width = QFontMetricsF(entry.font.font).horizontalAdvance(line);
        found = entry.shaped.insert(line, std::move(text));
    }
    ShapedText& text = *found;
    if (glyphs && !text.shaped) {
        QTextLayout layout(line, entry.font.font, m_device);
        layout.beginLayout();
        QTextLine l = layout.createLine();
        layout.endLayout();
        text.runs = layout.glyphRuns();
        text.baseline = l.isValid() ? l.ascent() : 0.0;
        text.shaped = true;
    }
    return text;
}

bool CQtDC::DrawsShapedText() const
{
    const QPaintEngine* engine = m_painter ? m_painter->paintEngine() : nullptr;
    return engine && engine->type() == QPaintEngine::Raster;
}

void CQtDC::SetTextPen(COLORREF color)
{
    if (m_penHoldsText && m_textPenColor == color)
        return;
    m_painter->setPen(ToQColor(color));
    m_penHoldsText = true;
    m_textPenColor = color;
}

bool CQtDC::TextMissesDevice(int x, int y, const QRectF& box, int escapement) const
{
    if (!m_painter->worldTransform().isIdentity())
        return false;
    QRectF onDevice = box;
    if (escapement != 0)
        onDevice = QTransform::fromTranslate(x, y).rotate(-escapement / 10.0).mapRect(box);
    else
        onDevice.translate(x, y);
    QRectF area(0, 0, m_device->width(), m_device->height());
    if (GetState().hasClip)
        area = area.intersected(QRectF(ToQRect(GetState().clip)));
    return !onDevice.intersects(area);
}

void CQtDC::DoTextOut(int x, int y, const CString& text)
{
    if (!Prepare())
        return;
    const DCState& s = GetState();
    FontEntry& entry = EntryFor(s.font);
    const QtFont& f = entry.font;
    const QString line = ToQString(VisibleText(text));
    const bool glyphs = DrawsShapedText();
    const ShapedText& shaped = Shape(entry, line, glyphs);
    const double width = shaped.width;
    const TextOffset o = TextAlignOffset(s.textAlign, width, f.ascent, f.descent);
    // A line on a raster device that cannot reach a pixel of it is skipped:
    // its box widened on every side by the line's height, which takes in
    // glyphs reaching past their advance, lies outside the device or clip.
    const double h = f.ascent + f.descent;
    if (glyphs && TextMissesDevice(x, y, QRectF(o.x - h, o.y - f.ascent - h, width + 2 * h, 3 * h), s.font.lfEscapement))
        return;
    // Text is copied whatever the raster operation. An upright line is
    // placed by its offset alone; a turned one through the painter's
    // transform, which is put back afterwards. The painter's pen holds the
    // text colour until the next figure needs its own.
    const QPainter::CompositionMode mode = m_painter->compositionMode();
    if (mode != QPainter::CompositionMode_SourceOver)
        m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const bool turned = s.font.lfEscapement != 0;
    QTransform transform;
    QPointF at(o.x, o.y);
    if (turned) {
        transform = m_painter->worldTransform();
        m_painter->translate(x, y);
        m_painter->rotate(-s.font.lfEscapement / 10.0);
    } else {
        at += QPointF(x, y);
    }
    // The background box is filled here; the glyphs are drawn in the
    // painter's transparent mode, since Qt's opaque mode on a widget inside
    // a window draws them shifted by the widget's place in it, or not at all
    // when turned.
    if (s.bkMode == OPAQUE) {
        m_painter->fillRect(QRectF(at.x(), at.y() - f.ascent, width, f.ascent + f.descent), ToQColor(s.bkColor));
        m_painter->setBackgroundMode(Qt::TransparentMode);
    }
    SetTextPen(s.textColor);
    if (glyphs) {
        for (const QGlyphRun& run : shaped.runs)
            m_painter->drawGlyphRun(QPointF(at.x(), at.y() - shaped.baseline), run);
    } else {
        m_painter->setFont(f.font);
        m_painter->drawText(at, line);
    }
    if (s.bkMode == OPAQUE)
        m_painter->setBackgroundMode(Qt::OpaqueMode);
    if (turned)
        m_painter->setWorldTransform(transform);
    if (mode != QPainter::CompositionMode_SourceOver)
        m_painter->setCompositionMode(mode);
}

int CQtDC::DoDrawText(const CString& text, const CRect& rect, UINT format)
{
    const DCState& s = GetState();
    FontEntry& entry = EntryFor(s.font);
    const QtFont& f = entry.font;
    const int lineHeight = static_cast<int>(std::lround(f.ascent + f.descent));
    int height = 0;
    const auto lines = LayoutDrawText(
        text, rect, format, lineHeight,
        [&](const CString& l) { return static_cast<int>(std::lround(Shape(entry, ToQString(l), false).width)); },
        &height);
    if (!Prepare())
        return height;
    const bool glyphs = DrawsShapedText();
    // The lines stand upright in the rectangle: DrawText does not turn them
    // by the font's escapement.
    m_painter->save();
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->setBackgroundMode(Qt::TransparentMode); // as in DoTextOut
    if (!(format & DT_NOCLIP))
        m_painter->setClipRect(ToQRect(rect), m_painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    m_painter->setFont(f.font);
    m_painter->setPen(ToQColor(s.textColor));
    for (const DrawTextLine& l : lines) {
        if (s.bkMode == OPAQUE)
            m_painter->fillRect(QRect(l.topLeft.x, l.topLeft.y, l.width, lineHeight), ToQColor(s.bkColor));
        const QString line = ToQString(l.text);
        if (glyphs) {
            const ShapedText& shaped = Shape(entry, line, true);
            for (const QGlyphRun& run : shaped.runs)
                m_painter->drawGlyphRun(QPointF(l.topLeft.x, l.topLeft.y + f.ascent - shaped.baseline), run);
        } else {
            m_painter->drawText(QPointF(l.topLeft.x, l.topLeft.y + f.ascent), line);
        }
    }
    m_painter->restore();
    return height;
}

CSize CQtDC::DoGetTextExtent(const LOGFONT& font, const CString& text) const
{
    FontEntry& entry = EntryFor(font);
    const QtFont& f = entry.font;
    const double width = Shape(entry, ToQString(VisibleText(text)), false).width;
    return CSize(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(f.ascent + f.descent)));
}

void CQtDC::DoStretchBlt(const CRect& dest, const CBitmap& source, const CRect& sourceRect)
{
    if (!Prepare())
        return;
    QImage image(source.GetWidth(), source.GetHeight(), QImage::Format_RGB32);
    for (int y = 0; y < source.GetHeight(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < source.GetWidth(); ++x) {
            const COLORREF c = source.GetPixel(x, y);
            row[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
    const QPainter::CompositionMode mode = m_painter->compositionMode();
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->drawImage(ToQRect(dest), image, ToQRect(sourceRect));
    m_painter->setCompositionMode(mode);
}
