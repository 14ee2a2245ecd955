/*
 * Prints the plane view either as one picture on a page or as a page of tiles, one per display
 * mode in the document's print list. Each picture comes from GetPlanePictureArea, which also
 * stores the target's dpi in the document. DrawPlaneToMetafile then records the model into a
 * recording DC. The shared page routines place the result with a layout built from the document's
 * print flags, margins and titles. Tiled printing changes the document's display mode for each
 * tile and restores the saved view at the end.
 */
#include "zuv2/ui/PlaneViewPrinting.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/Print.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/resources/strings/GraphicViewIds.h"
#include "zuv2/ui/PlaneViewZoom.h"
#include "zuv2/ui/ZUV2View.h"
#include "zuv2/view/PlaneDrawContext.h"

#include <algorithm>
#include <optional>

namespace zuv2 {

namespace {

// This is the length of the m_PrintModes list handed to the shared view counter.
constexpr int kPlanePrintModes = 10;

// Builds the layout from the printable rectangle, the three print-flag bits, a version line and a
// title line from the project data.
PrintPageLayout PlanePageLayout(const CZUV2Doc& doc, const CDC& dc)
{
    PrintPageLayout layout;
    layout.page = GetPlanePrintRect(doc, dc);
    layout.frameLines = (doc.m_nPrintFlags & planeprint::kFrameLines) != 0;
    layout.title = (doc.m_nPrintFlags & planeprint::kTitle) != 0;
    layout.shrinkToFit = (doc.m_nPrintFlags & planeprint::kShrinkToFit) != 0;
    layout.versionLine = PrintVersionLine(LoadResString(strid::kPlaneProgramTitle), doc.m_nProgramDataVersion);
    layout.titleLine = PrintTitleLine(doc.m_ZUV.project, doc.m_ZUV.title);
    return layout;
}

} // namespace

// The :: prefix calls the global counter of the same name, not this overload, which would
// otherwise recurse.
int CountPrintViews(const CZUV2Doc& doc) { return ::CountPrintViews(doc.m_PrintModes, kPlanePrintModes); }

int CountPlanePrintPages(const CZUV2Doc& doc)
{
    if (doc.m_bSingleViewPrint)
        return 1;
    // Each side is clamped to at least 1, so a zero division gives one cell rather than dividing
    // by zero. Example: 2 × 3 gives 6 cells; 7 views give (7 + 5) / 6 = 2 pages.
    const int cells = std::max(1, doc.m_PrintDiv[0]) * std::max(1, doc.m_PrintDiv[1]);
    return (CountPrintViews(doc) + cells - 1) / cells;
}

CRect GetPlanePrintRect(const CZUV2Doc& doc, const CDC& dc) { return PrintableRect(doc.m_rcMargin, dc.GetCaps()); }

PictureArea GetPlanePictureArea(CZUV2Doc& doc, const CDC& dc)
{
    // The dpi is stored before the range is converted, so ModelRectToDevice maps at dc's
    // resolution rather than the screen's.
    doc.m_DeviceDpi[0] = dc.GetDeviceCaps(LOGPIXELSX);
    doc.m_DeviceDpi[1] = dc.GetDeviceCaps(LOGPIXELSY);
    const CRect& range = doc.m_ViewPos.m_rcPrint;
    // An empty print range means the whole plane.
    if (range.IsRectEmpty())
        return WholePictureArea();
    return PrintRangeArea(ModelRectToDevice(doc, range));
}

std::unique_ptr<CRecordingDC> DrawPlaneToMetafile(CZUV2Doc& doc, CDC& dc, const PictureArea& area, bool printing)
{
    // With no node there is nothing to record, and callers receive null.
    if (doc.GetRecordCount<CNode>() <= 0)
        return nullptr;
    return RecordPicture(dc, area, [&](CDC& picture, const PictureArea& a) {
        PlaneDrawingPass ctx(doc, picture, a.visible, printing);
        // A non-zero rendering mode draws the solid render form instead of the line model.
        if (doc.m_ViewPos.m_nRendering)
            CZUV2View::RenderSolid(ctx);
        else
            CZUV2View::DrawModel(ctx);
    });
}

void PrintPlaneSingleView(CZUV2Doc& doc, CDC& dc)
{
    const PrintPageLayout layout = PlanePageLayout(doc, dc);
    const PictureArea area = GetPlanePictureArea(doc, dc);
    std::unique_ptr<CRecordingDC> picture = DrawPlaneToMetafile(doc, dc, area, true);
    const CViewPos& view = doc.m_ViewPos;
    SingleViewTexts texts;
    texts.scale = view.m_nScale;
    // Yields no caption when SingleViewCaptionMode finds no mode for the shown diagrams; otherwise
    // yields the view's caption for that mode.
    texts.caption = [&]() -> std::optional<CString> {
        ShownDiagrams shown;
        shown.outputLoad = view.m_nOutputLoad >= 0;
        shown.results = doc.m_bResults != FALSE;
        shown.stress = view.IsGroupShown(CViewPos::StressGroup);
        shown.stressComponent = view.m_nStressComponent;
        shown.dispOrReaction = view.IsGroupShown(CViewPos::DispGroup) || view.IsGroupShown(CViewPos::ReactionGroup);
        shown.loads = view.IsGroupShown(CViewPos::LoadGroup);
        const std::optional<int> mode = SingleViewCaptionMode(shown);
        if (!mode)
            return std::nullopt;
        return view.GetCaption(doc, *mode);
    };
    PrintSingleViewPage(dc, layout, area, std::move(picture), texts);
}

void PrintPlaneViewTiles(CZUV2Doc& doc, CDC& dc, int page)
{
    // The whole view is copied so that the per-tile mode changes and the cleared rendering flag
    // can be undone after the page.
    const CViewPos kept = doc.m_ViewPos;
    TiledViews views;
    views.columns = doc.m_PrintDiv[0];
    views.rows = doc.m_PrintDiv[1];
    // Render mode is kept for the first diagram of the list only.
    int index = page * std::max(1, views.columns) * std::max(1, views.rows);
    views.picture = [&](int mode, PictureArea& area) {
        doc.m_ViewPos.SetDisplayMode(mode);
        // The post-increment means the first call sees 0 and keeps rendering; each later call
        // clears it.
        if (index++ > 0)
            doc.m_ViewPos.m_nRendering = 0;
        // The area is recomputed after the mode is set, for each tile.
        area = GetPlanePictureArea(doc, dc);
        return DrawPlaneToMetafile(doc, dc, area, true);
    };
    views.caption = [&](int mode) { return doc.m_ViewPos.GetCaption(doc, mode); };
    PrintTiledPage(dc, PlanePageLayout(doc, dc), page, CountPrintViews(doc), doc.m_PrintModes, views);
    // Without this restore the screen view would keep the last tile's display mode and rendering
    // flag.
    doc.m_ViewPos = kept;
}

} // namespace zuv2
