// Keys of a frame's accelerator tables pressed inside a modal dialog: a pane
// that stands as the frame's active view and keeps every command that
// reaches it (so that a key leaking out of the dialog is seen and runs
// nothing), and the key strokes of the tables as Qt delivers them.
#pragma once

#include "framework/ui/Frame.h"
#include "framework/ui/Resources.h"
#include "framework/ui/View.h"
#include "tests/framework/qtui/QtTestWindows.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// While armed, every command that reaches this pane is enabled and kept,
// and none runs further.
class CommandRecorderPane : public CView {
public:
    bool armed = false;
    std::vector<UINT> ran;
    void OnDraw(CDC*) override {}
    bool OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe) override
    {
        if (armed && code == CN_UPDATE_COMMAND_UI) {
            if (ui)
                ui->Enable(TRUE);
            return true;
        }
        if (armed && code == CN_COMMAND) {
            if (!probe)
                ran.push_back(id);
            return true;
        }
        return CView::OnCmdMsg(id, code, ui, probe);
    }
};

struct QtKeyStroke {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    std::string Name() const { return QKeySequence(key | modifiers).toString().toStdString(); }
};

// The key a user presses for an accelerator.
inline QtKeyStroke QtKeyOf(const Accelerator& a)
{
    QtKeyStroke s;
    if (a.modifiers & FCONTROL)
        s.modifiers |= Qt::ControlModifier;
    if (a.modifiers & FSHIFT)
        s.modifiers |= Qt::ShiftModifier;
    if (a.modifiers & FALT)
        s.modifiers |= Qt::AltModifier;
    const UINT k = a.key;
    if (k >= 'A' && k <= 'Z')
        s.key = static_cast<Qt::Key>(Qt::Key_A + static_cast<int>(k - 'A'));
    else if (k >= '0' && k <= '9')
        s.key = static_cast<Qt::Key>(Qt::Key_0 + static_cast<int>(k - '0'));
    else if (k >= VK_F1 && k <= VK_F12)
        s.key = static_cast<Qt::Key>(Qt::Key_F1 + static_cast<int>(k - VK_F1));
    else {
        switch (k) {
        case VK_DELETE: s.key = Qt::Key_Delete; break;
        case VK_INSERT: s.key = Qt::Key_Insert; break;
        case VK_UP: s.key = Qt::Key_Up; break;
        case VK_DOWN: s.key = Qt::Key_Down; break;
        case VK_LEFT: s.key = Qt::Key_Left; break;
        case VK_RIGHT: s.key = Qt::Key_Right; break;
        case VK_HOME: s.key = Qt::Key_Home; break;
        case VK_END: s.key = Qt::Key_End; break;
        default: ADD_FAILURE() << "no Qt key for virtual key " << k; break;
        }
    }
    return s;
}

// Every accelerator of the tables, each once (the same key in two tables is
// pressed once).
inline std::vector<QtKeyStroke> KeysOfTables(const std::vector<UINT>& tables)
{
    std::vector<QtKeyStroke> keys;
    for (UINT id : tables) {
        const std::vector<Accelerator>* table = FindAccelerators(id);
        EXPECT_NE(table, nullptr) << "accelerator table " << id;
        if (!table)
            continue;
        for (const Accelerator& a : *table) {
            const QtKeyStroke s = QtKeyOf(a);
            bool seen = false;
            for (const QtKeyStroke& k : keys)
                seen = seen || (k.key == s.key && k.modifiers == s.modifiers);
            if (!seen)
                keys.push_back(s);
        }
    }
    return keys;
}

