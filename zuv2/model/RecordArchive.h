// What the plane records ask of the archive they are read from: the data
// version of the file and the model being read.
#pragma once

#include "framework/base/Archive.h"
#include "zuv_common/records/PlaneLayouts.h"

namespace zuv2 {

class ModelContext;

// The data version this program writes (major x 100 + minor x 10 + build):
// 3.7.4, the version the three-dimensional program's import reads.
inline constexpr unsigned kDataVersion = 374;

// The data version of the file the archive reads, as the document's reader
// put it on the archive; kDataVersion when none is set.
unsigned LoadedDataVersion(const CArchive& ar);
// The model the archive's records belong to (the document being read or
// written); null when none is set.
void SetArchiveModel(CArchive& ar, ModelContext* model);
ModelContext* ArchiveModel(const CArchive& ar);

// The schema of the record being read; a schema outside first..last ends
// the load with the archive's bad-schema exception.
unsigned ReadSchema(CArchive& ar, unsigned first, unsigned last);

// A record of schema 1 with one layout: written, or read after its schema
// is checked.
template <class Fields>
void SerializeSchemaOne(CArchive& ar, Fields& fields)
{
    if (!ar.IsStoring())
        ReadSchema(ar, 1, 1);
    SerializeFields(ar, fields);
}

} // namespace zuv2
