/*
 * Keeps each frame this template makes, together with the creation context it was loaded with, so
 * the context outlives LoadFrame for as long as the frame exists. Frames destroyed elsewhere stay
 * in m_frames until the next CreateNewFrame prunes them, and GetFrames filters them out in the
 * meantime.
 */
#include "framework/ui/DocTemplate.h"

CDocTemplate::CDocTemplate(UINT resourceId, FrameMaker newFrame, ViewMaker newView)
    : m_nIDResource(resourceId), m_newFrame(std::move(newFrame)), m_newView(std::move(newView))
{
}

CDocTemplate::~CDocTemplate() { CloseAllFrames(); }

void CDocTemplate::DeleteClosedFrames()
{
    std::erase_if(m_frames, [](const Made& m) { return !m.frame || !m.frame->IsCreated(); });
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document, CFrameWnd* /*other*/)
{
    DeleteClosedFrames();
    Made made;
    made.context = std::make_unique<CCreateContext>();
    made.context->m_pCurrentDoc = document;
    made.context->m_newView = m_newView;
    // A missing frame maker gives null.
    made.frame = m_newFrame ? m_newFrame() : nullptr;
    if (!made.frame)
        return nullptr;
    // On failure, made goes out of scope and the frame and its context are freed.
    if (!made.frame->LoadFrame(m_nIDResource, 0, nullptr, made.context.get()))
        return nullptr;
    CFrameWnd* frame = made.frame.get();
    m_frames.push_back(std::move(made));
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument*, BOOL makeVisible)
{
    if (frame && frame->IsCreated())
        frame->InitialUpdateFrame(makeVisible);
}

std::vector<CFrameWnd*> CDocTemplate::GetFrames() const
{
    std::vector<CFrameWnd*> open;
    for (const Made& m : m_frames)
        if (m.frame && m.frame->IsCreated())
            open.push_back(m.frame.get());
    return open;
}

void CDocTemplate::CloseAllFrames()
{
    for (Made& m : m_frames)
        if (m.frame && m.frame->IsCreated())
            m.frame->DestroyWindow();
    // Clearing after destruction frees every frame object and context.
    m_frames.clear();
}
