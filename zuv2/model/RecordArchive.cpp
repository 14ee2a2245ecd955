#include "zuv2/model/RecordArchive.h"

namespace zuv2 {

unsigned LoadedDataVersion(const CArchive& ar)
{
    return ar.m_nDataVersion.value_or(kDataVersion);
}

void SetArchiveModel(CArchive& ar, ModelContext* model)
{
    ar.m_pDocument = model;
}

ModelContext* ArchiveModel(const CArchive& ar)
{
    return static_cast<ModelContext*>(ar.m_pDocument);
}

} // namespace zuv2
