// CMSprg: the second spring record, read from documents that name it and
// written back in its own layout; nothing else uses it.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Object.h"

#include <cstdint>

class CMSprg : public CObject {
    DECLARE_SERIAL(CMSprg)
public:
    CMSprg() = default;
    void Serialize(CArchive& ar) override;

    int32_t m_nNode = 0;
    double m_dValue[6] = {0, 0, 0, 0, 0, 0}; // the first three are stored
    int32_t m_nReserved = 0;
};
