// The table of orthogonal-direction design stresses of the plane document.
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/DStrs.h"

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
    return zuv2::FindDStrs(*this, member, loadNo);
}

} // namespace zuv2
