#include "framework/base/File.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CFile::CFile(const CString& path, unsigned flags)
{
    CFileException e(CFileException::none, path);
    if (!Open(path, flags, &e))
        throw e;
}

CFile::~CFile()
{
    if (m_fp)
        std::fclose(m_fp);
}

bool CFile::Open(const CString& path, unsigned flags, CFileException* error)
{
    Abort();
    m_path = path;
    m_flags = flags;
    const unsigned access = flags & 3;
    const char* mode = "rb";
    int openFlags = O_RDONLY;
    if (access == modeRead) {
        mode = "rb";
    } else if (flags & modeCreate) {
        if (flags & modeNoTruncate) {
            mode = "r+b";
            openFlags = O_RDWR | O_CREAT;
        } else {
            mode = access == modeWrite ? "wb" : "w+b";
            openFlags = (access == modeWrite ? O_WRONLY : O_RDWR) | O_CREAT | O_TRUNC;
        }
    } else {
        mode = "r+b";
        openFlags = O_RDWR;
    }
    auto fail = [&](int err, CFileException::Cause cause) {
        if (error) {
            error->m_cause = cause;
            error->m_strFileName = path;
            error->m_lOsError = err;
        }
        return false;
    };
    // Opened without waiting (a FIFO would block until a writer comes), then
    // anything but a regular file is refused.
    std::string p = path.ToUtf8();
    const int fd = ::open(p.c_str(), openFlags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int err = errno;
        return fail(err, CFileException::CauseFromErrno(err));
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(err, CFileException::CauseFromErrno(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return S_ISDIR(st.st_mode) ? fail(EISDIR, CFileException::accessDenied)
                                   : fail(EINVAL, CFileException::invalidFile);
    }
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl < 0 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0 || !(m_fp = ::fdopen(fd, mode))) {
        const int err = errno;
        ::close(fd);
        return fail(err, CFileException::CauseFromErrno(err));
    }
    return true;
}

void CFile::Close()
{
    if (!m_fp)
        return;
    std::FILE* fp = m_fp;
    m_fp = nullptr;
    if (std::fclose(fp) != 0)
        ThrowErrno(errno);
}

void CFile::Abort()
{
    if (m_fp) {
        std::fclose(m_fp);
        m_fp = nullptr;
    }
}

void CFile::ThrowErrno(int err) const
{
    throw CFileException(CFileException::CauseFromErrno(err), m_path, err);
}

unsigned CFile::Read(void* buffer, unsigned count)
{
    if (!m_fp)
        throw CFileException(CFileException::invalidFile, m_path);
    if (count == 0)
        return 0;
    size_t n = std::fread(buffer, 1, count, m_fp);
    if (n < count && std::ferror(m_fp))
        ThrowErrno(errno ? errno : EIO);
    return static_cast<unsigned>(n);
}

void CFile::Write(const void* buffer, unsigned count)
{
    if (!m_fp)
        throw CFileException(CFileException::invalidFile, m_path);
    if (count == 0)
        return;
    if (std::fwrite(buffer, 1, count, m_fp) != count)
        ThrowErrno(errno ? errno : EIO);
}

uint64_t CFile::Seek(int64_t offset, SeekPosition from)
{
    if (!m_fp)
        throw CFileException(CFileException::invalidFile, m_path);
    int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    if (fseeko(m_fp, static_cast<off_t>(offset), whence) != 0)
        throw CFileException(CFileException::badSeek, m_path, errno);
    return GetPosition();
}

uint64_t CFile::GetPosition() const
{
    if (!m_fp)
        return 0;
    off_t p = ftello(m_fp);
    return p < 0 ? 0 : static_cast<uint64_t>(p);
}

uint64_t CFile::GetLength() const
{
    if (!m_fp)
        return 0;
    // Bytes written but still buffered count; a file opened for reading only
    // has none, and flushing its read buffer would only cost a re-read.
    if ((m_flags & 3) != modeRead)
        std::fflush(m_fp);
    struct stat st;
    if (fstat(fileno(m_fp), &st) != 0)
        return 0;
    return static_cast<uint64_t>(st.st_size);
}

void CFile::Flush()
{
    if (m_fp && std::fflush(m_fp) != 0)
        ThrowErrno(errno);
}

CString CFile::GetFileName() const
{
    int k = std::max(m_path.ReverseFind(L'/'), m_path.ReverseFind(L'\\'));
    return k < 0 ? m_path : m_path.Mid(k + 1);
}

bool CFile::Exists(const CString& path)
{
    struct stat st;
    return ::stat(path.ToUtf8().c_str(), &st) == 0;
}

void CFile::Remove(const CString& path)
{
    if (::unlink(path.ToUtf8().c_str()) != 0) {
        int err = errno;
        throw CFileException(CFileException::CauseFromErrno(err), path, err);
    }
}

void CFile::Rename(const CString& from, const CString& to)
{
    if (std::rename(from.ToUtf8().c_str(), to.ToUtf8().c_str()) != 0) {
        int err = errno;
        throw CFileException(CFileException::CauseFromErrno(err), from, err);
    }
}

namespace {

[[noreturn]] void ThrowPathError(const CString& path, int err)
{
    throw CFileException(CFileException::CauseFromErrno(err), path, err);
}

// Writes all bytes to the descriptor; 0 or the error number.
int WriteAll(int fd, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    for (size_t done = 0; done < size;) {
        const ssize_t w = ::write(fd, p + done, size - done);
        if (w < 0) {
            if (errno != EINTR)
                return errno;
            continue;
        }
        done += static_cast<size_t>(w);
    }
    return 0;
}

// The file a path names: a symbolic link is followed (a relative link from
// the link's folder) to the file it points to, which may not exist yet.
std::string FollowLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string link(std::max<size_t>(static_cast<size_t>(st.st_size), 4096) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<size_t>(n) >= link.size())
            return path;
        link.resize(static_cast<size_t>(n));
        if (link.empty())
            return path;
        if (link[0] != '/') {
            const size_t slash = path.rfind('/');
            if (slash != std::string::npos)
                link = path.substr(0, slash + 1) + link;
        }
        path = link;
    }
    return path;
}

