// The plane graphic view as the pane of a frame (menu and template id
// frameId), on whichever window system the test installed.
#pragma once

#include "framework/ui/Frame.h"
#include "zuv2/ui/ZUV2View.h"

#include <memory>

// False when the frame could not be made; view is the frame's pane.
inline bool LoadPlaneViewFrame(CFrameWnd& frame, UINT frameId, CDocument& target, zuv2::CZUV2Doc& doc,
                               zuv2::CZUV2View*& view)
{
    CCreateContext context;
    context.m_pCurrentDoc = &target;
    context.m_newView = [&doc, &view] {
        auto v = std::make_unique<zuv2::CZUV2View>(doc);
        view = v.get();
        return v;
    };
    if (!frame.LoadFrame(frameId, 0, nullptr, &context))
        return false;
    frame.InitialUpdateFrame();
    return view != nullptr;
}
