#include "framework/qt/QtWindowPeers.h"

#include "framework/qt/QtDC.h"
#include "framework/qt/QtFonts.h"
#include "framework/qt/QtGLWidget.h"
#include "framework/qt/QtString.h"
#include "framework/qt/QtUiBackend.h"
#include "framework/ui/DynamicSplitter.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Frame.h"
#include "framework/ui/PropertySheet.h"
#include "framework/ui/TreeCtrl.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QHash>
#include <QInputMethodEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QTimer>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidgetAction>

#include <algorithm>
#include <functional>

class QtPeer;

namespace {

QHash<const QWidget*, CWnd*>& WidgetWindows()
{
    static QHash<const QWidget*, CWnd*> map;
    return map;
}

QHash<const CWnd*, QtPeer*>& WindowPeers()
{
    static QHash<const CWnd*, QtPeer*> map;
    return map;
}

QPointer<QWidget>& CursorTarget()
{
    static QPointer<QWidget> target;
    return target;
}

QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// A control's text with the mnemonic marks of a plain label removed ("&&"
// stands for "&").
QString PlainText(const CString& text)
{
    QString in = ToQString(text), out;
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] == u'&' && i + 1 < in.size()) {
            ++i;
            out += in[i];
        } else if (in[i] != u'&') {
            out += in[i];
        }
    }
    return out;
}

} // namespace

UINT QtMouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

void QtSetCursorTarget(QWidget* widget) { CursorTarget() = widget; }
QWidget* QtCursorTarget() { return CursorTarget(); }

// ---- event forwarding of drawn windows (views, dialogs, generic windows) ----

namespace {

bool ForwardMouse(CWnd& wnd, QWidget* widget, QEvent* event)
{
    auto* me = static_cast<QMouseEvent*>(event);
    CPoint p(static_cast<int>(me->position().x()), static_cast<int>(me->position().y()));
    UINT flags = QtMouseFlags(me->buttons(), me->modifiers());
    CWnd::MouseAction action;
    bool left = me->button() == Qt::LeftButton, right = me->button() == Qt::RightButton,
         middle = me->button() == Qt::MiddleButton;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!left && !right && !middle)
            return false;
        action = left ? CWnd::MouseAction::LButtonDown
               : right ? CWnd::MouseAction::RButtonDown
                       : CWnd::MouseAction::MButtonDown;
        break;
    case QEvent::MouseButtonRelease:
        if (!left && !right && !middle)
            return false;
        flags = QtMouseFlags(me->buttons(), me->modifiers());
        action = left ? CWnd::MouseAction::LButtonUp : right ? CWnd::MouseAction::RButtonUp : CWnd::MouseAction::MButtonUp;
        break;
    case QEvent::MouseButtonDblClick:
        if (!left && !right)
            return false;
        action = left ? CWnd::MouseAction::LButtonDblClk : CWnd::MouseAction::RButtonDblClk;
        break;
    case QEvent::MouseMove:
        action = CWnd::MouseAction::Move;
        break;
    default:
        return false;
    }
    QtSetCursorTarget(widget);
    // A captured mouse reports to the capturing window in its coordinates.
    CWnd* target = &wnd;
    if (CWnd* capture = CWnd::GetCapture(); capture && capture != &wnd) {
        wnd.ClientToScreen(&p);
        capture->ScreenToClient(&p);
        target = capture;
    }
    target->DispatchMouse(action, flags, p);
    return true;
}

bool ForwardWheel(CWnd& wnd, QWheelEvent* event)
{
    CPoint p(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
    int delta = event->angleDelta().y();
    if (delta == 0)
        return false;
    wnd.DispatchMouse(CWnd::MouseAction::Wheel, QtMouseFlags(event->buttons(), event->modifiers()), p,
                      static_cast<short>(std::clamp(delta, -32768, 32767)));
    return true;
}

// A key for the window; false when its handler left it to the default.
bool ForwardKey(CWnd& wnd, QKeyEvent* event, bool down)
{
    UINT vk = VirtualKeyFromQt(event->key(), (event->modifiers() & Qt::KeypadModifier) != 0);
    bool consumed = false;
    if (vk) {
        UINT flags = event->isAutoRepeat() && down ? 0x4000 : 0;
        consumed = !wnd.DispatchKey(down, vk, 1, flags);
    }
    if (!down || !CWnd::IsLive(&wnd))
        return consumed;
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !event->text().isEmpty()) {
        bool charConsumed = true;
        for (QChar c : event->text())
            if (c.unicode() >= 0x20 || c == u'\r' || c == u'\b' || c == u'\x1b' || c == u'\t')
                charConsumed = !wnd.DispatchChar(c.unicode(), 1, 0) && charConsumed;
        consumed = consumed || charConsumed;
    }
    return consumed;
}

// Whether a key event came up to the widget from a control inside it that
// has the focus and left the key alone. Such a key is the control's: the
// window that holds the control never sees it (a cell editor's Shift must
// not reach its grid).
bool KeyFromChildControl(const QWidget* widget, std::initializer_list<const QWidget*> own = {})
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == widget || !widget->isAncestorOf(focus))
        return false;
    for (const QWidget* w : own)
        if (focus == w)
            return false;
    return true;
}

// Mouse buttons, moves and the wheel of a widget that shows a window; true
// when the event went to the window.
bool ForwardPointer(CWnd& wnd, QWidget* widget, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return ForwardMouse(wnd, widget, e);
    case QEvent::Wheel:
        return ForwardWheel(wnd, static_cast<QWheelEvent*>(e));
    default:
        return false;
    }
}

void PaintWindow(CWnd& wnd, QWidget* widget)
{
    QPainter painter(widget);
    CQtDC dc(&painter);
    wnd.DispatchPaint(&dc);
}

// The client area of drawn windows: it forwards its events.
class ClientWidget : public QWidget {
public:
    ClientWidget(CWnd& wnd, QWidget* parent) : QWidget(parent), m_wnd(&wnd)
    {
        setMouseTracking(true);
        setContextMenuPolicy(Qt::PreventContextMenu);
    }
    void Detach() { m_wnd = nullptr; }

protected:
    bool event(QEvent* e) override
    {
        if (!m_wnd || !CWnd::IsLive(m_wnd))
            return QWidget::event(e);
        if (ForwardPointer(*m_wnd, this, e))
            return true;
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && !KeyFromChildControl(this) &&
            ForwardKey(*m_wnd, static_cast<QKeyEvent*>(e), e->type() == QEvent::KeyPress)) {
            e->accept();
            return true;
        }
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent*) override
    {
        if (m_wnd && CWnd::IsLive(m_wnd))
            PaintWindow(*m_wnd, this);
    }

private:
    CWnd* m_wnd;
};

// A scroll bar of a view. Every scroll it starts ends when the user lets go:
// a step or page scroll (a click on an arrow or in the trough, held or not)
// when the button is released, a key's scroll when the key is released, a
// turn of the wheel over the bar at once. The thumb's drag ends when the
// thumb is released (sliderReleased).
class ViewScrollBar : public QScrollBar {
public:
    ViewScrollBar(Qt::Orientation orientation, std::function<void()> end)
        : QScrollBar(orientation), m_end(std::move(end))
    {
    }
    // A scroll action ran; its end is owed.
    void Started() { m_open = true; }
    // The scroll has ended (the thumb was released).
    void Ended() { m_open = false; }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        m_open = false;
        QScrollBar::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QScrollBar::mouseReleaseEvent(e);
        if (!(e->buttons() & (Qt::LeftButton | Qt::MiddleButton)))
            End();
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        QScrollBar::keyReleaseEvent(e);
        if (!e->isAutoRepeat())
            End();
    }
    void wheelEvent(QWheelEvent* e) override
    {
        QScrollBar::wheelEvent(e);
        End();
    }

private:
    void End()
    {
        if (m_open) {
            m_open = false;
            m_end();
        }
    }
    std::function<void()> m_end;
    bool m_open = false;
};

// The host of a view: the view's client area with its scroll bars.
class ViewHost : public QAbstractScrollArea {
public:
    ViewHost(CWnd& wnd, QWidget* parent) : QAbstractScrollArea(parent), m_wnd(&wnd)
    {
        viewport()->setMouseTracking(true);
        viewport()->setAutoFillBackground(true);
        QPalette pal = viewport()->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::Base, Qt::white);
        viewport()->setPalette(pal);
        setFocusPolicy(Qt::StrongFocus);
        setContextMenuPolicy(Qt::PreventContextMenu);
        setFrameShape(QFrame::NoFrame);
        // Whether the window takes text from an input method is its answer
        // to the queries (QueryInputMethod).
        setAttribute(Qt::WA_InputMethodEnabled, true);
        for (int bar : {SB_HORZ, SB_VERT}) {
            auto* sb = new ViewScrollBar(bar == SB_HORZ ? Qt::Horizontal : Qt::Vertical, [this, bar] {
                if (m_wnd && CWnd::IsLive(m_wnd)) {
                    m_wnd->DispatchScroll(bar, SB_ENDSCROLL, 0);
                    SyncBars();
                }
            });
            if (bar == SB_HORZ)
                setHorizontalScrollBar(sb);
            else
                setVerticalScrollBar(sb);
            QObject::connect(sb, &QAbstractSlider::actionTriggered, sb, [this, sb, bar](int action) {
                OnBarAction(sb, bar, action);
            });
            QObject::connect(sb, &QAbstractSlider::sliderReleased, sb, [this, sb, bar] {
                sb->Ended();
                if (m_wnd && CWnd::IsLive(m_wnd)) {
                    m_wnd->DispatchScroll(bar, SB_THUMBPOSITION, sb->sliderPosition());
                    m_wnd->DispatchScroll(bar, SB_ENDSCROLL, 0);
                    SyncBars();
                }
            });
        }
    }
    void Detach() { m_wnd = nullptr; }

    // Part of the client area is to be painted again: the GL widget as a
    // whole while the window paints with GL, else the viewport's part.
    void InvalidateClient(const QRect& rect)
    {
        if (m_wnd && CWnd::IsLive(m_wnd) && ShowGL())
            m_gl->update();
        else
            viewport()->update(rect);
    }
    bool GrabGL(std::vector<uint8_t>& png)
    {
        return m_wnd && CWnd::IsLive(m_wnd) && ShowGL() && m_gl->GrabPng(png);
    }
    void RepaintClient()
    {
        if (m_wnd && CWnd::IsLive(m_wnd) && ShowGL())
            m_gl->repaint();
        else
            viewport()->repaint();
    }

    void SyncBars()
    {
        if (!m_wnd || !CWnd::IsLive(m_wnd))
            return;
        for (int bar : {SB_HORZ, SB_VERT}) {
            QScrollBar* sb = bar == SB_HORZ ? horizontalScrollBar() : verticalScrollBar();
            SCROLLINFO si;
            m_wnd->GetScrollInfo(bar, &si);
            QSignalBlocker block(sb);
            int last = si.nMax - (si.nPage > 0 ? static_cast<int>(si.nPage) - 1 : 0);
            sb->setRange(si.nMin, std::max(si.nMin, last));
            sb->setPageStep(std::max(1, static_cast<int>(si.nPage)));
            sb->setSingleStep(1);
            sb->setSliderPosition(si.nPos);
            sb->setValue(si.nPos);
            Qt::ScrollBarPolicy policy = m_wnd->IsScrollBarShown(bar) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
            if (bar == SB_HORZ)
                setHorizontalScrollBarPolicy(policy);
            else
                setVerticalScrollBarPolicy(policy);
        }
    }

