/*
 * Connects Qt's application object to the framework's UI layer: windows, timers, posted messages,
 * clipboard, cursors, popup menus, visual styles and PDF printing. The constructor installs the
 * backend and a poster that runs other threads' tasks in Qt's event loop, and hooks up an
 * application-wide event filter, focus changes and the dispatcher's about-to-block signal; the
 * destructor undoes these. Timers, queued tasks, message pumps, key and mouse input and focus
 * changes set m_idleDue, and OnAboutToBlock runs one idle update when the loop is about to wait.
 * The event filter holds back input from disabled windows, records held keys for GetKeyState and
 * routes accelerators to the focused window.
 */
#include "framework/qt/QtUiBackend.h"

#include "framework/qt/QtDC.h"
#include "framework/qt/QtFonts.h"
#include "framework/qt/QtPrinterDC.h"
#include "framework/qt/QtStandardDialogs.h"
#include "framework/qt/QtString.h"
#include "framework/qt/QtWindowPeers.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Resources.h"
#include "framework/ui/WinApp.h"

#include <QAbstractEventDispatcher>
#include <QBuffer>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QPrinterInfo>
#include <QScreen>
#include <QSvgGenerator>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <map>

// ---- clipboard ----

class QtClipboardStore : public ClipboardStore {
public:
    bool SetText(const CString& text) override
    {
        QGuiApplication::clipboard()->setText(ToQString(text));
        return true;
    }
    bool GetText(CString& text) override
    {
        // The clipboard may hold no data at all, so both a null pointer and data without text give
        // false and leave text untouched.
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (!data || !data->hasText())
            return false;
        text = FromQString(data->text());
        return true;
    }
    bool HasText() override
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasText();
    }
    bool Clear() override
    {
        QGuiApplication::clipboard()->clear();
        return true;
    }
    // The picture as SVG (a vector image at the recording's resolution) and
    // as a pixel image of the same size on white.
    bool SetPicture(std::unique_ptr<CRecordingDC> picture, const CRect& frame) override
    {
        // Frame is the part of the recording to play; dest has the same size at the origin, so
        // each output starts at 0,0 with the frame's width and height.
        if (!picture || frame.Width() <= 0 || frame.Height() <= 0)
            return false;
        const QSize size(frame.Width(), frame.Height());
        const CRect dest(0, 0, size.width(), size.height());
        // The recording's horizontal resolution is used for both axes of the SVG and of the pixel
        // image.
        const int dpi = picture->GetDeviceCaps(LOGPIXELSX);
        QByteArray svg;
        {
            QBuffer buffer(&svg);
            buffer.open(QIODevice::WriteOnly);
            QSvgGenerator generator;
            generator.setOutputDevice(&buffer);
            generator.setSize(size);
            generator.setViewBox(QRect(QPoint(0, 0), size));
            generator.setResolution(dpi);
            generator.setTitle(QStringLiteral("ZUV3"));
            CQtDC dc(&generator);
            picture->Play(dc, dest, frame);
        }
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Inches to metres: 96 dpi gives 96 / 0.0254 = 3779.5, rounded by the added 0.5 to 3780
        // dots per metre.
        const int dotsPerMetre = static_cast<int>(dpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        {
            CQtDC dc(&image);
            picture->Play(dc, dest, frame);
        }
        // Both forms go in one data object, so a reader takes either the SVG or the image; the
        // clipboard takes over the object once it is set.
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/svg+xml"), svg);
        data->setImageData(image);
        QGuiApplication::clipboard()->setMimeData(data);
        return true;
    }
    bool SetBitmap(const CBitmap& bitmap) override
    {
        if (bitmap.GetWidth() <= 0 || bitmap.GetHeight() <= 0)
            return false;
        // Copied pixel by pixel; qRgb makes every pixel opaque, since a COLORREF carries no alpha.
        QImage image(bitmap.GetWidth(), bitmap.GetHeight(), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const COLORREF c = bitmap.GetPixel(x, y);
                image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
            }
        QGuiApplication::clipboard()->setImage(image);
        return true;
    }
};

// ---- keys ----

