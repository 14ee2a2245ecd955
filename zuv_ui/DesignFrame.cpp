#include "zuv_ui/DesignFrame.h"

#include "zuv_ui/DesignView.h"

namespace {
constexpr UINT kDesignFrameResource = kDesignWindowResource;
// The message pane and the key states.
constexpr UINT kDesignIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
} // namespace

namespace {
// Posted to the frame: it closes outside the document's call.
constexpr UINT kDesignCloseMessage = WM_APP + 40;
} // namespace

CDesignFrame::CDesignFrame(ObservedDocument& doc, DesignSheets& sheets, DesignWindowRecords records)
    : m_doc(doc), m_sheets(sheets), m_records(std::move(records))
{
    m_records.built = false;
    m_doc.AddObserver(this);
}

CDesignFrame::~CDesignFrame()
{
    if (IsCreated())
        DestroyWindow();
    m_doc.RemoveObserver(this);
}

int CDesignFrame::OnCreate()
{
    if (CFrameWnd::OnCreate() == -1)
        return -1;
    if (!m_toolBar.CreateEx(this, CBRS_TOP) || !m_toolBar.LoadToolBar(kDesignFrameResource))
        return -1;
    if (!m_statusBar.Create(this) ||
        !m_statusBar.SetIndicators(kDesignIndicators, static_cast<int>(std::size(kDesignIndicators))))
        return -1;
    return 0;
}

BOOL CDesignFrame::OnCreateClient(CCreateContext* context)
{
    return m_splitter.Create(this, 2, 2, CSize(10, 10), context);
}

void CDesignFrame::OnDestroy()
{
    // The window goes: the document forgets it, the records go with it.
    m_doc.RemoveObserver(this);
    m_records.Free();
    CFrameWnd::OnDestroy();
}

std::vector<CWnd*> CDesignFrame::Panes() const
{
    std::vector<CWnd*> panes;
    for (int r = 0; r < m_splitter.GetRowCount(); ++r)
        for (int c = 0; c < m_splitter.GetColumnCount(); ++c)
            if (CWnd* pane = m_splitter.GetPane(r, c))
                panes.push_back(pane);
    return panes;
}

void CDesignFrame::OnCloseDesignWindow()
{
    if (m_closing)
        return;
    m_records.Free();
    m_records.built = true; // nothing is built again
    m_closing = true;
    if (IsCreated()) {
        ShowWindow(SW_HIDE);
        PostMessage(kDesignCloseMessage, 0, 0);
    }
}

void CDesignFrame::DeclareCommands(CommandMap& map)
{
    CFrameWnd::DeclareCommands(map);
    map.OnMessage(kDesignCloseMessage, [this](WPARAM, LPARAM) -> LRESULT {
        if (IsCreated())
            DestroyWindow();
        return 0;
    });
}

void CDesignFrame::OnRefreshDesignViews()
{
    // A closing window shows nothing more.
    if (m_closing)
        return;
    // The design data changed: the sheets' warnings are measured again.
    m_records.ForgetWarningLines();
    for (CWnd* pane : Panes())
        if (auto* view = dynamic_cast<CView*>(pane))
            view->OnUpdate(nullptr, 0, nullptr);
}

void CDesignFrame::OnRebuildDesignLists()
{
    // Only records that were built are rebuilt; a closing window builds none.
    if (m_records.built && !m_closing)
        m_sheets.BuildLists(m_records);
}
