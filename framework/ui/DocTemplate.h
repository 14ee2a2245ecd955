// A document template: a kind of frame with its view over a document. The
// application keeps one per kind of window; CreateNewFrame opens another
// frame of the kind on a document that is already open. The template owns
// the frames it made (with the creation context a frame's dynamic splitter
// makes its later panes from) and deletes each once it has been destroyed.
#pragma once

#include "framework/ui/Frame.h"
#include "framework/ui/View.h"

#include <functional>
#include <memory>
#include <vector>

class CDocTemplate {
public:
    using FrameMaker = std::function<std::unique_ptr<CFrameWnd>()>;
    using ViewMaker = std::function<std::unique_ptr<CView>()>;

    CDocTemplate(UINT resourceId, FrameMaker newFrame, ViewMaker newView);
    ~CDocTemplate();
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;

    UINT GetResourceId() const { return m_nIDResource; }
    // A new frame of the kind on the document (its views made, not yet
    // updated or shown); null when the frame could not be created.
    CFrameWnd* CreateNewFrame(CDocument* document, CFrameWnd* other = nullptr);
    // The views' initial update, then the frame shown.
    void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible = TRUE);
    // The frames of the kind that are open.
    std::vector<CFrameWnd*> GetFrames() const;
    // Destroys every frame of the kind.
    void CloseAllFrames();

private:
    struct Made {
        std::unique_ptr<CCreateContext> context;
        std::unique_ptr<CFrameWnd> frame;
    };
    void DeleteClosedFrames();

    UINT m_nIDResource;
    FrameMaker m_newFrame;
    ViewMaker m_newView;
    std::vector<Made> m_frames;
};
