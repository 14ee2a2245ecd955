#include "framework/base/Profile.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The profile's settings and its file's lines as they stand, so that lines
// this program does not know (comments, other keys) survive a rewrite.
struct Profile {
    std::mutex lock;
    CString company = L"Kestrow";
    CString program;
    CString explicitPath;
    CString loadedPath;
    std::vector<std::wstring> lines;
    // What the file was when the lines were read or last written; while it
    // stands, the lines are the file's and need no new read.
    struct stat stamp {};
    bool haveFile = false;
    bool linesCurrent = false;
};

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

Profile& State()
{
    static Profile p;
    return p;
}

CString ExecutableName()
{
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return L"program";
    std::string path(buf, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return CString::FromUtf8(slash == std::string::npos ? path : path.substr(slash + 1));
}

CString PathLocked(Profile& p)
{
    if (!p.explicitPath.IsEmpty())
        return p.explicitPath;
    std::string base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        base = xdg;
    else
        base = GetHomeFolder().ToUtf8() + "/.config";
    CString program = p.program.IsEmpty() ? ExecutableName() : p.program;
    return CString::FromUtf8(base) + L"/" + p.company + L"/" + program + L".ini";
}

std::wstring_view Trimmed(std::wstring_view s)
{
    const wchar_t* white = L" \t\r";
    size_t b = s.find_first_not_of(white);
    if (b == std::wstring_view::npos)
        return {};
    size_t e = s.find_last_not_of(white);
    return s.substr(b, e - b + 1);
}

bool SameName(std::wstring_view a, std::wstring_view b)
{
    // Section and key names compare without regard to ASCII case, as the
    // registry's do.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        wchar_t x = a[i], y = b[i];
        if (x >= L'A' && x <= L'Z')
            x = static_cast<wchar_t>(x + 0x20);
        if (y >= L'A' && y <= L'Z')
            y = static_cast<wchar_t>(y + 0x20);
        if (x != y)
            return false;
    }
    return true;
}

// "[name]" -> name; false for any other line. The views point into the line.
bool SectionOf(std::wstring_view line, std::wstring_view& name)
{
    std::wstring_view t = Trimmed(line);
    if (t.size() < 2 || t.front() != L'[' || t.back() != L']')
        return false;
    name = Trimmed(t.substr(1, t.size() - 2));
    return true;
}

// "key=value" -> key and the raw value text; false for other lines.
bool KeyOf(std::wstring_view line, std::wstring_view& key, std::wstring_view& value)
{
    std::wstring_view t = Trimmed(line);
    if (t.empty() || t[0] == L';' || t[0] == L'#' || t[0] == L'[')
        return false;
    size_t eq = t.find(L'=');
    if (eq == std::wstring_view::npos)
        return false;
    key = Trimmed(t.substr(0, eq));
    value = Trimmed(t.substr(eq + 1));
    return !key.empty();
}

// A value that the plain form would change (blanks at either end, line breaks,
// a leading quote) is written in quotes with backslash escapes.
std::wstring EncodeValue(std::wstring_view v)
{
    bool plain = true;
    if (!v.empty() && (v.front() == L' ' || v.front() == L'\t' || v.back() == L' ' || v.back() == L'\t' || v.front() == L'"'))
        plain = false;
    for (wchar_t c : v)
        if (c < 0x20)
            plain = false;
    if (plain)
        return std::wstring(v);
    return QuoteEscaped(v);
}

std::wstring DecodeValue(const std::wstring& raw)
{
    if (raw.size() < 2 || raw.front() != L'"' || raw.back() != L'"')
        return raw;
    std::wstring out;
    for (size_t i = 1; i + 1 < raw.size(); ++i) {
        wchar_t c = raw[i];
        if (c != L'\\' || i + 2 >= raw.size()) {
            out += c;
            continue;
        }
        wchar_t e = raw[++i];
        switch (e) {
        case L'n': out += L'\n'; break;
        case L'r': out += L'\r'; break;
        case L't': out += L'\t'; break;
        case L'x':
            if (i + 2 < raw.size() - 1 && std::iswxdigit(static_cast<wint_t>(raw[i + 1])) && std::iswxdigit(static_cast<wint_t>(raw[i + 2]))) {
                out += static_cast<wchar_t>(std::wcstol(raw.substr(i + 1, 2).c_str(), nullptr, 16));
                i += 2;
            } else {
                out += e;
            }
            break;
        default: out += e; break;
        }
    }
    return out;
}

