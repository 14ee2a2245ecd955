// The stem of the files the document's commands write.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv2/resources/strings/DocumentFileIds.h"

namespace zuv2 {

CString CZUV2Doc::GetOutputFileStem() const
{
    if (m_strPathName.IsEmpty())
        return GetDocumentsFolder() + LoadResString(strid::kUntitled);
    // Only a dot in the file name itself starts the extension.
    const int slash = m_strPathName.ReverseFind(L'/');
    const int dot = m_strPathName.ReverseFind(L'.');
    return dot > slash + 1 ? m_strPathName.Left(dot) : m_strPathName;
}

} // namespace zuv2
