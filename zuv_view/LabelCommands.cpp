/*
 * Moves a label font height, in tenths of a point, one step up or down.
 */
#include "zuv_view/LabelCommands.h"

int FontHeightLarger(int height)
{
    if (height < 120)
        return height + 5;
    if (height < 720)
        return height + 10;
    return height;
}

int FontHeightSmaller(int height)
{
    // Above 120 both steps apply: 125 becomes 115, then 110.
    if (height > 120)
        height -= 10;
    if (height > 50)
        height -= 5;
    return height;
}
