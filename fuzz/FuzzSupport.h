// Set-up shared by the fuzz targets.
#pragma once

#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "framework/base/Types.h"
#include "framework/base/String.h"

#include <cstdlib>
#include <filesystem>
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
