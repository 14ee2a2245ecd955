// CSlabLoc: a record class kept so that documents naming it can be read; it
// stores and reads nothing and nothing else uses it.
#pragma once

#include "framework/base/Archive.h"
#include "zuv3/model/Element.h"

#include <cstdint>

class CSlabLoc : public CElement {
    DECLARE_SERIAL(CSlabLoc)
public:
    CSlabLoc() = default;

    int32_t m_nNode[4] = {-1, -1, -1, -1};
    int32_t m_nData[4] = {0, 0, 0, 0};
};
