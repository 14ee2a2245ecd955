/*
 * Registers the menu, Ctrl accelerators, toolbar and drag cursors that the design window shares,
 * all under one resource id. DesignWindowHost owns the program's sheets and a document template
 * that builds a CDesignFrame with CDesignView panes over the target document. Open hands a run's
 * records to the frame through m_pending. It stores them first, then CreateNewFrame runs the frame
 * factory, which moves them out. Last, the panes get their initial update.
 */
#include "zuv_ui/DesignWindowKit.h"

#include "framework/ui/Frame.h"
#include "framework/ui/Resources.h"
#include "zuv_ui/DesignFrame.h"
#include "zuv_ui/DesignView.h"

void RegisterDesignWindowFrameResources()
{
    RegisterMenu(
        kDesignWindowResource,
        {MenuPopup(L"ファイル(&F)",
                   {MenuItem(L"印刷(&P)...\tCtrl+P", ID_FILE_PRINT),
                    MenuItem(L"印刷プレビュー(&V)", ID_FILE_PRINT_PREVIEW),
                    MenuItem(L"プリンタの設定(&R)...", ID_FILE_PRINT_SETUP)}),
         MenuPopup(L"編集(&E)",
                   {MenuItem(L"切り取り(&T)\tCtrl+X", ID_EDIT_CUT), MenuItem(L"コピー(&C)\tCtrl+C", ID_EDIT_COPY),
                    MenuItem(L"貼り付け(&P)\tCtrl+V", ID_EDIT_PASTE)})});
    // Every accelerator is a virtual key pressed with Ctrl.
    const BYTE c = FVIRTKEY | FCONTROL;
    RegisterAccelerators(
        kDesignWindowResource,
        {{c, 'P', ID_FILE_PRINT}, {c, 'X', ID_EDIT_CUT}, {c, 'C', ID_EDIT_COPY}, {c, 'V', ID_EDIT_PASTE}});
    const UINT S = ID_SEPARATOR;
    RegisterToolbar(kDesignWindowResource,
                    {{ID_EDIT_COPY, S, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, S, ID_HELP_FINDER, ID_CONTEXT_HELP, S,
                      32912, 32914, 32911, 32916, 32915, S, 32908, 32909, 32910}});
    // System hand and size-all cursors are registered under the ids the view loads.
    RegisterCursor(kDesignHandCursor, IDC_HAND);
    RegisterCursor(kDesignDragCursor, IDC_SIZEALL);
}

DesignWindowHost::DesignWindowHost(ObservedDocument& doc, CDocument& target, std::unique_ptr<DesignSheets> sheets)
    : m_doc(doc), m_target(target), m_sheets(std::move(sheets))
{
    m_template = std::make_unique<CDocTemplate>(
        kDesignWindowResource,
        [this] { return std::make_unique<CDesignFrame>(m_doc, *m_sheets, std::move(m_pending)); },
        [this] { return std::make_unique<CDesignView>(*m_sheets); });
}

DesignWindowHost::~DesignWindowHost() = default;

CFrameWnd* DesignWindowHost::GetDesignFrame() const
{
    // A window the results closed goes once the document's call is over;
    // until then the newest one is the open one.
    const std::vector<CFrameWnd*> frames = m_template->GetFrames();
    // Frames are searched newest first; hidden ones are skipped.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if ((*it)->IsWindowVisible())
            return *it;
    return nullptr;
}

CFrameWnd* DesignWindowHost::Open(DesignWindowRecords records)
{
    m_pending = std::move(records);
    CFrameWnd* frame = m_template->CreateNewFrame(&m_target);
    if (frame)
        m_template->InitialUpdateFrame(frame, &m_target, TRUE);
    return frame;
}
