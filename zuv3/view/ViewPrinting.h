// The printed and copied pictures of the frame view, on the shared picture
// printing (zuv_ui/PicturePrint.h): the picture is the model drawn by
// DrawModel into a recording made for the target device; the single view
// and the tiles take their options, texts and captions from the document.
//
// Rectangles kept in screen units (the print range) are converted by the
// target's resolution over the screen resolution recorded in the document.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/gdi/GdiObject.h"
#include "framework/gdi/RecordingDC.h"
#include "zuv_ui/PicturePrint.h"

#include <memory>

class CDC;
class CZUV3Doc;

namespace printopt {
// Print options (CZUV3Doc::m_nPageOptions).
constexpr int kColourPrinting = 1 << 0;
constexpr int kFrameLines = 1 << 1;
constexpr int kTitle = 1 << 2;
constexpr int kShrinkToFit = 1 << 3;
} // namespace printopt

// The number of diagrams of the tiled-print list: entries from the first
// while not negative and, from the second on, different from the one
// before; at most 10.
int CountPrintViews(const CZUV3Doc& doc);
// The pages of a print job: 1 with the single-view print flag, else the
// diagrams over the cells of a page, rounded up (at least 1).
int CountPrintPages(const CZUV3Doc& doc);

// The printed program line: "立体フレーム応力解析プログラム ZUV3 ; Version
// 3.7.4" for data version 374.
CString PrintVersionLine(const CZUV3Doc& doc);
// The printed title: "project：frame title".
CString PrintTitleLine(const CZUV3Doc& doc);

// The printable rectangle inside the page margins (hundredths of a
// millimetre), in the device units of dc.
CRect GetPrintRect(const CZUV3Doc& doc, const CDC& dc);

// The drawing area of a picture for a device of the resolution. Without a
// print range: every record counts as visible (the largest rectangle) and
// the clip is empty. Otherwise the print range converted to the device,
// normalised, is both.
PictureArea GetPictureArea(const CZUV3Doc& doc, int dpiX, int dpiY);

// The model drawn into a recording made for dc (its resolution and its text
// measures), cut to the area's clip, which the picture then covers whole;
// null when the model has no node. printing: the picture goes to paper
// (no selection marks, colours by the print options).
std::unique_ptr<CRecordingDC> DrawToMetafile(CZUV3Doc& doc, CDC& dc, const PictureArea& area, bool printing);

// The single view on a page: the current view as the screen shows it,
// centred in the printable rectangle, with frame lines, program and version,
// title, scale and caption as the print options ask.
void PrintSingleView(CZUV3Doc& doc, CDC& dc);
// One page of the tiled printing (page from 0): the diagrams of the list
// from page x columns x rows on, each centred in its cell with its caption
// below; the current view settings are as before afterwards.
void PrintViewTiles(CZUV3Doc& doc, CDC& dc, int page, int count, const int32_t* list);