protected:
    bool viewportEvent(QEvent* e) override
    {
        if (!m_wnd || !CWnd::IsLive(m_wnd))
            return QAbstractScrollArea::viewportEvent(e);
        if (e->type() == QEvent::MouseButtonPress && !hasFocus())
            setFocus(Qt::MouseFocusReason);
        if (ForwardPointer(*m_wnd, viewport(), e))
            return true;
        if (e->type() == QEvent::Paint) {
            // A render display paints in its GL widget over the viewport.
            // The widget is made, shown or hidden outside painting: a
            // change of the children while Qt paints them would break it.
            const bool wanted = m_wnd->PaintsWithGL();
            const bool shown = m_gl && m_gl->isVisible();
            if (wanted && shown)
                return true;
            if (wanted != shown)
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (m_wnd && CWnd::IsLive(m_wnd) && ShowGL())
                            m_gl->update();
                    },
                    Qt::QueuedConnection);
            PaintWindow(*m_wnd, viewport());
            return true;
        }
        if (e->type() == QEvent::Resize && m_gl)
            m_gl->setGeometry(viewport()->rect());
        return QAbstractScrollArea::viewportEvent(e);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (m_gl && watched == m_gl && m_wnd && CWnd::IsLive(m_wnd)) {
            if (e->type() == QEvent::MouseButtonPress && !hasFocus())
                setFocus(Qt::MouseFocusReason);
            if (ForwardPointer(*m_wnd, m_gl, e))
                return true;
        }
        return QAbstractScrollArea::eventFilter(watched, e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (m_wnd && CWnd::IsLive(m_wnd) && !KeyFromChildControl(this, {viewport(), m_gl.data()}) &&
            ForwardKey(*m_wnd, e, true))
            return;
        e->ignore();
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (m_wnd && CWnd::IsLive(m_wnd) && !KeyFromChildControl(this, {viewport(), m_gl.data()}) &&
            ForwardKey(*m_wnd, e, false))
            return;
        e->ignore();
    }
    void scrollContentsBy(int, int) override {}
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        CRect spot;
        const bool takes = m_wnd && CWnd::IsLive(m_wnd) && m_wnd->QueryInputMethod(spot);
        switch (query) {
        case Qt::ImEnabled: return takes;
        case Qt::ImCursorRectangle:
            if (takes)
                return QRect(viewport()->mapTo(this, QPoint(spot.left, spot.top)), QSize(std::max(1, spot.Width()), std::max(1, spot.Height())));
            break;
        case Qt::ImFont:
            if (takes)
                if (CFont* font = m_wnd->GetFont(); font && font->IsCreated())
                    return QtFontFromLogFont(font->GetDesc(), this).font;
            break;
        default: break;
        }
        return QAbstractScrollArea::inputMethodQuery(query);
    }
    // Committed text reaches the window as typed characters.
    void inputMethodEvent(QInputMethodEvent* e) override
    {
        if (m_wnd && CWnd::IsLive(m_wnd)) {
            CRect spot;
            if (m_wnd->QueryInputMethod(spot)) {
                for (QChar c : e->commitString())
                    if (CWnd::IsLive(m_wnd))
                        m_wnd->DispatchChar(c.unicode(), 1, 0);
                e->accept();
                return;
            }
        }
        QAbstractScrollArea::inputMethodEvent(e);
    }

private:
    // Whether the window paints with GL now: its GL widget is made on the
    // first request (where the platform makes GL contexts), shown over the
    // viewport and hidden again when the window stops.
    bool ShowGL()
    {
        if (!m_wnd->PaintsWithGL()) {
            if (m_gl)
                m_gl->hide();
            return false;
        }
        if (!m_gl) {
            static const bool canRender = CQtGLWidget::CanRender();
            if (!canRender)
                return false;
            m_gl = new CQtGLWidget(GLPixelFormat{}, viewport());
            m_gl->setAttribute(Qt::WA_OpaquePaintEvent);
            m_gl->setMouseTracking(true);
            m_gl->setContextMenuPolicy(Qt::PreventContextMenu);
            m_gl->installEventFilter(this);
            m_gl->SetPainter([this](GLFunctions& gl, int width, int height) {
                if (m_wnd && CWnd::IsLive(m_wnd))
                    m_wnd->OnPaintGL(gl, width, height);
            });
            m_gl->SetOverlay([this] {
                if (m_wnd && CWnd::IsLive(m_wnd))
                    PaintWindow(*m_wnd, m_gl);
            });
        }
        if (m_gl->geometry() != viewport()->rect())
            m_gl->setGeometry(viewport()->rect());
        m_gl->show();
        return true;
    }

    QPointer<CQtGLWidget> m_gl;
    void OnBarAction(ViewScrollBar* sb, int bar, int action)
    {
        if (!m_wnd || !CWnd::IsLive(m_wnd))
            return;
        UINT code;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
        case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
        case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
        default: return;
        }
        sb->Started();
        m_wnd->DispatchScroll(bar, code, sb->sliderPosition());
        if (!CWnd::IsLive(m_wnd))
            return;
        // The window decides where its bar stands.
        if (code != SB_THUMBTRACK)
            sb->setSliderPosition(m_wnd->GetScrollPos(bar));
    }
    CWnd* m_wnd;
};

} // namespace

// ---- peers ----

class QtPeer : public WindowPeer {
public:
    QtPeer(CWnd& wnd, QWidget* outer, QWidget* client)
        : m_wnd(wnd), m_outer(outer), m_client(client ? client : outer), m_context(new QObject)
    {
        WidgetWindows().insert(m_outer, &wnd);
        WidgetWindows().insert(m_client, &wnd);
        WindowPeers().insert(&wnd, this);
        m_client->installEventFilter(&m_geometryFilter);
        m_geometryFilter.peer = this;
    }
    ~QtPeer() override
    {
        WindowPeers().remove(&m_wnd);
        WidgetWindows().remove(m_outer);
        WidgetWindows().remove(m_client);
        if (m_client)
            m_client->removeEventFilter(&m_geometryFilter);
        m_geometryFilter.peer = nullptr;
        delete m_context; // every connection of the peer goes with it
        if (m_outer) {
            // The widget goes at the next turn of the event loop: the event
            // that destroys its window may still be running in it.
            m_outer->hide();
            m_outer->deleteLater();
        }
    }

    CWnd& Wnd() const { return m_wnd; }
    QWidget* Outer() const { return m_outer; }
    QWidget* Client() const { return m_client; }
    // Where the widgets of a child window go.
    virtual QWidget* ChildParentFor(CWnd&) { return m_client; }
    // A child's widgets were made: containers place them.
    virtual void ChildAdded(CWnd&, QtPeer&) {}
    // Whether this window's geometry is the framework's (placed children)
    // or its container's layout.
    bool m_managed = false;

    void Sync(unsigned changes) override
    {
        if (!m_outer)
            return;
        if (changes & Text)
            SyncText();
        // A disabled top-level window keeps the look of its parts (a grey
        // toolbar button stays told apart from the others, as on the
        // platform); the backend holds back the user's input to it.
        if ((changes & Enabled) && !m_outer->isWindow())
            m_outer->setEnabled(m_wnd.IsWindowEnabled());
        if (changes & Visible)
            SyncVisible();
        if ((changes & Geometry) && !m_managed)
            SyncGeometry();
        if (changes & Font)
            SyncFont();
        if (changes & (Content | Style))
            SyncContent();
        if (changes & Scroll)
            SyncScroll();
        if (changes & Menu)
            SyncMenu();
        if (changes & Layout)
            SyncLayout();
    }
    void Invalidate(const CRect& rect, bool) override
    {
        if (m_client)
            m_client->update(ToQRect(rect));
    }
    void UpdateNow() override
    {
        if (m_client)
            m_client->repaint();
    }
    void ScrollContent(int dx, int dy, const CRect& area) override
    {
        if (m_client)
            m_client->scroll(dx, dy, ToQRect(area));
    }
    void TakeFocus() override
    {
        if (m_outer && m_outer->focusPolicy() != Qt::NoFocus)
            m_outer->setFocus(Qt::OtherFocusReason);
        else if (m_client)
            m_client->setFocus(Qt::OtherFocusReason);
    }
    void Capture(bool on) override
    {
        if (!m_client)
            return;
        if (on)
            m_client->grabMouse();
        else
            m_client->releaseMouse();
    }
    bool ClientOrigin(CPoint& screen) const override
    {
        if (!m_client)
            return false;
        QPoint p = m_client->mapToGlobal(QPoint(0, 0));
        screen = CPoint(p.x(), p.y());
        return true;
    }
    // The size of the client area reaches the window.
    void NoteResized()
    {
        if (!m_client || !CWnd::IsLive(&m_wnd))
            return;
        QPoint pos;
        if (m_wnd.GetParent()) {
            if (QWidget* parentClient = QtClientWidget(m_wnd.GetParent()))
                pos = m_client->mapTo(m_client->window(), QPoint(0, 0)) - parentClient->mapTo(parentClient->window(), QPoint(0, 0));
        } else {
            pos = m_client->mapToGlobal(QPoint(0, 0));
        }
        m_wnd.NoteMoved(CRect(pos.x(), pos.y(), pos.x() + m_client->width(), pos.y() + m_client->height()));
    }

protected:
    // The client area is another widget than the one given at construction.
    void SetClient(QWidget* client)
    {
        if (m_client != m_outer)
            WidgetWindows().remove(m_client);
        if (m_client)
            m_client->removeEventFilter(&m_geometryFilter);
        m_client = client;
        WidgetWindows().insert(m_client, &m_wnd);
        m_client->installEventFilter(&m_geometryFilter);
    }
    virtual void SyncText() {}
    virtual void SyncVisible()
    {
        // Panes of a frame are shown by the frame's choice of its pane.
        if (m_managed && qobject_cast<QStackedWidget*>(m_outer->parentWidget()))
            return;
        m_outer->setVisible(m_wnd.IsShownFlag());
    }
    virtual void SyncGeometry()
    {
        CRect r = m_wnd.GetRectInParent();
        m_outer->setGeometry(ToQRect(r));
    }
    virtual void SyncFont()
    {
        if (CFont* font = m_wnd.GetFont(); font && font->IsCreated())
            m_outer->setFont(QtFontFromLogFont(font->GetDesc(), m_outer).font);
        if (COLORREF colour = 0; m_wnd.GetTextColour(colour)) {
            QPalette palette = m_outer->palette();
            const QColor shown(GetRValue(colour), GetGValue(colour), GetBValue(colour));
            palette.setColor(QPalette::Text, shown);
            palette.setColor(QPalette::WindowText, shown);
            palette.setColor(QPalette::ButtonText, shown);
            m_outer->setPalette(palette);
        }
        if (COLORREF colour = 0; m_wnd.GetFillColour(colour)) {
            QPalette palette = m_outer->palette();
            const QColor fill(GetRValue(colour), GetGValue(colour), GetBValue(colour));
            palette.setColor(QPalette::Button, fill);
            palette.setColor(QPalette::Window, fill);
            palette.setColor(QPalette::Base, fill);
            m_outer->setPalette(palette);
            m_outer->setAutoFillBackground(true);
        }
    }
    virtual void SyncContent() {}
    virtual void SyncScroll() {}
    virtual void SyncMenu() {}
    virtual void SyncLayout() {}

    QObject* Context() const { return m_context; }

    CWnd& m_wnd;
    QPointer<QWidget> m_outer;
    QPointer<QWidget> m_client;

private:
    struct GeometryFilter : QObject {
        QtPeer* peer = nullptr;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (peer && (e->type() == QEvent::Resize || e->type() == QEvent::Move))
                peer->NoteResized();
            return false;
        }
    } m_geometryFilter;
    QObject* m_context;
};

QWidget* QtClientWidget(const CWnd* wnd)
{
    QtPeer* peer = WindowPeers().value(wnd, nullptr);
    return peer ? peer->Client() : nullptr;
}

CWnd* QtWindowOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (CWnd* wnd = WidgetWindows().value(w, nullptr))
            return wnd;
        // A window of Qt's own (a standard dialog) is none of the program's
        // windows, although it stands over one of them as its parent; a
        // popup (a combo box's list) belongs to the widget that opened it.
        if (w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            return nullptr;
    }
    return nullptr;
}

bool QtWindowTakesInput(const QWidget* widget)
{
    CWnd* wnd = widget ? QtWindowOf(widget->window()) : nullptr;
    return !wnd || !CWnd::IsLive(wnd) || wnd->GetTopLevelParent()->IsWindowEnabled();
}

QWidget* QtWindowHoldingInput(const QWidget* blocked)
{
    CWnd* held = blocked ? QtWindowOf(blocked->window()) : nullptr;
    if (!held || !CWnd::IsLive(held))
        return nullptr;
    held = held->GetTopLevelParent();
    for (auto it = WindowPeers().cbegin(); it != WindowPeers().cend(); ++it) {
        const CWnd* wnd = it.key();
        QWidget* outer = it.value()->Outer();
        if (!CWnd::IsLive(wnd) || wnd->GetParent() || !wnd->IsWindowEnabled() || !outer || !outer->isVisible())
            continue;
        // Up its chain of owners (a window never owns itself; the bound
        // guards against a cycle all the same).
        int steps = 0;
        for (CWnd* owner = wnd->GetOwner(); owner && steps < 32; owner = owner->GetTopLevelParent()->GetOwner(), ++steps)
            if (owner->GetTopLevelParent() == held)
                return outer;
    }
    return nullptr;
}

