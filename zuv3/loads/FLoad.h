// CFLoad: a record class kept so that documents naming it can be read; its
// Serialize stores and reads nothing.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Object.h"

class CFLoad : public CObject {
    DECLARE_SERIAL(CFLoad)
public:
    CFLoad() = default;
    void Serialize(CArchive& ar) override;
};
