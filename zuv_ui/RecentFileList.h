// The recent files of the File menu: up to eight paths, the newest first,
// kept in the profile ("Recent File List", File1 .. File8).
#pragma once

#include "framework/base/String.h"
#include "framework/base/Types.h"

#include <vector>

class CMenu;

class CRecentFileList {
public:
    static constexpr int kSize = 8;

    // Reads the list from the profile.
    void Load();
    // Writes it back.
    void Save() const;
    // Puts a path first (once).
    void Add(const CString& path);
    void Remove(int index);
    int GetCount() const { return static_cast<int>(m_files.size()); }
    const CString& operator[](int index) const { return m_files.at(static_cast<size_t>(index)); }

    // Replaces the recent-file items of a popup (from the first of them) by
    // one item per file ("&1 name"), or by the greyed placeholder when the
    // list is empty. False when the popup holds no such item.
    bool UpdateMenu(CMenu& popup, UINT firstId, const CString& placeholder) const;

private:
    std::vector<CString> m_files;
};
