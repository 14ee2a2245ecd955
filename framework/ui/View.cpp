#include "framework/ui/View.h"

#include "framework/ui/Frame.h"

#include <algorithm>

// ---- CDocument ----

CDocument::~CDocument()
{
    for (CView* v : m_views)
        v->SetDocument(nullptr);
}

void CDocument::AddView(CView* view)
{
    if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    m_views.push_back(view);
}

void CDocument::RemoveView(CView* view) { m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end()); }

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject)
{
    // A view's update may add or remove views: walk a copy.
    std::vector<CView*> views = m_views;
    for (CView* v : views)
        if (v != sender && CWnd::IsLive(v) && v->IsCreated())
            v->OnUpdate(sender, hint, hintObject);
}

// ---- CView ----

CView::~CView()
{
    if (IsCreated())
        DestroyWindow();
    SetDocument(nullptr);
}

BOOL CView::Create(CWnd* parent, UINT id, const CRect& rect, CCreateContext* context, DWORD style)
{
    if (context && context->m_pCurrentDoc)
        SetDocument(context->m_pCurrentDoc);
    return CreateCommon(CString(), style | WS_CHILD, rect, parent, id);
}

void CView::SetDocument(CDocument* document)
{
    if (m_pDocument == document)
        return;
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    m_pDocument = document;
    if (m_pDocument)
        m_pDocument->AddView(this);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

bool CView::OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe)
{
    if (CWnd::OnCmdMsg(id, code, ui, probe))
        return true;
    return m_pDocument && m_pDocument->OnCmdMsg(id, code, ui, probe);
}

void CView::ActivateByMouse()
{
    if (CFrameWnd* frame = GetParentFrame())
        frame->SetActiveView(this, TRUE);
}

void CView::OnPaint(CDC* pDC)
{
    if (!pDC)
        return;
    OnPrepareDC(pDC, nullptr);
    OnDraw(pDC);
}
