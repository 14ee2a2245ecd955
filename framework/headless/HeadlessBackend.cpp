#include "framework/headless/HeadlessBackend.h"

#include "framework/ui/Menu.h"
#include "framework/ui/WinApp.h"

#include <algorithm>

// ---- clipboard ----

bool InMemoryClipboard::SetText(const CString& value)
{
    if (!available)
        return false;
    text = value;
    hasText = true;
    return true;
}

bool InMemoryClipboard::GetText(CString& value)
{
    if (!available || !hasText)
        return false;
    value = text;
    return true;
}

bool InMemoryClipboard::Clear()
{
    if (!available)
        return false;
    text.Empty();
    hasText = false;
    picture.reset();
    frame.SetRectEmpty();
    bitmap.DeleteObject();
    return true;
}

bool InMemoryClipboard::SetPicture(std::unique_ptr<CRecordingDC> recording, const CRect& part)
{
    if (!available || !recording)
        return false;
    picture = std::move(recording);
    frame = part;
    return true;
}

bool InMemoryClipboard::SetBitmap(const CBitmap& image)
{
    if (!available)
        return false;
    bitmap.DeleteObject();
    return bitmap.CreateBitmap(image.GetWidth(), image.GetHeight(), image.GetPixels().data()) != FALSE;
}

// ---- menu snapshots ----

namespace {

MenuSnapshot::Item SnapshotItem(const CMenu& menu, int i)
{
    MenuSnapshot::Item item;
    const CMenu::Item* source = menu.GetItem(i);
    item.id = menu.GetMenuItemID(i);
    item.text = source->text;
    item.enabled = !(source->flags & (MF_GRAYED | MF_DISABLED));
    item.checked = (source->flags & MF_CHECKED) != 0;
    item.radio = (source->flags & MFT_RADIOCHECK) != 0;
    if (source->popup)
        item.items = SnapshotMenu(*source->popup).items;
    return item;
}

const MenuSnapshot::Item* FindIn(const std::vector<MenuSnapshot::Item>& items, UINT id)
{
    for (const auto& item : items) {
        if (item.id == id)
            return &item;
        if (const auto* found = FindIn(item.items, id))
            return found;
    }
    return nullptr;
}

} // namespace

MenuSnapshot SnapshotMenu(const CMenu& menu)
{
    MenuSnapshot snap;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        snap.items.push_back(SnapshotItem(menu, i));
    return snap;
}

const MenuSnapshot::Item* MenuSnapshot::Find(UINT id) const { return FindIn(items, id); }

// ---- print jobs ----

class HeadlessPrintJob : public PrintJob {
public:
    HeadlessPrintJob(HeadlessBackend& backend, const PrinterSettings& settings, const CString& title)
        : m_backend(backend), m_caps(StandardPageCaps(settings)), m_attrib(m_caps)
    {
        m_job = std::make_unique<PrintedJob>();
        m_job->title = title;
        m_job->printer = settings;
    }
    CDC& AttribDC() override { return m_attrib; }
    CDC* StartPage() override
    {
        m_job->pages.push_back(std::make_unique<CPageRecordingDC>(m_caps));
        return m_job->pages.back().get();
    }
    bool EndPage() override { return true; }
    bool End() override
    {
        m_job->completed = true;
        m_backend.m_jobs.push_back(std::move(m_job));
        return true;
    }
    void Abort() override { m_backend.m_jobs.push_back(std::move(m_job)); }

private:
    HeadlessBackend& m_backend;
    DeviceCaps m_caps;
    CPageRecordingDC m_attrib;
    std::unique_ptr<PrintedJob> m_job;
};

// ---- backend ----

HeadlessBackend::HeadlessBackend() : m_previous(&GetUiBackend())
{
    defaultPrinter.printerName = L"Headless";
    SetUiBackend(this);
    m_previousPoster = SetUserThreadPoster([this](std::function<void()> task) {
        std::lock_guard<std::mutex> g(m_tasksLock);
        m_tasks.push_back(std::move(task));
    });
}

