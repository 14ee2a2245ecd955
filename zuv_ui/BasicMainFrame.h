// BasicMainFrame<T, D>: the main frame over a program's command target T
// and its document D, answering the shared frame's calls about the document
// as both documents allow (the same names for the same data): the title,
// the font sizes, the screen resolution, the files through the target, the
// registered views, the stress components and the redraw. The program's
// CMainFrame derives from it with its panes, its layout and what differs.
#pragma once

#include "zuv_ui/MainFrameBase.h"

template <class T, class D>
class BasicMainFrame : public CMainFrameBase {
public:
    BasicMainFrame(T& target, MainFrameLayout layout) : CMainFrameBase(target, std::move(layout)), m_target(target)
    {
        Doc().AddObserver(this);
    }
    ~BasicMainFrame() override
    {
        Doc().RemoveObserver(this);
        if (IsCreated())
            DestroyWindow();
    }

    D& Doc() const { return m_target.Doc(); }
    T& Target() const { return m_target; }

protected:
    CString DocumentTitle() const override { return Doc().GetTitle(); }
    int32_t* SystemFontSizes() override { return Doc().m_SysFontSize; }
    void SetScreenDpi(int dpiX, int dpiY) override
    {
        Doc().m_ScreenDpi[0] = dpiX;
        Doc().m_ScreenDpi[1] = dpiY;
    }
    bool SaveModifiedDocument() override { return m_target.SaveModified(); }
    BOOL OpenDocument(const CString& path) override { return m_target.OpenDocumentFile(path); }
    CRecentFileList& RecentFiles() override { return m_target.RecentFiles(); }
    void AddViewpoint(const CString& name) override { Doc().AddViewPos(name); }
    void RemoveViewpoint(int index) override
    {
        D& doc = Doc();
        if (auto* view = doc.GetViewPos(index)) {
            doc.m_ViewPosArray.RemoveAt(index);
            delete view;
        }
    }
    int32_t* StressChoices() override { return Doc().m_ViewPos.m_nStressShown; }
    void RedrawViews() override { Doc().RedrawViews(); }

private:
    T& m_target;
};