namespace {

QtPeer* PeerOf(const CWnd* wnd) { return wnd ? WindowPeers().value(wnd, nullptr) : nullptr; }

// ---- menus ----

// Fills a Qt menu from a framework menu; a submenu is filled each time it
// opens, after the owner's update handlers ran.
void FillMenu(QMenu* target, CMenu& menu, CWnd& owner, QObject* context);

void FillItems(QWidget* target, CMenu& menu, CWnd& owner, QObject* context)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        const CMenu::Item* item = menu.GetItem(i);
        if (item->flags & MF_SEPARATOR) {
            auto* sep = new QAction(target);
            sep->setSeparator(true);
            target->addAction(sep);
            continue;
        }
        if (item->popup) {
            auto* sub = new QMenu(ToQString(item->text), target);
            CMenu* popup = item->popup.get();
            CWnd* ownerPtr = &owner;
            UINT index = static_cast<UINT>(i);
            QObject::connect(sub, &QMenu::aboutToShow, context, [sub, popup, ownerPtr, index, context] {
                if (!CWnd::IsLive(ownerPtr))
                    return;
                ownerPtr->OnInitMenuPopup(popup, index, FALSE);
                FillMenu(sub, *popup, *ownerPtr, context);
            });
            sub->menuAction()->setEnabled(!(item->flags & (MF_GRAYED | MF_DISABLED)));
            // A placeholder keeps an empty-looking submenu openable.
            sub->addAction(QString());
            target->addAction(sub->menuAction());
            continue;
        }
        auto* action = new QAction(ToQString(item->text), target);
        action->setEnabled(!(item->flags & (MF_GRAYED | MF_DISABLED)));
        if (item->flags & MF_CHECKED) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        UINT id = item->id;
        CWnd* ownerPtr = &owner;
        QObject::connect(action, &QAction::triggered, context, [ownerPtr, id] {
            if (CWnd::IsLive(ownerPtr))
                ownerPtr->OnCommand(id, CN_COMMAND, nullptr);
        });
        target->addAction(action);
    }
}

void FillMenu(QMenu* target, CMenu& menu, CWnd& owner, QObject* context)
{
    for (QAction* a : target->actions()) {
        target->removeAction(a);
        if (a->parent() == target)
            a->deleteLater();
    }
    FillItems(target, menu, owner, context);
}

void FillMenuBar(QMenuBar* bar, CMenu* menu, CWnd& owner, QObject* context)
{
    bar->clear();
    if (!menu)
        return;
    for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
        const CMenu::Item* item = menu->GetItem(i);
        if (item->flags & MF_SEPARATOR)
            continue;
        if (!item->popup) {
            // A command right in the bar (a viewer's "閉じる"): its state as
            // the menu holds it, its command to the owner.
            auto* action = new QAction(ToQString(item->text), bar);
            action->setEnabled(!(item->flags & (MF_GRAYED | MF_DISABLED)));
            UINT id = item->id;
            CWnd* ownerPtr = &owner;
            QObject::connect(action, &QAction::triggered, context, [ownerPtr, id] {
                if (CWnd::IsLive(ownerPtr))
                    ownerPtr->OnCommand(id, CN_COMMAND, nullptr);
            });
            bar->addAction(action);
            continue;
        }
        auto* sub = new QMenu(ToQString(item->text), bar);
        CMenu* popup = item->popup.get();
        CWnd* ownerPtr = &owner;
        UINT index = static_cast<UINT>(i);
        QObject::connect(sub, &QMenu::aboutToShow, context, [sub, popup, ownerPtr, index, context] {
            if (!CWnd::IsLive(ownerPtr))
                return;
            ownerPtr->OnInitMenuPopup(popup, index, FALSE);
            FillMenu(sub, *popup, *ownerPtr, context);
        });
        sub->addAction(QString());
        bar->addMenu(sub);
    }
}

// ---- generic and drawn windows ----

class GenericPeer : public QtPeer {
public:
    GenericPeer(CWnd& wnd, QWidget* parent) : QtPeer(wnd, Make(wnd, parent), nullptr) { m_outer->show(); }
    static QWidget* Make(CWnd& wnd, QWidget* parent)
    {
        auto* w = new ClientWidget(wnd, parent);
        w->setFocusPolicy(Qt::StrongFocus);
        return w;
    }
    ~GenericPeer() override
    {
        if (auto* c = dynamic_cast<ClientWidget*>(m_outer.data()))
            c->Detach();
    }

protected:
    void SyncText() override
    {
        if (m_outer->isWindow())
            m_outer->setWindowTitle(ToQString(m_wnd.GetWindowTextValue()));
    }
};

class ViewPeer : public QtPeer {
public:
    ViewPeer(CWnd& wnd, QWidget* parent) : QtPeer(wnd, new ViewHost(wnd, parent), nullptr)
    {
        SetClient(static_cast<ViewHost*>(m_outer.data())->viewport());
        m_outer->show();
    }
    ~ViewPeer() override
    {
        if (auto* host = dynamic_cast<ViewHost*>(m_outer.data()))
            host->Detach();
    }

    void Invalidate(const CRect& rect, bool) override
    {
        if (auto* host = dynamic_cast<ViewHost*>(m_outer.data()))
            host->InvalidateClient(ToQRect(rect));
    }
    void UpdateNow() override
    {
        if (auto* host = dynamic_cast<ViewHost*>(m_outer.data()))
            host->RepaintClient();
    }
    bool GrabGLFrame(std::vector<uint8_t>& png) override
    {
        auto* host = dynamic_cast<ViewHost*>(m_outer.data());
        return host && host->GrabGL(png);
    }

protected:
    void SyncScroll() override { static_cast<ViewHost*>(m_outer.data())->SyncBars(); }
    void SyncContent() override { SyncScroll(); }
};

// ---- dialogs ----

class DialogWidget : public QDialog {
public:
    DialogWidget(CWnd& wnd, QWidget* parent) : QDialog(parent), m_wnd(&wnd) {}
    void Detach() { m_wnd = nullptr; }
    void reject() override
    {
        // Esc and the close box: the window's close, the cancel button's
        // command in a dialog.
        if (m_wnd && CWnd::IsLive(m_wnd))
            m_wnd->OnClose();
        else
            QDialog::reject();
    }
    void accept() override {}

protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        reject();
    }

private:
    CWnd* m_wnd;
};

class DialogPeer : public QtPeer {
public:
    DialogPeer(CWnd& wnd, QWidget* outer, QWidget* client) : QtPeer(wnd, outer, client) {}

    static std::unique_ptr<QtPeer> Make(CWnd& wnd, QWidget* parent, bool child)
    {
        if (child) {
            auto* client = new ClientWidget(wnd, parent);
            auto peer = std::make_unique<DialogPeer>(wnd, client, client);
            peer->m_child = true;
            return peer;
        }
        auto* dialog = new DialogWidget(wnd, parent);
        dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        auto* layout = new QVBoxLayout(dialog);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* client = new ClientWidget(wnd, dialog);
        layout->addWidget(client, 1);
        auto peer = std::make_unique<DialogPeer>(wnd, dialog, client);
        peer->m_layout = layout;
        return peer;
    }
    ~DialogPeer() override
    {
        if (auto* d = dynamic_cast<DialogWidget*>(m_outer.data()))
            d->Detach();
        if (auto* c = dynamic_cast<ClientWidget*>(m_client.data()))
            c->Detach();
    }

protected:
    void SyncText() override
    {
        if (!m_child)
            m_outer->setWindowTitle(ToQString(m_wnd.GetWindowTextValue()));
    }
    void SyncGeometry() override
    {
        CRect r = m_wnd.GetRectInParent();
        if (m_child) {
            m_outer->setGeometry(ToQRect(r));
            return;
        }
        m_client->setMinimumSize(r.Width(), r.Height());
        if (!(m_wnd.GetStyle() & WS_THICKFRAME))
            m_client->setMaximumSize(r.Width(), r.Height());
        m_outer->adjustSize();
        m_outer->move(r.left, r.top);
    }
    void SyncMenu() override
    {
        if (m_child || !m_layout)
            return;
        if (!m_menuBar) {
            m_menuBar = new QMenuBar(m_outer);
            m_layout->setMenuBar(m_menuBar);
        }
        FillMenuBar(m_menuBar, m_wnd.GetMenu(), m_wnd, Context());
    }

private:
    bool m_child = false;
    QVBoxLayout* m_layout = nullptr;
    QPointer<QMenuBar> m_menuBar;
};

// ---- property sheets ----

class SheetPeer : public QtPeer {
public:
    SheetPeer(CPropertySheet& sheet, QWidget* parent) : QtPeer(sheet, new DialogWidget(sheet, parent), nullptr), m_sheet(sheet)
    {
        auto* layout = new QVBoxLayout(m_outer);
        m_tabs = new QTabWidget(m_outer);
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            auto* slot = new QWidget(m_tabs);
            new QVBoxLayout(slot);
            slot->layout()->setContentsMargins(0, 0, 0, 0);
            m_tabs->addTab(slot, PlainText(sheet.GetPage(i)->GetTabText()));
        }
        layout->addWidget(m_tabs, 1);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, m_outer);
        layout->addWidget(buttons);
        SetClient(m_tabs);
        CPropertySheet* s = &sheet;
        QObject::connect(buttons, &QDialogButtonBox::accepted, Context(), [s] { s->OnCommand(IDOK, BN_CLICKED, nullptr); });
        QObject::connect(buttons, &QDialogButtonBox::rejected, Context(), [s] { s->OnCommand(IDCANCEL, BN_CLICKED, nullptr); });
        QObject::connect(m_tabs, &QTabWidget::currentChanged, Context(), [this](int index) {
            if (m_syncing)
                return;
            if (!m_sheet.SetActivePage(index)) {
                m_syncing = true;
                m_tabs->setCurrentIndex(m_sheet.GetActiveIndex());
                m_syncing = false;
            }
        });
    }
    ~SheetPeer() override
    {
        if (auto* d = dynamic_cast<DialogWidget*>(m_outer.data()))
            d->Detach();
    }
    QWidget* ChildParentFor(CWnd& child) override
    {
        int index = -1;
        for (int i = 0; i < m_sheet.GetPageCount(); ++i)
            if (m_sheet.GetPage(i) == &child)
                index = i;
        if (index < 0)
            index = m_sheet.GetActiveIndex();
        return index >= 0 && index < m_tabs->count() ? m_tabs->widget(index) : m_tabs;
    }
    void ChildAdded(CWnd& page, QtPeer& child) override
    {
        if (QWidget* slot = child.Outer()->parentWidget(); slot && slot->layout()) {
            // A page keeps the size of its template.
            CRect r = page.GetRectInParent();
            child.Outer()->setMinimumSize(r.Width(), r.Height());
            slot->layout()->addWidget(child.Outer());
            child.m_managed = true;
        }
    }

protected:
    void SyncText() override { m_outer->setWindowTitle(ToQString(m_sheet.GetCaption())); }
    void SyncGeometry() override { m_outer->move(m_wnd.GetRectInParent().left, m_wnd.GetRectInParent().top); }
    void SyncLayout() override
    {
        m_syncing = true;
        if (m_sheet.GetActiveIndex() >= 0)
            m_tabs->setCurrentIndex(m_sheet.GetActiveIndex());
        m_syncing = false;
    }

private:
    CPropertySheet& m_sheet;
    QTabWidget* m_tabs = nullptr;
    bool m_syncing = false;
};

// ---- controls ----

class ControlPeer : public QtPeer {
public:
    ControlPeer(CControlWnd& control, QWidget* widget) : QtPeer(control, widget, nullptr), m_control(control)
    {
        // Keys reach the control's window first: a control class may take
        // them (a cell editor's Enter and arrows), else the widget does.
        widget->installEventFilter(&m_keyFilter);
        m_keyFilter.wnd = &control;
    }
    ~ControlPeer() override { m_keyFilter.wnd = nullptr; }
    void Initialise()
    {
        SyncText();
        SyncContent();
        m_outer->setEnabled(m_wnd.IsWindowEnabled());
        SyncGeometry();
        m_outer->setVisible(m_wnd.IsShownFlag());
    }

protected:
    template <class Signal, class Slot>
    void Connect(const typename QtPrivate::FunctionPointer<Signal>::Object* sender, Signal signal, Slot slot)
    {
        QObject::connect(sender, signal, Context(), [this, slot](auto&&... args) {
            if (!m_syncing && CWnd::IsLive(&m_wnd))
                slot(args...);
        });
    }
    CControlWnd& m_control;
    bool m_syncing = false;

private:
    struct KeyFilter : QObject {
        CWnd* wnd = nullptr;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (!wnd || !CWnd::IsLive(wnd))
                return false;
            if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
                return ForwardKey(*wnd, static_cast<QKeyEvent*>(e), e->type() == QEvent::KeyPress);
            return false;
        }
    } m_keyFilter;
};

