// The widgets that show the framework's windows: one peer per window, made
// by the Qt backend when the window is created and destroyed with it.
#pragma once

#include "framework/ui/UiBackend.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class CWnd;
class QtPeer;

// The peer of a window (its widgets are children of the parent's peer).
std::unique_ptr<WindowPeer> CreateQtPeer(CWnd& wnd);

// The client widget of a window, or null.
QWidget* QtClientWidget(const CWnd* wnd);
// The window a widget belongs to (the widget or the nearest parent that
// shows a framework window; none for a widget of a window of Qt's own).
CWnd* QtWindowOf(const QWidget* widget);
// Whether the user's input may reach the widget: not while the top-level
// window it stands in is disabled (a modal dialog or a running operation
// holds it). Such a window keeps its look; its input is held back.
bool QtWindowTakesInput(const QWidget* widget);
// The window that holds the input of a disabled top-level window: the
// enabled top-level window it owns, directly or through other owned windows
// (the modal dialog, the progress window); null when there is none.
QWidget* QtWindowHoldingInput(const QWidget* blocked);
// The peer of a window's modal loop: shows it and runs it until EndModal.
int QtRunModal(CWnd& wnd);
void QtEndModal(CWnd& wnd, int result);

// The cursor of the next SetCursor goes to this widget.
void QtSetCursorTarget(QWidget* widget);
QWidget* QtCursorTarget();

// The modifier and button flags (MK_...) of Qt's state.
UINT QtMouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
