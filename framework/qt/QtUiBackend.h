// The window system of the programs on Qt Widgets: each framework window is
// shown by a widget built from its state (dialogs from their templates, views
// in a host widget that forwards mouse, keyboard, paint, size and focus),
// modal windows run in Qt's local event loops, timers are QTimers, posted
// messages and the idle update-UI run in Qt's event loop, the clipboard is
// QClipboard, and the standard dialogs and message boxes are Qt's, with the
// standard buttons in Japanese.
//
// main() installs it once, after making the QApplication:
//
//     QApplication app(argc, argv);
//     QtUiBackend backend(app); // message boxes, dialogs, clipboard, printing
//     ...create the main frame...
//     return backend.RunEventLoop();
#pragma once

#include "framework/base/Services.h"
#include "framework/ui/Print.h"
#include "framework/ui/UiBackend.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <set>

class QApplication;
class QTimer;
class QTranslator;
class QWidget;
class QtClipboardStore;

class QtUiBackend : public QObject, public UiBackend {
public:
    // Installs itself (and the Qt forms of the message boxes, the file,
    // font, colour and print dialogs) for its lifetime, and loads Qt's
    // Japanese texts of the standard buttons.
    explicit QtUiBackend(QApplication& app);
    ~QtUiBackend() override;

    // Whether Qt's Japanese translation was found and loaded.
    bool HasJapaneseTexts() const { return m_japanese; }

    std::unique_ptr<WindowPeer> CreatePeer(CWnd& wnd) override;
    int RunModalLoop(CWnd& wnd) override;
    void EndModalLoop(CWnd& wnd, int result) override;
    int RunEventLoop() override;
    void Quit(int code) override;
    void StartTimer(CWnd& wnd, UINT_PTR id, UINT milliseconds) override;
    void StopTimer(CWnd& wnd, UINT_PTR id) override;
    void MessagesPosted() override;
    void PumpWaitingMessages() override;
    void UpdateWindow(CWnd& wnd) override;
    short GetKeyState(int virtualKey) override;
    CPoint GetCursorPos() override;
    void SetCursor(UINT cursor) override;
    void CancelComposition() override;
    CRect GetDesktopRect() override;
    UINT TrackPopupMenu(CMenu& menu, UINT flags, CPoint screen, CWnd* owner) override;
    ClipboardStore* Clipboard() override;
    // The looks: Qt's Windows and Fusion styles with palettes of their own.
    bool ApplyVisualStyle(int style) override;
    CSize DialogBaseUnits(const CString& face, int points) override;
    std::unique_ptr<CDC> CreateWindowDC(CWnd& wnd) override;
    bool GrabClientArea(CWnd& wnd, CBitmap& bitmap) override;
    bool GetDefaultPrinter(PrinterSettings& settings) override;
    bool GetPrinterCaps(const PrinterSettings& settings, DeviceCaps& caps) override;
    std::unique_ptr<PrintJob> StartPrintJob(const PrinterSettings& settings, const CString& title) override;

    // The widget that shows a window (its client area), or null.
    static QWidget* WidgetOf(const CWnd* wnd);
    // The framework window a widget (or one of its parents) shows.
    static CWnd* WndOf(const QWidget* widget);
    // The widget the cursor of the next SetCursor applies to.
    static void SetCursorTarget(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnFocusChanged(QWidget* old, QWidget* now);
    void OnAboutToBlock();

    QApplication& m_app;
    UiBackend* m_previous = nullptr;
    UserThreadPoster m_previousPoster;
    std::unique_ptr<QTranslator> m_translator;
    bool m_japanese = false;
    std::unique_ptr<QtClipboardStore> m_clipboard;
    struct TimerKey {
        const CWnd* wnd;
        UINT_PTR id;
        bool operator<(const TimerKey& o) const { return wnd != o.wnd ? wnd < o.wnd : id < o.id; }
    };
    std::map<TimerKey, QPointer<QTimer>> m_timers;
    std::set<int> m_keysDown;
    bool m_idleDue = true;
    bool m_inIdle = false;
    bool m_pumpQueued = false;
};

// Maps a Qt key to a virtual-key code (0 when there is none).
UINT VirtualKeyFromQt(int qtKey, bool keypad);
