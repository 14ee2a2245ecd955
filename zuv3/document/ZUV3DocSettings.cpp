// The document's list of design conditions.
#include "zuv3/document/ZUV3Doc.h"

#include "zuv_common/design/DefaultSettings.h"
#include "zuv_common/design/RClmSet.h"
#include "zuv_common/design/RGrdSet.h"
#include "zuv_common/design/RWalSet.h"
#include "zuv_common/design/SBrcSet.h"
#include "zuv_common/design/SClmSet.h"
#include "zuv_common/design/SGrdSet.h"

namespace {
// The class of the records of a kind; null for an unknown kind.
const CRuntimeClass* ClassOfKind(int kind)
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

void CZUV3Doc::AddDefaultSettings()
{
    ::AddDefaultSettings(m_SettingList);
}

CSetting* CZUV3Doc::FindSetting(int kind, int number)
{
    // The checks take the record found as the class of its kind; a record of
    // another class (a bare CSetting read from a file) never answers.
    const CRuntimeClass* cls = ClassOfKind(kind);
    if (!cls)
        return nullptr;
    for (CSetting* s : m_SettingList)
        if (s && s->m_nKind == kind && s->m_nNumber == number && s->GetRuntimeClass() == cls)
            return s;
    return nullptr;
}