class StaticPeer : public ControlPeer {
public:
    StaticPeer(CStatic& s, QWidget* parent) : ControlPeer(s, Make(s, parent)) {}
    static QWidget* Make(CStatic& s, QWidget* parent)
    {
        if (s.GetControlKind() == ControlKind::Picture) {
            auto* frame = new ClientWidget(s, parent);
            return frame;
        }
        auto* label = new QLabel(parent);
        label->setWordWrap(true);
        Qt::Alignment h = (s.GetStyle() & 0x3) == SS_CENTER ? Qt::AlignHCenter
                        : (s.GetStyle() & 0x3) == SS_RIGHT  ? Qt::AlignRight
                                                            : Qt::AlignLeft;
        label->setAlignment(h | Qt::AlignTop);
        if (s.GetStyle() & SS_SUNKEN)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return label;
    }

protected:
    void SyncText() override
    {
        if (auto* label = dynamic_cast<QLabel*>(m_outer.data()))
            label->setText(PlainText(m_wnd.GetWindowTextValue()));
    }
};

class ButtonPeer : public ControlPeer {
public:
    ButtonPeer(CButton& b, QWidget* parent) : ControlPeer(b, Make(b, parent)), m_button(b)
    {
        if (auto* ab = dynamic_cast<QAbstractButton*>(m_outer.data()))
            Connect(ab, &QAbstractButton::clicked, [this](bool) {
                m_button.UserClicked();
                if (CWnd::IsLive(&m_wnd))
                    SyncContent();
            });
    }
    static QWidget* Make(CButton& b, QWidget* parent)
    {
        switch (b.GetControlKind()) {
        case ControlKind::CheckBox: {
            auto* check = new QCheckBox(parent);
            check->setTristate((b.GetStyle() & BS_3STATE) == BS_3STATE);
            return check;
        }
        case ControlKind::RadioButton: {
            auto* radio = new QRadioButton(parent);
            radio->setAutoExclusive(false);
            return radio;
        }
        case ControlKind::GroupBox: {
            auto* group = new QGroupBox(parent);
            group->lower();
            return group;
        }
        default: {
            auto* push = new QPushButton(parent);
            push->setAutoDefault(false);
            push->setDefault(b.IsDefault());
            return push;
        }
        }
    }

protected:
    void SyncText() override
    {
        QString text = ToQString(m_wnd.GetWindowTextValue());
        if (auto* group = dynamic_cast<QGroupBox*>(m_outer.data()))
            group->setTitle(PlainText(m_wnd.GetWindowTextValue()));
        else if (auto* ab = dynamic_cast<QAbstractButton*>(m_outer.data()))
            ab->setText(text);
    }
    void SyncContent() override
    {
        m_syncing = true;
        if (auto* check = dynamic_cast<QCheckBox*>(m_outer.data()))
            check->setCheckState(m_button.GetCheck() == BST_CHECKED       ? Qt::Checked
                                 : m_button.GetCheck() == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                                            : Qt::Unchecked);
        else if (auto* radio = dynamic_cast<QRadioButton*>(m_outer.data()))
            radio->setChecked(m_button.GetCheck() == BST_CHECKED);
        else if (auto* push = dynamic_cast<QPushButton*>(m_outer.data()))
            push->setDefault(m_button.IsDefault());
        m_syncing = false;
    }

private:
    CButton& m_button;
};

class EditPeer : public ControlPeer {
public:
    EditPeer(CEdit& e, QWidget* parent) : ControlPeer(e, Make(e, parent)), m_edit(e)
    {
        if (auto* line = dynamic_cast<QLineEdit*>(m_outer.data())) {
            Connect(line, &QLineEdit::textEdited, [this](const QString& text) { m_edit.UserTyped(FromQString(text)); });
            Connect(line, &QLineEdit::selectionChanged, [this, line] { NoteSelection(line); });
            Connect(line, &QLineEdit::cursorPositionChanged, [this, line](int, int) { NoteSelection(line); });
        } else if (auto* text = dynamic_cast<QPlainTextEdit*>(m_outer.data())) {
            Connect(text, &QPlainTextEdit::textChanged, [this, text] {
                QString value = text->toPlainText();
                value.replace(u'\n', QStringLiteral("\r\n"));
                m_edit.UserTyped(FromQString(value));
            });
            Connect(text, &QPlainTextEdit::selectionChanged, [this, text] {
                QTextCursor c = text->textCursor();
                m_edit.UserSelected(c.selectionStart(), c.selectionEnd());
            });
        }
    }
    static QWidget* Make(CEdit& e, QWidget* parent)
    {
        if (e.IsMultiLine()) {
            auto* text = new QPlainTextEdit(parent);
            text->setLineWrapMode((e.GetStyle() & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            return text;
        }
        auto* line = new QLineEdit(parent);
        DWORD align = e.GetStyle() & 0x3;
        line->setAlignment(align == ES_RIGHT ? Qt::AlignRight : align == ES_CENTER ? Qt::AlignHCenter : Qt::AlignLeft);
        if (e.GetStyle() & ES_PASSWORD)
            line->setEchoMode(QLineEdit::Password);
        if (e.GetStyle() & ES_NUMBER)
            line->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), line));
        return line;
    }

protected:
    void SyncText() override
    {
        m_syncing = true;
        QString text = ToQString(m_wnd.GetWindowTextValue());
        if (auto* line = dynamic_cast<QLineEdit*>(m_outer.data())) {
            // A text the program set shows from the caret it gives (its
            // start), not from the end where Qt leaves it.
            if (line->text() != text) {
                line->setText(text);
                ShowSelection(line);
            }
        } else if (auto* plain = dynamic_cast<QPlainTextEdit*>(m_outer.data())) {
            QString shown = text;
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (plain->toPlainText() != shown)
                plain->setPlainText(shown);
        }
        m_syncing = false;
    }
    void SyncContent() override
    {
        m_syncing = true;
        int a = 0, b = 0;
        m_edit.GetSel(a, b);
        if (auto* line = dynamic_cast<QLineEdit*>(m_outer.data())) {
            line->setReadOnly(m_edit.IsReadOnly());
            line->setMaxLength(m_edit.GetLimitText() > 0 ? static_cast<int>(std::min<UINT>(m_edit.GetLimitText(), 32767)) : 32767);
            ShowSelection(line);
        } else if (auto* plain = dynamic_cast<QPlainTextEdit*>(m_outer.data())) {
            plain->setReadOnly(m_edit.IsReadOnly());
            QTextCursor c = plain->textCursor();
            int n = plain->document()->characterCount() - 1;
            c.setPosition(std::clamp(a, 0, n));
            c.setPosition(std::clamp(b, 0, n), QTextCursor::KeepAnchor);
            plain->setTextCursor(c);
        }
        m_syncing = false;
    }

private:
    void ShowSelection(QLineEdit* line)
    {
        int a = 0, b = 0;
        m_edit.GetSel(a, b);
        if (b > a)
            line->setSelection(a, b - a);
        else
            line->setCursorPosition(a);
    }
    void NoteSelection(QLineEdit* line)
    {
        if (line->hasSelectedText())
            m_edit.UserSelected(line->selectionStart(), line->selectionStart() + static_cast<int>(line->selectedText().size()));
        else
            m_edit.UserSelected(line->cursorPosition(), line->cursorPosition());
    }
    CEdit& m_edit;
};

// Whether a widget showing count items held the control's items before the
// one change (so that applying it alone brings them level).
bool ShowsAllBut(int count, int items, const WindowPeer::ItemChange& change)
{
    if (change.index < 0)
        return false;
    switch (change.kind) {
    case WindowPeer::ItemChange::Inserted: return count == items - 1 && change.index < items;
    case WindowPeer::ItemChange::Deleted: return count == items + 1 && change.index < count;
    default: return false;
    }
}

class ComboPeer : public ControlPeer {
public:
    ComboPeer(CComboBox& c, QWidget* parent) : ControlPeer(c, Make(c, parent)), m_combo(c)
    {
        auto* box = static_cast<QComboBox*>(m_outer.data());
        Connect(box, &QComboBox::activated, [this](int index) { m_combo.UserSelected(index); });
        if (QLineEdit* line = box->lineEdit()) {
            Connect(line, &QLineEdit::textEdited, [this](const QString& text) { m_combo.UserTyped(FromQString(text)); });
            Connect(line, &QLineEdit::returnPressed, [this] { m_combo.UserConfirmed(); });
        }
    }
    static QWidget* Make(CComboBox& c, QWidget* parent)
    {
        auto* box = new QComboBox(parent);
        box->setEditable(c.HasEdit());
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMaxVisibleItems(12);
        return box;
    }

protected:
    void SyncGeometry() override
    {
        // The template's height includes the dropped list.
        CRect r = m_wnd.GetRectInParent();
        int h = std::min(r.Height(), m_outer->sizeHint().height());
        m_outer->setGeometry(r.left, r.top, r.Width(), std::max(h, 1));
    }
    // The choice and the edit text (the items are as the control's).
    void SyncText() override
    {
        m_syncing = true;
        ShowChoice();
        m_syncing = false;
    }
    void SyncContent() override
    {
        m_syncing = true;
        auto* box = static_cast<QComboBox*>(m_outer.data());
        const ListItems& items = m_combo.Items();
        bool same = box->count() == items.Count();
        for (int i = 0; same && i < items.Count(); ++i)
            same = box->itemText(i) == ToQString(items.items[static_cast<size_t>(i)].text);
        if (!same) {
            box->clear();
            for (const auto& item : items.items)
                box->addItem(ToQString(item.text));
        }
        ShowChoice();
        if (box->isEditable())
            box->lineEdit()->setMaxLength(m_combo.GetLimitText() > 0 ? m_combo.GetLimitText() : 32767);
        m_syncing = false;
    }
    void SyncItem(const ItemChange& change) override
    {
        auto* box = static_cast<QComboBox*>(m_outer.data());
        if (box && change.kind == ItemChange::Selection && box->count() == m_combo.GetCount()) {
            SyncText();
            return;
        }
        const ListItems& items = m_combo.Items();
        if (!box || !ShowsAllBut(box->count(), items.Count(), change)) {
            Sync(Content);
            return;
        }
        m_syncing = true;
        if (change.kind == ItemChange::Inserted)
            box->insertItem(change.index, ToQString(items.items[static_cast<size_t>(change.index)].text));
        else
            box->removeItem(change.index);
        // The widget moves its current item along, or picks another one in
        // place of a removed one (and shows its text in the edit field):
        // the choice and the text stay the control's.
        ShowChoice();
        m_syncing = false;
    }

private:
    // Only what differs is set: setting the edit's text again would move
    // its caret while the user types. The edit shows its text before the
    // widget changes its choice: a choice whose text the edit does not show
    // yet makes the widget search its items for completions.
    void ShowChoice()
    {
        auto* box = static_cast<QComboBox*>(m_outer.data());
        const QString text = box->isEditable() ? ToQString(m_combo.GetWindowTextValue()) : QString();
        if (box->isEditable() && box->lineEdit()->text() != text)
            box->lineEdit()->setText(text);
        if (box->currentIndex() != m_combo.GetCurSel())
            box->setCurrentIndex(m_combo.GetCurSel());
        if (box->isEditable() && box->lineEdit()->text() != text)
            box->lineEdit()->setText(text);
    }

    CComboBox& m_combo;
};

