#include "zuv3/model/Element.h"

#include "zuv3/model/ModelContext.h"
#include "zuv3/model/Version.h"

BOOL IsPlaneFrameFileName(const CString& name)
{
    const CString tail = name.Right(3);
    return tail == L"zu2" || tail == L"ZU2";
}

BOOL IsPlaneFrameArchive(const CArchive& ar)
{
    return IsPlaneFrameFileName(ar.GetFileName());
}

unsigned LoadedDataVersion(const CArchive& ar)
{
    return ar.m_nDataVersion.value_or(GetDataVersion());
}

void SetArchiveModel(CArchive& ar, ModelContext* model)
{
    ar.m_pDocument = model;
}

ModelContext* ArchiveModel(const CArchive& ar)
{
    return static_cast<ModelContext*>(ar.m_pDocument);
}
