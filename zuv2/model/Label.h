// CLabel: a text label of the plane drawing (zuv_common/records/LabelBase.h)
// with this program's defaults: an 8.5-point font, setting 1 = 5.
#pragma once

#include "framework/base/Archive.h"
#include "zuv_common/records/LabelBase.h"

namespace zuv2 {

class CLabel : public CLabelBase {
    DECLARE_SERIAL(CLabel)
public:
    CLabel();
    CLabel(const CLabel& other) = default;
    CLabel& operator=(const CLabel& other) = default;

    // Schema 3; schemas 1 and 2 take the model's label font; another schema
    // ends the load with the archive exception.
    void Serialize(CArchive& ar) override;
};

} // namespace zuv2