UINT VirtualKeyFromQt(int key, bool keypad)
{
    // Keypad digits come first because Qt gives them the same key codes as the main-row digits:
    // keypad Key_5 becomes VK_NUMPAD0 + 5.
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return VK_NUMPAD0 + static_cast<UINT>(key - Qt::Key_0);
    // Qt's codes for A–Z and 0–9 are their ASCII values, which are also the virtual-key codes, so
    // they pass through unchanged.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<UINT>(key);
    // Both ranges are contiguous: Key_F5 becomes VK_F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    // These operators map only to the numpad codes; from the main keyboard they give 0, meaning no
    // virtual key.
    case Qt::Key_Asterisk: return keypad ? UINT(VK_MULTIPLY) : 0u;
    case Qt::Key_Plus: return keypad ? UINT(VK_ADD) : 0u;
    case Qt::Key_Minus: return keypad ? UINT(VK_SUBTRACT) : 0u;
    case Qt::Key_Period: return keypad ? UINT(VK_DECIMAL) : 0u;
    case Qt::Key_Slash: return keypad ? UINT(VK_DIVIDE) : 0u;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    default: return 0;
    }
}

namespace {

// Only Ctrl, Shift and Alt become accelerator flags; Meta and the keypad modifier are dropped.
BYTE AccelModifiers(Qt::KeyboardModifiers m)
{
    BYTE mods = 0;
    if (m & Qt::ControlModifier)
        mods |= FCONTROL;
    if (m & Qt::ShiftModifier)
        mods |= FSHIFT;
    if (m & Qt::AltModifier)
        mods |= FALT;
    return mods;
}

// Any id not listed, including the standard arrow, gives the arrow shape.
Qt::CursorShape CursorShapeOf(UINT id)
{
    switch (id) {
    case IDC_IBEAM: return Qt::IBeamCursor;
    case IDC_WAIT: return Qt::WaitCursor;
    case IDC_CROSS: return Qt::CrossCursor;
    case IDC_UPARROW: return Qt::UpArrowCursor;
    case IDC_SIZENWSE: return Qt::SizeFDiagCursor;
    case IDC_SIZENESW: return Qt::SizeBDiagCursor;
    case IDC_SIZEWE: return Qt::SizeHorCursor;
    case IDC_SIZENS: return Qt::SizeVerCursor;
    case IDC_SIZEALL: return Qt::SizeAllCursor;
    case IDC_NO: return Qt::ForbiddenCursor;
    case IDC_HAND: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

// A device context on an image of a window's size: measuring text and the
// screen's resolution outside painting.
class WindowImageDC : private QImage, public CQtDC {
public:
    // The QImage base comes first in the base list, so it is built before CQtDC receives it; the
    // max(1, …) keeps a zero-sized widget from giving a null image.
    explicit WindowImageDC(QSize size, qreal dpi)
        : QImage(std::max(1, size.width()), std::max(1, size.height()), QImage::Format_ARGB32_Premultiplied),
          CQtDC(InitImage(*this, dpi))
    {
    }

private:
    // Fills the image white and sets its dots per metre from dpi (96 dpi gives 3780) before the DC
    // is made on it.
    static QImage* InitImage(QImage& image, qreal dpi)
    {
        image.fill(Qt::white);
        int dpm = static_cast<int>(dpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return &image;
    }
};

// A print job on the drawing layer's PDF printer.
class QtPrintJob : public PrintJob {
public:
    QtPrintJob(std::unique_ptr<CQtPrinterDC> dc) : m_dc(std::move(dc)) {}
    CDC& AttribDC() override { return *m_dc; }
    // The document is started on the first page request; a failed document start or page start
    // gives null.
    CDC* StartPage() override
    {
        if (!m_started) {
            m_started = true;
            if (m_dc->StartDoc(m_title) <= 0)
                return nullptr;
        }
        return m_dc->StartPage() > 0 ? m_dc.get() : nullptr;
    }
    bool EndPage() override { return m_dc->EndPage() > 0; }
    // A job that never asked for a page ends as a success without touching the printer DC.
    bool End() override { return !m_started || m_dc->EndDoc() > 0; }
    void Abort() override
    {
        if (m_started)
            m_dc->AbortDoc();
    }
    // Set by StartPrintJob before the first page, and given to StartDoc when the document starts.
    CString m_title;

private:
    std::unique_ptr<CQtPrinterDC> m_dc;
    bool m_started = false;
};

} // namespace

// ---- the backend ----

QtUiBackend::QtUiBackend(QApplication& app) : m_app(app), m_previous(&GetUiBackend())
{
    // The standard buttons of Qt's dialogs in Japanese.
    m_translator = std::make_unique<QTranslator>();
    // Loads qtbase's Japanese translations from Qt's installed translations folder; m_japanese
    // records success so the destructor removes only a translator that was installed.
    if (m_translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(m_translator.get());
        m_japanese = true;
    }
    m_clipboard = std::make_unique<QtClipboardStore>();
    // The application-wide filter sees the events of every object before the object itself (see
    // eventFilter).
    app.installEventFilter(this);
    QObject::connect(&app, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { OnFocusChanged(old, now); });
    // Without an event dispatcher, nothing connects here and OnAboutToBlock never runs.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { OnAboutToBlock(); });
    InstallQtStandardDialogs();
    SetUiBackend(this);
    // Tasks of other threads run in Qt's event loop.
    m_previousPoster = SetUserThreadPoster([this](std::function<void()> task) {
        // A queued call runs the task in this object's thread at a later turn of the event loop;
        // m_idleDue makes an idle update follow it.
        QMetaObject::invokeMethod(
            this,
            [this, task = std::move(task)] {
                m_idleDue = true;
                task();
            },
            Qt::QueuedConnection);
    });
}

QtUiBackend::~QtUiBackend()
{
    // The previous poster is restored first so that no new task is queued to this object while it
    // is being torn down; the backend is uninstalled only if it is still the current one.
    SetUserThreadPoster(std::move(m_previousPoster));
    if (&GetUiBackend() == this)
        SetUiBackend(nullptr);
    RemoveQtStandardDialogs();
    m_app.removeEventFilter(this);
    // A QPointer gives null for a timer already deleted, and deleting null does nothing.
    for (auto& [key, timer] : m_timers)
        delete timer.data();
    if (m_japanese)
        QCoreApplication::removeTranslator(m_translator.get());
}

std::unique_ptr<WindowPeer> QtUiBackend::CreatePeer(CWnd& wnd) { return CreateQtPeer(wnd); }

int QtUiBackend::RunModalLoop(CWnd& wnd) { return QtRunModal(wnd); }

void QtUiBackend::EndModalLoop(CWnd& wnd, int result) { QtEndModal(wnd, result); }

int QtUiBackend::RunEventLoop() { return QApplication::exec(); }

void QtUiBackend::Quit(int code) { QCoreApplication::exit(code); }

void QtUiBackend::StartTimer(CWnd& wnd, UINT_PTR id, UINT milliseconds)
{
    // Starting an id again for the same window replaces its timer.
    StopTimer(wnd, id);
    auto* timer = new QTimer(this);
    // A UINT can exceed int's range: 0xFFFFFFFF ms is clamped to 2147483647.
    timer->setInterval(static_cast<int>(std::min<UINT>(milliseconds, 0x7FFFFFFF)));
    CWnd* target = &wnd;
    // The serial is taken now and compared at each timeout; when the address no longer reports the
    // same serial, the dispatch is skipped.
    uint64_t serial = CWnd::SerialOf(&wnd);
    QObject::connect(timer, &QTimer::timeout, this, [this, target, serial, id] {
        if (CWnd::SerialOf(target) != serial)
            return;
        m_idleDue = true;
        target->DispatchTimer(id);
    });
    timer->start();
    m_timers[{&wnd, id}] = timer;
}

void QtUiBackend::StopTimer(CWnd& wnd, UINT_PTR id)
{
    auto it = m_timers.find({&wnd, id});
    if (it == m_timers.end())
        return;
    if (it->second) {
        it->second->stop();
        // deleteLater rather than delete: StopTimer can be reached from the timer's own timeout
        // handler, and the sender must outlive its emission.
        it->second->deleteLater();
    }
    m_timers.erase(it);
}

void QtUiBackend::MessagesPosted()
{
    // Posts made before the queued pump runs share that one pump.
    if (m_pumpQueued)
        return;
    m_pumpQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before pumping, so a message posted while the pump runs queues
            // another pump.
            m_pumpQueued = false;
            m_idleDue = true;
            PumpPostedMessages();
        },
        Qt::QueuedConnection);
}

void QtUiBackend::PumpWaitingMessages()
{
    // Qt's pending events run first, then the framework's posted messages.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    PumpPostedMessages();
}

void QtUiBackend::UpdateWindow(CWnd& wnd)
{
    if (WindowPeer* peer = wnd.GetPeer())
        peer->UpdateNow();
}

short QtUiBackend::GetKeyState(int vk)
{
    // Modifiers and mouse buttons are read from Qt at the moment of the call; other keys come from
    // m_keysDown, which the event filter keeps.
    Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    bool down = false;
    switch (vk) {
    case VK_SHIFT: down = mods & Qt::ShiftModifier; break;
    case VK_CONTROL: down = mods & Qt::ControlModifier; break;
    case VK_MENU: down = mods & Qt::AltModifier; break;
    case VK_LBUTTON: down = buttons & Qt::LeftButton; break;
    case VK_RBUTTON: down = buttons & Qt::RightButton; break;
    case VK_MBUTTON: down = buttons & Qt::MiddleButton; break;
    default: down = m_keysDown.count(vk) != 0; break;
    }
    // Only the high "down" bit is set; the low toggle bit is never set, so CapsLock reports only
    // whether it is held.
    return down ? static_cast<short>(0x8000) : 0;
}

CPoint QtUiBackend::GetCursorPos()
{
    QPoint p = QCursor::pos();
    return CPoint(p.x(), p.y());
}

void QtUiBackend::CancelComposition()
{
    if (QInputMethod* im = QGuiApplication::inputMethod())
        im->reset();
}

void QtUiBackend::SetCursor(UINT cursor)
{
    // The target is the widget that last forwarded a mouse event; without one, the call does
    // nothing.
    QWidget* target = QtCursorTarget();
    if (!target)
        return;
    const CursorPicture* picture = FindCursorPicture(cursor);
    // A picture with no drawing function or no area falls back to a stock Qt shape.
    if (!picture || !picture->draw || picture->size.cx <= 0 || picture->size.cy <= 0) {
        target->setCursor(QCursor(CursorShapeOf(ResolveCursor(cursor))));
        return;
    }
    // Each picture is drawn once; a picture registered again is a new entry.
    static std::map<const CursorPicture*, QCursor> drawn;
    auto it = drawn.find(picture);
    if (it == drawn.end()) {
        QImage image(picture->size.cx, picture->size.cy, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            CQtDC dc(&image);
            // Transparent background mode keeps the gaps around drawn text transparent in the
            // cursor image.
            dc.SetBkMode(TRANSPARENT);
            picture->draw(dc);
        }
        // The cache keeps the built cursor with the picture's hot spot for the rest of the
        // program.
        it = drawn.emplace(picture, QCursor(QPixmap::fromImage(image), picture->hotSpot.x, picture->hotSpot.y)).first;
    }
    target->setCursor(it->second);
}

CRect QtUiBackend::GetDesktopRect()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return UiBackend::GetDesktopRect();
    // Available geometry leaves out taskbars and docks; right and bottom are left + width and top
    // + height, one past the last pixel.
    QRect r = screen->availableGeometry();
    return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

UINT QtUiBackend::TrackPopupMenu(CMenu& menu, UINT, CPoint screen, CWnd* owner)
{
    // The popup is built item by item; its submenus update when they open.
    QMenu popup(QtClientWidget(owner));
    // The flags are ignored; chosen stays 0 when the popup closes without a command.
    UINT chosen = 0;
    // Held in a std::function so that it can call itself for submenus and be called again from
    // their aboutToShow handlers.
    std::function<void(QMenu*, CMenu&)> fill = [&](QMenu* target, CMenu& source) {
        for (int i = 0; i < source.GetMenuItemCount(); ++i) {
            const CMenu::Item* item = source.GetItem(i);
            if (item->flags & MF_SEPARATOR) {
                target->addSeparator();
            } else if (item->popup) {
                QMenu* sub = target->addMenu(ToQString(item->text));
                sub->setEnabled(!(item->flags & (MF_GRAYED | MF_DISABLED)));
                CMenu* subMenu = item->popup.get();
                UINT index = static_cast<UINT>(i);
                // At each opening the owner's OnInitMenuPopup updates the CMenu first, and the
                // submenu is then rebuilt from it; the by-reference captures hold because exec
                // below returns before TrackPopupMenu does.
                QObject::connect(sub, &QMenu::aboutToShow, sub, [&, sub, subMenu, index] {
                    if (owner && CWnd::IsLive(owner))
                        owner->OnInitMenuPopup(subMenu, index, FALSE);
                    sub->clear();
                    fill(sub, *subMenu);
                });
                // Filled now as well, so the submenu has items before it first opens.
                fill(sub, *subMenu);
            } else {
                QAction* a = target->addAction(ToQString(item->text));
                a->setEnabled(!(item->flags & (MF_GRAYED | MF_DISABLED)));
                if (item->flags & MF_CHECKED) {
                    a->setCheckable(true);
                    a->setChecked(true);
                }
                UINT id = item->id;
                // The connection's context is the popup, so the handler goes with it.
                QObject::connect(a, &QAction::triggered, &popup, [&chosen, id] { chosen = id; });
            }
        }
    };
    fill(&popup, menu);
    // exec runs a local event loop until the popup closes.
    popup.exec(QPoint(screen.x, screen.y));
    return chosen;
}

ClipboardStore* QtUiBackend::Clipboard() { return m_clipboard.get(); }

bool QtUiBackend::ApplyVisualStyle(int style)
{
    // Indexes outside the table change nothing.
    if (style < 0 || style >= VisualStyleCount)
        return false;
    // Each look: Qt's style, and the window and highlight colours of its
    // palette (0: the style's own palette).
    struct Look {
        const char* qtStyle;
        QRgb window;
        QRgb highlight;
        bool dark;
    };
    // A window colour of 0 keeps the style's standard palette; otherwise Window and Button take
    // it, and a dark look also turns the text white.
    static const Look looks[VisualStyleCount] = {
        {"Windows", 0, 0, false},                   // the classic flat look
        {"Fusion", 0xFFF0F0F0, 0xFF316AC5, false},  // office, plain
        {"Windows", 0xFFECE9D8, 0xFF316AC5, false}, // warm grey desktop
        {"Fusion", 0xFFDCE6F4, 0xFF4A7EBB, false},  // office, blue tint
        {"Fusion", 0xFFEEEDE5, 0xFF3399FF, false},  // studio, light
        {"Fusion", 0, 0, false},                    // studio, the default look
        {"Fusion", 0, 0, false},
        {"Fusion", 0, 0, false},
        {"Fusion", 0, 0, false},
        {"Fusion", 0, 0, false},
        {"Fusion", 0xFFC4D8F0, 0xFF3C6EB4, false},  // blue
        {"Fusion", 0xFF3A3A3A, 0xFF6A8CC8, true},   // black
        {"Fusion", 0xFFD8DCE4, 0xFF5A7BA8, false},  // silver
        {"Fusion", 0xFFCFE7EC, 0xFF2F8FA8, false},  // aqua
        {"Fusion", 0xFFF5F6F7, 0xFF3399FF, false},  // a recent desktop
    };
    const Look& look = looks[style];
    // A style name this Qt build lacks falls back to Fusion; if Fusion is missing too, nothing
    // changes and false is returned.
    QStyle* qtStyle = QStyleFactory::create(QString::fromLatin1(look.qtStyle));
    if (!qtStyle)
        qtStyle = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!qtStyle)
        return false;
    QApplication::setStyle(qtStyle);
    QPalette palette = qtStyle->standardPalette();
    if (look.window) {
        QColor window = QColor::fromRgb(look.window);
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::Button, window);
        palette.setColor(QPalette::Highlight, QColor::fromRgb(look.highlight));
        if (look.dark) {
            palette.setColor(QPalette::WindowText, Qt::white);
            palette.setColor(QPalette::ButtonText, Qt::white);
            palette.setColor(QPalette::Base, QColor(0x26, 0x26, 0x26));
            palette.setColor(QPalette::Text, Qt::white);
        }
    }
    QApplication::setPalette(palette);
    return true;
}

