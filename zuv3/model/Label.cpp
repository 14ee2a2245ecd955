#include "zuv3/model/Label.h"

#include "zuv3/model/Element.h"
#include "zuv3/model/ModelContext.h"

IMPLEMENT_SERIAL(CLabel, CLabelBase, VERSIONABLE_SCHEMA | 3)

CLabel::CLabel() : CLabelBase(90, 1) {}

void CLabel::Serialize(CArchive& ar)
{
    SerializeLabel(ar, ArchiveModel(ar), LoadedDataVersion(ar));
}
