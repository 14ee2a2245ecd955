#include "framework/qt/QtFonts.h"

#include "framework/gdi/GdiObject.h"
#include "framework/qt/QtString.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace {

const QString kSerif = QStringLiteral("Noto Serif CJK JP");
const QString kSans = QStringLiteral("Noto Sans CJK JP");
const QString kMono = QStringLiteral("Noto Sans Mono CJK JP");

// Full-width Latin letters as ASCII, without blanks, in lower case, so that
// "ＭＳ 明朝", "MS明朝" and "ms 明朝" compare equal.
std::wstring Normalized(const CString& face)
{
    std::wstring out;
    for (wchar_t c : face.str()) {
        if (c >= 0xFF01 && c <= 0xFF5E)
            c = static_cast<wchar_t>(c - 0xFF01 + 0x21);
        if (c == L' ' || c == 0x3000)
            continue;
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
        out += c;
    }
    return out;
}

bool IsNotoCjk(const QString& family) { return family == kSerif || family == kSans || family == kMono; }

} // namespace

QString QtFamilyForFace(const CString& face)
{
    const std::wstring n = Normalized(face);
    if (n == L"ms明朝" || n == L"msmincho" || n == L"msp明朝" || n == L"mspmincho")
        return kSerif;
    if (n == L"msゴシック" || n == L"msgothic")
        return kMono;
    if (n == L"mspゴシック" || n == L"mspgothic" || n == L"msuigothic" || n == L"mssansserif" || n.empty())
        return kSans;
    const QString asked = ToQString(face);
    if (QFontDatabase::hasFamily(asked))
        return asked;
    return kSans;
}

QtFont QtFontFromLogFont(const LOGFONT& lf, const QPaintDevice* device)
{
    const int dpiY = device ? device->logicalDpiY() : 96;
    const QString family = QtFamilyForFace(lf.GetFaceName());
    QtFont out;
    QFont& f = out.font;
    f.setFamilies({family, kSans});
    f.setWeight(static_cast<QFont::Weight>(std::clamp(lf.lfWeight > 0 ? lf.lfWeight : FW_NORMAL, 1, 1000)));
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    // Unhinted, so that advances are those of the design at every size: half
    // and full widths stay exactly one and two halves of the character height.
    f.setHintingPreference(QFont::PreferNoHinting);
    // Text without complex scripts is not shaped: each character takes the
    // glyph the face maps it to, without kerning, as the program's own
    // platform draws. Shaping would give the CJK faces' digits in a run of
    // Latin letters contextual forms that a PDF's text cannot name, so that
    // "Version 3.7.4" would read back without its digits.
    f.setStyleStrategy(QFont::PreferNoShaping);

    int height = GetFontCharHeight(lf, dpiY);
    if (lf.lfHeight > 0 && !IsNotoCjk(family)) {
        // A cell height: the character height is the part of it the face's
        // ascent and descent leave.
        QFont probe = f;
        probe.setPixelSize(height);
        QFontMetricsF m(probe);
        if (m.height() > 0)
            height = std::max(1, static_cast<int>(std::lround(height * height / m.height())));
    }
    f.setPixelSize(height);
    if (lf.lfWidth != 0)
        f.setStretch(std::clamp(static_cast<int>(std::lround(std::abs(lf.lfWidth) * 200.0 / height)), 1, 4000));

    if (IsNotoCjk(family)) {
        out.ascent = height * 0.88;
        out.descent = height * 0.12;
    } else {
        QFontMetricsF m(f);
        out.ascent = m.ascent();
        out.descent = m.descent();
    }
    return out;
}
