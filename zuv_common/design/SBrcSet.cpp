#include "zuv_common/design/SBrcSet.h"

IMPLEMENT_SERIAL(CSBrcSet, CSetting, VERSIONABLE_SCHEMA | 2)

CSBrcSet::CSBrcSet(int32_t number) : CSetting(kSteelBrace, number) {}

void CSBrcSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CSetting::Serialize(ar);
        ar << m_dCompressionAreaLoss << m_dTensionAreaLoss << m_dFactorAxial;
        return;
    }
    const unsigned schema = ar.GetObjectSchema();
    CheckSchema(ar, schema, 1, 2);
    CSetting::Serialize(ar);
    // Schema 1 has no compression loss.
    if (schema >= 2)
        ar >> m_dCompressionAreaLoss;
    else
        m_dCompressionAreaLoss = 0.0;
    ar >> m_dTensionAreaLoss >> m_dFactorAxial;
}
