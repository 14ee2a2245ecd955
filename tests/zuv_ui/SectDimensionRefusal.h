// Dimensions that give no section, typed into either program's section
// dialog: OK must leave the dialog open with the focus in the field the
// refusal names.
#pragma once

#include "framework/headless/DialogDriver.h"

#include <gtest/gtest.h>

// The shape, P1..P5 as typed (null: left as shown), the message and the
// field it names (0..4 for P1..P5).
struct RefusedSectionDimensions {
    int shape;
    const wchar_t* dims[5];
    const wchar_t* message;
    int field;
};

// Chooses the shape, types the dimensions and presses OK in the open
// section dialog; true when the dialog stayed open, the focus then checked
// and the dialog cancelled.
inline bool TypeRefusedDimensions(DialogDriver& d, UINT shapeControl, const UINT (&dimensionControls)[5],
                                  const RefusedSectionDimensions& c)
{
    d.Select(shapeControl, c.shape);
    for (int i = 0; i < 5; ++i)
        if (c.dims[i])
            d.Type(dimensionControls[i], c.dims[i]);
    d.PressOK();
    const bool open = d.IsOpen();
    if (open) {
        EXPECT_EQ(d.FocusId(), dimensionControls[c.field]);
        d.PressCancel();
    }
    return open;
}
