/*
 * Gives the plane label its default font and setting, checks for schemas 1 to 3, then hands both
 * storing and loading to the shared label code.
 */
#include "zuv2/model/Label.h"

#include "zuv2/model/ModelContext.h"
#include "zuv2/model/RecordArchive.h"

namespace zuv2 {

IMPLEMENT_SERIAL(CLabel, CLabelBase, VERSIONABLE_SCHEMA | 3)

CLabel::CLabel() : CLabelBase(85, 5) {}

void CLabel::Serialize(CArchive& ar)
{
    if (!ar.IsStoring())
        ar.SetObjectSchema(ReadSchema(ar, 1, 3));
    SerializeLabel(ar, ArchiveModel(ar), LoadedDataVersion(ar));
}

} // namespace zuv2
