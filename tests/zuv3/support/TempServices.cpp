// Message boxes for the test programs, used only while the framework does not
// provide its own: every text goes to the installed handler (the scripted
// boxes of a test), else it is answered with the default button.
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"

namespace {
MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}
} // namespace

int DefaultMessageBoxAnswer(unsigned flags)
{
    static const int first[] = {IDOK, IDOK, IDABORT, IDYES, IDYES, IDRETRY};
    static const int second[] = {IDOK, IDCANCEL, IDRETRY, IDNO, IDNO, IDCANCEL};
    static const int third[] = {IDOK, IDCANCEL, IDIGNORE, IDCANCEL, IDNO, IDCANCEL};
    const unsigned type = flags & MB_TYPEMASK;
    if (type > MB_RETRYCANCEL)
        return IDOK;
    if (flags & MB_DEFBUTTON3)
        return third[type];
    if (flags & MB_DEFBUTTON2)
        return second[type];
    return first[type];
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

int AfxMessageBox(const CString& text, unsigned flags)
{
    if (Handler())
        return Handler()(text, flags);
    return DefaultMessageBoxAnswer(flags);
}

int AfxMessageBox(unsigned stringId, unsigned flags)
{
    return AfxMessageBox(LoadResString(stringId), flags);
}

ScriptedMessageBoxes::ScriptedMessageBoxes()
{
    m_previous = SetMessageBoxHandler([this](const CString& text, unsigned flags) {
        m_texts.push_back(text);
        m_flags.push_back(flags);
        if (m_next < m_plan.size())
            return m_plan[m_next++];
        return DefaultMessageBoxAnswer(flags);
    });
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    SetMessageBoxHandler(std::move(m_previous));
}