class ListPeer : public ControlPeer {
public:
    ListPeer(CListBox& l, QWidget* parent) : ControlPeer(l, Make(l, parent)), m_list(l)
    {
        auto* list = static_cast<QListWidget*>(m_outer.data());
        Connect(list, &QListWidget::itemSelectionChanged, [this, list] {
            // From the selection's ranges: asking every item would search
            // every range for each.
            std::vector<int> selected;
            for (const QItemSelectionRange& range : list->selectionModel()->selection())
                for (int row = range.top(); row <= range.bottom(); ++row)
                    selected.push_back(row);
            std::sort(selected.begin(), selected.end());
            selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
            if (m_list.IsMultipleSelection())
                m_list.UserSelectedSet(selected);
            else if (!selected.empty())
                m_list.UserSelected(selected.front());
        });
        Connect(list, &QListWidget::itemDoubleClicked, [this, list](QListWidgetItem* item) {
            m_list.UserDoubleClicked(list->row(item));
        });
        // A selection put off is shown before the widget paints or takes
        // the user's input.
        m_showFilter.peer = this;
        list->installEventFilter(&m_showFilter);
        list->viewport()->installEventFilter(&m_showFilter);
    }
    ~ListPeer() override
    {
        m_showFilter.peer = nullptr;
        if (auto* list = static_cast<QListWidget*>(m_outer.data())) {
            list->removeEventFilter(&m_showFilter);
            list->viewport()->removeEventFilter(&m_showFilter);
        }
    }
    static QWidget* Make(CListBox& l, QWidget* parent)
    {
        auto* list = new QListWidget(parent);
        DWORD style = l.GetStyle();
        list->setSelectionMode((style & LBS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                               : (style & LBS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                           : QAbstractItemView::SingleSelection);
        if (style & LBS_MULTICOLUMN) {
            list->setFlow(QListView::TopToBottom);
            list->setWrapping(true);
        }
        return list;
    }

protected:
    void SyncContent() override
    {
        m_syncing = true;
        auto* list = static_cast<QListWidget*>(m_outer.data());
        const ListItems& items = m_list.Items();
        bool same = list->count() == items.Count();
        for (int i = 0; same && i < items.Count(); ++i)
            same = list->item(i)->text() == ToQString(items.items[static_cast<size_t>(i)].text);
        if (!same) {
            list->clear();
            for (const auto& item : items.items)
                list->addItem(ToQString(item.text));
        }
        if (m_list.GetColumnWidth() > 0)
            list->setGridSize(QSize(m_list.GetColumnWidth(), list->fontMetrics().height() + 2));
        m_syncing = false;
        m_selectionPending = true;
        ShowSelection();
    }
    void SyncItem(const ItemChange& change) override
    {
        auto* list = static_cast<QListWidget*>(m_outer.data());
        if (list && change.kind == ItemChange::Selection) {
            // Selecting items one by one in the widget costs time in the
            // number of selected ranges each: the selection is shown once,
            // when the changes stop coming or the widget is next used.
            if (!m_selectionPending) {
                m_selectionPending = true;
                QTimer::singleShot(0, Context(), [this] { SyncPending(); });
            }
            return;
        }
        const ListItems& items = m_list.Items();
        if (!list || !ShowsAllBut(list->count(), items.Count(), change)) {
            Sync(Content);
            return;
        }
        m_syncing = true;
        // A new item is unselected in both; the selections after the place
        // move along with their items in both.
        if (change.kind == ItemChange::Inserted)
            list->insertItem(change.index, ToQString(items.items[static_cast<size_t>(change.index)].text));
        else
            delete list->takeItem(change.index);
        if (!m_list.IsMultipleSelection() && !m_selectionPending)
            if (const QList<QListWidgetItem*> selected = list->selectedItems(); !selected.isEmpty())
                list->scrollToItem(selected.front());
        m_syncing = false;
    }
    void SyncPending() override
    {
        if (m_selectionPending)
            ShowSelection();
    }

private:
    // Rows [first, last] in order, adjacent ones joined.
    using RowRuns = std::vector<std::pair<int, int>>;
    static RowRuns Joined(RowRuns runs)
    {
        std::sort(runs.begin(), runs.end());
        RowRuns joined;
        for (const auto& run : runs)
            if (!joined.empty() && run.first <= joined.back().second + 1)
                joined.back().second = std::max(joined.back().second, run.second);
            else
                joined.push_back(run);
        return joined;
    }

    // The control's selection in the widget, set at once. A selection the
    // widget shows already is left alone: the user's anchor for Shift
    // stays.
    void ShowSelection()
    {
        m_selectionPending = false;
        auto* list = static_cast<QListWidget*>(m_outer.data());
        if (!list)
            return;
        if (list->count() != m_list.GetCount()) {
            Sync(Content);
            return;
        }
        RowRuns wanted;
        for (int i = 0; i < m_list.GetCount(); ++i) {
            if (!m_list.IsSelected(i))
                continue;
            int last = i;
            while (m_list.IsSelected(last + 1))
                ++last;
            wanted.emplace_back(i, last);
            i = last;
        }
        QItemSelectionModel* model = list->selectionModel();
        RowRuns shown;
        for (const QItemSelectionRange& range : model->selection())
            shown.emplace_back(range.top(), range.bottom());
        if (Joined(std::move(shown)) == wanted)
            return;
        m_syncing = true;
        // Cleared first, so that the widget compares no two long selections.
        model->clearSelection();
        QItemSelection selection;
        for (const auto& [first, last] : wanted)
            selection.select(list->model()->index(first, 0), list->model()->index(last, 0));
        model->select(selection, QItemSelectionModel::Select);
        if (!m_list.IsMultipleSelection() && m_list.GetCurSel() >= 0)
            list->scrollToItem(list->item(m_list.GetCurSel()));
        m_syncing = false;
    }

    struct ShowFilter : QObject {
        ListPeer* peer = nullptr;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (!peer || !peer->m_selectionPending)
                return false;
            switch (e->type()) {
            case QEvent::Paint:
            case QEvent::Show:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::Wheel:
            case QEvent::FocusIn:
                peer->ShowSelection();
                break;
            default:
                break;
            }
            return false;
        }
    } m_showFilter;

    CListBox& m_list;
    bool m_selectionPending = false;
};

class ProgressPeer : public ControlPeer {
public:
    ProgressPeer(CProgressCtrl& p, QWidget* parent) : ControlPeer(p, new QProgressBar(parent)), m_progress(p)
    {
        static_cast<QProgressBar*>(m_outer.data())->setTextVisible(false);
    }

protected:
    void SyncContent() override
    {
        auto* bar = static_cast<QProgressBar*>(m_outer.data());
        int lo = 0, hi = 0;
        m_progress.GetRange(lo, hi);
        bar->setRange(std::min(lo, hi), std::max(lo, hi));
        bar->setValue(m_progress.GetPos());
    }

private:
    CProgressCtrl& m_progress;
};

class SpinPeer : public ControlPeer {
public:
    SpinPeer(CSpinButtonCtrl& s, QWidget* parent) : ControlPeer(s, new QWidget(parent)), m_spin(s)
    {
        bool horizontal = (s.GetStyle() & UDS_HORZ) != 0;
        QBoxLayout* layout = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(m_outer))
                                        : static_cast<QBoxLayout*>(new QVBoxLayout(m_outer));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* up = new QToolButton(m_outer);
        auto* down = new QToolButton(m_outer);
        up->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
        down->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
        for (QToolButton* b : {up, down}) {
            b->setAutoRepeat(true);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        }
        layout->addWidget(horizontal ? down : up);
        layout->addWidget(horizontal ? up : down);
        Connect(up, &QToolButton::clicked, [this](bool) { m_spin.UserStep(1); });
        Connect(down, &QToolButton::clicked, [this](bool) { m_spin.UserStep(-1); });
    }

private:
    CSpinButtonCtrl& m_spin;
};

class SliderPeer : public ControlPeer {
public:
    SliderPeer(CSliderCtrl& s, QWidget* parent)
        : ControlPeer(s, new QSlider((s.GetStyle() & TBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent)), m_slider(s)
    {
        auto* slider = static_cast<QSlider*>(m_outer.data());
        Connect(slider, &QSlider::actionTriggered, [this, slider](int) { m_slider.UserMoved(slider->sliderPosition()); });
    }

protected:
    void SyncContent() override
    {
        m_syncing = true;
        auto* slider = static_cast<QSlider*>(m_outer.data());
        slider->setRange(m_slider.GetRangeMin(), m_slider.GetRangeMax());
        slider->setValue(m_slider.GetPos());
        m_syncing = false;
    }

private:
    CSliderCtrl& m_slider;
};

// ---- frames and their bars ----

class FramePeer : public QtPeer {
public:
    FramePeer(CFrameWnd& frame, QWidget*) : QtPeer(frame, new FrameWindow(frame), nullptr), m_frame(frame)
    {
        auto* main = static_cast<QMainWindow*>(m_outer.data());
        auto* central = new QWidget(main);
        auto* layout = new QVBoxLayout(central);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_panes = new QStackedWidget(central);
        layout->addWidget(m_panes, 1);
        m_bottom = layout;
        main->setCentralWidget(central);
        SetClient(m_panes);
    }
    ~FramePeer() override
    {
        if (auto* w = dynamic_cast<FrameWindow*>(m_outer.data()))
            w->frame = nullptr;
    }
    QWidget* ChildParentFor(CWnd& child) override
    {
        if (child.GetWindowKind() == WindowKind::ToolBar || child.GetWindowKind() == WindowKind::StatusBar)
            return m_outer;
        return m_panes;
    }
    void ChildAdded(CWnd& child, QtPeer& peer) override
    {
        auto* main = static_cast<QMainWindow*>(m_outer.data());
        if (auto* bar = dynamic_cast<CToolBar*>(&child)) {
            const Qt::ToolBarArea area = bar->IsBottom() ? Qt::BottomToolBarArea : Qt::TopToolBarArea;
            if (bar->GetBarStyle() & CBRS_ROWBREAK)
                main->addToolBarBreak(area);
            main->addToolBar(area, static_cast<QToolBar*>(peer.Outer()));
            peer.m_managed = true;
            return;
        }
        if (child.GetWindowKind() == WindowKind::StatusBar) {
            m_bottom->addWidget(peer.Outer());
            peer.m_managed = true;
            return;
        }
        if (peer.Outer()->parentWidget() == m_panes) {
            m_panes->addWidget(peer.Outer());
            peer.m_managed = true;
            SyncLayout();
        }
    }

protected:
    void SyncText() override { m_outer->setWindowTitle(ToQString(m_wnd.GetWindowTextValue())); }
    void SyncGeometry() override
    {
        CRect r = m_wnd.GetRectInParent();
        m_outer->resize(r.Width(), r.Height());
    }
    void SyncVisible() override
    {
        const Qt::WindowStates state = m_outer->windowState();
        if (m_wnd.IsZoomed() != state.testFlag(Qt::WindowMaximized))
            m_outer->setWindowState(state ^ Qt::WindowMaximized);
        QtPeer::SyncVisible();
    }
    void SyncContent() override { m_outer->setAcceptDrops(m_wnd.AcceptsFiles()); }
    void SyncMenu() override
    {
        auto* main = static_cast<QMainWindow*>(m_outer.data());
        FillMenuBar(main->menuBar(), m_wnd.GetMenu(), m_wnd, Context());
    }
    void SyncLayout() override
    {
        if (CWnd* pane = m_frame.GetDlgItem(AFX_IDW_PANE_FIRST))
            if (QtPeer* p = PeerOf(pane); p && m_panes->indexOf(p->Outer()) >= 0)
                m_panes->setCurrentWidget(p->Outer());
        for (CControlBar* bar : m_frame.GetControlBars())
            if (QtPeer* p = PeerOf(bar))
                p->Outer()->setVisible(bar->IsShownFlag());
    }

private:
    struct FrameWindow : QMainWindow {
        explicit FrameWindow(CFrameWnd& f) : frame(&f) {}
        CFrameWnd* frame;
        // Files dropped on the frame, when it takes them.
        // A disabled frame (a progress window runs) takes no drop and does
        // not close.
        bool Takes() const { return frame && CWnd::IsLive(frame) && frame->IsWindowEnabled(); }
        void dragEnterEvent(QDragEnterEvent* e) override
        {
            if (Takes() && frame->AcceptsFiles() && e->mimeData()->hasUrls())
                e->acceptProposedAction();
        }
        void dropEvent(QDropEvent* e) override
        {
            if (!Takes() || !frame->AcceptsFiles())
                return;
            std::vector<CString> paths;
            for (const QUrl& url : e->mimeData()->urls())
                if (url.isLocalFile())
                    paths.push_back(FromQString(url.toLocalFile()));
            e->acceptProposedAction();
            if (!paths.empty())
                frame->DispatchDropFiles(paths);
        }
        void closeEvent(QCloseEvent* e) override
        {
            // The frame decides; it destroys its window when it closes.
            e->ignore();
            if (Takes())
                frame->OnClose();
        }
        void changeEvent(QEvent* e) override
        {
            // The user maximised the window or brought it back.
            if (e->type() == QEvent::WindowStateChange && frame && CWnd::IsLive(frame))
                frame->NoteZoomed(isMaximized());
            QMainWindow::changeEvent(e);
        }
    };
    CFrameWnd& m_frame;
    QStackedWidget* m_panes = nullptr;
    QVBoxLayout* m_bottom = nullptr;
};

class ToolBarPeer : public QtPeer {
public:
    ToolBarPeer(CToolBar& bar, QWidget* parent) : QtPeer(bar, new QToolBar(parent), nullptr), m_bar(bar)
    {
        auto* tb = static_cast<QToolBar*>(m_outer.data());
        tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tb->setMovable(true);
    }
    QWidget* ChildParentFor(CWnd&) override { return m_outer; }
    void ChildAdded(CWnd&, QtPeer& peer) override
    {
        peer.m_managed = true;
        peer.Outer()->hide();
        Rebuild();
    }

protected:
    void SyncText() override { m_outer->setWindowTitle(ToQString(m_wnd.GetWindowTextValue())); }
    void SyncContent() override
    {
        if (Signature() != m_signature)
            Rebuild();
        for (size_t i = 0; i < m_actions.size(); ++i) {
            QAction* a = m_actions[i];
            if (!a)
                continue;
            UINT style = m_bar.GetButtonStyle(static_cast<int>(i));
            a->setEnabled(!(style & TBBS_DISABLED));
            if (a->isCheckable())
                a->setChecked((style & TBBS_CHECKED) != 0);
        }
    }

private:
    QString Signature() const
    {
        QString s;
        for (int i = 0; i < m_bar.GetCount(); ++i) {
            UINT id = m_bar.GetItemID(i);
            s += QString::number(id) + u':' + QString::number(m_bar.GetButtonStyle(i) & ~(TBBS_CHECKED | TBBS_DISABLED)) +
                 u':' + ToQString(m_bar.GetButtonText(i)) + (m_bar.GetComboBox(id) ? u'c' : u'b') + u';';
        }
        return s;
    }
    void Rebuild()
    {
        auto* tb = static_cast<QToolBar*>(m_outer.data());
        for (QAction* a : tb->actions())
            tb->removeAction(a);
        for (QAction* a : m_own)
            a->deleteLater();
        m_own.clear();
        m_actions.assign(static_cast<size_t>(m_bar.GetCount()), nullptr);
        for (int i = 0; i < m_bar.GetCount(); ++i) {
            UINT id = m_bar.GetItemID(i);
            UINT style = m_bar.GetButtonStyle(i);
            if (style & TBBS_SEPARATOR) {
                QAction* sep = tb->addSeparator();
                m_own.push_back(sep);
                continue;
            }
            if (CComboBox* combo = m_bar.GetComboBox(id)) {
                if (QtPeer* p = PeerOf(combo)) {
                    QWidgetAction*& wa = m_widgetActions[id];
                    if (!wa) {
                        wa = new QWidgetAction(tb);
                        wa->setDefaultWidget(p->Outer());
                    }
                    p->Outer()->setFixedWidth(std::max(20, m_bar.GetControlWidth(i)));
                    p->Outer()->show();
                    tb->addAction(wa);
                }
                continue;
            }
            CString text = m_bar.GetButtonText(i);
            if (text.IsEmpty())
                text = m_bar.GetButtonTooltip(i);
            if (text.IsEmpty())
                text = CString::Formatted(L"%u", id);
            auto* a = new QAction(ToQString(text), tb);
            a->setToolTip(ToQString(m_bar.GetButtonTooltip(i)));
            a->setCheckable((style & TBBS_CHECKBOX) != 0);
            CToolBar* bar = &m_bar;
            QObject::connect(a, &QAction::triggered, Context(), [bar, i] {
                if (CWnd::IsLive(bar))
                    bar->UserClicked(i);
            });
            tb->addAction(a);
            m_own.push_back(a);
            m_actions[static_cast<size_t>(i)] = a;
        }
        m_signature = Signature();
    }

