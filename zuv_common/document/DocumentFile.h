// Opening and saving a document file, for any document type. A file is read
// into a second document (staging) and the open document takes over its
// contents only when the whole file was read, so that a failed or declined
// read leaves the open document as it was. A save writes the whole file
// into a new file beside the target and renames it over the target.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Collections.h"
#include "framework/base/Exception.h"
#include "framework/base/File.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Types.h"
#include "zuv_common/units/UnitSystem.h"

#include <cstdint>
#include <exception>
#include <new>
#include <utility>
#include <vector>

template <class T>
struct RecordTraits;

// What reading a file into a staging document came to.
enum class StagedRead { Read, Declined, Failed };

// The string-table ids of the reasons a failed read or save gives when no
// file or archive error describes it.
struct DocumentFileMessages {
    unsigned outOfMemory = 0;
    unsigned unexpectedData = 0;
};

// The bytes of a file (at most 2 GiB - 1). Throws CFileException.
std::vector<uint8_t> ReadWholeFile(const CString& path);

// The file name of a path: what follows its last slash or backslash.
CString DocumentFileName(const CString& path);

// Tells that the file at the path could not be read or written: the prompt
// (a string with one %s for the file name) and the reason under it.
void ReportDocumentFailure(const CString& path, unsigned prompt, const CString& reason);

// The staging read: reads the bytes as the file of that name into the
// staging document (a second document with the open one's settings and
// empty tables, which the open one takes over after a complete read) with
// its Serialize (a loading archive on the bytes). Read when the whole file
// was read; Declined when the reader threw Declined (the user chose not to
// read it); else Failed with the reason: the exception's message, or the
// text of out of memory, or of unexpected data for any other exception
// (data that no check caught: the open document must survive it).
template <class Declined, class Doc>
StagedRead ReadStaged(Doc& staging, const std::vector<uint8_t>& data, const CString& path,
                      const DocumentFileMessages& messages, CString& reason)
{
    try {
        CMemFile file(data);
        file.SetFilePath(path);
        CArchive ar(&file, CArchive::load);
        staging.Serialize(ar);
        return StagedRead::Read;
    } catch (const Declined&) {
        return StagedRead::Declined;
    } catch (const CException& e) {
        reason = e.GetErrorMessage();
    } catch (const std::bad_alloc&) {
        reason = LoadResString(messages.outOfMemory);
    } catch (const std::exception&) {
        reason = LoadResString(messages.unexpectedData);
    }
    return StagedRead::Failed;
}

// The staging read as a document's open runs it: true when the whole file
// was read; otherwise the open document's unit system (the unit system is
// shared by the documents) is selected again and a failure reported with
// the prompt openFailed, a declined read saying nothing more.
template <class Declined, class Doc>
bool ReadDocumentInto(Doc& staging, const std::vector<uint8_t>& data, const CString& path,
                      const DocumentFileMessages& messages, int openUnitSystem, unsigned openFailed)
{
    CString reason;
    const StagedRead outcome = ReadStaged<Declined>(staging, data, path, messages, reason);
    if (outcome == StagedRead::Read)
        return true;
    UnitSystem::Select(openUnitSystem);
    if (outcome == StagedRead::Failed)
        ReportDocumentFailure(path, openFailed, reason);
    return false;
}

// The atomic save: the bytes that makeBytes() gives replace the file at the
// path in one step (CFile::ReplaceWithBytes: a new file beside the target,
// renamed over it). False with the reason when the bytes could not be made
// or written; the target is then as it was.
template <class MakeBytes>
bool SaveReplacing(const CString& path, MakeBytes&& makeBytes, const DocumentFileMessages& messages, CString& reason)
{
    try {
        const std::vector<uint8_t> data = makeBytes();
        CFile::ReplaceWithBytes(path, data.data(), data.size());
        return true;
    } catch (const CException& e) {
        reason = e.GetErrorMessage();
    } catch (const std::bad_alloc&) {
        reason = LoadResString(messages.outOfMemory);
    }
    return false;
}

// The bytes of a file an open reads; a file that cannot be read (or memory
// that runs out) is reported with the prompt openFailed and gives false.
bool ReadDocumentFile(const CString& path, unsigned openFailed, const DocumentFileMessages& messages,
                      std::vector<uint8_t>& data);

