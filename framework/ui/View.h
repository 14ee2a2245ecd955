// Documents and their views. A view is a window that draws its document in
// OnDraw and takes the commands of its document's data first: commands
// reach the active view, then its document, then the frame, then the
// application.
#pragma once

#include "framework/ui/Wnd.h"

#include <functional>
#include <memory>
#include <vector>

class CDocument;
class CView;
struct CPrintInfo;

// What a frame needs to make its views: the document they show and a maker
// of the frame's default view.
struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    std::function<std::unique_ptr<CView>()> m_newView;
};

class CDocument : public CCmdTarget {
public:
    CDocument() = default;
    ~CDocument() override;

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_views; }
    // Every view but sender runs OnUpdate with the hint.
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified != FALSE; }
    BOOL IsModified() const { return m_bModified ? TRUE : FALSE; }
    // The file of the document (empty: untitled); a document that keeps
    // its path elsewhere answers with it.
    virtual const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const wchar_t* path) { m_strPathName = path ? path : L""; }
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const wchar_t* title) { m_strTitle = title ? title : L""; }

private:
    std::vector<CView*> m_views;
    bool m_bModified = false;
    CString m_strPathName;
    CString m_strTitle;
};

class CView : public CWnd {
public:
    CView() = default;
    ~CView() override;

    WindowKind GetWindowKind() const override { return WindowKind::View; }

    // Creates the view as a child of parent and attaches it to the context's
    // document.
    BOOL Create(CWnd* parent, UINT id, const CRect& rect, CCreateContext* context,
                DWORD style = WS_CHILD | WS_VISIBLE);

    CDocument* GetDocument() const { return m_pDocument; }
    // Attaches the view to a document (null detaches it).
    void SetDocument(CDocument* document);

    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
    // The document changed: the default repaints the view.
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    virtual void OnActivateView(BOOL /*activate*/, CView* /*activated*/, CView* /*deactivated*/) {}
    virtual void OnPrepareDC(CDC* /*pDC*/, CPrintInfo* /*info*/ = nullptr) {}

    // ---- printing and preview ----
    // Sets the page count and asks the print dialog (DoPreparePrinting);
    // FALSE cancels the job.
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* /*info*/) {}
    // One page: the default draws the view.
    virtual void OnPrint(CDC* pDC, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*info*/) {}
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* info);
    // The preview that runs takes its pages anew (its printer's paper or
    // orientation, or the settings the view lays its pages out by, changed):
    // the view counts its pages for the page of pDC, the printer's page as
    // it is now (info->SetMaxPage). The default keeps the count.
    virtual void OnPreviewPagesChanged(CDC* /*pDC*/, CPrintInfo* /*info*/) {}
    // The print dialog of a job (not shown for a preview); FALSE when the
    // user cancelled.
    BOOL DoPreparePrinting(CPrintInfo* info);
    // The framework's commands: print (with the dialog), print without the
    // dialog, print preview.
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();

    // A button pressed in the view makes it the active one of its frame.
    // The focus alone does not: when a dialog closes, the focus may come
    // back to any pane while the active view stays the one the user chose.
    void ActivateByMouse() override;
    void OnPaint(CDC* pDC) override;

public:
    // The view, then its document.
    bool OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe) override;
private:
    CDocument* m_pDocument = nullptr;
};
