// The printed and copied pictures of the plane view, on the shared picture
// printing (zuv_ui/PicturePrint.h): the picture is the model drawn into a
// recording made for the target device; the single view and the tiles take
// their options, texts and captions from the document. The print range is
// kept in model coordinates and becomes the picture's clip at the target's
// resolution.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/gdi/RecordingDC.h"
#include "zuv_ui/PicturePrint.h"

#include <memory>

class CDC;

namespace zuv2 {

class CZUV2Doc;

namespace planeprint {
// Print flags (CZUV2Doc::m_nPrintFlags).
constexpr int kColourPrinting = 0x2;
constexpr int kFrameLines = 0x4;
constexpr int kTitle = 0x8;
constexpr int kShrinkToFit = 0x10;
} // namespace planeprint

// The number of valid display modes of the tiled-print list (at most 10).
int CountPrintViews(const CZUV2Doc& doc);
// The pages of a print job: 1 with the single-view print flag, else the
// display modes over the cells of a page, rounded up (0 without any).
int CountPlanePrintPages(const CZUV2Doc& doc);
// The printable rectangle inside the page margins, in dc's device units.
CRect GetPlanePrintRect(const CZUV2Doc& doc, const CDC& dc);
// The drawing area of a picture for dc: the whole plane without a print
// range, else the range's device rectangle as clip and visible rectangle.
// Sets the document's drawing resolution to dc's.
PictureArea GetPlanePictureArea(CZUV2Doc& doc, const CDC& dc);
// The model (its render form in render mode) drawn into a recording made
// for dc, cut to the area's clip; null when the model has no node.
std::unique_ptr<CRecordingDC> DrawPlaneToMetafile(CZUV2Doc& doc, CDC& dc, const PictureArea& area, bool printing);

// The single view on a page, as the print flags ask.
void PrintPlaneSingleView(CZUV2Doc& doc, CDC& dc);
// One page of the tiled printing (page from 0); render mode only for the
// first diagram of the list; the display settings are as before afterwards.
void PrintPlaneViewTiles(CZUV2Doc& doc, CDC& dc, int page);

} // namespace zuv2
