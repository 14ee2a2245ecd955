// CRWalSet: design conditions of reinforced-concrete walls (kind 2); two
// stored values that no command edits.
#pragma once

#include "zuv_common/design/Setting.h"

class CRWalSet : public CSetting {
    DECLARE_SERIAL(CRWalSet)
public:
    explicit CRWalSet(int32_t number = 0);

    void Serialize(CArchive& ar) override;

    double m_dWallValue1 = 0.0;
    double m_dWallValue2 = 1.0;
};
