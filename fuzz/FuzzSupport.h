// Set-up shared by the fuzz targets.
#pragma once

#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "framework/base/Types.h"
#include "framework/base/String.h"
#include "zuv_common/text/CellEntry.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <system_error>

namespace fuzzsupport {
inline std::string& ProfileFolder()
{
    static std::string folder;
    return folder;
}
} // namespace fuzzsupport

// Removes the private profile folder with whatever was written into it.
inline void RemovePrivateProfile()
{
    std::error_code ec;
    if (!fuzzsupport::ProfileFolder().empty())
        std::filesystem::remove_all(fuzzsupport::ProfileFolder(), ec);
}

// Points the profile at a file in a private folder of its own, which is
// removed with whatever was written into it when the process exits. A
// target calls RemovePrivateProfile once it is set up as well, so that a run
// that ends in a crash leaves nothing either (nothing is written later).
inline void UsePrivateProfile()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zuv3-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return;
    fuzzsupport::ProfileFolder() = pattern;
    SetProfilePath(CString::FromUtf8(pattern + "/ZUV3.ini"));
    std::atexit(RemovePrivateProfile);
}

// The document target's checks, for any document type. The open document
// holds a model of every kind under a path with unsaved changes; an input
// must end in an open or in a reported failure that leaves it as it was (its
// path, title, modified flag and bytes). A document that was read must save
// and read back, and from the second save on every save gives the same
// bytes. The message of unexpected data (a failure the reader's own checks
// did not catch) is a finding; a newer file is read on.
template <class Doc>
class DocumentFuzz {
public:
    // fill puts the records of every kind into the new document.
    template <class Fill>
    void Initialize(const CString& path, const CString& unexpected, Fill&& fill)
    {
        m_path = path;
        Unexpected() = unexpected;
        SetMessageBoxHandler([](const CString& text, unsigned flags) {
            if (text.Find(Unexpected()) >= 0)
                __builtin_trap();
            return (flags & MB_TYPEMASK) == MB_YESNO ? IDNO : DefaultMessageBoxAnswer(flags);
        });
        m_doc = new Doc;
        m_doc->OnNewDocument();
        fill(*m_doc);
        // The model as it is held after reading.
        m_model = m_doc->SaveDocumentData();
        OpenTheModel();
        m_model = m_doc->SaveDocumentData();
        OpenTheModel();
        if (m_doc->SaveDocumentData() != m_model)
            __builtin_trap();
        m_title = m_doc->GetTitle();
    }

    void TestOne(const std::vector<uint8_t>& bytes, const CString& name, const CString& againName)
    {
        if (!m_doc->OpenDocumentData(bytes, name)) {
            if (m_doc->GetPathName() != m_path || m_doc->GetTitle() != m_title || !m_doc->IsModified() ||
                m_doc->SaveDocumentData() != m_model)
                __builtin_trap();
            return;
        }
        SaveAndReadBack(againName);
        const std::vector<uint8_t> second = SaveAndReadBack(againName);
        if (SaveAndReadBack(againName) != second)
            __builtin_trap();
        OpenTheModel();
    }

private:
    static CString& Unexpected()
    {
        static CString text;
        return text;
    }
    void OpenTheModel()
    {
        if (!m_doc->OpenDocumentData(m_model, m_path))
            __builtin_trap();
        m_doc->SetModifiedFlag(TRUE);
    }
    std::vector<uint8_t> SaveAndReadBack(const CString& againName)
    {
        std::vector<uint8_t> saved = m_doc->SaveDocumentData();
        if (!m_doc->OpenDocumentData(saved, againName))
            __builtin_trap();
        return saved;
    }

    Doc* m_doc = nullptr;
    CString m_path, m_title;
    std::vector<uint8_t> m_model;
};

// The grid target's checks, for any document type. Each input is a series of
// typed cells from the model of every kind (without results, which an edit
// discards and no undo brings back): a byte choosing the table, one the row,
// one the column, one the length of the text, then the text (UTF-8). Each
// text goes through the grid's entry rule into the cell, and every column of
// the row is read back. An edit that made an undo level is undone, which
// must give back the bytes before it, and redone, which must give the bytes
// after it; an edit that changed the bytes without a level is a finding.
template <class Doc>
class GridInputFuzz {
public:
    // fill puts the records of every kind into the new document; tables is
    // the number of grid tables; name the file name a document is opened under.
    // unchecked(table, column) names the columns whose undo is known not to
    // give back the bytes yet: their edits are made, not checked.
    template <class Fill>
    void Initialize(Fill&& fill, int tables, const CString& name,
                    std::function<bool(int, int)> unchecked = nullptr)
    {
        m_unchecked = std::move(unchecked);
        SetMessageBoxHandler([](const CString&, unsigned flags) {
            return (flags & MB_TYPEMASK) == MB_YESNO ? IDNO : DefaultMessageBoxAnswer(flags);
        });
        m_tables = tables;
        m_name = name;
        m_doc = new Doc;
        m_doc->OnNewDocument();
        fill(*m_doc);
        m_doc->ClearResults();
        const std::vector<uint8_t> built = m_doc->SaveDocumentData();
        if (!m_doc->OpenDocumentData(built, m_name))
            __builtin_trap();
        m_base = m_doc->SaveDocumentData();
    }

    void TestOne(const uint8_t* data, size_t size)
    {
        if (!m_doc->OpenDocumentData(m_base, m_name))
            __builtin_trap();
        size_t at = 0;
        while (at + 4 <= size) {
            m_doc->m_GridKind = data[at] % m_tables;
            const int rows = m_doc->GetGridRowCount();
            const int columns = m_doc->GetGridColumnCount();
            const int row = rows > 0 ? data[at + 1] % rows : 0;
            const int column = columns > 1 ? 1 + data[at + 2] % (columns - 1) : 0;
            const size_t length = std::min<size_t>(data[at + 3], size - at - 4);
            const std::string typed(reinterpret_cast<const char*>(data + at + 4), length);
            at += 4 + length;
            if (rows <= 0 || columns <= 1)
                continue;
            const CellEntry entry = PrepareCellEntry(CString::FromUtf8(typed));
            if (entry.status != CellEntryStatus::Ready)
                continue;
            // The row as the grid shows it (showing a cell may tidy a stored
            // flag, as drawing the grid would).
            ReadRow(row, columns);
            const std::vector<uint8_t> before = m_doc->SaveDocumentData();
            const UINT level = m_doc->m_nUndoLevel;
            m_doc->SetGridCellText(row, column, entry.text, TRUE);
            ReadRow(row, columns);
            const std::vector<uint8_t> after = m_doc->SaveDocumentData();
            if (m_unchecked && m_unchecked(m_doc->m_GridKind, column))
                continue;
            if (m_doc->m_nUndoLevel != level) {
                m_doc->OnEditUndo();
                if (m_doc->SaveDocumentData() != before)
                    __builtin_trap();
                m_doc->OnEditRedo();
                if (m_doc->SaveDocumentData() != after)
                    __builtin_trap();
            } else if (after != before) {
                __builtin_trap();
            }
        }
    }

private:
    void ReadRow(int row, int columns)
    {
        CString text;
        for (int c = 0; c < columns; ++c)
            m_doc->GetGridCellText(row, c, text);
    }

    Doc* m_doc = nullptr;
    std::function<bool(int, int)> m_unchecked;
    int m_tables = 0;
    CString m_name;
    std::vector<uint8_t> m_base;
};
