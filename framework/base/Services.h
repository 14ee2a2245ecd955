// Services the program asks of its host: message boxes, progress with a cancel
// poll, temporary files, the program folder and starting outside programs.
// The Qt backend installs real dialogs; tests install scripted ones.
#pragma once

#include "framework/base/String.h"

#include <functional>
#include <vector>

// Message box flags and answers, with the platform's values.
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONHAND = 0x10,
    MB_ICONERROR = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONASTERISK = 0x40,
    MB_DEFBUTTON1 = 0x0,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_TYPEMASK = 0xF,
    MB_ICONMASK = 0xF0,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// Shows a message; returns the answer (IDOK, IDYES, ...).
int AfxMessageBox(const CString& text, unsigned flags = MB_OK);
// The text of a string-table id (Undefined Message when missing).
int AfxMessageBox(unsigned stringId, unsigned flags = MB_OK);

using MessageBoxHandler = std::function<int(const CString& text, unsigned flags)>;
// Replaces the handler; returns the previous one. Without a handler a message
// is written to standard error and answered with the default button.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// For tests: records every message and answers from a plan (then the default
// button). Installs itself for its lifetime.
class ScriptedMessageBoxes {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    void Plan(int answer) { m_plan.push_back(answer); }
    const std::vector<CString>& Texts() const { return m_texts; }
    const std::vector<unsigned>& Flags() const { return m_flags; }
    void Clear() { m_texts.clear(); m_flags.clear(); }

private:
    std::vector<int> m_plan;
    size_t m_next = 0;
    std::vector<CString> m_texts;
    std::vector<unsigned> m_flags;
    MessageBoxHandler m_previous;
};

// The answer a box gives when nobody is asked: its default button (the first
// one unless MB_DEFBUTTON2/3 names another).
int DefaultMessageBoxAnswer(unsigned flags);

// Progress of a long operation: position 0..100, a status line, and a cancel
// poll that keeps the window responsive and tells whether the user asked to
// stop.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void SetPos(int percent) = 0;
    virtual void SetStatus(const CString& text) = 0;
    // True when the user pressed Cancel since the last poll.
    virtual bool CancelRequested() = 0;
};

// The sink of the current operation (a no-op sink when none is installed).
ProgressSink& CurrentProgress();
// Installs a sink for the lifetime of the guard.
class ProgressScope {
public:
    explicit ProgressScope(ProgressSink& sink);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    ProgressSink* m_previous;
};

// Folders are returned with a trailing '/'.

// A private folder for this process's temporary files (mode 0700, under
// $TMPDIR or /tmp), created on first use and removed with its contents at
// exit; an empty text when it cannot be made.
CString GetPrivateTempFolder();
// Creates a new empty temporary file there with mkstemp; its path, or an
// empty text on failure. The prefix is the name's start ("~Z3"); the suffix,
// when given, its end (".txt"), for programs that go by the extension.
CString CreateTempFile(const CString& prefix, const CString& suffix = CString());

// The folder of the running executable.
CString GetProgramFolder();
// Overrides the program folder (tests point it at their resources).
void SetProgramFolder(const CString& folder);

// The user's home folder ($HOME, else the password database's entry).
CString GetHomeFolder();

// The user's documents folder ($XDG_DOCUMENTS_DIR or the user-dirs setting,
// else ~/Documents when it exists, else ~).
CString GetDocumentsFolder();

// Starts a program with an argument list (never through a shell); does not
// wait. An installed start handler (tests) is asked instead. A program name without '/' is looked up in PATH. Each argument
// reaches the program exactly as given. False when it could not be started.
bool StartProgram(const CString& program, const std::vector<CString>& arguments);
// How a started program ended: its exit status (0 when it succeeded), or -1
// when a signal ended it.
using ProgramExitHandler = std::function<void(int status)>;
// Starts a program as above and, once it has ended, calls onExit with how it
// ended on the user's thread (PostToUserThread): a helper thread waits for
// it, so the windows go on meanwhile. With a start handler installed,
// onExit is not called.
bool StartProgram(const CString& program, const std::vector<CString>& arguments, ProgramExitHandler onExit);

// Runs a task on the user's thread at a later turn of its event loop; any
// thread may call it. The window backend installs how (SetUserThreadPoster);
// without one the task is dropped.
void PostToUserThread(std::function<void()> task);
using UserThreadPoster = std::function<void(std::function<void()> task)>;
// Installs the poster (any thread may post while it is replaced); returns the
// previous one.
UserThreadPoster SetUserThreadPoster(UserThreadPoster poster);
// Opens a file with the desktop's associated program (xdg-open, argument list).
bool OpenWithDefaultProgram(const CString& path);

// Replaces the way programs are started; returns the previous handler. Tests
// install one that records the program and its arguments and answers.
using ProgramStartHandler = std::function<bool(const CString& program, const std::vector<CString>& arguments)>;
ProgramStartHandler SetProgramStartHandler(ProgramStartHandler handler);

// The question of a save-file dialog: the proposed full path, the extension
// added to a name typed without one ("html"), and the filter
// ("html(*.html)|*.html|ALL(*.*)|*.*||"). The dialog hides read-only files
// and asks before it lets an existing file be chosen.
struct SaveFileRequest {
    CString initialPath;
    CString defaultExtension;
    CString filter;
};
using SaveFileHandler = std::function<bool(const SaveFileRequest& request, CString& chosen)>;
// Replaces the save-file dialog; returns the previous handler.
SaveFileHandler SetSaveFileHandler(SaveFileHandler handler);
// Asks for the full path of a file to write: true with the chosen path, false
// when the user cancelled. Without a dialog nobody can choose: false.
bool AskSaveFileName(const SaveFileRequest& request, CString& chosen);
