/*
 * Gives label trackers resize handles outside the rectangle, 5 pixels.
 */
#include "zuv_ui/LabelTracker.h"

CRectTracker LabelTracker(const CRect& rect) { return CRectTracker(rect, CRectTracker::resizeOutside, 5); }
