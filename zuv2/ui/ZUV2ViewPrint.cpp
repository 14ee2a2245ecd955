// CZUV2View: printing, print preview and the copy of the view.
#include "zuv2/ui/ZUV2View.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/Print.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/resources/strings/GraphicViewIds.h"
#include "zuv2/ui/PlaneViewPrinting.h"

namespace zuv2 {

BOOL CZUV2View::OnPreparePrinting(CPrintInfo* info)
{
    const int pages = CountPlanePrintPages(m_doc);
    // A tiled print without a valid display mode would be a job of no page.
    if (pages <= 0) {
        AfxMessageBox(strid::kPlaneMsgNoPrintModes, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    m_doc.m_bPrinting = TRUE;
    info->SetMaxPage(static_cast<UINT>(pages));
    if (!DoPreparePrinting(info)) {
        m_doc.m_bPrinting = FALSE;
        return FALSE;
    }
    return TRUE;
}

void CZUV2View::OnPrint(CDC* pDC, CPrintInfo* info)
{
    if (!pDC || !info)
        return;
    if (m_doc.m_bSingleViewPrint)
        PrintPlaneSingleView(m_doc, *pDC);
    else
        PrintPlaneViewTiles(m_doc, *pDC, static_cast<int>(info->m_nCurPage) - 1);
    // The page was drawn with the printer's resolution and, without a print
    // range, every int visible; the document's commands (a fit, a zoom)
    // work on the window between pages, also while a preview stays open.
    BackToScreen();
}

void CZUV2View::OnEndPrinting(CDC* pDC, CPrintInfo* info)
{
    BackToScreen();
    m_doc.m_bPrinting = FALSE;
    CGraphicViewBase::OnEndPrinting(pDC, info);
}

int CZUV2View::PrintPageCount() const { return CountPlanePrintPages(m_doc); }

void CZUV2View::BackToScreen()
{
    if (CDC* dc = GetDC()) {
        m_doc.m_DeviceDpi[0] = dc->GetDeviceCaps(LOGPIXELSX);
        m_doc.m_DeviceDpi[1] = dc->GetDeviceCaps(LOGPIXELSY);
        ReleaseDC(dc);
    }
    CRect client;
    GetClientRect(&client);
    m_doc.SetVisibleRect(client);
    m_doc.m_ZUV.ComputeExtents(m_doc);
}

void CZUV2View::OnEndPrintPreview(CDC* pDC, CPrintInfo* info)
{
    m_doc.NotifyAll(&DocumentObserver::OnRestoreToolbarCombos);
    CView::OnEndPrintPreview(pDC, info);
}

void CZUV2View::OnPrintPreviewCommand()
{
    const BOOL printing = m_doc.m_bPrinting;
    m_doc.NotifyAll(&DocumentObserver::OnSaveToolbarCombos);
    if (!StartPrintPreview(*this, GetPreviewToolbarTemplate())) {
        m_doc.m_bPrinting = printing;
        AfxMessageBox(strid::kPlaneMsgCommandFailed, MB_OK | MB_ICONEXCLAMATION);
    }
}

void CZUV2View::OnEditCopy()
{
    CClipboard clipboard;
    if (!clipboard.Open(this) || !clipboard.Empty())
        return;
    // The picture is made for the default printer when there is one, else
    // for the window; a copy is not printing, so it keeps its colours.
    const bool copied = CopyPictureToClipboard(clipboard, *this, [&](CDC& dc, PictureArea& area) {
        area = GetPlanePictureArea(m_doc, dc);
        return DrawPlaneToMetafile(m_doc, dc, area, false);
    });
    if (copied)
        BackToScreen();
}

} // namespace zuv2