    CToolBar& m_bar;
    QString m_signature;
    std::vector<QAction*> m_own;
    std::vector<QAction*> m_actions;
    std::map<UINT, QWidgetAction*> m_widgetActions;
};

class StatusBarPeer : public QtPeer {
public:
    StatusBarPeer(CStatusBar& bar, QWidget* parent) : QtPeer(bar, new QStatusBar(parent), nullptr), m_bar(bar)
    {
        static_cast<QStatusBar*>(m_outer.data())->setSizeGripEnabled(true);
    }

protected:
    void SyncContent() override
    {
        auto* sb = static_cast<QStatusBar*>(m_outer.data());
        if (static_cast<int>(m_labels.size()) != m_bar.GetCount()) {
            for (QLabel* l : m_labels) {
                sb->removeWidget(l);
                l->deleteLater();
            }
            m_labels.clear();
            for (int i = 0; i < m_bar.GetCount(); ++i) {
                auto* label = new QLabel(sb);
                UINT id = 0, style = 0;
                int width = 0;
                m_bar.GetPaneInfo(i, id, style, width);
                if (style & SBPS_STRETCH) {
                    sb->addWidget(label, 1);
                } else {
                    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                    sb->addPermanentWidget(label);
                }
                m_labels.push_back(label);
            }
        }
        for (int i = 0; i < m_bar.GetCount(); ++i) {
            UINT id = 0, style = 0;
            int width = 0;
            m_bar.GetPaneInfo(i, id, style, width);
            QLabel* label = m_labels[static_cast<size_t>(i)];
            if (!(style & SBPS_STRETCH))
                label->setFixedWidth(width + 8);
            label->setText(ToQString(m_bar.GetShownText(i)));
        }
    }

private:
    CStatusBar& m_bar;
    std::vector<QLabel*> m_labels;
};

class SplitterPeer : public QtPeer {
public:
    SplitterPeer(CSplitterWnd& s, QWidget* parent) : QtPeer(s, new QSplitter(parent), nullptr), m_splitter(s)
    {
        auto* sp = static_cast<QSplitter*>(m_outer.data());
        sp->setOrientation(s.GetColumnCount() > 1 ? Qt::Horizontal : Qt::Vertical);
        sp->setHandleWidth(CSplitterWnd::kBarSize);
        sp->setChildrenCollapsible(false);
        QObject::connect(sp, &QSplitter::splitterMoved, Context(), [this, sp](int, int) {
            std::vector<int> sizes;
            for (int size : sp->sizes())
                sizes.push_back(size);
            if (m_splitter.GetColumnCount() > 1)
                m_splitter.NoteColumnSizes(sizes);
            else
                m_splitter.NoteRowSizes(sizes);
            m_lastSet.clear();
        });
    }
    void ChildAdded(CWnd&, QtPeer& peer) override
    {
        peer.m_managed = true;
        static_cast<QSplitter*>(m_outer.data())->addWidget(peer.Outer());
        SyncLayout();
    }

protected:
    void SyncLayout() override
    {
        auto* sp = static_cast<QSplitter*>(m_outer.data());
        bool columns = m_splitter.GetColumnCount() > 1;
        int n = columns ? m_splitter.GetColumnCount() : m_splitter.GetRowCount();
        QList<int> sizes;
        for (int i = 0; i < n; ++i) {
            CWnd* pane = columns ? m_splitter.GetPane(0, i) : m_splitter.GetPane(i, 0);
            if (QtPeer* p = PeerOf(pane)) {
                sp->insertWidget(i, p->Outer());
                sp->setStretchFactor(i, i + 1 == n ? 1 : 0);
            }
            int cur = 0, min = 0;
            if (columns)
                m_splitter.GetColumnInfo(i, cur, min);
            else
                m_splitter.GetRowInfo(i, cur, min);
            sizes.push_back(cur);
        }
        if (sizes != m_lastSet && sp->count() == n) {
            sp->setSizes(sizes);
            m_lastSet = sizes;
        }
    }

private:
    CSplitterWnd& m_splitter;
    QList<int> m_lastSet;
};

// A dynamic splitter: rows of panes in a vertical QSplitter, each row a
// horizontal QSplitter, the columns of the rows kept equal. While a
// direction has room for another row (column), an empty box of no size
// stands after the last one: dragging its handle out from the edge splits,
// dragging a pane's handle onto its edge joins the panes again.
class DynamicSplitterPeer : public QtPeer {
public:
    DynamicSplitterPeer(CDynamicSplitter& s, QWidget* parent)
        : QtPeer(s, new QSplitter(Qt::Vertical, parent), nullptr), m_splitter(s)
    {
        auto* outer = static_cast<QSplitter*>(m_outer.data());
        outer->setHandleWidth(CSplitterWnd::kBarSize);
        outer->setChildrenCollapsible(true);
        for (int r = 0; r < 2; ++r) {
            m_rows[r] = new QSplitter(Qt::Horizontal);
            m_rows[r]->setHandleWidth(CSplitterWnd::kBarSize);
            m_rows[r]->setChildrenCollapsible(true);
            m_columnBox[r] = new QWidget;
            m_rows[r]->addWidget(m_columnBox[r]);
            outer->addWidget(m_rows[r]);
            QObject::connect(m_rows[r], &QSplitter::splitterMoved, Context(), [this, r](int, int) { ColumnsMoved(r); });
        }
        m_rowBox = new QWidget;
        outer->addWidget(m_rowBox);
        QObject::connect(outer, &QSplitter::splitterMoved, Context(), [this](int, int) { RowsMoved(); });
    }
    void ChildAdded(CWnd&, QtPeer& peer) override
    {
        peer.m_managed = true;
        SyncLayout();
    }

protected:
    void SyncLayout() override
    {
        auto* outer = static_cast<QSplitter*>(m_outer.data());
        const int rows = m_splitter.GetRowCount(), cols = m_splitter.GetColumnCount();
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < cols && r < rows; ++c)
                if (QtPeer* p = PeerOf(m_splitter.GetPane(r, c)))
                    if (m_rows[r]->indexOf(p->Outer()) != c)
                        m_rows[r]->insertWidget(c, p->Outer());
            m_rows[r]->setVisible(r < rows);
            m_columnBox[r]->setVisible(cols < m_splitter.GetMaxColumnCount());
            if (r < rows)
                SetSizes(m_rows[r], cols, m_splitter.GetMaxColumnCount(), true);
        }
        m_rowBox->setVisible(rows < m_splitter.GetMaxRowCount());
        SetSizes(outer, rows, m_splitter.GetMaxRowCount(), false);
    }

private:
    // Pane sizes as the splitter holds them, the empty box at 0.
    void SetSizes(QSplitter* sp, int n, int max, bool columns)
    {
        QList<int> sizes;
        for (int i = 0; i < n; ++i) {
            int cur = 0, min = 0;
            if (columns)
                m_splitter.GetColumnInfo(i, cur, min);
            else
                m_splitter.GetRowInfo(i, cur, min);
            sizes.push_back(std::max(cur, 1));
        }
        if (!columns)
            sizes.push_back(0); // the second row splitter when hidden counts for nothing
        while (sizes.size() < sp->count())
            sizes.push_back(0);
        (void)max;
        if (sizes != m_lastSet[columns ? 1 : 0]) {
            sp->setSizes(sizes);
            m_lastSet[columns ? 1 : 0] = sizes;
        }
    }
    void RowsMoved()
    {
        auto* outer = static_cast<QSplitter*>(m_outer.data());
        const QList<int> sizes = outer->sizes(); // row 0, row 1, the empty box
        const int rows = m_splitter.GetRowCount();
        const int minimum = m_splitter.GetMinimumPaneSize().cy;
        if (rows == 1 && sizes.value(2) >= minimum && sizes.value(0) >= minimum) {
            const int first = sizes.value(0);
            Later([this, first] { m_splitter.SplitRow(first); });
        } else if (rows == 2 && (sizes.value(0) == 0 || sizes.value(1) == 0)) {
            const int gone = sizes.value(0) == 0 ? 0 : 1;
            Later([this, gone] { m_splitter.DeleteRow(gone); });
        } else if (rows == 2) {
            m_splitter.NoteRowSizes({sizes.value(0), sizes.value(1)});
        }
    }
    void ColumnsMoved(int row)
    {
        const QList<int> sizes = m_rows[row]->sizes(); // column 0, column 1 (or the box), the box
        const int cols = m_splitter.GetColumnCount();
        const int minimum = m_splitter.GetMinimumPaneSize().cx;
        if (cols == 1 && sizes.value(1) >= minimum && sizes.value(0) >= minimum) {
            const int first = sizes.value(0);
            Later([this, first] { m_splitter.SplitColumn(first); });
        } else if (cols == 2 && (sizes.value(0) == 0 || sizes.value(1) == 0)) {
            const int gone = sizes.value(0) == 0 ? 0 : 1;
            Later([this, gone] { m_splitter.DeleteColumn(gone); });
        } else if (cols == 2) {
            m_splitter.NoteColumnSizes({sizes.value(0), sizes.value(1)});
            // The other row follows.
            const int other = 1 - row;
            if (m_rows[other]->isVisible())
                m_rows[other]->setSizes(sizes);
        }
    }
    // After the drag's event: the splitter makes and deletes panes.
    void Later(std::function<void()> f)
    {
        QPointer<QObject> alive(Context());
        QTimer::singleShot(0, Context(), [alive, f = std::move(f)] {
            if (alive)
                f();
        });
    }

    CDynamicSplitter& m_splitter;
    QSplitter* m_rows[2] = {nullptr, nullptr};
    QWidget* m_columnBox[2] = {nullptr, nullptr};
    QWidget* m_rowBox = nullptr;
    QList<int> m_lastSet[2];
};