CSize QtUiBackend::DialogBaseUnits(const CString& face, int points)
{
    QFont font(QtFamilyForFace(face));
    font.setPointSize(std::max(1, points));
    QFontMetrics metrics(font);
    // The average width of the Latin letters, and the line height.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average letter width, halved and rounded: if the 52 letters measure 364 px, 364 / 26 =
    // 14 and (14 + 1) / 2 = 7.
    int width = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    return CSize(std::max(1, width), std::max(1, metrics.height()));
}

bool QtUiBackend::GrabClientArea(CWnd& wnd, CBitmap& bitmap)
{
    QWidget* widget = QtClientWidget(&wnd);
    if (!widget)
        return false;
    // grab renders the widget into a pixmap; RGB32 drops alpha so each pixel converts straight to
    // a COLORREF.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return false;
    std::vector<COLORREF> pixels;
    pixels.reserve(static_cast<size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            pixels.push_back(RGB(qRed(p), qGreen(p), qBlue(p)));
        }
    // The bitmap's previous contents are released before the pixels, copied row by row, are handed
    // over.
    bitmap.DeleteObject();
    return bitmap.CreateBitmap(image.width(), image.height(), pixels.data()) != FALSE;
}

std::unique_ptr<CDC> QtUiBackend::CreateWindowDC(CWnd& wnd)
{
    QWidget* widget = QtClientWidget(&wnd);
    // With no widget, a 1 × 1 image at 96 dpi still gives a usable DC for measuring.
    QSize size = widget ? widget->size() : QSize(1, 1);
    qreal dpi = widget ? widget->logicalDpiY() : 96;
    return std::make_unique<WindowImageDC>(size, dpi);
}

