// Helpers of the Qt backend tests: images to draw on and what was drawn.
#pragma once

#include "framework/gdi/GdiTypes.h"

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// A white image at 96 dpi.
inline QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

inline COLORREF PixelAt(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// The bounding box of every pixel that is not the background.
inline QRect InkBox(const QImage& image, QRgb background = qRgb(255, 255, 255))
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The pixels of a picture inside the area that are of the background colour
// or within two pixels of one in their row or column: where text on an
// opaque background of that colour stands.
inline std::vector<QPoint> OnBackground(const QImage& image, QRgb background, QRect area = QRect())
{
    if (area.isEmpty())
        area = image.rect();
    area &= image.rect();
    const auto isBackground = [&](int x, int y) {
        return image.rect().contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) == (background & 0xFFFFFF);
    };
    std::vector<QPoint> found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            for (int d = -2; d <= 2; ++d)
                if (isBackground(x + d, y) || isBackground(x, y + d)) {
                    found.push_back(QPoint(x, y));
                    break;
                }
    return found;
}

// Whether the pixel is dark: black text, antialiased.
inline bool IsDarkPixel(const QImage& image, QPoint at)
{
    const QRgb p = image.pixel(at);
    return qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128;
}

// How many of the points are dark in the picture.
inline int DarkPixelCount(const QImage& image, const std::vector<QPoint>& points)
{
    int n = 0;
    for (const QPoint& p : points)
        n += IsDarkPixel(image, p);
    return n;
}

// Text written on an opaque background of the colour between two pictures
// of a window (a selected member's values): where the background stands in
// the later picture, inside the area, most of the text that showed there in
// the earlier one is kept (the rest was other text, now under the
// background) and nothing dark stands there that did not.
inline void ExpectTextKeptOnBackground(const QImage& before, const QImage& after, QRgb background, const QRect& area)
{
    const std::vector<QPoint> on = OnBackground(after, background, area);
    ASSERT_GT(on.size(), 500u) << "the background";
    const int shown = DarkPixelCount(before, on), dark = DarkPixelCount(after, on);
    int kept = 0;
    for (const QPoint& p : on)
        kept += IsDarkPixel(before, p) && IsDarkPixel(after, p);
    EXPECT_GT(shown, 100);
    EXPECT_GE(kept * 2, shown) << "kept " << kept << " of " << shown;
    EXPECT_GE(kept * 10, dark * 9) << kept << " of " << dark << " where they stood";
}

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "[" << r.left() << "," << r.top() << "," << r.right() + 1 << "," << r.bottom() + 1 << "]";
}

// Runs a poppler tool (poppler-utils) with an argument list; its standard
// output. A missing tool or a failed run fails the test.
inline QString RunTool(const char* tool, const QStringList& args, bool* ok)
{
    *ok = false;
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty()) {
        ADD_FAILURE() << tool << " is missing (poppler-utils)";
        return {};
    }
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << tool << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    *ok = true;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The number of pages of a PDF file (pdfinfo); -1 when it cannot be read.
inline int PageCount(const std::string& pdf)
{
    bool ok = false;
    const QString info = RunTool("pdfinfo", {QString::fromStdString(pdf)}, &ok);
    for (const QString& line : info.split('\n')) {
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}
