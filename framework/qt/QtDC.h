// The device context on Qt: one QPainter that draws on a widget, an image,
// a picture or a printer, in the device's pixels. Resolution and page come
// from the paint device (a QPrinter's page and printable area included).
// Lines and fills are drawn without antialiasing, as on the screens the
// program was made for; text is antialiased. Fonts map through QtFonts.h.
// R2_MASKPEN and R2_NOTXORPEN need a raster device (images, widgets); on
// vector devices (PDF) the mask pen multiplies, which gives the same tint.
#pragma once

#include "framework/gdi/DC.h"
#include "framework/qt/QtFonts.h"

#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QRegion>

#include <memory>
#include <vector>

class QPaintDevice;

// What a Qt paint device offers as device capabilities.
DeviceCaps QtDeviceCaps(const QPaintDevice* device);

class CQtDC : public CDC {
public:
    // Draws on the device with a painter of its own, begun here and ended
    // when the device context ends (an image, a picture, a widget inside its
    // paint event).
    explicit CQtDC(QPaintDevice* device);
    // Draws with a painter that is running (a widget's paint event); the
    // painter is given back in the state it had.
    explicit CQtDC(QPainter* painter);
    ~CQtDC() override;

    QPainter* GetPainter() const { return m_painter; }
    // False when there is no running painter to draw with; drawing calls
    // then draw nothing.
    bool IsActive() const;

protected:
    // A device context for the device that does not paint yet (a printer
    // before its document starts).
    CQtDC(QPaintDevice* device, bool printing);
    bool BeginPainting();
    void EndPainting();

    void DoLine(CPoint from, CPoint to) override;
    void DoPolyline(const CPoint* points, int count) override;
    void DoPolyBezier(const CPoint* points, int count) override;
    void DoArc(const CRect& rect, CPoint start, CPoint end) override;
    void DoPolygon(const CPoint* points, int count) override;
    void DoEllipse(const CRect& rect) override;
    void DoRectangle(const CRect& rect) override;
    void DoFillRect(const CRect& rect, const BrushDesc& brush) override;
    void DoFillSolidRect(const CRect& rect, COLORREF color) override;
    void DoTextOut(int x, int y, const CString& text) override;
    int DoDrawText(const CString& text, const CRect& rect, UINT format) override;
    CSize DoGetTextExtent(const LOGFONT& font, const CString& text) const override;
    void DoStretchBlt(const CRect& dest, const CBitmap& source, const CRect& sourceRect) override;

private:
    // Brings the painter to the state of the next call: pen, brush,
    // background, raster operation and clip.
    bool Prepare();
    void ApplyClip();
    // A font made for the device, with the lines shaped in it so far.
    struct ShapedText {
        double width = 0;
        bool shaped = false;   // runs and baseline made
        QList<QGlyphRun> runs; // placed with the baseline at y = baseline
        double baseline = 0;
    };
    struct FontEntry {
        LOGFONT logFont;
        QtFont font;
        QHash<QString, ShapedText> shaped;
    };
    FontEntry& EntryFor(const LOGFONT& font) const;
    const QtFont& FontFor(const LOGFONT& font) const { return EntryFor(font).font; }
    // The width of a line in the font and, when asked, its glyphs, made
    // once per device context: passes draw the same labels many times.
    const ShapedText& Shape(FontEntry& entry, const QString& line, bool glyphs) const;
    // Raster devices draw text from shaped glyphs; printers and pictures
    // keep the text itself, so that a PDF holds searchable text.
    bool DrawsShapedText() const;
    void FillWith(const CRect& rect, const QBrush& brush);
    // True when the box (a line's extent about its reference point (x, y),
    // turned by the escapement with it) lies wholly outside the device and
    // the clip; false whenever the painter has a transform of its own.
    bool TextMissesDevice(int x, int y, const QRectF& box, int escapement) const;
    // Gives the painter's pen the text colour, unless it holds it already.
    void SetTextPen(COLORREF color);

    QPaintDevice* m_device = nullptr;
    QPainter* m_painter = nullptr;
    std::unique_ptr<QPainter> m_ownPainter;
    bool m_givenPainter = false;
    QRegion m_baseClip;       // the clip of a given painter, which ours narrows
    bool m_hasBaseClip = false;

    // What the painter holds, so that it changes only when the state does.
    bool m_applied = false;
    PenDesc m_pen;
    bool m_penHoldsText = false; // the pen was last set to the text colour
    COLORREF m_textPenColor = 0;
    BrushDesc m_brush;
    int m_bkMode = 0;
    COLORREF m_bkColor = 0;
    int m_rop = 0;
    bool m_hasClip = false;
    CRect m_clip;

    mutable std::vector<std::unique_ptr<FontEntry>> m_fonts; // the last fonts used
};
