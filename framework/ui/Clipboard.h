// The clipboard of the window system, as a session that a command opens,
// fills or reads and closes: text, and pictures (recordings) that the
// window system offers in its picture formats.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/ui/UiTypes.h"

#include <memory>

class CRecordingDC;
class CWnd;

class CClipboard {
public:
    CClipboard() = default;
    ~CClipboard() { Close(); }
    CClipboard(const CClipboard&) = delete;
    CClipboard& operator=(const CClipboard&) = delete;

    // False when the clipboard cannot be had (no backend, or it is held).
    bool Open(CWnd* owner);
    bool Empty();
    bool SetText(const CString& text);
    // A picture (the frame of the recording), beside the other formats.
    bool SetPicture(std::shared_ptr<const CRecordingDC> picture, const CRect& frame);
    bool GetText(CString& text) const;
    bool HasText() const;
    void Close();
    bool IsOpen() const { return m_open; }

private:
    bool m_open = false;
};

// One-step forms of the session.
bool CopyTextToClipboard(const CString& text, CWnd* owner = nullptr);
bool PasteTextFromClipboard(CString& text);
