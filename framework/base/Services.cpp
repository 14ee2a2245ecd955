/*
 * Connects the program to its host: message boxes, progress reporting, temporary and user folders,
 * and starting outside programs. Each replaceable behaviour sits in a static slot guarded by a
 * mutex: the message-box handler, the program-start and save-file handlers, and the user-thread
 * poster. Each setter swaps in the new one and returns the old, so a caller can restore it, as
 * ScriptedMessageBoxes does in its destructor. Callers copy a handler under its lock and call the
 * copy after releasing it; only the poster is called with its lock held. StartProgram spawns with
 * posix_spawnp and leaves a detached thread to reap the child and post its exit status through
 * PostToUserThread.
 */
#include "framework/base/Services.h"

#include "framework/base/StringTable.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <pwd.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Provided by the C runtime; passed to posix_spawnp so the child gets this process's environment.
extern char** environ;

// ---- message boxes ----

namespace {

// Function-local statics are built on first use, so a message shown during another file's static
// initialization still finds the lock and the handler constructed.
std::mutex& HandlerLock()
{
    static std::mutex m;
    return m;
}

MessageBoxHandler& Handler()
{
    static MessageBoxHandler h;
    return h;
}

// Labels appended to the standard-error line when no handler is installed; an unknown box type
// falls back to the single OK label.
const wchar_t* ButtonNames(unsigned type)
{
    switch (type) {
    case MB_OKCANCEL: return L"[OK] [キャンセル]";
    case MB_ABORTRETRYIGNORE: return L"[中止] [再試行] [無視]";
    case MB_YESNOCANCEL: return L"[はい] [いいえ] [キャンセル]";
    case MB_YESNO: return L"[はい] [いいえ]";
    case MB_RETRYCANCEL: return L"[再試行] [キャンセル]";
    default: return L"[OK]";
    }
}

} // namespace

// The low nibble picks the button set and bits 8 to 11 the default button's index. For example,
// MB_YESNO|MB_DEFBUTTON2 is 0x104, which gives the yesNo set, index 1 and IDNO. An index past the
// set falls back to the first button: MB_YESNO|MB_DEFBUTTON3 gives index 2 with count 2, so IDYES.
// An unknown type answers IDOK.
int DefaultMessageBoxAnswer(unsigned flags)
{
    static const int ok[] = {IDOK};
    static const int okCancel[] = {IDOK, IDCANCEL};
    static const int abortRetryIgnore[] = {IDABORT, IDRETRY, IDIGNORE};
    static const int yesNoCancel[] = {IDYES, IDNO, IDCANCEL};
    static const int yesNo[] = {IDYES, IDNO};
    static const int retryCancel[] = {IDRETRY, IDCANCEL};
    const int* buttons = ok;
    unsigned count = 1;
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = okCancel; count = 2; break;
    case MB_ABORTRETRYIGNORE: buttons = abortRetryIgnore; count = 3; break;
    case MB_YESNOCANCEL: buttons = yesNoCancel; count = 3; break;
    case MB_YESNO: buttons = yesNo; count = 2; break;
    case MB_RETRYCANCEL: buttons = retryCancel; count = 2; break;
    default: break;
    }
    unsigned index = (flags >> 8) & 0xF;
    return buttons[index < count ? index : 0];
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    std::lock_guard<std::mutex> g(HandlerLock());
    MessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

int AfxMessageBox(const CString& text, unsigned flags)
{
    MessageBoxHandler h;
    {
        std::lock_guard<std::mutex> g(HandlerLock());
        // The handler is copied and the lock released before the call, so a handler that shows
        // another box or replaces the handler does not deadlock on the non-recursive mutex.
        h = Handler();
    }
    if (h)
        return h(text, flags);
    // Nobody to ask: the message goes to standard error and the box takes its
    // default answer.
    std::string line = (text + L"  " + ButtonNames(flags & MB_TYPEMASK)).ToUtf8();
    std::fprintf(stderr, "%s\n", line.c_str());
    return DefaultMessageBoxAnswer(flags);
}