HeadlessBackend::~HeadlessBackend()
{
    SetUserThreadPoster(std::move(m_previousPoster));
    if (&GetUiBackend() == this)
        SetUiBackend(nullptr);
}

void HeadlessBackend::RunUserThreadTasks()
{
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> g(m_tasksLock);
        tasks.swap(m_tasks);
    }
    for (std::function<void()>& task : tasks)
        task();
}

void HeadlessBackend::ExpectDialog(UINT templateId, DialogScript script)
{
    Script s;
    s.templateId = templateId;
    s.dialog = std::move(script);
    m_scripts.push_back(std::move(s));
}

void HeadlessBackend::ExpectSheet(SheetScript script)
{
    Script s;
    s.sheet = true;
    s.sheetScript = std::move(script);
    m_scripts.push_back(std::move(s));
}

int HeadlessBackend::RunModalLoop(CWnd& wnd)
{
    if (auto* dialog = dynamic_cast<CDialog*>(&wnd)) {
        UINT id = dialog->GetTemplateId();
        if (m_scripts.empty() || m_scripts.front().sheet ||
            (m_scripts.front().templateId != 0 && m_scripts.front().templateId != id)) {
            m_unscripted.push_back(CString::Formatted(L"dialog %u", id));
            dialog->OnCommand(IDCANCEL, BN_CLICKED, nullptr);
            if (!dialog->IsEnded())
                dialog->EndDialog(IDCANCEL);
            return dialog->GetResult();
        }
        Script script = std::move(m_scripts.front());
        m_scripts.pop_front();
        DialogDriver driver(*dialog, *this);
        script.dialog(driver);
        if (!dialog->IsEnded()) {
            m_errors.push_back(CString::Formatted(L"dialog %u: the script left it open", id));
            dialog->EndDialog(IDCANCEL);
        }
        return dialog->GetResult();
    }
    if (auto* sheet = dynamic_cast<CPropertySheet*>(&wnd)) {
        if (m_scripts.empty() || !m_scripts.front().sheet) {
            m_unscripted.push_back(L"property sheet " + sheet->GetCaption());
            sheet->PressCancel();
            return IDCANCEL;
        }
        Script script = std::move(m_scripts.front());
        m_scripts.pop_front();
        SheetDriver driver(*sheet, *this);
        script.sheetScript(driver);
        if (!sheet->IsEnded()) {
            m_errors.push_back(L"property sheet " + sheet->GetCaption() + L": the script left it open");
            sheet->EndDialog(IDCANCEL);
        }
        return IDCANCEL; // an ended sheet keeps its own result
    }
    return -1;
}

void HeadlessBackend::EndModalLoop(CWnd&, int) {}

int HeadlessBackend::RunEventLoop()
{
    while (!m_quit) {
        bool any = PumpPostedMessages();
        RunIdleUpdate();
        if (!any && !HasPostedMessages())
            break;
    }
    return m_quitCode;
}

void HeadlessBackend::Quit(int code)
{
    m_quit = true;
    m_quitCode = code;
}

void HeadlessBackend::Pump()
{
    RunUserThreadTasks();
    PumpPostedMessages();
    RunIdleUpdate();
}

void HeadlessBackend::PumpWaitingMessages()
{
    RunUserThreadTasks();
    PumpPostedMessages();
}

void HeadlessBackend::StartTimer(CWnd& wnd, UINT_PTR id, UINT milliseconds)
{
    StopTimer(wnd, id);
    unsigned interval = milliseconds == 0 ? 1 : milliseconds;
    m_timers.push_back({&wnd, CWnd::SerialOf(&wnd), id, interval, m_now + interval});
}

void HeadlessBackend::StopTimer(CWnd& wnd, UINT_PTR id)
{
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [&](const Timer& t) { return t.wnd == &wnd && t.id == id; }),
                   m_timers.end());
}

