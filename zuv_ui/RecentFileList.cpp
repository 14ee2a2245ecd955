/*
 * Keeps the recent paths in a vector, newest first and capped at kSize, mirrored to numbered
 * profile keys. Load and Save move the whole list at once, while Add and Remove change it in
 * memory only. UpdateMenu rebuilds the popup items whose commands lie from firstId to firstId +
 * kSize - 1.
 */
#include "zuv_ui/RecentFileList.h"

#include "framework/base/Profile.h"
#include "framework/ui/Menu.h"

#include <algorithm>

namespace {
const wchar_t* const kRecentFilesSection = L"Recent File List";
} // namespace

void CRecentFileList::Load()
{
    m_files.clear();
    for (int i = 1; i <= kSize; ++i) {
        // Empty keys are skipped, so gaps close up: with only File1 and File3 set, they load as
        // entries 0 and 1.
        const CString path = GetProfileString(kRecentFilesSection, CString::Formatted(L"File%i", i));
        if (!path.IsEmpty())
            m_files.push_back(path);
    }
}

void CRecentFileList::Save() const
{
    // Every key is written, and slots past the list get an empty string, which clears entries left
    // over from a longer list.
    for (int i = 1; i <= kSize; ++i)
        WriteProfileString(kRecentFilesSection, CString::Formatted(L"File%i", i),
                           i <= GetCount() ? m_files[static_cast<size_t>(i - 1)].GetString() : L"");
}

void CRecentFileList::Add(const CString& path)
{
    if (path.IsEmpty())
        return;
    // Any earlier copy is removed before the insert at the front, so a path that is opened again
    // moves to the top instead of appearing twice.
    m_files.erase(std::remove(m_files.begin(), m_files.end(), path), m_files.end());
    m_files.insert(m_files.begin(), path);
    // After one insert at most one entry is over the limit, and it is the oldest, the last one,
    // that is dropped.
    if (GetCount() > kSize)
        m_files.resize(kSize);
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < GetCount())
        m_files.erase(m_files.begin() + index);
}

bool CRecentFileList::UpdateMenu(CMenu& popup, UINT firstId, const CString& placeholder) const
{
    int at = -1;
    // Items are deleted while the scan runs, so the index steps back after each delete; at keeps
    // the position of the first matching item, where the new items go.
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        const UINT id = popup.GetMenuItemID(i);
        if (id >= firstId && id < firstId + kSize) {
            if (at < 0)
                at = i;
            popup.DeleteMenu(static_cast<UINT>(i), MF_BYPOSITION);
            --i;
        }
    }
    if (at < 0)
        return false;
    if (m_files.empty()) {
        popup.InsertMenu(static_cast<UINT>(at), MF_BYPOSITION | MF_STRING | MF_GRAYED, firstId, placeholder);
        return true;
    }
    for (int i = 0; i < GetCount(); ++i) {
        const CString& path = m_files[static_cast<size_t>(i)];
        // Only the part after the last '/' is shown, and a path without '/' is shown whole.
        const int slash = path.ReverseFind(L'/');
        const CString name = slash >= 0 ? path.Mid(slash + 1) : path;
        // Entry i gets command firstId + i and a numbered text, so the second entry with path
        // "d/model" shows "&2 model".
        popup.InsertMenu(static_cast<UINT>(at + i), MF_BYPOSITION | MF_STRING, firstId + static_cast<UINT>(i),
                         CString::Formatted(L"&%i %s", i + 1, name));
    }
    return true;
}
