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

namespace {
// The class of the records of a kind; null for an unknown kind.
const CRuntimeClass* SettingClassOfKind(int kind)
{
    switch (kind) {
    case CSetting::kRcColumn: return RUNTIME_CLASS(CRClmSet);
    case CSetting::kRcBeam: return RUNTIME_CLASS(CRGrdSet);
    case CSetting::kRcWall: return RUNTIME_CLASS(CRWalSet);
    case CSetting::kSteelColumn: return RUNTIME_CLASS(CSClmSet);
    case CSetting::kSteelBeam: return RUNTIME_CLASS(CSGrdSet);
    case CSetting::kSteelBrace: return RUNTIME_CLASS(CSBrcSet);
    default: return nullptr;
    }
}
} // namespace

CSetting* FindSetting(const CTypedPtrList<CSetting>& list, int kind, int number)
{
    const CRuntimeClass* cls = SettingClassOfKind(kind);
    if (!cls)
        return nullptr;
    for (CSetting* s : list)
        if (s && s->m_nKind == kind && s->m_nNumber == number && s->GetRuntimeClass() == cls)
            return s;
    return nullptr;
}
