#include "zuv3/view/ViewPrinting.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/Print.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/resources/strings/ViewCommandsIds.h"
#include "zuv3/view/DrawContext.h"
#include "zuv3/view/ModelLayers.h"
#include "zuv3/view/ZUVDrawer.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kMaxPrintViews = 10;

int ScreenDpi(const CZUV3Doc& doc, int axis) { return doc.m_ScreenDpi[axis] > 0 ? doc.m_ScreenDpi[axis] : 96; }

} // namespace

CString PrintVersionLine(const CZUV3Doc& doc)
{
    return PrintVersionLine(LoadResString(strid::kProgramTitle), doc.m_nProgramDataVersion);
}

CString PrintTitleLine(const CZUV3Doc& doc) { return PrintTitleLine(doc.m_ZUV.m_strProject, doc.m_ZUV.m_strTitle); }

namespace {

PrintPageLayout PageLayout(const CZUV3Doc& doc, const CDC& dc)
{
    PrintPageLayout layout;
    layout.page = GetPrintRect(doc, dc);
    layout.frameLines = (doc.m_nPageOptions & printopt::kFrameLines) != 0;
    layout.title = (doc.m_nPageOptions & printopt::kTitle) != 0;
    layout.shrinkToFit = (doc.m_nPageOptions & printopt::kShrinkToFit) != 0;
    layout.versionLine = PrintVersionLine(doc);
    layout.titleLine = PrintTitleLine(doc);
    return layout;
}

} // namespace

int CountPrintViews(const CZUV3Doc& doc) { return CountPrintViews(doc.m_PrintItems, kMaxPrintViews); }

int CountPrintPages(const CZUV3Doc& doc)
{
    if (doc.m_bPrintDisplayedOnly)
        return 1;
    const int cells = std::max(1, doc.m_PrintDiv[0]) * std::max(1, doc.m_PrintDiv[1]);
    const int pages = (CountPrintViews(doc) + cells - 1) / cells;
    return std::max(1, pages);
}

CRect GetPrintRect(const CZUV3Doc& doc, const CDC& dc) { return PrintableRect(doc.m_rcMargin, dc.GetCaps()); }

PictureArea GetPictureArea(const CZUV3Doc& doc, int dpiX, int dpiY)
{
    const CRect& range = doc.m_ViewPos.m_rcPrint;
    if (range.IsRectEmpty())
        return WholePictureArea();
    return PrintRangeArea(CRect(MulDiv(range.left, dpiX, ScreenDpi(doc, 0)), MulDiv(range.top, dpiY, ScreenDpi(doc, 1)),
                                MulDiv(range.right, dpiX, ScreenDpi(doc, 0)),
                                MulDiv(range.bottom, dpiY, ScreenDpi(doc, 1))));
}

std::unique_ptr<CRecordingDC> DrawToMetafile(CZUV3Doc& doc, CDC& dc, const PictureArea& area, bool printing)
{
    if (doc.m_ZUV.m_nNode <= 0)
        return nullptr;
    return RecordPicture(dc, area, [&](CDC& picture, const PictureArea& a) {
        DrawingPass ctx(doc, picture, a.visible, printing);
        DrawModel(ctx);
    });
}

void PrintSingleView(CZUV3Doc& doc, CDC& dc)
{
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX), dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    const PrintPageLayout layout = PageLayout(doc, dc);
    const PictureArea area = GetPictureArea(doc, dpiX, dpiY);
    std::unique_ptr<CRecordingDC> picture = DrawToMetafile(doc, dc, area, true);

    const CViewPos& view = doc.m_ViewPos;
    SingleViewTexts texts;
    texts.scale = view.m_nScale;
    texts.overlay = [&](CDC& page) {
        if (view.m_nGroup[CViewPos::FrameGroup] & CViewPos::kAxisSymbolBit) {
            const CRect& r = layout.page;
            CPen pen(PS_SOLID, 3, RGB(0, 0, 0));
            ScopedSelect<CPen> selectPen(page, &pen);
            DrawingPass ctx(doc, page, r, true);
            const int a = MulDiv(100, dpiX, 254);
            ZUVDrawer(ctx).DrawAxisTriad(r.left + a, r.bottom - a);
        }
    };
    texts.caption = [&]() -> std::optional<CString> {
        ShownDiagrams shown;
        shown.outputLoad = view.m_nOutputLoad != -1;
        shown.results = doc.m_bResults != FALSE;
        shown.stress = view.IsGroupActive(CViewPos::StressGroup);
        shown.stressComponent = view.m_nStressComponent;
        shown.dispOrReaction =
            view.IsGroupActive(CViewPos::DispGroup) || view.IsGroupActive(CViewPos::ReactionGroup);
        shown.loads = view.IsGroupActive(CViewPos::LoadGroup);
        const std::optional<int> mode = SingleViewCaptionMode(shown);
        if (!mode)
            return std::nullopt;
        return view.GetCaption(doc, *mode);
    };
    PrintSingleViewPage(dc, layout, area, std::move(picture), texts);
}

void PrintViewTiles(CZUV3Doc& doc, CDC& dc, int page, int count, const int32_t* list)
{
    const CViewPos kept = doc.m_ViewPos;
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX), dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    TiledViews views;
    views.columns = doc.m_PrintDiv[0];
    views.rows = doc.m_PrintDiv[1];
    views.picture = [&](int mode, PictureArea& area) {
        doc.m_ViewPos.SetDisplayMode(mode);
        area = GetPictureArea(doc, dpiX, dpiY);
        return DrawToMetafile(doc, dc, area, true);
    };
    views.caption = [&](int mode) { return doc.m_ViewPos.GetCaption(doc, mode); };
    PrintTiledPage(dc, PageLayout(doc, dc), page, count, list, views);
    doc.m_ViewPos = kept;
}