bool HeadlessBackend::HasTimer(const CWnd& wnd, UINT_PTR id) const
{
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.wnd == &wnd && t.id == id; });
}

void HeadlessBackend::AdvanceTime(unsigned milliseconds)
{
    unsigned long long end = m_now + milliseconds;
    for (;;) {
        auto next = std::min_element(m_timers.begin(), m_timers.end(),
                                     [](const Timer& a, const Timer& b) { return a.due < b.due; });
        if (next == m_timers.end() || next->due > end)
            break;
        m_now = next->due;
        Timer fired = *next;
        next->due += next->interval;
        if (CWnd::SerialOf(fired.wnd) != fired.serial) {
            StopTimer(*fired.wnd, fired.id);
            continue;
        }
        fired.wnd->DispatchTimer(fired.id);
        PumpPostedMessages();
    }
    m_now = end;
    RunIdleUpdate();
}

// ---- input ----

void HeadlessBackend::SetKeyDown(int virtualKey, bool down)
{
    short& s = m_keys[virtualKey];
    s = down ? static_cast<short>(s | static_cast<short>(0x8000)) : static_cast<short>(s & 0x7FFF);
}

void HeadlessBackend::SetKeyToggled(int virtualKey, bool on)
{
    short& s = m_keys[virtualKey];
    s = on ? static_cast<short>(s | 1) : static_cast<short>(s & ~1);
}

short HeadlessBackend::GetKeyState(int virtualKey)
{
    auto it = m_keys.find(virtualKey);
    return it == m_keys.end() ? 0 : it->second;
}

