#include "zuv_common/design/DefaultSettings.h"

#include "zuv_common/design/RClmSet.h"
#include "zuv_common/design/RGrdSet.h"
#include "zuv_common/design/RWalSet.h"
#include "zuv_common/design/SBrcSet.h"
#include "zuv_common/design/SClmSet.h"
#include "zuv_common/design/SGrdSet.h"

void AddDefaultSettings(CTypedPtrList<CSetting>& list)
{
    list.AddTail(new CSClmSet);
    list.AddTail(new CSGrdSet);
    list.AddTail(new CSBrcSet);
    list.AddTail(new CRClmSet);
    list.AddTail(new CRGrdSet);
    list.AddTail(new CRWalSet);
}
