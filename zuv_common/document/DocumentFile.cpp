/*
 * Reads a file's bytes for an open, and reports a failed read or save in a message box naming the
 * file. ReadDocumentFile turns a file error or running out of memory into such a report and
 * returns false.
 */
#include "zuv_common/document/DocumentFile.h"

#include "framework/base/Services.h"

#include <algorithm>

std::vector<uint8_t> ReadWholeFile(const CString& path)
{
    CFile file(path, CFile::modeRead | CFile::typeBinary);
    const uint64_t length = file.GetLength();
    // Lengths above 2^31 - 1 count as an invalid file, so the size cast to unsigned for Read keeps
    // its value.
    if (length > 0x7FFFFFFFu)
        throw CFileException(CFileException::invalidFile, path);
    std::vector<uint8_t> data(static_cast<size_t>(length));
    size_t done = 0;
    while (done < data.size()) {
        const unsigned n = file.Read(data.data() + done, static_cast<unsigned>(data.size() - done));
        // A read giving 0 bytes stops the loop early; the resize then keeps only the bytes
        // actually read.
        if (n == 0)
            break;
        done += n;
    }
    data.resize(done);
    file.Close();
    return data;
}

CString DocumentFileName(const CString& path)
{
    // With no separator both finds give -1, so Mid(0) returns the whole path; "a\b/c.x" gives 3
    // and "c.x".
    const int slash = std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\'));
    return path.Mid(slash + 1);
}

bool ReadDocumentFile(const CString& path, unsigned openFailed, const DocumentFileMessages& messages,
                      std::vector<uint8_t>& data)
{
    try {
        data = ReadWholeFile(path);
        return true;
    } catch (const CException& e) {
        ReportDocumentFailure(path, openFailed, e.GetErrorMessage());
    } catch (const std::bad_alloc&) {
        ReportDocumentFailure(path, openFailed, LoadResString(messages.outOfMemory));
    }
    return false;
}

void ReportDocumentFailure(const CString& path, unsigned prompt, const CString& reason)
{
    CString text = CString::Formatted(LoadResString(prompt), DocumentFileName(path).GetString());
    // An empty reason adds no second line.
    if (!reason.IsEmpty())
        text += L"\n" + reason;
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}

bool StopAtNewerVersion(unsigned question)
{
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}