bool QtUiBackend::GetDefaultPrinter(PrinterSettings& settings)
{
    // The drawing layer prints to PDF, which is always there.
    settings = PrinterSettings();
    // Without a default printer the name stays empty and the call still succeeds.
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull())
        settings.printerName = FromQString(info.printerName());
    return true;
}

bool QtUiBackend::GetPrinterCaps(const PrinterSettings& settings, DeviceCaps& caps)
{
    QPageLayout layout = QtPageLayoutFor(settings);
    // A printer DC with no file is made only to read its capabilities, at the same 600 that
    // StartPrintJob passes.
    auto dc = std::make_unique<CQtPrinterDC>(CString(), 600, layout);
    caps = dc->GetCaps();
    return true;
}

std::unique_ptr<PrintJob> QtUiBackend::StartPrintJob(const PrinterSettings& settings, const CString& title)
{
    CString file = settings.outputFile;
    if (file.IsEmpty()) {
        // Pages go to a PDF file the user names.
        SaveFileRequest request;
        // Suggests the documents folder with the title as the file name, or a fixed default name
        // when the title is empty; a cancelled request ends without a job.
        request.initialPath = GetDocumentsFolder() + (title.IsEmpty() ? CString(L"印刷") : title) + L".pdf";
        request.defaultExtension = L"pdf";
        request.filter = L"PDF(*.pdf)|*.pdf||";
        if (!AskSaveFileName(request, file))
            return nullptr;
    }
    // The layout comes from the same settings as GetPrinterCaps, so the measured capabilities
    // match the pages printed.
    auto job = std::make_unique<QtPrintJob>(std::make_unique<CQtPrinterDC>(file, 600, QtPageLayoutFor(settings)));
    job->m_title = title;
    return job;
}

