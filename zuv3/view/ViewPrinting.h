// The printed and copied pictures of the frame view. A picture is the model
// drawn into a recording made for the target device (a printer's page, a
// preview page or the clipboard's reference device), so that every record
// draws once at the target's resolution; the recording is then played into
// the page. The single view places the current view on the page with frame
// lines, title, scale and caption; tiled printing draws a list of diagrams
// of the current view into a grid of cells per page.
//
// Rectangles kept in screen units (the print range) are converted by the
// target's resolution over the screen resolution recorded in the document.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/gdi/GdiObject.h"
#include "framework/gdi/RecordingDC.h"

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
struct PictureArea {
    CRect visible;
    CRect clip; // empty: none
};
PictureArea GetPictureArea(const CZUV3Doc& doc, int dpiX, int dpiY);

// The model drawn into a recording made for dc (its resolution and its text
// measures), cut to the area's clip, which the picture then covers whole;
// null when the model has no node. printing: the picture goes to paper
// (no selection marks, colours by the print options).
std::unique_ptr<CRecordingDC> DrawToMetafile(CZUV3Doc& doc, CDC& dc, const PictureArea& area, bool printing);

// The printed-text font: "ＭＳ 明朝" at 10.5 points for the device.
void MakePrintTextFont(const CDC& dc, CFont& font);

// The single view on a page: the current view as the screen shows it,
// centred in the printable rectangle, with frame lines, program and version,
// title, scale and caption as the print options ask.
void PrintSingleView(CZUV3Doc& doc, CDC& dc);
// One page of the tiled printing (page from 0): the diagrams of the list
// from page x columns x rows on, each centred in its cell with its caption
// below; the current view settings are as before afterwards.
void PrintViewTiles(CZUV3Doc& doc, CDC& dc, int page, int count, const int32_t* list);
