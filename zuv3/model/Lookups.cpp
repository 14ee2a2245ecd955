#include "zuv3/model/Lookups.h"
#include "zuv_common/text/ShownNumber.h"

#include "zuv3/model/Memb.h"
#include "zuv3/model/ModelContext.h"

#include <algorithm>

int FindMateByName(ModelContext& model, const CString& name)
{
    return model.FindRecordByName<CMate>(name);
}

int FindMembByText(ModelContext& model, const CString& text)
{
    int a = 0, b = 0;
    if (!ParseNodePairText(text, a, b))
        return -1;
    const int p = std::min(a, b), q = std::max(a, b);
    int found = -1;
    model.ForEachRecord<CMemb>([&](const CMemb& m, int i) {
        if (found < 0 && ShownNumber(m.m_nNodeI) == p && ShownNumber(m.m_nNodeJ) == q)
            found = i;
    });
    return found;
}
