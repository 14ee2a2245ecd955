// The backup copy an analysis writes before it starts: the document saved
// under a fixed name in the user's backup folder (made private to the user
// when missing). The document keeps its own file name and title and stays
// modified, since the copy is not its file.
#pragma once

#include "framework/base/String.h"
#include "framework/base/Types.h"

// The backup folder with a closing '/', its missing folders made (mode 0700);
// empty when the folder is not set or cannot be made.
CString PrepareBackupFolder(const CString& folder);

// Doc: the document type (m_bBackup, m_strBackupFolder and the framework's
// save and name functions).
template <class Doc>
void WriteBackupCopy(Doc& doc, const wchar_t* fileName)
{
    if (!doc.m_bBackup)
        return;
    const CString folder = PrepareBackupFolder(doc.m_strBackupFolder);
    if (folder.IsEmpty())
        return;
    const CString path = doc.GetPathName(), title = doc.GetTitle();
    doc.OnSaveDocument(folder + fileName);
    doc.SetPathName(path);
    doc.SetTitle(title);
    doc.SetModifiedFlag(TRUE);
}
