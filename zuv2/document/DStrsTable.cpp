// The table of orthogonal-direction design stresses of the plane document.
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"

namespace zuv2 {

CDStrs* CZUV2Doc::AddDStrs(const CDStrs& tmpl, int index)
{
    return InsertRecord(tmpl, index);
}

int CZUV2Doc::DeleteDStrs(int index)
{
    return DeleteRecordLowering<CDStrs>(index);
}

CDStrs* CZUV2Doc::FindDStrs(int member, int loadNo)
{
    const int count = GetRecordCount<CDStrs>();
    for (int i = 0; i < count; ++i)
        if (CDStrs* d = PeekRecord<CDStrs>(i); d && d->member == member && d->loadNo == loadNo)
            return d;
    return nullptr;
}

} // namespace zuv2
