/*
 * Builds the default design-condition list, tells whether a list still equals it, and searches a
 * list by kind and number. HoldsDefaultSettings builds a fresh default list and compares both
 * lists byte for byte in their stored form, so the count, the order and every stored field must
 * match. FindSetting first maps the kind to its record class.
 */
#include "zuv_common/design/DefaultSettings.h"

#include "framework/base/Archive.h"
#include "framework/base/File.h"
#include "zuv_common/design/RClmSet.h"
#include "zuv_common/design/RGrdSet.h"
#include "zuv_common/design/RWalSet.h"
#include "zuv_common/design/SBrcSet.h"
#include "zuv_common/design/SClmSet.h"
#include "zuv_common/design/SGrdSet.h"

#include <cstdint>
#include <vector>

void AddDefaultSettings(CTypedPtrList<CSetting>& list)
{
    // The order matters: the stored-byte comparison treats the same six records in another order
    // as not the default.
    list.AddTail(new CSClmSet);
    list.AddTail(new CSGrdSet);
    list.AddTail(new CSBrcSet);
    list.AddTail(new CRClmSet);
    list.AddTail(new CRGrdSet);
    list.AddTail(new CRWalSet);
}

namespace {
// The list as the document's file stores it.
std::vector<uint8_t> StoredBytes(const CTypedPtrList<CSetting>& list)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteCount(static_cast<uint32_t>(list.GetCount()));
        for (const CSetting* setting : list)
            ar.WriteObject(setting);
        ar.Close();
    }
    return file.Detach();
}
} // namespace

bool HoldsDefaultSettings(const CTypedPtrList<CSetting>& list)
{
    // The destructor frees the temporary records on every exit, including when StoredBytes throws.
    struct OwnedList {
        CTypedPtrList<CSetting> list;
        ~OwnedList() { list.DeleteAll(); }
    } defaults;
    AddDefaultSettings(defaults.list);
    return StoredBytes(list) == StoredBytes(defaults.list);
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
    // An unknown kind finds nothing, even when a record in the list carries that kind.
    if (!cls)
        return nullptr;
    for (CSetting* s : list)
        if (s && s->m_nKind == kind && s->m_nNumber == number && s->GetRuntimeClass() == cls)
            return s;
    return nullptr;
}
