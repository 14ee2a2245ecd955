#include "zuv3/loads/FLoad.h"

#include "zuv3/model/Element.h"

IMPLEMENT_SERIAL(CFLoad, CObject, VERSIONABLE_SCHEMA | 1)

void CFLoad::Serialize(CArchive& ar)
{
    // Nothing is stored in either kind of document; a loading archive is
    // only asked which kind it is.
    if (ar.IsLoading())
        static_cast<void>(IsPlaneFrameArchive(ar));
}
