// CZUV3View: printing, print preview and the copy of the view.
#include "zuv3/view/ZUV3View.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/Print.h"
#include "framework/ui/UiBackend.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/view/ViewPrinting.h"

#include <chrono>
#include <thread>

namespace {

// The framework's message of a command that could not run.
constexpr UINT kCommandFailed = 61705;
// The window is copied a moment after the command, when the menu that
// chose it has gone from the picture.
constexpr auto kCopyDelay = std::chrono::milliseconds(100);

} // namespace

BOOL CZUV3View::OnPreparePrinting(CPrintInfo* info)
{
    m_doc.m_bPrinting = TRUE;
    info->SetMaxPage(static_cast<UINT>(CountPrintPages(m_doc)));
    if (!DoPreparePrinting(info)) {
        m_doc.m_bPrinting = FALSE;
        return FALSE;
    }
    return TRUE;
}

void CZUV3View::OnPrint(CDC* pDC, CPrintInfo* info)
{
    if (!pDC || !info)
        return;
    if (m_doc.m_bPrintDisplayedOnly)
        PrintSingleView(m_doc, *pDC);
    else
        PrintViewTiles(m_doc, *pDC, static_cast<int>(info->m_nCurPage) - 1, CountPrintViews(m_doc),
                       m_doc.m_PrintItems);
    // The page was drawn with the printer's resolution and, without a print
    // range, every int visible; the document's commands (a fit, a zoom)
    // work on the window between pages, also while a preview stays open.
    BackToScreen();
}

void CZUV3View::OnEndPrinting(CDC* pDC, CPrintInfo* info)
{
    BackToScreen();
    m_doc.m_bPrinting = FALSE;
    CGraphicViewBase::OnEndPrinting(pDC, info);
}

int CZUV3View::PrintPageCount() const { return CountPrintPages(m_doc); }

void CZUV3View::BackToScreen()
{
    if (CDC* dc = GetDC()) {
        m_doc.m_OutputDpi[0] = dc->GetDeviceCaps(LOGPIXELSX);
        m_doc.m_OutputDpi[1] = dc->GetDeviceCaps(LOGPIXELSY);
        ReleaseDC(dc);
    }
    CRect client;
    GetClientRect(&client);
    client.NormalizeRect();
    m_doc.m_rcVisible = client;
    m_doc.m_ZUV.ComputeExtents(m_doc, m_doc.m_MaxFrame);
}

void CZUV3View::OnEndPrintPreview(CDC* pDC, CPrintInfo* info)
{
    m_doc.RestoreToolbarCombos();
    CView::OnEndPrintPreview(pDC, info);
}

void CZUV3View::OnPrintPreviewCommand()
{
    // A preview that cannot start leaves the printing flag as it was (a
    // preview already shown keeps it).
    const BOOL printing = m_doc.m_bPrinting;
    m_doc.SaveToolbarCombos();
    if (!StartPrintPreview(*this, GetPreviewToolbarTemplate())) {
        m_doc.m_bPrinting = printing;
        AfxMessageBox(LoadResString(kCommandFailed), MB_OK | MB_ICONEXCLAMATION);
    }
}

void CZUV3View::OnEditCopy()
{
    CClipboard clipboard;
    if (!clipboard.Open(this) || !clipboard.Empty())
        return;
    if (RenderMode()) {
        std::this_thread::sleep_for(kCopyDelay);
        CBitmap pixels;
        if (GetUiBackend().GrabClientArea(*this, pixels))
            clipboard.SetBitmap(pixels);
        return;
    }
    // The picture is made for the default printer when there is one, else
    // for the window.
    const bool copied = CopyPictureToClipboard(clipboard, *this, [&](CDC& dc, PictureArea& area) {
        area = GetPictureArea(m_doc, dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
        return DrawToMetafile(m_doc, dc, area, false);
    });
    if (copied)
        BackToScreen();
}
