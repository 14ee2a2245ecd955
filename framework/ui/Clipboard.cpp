/*
 * Wraps the backend's clipboard store in a session. Open claims a process-wide flag, so only one
 * CClipboard holds the clipboard at a time. The setters and GetText act only while this object
 * holds it. Close, which the destructor also runs, releases the flag.
 */
#include "framework/ui/Clipboard.h"

#include "framework/ui/UiBackend.h"

namespace {
// One session at a time, as the window system allows.
bool& Held()
{
    static bool held = false;
    return held;
}
} // namespace

bool CClipboard::Open(CWnd*)
{
    // A second Open on the same object succeeds without touching the shared flag, so a single
    // Close still releases it.
    if (m_open)
        return true;
    if (Held() || !GetUiBackend().Clipboard())
        return false;
    Held() = true;
    m_open = true;
    return true;
}

// Each operation fails while the session is closed; a successful Open has already checked that the
// backend has a store.
bool CClipboard::Empty() { return m_open && GetUiBackend().Clipboard()->Clear(); }

bool CClipboard::SetText(const CString& text) { return m_open && GetUiBackend().Clipboard()->SetText(text); }

bool CClipboard::GetText(CString& text) const { return m_open && GetUiBackend().Clipboard()->GetText(text); }

bool CClipboard::SetPicture(std::unique_ptr<CRecordingDC> picture, const CRect& frame)
{
    return m_open && picture && GetUiBackend().Clipboard()->SetPicture(std::move(picture), frame);
}

bool CClipboard::SetBitmap(const CBitmap& bitmap)
{
    return m_open && GetUiBackend().Clipboard()->SetBitmap(bitmap);
}

bool CClipboard::HasText() const
{
    // Needs no open session, since it only asks the store.
    ClipboardStore* store = GetUiBackend().Clipboard();
    return store && store->HasText();
}

void CClipboard::Close()
{
    if (!m_open)
        return;
    m_open = false;
    Held() = false;
}

bool CopyTextToClipboard(const CString& text, CWnd* owner)
{
    CClipboard clip;
    return clip.Open(owner) && clip.Empty() && clip.SetText(text);
}

bool PasteTextFromClipboard(CString& text)
{
    CClipboard clip;
    return clip.Open(nullptr) && clip.GetText(text);
}
