// The clipboard of the window system, as a session that a command opens,
// fills or reads and closes. Its formats are text, pictures (a recording,
// which the window system offers as vector and pixel images) and pixel
// images.
#pragma once

#include "framework/base/String.h"
#include "framework/gdi/RecordingDC.h"
#include "framework/ui/UiTypes.h"

#include <memory>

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
    bool GetText(CString& text) const;
    bool HasText() const;
    // The part frame of the recording as a picture; the clipboard owns it.
    bool SetPicture(std::unique_ptr<CRecordingDC> picture, const CRect& frame);
    bool SetBitmap(const CBitmap& bitmap);
    void Close();
    bool IsOpen() const { return m_open; }

private:
    bool m_open = false;
};

// One-step forms of the session.
bool CopyTextToClipboard(const CString& text, CWnd* owner = nullptr);
bool PasteTextFromClipboard(CString& text);