// A string-table id that FindResString cannot resolve is still shown, with a fixed text, and still
// gets an answer.
int AfxMessageBox(unsigned stringId, unsigned flags)
{
    CString text;
    if (!FindResString(stringId, text))
        text = L"Undefined Message";
    return AfxMessageBox(text, flags);
}

// The lambda captures this, so the object must stay alive while installed. Answers come from the
// plan in order through m_next; once the plan runs out, each box takes its default button. Clear
// empties only the records, not the plan or its position.
ScriptedMessageBoxes::ScriptedMessageBoxes()
{
    m_previous = SetMessageBoxHandler([this](const CString& text, unsigned flags) {
        m_texts.push_back(text);
        m_flags.push_back(flags);
        if (m_next < m_plan.size())
            return m_plan[m_next++];
        return DefaultMessageBoxAnswer(flags);
    });
}

// Each object restores the handler it replaced, so nested objects must end in reverse order of
// creation, as automatic objects do.
ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    SetMessageBoxHandler(std::move(m_previous));
}

// ---- progress ----

namespace {

// Returned when no scope is installed, so callers can report and poll without a null check; it
// never reports a cancel.
class NullProgress : public ProgressSink {
public:
    void SetPos(int) override {}
    void SetStatus(const CString&) override {}
    bool CancelRequested() override { return false; }
};

NullProgress g_nullProgress;
// The sink of the innermost ProgressScope, or null when none is installed; the scopes form a stack
// through their m_previous fields.
ProgressSink* g_progress = nullptr;

} // namespace

ProgressSink& CurrentProgress()
{
    return g_progress ? *g_progress : g_nullProgress;
}

// The destructor puts back the sink saved here, so scopes must end in reverse order of creation.
ProgressScope::ProgressScope(ProgressSink& sink) : m_previous(g_progress)
{
    g_progress = &sink;
}

ProgressScope::~ProgressScope()
{
    g_progress = m_previous;
}

// ---- folders and temporary files ----