std::unique_ptr<QtPeer> MakeSplitterPeer(CWnd& wnd, QWidget* parent)
{
    if (auto* d = dynamic_cast<CDynamicSplitter*>(&wnd))
        return std::make_unique<DynamicSplitterPeer>(*d, parent);
    if (auto* s = dynamic_cast<CSplitterWnd*>(&wnd))
        return std::make_unique<SplitterPeer>(*s, parent);
    return nullptr;
}

// ---- trees ----

// Rows as high as the tree's set height; without one, as high as the
// widget makes them for their font and icons.
class TreeRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int height = -1;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (height > 0)
            size.setHeight(height);
        return size;
    }
};

// The tree widget, with the width its rows need and the height it gives a
// row open to the peer.
class ContentTreeWidget : public QTreeWidget {
public:
    using QTreeView::indexRowSizeHint;
    using QTreeView::sizeHintForColumn;
    using QTreeWidget::QTreeWidget;
};

// A tree control or tree view on a QTreeWidget. The rows are the items'
// rows of the framework's layout (same height, same scroll row), so a point
// means the same item to both: the widget's row height is the one the tree
// reads, clicks and keys go to the window, which does the tree's own part
// of them; the widget only shows the items.
class TreePeer : public QtPeer {
public:
    TreePeer(CTreeCtrl& tree, QWidget* parent) : TreePeer(static_cast<CWnd&>(tree), tree, parent) {}
    TreePeer(CTreeView& tree, QWidget* parent) : TreePeer(static_cast<CWnd&>(tree), tree, parent) {}
    ~TreePeer() override
    {
        m_filter.peer = nullptr;
        if (m_tree)
            m_tree->viewport()->removeEventFilter(&m_filter);
    }

protected:
    void SyncContent() override
    {
        if (!m_tree)
            return;
        m_syncing = true;
        SyncStyle();
        if (m_builtStructure != m_items.GetStructureVersion() || m_rows.isEmpty() != !m_items.GetRootItem())
            Rebuild();
        SyncIcons();
        m_delegate->height = m_items.HasSetItemHeight() ? m_items.GetItemHeight() : -1;
        m_tree->setIndentation(m_items.GetIndent());
        // The rows were built from the items the tree holds now: their
        // fields are read directly (the tree's getters look each item up).
        for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
            HTREEITEM item = it.key();
            QTreeWidgetItem* row = it.value();
            ShowItem(item, row);
            row->setExpanded(item->expanded);
        }
        m_latinRowHeight[0] = m_latinRowHeight[1] = 0;
        NoteRowHeight();
        NoteContentWidth();
        m_shownCaret = m_items.GetSelectedItem();
        m_rowsMoved = false;
        ShowCurrentRow();
        m_syncing = false;
    }
    void SyncFont() override
    {
        QtPeer::SyncFont();
        SyncContent();
    }
    void SyncItem(const ItemChange& change) override
    {
        if (!m_tree)
            return;
        auto item = static_cast<HTREEITEM>(const_cast<void*>(change.item));
        if (change.kind == ItemChange::Updated || change.kind == ItemChange::Selection) {
            // The rows are the tree's items: the one item, or the caret and
            // the scroll row, are shown alone.
            QTreeWidgetItem* row = item ? m_rows.value(item, nullptr) : nullptr;
            if (m_builtStructure != m_items.GetStructureVersion() || (item && !row) || !IconsCurrent()) {
                SyncContent();
                return;
            }
            m_syncing = true;
            if (row) {
                ShowItem(item, row);
                row->setExpanded(item->expanded);
            }
            if (change.kind == ItemChange::Selection)
                ShowCaretImages();
            m_syncing = false;
            ShowChangedRows(change.kind == ItemChange::Selection);
            if (row)
                MeasureWidthLater();
            return;
        }
        // The rows were built for the structure before this change: apply
        // it alone; else (or a first row) show everything again.
        const bool level = m_builtStructure + 1 == m_items.GetStructureVersion() && !m_rows.isEmpty();
        if (!level || !(change.kind == ItemChange::Inserted ? InsertRow(item) : RemoveRow(item))) {
            SyncContent();
            return;
        }
        m_builtStructure = m_items.GetStructureVersion();
        // A removed current row leaves the widget another one: the caret
        // stays the tree's.
        ShowChangedRows(true);
        MeasureWidthLater();
    }
    void SyncPending() override
    {
        m_later = false;
        if (!m_tree)
            return;
        m_rowsMoved = false;
        if (m_widthPending)
            NoteContentWidth();
        if (m_currentPending)
            ShowCurrentRow();
    }