// Presses every key in a text field of a modal dialog that is up, with
// the recorder as the frame's active view: no key may run a command of the
// frame, the dialog stays up, and Ctrl+A selects the field's text as the
// platform's field does. The names of the keys that ran a command.
inline std::vector<std::string> PressKeysInModalField(CFrameWnd& frame, CommandRecorderPane& recorder,
                                                      const std::vector<QtKeyStroke>& keys, QLineEdit* field)
{
    std::vector<std::string> leaked;
    EXPECT_NE(field, nullptr);
    if (!field)
        return leaked;
    QWidget* dialog = field->window();
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    CView* shown = frame.GetActiveView();
    frame.SetActiveView(&recorder, FALSE);
    recorder.armed = true;
    for (const QtKeyStroke& k : keys) {
        recorder.ran.clear();
        field->setText(QStringLiteral("abc"));
        field->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::keyClick(field, k.key, k.modifiers);
        QApplication::processEvents();
        if (!recorder.ran.empty())
            leaked.push_back(k.Name());
        EXPECT_TRUE(dialog->isVisible()) << k.Name() << " closed the dialog";
        if (!dialog->isVisible())
            break;
        if (k.key == Qt::Key_A && k.modifiers == Qt::ControlModifier)
            EXPECT_EQ(field->selectedText(), QStringLiteral("abc")) << "Ctrl+A selects the field's text";
    }
    recorder.armed = false;
    frame.SetActiveView(shown, FALSE);
    return leaked;
}

// The file-name field of Qt's file dialog that is up.
inline QLineEdit* FileDialogNameField()
{
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    return dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
}

// The output-file field of Qt's print dialog that is up ("PDF に出力").
inline QLineEdit* PrintDialogFileField()
{
    QWidget* dialog = QApplication::activeModalWidget();
    return dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
}

// The field that has the focus in a dialog of the program over the frame.
inline QLineEdit* FocusedDialogField(CFrameWnd& frame)
{
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return field && field->window() != WindowOf(&frame) ? field : nullptr;
}

// Runs the frame's command as its menu item does and, once the modal dialog
// it opens is up, presses every key in the dialog's field that `field`
// finds; then closes the dialog (Cancel). The names of the keys that ran a
// command of the frame.
inline std::vector<std::string> PressKeysInDialogOfCommand(CFrameWnd& frame, CommandRecorderPane& recorder,
                                                           UINT command, const std::vector<QtKeyStroke>& keys,
                                                           const std::function<QLineEdit*()>& field)
{
    std::vector<std::string> leaked;
    bool reached = false;
    // The user works in the main window when they choose the command.
    ActiveWindowOf(&frame);
    auto watch = WhenWindowIsUp([field]() -> QWidget* { return field(); },
                                [&](QWidget* found) {
                                    reached = found != nullptr;
                                    if (found)
                                        leaked = PressKeysInModalField(frame, recorder, keys,
                                                                       static_cast<QLineEdit*>(found));
                                    // the dialog of the field, not the field, closes
                                    if (found && found->window()->isVisible())
                                        found->window()->close();
                                });
    frame.OnCommand(command, CN_COMMAND, nullptr);
    watch->over = true;
    EXPECT_TRUE(reached) << "command " << command << " showed no dialog with the field";
    return leaked;
}

// The keys of the tables typed into the fields of three modal dialogs over
// the frame, as a user opens them: Qt's file dialog (ファイル ▸ 開く…), Qt's
// print dialog (ファイル ▸ 印刷…, the "PDF に出力" file name) and the
// program's own dialog of the command ownDialog. None may run a command.
inline void ExpectKeysStayInModalDialogs(CFrameWnd& frame, CommandRecorderPane& recorder,
                                         const std::vector<UINT>& tables, UINT ownDialog)
{
    const std::vector<QtKeyStroke> keys = KeysOfTables(tables);
    EXPECT_GT(keys.size(), 30u);
    EXPECT_EQ(PressKeysInDialogOfCommand(frame, recorder, ID_FILE_OPEN, keys, FileDialogNameField),
              std::vector<std::string>{})
        << "ファイル ▸ 開く…";
    EXPECT_EQ(PressKeysInDialogOfCommand(frame, recorder, ID_FILE_PRINT, keys, PrintDialogFileField),
              std::vector<std::string>{})
        << "ファイル ▸ 印刷…";
    EXPECT_EQ(
        PressKeysInDialogOfCommand(frame, recorder, ownDialog, keys, [&frame] { return FocusedDialogField(frame); }),
        std::vector<std::string>{})
        << "command " << ownDialog;
}