// Every call sees the file as it is on disk: another instance of the program
// may have written it, and a write must change only its own key. The file is
// read again only when it is not the one the lines came from (another path,
// inode, size or time), so that a run of calls costs one stat each.
void LoadLocked(Profile& p)
{
    CString path = PathLocked(p);
    struct stat st {};
    const bool exists = ::stat(path.ToUtf8().c_str(), &st) == 0;
    if (p.linesCurrent && path == p.loadedPath && exists == p.haveFile && (!exists || SameFile(st, p.stamp)))
        return;
    p.lines.clear();
    p.loadedPath = path;
    p.haveFile = exists;
    p.stamp = st;
    p.linesCurrent = true;
    std::FILE* f = std::fopen(path.ToUtf8().c_str(), "rb");
    if (!f)
        return;
    std::string text;
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    std::fclose(f);
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string::npos ? text.size() : nl;
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        p.lines.push_back(CString::FromUtf8(line).str());
        start = end + 1;
    }
}

// Index of the key's line in the section, and the range of the section's body.
struct Where {
    int sectionLine = -1; // the "[section]" line, -1 when absent
    int bodyEnd = -1;     // one past the section's last key or text line
    int keyLine = -1;
};

Where Find(const Profile& p, std::wstring_view section, std::wstring_view key)
{
    Where w;
    bool inside = false;
    for (size_t i = 0; i < p.lines.size(); ++i) {
        std::wstring_view name, k, v;
        if (SectionOf(p.lines[i], name)) {
            if (inside)
                break;
            if (SameName(name, section)) {
                inside = true;
                w.sectionLine = static_cast<int>(i);
                w.bodyEnd = static_cast<int>(i) + 1;
            }
            continue;
        }
        if (!inside)
            continue;
        if (!Trimmed(p.lines[i]).empty())
            w.bodyEnd = static_cast<int>(i) + 1;
        if (w.keyLine < 0 && KeyOf(p.lines[i], k, v) && SameName(k, key))
            w.keyLine = static_cast<int>(i);
    }
    return w;
}

bool MakeFolders(const std::string& file)
{
    size_t slash = file.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return true;
    std::string dir = file.substr(0, slash);
    for (size_t k = 1; k <= dir.size(); ++k) {
        if (k == dir.size() || dir[k] == '/') {
            std::string part = dir.substr(0, k);
            if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
        }
    }
    return true;
}

// Writes the lines to a temporary file beside the profile and renames it over
// the profile, so that a crash never leaves half a file.
bool SaveLocked(Profile& p)
{
    // The lines now differ from the file until it is written whole.
    p.linesCurrent = false;
    std::string path = p.loadedPath.ToUtf8();
    if (!MakeFolders(path))
        return false;
    std::string text;
    for (const auto& line : p.lines) {
        text += CString(line).ToUtf8();
        text += '\n';
    }
    std::string tmp = path + ".XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return false;
    ::fchmod(fd, 0600);
    size_t done = 0;
    while (done < text.size()) {
        ssize_t w = ::write(fd, text.data() + done, text.size() - done);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        done += static_cast<size_t>(w);
    }
    bool ok = done == text.size() && ::fsync(fd) == 0;
    struct stat written {};
    ok = ok && ::fstat(fd, &written) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(tmp.c_str(), path.c_str()) == 0) {
        // The rename changes the inode's change time: take the stamp from the
        // file as it now stands at the path, if it is still the one written.
        struct stat now {};
        if (::stat(path.c_str(), &now) == 0 && now.st_ino == written.st_ino && now.st_dev == written.st_dev &&
            now.st_size == written.st_size) {
            p.stamp = now;
            p.haveFile = true;
            p.linesCurrent = true;
        }
        return true;
    }
    ::unlink(tmp.c_str());
    return false;
}

bool Lookup(const wchar_t* section, const wchar_t* key, std::wstring& value)
{
    if (!section || !key)
        return false;
    Profile& p = State();
    std::lock_guard<std::mutex> g(p.lock);
    LoadLocked(p);
    Where w = Find(p, section, key);
    if (w.keyLine < 0)
        return false;
    std::wstring_view k, raw;
    KeyOf(p.lines[static_cast<size_t>(w.keyLine)], k, raw);
    value = DecodeValue(std::wstring(raw));
    return true;
}

} // namespace