// The folder of a path, "." for a bare name.
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Whether an existing file may not be written: the user lacks the right, or
// nobody has it (a file marked read-only, also for the administrator).
bool IsReadOnly(const std::string& path, const struct stat& st)
{
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// Creates a new file beside the target, lets fill write it (returning 0 or an
// error number), gives it the target's permissions (a new target those of the
// umask), syncs it, renames it over the target and syncs the folder. On any
// failure the new file is removed and the target stays as it was. A target
// that is a symbolic link stays one: the file it points to is replaced. A
// read-only target is refused. The new file has a short name of its own
// (".~zuv" and six characters, ending in ".tmp") that fits beside a target
// of the longest legal name and is never taken for a document.
template <class Fill>
void ReplaceAtomically(const CString& target, Fill&& fill)
{
    const std::string to = FollowLinks(target.ToUtf8());
    mode_t mode;
    struct stat st;
    // Links that lead round in a circle are not replaced by a file.
    if (::lstat(to.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        ThrowPathError(target, ELOOP);
    if (::stat(to.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode) && IsReadOnly(to, st))
            ThrowPathError(target, EACCES);
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const std::string folder = FolderOf(to);
    std::string temp = folder + "/.~zuvXXXXXX.tmp";
    const int out = ::mkstemps(temp.data(), 4);
    if (out < 0)
        ThrowPathError(target, errno);
    int err = fill(out);
    if (err == 0 && ::fchmod(out, mode) != 0)
        err = errno;
    if (err == 0 && ::fsync(out) != 0)
        err = errno;
    if (::close(out) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::rename(temp.c_str(), to.c_str()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        ThrowPathError(target, err);
    }
    // The rename is made durable where the folder can be synced. The file
    // is replaced by now: a folder that cannot be synced, for whatever
    // reason, is no failed save (the caller would keep the document
    // modified under a path whose file already holds it).
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

void CFile::ReplaceWithCopy(const CString& target, const CString& source)
{
    const int in = ::open(source.ToUtf8().c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        ThrowPathError(source, errno);
    try {
        ReplaceAtomically(target, [in](int out) {
            char buffer[65536];
            for (;;) {
                const ssize_t n = ::read(in, buffer, sizeof buffer);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    return errno;
                if (n == 0)
                    return 0;
                if (int err = WriteAll(out, buffer, static_cast<size_t>(n)))
                    return err;
            }
        });
    } catch (...) {
        ::close(in);
        throw;
    }
    ::close(in);
}

void CFile::ReplaceWithBytes(const CString& target, const void* data, size_t size)
{
    ReplaceAtomically(target, [&](int out) { return WriteAll(out, data, size); });
}

void CFile::ReplaceWithBytes(const CString& target, std::span<const std::string_view> pieces)
{
    ReplaceAtomically(target, [&](int out) {
        for (std::string_view piece : pieces) {
            if (int err = WriteAll(out, piece.data(), piece.size()))
                return err;
        }
        return 0;
    });
}

// ---- CMemFile ----

unsigned CMemFile::Read(void* buffer, unsigned count)
{
    size_t avail = m_pos < m_data.size() ? m_data.size() - m_pos : 0;
    size_t n = std::min<size_t>(avail, count);
    if (n) {
        std::memcpy(buffer, m_data.data() + m_pos, n);
        m_pos += n;
    }
    return static_cast<unsigned>(n);
}

void CMemFile::Write(const void* buffer, unsigned count)
{
    if (!count)
        return;
    if (m_pos + count > m_data.size())
        m_data.resize(m_pos + count);
    std::memcpy(m_data.data() + m_pos, buffer, count);
    m_pos += count;
}

uint64_t CMemFile::Seek(int64_t offset, SeekPosition from)
{
    int64_t base = from == begin ? 0 : from == current ? static_cast<int64_t>(m_pos) : static_cast<int64_t>(m_data.size());
    int64_t p = base + offset;
    if (p < 0)
        throw CFileException(CFileException::badSeek, m_path);
    m_pos = static_cast<size_t>(p);
    return m_pos;
}

// ---- CStdioFile ----

CStdioFile::CStdioFile(const CString& path, unsigned flags, Encoding enc)
{
    CFileException e(CFileException::none, path);
    if (!Open(path, flags, enc, &e))
        throw e;
}

bool CStdioFile::Open(const CString& path, unsigned flags, CFileException* error)
{
    return Open(path, flags, Encoding::Cp932, error);
}

bool CStdioFile::Open(const CString& path, unsigned flags, Encoding enc, CFileException* error)
{
    m_enc = enc;
    m_bomChecked = false;
    m_lastWasCR = false;
    if (!CFile::Open(path, flags & ~static_cast<unsigned>(typeText), error))
        return false;
    if (enc == Encoding::Utf8Bom && (flags & 3) != modeRead && GetLength() == 0)
        CFile::Write("\xEF\xBB\xBF", 3);
    return true;
}

void CStdioFile::WriteString(const CString& text)
{
    CString t = text;
    std::wstring out;
    out.reserve(static_cast<size_t>(t.GetLength()) + 8);
    for (wchar_t c : t.str()) {
        if (c == L'\n' && !m_lastWasCR)
            out += L'\r';
        out += c;
        m_lastWasCR = (c == L'\r');
    }
    std::string bytes = m_enc == Encoding::Cp932 ? CString(out).ToCp932() : CString(out).ToUtf8();
    CFile::Write(bytes.data(), static_cast<unsigned>(bytes.size()));
}

bool CStdioFile::ReadString(CString& line)
{
    if (!m_fp)
        return false;
    std::string bytes;
    int c;
    bool any = false;
    while ((c = std::fgetc(m_fp)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        bytes += static_cast<char>(c);
    }
    if (!any)
        return false;
    if (!bytes.empty() && bytes.back() == '\r')
        bytes.pop_back();
    if (m_enc == Encoding::Utf8Bom) {
        if (!m_bomChecked && bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
            bytes.erase(0, 3);
        line = CString::FromUtf8(bytes);
    } else {
        line = CString::FromCp932(bytes);
    }
    m_bomChecked = true;
    return true;
}
