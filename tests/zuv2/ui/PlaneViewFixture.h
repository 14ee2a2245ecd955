// The plane graphic view as a window on the headless window system, over a
// small plane document: two nodes 10 m apart on a beam at 1 : 100, the
// model's origin 1.5 cm right of and 10 cm below the window's top-left
// corner on paper, drawn at 96 dpi.
#pragma once

#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/View.h"
#include "tests/zuv2/document/DocumentFixture.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/ui/PlaneViewZoom.h"
#include "zuv2/ui/ZUV2View.h"

#include <gtest/gtest.h>

#include <memory>

class PlaneViewFixture : public DocumentFixture {
protected:
    using MA = CWnd::MouseAction;

    void SetUp() override
    {
        DocumentFixture::SetUp();
        doc.m_ViewPos.m_nScale = 100;
        doc.m_ViewPos.m_ptOrigin = CPoint(-150, 1000);
        doc.m_bShowGrid = FALSE;
        Node(0, 0);
        Node(100000, 0);
        Memb(0, 1);
        ASSERT_TRUE(parent.Create(L"", 0, CRect(0, 0, 800, 600), nullptr, 0));
        owned = std::make_unique<zuv2::CZUV2View>(doc);
        view = owned.get();
        CCreateContext context;
        context.m_pCurrentDoc = &target;
        ASSERT_TRUE(view->Create(&parent, 1, CRect(0, 0, 800, 600), &context));
        view->OnInitialUpdate();
        view->SetFocus();
        ui.Paint(*view);
    }
    void TearDown() override
    {
        parent.DestroyWindow();
        zuv2::CZUV2View::s_nPrevMouseMode = 0;
        DocumentFixture::TearDown();
    }
    int Scale() const { return doc.m_ViewPos.m_nScale; }
    CPoint Origin() const { return doc.m_ViewPos.m_ptOrigin; }
    CPoint NodeAt(int i) { return doc.PeekRecord<zuv2::CNode>(i)->m_ptScreen; }
    void Click(CPoint p, UINT flags = 0)
    {
        ui.Mouse(*view, MA::LButtonDown, p, flags | MK_LBUTTON);
        ui.Mouse(*view, MA::LButtonUp, p, flags);
    }
    void Band(CPoint from, CPoint to, UINT flags = 0)
    {
        ui.Mouse(*view, MA::LButtonDown, from, flags | MK_LBUTTON);
        ui.Mouse(*view, MA::Move, to, flags | MK_LBUTTON);
        ui.Mouse(*view, MA::LButtonUp, to, flags);
    }
    bool Selected(const CElement& e) const { return e.IsSelected(); }

    HeadlessBackend ui;
    CDocument target;
    CWnd parent;
    std::unique_ptr<zuv2::CZUV2View> owned; // destroyed after its parent window
    zuv2::CZUV2View* view = nullptr;
};