void SetProfileProgram(const CString& company, const CString& program)
{
    Profile& p = State();
    std::lock_guard<std::mutex> g(p.lock);
    p.company = company;
    p.program = program;
    p.explicitPath.Empty();
    p.linesCurrent = false;
}

void SetProfilePath(const CString& iniPath)
{
    Profile& p = State();
    std::lock_guard<std::mutex> g(p.lock);
    p.explicitPath = iniPath;
    p.linesCurrent = false;
}

CString GetProfilePath()
{
    Profile& p = State();
    std::lock_guard<std::mutex> g(p.lock);
    return PathLocked(p);
}

CString GetProfileString(const wchar_t* section, const wchar_t* key, const wchar_t* defaultValue)
{
    std::wstring v;
    if (Lookup(section, key, v))
        return CString(std::move(v));
    return CString(defaultValue);
}

int GetProfileInt(const wchar_t* section, const wchar_t* key, int defaultValue)
{
    std::wstring v;
    if (!Lookup(section, key, v))
        return defaultValue;
    // The leading integer of the text (decimal, or hexadecimal after "0x"); a
    // text without one reads as 0.
    size_t i = 0;
    while (i < v.size() && (v[i] == L' ' || v[i] == L'\t'))
        ++i;
    bool negative = false;
    if (i < v.size() && (v[i] == L'-' || v[i] == L'+'))
        negative = v[i++] == L'-';
    unsigned base = 10;
    if (i + 1 < v.size() && v[i] == L'0' && (v[i + 1] == L'x' || v[i + 1] == L'X')) {
        base = 16;
        i += 2;
    }
    uint64_t n = 0;
    for (; i < v.size(); ++i) {
        wchar_t c = v[i];
        unsigned d;
        if (c >= L'0' && c <= L'9')
            d = static_cast<unsigned>(c - L'0');
        else if (base == 16 && c >= L'a' && c <= L'f')
            d = static_cast<unsigned>(c - L'a' + 10);
        else if (base == 16 && c >= L'A' && c <= L'F')
            d = static_cast<unsigned>(c - L'A' + 10);
        else
            break;
        n = n * base + d;
        if (n > 0xFFFFFFFFull)
            n = 0xFFFFFFFFull; // saturate; the 32-bit pattern below keeps it defined
    }
    uint32_t bits = static_cast<uint32_t>(negative ? (0u - static_cast<uint32_t>(n)) : static_cast<uint32_t>(n));
    return static_cast<int>(bits);
}

bool WriteProfileString(const wchar_t* section, const wchar_t* key, const wchar_t* value)
{
    if (!section || !*section)
        return false;
    Profile& p = State();
    std::lock_guard<std::mutex> g(p.lock);
    LoadLocked(p);
    Where w = Find(p, section, key ? key : L"");
    if (!key) {
        // No key: the whole section goes, as the platform does.
        if (w.sectionLine < 0)
            return true;
        size_t end = static_cast<size_t>(w.bodyEnd);
        while (end < p.lines.size() && Trimmed(p.lines[end]).empty())
            ++end;
        p.lines.erase(p.lines.begin() + w.sectionLine, p.lines.begin() + static_cast<long>(end));
        return SaveLocked(p);
    }
    if (!*key)
        return false;
    if (!value) {
        // No value: the key goes.
        if (w.keyLine < 0)
            return true;
        p.lines.erase(p.lines.begin() + w.keyLine);
        return SaveLocked(p);
    }
    std::wstring line = std::wstring(key) + L"=" + EncodeValue(value);
    if (w.keyLine >= 0) {
        p.lines[static_cast<size_t>(w.keyLine)] = line;
    } else if (w.sectionLine >= 0) {
        p.lines.insert(p.lines.begin() + w.bodyEnd, line);
    } else {
        if (!p.lines.empty() && !Trimmed(p.lines.back()).empty())
            p.lines.emplace_back();
        p.lines.push_back(L"[" + std::wstring(section) + L"]");
        p.lines.push_back(line);
    }
    return SaveLocked(p);
}

bool WriteProfileInt(const wchar_t* section, const wchar_t* key, int value)
{
    return WriteProfileString(section, key, std::to_wstring(value).c_str());
}