// The document as its file holds it: its Serialize on a storing archive that
// carries the document's path (the layout may follow the file's name).
template <class Doc>
std::vector<uint8_t> StoreDocumentBytes(Doc& doc)
{
    CMemFile file;
    file.SetFilePath(doc.GetPathName());
    {
        CArchive ar(&file, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
    }
    return file.Detach();
}

// The save of a document under the path (SaveReplacing of its bytes): then
// the document has the path, its file name as title and is unmodified; a
// failure is reported with the prompt saveFailed and leaves the document and
// the file as they were.
template <class Doc>
BOOL SaveDocumentFile(Doc& doc, const CString& path, unsigned saveFailed, const DocumentFileMessages& messages)
{
    CString reason;
    if (!SaveReplacing(path, [&doc] { return doc.SaveDocumentData(); }, messages, reason)) {
        ReportDocumentFailure(path, saveFailed, reason);
        return FALSE;
    }
    doc.SetPathName(path);
    doc.SetTitle(DocumentFileName(path));
    doc.SetModifiedFlag(FALSE);
    return TRUE;
}

// Asks the question whether to stop reading a file of a newer data version;
// true for Yes.
bool StopAtNewerVersion(unsigned question);

// Reads the data version that opens a document file and makes it the
// archive's (the records read after it read their layouts by it). A file
// newer than the program asks the question whether to stop: Yes throws
// Declined; No reads on as far as the layout is known and sets forcedRead.
template <class Declined>
uint32_t ReadDataVersion(CArchive& ar, unsigned programVersion, unsigned newerQuestion, bool& forcedRead)
{
    uint32_t version = 0;
    ar >> version;
    ar.m_nDataVersion = version;
    if (version > programVersion) {
        if (StopAtNewerVersion(newerQuestion))
            throw Declined();
        forcedRead = true;
    }
    return version;
}

// The name of a document that has taken over what a file held: the path
// (its file name the title) and unmodified. A file of a newer version, read
// only as far as its layout is known, is opened untitled instead, so that a
// plain save in the older layout never writes over it.
template <class Doc>
void NameOpenedDocument(Doc& doc, bool forcedRead, const CString& path, unsigned untitled)
{
    doc.SetPathName(forcedRead ? CString() : path);
    doc.SetTitle(forcedRead ? LoadResString(untitled) : DocumentFileName(path));
    doc.SetModifiedFlag(FALSE);
}

// A counted table read from a file must hold its live elements in slots
// 0 .. count - 1 (slots after the count may hold anything the file stored);
// else the archive's bad-index error naming the class and the count. The
// kind is described by RecordTraits<T> (RecordTable.h).
template <class T, class Doc>
void CheckCountedTable(Doc& doc, CArchive& ar)
{
    auto& arr = RecordTraits<T>::Array(doc);
    const int32_t count = RecordTraits<T>::Count(doc);
    bool ok = count >= 0 && count <= arr.GetSize();
    for (int i = 0; ok && i < count; ++i)
        ok = arr[i] != nullptr;
    if (!ok)
        ar.ThrowException(CArchiveException::badIndex,
                          CString::Formatted(L"%s: %i", CString::FromUtf8(T::GetThisClass()->m_lpszClassName), count));
}

// A sized table holds exactly its elements: an empty slot is the archive's
// bad-index error.
template <class T>
void CheckSizedTable(const CTypedPtrArray<T>& arr, CArchive& ar)
{
    for (const T* r : arr)
        if (!r)
            ar.ThrowException(CArchiveException::badIndex, CString::FromUtf8(T::GetThisClass()->m_lpszClassName));
}

// The tables both documents hold without a count (labels, registered views,
// the result tables) and the design-condition list: no empty slot.
template <class Doc>
void CheckSizedDocumentTables(Doc& doc, CArchive& ar)
{
    CheckSizedTable(doc.m_LabelArray, ar);
    CheckSizedTable(doc.m_ViewPosArray, ar);
    CheckSizedTable(doc.m_DispArray, ar);
    CheckSizedTable(doc.m_StrsArray, ar);
    CheckSizedTable(doc.m_SprtArray, ar);
    for (const auto* s : doc.m_SettingList)
        if (!s)
            ar.ThrowException(CArchiveException::badIndex, L"CSetting");
}