QWidget* QtUiBackend::WidgetOf(const CWnd* wnd) { return QtClientWidget(wnd); }
CWnd* QtUiBackend::WndOf(const QWidget* widget) { return QtWindowOf(widget); }
void QtUiBackend::SetCursorTarget(QWidget* widget) { QtSetCursorTarget(widget); }

void QtUiBackend::OnFocusChanged(QWidget*, QWidget* now)
{
    m_idleDue = true;
    // A widget that belongs to no framework window gives null here.
    CWnd* wnd = now ? QtWindowOf(now) : nullptr;
    // Focus in a widget of no framework window (a standard dialog) takes it
    // out of the program's windows.
    CWnd::NoteFocus(wnd && CWnd::IsLive(wnd) ? wnd : nullptr);
}

void QtUiBackend::OnAboutToBlock()
{
    // m_inIdle keeps the update from nesting if the loop blocks again while it runs.
    if (!m_idleDue || m_inIdle)
        return;
    m_inIdle = true;
    // Cleared before the update, so input or timers during it request one more pass.
    m_idleDue = false;
    RunIdleUpdate();
    m_inIdle = false;
}

namespace {

// The user's input to a widget: buttons, moves, wheel, keys, menus, drops.
bool IsUserInput(QEvent::Type type)
{
    // Enter and hover events count too, so a disabled window does not react to the pointer passing
    // over it.
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

bool QtUiBackend::eventFilter(QObject* watched, QEvent* event)
{
    // The window that holds the widget, not the widget itself, decides; a key release still clears
    // m_keysDown, so a key pressed before the window was disabled does not stay down.
    if (IsUserInput(event->type()) && watched->isWidgetType() &&
        !QtWindowTakesInput(static_cast<QWidget*>(watched))) {
        // A disabled window of the program takes none of the user's input:
        // a key it swallows is no shortcut of Qt's either, a drag is refused.
        if (event->type() == QEvent::KeyRelease)
            m_keysDown.erase(static_cast<int>(VirtualKeyFromQt(static_cast<QKeyEvent*>(event)->key(), false)));
        // Returning true drops the event; a drag is marked refused so that its source shows a
        // refusal, while every other event is marked handled.
        const bool drag =
            event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop;
        event->setAccepted(!drag);
        return true;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
        auto* ke = static_cast<QKeyEvent*>(event);
        m_idleDue = true;
        // Auto-repeat presses are not recorded again; the code is taken without keypad so that
        // press and release store the same value (keypad 5 is '5' both times).
        if (event->type() == QEvent::KeyPress && !ke->isAutoRepeat())
            m_keysDown.insert(static_cast<int>(VirtualKeyFromQt(ke->key(), false)));
        CWnd* focus = CWnd::GetFocus();
        // Accelerators apply only to keys aimed at widgets of framework windows while a framework
        // window has the focus; other keys go on to Qt.
        if (!focus || !watched->isWidgetType() || QtWindowOf(static_cast<QWidget*>(watched)) == nullptr)
            break;
        // Here the keypad matters, so an accelerator on VK_NUMPAD5 differs from one on the
        // main-row 5.
        UINT vk = VirtualKeyFromQt(ke->key(), (ke->modifiers() & Qt::KeypadModifier) != 0);
        BYTE mods = AccelModifiers(ke->modifiers());
        if (!vk || !CWnd::FindAccelerator(focus, vk, mods))
            break;
        // After the override is accepted, the same key comes back as a KeyPress and passes through
        // this case again, where the accelerator runs.
        if (event->type() == QEvent::ShortcutOverride) {
            // The key is ours: Qt delivers it as a key press, not a shortcut.
            event->accept();
            return false;
        }
        // Returning true keeps the key from the widget it was aimed at.
        CWnd::TranslateAccelerator(focus, vk, mods);
        return true;
    }
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (!ke->isAutoRepeat())
            m_keysDown.erase(static_cast<int>(VirtualKeyFromQt(ke->key(), false)));
        m_idleDue = true;
        break;
    }
    // Presses, releases and the wheel ask for an idle update; plain mouse moves do not.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        m_idleDue = true;
        break;
    case QEvent::WindowActivate: {
        // A disabled window that the window system activates (the user
        // clicked it) hands the activation on to the window that holds its
        // input, so that the keys go there.
        auto* window = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
        // Only a disabled top-level window passes its activation on; the handover is queued so
        // that it runs after Qt has finished the current activation.
        if (window && window->isWindow() && !QtWindowTakesInput(window)) {
            QPointer<QWidget> holder = QtWindowHoldingInput(window);
            // The QPointer turns null if the holder is deleted before the queued call runs, and
            // the call checks it again.
            if (holder)
                QMetaObject::invokeMethod(
                    this,
                    [holder] {
                        if (holder && holder->isVisible()) {
                            holder->raise();
                            holder->activateWindow();
                        }
                    },
                    Qt::QueuedConnection);
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
