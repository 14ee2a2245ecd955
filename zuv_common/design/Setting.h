// CSetting: base of the design-condition records, the settings under which
// the section check judges a member (seismic increase factors, area
// reductions, connection details, design shear formulas). Each derived class
// serves one kind of member; a member is judged with the record of its kind
// whose number equals the member's design-condition number. The document
// keeps the records in one list, stored after the lateral restraints.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"

#include <cstdint>

class CSetting : public CObject {
    DECLARE_SERIAL(CSetting)
public:
    // Kind codes (m_nKind).
    enum Kind : int32_t {
        kRcColumn = 0,
        kRcBeam = 1,
        kRcWall = 2,
        kSteelColumn = 10,
        kSteelBeam = 11,
        kSteelBrace = 12,
    };
    static constexpr int kNameLength = 10; // characters, without the terminator

    // Kind 0, number 0, named "Default".
    CSetting() : CSetting(0, 0) {}

    // Writes and reads the name, the kind and the number; the derived classes
    // follow with their own fields.
    void Serialize(CArchive& ar) override;

    CString GetName() const { return CString(m_szName); }
    // Keeps at most kNameLength characters.
    void SetName(const CString& name);

    wchar_t m_szName[kNameLength + 1] = {};
    int32_t m_nKind = 0;
    int32_t m_nNumber = 0;

protected:
    CSetting(int32_t kind, int32_t number);
    // Throws the archive's schema error unless the schema read is one of
    // first .. last.
    static void CheckSchema(CArchive& ar, unsigned schema, unsigned first, unsigned last);
};
