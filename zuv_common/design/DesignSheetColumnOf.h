// A program's check object as a sheet column of the design window: the
// object's CheckAndPrint with the width the kind gives it.
#pragma once

#include "zuv_common/design/DesignSheetKinds.h"

template <class Check>
class SheetColumnOf final : public DesignSheetColumn {
public:
    SheetColumnOf(Check& check, int width) : m_check(check), m_width(width) {}
    int Width() const override { return m_width; }
    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip) override { m_check.CheckAndPrint(dc, cursor, clip); }

private:
    Check& m_check;
    int m_width;
};
