/*
 * Reads and sets the archive state the plane records need: the data version of the file, the model
 * being read, and the schema of each record, which is checked against the range the caller
 * accepts.
 */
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

unsigned ReadSchema(CArchive& ar, unsigned first, unsigned last)
{
    const unsigned schema = ar.GetObjectSchema();
    if (schema < first || schema > last)
        ar.ThrowException(CArchiveException::badSchema);
    return schema;
}

} // namespace zuv2
