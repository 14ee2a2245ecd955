// A new plane document with a small model built through its add family, and
// the state of its tables as bytes (every slot of every table as the archive
// stores it, with the model header's counts).
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/File.h"
#include "framework/base/Profile.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// Points the application profile at a file of its own for its lifetime, so
// that no test reads the options another wrote, nor the user's settings.
class PrivateProfile {
public:
    PrivateProfile()
    {
        m_saved = GetProfilePath();
        // In memory where the system has such a folder: the document writes
        // its settings key by key, each write a synced save.
        std::error_code ec;
        const std::filesystem::path shm("/dev/shm");
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, ec) && access("/dev/shm", W_OK) == 0 ? shm
                                                                                   : std::filesystem::temp_directory_path();
        std::string pattern = (base / "zuv2-doc-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_folder = pattern;
        SetProfilePath(CString::FromUtf8(m_folder + "/ZUV2.ini"));
    }
    ~PrivateProfile()
    {
        SetProfilePath(m_saved);
        std::error_code ec;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ec);
    }
    PrivateProfile(const PrivateProfile&) = delete;
    PrivateProfile& operator=(const PrivateProfile&) = delete;

private:
    CString m_saved;
    std::string m_folder;
};

class DocumentFixture : public ::testing::Test {
protected:
    void SetUp() override { doc.OnNewDocument(); }

    int Node(int x, int z, int index = -1)
    {
        doc.AddNode(zuv2::CNode(x, z), index);
        return index < 0 ? doc.GetRecordCount<zuv2::CNode>() - 1 : index;
    }
    zuv2::CMemb* Memb(int i, int j, int section = 0, int index = -1)
    {
        return doc.AddMemb(zuv2::CMemb(i, j, section, 0.0), index);
    }
    zuv2::CSect* Sect(const wchar_t* name, int material = 0)
    {
        zuv2::CSect s;
        s.SetName(name);
        s.m_nMaterial = material;
        return doc.AddSect(s);
    }
    // A row of nodes 0 .. n - 1 at x = 100 k and members k -> k + 1.
    void Frame(int nodes)
    {
        for (int k = 0; k < nodes; ++k)
            Node(100 * k, 0);
        for (int k = 0; k + 1 < nodes; ++k)
            Memb(k, k + 1);
    }

    std::vector<uint8_t> TableBytes()
    {
        CMemFile f;
        {
            CArchive ar(&f, CArchive::store);
            for (int32_t c : doc.m_ZUV.count)
                ar << c;
            ForEachRecordKind(zuv2::CountedRecordKinds{},
                              [&]<class T>() { RecordTraits<T>::Array(doc).Serialize(ar); });
            doc.m_LabelArray.Serialize(ar);
        }
        return f.Data();
    }

    PrivateProfile profile; // made before the document, gone after it
    zuv2::CZUV2Doc doc;
};
