// CLabel: a text label of the drawing (zuv_common/records/LabelBase.h) with
// this program's defaults: a 9-point font, setting 1 = 1.
#pragma once

#include "framework/base/Archive.h"
#include "zuv_common/records/LabelBase.h"

class CLabel : public CLabelBase {
    DECLARE_SERIAL(CLabel)
public:
    CLabel();
    CLabel(const CLabel& other) = default;
    CLabel& operator=(const CLabel& other) = default;

    void Serialize(CArchive& ar) override;
};