private:
    TreePeer(CWnd& wnd, CTreeItems& items, QWidget* parent)
        : QtPeer(wnd, new ContentTreeWidget(parent), nullptr), m_items(items)
    {
        m_tree = static_cast<QTreeWidget*>(m_outer.data());
        m_tree->setHeaderHidden(true);
        m_tree->setColumnCount(1);
        // An item shows its whole text, as on the platform: the column is
        // as wide as the widest item and the tree scrolls sideways when the
        // pane is narrower; no text ends in an ellipsis.
        m_tree->setTextElideMode(Qt::ElideNone);
        m_tree->header()->setStretchLastSection(false);
        // Sized by the peer when the items change: a header sizing itself
        // to its contents measures rows at every change of one item.
        m_tree->header()->setSectionResizeMode(0, QHeaderView::Fixed);
        m_tree->setUniformRowHeights(true);
        m_tree->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
        m_tree->setExpandsOnDoubleClick(false);
        m_tree->setContextMenuPolicy(Qt::PreventContextMenu);
        m_tree->setFocusPolicy(Qt::StrongFocus);
        m_delegate = new TreeRowDelegate(m_tree);
        m_tree->setItemDelegate(m_delegate);
        SetClient(m_tree->viewport());
        m_filter.peer = this;
        m_tree->viewport()->installEventFilter(&m_filter);
        m_tree->installEventFilter(&m_filter);
        QObject::connect(m_tree, &QTreeWidget::currentItemChanged, Context(), [this](QTreeWidgetItem* now) {
            if (!m_syncing && CWnd::IsLive(&m_wnd) && now)
                m_items.UserSelected(ItemOf(now));
        });
        QObject::connect(m_tree, &QTreeWidget::itemExpanded, Context(), [this](QTreeWidgetItem* row) {
            if (!m_syncing && CWnd::IsLive(&m_wnd))
                m_items.UserExpanded(ItemOf(row), true);
        });
        QObject::connect(m_tree, &QTreeWidget::itemCollapsed, Context(), [this](QTreeWidgetItem* row) {
            if (!m_syncing && CWnd::IsLive(&m_wnd))
                m_items.UserExpanded(ItemOf(row), false);
        });
        QObject::connect(m_tree->verticalScrollBar(), &QScrollBar::valueChanged, Context(), [this](int value) {
            if (!m_syncing && CWnd::IsLive(&m_wnd))
                m_items.UserScrolled(value);
        });
        // The widget lays its rows out later than they change: a scroll row
        // beyond the range it had then is taken up once the range grows.
        QObject::connect(m_tree->verticalScrollBar(), &QScrollBar::rangeChanged, Context(), [this](int, int maximum) {
            QScrollBar* bar = m_tree ? m_tree->verticalScrollBar() : nullptr;
            if (!bar || !CWnd::IsLive(&m_wnd))
                return;
            const int row = m_items.GetScrollRow();
            if (bar->value() != row && row <= maximum) {
                const bool syncing = m_syncing;
                m_syncing = true;
                bar->setValue(row);
                m_syncing = syncing;
            }
        });
        m_outer->show();
    }

    void SyncStyle()
    {
        const DWORD style = m_wnd.GetStyle();
        if (style == m_style)
            return;
        m_style = style;
        m_tree->setRootIsDecorated((style & TVS_LINESATROOT) != 0);
        // Without buttons an item shows no expand mark.
        m_tree->setStyleSheet((style & TVS_HASBUTTONS) ? QString()
                                                       : QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
        // With TVS_SHOWSELALWAYS the caret stays marked while another window
        // has the focus.
        QPalette palette = m_tree->palette();
        const QPalette::ColorGroup inactive = (style & TVS_SHOWSELALWAYS) ? QPalette::Active : QPalette::Inactive;
        for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            palette.setColor(QPalette::Inactive, role, QApplication::palette().color(inactive, role));
        m_tree->setPalette(palette);
    }

    HTREEITEM ItemOf(QTreeWidgetItem* row) const
    {
        return row ? reinterpret_cast<HTREEITEM>(row->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
    }

    // The column is as wide as its widest row, and the width the rows
    // need is told for the pane's default width.
    void NoteContentWidth()
    {
        m_widthPending = false;
        const int rows = static_cast<ContentTreeWidget*>(m_tree.data())->sizeHintForColumn(0);
        m_tree->header()->resizeSection(0, std::max(rows, m_tree->header()->sectionSizeHint(0)));
        m_items.NoteShownContentWidth(rows + 2 * m_tree->frameWidth() + m_tree->verticalScrollBar()->sizeHint().width());
    }
    // Measuring the rows' width lays out every row: it is done once the
    // changes stop coming, or when the tree asks for it.
    void MeasureWidthLater()
    {
        m_widthPending = true;
        Later();
    }
    void Later()
    {
        if (!m_later) {
            m_later = true;
            QTimer::singleShot(0, Context(), [this] { SyncPending(); });
        }
    }

    // The widget gives every row the height of its first: the tree's rows
    // are as high, measured as the widget measures them (without laying the
    // rows out), whenever the first row may have changed. A text in Latin
    // letters is shown in the widget's own font, whatever the letters: such
    // a row, with an icon or without, is measured once (laying out a text
    // takes longer than the rest of a change of one row).
    void NoteRowHeight()
    {
        m_heightStale = false;
        const QModelIndex first = m_tree->model()->index(0, 0);
        QTreeWidgetItem* row = m_tree->topLevelItem(0);
        if (!first.isValid() || !row)
            return;
        const QString text = row->text(0);
        const bool latin = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
        int& known = m_latinRowHeight[row->icon(0).isNull() ? 0 : 1];
        int height = latin ? known : 0;
        if (height <= 0)
            height = static_cast<ContentTreeWidget*>(m_tree.data())->indexRowSizeHint(first);
        if (latin)
            known = height;
        m_items.NoteShownItemHeight(height);
    }

    // After a change of one item: the first row's height, and the current
    // row and the scroll row when the caret changed or the scroll row moved.
    void ShowChangedRows(bool caret)
    {
        const int top = m_items.GetScrollRow();
        if (m_heightStale)
            NoteRowHeight();
        if (caret || m_items.GetScrollRow() != top)
            ShowCurrentRow();
    }

    // The text and the image of an item of the tree on its row. An icon is
    // set only when it is another one: the widget tells its views of every
    // icon set as a change.
    void ShowItem(HTREEITEM item, QTreeWidgetItem* row)
    {
        // The widget looks a changed row up among the rows it lays out, all
        // of them for a row under a closed parent, which it does not lay
        // out: it is not told of those (it reads them when they are shown).
        bool laidOut = true;
        for (HTREEITEM parent = item->parent; parent && laidOut; parent = parent->parent)
            laidOut = parent->expanded;
        const QSignalBlocker quiet(laidOut ? nullptr : m_tree->model());
        if (!item->parent && !item->prev)
            m_heightStale = true;
        row->setText(0, ToQString(item->text));
        int shown = item == m_items.GetSelectedItem() ? item->selectedImage : item->image;
        if (shown < 0 || shown >= m_icons.size())
            shown = -1;
        auto was = m_shownImages.find(item);
        if (was != m_shownImages.end() && *was == shown)
            return;
        m_shownImages.insert(item, shown);
        row->setIcon(0, shown >= 0 ? m_icons[shown] : QIcon());
    }

    // The caret's image the selected one, the former caret's the plain one.
    void ShowCaretImages()
    {
        HTREEITEM caret = m_items.GetSelectedItem();
        if (caret != m_shownCaret) {
            // A former caret that was deleted has no row (its handle is a
            // key only).
            if (QTreeWidgetItem* former = m_rows.value(m_shownCaret, nullptr))
                ShowItem(m_shownCaret, former);
            m_shownCaret = caret;
        }
        if (QTreeWidgetItem* row = m_rows.value(caret, nullptr))
            ShowItem(caret, row);
    }

    // The caret's row current and the scroll row the tree's. Once rows
    // came or went, the widget lays every row out again before it shows a
    // current row or a scroll position: that waits until the changes stop
    // coming (one layout, not one for each change).
    void ShowCurrentRow()
    {
        if (m_rowsMoved) {
            m_currentPending = true;
            Later();
            return;
        }
        m_currentPending = false;
        const bool syncing = m_syncing;
        m_syncing = true;
        QTreeWidgetItem* row = m_rows.value(m_items.GetSelectedItem(), nullptr);
        if (m_tree->currentItem() != row)
            m_tree->setCurrentItem(row);
        if (!row)
            m_tree->clearSelection();
        m_tree->verticalScrollBar()->setValue(m_items.GetScrollRow());
        m_syncing = syncing;
    }

    // The place of a row among its siblings, looked for from both ends and
    // around the place last found, so that rows taken or put one after
    // another, or at either end, are found at once.
    int PlaceOf(QTreeWidgetItem* row)
    {
        QTreeWidgetItem* parent = row->parent();
        const int count = parent ? parent->childCount() : m_tree->topLevelItemCount();
        const int hint = std::clamp(m_placeHint, 0, std::max(0, count - 1));
        for (int step = 0; step <= count / 2; ++step)
            for (int at : {count - 1 - step, step, hint + step, hint - step})
                if (at >= 0 && at < count && (parent ? parent->child(at) : m_tree->topLevelItem(at)) == row)
                    return m_placeHint = at;
        return -1;
    }

    // Shows a new childless item at its place among its siblings; false
    // when its parent's row or its next sibling's is not shown.
    bool InsertRow(HTREEITEM item)
    {
        if (!item || m_rows.contains(item) || item->firstChild)
            return false;
        HTREEITEM parent = item->parent;
        QTreeWidgetItem* parentRow = parent ? m_rows.value(parent, nullptr) : nullptr;
        if (parent && !parentRow)
            return false;
        int at = parentRow ? parentRow->childCount() : m_tree->topLevelItemCount();
        if (HTREEITEM next = item->next) {
            QTreeWidgetItem* nextRow = m_rows.value(next, nullptr);
            if (!nextRow)
                return false;
            at = PlaceOf(nextRow);
            if (at < 0)
                return false;
        }
        m_syncing = true;
        auto* row = new QTreeWidgetItem;
        row->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
        ShowItem(item, row);
        if (parentRow) {
            parentRow->insertChild(at, row);
            // A first child makes the parent's expanded state count.
            parentRow->setExpanded(parent->expanded);
        } else {
            m_tree->insertTopLevelItem(at, row);
        }
        m_rows.insert(item, row);
        m_rowsMoved = true;
        m_syncing = false;
        return true;
    }

    // Takes away the row of a deleted item (a key only: it is gone) and
    // the rows of its children.
    bool RemoveRow(HTREEITEM item)
    {
        QTreeWidgetItem* row = m_rows.value(item, nullptr);
        const int at = row ? PlaceOf(row) : -1;
        if (at < 0)
            return false;
        QTreeWidgetItem* parent = row->parent();
        if (!parent && at == 0)
            m_heightStale = true;
        m_syncing = true;
        std::vector<QTreeWidgetItem*> stack{row};
        while (!stack.empty()) {
            QTreeWidgetItem* r = stack.back();
            stack.pop_back();
            m_rows.remove(ItemOf(r));
            m_shownImages.remove(ItemOf(r));
            for (int i = 0; i < r->childCount(); ++i)
                stack.push_back(r->child(i));
        }
        // Taken at its place (a row deleted in place looks itself up from
        // the first sibling). A current row taken away leaves the widget
        // another one, whose views would lay out every row to show it: they
        // are not told, the caret's row is made current after.
        {
            const QSignalBlocker quiet(m_tree->selectionModel());
            delete (parent ? parent->takeChild(at) : m_tree->takeTopLevelItem(at));
        }
        m_rowsMoved = true;
        m_syncing = false;
        return true;
    }

    void Rebuild()
    {
        m_tree->clear();
        m_rows.clear();
        m_shownImages.clear();
        std::vector<std::pair<HTREEITEM, QTreeWidgetItem*>> stack;
        if (HTREEITEM first = m_items.GetRootItem())
            stack.push_back({first, nullptr});
        // An item, its children in order, then its next sibling.
        while (!stack.empty()) {
            auto [item, parent] = stack.back();
            stack.pop_back();
            auto* row = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
            row->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
            m_rows.insert(item, row);
            if (item->next)
                stack.push_back({item->next, parent});
            if (item->firstChild)
                stack.push_back({item->firstChild, row});
        }
        m_builtStructure = m_items.GetStructureVersion();
    }

    // Whether the icons are those of the tree's images as they are.
    bool IconsCurrent() const
    {
        CImageList* images = m_items.GetImageList();
        return images == m_iconSource && (images ? images->GetVersion() : 0) == m_iconVersion;
    }
    void SyncIcons()
    {
        CImageList* images = m_items.GetImageList();
        const unsigned version = images ? images->GetVersion() : 0;
        if (images == m_iconSource && version == m_iconVersion)
            return;
        m_iconSource = images;
        m_iconVersion = version;
        m_icons.clear();
        m_shownImages.clear();
        if (!images)
            return;
        const CSize size = images->GetImageSize();
        m_tree->setIconSize(QSize(size.cx, size.cy));
        const COLORREF mask = images->GetMaskColor();
        for (int i = 0; i < images->GetImageCount(); ++i) {
            QImage picture(size.cx, size.cy, QImage::Format_ARGB32);
            for (int y = 0; y < size.cy; ++y)
                for (int x = 0; x < size.cx; ++x) {
                    const COLORREF c = images->GetPixel(i, x, y);
                    picture.setPixel(x, y, c == mask ? qRgba(0, 0, 0, 0) : qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
                }
            m_icons.push_back(QIcon(QPixmap::fromImage(picture)));
        }
    }

    struct Filter : QObject {
        TreePeer* peer = nullptr;
        bool eventFilter(QObject* watched, QEvent* e) override
        {
            if (!peer || !CWnd::IsLive(&peer->m_wnd) || !peer->m_tree)
                return false;
            CWnd& wnd = peer->m_wnd;
            // What waits for the changes to stop is shown before the rows
            // are painted or used: a point means the same row to both.
            const QEvent::Type type = e->type();
            if (peer->m_later && (type == QEvent::Paint || type == QEvent::Wheel || type == QEvent::KeyPress ||
                                  type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick))
                peer->SyncPending();
            if (watched == peer->m_tree->viewport()) {
                // The wheel scrolls the widget (the scroll row follows);
                // buttons and moves are the window's.
                if (e->type() == QEvent::Wheel)
                    return false;
                return ForwardPointer(wnd, peer->m_tree->viewport(), e);
            }
            if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
                return ForwardKey(wnd, static_cast<QKeyEvent*>(e), e->type() == QEvent::KeyPress);
            return false;
        }
    } m_filter;

    CTreeItems& m_items;
    QPointer<QTreeWidget> m_tree;
    TreeRowDelegate* m_delegate = nullptr;
    QHash<HTREEITEM, QTreeWidgetItem*> m_rows;
    QHash<HTREEITEM, int> m_shownImages; // the image each row shows (-1: none)
    HTREEITEM m_shownCaret = nullptr;    // the item shown with the selected image
    unsigned m_builtStructure = ~0u;
    DWORD m_style = ~DWORD(0);
    CImageList* m_iconSource = nullptr;
    unsigned m_iconVersion = ~0u;
    QList<QIcon> m_icons;
    int m_placeHint = 0;              // where PlaceOf last found a row
    int m_latinRowHeight[2] = {0, 0}; // a first row's of Latin text, without and with an icon (0: to measure)
    bool m_syncing = false;
    bool m_later = false;          // SyncPending is to come
    bool m_widthPending = false;   // the rows' width is to be measured
    bool m_rowsMoved = false;      // rows came or went since the changes last stopped
    bool m_currentPending = false; // the current row and scroll row are to be shown
    bool m_heightStale = false;    // the first row changed since its height was noted
};

// A peer of the given class when the window is of the class it shows.
template <class Peer, class Window>
std::unique_ptr<QtPeer> Try(CWnd& wnd, QWidget* parent)
{
    auto* w = dynamic_cast<Window*>(&wnd);
    return w ? std::make_unique<Peer>(*w, parent) : nullptr;
}

std::unique_ptr<QtPeer> MakePeer(CWnd& wnd, QWidget* parent)
{
    using Maker = std::unique_ptr<QtPeer> (*)(CWnd&, QWidget*);
    static const std::pair<WindowKind, Maker> makers[] = {
        {WindowKind::Frame, Try<FramePeer, CFrameWnd>},
        {WindowKind::View, Try<TreePeer, CTreeView>},
        {WindowKind::View, Try<ViewPeer, CWnd>},
        {WindowKind::PropertySheet, Try<SheetPeer, CPropertySheet>},
        {WindowKind::Splitter, MakeSplitterPeer},
        {WindowKind::ToolBar, Try<ToolBarPeer, CToolBar>},
        {WindowKind::StatusBar, Try<StatusBarPeer, CStatusBar>},
        {WindowKind::Control, Try<StaticPeer, CStatic>},
        {WindowKind::Control, Try<ButtonPeer, CButton>},
        {WindowKind::Control, Try<EditPeer, CEdit>},
        {WindowKind::Control, Try<ComboPeer, CComboBox>},
        {WindowKind::Control, Try<ListPeer, CListBox>},
        {WindowKind::Control, Try<ProgressPeer, CProgressCtrl>},
        {WindowKind::Control, Try<SpinPeer, CSpinButtonCtrl>},
        {WindowKind::Control, Try<SliderPeer, CSliderCtrl>},
        {WindowKind::Control, Try<TreePeer, CTreeCtrl>},
    };
    if (wnd.GetWindowKind() == WindowKind::Dialog)
        return DialogPeer::Make(wnd, parent, (wnd.GetStyle() & WS_CHILD) != 0);
    for (const auto& [kind, make] : makers)
        if (kind == wnd.GetWindowKind())
            if (std::unique_ptr<QtPeer> peer = make(wnd, parent))
                return peer;
    return std::make_unique<GenericPeer>(wnd, parent);
}

} // namespace

std::unique_ptr<WindowPeer> CreateQtPeer(CWnd& wnd)
{
    // A child goes into its parent's widget; a top-level window is owned by
    // its owner's window (a dialog stands over its owner).
    QtPeer* parentPeer = nullptr;
    QWidget* parent = nullptr;
    if (CWnd* p = wnd.GetParent()) {
        parentPeer = PeerOf(p);
        parent = parentPeer ? parentPeer->ChildParentFor(wnd) : nullptr;
    } else if (CWnd* owner = wnd.GetOwner()) {
        if (QtPeer* ownerPeer = PeerOf(owner->GetTopLevelParent()))
            parent = ownerPeer->Outer()->window();
    }
    std::unique_ptr<QtPeer> peer = MakePeer(wnd, parent);
    if (auto* control = dynamic_cast<ControlPeer*>(peer.get()))
        control->Initialise();
    peer->Sync(WindowPeer::Text | WindowPeer::Enabled | WindowPeer::Geometry | WindowPeer::Menu |
               WindowPeer::Scroll | WindowPeer::Content | WindowPeer::Font);
    if (parentPeer)
        parentPeer->ChildAdded(wnd, *peer);
    peer->Sync(WindowPeer::Visible);
    return peer;
}

int QtRunModal(CWnd& wnd)
{
    QtPeer* peer = PeerOf(&wnd);
    auto* dialog = peer ? qobject_cast<QDialog*>(peer->Outer()) : nullptr;
    if (!dialog)
        return -1;
    dialog->setWindowModality(Qt::ApplicationModal);
    return dialog->exec();
}

void QtEndModal(CWnd& wnd, int result)
{
    QtPeer* peer = PeerOf(&wnd);
    if (auto* dialog = peer ? qobject_cast<QDialog*>(peer->Outer()) : nullptr)
        dialog->done(result);
}