namespace {

bool IsFolder(const std::string& path)
{
    struct stat st;
    // stat follows symbolic links, so a link to a folder counts as a folder; an empty path is
    // rejected without calling stat.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

CString WithSlash(std::string folder)
{
    // Adds one slash only when it is missing: "." becomes "./", and an empty text becomes "/".
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return CString::FromUtf8(folder);
}

struct TempFolder {
    std::mutex lock;
    std::string path; // without trailing '/'; empty until made
    // The process that made the folder; RemoveTempFolder compares it with getpid.
    pid_t owner = 0;
};

TempFolder& Temp()
{
    static TempFolder t;
    return t;
}

void RemoveTempFolder()
{
    TempFolder& t = Temp();
    std::lock_guard<std::mutex> g(t.lock);
    // A child that inherited the state must not remove its parent's folder.
    if (t.path.empty() || t.owner != ::getpid())
        return;
    std::error_code ec;
    // Removes the whole tree. The error_code form keeps a failure at exit from throwing; the
    // failure is ignored.
    std::filesystem::remove_all(t.path, ec);
    t.path.clear();
}

std::mutex g_programFolderLock;
CString g_programFolder;

} // namespace

CString GetPrivateTempFolder()
{
    TempFolder& t = Temp();
    {
        std::lock_guard<std::mutex> g(t.lock);
        if (!t.path.empty())
            return WithSlash(t.path);
        // TMPDIR is used only when it is absolute and names an existing folder. Trailing slashes
        // are stripped, but a lone "/" is kept: "/var/tmp//" gives the pattern
        // "/var/tmp/zuv-XXXXXX". mkdtemp creates the folder with mode 0700.
        const char* env = std::getenv("TMPDIR");
        std::string base = env && env[0] == '/' && IsFolder(env) ? env : "/tmp";
        while (base.size() > 1 && base.back() == '/')
            base.pop_back();
        std::string pattern = base + "/zuv-XXXXXX";
        // On failure the path stays empty, so the next call tries again.
        if (!::mkdtemp(pattern.data()))
            return CString();
        t.path = pattern;
        t.owner = ::getpid();
    }
    // The static initializer registers the cleanup once, and only after a folder exists; C++ runs
    // it once even when threads race.
    static const bool registered = (std::atexit(RemoveTempFolder), true);
    (void)registered;
    return WithSlash(t.path);
}

CString CreateTempFile(const CString& prefix, const CString& suffix)
{
    CString folder = GetPrivateTempFolder();
    if (folder.IsEmpty())
        return CString();
    // Only the name part of the prefix and suffix counts.
    CString p = prefix, s = suffix;
    // Slashes become '_' so that the file cannot land outside the private folder.
    p.Replace(L'/', L'_');
    s.Replace(L'/', L'_');
    std::string name = (folder + p).ToUtf8() + "XXXXXX";
    std::string tail = s.ToUtf8();
    name += tail;
    // mkstemps replaces the six X's that sit just before the suffix; the suffix length tells it
    // how many trailing characters to keep. "~Z3" with ".txt" yields "<folder>~Z3" plus six
    // characters plus ".txt". The file stays on disk, empty, which keeps the name reserved after
    // the descriptor is closed.
    int fd = ::mkstemps(name.data(), static_cast<int>(tail.size()));
    if (fd < 0)
        return CString();
    ::close(fd);
    return CString::FromUtf8(name);
}

CString GetProgramFolder()
{
    {
        std::lock_guard<std::mutex> g(g_programFolderLock);
        if (!g_programFolder.IsEmpty())
            return g_programFolder;
    }
    // The lock is released before the link is read. The result is not cached, so each call without
    // an override reads /proc/self/exe again.
    char buf[4096];
    // readlink does not add a terminator; the returned length builds the string. When it fails,
    // the current folder "./" is the answer.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return WithSlash(".");
    std::string exe(buf, static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    // slash + 1 keeps the slash, so WithSlash adds none: "/opt/zuv/bin/zuv" gives "/opt/zuv/bin/".
    return WithSlash(slash == std::string::npos ? std::string(".") : exe.substr(0, slash + 1));
}

void SetProgramFolder(const CString& folder)
{
    std::lock_guard<std::mutex> g(g_programFolderLock);
    // An empty folder clears the override, and the executable's folder is used again.
    g_programFolder = folder.IsEmpty() ? CString() : WithSlash(folder.ToUtf8());
}

CString GetHomeFolder()
{
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset. Unlike the other folders, the home folder comes back without
    // a trailing slash.
    if (home && *home)
        return CString::FromUtf8(home);
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return CString::FromUtf8(pw->pw_dir);
    return L"/";
}

CString GetDocumentsFolder()
{
    const std::string home = GetHomeFolder().ToUtf8();
    if (const char* env = std::getenv("XDG_DOCUMENTS_DIR"); env && IsFolder(env))
        return WithSlash(env);
    // The desktop's user-dirs setting: XDG_DOCUMENTS_DIR="$HOME/..."
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // user-dirs.dirs is looked for under XDG_CONFIG_HOME only when that is absolute, else under
    // ~/.config. A missing file simply ends the loop at once.
    std::string dirs = (config && config[0] == '/' ? std::string(config) : home + "/.config") + "/user-dirs.dirs";
    std::ifstream in(dirs);
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_DOCUMENTS_DIR=\"";
        // A line must start exactly with the key and end with a quote; the size check stops the
        // opening quote of a bare XDG_DOCUMENTS_DIR=" line from being taken as the closing one.
        // For example, XDG_DOCUMENTS_DIR="$HOME/Docs" gives "$HOME/Docs", then home + "/Docs".
        // Only a leading $HOME is expanded, and the first line naming an existing folder wins.
        if (line.compare(0, key.size(), key) != 0 || line.size() < key.size() + 1 || line.back() != '"')
            continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        if (IsFolder(value))
            return WithSlash(value);
    }
    if (IsFolder(home + "/Documents"))
        return WithSlash(home + "/Documents");
    return WithSlash(home);
}

// ---- outside programs ----

namespace {

// One lock serves both the start and the save-file slots.
std::mutex g_hostHandlerLock;
ProgramStartHandler g_startHandler;
SaveFileHandler g_saveFileHandler;

template <class H>
H ExchangeHandler(H& slot, H handler)
{
    std::lock_guard<std::mutex> g(g_hostHandlerLock);
    H previous = std::move(slot);
    slot = std::move(handler);
    return previous;
}

template <class H>
H CopyHandler(const H& slot)
{
    std::lock_guard<std::mutex> g(g_hostHandlerLock);
    return slot;
}

} // namespace

ProgramStartHandler SetProgramStartHandler(ProgramStartHandler handler)
{
    return ExchangeHandler(g_startHandler, std::move(handler));
}

SaveFileHandler SetSaveFileHandler(SaveFileHandler handler)
{
    return ExchangeHandler(g_saveFileHandler, std::move(handler));
}

bool AskSaveFileName(const SaveFileRequest& request, CString& chosen)
{
    const SaveFileHandler h = CopyHandler(g_saveFileHandler);
    // Without a handler the answer is false, the same as a cancel.
    return h ? h(request, chosen) : false;
}

namespace {

std::mutex g_posterLock;

// Never destroyed: a helper thread may post while the process ends.
UserThreadPoster& Poster()
{
    static auto* poster = new UserThreadPoster;
    return *poster;
}

} // namespace

void PostToUserThread(std::function<void()> task)
{
    // The poster is called under the lock, so that a backend that takes
    // its poster away never gets a task after it is gone.
    std::lock_guard<std::mutex> g(g_posterLock);
    // An empty task, or a task posted while no poster is installed, is dropped, not queued.
    // Because the lock is held during the call, the poster must not itself call PostToUserThread
    // or SetUserThreadPoster.
    if (Poster() && task)
        Poster()(std::move(task));
}

UserThreadPoster SetUserThreadPoster(UserThreadPoster poster)
{
    std::lock_guard<std::mutex> g(g_posterLock);
    UserThreadPoster previous = std::move(Poster());
    Poster() = std::move(poster);
    return previous;
}

bool StartProgram(const CString& program, const std::vector<CString>& arguments)
{
    return StartProgram(program, arguments, ProgramExitHandler());
}

bool StartProgram(const CString& program, const std::vector<CString>& arguments, ProgramExitHandler onExit)
{
    if (program.IsEmpty())
        return false;
    // With a start handler installed, onExit is never called.
    if (const ProgramStartHandler h = CopyHandler(g_startHandler))
        return h(program, arguments);
    std::vector<std::string> args;
    args.reserve(arguments.size() + 1);
    args.push_back(program.ToUtf8());
    for (const CString& a : arguments)
        args.push_back(a.ToUtf8());
    std::vector<char*> argv;
    // argv points into the strings owned by args, so args must outlive the spawn. args[0] is the
    // program as given; posix_spawnp searches PATH only when the name has no '/'.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // The child starts with default signal handling and nothing blocked,
    // whatever this program has set for itself.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // Only SIGPIPE is reset. Caught signals return to their defaults at exec anyway, but an
    // ignored SIGPIPE would be inherited.
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    // No file actions are given, so the child inherits this process's open descriptors.
    // posix_spawnp reports failure through its return value, not errno.
    int rc = ::posix_spawnp(&pid, args[0].c_str(), nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0)
        return false;
    // A helper thread waits for the program (so that it does not stay behind
    // as a zombie) and hands how it ended to the user's thread.
    std::thread([pid, onExit = std::move(onExit)] {
        int status = 0;
        pid_t done;
        // waitpid is retried after a signal interrupts it. Any other failure leaves done != pid,
        // and then onExit is not called.
        while ((done = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
        }
        if (!onExit || done != pid)
            return;
        // exit(3) gives 3; a child killed by a signal gives -1.
        const int ended = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // With no poster installed, the task is dropped and onExit never runs.
        PostToUserThread([onExit, ended] { onExit(ended); });
    }).detach();
    return true;
}

bool OpenWithDefaultProgram(const CString& path)
{
    if (path.IsEmpty())
        return false;
    // A relative name that starts with '-' would read as an option.
    CString arg = path;
    // "-x.pdf" becomes "./-x.pdf"; absolute paths start with '/' and pass unchanged.
    if (arg[0] == L'-')
        arg = L"./" + arg;
    return StartProgram(L"xdg-open", {arg});
}
