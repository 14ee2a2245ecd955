#include "zuv_common/design/Setting.h"

IMPLEMENT_SERIAL(CSetting, CObject, VERSIONABLE_SCHEMA | 1)

CSetting::CSetting(int32_t kind, int32_t number) : m_nKind(kind), m_nNumber(number)
{
    SetName(L"Default");
}

void CSetting::SetName(const CString& name)
{
    const int n = name.GetLength() < kNameLength ? name.GetLength() : kNameLength;
    for (int i = 0; i < n; ++i)
        m_szName[i] = name[i];
    for (int i = n; i <= kNameLength; ++i)
        m_szName[i] = 0;
}

void CSetting::CheckSchema(CArchive& ar, unsigned schema, unsigned first, unsigned last)
{
    if (schema < first || schema > last)
        ar.ThrowException(CArchiveException::badSchema, CString::Formatted(L"設計条件のスキーマ %u", schema));
}

void CSetting::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << CString(m_szName) << m_nKind << m_nNumber;
        return;
    }
    // A derived record has read its own schema; a bare record reads it here.
    const bool bare = GetRuntimeClass() == RUNTIME_CLASS(CSetting);
    if (bare)
        CheckSchema(ar, ar.GetObjectSchema(), 1, 1);
    const int32_t ownKind = m_nKind;
    CString name;
    ar >> name;
    SetName(name);
    ar >> m_nKind >> m_nNumber;
    // The checks look a record up by its kind and take it as the class of
    // that kind, so a derived record must carry its own kind.
    if (!bare && m_nKind != ownKind)
        ar.ThrowException(CArchiveException::badClass,
                          CString::Formatted(L"設計条件の種別 %i は %s のものではありません。", m_nKind,
                                             CString::FromUtf8(GetRuntimeClass()->m_lpszClassName)));
}
