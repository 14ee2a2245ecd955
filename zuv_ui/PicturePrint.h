// The printed and copied pictures of the graphic views of both programs. A
// picture is the model drawn into a recording made for the target device (a
// printer's page, a preview page or the clipboard's reference device), so
// that every record draws once at the target's resolution; the recording is
// then played into the page. The single view places the current view on the
// page with frame lines, title, scale and caption; tiled printing draws a
// list of diagrams into a grid of cells per page. What the picture shows and
// the texts of the page are the program's.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/gdi/GdiObject.h"
#include "framework/gdi/RecordingDC.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class CClipboard;
class CDC;
class CWnd;

// The drawing area of a picture on its device. Without a print range every
// record counts as visible (the largest rectangle) and the clip is empty;
// otherwise the range in device units, normalised, is both.
struct PictureArea {
    CRect visible;
    CRect clip; // empty: none
};
// The area without a print range, and that of a print range already
// converted to the device.
PictureArea WholePictureArea();
PictureArea PrintRangeArea(const CRect& deviceRange);

// Draws the picture: the program's model drawing on the recording, over the
// area's visible rectangle.
using PictureDrawing = std::function<void(CDC& picture, const PictureArea& area)>;
// The drawing recorded for dc (its resolution and its text measures), cut to
// the area's clip, which the picture then covers whole.
std::unique_ptr<CRecordingDC> RecordPicture(CDC& dc, const PictureArea& area, const PictureDrawing& draw);

// The number of diagrams of a tiled-print list: entries from the first while
// not negative and, from the second on, different from the one before; at
// most count.
int CountPrintViews(const int32_t* items, int count);

// The printed program line: "title ; Version 3.7.4" for version 374.
CString PrintVersionLine(const CString& programTitle, unsigned version);
// The printed title: "project：frame title".
CString PrintTitleLine(const CString& project, const CString& title);
// The printed-text font: "ＭＳ 明朝" at 10.5 points for the device.
void MakePrintTextFont(const CDC& dc, CFont& font);

// What a printed page shows besides the picture.
struct PrintPageLayout {
    CRect page;              // the printable rectangle
    bool frameLines = false; // the page rectangle (and the cell borders)
    bool title = false;      // the title line (and scale and caption)
    bool shrinkToFit = false;
    CString versionLine;
    CString titleLine;
};

// The single view on a page: the picture centred in the printable
// rectangle, shrunk to fit when asked, with the frame line, the program and
// version line, the title, "SCALE : 1 / n" when the picture is not shrunk,
// and the caption when the program gives one (right-aligned at the title's
// height, or a line higher where a long title would reach it). overlay
// draws over the page before the texts, with the text font selected. The
// picture may be null (a model without nodes): the texts only.
struct SingleViewTexts {
    int scale = 1;
    // Asked after the picture is drawn; none: no caption.
    std::function<std::optional<CString>()> caption;
    std::function<void(CDC&)> overlay;
};
void PrintSingleViewPage(CDC& dc, const PrintPageLayout& layout, const PictureArea& area,
                         std::unique_ptr<CRecordingDC> picture, const SingleViewTexts& texts);

// What the single view's caption names, as a display mode of the caption:
// none without a shown output load case; with results and the stress
// diagram shown, the diagram's mode (31, 33, 35 for the component 0, 1, 2;
// -1, the case's name, for another); else -1 when results with the
// deformation or the reactions, or the loads are shown; else none.
struct ShownDiagrams {
    bool outputLoad = false;
    bool results = false;
    bool stress = false;
    int stressComponent = 0;
    bool dispOrReaction = false;
    bool loads = false;
};
std::optional<int> SingleViewCaptionMode(const ShownDiagrams& shown);

// One page of tiled printing (page from 0) on a grid of columns x rows
// cells: the diagrams of the list from page x columns x rows on, each
// recorded by picture (null: nothing drawn in the cell), centred and shrunk
// into its cell with its caption 1 mm above the cell's bottom; a picture is
// raised (and shrunk further) where it would come nearer than 1 mm to the
// top of its caption.
struct TiledViews {
    int columns = 1, rows = 1;
    // Shows the diagram of the list and records its picture for dc.
    std::function<std::unique_ptr<CRecordingDC>(int mode, PictureArea& area)> picture;
    std::function<CString(int mode)> caption;
};
void PrintTiledPage(CDC& dc, const PrintPageLayout& layout, int page, int count, const int32_t* list,
                    const TiledViews& views);

// The copy of a view's picture to an open and emptied clipboard: made for the
// default printer's page when there is one, else for the window, by make
// (null: the clipboard stays empty). False when no reference device was
// found.
using PictureMaker = std::function<std::unique_ptr<CRecordingDC>(CDC& reference, PictureArea& area)>;
bool CopyPictureToClipboard(CClipboard& clipboard, CWnd& window, const PictureMaker& make);