void HeadlessBackend::PressKey(UINT virtualKey, BYTE modifiers)
{
    SetKeyDown(VK_CONTROL, (modifiers & FCONTROL) != 0);
    SetKeyDown(VK_SHIFT, (modifiers & FSHIFT) != 0);
    SetKeyDown(VK_MENU, (modifiers & FALT) != 0);
    CWnd* focus = CWnd::GetFocus();
    if (!CWnd::TranslateAccelerator(focus, virtualKey, modifiers) && focus) {
        SetKeyDown(static_cast<int>(virtualKey), true);
        focus->DispatchKey(true, virtualKey, 1, 0);
        // Characters of plain typing.
        bool printable = (virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z') ||
                         virtualKey == VK_SPACE;
        if (CWnd::IsLive(focus) && !(modifiers & (FCONTROL | FALT)) && (printable || virtualKey == VK_RETURN ||
                                                                        virtualKey == VK_ESCAPE || virtualKey == VK_BACK)) {
            UINT ch = virtualKey;
            if (virtualKey >= 'A' && virtualKey <= 'Z' && !(modifiers & FSHIFT))
                ch = virtualKey - 'A' + 'a';
            if (virtualKey == VK_ESCAPE)
                ch = 27;
            focus->DispatchChar(ch, 1, 0);
        }
        SetKeyDown(static_cast<int>(virtualKey), false);
        if (CWnd::IsLive(focus))
            focus->DispatchKey(false, virtualKey, 1, 0);
    }
    SetKeyDown(VK_CONTROL, false);
    SetKeyDown(VK_SHIFT, false);
    SetKeyDown(VK_MENU, false);
}

bool HeadlessBackend::ClickTreeItem(CWnd& tree, HTREEITEM item, bool doubleClick)
{
    auto* items = dynamic_cast<CTreeItems*>(&tree);
    if (!items || !items->IsItem(item))
        return false;
    items->EnsureVisible(item);
    CRect row;
    if (!items->GetItemRect(item, &row))
        return false;
    // On the text, right of the indent and the image.
    const CPoint point(std::max(0, std::min(row.right - 1, items->GetIndent() * (items->GetLevel(item) + 1) + 24)),
                       row.top + row.Height() / 2);
    Mouse(tree, CWnd::MouseAction::LButtonDown, point);
    if (CWnd::IsLive(&tree))
        Mouse(tree, CWnd::MouseAction::LButtonUp, point);
    if (doubleClick && CWnd::IsLive(&tree)) {
        Mouse(tree, CWnd::MouseAction::LButtonDblClk, point);
        if (CWnd::IsLive(&tree))
            Mouse(tree, CWnd::MouseAction::LButtonUp, point);
    }
    return true;
}

void HeadlessBackend::Mouse(CWnd& wnd, CWnd::MouseAction action, CPoint point, UINT flags, short wheel)
{
    CWnd* target = &wnd;
    CPoint p = point;
    if (CWnd* capture = CWnd::GetCapture(); capture && capture != &wnd) {
        wnd.ClientToScreen(&p);
        capture->ScreenToClient(&p);
        target = capture;
    }
    CPoint screen = point;
    wnd.ClientToScreen(&screen);
    m_cursorPos = screen;
    target->DispatchMouse(action, flags, p, wheel);
}

// ---- menus ----

CMenu* HeadlessBackend::OpenMenu(CWnd& wnd, int index)
{
    CMenu* bar = wnd.GetMenu();
    CMenu* popup = bar ? bar->GetSubMenu(index) : nullptr;
    if (popup)
        InitPopups(*popup, &wnd);
    return popup;
}

bool HeadlessBackend::ChooseMenuCommand(CWnd& wnd, UINT id)
{
    CMenu* bar = wnd.GetMenu();
    if (!bar)
        return false;
    // The user opens the popups on the way to the item.
    for (int i = 0; i < bar->GetMenuItemCount(); ++i)
        if (CMenu* popup = bar->GetSubMenu(i))
            InitPopups(*popup, &wnd);
    UINT state = bar->GetMenuState(id, MF_BYCOMMAND);
    if (state == static_cast<UINT>(-1) || (state & (MF_GRAYED | MF_DISABLED)))
        return false;
    wnd.OnCommand(id, CN_COMMAND, nullptr);
    return true;
}

void HeadlessBackend::InitPopups(CMenu& menu, CWnd* owner)
{
    if (owner)
        owner->OnInitMenuPopup(&menu, 0, FALSE);
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        if (CMenu* sub = menu.GetSubMenu(i))
            InitPopups(*sub, owner);
}

UINT HeadlessBackend::TrackPopupMenu(CMenu& menu, UINT, CPoint screen, CWnd* owner)
{
    ++m_popups;
    m_cursorPos = screen;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        if (CMenu* sub = menu.GetSubMenu(i))
            InitPopups(*sub, owner);
    m_lastPopup = SnapshotMenu(menu);
    if (!m_chooser)
        return 0;
    UINT chosen = m_chooser(m_lastPopup);
    const MenuSnapshot::Item* item = m_lastPopup.Find(chosen);
    if (!item || !item->enabled) {
        if (chosen != 0)
            m_errors.push_back(CString::Formatted(L"popup: command %u is not an enabled item", chosen));
        return 0;
    }
    return chosen;
}

// ---- painting ----

std::unique_ptr<CRecordingDC> HeadlessBackend::Paint(CWnd& wnd)
{
    auto dc = std::make_unique<CRecordingDC>(96, 96);
    CRect update;
    if (wnd.GetUpdateRect(&update))
        dc->IntersectClipRect(update);
    ++m_paints;
    wnd.DispatchPaint(dc.get());
    return dc;
}

void HeadlessBackend::UpdateWindow(CWnd& wnd) { Paint(wnd); }

std::unique_ptr<CDC> HeadlessBackend::CreateWindowDC(CWnd&) { return std::make_unique<CRecordingDC>(96, 96); }

// ---- printing ----

bool HeadlessBackend::GetDefaultPrinter(PrinterSettings& settings)
{
    if (!hasPrinter)
        return false;
    settings = defaultPrinter;
    return true;
}

std::unique_ptr<PrintJob> HeadlessBackend::StartPrintJob(const PrinterSettings& settings, const CString& title)
{
    if (!hasPrinter)
        return nullptr;
    return std::make_unique<HeadlessPrintJob>(*this, settings, title);
}
